#include "app/application/RecoveryWriter.h"

#include "platform/base/Exceptions.h"
#include "platform/files/WholeFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <iostream>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool inTemporaryFolder(const QString& folder)
{
    return QFileInfo(folder).absoluteFilePath().startsWith(QDir(QDir::tempPath()).absolutePath() + u'/');
}

// A folder for copies: made when missing, for the user alone; one there already as Unfit says.
QString folderReady(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.exists() && !info.isSymLink()) {
        const QString parent = info.absolutePath();
        if (!QDir().mkpath(parent))
            return QStringLiteral("its folder %1 cannot be made").arg(QDir::toNativeSeparators(parent));
        if (!QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return QStringLiteral("the folder %1 cannot be made").arg(QDir::toNativeSeparators(folder));
        return QString();
    }
    return RecoveryWriter::Unfit(folder);
}

// Opens the lock file at `path` without waiting (a named pipe in its place would wait for a
// writer) and without following a link (which would lock, or make, a file elsewhere): -1 where
// it cannot be opened or is no file.
int openLock(const QString& path, int flags)
{
    const int fd
        = ::open(QFile::encodeName(path).constData(), flags | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    struct stat status { };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Whether the folder, as lstat saw it, is a folder of `user` (no link to one) that no one else
// may write in.
bool isOwnFolder(const struct stat& status, uid_t user)
{
    return S_ISDIR(status.st_mode) && status.st_uid == user && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

QString RecoveryWriter::Unfit(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return QStringLiteral("%1 is not a folder").arg(QDir::toNativeSeparators(folder));
    if (!inTemporaryFolder(folder))
        return QString();
    struct stat status { };
    if (::lstat(QFile::encodeName(folder).constData(), &status) != 0 || !isOwnFolder(status, ::geteuid()))
        return QStringLiteral("the folder %1 is not the user's own").arg(QDir::toNativeSeparators(folder));
    return QString();
}

RecoveryWriter::RecoveryWriter(QString noteName, QStringList noteFolders)
    : mNoteName(std::move(noteName))
    , mNoteFolders(std::move(noteFolders))
    , mThread([this] { Run(); })
{
}

RecoveryWriter::~RecoveryWriter()
{
    {
        const std::lock_guard lock(mMutex);
        mStopping = true;
    }
    mChanged.notify_all();
    mThread.join();
    // The copies left stay for the next start, their locks let go.
    for (Kept& kept : mKept)
        Unlock(kept, false);
    Unlock(mNoteLock, false);
}

QString RecoveryWriter::LockPath(const QString& path)
{
    const QFileInfo info(path);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".lock");
}

bool RecoveryWriter::InUse(const QString& path)
{
    const int fd = openLock(LockPath(path), O_RDONLY);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

void RecoveryWriter::MoveLock(Kept& kept, const QString& path)
{
    if (kept.lock >= 0 && kept.path == path)
        return;
    Unlock(kept, true);
    const int fd = openLock(LockPath(path), O_RDWR | O_CREAT);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return;
    }
    kept.lock = fd;
}

void RecoveryWriter::Unlock(Kept& kept, bool removeFile)
{
    if (kept.lock < 0)
        return;
    if (removeFile && !kept.path.isEmpty())
        QFile::remove(LockPath(kept.path));
    ::close(kept.lock);
    kept.lock = -1;
}

QString RecoveryWriter::WriteWhole(const QString& path, const QByteArray& bytes)
{
    if (const QString folder = folderReady(QFileInfo(path).absolutePath()); !folder.isEmpty())
        return folder;
    try {
        vk::WriteWholeFile(path, bytes);
    } catch (const vk::IOException& e) {
        // The reason alone: the place is named beside it.
        const QString& message = e.Message();
        const qsizetype named = message.lastIndexOf(QStringLiteral("\": "));
        return named < 0 ? message : message.mid(named + 3);
    }
    return QString();
}

void RecoveryWriter::Write(
    const QString& key, const QString& title, const QByteArray& bytes, const QStringList& places)
{
    Give([this, key, title, bytes, places] {
        Kept& kept = mKept[key];
        kept.title = title;
        kept.firstPlace = places.value(0);
        QStringList failures;
        QString written;
        for (const QString& place : places) {
            const QString why = WriteWhole(place, bytes);
            if (why.isEmpty()) {
                written = place;
                break;
            }
            failures << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(place), why);
        }
        // Where the copy was before goes once it is whole elsewhere; with no place left, the
        // earlier copy stays, better than none.
        if (!written.isEmpty() && !kept.path.isEmpty() && kept.path != written)
            QFile::remove(kept.path);
        if (!written.isEmpty()) {
            MoveLock(kept, written);
            kept.path = written;
        }
        kept.failure = written == kept.firstPlace ? QString() : failures.value(0);
        if (written.isEmpty())
            std::cerr << "Vorkanda: the recovery copy of \u201C" << title.toStdString()
                      << "\u201D could not be written: " << failures.join(QStringLiteral("; ")).toStdString()
                      << std::endl;
        WriteNote();
    });
}

void RecoveryWriter::Adopt(const QString& key, const QString& title, const QString& path)
{
    Give([this, key, title, path] {
        Kept& kept = mKept[key];
        kept.title = title;
        MoveLock(kept, path);
        kept.path = path;
        kept.firstPlace = path;
        kept.failure.clear();
    });
}

void RecoveryWriter::Remove(const QString& key)
{
    Give([this, key] {
        const auto found = mKept.find(key);
        if (found == mKept.end())
            return;
        Unlock(*found, true);
        if (!found->path.isEmpty()) {
            QFile::remove(found->path);
            QFile::remove(LockPath(found->path));
        }
        mKept.erase(found);
        WriteNote();
    });
}

void RecoveryWriter::Tell(const QString& what, const QString& why)
{
    Give([this, what, why] {
        mTold.append({ what, why });
        WriteNote();
    });
}

void RecoveryWriter::Wait()
{
    std::unique_lock lock(mMutex);
    mChanged.wait(lock, [this] { return mJobs.empty() && !mBusy; });
}

void RecoveryWriter::Give(std::function<void()> job)
{
    {
        const std::lock_guard lock(mMutex);
        mJobs.push_back(std::move(job));
    }
    mChanged.notify_all();
}

void RecoveryWriter::Run()
{
    std::unique_lock lock(mMutex);
    for (;;) {
        mChanged.wait(lock, [this] { return !mJobs.empty() || mStopping; });
        if (mJobs.empty())
            return;
        std::function<void()> job = std::move(mJobs.front());
        mJobs.pop_front();
        mBusy = true;
        lock.unlock();
        job();
        lock.lock();
        mBusy = false;
        mChanged.notify_all();
    }
}

// One line a copy that is not where it belongs: its title, where it is (empty: nowhere), where
// it belongs and why it is not there; then one line a thing told: what, and why; separated by
// tabs.
void RecoveryWriter::WriteNote()
{
    const auto field = [](QString value) { return value.replace(u'\t', u' ').replace(u'\n', u' '); };
    QString text;
    for (auto it = mKept.cbegin(); it != mKept.cend(); ++it) {
        if (it->failure.isEmpty())
            continue;
        text += field(it->title) + u'\t' + field(it->path) + u'\t' + field(it->firstPlace) + u'\t'
            + field(it->failure) + u'\n';
    }
    for (const auto& [what, why] : mTold)
        text += field(what) + u'\t' + field(why) + u'\n';
    if (text == mNoteWritten)
        return;
    QString written;
    if (!text.isEmpty()) {
        for (const QString& folder : mNoteFolders) {
            const QString path = folder + u'/' + mNoteName;
            if (WriteWhole(path, text.toUtf8()).isEmpty()) {
                written = path;
                break;
            }
        }
    }
    // A note that no place takes now leaves the earlier one, which tells the next start at least
    // what it told (a full disk has room for the note as it was, not for a second file beside it).
    if (!text.isEmpty() && written.isEmpty() && !mNotePath.isEmpty())
        return;
    if (!mNotePath.isEmpty() && mNotePath != written)
        QFile::remove(mNotePath);
    if (written.isEmpty())
        Unlock(mNoteLock, true);
    else
        MoveLock(mNoteLock, written);
    mNoteLock.path = written;
    mNotePath = written;
    mNoteWritten = written.isEmpty() ? QString() : text;
}
