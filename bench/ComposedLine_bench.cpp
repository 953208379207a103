// A composed line of 10,000 periods (a repeated line and a repeated box per period, spread to a
// drawn width, on a slanted segment: 20,000 pieces): its layout alone, its layout and drawing as
// a repaint does, and a hit test away from the segment, which lays it out again only when it
// changed (here it did not) and then asks every piece.

#include "common/Module1_Colors.h"
#include "model/boxes/Objet_Rect.h"
#include "model/composed/Objet_ComposedLine.h"
#include "model/segments/Objet_Line.h"
#include "platform/graphics/Graphics.h"

#include <QImage>

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

namespace {

vk::Ref<Objet_ComposedLine> longLine(int periods)
{
    vkbench::ensureApplication();
    Module1::SetPalStandart();
    auto c = vk::Ref<Objet_ComposedLine>::make();
    c->Constructor(nullptr);
    c->baseLength = 10;
    auto line = vk::Ref<Objet_Line>::make();
    line->Constructor(nullptr);
    line->LPointsX = vk::Array<double> { 0, 10 };
    line->LPointsY = vk::Array<double> { -2, 2 };
    line->Min_Max();
    auto box = vk::Ref<Objet_Rect>::make();
    box->Constructor(nullptr);
    box->LPointsX = vk::Array<double> { 3, 5 };
    box->LPointsY = vk::Array<double> { 3, 5 };
    box->Min_Max();
    c->listObjects.Append(line);
    c->optionObjects.Append(2);
    c->listObjects.Append(box);
    c->optionObjects.Append(2);
    c->largDrawnCL = 12;
    const double length = 10.0 * periods;
    c->LPointsX = vk::Array<double> { 0, length * 0.8 };
    c->LPointsY = vk::Array<double> { 0, length * 0.6 };
    c->Min_Max();
    return c;
}

int periods()
{
    return vkbench::generatedCount(10000);
}

void BM_ComposedLineLayout(benchmark::State& state)
{
    auto c = longLine(periods());
    for (auto _ : state) {
        c->Calcule_Pieces();
        benchmark::DoNotOptimize(c->drawnObjects.Count());
    }
    state.counters["pieces"] = static_cast<double>(c->drawnObjects.Count());
    if (c->drawnObjects.Count() == 0)
        state.SkipWithError("the layout made no piece");
}
BENCHMARK(BM_ComposedLineLayout)->Unit(benchmark::kMillisecond);

void BM_ComposedLineDraw(benchmark::State& state)
{
    auto c = longLine(periods());
    QImage image(1000, 800, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (auto _ : state) {
        vk::Graphics g(&image);
        c->Dessine(g, 0, 0, 0.01, true);
        g.Close();
    }
    if (!vkbench::painted(image))
        state.SkipWithError("the line drew nothing");
}
BENCHMARK(BM_ComposedLineDraw)->Unit(benchmark::kMillisecond);

void BM_ComposedLineHitTestMiss(benchmark::State& state)
{
    auto c = longLine(periods());
    c->Calcule_Pieces();
    // A miss asks every piece: there must be pieces, and the click must miss them.
    if (c->drawnObjects.Count() == 0 || c->Clic_On(-500, 500, 1))
        state.SkipWithError("the line has no piece to miss");
    for (auto _ : state)
        benchmark::DoNotOptimize(c->Clic_On(-500, 500, 1));
}
BENCHMARK(BM_ComposedLineHitTestMiss)->Unit(benchmark::kMillisecond);

} // namespace
