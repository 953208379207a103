// The drawing tools on a generated drawing of 100,000 objects: one drag step of the rubber band,
// the release that files a new object into a layer at the front of the list, and the thinning of
// a long freehand stroke.

#include "BenchSupport.h"

#include "app/Data_Prefs.h"
#include "common/Module1_Globals.h"
#include "drawing/Tool_Geometry.h"
#include "drawing/WDessin.h"
#include "geometry/Geometrie_State.h"
#include "model/Layer.h"
#include "model/Objet_Rect.h"
#include "palettes/Edit_Palette.h"
#include "palettes/Tools_Palette.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "platform/Ui.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int64_t Nb_Objets = 100000;

// A drawing window holding `count` rectangles, split over two layers; the first layer is active,
// so a new object is filed in front of every object of the second.
std::shared_ptr<WDessin> generatedDrawing(int64_t count)
{
    vkbench::ensureApplication();
    Module1::Cree_Reglages_Par_Defaut();
    Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
    Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make();
    Module1::Palette_Edit = vk::Ref<Edit_Palette>::make();
    auto w = std::make_shared<WDessin>();
    Module1::Dessin_Courant = w;
    w->Init_Dessin(true);
    w->Coef_Zoom = 1;
    w->deltax = w->deltay = 0;
    w->Tab_Layers.RemoveAll();
    for (int64_t k = 0; k < 2; ++k) {
        auto layer = std::make_shared<Layer>();
        layer->Init(1.0, QStringLiteral("L%1").arg(k));
        layer->first_object = 1 + k * (count / 2);
        layer->nombre_object = count / 2;
        layer->Fl_Actif = k == 0;
        w->Tab_Layers.Append(layer);
    }
    w->Actif_Layer = 0;
    for (int64_t i = 0; i < count; ++i) {
        auto rect = std::make_shared<Objet_Rect>();
        const double x = (i * 37) % 4000, y = (i * 53) % 3000;
        rect->LPointsX(0) = x;
        rect->LPointsY(0) = y;
        rect->LPointsX(1) = x + 20;
        rect->LPointsY(1) = y + 15;
        rect->Num_Layer = i < count / 2 ? 0 : 1;
        rect->Min_Max();
        w->Liste_Objet.Append(rect);
    }
    w->Dim_Liste = count;
    return w;
}

// Presses with the rectangle tool at (x, y) of the canvas.
void pressRectangle(WDessin& w, int64_t x, int64_t y)
{
    Module1::Palette_Outils->Tool_Selected = 3;
    Geometrie::X_Curseur = static_cast<double>(x);
    Geometrie::Y_Curseur = static_cast<double>(y);
    Module1::XClic = static_cast<double>(x);
    Module1::YClic = static_cast<double>(y);
    Module1::X_Precedent = Module1::Y_Precedent = -1;
    w.MMouseDown = 1;
    Module1::Fl_Action_En_Cours = true;
    w.ClicWithDraw();
}

// One drag step of the rectangle being drawn, the pointer alternating between two pixels.
void BM_DragStep(benchmark::State& state)
{
    const std::shared_ptr<WDessin> w = generatedDrawing(Nb_Objets);
    pressRectangle(*w, 100, 100);
    int64_t step = 0;
    for (auto _ : state) {
        w->DoMouseDrag(200 + (step & 1), 150);
        ++step;
    }
    benchmark::DoNotOptimize(w->Liste_Objet(w->Dim_Liste)->Max_x);
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMicrosecond);

// The release of a rectangle: filed in front of the 50,000 objects of the second layer, with its
// undo snapshot. The object is taken out again between iterations, untimed.
void BM_ReleaseFiling(benchmark::State& state)
{
    const std::shared_ptr<WDessin> w = generatedDrawing(Nb_Objets);
    for (auto _ : state) {
        state.PauseTiming();
        pressRectangle(*w, 100, 100);
        w->DoMouseDrag(150, 120);
        w->DoMouseDrag(200, 150);
        state.ResumeTiming();
        w->DoMouseUp(200, 150);
        state.PauseTiming();
        const int64_t filed = w->Liste_Selected(1);
        w->Delete_Objet(filed, true);
        w->Array_UndoData.ResizeTo(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReleaseFiling)->Unit(benchmark::kMicrosecond);

// The thinning of a freehand stroke of p points (one per drag event).
void BM_PencilThinning(benchmark::State& state)
{
    const int64_t p = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        vk::Array<double> x, y;
        for (int64_t i = 0; i < p; ++i) {
            x.Append(static_cast<double>(i));
            y.Append(static_cast<double>((i * 7) % 3)); // a wobbly, mostly straight stroke
        }
        state.ResumeTiming();
        Outils::Amincit_Trait(x, y, 10.0);
        benchmark::DoNotOptimize(x.LastIndex());
    }
    state.SetComplexityN(p);
}
BENCHMARK(BM_PencilThinning)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

} // namespace
