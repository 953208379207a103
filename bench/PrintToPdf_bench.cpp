// A plan of 100,000 objects printed through its print command into a PDF file, as the print
// dialog's printing to a file does: the full mix of segments, arcs, rectangles (some filled,
// some hatched), polygons, texts and ovals, over a square of 4000 units on A4 paper. Once on one
// page scaled to fit, once at true scale in tiles (every tile visits every object, and draws
// those that reach it). Each iteration writes the whole file; the print dialog is answered by a
// script. The last file is read back: it must hold its pages (one, or several tiles) and paint
// the plan on them.

#include "BenchDrawing.h"
#include "BenchPdf.h"
#include "BenchWindow.h"

#include "platform/ui/ScriptedUi.h"

#include <QFile>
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
    // The generated objects reach past the pages' edges here and there: the print asks, and is
    // answered "Print As It Is".
    for (auto _ : state) {
        ui->answerPrint(out);
        ui->answerMessage(vk::MessageButton::Action);
        w->Imprime_Dessin();
    }
    QFile file(out);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const vkbench::PdfPainting painting = vkbench::pdfPainting(bytes);
    if (ui->unansweredCount() != 0 || ui->pendingAnswerCount() != 0 || ui->beepCount() != 0
        || bytes.isEmpty())
        state.SkipWithError("the print did not write its file");
    else if (painting.pages == 0 || (onePage ? painting.pages != 1 : painting.pages < 2))
        state.SkipWithError("the file is not a PDF of the pages asked for that reads to its end");
    else if (painting.strokes + painting.fills < w->Dim_Liste / 2)
        state.SkipWithError("the file does not paint the plan");
    state.counters["pages"] = painting.pages;
    state.counters["paths"] = static_cast<double>(painting.strokes + painting.fills);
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
