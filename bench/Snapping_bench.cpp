// The snap search that runs on every mouse move, on a generated drawing of 100,000 objects:
// over an empty spot (every object is asked once, then the alignment guides), over a crossing of
// two objects with every snap mode on, inside a click sequence (no early end when the mouse
// moves), and the hover search of the pick tools.

#include "BenchWindow.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "geometry/core/Geometrie_State.h"
#include "model/segments/Objet_Line.h"
#include "model/boxes/Objet_Rect.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/tools/Tools_Palette.h"
#include "palettes/attributes/Attribut_Palette.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const int64_t Nb_Objets = vkbench::generatedCount(100000);

// Rectangles and lines spread over 4000 x 3000 units in two visible layers, the first active.
vk::Ref<WDessin> generatedDrawing(int64_t count)
{
    const vk::Ref<WDessin> w = vkbench::twoLayerWindow(count, vkbench::TwoLayerKinds::RectanglesAndLines);
    w->sensitivity = 4;
    w->AccrocheCarre = 100;
    w->Fl_AttirWALayers = true;
    // Two lines crossing at (5000, 5000), away from the rest, at the bottom of the list.
    for (const auto& [x1, y1, x2, y2] :
        { std::array { 4980.0, 5000.0, 5020.0, 5000.0 }, std::array { 5000.0, 4980.0, 5000.0, 5020.0 } }) {
        auto line = std::make_shared<Objet_Line>();
        line->LPointsX(0) = x1;
        line->LPointsY(0) = y1;
        line->LPointsX(1) = x2;
        line->LPointsY(1) = y2;
        line->Num_Layer = 0;
        line->Min_Max();
        w->Liste_Objet.Insert(1, line);
        w->Dim_Liste += 1;
        w->Tab_Layers(0)->nombre_object += 1;
        w->Tab_Layers(1)->first_object += 1;
    }
    Module1::Palette_Outils->Tool_Selected = 2;
    Module1::Fl_Attir_Extremite = true;
    Module1::Fl_Attir_Centre = true;
    Module1::Fl_Attir_Intersection = true;
    Module1::Fl_Attir_Perpendiculaire = false;
    Module1::Fl_Attir_Tangente = false;
    return w;
}

void search(WDessin& w, double x, double y)
{
    w.Last_Attirant = 0;
    w.Vide_Attir_Points();
    Geometrie::X_Curseur = x;
    Geometrie::Y_Curseur = y;
    benchmark::DoNotOptimize(w.Find_Ancrage(static_cast<int64_t>(x), static_cast<int64_t>(y), true));
}

// Nothing under the cursor: every object of both layers is asked, then the guides.
void BM_SnapSearch_EmptySpot(benchmark::State& state)
{
    const vk::Ref<WDessin> w = generatedDrawing(Nb_Objets);
    w->MMouseDown = state.range(0);
    for (auto _ : state)
        search(*w, 4500, 4500);
}
BENCHMARK(BM_SnapSearch_EmptySpot)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The crossing of the two lines at the bottom of the list: the whole layer pass, then the
// crossing search of the first line hit against every object.
void BM_SnapSearch_Crossing(benchmark::State& state)
{
    const vk::Ref<WDessin> w = generatedDrawing(Nb_Objets);
    Module1::Fl_Attir_Extremite = false;
    Module1::Fl_Attir_Centre = false;
    w->MMouseDown = state.range(0);
    for (auto _ : state)
        search(*w, 5002, 5001);
    if (w->type_Attirance != 4)
        state.SkipWithError("no crossing found");
}
BENCHMARK(BM_SnapSearch_Crossing)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The hover search of the arrow tool over an empty spot.
void BM_HoverSearch_EmptySpot(benchmark::State& state)
{
    const vk::Ref<WDessin> w = generatedDrawing(Nb_Objets);
    for (auto _ : state) {
        Geometrie::X_Curseur = 4500;
        Geometrie::Y_Curseur = 4500;
        benchmark::DoNotOptimize(w->Find_Objet(4500, 4500, true));
    }
}
BENCHMARK(BM_HoverSearch_EmptySpot)->Unit(benchmark::kMicrosecond);

} // namespace
