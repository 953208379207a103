// File > PDF > Annotate on a document of 2,000 small pages (tests/data/pdf/pages_2000.pdf, the
// acceptance file), as the menu opens it: the pages come in and the window draws its first
// picture; then a walk down every page at the window's zoom, as a scroll shows them; then the
// annotated export, read back. The counters give the memory the page pictures keep (after the
// first picture and at the most during the walk) and the program's peak resident growth, and
// the export's page count, which must be 2,000. Last, the annotated export of 20,000 pages made
// the same way (one small content stream shared by every page), in turn with its floor: the
// original laid under an empty drawing, read by libqpdf and written as its bytes followed by an
// update of its information dictionary, the least an export that keeps the original pages does.
// Each side gives its peak resident memory (the program's whole, and its growth from where the
// side began) and what it kept once over. With nothing drawn and with every page drawn on; and
// the same with an annotation on every page of the original, which the export flattens under the
// drawing, and encrypted, with every page drawn on.

#include "BenchInTurn.h"
#include "BenchWindow.h"

#include "model/pictures/Objet_Picture.h"
#include "platform/base/FreedMemory.h"
#include "platform/files/FileRef.h"
#include "platform/files/WholeFiles.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"
#include "platform/pdf/PdfOverlay.h"
#include "platform/pdf/PdfPages.h"
#include "platform/ui/ScriptedUi.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const QString pagesFile = QStringLiteral(VK_BENCH_PAGES_PDF);

