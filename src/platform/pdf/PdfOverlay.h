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
// update that holds the drawn pages' forms and the pages that take them, and the pages whose
// annotations are flattened: the drawing is read a piece at a time, each written and let go before
// the next, and of the original only the pages drawn on or flattened are read, each let go once
// written, so that neither the new document, nor the drawing, nor the original's pages are ever
// held whole; an encrypted original's update is encrypted as the original is. An original that
// was repaired as it was read or is encrypted in a way the update cannot write is written again
// whole, the drawing's pages copied into it first; so is one whose object numbers leave the update
// none, and one whose update does not read back as it should.
//
// What is written is read back with libqpdf before it is kept: it must read with the original's
// pages and give no warning that the original does not give (PdfWrittenCheck.h). Where the whole
// rewrite does not read so either, nothing is kept, and the error says why.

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

// A run of the drawing's pages, from the page `first` that the source is asked for up to `next`:
// a PDF of the pages of the run that have anything drawn on them, in order, and for each the
// index of the original's page it goes over (when `pages` is empty, its page k goes over page
// first + k); a run with nothing drawn has no PDF at all.
struct DrawingPiece {
    QByteArray pdf;
    std::vector<size_t> pages;
    size_t next = 0; // the first page of the next run; none comes when it is not beyond `first`
};

// The drawing's run of pages from `first` on, `most` pages at the most, into `piece`; false where
// the user stopped the export. It is asked for the runs in turn, each starting where the one
// before ends: runs of some thousand pages where the file takes an update, the whole drawing at
// once where the new document is held whole anyway. Where the update gives way to the whole
// rewrite, it is asked again from the first page.
using DrawingSource = std::function<bool(size_t first, size_t most, DrawingPiece& piece)>;

// Writes the new file into `file`, open to be written whole (OpenWhole), for the caller to commit
// (CommitWhole); false, with the reason in `error`, when the original or the drawing cannot be
// read or the new file cannot be made so that it reads back. An empty drawing lays nothing. The file is written as it is
// made, so that it is never held in memory besides the document. Raises IOException where the
// file refuses bytes.
// `goOn`, when given, hears of each page copied and each page laid (twice the pages in all); its
// false (or the drawing's) stops the work there: false, with no error, the file not to be kept.
bool LayDrawingOverPages(const QByteArray& original, const DrawingSource& drawing,
    const PdfDocumentInfo& info, QSaveFile& file, QString& error, const std::function<bool()>& goOn = {});

// The same, with the drawing whole: its page i goes over page i.
bool LayDrawingOverPages(const QByteArray& original, const QByteArray& drawing, const PdfDocumentInfo& info,
    QSaveFile& file, QString& error, const std::function<bool()>& goOn = {});

} // namespace vk
