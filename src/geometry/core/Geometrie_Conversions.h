#pragma once

// Conversions to polygons, module Geometrie: each converter makes a new Objet_Polygon whose
// points trace a drawing object, so that everything written for point lists (intersections,
// cutting, snapping, selection tests, the conversion commands, the DXF writer) serves curves,
// lines and boxes too. The source is never changed (the Bezier curve and the spline only
// recompute their own samples first); the caller holds the new polygon.
//
// Look: the polygon is made by its copy constructor from the source, so it carries the source's
// colours (custom colour texts included), opacities, width, fill, layer, scale, groups, a dash
// pattern and a hatch of its own, the source's texture (shared) and, from a point-list source,
// its arrow heads; it takes the source's selection. Only the box form, which has no source,
// gives a polygon with the defaults of a new object. A closed outline repeats its first point
// as its last: a polygon has no closed flag.
//
// Failure: every converter catches run-time errors (a source of another kind, too few points)
// and reports them to the error logger with its own tag ("Geometrie:DoConvertArcToPolygon" ...);
// it then gives no polygon, as it does for a curve that cannot be sampled. Callers must expect
// nil.
//
// Turning passes through the module's shared result point (Rotate_Point): one conversion at a
// time, on the main thread.

#include "geometry/core/Geometrie_Flattening.h"
#include "platform/base/Array.h"
#include "platform/base/Ref.h"

#include <array>
#include <cstdint>

class Objet_Bezier;
class Objet_Dessin;
class Objet_Arc;
class Objet_Oval;
class Objet_Polygon;
class Objet_RRect;
class Objet_Rect;
class Objet_Spline;
class Objet_String;

