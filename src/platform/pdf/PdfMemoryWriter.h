#pragma once

// A document that libqpdf holds, written out as the bytes of a PDF file: in memory, or into a
// file as the writer makes them, so that the whole file is never held besides the document.

#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>

#include <QByteArray>

class QSaveFile;

namespace vk {

// The whole file of the document. Its compressed streams go out as they came in, not decoded and
// compressed again; a stream held uncompressed (one whose data was replaced) is compressed.
// Raises what the writer raises on a document it cannot write.
QByteArray WritePdfToMemory(QPDF& document);

// The same file written into `file`, open to be written whole (OpenWhole), which the caller then
// commits (CommitWhole). Raises IOException, naming the file and saying why, where the file
// refuses bytes, and what the writer raises on a document it cannot write.
void WritePdfToFile(QPDF& document, QSaveFile& file);

} // namespace vk
