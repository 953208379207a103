// Hatch lines generated and cut to a shape, as a hatched shape does when it is drawn: a
// 10,000-vertex polygon at 1 mm spacing, and 1,000 hatched rectangles.

#include "geometry/patterns/Module1_Motifs.h"
#include "model/boxes/Objet_Rect.h"
#include "model/styles/THachure.h"

#include "BenchSupport.h"

#include <QPointF>

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

vk::Ref<THachure> hatch(double angle, double space)
{
    auto h = vk::Ref<THachure>::make();
    h->Angle1 = angle;
    h->Space1 = space;
    return h;
}

// A wavy ring of radius about 100 mm: a polygon of `count` vertices.
vk::Array<QPointF> ring(int64_t count)
{
    vk::Array<QPointF> points;
    for (int64_t i = 0; i < count; ++i) {
        const double t = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(count);
        const double r = 100 + 5 * std::sin(40 * t);
        points.Append(QPointF(r * std::cos(t), r * std::sin(t)));
    }
    return points;
}

void BM_HatchPolygon(benchmark::State& state)
{
    vkbench::ensureApplication();
    const vk::Array<QPointF> points = ring(state.range(0));
    const auto h = hatch(30, 1);
    int64_t lines = 0;
    for (auto _ : state) {
        vk::Array<TLine> pattern = Module1::do_HachureRect(-105, -105, 105, 105, h, 1);
        Module1::do_CutTextureWithPolygon(pattern, points, false, true, 0.0001);
        lines = pattern.Count();
        benchmark::DoNotOptimize(pattern);
    }
    state.counters["pieces"] = static_cast<double>(lines);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_HatchPolygon)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_HatchRectangles(benchmark::State& state)
{
    vkbench::ensureApplication();
    std::vector<vk::Ref<Objet_Rect>> rects;
    const auto h = hatch(45, 2);
    for (int i = 0; i < 1000; ++i) {
        auto r = vk::Ref<Objet_Rect>::make();
        r->Constructor(nullptr);
        r->LPointsX(0) = i % 40 * 30;
        r->LPointsY(0) = i / 40 * 30;
        r->LPointsX(1) = r->LPointsX(0) + 25;
        r->LPointsY(1) = r->LPointsY(0) + 20;
        r->angle = i % 3 == 0 ? 30 : 0;
        r->Min_Max();
        rects.push_back(r);
    }
    for (auto _ : state) {
        for (const auto& r : rects) {
            vk::Array<TLine> pattern = Module1::do_HachureRect(r->Min_x, r->Min_y, r->Max_x, r->Max_y, h, 1);
            Module1::do_CutTextureWithRect(pattern, r, false, true, 0.0001);
            benchmark::DoNotOptimize(pattern);
        }
    }
}
BENCHMARK(BM_HatchRectangles)->Unit(benchmark::kMillisecond);

} // namespace
