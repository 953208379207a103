#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsPath.h"
#include "platform/graphics/PdfKit.h"
#include "platform/graphics/Picture.h"
#include "support/PdfReadBack.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <vector>

using vk::Array;
using vk::Color;
using vk::Graphics;

namespace {

int alphaAt(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y));
}

bool inkedAt(const QImage& image, int x, int y)
{
    return alphaAt(image, x, y) > 40;
}

struct InkRun {
    bool ink;
    int length;
    bool operator==(const InkRun&) const = default;
};

// The inked and empty runs along a row, the partial runs at both ends left out.
std::vector<InkRun> runsAlongRow(const QImage& image, int y)
{
    std::vector<InkRun> runs;
    InkRun run { inkedAt(image, 0, y), 0 };
    for (int x = 0; x < image.width(); ++x) {
        if (inkedAt(image, x, y) == run.ink) {
            ++run.length;
            continue;
        }
        runs.push_back(run);
        run = { !run.ink, 1 };
    }
    if (!runs.empty())
        runs.erase(runs.begin());
    return runs;
}

// Rows of a column that hold ink.
std::vector<int> inkedRows(const QImage& image, int x)
{
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y)
        if (inkedAt(image, x, y))
            rows.push_back(y);
    return rows;
}

// A transparent 100 x 100 image and a graphics context drawing on it.
class GraphicsTest : public ::testing::Test {
protected:
    GraphicsTest()
        : image(100, 100, QImage::Format_ARGB32_Premultiplied)
    {
        image.fill(Qt::transparent);
        g = std::make_unique<Graphics>(&image);
    }

    const QImage& finished()
    {
        g->Close();
        return image;
    }

    QImage image;
    std::unique_ptr<Graphics> g;
};

TEST_F(GraphicsTest, DrawingColorAlphaCountsFromOpaqueToInvisible)
{
    const struct {
        int alpha;
        int expectedAlpha;
    } cases[] = { { 0, 255 }, { 255, 0 }, { 127, 128 } };
    int x = 0;
    for (const auto& c : cases) {
        g->SetDrawingColor(Color(255, 0, 0, c.alpha));
        g->FillRectangle(x, 0, 10, 10);
        x += 10;
    }
    finished();
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(alphaAt(image, i * 10 + 5, 5), cases[i].expectedAlpha, 2) << "alpha " << cases[i].alpha;
}

TEST_F(GraphicsTest, TransparencyDimsOnTopOfTheColourAndIsSavedWithTheState)
{
    g->SetDrawingColor(Color(0, 0, 255, 127));
    g->SaveState();
    g->SetTransparency(50);
    g->FillRectangle(0, 0, 10, 10);
    g->RestoreState();
    EXPECT_EQ(g->Transparency(), 0);
    g->FillRectangle(20, 0, 10, 10);
    finished();
    EXPECT_NEAR(alphaAt(image, 5, 5), 64, 2);
    EXPECT_NEAR(alphaAt(image, 25, 5), 128, 2);
}

TEST_F(GraphicsTest, PenSizeZeroIsOneDevicePixelWhateverTheScale)
{
    g->Scale(3, 3);
    g->SetPenSize(0);
    g->DrawLine(0, 10.5 / 3, 15, 10.5 / 3); // device row 10
    g->SetPenSize(1);
    g->DrawLine(20, 10.5 / 3, 30, 10.5 / 3); // three device rows round row 10
    finished();
    EXPECT_EQ(inkedRows(image, 20), std::vector<int>({ 10 }));
    EXPECT_EQ(inkedRows(image, 75), std::vector<int>({ 9, 10, 11 }));
}