// `count` pages of 612 by 792 units, each naming the one content stream, a stroke, laid out as
// pages_2000.pdf is (which this gives byte for byte at 2,000); `annotated`, each page with a
// square annotation of its own, their appearances one stream.
QByteArray pagesSharingOneContent(int count, bool annotated = false)
{
    std::vector<QByteArray> objects;
    objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
    QByteArray kids;
    for (int i = 0; i < count; ++i)
        kids += (i > 0 ? " " : "") + QByteArray::number(3 + i) + " 0 R";
    objects.push_back("<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(count) + " >>");
    const QByteArray page = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents "
        + QByteArray::number(count + 3) + " 0 R";
    for (int i = 0; i < count; ++i)
        objects.push_back(page
            + (annotated ? QByteArray(" /Annots [" + QByteArray::number(count + 4 + i) + " 0 R]")
                         : QByteArray())
            + " >>");
    const QByteArray content = "0 0 m 100 100 l S\n";
    objects.push_back(
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream");
    for (int i = 0; annotated && i < count; ++i)
        objects.push_back("<< /Type /Annot /Subtype /Square /Rect [300 300 400 400] /F 4 /AP << /N "
            + QByteArray::number(2 * count + 4) + " 0 R >> >>");
    if (annotated)
        objects.push_back("<< /Type /XObject /Subtype /Form /BBox [0 0 100 100] /Length 18 >>\nstream\n"
                          "0 100 m 100 0 l S\nendstream");
    QByteArray file = "%PDF-1.7\n%\xe2\xe3\xcf\xd3\n";
    std::vector<qsizetype> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(file.size());
        file += QByteArray::number(static_cast<int>(i + 1)) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = file.size();
    const QByteArray size = QByteArray::number(static_cast<int>(objects.size() + 1));
    file += "xref\n0 " + size + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        file += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    file += "trailer\n<< /Size " + size + " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref)
        + "\n%%EOF\n";
    return file;
}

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

// A side's memory in its first run, as a user's first export meets it: its peak resident (whole
// and growth from its start) and what it kept once over and the program left alone (the return of
// freed memory that waits for that is made at once). Later runs find the memory the first kept and
// are not counted.
struct SideMemory {
    bool measured = false;
    double start = 0;
    double peak = 0;
    double kept = 0;

    template <class Work> void measure(Work work)
    {
        if (measured) {
            work();
            return;
        }
        vkbench::resetPeakResident();
        start = vkbench::statusBytes("VmRSS:");
        work();
        peak = vkbench::statusBytes("VmHWM:");
        vk::EndMemoryReturnWait();
        kept = vkbench::statusBytes("VmRSS:") - start;
        measured = true;
    }
};

// The annotated export of the 20,000 pages of `original`, in turn with its floor; both read back
// once over. With nothing drawn, and with one line down through every page's band, so that every
// page is drawn on.
void exportTwentyThousandPages(benchmark::State& state, const QByteArray& original)
{
    const bool everyPageDrawn = state.range(0) != 0;
    const int count = 20000;
    QTemporaryDir folder;
    const QString in = folder.filePath(QStringLiteral("pages_20000.pdf"));
    QFile file(in);
    if (!file.open(QIODevice::WriteOnly) || file.write(original) != original.size()) {
        state.SkipWithError("the benchmark's PDF cannot be written");
        return;
    }
    file.close();
    vk::Ref<WDessin> w = annotatingWindow();
    w->ImportPDFtoAnnotate(vk::FileRef(in));
    if (w->Liste_PDFPages.Count() != count) {
        state.SkipWithError("the document did not come in with its 20,000 pages");
        return;
    }
    if (everyPageDrawn) {
        w->Add_Line(300, 0, 300, 10 + count * 802.0, 1, 7, false, false, false, 100);
        w->Tab_Layers(0)->nombre_object = w->Dim_Liste;
    }
    const QString out = folder.filePath(QStringLiteral("out.pdf"));
    const QString copy = folder.filePath(QStringLiteral("copy.pdf"));
    vk::ScopedUi ui;
    SideMemory project;
    SideMemory floor;
    vkbench::inTurn(
        state,
        [&] {
            project.measure([&] {
                ui->answerFile(out);
                w->_FileExportPDF_Action();
            });
        },
        [&] {
            floor.measure([&] {
                QSaveFile file(copy);
                vk::OpenWhole(file);
                QString error;
                if (vk::LayDrawingOverPages(original, QByteArray(), {}, file, error))
                    vk::CommitWhole(file);
            });
        });
    const auto pagesOf = [](const QString& path) {
        QFile written(path);
        vk::PdfPages back;
        return written.open(QIODevice::ReadOnly) && back.Load(written.readAll()) ? back.PageCount() : 0;
    };
    if (ui->unansweredCount() != 0 || pagesOf(out) != count)
        state.SkipWithError("the export did not write the 20,000 pages");
    else if (pagesOf(copy) != count)
        state.SkipWithError("the floor did not write the 20,000 pages");
    state.counters["peak_MB"] = project.peak / 1048576;
    state.counters["peak_growth_MB"] = (project.peak - project.start) / 1048576;
    state.counters["kept_MB"] = project.kept / 1048576;
    state.counters["floor_peak_MB"] = floor.peak / 1048576;
    state.counters["floor_peak_growth_MB"] = (floor.peak - floor.start) / 1048576;
    state.counters["floor_kept_MB"] = floor.kept / 1048576;
    w->Fl_Fichiermodifie = false;
    vkbench::closeWindow(w);
}

void BM_ExportTwentyThousandPages(benchmark::State& state)
{
    exportTwentyThousandPages(state, pagesSharingOneContent(20000));
}
BENCHMARK(BM_ExportTwentyThousandPages)
    ->ArgName("drawn")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_ExportTwentyThousandAnnotatedPages(benchmark::State& state)
{
    exportTwentyThousandPages(state, pagesSharingOneContent(20000, true));
}
BENCHMARK(BM_ExportTwentyThousandAnnotatedPages)
    ->ArgName("drawn")
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The same pages encrypted by AES of 128 bits under an empty password, as many PDFs are to carry
// their permissions alone.
void BM_ExportTwentyThousandEncryptedPages(benchmark::State& state)
{
    const QByteArray plain = pagesSharingOneContent(20000);
    QPDF pdf;
    pdf.processMemoryFile("pages", plain.constData(), static_cast<size_t>(plain.size()));
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    writer.setR4EncryptionParametersInsecure(
        "", "owner", true, true, true, true, true, true, qpdf_r3p_full, true, true);
    writer.write();
    const std::shared_ptr<Buffer> encrypted = writer.getBufferSharedPointer();
    exportTwentyThousandPages(state,
        QByteArray(reinterpret_cast<const char*>(encrypted->getBuffer()), static_cast<qsizetype>(encrypted->getSize())));
}
BENCHMARK(BM_ExportTwentyThousandEncryptedPages)
    ->ArgName("drawn")
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
