#pragma once

// Constrained directions: holding a dragged point to a line through a fixed point, whose
// direction is the constraint angle nearest to the cursor's direction.

#include "platform/base/Array.h"

#include <QPointF>

#include <optional>

namespace Geometrie {

// The direction, in radians, of the constraint line nearest to the direction `degrees`: each
// angle a of the table (degrees) stands for the line through both a and a + 180. On a tie the
// lower index wins, and at one index the angle before its opposite. The result is folded into
// [0, 360) degrees before it is turned into radians. Nothing for an empty table.
std::optional<double> Direction_Contrainte(double degrees, const vk::Array<double>& angles);

// The point of the line through (fx, fy) with direction `direction` (radians) that the cursor
// (x, y) gives: the cursor's x when the cursor lies farther from the fixed point along x than
// along y, otherwise its y; the other coordinate follows from the slope.
// Along a line that is parallel to the axis that cannot be solved (a vertical line when x
// leads, a horizontal one when y leads), that coordinate keeps the fixed point's value instead
// of running off to an unbounded value. Only the slope counts: a direction and its opposite
// give the same point.
QPointF Point_Sur_Direction(double fx, double fy, double x, double y, double direction);

} // namespace Geometrie
