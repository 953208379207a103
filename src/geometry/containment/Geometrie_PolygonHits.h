#pragma once

// Hit tests of outlines given as point lists, module Geometrie: whether a point hits an outline
// (near an edge, near its centroid, or inside it), and whether it lies inside a straight-edged
// outline. An outline is two lists X, Y of the same length, points 0 to n; the program's closed
// outlines repeat their first point as their last.

#include "platform/base/Array.h"
#include "platform/base/Ref.h"

#include <cstdint>

class Objet_Spline;

namespace Geometrie {

// Whether (x, y) hits the outline: first the listed edges in order (within the edge's box grown
// by the tolerance, bounds included, and strictly closer than the tolerance to its line; a
// vertical edge by its box alone), the first hit writing its number i (edge from point i - 1 to
// point i) into `edge`; then, with `centreTest` and fewer than 500 edges, the centroid within
// the tolerance of (x, y) (edge unchanged); then, with `filled`, the inside of the outline.
// Rebuilds the edge table for the inside test. No handler.
bool Clic_On_Polygon(double x, double y, const vk::Array<double>& X, const vk::Array<double>& Y, bool filled,
    double tolerance, int64_t& edge, bool centreTest);

// Whether (x, y) lies inside the closed outline (an open list is closed by an edge from its last
// point to its first): four rays along the axes each count their crossings with the outline,
// and the point is inside when three or four counts are odd. Reads the edge table that
// Construc_TabEquaDroite built for the same lists just before. An error is logged with
// "Geometrie:Point_In_Polygon" and gives false.
bool Point_In_Polygon(double x, double y, const vk::Array<double>& X, const vk::Array<double>& Y);

// Whether (x, y) lies inside the closed outline of the spline's curve points (LocalPointsX,
// LocalPointsY; closed by an edge back to the first point unless the last repeats it). A point
// outside the spline's bounds (Min_x .. Max_y, edges included) is outside at once; any other casts
// one ray, along the axis nearest to its direction from the centre of the bounds and away from
// it, and is inside when the ray crosses the outline an odd number of times, judging each edge as
// the four-ray form does. Reads the edge table that Construc_TabEquaDroite built for the curve
// points just before. An error is logged with "Geometrie:Point_In_Polygon" and gives false.
bool Point_In_Polygon(double x, double y, const vk::Ref<Objet_Spline>& spline);

} // namespace Geometrie
