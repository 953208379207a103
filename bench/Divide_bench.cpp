// Action > Divide into 3 parts, its number typed as the user types it, on the full mix of
// 100,000 and 1,000,000 objects, every object selected: each segment, arc, rectangle and polygon
// becomes three pieces, the texts stay. It runs in turn with its floor: one pass over the
// selection reading each object's first point, and as many copies of an object appended to the
// list as the command made pieces. Each side checks the count of objects it leaves.

#include "BenchInTurn.h"
#include "BenchWindow.h"

#include "drawing/WDessin.h"
#include "model/object/Objet_Dessin.h"
#include "platform/ui/ScriptedUi.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int64_t parts = 3;

vk::Ref<WDessin> laid(int count)
{
    vkbench::readyForANewWindow();
    vk::Ref<WDessin> w = vkbench::fullMixWindow(count, 40 * std::sqrt(static_cast<double>(count)), 13);
    w->Liste_Selected.ResizeTo(0);
    w->Liste_Selected.AppendMade(w->Dim_Liste, [](int64_t k) { return k + 1; });
    for (int64_t i = 1; i <= w->Dim_Liste; ++i)
        w->Liste_Objet(i)->isSelected = true;
    w->NbSelected = w->Dim_Liste;
    w->Reset_UndoData();
    return w;
}

void BM_DivideOverFloor(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    vk::ScopedUi ui;
    vk::Ref<WDessin> w = laid(count);
    int64_t texts = 0;
    for (int64_t i = 1; i <= w->Dim_Liste; ++i)
        texts += w->Liste_Objet(i)->Return_type() == Code_Objet::String ? 1 : 0;
    const int64_t after = texts + parts * (count - texts);
    auto project = [&] {
        ui->answerWindow(QStringLiteral("DialogEnterNumber"))
            .fill(QStringLiteral("EditField1"), QString::number(parts))
            .press(QStringLiteral("PushButton1"));
        w->Array_UndoData.RemoveAll();
        w->DoDivide();
        if (w->Dim_Liste != after || w->NbSelected != after || !vkbench::tookUndoState(*w))
            state.SkipWithError("the objects were not divided");
    };
    auto floor = [&] {
        double firsts = 0;
        for (int64_t j = 1; j <= w->NbSelected; ++j)
            firsts += w->Liste_Objet(w->Liste_Selected(j))->LPointsX(0);
        benchmark::DoNotOptimize(firsts);
        for (int64_t k = count; k < after; ++k)
            w->Clone_Objet(1 + k % count, -1);
        if (w->Dim_Liste != after)
            state.SkipWithError("the floor did not copy the objects");
    };
    vkbench::inTurn(state, project, floor, [&] { w = laid(count); });
    state.counters["pieces"] = static_cast<double>(after - texts);
}
BENCHMARK(BM_DivideOverFloor)
    ->Arg(vkbench::generatedCount(100000))
    ->Arg(vkbench::generatedCount(1000000))
    ->Unit(benchmark::kMillisecond);

} // namespace
