#include "app/application/RecoveryWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#include <iostream>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// A folder for copies: made when missing, for the user alone. One in the temporary folder,
// where any user may make one first, serves only when it is a folder of the user's own and no
// link to one.
QString folderReady(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.exists()) {
        const QString parent = info.absolutePath();
        if (!QDir().mkpath(parent))
            return QStringLiteral("its folder %1 cannot be made").arg(QDir::toNativeSeparators(parent));
        if (!QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return QStringLiteral("the folder %1 cannot be made").arg(QDir::toNativeSeparators(folder));
        return QString();
    }
    if (!info.isDir())
        return QStringLiteral("%1 is not a folder").arg(QDir::toNativeSeparators(folder));
    const bool shared = info.absoluteFilePath().startsWith(QDir(QDir::tempPath()).absolutePath() + u'/');
    if (shared && (info.isSymLink() || info.ownerId() != ::geteuid()))
        return QStringLiteral("the folder %1 is not the user's own").arg(QDir::toNativeSeparators(folder));
    return QString();
}

} // namespace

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
    const int fd = ::open(QFile::encodeName(LockPath(path)).constData(), O_RDONLY | O_CLOEXEC);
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
    const int fd = ::open(QFile::encodeName(LockPath(path)).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    if (!file.commit())
        return file.errorString();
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
// it belongs and why it is not there, separated by tabs.
void RecoveryWriter::WriteNote()
{
    QString text;
    for (auto it = mKept.cbegin(); it != mKept.cend(); ++it) {
        if (it->failure.isEmpty())
            continue;
        const auto field = [](QString value) { return value.replace(u'\t', u' ').replace(u'\n', u' '); };
        text += field(it->title) + u'\t' + field(it->path) + u'\t' + field(it->firstPlace) + u'\t'
            + field(it->failure) + u'\n';
    }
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
