#pragma once

// The arbitrary-axis rule of DXF files: the axes of an entity's own plane from its extrusion
// direction. Plain numbers only, so that the converter program, which lays hatch patterns in
// that plane, shares it with the import (DXF_Plane.h).

#include <array>
#include <cmath>

namespace DXF_Module {

struct DXF_Axes {
    using Vector = std::array<double, 3>;
    Vector x { 1, 0, 0 }, y { 0, 1, 0 }, n { 0, 0, 1 }; // unit length, world coordinates

    // A point of the plane (its own x, y and height z) in the world's coordinates.
    Vector toWorld(double px, double py, double pz) const
    {
        return { x[0] * px + y[0] * py + n[0] * pz, x[1] * px + y[1] * py + n[1] * pz,
            x[2] * px + y[2] * py + n[2] * pz };
    }
};

// The axes of the plane square to the direction: its x axis square to the world's y axis when the
// direction lies near the world's z axis (within 1/64 in x and y), else square to the world's z
// axis; its y axis follows by the right hand. No direction (or one that is not a number) gives the
// world's own axes.
inline DXF_Axes DXF_Arbitrary_Axes(double nx, double ny, double nz)
{
    using Vector = DXF_Axes::Vector;
    const auto unit = [](const Vector& v) {
        const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        return Vector { v[0] / length, v[1] / length, v[2] / length };
    };
    const auto cross = [](const Vector& a, const Vector& b) {
        return Vector { a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0] };
    };
    DXF_Axes axes;
    const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (!(length > 0) || !std::isfinite(length))
        return axes;
    axes.n = { nx / length, ny / length, nz / length };
    const Vector& n = axes.n;
    constexpr double near = 1.0 / 64.0;
    axes.x = unit(std::abs(n[0]) < near && std::abs(n[1]) < near ? cross({ 0, 1, 0 }, n) : cross({ 0, 0, 1 }, n));
    axes.y = unit(cross(n, axes.x));
    return axes;
}

} // namespace DXF_Module