// A stroke a whole odd number of device pixels wide, centred on a whole coordinate, would cover
// half of two rows: it moves onto the nearest pixel centre and paints whole rows. What is
// already on a centre, even widths, and drawing without anti-aliasing stay where they are.
TEST(GraphicsGridTest, OddWidthStrokesPaintWholePixelRows)
{
    const struct {
        const char* name;
        double penSize;
        double scale;
        bool antiAliased;
        std::function<void(Graphics&)> draw;
        std::vector<int> rows; // every row of column 50 holding ink, each fully inked
    } cases[] = {
        { "one-pixel line at a whole coordinate", 1, 1, true, [](Graphics& g) { g.DrawLine(10, 50, 90, 50); },
            { 50 } },
        { "one-pixel line on a pixel centre", 1, 1, true, [](Graphics& g) { g.DrawLine(10, 50.5, 90, 50.5); },
            { 50 } },
        { "one-pixel line a quarter off", 1, 1, true, [](Graphics& g) { g.DrawLine(10, 50.25, 90, 50.25); },
            { 50 } },
        { "three-pixel line", 3, 1, true, [](Graphics& g) { g.DrawLine(10, 50, 90, 50); }, { 49, 50, 51 } },
        { "two-pixel line stays", 2, 1, true, [](Graphics& g) { g.DrawLine(10, 50, 90, 50); }, { 49, 50 } },
        { "thinnest pen under a scale", 0, 3, true,
            [](Graphics& g) { g.DrawLine(3, 50.0 / 3, 30, 50.0 / 3); }, { 50 } },
        { "half-unit pen at scale 2", 0.5, 2, true, [](Graphics& g) { g.DrawLine(5, 25, 45, 25); }, { 50 } },
        { "edge of a path", 1, 1, true,
            [](Graphics& g) {
                vk::GraphicsPath path;
                path.MoveToPoint(10, 50);
                path.AddLineToPoint(90, 50);
                path.AddLineToPoint(90, 90);
                g.DrawPath(path, true);
            },
            { 50 } },
        { "edge of a polygon", 1, 1, true,
            [](Graphics& g) {
                g.DrawPolygon(Array<double> { 0, 10, 50, 90, 50, 90, 90 });
            },
            { 50 } },
        { "without anti-aliasing", 1, 1, false, [](Graphics& g) { g.DrawLine(10, 50, 90, 50); }, { 50 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            Graphics g(&image);
            g.SetAntiAliased(c.antiAliased);
            g.Scale(c.scale, c.scale);
            g.SetPenSize(c.penSize);
            c.draw(g);
        }
        std::vector<int> rows;
        for (int y = 30; y < 70; ++y) {
            if (alphaAt(image, 50, y) == 0)
                continue;
            rows.push_back(y);
            EXPECT_EQ(alphaAt(image, 50, y), 255) << "row " << y;
        }
        EXPECT_EQ(rows, c.rows);
    }
}

// What a 100 x 100 page, drawn top-down, paints.
vktest::PdfPageReading pageOf(const std::function<void(Graphics&)>& draw)
{
    return vktest::PdfReadBack(vktest::PdfOfOnePage(100, 100, [&](vk::PdfKit& kit) {
        draw(kit.PageGraphics());
    })).read(0);
}

// A page has no pixels: its lines stay exactly on their coordinates (50 from the top, 50 from
// the bottom as the page counts).
TEST(GraphicsGridTest, APageKeepsTheGeometry)
{
    const vktest::PdfPageReading page = pageOf([](Graphics& g) { g.DrawLine(10, 50, 90, 50); });
    ASSERT_EQ(page.paints.size(), 1u);
    for (const QPointF& p : page.paints[0].points)
        EXPECT_NEAR(p.y(), 50, 1e-3);
}

// Miter joins bevel where the miter would be more than ten pen widths long, on a picture as on a
// page, which gets the limit and the miter join.
TEST(GraphicsGridTest, MiterJoinsBevelBeyondTheLimitOnEverySurface)
{
    // A V of pen 6 pointing left, its tip at (200, 100), its arms at the angle to the axis.
    const auto tipReach = [](double degrees) {
        QImage image(300, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            Graphics g(&image);
            g.SetPenSize(6);
            g.SetLineJoin(Graphics::LineJoinTypes::Miter);
            const double a = degrees * std::numbers::pi / 180;
            g.DrawPolygon(
                Array<double> { 0, 280, 100 - 80 * std::tan(a), 200, 100, 280, 100 + 80 * std::tan(a) });
        }
        for (int x = 0; x < 200; ++x)
            for (int y = 90; y < 110; ++y)
                if (alphaAt(image, x, y) > 0)
                    return 200.0 - x;
        return 0.0;
    };
    EXPECT_NEAR(tipReach(10), 3 / std::sin(10 * std::numbers::pi / 180), 1.0); // ratio 5.8: mitered
    EXPECT_LE(tipReach(5), 1.0); // ratio 11.5: bevelled

    const vktest::PdfPageReading page = pageOf([](Graphics& g) {
        g.SetPenSize(6);
        g.SetLineJoin(Graphics::LineJoinTypes::Miter);
        g.DrawLine(10, 50, 90, 50);
    });
    ASSERT_EQ(page.paints.size(), 1u);
    EXPECT_EQ(page.paints[0].join, 0);
    EXPECT_NEAR(page.paints[0].miterLimit, Graphics::MiterLimit, 1e-6);
}

// A stroke drawn inside a clipped strip covers there the very pixels that the whole stroke
// covers: a long closed zigzag with sharp spikes, open runs with many points, each join and cap,
// solid and dashed, in strips across it, moved as a scrolled picture moves its shapes.
TEST(GraphicsStripTest, AStrokeInAClippedStripCoversThePixelsOfTheWholeStroke)
{
    vk::GraphicsPath path;
    path.MoveToPoint(12, 40);
    for (int i = 1; i <= 60; ++i)
        path.AddLineToPoint(12 + 9.3 * i, i % 2 == 0 ? 40 + i * 0.7 : 95 - (i % 7) * 3.1);
    path.AddLineToPoint(12, 40);
    path.MoveToPoint(30, 150);
    for (int i = 1; i <= 80; ++i)
        path.AddLineToPoint(30 + 7 * i, 150 + 20 * std::sin(i * 0.9));
    const auto stroke
        = [&](Graphics::LineJoinTypes join, Graphics::LineCapTypes cap, bool dashed, const QRect* strip) {
              QImage image(620, 200, QImage::Format_ARGB32_Premultiplied);
              image.fill(Qt::transparent);
              Graphics g(&image);
              if (strip != nullptr)
                  g.ClipToRect(strip->x(), strip->y(), strip->width(), strip->height());
              g.Translate(-3, 2);
              g.SetPenSize(4.5);
              g.SetLineJoin(join);
              g.SetLineCap(cap);
              if (dashed)
                  g.SetLineDash(Array<double> { 3, 2 });
              g.DrawPath(path);
              g.Close();
              return image;
          };
    const QRect strips[] = { { 0, 0, 37, 200 }, { 250, 0, 23, 200 }, { 401, 0, 40, 200 }, { 0, 60, 620, 19 },
        { 0, 170, 620, 30 } };
    for (const auto join :
        { Graphics::LineJoinTypes::Miter, Graphics::LineJoinTypes::Round, Graphics::LineJoinTypes::Bevel }) {
        for (const auto cap : { Graphics::LineCapTypes::Butt, Graphics::LineCapTypes::Square }) {
            for (const bool dashed : { false, true }) {
                SCOPED_TRACE(testing::Message() << "join " << static_cast<int>(join) << ", cap "
                                                << static_cast<int>(cap) << (dashed ? ", dashed" : ""));
                const QImage whole = stroke(join, cap, dashed, nullptr);
                for (const QRect& strip : strips) {
                    const QImage part = stroke(join, cap, dashed, &strip);
                    int differing = 0;
                    for (int y = strip.top(); y <= strip.bottom(); ++y)
                        for (int x = strip.left(); x <= strip.right(); ++x)
                            differing += part.pixel(x, y) != whole.pixel(x, y) ? 1 : 0;
                    EXPECT_EQ(differing, 0) << "strip at " << strip.x() << ", " << strip.y();
                }
            }
        }
    }
}

// A picture's own context strokes pens of a pixel or thinner, opaque or see-through, solid or
// dashed, smoothed or not, under a scale, on a picture of one pixel a point or two, to the very
// pixels a context over a painter without any clip draws, up to the far edges of the picture.
TEST(GraphicsThinPenTest, AThinPenOnAPictureDrawsAsOnAPainterWithoutClip)
{
    struct Case {
        double pen;
        double scale;
        double pixelRatio;
        bool dashed;
        bool smooth;
        double transparency;
    };
    const Case cases[] = {
        { 1, 1, 1, false, true, 0 },
        { 1, 1, 1, true, true, 0 },
        { 1, 1, 1, false, false, 0 },
        { 0, 1, 1, false, true, 0 },
        { 1, 1, 1, false, true, 40 },
        { 0.5, 1, 1, false, true, 0 },
        { 0.7, 1, 1, true, true, 0 },
        { 1, 0.6, 1, false, true, 0 },
        { 2, 0.5, 1, false, true, 0 },
        { 0.5, 2, 1, false, true, 0 },
        { 1, 1, 2, false, true, 0 },
        { 0.5, 1, 2, true, true, 0 },
    };
    const auto draw = [](Graphics& g, const Case& c) {
        g.SetAntiAliased(c.smooth);
        g.SetTransparency(c.transparency);
        g.Scale(c.scale, c.scale);
        const double far = 100 / c.scale / c.pixelRatio;
        const Color colours[] = { Color::RGB(200, 30, 20), Color::RGB(20, 40, 200, 110) };
        for (int k = 0; k < 2; ++k) {
            g.SetDrawingColor(colours[k]);
            g.SetPenSize(c.pen);
            if (c.dashed)
                g.SetLineDash(Array<double> { 3, 2 });
            const QPointF run[] = { { 1.3 + k, 2.2 }, { far - 0.4, 7.7 + k }, { 10.6, far - 0.2 }, { far, far - 3.5 } };
            g.DrawPolyline(run, 4);
            g.DrawLine(0.5, far / 2 + k, far, far / 2 + 0.3 + k);
            g.DrawRectangle(5.25 + k, 9.5, far / 3, far / 4);
            g.SetLineDash(Array<double>());
            g.FillRectangle(far / 2, far / 3, 6.5, 4.25);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pen " << c.pen << ", scale " << c.scale << ", ratio " << c.pixelRatio
                                        << (c.dashed ? ", dashed" : "") << (c.smooth ? "" : ", not smoothed")
                                        << ", transparency " << c.transparency);
        QImage own(100, 100, QImage::Format_ARGB32_Premultiplied);
        own.fill(QColor(90, 160, 60, 130));
        own.setDevicePixelRatio(c.pixelRatio);
        QImage plain = own;
        {
            Graphics g(&own);
            draw(g, c);
        }
        {
            QPainter painter(&plain);
            Graphics g(&painter);
            draw(g, c);
        }
        EXPECT_TRUE(own == plain);
    }
}

TEST_F(GraphicsTest, LineDashCountsInPenWidths)
{
    // The drawing objects hand over their pattern divided by the pen width: a 10-unit dash
    // pattern drawn with pen 2 arrives as {5, 5} and must come out as 10-pixel dashes.
    const struct {
        double penSize;
        Array<double> dash;
        int dashLength;
        int gapLength;
    } cases[] = {
        { 2, { 5, 5 }, 10, 10 }, { 1, { 10, 10 }, 10, 10 }, { 3, { 2, 1 }, 6, 3 },
        { 0.5, { 20, 20 }, 10, 10 }, // thinner than a pixel, where Qt would count whole pixels
        { 0, { 8, 8 }, 8, 8 }, // the one-pixel pen counts in pixels
        { 1, { 4 }, 4, 4 }, // an odd pattern repeats
    };
    int row = 5;
    for (const auto& c : cases) {
        g->SetPenSize(c.penSize);
        g->SetLineDash(c.dash);
        g->DrawLine(0, row + 0.5, 100, row + 0.5);
        row += 10;
    }
    finished();
    row = 5;
    for (const auto& c : cases) {
        const std::vector<InkRun> runs = runsAlongRow(image, row);
        EXPECT_GE(runs.size(), 4u) << "pen " << c.penSize;
        for (const InkRun& run : runs)
            EXPECT_EQ(run.length, run.ink ? c.dashLength : c.gapLength) << "pen " << c.penSize;
        row += 10;
    }
}

TEST_F(GraphicsTest, NilEmptyOrZeroDashDrawsSolid)
{
    const Array<double> solids[] = { Array<double>::Nil(), Array<double>(), Array<double> { 0, 0 } };
    g->SetPenSize(1);
    int row = 10;
    for (const auto& dash : solids) {
        g->SetLineDash({ 3, 3 });
        g->SetLineDash(dash);
        g->DrawLine(0, row + 0.5, 100, row + 0.5);
        row += 10;
    }
    finished();
    for (int y = 10; y < row; y += 10)
        EXPECT_TRUE(runsAlongRow(image, y).empty()) << "row " << y;
}

// The context keeps the pen and the fill brush it made while their properties stay the same:
// a run of strokes and fills on one context, each changing some properties and setting others
// again to what they were (the line colour after a fill, a solid line after a dash, a dash array
// changed in place, a solid or dashed pen of an earlier step asked for again after others),
// draws what each one draws on a context of its own set up for it alone.
TEST(GraphicsPenTest, APenOrBrushKeptDrawsAsOneMadeForItsShape)
{
    using Cap = Graphics::LineCapTypes;
    using Join = Graphics::LineJoinTypes;
    struct Step {
        Color line;
        double width;
        std::vector<double> dash;
        Cap cap;
        Join join;
        double scale; // of the context, for the thin dashed pen counted in device pixels
        std::optional<Color> fill;
    };
    const Color blue = Color::RGB(20, 40, 200, 60);
    const Color red = Color::RGB(200, 30, 20, 90);
    const Step steps[] = {
        { blue, 1, {}, Cap::Butt, Join::Round, 1, std::nullopt },
        { blue, 1, {}, Cap::Butt, Join::Round, 1, red },
        { blue, 1, {}, Cap::Butt, Join::Round, 1, blue },
        { blue, 3, { 2, 1 }, Cap::Butt, Join::Round, 1, red },
        { blue, 3, { 2, 1 }, Cap::Butt, Join::Round, 1, std::nullopt },
        { blue, 3, { 1, 1 }, Cap::Butt, Join::Round, 1, red },
        { blue, 3, {}, Cap::Square, Join::Miter, 1, std::nullopt },
        { red, 0.5, { 4, 2 }, Cap::Butt, Join::Bevel, 1, std::nullopt },
        { red, 0.5, { 4, 2 }, Cap::Butt, Join::Bevel, 0.5, blue },
        { red, 0.5, { 4, 2 }, Cap::Butt, Join::Bevel, 1, std::nullopt },
        // Solid pens made before, asked for again after others, and pens that differ from one of
        // them by a single property.
        { blue, 1, {}, Cap::Butt, Join::Round, 1, red },
        { red, 1, {}, Cap::Butt, Join::Round, 1, std::nullopt },
        { blue, 3, {}, Cap::Square, Join::Miter, 1, std::nullopt },
        { blue, 3, {}, Cap::Butt, Join::Miter, 1, std::nullopt },
        { blue, 3, {}, Cap::Butt, Join::Bevel, 1, std::nullopt },
        { blue, 1, {}, Cap::Butt, Join::Round, 1, std::nullopt },
        // Dashed pens made before, asked for again after others, and one that differs from them
        // by its colour alone.
        { red, 3, { 2, 1 }, Cap::Butt, Join::Round, 1, std::nullopt },
        { blue, 3, { 2, 1 }, Cap::Butt, Join::Round, 1, red },
        { red, 0.5, { 4, 2 }, Cap::Butt, Join::Bevel, 0.5, std::nullopt },
        { blue, 3, { 1, 1 }, Cap::Butt, Join::Round, 1, std::nullopt },
    };
    const QPointF corners[] = { { 10.3, 12.5 }, { 80.6, 20.25 }, { 70.1, 85.7 }, { 15.9, 60.4 } };
    const auto draw = [&](Graphics& g, const Step& step, const Array<double>& dash) {
        g.SetLineCap(step.cap);
        g.SetLineJoin(step.join);
        if (step.fill) {
            g.SetDrawingColor(*step.fill);
            g.FillPolyline(corners, 4);
        }
        g.SetDrawingColor(step.line);
        g.SetPenSize(step.width);
        g.SetLineDash(dash);
        g.DrawPolyline(corners, 4, true);
    };
    const auto dashOf = [](const Step& step) {
        Array<double> dash;
        for (const double length : step.dash)
            dash.Append(length);
        return dash;
    };

    QImage kept(100, 100, QImage::Format_ARGB32_Premultiplied);
    kept.fill(Qt::transparent);
    {
        Graphics g(&kept);
        // One dash array for the dashed steps, changed in place from one step to the next.
        Array<double> shared { 0, 0 };
        double scale = 1;
        for (const Step& step : steps) {
            if (step.scale != scale) {
                g.Scale(step.scale / scale, step.scale / scale);
                scale = step.scale;
            }
            if (!step.dash.empty()) {
                shared(0) = step.dash[0];
                shared(1) = step.dash[1];
            }
            draw(g, step, step.dash.empty() ? Array<double>() : shared);
        }
    }
    QImage apart(kept.size(), kept.format());
    apart.fill(Qt::transparent);
    for (const Step& step : steps) {
        Graphics g(&apart);
        g.Scale(step.scale, step.scale);
        draw(g, step, dashOf(step));
    }
    EXPECT_TRUE(kept == apart);
}

// Far more solid pens than a drawing holds, each asked for twice, the second time in the
// opposite order: every stroke takes its own colour and width, as on a context of its own.
TEST(GraphicsPenTest, ManyPensInTurnDrawEachInItsOwnColourAndWidth)
{
    constexpr int pens = 600;
    const auto draw = [](Graphics& g, int i) {
        g.SetDrawingColor(Color::RGB(i % 256, (i / 256) * 90, 100));
        g.SetPenSize(1.0 + (i % 3) * 0.5);
        const double y = 5.0 * i + 2.3;
        const QPointF ends[] = { { 1.5, y }, { 10.5, y } };
        g.DrawPolyline(ends, 2, false);
    };
    QImage kept(12, 5 * pens, QImage::Format_ARGB32_Premultiplied);
    kept.fill(Qt::transparent);
    QImage apart = kept;
    {
        Graphics g(&kept);
        for (int i = 0; i < pens; ++i)
            draw(g, i);
        for (int i = pens - 1; i >= 0; --i)
            draw(g, i);
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (int k = 0; k < pens; ++k) {
            Graphics g(&apart);
            draw(g, pass == 0 ? k : pens - 1 - k);
        }
    }
    EXPECT_TRUE(kept == apart);
}

TEST_F(GraphicsTest, LineCapsAreButtRoundAndSquare)
{
    const struct {
        Graphics::LineCapTypes cap;
        bool beyondEnd;
        bool cornerBeyondEnd;
    } cases[] = {
        { Graphics::LineCapTypes::Butt, false, false },
        { Graphics::LineCapTypes::Round, true, false },
        { Graphics::LineCapTypes::Square, true, true },
    };
    g->SetPenSize(10);
    for (int i = 0; i < 3; ++i) {
        g->SetLineCap(cases[i].cap);
        g->DrawLine(20, 15 + 30 * i, 80, 15 + 30 * i);
    }
    finished();
    for (int i = 0; i < 3; ++i) {
        const int y = 15 + 30 * i;
        EXPECT_EQ(inkedAt(image, 17, y), cases[i].beyondEnd) << "cap " << i;
        EXPECT_EQ(inkedAt(image, 15, y - 4), cases[i].cornerBeyondEnd) << "cap " << i;
    }
}

TEST_F(GraphicsTest, PolygonsReadTheirPointsFromElementOne)
{
    g->SetAntiAliased(false);
    // Element 0 is ignored; the last, unpaired value is too.
    g->FillPolygon(Array<double> { 999, 10, 10, 90, 10, 50, 50, 7 });
    g->SetDrawingColor(Color(255, 0, 0));
    g->DrawPolygon(Array<double> { -1, 10, 60, 90, 60, 50, 95 });
    finished();
    EXPECT_TRUE(inkedAt(image, 50, 30));
    EXPECT_TRUE(inkedAt(image, 86, 12));
    EXPECT_FALSE(inkedAt(image, 50, 55));
    EXPECT_FALSE(inkedAt(image, 5, 5));
    // The outline is closed: the edge back from (50, 95) to (10, 60) is drawn.
    EXPECT_EQ(qRed(image.pixel(30, 77)), 255);
    EXPECT_FALSE(inkedAt(image, 50, 75)); // and not filled
}

TEST_F(GraphicsTest, PolygonFromNilArrayRaises)
{
    EXPECT_THROW(g->FillPolygon(Array<double>::Nil()), vk::NilObjectException);
}

TEST_F(GraphicsTest, OutlinesOfBoxesLieInsideTheBox)
{
    g->SetAntiAliased(false);
    g->SetPenSize(2);
    g->DrawRectangle(10, 10, 20, 20);
    g->DrawOval(40, 10, 20, 20);
    g->SetPenSize(1);
    g->DrawRectangle(0, 0, 100, 100); // a frame round the whole surface stays visible
    finished();
    EXPECT_FALSE(inkedAt(image, 9, 20));
    EXPECT_TRUE(inkedAt(image, 10, 20));
    EXPECT_TRUE(inkedAt(image, 11, 20));
    EXPECT_FALSE(inkedAt(image, 12, 20));
    EXPECT_TRUE(inkedAt(image, 29, 20));
    EXPECT_FALSE(inkedAt(image, 30, 20));
    EXPECT_TRUE(inkedAt(image, 40, 20));
    EXPECT_TRUE(inkedAt(image, 59, 20));
    EXPECT_FALSE(inkedAt(image, 60, 20));
    EXPECT_TRUE(inkedAt(image, 99, 50));
    EXPECT_TRUE(inkedAt(image, 50, 99));
}

TEST_F(GraphicsTest, BoxSmallerThanThePenIsFilled)
{
    g->SetPenSize(10);
    g->DrawRectangle(20, 20, 6, 6);
    finished();
    EXPECT_TRUE(inkedAt(image, 23, 23));
    EXPECT_FALSE(inkedAt(image, 27, 23));
}

TEST_F(GraphicsTest, RoundRectangleTakesTheWidthOfItsCornerArcs)
{
    g->FillRoundRectangle(0, 40, 100, 20, 20, 20); // arcs as high as the box: round ends
    finished();
    EXPECT_FALSE(inkedAt(image, 1, 41));
    EXPECT_TRUE(inkedAt(image, 1, 50));
    EXPECT_TRUE(inkedAt(image, 50, 41));
}

TEST_F(GraphicsTest, TextSitsOnItsBaseline)
{
    g->SetFontName(QStringLiteral("DejaVu Sans"));
    g->SetFontSize(20);
    g->DrawText(QStringLiteral("H"), 10, 50);
    g->DrawText(QStringLiteral("g"), 60, 50);
    const double ascent = g->FontAscent();
    finished();
    const std::vector<int> rows = inkedRows(image, 12);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back(), 49);
    EXPECT_GE(rows.front(), 50 - ascent);
    EXPECT_NEAR(rows.front(), 50 - 0.73 * 20, 1.5); // the cap height of the font
    bool descends = false;
    for (int x = 60; x < 75; ++x)
        descends = descends || inkedAt(image, x, 53);
    EXPECT_TRUE(descends);
}

