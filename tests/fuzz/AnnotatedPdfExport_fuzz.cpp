// Fuzzing of the annotated PDF export: any bytes as the original PDF whose pages are annotated,
// read for its pages as the export reads it (vk::PdfPages::Frames), and a drawing of a line laid
// over its first and last pages by vk::LayDrawingOverPages, into a file of the run's folder in
// memory, as File > Export as pdf... writes one: the original's bytes followed by an update, or
// the document written again whole. The sanitizers and libFuzzer catch crashes, memory errors,
// undefined behaviour, hangs and runaway memory; the harness adds that an original whose pages
// were read is written or refused in words, and that what is written reads back with libqpdf as
// the export's own check takes it (the original's page count, no warning the original does not
// give), the drawing named by the pages drawn on.

#include "AnnotatedPdfCheck.h"
#include "FuzzSupport.h"

#include "platform/files/WholeFiles.h"
#include "platform/pdf/PdfOverlay.h"
#include "platform/pdf/PdfPages.h"
#include "platform/pdf/PdfWrittenCheck.h"

#include <QSaveFile>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

namespace {

// The drawing: two pages of a line each, as the export's own drawing is a PDF of the pages
// drawn on.
QByteArray drawing()
{
    const QByteArray line = "1 w 10 10 m 200 200 l S\n";
    const QByteArray objects[] = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 5 0 R >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents [5 0 R] >>",
        "<< /Length " + QByteArray::number(line.size()) + " >>\nstream\n" + line + "endstream",
    };
    QByteArray file = "%PDF-1.4\n";
    std::vector<qsizetype> offsets;
    for (size_t i = 0; i < std::size(objects); ++i) {
        offsets.push_back(file.size());
        file += QByteArray::number(static_cast<int>(i + 1)) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = file.size();
    file += "xref\n0 6\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        file += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    return file + "trailer\n<< /Size 6 /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QByteArray drawn = drawing();
    static const QString path = vkfuzz::Chemin(QStringLiteral("annotated.pdf"));
    const QByteArray original(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::vector<vk::PdfPageFrame> frames;
    QString error;
    if (!vk::PdfPages::Frames(original, frames, error) || frames.empty())
        return 0;
    const size_t pages = frames.size();
    const vk::DrawingSource source = [&](size_t first, size_t, vk::DrawingPiece& piece) {
        piece.next = pages;
        if (first == 0) {
            piece.pdf = drawn;
            piece.pages = pages == 1 ? std::vector<size_t> { 0 } : std::vector<size_t> { 0, pages - 1 };
        }
        return true;
    };

    bool written = false;
    try {
        QSaveFile file(path);
        vk::OpenWhole(file);
        written = vk::LayDrawingOverPages(original, source, { QStringLiteral("Vorkanda"), QStringLiteral("fuzz") },
            file, error);
        if (written)
            vk::CommitWhole(file);
    } catch (const std::exception& e) {
        vkfuzz::Echec(e.what(), original);
    }
    if (!written) {
        if (error.isEmpty())
            vkfuzz::Echec("an original whose pages were read is refused without a word", original);
        return 0;
    }

    const QByteArray bytes = vk::ReadWholeFile(path, path);
    QString why;
    if (!vk::ReadsAsCopyOf(vk::ReadPdfBack(bytes.constData(), static_cast<size_t>(bytes.size())), original, pages,
            why))
        vkfuzz::Echec(qPrintable(QStringLiteral("the file written does not read back: %1").arg(why)), original);
    if (!vkfuzz::PagesNameTheDrawing(bytes, pages))
        vkfuzz::Echec("a page drawn on does not name the drawing", original);
    return 0;
}
