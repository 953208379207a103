// A long outline drawn as the raster engine draws it fast: the zig-zag of fine teeth a user met a
// freeze with, its fill and its stroke handed to the engine in pieces of a bounded size, counted
// by a paint engine that notes each call; and the picture of a long outline with joins that
// show, and of a dense polygon's fill, the same as the painter draws them whole.

#include "drawing/DrawingFixture.h"

#include "model/pointlists/Objet_Polygon.h"
#include "platform/files/FileRef.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsPath.h"
#include "platform/graphics/Picture.h"
#include "support/PixelGap.h"

#include "TestSupport.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QScopeGuard>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// A paint engine that draws nothing and notes the most points or path elements one call hands
// it, as the raster engine would take them (it answers to the raster engine's type).
class CountingEngine : public QPaintEngine {
public:
    CountingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override { }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
    {
        note(count);
        (void)points;
    }
    void drawPath(const QPainterPath& path) override { note(path.elementCount()); }
    void drawLines(const QLineF*, int count) override
    {
        note(2);
        (void)count;
    }
    Type type() const override { return QPaintEngine::Raster; }

    int largest = 0;
    int64_t calls = 0;

private:
    void note(int count)
    {
        largest = std::max(largest, count);
        ++calls;
    }
};

// A surface of the canvas's size whose engine counts.
class CountingSurface : public QPaintDevice {
public:
    CountingSurface(int width, int height)
        : mWidth(width)
        , mHeight(height)
    {
    }
    QPaintEngine* paintEngine() const override { return &mEngine; }
    CountingEngine& engine() const { return mEngine; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return mWidth;
        case PdmHeight:
            return mHeight;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        case PdmWidthMM:
            return mWidth * 254 / 960;
        case PdmHeightMM:
            return mHeight * 254 / 960;
        case PdmNumColors:
            return 0;
        }
        return 0;
    }

private:
    int mWidth;
    int mHeight;
    mutable CountingEngine mEngine;
};

class LongOutlines : public vktest::DrawingFixture { };

TEST_F(LongOutlines, TheHatchedZigZagOfTheFileGoesToTheEngineInBoundedPieces)
{
    // The drawing a user opened: 20,000 teeth 0.1 apart, filled, hatched, its outline of a pen
    // wider than a pixel. Painted at the zoom it opens with, zoomed in by two and out, for the
    // screen or kept exact, every call the engine takes holds a few dozen points at the most,
    // where the whole outline and the whole polygon were one call of 20,000 each.
    ASSERT_TRUE(d->Open_File(
        vk::FileRef(vktest::dataPath(QStringLiteral("files/zigzag20000_hatchattr.vrkd"))), false));
    ASSERT_EQ(d->Dim_Liste, 1);
    auto polygon = std::dynamic_pointer_cast<Objet_Polygon>(d->Liste_Objet(1));
    ASSERT_TRUE(polygon);
    ASSERT_GT(polygon->LPointsX.Count(), 20000);
    for (const double zoom : { d->Coef_Zoom, 2 * d->Coef_Zoom, 0.5 * d->Coef_Zoom })
        for (const bool screen : { false, true }) {
            SCOPED_TRACE(zoom);
            SCOPED_TRACE(screen ? "a screen picture" : "a picture kept exact");
            CountingSurface surface(820, 834);
            {
                vk::Graphics g(&surface);
                g.SetScreenPicture(screen);
                for (const double pen : { 1.5, 3.0, 5.0 }) {
                    polygon->Ep_Trait = pen / zoom;
                    polygon->Dessine(g, 0, 0, zoom, true);
                }
                g.Close();
            }
            EXPECT_GT(surface.engine().calls, 100);
            EXPECT_LE(surface.engine().largest, 400);
        }
}

// A zig-zag of `teeth` teeth `step` apart and `height` high from (x, y), back along a slanted
// foot (no side upright or level, which the context would move onto the pixel grid).
std::vector<QPointF> zigzag(int teeth, double x, double y, double step, double height)
{
    std::vector<QPointF> points;
    for (int i = 0; i < teeth; ++i)
        points.emplace_back(x + i * step, i % 2 == 0 ? y + height : y);
    points.emplace_back(x + (teeth - 1) * step + 0.6, y + height + 8);
    points.emplace_back(x - 0.7, y + height + 8.3);
    return points;
}

// A white picture of the size of `picture`.
QImage blankOf(const QImage& picture)
{
    QImage white(picture.size(), QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::white);
    return white;
}