TEST_F(GraphicsTest, FontSizeCountsInUnitsOfTheSurface)
{
    g->SetFontName(QStringLiteral("DejaVu Sans"));
    g->SetFontSize(20);
    const double ascent20 = g->FontAscent();
    const double width20 = g->TextWidth(QStringLiteral("Vorkanda"));
    EXPECT_NEAR(ascent20, 0.928 * 20, 1);
    g->SetFontSize(40);
    EXPECT_NEAR(g->FontAscent(), 2 * ascent20, 0.1);

    // The same size on a surface of another resolution.
    QImage print(10, 10, QImage::Format_ARGB32_Premultiplied);
    print.setDotsPerMeterX(11811); // 300 dots per inch
    print.setDotsPerMeterY(11811);
    Graphics other(&print);
    other.SetFontName(QStringLiteral("DejaVu Sans"));
    other.SetFontSize(20);
    EXPECT_NEAR(other.TextWidth(QStringLiteral("Vorkanda")), width20, 0.01);
    other.SetFontUnit(Graphics::FontUnits::Inch);
    other.SetFontSize(1);
    EXPECT_NEAR(other.FontAscent(), 0.928 * 72, 1);
}

TEST_F(GraphicsTest, TextWrapsAtTheWrapWidthOneLineHeightApart)
{
    g->SetFontName(QStringLiteral("DejaVu Sans"));
    g->SetFontSize(12);
    const QString text = QStringLiteral("aaa bbb ccc");
    const double wrap = g->TextWidth(QStringLiteral("aaa bbb")) + 1;
    const double lineHeight = g->TextHeight();
    EXPECT_DOUBLE_EQ(g->TextHeight(text, wrap), 2 * lineHeight);
    EXPECT_DOUBLE_EQ(g->TextHeight(text, 0), lineHeight);
    EXPECT_DOUBLE_EQ(g->TextHeight(QStringLiteral("a\r\nb\rc"), 0), 3 * lineHeight);
    EXPECT_DOUBLE_EQ(g->TextWidth(QStringLiteral("aaa\nbbb ccc")), g->TextWidth(QStringLiteral("bbb ccc")));

    g->DrawText(text, 0, 20, wrap);
    g->DrawText(QStringLiteral("a long line that must be cut short"), 0, 80, 50, true);
    finished();
    auto rowHasInk = [&](int y, int fromX, int toX) {
        for (int x = fromX; x < toX; ++x)
            if (inkedAt(image, x, y))
                return true;
        return false;
    };
    EXPECT_TRUE(rowHasInk(18, 0, 100));
    EXPECT_TRUE(rowHasInk(static_cast<int>(18 + lineHeight), 0, 100));
    EXPECT_FALSE(rowHasInk(static_cast<int>(18 + 2 * lineHeight), 0, 100));
    EXPECT_TRUE(rowHasInk(78, 0, 50));
    EXPECT_FALSE(rowHasInk(78, 51, 100));
    EXPECT_FALSE(rowHasInk(static_cast<int>(78 + lineHeight), 0, 100));
}

