// Convert to lines and Convert to polygon: the rectangles of a 100,000-object drawing (every other
// one selected) turned into segments; and the joining of selected segments into one polygon, for
// a chain listed from its far end, so that each step searches the whole remaining selection.
// Each runs at several sizes, so that the reported complexity shows how it grows.

#include "drawing/WDessin.h"
#include "model/object/Objet_Dessin.h"

#include "BenchWindow.h"

#include <benchmark/benchmark.h>

namespace {

const int objectCount = vkbench::generatedCount(100000);
const int chainLength = vkbench::generatedCount(4000);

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
    ->Complexity(benchmark::oNSquared);

} // namespace