QImage blank()
{
    QImage picture(320, 200, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    return picture;
}

TEST_F(LongOutlines, AStrokeInRunsKeepsEveryJoinAndTheFillInBandsItsPixels)
{
    // The same outlines drawn whole by the painter: a wide zig-zag whose round, mitred and
    // bevelled joins show at every tooth, open and closed, a spiral of short segments, and a
    // polygon of fine teeth filled. Only the anti-aliased fringe of the segments two runs share
    // may take a shade more of the pen; a join left out would leave a notch pixels deep.
    std::vector<QPointF> spiral;
    for (int k = 0; k < 400; ++k)
        spiral.emplace_back(
            160 + (10 + k * 0.2) * std::cos(k * 0.21), 100 + (10 + k * 0.2) * std::sin(k * 0.21));
    struct Case {
        const char* name;
        std::vector<QPointF> points;
        bool closed;
        double width;
        vk::Graphics::LineJoinTypes join;
        vk::Graphics::LineCapTypes cap;
    };
    const std::vector<Case> cases = {
        { "round joins, closed", zigzag(120, 10.3, 20.6, 2.5, 150), true, 3,
            vk::Graphics::LineJoinTypes::Round, vk::Graphics::LineCapTypes::Butt },
        { "mitred joins, open", zigzag(120, 10.3, 20.6, 2.5, 150), false, 2.5,
            vk::Graphics::LineJoinTypes::Miter, vk::Graphics::LineCapTypes::Butt },
        { "bevelled joins, square caps", zigzag(120, 10.3, 20.6, 2.5, 150), false, 4,
            vk::Graphics::LineJoinTypes::Bevel, vk::Graphics::LineCapTypes::Square },
        { "round joins and caps, a pen under two pixels", spiral, false, 1.7,
            vk::Graphics::LineJoinTypes::Round, vk::Graphics::LineCapTypes::Round },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage runs = blank();
        {
            vk::Graphics g(&runs);
            g.SetDrawingColor(vk::Color::RGB(20, 40, 200));
            g.SetPenSize(c.width);
            g.SetLineJoin(c.join);
            g.SetLineCap(c.cap);
            g.DrawPolyline(c.points.data(), std::ssize(c.points), c.closed);
            g.Close();
        }
        QImage whole = blank();
        {
            // What the context drew before: the path through the points, stroked at once.
            QPainter painter(&whole);
            painter.setRenderHint(QPainter::Antialiasing);
            QPen pen(QColor(20, 40, 200), c.width);
            pen.setJoinStyle(c.join == vk::Graphics::LineJoinTypes::Round ? Qt::RoundJoin
                    : c.join == vk::Graphics::LineJoinTypes::Bevel        ? Qt::BevelJoin
                                                                          : Qt::SvgMiterJoin);
            pen.setCapStyle(c.cap == vk::Graphics::LineCapTypes::Round ? Qt::RoundCap
                    : c.cap == vk::Graphics::LineCapTypes::Square      ? Qt::SquareCap
                                                                       : Qt::FlatCap);
            pen.setMiterLimit(vk::Graphics::MiterLimit);
            painter.setPen(pen);
            if (c.closed)
                painter.drawPolygon(c.points.data(), static_cast<int>(c.points.size()));
            else
                painter.drawPolyline(c.points.data(), static_cast<int>(c.points.size()));
        }
        // No pixel further than a shade of the fringe, and those along the few segments two runs
        // share only (about 15 of 240 here, 150 pixels long).
        EXPECT_EQ(vktest::differingBeyond(runs, whole, 64, true), 0);
        EXPECT_LT(vktest::differingBeyond(runs, whole, 2, true), 3000);
    }

    // A polygon of 2,000 teeth 0.15 apart (many sides across each row), filled in bands.
    const std::vector<QPointF> fine = zigzag(2000, 5.25, 10.5, 0.15, 170);
    QImage bands = blank();
    {
        vk::Graphics g(&bands);
        g.SetDrawingColor(vk::Color::RGB(200, 30, 30));
        g.FillPolyline(fine.data(), std::ssize(fine));
        g.Close();
    }
    QImage once = blank();
    {
        QPainter painter(&once);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(200, 30, 30));
        painter.drawPolygon(fine.data(), static_cast<int>(fine.size()), Qt::OddEvenFill);
    }
    // The same pixels, but for the rounding of a crossing at a band's edge now and then.
    EXPECT_EQ(vktest::differingBeyond(bands, once, 8, true), 0);
    EXPECT_LT(vktest::differingBeyond(bands, once, 2, true), 20);
}