TEST_F(GraphicsTest, DrawPictureScalesTheSourceRectangle)
{
    vk::Picture picture(4, 4);
    auto surface = picture.RGBSurface();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            surface.SetPixel(x, y, x < 2 ? Color(255, 0, 0) : Color(0, 0, 255));
    g->SetAntiAliased(false);
    g->DrawPicture(picture, 10, 10, 40, 40, 2, 0, 2, 4); // the blue half, ten times as large
    g->DrawPicture(picture, 60, 60); // whole, at its own size
    finished();
    EXPECT_EQ(image.pixel(11, 11), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(48, 48), qRgb(0, 0, 255));
    EXPECT_FALSE(inkedAt(image, 51, 30));
    EXPECT_EQ(image.pixel(61, 61), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(63, 63), qRgb(0, 0, 255));
    EXPECT_FALSE(inkedAt(image, 64, 64));
}

TEST_F(GraphicsTest, DrawPictureOfNilRaises)
{
    std::shared_ptr<vk::Picture> none;
    EXPECT_THROW(g->DrawPicture(none, 0, 0, 10, 10), vk::NilObjectException);
}

TEST_F(GraphicsTest, RestoreStateBringsBackColourPenTransformAndClip)
{
    g->SetAntiAliased(false);
    g->SetDrawingColor(Color(255, 0, 0));
    g->SetPenSize(1);
    g->SaveState();
    g->SetDrawingColor(Color(0, 0, 255));
    g->SetPenSize(9);
    g->SetLineDash({ 1, 1 });
    g->Translate(50, 0);
    g->ClipToRect(0, 0, 10, 10);
    g->DrawLine(0, 5, 10, 5);
    g->RestoreState();
    EXPECT_EQ(g->DrawingColor(), Color(255, 0, 0));
    EXPECT_EQ(g->PenSize(), 1);
    EXPECT_TRUE(g->LineDash().isNil());
    g->DrawLine(0, 40.5, 100, 40.5);
    g->RestoreState(); // one too many: nothing happens
    finished();
    EXPECT_EQ(image.pixel(52, 5), qRgb(0, 0, 255));
    EXPECT_EQ(inkedRows(image, 5), std::vector<int>({ 40 }));
    EXPECT_EQ(image.pixel(5, 40), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(95, 40), qRgb(255, 0, 0));
}

