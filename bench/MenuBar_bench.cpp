// The menu bar's enabling pass, run before every menu opening and every menu shortcut, with a
// drawing of 100,000 objects in front and two of them selected; the same pass right after each
// change of the selection between one object and two (as a click sets it off), where the items of
// several objects change state; and the lookup of an item by name that every accessor makes. The
// pass must leave the items of a selection of two enabled for the drawing in front, and follow
// each change of the selection.

#include "app/Vorkanda.h"
#include "app/menus/Menu.h"
#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "model/layers/Layer.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/tools/Tools_Palette.h"

#include "BenchDrawing.h"
#include "BenchSupport.h"
#include "BenchWindow.h"

#include <QAction>

#include <benchmark/benchmark.h>

namespace {

constexpr int objectCount = 100000;

WDessin& window()
{
    static WDessin* made_window = nullptr;
    if (made_window)
        return *made_window;
    vkbench::ensureApplication();
    Module1::SetPalStandart();
    Module1::Cree_Reglages_Par_Defaut();
    new Vorkanda; // the menu bar; kept for the run
    Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
    Module1::Palette_Edit = vk::Ref<Edit_Palette>::make();
    static vk::Ref<WDessin> held = Module1::New_Dessin(false, true);
    WDessin& w = *held;
    for (const auto& object : vkbench::generatedObjects(objectCount, 4000, 20261218, {}))
        w.Liste_Objet.Append(object);
    vkbench::countOnFirstLayer(w);
    for (int64_t i : { 1, 2 }) {
        w.Liste_Objet(i)->isSelected = true;
        w.Liste_Selected.Append(i);
    }
    w.NbSelected = 2;
    made_window = &w;
    return w;
}

void BM_MenuEnablingPass(benchmark::State& state)
{
    WDessin& w = window();
    Menu& bar = *MainMenuBar();
    for (auto _ : state)
        bar.Refresh();
    const auto enabled = [](const char* name) {
        const QAction* item = Menu_Item(QString::fromLatin1(name));
        return item && item->isEnabled();
    };
    if (Module1::Dessin_Courant.get() != &w)
        state.SkipWithError("the drawing is not in front");
    else if (!enabled("EditCopy") || !enabled("ActionGroup") || enabled("ActionDecomposeCL"))
        state.SkipWithError("the pass did not enable the items of the selection");
}
BENCHMARK(BM_MenuEnablingPass)->Unit(benchmark::kMicrosecond);

// Leaves one object selected, or two.
void selectFirst(WDessin& w, int64_t count)
{
    w.Liste_Objet(2)->isSelected = count == 2;
    w.Liste_Selected.ResizeTo(count);
    w.NbSelected = count;
}

void BM_MenuEnablingPassAfterASelectionChange(benchmark::State& state)
{
    WDessin& w = window();
    Menu& bar = *MainMenuBar();
    QAction* group = Menu_Item(QStringLiteral("ActionGroup"));
    bool followed = true;
    int64_t count = 2;
    for (auto _ : state) {
        state.PauseTiming();
        count = 3 - count;
        selectFirst(w, count);
        state.ResumeTiming();
        bar.Refresh();
        state.PauseTiming();
        followed = followed && group->isEnabled() == (count == 2);
        state.ResumeTiming();
    }
    selectFirst(w, 2);
    bar.Refresh();
    if (!followed)
        state.SkipWithError("the pass did not follow the selection");
}
BENCHMARK(BM_MenuEnablingPassAfterASelectionChange)->Unit(benchmark::kMicrosecond);

void BM_MenuItemLookupByName(benchmark::State& state)
{
    window();
    const QString name = QStringLiteral("DistributeBottom");
    for (auto _ : state)
        benchmark::DoNotOptimize(Menu_Item(name));
    if (!Menu_Item(name))
        state.SkipWithError("the menu item was not found");
}
BENCHMARK(BM_MenuItemLookupByName);

} // namespace
