#include "geometry/Geometrie_SegmentPoints.h"

#include <cmath>

namespace Geometrie {

bool PointInSegmentBox(double x, double y, double x1, double y1, double x2, double y2)
{
    if (x < x1 && x < x2)
        return false;
    if (x > x1 && x > x2)
        return false;
    if (y < y1 && y < y2)
        return false;
    if (y > y1 && y > y2)
        return false;
    return true;
}

QPointF Projection_Point(double x, double y, double x1, double y1, double x2, double y2)
{
    if (!(std::abs(x1 - x2) > 0.0001))
        return QPointF(x1, y);
    const double m = (y2 - y1) / (x2 - x1);
    const double b = y1 - m * x1;
    if (!(std::abs(m) > 0.00001))
        return QPointF(x, y1);
    // The perpendicular through (x, y) has the slope k; the foot is where the two lines meet.
    const double k = -1.0 / m;
    const double footX = ((y - k * x) - b) / (m - k);
    return QPointF(footX, footX * m + b);
}

} // namespace Geometrie
