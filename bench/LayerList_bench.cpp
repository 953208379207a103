// A drawing of 100,000 objects on 20 layers: rebuilding the object list in layer order, placing
// appended objects in their layers' runs, placing a tool's new object, counting the placed
// objects, renumbering the groups, deleting a layer, building a polygon point by point (as the
// importers do) and clipping texture segments to a many-sided outline. Each checks the list it
// leaves: every object in its layer's run, the runs one after the other, the count, the groups,
// the layers, the points, the clipped pieces.

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/pointlists/Objet_Polygon.h"

#include "BenchWindow.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <set>
#include <utility>

namespace {

const int objectCount = vkbench::generatedCount(100000);
constexpr int layerCount = 20;

void lines(WDessin& w, int count, std::mt19937& random, bool selected = false)
{
    std::uniform_int_distribution<int> layer(0, layerCount - 1);
    std::uniform_real_distribution<double> place(0, 4000);
    const int64_t active = w.Actif_Layer;
    for (int i = 0; i < count; ++i) {
        w.Actif_Layer = layer(random);
        const double x = place(random), y = place(random);
        w.Add_Line(x, y, x + 10, y + 5, 1, 7, selected, false, false, 100);
    }
    w.Actif_Layer = active;
}

// A drawing whose objects were appended on random layers, as a file is read.
std::unique_ptr<WDessin> unordered()
{
    auto w = vkbench::layeredWindow(layerCount);
    std::mt19937 random(20261218);
    lines(*w, objectCount, random);
    return w;
}

// Every object of the list lies in the run of its layer, the runs follow each other in layer
// order from the list's start and together count the whole list.
bool inLayerOrder(WDessin& w)
{
    int64_t next = 1;
    for (int64_t layer = 0; layer <= w.Tab_Layers.LastIndex(); ++layer) {
        const Layer& run = *w.Tab_Layers(layer);
        if (run.first_object != next && run.nombre_object > 0)
            return false;
        for (int64_t i = run.first_object; i < run.first_object + run.nombre_object; ++i)
            if (w.Liste_Objet(i)->Num_Layer != layer)
                return false;
        next += run.nombre_object;
    }
    return next == w.Dim_Liste + 1 && w.ObjetsHierarchises() == w.Dim_Liste;
}

void checkInLayerOrder(benchmark::State& state, WDessin& w)
{
    if (!inLayerOrder(w))
        state.SkipWithError("the list is not in layer order");
}

void BM_Ordonne_Liste(benchmark::State& state)
{
    auto w = unordered();
    if (inLayerOrder(*w))
        state.SkipWithError("the drawing to order was in order already");
    for (auto _ : state) {
        w->Ordonne_Liste();
        benchmark::DoNotOptimize(w->Liste_Objet(1));
    }
    checkInLayerOrder(state, *w);
}
BENCHMARK(BM_Ordonne_Liste)->Unit(benchmark::kMillisecond);

// An editing command that made 100 objects on random layers places them.
void BM_Hierarchise_Objets(benchmark::State& state)
{
    auto w = unordered();
    w->Ordonne_Liste();
    std::mt19937 random(7);
    lines(*w, 100, random);
    int64_t missed = 0;
    for (auto _ : state) {
        w->Hierarchise_Objets(w->ObjetsHierarchises() + 1);
        state.PauseTiming();
        missed += inLayerOrder(*w) ? 0 : 1;
        lines(*w, 100, random);
        state.ResumeTiming();
    }
    if (missed > 0)
        state.SkipWithError("the new objects were not placed in their layers");
}
BENCHMARK(BM_Hierarchise_Objets)->Unit(benchmark::kMillisecond);

// A drawing tool's mouse-up places its new object at the end of the active layer.
void BM_Update_Tab_Layers(benchmark::State& state)
{
    auto w = unordered();
    w->Ordonne_Liste();
    w->Actif_Layer = 3;
    const Layer& active = *w->Tab_Layers(3);
    int64_t missed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w->Deselect_All(true);
        w->Add_Line(1, 1, 20, 20, 1, 7, true, false, false, 100);
        state.ResumeTiming();
        w->Update_Tab_Layers(false);
        state.PauseTiming();
        // The new object ends the active layer's run, and every object is counted in a run.
        const int64_t last = active.first_object + active.nombre_object - 1;
        missed += w->Liste_Objet(last)->isSelected && w->ObjetsHierarchises() == w->Dim_Liste ? 0 : 1;
        state.ResumeTiming();
    }
    if (missed > 0)
        state.SkipWithError("the new object was not placed at the end of the active layer");
    checkInLayerOrder(state, *w);
}
BENCHMARK(BM_Update_Tab_Layers)->Unit(benchmark::kMicrosecond);

