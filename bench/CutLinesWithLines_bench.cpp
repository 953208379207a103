// Action > Cut lines with lines, "Cut" and "All with all", its window answered as the user
// answers it, on two drawings of 100,000 selected objects:
// - BM_CutMixOfLinesOverFloor: the full mix spread over a square, a quarter of it segments that
//   cross here and there;
// - BM_CutCombOverFloor: a comb of short lines across one long line, selected last, which is
//   cut at every tooth.
// Each runs in turn with its floor: one pass over the selection reading each line's ends, and as
// many copies of a line appended to the list as the command made pieces. Each side checks the
// count of objects it leaves.
// BM_ExtendMixOfLinesOverFloor: "Extend" and "All with all" on the full mix of 8,000 and 16,000
// objects (2,000 and 4,000 segments), where every pair of lines that are not parallel crosses
// somewhere and may lengthen both: the pairs are all tried, in turn with a floor that computes
// the crossing of every pair of the selection's lines once. Each side checks that lines were
// lengthened (the command) or crossings found (the floor).

#include "BenchInTurn.h"
#include "BenchWindow.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "model/segments/Objet_Line.h"
#include "platform/ui/ScriptedUi.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

enum class Lines { Mix, Comb };

// The ends of the drawing's segments, in list order (the selection's order as `lay` makes it).
std::vector<double> ends(const WDessin& w)
{
    std::vector<double> result;
    for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
        const Objet_Dessin* o = w.Liste_Objet(i).get();
        if (dynamic_cast<const Objet_Line*>(o) == nullptr)
            continue;
        result.insert(result.end(), { o->LPointsX(0), o->LPointsY(0), o->LPointsX(1), o->LPointsY(1) });
    }
    return result;
}

// The drawing, every object selected in list order.
void lay(WDessin& w, int count, Lines lines)
{
    w.Deselect_All(false);
    w.Liste_Objet.ResizeTo(0);
    if (lines == Lines::Mix) {
        for (const auto& object : vkbench::generatedObjects(
                 count, 40 * std::sqrt(static_cast<double>(count)), 5, { true, false, true }))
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
void BM_ExtendMixOfLinesOverFloor(benchmark::State& state)
{
    vkbench::readyForANewWindow();
    vk::ScopedUi ui;
    const vk::Ref<WDessin> made = Module1::New_Dessin(false, true);
    WDessin& w = *made;
    const int count = static_cast<int>(state.range(0));
    lay(w, count, Lines::Mix);
    const std::vector<double> before = ends(w);
    auto project = [&] {
        ui->answerWindow(QStringLiteral("DialogCutLineswithLines"))
            .check(QStringLiteral("RadioButton2"))
            .check(QStringLiteral("RadioButton4"))
            .press(QStringLiteral("PushButton1"));
        const std::vector<double> selected = ends(w);
        w.DoCutLineswithLines();
        if (w.Dim_Liste != count || ends(w) == selected || !vkbench::tookUndoState(w))
            state.SkipWithError("the lines were not lengthened");
    };
    auto floor = [&] {
        const std::vector<double> e = ends(w);
        const size_t lines = e.size() / 4;
        int64_t crossings = 0;
        double sum = 0;
        for (size_t a = 0; a < lines; ++a) {
            const double* p = &e[4 * a];
            for (size_t b = 0; b < a; ++b) {
                const double* q = &e[4 * b];
                const double d = (p[2] - p[0]) * (q[3] - q[1]) - (p[3] - p[1]) * (q[2] - q[0]);
                if (d == 0)
                    continue;
                const double t = ((q[0] - p[0]) * (q[3] - q[1]) - (q[1] - p[1]) * (q[2] - q[0])) / d;
                sum += p[0] + t * (p[2] - p[0]);
                ++crossings;
            }
        }
        benchmark::DoNotOptimize(sum);
        if (crossings == 0)
            state.SkipWithError("the floor found no crossing");
    };
    vkbench::inTurn(state, project, floor, [&] { lay(w, count, Lines::Mix); });
    state.counters["lines"] = static_cast<double>(before.size() / 4);
}

BENCHMARK(BM_CutMixOfLinesOverFloor)->Arg(vkbench::generatedCount(100000))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CutCombOverFloor)->Arg(vkbench::generatedCount(100000))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtendMixOfLinesOverFloor)
    ->Arg(vkbench::generatedCount(8000))
    ->Arg(vkbench::generatedCount(16000))
    ->Unit(benchmark::kMillisecond);

} // namespace
