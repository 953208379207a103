// The parallels of a closed polygon of 10,000 points (a wavy ring, so that no two edges run
// in one direction), alone in a drawing:
// - BM_PolygonParallels: one copy on each side through the dispatcher, as the Parallels command
//   and the parallels tool's click make them (the copies taken out again after each round);
// - BM_PolygonDragStep: one step of the parallels tool's dynamic drag on it: the previous
//   step's parallel removed, the cursor's side found inside the outline, one parallel made.

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "model/layers/Layer.h"
#include "model/pointlists/Objet_Polygon.h"
#include "platform/base/Exceptions.h"

#include "BenchSupport.h"
#include "BenchWindow.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

const int pointCount = vkbench::generatedCount(10000);

WDessin& window()
{
    static vk::Ref<WDessin> made_;
    if (made_)
        return *made_;
    vkbench::ensureProgram();
    vkbench::readyDrawingSettings();
    made_ = Module1::New_Dessin(false, true);
    if (!made_)
        throw vk::RuntimeException(QStringLiteral("The benchmark's drawing window could not be made"));
    WDessin& w = *made_;
    auto ring = vk::Ref<Objet_Polygon>::make();
    ring->Constructor(nullptr);
    ring->LPointsX.RemoveAll();
    ring->LPointsY.RemoveAll();
    for (int i = 0; i < pointCount; ++i) {
        const double a = 2 * M_PI * i / pointCount;
        const double r = 1000 + 20 * std::sin(40 * a);
        ring->LPointsX.Append(2000 + r * std::cos(a));
        ring->LPointsY.Append(2000 + r * std::sin(a));
    }
    ring->LPointsX.Append(ring->LPointsX(0));
    ring->LPointsY.Append(ring->LPointsY(0));
    ring->Num_Layer = w.Actif_Layer;
    ring->Min_Max();
    w.Liste_Objet.ResizeTo(0);
    w.Liste_Objet.Append(ring.shared());
    w.Dim_Liste = 1;
    w.Tab_Layers(w.Actif_Layer)->nombre_object = 1;
    return w;
}

void BM_PolygonParallels(benchmark::State& state)
{
    WDessin& w = window();
    w.Liste_Selected.ResizeTo(0);
    w.Liste_Selected.Append(1);
    w.NbSelected = 1;
    for (auto _ : state) {
        w.DoParallele(1, 5, 1, 5);
        if (w.Dim_Liste != 3)
            state.SkipWithError("the parallels were not made");
        w.Liste_Objet.ResizeTo(1);
        w.Dim_Liste = 1;
    }
    w.NbSelected = 0;
    w.Liste_Selected.ResizeTo(0);
    state.counters["points"] = pointCount + 1;
}
BENCHMARK(BM_PolygonParallels)->Unit(benchmark::kMillisecond);

void BM_PolygonDragStep(benchmark::State& state)
{
    WDessin& w = window();
    Module1::Type_Offset = 0;
    Module1::Nb_Offset = 1;
    w.Ref_Perp = 1;
    int n = 0;
    for (auto _ : state) {
        // The cursor moves about inside the ring, a little nearer the outline at each step.
        w.DoMouseDrag_Para(2000 + 900 + (n++ % 50), 2000);
        if (w.Dim_Liste != 2)
            state.SkipWithError("the step showed no parallel");
    }
    w.Liste_Objet.ResizeTo(1);
    w.Dim_Liste = 1;
    w.Ref_Perp = 0;
    state.counters["points"] = pointCount + 1;
}
BENCHMARK(BM_PolygonDragStep)->Unit(benchmark::kMillisecond);

} // namespace
