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
// Where the original allows it, the new file is the original's bytes as they are, followed by an
// update that holds the drawn pages' forms and the pages that take them: the drawing is read a
// piece at a time, each written and let go before the next, so that neither the new document nor
// the drawing is ever held whole. An original with annotations, encrypted, or repaired as it was
// read is written again whole, the drawing's pages copied into it first.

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

// A run of the drawing's pages: a PDF whose page k is the drawing's page first + k, and for each
// of its pages whether anything is drawn on it (a page it does not name is bare; every page is
// drawn on where it is left empty).
struct DrawingPiece {
    QByteArray pdf;
    std::vector<bool> drawnOn;
};

// The drawing's pages from `first` on, as many as it gives at once, into `piece` (none, an
// empty PDF, once past its last page); false where the user stopped the export. It is asked for
// the pieces in turn, each starting after the one before.
using DrawingSource = std::function<bool(size_t first, DrawingPiece& piece)>;

// Writes the new file into `file`, open to be written whole (OpenWhole), for the caller to commit
// (CommitWhole); false, with the reason in `error`, when the original or the drawing cannot be
// read or the new file cannot be made. An empty drawing lays nothing. The file is written as it is
// made, so that it is never held in memory besides the document. Raises IOException where the
// file refuses bytes.
// `goOn`, when given, hears of each page copied and each page laid (twice the pages in all); its
// false (or the drawing's) stops the work there: false, with no error, the file not to be kept.
bool LayDrawingOverPages(const QByteArray& original, const DrawingSource& drawing, const PdfDocumentInfo& info,
    QSaveFile& file, QString& error, const std::function<bool()>& goOn = {});

// The same, with the drawing whole: `drawnOn`, when given, tells for each page whether the drawing
// draws anything on it: a page it does not (or does not name) is left as it was.
bool LayDrawingOverPages(const QByteArray& original, const QByteArray& drawing, const PdfDocumentInfo& info,
    QSaveFile& file, QString& error, const std::function<bool()>& goOn = {},
    const std::vector<bool>& drawnOn = {});

} // namespace vk
