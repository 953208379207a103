#pragma once

// What a written PDF paints, read back with the program's own PDF reader: the check that an
// export or a print wrote its drawing, and not an empty, cut or damaged file. The reader is built
// beside the benchmarks (BenchPdf.cpp): its events name their own PdfExtGState, which the PDF kit's
// header names too.

#include <QByteArray>

#include <cstdint>

namespace vkbench {

struct PdfPainting {
    int pages = 0; // 0 when the bytes are no PDF that reads to its end without an error
    int64_t strokes = 0; // paths stroked (filled and stroked ones among them)
    int64_t fills = 0; // paths filled only
    int64_t texts = 0; // text runs shown
};

// What the pages of `bytes` paint.
PdfPainting pdfPainting(const QByteArray& bytes);

} // namespace vkbench
