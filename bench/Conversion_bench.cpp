// Convert to lines and Convert to polygon: the rectangles of a 100,000-object drawing (every other
// one selected) turned into segments; and the joining of selected segments into one polygon, for
// a chain listed from its far end, where each step of the join once searched the whole remaining
// selection.
// Each runs at several sizes, so that the reported complexity shows how it grows.
// BM_JoinSegmentsOverFloor/segments: Convert to polygon of a drawing of zigzag chains of ten
// segments each, every segment selected in a shuffled order, against its floor in turn: a pass
// that reads each chain's segments into a polygon of its points and keeps the polygons in the
// list in place of the segments.
// BM_JoinStackedOverFloor/segments/stacked: Convert to polygon of that many segments, all
// selected, either copies stacked in place (stacked 1: every one meets every other at both ends,
// and they join into one polygon) or apart (stacked 0: none meets another), against the same
// floor of one polygon of their points; where the ends met at a point were once counted with a
// search over those already counted there, cubic in the copies.

#include "drawing/WDessin.h"
#include "model/object/Objet_Dessin.h"

#include "BenchInTurn.h"
#include "BenchWindow.h"

#include "model/layers/Layer.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/segments/Objet_Line.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace {

const int objectCount = vkbench::generatedCount(100000);
const int chainLength = vkbench::generatedCount(4000);
constexpr int64_t linksPerChain = 10;

// Half of the objects are rectangles, every one selected: each becomes four segments.
void BM_ConvertToLines(benchmark::State& state)
{
    const int64_t n = state.range(0);
    int64_t missed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const vk::Ref<WDessin> w = vkbench::twoLayerWindow(n, vkbench::TwoLayerKinds::RectanglesAndLines);
        vkbench::selectEveryOther(*w);
        state.ResumeTiming();
        w->DoConverttoLines();
        state.PauseTiming();
        int64_t rectangles = 0;
        for (int64_t i = 1; i <= w->Dim_Liste; ++i)
            rectangles += w->Liste_Objet(i)->Return_type() == Code_Objet::Rect ? 1 : 0;
        missed += rectangles == 0 && w->Dim_Liste == n / 2 * 5 && vkbench::tookUndoState(*w) ? 0 : 1;
        state.ResumeTiming();
    }
    if (missed > 0)
        state.SkipWithError("the rectangles did not all become four segments");
    state.SetComplexityN(n);
}
BENCHMARK(BM_ConvertToLines)
    ->RangeMultiplier(2)
    ->Range(objectCount / 4, objectCount)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oAuto);

// A zigzag chain of n segments, all selected, listed from its last segment to its first.
void BM_JoinChain(benchmark::State& state)
{
    const int64_t n = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        const vk::Ref<WDessin> w = vkbench::twoLayerWindow(0, vkbench::TwoLayerKinds::RectanglesAndLines);
        for (int64_t k = n - 1; k >= 0; --k)
            w->Add_Line(10.0 * k, 10.0 * (k % 2), 10.0 * (k + 1), 10.0 * ((k + 1) % 2), 1, 7, true, false,
                false, 100);
        w->Ordonne_Liste();
        state.ResumeTiming();
        w->DoConverttoPolygon(true, true);
        if (w->Dim_Liste != 1)
            state.SkipWithError("the chain did not become one polygon");
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_JoinChain)
    ->RangeMultiplier(2)
    ->Range(chainLength / 8, chainLength)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oAuto);

// A drawing window holding `n` segments on its first layer, chains of ten zigzag segments 100
// units apart, all of them selected in a shuffled order.
vk::Ref<WDessin> chainsWindow(int64_t n)
{
    const vk::Ref<WDessin> w = vkbench::twoLayerWindow(0, vkbench::TwoLayerKinds::RectanglesAndLines);
    for (int64_t i = 0; i < n; ++i) {
        const int64_t chain = i / linksPerChain;
        const int64_t k = i % linksPerChain;
        const double x = 100.0 * static_cast<double>(chain % 1000) + 8.0 * static_cast<double>(k);
        const double y = 100.0 * static_cast<double>(chain / 1000);
        w->Liste_Objet.Append(
            vkbench::made<Objet_Line>({ x, x + 8 }, { y + 5.0 * (k % 2), y + 5.0 * ((k + 1) % 2) }));
    }
    vkbench::countOnFirstLayer(*w);
    w->Tab_Layers(1)->first_object = w->Dim_Liste + 1;
    std::vector<int64_t> order(static_cast<size_t>(n));
    for (int64_t i = 0; i < n; ++i)
        order[static_cast<size_t>(i)] = i + 1;
    std::shuffle(order.begin(), order.end(), std::mt19937(90));
    w->Liste_Selected.ResizeTo(0);
    for (int64_t i : order) {
        w->Liste_Objet(i)->isSelected = true;
        w->Liste_Selected.Append(i);
    }
    w->NbSelected = n;
    return w;
}

