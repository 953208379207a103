/*
 * Gathers separate ceilings on memory from /proc, getrlimit and the cgroup v2 tree and reduces
 * them to the smallest. Each source yields bytes, or an empty optional when it cannot be read or
 * sets no bound, so that it drops out of the minimum instead of counting as zero. Nothing is
 * cached: each call reads the files again, and the answer is a snapshot that reserves nothing.
 */
#include "platform/base/MemoryLeft.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <algorithm>
#include <optional>

#include <sys/resource.h>

namespace vk {

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The value of a "Name:   1234 kB" line of a /proc file, in bytes.
std::optional<int64_t> kilobytesLine(const QByteArray& content, QByteArrayView name)
{
    for (const QByteArray& line : content.split('\n')) {
        // The colon must follow at once, or a longer name beginning with the same letters would
        // match.
        if (!line.startsWith(name) || line.size() <= name.size() || line[name.size()] != ':')
            continue;
        bool ok = false;
        const int64_t kb = line.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong(&ok);
        if (ok && kb >= 0)
            return kb * 1024;
    }
    return std::nullopt;
}

// What a limit of the process leaves above what it holds.
std::optional<int64_t> leftUnder(int resource, const std::optional<int64_t>& held)
{
    rlimit limit {};
    if (::getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || !held)
        return std::nullopt;
    // The limit is unsigned: capped first, it cannot turn negative in the cast.
    const auto bound = static_cast<int64_t>(std::min<rlim_t>(limit.rlim_cur, INT64_MAX));
    // Holding more than the limit leaves 0, as a negative result would read as "unknown" further
    // on.
    return std::max<int64_t>(bound - *held, 0);
}

// What the memory limits of the process's control groups leave, the tightest of them.
std::optional<int64_t> leftInControlGroups()
{
    // "0::/user.slice/…": the group of cgroup v2, which holds the groups above it.
    QByteArray group;
    for (const QByteArray& line : contentOf(QStringLiteral("/proc/self/cgroup")).split('\n')) {
        if (line.startsWith("0::"))
            group = line.mid(3).trimmed();
    }
    if (!group.startsWith('/'))
        return std::nullopt;
    std::optional<int64_t> left;
    for (;;) {
        const QString folder
            = QStringLiteral("/sys/fs/cgroup") + QString::fromUtf8(group == "/" ? QByteArray() : group);
        bool bounded = false;
        bool used = false;
        // A group without a limit holds the word "max", which fails to parse and so leaves the
        // group out.
        const int64_t bound
            = contentOf(folder + QStringLiteral("/memory.max")).trimmed().toLongLong(&bounded);
        const int64_t current
            = contentOf(folder + QStringLiteral("/memory.current")).trimmed().toLongLong(&used);
        if (bounded && used)
            left = std::min(left.value_or(INT64_MAX), std::max<int64_t>(bound - current, 0));
        if (group == "/")
            return left;
        // One level up: "/a/b" becomes "/a", then "/"; keeping at least one character makes the
        // loop end at the root.
        group.truncate(std::max<qsizetype>(group.lastIndexOf('/'), 1));
    }
}

} // namespace

int64_t MemoryTheSystemCanGive()
{
    const QByteArray status = contentOf(QStringLiteral("/proc/self/status"));
    const std::optional<int64_t> limits[] = {
        kilobytesLine(contentOf(QStringLiteral("/proc/meminfo")), "MemAvailable"),
        leftUnder(RLIMIT_AS, kilobytesLine(status, "VmSize")),
        leftUnder(RLIMIT_DATA, kilobytesLine(status, "VmData")),
        leftInControlGroups(),
    };
    int64_t least = -1;
    for (const std::optional<int64_t>& limit : limits) {
        if (limit)
            least = least < 0 ? *limit : std::min(least, *limit);
    }
    return least;
}

bool ReadingFits(int64_t bytes, int64_t perByte)
{
    const int64_t left = MemoryTheSystemCanGive();
    // Dividing avoids the overflow that bytes * perByte could meet: with 1000 left and 3 per byte,
    // up to 333 bytes fit.
    return left < 0 || bytes <= left / std::max<int64_t>(perByte, 1);
}

} // namespace vk
