// The attributes palette on a drawing of 100,000 generated objects: an opacity typed with Return
// and a width chosen in the width menu with one object and with every object selected (each
// ends with one whole-drawing undo snapshot), a chooser pick with the switch off (two snapshots),
// and the painting of the chooser's 56 previews and of the dash swatch.

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "model/layers/Layer.h"
#include "model/settings/Data_Cote.h"
#include "model/styles/THachure.h"
#include "model/styles/TTexture.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/attributes/Pallet_Hatch_Texture.h"
#include "palettes/tools/Tools_Palette.h"

#include "BenchDrawing.h"
#include "BenchSupport.h"
#include "BenchWindow.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

namespace {

const int objectCount = vkbench::generatedCount(100000);

// Built on the first call and shared by every benchmark here: later calls return the same window,
// with whatever selection and attributes the benchmark before left in it. The tables of colours,
// widths, hatches and textures are filled before the palette is made, and the palette before the
// window.
WDessin& drawing()
{
    static WDessin* window = nullptr;
    if (window != nullptr)
        return *window;
    vkbench::ensureProgram();
    Module1::SetPalStandart();
    Module1::Gbl_Data_Prefs = vk::Ref<Data_Prefs>::make();
    Module1::Gbl_Data_Cote = vk::Ref<Data_Cote>::make();
    Module1::Gbl_Data_Prefs->fl_auto_retractable = false;
    Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
    const double widths[] = { 0.25, 0.75, 1, 1.25, 2, 3, 4, 6, 8, 0 };
    for (int64_t i = 0; i < 10; ++i)
        Module1::Tab_LinesThickness(i) = widths[i];
    // The number given is the last index, not the size: 19 makes the twenty places 0 to 19 that
    // the loop fills, as 35 makes thirty-six textures below.
    Module1::Tab_Hachures = vk::Array<vk::Ref<THachure>>(19);
    for (int64_t k = 0; k < 20; ++k) {
        Module1::Tab_Hachures(k) = vk::Ref<THachure>::make();
        Module1::Tab_Hachures(k)->Affecte(9.0 * k, 3, 3, 90, 5, 5);
    }
    Module1::Tab_Textures = vk::Array<vk::Ref<TTexture>>(35);
    for (int64_t k = 0; k < 36; ++k) {
        auto texture = vk::Ref<TTexture>::make();
        // The two steps run through 4 to 8 and 4 to 7, so a pair comes back only after twenty
        // textures: texture 20 has the steps 4 and 4 of texture 0.
        texture->PasdeduplicationX = 4 + k % 5;
        texture->PasdeduplicationY = 4 + k % 4;
        texture->TabLines.Append(TLine(0, 0, 3, 3));
        texture->TabLines.Append(TLine(0, 3, 3, 0));
        Module1::Tab_Textures(k) = texture;
    }
    Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make();
    // The static reference keeps the window alive for as long as the plain pointer to it is handed
    // out.
    static vk::Ref<WDessin> held = Module1::New_Dessin(false, true);
    window = held.get();
    // Place 0 takes an empty rectangle when the list has nothing in it, so that the generated
    // objects start at index 1, where select() starts counting.
    if (window->Liste_Objet.Count() == 0)
        window->Liste_Objet.Append(vkbench::made<Objet_Rect>({ 0, 0 }, { 0, 0 }));
    // The two flags ask for the mix and the styles only; without the full one there are no texts,
    // hatched rectangles or groups. The fixed seed gives the same objects every run.
    for (const auto& object : vkbench::generatedObjects(objectCount, 4000, 20261218, { true, true })) {
        object->Ech_Obj = window->Tab_Layers(0)->Scale;
        window->Liste_Objet.Append(object);
    }
    vkbench::countOnFirstLayer(*window);
    window->Reset_UndoData();
    return *window;
}

// Selects the first `count` objects.
void select(WDessin& w, int64_t count)
{
    w.NbSelected = count;
    // The selection is numbered from 1 and place 0 is left alone: a count of 3 writes the indices
    // 1, 2 and 3 into places 1 to 3. The count must not pass the number of objects in the drawing.
    w.Liste_Selected.ResizeTo(count);
    for (int64_t i = 1; i <= count; ++i)
        w.Liste_Selected(i) = i;
}

// Valid only once drawing() has run, since that is what makes the palette; each benchmark calls it
// first.
Attribut_Palette& palette()
{
    return *Module1::Palette_Attributs;
}

void BM_OpacityReturn(benchmark::State& state)
{
    WDessin& w = drawing();
    select(w, state.range(0));
    int64_t opacity = 50;
    int64_t missed = 0;
    for (auto _ : state) {
        palette().Tr_L_TextField.SetText(QString::number(opacity));
        palette().Tr_L_TextField_KeyDown(QString(QChar(13)));
        // The value swings between 50 and 60, so that each Return gives the selection another
        // opacity than the last one did.
        opacity = opacity == 50 ? 60 : 50;
        // Looked at before the list is emptied, which would remove the state it looks for. The
        // emptying also keeps the snapshots of the whole drawing from piling up over the
        // iterations.
        missed += vkbench::tookUndoState(w) ? 0 : 1;
        w.Array_UndoData.RemoveAll();
    }
    if (missed > 0)
        state.SkipWithError("the opacity was not given to the selection");
}
BENCHMARK(BM_OpacityReturn)->Arg(1)->Arg(objectCount)->Unit(benchmark::kMillisecond);

void BM_WidthChosen(benchmark::State& state)
{
    WDessin& w = drawing();
    select(w, state.range(0));
    // The menu passes a choice on once the palette has opened, as the program's palette has.
    palette().Fl_EditPopupMenu = true;
    // Each choice is another row than the one shown (choosing the row shown changes nothing).
    int row = palette().PopupMenu1.currentIndex() == 4 ? 5 : 4;
    int64_t missed = 0;
    for (auto _ : state) {
        palette().PopupMenu1.setCurrentIndex(row);
        row = row == 4 ? 5 : 4;
        missed += vkbench::tookUndoState(w) ? 0 : 1;
        w.Array_UndoData.RemoveAll();
    }
    if (missed > 0)
        state.SkipWithError("the width was not given to the selection");
}
BENCHMARK(BM_WidthChosen)->Arg(1)->Arg(objectCount)->Unit(benchmark::kMillisecond);

// A pick with the switch off: the switch's own change, then the pick, each with a snapshot.
void BM_ChooserPick(benchmark::State& state)
{
    WDessin& w = drawing();
    select(w, state.range(0));
    Pallet_Hatch_Texture& chooser = Pallet_Hatch_Texture::Instance();
    int64_t missed = 0;
    for (auto _ : state) {
        // The switch is put back off outside the timing before each pick. Otherwise only the first
        // pick would find it off, and the later ones would not time the switch's own change. The
        // flag is raised just for this and lowered again before the pick.
        state.PauseTiming();
        Module1::Fl_Affiche_Attributs = true;
        palette().CheckBox2.SetValue(false);
        Module1::Fl_Affiche_Attributs = false;
        state.ResumeTiming();
        chooser.CTab_T_MouseDown(3);
        missed += vkbench::tookUndoState(w) ? 0 : 1;
        w.Array_UndoData.RemoveAll();
    }
    if (missed > 0)
        state.SkipWithError("the pick was not given to the selection");
}
BENCHMARK(BM_ChooserPick)->Arg(1)->Arg(objectCount)->Unit(benchmark::kMillisecond);

void BM_ChooserPaint(benchmark::State& state)
{
    // Called for its set-up alone: the chooser's previews need the hatch and texture tables.
    drawing();
    Pallet_Hatch_Texture& chooser = Pallet_Hatch_Texture::Instance();
    QImage image(320, 360, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Cleared to white each time, so that the check after the loop, which looks for another
        // colour than white, judges the last painting by itself.
        image.fill(Qt::white);
        chooser.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
    if (!vkbench::painted(image, qRgba(255, 255, 255, 255)))
        state.SkipWithError("the chooser painted nothing");
}
BENCHMARK(BM_ChooserPaint)->Unit(benchmark::kMillisecond);

void BM_DashSwatchPaint(benchmark::State& state)
{
    drawing();
    palette().DottedLine->Affecte({ 1, 1 });
    QImage image(142, 20, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        // Made anew inside the loop, after the fill, so that it has finished with the image before
        // the next iteration clears it.
        QPainter painter(&image);
        palette().CDottedLine_Paint(painter);
    }
    if (!vkbench::painted(image, qRgba(255, 255, 255, 255)))
        state.SkipWithError("the swatch painted nothing");
}
BENCHMARK(BM_DashSwatchPaint)->Unit(benchmark::kMicrosecond);

} // namespace
