// A plan of 100,000 objects printed through its print command into a PDF file, as the print
// dialog's printing to a file does: the full mix of segments, arcs, rectangles (some filled,
// some hatched), polygons, texts and ovals, over a square of 4000 units on A4 paper. Once on one
// page scaled to fit, once at true scale in tiles (every tile visits every object, and draws
// those that reach it). Each iteration writes the whole file; the print dialog is answered by a
// script.

#include "BenchDrawing.h"
#include "BenchWindow.h"

#include "platform/ui/ScriptedUi.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const int objectCount = vkbench::generatedCount(100000);
constexpr double drawingSize = 4000;

// The full mix, one object in sixteen (a polygon's place) an oval.
vk::Ref<WDessin> printedPlan(bool onePage)
{
    vkbench::ensureProgram();
    vkbench::readyDrawingSettings();
    const vk::Ref<WDessin> w = vkbench::fullMixWindow(objectCount, drawingSize, 20261220);
    for (int64_t i = 1; i <= w->Dim_Liste; ++i)
        if (i % 16 == 8)
            w->Liste_Objet(i) = vkbench::ovalInPlaceOf(*w->Liste_Objet(i));
    w->MySetupString = QStringLiteral("paper=A4");
    w->Largeur_Dessin_initiale = static_cast<int64_t>(drawingSize);
    w->Hauteur_Dessin_initiale = static_cast<int64_t>(drawingSize);
    w->fl_onePage = onePage;
    return w;
}

void printInto(benchmark::State& state, bool onePage)
{
    QTemporaryDir folder;
    const vk::Ref<WDessin> w = printedPlan(onePage);
    const QString out = folder.filePath(QStringLiteral("out.pdf"));
    vk::ScopedUi ui;
    for (auto _ : state) {
        ui->answerPrint(out);
        w->Imprime_Dessin();
    }
    if (ui->unansweredCount() != 0 || ui->beepCount() != 0 || !QFileInfo::exists(out))
        state.SkipWithError("the print did not write its file");
    state.counters["objects"] = static_cast<double>(w->Dim_Liste);
    state.counters["PDF bytes"] = static_cast<double>(QFileInfo(out).size());
    w->close();
}

void BM_PrintToPdfOnOnePage(benchmark::State& state)
{
    printInto(state, true);
}
BENCHMARK(BM_PrintToPdfOnOnePage)->Unit(benchmark::kMillisecond);

void BM_PrintToPdfInTiles(benchmark::State& state)
{
    printInto(state, false);
}
BENCHMARK(BM_PrintToPdfInTiles)->Unit(benchmark::kMillisecond);

} // namespace