TEST_F(GraphicsTest, RotateTurnsClockwiseAboutTheCentreGiven)
{
    g->SetAntiAliased(false);
    g->Rotate(std::numbers::pi / 2, 50, 50);
    g->FillRectangle(60, 45, 20, 10); // right of the centre before the turn
    finished();
    EXPECT_TRUE(inkedAt(image, 50, 70));
    EXPECT_FALSE(inkedAt(image, 70, 50));
    EXPECT_FALSE(inkedAt(image, 50, 30));
}

TEST_F(GraphicsTest, ClipsIntersectUntilRestored)
{
    g->SetAntiAliased(false);
    g->SaveState();
    g->ClipToRect(0, 0, 50, 100);
    vk::GraphicsPath lowerHalf;
    lowerHalf.AddRectangle(0, 50, 100, 50);
    g->ClipToPath(lowerHalf);
    g->FillRectangle(0, 0, 100, 100);
    g->RestoreState();
    g->FillRectangle(90, 0, 10, 10);
    finished();
    EXPECT_TRUE(inkedAt(image, 25, 75));
    EXPECT_FALSE(inkedAt(image, 25, 25));
    EXPECT_FALSE(inkedAt(image, 75, 75));
    EXPECT_TRUE(inkedAt(image, 95, 5));
}

