#pragma once

// Crossings of two whole drawing objects near the cursor, module Geometrie: what snapping to
// intersections and the scissors tool ask.
//
// Contract of every pair routine Intersection_<First>_<Second>(first, second):
// - It takes two drawing objects of the kinds in its name, in that order (a routine named for a
//   rectangle also takes unturned rounded rectangles; one named for a polygon also takes the
//   polygons that stand in for turned shapes), reads their points or bounds and changes neither.
// - It works out candidate crossings in its own fixed order. A candidate (x, y) is taken when it
//   lies within the routine's own bounds (segment extents, arc sweeps, boxes) and the snap
//   threshold T is strictly greater than its squared distance to the cursor point
//   (Geometrie::X_Curseur, Y_Curseur).
// - The first candidate taken ends the routine: the cursor point moves onto it and the answer is
//   true. The cursor point is written at no other time, so every candidate is measured against
//   the point the routine was given and a false answer leaves it unchanged. The crossing taken
//   is the first acceptable one in the routine's order, not the nearest.
// - T is the front drawing's AccrocheCarre (Seuil_Accroche), except in the polygon-arc,
//   polygon-oval, polygon-polygon, polygon-spline and rect-rect routines, which use the square
//   of 8 screen pixels in drawing units (Seuil_Huit_Pixels).
// - Each routine catches any error around its whole body, logs it with "Geometrie:" and its
//   name, and answers false (Intersection_Rect_Rect cannot fail and has no handler).
//
// Intersection_Objets picks the routine for the ordered pair of kinds, turned rectangles,
// rounded rectangles and ovals standing in as polygons; an object of no kind (text, picture,
// texture area) makes the answer false.

#include "common/Contexte_Dessin.h"
#include "platform/base/Ref.h"

class Objet_Dessin;

namespace Geometrie {

// ---- The contract's shared steps.

// The snap threshold of most routines: the drawing's AccrocheCarre (squared drawing units).
// Raises NilObjectException for a context made without a drawing window.
double Seuil_Accroche(const Contexte_Dessin& contexte = Contexte_Dessin_Courant());
// The square of 8 screen pixels in drawing units at the drawing's zoom: (8 / Coef_Zoom)².
double Seuil_Huit_Pixels(const Contexte_Dessin& contexte = Contexte_Dessin_Courant());
// Takes the candidate when `threshold` is strictly greater than its squared distance to the
// cursor point: the cursor point moves onto it and the answer is true. A candidate that is not
// a number is never taken.
bool Accepte_Candidat(double x, double y, double threshold);
// The pre-test of a side (x1, y1)-(x2, y2) of a point list: whether the cursor point lies within
// the side's box widened by √threshold on every edge (bounds included). A crossing the contract
// can take lies inside the box and strictly within √threshold of the cursor, so the test only
// spares the arithmetic of far sides and never drops a crossing, at any zoom.
bool Cote_Pres_Du_Curseur(double x1, double y1, double x2, double y2, double threshold);

// ---- The dispatcher.
bool Intersection_Objets(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second);

// ---- The pair routines.
bool Intersection_Rect_Rect(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second);

bool Intersection_Line_line(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second);
bool Intersection_Line_Arc(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second);
bool Intersection_Line_Oval(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second);
bool Intersection_Line_Rect(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second);

bool Intersection_Arc_Arc(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second);
bool Intersection_Oval_Arc(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second);
bool Intersection_Oval_Oval(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second);

bool Intersection_Polygon_Arc(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second);
bool Intersection_Polygon_line(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second);
bool Intersection_Polygon_Oval(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second);

bool Intersection_Polygon_Polygon(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second);
bool Intersection_Polygon_Rect(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second);
bool Intersection_Polygon_Spline(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second);

bool Intersection_Rect_Arc(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second);
bool Intersection_Rect_Oval(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second);

bool Intersection_Spline_Arc(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second);
bool Intersection_Spline_line(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second);

bool Intersection_Spline_Oval(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second);
bool Intersection_Spline_Rect(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second);

bool Intersection_Spline_Spline(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second);

} // namespace Geometrie