TEST_F(LongOutlines, AScreenPictureOfTheFileStrokesItsCrowdedColumnsAsTheWholePathDoes)
{
    // The teeth of the drawing a user opened, at the zoom it opens with and zoomed in by two,
    // with pens of one and a half to five pixels: on a screen picture the columns where its
    // segments crowd are drawn by the spans the stroke covers, but for those a steep segment
    // crosses. Against the painter's stroke of
    // the whole path, a pixel may differ only at the ends of a column's span, in the fringe the
    // anti-aliasing shades; a column drawn where the stroke leaves a gap, or a span cut short,
    // differs over many pixels of the column.
    ASSERT_TRUE(d->Open_File(
        vk::FileRef(vktest::dataPath(QStringLiteral("files/zigzag20000_hatchattr.vrkd"))), false));
    auto polygon = std::dynamic_pointer_cast<Objet_Polygon>(d->Liste_Objet(1));
    ASSERT_TRUE(polygon);
    constexpr int width = 160;
    constexpr int height = 240;
    const auto picture = [] {
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        return image;
    };
    for (const double zoom : { d->Coef_Zoom, 2 * d->Coef_Zoom })
        for (const double pen : { 1.5, 3.0, 5.0 }) {
            SCOPED_TRACE(testing::Message() << "zoom " << zoom << ", pen " << pen);
            // The teeth that reach the picture, and those 10 pixels beyond each side, moved 20.6
            // pixels down and 30.3 left; between two of them, a detour below them by steep
            // segments, which cross their columns with a fringe wider than a pixel. Before
            // them, a few segments that the stroke keeps apart from them, as the first tooth
            // lies beyond the picture.
            std::vector<QPointF> teeth { { 45, 238 }, { 50, 235 }, { 70, 135 } };
            bool detoured = false;
            for (int64_t i = 0; i < polygon->LPointsX.Count(); ++i) {
                const QPointF p(polygon->LPointsX(i) * zoom - 30.3, polygon->LPointsY(i) * zoom + 20.6);
                if (p.y() < 20.6 || p.x() <= -10 || p.x() >= width + 10 || (p.x() > 40 && p.x() < 66))
                    continue;
                if (p.x() >= 66 && !detoured) {
                    teeth.insert(teeth.end(), { { 45, 238 }, { 65, 138 } });
                    detoured = true;
                }
                teeth.push_back(p);
            }
            ASSERT_GT(teeth.size(), 700u);
            const auto stroked = [&](bool screen) {
                QImage image = picture();
                vk::Graphics g(&image);
                g.SetScreenPicture(screen);
                g.SetDrawingColor(vk::Color::RGB(20, 40, 200));
                g.SetPenSize(pen);
                g.SetLineJoin(vk::Graphics::LineJoinTypes::Round);
                g.SetLineCap(vk::Graphics::LineCapTypes::Round);
                g.DrawPolyline(teeth.data(), std::ssize(teeth), false);
                g.Close();
                return image;
            };
            const QImage columns = stroked(true);
            QImage whole = picture();
            {
                QPainter painter(&whole);
                painter.setRenderHint(QPainter::Antialiasing);
                QPen qPen(QColor(20, 40, 200), pen);
                qPen.setJoinStyle(Qt::RoundJoin);
                qPen.setCapStyle(Qt::RoundCap);
                painter.setPen(qPen);
                painter.drawPolyline(teeth.data(), static_cast<int>(teeth.size()));
            }
            // The columns are drawn so (the exact runs draw another fringe).
            const QImage runs = stroked(false);
            EXPECT_GT(vktest::differingBeyond(columns, runs, 2, true), 0);
            // Within each column, beyond the pixels the exact runs shade otherwise (where two
            // runs share a segment), at most the two fringe pixels at each end of its span differ
            // beyond the rounding, and none by more than their shade.
            int worst = 0;
            for (int x = 0; x < width; ++x) {
                int differing = 0;
                int differingRuns = 0;
                for (int y = 0; y < height; ++y) {
                    const int gap = vktest::channelGap(columns.pixel(x, y), whole.pixel(x, y));
                    differing += gap > 2 ? 1 : 0;
                    differingRuns += vktest::channelGap(runs.pixel(x, y), whole.pixel(x, y)) > 2 ? 1 : 0;
                    worst = std::max(worst, gap);
                }
                EXPECT_LE(differing, differingRuns + 4) << "column " << x;
            }
            EXPECT_LT(worst, 200);
        }
}