namespace Geometrie {

// ---- Curves.

// Box form: the ellipse inscribed in the axis-parallel box of corners (x1, y1), (x2, y2) (in
// any order), or an arc of it, from parameter startAngle over the signed sweep (radians) at
// the wanted step, as Points_Ellipse samples it; a polygon with the defaults of a new object.
// Nil when an argument is not a finite number, the step is not above 0 or the sweep would take
// more than a million points (a damaged ellipse of an imported file), rather than a list of
// unbounded length or of points that are no numbers.
vk::Ref<Objet_Polygon> DoConvertOvalToPolygon(
    double x1, double y1, double x2, double y2, double startAngle, double sweep, double step);

// Oval form: the ellipse of an Objet_Oval in its box before the turn (angles and step as in the
// box form), then turned by the oval's `angle` about the centre of the oval's bounds.
vk::Ref<Objet_Polygon> DoConvertOvalToPolygon(
    const vk::Ref<Objet_Dessin>& oval, double startAngle, double sweep, double step);

// An Objet_Arc, sampled every 0.03 radian of the ellipse's parameter from its start to its end
// direction (the arc never runs the long way round), with its arrow heads. A filled arc, or one
// whose hatch or texture is held as segments, is closed as a pie slice through its centre.
vk::Ref<Objet_Polygon> DoConvertArcToPolygon(const vk::Ref<Objet_Dessin>& arc);
// The same curve with points `step` radians apart (of the ellipse's parameter) instead of the
// converter's own step: what the screen needs of an arc at a given size.
vk::Ref<Objet_Polygon> DoConvertArcToPolygon(const vk::Ref<Objet_Dessin>& arc, double step);
// The points of that curve alone, `step` radians apart, into X and Y (emptied first): no pie
// slice, no heads, no polygon. False, with no points, when the curve cannot be sampled. Errors
// reach the caller.
bool Points_Arc(const Objet_Arc& arc, double step, vk::Array<double>& X, vk::Array<double>& Y);
// The same points as (x, y) pairs, without the heap for up to 256 of them.
bool Points_Arc(const Objet_Arc& arc, double step, Points_Courbe& points);

// The Bezier curve's samples, recomputed from its control points, thinned where they run
// straight (a point within 0.015 of the segment joining its neighbours goes; the first, the
// last and the one before the last always stay).
vk::Ref<Objet_Polygon> DoConvertBezierToPolygon(const vk::Ref<Objet_Bezier>& curve);

// The spline's curve points, recomputed, all of them.
vk::Ref<Objet_Polygon> DoConvertSplineToPolygon(const vk::Ref<Objet_Spline>& spline);

// ---- Lines and boxes.

// An Objet_Line (a composed line by its two ends) cut into `parts` equal parts: parts + 1
// points, two when parts is below 2, the line's own ends exactly at both ends. Never filled;
// the line's arrow heads at its ends. Nil, as for an ellipse, when that would be more than
// Max_Points_Ellipse points (a number typed at a prompt is not bounded).
vk::Ref<Objet_Polygon> DoConvertLineToPolygon(const vk::Ref<Objet_Dessin>& line, int64_t parts);

// An Objet_Rect: the corners (X0, Y0), (X1, Y0), (X1, Y1), (X0, Y1) of its defining points and
// the first again, turned by the rectangle's angle about the centre of its bounds.
vk::Ref<Objet_Polygon> DoConvertRectToPolygon(const vk::Ref<Objet_Dessin>& rect);

// An Objet_RRect: a closed ring of 149 points from the start of the top side, clockwise on
// screen: each side's ends and 36 points a corner (35 every 0.044 radian of the corner ellipse,
// of radii Diam1 / 2 and Diam2 / 2, then the corner's end, set exactly), turned like the
// rectangle. The corners are used as stored and the diameters as they are (the shape limits
// them to its sides itself when it wants an outline).
vk::Ref<Objet_Polygon> DoConvertRRectToPolygon(const vk::Ref<Objet_Dessin>& rrect);

// A text: the four corners of its box, turned by its angle as its hit test turns them, and the
// first again. Its box is first fitted to its laid-out lines, as a drawing fits it (a text not
// laid out yet draws itself once into a scratch picture).
vk::Ref<Objet_Polygon> DoConvertRectToPolygon(const vk::Ref<Objet_String>& text);

// ---- The outlines alone.

// The points of the polygons that the converters above make of an arc (at its own step, its
// sector closed when filled or patterned), an oval, a rounded rectangle, a rectangle and a text
// (its box fitted to its lines first), into X and Y themselves, in the room they have: no
// polygon, no style, no heads, for a caller that tests the outlines of many objects. False, with
// no points, where the converter gives no polygon for a curve that cannot be sampled. Errors
// reach the caller.
bool Contour_Arc(const Objet_Arc& arc, vk::Array<double>& X, vk::Array<double>& Y);
bool Contour_Ovale(const Objet_Oval& oval, double startAngle, double sweep, double step, vk::Array<double>& X,
    vk::Array<double>& Y);
void Contour_RRect(const Objet_RRect& rrect, vk::Array<double>& X, vk::Array<double>& Y);
void Contour_Rect(const Objet_Rect& rect, vk::Array<double>& X, vk::Array<double>& Y);
void Contour_Texte(Objet_String& text, vk::Array<double>& X, vk::Array<double>& Y);

// Boxes (minX, minY, maxX, maxY) of pieces of the arc's curve, each holding at least one point
// of Contour_Arc's outline of it, without making the outline: the curve from its start to its end
// direction cut into at most eight pieces of at least two of the outline's steps, each box grown
// well beyond what rounding may put its points outside it. The number of boxes; 0 where
// Contour_Arc gives no outline. Errors reach the caller.
int Boites_Courbe_Arc(const Objet_Arc& arc, std::array<std::array<double, 4>, 8>& boites);

// ---- Shared by the converters.

// A new polygon through the points X, Y that carries the look of `source` (its copy
// constructor) and its selection; its bounds are left for the caller to compute once the
// points are final.
vk::Ref<Objet_Polygon> Polygone_Avec_Style(
    const vk::Ref<Objet_Dessin>& source, vk::Array<double> X, vk::Array<double> Y);

} // namespace Geometrie
