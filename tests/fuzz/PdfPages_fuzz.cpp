// Fuzzing of the PDF page reader: any bytes, taken as a whole PDF file in memory (vk::PdfPages),
// its pages' boxes and rotations asked for and every page's content read into a hidden drawing as
// File > Extract from a pdf reads it. The sanitizers and libFuzzer catch crashes, memory errors,
// undefined behaviour, hangs and runaway memory; the harness adds that a PDF refused says why and
// that the drawing made of the pages is whole. QtPdf, which draws the pages' pictures, is not run
// here: the program hands it a file only after VRKDPdfPages has read it within a time limit.

#include "PdfImport.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    vkfuzz::Lit_Pdf(bytes, bytes);
    return 0;
}
