#pragma once

// Flattening of curves, module Geometrie: the points that follow an ellipse or an arc of one.
//
// The converters that turn a curved drawing object into a new polygon carrying its style
// (DoConvertOvalToPolygon on a box or an oval, DoConvertArcToPolygon, and the Bezier and spline
// converters) come with the polygon kind; their sampling of the ellipse is this routine, so
// every outline of an oval or an arc, drawn, measured or exported, has the same points.

#include "platform/Array.h"

namespace Geometrie {

// The points of the ellipse inscribed in the axis-parallel box of corners (x1, y1) and (x2, y2)
// (in any order), from parameter startAngle over the signed sweep (radians), the point of
// parameter t being (centre x + rx cos t, centre y + ry sin t).
//
// The step is the wanted one, but on an ellipse whose radii add up to at least 1 it is held
// between 0.001 and acos(1 - 2 / (rx + ry)), the angle over which the curve leaves its tangent
// by about one drawing unit. The parameter advances by whole steps from startAngle (summed one
// step at a time), and the last point lies on startAngle + sweep unless the last step ended
// within 0.0001 of it. A sweep of 0 gives the single point of parameter startAngle; a sweep or
// step that is not a finite number gives the first point and, when it can, the end point.
void Points_Ellipse(double x1, double y1, double x2, double y2, double startAngle, double sweep, double step,
    vk::Array<double>& X, vk::Array<double>& Y);

} // namespace Geometrie
