// DrawPolyline and FillPolyline against DrawPath and FillPath of the path through the same
// points: the same pixels, to the last bit, for every pen the drawing objects stroke with
// (widths, dashes, caps and joins), on a moved and on a scaled picture, for segments, open and
// closed polylines, rectangles, shapes that cross the picture's edge or a clip, and the points a
// path leaves out; DrawSegments against DrawPath of a move and a line for each segment; and the
// same operators on a page.

#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsPath.h"
#include "platform/graphics/RoundJoinStroke.h"
#include "support/PdfReadBack.h"
#include "support/PixelGap.h"

#include <QFile>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

using vk::Graphics;

namespace {

struct Pen {
    const char* name;
    double width;
    bool dashed;
    Graphics::LineCapTypes cap;
    Graphics::LineJoinTypes join;
};

// Where the picture is drawn: moved by a fraction, scaled as a high-resolution screen is,
// clipped to a strip as a scroll draws it, or without anti-aliasing.
enum class View { Moved, Scaled, Strip, Aliased };

struct Shape {
    std::string name;
    std::vector<QPointF> points;
    bool closed;
};

// Random shapes of each sort over a 160 x 120 area, some crossing its edges, and the sorts that
// take other routes: upright lines (moved onto the pixel grid), rectangles, shapes back at their
// start to the bit or only nearly, repeated and nearly repeated points, a lone point.
std::vector<Shape> shapes()
{
    std::mt19937 random(20261228);
    std::uniform_real_distribution<double> place(-20, 180);
    std::uniform_real_distribution<double> step(-50, 50);
    std::vector<Shape> all;
    for (int i = 0; i < 12; ++i) {
        std::vector<QPointF> points { { place(random), place(random) } };
        const int count = 2 + i % 5;
        for (int k = 1; k < count; ++k)
            points.push_back(points.back() + QPointF(step(random), step(random)));
        all.push_back({ "polyline " + std::to_string(i), points, false });
        all.push_back({ "polygon " + std::to_string(i), points, true });
        points.push_back(points.front());
        all.push_back({ "loop " + std::to_string(i), points, i % 2 == 0 });
        points.back() += QPointF(1e-13, -1e-13);
        all.push_back({ "nearly a loop " + std::to_string(i), points, false });
    }
    // An oval's flattened outline, back at its start to the bit and only nearly.
    std::vector<QPointF> oval;
    for (int k = 0; k < 90; ++k)
        oval.push_back(
            QPointF(80.3 + 50 * std::cos(k * 2 * M_PI / 90), 60.6 + 31 * std::sin(k * 2 * M_PI / 90)));
    oval.push_back(oval.front());
    all.push_back({ "oval", oval, false });
    oval.back() += QPointF(-1e-13, 1e-13);
    all.push_back({ "oval nearly back at its start", oval, false });
    const QPointF a(20.25, 30.5);
    const QPointF b(130.75, 30.5);
    const QPointF c(130.75, 90.125);
    const QPointF d(20.25, 90.125);
    all.push_back({ "horizontal", { a, b }, false });
    all.push_back({ "vertical", { b, c }, false });
    all.push_back({ "rectangle", { a, b, c, d }, true });
    all.push_back({ "rectangle drawn back", { d, c, b, a }, true });
    all.push_back({ "rectangle open", { a, b, c, d }, false });
    all.push_back({ "rectangle loop", { a, b, c, d, a }, false });
    all.push_back(
        { "rectangle at the origin", { { 0.3, 0.1 }, { 50, 0.1 }, { 50, 40 }, { 0.3, 40 } }, true });
    all.push_back({ "two points closed", { a, c }, true });
    all.push_back({ "back and forth", { a, c, a }, false });
    all.push_back({ "zero length", { a, a }, false });
    all.push_back({ "repeated point", { a, a, c, d }, false });
    all.push_back({ "nearly repeated point", { a, a + QPointF(1e-14, 0), c }, false });
    all.push_back({ "nearly back at the start", { a, c, d, a + QPointF(0, 1e-13) }, false });
    const QPointF e(12.3, 10.7);
    all.push_back({ "small, nearly back at the start",
        { e, { 66.1, 22.9 }, { 30.4, 50.2 }, e + QPointF(0, 1e-13) }, false });
    all.push_back({ "lone point", { a }, false });
    return all;
}

// The path a caller makes of the points: a move to the first, a line to each other one.
vk::GraphicsPath throughPoints(const std::vector<QPointF>& points)
{
    vk::GraphicsPath path;
    path.MoveToPoint(points[0].x(), points[0].y());
    for (size_t i = 1; i < points.size(); ++i)
        path.AddLineToPoint(points[i].x(), points[i].y());
    return path;
}

QImage drawn(View view, const Pen& pen, const std::function<void(Graphics&)>& draw)
{
    QImage picture(160, 120, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    Graphics g(&picture);
    if (view == View::Moved)
        g.Translate(3, 7);
    if (view == View::Scaled)
        g.Scale(2, 2);
    if (view == View::Strip)
        g.ClipToRect(40, 0, 30, 120);
    if (view == View::Aliased)
        g.SetAntiAliased(false);
    g.SetDrawingColor(vk::Color::RGB(20, 40, 200));
    g.SetPenSize(pen.width);
    g.SetLineCap(pen.cap);
    g.SetLineJoin(pen.join);
    if (pen.dashed)
        g.SetLineDash(vk::Array<double> { 6 / pen.width, 3 / pen.width });
    draw(g);
    g.Close();
    return picture;
}

TEST(GraphicsPolyline, DrawsThePixelsOfThePathThroughItsPoints)
{
    using Cap = Graphics::LineCapTypes;
    using Join = Graphics::LineJoinTypes;
    const Pen pens[] = {
        { "one pixel", 1, false, Cap::Butt, Join::Round },
        { "one pixel dashed", 1, true, Cap::Butt, Join::Round },
        { "1.5 pixels", 1.5, false, Cap::Butt, Join::Round },
        { "1.5 pixels dashed", 1.5, true, Cap::Butt, Join::Round },
        { "two pixels mitred", 2, false, Cap::Butt, Join::Miter },
        { "three pixels, round caps", 3, false, Cap::Round, Join::Round },
        { "three pixels dashed, square caps", 3, true, Cap::Square, Join::Bevel },
        { "half a pixel", 0.5, false, Cap::Butt, Join::Miter },
    };
    const std::vector<Shape> all = shapes();
    for (const View view : { View::Moved, View::Scaled, View::Strip, View::Aliased }) {
        for (const Pen& pen : pens) {
            for (const Shape& shape : all) {
                SCOPED_TRACE(std::string(pen.name) + ", " + shape.name + ", view "
                    + std::to_string(static_cast<int>(view)));
                const QImage polyline = drawn(view, pen, [&](Graphics& g) {
                    g.DrawPolyline(
                        shape.points.data(), static_cast<qsizetype>(shape.points.size()), shape.closed);
                });
                const QImage path = drawn(
                    view, pen, [&](Graphics& g) { g.DrawPath(throughPoints(shape.points), shape.closed); });
                ASSERT_TRUE(polyline == path);
            }
        }
    }
}

// A dashed outline that leaves the picture shows there the very dashes of a picture that holds it
// whole, whatever part of it the picture shows: long segments and short, open and closed, as
// polylines and as paths, seen through windows that cut them at other places (the strips of a
// scroll). Qt's dash stroker would move the dashes after each segment it leaves out beyond the
// picture, and its stroker of a pixel counts its dashes along what lies on the picture only.
TEST(GraphicsPolyline, ADashedOutlineLeavingThePictureShowsTheDashesOfAPictureHoldingItWhole)
{
    using Cap = Graphics::LineCapTypes;
    using Join = Graphics::LineJoinTypes;
    // Each pen anti-aliased and not, but for the pen of a pixel, which Qt draws a pixel at a time:
    // anti-aliased only.
    const struct {
        Pen pen;
        bool aliasedToo;
    } pens[] = {
        { { "one pixel", 1, true, Cap::Butt, Join::Round }, false },
        { { "1.5 pixels", 1.5, true, Cap::Butt, Join::Round }, true },
        { { "two pixels mitred, round caps", 2, true, Cap::Round, Join::Miter }, true },
        { { "three pixels, square caps", 3, true, Cap::Square, Join::Bevel }, true },
    };
    std::vector<QPointF> zigzag;
    for (int k = 0; k <= 12; ++k)
        zigzag.push_back(QPointF(20.5 + 51.3 * k, 40.25 + 23.7 * k + (k % 2 == 0 ? 0 : 96.1)));
    std::vector<QPointF> oval;
    for (int k = 0; k < 120; ++k)
        oval.push_back(
            QPointF(340.3 + 290 * std::cos(k * 2 * M_PI / 120), 250.6 + 210 * std::sin(k * 2 * M_PI / 120)));
    oval.push_back(oval.front());
    const QPointF a(40.25, 30.5);
    const QPointF b(630.75, 30.5);
    const QPointF c(630.75, 470.125);
    const QPointF d(40.25, 470.125);
    std::vector<Shape> all = {
        { "zigzag", zigzag, false },
        { "zigzag closed", zigzag, true },
        { "oval", oval, false },
        { "rectangle", { a, b, c, d }, true },
        { "rectangle drawn back", { d, c, b, a }, true },
        { "segment", { a, c }, false },
        { "back and forth", { a, c, b }, false },
        { "repeated point", { a, a, c, d }, false },
    };
    zigzag.push_back(zigzag.front() + QPointF(0, 1e-13));
    all.push_back({ "zigzag nearly back at its start", zigzag, false });
    auto picture = [](QSize size, QPoint corner, const Pen& pen, bool antiAliased,
                       const std::function<void(Graphics&)>& draw) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        Graphics g(&image);
        g.SetAntiAliased(antiAliased);
        g.Translate(-corner.x(), -corner.y());
        g.SetDrawingColor(vk::Color::RGB(20, 40, 200));
        g.SetPenSize(pen.width);
        g.SetLineCap(pen.cap);
        g.SetLineJoin(pen.join);
        g.SetLineDash(vk::Array<double> { 9 / pen.width, 4 / pen.width });
        draw(g);
        g.Close();
        return image;
    };
    const QPoint windows[] = { { 0, 0 }, { 180, 60 }, { 330, 210 }, { 520, 390 }, { 100, 300 } };
    for (const bool antiAliased : { true, false }) {
        for (const auto& [pen, aliasedToo] : pens) {
            if (!antiAliased && !aliasedToo)
                continue;
            for (const Shape& shape : all) {
                for (const bool asPath : { false, true }) {
                    SCOPED_TRACE(std::string(pen.name) + ", " + shape.name + (asPath ? ", as a path" : "")
                        + (antiAliased ? "" : ", aliased"));
                    auto draw = [&](Graphics& g) {
                        if (asPath)
                            g.DrawPath(throughPoints(shape.points), shape.closed);
                        else
                            g.DrawPolyline(shape.points.data(), static_cast<qsizetype>(shape.points.size()),
                                shape.closed);
                    };
                    const QImage whole = picture(QSize(680, 520), {}, pen, antiAliased, draw);
                    for (const QPoint& corner : windows) {
                        const QImage window = picture(QSize(160, 120), corner, pen, antiAliased, draw);
                        // The same pixels up to the rounding of coordinates moved by the window's
                        // corner: a dash moved shows as whole pixels of another colour.
                        ASSERT_EQ(vktest::differingBeyond(
                                      window, whole.copy(QRect(corner, window.size())), 8, true),
                            0)
                            << "window at " << corner.x() << ", " << corner.y();
                    }
                }
            }
        }
    }
}

// A dashed outline of a pixel's pen that comes onto the picture from far away takes the place in
// its pattern that the segments beyond the picture give, counted along each one's longer axis:
// before it, a segment far beyond the integers' count of 64ths that runs a whole number of
// rounds along its longer axis (and not along its shorter), or one from a point the view takes to
// infinity, leaves the dashes where the outline without it puts them. A segment across the
// picture between ends 1.5 * 2^56 pixels away is dashed as any other.
TEST(GraphicsPolyline, AThinDashedOutlineFromFarAwayKeepsItsPlaceInThePattern)
{
    const double far = std::ldexp(1.0, 57);
    const QPointF b(-far, 60.3);
    const QPointF c(100.5, 80.25);
    const QPointF d(150.75, 20.5);
    // 13 pixels a round: 13 * 2^51 along x is a whole number of rounds, 2^40 along y is not.
    const QPointF rounds = b - QPointF(13 * std::ldexp(1.0, 51), std::ldexp(1.0, 40));
    const auto picture = [](double scale, const std::vector<QPointF>& points) {
        QImage image(160, 120, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        Graphics g(&image);
        g.Scale(scale, scale);
        g.SetDrawingColor(vk::Color::RGB(20, 40, 200));
        g.SetPenSize(1 / scale);
        g.SetLineCap(Graphics::LineCapTypes::Butt);
        g.SetLineDash(vk::Array<double> { 9, 4 });
        g.DrawPolyline(points.data(), std::ssize(points), false);
        g.Close();
        return image;
    };
    const QImage alone = picture(1, { b, c, d });
    int drawn = 0;
    for (int x = 0; x < 100; ++x) // the first segment comes in along row 80
        drawn += qAlpha(alone.pixel(x, 80)) > 0 ? 1 : 0;
    EXPECT_GT(drawn, 40);
    EXPECT_LT(drawn, 90);
    EXPECT_EQ(vktest::differingBeyond(picture(1, { rounds, b, c, d }), alone, 0), 0)
        << "whole rounds along x";
    // Zoomed in 2^610 times, from a point 2^420 units away (within what a path takes): infinitely
    // far on the device.
    const double zoom = std::ldexp(1.0, 610);
    const QPointF atInfinity(-std::ldexp(1.0, 420), 70.1 / zoom);
    const QImage zoomed = picture(zoom, { b / zoom, c / zoom, d / zoom });
    EXPECT_EQ(vktest::differingBeyond(zoomed, alone, 0), 0);
    EXPECT_EQ(
        vktest::differingBeyond(picture(zoom, { atInfinity, b / zoom, c / zoom, d / zoom }), zoomed, 0), 0)
        << "from a point at infinity on the device";

    const QImage across
        = picture(1, { QPointF(-1.5 * std::ldexp(1.0, 56), 60.3), QPointF(1.5 * std::ldexp(1.0, 56), 60.3) });
    int dashed = 0;
    for (int x = 0; x < 160; ++x)
        dashed += qAlpha(across.pixel(x, 60)) > 0 ? 1 : 0;
    EXPECT_GT(dashed, 160 * 9 / 13 - 20) << "dashes of 9 pixels, gaps of 4";
    EXPECT_LT(dashed, 160 * 9 / 13 + 20) << "dashes of 9 pixels, gaps of 4";
}

// The shapes of every sort in turn on one context with one pen, flattened arcs among them (which
// the context fills as outlines), each followed by a segment: the pixels of their paths drawn in
// turn, so that a stroke leaves the pen as the strokes after it need it.
TEST(GraphicsPolyline, StrokesInTurnOnOneContextDrawThePixelsOfTheirPaths)
{
    std::vector<Shape> all;
    for (const Shape& shape : shapes()) {
        all.push_back(shape);
        const int i = static_cast<int>(all.size());
        std::vector<QPointF> arc;
        for (double a = 0; a <= 2.1; a += 0.25)
            arc.push_back(QPointF(30 + 4 * (i % 25), 60 + 2 * (i % 9))
                + QPointF(std::cos(0.7 * i + a), std::sin(0.7 * i + a)) * (6 + i % 20));
        all.push_back({ "arc " + std::to_string(i), arc, false });
    }
    using Cap = Graphics::LineCapTypes;
    using Join = Graphics::LineJoinTypes;
    const Pen pens[] = { { "1.5 pixels", 1.5, false, Cap::Butt, Join::Round },
        { "two pixels", 2, false, Cap::Butt, Join::Round } };
    const auto inTurn = [&](bool polyline) {
        return [&all, polyline](Graphics& g) {
            int k = 0;
            for (const Shape& shape : all) {
                const auto count = static_cast<qsizetype>(shape.points.size());
                if (polyline)
                    g.DrawPolyline(shape.points.data(), count, shape.closed);
                else
                    g.DrawPath(throughPoints(shape.points), shape.closed);
                g.DrawLine(5, 5 + k % 100, 150, 110 - k % 100);
                ++k;
            }
        };
    };
    for (const Pen& pen : pens) {
        for (const View view : { View::Moved, View::Strip }) {
            SCOPED_TRACE(std::string(pen.name) + ", view " + std::to_string(static_cast<int>(view)));
            EXPECT_TRUE(drawn(view, pen, inTurn(true)) == drawn(view, pen, inTurn(false)));
        }
    }
}

// Outlines of many points, as ovals and circles flatten their ellipses, open arcs and round
// sectors, stroked with round joins and butt caps through the outline that the context makes
// (RoundJoinStroke.h): the pixels of the painter's own stroke to the last bit, for thousands of
// random shapes of every size, flatness and turn, flattened finely or as coarsely as a drawing
// window flattens small arcs (joins turning up to half a radian, a few corners each), so that
// the joins take every kind of arc the outline makes, pens from just over a pixel to forty, opaque
// and translucent colours, moved by fractions of a pixel; closed to the bit (the polygon's road),
// back at the start only within the fuzzy comparison (the path's road) and open (the polyline's). The outline
// alone, filled, matches the painter's polygon too, and it is made for nearly every shape (not left to the
// painter); where it lies on the picture, so does the polygon of the corners the fill makes of it (an open
// outline's one subpath, or a closed one's two rings bridged into one).
TEST(GraphicsPolyline, RoundJoinedOutlinesDrawThePixelsOfThePaintersStroke)
{
    std::mt19937 random(20261228);
    std::uniform_real_distribution<double> unit(0, 1);
    const double widths[] = { 1.01, 1.25, 1.5, 2, 2.5, 3, 4.5, 6, 10, 17, 40 };
    const int shapes = 3000;
    int made = 0;
    int openPolygons = 0;
    int closedPolygons = 0;
    for (int i = 0; i < shapes; ++i) {
        const double width = widths[i % std::size(widths)];
        const double rx = 0.2 + 55 * std::pow(unit(random), 2); // most of them small
        const double ry = 0.2 + 45 * std::pow(unit(random), 2);
        const double turn = unit(random) * 6.3;
        const QPointF centre(80 + unit(random), 60 + unit(random));
        std::vector<QPointF> points;
        const auto on = [&](double a) {
            const double x = rx * std::cos(a);
            const double y = ry * std::sin(a);
            return centre
                + QPointF(x * std::cos(turn) - y * std::sin(turn), x * std::sin(turn) + y * std::cos(turn));
        };
        const double steps[] = { 0.06, 0.25, 0.5 };
        const double step = steps[(i / 5) % std::size(steps)];
        const bool arc = i % 5 >= 3;
        if (i % 5 == 4)
            points.push_back(centre);
        if (arc) {
            const double from = unit(random) * 6.3;
            const double sweep = 0.3 + unit(random) * 5.5;
            for (double a = 0; a <= sweep; a += step)
                points.push_back(on(from + a));
        } else {
            for (double a = 0; a < 2 * M_PI; a += step)
                points.push_back(on(a));
        }
        const bool open = i % 5 == 3;
        const bool exactlyClosed = !open && i % 2 == 0;
        if (!open)
            points.push_back(exactlyClosed ? points.front() : points.front() + QPointF(1e-13, -1e-13));
        const auto count = static_cast<qsizetype>(points.size());
        const QPointF moved(unit(random) * 4, unit(random) * 4);
        const vk::Color colour
            = vk::Color::RGB(static_cast<int>(255 * unit(random)), static_cast<int>(255 * unit(random)),
                static_cast<int>(255 * unit(random)), i % 3 == 0 ? static_cast<int>(230 * unit(random)) : 0);
        SCOPED_TRACE("shape " + std::to_string(i) + ", width " + std::to_string(width));
        const auto drawnBy = [&](const std::function<void(Graphics&)>& draw) {
            QImage picture(160, 120, QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
            Graphics g(&picture);
            g.Translate(moved.x(), moved.y());
            g.SetDrawingColor(colour);
            g.SetPenSize(width);
            g.SetLineCap(Graphics::LineCapTypes::Butt);
            g.SetLineJoin(Graphics::LineJoinTypes::Round);
            draw(g);
            g.Close();
            return picture;
        };
        const QImage polyline = drawnBy([&](Graphics& g) { g.DrawPolyline(points.data(), count); });
        const QImage path = drawnBy([&](Graphics& g) { g.DrawPath(throughPoints(points)); });
        ASSERT_TRUE(polyline == path);

        QPainterPath outline;
        const vk::SubpathEnd end = open ? vk::SubpathEnd::Open
            : exactlyClosed             ? vk::SubpathEnd::ClosedOntoStart
                                        : vk::SubpathEnd::AsGiven;
        if (!vk::RoundJoinOutline(
                points.data(), exactlyClosed ? count - 1 : count, end, width, moved, outline))
            continue;
        ++made;
        const QPen pen(colour.toQColor(), width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
        const auto painted = [&](const std::function<void(QPainter&)>& paint) {
            QImage picture(160, 120, QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
            QPainter p(&picture);
            p.setRenderHint(QPainter::Antialiasing);
            p.translate(moved);
            paint(p);
            p.end();
            return picture;
        };
        const QImage filled = painted([&](QPainter& p) { p.fillPath(outline, pen.brush()); });
        // An outline whose curves end on the picture, as the fill flattens them: a polygon.
        vk::RoundJoinScratch corners;
        const vk::RoundJoinFill fill = vk::RoundJoinOutline(points.data(), exactlyClosed ? count - 1 : count,
            end, width, moved, std::span(&outline, 1), QRectF(1, 1, 158, 118).translated(-moved), corners);
        ASSERT_TRUE(fill.path || !fill.polygon.empty());
        if (!fill.polygon.empty()) {
            ++(open ? openPolygons : closedPolygons);
            const QImage polygon = painted([&](QPainter& p) {
                p.setPen(Qt::NoPen);
                p.setBrush(pen.brush());
                p.drawPolygon(fill.polygon.data(), static_cast<int>(fill.polygon.size()), Qt::WindingFill);
            });
            ASSERT_TRUE(polygon == filled);
        }
        const QImage stroked = painted([&](QPainter& p) {
            p.setPen(pen);
            if (open) {
                p.drawPolyline(points.data(), static_cast<int>(count));
            } else if (exactlyClosed) {
                p.drawPolygon(points.data(), static_cast<int>(count - 1));
            } else {
                QPainterPath through(points[0]);
                for (qsizetype k = 1; k < count; ++k)
                    through.lineTo(points[k]);
                p.drawPath(through);
            }
        });
        ASSERT_TRUE(filled == stroked);
    }
    EXPECT_GT(made, shapes * 9 / 10);
    // The open shapes, most of them within the picture, and the closed ones that lie on it.
    EXPECT_GT(openPolygons, shapes / 6);
    EXPECT_GT(closedPolygons, shapes / 4);
}

// Sets of separate segments, as a hatch is cut to its shape: parallel ones at an angle, some
// across the picture's edge, crossing ones in a translucent colour (each seen through the
// other), upright ones (moved onto the pixel grid), ones without length or nearly so (which the
// path leaves out), and ones far beyond the picture or out of a path's range.
std::vector<std::pair<std::string, std::vector<QLineF>>> segmentSets()
{
    std::vector<std::pair<std::string, std::vector<QLineF>>> sets;
    std::vector<QLineF> hatch;
    for (double x = -30.3; x < 170; x += 5.65)
        hatch.push_back(QLineF(x, 110.2, x + 60.1, 50.1));
    sets.emplace_back("hatch", hatch);
    std::vector<QLineF> crossed = hatch;
    for (double x = -30.3; x < 170; x += 7.1)
        crossed.push_back(QLineF(x, 20.4, x + 40.7, 95.9));
    sets.emplace_back("cross-hatch", crossed);
    std::vector<QLineF> upright;
    for (double y = 10.3; y < 110; y += 9.25)
        upright.push_back(QLineF(12.25, y, 140.75, y));
    upright.push_back(QLineF(70.4, 5.125, 70.4, 115.75));
    sets.emplace_back("upright", upright);
    const QPointF a(20.25, 30.5);
    sets.emplace_back("with one of no length",
        std::vector<QLineF> { { a, a }, { 30.1, 40.2, 90.3, 80.4 }, { a, a + QPointF(1e-14, 0) } });
    sets.emplace_back("only of no length", std::vector<QLineF> { { a, a }, { a, a + QPointF(0, 1e-14) } });
    sets.emplace_back("one far beyond the picture",
        std::vector<QLineF> { { 30.1, 40.2, 90.3, 80.4 }, { 5000, 6000, 7000, 6100 }, { 10, 100, 150, 20 } });
    sets.emplace_back("one across from far away", std::vector<QLineF> { { -1e9, 60.3, 1e9, 60.9 } });
    sets.emplace_back("one out of a path's range",
        std::vector<QLineF> { { 30.1, 40.2, 90.3, 80.4 }, { 1e130, 5, 20, 30 }, { 10, 100, 150, 20 } });
    return sets;
}

// Every set of segments at once: the pixels of the path of a move and a line for each, for the
// pens a hatch is stroked with (a pixel a time or wider, solid or dashed), opaque and translucent.
TEST(GraphicsPolyline, SegmentsDrawThePixelsOfTheirPath)
{
    using Cap = Graphics::LineCapTypes;
    using Join = Graphics::LineJoinTypes;
    const Pen pens[] = {
        { "one pixel", 1, false, Cap::Butt, Join::Round },
        { "one pixel, square caps", 1, false, Cap::Square, Join::Miter },
        { "one pixel dashed", 1, true, Cap::Butt, Join::Round },
        { "half a pixel", 0.5, false, Cap::Butt, Join::Miter },
        { "two pixels", 2, false, Cap::Butt, Join::Round },
    };
    for (const View view : { View::Moved, View::Scaled, View::Strip, View::Aliased }) {
        for (const Pen& pen : pens) {
            for (const auto& [name, segments] : segmentSets()) {
                for (const int alpha : { 0, 140 }) { // opaque, translucent
                    SCOPED_TRACE(std::string(pen.name) + ", " + name + ", alpha " + std::to_string(alpha)
                        + ", view " + std::to_string(static_cast<int>(view)));
                    const auto draw = [&](bool asSegments) {
                        return drawn(view, pen, [&](Graphics& g) {
                            g.SetDrawingColor(vk::Color::RGB(20, 40, 200, alpha));
                            if (asSegments) {
                                g.DrawSegments(segments.data(), static_cast<qsizetype>(segments.size()));
                                return;
                            }
                            vk::GraphicsPath path;
                            for (const QLineF& segment : segments) {
                                path.MoveToPoint(segment.x1(), segment.y1());
                                path.AddLineToPoint(segment.x2(), segment.y2());
                            }
                            g.DrawPath(path);
                        });
                    };
                    ASSERT_TRUE(draw(true) == draw(false));
                }
            }
        }
    }
}

// One fill after the other on the same context, in translucent colours, so that each fill is
// seen through the next one; the shapes in their order and again backwards, so that a fill
// follows shapes of as many points, with and without points that a path leaves out.
TEST(GraphicsPolyline, FillsThePixelsOfThePathThroughItsPoints)
{
    std::vector<Shape> all = shapes();
    const std::vector<Shape> backwards(all.rbegin(), all.rend());
    all.insert(all.end(), backwards.begin(), backwards.end());
    const Pen pen { "fill", 1, false, Graphics::LineCapTypes::Butt, Graphics::LineJoinTypes::Miter };
    const auto fills = [&](bool polyline) {
        return [&all, polyline](Graphics& g) {
            int k = 0;
            for (const Shape& shape : all) {
                g.SetDrawingColor(vk::Color::RGB(40 * (k % 6), 90, 200 - 30 * (k % 5), 120));
                ++k;
                const auto count = static_cast<qsizetype>(shape.points.size());
                if (polyline)
                    g.FillPolyline(shape.points.data(), count);
                else
                    g.FillPath(throughPoints(shape.points));
            }
        };
    };
    for (const View view : { View::Moved, View::Scaled, View::Aliased }) {
        SCOPED_TRACE(static_cast<int>(view));
        EXPECT_TRUE(drawn(view, pen, fills(true)) == drawn(view, pen, fills(false)));
    }
}

// A page takes the path itself: its content holds the same drawing operators either way.
TEST(GraphicsPolyline, WritesThePathOnAPage)
{
    QTemporaryDir dir;
    const auto content = [&](const QString& name, const std::function<void(Graphics&)>& draw) {
        const QString file = dir.filePath(name);
        {
            QPdfWriter writer(file);
            Graphics g(&writer);
            g.SetPenSize(2);
            draw(g);
        }
        QFile read(file);
        EXPECT_TRUE(read.open(QIODevice::ReadOnly));
        return vktest::PdfReadBack(read.readAll()).content(0);
    };
    const QPointF corners[] = { { 10, 10 }, { 90, 10 }, { 90, 60 }, { 10, 60 } };
    const QByteArray polyline = content("polyline.pdf", [&](Graphics& g) {
        g.FillPolyline(corners, 4);
        g.DrawPolyline(corners, 4, true);
        g.DrawPolyline(corners, 2);
    });
    const QByteArray path = content("path.pdf", [&](Graphics& g) {
        const std::vector<QPointF> points(std::begin(corners), std::end(corners));
        g.FillPath(throughPoints(points));
        g.DrawPath(throughPoints(points), true);
        g.DrawPath(throughPoints({ corners[0], corners[1] }));
    });
    EXPECT_FALSE(path.isEmpty());
    EXPECT_EQ(polyline, path);
}

} // namespace
