// The construction tools on a generated drawing of 100,000 objects: one click of the cut-line
// tool, which looks for the objects crossing the clicked line through the drawing's box index,
// cuts the line and takes its undo snapshot; and that snapshot alone, which is most of the click.

#include "BenchWindow.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "geometry/core/Geometrie_State.h"
#include "model/layers/Layer.h"
#include "model/segments/Objet_Line.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const int64_t Nb_Objets = vkbench::generatedCount(100000);

// A line on the last layer, appended and counted in the layer's run; its index.
int64_t appendLine(WDessin& w, double x1, double y1, double x2, double y2)
{
    auto line = std::make_shared<Objet_Line>();
    line->LPointsX(0) = x1;
    line->LPointsY(0) = y1;
    line->LPointsX(1) = x2;
    line->LPointsY(1) = y2;
    line->Num_Layer = 1;
    line->Min_Max();
    w.Liste_Objet.Append(line);
    w.Dim_Liste += 1;
    w.Tab_Layers(1)->nombre_object += 1;
    return w.Dim_Liste;
}

// One click of the cut-line tool (tool 8) on a line of 100 units, 70 units along it, with a line
// crossing it 40 units along, beside the generated objects or among them. The two lines are laid
// anew between clicks, untimed, and the undo stack emptied.
void cutLineClick(benchmark::State& state, double x0, double y0)
{
    const vk::Ref<WDessin> w = vkbench::twoLayerWindow(Nb_Objets, vkbench::TwoLayerKinds::RectanglesAndLines);
    // The lines go on the second layer, made active so that a click picks them.
    w->Tab_Layers(0)->Fl_Actif = false;
    w->Tab_Layers(1)->Fl_Actif = true;
    w->Actif_Layer = 1;
    Module1::Palette_Outils->Tool_Selected = 8;
    Module1::Fl_BackToArrow = false;
    for (auto _ : state) {
        state.PauseTiming();
        while (w->Dim_Liste > Nb_Objets)
            w->Delete_Objet(w->Dim_Liste, true);
        const int64_t cut = appendLine(*w, x0, y0, x0 + 100, y0);
        appendLine(*w, x0 + 40, y0 - 50, x0 + 40, y0 + 50);
        w->Array_UndoData.RemoveAll();
        Geometrie::X_Curseur = x0 + 70;
        Geometrie::Y_Curseur = y0;
        w->Last_Attirant = cut;
        w->MMouseDown = 1;
        Module1::Fl_Action_En_Cours = true;
        state.ResumeTiming();
        w->DoToolDecoupe();
        state.PauseTiming();
        Module1::Fl_Action_En_Cours = false;
        const bool unchanged = w->Dim_Liste == Nb_Objets + 2 && w->Liste_Objet(cut)->LPointsX(1) == x0 + 100;
        if (w->Array_UndoData.Count() != 1 || unchanged) {
            state.SkipWithError("the click cut nothing");
            break;
        }
        state.ResumeTiming();
    }
}

// Beside the generated objects: only the line that crosses it is near; the line is shortened.
void BM_CutLineClick_Apart(benchmark::State& state)
{
    cutLineClick(state, 4200, 1500);
}
BENCHMARK(BM_CutLineClick_Apart)->Unit(benchmark::kMillisecond);

// In the middle of the generated objects: the rectangles and lines around it cut it too.
void BM_CutLineClick_Among(benchmark::State& state)
{
    cutLineClick(state, 2000, 1500.5);
}
BENCHMARK(BM_CutLineClick_Among)->Unit(benchmark::kMillisecond);

// For comparison: the whole-drawing undo snapshot that every finished command takes, alone.
void BM_UndoSnapshotAlone(benchmark::State& state)
{
    const vk::Ref<WDessin> w = vkbench::twoLayerWindow(Nb_Objets, vkbench::TwoLayerKinds::RectanglesAndLines);
    int64_t missed = 0;
    for (auto _ : state) {
        const int64_t held = w->Array_UndoData.Count(); // the new window's own base state at first
        w->Empile_Undo();
        state.PauseTiming();
        missed += w->Array_UndoData.Count() == held + 1 && w->Array_UndoData(held) ? 0 : 1;
        w->Array_UndoData.RemoveAll();
        state.ResumeTiming();
    }
    if (missed > 0)
        state.SkipWithError("no undo state was taken");
}
BENCHMARK(BM_UndoSnapshotAlone)->Unit(benchmark::kMillisecond);

} // namespace
