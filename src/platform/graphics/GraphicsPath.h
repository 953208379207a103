#pragma once

// A path for the graphics context: subpaths of lines, curves and arcs, stroked by
// Graphics::DrawPath and filled by Graphics::FillPath. Coordinates are those of the context
// the path is drawn on.
//
// - A line added to a path that has no current point starts the path there (it draws
//   nothing); a curve added to such a path starts at its first control point.
// - AddArc takes its angles in radians from the positive x axis, growing clockwise on screen
//   (y downwards); clockwise chooses the direction from the start angle to the end angle.
//   An arc of a whole turn or more in that direction is the whole circle.
//   Like the other additions it joins the current point to the start of the arc.
// - AddRectangle and AddRoundRectangle add closed subpaths of their own; the round rectangle
//   takes the width and height of its corner arcs.
// - Filling and Contains follow the even-odd rule.

#include <QPainterPath>

namespace vk {

class GraphicsPath {
public:
    GraphicsPath() = default;

    void MoveToPoint(double x, double y);
    void AddLineToPoint(double x, double y);
    void AddCurveToPoint(
        double control1X, double control1Y, double control2X, double control2Y, double x, double y);
    void AddQuadraticCurveToPoint(double controlX, double controlY, double x, double y);
    void AddArc(
        double centerX, double centerY, double radius, double startAngle, double endAngle, bool clockwise);
    void AddRectangle(double x, double y, double width, double height);
    void AddRoundRectangle(
        double x, double y, double width, double height, double cornerWidth, double cornerHeight);
    void CloseSubpath();

    bool IsEmpty() const { return mPath.isEmpty(); }
    bool Contains(double x, double y) const { return mPath.contains(QPointF(x, y)); }

    const QPainterPath& qPath() const { return mPath; }
    // True when every subpath ends where it starts.
    bool allSubpathsClosed() const;
    // The path with every open subpath closed.
    QPainterPath closedPath() const;

private:
    bool hasCurrentPoint() const { return mPath.elementCount() > 0; }

    QPainterPath mPath;
};

} // namespace vk
