/*
 * Reads a PDF's page boxes and rotations through libqpdf. Load keeps the bytes and a reader over
 * them, from which MediaBox and Rotation answer page by page. Frames gives the same values for a
 * whole file without keeping its pages, and falls back on Load when the file does not read without
 * a warning.
 */
#include "platform/pdf/PdfPages.h"
#include "platform/pdf/PdfPageWalk.h"
#include "platform/pdf/PdfPages_Readers.h"

#include <algorithm>
#include <exception>

namespace vk {

PdfPages::PdfPages() = default;
// Defined here, where Readers is a complete type, as the unique_ptr needs to delete it.
PdfPages::~PdfPages() = default;

int PdfPages::Error(int64_t, const QString&, int64_t)
{
    return 0;
}

bool PdfPages::Load(const QByteArray& bytes)
{
    // The old reader goes before its bytes are replaced, since libqpdf reads from the buffer it
    // was given and does not copy it.
    mReaders.reset();
    mBytes = bytes;
    mErrorMessage.clear();
    auto readers = std::make_unique<Readers>();
    try {
        readers->structure.setSuppressWarnings(true);
        readers->structure.processMemoryFile("PDF", mBytes.constData(), static_cast<size_t>(mBytes.size()));
        // This must come before getAllPages, which would otherwise meet such kids as null.
        MendKidsOfAnotherGeneration(readers->structure);
        readers->pages = QPDFPageDocumentHelper(readers->structure).getAllPages();
    } catch (const std::exception& e) {
        mErrorMessage
            = QStringLiteral("This file cannot be read as a PDF: %1").arg(QString::fromUtf8(e.what()));
        mBytes.clear();
        return false;
    }
    // Only a reader that got through every step is kept, so after a failure PageCount is 0.
    mReaders = std::move(readers);
    return true;
}

int PdfPages::PageCount() const
{
    return mReaders ? static_cast<int>(mReaders->pages.size()) : 0;
}

namespace {

// The corners may come in any order: [612 792 0 0] gives the box from (0, 0) to (612, 792).
QRectF mediaBoxOf(QPDFPageObjectHelper& page)
{
    QPDFObjectHandle box = page.getMediaBox();
    if (!box.isRectangle())
        return QRectF();
    const QPDFObjectHandle::Rectangle r = box.getArrayAsRectangle();
    return QRectF(QPointF(std::min(r.llx, r.urx), std::min(r.lly, r.ury)),
        QPointF(std::max(r.llx, r.urx), std::max(r.lly, r.ury)));
}

// Brings the angle into 0 to 270: -90 becomes 270, 450 becomes 90, and 45 counts as 0.
int rotationOf(QPDFPageObjectHelper& page)
{
    QPDFObjectHandle rotate = page.getAttribute("/Rotate", false);
    if (!rotate.isInteger())
        return 0;
    const long long degrees = rotate.getIntValue();
    // Only multiples of 90 are valid; readers ignore any other value.
    return degrees % 90 == 0 ? static_cast<int>((degrees % 360 + 360) % 360) : 0;
}

} // namespace

QRectF PdfPages::MediaBox(int page) const
{
    if (page < 0 || page >= PageCount())
        return QRectF();
    try {
        return mediaBoxOf(mReaders->pages[static_cast<size_t>(page)]);
    } catch (const std::exception&) {
        return QRectF();
    }
}

int PdfPages::Rotation(int page) const
{
    if (page < 0 || page >= PageCount())
        return 0;
    try {
        return rotationOf(mReaders->pages[static_cast<size_t>(page)]);
    } catch (const std::exception&) {
        return 0;
    }
}

bool PdfPages::Frames(const QByteArray& bytes, std::vector<PdfPageFrame>& frames, QString& error)
{
    frames.clear();
    error.clear();
    try {
        QPDF reader;
        reader.setSuppressWarnings(true);
        reader.processMemoryFile("PDF", bytes.constData(), static_cast<size_t>(bytes.size()));
        PdfPageWalk walk(reader);
        QPDFObjectHandle page;
        while (walk.Next(page)) {
            QPDFPageObjectHelper frame(page);
            frames.push_back({ mediaBoxOf(frame), rotationOf(frame) });
            // Box and rotation are already copied out, so the page can go; its parent nodes stay,
            // as later pages may inherit from them.
            LetObjectGo(reader, page);
        }
        // A warning means libqpdf had to work around something, so the frames gathered are dropped
        // and the file is read again through Load.
        if (walk.Sound() && !reader.anyWarnings())
            return true;
    } catch (const std::exception&) {
    }
    // A file that must be mended to be read is read as Load mends it.
    frames.clear();
    PdfPages pages;
    if (!pages.Load(bytes)) {
        error = pages.ErrorMessage();
        return false;
    }
    for (int i = 0; i < pages.PageCount(); ++i)
        frames.push_back({ pages.MediaBox(i), pages.Rotation(i) });
    return true;
}

} // namespace vk
