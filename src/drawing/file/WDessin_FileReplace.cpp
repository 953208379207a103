// A new file put in place of an earlier one so that the name holds a whole file at every moment:
// the earlier file first takes a second name beside it, the new one then takes the name in one
// step (a rename over it), and only then does the earlier file go to the trash under its second
// name. A save stopped at any point leaves the earlier or the new file under the name, never none.

#include "drawing/file/WDessin_FileSupport.h"

#include "platform/base/Exceptions.h"
#include "platform/files/FileRef.h"
#include "platform/files/FolderLock.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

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

// `name` followed by `suffix`, the end of `name` cut off where the pair would be longer than the
// folder's file system takes a name to be or the trash takes one, so that a file of a long name
// still gets its backup, and the backup goes to the trash.
QString Nom_A_La_Mesure(const vk::FileRef& folder, QString name, const QString& suffix)
{
    const long limit = ::pathconf(QFile::encodeName(folder.NativePath()).constData(), _PC_NAME_MAX);
    const qsizetype most = std::min<qsizetype>(
        limit > 0 ? static_cast<qsizetype>(limit) - 15 : vk::FileRef::LongestTrashName(), vk::FileRef::LongestTrashName());
    while (!name.isEmpty() && QFile::encodeName(name + suffix).size() > most) {
        name.chop(1);
        if (!name.isEmpty() && name.back().isHighSurrogate())
            name.chop(1);
    }
    return name + suffix;
}

// The earlier file under a second name beside it, `suffix` after its name (then a number where
// that name is taken): a hard link, or a copy where the file system makes no links.
vk::FileRef Second_Nom(const vk::FileRef& file, const QString& suffix)
{
    const vk::FileRef folder = file.Parent();
    const QByteArray from = QFile::encodeName(file.NativePath());
    const auto refused = [&file](const QString& reason) {
        return vk::IOException(
            QStringLiteral("Cannot keep the earlier file \"%1\" aside: %2").arg(file.NativePath(), reason));
    };
    for (int n = 1; n < 10000; ++n) {
        const vk::FileRef backup
            = folder.Child(Nom_A_La_Mesure(folder, file.Name(), n == 1 ? suffix : suffix + u'_' + QString::number(n)));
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
        if (earlier.copy(backup.NativePath()))
            return backup;
        throw refused(earlier.errorString());
    }
    throw refused(QStringLiteral("every name for it is taken"));
}

} // namespace

bool Remplace_Fichier(const vk::FileRef& target, const QString& backupSuffix, const std::function<void()>& commit,
    const std::function<bool()>& stillAsNoted)
{
    const vk::FileRef file = Fichier_Derriere_Lien(target);
    const vk::FolderLock lock(file.Parent(), target.NativePath());
    if (stillAsNoted && !stillAsNoted())
        return false;
    const vk::FileRef backup = file.Exists() ? Second_Nom(file, backupSuffix) : vk::FileRef();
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
