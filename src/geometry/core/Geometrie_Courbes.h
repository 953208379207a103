#pragma once

// Ellipses and arcs as cubic Bézier curves, for the surfaces that draw curves themselves (a PDF
// page): a curve is its start point, then three points a piece, the piece's two control points
// and its end. A straight piece has its ends as its controls, so lines and curves share one list.

#include "platform/base/Array.h"

#include <QPointF>

#include <vector>

namespace Geometrie {

// The ellipse of centre (cx, cy) and radii rx, ry from the parameter t0 over `sweep` radians
// (either way), in pieces of at most a quarter turn, on the parametrisation that the flattened
// ellipses follow: x = cx + rx cos t, y = cy + ry sin t. Empty for a sweep of 0 or values that are
// no numbers.
std::vector<QPointF> Courbe_Ellipse(double cx, double cy, double rx, double ry, double t0, double sweep);

// Appends a straight piece to `to`.
void Ajoute_Segment(std::vector<QPointF>& curve, QPointF to);

// Turns every point of the curve about (cx, cy) as Tourne_Points turns a point list.
void Tourne_Courbe(std::vector<QPointF>& curve, double cx, double cy, double angle);

} // namespace Geometrie
