#include "app/application/RecoveryWriter.h"

#include "platform/base/Exceptions.h"
#include "platform/files/WholeFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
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

// The reason alone of a refusal: the place is named beside it.
QString reasonOf(const vk::IOException& e)
{
    const QString& message = e.Message();
    const qsizetype named = message.lastIndexOf(QStringLiteral("\": "));
    return named < 0 ? message : message.mid(named + 3);
}

// Writes the bytes at the end of the file and sends them out to the system: empty when it took
// them, else why not.
QString appended(QSaveFile& file, QByteArrayView bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        errno = 0;
        const qint64 written = file.write(bytes.data() + done, bytes.size() - done);
        if (written <= 0)
            return vk::RefusalReason(file);
        done += written;
    }
    errno = 0;
    return file.flush() ? QString() : vk::RefusalReason(file);
}

// A new file at the place, to take its place once whole: empty where it cannot be made, `why`
// saying why.
std::unique_ptr<QSaveFile> opened(const QString& place, QString& why)
{
    why = folderReady(QFileInfo(place).absolutePath());
    if (!why.isEmpty())
        return nullptr;
    auto file = std::make_unique<QSaveFile>(place);
    try {
        vk::OpenWhole(*file);
    } catch (const vk::IOException& e) {
        why = reasonOf(e);
        return nullptr;
    }
    return file;
}

// Throws the new file away, leaving the place as it was.
void thrownAway(QSaveFile& file)
{
    file.cancelWriting();
    file.commit();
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
    // A copy in slices cut short leaves nothing.
    for (auto& [key, part] : mParts) {
        if (part.file)
            thrownAway(*part.file);
    }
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
        return reasonOf(e);
    }
    return QString();
}

void RecoveryWriter::Write(
    const QString& key, const QString& title, const QByteArray& bytes, const QStringList& places)
{
    Give([this, key, title, bytes, places] {
        DropPart(key);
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
        Placed(key, title, places, written, failures);
    });
}

void RecoveryWriter::Placed(const QString& key, const QString& title, const QStringList& places,
    const QString& written, const QStringList& failures)
{
    Kept& kept = mKept[key];
    kept.title = title;
    kept.firstPlace = places.value(0);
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
}

void RecoveryWriter::Begin(const QString& key, const QString& title, const QStringList& places)
{
    Give([this, key, title, places] {
        DropPart(key);
        Part& part = mParts[key];
        part.title = title;
        part.places = places;
        part.at = -1;
        MovePart(part, QString());
    });
}

void RecoveryWriter::Append(const QString& key, QByteArray slice)
{
    const int64_t size = slice.size();
    mWaiting += size;
    Give([this, key, slice = std::move(slice), size]() mutable {
        const auto found = mParts.find(key);
        if (found != mParts.end()) {
            Part& part = found->second;
            while (part.file) {
                const QString why = appended(*part.file, slice);
                if (why.isEmpty()) {
                    part.size += size;
                    break;
                }
                MovePart(part, why);
            }
        }
        // The slice is let go here, on the copies' thread, so that Waiting counts it no more
        // once it is down.
        slice = QByteArray();
        mWaiting -= size;
    });
}

void RecoveryWriter::Finish(const QString& key)
{
    Give([this, key] {
        const auto found = mParts.find(key);
        if (found == mParts.end())
            return;
        Part& part = found->second;
        QString written;
        while (part.file) {
            // The disk has every byte before the file takes the copy's place: one that refuses
            // them then (a full disk) hands them to the next place, which has them still.
            errno = 0;
            if (!part.file->flush() || ::fsync(part.file->handle()) != 0) {
                MovePart(part, vk::RefusalReason(*part.file));
                continue;
            }
            try {
                vk::CommitWhole(*part.file);
                written = part.places.value(part.at);
            } catch (const vk::IOException& e) {
                part.failures << QStringLiteral("%1: %2").arg(
                    QDir::toNativeSeparators(part.places.value(part.at)), reasonOf(e));
            }
            part.file.reset();
        }
        const QString title = part.title;
        const QStringList places = part.places;
        const QStringList failures = part.failures;
        mParts.erase(found);
        Placed(key, title, places, written, failures);
    });
}

void RecoveryWriter::Drop(const QString& key)
{
    Give([this, key] { DropPart(key); });
}

void RecoveryWriter::DropPart(const QString& key)
{
    const auto found = mParts.find(key);
    if (found == mParts.end())
        return;
    if (found->second.file)
        thrownAway(*found->second.file);
    mParts.erase(found);
}

bool RecoveryWriter::MovePart(Part& part, const QString& why)
{
    if (part.at >= 0 && !why.isEmpty())
        part.failures << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(part.places.value(part.at)), why);
    std::unique_ptr<QSaveFile> earlier = std::move(part.file);
    while (++part.at < part.places.size()) {
        QString refused;
        std::unique_ptr<QSaveFile> file = opened(part.places[part.at], refused);
        // The bytes taken so far, read back from the earlier place's new file a piece at a time.
        QByteArray piece;
        for (int64_t from = 0; file && from < part.size && refused.isEmpty();) {
            piece.resize(std::min<int64_t>(part.size - from, 1 << 20));
            const ssize_t got = ::pread(earlier->handle(), piece.data(), piece.size(), from);
            if (got <= 0) {
                refused = QStringLiteral("the bytes written before cannot be read back");
                break;
            }
            piece.resize(got);
            refused = appended(*file, piece);
            from += got;
        }
        if (file && refused.isEmpty()) {
            part.file = std::move(file);
            break;
        }
        if (file)
            thrownAway(*file);
        part.failures << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(part.places[part.at]), refused);
    }
    if (earlier)
        thrownAway(*earlier);
    return part.file != nullptr;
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
        DropPart(key);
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
