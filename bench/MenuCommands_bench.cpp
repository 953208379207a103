// The drawing window's menu commands on a drawing of 100,000 objects on 20 layers: moving the
// objects of an import to the end of the active layer, the size estimate of a large imported
// picture, and the name proposed for a new view among many stored views.

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "drawing/render/View_stored.h"
#include "model/layers/Layer.h"
#include "platform/graphics/Picture.h"

#include "BenchWindow.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const int objectCount = vkbench::generatedCount(100000);
constexpr int layerCount = 20;

std::unique_ptr<WDessin> window()
{
    auto w = vkbench::layeredWindow(layerCount);
    for (int i = 0; i < objectCount; ++i) {
        w->Actif_Layer = i % layerCount;
        w->Add_Line(i, 0, i + 10, 5, 1, 7, false, false, false, 100);
    }
    w->Ordonne_Liste();
    return w;
}

// An import of `range(0)` objects into the first layer: they are appended selected, then moved
// in one splice past the first layer's objects, where each run checks them.
void BM_Import_Into_Active_Layer(benchmark::State& state)
{
    auto w = window();
    const auto count = static_cast<int>(state.range(0));
    const Layer& first = *w->Tab_Layers(0);
    const int64_t before = first.nombre_object;
    int64_t missed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w->Deselect_All(true);
        w->Actif_Layer = 0;
        for (int i = 0; i < count; ++i)
            w->Add_Line(i, 50, i + 10, 55, 1, 7, true, false, false, 100);
        state.ResumeTiming();
        w->Range_Nouveaux_Dans_Layer_Actif();
        state.PauseTiming();
        // The imported objects end the first layer's run, and the selection follows them there.
        const int64_t end = first.first_object + first.nombre_object;
        bool placed = first.nombre_object == before + count && w->NbSelected == count;
        for (int64_t k = 1; placed && k <= w->NbSelected; ++k)
            placed = w->Liste_Selected(k) >= end - count && w->Liste_Selected(k) < end
                && w->Liste_Objet(w->Liste_Selected(k))->isSelected;
        missed += placed ? 0 : 1;
        // Back to 100,000 objects: the imported ones are removed again.
        for (int k = w->NbSelected; k >= 1; --k)
            w->Liste_Objet.Remove(w->Liste_Selected(k));
        w->Dim_Liste = w->Liste_Objet.LastIndex();
        w->Tab_Layers(0)->nombre_object -= w->NbSelected;
        for (int64_t i = 1; i <= w->Tab_Layers.LastIndex(); ++i)
            w->Tab_Layers(i)->first_object -= w->NbSelected;
        w->NbSelected = 0;
        w->Liste_Selected.ResizeTo(0);
        state.ResumeTiming();
    }
    if (missed > 0)
        state.SkipWithError("the imported objects were not moved to the end of the active layer");
}
BENCHMARK(BM_Import_Into_Active_Layer)->Arg(1)->Arg(1000)->Iterations(20)->Unit(benchmark::kMillisecond);

// The size shown before a 24-megapixel photo is stored: PNG, then Base64 (a photo a hundred times
// smaller in the quick check with a small drawing).
void BM_Taille_Picture_Ko(benchmark::State& state)
{
    vkbench::ensureApplication();
    const bool quick = objectCount < 100000;
    const auto picture = vk::Picture::Create(quick ? 600 : 6000, quick ? 400 : 4000, 24);
    int64_t size = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(size = WDessin::Taille_Picture_Ko(*picture));
    if (size <= 0)
        state.SkipWithError("the picture was given no size");
}
BENCHMARK(BM_Taille_Picture_Ko)->Unit(benchmark::kMillisecond)->Iterations(2);

// The worst case of the view-name proposal: every bump meets the taken name last.
void BM_Nom_Vue_Proposee(benchmark::State& state)
{
    vkbench::ensureApplication();
    WDessin w;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 2 * count; i > count; --i) {
        auto view = std::make_shared<View_stored>();
        view->name_view = QStringLiteral("View %1").arg(i);
        w.Views_stored.Append(view);
    }
    QString name;
    for (auto _ : state)
        benchmark::DoNotOptimize(name = w.Nom_Vue_Proposee());
    if (name.isEmpty())
        state.SkipWithError("no view name was proposed");
}
BENCHMARK(BM_Nom_Vue_Proposee)->Arg(10)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
