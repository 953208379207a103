#pragma once

// A copy of an existing PDF with a drawing laid over its pages. The original pages are kept as
// they are (their content, fonts and text stay readable and extractable); each page of the
// drawing becomes a form XObject painted after the page's own content, so it lies on top.
// Annotations of the original are first turned into page content, so that they stay where
// they were and the drawing lies over them too.
//
// The drawing is itself a PDF: its page i goes over page i of the original, in the original
// page's own space before rotation, with the drawing page's top-left corner on the top-left
// corner of the original's media box. Pages the drawing has not got are left bare; pages of the
// drawing beyond the original's are not used.

#include <QByteArray>
#include <QString>

namespace vk {

struct PdfDocumentInfo {
    QString Creator;
    QString Producer;
};

// The bytes of the new file in `result`; false, with the reason in `error`, when the original
// or the drawing cannot be read or the new file cannot be made. An empty drawing lays nothing.
bool LayDrawingOverPages(const QByteArray& original, const QByteArray& drawing, const PdfDocumentInfo& info,
    QByteArray& result, QString& error);

} // namespace vk
