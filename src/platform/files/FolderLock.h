#pragma once

// The advisory lock that the program's processes take on a folder for the moment a file of it is
// put in place: the last look at the file, its replacement and the note of what now stands there
// happen in one turn, so that two programs saving one file never write over each other unseen.
// The lock binds only those who take it (flock(2) on the folder); where the folder cannot be
// opened or its file system keeps no locks, the save goes on unlocked, as it always did.

#include <QString>

namespace vk {

class FileRef;

class FolderLock {
public:
    // Waits for the folder's lock while another process holds it, at most a few seconds; then
    // throws IOException naming the file to be written.
    FolderLock(const FileRef& folder, const QString& forFile);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int mFd = -1;
};

} // namespace vk