// The closed outline through the points (its first again at its end) filled white and stroked
// over the fill in red with a pen of round joins, on a grey ground of that size from row `top`
// on: told first, with `noted`, that the stroke will cover the fill.
QImage filledAndStroked(const std::vector<QPointF>& points, QSize size, bool screen, bool noted, double pen,
    double transparency = 0, int top = 0)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(128, 128, 128));
    vk::Graphics g(&image);
    g.SetScreenPicture(screen);
    g.SetAntiAliased(true);
    if (top != 0)
        g.Translate(0, -top);
    g.SetLineJoin(vk::Graphics::LineJoinTypes::Round);
    g.SetDrawingColor(vk::Color::RGB(200, 0, 0));
    g.SetPenSize(pen);
    g.SetTransparency(transparency);
    if (noted)
        g.StrokeWillCover(points.data(), std::ssize(points));
    g.SetDrawingColor(vk::Color::RGB(255, 255, 255));
    g.FillPolyline(points.data(), std::ssize(points));
    g.SetDrawingColor(vk::Color::RGB(200, 0, 0));
    g.DrawPolyline(points.data(), std::ssize(points));
    g.Close();
    return image;
}

// The part from row `top` of a screen picture `height` rows tall of the outline through the
// points filled and stroked (filledAndStroked), as the part of a picture tall enough to hold it
// whole: the pixels the whole picture shows in the
// pen's colour, the fill's or the ground's that the part shows otherwise, and the most any other
// differs by.
std::pair<int, int> partAgainstWhole(const std::vector<QPointF>& points, double pen, int top, int height)
{
    constexpr int width = 200;
    double bottom = 0;
    for (const QPointF& p : points)
        bottom = std::max(bottom, p.y());
    const QImage whole
        = filledAndStroked(points, QSize(width, static_cast<int>(bottom + pen) + 10), true, true, pen);
    const QImage part = filledAndStroked(points, QSize(width, height), true, true, pen, 0, top);
    int changedWhole = 0;
    int worst = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const QRgb was = whole.pixel(x, top + y) & RGB_MASK;
            const QRgb now = part.pixel(x, y) & RGB_MASK;
            if (was == qRgb(200, 0, 0) || was == qRgb(255, 255, 255) || was == qRgb(128, 128, 128))
                changedWhole += now != was ? 1 : 0;
            else
                worst = std::max(worst, vktest::channelGap(was, now));
        }
    return { changedWhole, worst };
}

TEST(AlongWithin, KeepsThePolylineWithinTheAreaAndGoesAlongItsEdgeWhereItIsOut)
{
    // The area from (0, 0) to (10, 10); where the polyline goes out and comes back, the way
    // along the edge takes the corners it passes, the shorter way round.
    const QRectF area(0, 0, 10, 10);
    struct Case {
        const char* what;
        std::vector<QPointF> points;
        std::vector<QPointF> along;
    };
    const Case cases[] = {
        { "within", { { 1, 1 }, { 5, 9 }, { 9, 1 } }, { { 1, 1 }, { 5, 9 }, { 9, 1 } } },
        { "out at the foot and back there", { { 2, 5 }, { 2, 20 }, { 4, 20 }, { 4, 5 } },
            { { 2, 5 }, { 2, 10 }, { 4, 10 }, { 4, 5 } } },
        { "out at the foot, back at the left", { { 5, 5 }, { 5, 15 }, { -5, 15 }, { -5, 5 }, { 5, 5 } },
            { { 5, 5 }, { 5, 10 }, { 0, 10 }, { 0, 5 }, { 5, 5 } } },
        { "out at the top, back at the foot, by the right",
            { { 9, 5 }, { 9, -5 }, { 30, 5 }, { 9, 15 }, { 9, 5 } },
            { { 9, 5 }, { 9, 0 }, { 10, 0 }, { 10, 10 }, { 9, 10 }, { 9, 5 } } },
        { "through it from beyond", { { -5, 5 }, { 15, 5 } }, { { 0, 5 }, { 10, 5 } } },
        { "beyond it", { { -5, -5 }, { -5, 15 }, { 15, 15 } }, {} },
    };
    std::vector<QPointF> along;
    for (const Case& c : cases) {
        vk::AlongWithin(c.points, area, along);
        EXPECT_EQ(along, c.along) << c.what;
    }
}

