#include "platform/files/WholeFiles.h"

#include "platform/base/Exceptions.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vk {

namespace {

// Throws the new file away (what commit() does once writing is cancelled) and reports why.
[[noreturn]] void giveUp(QSaveFile& file, const QString& what, const QString& reason)
{
    file.cancelWriting();
    file.commit();
    throw IOException(QStringLiteral("%1 \"%2\": %3").arg(what, file.fileName(), reason));
}

} // namespace

// A buffered device's failed flush leaves Qt's text at "Unknown error", while errno still names
// the cause.
QString RefusalReason(const QIODevice& device)
{
    if (errno != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return device.errorString();
}

QString CannotWrite(const QIODevice& device)
{
    const QString reason = RefusalReason(device);
    if (const auto* file = qobject_cast<const QFileDevice*>(&device))
        return QStringLiteral("Cannot write \"%1\": %2").arg(file->fileName(), reason);
    return QStringLiteral("Cannot write: %1").arg(reason);
}

bool IsNotAFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

QString NotAFileWords(const QString& name)
{
    return QStringLiteral("\"%1\" is not a file but a folder, a pipe or a device").arg(name);
}

QByteArray ReadWholeFile(const QString& path, const QString& name)
{
    const auto unreadable = [&name](const QString& reason) {
        return IOException(QStringLiteral("\"%1\" cannot be read: %2").arg(name, reason));
    };
    // Opened without waiting, for a pipe's opening waits for a writer; then looked at as opened,
    // so that what is read is the file that was looked at.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw unreadable(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat status { };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        throw IOException(NotAFileWords(name) + QStringLiteral(": it cannot be opened."));
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw unreadable(file.errorString());
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw unreadable(file.errorString());
    return bytes;
}

void OpenWhole(QSaveFile& file, QIODevice::OpenMode mode)
{
    const QString path = file.fileName();
    if (IsNotAFile(path))
        throw IOException(NotAFileWords(path) + QStringLiteral(": it cannot be written."));
    if (path.isEmpty() || !file.open(mode))
        throw IOException(QStringLiteral("Cannot create \"%1\": %2").arg(path, file.errorString()));
}

void WriteAll(QSaveFile& file, QByteArrayView bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const qint64 written = file.write(bytes.data() + done, bytes.size() - done);
        if (written <= 0)
            giveUp(file, QStringLiteral("Cannot write"), RefusalReason(file));
        done += written;
    }
}

WrittenBytes::WrittenBytes(QSaveFile& file)
{
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError)
        giveUp(file, QStringLiteral("Cannot write"), RefusalReason(file));
    struct stat status { };
    const int fd = file.handle();
    if (fd < 0 || ::fstat(fd, &status) != 0)
        giveUp(file, QStringLiteral("Cannot read back"), RefusalReason(file));
    mSize = static_cast<size_t>(status.st_size);
    if (mSize == 0)
        return;
    void* mapped = ::mmap(nullptr, mSize, PROT_READ, MAP_SHARED, fd, 0);
    if (mapped == MAP_FAILED) {
        mSize = 0;
        giveUp(file, QStringLiteral("Cannot read back"), RefusalReason(file));
    }
    mData = static_cast<const char*>(mapped);
}

WrittenBytes::~WrittenBytes()
{
    if (mData)
        ::munmap(const_cast<char*>(mData), mSize);
}

void WrittenBytes::LetGo() const
{
    // The file's own pages stay in the system's cache: what is read again comes from there.
    if (mData)
        ::madvise(const_cast<char*>(mData), mSize, MADV_DONTNEED);
}

void StartOver(QSaveFile& file)
{
    errno = 0;
    if (!file.seek(0) || !file.resize(0))
        giveUp(file, QStringLiteral("Cannot write"), RefusalReason(file));
}

void CommitWhole(QSaveFile& file)
{
    // A file device holds written bytes back, and a full disk refuses them only when they go
    // out. QSaveFile::commit() (Qt 6.4) reports success after such a refusal and puts the cut
    // file in place, so the bytes are sent out and checked here first.
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError)
        giveUp(file, QStringLiteral("Cannot write"), RefusalReason(file));
    const QString name = file.fileName();
    if (!file.commit() || file.error() != QFileDevice::NoError)
        throw IOException(QStringLiteral("Cannot save \"%1\": %2").arg(name, file.errorString()));
}

void WriteWholeFile(const QString& path, QByteArrayView bytes)
{
    QSaveFile file(path);
    OpenWhole(file);
    WriteAll(file, bytes);
    CommitWhole(file);
}

} // namespace vk
