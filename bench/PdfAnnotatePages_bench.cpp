// File > PDF > Annotate on a document of 2,000 small pages (tests/data/pdf/pages_2000.pdf, the
// acceptance file), as the menu opens it: the pages come in and the window draws its first
// picture; then a walk down every page at the window's zoom, as a scroll shows them; then the
// annotated export, read back. The counters give the memory the page pictures keep (after the
// first picture and at the most during the walk) and the program's peak resident growth, and
// the export's page count, which must be 2,000.

#include "BenchWindow.h"

#include "model/pictures/Objet_Picture.h"
#include "platform/files/FileRef.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"
#include "platform/pdf/PdfPages.h"
#include "platform/ui/ScriptedUi.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

const QString pagesFile = QStringLiteral(VK_BENCH_PAGES_PDF);

// The bytes the page pictures of the window keep.
double pictureBytes(const WDessin& w)
{
    double bytes = 0;
    for (const auto& page : w.Liste_PDFPages) {
        if (page->MPict)
            bytes += static_cast<double>(page->MPict->Width() * page->MPict->Height() * 4);
    }
    return bytes;
}

vk::Ref<WDessin> annotatingWindow()
{
    vkbench::readyForANewWindow();
    vk::PdfPages::PicturesCheck.program = QStringLiteral(VK_PDF_PAGES_PROGRAM);
    vk::Ref<WDessin> w = Module1::New_Dessin(false, true);
    if (!w)
        throw vk::RuntimeException(QStringLiteral("The benchmark's drawing window could not be made"));
    w->resize(1600, 1000);
    return w;
}

// Import and first picture, timed; the walk and the memory, untimed, after each.
void BM_AnnotateTwoThousandPages(benchmark::State& state)
{
    double afterFirst = 0;
    double walkMost = 0;
    double peakGrowth = 0;
    int64_t pages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        vk::Ref<WDessin> w = annotatingWindow();
        vkbench::resetPeakResident();
        const double start = vkbench::statusBytes("VmRSS:");
        state.ResumeTiming();
        w->ImportPDFtoAnnotate(vk::FileRef(pagesFile));
        const QImage first = w->Canvas1->grab().toImage();
        benchmark::DoNotOptimize(first.constBits());
        state.PauseTiming();
        pages = w->Liste_PDFPages.Count();
        afterFirst = pictureBytes(*w);
        walkMost = afterFirst;
        QImage surface(64, 64, QImage::Format_ARGB32_Premultiplied);
        for (const auto& page : w->Liste_PDFPages) {
            vk::Graphics g(&surface);
            page->Dessine(g, 0, 0, w->Coef_Zoom, false);
            g.Close();
            walkMost = std::max(walkMost, pictureBytes(*w));
        }
        peakGrowth = vkbench::statusBytes("VmHWM:") - start;
        w->Fl_Fichiermodifie = false;
        vkbench::closeWindow(w);
        state.ResumeTiming();
    }
    if (pages != 2000)
        state.SkipWithError("the document did not come in with its 2,000 pages");
    state.counters["pictures_MB_first"] = afterFirst / 1048576;
    state.counters["pictures_MB_walk"] = walkMost / 1048576;
    state.counters["peak_growth_MB"] = peakGrowth / 1048576;
}
BENCHMARK(BM_AnnotateTwoThousandPages)->Unit(benchmark::kMillisecond)->Iterations(1);

// The annotated export of the 2,000 pages, read back.
void BM_ExportTwoThousandPages(benchmark::State& state)
{
    QTemporaryDir folder;
    vk::Ref<WDessin> w = annotatingWindow();
    w->ImportPDFtoAnnotate(vk::FileRef(pagesFile));
    const QString out = folder.filePath(QStringLiteral("out.pdf"));
    vk::ScopedUi ui;
    for (auto _ : state) {
        ui->answerFile(out);
        w->_FileExportPDF_Action();
    }
    QFile file(out);
    vk::PdfPages back;
    if (!file.open(QIODevice::ReadOnly) || !back.Load(file.readAll()))
        state.SkipWithError("the export did not write a PDF");
    else if (back.PageCount() != 2000)
        state.SkipWithError("the export does not hold the 2,000 pages");
    state.counters["pages"] = back.PageCount();
    w->Fl_Fichiermodifie = false;
    vkbench::closeWindow(w);
}
BENCHMARK(BM_ExportTwoThousandPages)->Unit(benchmark::kMillisecond);

} // namespace
