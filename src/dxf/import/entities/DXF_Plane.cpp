// The arbitrary-axis rule, and the form of an insert in a tilted plane.

#include "dxf/import/entities/DXF_Plane.h"

#include <cmath>
#include <numbers>

namespace DXF_Module {

namespace {

DXF_Plane::Vector unit(const DXF_Plane::Vector& v)
{
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    return { v[0] / length, v[1] / length, v[2] / length };
}

DXF_Plane::Vector cross(const DXF_Plane::Vector& a, const DXF_Plane::Vector& b)
{
    return { a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0] };
}

} // namespace

DXF_Plane DXF_Plane::of(double nx, double ny, double nz)
{
    DXF_Plane plane;
    const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (!(length > 0) || !std::isfinite(length))
        return plane;
    plane.mN = { nx / length, ny / length, nz / length };
    const Vector& n = plane.mN;
    // The plane's x axis is square to the world's y axis when the direction lies near the world's
    // z axis (within 1/64 in x and y), else square to the world's z axis; its y axis follows by
    // the right hand.
    constexpr double near = 1.0 / 64.0;
    plane.mX = unit(std::abs(n[0]) < near && std::abs(n[1]) < near ? cross({ 0, 1, 0 }, n) : cross({ 0, 0, 1 }, n));
    plane.mY = unit(cross(n, plane.mX));
    return plane;
}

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
