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
//
// The drawing is read whole, its pages copied into the original first; for a drawing of many
// pages its own objects are then let go, before the original's pages take the copies, so that the
// two files' objects are never all held at once beside the pages' new content. A drawing of fewer
// pages keeps them until the file is written, which is quicker and costs little.

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

class QSaveFile;

namespace vk {

struct PdfDocumentInfo {
    QString Creator;
    QString Producer;
};

// Writes the new file into `file`, open to be written whole (OpenWhole), for the caller to commit
// (CommitWhole); false, with the reason in `error`, when the original or the drawing cannot be
// read or the new file cannot be made. An empty drawing lays nothing. The file is written as it is
// made, so that it is never held in memory besides the document. Raises IOException where the
// file refuses bytes.
// `goOn`, when given, hears of each page copied and each page laid (twice the pages in all); its
// false stops the work there, before anything is written: false, with no error.
// `drawnOn`, when given, tells for each page whether the drawing draws anything on it: a page it
// does not (or does not name) is left as it was, with no form laid over it.
bool LayDrawingOverPages(const QByteArray& original, const QByteArray& drawing, const PdfDocumentInfo& info,
    QSaveFile& file, QString& error, const std::function<bool()>& goOn = {},
    const std::vector<bool>& drawnOn = {});

} // namespace vk
