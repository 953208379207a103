#pragma once

// Flattening of curves, module Geometrie: the points that follow an ellipse or an arc of one.
//
// The converters that turn a curved drawing object into a new polygon carrying its style
// (Geometrie_Conversions.h) sample ellipses with this routine, as do the outlines the oval and
// the arc draw, so every outline of an oval or an arc, drawn, measured, converted or exported,
// has the same points.

#include "platform/base/Array.h"

#include <QPointF>
#include <QVarLengthArray>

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
// The same points written into X and Y themselves, in the room they have (every holder of either
// sees them): for a caller that samples many ellipses into the same two lists.
void Points_Ellipse_Dans(double x1, double y1, double x2, double y2, double startAngle, double sweep,
    double step, vk::Array<double>& X, vk::Array<double>& Y);
// The same points as (x, y) pairs, in a list that holds an outline of up to 256 points without
// the heap: for a drawing that only passes them on.
using Points_Courbe = QVarLengthArray<QPointF, 256>;
void Points_Ellipse(double x1, double y1, double x2, double y2, double startAngle, double sweep, double step,
    Points_Courbe& points);

// The step Points_Ellipse takes on an ellipse of radii rx and ry for the wanted step.
double Pas_Ellipse(double rx, double ry, double step);

// Whether Points_Ellipse makes a bounded list of numbers of these arguments: all of them finite,
// the step above 0 and no more than Max_Points_Ellipse points. Values from a damaged file fail
// it; the converters then give no polygon.
bool Ellipse_Echantillonnable(
    double x1, double y1, double x2, double y2, double startAngle, double sweep, double step);

// Far more than any outline needs (a whole turn at the smallest held step takes 6,285 points,
// a measure at step 0.0001 on a small ellipse about 63,000).
inline constexpr double Max_Points_Ellipse = 1000000.0;

} // namespace Geometrie
