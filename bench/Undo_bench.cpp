// Undo snapshots, undo and redo steps, and a copy and paste of everything, on a drawing window of
// 100,000 mixed objects (segments, arcs, rectangles, polygons, texts; dashes, fills, groups).

#include "app/settings/Data_Cote.h"
#include "app/settings/Data_Prefs.h"
#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "common/Module1_NewDrawing.h"
#include "drawing/WDessin.h"
#include "model/layers/Layer.h"
#include "model/arcs/Objet_Arc.h"
#include "model/segments/Objet_Line.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/boxes/Objet_Rect.h"
#include "model/texts/Objet_String.h"
#include "model/undo/Undo_Data.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/graphics/Picture.h"

#include "BenchDrawing.h"
#include "BenchSupport.h"
#include "BenchWindow.h"

#include <benchmark/benchmark.h>

#include <random>

// Reaches the window's undo steps (a friend of WDessin).
struct WDessinProbe {
    static void undo(WDessin& w) { w.Lit_Undo(); }
    static void redo(WDessin& w) { w.Lit_Redo(); }
};

namespace {

const int objectCount = vkbench::generatedCount(100000);

using vkbench::made;

// The same drawing every run (fixed seed), on one layer, with its base undo state.
WDessin& drawing()
{
    static WDessin* window = nullptr;
    if (window != nullptr)
        return *window;
    vkbench::ensureProgram();
    Module1::SetPalStandart();
    Module1::Gbl_Data_Prefs = vk::Ref<Data_Prefs>::make();
    Module1::Gbl_Data_Cote = vk::Ref<Data_Cote>::make();
    Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
    static vk::Ref<WDessin> held = Module1::New_Dessin(false, true);
    window = held.get();
    if (window->Liste_Objet.Count() == 0)
        window->Liste_Objet.Append(made<Objet_Rect>({ 0, 0 }, { 0, 0 }));
    std::mt19937 random(20261218);
    std::uniform_real_distribution<double> place(0, 4000);
    std::uniform_real_distribution<double> size(2, 60);
    for (int i = 0; i < objectCount; ++i) {
        const double x = place(random), y = place(random), w = size(random), h = size(random);
        std::shared_ptr<Objet_Dessin> object;
        switch (i % 5) {
        case 0:
            object = made<Objet_Line>({ x, x + w }, { y, y + h });
            break;
        case 1:
            object = made<Objet_Arc>({ x, w, 120 }, { y, 30, h });
            break;
        case 2:
            object = made<Objet_Rect>({ x, x + w }, { y, y + h });
            object->isRempli = i % 10 == 2;
            break;
        case 3:
            object = made<Objet_Polygon>({ x, x + w, x + w / 2, x }, { y, y, y + h, y });
            break;
        default: {
            auto text = made<Objet_String>({ x, x + w }, { y, y + h });
            text->Texte = QStringLiteral("Note %1").arg(i);
            text->mFont = QStringLiteral("DejaVu Sans");
            object = text;
            break;
        }
        }
        object->Ep_Trait = 1 + i % 3;
        object->CLine = i % 20;
        object->Ech_Obj = window->Tab_Layers(0)->Scale; // a paste asks nothing
        if (i % 10 == 0)
            object->APointille(true, vk::Array<double> { 6, 3 });
        if (i % 7 == 0) {
            object->isGrouped = true;
            object->Num_Group.Append(i / 7 + 1);
        }
        object->Min_Max();
        window->Liste_Objet.Append(object);
    }
    vkbench::countOnFirstLayer(*window);
    window->Reset_UndoData();
    return *window;
}

int64_t octets(const Undo_Data& state)
{
    int64_t bytes = state.UD_TabInteger.Count() * 8 + state.UD_TabDouble.Count() * 8
        + state.UD_TabBoolean.Count() + state.UD_TabPicture.Count() * 16;
    for (int64_t i = 0; i < state.UD_TabString.Count(); ++i)
        bytes += 24 + state.UD_TabString(i).size() * 2;
    return bytes;
}

void BM_Snapshot(benchmark::State& state)
{
    WDessin& w = drawing();
    int64_t bytes = 0;
    for (auto _ : state) {
        auto snapshot = w.Enregistre_Undo(false);
        bytes = octets(*snapshot);
        benchmark::DoNotOptimize(snapshot);
    }
    state.counters["bytes_per_snapshot"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Snapshot)->Unit(benchmark::kMillisecond);

// One step per iteration, undo and redo in turn.
void BM_UndoRedoStep(benchmark::State& state)
{
    WDessin& w = drawing();
    w.Reset_UndoData();
    w.Liste_Objet(1)->Deplace(1, 0);
    w.Empile_Undo();
    bool undo = true;
    for (auto _ : state) {
        if (undo)
            WDessinProbe::undo(w);
        else
            WDessinProbe::redo(w);
        undo = !undo;
    }
    if (!undo)
        WDessinProbe::redo(w);
    w.Reset_UndoData();
}
BENCHMARK(BM_UndoRedoStep)->Unit(benchmark::kMillisecond);

// Copy of the whole drawing and one paste of it; the pasted objects are taken away untimed.
void BM_CopyPasteAll(benchmark::State& state)
{
    WDessin& w = drawing();
    for (auto _ : state) {
        state.PauseTiming();
        w.NbSelected = 0;
        w.Liste_Selected.ResizeTo(0);
        for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
            w.Liste_Objet(i)->isSelected = true;
            w.Liste_Selected.Append(i);
        }
        w.NbSelected = w.Dim_Liste;
        state.ResumeTiming();
        w.Liste_Copy();
        w.Liste_Paste(false);
        state.PauseTiming();
        w.Liste_Clear(false);
        w.Tab_Layers(0)->first_object = 1;
        w.Tab_Layers(0)->nombre_object = w.Dim_Liste;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CopyPasteAll)->Unit(benchmark::kMillisecond);

} // namespace
