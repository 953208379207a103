// A drawing of 100,000 objects on 20 layers: rebuilding the object list in layer order, placing
// appended objects in their layers' runs, placing a tool's new object, counting the placed
// objects, renumbering the groups, deleting a layer, building a polygon point by point (as the
// importers do) and clipping texture segments to a many-sided outline.

#include "app/settings/Data_Prefs.h"
#include "common/Module1_Globals.h"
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

void BM_Ordonne_Liste(benchmark::State& state)
{
    auto w = unordered();
    for (auto _ : state) {
        w->Ordonne_Liste();
        benchmark::DoNotOptimize(w->Liste_Objet(1));
    }
}
BENCHMARK(BM_Ordonne_Liste)->Unit(benchmark::kMillisecond);

// An editing command that made 100 objects on random layers places them.
void BM_Hierarchise_Objets(benchmark::State& state)
{
    auto w = unordered();
    w->Ordonne_Liste();
    std::mt19937 random(7);
    for (auto _ : state) {
        state.PauseTiming();
        lines(*w, 100, random);
        state.ResumeTiming();
        w->Hierarchise_Objets(w->ObjetsHierarchises() + 1);
    }
}
BENCHMARK(BM_Hierarchise_Objets)->Unit(benchmark::kMillisecond);

// A drawing tool's mouse-up places its new object at the end of the active layer.
void BM_Update_Tab_Layers(benchmark::State& state)
{
    auto w = unordered();
    w->Ordonne_Liste();
    w->Actif_Layer = 3;
    for (auto _ : state) {
        state.PauseTiming();
        w->Deselect_All(true);
        w->Add_Line(1, 1, 20, 20, 1, 7, true, false, false, 100);
        state.ResumeTiming();
        w->Update_Tab_Layers(false);
    }
}
BENCHMARK(BM_Update_Tab_Layers)->Unit(benchmark::kMicrosecond);

void BM_ObjetsHierarchises(benchmark::State& state)
{
    auto w = unordered();
    w->Ordonne_Liste();
    for (auto _ : state)
        benchmark::DoNotOptimize(w->ObjetsHierarchises());
}
BENCHMARK(BM_ObjetsHierarchises);

// After a file is read: one object in three grouped, two levels deep.
void BM_Renum_Decompos_Groupe(benchmark::State& state)
{
    auto w = unordered();
    w->Ordonne_Liste();
    for (int64_t i = 1; i <= w->Dim_Liste; i += 3) {
        Objet_Dessin& o = *w->Liste_Objet(i);
        o.isGrouped = true;
        o.Num_Group.Append(i % 5000 + 1);
        o.Num_Group.Append(i % 700 + 9000);
    }
    for (auto _ : state) {
        w->Nb_groupe = 0;
        w->Renum_Decompos_Groupe();
    }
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
    for (auto _ : state) {
        for (int k = 0; k < n; ++k)
            w->AddToTextureWithPolygon(polygon, -600, k * 1000.0 / n - 500.5, 600, k * 1000.0 / n - 499.5);
        Module1::Tab_Texture_X.RemoveAll();
        Module1::Tab_Texture_Y.RemoveAll();
    }
}
BENCHMARK(BM_TextureClipPolygon)->Unit(benchmark::kMillisecond);

} // namespace