TEST_F(LongOutlines, AScreenPictureOfTeethFarTallerThanItShowsWhatAPictureHoldingThemWholeDoes)
{
    // Teeth thousands of pixels taller than the picture, filled and stroked: their runs are
    // stroked only within what the picture shows, with room to spare, and where one goes out and
    // comes back, along the edge of that room. Against that part of a picture tall enough to hold
    // them whole, each pixel the stroke or the fill covers whole or leaves bare is the same, and
    // one of the anti-aliased fringe differs by a shade at most (a cut end, put on the engine's
    // grid, tilts a long edge by a hair). A run cut short of what its stroke covers in the
    // picture, stroked in pieces apart, or going back along the edge of the picture itself,
    // changes pixels the stroke covered whole or left bare.
    constexpr int height = 240;
    // The outline of the drawing a user opened, zoomed in to pens of 8 to 32 pixels (two pixels
    // a unit for each, teeth 200 pixels tall for each): at the foot, the closing side and the
    // tips beside it, and across the middle of the teeth.
    ASSERT_TRUE(d->Open_File(
        vk::FileRef(vktest::dataPath(QStringLiteral("files/zigzag20000_hatchattr.vrkd"))), false));
    auto polygon = std::dynamic_pointer_cast<Objet_Polygon>(d->Liste_Objet(1));
    ASSERT_TRUE(polygon);
    for (const double pen : { 8.0, 32.0 }) {
        std::vector<QPointF> points;
        for (int64_t i = 0; i < polygon->LPointsX.Count(); ++i)
            points.emplace_back(polygon->LPointsX(i) * 2 * pen + 40, polygon->LPointsY(i) * 2 * pen + 74);
        points.push_back(points.front());
        for (const int top : { 0, static_cast<int>(100 * pen) }) {
            SCOPED_TRACE(testing::Message() << "a pen of " << pen << " pixels, from row " << top);
            const auto [changedWhole, worst] = partAgainstWhole(points, pen, top, height);
            EXPECT_EQ(changedWhole, 0);
            EXPECT_LE(worst, 4);
        }
    }
    // Crowded teeth half a pixel apart, and beside them a few 40 pixels apart, which go out of the
    // picture and come back clear of the others.
    std::vector<QPointF> teeth = zigzag(80, 20, 10, 0.5, 1200);
    for (int i = 0; i < 6; ++i)
        teeth.emplace_back(70 + 40 * i + (i % 2 == 0 ? 20 : 0), i % 2 == 0 ? 1210 : 10);
    teeth.emplace_back(-30, 1300);
    teeth.push_back(teeth.front());
    const auto [changedWhole, worst] = partAgainstWhole(teeth, 6, 500, height);
    EXPECT_EQ(changedWhole, 0);
    EXPECT_LE(worst, 4);
}

TEST_F(LongOutlines, TheFileOnAScreenPictureShowsWhatItsExactPictureDoes)
{
    // The drawing a user opened, filled, hatched and outlined, at the zoom it opens with and
    // zoomed in by two: on a screen picture its fill leaves out the rows its outline's stroke
    // covers whole, and the stroke's crowded columns go by their spans. The picture is the one
    // kept exact but for the fringe at the ends of the stroke's spans; a fill left out where the
    // stroke does not cover it shows the ground.
    ASSERT_TRUE(d->Open_File(
        vk::FileRef(vktest::dataPath(QStringLiteral("files/zigzag20000_hatchattr.vrkd"))), false));
    auto polygon = std::dynamic_pointer_cast<Objet_Polygon>(d->Liste_Objet(1));
    ASSERT_TRUE(polygon);
    constexpr int width = 200;
    constexpr int height = 240;
    for (const double zoom : { d->Coef_Zoom, 2 * d->Coef_Zoom }) {
        SCOPED_TRACE(zoom);
        const auto drawn = [&](bool screen) {
            // A grey ground, on which the white fill shows.
            QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor(128, 128, 128));
            vk::Graphics g(&image);
            g.SetScreenPicture(screen);
            g.SetAntiAliased(true);
            // Teeth from 300 units on, and the foot below them.
            polygon->Dessine(g, -300, 15, zoom, true);
            g.Close();
            return image;
        };
        const QImage screen = drawn(true);
        const QImage exact = drawn(false);
        for (int x = 0; x < width; ++x) {
            int differing = 0;
            for (int y = 0; y < height; ++y)
                differing += vktest::channelGap(screen.pixel(x, y), exact.pixel(x, y)) > 2 ? 1 : 0;
            EXPECT_LE(differing, 4) << "column " << x;
        }

        // The rows left out of the fill are those the stroke covers whole: the same fill and
        // stroke without the note, pixel for pixel; a translucent stroke, through which the
        // fill shows, leaves out none.
        std::vector<QPointF> points;
        for (int64_t i = 0; i < polygon->LPointsX.Count(); ++i)
            points.emplace_back((polygon->LPointsX(i) - 300) * zoom, (polygon->LPointsY(i) + 15) * zoom);
        const auto filled = [&](bool noted, double transparency) {
            return filledAndStroked(points, QSize(width, height), true, noted, 2 * zoom, transparency);
        };
        for (const double transparency : { 0.0, 50.0 })
            EXPECT_EQ(
                vktest::differingBeyond(filled(true, transparency), filled(false, transparency), 2, true), 0)
                << transparency;
    }
}

