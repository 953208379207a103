// The stacking-order and arrangement commands on a drawing of 100,000 rectangles and lines on
// two layers with every other object selected: each command with its undo snapshot, beside the
// snapshot alone. Each runs at a quarter, half and the whole of the drawing, so that the
// reported complexity shows whether it grows linearly.

#include "drawing/WDessin.h"
#include "model/object/Objet_Dessin.h"
#include "model/undo/Undo_Data.h"

#include "BenchWindow.h"

#include <benchmark/benchmark.h>

namespace {

const int objectCount = vkbench::generatedCount(100000);

template <void (WDessin::*Command)()> void BM_Order(benchmark::State& state)
{
    const vk::Ref<WDessin> w
        = vkbench::twoLayerWindow(state.range(0), vkbench::TwoLayerKinds::RectanglesAndLines);
    int64_t missed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        vkbench::selectEveryOther(*w);
        w->Array_UndoData.RemoveAll();
        state.ResumeTiming();
        (w.get()->*Command)();
        missed += vkbench::tookUndoState(*w) ? 0 : 1;
    }
    if (missed > 0)
        state.SkipWithError("the command stopped short of its undo state");
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Order<&WDessin::DoSendToBack>)
    ->Name("BM_SendToBack")
    ->RangeMultiplier(2)
    ->Range(objectCount / 4, objectCount)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_Order<&WDessin::DoSendBackward>)
    ->Name("BM_SendBackward")
    ->RangeMultiplier(2)
    ->Range(objectCount / 4, objectCount)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Half of the drawing selected, spread evenly: the units are ordered once, not searched afresh
// for each placing.
void BM_Distribute(benchmark::State& state)
{
    const vk::Ref<WDessin> w
        = vkbench::twoLayerWindow(state.range(0), vkbench::TwoLayerKinds::RectanglesAndLines);
    vkbench::selectEveryOther(*w);
    int64_t missed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w->Array_UndoData.RemoveAll();
        state.ResumeTiming();
        w->DoDistribute(1);
        missed += vkbench::tookUndoState(*w) ? 0 : 1;
    }
    if (missed > 0)
        state.SkipWithError("the distribution stopped short of its undo state");
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Distribute)
    ->RangeMultiplier(2)
    ->Range(objectCount / 4, objectCount)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The floor: the undo snapshot each command ends with.
void BM_UndoSnapshotAlone(benchmark::State& state)
{
    const vk::Ref<WDessin> w
        = vkbench::twoLayerWindow(objectCount, vkbench::TwoLayerKinds::RectanglesAndLines);
    for (auto _ : state) {
        state.PauseTiming();
        w->Array_UndoData.RemoveAll();
        state.ResumeTiming();
        w->Empile_Undo();
    }
    if (!vkbench::tookUndoState(*w))
        state.SkipWithError("no undo state was taken");
}
BENCHMARK(BM_UndoSnapshotAlone)->Unit(benchmark::kMillisecond);

} // namespace
