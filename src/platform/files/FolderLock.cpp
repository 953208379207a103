#include "platform/files/FolderLock.h"

#include "platform/base/Exceptions.h"
#include "platform/files/FileRef.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vk {

namespace {

// A save holds the lock for the time of a few renames: a holder that keeps it longer has stopped.
constexpr auto kLongestWait = std::chrono::seconds(10);
constexpr auto kPoll = std::chrono::milliseconds(10);

} // namespace

FolderLock::FolderLock(const FileRef& folder, const QString& forFile)
{
    mFd = ::open(QFile::encodeName(folder.NativePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (mFd < 0)
        return;
    const auto until = std::chrono::steady_clock::now() + kLongestWait;
    while (::flock(mFd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= until) {
            const bool held = errno == EWOULDBLOCK;
            ::close(mFd);
            mFd = -1;
            if (!held)
                return; // a file system without locks
            throw IOException(QStringLiteral("Cannot save \"%1\": another program has been saving into its folder "
                                             "for %2 seconds and has not finished")
                                  .arg(forFile)
                                  .arg(std::chrono::seconds(kLongestWait).count()));
        }
        std::this_thread::sleep_for(kPoll);
    }
}

FolderLock::~FolderLock()
{
    if (mFd >= 0)
        ::close(mFd); // closing gives the lock back
}

} // namespace vk