// The teeth of `zigzag` alone, open, their first and last segments reaching `past` pixels beyond
// the others' tops, where no other segment's stroke covers their caps.
std::vector<QPointF> openTeeth(int teeth, double x, double y, double step, double height, double past)
{
    std::vector<QPointF> points;
    for (int i = 0; i < teeth; ++i)
        points.emplace_back(x + i * step, i % 2 == 0 ? y + height : y);
    points.front().ry() = y - past;
    points.back().ry() = y - past;
    return points;
}

TEST_F(LongOutlines, AScreenPictureOfCrowdedTeethKeepsThePensCapsAndTheFillBelowTheStroke)
{
    // Teeth 0.1 pixels apart, whose columns a screen picture draws by their spans, with the pen's
    // own caps at both ends, which stand alone above the other teeth: against the exact stroke, a
    // pixel differs only in the fringe at a span's end, a few in each column and by a shade; a
    // flat cap drawn round shows the pen past the end, an end left out shows a gap.
    constexpr int width = 160;
    constexpr int height = 220;
    const auto differingColumns = [&](const QImage& a, const QImage& b) {
        int worst = 0;
        for (int x = 0; x < width; ++x) {
            int differing = 0;
            for (int y = 0; y < a.height(); ++y)
                differing += vktest::channelGap(a.pixel(x, y), b.pixel(x, y)) > 2 ? 1 : 0;
            worst = std::max(worst, differing);
        }
        return worst;
    };
    const std::vector<QPointF> teeth = openTeeth(1200, 20.3, 40.6, 0.1, 150, 20);
    // The same with end segments that come back over the teeth from their feet to above them,
    // through crowded columns whose spans leave the ends to the exact stroke.
    std::vector<QPointF> turnedBack { { 100.1, 25.2 }, { 80.15, 190.6 } };
    turnedBack.insert(turnedBack.end(), teeth.begin(), teeth.end());
    turnedBack.insert(turnedBack.end(), { { 80.05, 190.6 }, { 60.4, 22.7 } });
    for (const auto& [shape, cap] :
        { std::pair { &teeth, vk::Graphics::LineCapTypes::Butt },
            { &teeth, vk::Graphics::LineCapTypes::Square }, { &turnedBack, vk::Graphics::LineCapTypes::Butt },
            { &turnedBack, vk::Graphics::LineCapTypes::Square } }) {
        SCOPED_TRACE(std::string(shape == &teeth ? "teeth" : "ends turned back")
            + (cap == vk::Graphics::LineCapTypes::Butt ? ", butt caps" : ", square caps"));
        const auto stroked = [&](bool screen) {
            QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            vk::Graphics g(&image);
            g.SetScreenPicture(screen);
            g.SetAntiAliased(true);
            g.SetDrawingColor(vk::Color::RGB(20, 40, 200));
            g.SetPenSize(5);
            g.SetLineJoin(vk::Graphics::LineJoinTypes::Round);
            g.SetLineCap(cap);
            g.DrawPolyline(shape->data(), std::ssize(*shape), false);
            g.Close();
            return image;
        };
        const QImage screen = stroked(true);
        const QImage exact = stroked(false);
        EXPECT_GT(vktest::differingBeyond(screen, exact, 2, true), 0) << "the columns are drawn by spans";
        EXPECT_LE(differingColumns(screen, exact), 4);
        EXPECT_EQ(vktest::differingBeyond(screen, exact, 64, true), 0) << "no pixel beyond a shade";
    }

    // The same teeth closed over a solid base 50 pixels tall, filled and stroked over the fill
    // with an opaque pen of round joins: the fill leaves out the rows the stroke covers whole, in
    // the teeth, and fills the base below them as the exact picture does.
    std::vector<QPointF> outline(teeth.begin() + 1, teeth.end() - 1);
    outline.emplace_back(outline.back().x() + 0.6, 40.6 + 150 + 50);
    outline.emplace_back(outline.front().x() - 0.7, 40.6 + 150 + 50.3);
    outline.push_back(outline.front());
    const auto filled
        = [&](bool screen) { return filledAndStroked(outline, QSize(width, height + 60), screen, true, 3); };
    EXPECT_LE(differingColumns(filled(true), filled(false)), 4);
}

} // namespace

