// The snap search that runs on every mouse move, on a generated drawing of 100,000 objects:
// over an empty spot (the box index finds no object near it, then the alignment guides), over a
// crossing of two objects with every snap mode on, inside a click sequence (no early end when the
// mouse moves), and the hover search of the pick tools. Then the snap and hover searches with the
// pointer among the 100,000 objects of the full mix (texts, hatches and groups among the
// shapes), beside their floor: a scan of a packed array of the objects' boxes for the point.
// Each checks what the search found: nothing over the empty spot (while the same search finds the
// end of a line), the crossing, and snaps or objects under some of the pointer positions.

#include "BenchDrawing.h"
#include "BenchWindow.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "geometry/core/Geometrie_State.h"
#include "model/boxes/Objet_Rect.h"
#include "model/segments/Objet_Line.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/tools/Tools_Palette.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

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

// Whether the snap search found a point to snap to.
bool search(WDessin& w, double x, double y)
{
    w.Last_Attirant = 0;
    w.Vide_Attir_Points();
    Geometrie::X_Curseur = x;
    Geometrie::Y_Curseur = y;
    const bool found = w.Find_Ancrage(static_cast<int64_t>(x), static_cast<int64_t>(y), true);
    benchmark::DoNotOptimize(found);
    return found;
}

// Whether the hover search found an object under the pointer (it notes the object it found).
bool hover(WDessin& w, double x, double y)
{
    Geometrie::X_Curseur = x;
    Geometrie::Y_Curseur = y;
    benchmark::DoNotOptimize(w.Find_Objet(static_cast<int64_t>(x), static_cast<int64_t>(y), true));
    return w.Last_Attirant > 0;
}

// The search over the empty spot finds nothing, while the same search finds the crossing lines
// at the bottom of the list.
template <class Search> void checkEmptySpot(benchmark::State& state, WDessin& w, Search find)
{
    if (find(w, 4500, 4500))
        state.SkipWithError("the search found something on the empty spot");
    else if (!find(w, 4980, 5000))
        state.SkipWithError("the search does not find the line under the pointer");
}

// Nothing under the cursor: the box index finds no object of either layer near it, then the
// guides.
void BM_SnapSearch_EmptySpot(benchmark::State& state)
{
    const vk::Ref<WDessin> w = generatedDrawing(Nb_Objets);
    w->MMouseDown = state.range(0);
    for (auto _ : state)
        search(*w, 4500, 4500);
    checkEmptySpot(state, *w, search);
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
    for (auto _ : state)
        hover(*w, 4500, 4500);
    checkEmptySpot(state, *w, hover);
}
BENCHMARK(BM_HoverSearch_EmptySpot)->Unit(benchmark::kMicrosecond);

constexpr double Cote_Complet = 4000;

// The full mix on the first layer of a window with the snap settings above.
vk::Ref<WDessin> fullMixDrawing()
{
    const vk::Ref<WDessin> w = generatedDrawing(0);
    Module1::SetPalStandart(); // the texts' colours
    w->Liste_Objet.ResizeTo(0);
    for (const auto& object :
        vkbench::generatedObjects(static_cast<int>(Nb_Objets), Cote_Complet, 20261218, { true, false, true }))
        w->Liste_Objet.Append(object);
    vkbench::countOnFirstLayer(*w);
    w->Tab_Layers(1)->first_object = w->Dim_Liste + 1;
    w->Tab_Layers(1)->nombre_object = 0;
    w->Nb_groupe = vkbench::groupsIn(static_cast<int>(Nb_Objets));
    return w;
}

// Pointer positions spread over the drawing, the same every run.
const std::vector<std::pair<double, double>>& pointerPositions()
{
    static const std::vector<std::pair<double, double>> positions = [] {
        std::mt19937 random(7);
        std::uniform_real_distribution<double> place(0, Cote_Complet);
        std::vector<std::pair<double, double>> made;
        for (int k = 0; k < 64; ++k)
            made.emplace_back(place(random), place(random));
        return made;
    }();
    return positions;
}

// Among the objects, some of the pointer positions find what they look for (the count of the
// searches that did, over the 64 positions, in `found`).
void checkFoundAmong(benchmark::State& state, int64_t found)
{
    state.counters["found_of_64"] = static_cast<double>(found);
    if (found == 0)
        state.SkipWithError("no pointer position among the objects found anything");
}

// How many of the 64 pointer positions the search finds something at.
template <class Search> int64_t foundOver64(Search find)
{
    int64_t found = 0;
    for (const auto& [x, y] : pointerPositions())
        found += find(x, y) ? 1 : 0;
    return found;
}

void BM_SnapSearch_FullMix(benchmark::State& state)
{
    const vk::Ref<WDessin> w = fullMixDrawing();
    w->MMouseDown = 1;
    size_t k = 0;
    for (auto _ : state) {
        const auto& [x, y] = pointerPositions()[k++ % 64];
        search(*w, x, y);
    }
    checkFoundAmong(state, foundOver64([&](double x, double y) { return search(*w, x, y); }));
}
BENCHMARK(BM_SnapSearch_FullMix)->Unit(benchmark::kMicrosecond);

void BM_HoverSearch_FullMix(benchmark::State& state)
{
    const vk::Ref<WDessin> w = fullMixDrawing();
    w->MMouseDown = 1;
    size_t k = 0;
    for (auto _ : state) {
        const auto& [x, y] = pointerPositions()[k++ % 64];
        hover(*w, x, y);
    }
    checkFoundAmong(state, foundOver64([&](double x, double y) { return hover(*w, x, y); }));
}
BENCHMARK(BM_HoverSearch_FullMix)->Unit(benchmark::kMicrosecond);

// The floor: every packed box tested for the pointer with the layer pass's reach.
void BM_Floor_SnapBoxScan(benchmark::State& state)
{
    struct Box {
        double minX, minY, maxX, maxY;
    };
    std::vector<Box> boxes;
    {
        const vk::Ref<WDessin> w = fullMixDrawing();
        for (int64_t i = 1; i <= w->Dim_Liste; ++i) {
            const Objet_Dessin& o = *w->Liste_Objet(i);
            boxes.push_back({ o.Min_x, o.Min_y, o.Max_x, o.Max_y });
        }
    }
    const double t = 8 * 4 * 2 / 8.0;
    const auto near = [&](double x, double y) {
        int64_t count = 0;
        for (const Box& b : boxes)
            count += x >= b.minX - t && x <= b.maxX + t && y >= b.minY - t && y <= b.maxY + t;
        benchmark::DoNotOptimize(count);
        return count > 0;
    };
    size_t k = 0;
    for (auto _ : state) {
        const auto& [x, y] = pointerPositions()[k++ % 64];
        near(x, y);
    }
    checkFoundAmong(state, foundOver64(near));
}
BENCHMARK(BM_Floor_SnapBoxScan)->Unit(benchmark::kMicrosecond);

} // namespace
