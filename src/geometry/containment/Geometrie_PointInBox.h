#pragma once

// Whether a point lies in an axis-aligned box: the first test of every click and handle hit
// test of the drawing objects.

namespace Geometrie {

// True when left <= x <= right and top <= y <= bottom, borders included. The bounds are taken
// in the order given, not sorted: a box whose left exceeds its right holds nothing, and a
// point with a coordinate that is not a number lies in no box.
bool Test_Point_In_Box(double x, double y, double left, double top, double right, double bottom);

} // namespace Geometrie
