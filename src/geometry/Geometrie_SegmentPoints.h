#pragma once

// A point against a segment's box and the foot of a perpendicular, module Geometrie: plain
// arithmetic on drawing units that the clipping, the scissors, the perpendicular lines and the
// recognition of drawn shapes share. Neither routine has a handler: an error reaches the caller.

#include <QPointF>

namespace Geometrie {

// Whether (x, y) lies in the closed box spanned by the segment (x1, y1)-(x2, y2): the ends in
// either order, no tolerance, edges and corners included. For a segment of no length only its
// end point is inside.
bool PointInSegmentBox(double x, double y, double x1, double y1, double x2, double y2);

// The foot of the perpendicular from (x, y) on the unbounded line through (x1, y1) and (x2, y2).
// A line whose ends differ in x by at most 0.0001 counts as vertical and gives (x1, y), also for
// two coincident ends; one whose slope is at most 0.00001 in size counts as level and gives
// (x, y1).
QPointF Projection_Point(double x, double y, double x1, double y1, double x2, double y2);

} // namespace Geometrie
