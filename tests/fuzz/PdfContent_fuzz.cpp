// Fuzzing of the PDF content reader: any bytes, taken as the content stream of the one page of a
// small PDF made around them, read into a hidden drawing as File > Extract from a pdf reads a page.
// The page's resources give the content something to name: a font /F1, a graphics state /G1 (line
// width, opacities, dash, cap and join), an image /Im1 and a form /X1 that draws itself again, so
// that the nesting bound of forms is reached. The sanitizers and libFuzzer catch crashes, memory
// errors, undefined behaviour, hangs and runaway memory; the harness adds that the drawing made of
// the page is whole.

#include "PdfImport.h"

#include <QList>

#include <cstddef>
#include <cstdint>

namespace {

QByteArray flux(const QByteArray& dictionary, const QByteArray& data)
{
    return "<< /Length " + QByteArray::number(data.size()) + dictionary + " >>\nstream\n" + data
        + "\nendstream";
}

// A one-page PDF whose page content is `content`, with a correct cross-reference table, so that
// no repair of the file stands between the bytes and the content reader.
QByteArray pdfAutour(const QByteArray& content)
{
    const QList<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 /MediaBox [0 0 300 400] >>",
        "<< /Type /Page /Parent 2 0 R /Contents 4 0 R /Resources << /Font << /F1 6 0 R >> "
        "/ExtGState << /G1 << /LW 3 /CA 0.5 /ca 0.25 /D [[4 2] 1] /LC 1 /LJ 2 >> >> "
        "/XObject << /X1 5 0 R /Im1 7 0 R >> >> >>",
        flux({}, content),
        flux(" /Type /XObject /Subtype /Form /BBox [0 0 50 50] /Resources << /XObject << /X1 5 0 R >> >>",
            "0 0 m 20 20 l S /X1 Do"),
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        flux(" /Type /XObject /Subtype /Image /Width 2 /Height 1 /ColorSpace /DeviceRGB /BitsPerComponent 8",
            QByteArray("\xff\x00\x00\x00\xff\x00", 6)),
    };
    QByteArray out = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        offsets.append(out.size());
        out += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = out.size();
    out += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
        + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    vkfuzz::Lit_Pdf(pdfAutour(bytes), bytes);
    return 0;
}
