// The pictures of the pages (PdfPages.h): QtPdf is given the file only once VRKDPdfPages has
// read it and drawn every page within the time limit. QtPdf reads the same bytes the same way
// there and here, so a file it does not finish with stops that program and never reaches the
// drawing windows; nor does a file it crashes on.

#include "platform/pdf/PdfPages.h"
#include "platform/pdf/PdfPages_Readers.h"
#include "platform/pdf/PdfStreamData.h"

#include "platform/base/Exceptions.h"
#include "platform/files/FileRef.h"
#include "platform/files/UserFolders.h"
#include "platform/files/WholeFiles.h"
#include "platform/process/ProcessRunner.h"

#include <QPainter>

#include <exception>

namespace vk {

namespace {

FileRef picturesProgram()
{
    if (!PdfPages::PicturesProgram.isEmpty())
        return FileRef(PdfPages::PicturesProgram);
    return applicationFolder().Child(QStringLiteral("VRKDPdfPages"));
}

// Why VRKDPdfPages did not read the file, in a sentence for the user; empty when it did, with
// as many pages as libqpdf found.
QString problemOf(const ProgramRun& run, int pages)
{
    switch (run.outcome) {
    case ProgramRun::Outcome::Succeeded:
        return run.standardOutput.trimmed() == QByteArray::number(pages)
            ? QString()
            : QStringLiteral("QtPdf finds other pages in it than its structure lists.");
    case ProgramRun::Outcome::Missing:
    case ProgramRun::Outcome::NotStarted:
        return QStringLiteral("The program VRKDPdfPages, which reads them, is not installed beside "
                              "Vorkanda.");
    case ProgramRun::Outcome::TimedOut:
        return QStringLiteral("QtPdf did not finish reading them within %1 seconds.")
            .arg(PdfPages::PicturesTimeLimitMs / 1000.0);
    case ProgramRun::Outcome::Stopped:
        return QStringLiteral("Reading them was stopped.");
    case ProgramRun::Outcome::Crashed:
        return QStringLiteral("QtPdf stopped unexpectedly while reading them.");
    case ProgramRun::Outcome::Failed:
    case ProgramRun::Outcome::BadOutput:
        break;
    }
    return QStringLiteral("QtPdf cannot read them.");
}

} // namespace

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
    QStringList arguments;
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
            arguments.append(QString::number(page + 1));
    }

    ProcessRunner reader(picturesProgram(), PicturesTimeLimitMs);
    const FileRef copy = reader.WorkFile(QStringLiteral("pages.pdf"));
    try {
        if (!copy.isValid())
            throw IOException(QStringLiteral("no private temporary folder"));
        WriteWholeFile(copy.NativePath(), mBytes);
    } catch (const RuntimeException&) {
        mErrorMessage = cannot + QStringLiteral(" Its copy for reading them cannot be written.");
        return false;
    }
    arguments.prepend(copy.NativePath());
    const QString problem = problemOf(reader.Run(arguments), PageCount());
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

QImage PdfPages::Render(int page, QSize pixels)
{
    if (page < 0 || page >= PageCount() || pixels.isEmpty() || !mReaders->pictures)
        return QImage();
    const QString& tooLarge = mReaders->tooLarge[static_cast<size_t>(page)];
    if (!tooLarge.isEmpty()) {
        if (mReaders->told.insert(page).second)
            Error(3, tooLarge, 0);
        return QImage();
    }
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
