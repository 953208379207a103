// Edit > Undo of Edit > Clear of ten objects spread over the full mix of 100,000 and 1,000,000
// objects: every object after the first one deleted goes back one place, so the step moves each of
// them, and what it costs follows the objects moved. It runs in turn with its floor: the ten
// objects put back at their places in a copy of the list of pointers. The command checks that the
// drawing is whole again and the undo state gone, the floor that its list is.

#include "BenchInTurn.h"
#include "BenchWindow.h"

#include "drawing/WDessin.h"
#include "model/object/Objet_Dessin.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int64_t deleted = 10;

void BM_UndoOfAFewDeletedOverFloor(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    vkbench::readyForANewWindow();
    const vk::Ref<WDessin> made
        = vkbench::fullMixWindow(count, 40 * std::sqrt(static_cast<double>(count)), 17);
    WDessin& w = *made;
    w.Reset_UndoData();
    const WDessin::MenuHandler clear = WDessin::Bind(QStringLiteral("EditClear"));
    const WDessin::MenuHandler undo = WDessin::Bind(QStringLiteral("EditUndo"));
    std::vector<int64_t> places;
    for (int64_t k = 0; k < deleted; ++k)
        places.push_back(1 + k * (count / deleted));
    std::vector<std::shared_ptr<Objet_Dessin>> gone;
    // The ten objects deleted, as Edit > Clear deletes them with their undo state.
    const auto deleteTen = [&] {
        if (w.Dim_Liste != count)
            return;
        gone.clear();
        w.Deselect_All(false);
        for (const int64_t p : places) {
            w.Liste_Objet(p)->isSelected = true;
            w.Liste_Selected.Append(p);
            w.NbSelected += 1;
            gone.push_back(w.Liste_Objet(p));
        }
        (w.*clear)();
        if (w.Dim_Liste != count - deleted)
            state.SkipWithError("the objects were not deleted");
    };
    deleteTen();
    auto project = [&] {
        const int64_t states = w.Array_UndoData.Count();
        (w.*undo)();
        if (w.Dim_Liste != count || w.Array_UndoData.Count() != states - 1)
            state.SkipWithError("the deletion was not undone");
    };
    auto floor = [&] {
        std::vector<std::shared_ptr<Objet_Dessin>> list(
            w.Liste_Objet.data(), w.Liste_Objet.data() + w.Dim_Liste + 1);
        for (size_t k = 0; k < places.size(); ++k)
            list.insert(list.begin() + places[k], gone[k]);
        benchmark::DoNotOptimize(list.data());
        if (static_cast<int64_t>(list.size()) != count + 1)
            state.SkipWithError("the floor did not put the objects back");
    };
    vkbench::inTurn(state, project, floor, deleteTen);
    state.counters["objects"] = static_cast<double>(count);
}
BENCHMARK(BM_UndoOfAFewDeletedOverFloor)
    ->Arg(vkbench::generatedCount(100000))
    ->Arg(vkbench::generatedCount(1000000))
    ->Unit(benchmark::kMillisecond);

} // namespace
