// Cutting lines with an object over a whole drawing: 20,000 lines cut by the outline of a
// polygon of 1,000 edges, every line on a visible layer taking part and the pieces inside going,
// then the pieces filed into their layer. The edge table is built once for the pass; the lines
// that go leave the list in one pass over it.

#include "BenchWindow.h"

#include "drawing/WDessin.h"
#include "model/layers/Layer.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/segments/Objet_Line.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

const int64_t Nb_Lignes = vkbench::generatedCount(20000);
constexpr int Nb_Cotes = 1000;

// The polygon (a ring of 1,000 points about the middle of the drawing, its closing edge back to
// the first point making the thousandth edge) and the lines, slanted, spread over 4000 x 3000,
// all on the first layer and selected with the polygon.
void layDrawing(WDessin& w)
{
    w.Liste_Objet.ResizeTo(0);
    auto polygon = std::make_shared<Objet_Polygon>();
    polygon->LPointsX.ResizeTo(Nb_Cotes - 1);
    polygon->LPointsY.ResizeTo(Nb_Cotes - 1);
    for (int k = 0; k < Nb_Cotes; ++k) {
        const double a = 2 * M_PI * k / Nb_Cotes;
        // A wavy ring, so that lines cross it more than twice.
        const double r = 1200 + 150 * std::sin(7 * a);
        polygon->LPointsX(k) = 2000 + r * std::cos(a);
        polygon->LPointsY(k) = 1500 + r * std::sin(a);
    }
    polygon->Num_Layer = 0;
    polygon->Min_Max();
    w.Liste_Objet.Append(polygon);
    for (int64_t i = 0; i < Nb_Lignes; ++i) {
        auto line = std::make_shared<Objet_Line>();
        const double x = (i * 37) % 3400, y = (i * 53) % 3000;
        line->LPointsX(0) = x;
        line->LPointsY(0) = y;
        line->LPointsX(1) = x + 600;
        line->LPointsY(1) = y + 41;
        line->Num_Layer = 0;
        line->Min_Max();
        w.Liste_Objet.Append(line);
    }
    vkbench::countOnFirstLayer(w);
    w.Tab_Layers(1)->first_object = w.Dim_Liste + 1;
    w.Tab_Layers(1)->nombre_object = 0;
    w.Liste_Selected.ResizeTo(0);
    for (const int64_t i : { int64_t(1), int64_t(2) }) {
        w.Liste_Objet(i)->isSelected = true;
        w.Liste_Selected.Append(i);
    }
    w.NbSelected = 2;
}

void BM_CutLinesWithPolygon_AllLines(benchmark::State& state)
{
    const vk::Ref<WDessin> w = vkbench::twoLayerWindow(0, vkbench::TwoLayerKinds::Rectangles);
    int64_t pieces = 0;
    for (auto _ : state) {
        state.PauseTiming();
        layDrawing(*w);
        state.ResumeTiming();
        w->CutLineswithRO(true, true, false, false);
        const int64_t filed = w->ObjetsHierarchises();
        if (filed < w->Dim_Liste)
            w->Hierarchise_Objets(filed + 1);
        state.PauseTiming();
        pieces = w->Dim_Liste - 1;
        if (w->ObjetsHierarchises() != w->Dim_Liste || pieces == Nb_Lignes || w->NbSelected != 0) {
            state.SkipWithError("the lines were not cut");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["pieces"] = static_cast<double>(pieces);
}
BENCHMARK(BM_CutLinesWithPolygon_AllLines)->Unit(benchmark::kMillisecond);

} // namespace
