// A new file put in place of an earlier one so that the name holds a whole file at every moment:
// the earlier file first takes a second name beside it, the new one then takes the name in one
// step (a rename over it), and only then does the earlier file go to the trash under its second
// name. A save stopped at any point leaves the earlier or the new file under the name, never none;
// what a stopped save left beside it, the next save of that file takes away.

#include "drawing/file/WDessin_FileSupport.h"

#include "platform/base/Exceptions.h"
#include "platform/files/FileRef.h"
#include "platform/files/NameLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FichierDessin {

namespace {

// The file that a save through `target` replaces: where the name is a link, the file it leads to
// (the new file goes there, and the link stays a link).
vk::FileRef Fichier_Derriere_Lien(const vk::FileRef& target)
{
    const QFileInfo info(target.NativePath());
    if (!info.isSymLink())
        return target;
    const QString real = info.canonicalFilePath();
    return vk::FileRef(real.isEmpty() ? info.symLinkTarget() : real);
}

// The longest name, in bytes, that a second name in the folder may have: what its file system
// takes, less room for the trash's counter, and what the trash takes.
qsizetype LongestSecondName(const vk::FileRef& folder)
{
    const long limit = ::pathconf(QFile::encodeName(folder.NativePath()).constData(), _PC_NAME_MAX);
    return std::min<qsizetype>(
        limit > 0 ? static_cast<qsizetype>(limit) - 15 : vk::FileRef::LongestTrashName(),
        vk::FileRef::LongestTrashName());
}

// `name` followed by `suffix`, the end of `name` cut off where the pair would be longer than
// `most`, so that a file of a long name still gets its backup, and the backup goes to the trash.
QString Nom_A_La_Mesure(qsizetype most, QString name, const QString& suffix)
{
    while (!name.isEmpty() && QFile::encodeName(name + suffix).size() > most) {
        name.chop(1);
        if (!name.isEmpty() && name.back().isHighSurrogate())
            name.chop(1);
    }
    return name + suffix;
}

// The second name of the earlier file: its name, the suffix of its modification date, and from
// the second try on a number.
QString NumberedSecondName(qsizetype most, const QString& name, const QString& suffix, int n)
{
    return Nom_A_La_Mesure(most, name, n == 1 ? suffix : suffix + u'_' + QString::number(n));
}

// The earlier file under a second name beside it (NumberedSecondName): a hard link, or a copy where the
// file system makes no links, given the earlier file's modification date so that its name tells
// its date as a link's does.
vk::FileRef Second_Nom(const vk::FileRef& file, const QString& suffix)
{
    const vk::FileRef folder = file.Parent();
    const qsizetype most = LongestSecondName(folder);
    const QByteArray from = QFile::encodeName(file.NativePath());
    const auto refused = [&file](const QString& reason) {
        return vk::IOException(
            QStringLiteral("Cannot keep the earlier file \"%1\" aside: %2").arg(file.NativePath(), reason));
    };
    for (int n = 1; n < 10000; ++n) {
        const vk::FileRef backup = folder.Child(NumberedSecondName(most, file.Name(), suffix, n));
        if (backup.Exists() || QFileInfo(backup.NativePath()).isSymLink())
            continue;
        const QByteArray to = QFile::encodeName(backup.NativePath());
        if (::link(from.constData(), to.constData()) == 0)
            return backup;
        const int error = errno;
        if (error == EEXIST)
            continue;
        if (error != EPERM && error != EOPNOTSUPP && error != EMLINK && error != ENOSYS)
            throw refused(QString::fromLocal8Bit(std::strerror(error)));
        QFile earlier(file.NativePath());
        if (earlier.copy(backup.NativePath())) {
            struct stat status { };
            if (::stat(from.constData(), &status) == 0) {
                const struct timespec times[2] = { status.st_atim, status.st_mtim };
                ::utimensat(AT_FDCWD, to.constData(), times, 0);
            }
            return backup;
        }
        throw refused(earlier.errorString());
    }
    throw refused(QStringLiteral("every name for it is taken"));
}

// What an earlier save of `file` left beside it when it was stopped between its steps, taken away
// under the name's lock, where no save of the file is under way: a second name of the file, known
// by its name alone (NumberedSecondName with the suffix of its own modification date, which a second name
// keeps), a plain file and no link. One that is the file itself (the save stopped before the new
// file took the name) is a name too many and goes; one that holds the earlier file (stopped after)
// goes to the trash, where the save would have put it; where there is no trash it stays, as the
// save leaves it then.
void RemoveLeftovers(const vk::FileRef& file, const SuffixOfDate& backupSuffix)
{
    const vk::FileRef folder = file.Parent();
    const qsizetype most = LongestSecondName(folder);
    const QString name = file.Name();
    // Every second name begins with the file's name, cut at most for the longest suffix.
    const QString stem = Nom_A_La_Mesure(most, name, QString(40, u'_')).chopped(40);
    struct stat current { };
    const bool exists = ::stat(QFile::encodeName(file.NativePath()).constData(), &current) == 0;
    const QStringList entries
        = QDir(folder.NativePath()).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& entry : entries) {
        if (entry == name || !entry.startsWith(stem))
            continue;
        const vk::FileRef left = folder.Child(entry);
        const QString suffix = backupSuffix(left.ModificationDate());
        const QString numbered = entry.section(u'_', -1);
        bool isNumber = false;
        const int n = numbered.toInt(&isNumber);
        if (entry != NumberedSecondName(most, name, suffix, 1)
            && (!isNumber || entry != NumberedSecondName(most, name, suffix, n)))
            continue;
        struct stat status { };
        if (::lstat(QFile::encodeName(left.NativePath()).constData(), &status) != 0
            || !S_ISREG(status.st_mode))
            continue;
        try {
            if (exists && status.st_dev == current.st_dev && status.st_ino == current.st_ino)
                left.Delete();
            else
                left.MoveToTrash();
        } catch (const vk::IOException&) {
            // No trash here: it stays beside the file.
        }
    }
}

} // namespace

bool Remplace_Fichier(const vk::FileRef& target, const SuffixOfDate& backupSuffix,
    const std::function<void()>& commit, const std::function<bool()>& stillAsNoted)
{
    const vk::FileRef file = Fichier_Derriere_Lien(target);
    const vk::NameLock lock(file, target.NativePath());
    if (stillAsNoted && !stillAsNoted())
        return false;
    RemoveLeftovers(file, backupSuffix);
    const vk::FileRef backup
        = file.Exists() ? Second_Nom(file, backupSuffix(file.ModificationDate())) : vk::FileRef();
    try {
        commit();
    } catch (...) {
        if (backup.isValid()) {
            try {
                backup.Delete(); // the earlier file keeps its own name
            } catch (const vk::IOException&) {
            }
        }
        throw;
    }
    if (backup.isValid()) {
        try {
            backup.MoveToTrash();
        } catch (const vk::IOException&) {
            // No trash here: the earlier file stays beside the new one.
        }
    }
    return true;
}

} // namespace FichierDessin
