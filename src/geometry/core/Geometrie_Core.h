#pragma once

// The base vocabulary of module Geometrie: direction angles, the eccentric angle of an
// ellipse point seen in a direction, angle ranges and differences, distances, rotations and
// the edge equations of polygons.
//
// Conventions of the whole module: coordinates in drawing units, x to the right and y
// downwards; angles from +x towards +y (clockwise on screen), in radians except where a
// routine says degrees. Two coordinates are equal, and a line is vertical, when they differ by
// no more than 0.00001. The direction tests write their constants as 1.5707963267949,
// 4.7123889803847 and 6.2831853071796 with π as 3.141592653589793: results near the quarter
// turns come out exactly as the drawings stored so far expect them.
//
// Rotate_Point and Construc_TabEquaDroite hand their results back through the module state
// (Geometrie_State.h); read them straight after the call.

#include "platform/base/Array.h"

struct EquationDroite;

#include <QPointF>

namespace Geometrie {

// Degrees per radian (180 / π); an angle in degrees divided by it is in radians.
inline constexpr double Degres_Par_Radian = 57.29577951308232;
// Radians per degree (π / 180), for code that multiplies an angle in degrees by it.
inline constexpr double Radians_Par_Degre = 0.017453292519943295;
inline constexpr double Pi = 3.141592653589793;
// The full turn 2π to the last bit, where a computation needs it exact.
inline constexpr double Deux_Pi = 6.283185307179586;
// The quarter turns and the full turn as the direction tests write them.
inline constexpr double Quart_Tour = 1.5707963267949;
inline constexpr double Trois_Quarts_Tour = 4.7123889803847;
inline constexpr double Tour = 6.2831853071796;
// Coordinates closer than this are equal.
inline constexpr double Tolerance = 0.00001;

// Direction from (x1, y1) to (x2, y2), in [0, 6.283185]. Two points on one vertical (within the
// tolerance) give a quarter turn down or up, or 0 when they share their y.
double Angle2Pt(double x1, double y1, double x2, double y2);
double Angle2Pt(const QPointF& p1, const QPointF& p2);

// The eccentric angle t of the point where the ray from the centre of the axis-parallel
// ellipse (radii rx along x, ry along y) in direction `angle` meets the ellipse, so that the
// point is (centre x + rx cos t, centre y + ry sin t). The result lies in the same turn as the
// argument and keeps its sign, so it grows with the argument (for arguments between -4π and
// 4π). A radius of at most 0.00001 gives the argument back.
double Angle_equi_ellipse(double angle, double rx, double ry);

// Whether `angle` (in [0, 2π)) lies between the smaller and the larger of a1 and a2, widened
// by the tolerance on both sides, bounds included. A range reaching below 0 or above a full
// turn is looked for once around the circle.
bool Angle_In_Arc(double angle, double a1, double a2, double tolerance);

// The unsigned difference of two angles in degrees (each within one turn), folded into
// [0, 180].
double Diff_Angle(double a, double b);

double Distance(double x1, double y1, double x2, double y2);
double Distance(const QPointF& p1, const QPointF& p2);

// Distance from (px, py) to the unbounded line through (x1, y1) and (x2, y2); a line vertical
// within the tolerance (or two equal points) measures along x.
double Dist_Point_Line(double px, double py, double x1, double y1, double x2, double y2);

// Turns (x, y) about (cx, cy) by `angle` radians (towards growing angles of Angle2Pt) and
// leaves the turned point in X_Inter1, Y_Inter1.
void Rotate_Point(double cx, double cy, double x, double y, double angle);

// Turn (x, y) in place about the origin, by minus / plus `angle` degrees: into and out of the
// axes of a shape turned by that angle.
void Rotation_Inverse(double& x, double& y, double angle);
void Rotation_Point(double& x, double& y, double angle);

// Rebuilds TabEquaDroite for the polygon X, Y: entry i (1 to the last index) is the edge from
// point i - 1 to point i; entry 0 is left as it is. No closing edge is added. A Y list shorter
// than X is logged with "Geometrie:Objet_Polygon:Construc_TabEquaDroite".
void Construc_TabEquaDroite(const vk::Array<double>& X, const vk::Array<double>& Y);
// The table's entry for the edge from (x0, y0) to (x1, y1).
EquationDroite Equation_Arete(double x0, double y0, double x1, double y1);

} // namespace Geometrie
