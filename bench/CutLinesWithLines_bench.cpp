// Action > Cut lines with lines, "Cut" and "All with all", its window answered as the user
// answers it, on two drawings of 100,000 selected objects:
// - BM_CutMixOfLinesOverFloor: the full mix spread over a square, a quarter of it segments that
//   cross here and there;
// - BM_CutCombOverFloor: a comb of short lines across one long line, selected last, which is
//   cut at every tooth.
// Each runs in turn with its floor: one pass over the selection reading each line's ends, and as
// many copies of a line appended to the list as the command made pieces. Each side checks the
// count of objects it leaves.

#include "BenchInTurn.h"
#include "BenchWindow.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "model/segments/Objet_Line.h"
#include "platform/ui/ScriptedUi.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

enum class Lines { Mix, Comb };

// The drawing, every object selected in list order.
void lay(WDessin& w, int count, Lines lines)
{
    w.Deselect_All(false);
    w.Liste_Objet.ResizeTo(0);
    if (lines == Lines::Mix) {
        for (const auto& object :
            vkbench::generatedObjects(count, 40 * std::sqrt(static_cast<double>(count)), 5, { true, false, true }))
            w.Liste_Objet.Append(object);
    } else {
        for (int i = 1; i < count; ++i)
            w.Liste_Objet.Append(vkbench::made<Objet_Line>({ double(i), double(i) + 0.5 }, { 0, 10 }));
        w.Liste_Objet.Append(vkbench::made<Objet_Line>({ -1, double(count) + 1 }, { 5, 5.5 }));
    }
    vkbench::countOnFirstLayer(w);
    w.Liste_Selected.ResizeTo(0);
    w.Liste_Selected.AppendMade(w.Dim_Liste, [](int64_t k) { return k + 1; });
    for (int64_t i = 1; i <= w.Dim_Liste; ++i)
        w.Liste_Objet(i)->isSelected = true;
    w.NbSelected = w.Dim_Liste;
    w.Array_UndoData.RemoveAll();
}

void measure(benchmark::State& state, Lines lines)
{
    vkbench::readyForANewWindow();
    vk::ScopedUi ui;
    const vk::Ref<WDessin> made = Module1::New_Dessin(false, true);
    WDessin& w = *made;
    const int count = static_cast<int>(state.range(0));
    lay(w, count, lines);
    int64_t after = -1;
    auto project = [&] {
        ui->answerWindow(QStringLiteral("DialogCutLineswithLines"))
            .check(QStringLiteral("RadioButton1"))
            .check(QStringLiteral("RadioButton4"))
            .press(QStringLiteral("PushButton1"));
        w.DoCutLineswithLines();
        if (after < 0)
            after = w.Dim_Liste;
        if (w.Dim_Liste != after || after <= count || !vkbench::tookUndoState(w))
            state.SkipWithError("the lines were not cut");
    };
    auto floor = [&] {
        double ends = 0;
        int64_t last = 0;
        for (int64_t j = 1; j <= w.NbSelected; ++j) {
            const Objet_Dessin* o = w.Liste_Objet(w.Liste_Selected(j)).get();
            if (dynamic_cast<const Objet_Line*>(o) == nullptr)
                continue;
            ends += o->LPointsX(0) + o->LPointsY(1);
            last = w.Liste_Selected(j);
        }
        benchmark::DoNotOptimize(ends);
        const int64_t pieces = (after < 0 ? 0 : after) - count;
        for (int64_t k = 0; k < pieces && last > 0; ++k)
            w.Clone_Objet(last, -1);
        if (w.Dim_Liste != (after < 0 ? count : after))
            state.SkipWithError("the floor did not copy the lines");
    };
    vkbench::inTurn(state, project, floor, [&] { lay(w, count, lines); });
    state.counters["pieces"] = static_cast<double>(after - count);
}

void BM_CutMixOfLinesOverFloor(benchmark::State& state)
{
    measure(state, Lines::Mix);
}
void BM_CutCombOverFloor(benchmark::State& state)
{
    measure(state, Lines::Comb);
}
BENCHMARK(BM_CutMixOfLinesOverFloor)->Arg(vkbench::generatedCount(100000))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CutCombOverFloor)->Arg(vkbench::generatedCount(100000))->Unit(benchmark::kMillisecond);

} // namespace
