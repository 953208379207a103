// The pictures of the pages (PdfPages.h): QtPdf is given the file only once VRKDPdfPages has
// read it and drawn every page within the time limit (PdfPagesCheck.h).

#include "platform/pdf/PdfPages.h"
#include "platform/pdf/PdfPages_Readers.h"
#include "platform/pdf/PdfStreamData.h"

#include "platform/process/PdfPagesCheck.h"

#include <QPainter>

#include <exception>

namespace vk {

bool PdfPages::LoadPictures()
{
    mErrorMessage.clear();
    if (!mReaders)
        return false;
    if (mReaders->pictures)
        return true;
    const QString cannot = QStringLiteral("The pages of this PDF cannot be drawn.");

    // QtPdf decodes whatever a page holds, to its end: a page that would not fit the bounds of
    // the content reader is never handed to it, here or there.
    std::vector<QString> tooLarge(static_cast<size_t>(PageCount()));
    QList<int> leftOut;
    for (int page = 0; page < PageCount(); ++page) {
        QString& problem = tooLarge[static_cast<size_t>(page)];
        try {
            QPDFPageObjectHelper& helper = mReaders->pages[static_cast<size_t>(page)];
            problem = PageTooLarge(helper.getObjectHandle(), helper.getAttribute("/Resources", false),
                page + 1, MaxContentBytes);
        } catch (const std::exception&) {
            // A page libqpdf cannot walk is left to QtPdf, which draws what it can read of it.
        }
        if (!problem.isEmpty())
            leftOut.append(page + 1);
    }
    const QString problem = CheckPdfPagesApart(PicturesCheck, mBytes, PageCount(), leftOut);
    if (!problem.isEmpty()) {
        mErrorMessage = cannot + QLatin1Char(' ') + problem;
        return false;
    }

    auto pictures = std::make_unique<Readers::Pictures>();
    pictures->device.setData(mBytes);
    pictures->device.open(QIODevice::ReadOnly);
    pictures->document.load(&pictures->device);
    if (pictures->document.status() != QPdfDocument::Status::Ready
        || pictures->document.pageCount() != PageCount()) {
        mErrorMessage = cannot;
        return false;
    }
    mReaders->pictures = std::move(pictures);
    mReaders->tooLarge = std::move(tooLarge);
    return true;
}

bool PdfPages::CanRender(int page)
{
    if (page < 0 || page >= PageCount() || !mReaders || !mReaders->pictures)
        return false;
    const QString& tooLarge = mReaders->tooLarge[static_cast<size_t>(page)];
    if (tooLarge.isEmpty())
        return true;
    if (mReaders->told.insert(page).second)
        Error(3, tooLarge, 0);
    return false;
}

QImage PdfPages::Render(int page, QSize pixels)
{
    if (pixels.isEmpty() || !CanRender(page))
        return QImage();
    const QImage drawn = mReaders->pictures->document.render(page, pixels);
    if (drawn.isNull())
        return drawn;
    // QtPdf leaves what the page does not paint transparent; a page is white paper.
    QImage paper(drawn.size(), QImage::Format_ARGB32_Premultiplied);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.drawImage(0, 0, drawn);
    return paper;
}

} // namespace vk
