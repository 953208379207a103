#include "pdf/printing/PdfPrintFile.h"

#include "platform/base/Exceptions.h"
#include "platform/files/WholeFiles.h"
#include "platform/pdf/PdfTextMaps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How far from its end a whole PDF file names where its cross-reference table starts.
constexpr qint64 Fin_Lue = 1024;

// The permissions the printed file gets: those of the file it replaces, or what a file made
// afresh gets (read and write for all, less the process's mask), not the temporary file's own.
void Donne_Droits(const QString& temporary, const QString& target)
{
    struct stat earlier { };
    mode_t mode = 0;
    if (::stat(QFile::encodeName(target).constData(), &earlier) == 0) {
        mode = earlier.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::chmod(QFile::encodeName(temporary).constData(), mode);
}

// The finished file with its texts mapped to the spaces they show (see vk::MapTabsOfTextsAsSpaces);
// false when it could not be written back whole, which leaves it unfinished.
bool Espaces_Lisibles(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    file.close();
    if (!vk::MapTabsOfTextsAsSpaces(bytes))
        return true;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size() && file.flush() && file.error() == QFileDevice::NoError;
}

// The hidden name of a print's temporary file beside the target: "." and the target's name, then
// "." and the six letters or digits that make it unique.
QString TemporaryTemplate(const QFileInfo& target)
{
    return target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX");
}

// Holds the temporary file for the time of the print (flock(2) on a descriptor of its own), so
// that a print of the same target in another program knows that it is not left over; -1 where it
// cannot be held.
int Hold(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// What a print into the target left when the program was stopped during it: a plain file under a
// temporary name of that target (TemporaryTemplate) that no print holds any more.
void RemoveStoppedPrints(const QFileInfo& target)
{
    const QRegularExpression temporary(
        QStringLiteral("^\\.%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(target.fileName())));
    const QDir folder(target.absolutePath());
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (!temporary.match(entry).hasMatch())
            continue;
        const QString path = folder.filePath(entry);
        const int fd = Hold(path);
        if (fd < 0)
            continue; // a print under way
        struct stat status { };
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
            ::unlink(QFile::encodeName(path).constData());
        ::close(fd);
    }
}

} // namespace

PdfPrintFile::PdfPrintFile(QPrinter& printer)
    : mPrinter(printer)
    , mTarget(printer.outputFileName())
{
    if (mTarget.isEmpty())
        return;
    if (vk::IsNotAFile(mTarget))
        throw vk::IOException(vk::NotAFileWords(mTarget) + QStringLiteral(": it cannot be written."));
    const QFileInfo target(mTarget);
    RemoveStoppedPrints(target);
    auto temporary = std::make_unique<QTemporaryFile>(TemporaryTemplate(target));
    if (!temporary->open())
        throw vk::IOException(QStringLiteral("The PDF file \"%1\" cannot be created: %2")
                                  .arg(mTarget, temporary->errorString()));
    mHold = Hold(temporary->fileName());
    temporary->close(); // the printer opens it by its name
    mPrinter.setOutputFileName(temporary->fileName());
    mTemporary = std::move(temporary);
}

PdfPrintFile::~PdfPrintFile()
{
    // A temporary file not placed is removed with mTemporary.
    Release();
}

void PdfPrintFile::Release()
{
    if (mHold >= 0)
        ::close(mHold);
    mHold = -1;
}

void PdfPrintFile::Place(bool finished)
{
    if (!mTemporary) {
        if (!finished)
            throw vk::IOException(QStringLiteral("The printer did not finish the job"));
        return;
    }
    const QString printed = mTemporary->fileName();
    mPrinter.setOutputFileName(mTarget);
    if (finished && mPrinter.printerState() != QPrinter::Error && IsWhole(printed)
        && Espaces_Lisibles(printed) && IsWhole(printed)) {
        Donne_Droits(printed, mTarget);
        // rename() replaces the file at the target in one step, which QFile::rename does not.
        if (std::rename(QFile::encodeName(printed).constData(), QFile::encodeName(mTarget).constData())
            == 0) {
            mTemporary->setAutoRemove(false);
            mTemporary.reset();
            Release();
            return;
        }
    }
    mTemporary.reset();
    Release();
    throw vk::IOException(
        QStringLiteral("The print could not be written whole to the PDF file \"%1\" (is the disk full?); "
                       "nothing was written there")
            .arg(mTarget));
}

void PdfPrintFile::Drop()
{
    if (!mTemporary)
        return;
    mPrinter.setOutputFileName(mTarget);
    mTemporary.reset();
    Release();
}

bool PdfPrintFile::IsWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size <= 0 || !file.seek(std::max<qint64>(0, size - Fin_Lue)))
        return false;
    const QByteArray tail = file.readAll().trimmed();
    if (!tail.endsWith("%%EOF"))
        return false;
    const qsizetype mark = tail.lastIndexOf("startxref");
    if (mark < 0)
        return false;
    bool number = false;
    const qint64 table = tail.mid(mark + 9, tail.size() - 5 - mark - 9).trimmed().toLongLong(&number);
    if (!number || table <= 0 || table >= size || !file.seek(table))
        return false;
    // A cross-reference table ("xref"), or the object of a cross-reference stream ("12 0 obj").
    const QByteArray start = file.read(4);
    return start == "xref" || (!start.isEmpty() && std::isdigit(static_cast<unsigned char>(start[0])));
}
