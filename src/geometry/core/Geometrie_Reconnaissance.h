#pragma once

// Recognition of drawn point lists, module Geometrie: what a freehand stroke of the pencil tool,
// or a polygon read from a DXF block or solid hatch, describes. The points are fitted to a
// circle first: a whole turn becomes a circle (an Objet_Oval), a part of a turn with enough
// height an arc (an Objet_Arc). Lists that are not round go on to the straight-run stage
// (Geometrie_Segments_Droits.h), which makes an axis-parallel rectangle or straightens the
// polygon in place.
//
// The routines keep no state and never touch a drawing's object list: the caller puts the
// returned object into the list in place of the polygon. They have no handler of their own; an
// error reaches the caller's.
//
// Thresholds are fixed distances in drawing units; they do not follow the zoom or the layer's
// scale.

#include "model/pointlists/Objet_Polygon.h"
#include "platform/base/Array.h"
#include "platform/base/Ref.h"

#include <initializer_list>
#include <optional>

namespace Geometrie {

// The object to stand in the place of `objet`:
//   - `objet` itself, unchanged: when it is not an Objet_Polygon (a Bezier curve is one), when
//     it has fewer than 5 points, or, with `cerclesSeuls`, fewer than 17 points or points that
//     are not a whole circle; also when a coordinate is not a finite number;
//   - a new Objet_Oval (always a circle) for a whole turn, in either mode;
//   - a new Objet_Arc for an arc of at least 20 units of height (not with `cerclesSeuls`);
//   - otherwise what the straight-run stage returns: a new Objet_Rect, or `objet` with its
//     vertex lists replaced and its bounding box NOT recomputed (the caller runs Min_Max).
// A new object carries the polygon's attributes (the drawing object's copy constructor, custom
// colour texts included) and its selection state, and has its bounds computed; the polygon is
// then left as it was.
vk::Ref<Objet_Dessin> Reconnaissance_Forme(const vk::Ref<Objet_Dessin>& objet, bool cerclesSeuls);

// The circle that a point list follows: its centre, its radius, the direction of the first point
// from the centre (radians, 0 to 2π) and the signed angle swept from the first point to the last
// (radians; positive towards growing angles).
struct Cercle_Trace {
    double xc = 0.0;
    double yc = 0.0;
    double rayon = 0.0;
    double depart = 0.0;
    double balayage = 0.0;
};

// Fits the points to a circle: the centre is the mean of the centres of the triples of points a
// third of the list apart (Centre_Trois_Points), the radius the mean distance from it. Nothing
// when no triple has a centre or when the points spread too far from the circle: the mean
// distance inside it plus the mean distance outside it must stay strictly below R / 7. The sweep
// counts two consecutive points more than a quarter turn apart the short way back round.
std::optional<Cercle_Trace> Cercle_Des_Points(const vk::Array<double>& X, const vk::Array<double>& Y);

// A sweep at least this large (a full turn less 0.2) is a whole circle.
inline constexpr double Balayage_Cercle_Complet = 6.0831853071796;
// An arc lower than this (radius less radius times the cosine of half the sweep) is too flat.
inline constexpr double Hauteur_Arc_Min = 20.0;

// A new shape of kind `Kind` to stand for the polygon, made the way every recognised shape is:
// the polygon's attributes through the copy constructor (a box made from a polygon is
// unturned), the given defining points, the polygon's selection state, and its bounds (and an
// oval's outline) computed by Min_Max.
template <class Kind>
vk::Ref<Kind> Forme_Reconnue(const vk::Ref<Objet_Polygon>& polygone, std::initializer_list<double> xs,
    std::initializer_list<double> ys)
{
    auto forme = vk::Ref<Kind>::make();
    forme->Constructor(polygone);
    forme->LPointsX.ResizeTo(static_cast<int64_t>(xs.size()) - 1);
    forme->LPointsY.ResizeTo(static_cast<int64_t>(ys.size()) - 1);
    int64_t i = 0;
    for (double x : xs)
        forme->LPointsX(i++) = x;
    i = 0;
    for (double y : ys)
        forme->LPointsY(i++) = y;
    forme->isSelected = polygone->isSelected;
    forme->Min_Max();
    return forme;
}

} // namespace Geometrie
