/*
 * Finds where a rotation about the pivot carries the group's centre, and turns the gauge's degrees
 * into radians.
 */
#include "drawing/construction/Rotation_Construction.h"

#include "geometry/core/Geometrie_Core.h"

#include <cmath>

namespace Rotation_Outil {

Rotation_Ensemble Construit_Rotation(const QPointF& pivot, const QPointF& centre, double theta)
{
    const double px = pivot.x();
    const double py = pivot.y();
    const double cx = centre.x();
    const double cy = centre.y();
    const double phi = Geometrie::Angle2Pt(px, py, cx, cy) + theta;
    const double d = Geometrie::Distance(px, py, cx, cy);
    // Pivot (0, 0), centre (10, 0), a quarter turn: the move is (-10, 10). A centre on the pivot
    // gives d = 0, so no move.
    const double dx = px - cx + d * std::cos(phi);
    const double dy = py - cy + d * std::sin(phi);
    return { QPointF(dx, dy), QPointF(cx + dx, cy + dy) };
}

double Angle_Jauge(double sweepDegrees)
{
    // The sign of the sweep is kept.
    return sweepDegrees / Degres_Par_Radian;
}

} // namespace Rotation_Outil