void BM_JoinSegmentsOverFloor(benchmark::State& state)
{
    const int64_t n = state.range(0) / linksPerChain * linksPerChain;
    vk::Ref<WDessin> w = chainsWindow(n);
    bool used = false;
    auto join = [&] {
        w->DoConverttoPolygon(true, true);
        used = true;
        bool joined = w->Dim_Liste == n / linksPerChain;
        for (int64_t i = 1; joined && i <= w->Dim_Liste; ++i)
            joined = w->Liste_Objet(i)->LPointsX.Count() == linksPerChain + 1;
        if (!joined)
            state.SkipWithError("the chains did not each become one polygon");
    };
    auto floor = [&] {
        vk::Array<std::shared_ptr<Objet_Dessin>> kept;
        kept.Append(w->Liste_Objet(0));
        for (int64_t first = 1; first <= w->Dim_Liste; first += linksPerChain) {
            auto polygon = std::make_shared<Objet_Polygon>();
            polygon->Constructor(nullptr);
            const Objet_Dessin& start = *w->Liste_Objet(first);
            polygon->LPointsX = { start.LPointsX(0) };
            polygon->LPointsY = { start.LPointsY(0) };
            for (int64_t k = first; k < first + linksPerChain; ++k) {
                polygon->LPointsX.Append(w->Liste_Objet(k)->LPointsX(1));
                polygon->LPointsY.Append(w->Liste_Objet(k)->LPointsY(1));
            }
            polygon->Min_Max();
            kept.Append(polygon);
        }
        w->Liste_Objet = kept;
        w->Dim_Liste = kept.LastIndex();
        used = true;
        if (w->Dim_Liste != n / linksPerChain)
            state.SkipWithError("the floor made the wrong number of polygons");
    };
    vkbench::inTurn(state, join, floor, [&] {
        if (used)
            w = chainsWindow(n);
        used = false;
    });
    state.counters["segments"] = static_cast<double>(n);
}
BENCHMARK(BM_JoinSegmentsOverFloor)
    ->Arg(vkbench::generatedCount(100000))
    ->Arg(vkbench::generatedCount(1000000))
    ->Unit(benchmark::kMillisecond);

// `n` segments of the same length, all selected: copies in one place, or side by side apart.
vk::Ref<WDessin> segmentsWindow(int64_t n, bool stacked)
{
    const vk::Ref<WDessin> w = vkbench::twoLayerWindow(0, vkbench::TwoLayerKinds::RectanglesAndLines);
    for (int64_t i = 0; i < n; ++i) {
        const double x = stacked ? 0 : 30.0 * static_cast<double>(i % 100);
        const double y = stacked ? 0 : 30.0 * static_cast<double>(i / 100);
        w->Liste_Objet.Append(vkbench::made<Objet_Line>({ x, x + 20 }, { y, y + 10 }));
    }
    vkbench::countOnFirstLayer(*w);
    w->Tab_Layers(1)->first_object = w->Dim_Liste + 1;
    w->Liste_Selected.ResizeTo(0);
    for (int64_t i = 1; i <= n; ++i) {
        w->Liste_Objet(i)->isSelected = true;
        w->Liste_Selected.Append(i);
    }
    w->NbSelected = n;
    return w;
}

void BM_JoinStackedOverFloor(benchmark::State& state)
{
    const int64_t n = state.range(0);
    const bool stacked = state.range(1) != 0;
    vk::Ref<WDessin> w = segmentsWindow(n, stacked);
    bool used = false;
    auto join = [&] {
        w->DoConverttoPolygon(true, true);
        used = true;
        // Stacked copies make one polygon through every end in turn; apart, each stays a segment.
        const bool joined = stacked ? w->Dim_Liste == 1 && w->Liste_Objet(1)->LPointsX.Count() == n + 1
                                    : w->Dim_Liste == n;
        if (!joined)
            state.SkipWithError("the segments were not joined as they meet");
    };
    auto floor = [&] {
        auto polygon = std::make_shared<Objet_Polygon>();
        polygon->Constructor(nullptr);
        polygon->LPointsX = { w->Liste_Objet(1)->LPointsX(0) };
        polygon->LPointsY = { w->Liste_Objet(1)->LPointsY(0) };
        for (int64_t k = 1; k <= w->Dim_Liste; ++k) {
            polygon->LPointsX.Append(w->Liste_Objet(k)->LPointsX(1));
            polygon->LPointsY.Append(w->Liste_Objet(k)->LPointsY(1));
        }
        polygon->Min_Max();
        benchmark::DoNotOptimize(polygon);
        used = true;
    };
    vkbench::inTurn(state, join, floor, [&] {
        if (used)
            w = segmentsWindow(n, stacked);
        used = false;
    });
    state.counters["segments"] = static_cast<double>(n);
}
BENCHMARK(BM_JoinStackedOverFloor)
    ->Args({ vkbench::generatedCount(1000), 1 })
    ->Args({ vkbench::generatedCount(2000), 1 })
    ->Args({ vkbench::generatedCount(4000), 1 })
    ->Args({ vkbench::generatedCount(4000), 0 })
    ->Unit(benchmark::kMillisecond);

} // namespace
