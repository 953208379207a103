#pragma once

// A document that libqpdf holds, written out as the bytes of a PDF file.

#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>

#include <QByteArray>

namespace vk {

// The whole file of the document. Its compressed streams go out as they came in, not decoded and
// compressed again; a stream held uncompressed (one whose data was replaced) is compressed.
// Raises what the writer raises on a document it cannot write.
QByteArray WritePdfToMemory(QPDF& document);

} // namespace vk
