#pragma once

// The advisory lock that the program's processes take on one name of a folder for the moment a
// file is put in place under it: the last look at the file, its replacement and the note of what
// now stands there happen in one turn, so that two programs saving one file never write over each
// other unseen. Only the name is locked: a program stopped in a save (a hang, a debugger) holds up
// the saves of that one file, never those of the other files of its folder.
//
// The lock is an flock(2) on a small file of the user's lock folder (in the runtime folder of the
// session, else in the temporary folder, private to the user), named after the folder's identity
// on its disk and the name, so that every path that leads to the folder takes the same lock. The
// holder takes the lock file away as it lets go; one who waited on a lock file taken away tries
// again with the next. It binds only those who take it; where the lock folder cannot be had or its
// file system keeps no locks, the save goes on unlocked, as it always did.

#include <QByteArray>
#include <QString>

#include <chrono>

namespace vk {

class FileRef;

class NameLock {
public:
    // How long a save waits for the name's lock at most: a save holds it for the time of a few
    // renames, and a holder that keeps it longer has stopped.
    static constexpr std::chrono::milliseconds kLongestWait { 10000 };

    // Takes the lock on the name of `file` in its folder, waiting while another holds it at most
    // `longestWait`; then throws IOException naming `forFile`, the file to be written.
    NameLock(
        const FileRef& file, const QString& forFile, std::chrono::milliseconds longestWait = kLongestWait);
    ~NameLock();
    NameLock(const NameLock&) = delete;
    NameLock& operator=(const NameLock&) = delete;

    // Whether the lock is held (false where locks cannot be had, see above).
    bool Held() const { return mFd >= 0; }

private:
    int mFd = -1;
    QByteArray mPath; // the lock file
};

} // namespace vk
