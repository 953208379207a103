#include "platform/files/NameLock.h"

#include "platform/base/Exceptions.h"
#include "platform/files/FileRef.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vk {

namespace {

constexpr auto kPoll = std::chrono::milliseconds(10);

// The folder of the user's lock files: in the session's runtime folder (the one the environment
// names, else the system's folder of the user), else in the temporary folder; made when missing,
// and taken only when it is a folder of the user's own that no one else may write into.
QByteArray LockFolder()
{
    const QByteArray user = QByteArray::number(::geteuid());
    QList<QByteArray> places;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.startsWith('/'))
        places << runtime + "/vorkanda-locks";
    places << "/run/user/" + user + "/vorkanda-locks";
    places << QFile::encodeName(QDir::tempPath()) + "/vorkanda-locks-" + user;
    for (const QByteArray& place : places) {
        ::mkdir(place.constData(), 0700);
        struct stat status { };
        if (::lstat(place.constData(), &status) == 0 && S_ISDIR(status.st_mode)
            && status.st_uid == ::geteuid() && (status.st_mode & 022) == 0)
            return place;
    }
    return {};
}

// The lock file of the name of `file`: the folder that holds it as its disk knows it (device and
// number), and the name; empty where either cannot be had.
QByteArray LockFile(const FileRef& file)
{
    const FileRef folder = file.Parent();
    struct stat status { };
    if (!folder.isValid() || ::stat(QFile::encodeName(folder.NativePath()).constData(), &status) != 0)
        return {};
    const QByteArray locks = LockFolder();
    if (locks.isEmpty())
        return {};
    const QByteArray name
        = QCryptographicHash::hash(QFile::encodeName(file.Name()), QCryptographicHash::Sha1).toHex();
    return locks + '/' + QByteArray::number(quint64(status.st_dev), 16) + '-'
        + QByteArray::number(quint64(status.st_ino), 16) + '-' + name;
}

bool SameFile(int fd, const QByteArray& path)
{
    struct stat held {
    }, named {};
    return ::fstat(fd, &held) == 0 && ::lstat(path.constData(), &named) == 0 && held.st_dev == named.st_dev
        && held.st_ino == named.st_ino;
}

} // namespace

NameLock::NameLock(const FileRef& file, const QString& forFile, std::chrono::milliseconds longestWait)
{
    const QByteArray path = LockFile(file);
    if (path.isEmpty())
        return;
    const auto until = std::chrono::steady_clock::now() + longestWait;
    for (;;) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            return; // no room for a lock file: the save goes on unlocked
        while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error == EINTR)
                continue;
            if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= until) {
                ::close(fd);
                if (error != EWOULDBLOCK)
                    return; // a file system without locks
                throw IOException(
                    QStringLiteral("Cannot save \"%1\": another program has been saving it for %2 "
                                   "seconds and has not finished")
                        .arg(forFile)
                        .arg(std::chrono::duration_cast<std::chrono::seconds>(longestWait).count()));
            }
            std::this_thread::sleep_for(kPoll);
        }
        // The holder before took its lock file away as it let go: the lock is the next file's.
        if (SameFile(fd, path)) {
            mFd = fd;
            mPath = path;
            return;
        }
        ::close(fd);
    }
}

NameLock::~NameLock()
{
    if (mFd < 0)
        return;
    // Taken away while still held, so that whoever waits on it sees that it has gone.
    ::unlink(mPath.constData());
    ::close(mFd);
}

} // namespace vk