TEST_F(LongOutlines, TheFilesPictureDrawnByManyThreadsIsTheOneOneThreadDraws)
{
    // The window's picture of the drawing a user zooms in and out of, from far out to deep in:
    // the hatch's lines, the stroke's spans, the fill's bands and the runs of the exact stroke go
    // to the engine in pieces of the picture drawn side by side by Qt's pool, which must add up
    // to the picture one thread draws, pixel for pixel.
    ASSERT_TRUE(d->Open_File(
        vk::FileRef(vktest::dataPath(QStringLiteral("files/zigzag20000_hatchattr.vrkd"))), false));
    d->Canvas1->setGeometry(0, 0, 1200, 800);
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int threads = pool.maxThreadCount();
    const auto restore = qScopeGuard([&] { pool.setMaxThreadCount(threads); });
    const auto picture = [&](int threads) {
        pool.setMaxThreadCount(threads);
        d->WP_Coef_Zoom = -1;
        d->Dessine_NoSelected();
        return d->WPict->image().copy();
    };
    // Zoomed as a user zooms with the keys right after the opening: in about the origin, out
    // about the middle of the view.
    Module1::XClic = 0;
    Module1::YClic = 0;
    for (const int step : { 1, 1, 1, 1, 1, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1 }) {
        if (step > 0)
            d->DoZoomIn(2.0, true);
        else
            d->DoZoomOut(0.5);
        SCOPED_TRACE(d->Coef_Zoom);
        const QImage one = picture(1);
        const QImage many = picture(8);
        ASSERT_EQ(one.size(), many.size());
        EXPECT_EQ(vktest::differingBeyond(one, many, 0, true), 0);
        // The drawing shows on the ground.
        const QRgb ground = one.pixel(one.width() - 1, one.height() - 1);
        int drawn = 0;
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < one.width(); ++x)
                drawn += one.pixel(x, y) != ground ? 1 : 0;
        EXPECT_GT(drawn, 500);
    }
}

