// An annotated PDF of four A4 pages with 100,000 objects drawn over them, exported as the File
// menu's "Export as pdf..." does: every object that lies on a page draws itself into that page
// (arcs and ovals as curves), and the pages are laid over the original's. Each iteration
// writes the whole file; the save dialog is answered by a script. The last file is read back: it
// must hold the four pages and paint the objects over them.

#include "BenchDrawing.h"
#include "BenchPdf.h"
#include "BenchWindow.h"

#include "platform/files/FileRef.h"
#include "platform/graphics/PdfKit.h"
#include "platform/pdf/PdfPages.h"
#include "platform/ui/ScriptedUi.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const int objectCount = vkbench::generatedCount(100000);

QByteArray fourPages()
{
    vk::PdfKit kit;
    kit.CreateNewPDF();
    for (int i = 0; i < 4; ++i) {
        kit.Append();
        kit.PageGraphics().DrawText(QStringLiteral("Page %1").arg(i + 1), 72, 72);
    }
    kit.CloseFile();
    return kit.GetBuffer();
}

// A notebook window annotating the four pages, its objects spread over them four by four, so
// that each page holds every kind: the full mix of segments, arcs, rectangles (some filled, some
// hatched), polygons and texts, one object in sixteen (a polygon's place) an oval.
vk::Ref<WDessin> annotatedWindow(const QTemporaryDir& folder)
{
    vkbench::ensureProgram();
    vkbench::readyDrawingSettings();
    const vk::Ref<WDessin> w = vkbench::twoLayerWindow(0, vkbench::TwoLayerKinds::Rectangles);
    const QString pdf = folder.filePath(QStringLiteral("in.pdf"));
    QFile file(pdf);
    if (!file.open(QIODevice::WriteOnly) || file.write(fourPages()) <= 0)
        throw vk::IOException(QStringLiteral("The benchmark's PDF cannot be written"));
    file.close();
    vk::PdfPages::PicturesCheck.program = QStringLiteral(VK_PDF_PAGES_PROGRAM);
    w->ImportPDFtoAnnotate(vk::FileRef(pdf));

    vkbench::Generated how;
    how.styled = true;
    how.full = true;
    std::vector<std::shared_ptr<Objet_Dessin>> objects = vkbench::generatedObjects(objectCount, 560, 66, how);
    for (size_t i = 0; i < objects.size(); ++i) {
        if (i % 16 == 7)
            objects[i] = vkbench::ovalInPlaceOf(*objects[i]);
        Objet_Dessin& placed = *objects[i];
        placed.Deplace(10, 10.0 + static_cast<double>((i / 4) % 4) * 852.0);
        placed.Num_Layer = 0;
        placed.Min_Max();
        w->Liste_Objet.Append(objects[i]);
    }
    w->Nb_groupe = vkbench::groupsIn(objectCount);
    vkbench::countOnFirstLayer(*w);
    return w;
}

void BM_AnnotatedPdfExport(benchmark::State& state)
{
    QTemporaryDir folder;
    const vk::Ref<WDessin> w = annotatedWindow(folder);
    const QString out = folder.filePath(QStringLiteral("out.pdf"));
    vk::ScopedUi ui;
    for (auto _ : state) {
        ui->answerFile(out);
        w->_FileExportPDF_Action();
    }
    QFile file(out);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const vkbench::PdfPainting painting = vkbench::pdfPainting(bytes);
    if (ui->unansweredCount() != 0 || bytes.isEmpty())
        state.SkipWithError("the export did not write its file");
    else if (painting.pages != 4)
        state.SkipWithError("the file is not a PDF of the four pages that reads to its end");
    else if (painting.strokes + painting.fills < w->Dim_Liste / 2)
        state.SkipWithError("the file does not paint the objects over the pages");
    state.counters["paths"] = static_cast<double>(painting.strokes + painting.fills);
    state.counters["objects"] = static_cast<double>(w->Dim_Liste);
    state.counters["PDF bytes"] = static_cast<double>(QFileInfo(out).size());
    w->close();
}
BENCHMARK(BM_AnnotatedPdfExport)->Unit(benchmark::kMillisecond);

} // namespace
