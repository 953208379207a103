/*
 * Builds up a QPainterPath call by call and reads it back one subpath at a time. Lines, curves and
 * arcs first look for a current point, because an empty QPainterPath would start them at the
 * origin. The two const methods at the end walk the elements in order and take each MoveToElement
 * as the start of a new subpath.
 */
#include "platform/graphics/GraphicsPath.h"

#include <cmath>
#include <numbers>

namespace vk {

namespace {

constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;

// Index one past the last element of the subpath that starts at `first`.
int subpathEnd(const QPainterPath& path, int first)
{
    // Starting past the subpath's own move keeps the result above `first`, so a caller stepping
    // from end to end always advances.
    int end = first + 1;
    while (end < path.elementCount() && path.elementAt(end).type != QPainterPath::MoveToElement)
        ++end;
    return end;
}

} // namespace

void GraphicsPath::MoveToPoint(double x, double y)
{
    mPath.moveTo(x, y);
}

void GraphicsPath::AddLineToPoint(double x, double y)
{
    if (hasCurrentPoint())
        mPath.lineTo(x, y);
    else
        mPath.moveTo(x, y);
}

void GraphicsPath::AddCurveToPoint(
    double control1X, double control1Y, double control2X, double control2Y, double x, double y)
{
    if (!hasCurrentPoint())
        mPath.moveTo(control1X, control1Y);
    mPath.cubicTo(control1X, control1Y, control2X, control2Y, x, y);
}

void GraphicsPath::AddQuadraticCurveToPoint(double controlX, double controlY, double x, double y)
{
    if (!hasCurrentPoint())
        mPath.moveTo(controlX, controlY);
    mPath.quadTo(controlX, controlY, x, y);
}

void GraphicsPath::AddArc(
    double centerX, double centerY, double radius, double startAngle, double endAngle, bool clockwise)
{
    // Clockwise on screen is the direction of growing angles; Qt counts its angles the
    // other way round, in degrees.
    // A request of a whole turn or more in the asked direction is the whole circle, not
    // nothing.
    constexpr double FullTurn = 2 * std::numbers::pi;
    const double asked = endAngle - startAngle;
    // fmod keeps the sign of `asked` and leaves less than a turn, so a single turn added or taken
    // below is enough. From 0 to pi/2 counterclockwise, pi/2 becomes -3pi/2, which Qt gets as +270
    // degrees.
    double sweep = std::fmod(asked, FullTurn);
    // Tested on `asked`, since fmod has already brought an exact whole turn down to 0.
    if (clockwise && asked >= FullTurn)
        sweep = FullTurn;
    else if (!clockwise && asked <= -FullTurn)
        sweep = -FullTurn;
    else if (clockwise && sweep < 0)
        sweep += FullTurn;
    else if (!clockwise && sweep > 0)
        sweep -= FullTurn;

    const QRectF box(centerX - radius, centerY - radius, 2 * radius, 2 * radius);
    const double qtStart = -startAngle * DegreesPerRadian;
    // Only an empty path moves to the arc's start; otherwise arcTo draws the joining line from the
    // current point.
    if (!hasCurrentPoint())
        mPath.arcMoveTo(box, qtStart);
    mPath.arcTo(box, qtStart, -sweep * DegreesPerRadian);
}

void GraphicsPath::AddRectangle(double x, double y, double width, double height)
{
    mPath.addRect(QRectF(x, y, width, height));
}

void GraphicsPath::AddRoundRectangle(
    double x, double y, double width, double height, double cornerWidth, double cornerHeight)
{
    // Qt takes radii, hence the halves: a corner 10 wide gets a radius of 5.
    mPath.addRoundedRect(QRectF(x, y, width, height), std::abs(cornerWidth) / 2, std::abs(cornerHeight) / 2);
}

void GraphicsPath::CloseSubpath()
{
    mPath.closeSubpath();
}

bool GraphicsPath::allSubpathsClosed() const
{
    for (int first = 0; first < mPath.elementCount();) {
        const int end = subpathEnd(mPath, first);
        // A subpath of a lone move counts as closed, and so does an empty path.
        if (end - first > 1 && QPointF(mPath.elementAt(first)) != QPointF(mPath.elementAt(end - 1)))
            return false;
        first = end;
    }
    return true;
}

QPainterPath GraphicsPath::closedPath() const
{
    QPainterPath closed;
    // A new QPainterPath starts with the odd-even rule, whatever mPath uses.
    closed.setFillRule(mPath.fillRule());
    for (int i = 0; i < mPath.elementCount(); ++i) {
        const QPainterPath::Element& element = mPath.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            // The subpath before must be closed before the move; the last one is closed after the
            // loop.
            if (i > 0)
                closed.closeSubpath();
            closed.moveTo(element);
            break;
        case QPainterPath::LineToElement:
            closed.lineTo(element);
            break;
        case QPainterPath::CurveToElement:
            closed.cubicTo(element, mPath.elementAt(i + 1), mPath.elementAt(i + 2));
            // A curve takes three elements; its two data elements were just read.
            i += 2;
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    closed.closeSubpath();
    return closed;
}

} // namespace vk