TEST_F(LongOutlines, APictureDrawnInPiecesShowsWhatThePainterDrawsWhole)
{
    // The calls a screen picture shares out among threads: a long outline's exact runs (stroked
    // by the pen, or filled from their round joins' outline), crowded teeth filled in bands and
    // stroked by their columns' spans, and many short lines, some ending by a piece's edge, on a
    // picture of two pixels a unit too and in a translucent colour, and paths of many subpaths,
    // through the picture's own painter or a caller's. Each is drawn the same on one thread and on
    // eight; the runs and the lines are drawn as the
    // painter draws them whole (a picture kept exact, which is never cut in pieces, and whose
    // only other difference, the spans of crowded columns, these cases have none of), but for a
    // pen wider than a pixel, which the engine cuts at a piece's edge with a rounding of its own.
    std::vector<QLineF> lines;
    uint32_t seed = 12345;
    const auto next = [&seed](double range) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) * range / double(1 << 24);
    };
    for (int i = 0; i < 8000; ++i) {
        const QPointF from(next(480), next(360));
        lines.emplace_back(from, from + QPointF(next(6) - 3, next(6) - 3));
    }
    // Paths of many short subpaths, which go to the engine in pieces when they are straight: the
    // lines, cubic curves across the picture, and sharp turns whose mitres reach past a piece's
    // edge (at 256 pixels) from points a wide pen's own reach leaves short of it.
    vk::GraphicsPath strokes;
    for (const QLineF& l : lines) {
        strokes.MoveToPoint(l.x1(), l.y1());
        strokes.AddLineToPoint(l.x2(), l.y2());
    }
    vk::GraphicsPath curves;
    vk::GraphicsPath turns;
    for (int i = 0; i < 1400; ++i) {
        const QPointF from(next(440), next(320));
        curves.MoveToPoint(from.x(), from.y());
        curves.AddCurveToPoint(
            from.x() + 40, from.y() - 30, from.x() - 10, from.y() + 50, from.x() + 30, from.y() + 35);
        const double tip = 246 + next(4);
        const double y = 10 + next(340);
        turns.MoveToPoint(tip - 30, y - 4);
        turns.AddLineToPoint(tip, y);
        turns.AddLineToPoint(tip - 30, y + 4);
    }
    struct Case {
        const char* name;
        std::vector<QPointF> points; // none: the lines, or the path
        double width;
        vk::Graphics::LineJoinTypes join;
        bool crowded; // filled and stroked by the spans: no picture to draw it whole
        int tolerance; // against the painter's whole picture, and on how many pixels at most
        int pixels;
        int height = 360; // of the picture
        const vk::GraphicsPath* path = nullptr;
        double ratio = 1; // the picture's pixels to a unit
        double transparency = 0;
        bool callersPainter = false; // drawn through a painter of the caller's, which holds no clip
    };
    const auto teeth = zigzag(120, 10.3, 20.6, 3.7, 300);
    const std::vector<Case> cases = {
        { "exact runs, a pen of 3", teeth, 3, vk::Graphics::LineJoinTypes::Round, false, 0, 0 },
        { "exact runs, round joins filled", teeth, 1.7, vk::Graphics::LineJoinTypes::Round, false, 0, 0 },
        { "exact runs, mitred", teeth, 2.5, vk::Graphics::LineJoinTypes::Miter, false, 0, 0 },
        { "exact runs, tall", zigzag(68, 10.3, 10.6, 7, 1000), 3, vk::Graphics::LineJoinTypes::Round, false,
            0, 0, 1100 },
        { "crowded teeth", zigzag(4000, 5.3, 20.6, 0.11, 300), 2, vk::Graphics::LineJoinTypes::Round, true, 0,
            0 },
        { "short lines", {}, 1, vk::Graphics::LineJoinTypes::Round, false, 0, 0 },
        { "short lines of a wide pen", {}, 2.5, vk::Graphics::LineJoinTypes::Round, false, 4,
            480 * 360 / 100 },
        { "short lines of a pixel on a picture of two pixels a unit", {}, 0.5,
            vk::Graphics::LineJoinTypes::Round, false, 0, 0, 360, nullptr, 2 },
        { "short lines, translucent", {}, 1, vk::Graphics::LineJoinTypes::Round, false, 0, 0, 360, nullptr, 1,
            50 },
        { "a path of short strokes of a wide pen", {}, 2.5, vk::Graphics::LineJoinTypes::Round, false, 4,
            480 * 360 / 100, 360, &strokes },
        { "a path of short strokes of a wide pen, through the caller's painter", {}, 2.5,
            vk::Graphics::LineJoinTypes::Round, false, 4, 480 * 360 / 100, 360, &strokes, 1, 0, true },
        { "a path of curves", {}, 1.5, vk::Graphics::LineJoinTypes::Round, false, 0, 0, 360, &curves },
        { "a path of sharp mitred turns", {}, 3, vk::Graphics::LineJoinTypes::Miter, false, 4,
            480 * 360 / 100, 360, &turns },
    };
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int threads = pool.maxThreadCount();
    const auto restore = qScopeGuard([&] { pool.setMaxThreadCount(threads); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto drawn = [&](int threads, bool screen) {
            pool.setMaxThreadCount(threads);
            QImage picture(int(480 * c.ratio), int(c.height * c.ratio), QImage::Format_ARGB32_Premultiplied);
            picture.setDevicePixelRatio(c.ratio);
            picture.fill(Qt::white);
            QPainter callers;
            if (c.callersPainter)
                callers.begin(&picture);
            vk::Graphics g = c.callersPainter ? vk::Graphics(&callers) : vk::Graphics(&picture);
            g.SetScreenPicture(screen);
            g.SetAntiAliased(true);
            g.SetPenSize(c.width);
            g.SetLineJoin(c.join);
            g.SetTransparency(c.transparency);
            if (c.path != nullptr) {
                g.SetDrawingColor(vk::Color::RGB(20, 40, 200));
                g.DrawPath(*c.path, false);
            } else if (c.points.empty()) {
                g.SetDrawingColor(vk::Color::RGB(20, 40, 200));
                g.DrawSegments(lines.data(), std::ssize(lines));
            } else {
                const qsizetype count = std::ssize(c.points);
                if (c.crowded) {
                    std::vector<QPointF> closed = c.points;
                    closed.push_back(closed.front());
                    g.SetDrawingColor(vk::Color::RGB(20, 40, 200));
                    g.StrokeWillCover(closed.data(), std::ssize(closed));
                    g.SetDrawingColor(vk::Color::RGB(250, 200, 0));
                    g.FillPolyline(closed.data(), std::ssize(closed));
                }
                g.SetDrawingColor(vk::Color::RGB(20, 40, 200));
                g.DrawPolyline(c.points.data(), count, true);
            }
            g.Close();
            return picture;
        };
        const QImage one = drawn(1, true);
        EXPECT_EQ(vktest::differingBeyond(one, drawn(8, true), 0, true), 0);
        EXPECT_GT(vktest::differingBeyond(one, blankOf(one), 0, true), 5000);
        if (!c.crowded) {
            const QImage whole = drawn(8, false);
            EXPECT_EQ(vktest::differingBeyond(one, whole, c.tolerance, true), 0);
            EXPECT_LE(vktest::differingBeyond(one, whole, 0, true), c.pixels);
        }
    }
}
