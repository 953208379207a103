// The recovery copies' writer on a disk that refuses a copy in slices on its way: a disk that
// fills between two slices by less than a file's buffer, and one that refuses the sync before the
// copy takes its place. Either way the copy goes whole to the next place. Beside them, the
// stand-ins of DiskStandIns.h.

#include "e2e/DiskStandIns.h"
#include "e2e/RecoveryCopies.h"

#include "TestInChild.h"

#include "app/application/RecoveryWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>

#include <dlfcn.h>
#include <unistd.h>

namespace {

struct StandIns {
    // Whether a stand-in is set: while none is, a call goes on to the library's own untouched
    // (a write from a signal handler takes no lock).
    std::atomic<bool> set { false };
    std::mutex mutex;
    std::condition_variable released;
    QByteArray heldFolder; // empty: no write waits
    QByteArray refusingFolder;
    int syncsRefused = 0;
    // Under the lock.
    void updateSet() { set = !heldFolder.isEmpty() || syncsRefused > 0; }
};

StandIns& standIns()
{
    static StandIns kept;
    return kept;
}

template <typename Function> Function* realCall(const char* name)
{
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

// Whether the file open at `fd` lies under `folder` (a file without a name yet, too).
bool under(int fd, const QByteArray& folder)
{
    if (folder.isEmpty())
        return false;
    char link[32];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    const ssize_t size = ::readlink(link, target, sizeof target - 1);
    if (size <= folder.size())
        return false;
    return std::memcmp(target, folder.constData(), folder.size()) == 0 && target[folder.size()] == '/';
}

QByteArray absolute(const QString& folder)
{
    return QFile::encodeName(QFileInfo(folder).canonicalFilePath());
}

} // namespace

extern "C" {

ssize_t write(int fd, const void* data, size_t size)
{
    static auto* real = realCall<ssize_t(int, const void*, size_t)>("write");
    if (StandIns& s = standIns(); fd > 2 && s.set.load()) {
        std::unique_lock lock(s.mutex);
        if (under(fd, s.heldFolder))
            s.released.wait(lock, [&s] { return s.heldFolder.isEmpty(); });
    }
    return real(fd, data, size);
}

int fsync(int fd)
{
    static auto* real = realCall<int(int)>("fsync");
    if (StandIns& s = standIns(); s.set.load()) {
        const std::lock_guard lock(s.mutex);
        if (s.syncsRefused > 0 && under(fd, s.refusingFolder)) {
            --s.syncsRefused;
            s.updateSet();
            errno = EIO;
            return -1;
        }
    }
    return real(fd);
}

} // extern "C"

namespace diskstandin {

HeldWrites::HeldWrites(const QString& folder)
{
    const std::lock_guard lock(standIns().mutex);
    standIns().heldFolder = absolute(folder);
    standIns().updateSet();
}

HeldWrites::~HeldWrites()
{
    release();
}

void HeldWrites::release()
{
    StandIns& s = standIns();
    {
        const std::lock_guard lock(s.mutex);
        s.heldFolder.clear();
        s.updateSet();
    }
    s.released.notify_all();
}

void refuseSyncs(const QString& folder, int count)
{
    const std::lock_guard lock(standIns().mutex);
    standIns().refusingFolder = absolute(folder);
    standIns().syncsRefused = count;
    standIns().updateSet();
}

} // namespace diskstandin

namespace {

using namespace recovery;

const QString kKey = QStringLiteral("Plan.vrkd");

// Bytes of a copy, none like another at its place.
QByteArray copyBytes(qsizetype size, char seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(seed + i % 61);
    return bytes;
}

// A disk with room for the first slice, filled before the second, a small one that the file
// holds back (less than its buffer) and of which the disk takes a part only.
TEST(RecoveryWriterOnItsDisk, ADiskFilledBetweenTwoSlicesByAFewKilobytesSendsTheWholeToTheNextPlace)
{
    QString disk;
    vktest::onSmallDisk(4096, disk);
    if (disk.isEmpty())
        return; // the child has run the body, or no small disk can be made here
    QTemporaryDir elsewhere;
    const QString first = disk + QStringLiteral("/copies/") + kKey;
    const QString next = elsewhere.filePath(kKey);
    const QByteArray head = copyBytes(1 << 20, 'a');
    const QByteArray tail = copyBytes(12 * 1024, 'b');
    {
        RecoveryWriter writer(QStringLiteral("Run 1.notes"), { elsewhere.path() });
        writer.Begin(kKey, QStringLiteral("Plan"), { first, next });
        writer.Append(kKey, head);
        writer.Wait();
        vktest::fillDisk(disk, 4096);
        writer.Append(kKey, tail);
        writer.Finish(kKey);
        writer.Wait();
    }
    const QByteArray whole = head + tail;
    EXPECT_TRUE(bytesOfFile(next) == whole)
        << "the next place holds " << bytesOfFile(next).size() << " bytes of " << whole.size();
    EXPECT_EQ(filesIn(disk + QStringLiteral("/copies")).join(u',').toStdString(), "");
}

// A disk that refuses the sync of the new copy (a quota, a network disk): the new copy does not
// take the earlier one's place, and goes to the next place whole.
TEST(RecoveryWriterOnItsDisk, ASyncRefusedOnceSendsTheWholeToTheNextPlace)
{
    QTemporaryDir home;
    QTemporaryDir elsewhere;
    const QString first = home.filePath(kKey);
    const QString next = elsewhere.filePath(kKey);
    const QByteArray earlier = copyBytes(4096, 'e');
    const QByteArray copy = copyBytes(3 << 19, 'c');
    {
        RecoveryWriter writer(QStringLiteral("Run 1.notes"), { elsewhere.path() });
        writer.Write(kKey, QStringLiteral("Plan"), earlier, { first, next });
        writer.Wait();
        ASSERT_TRUE(bytesOfFile(first) == earlier);
        diskstandin::refuseSyncs(home.path(), 1);
        writer.Begin(kKey, QStringLiteral("Plan"), { first, next });
        writer.Append(kKey, copy.first(1 << 20));
        writer.Append(kKey, copy.sliced(1 << 20));
        writer.Finish(kKey);
        writer.Wait();
        diskstandin::refuseSyncs(QString(), 0);
    }
    EXPECT_TRUE(bytesOfFile(next) == copy)
        << "the next place holds " << bytesOfFile(next).size() << " bytes of " << copy.size();
    // The earlier copy goes once the whole is elsewhere.
    EXPECT_FALSE(QFileInfo::exists(first)) << "the copy the disk refused took the earlier one's place";
}

} // namespace