TEST(GraphicsSurfaceTest, ClearRectangleMakesPixelsTransparentOrWhite)
{
    QImage withAlpha(20, 20, QImage::Format_ARGB32_Premultiplied);
    QImage opaque(20, 20, QImage::Format_RGB32);
    for (QImage* image : { &withAlpha, &opaque }) {
        image->fill(Qt::black);
        Graphics g(image);
        g.SetTransparency(80); // does not weaken the clearing
        g.ClearRectangle(0, 0, 10, 10);
        g.Close();
    }
    EXPECT_EQ(withAlpha.pixel(5, 5), 0u);
    EXPECT_EQ(withAlpha.pixel(15, 15), qRgb(0, 0, 0));
    EXPECT_EQ(opaque.pixel(5, 5), qRgb(255, 255, 255));
}

// A picture's context clears whole pixels itself; what it hands to the painter (a fraction of a
// pixel, a turned or scaled view, a clip of another shape) must come out as the painter clears it:
// each case, on a picture and on a context of the painter's own over the same pixels, gives the
// same pixels.
TEST(GraphicsSurfaceTest, ClearRectangleOnAPictureClearsWhatThePainterClears)
{
    struct Case {
        const char* name;
        std::function<void(Graphics&)> set;
        QRectF box;
    };
    const Case cases[] = {
        { "whole picture", [](Graphics&) {}, QRectF(0, 0, 60, 40) },
        { "beyond its edges", [](Graphics&) {}, QRectF(-10, 30, 100, 30) },
        { "moved by whole pixels", [](Graphics& g) { g.Translate(7, -3); }, QRectF(2, 5, 20, 11) },
        { "moved by half a pixel", [](Graphics& g) { g.Translate(0.5, 0); }, QRectF(2, 5, 20, 11) },
        { "in an upright clip", [](Graphics& g) { g.ClipToRect(10, 8, 25, 20); }, QRectF(0, 0, 30, 40) },
        { "in a clip, moved",
            [](Graphics& g) {
                g.ClipToRect(10, 8, 25, 20);
                g.Translate(4, 4);
            },
            QRectF(0, 0, 30, 40) },
        { "in a slanted clip",
            [](Graphics& g) {
                vk::GraphicsPath slanted;
                slanted.MoveToPoint(5, 5);
                slanted.AddLineToPoint(50, 10);
                slanted.AddLineToPoint(20, 35);
                slanted.CloseSubpath();
                g.ClipToPath(slanted);
            },
            QRectF(0, 0, 60, 40) },
        { "of fractions", [](Graphics&) {}, QRectF(3.25, 4.5, 20.5, 9.75) },
        { "turned", [](Graphics& g) { g.Rotate(0.3, 30, 20); }, QRectF(10, 10, 30, 15) },
        { "scaled", [](Graphics& g) { g.Scale(2, 2); }, QRectF(3, 3, 10, 7) },
        { "upside down", [](Graphics&) {}, QRectF(40, 30, -25, -12) },
    };
    const auto firstDifference = [](const QImage& a, const QImage& b) -> std::optional<std::string> {
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    return QStringLiteral("(%1, %2): %3 where the painter leaves %4")
                        .arg(x)
                        .arg(y)
                        .arg(a.pixel(x, y), 8, 16)
                        .arg(b.pixel(x, y), 8, 16)
                        .toStdString();
        return std::nullopt;
    };
    const auto painted = [](QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qPremultiply(qRgba(x * 4, y * 6, 200, 255 - x - y)));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vk::Picture picture(60, 40);
        painted(const_cast<QImage&>(picture.image()));
        QImage expected = picture.image().copy();
        const QImage before = picture.image(); // shares the pixels until the picture is drawn on
        {
            Graphics g(&expected);
            c.set(g);
            g.ClearRectangle(c.box.x(), c.box.y(), c.box.width(), c.box.height());
        }
        c.set(picture.Graphics());
        picture.Graphics().ClearRectangle(c.box.x(), c.box.y(), c.box.width(), c.box.height());
        EXPECT_EQ(firstDifference(picture.image(), expected), std::nullopt);
        EXPECT_NE(picture.image(), before);
        QImage unchanged = before.copy();
        painted(unchanged);
        EXPECT_EQ(before, unchanged) << "a copy of the picture kept its pixels";
    }
}

