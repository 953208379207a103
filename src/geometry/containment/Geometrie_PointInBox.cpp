#include "geometry/containment/Geometrie_PointInBox.h"

namespace Geometrie {

bool Test_Point_In_Box(double x, double y, double left, double top, double right, double bottom)
{
    // Written as four inclusive comparisons, so that a point with a NaN coordinate is in no box.
    return left <= x && x <= right && top <= y && y <= bottom;
}

} // namespace Geometrie
