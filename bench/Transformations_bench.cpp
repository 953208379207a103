// The transformation commands on a drawing of 100,000 objects (segments, arcs, rectangles,
// polygons), each measured with the undo state the command takes:
// - BM_MoveSelection, BM_RotateSelection, BM_ScaleSelection, BM_MirrorSelection: every object
//   selected; the move, the turn about the common centre (and back, so that the drawing stays
//   where it was), the resize (by 2 and back by 0.5) and the horizontal mirror;
// - BM_RowOfCopies: 1,000 selected objects copied 10 times in a row, the copies filed once;
// - BM_Stretch: a frame over a tenth of the drawing, its points moved.

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "drawing/transform/Serie_Copies.h"
#include "model/boxes/Objet_Rect.h"
#include "model/layers/Layer.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/Exceptions.h"

#include "BenchDrawing.h"
#include "BenchSupport.h"
#include "BenchWindow.h"

#include <benchmark/benchmark.h>

namespace {

const int objectCount = vkbench::generatedCount(100000);
constexpr double drawingSize = 4000;

// The drawing, with every `step`-th object selected.
vk::Ref<WDessin> window(int step)
{
    vkbench::ensureProgram();
    vkbench::readyDrawingSettings();
    Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make();
    Module1::Palette_Edit = vk::Ref<Edit_Palette>::make();
    vk::Ref<WDessin> made = Module1::New_Dessin(false, true);
    if (!made)
        throw vk::RuntimeException(QStringLiteral("The benchmark's drawing window could not be made"));
    WDessin& w = *made;
    w.Liste_Objet.ResizeTo(0);
    w.Liste_Objet(0) = vkbench::made<Objet_Rect>({ 0, 0 }, { 0, 0 });
    for (const auto& object : vkbench::generatedObjects(objectCount, drawingSize, 20261219, {}))
        w.Liste_Objet.Append(object);
    vkbench::countOnFirstLayer(w);
    w.Tab_Layers(0)->Fl_Visible = true;
    w.Liste_Selected.ResizeTo(0);
    w.NbSelected = 0;
    for (int64_t i = 1; i <= w.Dim_Liste; i += step) {
        w.Liste_Objet(i)->isSelected = true;
        w.Liste_Selected.Append(i);
        w.NbSelected += 1;
    }
    return made;
}

// The sum of the selected objects' bounds: a command that moves, turns, scales, mirrors or
// stretches the selection changes it.
double selectionBounds(WDessin& w)
{
    double sum = 0;
    for (int64_t j = 1; j <= w.NbSelected; ++j) {
        const Objet_Dessin& o = *w.Liste_Objet(w.Liste_Selected(j));
        sum += o.Min_x + o.Min_y + o.Max_x + o.Max_y;
    }
    return sum;
}

// Runs the command, and lets its undo state go outside the measure; checks, untimed, that each
// command changed the selection.
template <class Command> void measure(benchmark::State& state, WDessin& w, Command command)
{
    int n = 0;
    double before = selectionBounds(w);
    for (auto _ : state) {
        command(n++);
        state.PauseTiming();
        const double after = selectionBounds(w);
        if (after == before) {
            state.SkipWithError("the command left the selection as it was");
            break;
        }
        before = after;
        while (w.Array_UndoData.Count() > 1)
            w.Array_UndoData.Remove(w.Array_UndoData.LastIndex());
        state.ResumeTiming();
    }
    state.counters["selected"] = static_cast<double>(w.NbSelected);
}

void BM_MoveSelection(benchmark::State& state)
{
    const vk::Ref<WDessin> w = window(1);
    measure(state, *w, [&](int n) { w->Liste_Move(n % 2 ? -5 : 5, 0, true, true); });
}
BENCHMARK(BM_MoveSelection)->Unit(benchmark::kMillisecond);

void BM_RotateSelection(benchmark::State& state)
{
    const vk::Ref<WDessin> w = window(1);
    measure(state, *w, [&](int n) {
        w->DoRotate(n % 2 ? -0.5 : 0.5, true, true);
        w->Empile_Undo();
    });
}
BENCHMARK(BM_RotateSelection)->Unit(benchmark::kMillisecond);

void BM_ScaleSelection(benchmark::State& state)
{
    const vk::Ref<WDessin> w = window(1);
    measure(state, *w, [&](int n) {
        const double f = n % 2 ? 0.5 : 2;
        w->DoScale(f, f, true, true);
        w->Empile_Undo();
    });
}
BENCHMARK(BM_ScaleSelection)->Unit(benchmark::kMillisecond);

void BM_MirrorSelection(benchmark::State& state)
{
    const vk::Ref<WDessin> w = window(1);
    measure(state, *w, [&](int) { w->DoMirrorH(); });
}
BENCHMARK(BM_MirrorSelection)->Unit(benchmark::kMillisecond);

// Ten steps of "Duplicate and move" on 1,000 selected objects: as a series filed once, and as
// the step-by-step duplication would file each step.
void BM_RowOfCopies(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const vk::Ref<WDessin> w = window(100);
        const int64_t expected = w->Dim_Liste + 10 * w->NbSelected;
        state.ResumeTiming();
        Serie_Copies serie(*w);
        for (int k = 1; k <= 10; ++k) {
            serie.Duplique();
            serie.Deplace(10, 0);
        }
        serie.File(true);
        w->Empile_Undo();
        state.PauseTiming();
        if (w->Dim_Liste != expected) {
            state.SkipWithError("the row does not hold ten copies of the selection");
            break;
        }
        w->Fl_Fichiermodifie = false;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RowOfCopies)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RowOfCopiesStepByStep(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const vk::Ref<WDessin> w = window(100);
        const int64_t expected = w->Dim_Liste + 10 * w->NbSelected;
        state.ResumeTiming();
        for (int k = 1; k <= 10; ++k) {
            w->Liste_Duplique(false);
            w->Liste_Move(10, 0, false, false);
        }
        w->Empile_Undo();
        state.PauseTiming();
        if (w->Dim_Liste != expected) {
            state.SkipWithError("the row does not hold ten copies of the selection");
            break;
        }
        w->Fl_Fichiermodifie = false;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RowOfCopiesStepByStep)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Stretch(benchmark::State& state)
{
    const vk::Ref<WDessin> w = window(1);
    Objet_Dessin& frame = *w->Liste_Objet(0);
    frame.LPointsX = { 1000, 1400 };
    frame.LPointsY = { 0, drawingSize };
    frame.Min_Max();
    measure(state, *w, [&](int n) {
        w->DoMovePoints(n % 2 ? -1 : 1, 0, false);
        w->Empile_Undo();
    });
}
BENCHMARK(BM_Stretch)->Unit(benchmark::kMillisecond);

} // namespace