// The raster engine hands the rows of a large fill to the threads of Qt's pool and waits for them:
// a picture's clear of whole pixels is done on the calling thread, whatever the pool is doing.
TEST(GraphicsSurfaceTest, ClearRectangleOnAPictureDoesNotWaitForQtsPool)
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int threads = pool.maxThreadCount();
    pool.setMaxThreadCount(1);
    QSemaphore held;
    std::atomic<bool> heldToTheEnd = false;
    pool.start([&] { heldToTheEnd = !held.tryAcquire(1, 30000); });
    vk::Picture picture(820, 834);
    vk::Graphics& g = picture.Graphics();
    g.FillRectangle(0, 0, 820, 834);
    g.ClearRectangle(0, 0, 820, 834);
    g.ClipToRect(0, 100, 40, 700);
    g.ClearRectangle(0, 0, 820, 834);
    held.release();
    pool.waitForDone();
    pool.setMaxThreadCount(threads);
    EXPECT_FALSE(heldToTheEnd) << "the clear waited for the pool's thread";
    EXPECT_EQ(picture.image().pixel(400, 400), 0u);
}

// A widget that paints red and clears its top-left corner.
class ClearingWidget : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        vk::guardEvent(QStringLiteral("ClearingWidget:paintEvent"), [this] {
            QPainter painter(this);
            Graphics g(&painter);
            g.SetDrawingColor(Color(255, 0, 0));
            g.FillRectangle(0, 0, g.Width(), g.Height());
            g.ClearRectangle(0, 0, 5, 5);
        });
    }
};

