// A dashed polyline with round joins, drawn through Graphics, against the painter's own dashed
// stroke of the same points and pen: the same pixels, to the last bit, for a table of patterns,
// offsets, widths, caps, closed and open outlines at several sizes, on a moved and on a scaled
// picture; and the dashes laid by the walk, each stroked by the round-join outline and filled at
// once, as a path and as one polygon, against the same stroke.

#include "platform/graphics/DashWalk.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/RoundJoinStroke.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <random>
#include <span>
#include <string>
#include <vector>

using vk::Graphics;

namespace {

struct Dashes {
    const char* name;
    std::vector<double> pattern; // in pen widths, as the pen holds it
    double offset; // in pen widths
};

const Dashes patterns[] = {
    { "the window's", { 4, 2 }, 0 },
    { "offset within the dash", { 4, 2 }, 1.3 },
    { "offset into the gap", { 4, 2 }, 4.75 },
    { "offset beyond a round", { 4, 2 }, 37.9 },
    { "offset backwards", { 4, 2 }, -2.6 },
    { "four lengths", { 5, 1.5, 0.5, 1.5 }, 0.4 },
    { "short dashes, long gaps", { 0.3, 5 }, 0 },
    { "long dashes, short gaps", { 25, 0.4 }, 3 },
    { "an odd last length left out", { 3, 1, 7 }, 0 },
    { "a dash of no length", { 0, 2 }, 0 },
    { "too fine to dash", { 0.001, 0.001 }, 0 },
};

// A flattened ellipse (turned, of `steps` points), or the part of it from 0 to `sweep`.
std::vector<QPointF> ellipse(QPointF centre, double rx, double ry, double turn, int steps, double sweep)
{
    std::vector<QPointF> points;
    const int last = sweep < 2 * M_PI ? steps : steps - 1;
    for (int k = 0; k <= last; ++k) {
        const double a = sweep * k / steps;
        const double x = rx * std::cos(a);
        const double y = ry * std::sin(a);
        points.push_back(centre
            + QPointF(x * std::cos(turn) - y * std::sin(turn), x * std::sin(turn) + y * std::cos(turn)));
    }
    return points;
}

struct Outline {
    std::string name;
    std::vector<QPointF> points;
    bool closed;
};

std::vector<Outline> outlines()
{
    std::mt19937 random(20270101);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<Outline> all;
    for (int i = 0; i < 8; ++i) {
        const QPointF centre(80 + unit(random), 60 + unit(random));
        const double rx = 2 + 60 * std::pow(unit(random), 2); // from a few pixels to most of the picture
        const double ry = 2 + 45 * std::pow(unit(random), 2);
        const double turn = unit(random) * 6.3;
        const int steps = 24 + 40 * (i % 3);
        all.push_back({ "oval " + std::to_string(i), ellipse(centre, rx, ry, turn, steps, 2 * M_PI), true });
        all.push_back({ "arc " + std::to_string(i),
            ellipse(centre, rx, ry, turn, steps, 1 + 4 * unit(random)), false });
    }
    std::vector<QPointF> zigzag;
    for (int k = 0; k < 12; ++k)
        zigzag.emplace_back(10.3 + 12 * k, k % 2 ? 30.7 : 90.1);
    all.push_back({ "zigzag", zigzag, false });
    return all;
}

// What a case is drawn with besides its dashes.
struct Stroke {
    double width;
    Qt::PenCapStyle cap;
    QPointF moved;
    bool scaled;
    vk::Color colour;
};

QPen penOf(const Stroke& stroke, const Dashes& dashes)
{
    QPen pen(stroke.colour.toQColor(), stroke.width, Qt::SolidLine, stroke.cap, Qt::RoundJoin);
    QList<qreal> pattern(dashes.pattern.begin(), dashes.pattern.end());
    if (pattern.size() % 2)
        pattern.append(QList<qreal>(pattern)); // as Graphics repeats an odd pattern
    pen.setDashPattern(pattern);
    pen.setDashOffset(dashes.offset);
    return pen;
}

QImage painted(const Stroke& stroke, const std::function<void(QPainter&)>& paint)
{
    QImage picture(160, 120, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(stroke.moved);
    if (stroke.scaled)
        p.scale(1.25, 1.25);
    paint(p);
    p.end();
    return picture;
}

Graphics::LineCapTypes capOf(Qt::PenCapStyle cap)
{
    return cap == Qt::FlatCap ? Graphics::LineCapTypes::Butt
        : cap == Qt::RoundCap ? Graphics::LineCapTypes::Round
                              : Graphics::LineCapTypes::Square;
}

TEST(DashWalk, DashedRoundJoinedPolylinesDrawThePixelsOfThePaintersStroke)
{
    std::mt19937 random(20270102);
    std::uniform_real_distribution<double> unit(0, 1);
    const double widths[] = { 1.01, 1.25, 1.5, 2 };
    int cases = 0;
    int walked = 0;
    int polygons = 0;
    for (const Outline& outline : outlines()) {
        for (const Dashes& dashes : patterns) {
            const int n = cases++;
            Stroke stroke { widths[n % std::size(widths)], n % 7 == 6 ? Qt::RoundCap : Qt::FlatCap,
                QPointF(unit(random) * 4, unit(random) * 4), n % 11 == 5,
                vk::Color::RGB(static_cast<int>(255 * unit(random)), 60, 180, n % 3 ? 0 : 140) };
            SCOPED_TRACE(outline.name + ", " + dashes.name + ", width " + std::to_string(stroke.width)
                + (stroke.scaled ? ", scaled" : "") + (stroke.cap == Qt::RoundCap ? ", round caps" : ""));
            const QPen pen = penOf(stroke, dashes);
            const auto count = static_cast<int>(outline.points.size());
            const QImage qt = painted(stroke, [&](QPainter& p) {
                p.setPen(pen);
                if (outline.closed)
                    p.drawPolygon(outline.points.data(), count);
                else
                    p.drawPolyline(outline.points.data(), count);
            });

            QImage drawn(160, 120, QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::transparent);
            Graphics g(&drawn);
            g.Translate(stroke.moved.x(), stroke.moved.y());
            if (stroke.scaled)
                g.Scale(1.25, 1.25);
            g.SetDrawingColor(stroke.colour);
            g.SetPenSize(stroke.width);
            g.SetLineCap(capOf(stroke.cap));
            g.SetLineJoin(Graphics::LineJoinTypes::Round);
            g.SetLineDash(vk::Array<double>(dashes.pattern.begin(), dashes.pattern.end()));
            g.SetLineDashOffset(dashes.offset);
            g.DrawPolyline(outline.points.data(), count, outline.closed);
            g.Close();
            ASSERT_TRUE(drawn == qt);

            // The dashes as the walk lays them, each outlined, filled at once.
            vk::DashRuns runs;
            if (stroke.scaled || stroke.cap != Qt::FlatCap
                || !vk::WalkDashes(outline.points.data(), count, outline.closed,
                    std::span(pen.dashPattern().constData(), pen.dashPattern().size()), pen.dashOffset(),
                    stroke.width, 1000, runs))
                continue;
            QPainterPath path;
            vk::RoundJoinScratch scratch;
            const vk::RoundJoinFill asPath = vk::RoundJoinOutlines(
                runs.points.data(), runs.ends, stroke.width, stroke.moved, path, QRectF(), scratch);
            if (!asPath.path)
                continue;
            ++walked;
            ASSERT_TRUE(painted(stroke, [&](QPainter& p) { p.fillPath(*asPath.path, pen.brush()); }) == qt);
            // Within the picture, the rings of every dash as one polygon.
            const vk::RoundJoinFill asPolygon = vk::RoundJoinOutlines(runs.points.data(), runs.ends,
                stroke.width, stroke.moved, path, QRectF(1, 1, 158, 118).translated(-stroke.moved), scratch);
            if (asPolygon.polygon.empty())
                continue;
            ++polygons;
            ASSERT_TRUE(painted(stroke, [&](QPainter& p) {
                p.setPen(Qt::NoPen);
                p.setBrush(pen.brush());
                p.drawPolygon(
                    asPolygon.polygon.data(), static_cast<int>(asPolygon.polygon.size()), Qt::WindingFill);
            }) == qt);
        }
    }
    // The walk lays the dashes of most cases: those with the caps and the view it strokes; most
    // of them lie on the picture.
    EXPECT_GT(walked, cases * 6 / 10);
    EXPECT_GT(polygons, walked / 2);
}

// Patterns Qt does not dash as the walk would: none are laid.
TEST(DashWalk, DeclinesPatternsQtStrokesOtherwise)
{
    const std::vector<QPointF> line { { 0, 0 }, { 100, 0 }, { 100, 50 } };
    const struct {
        const char* name;
        std::vector<double> pattern;
        qsizetype count;
    } declined[] = {
        { "one length", { 3 }, 3 },
        { "no length", { 0, 0 }, 3 },
        { "lengths below zero", { -2, -1 }, 3 },
        { "more rounds than allowed", { 0.01, 0.01 }, 3 },
        // An odd last length counts in the round but is never walked.
        { "the lengths in use of no length", { 0, 0, 5 }, 3 },
        { "the lengths in use too fine", { 1e-9, 1e-9, 5 }, 3 },
        { "a lone point", { 4, 2 }, 1 },
    };
    for (const auto& c : declined) {
        SCOPED_TRACE(c.name);
        vk::DashRuns runs;
        EXPECT_FALSE(vk::WalkDashes(line.data(), c.count, false, c.pattern, 0, 1.5, 1000, runs));
    }
    vk::DashRuns runs;
    ASSERT_TRUE(vk::WalkDashes(line.data(), 3, true, std::vector<double> { 4, 2 }, 0, 1.5, 1000, runs));
    // 150 along the open part and about 111.8 back: a dash of 6 every 9, the first from the start.
    EXPECT_EQ(runs.ends.size(), 30u);
    EXPECT_EQ(runs.points[0], QPointF(0, 0));
    EXPECT_EQ(runs.points[1], QPointF(6, 0));
}

} // namespace
