// Finding and replacing in the texts of a large drawing: 20,000 texts of one to three lines on
// the active layer. A search that finds nothing reads every text once; a replacement that
// changes every text rebuilds each one's styled form and takes one whole-drawing undo state; and
// the same replacement with a find string that occurs nowhere (no styled form rebuilt, no undo
// state) as its floor.

#include "BenchWindow.h"

#include "model/texts/Objet_String.h"

#include <benchmark/benchmark.h>

namespace {

const int textCount = vkbench::generatedCount(20000);

WDessin& drawing()
{
    static vk::Ref<WDessin> window;
    if (window)
        return *window;
    window = vkbench::twoLayerWindow(0, vkbench::TwoLayerKinds::Rectangles);
    const QString phrases[] = {
        QStringLiteral("Wall"),
        QStringLiteral("Door 90 x 210"),
        QStringLiteral("Section A-A\nscale 1:50"),
        QStringLiteral("Reinforced concrete slab, 200 mm thick, see detail 4"),
        QStringLiteral("Level +3.20\nfinished floor\nno door"),
    };
    for (int i = 0; i < textCount; ++i)
        window->Add_String(phrases[i % 5], (i % 200) * 20, (i / 200) * 15, 10, 0, false, false, false, 0, 0,
            QStringLiteral("DejaVu Sans"), false, false, 0, 100, 100);
    window->Tab_Layers(0)->first_object = 1;
    window->Tab_Layers(0)->nombre_object = window->Dim_Liste;
    for (int64_t l = 1; l <= window->Tab_Layers.LastIndex(); ++l) {
        window->Tab_Layers(l)->first_object = window->Dim_Liste + 1;
        window->Tab_Layers(l)->nombre_object = 0;
    }
    return *window;
}

// The drawing as it was before the search or replacement that checks the routine found what a
// text holds: nothing selected, the undo list back to its base, no redo state.
void putBack(WDessin& w)
{
    w.Deselect_All(true);
    w.Array_UndoData.ResizeTo(0);
    w.Array_RedoData.RemoveAll();
}

void BM_FindText_NoMatch(benchmark::State& state)
{
    WDessin& w = drawing();
    for (auto _ : state)
        benchmark::DoNotOptimize(w.FindText(QStringLiteral("zzz"), 1, 1));
    // Nothing found, while the same search finds the first text of the fourth phrase.
    const int64_t none = w.FindText(QStringLiteral("zzz"), 1, 1);
    const int64_t found = w.FindText(QStringLiteral("detail 4"), 1, 1);
    putBack(w);
    if (none >= 1 || found != 4)
        state.SkipWithError("the search does not find what the texts hold");
    state.SetItemsProcessed(state.iterations() * textCount);
}
BENCHMARK(BM_FindText_NoMatch)->Unit(benchmark::kMillisecond);

// "door" by "Door": every occurrence changes (letter case is ignored) and the drawing stays the
// same from one round to the next.
void BM_ReplaceText_EveryText(benchmark::State& state)
{
    WDessin& w = drawing();
    int64_t textsWithDoor = 0; // the second and the fifth phrase
    for (int i = 0; i < textCount; ++i)
        textsWithDoor += i % 5 == 1 || i % 5 == 4 ? 1 : 0;
    for (auto _ : state) {
        const bool replaced = w.ReplaceText(QStringLiteral("door"), QStringLiteral("Door"), 1);
        state.PauseTiming();
        // Every text replaced joins the selection.
        if (!replaced || w.NbSelected != textsWithDoor) {
            state.SkipWithError("the replacement left texts out");
            break;
        }
        w.Array_UndoData.ResizeTo(0);
        w.Array_RedoData.RemoveAll();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * textCount);
}
BENCHMARK(BM_ReplaceText_EveryText)->Unit(benchmark::kMillisecond);

void BM_ReplaceText_NoMatch(benchmark::State& state)
{
    WDessin& w = drawing();
    for (auto _ : state)
        w.ReplaceText(QStringLiteral("zzz"), QStringLiteral("y"), 1);
    // Nothing replaced and no undo state, while the same replacement changes the texts that hold
    // what it looks for.
    const int64_t states = w.Array_UndoData.Count();
    const bool none
        = !w.ReplaceText(QStringLiteral("zzz"), QStringLiteral("y"), 1) && w.Array_UndoData.Count() == states;
    const bool replaced = w.ReplaceText(QStringLiteral("door"), QStringLiteral("Door"), 1);
    putBack(w);
    if (!none || !replaced)
        state.SkipWithError("the replacement does not change what the texts hold");
    state.SetItemsProcessed(state.iterations() * textCount);
}
BENCHMARK(BM_ReplaceText_NoMatch)->Unit(benchmark::kMillisecond);

} // namespace
