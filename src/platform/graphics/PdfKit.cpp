#include "platform/graphics/PdfKit.h"

#include "platform/base/Exceptions.h"
#include "platform/files/WholeFiles.h"
#include "platform/graphics/PdfCompression.h"
#include "platform/pdf/PdfTextMaps.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace vk {

PdfKit::PdfKit() = default;

PdfKit::~PdfKit()
{
    discardDocument();
}

void PdfKit::OnError(ErrorSeverity, const QString&) { }

bool PdfKit::fail(const QString& message, ErrorSeverity severity)
{
    mErrorMessage = message;
    OnError(severity, message);
    return false;
}

// ---- Document

bool PdfKit::CreateNewPDF(const QString& path)
{
    if (mOpen)
        return fail(QStringLiteral("A PDF document is already open"));
    // The document is written to a temporary file beside the destination, which replaces the
    // destination only once the whole document is in it (CloseFile). Opening it now tells at
    // once whether the folder takes the file.
    auto file = std::make_unique<QSaveFile>(path);
    try {
        OpenWhole(*file, QIODevice::WriteOnly | QIODevice::Unbuffered);
    } catch (const IOException& e) {
        return fail(e.Message());
    }
    mFile = std::move(file);
    startDocument();
    return true;
}

bool PdfKit::CreateNewPDF()
{
    if (mOpen)
        return fail(QStringLiteral("A PDF document is already open"));
    startDocument();
    return true;
}

void PdfKit::startDocument()
{
    // The writer writes into memory: it does not notice a write to a file that stops short,
    // so the file gets the finished bytes from CloseFile, which checks every write.
    // The writer compresses each page as the next starts, and the rest as the document ends.
    mFastCompression = std::make_unique<FastPdfCompression>();
    mBuffer = std::make_unique<QBuffer>();
    mBuffer->open(QIODevice::WriteOnly);
    mWriter = std::make_unique<QPdfWriter>(mBuffer.get());
    // One device unit per point: page sizes, coordinates and font sizes all count in points.
    mWriter->setResolution(72);
    mPainter = std::make_unique<QPainter>();
    mOpen = true;
    mPageOpen = false;
    mPageCount = 0;
    mExtGStates.clear();
    mClosedBuffer.clear();
}

void PdfKit::CloseFile()
{
    if (!mOpen)
        throw UnsupportedOperationException(QStringLiteral("No PDF document is open"));
    if (mPageOpen)
        EndPage();
    if (mPainter->isActive())
        mPainter->end(); // writes the rest of the document

    QString failure;
    QByteArray document = mBuffer->data();
    // Its texts read back with the spaces they show.
    if (mPageCount > 0)
        MapTabsOfTextsAsSpaces(document);
    if (mPageCount == 0) {
        failure = QStringLiteral("The PDF document has no page");
    } else if (mFile) {
        try {
            WriteAll(*mFile, document);
            CommitWhole(*mFile);
        } catch (const IOException& e) {
            failure = e.Message();
        }
    } else {
        mClosedBuffer = document;
    }
    discardDocument();
    if (!failure.isEmpty()) {
        fail(failure);
        throw IOException(failure);
    }
}

// Drops the document. A file not committed yet is removed, leaving the destination as it was.
void PdfKit::discardDocument()
{
    mPageGraphics.reset();
    if (mFile)
        mFile->cancelWriting();
    mPainter.reset(); // an active painter finishes the document in memory, dropped just after
    mWriter.reset();
    mFile.reset();
    mBuffer.reset();
    mFastCompression.reset();
    mOpen = false;
    mPageOpen = false;
    mPath.clear();
    mSavedStates.clear();
}

// ---- Pages

bool PdfKit::setPageSize(double& field, double value, const char* what)
{
    if (!std::isfinite(value))
        return fail(QStringLiteral("The page %1 is not a number").arg(QLatin1String(what)));
    const double rounded = std::round(value);
    field = std::clamp(rounded, MinPageSize, MaxPageSize);
    if (field != rounded)
        return fail(QStringLiteral("The page %1 %2 lies outside %3 to %4 units; %5 is used")
                        .arg(QLatin1String(what))
                        .arg(value)
                        .arg(MinPageSize)
                        .arg(MaxPageSize)
                        .arg(field),
            ErrorSeverity::Warning);
    return true;
}

bool PdfKit::SetPageWidth(double width)
{
    return setPageSize(mPageWidth, width, "width");
}

bool PdfKit::SetPageHeight(double height)
{
    return setPageSize(mPageHeight, height, "height");
}

bool PdfKit::Append()
{
    if (!mOpen)
        return fail(QStringLiteral("No PDF document is open"));
    if (mPageOpen)
        EndPage();

    // The writer takes a page layout for the page that starts next.
    const QPageSize size(QSizeF(mPageWidth, mPageHeight), QPageSize::Point, QString(), QPageSize::ExactMatch);
    if (!mWriter->setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF())))
        return fail(QStringLiteral("The page size %1 by %2 is refused").arg(mPageWidth).arg(mPageHeight));
    if (!mPainter->isActive()) {
        if (!mPainter->begin(mWriter.get()))
            return fail(QStringLiteral("The PDF document cannot be drawn on"));
    } else if (!mWriter->newPage()) {
        return fail(QStringLiteral("A new page could not be started"));
    }
    startPage();
    return true;
}

void PdfKit::startPage()
{
    // Whatever the last page's graphics left on the painter does not reach the new page.
    mPainter->resetTransform();
    mPainter->setClipping(false);
    mPageGraphics = std::make_unique<Graphics>(mPainter.get());
    mOpenPageHeight = mWriter->pageLayout().fullRectPoints().height();
    mPageOpen = true;
    ++mPageCount;
    mState = PathState();
    mSavedStates.clear();
    mPath.clear();
}

bool PdfKit::EndPage()
{
    if (!mPageOpen)
        return fail(QStringLiteral("No page is open"));
    mPageGraphics.reset();
    mPageOpen = false;
    mPath.clear();
    mSavedStates.clear();
    return true;
}

Graphics& PdfKit::PageGraphics()
{
    if (!mPageGraphics)
        throw UnsupportedOperationException(QStringLiteral("No page of the PDF document is open"));
    return *mPageGraphics;
}

QTransform PdfKit::pageTransform() const
{
    if (mCoords == PageCoords::TopDown)
        return QTransform();
    return QTransform(1, 0, 0, -1, 0, mOpenPageHeight);
}

} // namespace vk
