/*
 * Builds paths from lines, curves, arcs and rectangles and checks them in two ways: by drawing
 * them through Graphics into a transparent image and sampling its pixels, or by asking the path
 * for its elements, bounds and hit test. The drawing tests share one open triangle, whose missing
 * edge tells stroking, closing and filling apart. Each test builds its own path and image, so
 * their order does not matter.
 */
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsPath.h"
#include "TestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

#include <numbers>

using vk::GraphicsPath;

namespace {

using vktest::Pi;

// Only opacity counts, not colour, and the threshold of 40 out of 255 keeps a faint antialiased
// fringe from passing as ink.
bool inked(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) > 40;
}

// The missing edge is the diagonal from (90, 90) back to (10, 10). It runs through (50, 50), with
// (70, 30) inside the triangle and (30, 70) outside.
GraphicsPath openTriangle()
{
    GraphicsPath path;
    path.MoveToPoint(10, 10);
    path.AddLineToPoint(90, 10);
    path.AddLineToPoint(90, 90);
    return path;
}

TEST(GraphicsPathTest, DrawPathClosesOnlyWhenAsked)
{
    for (bool closed : { false, true }) {
        QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter's life before the pixels are read.
            vk::Graphics g(&image);
            g.SetPenSize(2);
            g.DrawPath(openTriangle(), closed);
        }
        EXPECT_TRUE(inked(image, 90, 50));
        EXPECT_EQ(inked(image, 50, 50), closed) << "the edge back to the start";
        EXPECT_FALSE(inked(image, 70, 30)) << "never filled";
    }
}

TEST(GraphicsPathTest, FillPathFillsOpenSubpaths)
{
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        vk::Graphics g(&image);
        g.FillPath(openTriangle(), false);
    }
    EXPECT_TRUE(inked(image, 70, 30));
    EXPECT_FALSE(inked(image, 30, 70));
}

TEST(GraphicsPathTest, ClosedPathClosesEverySubpath)
{
    GraphicsPath path = openTriangle();
    path.MoveToPoint(0, 50);
    path.AddCurveToPoint(10, 60, 20, 60, 30, 50);
    EXPECT_FALSE(path.allSubpathsClosed());
    const QPainterPath closed = path.closedPath();
    // One line is added for each of the two open subpaths. The triangle holds elements 0 to 2, so
    // its closing line is element 3, back at (10, 10); the curve's is the last, back at (0, 50).
    EXPECT_EQ(closed.elementCount(), path.qPath().elementCount() + 2);
    EXPECT_EQ(QPointF(closed.elementAt(3)), QPointF(10, 10));
    EXPECT_EQ(QPointF(closed.elementAt(closed.elementCount() - 1)), QPointF(0, 50));

    GraphicsPath square;
    square.AddRectangle(0, 0, 5, 5);
    EXPECT_TRUE(square.allSubpathsClosed());
}

TEST(GraphicsPathTest, LineWithoutCurrentPointStartsThePath)
{
    GraphicsPath path;
    EXPECT_TRUE(path.IsEmpty());
    // With no current point this only sets the start. Had it drawn from the origin, the bounds
    // would begin at (0, 0) and not at (40, 40).
    path.AddLineToPoint(40, 40);
    path.AddLineToPoint(60, 40);
    EXPECT_EQ(path.qPath().boundingRect(), QRectF(40, 40, 20, 0));
}

TEST(GraphicsPathTest, ArcsTurnTheWayAsked)
{
    // Angles grow clockwise on screen: from 0 to pi/2 clockwise is the quarter below and
    // right of the centre; counter-clockwise it is the other three quarters.
    const struct {
        double start;
        double end;
        bool clockwise;
        QRectF bounds;
    } cases[] = {
        { 0, Pi / 2, true, QRectF(50, 50, 10, 10) },
        { 0, Pi / 2, false, QRectF(40, 40, 20, 20) },
        { Pi / 2, 0, false, QRectF(50, 50, 10, 10) },
        { -Pi / 2, Pi / 2, true, QRectF(50, 40, 10, 20) },
        { 5 * Pi / 2, 3 * Pi, true, QRectF(40, 50, 10, 10) },
        { 0, 2 * Pi, true, QRectF(40, 40, 20, 20) },
        { Pi, -Pi, false, QRectF(40, 40, 20, 20) },
        { 0, 5 * Pi, true, QRectF(40, 40, 20, 20) },
    };
    // Angles beyond a turn are brought back: 5π/2 to 3π is the quarter from π/2 to π, below and
    // left of the centre, while 0 to 5π clockwise gives one full circle.
    for (const auto& c : cases) {
        GraphicsPath path;
        path.AddArc(50, 50, 10, c.start, c.end, c.clockwise);
        const QRectF bounds = path.qPath().boundingRect();
        EXPECT_NEAR(bounds.left(), c.bounds.left(), 1e-6) << c.start << " to " << c.end;
        EXPECT_NEAR(bounds.top(), c.bounds.top(), 1e-6) << c.start << " to " << c.end;
        EXPECT_NEAR(bounds.right(), c.bounds.right(), 1e-6) << c.start << " to " << c.end;
        EXPECT_NEAR(bounds.bottom(), c.bounds.bottom(), 1e-6) << c.start << " to " << c.end;
    }
}

TEST(GraphicsPathTest, ArcJoinsTheCurrentPoint)
{
    GraphicsPath path;
    path.MoveToPoint(0, 50);
    path.AddArc(50, 50, 10, Pi, 3 * Pi / 2, true); // from (40, 50) up to (50, 40)
    // Element 0 is the move to (0, 50), so element 1 must be the straight line to the arc's start.
    EXPECT_EQ(path.qPath().elementAt(1).type, QPainterPath::LineToElement);
    EXPECT_NEAR(path.qPath().currentPosition().x(), 50, 1e-9);
    EXPECT_NEAR(path.qPath().currentPosition().y(), 40, 1e-9);
}

TEST(GraphicsPathTest, ContainsFollowsRoundCorners)
{
    GraphicsPath path;
    path.AddRoundRectangle(0, 0, 100, 50, 40, 40); // corner radius 20
    // The corner's circle is centred on (20, 20): (20, 2) is 18 away and inside, (2, 2) is about
    // 25.5 away and outside, though within the bounding rectangle.
    EXPECT_TRUE(path.Contains(50, 25));
    EXPECT_TRUE(path.Contains(20, 2));
    EXPECT_FALSE(path.Contains(2, 2));
    EXPECT_FALSE(path.Contains(150, 25));
}

} // namespace
