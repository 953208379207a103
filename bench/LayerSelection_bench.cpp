// The selection letting go of objects by layer or by group, on drawings of 100,000 and
// 1,000,000 objects of the full mix split over two layers, every object selected:
// - BM_KeepOneLayersSelectionOverFloor: only the active layer's objects stay selected (the
//   layers window's activation of a layer while selection keeps to the active layer);
// - BM_HideALayersSelectionOverFloor: the objects of a hidden layer leave the selection;
// - BM_DeselectAGroupOverFloor: a group of every other object leaves it (a click on a selected
//   member).
// Each runs in turn with its floor: one pass over the selection reading each object's layer or
// group, clearing the flags of those that leave and closing up a plain list of the rest. Each
// side checks how many stay selected.

#include "BenchInTurn.h"
#include "BenchWindow.h"

#include "drawing/WDessin.h"
#include "model/layers/Layer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

enum class Leaving { OtherLayers, HiddenLayer, Group };

constexpr int64_t groupNumber = 999999;

// The full mix of `count` objects, the second half on a second layer, which is active; with
// `grouped`, every other object is a member of one group.
vk::Ref<WDessin> twoLayers(int count, bool grouped)
{
    vkbench::readyForANewWindow();
    vk::Ref<WDessin> w = vkbench::fullMixWindow(count, 40 * std::sqrt(static_cast<double>(count)), 11);
    const int64_t n = w->Dim_Liste;
    auto second = std::make_shared<Layer>();
    second->Init(w->Tab_Layers(0)->Scale, QStringLiteral("Second"));
    second->first_object = n / 2 + 1;
    second->nombre_object = n - n / 2;
    second->Fl_Visible = true;
    w->Tab_Layers(0)->nombre_object = n / 2;
    w->Tab_Layers.Append(second);
    for (int64_t i = n / 2 + 1; i <= n; ++i)
        w->Liste_Objet(i)->Num_Layer = 1;
    w->Tab_Layers(0)->Fl_Actif = false;
    second->Fl_Actif = true;
    w->Actif_Layer = 1;
    if (grouped) {
        for (int64_t i = 1; i <= n; i += 2) {
            w->Liste_Objet(i)->Num_Group = vk::Array<int64_t> { groupNumber };
            w->Liste_Objet(i)->isGrouped = true;
        }
    }
    // Its box index in step, as the window's first paint leaves it before the user selects.
    w->Index_Des_Boites();
    return w;
}

void selectAll(WDessin& w)
{
    w.Liste_Selected.ResizeTo(0);
    w.Liste_Selected.AppendMade(w.Dim_Liste, [](int64_t k) { return k + 1; });
    for (int64_t i = 1; i <= w.Dim_Liste; ++i)
        w.Liste_Objet(i)->isSelected = true;
    w.NbSelected = w.Dim_Liste;
}

void measure(benchmark::State& state, Leaving leaving)
{
    const vk::Ref<WDessin> made = twoLayers(static_cast<int>(state.range(0)), leaving == Leaving::Group);
    WDessin& w = *made;
    const int64_t staying = leaving == Leaving::Group ? w.Dim_Liste / 2 : w.Dim_Liste - w.Dim_Liste / 2;
    const auto leaves = [&](Objet_Dessin& o) {
        return leaving == Leaving::Group ? o.LastGroupNumber() == groupNumber : o.Num_Layer != 1;
    };
    selectAll(w);
    auto project = [&] {
        switch (leaving) {
        case Leaving::OtherLayers:
            w.Deselect_Object_OnLayer(1);
            break;
        case Leaving::HiddenLayer:
            w.Tab_Layers(0)->Fl_Visible = false;
            w.DeselectionneOnLayerInvisible();
            w.Tab_Layers(0)->Fl_Visible = true;
            break;
        case Leaving::Group:
            w.Deselectionne_Objet(1);
            break;
        }
        if (w.NbSelected != staying)
            state.SkipWithError("the selection did not keep the objects that stay");
    };
    auto floor = [&] {
        std::vector<int64_t> kept;
        kept.reserve(static_cast<size_t>(w.NbSelected));
        for (int64_t j = 1; j <= w.NbSelected; ++j) {
            const int64_t entry = w.Liste_Selected(j);
            Objet_Dessin& o = *w.Liste_Objet(entry);
            if (leaves(o))
                o.isSelected = false;
            else
                kept.push_back(entry);
        }
        if (static_cast<int64_t>(kept.size()) != staying)
            state.SkipWithError("the floor did not keep the objects that stay");
        benchmark::DoNotOptimize(kept.data());
    };
    vkbench::inTurn(state, project, floor, [&] { selectAll(w); });
    state.counters["selected"] = static_cast<double>(w.Dim_Liste);
}

void BM_KeepOneLayersSelectionOverFloor(benchmark::State& state)
{
    measure(state, Leaving::OtherLayers);
}
void BM_HideALayersSelectionOverFloor(benchmark::State& state)
{
    measure(state, Leaving::HiddenLayer);
}
void BM_DeselectAGroupOverFloor(benchmark::State& state)
{
    measure(state, Leaving::Group);
}
BENCHMARK(BM_KeepOneLayersSelectionOverFloor)
    ->Arg(vkbench::generatedCount(100000))
    ->Arg(vkbench::generatedCount(1000000))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HideALayersSelectionOverFloor)
    ->Arg(vkbench::generatedCount(100000))
    ->Arg(vkbench::generatedCount(1000000))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeselectAGroupOverFloor)
    ->Arg(vkbench::generatedCount(100000))
    ->Arg(vkbench::generatedCount(1000000))
    ->Unit(benchmark::kMillisecond);

} // namespace
