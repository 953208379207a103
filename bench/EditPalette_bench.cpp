// The edit palette on a drawing of 100,000 objects: stepping through the points of a polygon of
// 10,000 points (each step shows the segment and recomputes the length, perimeter and area),
// applying a typed value (the object reads it back and a whole-drawing undo snapshot is taken),
// and deleting a point. The font-menu window's left list with 2,000 installed fonts of which
// 2,000 are offered (a case-insensitive look-up of each in the menu list). Each checks what the
// palette or the window shows afterwards: the next segment's values, the undo state of the
// applied value, one point fewer, every font listed and ticked.

#include "app/Vorkanda.h"
#include "app/menus/Vorkanda_MenuBar.h"
#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "dialogs/DialogFont.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "model/layers/Layer.h"
#include "model/pointlists/Objet_Polygon.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/graphics/Canvas.h"

#include "BenchDrawing.h"
#include "BenchSupport.h"
#include "BenchWindow.h"

#include <QTableWidget>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

constexpr int objectCount = 100000;
constexpr int polygonPoints = 10000;

// The generated drawing with a polygon of 10,000 points selected and shown in the palette.
WDessin& window()
{
    static WDessin* made_window = nullptr;
    if (made_window)
        return *made_window;
    vkbench::ensureApplication();
    Module1::SetPalStandart();
    Module1::Cree_Reglages_Par_Defaut();
    Module1::Points_Par_Metre = 2834.6456692913384;
    Module1::Gbl_Data_Prefs->fl_auto_retractable = false;
    auto* app = new Vorkanda; // the menu bar the window's commands read; kept for the run
    app->Menus->WindowsEdit->setChecked(true);
    Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
    Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make();
    Module1::Palette_Edit = vk::Ref<Edit_Palette>::make();
    static vk::Ref<WDessin> held = Module1::New_Dessin(false, true);
    WDessin& w = *held;
    w.Canvas1->resize(1000, 800);
    for (const auto& object : vkbench::generatedObjects(objectCount, 4000, 20261218, {}))
        w.Liste_Objet.Append(object);
    auto polygon = std::make_shared<Objet_Polygon>();
    polygon->Constructor(nullptr);
    polygon->LPointsX.RemoveAll(); // the new polygon's own two points
    polygon->LPointsY.RemoveAll();
    for (int i = 0; i < polygonPoints; ++i) {
        const double a = 2 * M_PI * i / polygonPoints;
        polygon->LPointsX.Append(2000 + 1500 * std::cos(a));
        polygon->LPointsY.Append(2000 + 1500 * std::sin(a));
    }
    polygon->Min_Max();
    w.Liste_Objet.Append(polygon);
    vkbench::countOnFirstLayer(w);
    w.Selectionne_Objet(w.Dim_Liste, true);
    made_window = &w;
    return w;
}

// The values the palette's rows show: the segment's points, offsets, length and angle.
QString shownValues(const Edit_Palette& palette)
{
    QString values;
    for (const Edit_Palette_Label* label : { &palette.Label8, &palette.Label9, &palette.Label10,
             &palette.Label11, &palette.Label12, &palette.Label13, &palette.Label14, &palette.Label21 })
        values += label->Text.value() + QLatin1Char('|');
    return values;
}

void BM_StepThroughPolygonPoints(benchmark::State& state)
{
    WDessin& w = window();
    Edit_Palette& palette = *Module1::Palette_Edit;
    for (auto _ : state)
        palette.UpDownArrows1_UpPressed();
    // One step more goes on to the next segment of the polygon and shows its values.
    const int64_t segment = palette.SegmentEdit;
    const QString values = shownValues(palette);
    palette.UpDownArrows1_UpPressed();
    if (palette.PolyEdit.get() != w.Liste_Objet(w.Dim_Liste).get()
        || palette.SegmentEdit != segment % (polygonPoints - 1) + 1)
        state.SkipWithError("the step did not go on to the polygon's next segment");
    else if (shownValues(palette) == values)
        state.SkipWithError("the palette did not show the next segment's values");
    state.SetLabel("10,000-point polygon");
}
BENCHMARK(BM_StepThroughPolygonPoints)->Unit(benchmark::kMicrosecond);

void BM_ApplyTypedValue(benchmark::State& state)
{
    WDessin& w = window();
    Edit_Palette& palette = *Module1::Palette_Edit;
    int64_t missed = 0;
    for (auto _ : state) {
        palette.EditField1.Text = QStringLiteral("+0");
        w.Lit_Donnees_EditPalette();
        state.PauseTiming();
        missed += vkbench::tookUndoState(w) ? 0 : 1;
        w.Array_UndoData.RemoveAll();
        state.ResumeTiming();
    }
    if (missed > 0)
        state.SkipWithError("the typed value was not applied with its undo state");
    state.SetLabel("100,000 objects");
}
BENCHMARK(BM_ApplyTypedValue)->Unit(benchmark::kMillisecond);

void BM_DeletePolygonPoint(benchmark::State& state)
{
    WDessin& w = window();
    Edit_Palette& palette = *Module1::Palette_Edit;
    int64_t missed = 0;
    for (auto _ : state) {
        palette.SegmentEdit = 1;
        palette.BevelButton1_Pressed();
        state.PauseTiming();
        missed
            += palette.PolyEdit->LPointsX.Count() == polygonPoints - 1 && vkbench::tookUndoState(w) ? 0 : 1;
        palette.PolyEdit->LPointsX.Append(2000);
        palette.PolyEdit->LPointsY.Append(2000);
        w.Array_UndoData.RemoveAll();
        state.ResumeTiming();
    }
    if (missed > 0)
        state.SkipWithError("the point was not deleted with its undo state");
    state.SetLabel("100,000 objects");
}
BENCHMARK(BM_DeletePolygonPoint)->Unit(benchmark::kMillisecond);

void BM_FontWindowAllFontsList(benchmark::State& state)
{
    vkbench::ensureApplication();
    Module1::Liste_Fonts.RemoveAll();
    Module1::Liste_Fonts_Menu.RemoveAll();
    for (int i = 0; i < 2000; ++i) {
        Module1::Liste_Fonts.Append(QStringLiteral("Font %1").arg(i, 4, 10, QLatin1Char('0')));
        Module1::Liste_Fonts_Menu.Append(QStringLiteral("FONT %1").arg(i, 4, 10, QLatin1Char('0')));
    }
    DialogFont dialog;
    for (auto _ : state)
        dialog.buildListAllFonts();
    // Every font listed, each ticked as offered in the menu.
    const QTableWidget& list = dialog.Listbox_AllFonts;
    bool ticked = list.rowCount() == 2000;
    for (int row = 0; ticked && row < list.rowCount(); ++row)
        ticked = list.item(row, 1) && list.item(row, 1)->checkState() == Qt::Checked;
    if (!ticked)
        state.SkipWithError("the list does not show every font ticked");
    state.SetLabel("2,000 x 2,000 fonts");
}
BENCHMARK(BM_FontWindowAllFontsList)->Unit(benchmark::kMillisecond);

} // namespace
