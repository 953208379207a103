// The layers window on a drawing of 1,000 layers holding 20,000 rectangles spread over them:
// opening the window (made, placed and filled for the front drawing), its whole refresh for the
// front drawing (Update), the reading back of every row (Lit_Donnees, at every focus change),
// and an Alt-click on a row's shown box, which hides every layer but the
// active one and asks for one rebuild of the drawing's picture, measured with that rebuild;
// beside it the rebuild alone, the floor of any change of what is shown. Each checks what the
// user sees afterwards: every layer listed, a row's new name in its layer, the layers hidden or
// shown again with one rebuild a click, a picture drawn.

#include "BenchWindow.h"

#include "palettes/layers/DialogLayers.h"
#include "palettes/layers/Layers_List.h"
#include "palettes/layers/LittleDialogLayers.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/KeyboardState.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

constexpr int layerCount = 1000;
const int objectCount = vkbench::generatedCount(20000);

WDessin& drawing()
{
    static vk::Ref<WDessin> window;
    if (window)
        return *window;
    Module1::SetPalStandart();
    window = vkbench::twoLayerWindow(objectCount, vkbench::TwoLayerKinds::Rectangles);
    while (window->Tab_Layers.Count() < layerCount)
        window->New_Layer(false, true);
    for (int64_t i = 1; i <= window->Dim_Liste; ++i)
        window->Liste_Objet(i)->Num_Layer = i % layerCount;
    window->Ordonne_Liste();
    Module1::Dessin_Courant = window;
    if (!Module1::Palette_LittleLayers)
        Module1::Palette_LittleLayers = vk::Ref<LittleDialogLayers>::make();
    return *window;
}

DialogLayers& layersWindow()
{
    drawing();
    if (!Module1::Palette_Layers)
        Module1::Palette_Layers = vk::Ref<DialogLayers>::make();
    return *Module1::Palette_Layers;
}

void BM_LayersWindow_Open(benchmark::State& state)
{
    drawing();
    for (auto _ : state) {
        auto window = std::make_unique<DialogLayers>();
        const int64_t rows = window->ListBox1()->RowCount();
        state.PauseTiming();
        window.reset();
        if (rows != layerCount) {
            state.SkipWithError("the window does not list every layer");
            break;
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * layerCount);
}
BENCHMARK(BM_LayersWindow_Open)->Unit(benchmark::kMillisecond);

void BM_LayersWindow_Update(benchmark::State& state)
{
    DialogLayers& window = layersWindow();
    for (auto _ : state) {
        window.Update();
        benchmark::DoNotOptimize(window.ListBox1()->RowCount());
    }
    if (window.ListBox1()->RowCount() != layerCount)
        state.SkipWithError("the window does not list every layer");
    state.SetItemsProcessed(state.iterations() * layerCount);
}
BENCHMARK(BM_LayersWindow_Update)->Unit(benchmark::kMillisecond);

// What a focus change, a selection change or the pointer leaving the window costs: every row read
// back into the drawing, nothing changed.
void BM_LayersWindow_WriteBack(benchmark::State& state)
{
    WDessin& w = drawing();
    DialogLayers& window = layersWindow();
    window.Update();
    for (auto _ : state)
        window.Lit_Donnees();
    // A name typed into a row reaches its layer, and goes again.
    Layers_List& list = *window.ListBox1();
    const int row = 7;
    const QString name = list.CellTextAt(row, 0);
    const QString typed = QStringLiteral("Typed name");
    list.SetCellTextAt(row, 0, typed);
    window.Lit_Donnees();
    int64_t named = 0;
    for (int64_t i = 0; i <= w.Tab_Layers.LastIndex(); ++i)
        named += w.Tab_Layers(i)->NameLayer == typed ? 1 : 0;
    list.SetCellTextAt(row, 0, name);
    window.Lit_Donnees();
    if (named != 1)
        state.SkipWithError("the rows were not read back into the layers");
    state.SetItemsProcessed(state.iterations() * layerCount);
}
BENCHMARK(BM_LayersWindow_WriteBack)->Unit(benchmark::kMillisecond);

// The Alt key held as the keyboard state reads it.
void holdAlt(bool down)
{
    static QWidget receiver;
    QKeyEvent event(
        down ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Alt, down ? Qt::AltModifier : Qt::NoModifier);
    QCoreApplication::sendEvent(&receiver, &event);
}

// Every other round hides the 999 layers that are not active, the next shows them again; each
// round ends with the picture rebuilt as the next paint rebuilds it.
void BM_LayersWindow_AltClickShownBox(benchmark::State& state)
{
    WDessin& w = drawing();
    DialogLayers& window = layersWindow();
    window.Update();
    vk::KeyboardState::install(*QCoreApplication::instance());
    holdAlt(true);
    Layers_List& list = *window.ListBox1();
    const int row = 5;
    int64_t rebuilds = 0;
    for (auto _ : state) {
        list.SetCellCheckBoxValueAt(row, 4, !list.CellCheckBoxValueAt(row, 4));
        window.ListBox1_CellAction(row, 4);
        if (w.WP_Coef_Zoom != w.Coef_Zoom) {
            w.Dessine_NoSelected();
            ++rebuilds;
        }
        benchmark::DoNotOptimize(w.WPict.get());
    }
    holdAlt(false);
    state.counters["rebuilds_per_click"]
        = static_cast<double>(rebuilds) / static_cast<double>(state.iterations());
    // Each click hid every layer but the active one, or showed them all again.
    int64_t shown = 0;
    for (int64_t i = 0; i <= w.Tab_Layers.LastIndex(); ++i)
        shown += w.Tab_Layers(i)->Fl_Visible ? 1 : 0;
    if (rebuilds != static_cast<int64_t>(state.iterations()) || (shown != 1 && shown != layerCount))
        state.SkipWithError("a click did not hide or show the other layers");
    state.SetItemsProcessed(state.iterations() * layerCount);
}
BENCHMARK(BM_LayersWindow_AltClickShownBox)->Unit(benchmark::kMillisecond);

void BM_LayersWindow_PictureRebuildAlone(benchmark::State& state)
{
    WDessin& w = drawing();
    for (int64_t i = 0; i <= w.Tab_Layers.LastIndex(); ++i)
        w.Tab_Layers(i)->Fl_Visible = true;
    for (auto _ : state) {
        w.WP_Coef_Zoom = -1;
        w.Dessine_NoSelected();
        benchmark::DoNotOptimize(w.WPict.get());
    }
    if (!vkbench::holdsADrawing(w.WPict->image()))
        state.SkipWithError("the rebuild drew nothing");
}
BENCHMARK(BM_LayersWindow_PictureRebuildAlone)->Unit(benchmark::kMillisecond);

} // namespace
