/*
 * Writes the PDF bytes into a private temporary folder, runs a helper program on that copy under a
 * time and a memory limit, and turns the way the run ended into a sentence for the user. An empty
 * string is the one sign of success. The runner owns the folder, so it has to outlive both the
 * write and the run.
 */
#include "platform/process/PdfPagesCheck.h"

#include "platform/base/Exceptions.h"
#include "platform/files/FileRef.h"
#include "platform/files/UserFolders.h"
#include "platform/files/WholeFiles.h"
#include "platform/process/ProcessRunner.h"

#include <QStringList>

namespace vk {

namespace {

// Why VRKDPdfPages did not read the file, in a sentence for the user; empty when it did, with
// that many pages.
QString problemOf(const ProgramRun& run, int pages, const PdfPagesCheck& check)
{
    switch (run.outcome) {
    case ProgramRun::Outcome::Succeeded:
        // Exit code 0 is not enough: the printed text, trimmed, must be the page count in digits,
        // so for 3 pages "3" with a line end passes and "4" does not.
        return run.standardOutput.trimmed() == QByteArray::number(pages)
            ? QString()
            : QStringLiteral("QtPdf finds other pages in it than its structure lists.");
    case ProgramRun::Outcome::Missing:
    case ProgramRun::Outcome::NotStarted:
        return QStringLiteral("The program VRKDPdfPages, which reads them, is not installed beside "
                              "Vorkanda.");
    case ProgramRun::Outcome::TimedOut:
        return QStringLiteral("QtPdf did not finish reading them within %1 seconds.")
            .arg(check.timeLimitMs / 1000.0);
    case ProgramRun::Outcome::OutOfMemory:
        // Shifting right by 20 turns bytes into MB: the default limit of 2LL << 30 reads as 2048.
        return QStringLiteral("QtPdf took more than %1 MB of memory reading them.").arg(check.memoryLimitBytes >> 20);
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

QString CheckPdfPagesApart(
    const PdfPagesCheck& check, const QByteArray& bytes, int pages, const QList<int>& leftOut)
{
    const FileRef program = check.program.isEmpty()
        ? helperProgram(QStringLiteral("VRKDPdfPages"))
        : FileRef(check.program);
    ProcessRunner reader(program, check.timeLimitMs);
    reader.SetMemoryLimit(check.memoryLimitBytes);
    const FileRef copy = reader.WorkFile(QStringLiteral("pages.pdf"));
    try {
        // WorkFile answers nil when the runner has no folder, so this is tested before the path is
        // used.
        if (!copy.isValid())
            throw IOException(QStringLiteral("no private temporary folder"));
        WriteWholeFile(copy.NativePath(), bytes);
    } catch (const RuntimeException&) {
        return QStringLiteral("Its copy for reading them cannot be written.");
    }
    QStringList arguments { copy.NativePath() };
    for (const int page : leftOut)
        arguments.append(QString::number(page));
    return problemOf(reader.Run(arguments), pages, check);
}

} // namespace vk
