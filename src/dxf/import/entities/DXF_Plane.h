#pragma once

// The plane an entity lies in. Circles, arcs, polylines, solids, traces, texts, inserts and
// hatches give their points in their object's own coordinate system: a plane through the world's
// origin square to the entity's extrusion direction (groups 210, 220, 230), with axes that the
// arbitrary-axis rule gives. What the drawing shows is that plane seen from above: its points
// projected onto the world's x and y.
//
// Most entities lie in the world's plane, facing up (0, 0, 1) or down (0, 0, -1): their plane
// changes no coordinate but the sign of x, which the readers apply by DXF_Entity::extrusion
// alone. Any other direction tilts the plane: its projection turns, squeezes and moves what it
// holds (a circle becomes an ellipse), and a plane seen edge-on shows only a line.

#include "dxf/import/entities/DXF_ArbitraryAxis.h"

#include <QPointF>

#include <array>
#include <cmath>

namespace DXF_Module {

class DXF_Plane {
public:
    using Vector = DXF_Axes::Vector;

    // The plane of a direction, by the arbitrary-axis rule (DXF_ArbitraryAxis.h).
    static DXF_Plane of(double nx, double ny, double nz)
    {
        DXF_Plane plane;
        const DXF_Axes axes = DXF_Arbitrary_Axes(nx, ny, nz);
        plane.mX = axes.x;
        plane.mY = axes.y;
        plane.mN = axes.n;
        return plane;
    }

    // A point of the plane (its own x, y and its height z above the plane) in the world's x, y.
    QPointF toWorld(double x, double y, double z = 0) const
    {
        return { mX[0] * x + mY[0] * y + mN[0] * z, mX[1] * x + mY[1] * y + mN[1] * z };
    }
    // The same for coordinates whose y points down, in and out, as the drawing's do.
    QPointF toWorldDown(double x, double y, double z = 0) const
    {
        return { mX[0] * x - mY[0] * y + mN[0] * z, -mX[1] * x + mY[1] * y - mN[1] * z };
    }
    // The same for a direction (no height, no origin).
    QPointF direction(double x, double y) const { return { mX[0] * x + mY[0] * y, mX[1] * x + mY[1] * y }; }
    // A vector of the world, seen from above.
    static QPointF seen(const Vector& v) { return { v[0], v[1] }; }

    const Vector& xAxis() const { return mX; }
    const Vector& yAxis() const { return mY; }
    const Vector& normal() const { return mN; }
    // Whether the plane is the world's, facing up or down.
    bool flat() const { return mN[0] == 0 && mN[1] == 0; }
    // Whether it is seen edge-on: what it holds has no area seen from above.
    bool edgeOn() const { return std::abs(mN[2]) < 1e-9; }
    // Whether what it holds is seen from behind, mirrored.
    bool fromBehind() const { return mN[2] < 0; }

    // The form of an insert in the plane (its turn in degrees in the file's sense, its scales)
    // seen from above: turn, x scale, y scale and shear (x per unit of y, before the turn) as a
    // block placement takes them.
    struct Form {
        double angle, sx, sy, shear;
    };
    Form insertForm(double angle, double sx, double sy) const;

private:
    Vector mX { 1, 0, 0 }, mY { 0, 1, 0 }, mN { 0, 0, 1 };
};

} // namespace DXF_Module
