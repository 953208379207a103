// The form of an insert in a tilted plane.

#include "dxf/import/entities/DXF_Plane.h"

#include <cmath>
#include <numbers>

namespace DXF_Module {

DXF_Plane::Form DXF_Plane::insertForm(double angle, double sx, double sy) const
{
    const double turn = angle / 180.0 * std::numbers::pi;
    const QPointF x = direction(std::cos(turn) * sx, std::sin(turn) * sx);
    const QPointF y = direction(-std::sin(turn) * sy, std::cos(turn) * sy);
    // The turn of the x axis seen from above, its length, and the y axis's parts along it and
    // across it.
    const double phi = std::atan2(x.y(), x.x());
    const double c = std::cos(phi), s = std::sin(phi);
    return { phi / std::numbers::pi * 180.0, std::hypot(x.x(), x.y()), -y.x() * s + y.y() * c,
        y.x() * c + y.y() * s };
}

} // namespace DXF_Module