// 10,000 objects appended and selected (a paste) go to the end of the active layer's run, ahead
// of the 90,000 objects of the layers after it; taking them out of the list and putting them in
// one at a time moved the rest of the list once for each of them.
void BM_Update_Tab_Layers_Many(benchmark::State& state)
{
    const int moved = vkbench::generatedCount(10000);
    std::unique_ptr<WDessin> w;
    int64_t missed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w = unordered();
        w->Ordonne_Liste();
        w->Actif_Layer = 1;
        w->Deselect_All(true);
        for (int i = 0; i < moved; ++i)
            w->Add_Line(i, 1, i + 20, 20, 1, 7, true, false, false, 100);
        state.ResumeTiming();
        w->Update_Tab_Layers(false);
        state.PauseTiming();
        const Layer& layer = *w->Tab_Layers(1);
        const int64_t last = layer.first_object + layer.nombre_object - 1;
        missed += w->Liste_Objet(last)->isSelected && w->Liste_Selected(moved) == last
                && w->ObjetsHierarchises() == w->Dim_Liste
            ? 0
            : 1;
        state.ResumeTiming();
    }
    if (missed > 0)
        state.SkipWithError("the pasted objects were not placed at the end of the active layer");
    checkInLayerOrder(state, *w);
}
BENCHMARK(BM_Update_Tab_Layers_Many)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ObjetsHierarchises(benchmark::State& state)
{
    auto w = unordered();
    w->Ordonne_Liste();
    for (auto _ : state)
        benchmark::DoNotOptimize(w->ObjetsHierarchises());
    if (w->ObjetsHierarchises() != w->Dim_Liste || w->Dim_Liste != objectCount)
        state.SkipWithError("the count is not the drawing's");
}
BENCHMARK(BM_ObjetsHierarchises);

// After a file is read: one object in three grouped, two levels deep.
void BM_Renum_Decompos_Groupe(benchmark::State& state)
{
    auto w = unordered();
    w->Ordonne_Liste();
    // Each group of a layer gets its own number.
    std::set<std::pair<int64_t, int64_t>> groups;
    for (int64_t i = 1; i <= w->Dim_Liste; i += 3) {
        Objet_Dessin& o = *w->Liste_Objet(i);
        o.isGrouped = true;
        for (const int64_t g : { i % 5000 + 1, i % 700 + 9000 }) {
            o.Num_Group.Append(g);
            groups.insert({ o.Num_Layer, g });
        }
    }
    for (auto _ : state) {
        w->Nb_groupe = 0;
        w->Renum_Decompos_Groupe();
    }
    // The first grouped object's groups come first.
    const Objet_Dessin& first = *w->Liste_Objet(1);
    if (w->Nb_groupe != static_cast<int64_t>(groups.size())
        || first.Num_Group(first.Num_Group.LastIndex() - 1) != 1
        || first.Num_Group(first.Num_Group.LastIndex()) != 2)
        state.SkipWithError("the groups were not renumbered");
}
BENCHMARK(BM_Renum_Decompos_Groupe)->Unit(benchmark::kMillisecond);

// A layer of about 5,000 objects goes, with the 95,000 others renumbered.
void BM_Delete_Layer(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto w = unordered();
        w->Ordonne_Liste();
        state.ResumeTiming();
        w->Delete_Layer(5, false);
        state.PauseTiming();
        if (w->Tab_Layers.Count() != layerCount - 1 || w->Dim_Liste >= objectCount || !inLayerOrder(*w)) {
            state.SkipWithError("the layer did not go with its objects");
            break;
        }
        w.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Delete_Layer)->Unit(benchmark::kMillisecond)->Iterations(5);

// An import builds a polygon of 100,000 vertices one point at a time.
void BM_Add_PointToPolygon(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto w = vkbench::layeredWindow(layerCount);
        state.ResumeTiming();
        w->Add_Polygon(0, 0, 1, 7, 7, false, false, 100, 100);
        for (int i = 1; i < objectCount; ++i)
            w->Add_PointToPolygon(std::cos(i * 0.001) * i, std::sin(i * 0.001) * i);
        state.PauseTiming();
        if (w->Liste_Objet(w->Dim_Liste)->LPointsX.Count() != objectCount) {
            state.SkipWithError("the polygon did not take every point");
            break;
        }
        w.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Add_PointToPolygon)->Unit(benchmark::kMillisecond)->Iterations(3);

// One texture fill cell row: 1,000 segments clipped to a 1,000-sided outline (both scale with
// the generated drawing when the run asks for a smaller one).
void BM_TextureClipPolygon(benchmark::State& state)
{
    const int n = objectCount / 100;
    auto w = vkbench::layeredWindow(layerCount);
    auto polygon = std::make_shared<Objet_Polygon>();
    polygon->Constructor(nullptr);
    polygon->LPointsX.RemoveAll();
    polygon->LPointsY.RemoveAll();
    for (int i = 0; i < n; ++i) {
        const double a = i * 2 * M_PI / n, r = 500 + (i % 2) * 40;
        polygon->LPointsX.Append(std::cos(a) * r);
        polygon->LPointsY.Append(std::sin(a) * r);
    }
    polygon->Min_Max();
    Geometrie::Construc_TabEquaDroite(polygon->LPointsX, polygon->LPointsY);
    int64_t pieces = 0;
    for (auto _ : state) {
        for (int k = 0; k < n; ++k)
            w->AddToTextureWithPolygon(polygon, -600, k * 1000.0 / n - 500.5, 600, k * 1000.0 / n - 499.5);
        pieces = Module1::Tab_Texture_X.Count();
        Module1::Tab_Texture_X.RemoveAll();
        Module1::Tab_Texture_Y.RemoveAll();
    }
    // Each segment crosses the outline: at least one piece inside it each.
    state.counters["pieces"] = static_cast<double>(pieces);
    if (pieces < 2 * n)
        state.SkipWithError("the segments were not clipped to the outline");
}
BENCHMARK(BM_TextureClipPolygon)->Unit(benchmark::kMillisecond);

} // namespace
