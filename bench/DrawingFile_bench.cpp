// Saving and opening a drawing of 100,000 objects: the whole save (records, layers, settings,
// the file put in place) of a drawing of mixed kinds (segments, arcs, rectangles, polygons, with
// dashes, fills and arrow heads), and the whole reading of a drawing of 100,000 segments into a
// new window, finishing checks included.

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
#include "model/styles/TArrow.h"
#include "platform/ui/ScriptedUi.h"

#include <QFile>
#include <QTemporaryDir>

#include "BenchDrawing.h"
#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

const int objectCount = vkbench::generatedCount(100000);
constexpr double drawingSize = 4000;

void ensureApplication()
{
    // Every save puts the earlier file in the trash: a trash of the run's own, not the user's.
    static QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    vkbench::ensureProgram();
    static const bool ready = [] {
        Module1::SetPalStandart();
        Module1::Gbl_Data_Prefs = vk::Ref<Data_Prefs>::make();
        Module1::Gbl_Data_Cote = vk::Ref<Data_Cote>::make();
        return true;
    }();
    (void)ready;
}

using vkbench::made;

// A new drawing holding `count` objects on its one layer; segments only, or the four kinds in
// turn. The same drawing every run: a fixed seed.
vk::Ref<WDessin> drawing(bool mixed)
{
    ensureApplication();
    vk::Ref<WDessin> w = Module1::New_Dessin(false, true);
    std::mt19937 random(20261218);
    std::uniform_real_distribution<double> place(0, drawingSize);
    std::uniform_real_distribution<double> size(2, 60);
    for (int i = 0; i < objectCount; ++i) {
        const double x = place(random);
        const double y = place(random);
        const double dx = size(random);
        const double dy = size(random);
        std::shared_ptr<Objet_Dessin> object;
        switch (mixed ? i % 4 : 0) {
        case 0: {
            auto line = made<Objet_Line>({ x, x + dx }, { y, y + dy });
            if (i % 16 == 0) {
                line->FlecheD = vk::Ref<TArrow>::make();
                line->FlecheD->Affecte(5, 4, 4, 30, true, 1, 0);
            }
            object = line;
            break;
        }
        case 1:
            object = made<Objet_Arc>({ x, dx, 120 }, { y, 30, dy });
            break;
        case 2:
            object = made<Objet_Rect>({ x, x + dx }, { y, y + dy });
            object->isRempli = i % 8 == 2;
            break;
        default:
            object = made<Objet_Polygon>({ x, x + dx, x + dx / 2, x }, { y, y, y + dy, y });
            break;
        }
        object->Ep_Trait = 1 + i % 3;
        object->CLine = i % 20;
        if (i % 10 == 0)
            object->APointille(true, vk::Array<double> { 6, 3 });
        w->Liste_Objet.Append(object);
    }
    w->Dim_Liste = objectCount;
    w->Tab_Layers(0)->nombre_object = objectCount;
    return w;
}

// Saves the drawing again and again to one file: each save writes the file whole and puts the
// previous one aside.
void BM_SaveMixedDrawing(benchmark::State& state)
{
    const vk::Ref<WDessin> w = drawing(true);
    QTemporaryDir folder;
    vk::ScopedUi ui;
    ui->answerFile(folder.filePath("big.vrkd"));
    w->Enregistre_Fichier(true, false, false);
    for (auto _ : state)
        w->Enregistre_Fichier(false, false, false);
    state.SetItemsProcessed(state.iterations() * objectCount);
}
BENCHMARK(BM_SaveMixedDrawing)->Unit(benchmark::kMillisecond);

// Opens the saved drawing in a new background window, as the folder conversion does.
void BM_OpenDrawing(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("big.vrkd");
    {
        const vk::Ref<WDessin> w = drawing(false);
        vk::ScopedUi ui;
        ui->answerFile(path);
        w->Enregistre_Fichier(true, false, false);
        w->close();
    }
    for (auto _ : state) {
        const vk::Ref<WDessin> w = Module1::New_Dessin(false, true);
        if (!w->Open_File(vk::FileRef(path), false) || w->Dim_Liste != objectCount)
            state.SkipWithError("the drawing was not read whole");
        w->close();
    }
    state.SetItemsProcessed(state.iterations() * objectCount);
}
BENCHMARK(BM_OpenDrawing)->Unit(benchmark::kMillisecond);

} // namespace
