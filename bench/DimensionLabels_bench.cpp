// Length, perimeter and area labels for 5,000 selected polygons in a drawing of 50,000 objects
// (the labels and centroid marks filed into the active layer in one pass, one undo state), and
// the area and centroid of one polygon of 10,000 vertices, whose self-crossing test compares
// only edges whose boxes meet; beside it, the same test comparing every pair of edges.

#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/core/Geometrie_Polygones.h"
#include "geometry/core/Geometrie_State.h"
#include "geometry/intersections/Geometrie_LineCrossings.h"
#include "model/layers/Layer.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/undo/Undo_Data.h"

#include "BenchInTurn.h"
#include "BenchWindow.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

const int objectCount = vkbench::generatedCount(50000);
const int polygonCount = objectCount / 10;
const int vertexCount = vkbench::generatedCount(10000);

// A closed polygon of n vertices around (cx, cy), its radius alternating between r and 0.9 r:
// a star that crosses nothing.
std::shared_ptr<Objet_Polygon> star(double cx, double cy, double r, int n)
{
    auto p = std::make_shared<Objet_Polygon>();
    p->LPointsX.ResizeTo(-1);
    p->LPointsY.ResizeTo(-1);
    for (int i = 0; i <= n; ++i) {
        const double a = 2 * M_PI * (i % n) / n;
        const double radius = i % 2 == 0 ? r : 0.9 * r;
        p->LPointsX.Append(cx + radius * std::cos(a));
        p->LPointsY.Append(cy + radius * std::sin(a));
    }
    p->Min_Max();
    return p;
}

// A drawing whose first layer's first tenth are small polygons, all selected for the labels
// command, and put back as it was before each run.
class LabelsDrawing {
public:
    LabelsDrawing()
        : w(vkbench::twoLayerWindow(objectCount, vkbench::TwoLayerKinds::Rectangles))
    {
        // The colours and the unit the start-up sets: labels and marks are made in them.
        Module1::SetPalStandart();
        Module1::Points_Par_Metre = 2834.6456692913384;
        w->w_Data_Prefs->unite = 1000;
        w->w_Data_Prefs->fl_Affiche_Unite = true;
        for (int i = 1; i <= polygonCount; ++i) {
            auto p = star((i * 37) % 4000, (i * 53) % 3000, 10, 8);
            p->Num_Layer = 0;
            w->Liste_Objet(i) = p;
        }
        objects = w->Liste_Objet.Clone();
        first = w->Tab_Layers(0)->nombre_object;
        second = w->Tab_Layers(1)->first_object;
    }

    void reset()
    {
        w->Liste_Objet = objects.Clone();
        w->Dim_Liste = objectCount;
        w->Tab_Layers(0)->nombre_object = first;
        w->Tab_Layers(1)->first_object = second;
        w->Array_UndoData.RemoveAll();
        w->Liste_Selected.ResizeTo(polygonCount);
        for (int i = 1; i <= polygonCount; ++i) {
            w->Liste_Selected(i) = i;
            w->Liste_Objet(i)->isSelected = true;
        }
        w->NbSelected = polygonCount;
    }

    // Three labels and a mark of three objects for each polygon, filed.
    bool labelled() const
    {
        return w->Dim_Liste == objectCount + 6 * polygonCount && w->ObjetsHierarchises() == w->Dim_Liste;
    }

    const vk::Ref<WDessin> w;

private:
    vk::Array<std::shared_ptr<Objet_Dessin>> objects;
    int64_t first = 0;
    int64_t second = 0;
};

void BM_DoLengthArea(benchmark::State& state)
{
    LabelsDrawing d;
    for (auto _ : state) {
        state.PauseTiming();
        d.reset();
        state.ResumeTiming();
        d.w->DoLengthArea();
        benchmark::DoNotOptimize(d.w->Dim_Liste);
    }
    if (!d.labelled())
        state.SkipWithError("the labels were not all made and filed");
}
BENCHMARK(BM_DoLengthArea)->Unit(benchmark::kMillisecond);

// The same in turn with a floor that makes as many objects (plain lines appended at the end of
// the list) and takes the one undo state: the ratio is the figure to compare on a busy machine.
void BM_DoLengthAreaOverFloor(benchmark::State& state)
{
    LabelsDrawing d;
    d.reset();
    // The reset after each of the two sees what it made: the labels filed, or the floor's lines
    // appended with their undo state.
    bool afterProject = true;
    int64_t missed = 0;
    vkbench::inTurn(
        state, [&] { d.w->DoLengthArea(); },
        [&] {
            for (int i = 0; i < 6 * polygonCount; ++i)
                d.w->Add_Line(i, 0, i, 10, 0.35, 7, false, false, false, 100);
            d.w->Empile_Undo();
        },
        [&] {
            const bool made = afterProject
                ? d.labelled()
                : d.w->Dim_Liste == objectCount + 6 * polygonCount && d.w->Array_UndoData.Count() == 1;
            missed += made ? 0 : 1;
            afterProject = !afterProject;
            d.reset();
        });
    if (missed > 0)
        state.SkipWithError("the labels, or the floor's lines, were not all made");
}
BENCHMARK(BM_DoLengthAreaOverFloor)->Unit(benchmark::kMillisecond);

// The polygon's area (with its self-crossing test) and its centroid (with it again).
void BM_PolygonAreaAndCentroid(benchmark::State& state)
{
    const auto p = star(0, 0, 1000, vertexCount);
    for (auto _ : state) {
        benchmark::DoNotOptimize(p->Surface_Objet(1.0));
        benchmark::DoNotOptimize(Geometrie::Calcul_Center(p->LPointsX, p->LPointsY));
    }
    if (!(p->Surface_Objet(1.0) > 0) || !Geometrie::Calcul_Center(p->LPointsX, p->LPointsY))
        state.SkipWithError("the polygon has no area or centroid");
}
BENCHMARK(BM_PolygonAreaAndCentroid)->Unit(benchmark::kMillisecond);

// For comparison: the self-crossing test comparing every pair of edges that are not neighbours.
void BM_PolygonSelfCrossingEveryPair(benchmark::State& state)
{
    const auto p = star(0, 0, 1000, vertexCount);
    const vk::Array<double>& X = p->LPointsX;
    const vk::Array<double>& Y = p->LPointsY;
    const int64_t edges = X.LastIndex();
    bool simple = true;
    int64_t compared = 0;
    for (auto _ : state) {
        simple = true;
        compared = 0;
        for (int64_t i = 0; i < edges && simple; ++i)
            for (int64_t j = i + 2; j < edges && simple; ++j) {
                if (i == 0 && j == edges - 1)
                    continue;
                ++compared;
                if (Geometrie::Intersection_Ligne_Ligne(
                        X(i), Y(i), X(i + 1), Y(i + 1), X(j), Y(j), X(j + 1), Y(j + 1))
                    && Geometrie::Point_In_Line(
                        Geometrie::X_Inter1, Geometrie::Y_Inter1, X(i), Y(i), X(i + 1), Y(i + 1), 0.0001)
                    && Geometrie::Point_In_Line(
                        Geometrie::X_Inter1, Geometrie::Y_Inter1, X(j), Y(j), X(j + 1), Y(j + 1), 0.0001))
                    simple = false;
            }
        benchmark::DoNotOptimize(simple);
    }
    // The star crosses nothing: every pair of edges that are not neighbours was compared.
    if (!simple || compared != edges * (edges - 3) / 2)
        state.SkipWithError("not every pair of edges was compared");
}
BENCHMARK(BM_PolygonSelfCrossingEveryPair)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
