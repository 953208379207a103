// The drawing tools on a generated drawing of 100,000 objects: one drag step of the rubber band,
// the release that files a new object into a layer at the front of the list, and the thinning of
// a long freehand stroke.

#include "BenchWindow.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "drawing/tools/Tool_Geometry.h"
#include "geometry/core/Geometrie_State.h"
#include "model/boxes/Objet_Rect.h"
#include "model/layers/Layer.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/ui/Ui.h"

#include <QPointF>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const int64_t Nb_Objets = vkbench::generatedCount(100000);

// The generated drawing: rectangles split over two layers, the first one active, so a new object
// is filed in front of every object of the second.
vk::Ref<WDessin> generatedDrawing()
{
    return vkbench::twoLayerWindow(Nb_Objets, vkbench::TwoLayerKinds::Rectangles);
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

// One drag step of the rectangle being drawn, the pointer alternating between two places 60
// pixels apart: far enough for the snap of the objects around each to catch a point of its own,
// so that every step reshapes the rectangle (two pixels apart, both caught the same point, and
// every step after the first stopped at the unchanged corner).
void BM_DragStep(benchmark::State& state)
{
    const vk::Ref<WDessin> w = generatedDrawing();
    pressRectangle(*w, 100, 100);
    if (w->Dim_Liste != Nb_Objets + 1)
        state.SkipWithError("the press made no rectangle");
    // The first step of a drag only records where it starts.
    w->DoMouseDrag(150, 150);
    const auto place = [](int64_t step) { return 200 + 60 * (step & 1); };
    int64_t step = 0;
    for (auto _ : state)
        w->DoMouseDrag(place(step++), 150);
    // The corner follows the pointer to each of the two places, caught by the snap there.
    const Objet_Dessin& drawn = *w->Liste_Objet(w->Dim_Liste);
    const auto cornerAt = [&](int64_t x) {
        w->DoMouseDrag(x, 150);
        return QPointF(drawn.LPointsX(1), drawn.LPointsY(1));
    };
    const QPointF first = cornerAt(place(0));
    const QPointF second = cornerAt(place(1));
    if (first == QPointF(100, 100) || first == second)
        state.SkipWithError("the rectangle does not follow the pointer");
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMicrosecond);

// The release of a rectangle: filed in front of the 50,000 objects of the second layer, with its
// undo snapshot. The object is taken out again between iterations, untimed.
void BM_ReleaseFiling(benchmark::State& state)
{
    const vk::Ref<WDessin> w = generatedDrawing();
    for (auto _ : state) {
        state.PauseTiming();
        pressRectangle(*w, 100, 100);
        w->DoMouseDrag(150, 120);
        w->DoMouseDrag(200, 150);
        state.ResumeTiming();
        w->DoMouseUp(200, 150);
        state.PauseTiming();
        if (w->NbSelected != 1 || w->Dim_Liste != Nb_Objets + 1) {
            state.SkipWithError("the release filed no rectangle");
            break;
        }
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
        state.PauseTiming();
        // Points went, the two ends stayed.
        const bool thinned
            = x.Count() < p && x.Count() == y.Count() && x(0) == 0 && x(x.LastIndex()) == p - 1;
        state.ResumeTiming();
        if (!thinned) {
            state.SkipWithError("the stroke was not thinned");
            break;
        }
    }
    state.SetComplexityN(p);
}
BENCHMARK(BM_PencilThinning)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

} // namespace