TEST(GraphicsSurfaceTest, ClearRectangleOnAWidgetPaintsItsBackground)
{
    ClearingWidget widget;
    widget.resize(10, 10);
    QPalette palette = widget.palette();
    palette.setColor(widget.backgroundRole(), QColor(0, 255, 0));
    widget.setPalette(palette);
    const QImage shown = widget.grab().toImage();
    EXPECT_EQ(shown.pixel(2, 2), qRgb(0, 255, 0));
    EXPECT_EQ(shown.pixel(8, 8), qRgb(255, 0, 0));
}

TEST(GraphicsSurfaceTest, BorrowedPainterKeepsItsTransformAndStaysOpen)
{
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(20, 0);
    {
        Graphics g(&painter);
        g.SetAntiAliased(false);
        g.FillRectangle(0, 0, 5, 5);
        EXPECT_EQ(g.Width(), 40);
    }
    EXPECT_TRUE(painter.isActive());
    painter.end();
    EXPECT_TRUE(inkedAt(image, 22, 2));
    EXPECT_FALSE(inkedAt(image, 2, 2));

    QPainter idle;
    EXPECT_THROW(Graphics { &idle }, vk::InvalidArgumentException);
}

TEST(GraphicsSurfaceTest, NextPageNeedsAPagedSurface)
{
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    Graphics g(&image);
    EXPECT_THROW(g.NextPage(), vk::UnsupportedOperationException);
}

// Draws a little of everything, over two pages.
void drawTwoPages(Graphics& g)
{
    EXPECT_GT(g.Width(), 0);
    EXPECT_GT(g.Height(), 0);
    g.SetFontName(QStringLiteral("DejaVu Sans"));
    g.SetFontSize(40);
    g.DrawText(QStringLiteral("Vorkanda"), 100, 200);
    g.SetPenSize(4);
    g.SetLineDash({ 3, 2 });
    g.DrawLine(100, 300, 1000, 300);
    g.NextPage();
    g.SetDrawingColor(Color(0, 128, 0, 127));
    g.FillOval(100, 100, 500, 300);
    vk::Picture picture(8, 8);
    picture.Graphics().FillRectangle(0, 0, 4, 4);
    g.DrawPicture(picture, 100, 500, 80, 80);
    g.Close();
}

int pageCount(const QByteArray& pdf)
{
    return static_cast<int>(pdf.count("/Type /Page") - pdf.count("/Type /Pages"));
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(GraphicsSurfaceTest, DrawsPdfThroughAPdfWriter)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("out.pdf"));
    {
        QPdfWriter writer(path);
        Graphics g(&writer);
        drawTwoPages(g);
    }
    const QByteArray pdf = readAll(path);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pageCount(pdf), 2);
}

TEST(GraphicsSurfaceTest, DrawsOnAPrinterWritingPdf)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("printed.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        Graphics g(&printer);
        drawTwoPages(g);
    }
    const QByteArray pdf = readAll(path);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pageCount(pdf), 2);
}

} // namespace
