#pragma once

// The pages of an existing PDF, held in memory as they were read: the original bytes stay here
// untouched, libqpdf answers for the page boxes and rotation, and QtPdf draws pictures of the
// pages once LoadPictures has given it the file. ParseContent reads what a page holds as drawing
// and reports it as the events of a PdfParseInterface (PdfContentEvents.h).
//
// QtPdf can loop for ever on a damaged file, inside a call that nothing interrupts, holding a
// lock that every QtPdf document of the program waits for. So it is given a file only after the
// program VRKDPdfPages (tools/vrkdpdfpages) has read the same bytes with it and drawn every page
// within a time limit: a file QtPdf does not finish with ends that program, which is stopped,
// never the drawing windows. Meanwhile the program keeps answering, and Escape stops the wait.
//
// Problems the readers meet reach Error, which a subclass overrides to tell the user: a damaged
// page content, and the repairs libqpdf made while reading the file, come as one call per page
// (a warning, type with WarningFlag) rather than one per fault; a content that cannot be read at
// all comes as an error. Error's answer -1 stops the content being read.
//
// Pages count from 0. Boxes are in PDF units (points, 72 per inch) in the page's default space:
// origin at the bottom left, y upwards, as the file gives them, before any rotation.

#include "platform/process/PdfPagesCheck.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace vk {

class PdfParseInterface;

// A page as laid out: its media box and rotation, as PdfPages::MediaBox and Rotation give them.
struct PdfPageFrame {
    QRectF box;
    int rotation = 0;
};

class PdfPages {
public:
    PdfPages();
    virtual ~PdfPages();
    PdfPages(const PdfPages&) = delete;
    PdfPages& operator=(const PdfPages&) = delete;

    // Takes the bytes of a PDF file. False, with the reason in ErrorMessage and no pages, when
    // they are not a PDF that can be read. The pages cannot be drawn yet (LoadPictures). A kid of
    // the page tree that names its page with another generation is that page
    // (MendKidsOfAnotherGeneration), as QtPdf reads it.
    bool Load(const QByteArray& bytes);
    // Lets QtPdf read the loaded file for Render, once VRKDPdfPages has read it and drawn its pages
    // as PicturesCheck says. False, with the reason in ErrorMessage, when QtPdf cannot read them,
    // does not finish in time or finds other pages than libqpdf, or when the user pressed Escape
    // while it read; the pages can then still be read (ParseContent), not drawn.
    bool LoadPictures();
    static inline PdfPagesCheck PicturesCheck;
    const QByteArray& Bytes() const { return mBytes; }
    QString ErrorMessage() const { return mErrorMessage; }

    int PageCount() const;
    // The page's media box, inherited from its parents when it has none of its own; an empty
    // rectangle for a page that is not there.
    QRectF MediaBox(int page) const;
    // The page's rotation, clockwise: 0, 90, 180 or 270.
    int Rotation(int page) const;
    // The frame of every page of the PDF `bytes`, as a PdfPages that loaded them would give it,
    // without ever holding the pages together: a file of many pages costs a few pages' memory.
    // False, with the reason in `error`, as Load.
    static bool Frames(const QByteArray& bytes, std::vector<PdfPageFrame>& frames, QString& error);
    // A picture of the page at that size in pixels, on white; a null picture when the page is not
    // there or cannot be drawn (as before LoadPictures). A page whose content or images decode to more than
    // MaxContentBytes is not drawn: the first time it is asked for, Error hears why, once.
    QImage Render(int page, QSize pixels);
    // Whether Render can draw the page (a page that is there, once LoadPictures has given QtPdf
    // the file). A page too large to be drawn tells Error why the first time it is asked about,
    // here or by Render, and no more.
    bool CanRender(int page);

    // How reading a page's content ended.
    enum class ParseResult {
        Done, // read to its end (perhaps with parts skipped, reported through Error)
        Stopped, // Error answered -1
        Cancelled, // the user pressed Escape (vk::UserCancelled)
        Bounded, // the parser took all it takes of the page (PdfParseInterface::Enough)
    };
    // Reads the content of the page into the parser's events, in content order.
    ParseResult ParseContent(int page, PdfParseInterface& parser);

    // The error type bit of a warning.
    static constexpr int64_t WarningFlag = 0x2000000;
    // Reports a problem of the file; the answer -1 stops the reading. By default nothing is
    // shown and the reading goes on.
    virtual int Error(int64_t code, const QString& message, int64_t type);

    // Bounds of the content reader: saved graphics states, nested forms, the decoded bytes of one
    // page's or one form's content, of an embedded font program and of a font's CID map (a
    // larger one is not read: its texts are left out).
    static constexpr int MaxSavedStates = 256;
    static constexpr int MaxFormDepth = 12;
    static constexpr long long MaxContentBytes = 256LL * 1024 * 1024;
    static constexpr long long MaxFontProgramBytes = 64LL * 1024 * 1024;
    static constexpr long long MaxCidMapBytes = 1024LL * 1024;

    struct Readers;

private:
    QByteArray mBytes;
    QString mErrorMessage;
    std::unique_ptr<Readers> mReaders;
};

} // namespace vk
