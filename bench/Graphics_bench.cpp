// One repaint of a large drawing: 100,000 lines, rectangles and texts drawn through the
// graphics context onto an off-screen picture, as the cached picture of a drawing window is
// rebuilt, against the same strokes drawn with Qt directly.

#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsPath.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const int objectCount = vkbench::generatedCount(100000);

using vkbench::ensureApplication;

using vkbench::Segment;

const std::vector<Segment>& segments()
{
    static const std::vector<Segment> all = vkbench::generatedSegments(objectCount, 1900, 1400);
    return all;
}

QImage surface()
{
    QImage image(2000, 1500, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

void checkPainted(benchmark::State& state, const QImage& image)
{
    if (!vkbench::painted(image, qRgba(255, 255, 255, 255)))
        state.SkipWithError("nothing was drawn");
}

// The way a line object draws itself: colour, pen, dash pattern, a path of one segment.
void BM_GraphicsLinePaths(benchmark::State& state)
{
    ensureApplication();
    QImage image = surface();
    vk::Graphics g(&image);
    const vk::Array<double> dash { 5, 3 };
    for (auto _ : state) {
        for (const Segment& s : segments()) {
            g.SetDrawingColor(s.color);
            g.SetPenSize(s.width);
            if (s.dashed)
                g.SetLineDash(dash);
            vk::GraphicsPath path;
            path.MoveToPoint(s.x1, s.y1);
            path.AddLineToPoint(s.x2, s.y2);
            g.DrawPath(path, false);
            if (s.dashed)
                g.SetLineDash(vk::Array<double>::Nil());
        }
    }
    checkPainted(state, image);
    state.SetItemsProcessed(state.iterations() * objectCount);
}
BENCHMARK(BM_GraphicsLinePaths)->Unit(benchmark::kMillisecond);

// The same strokes with a QPen and a QPainterPath built per object.
void BM_QtLinePaths(benchmark::State& state)
{
    ensureApplication();
    QImage image = surface();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (auto _ : state) {
        for (const Segment& s : segments()) {
            QPen pen(s.color.toQColor(), s.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
            if (s.dashed)
                pen.setDashPattern({ 5, 3 });
            painter.setPen(pen);
            QPainterPath path;
            path.moveTo(s.x1, s.y1);
            path.lineTo(s.x2, s.y2);
            painter.drawPath(path);
        }
    }
    checkPainted(state, image);
    state.SetItemsProcessed(state.iterations() * objectCount);
}
BENCHMARK(BM_QtLinePaths)->Unit(benchmark::kMillisecond);

// Direct primitives in one style: the lazily built pen is set once.
void BM_GraphicsSameStyleLines(benchmark::State& state)
{
    ensureApplication();
    QImage image = surface();
    vk::Graphics g(&image);
    for (auto _ : state) {
        for (const Segment& s : segments()) {
            g.SetDrawingColor(vk::Color(0, 0, 0));
            g.SetPenSize(1);
            g.DrawLine(s.x1, s.y1, s.x2, s.y2);
        }
    }
    checkPainted(state, image);
    state.SetItemsProcessed(state.iterations() * objectCount);
}
BENCHMARK(BM_GraphicsSameStyleLines)->Unit(benchmark::kMillisecond);

// Filled and outlined rectangles from flat point arrays, as the box objects draw.
void BM_GraphicsFilledPolygons(benchmark::State& state)
{
    ensureApplication();
    QImage image = surface();
    vk::Graphics g(&image);
    vk::Array<double> corners(10);
    for (auto _ : state) {
        for (const Segment& s : segments()) {
            double* p = corners.data();
            p[1] = s.x1, p[2] = s.y1, p[3] = s.x2, p[4] = s.y1, p[5] = s.x2;
            p[6] = s.y2, p[7] = s.x1, p[8] = s.y2, p[9] = s.x1, p[10] = s.y1;
            g.SetDrawingColor(vk::Color(200, 220, 255, 127));
            g.FillPolygon(corners);
            g.SetDrawingColor(s.color);
            g.DrawPolygon(corners);
        }
    }
    checkPainted(state, image);
    state.SetItemsProcessed(state.iterations() * objectCount);
}
BENCHMARK(BM_GraphicsFilledPolygons)->Unit(benchmark::kMillisecond);

void BM_GraphicsText(benchmark::State& state)
{
    ensureApplication();
    QImage image = surface();
    vk::Graphics g(&image);
    g.SetFontName(QStringLiteral("DejaVu Sans"));
    g.SetFontSize(11);
    const QString label = QStringLiteral("Ø 12.50");
    for (auto _ : state) {
        for (int i = 0; i < objectCount / 10; ++i) {
            const Segment& s = segments()[i];
            g.DrawText(label, s.x1, s.y1);
        }
    }
    checkPainted(state, image);
    state.SetItemsProcessed(state.iterations() * objectCount / 10);
}
BENCHMARK(BM_GraphicsText)->Unit(benchmark::kMillisecond);

} // namespace
