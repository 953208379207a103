/*
 * Takes a file's path, modification time, size, device and inode as one snapshot, and tests a
 * stored snapshot against a fresh one.
 */
#include "fileio/Empreinte_Fichier.h"

#include "platform/files/FileRef.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

Empreinte_Fichier Empreinte_Fichier::De(const vk::FileRef& file)
{
    if (!file.isValid())
        return {};
    const QFileInfo info(file.NativePath());
    if (!info.exists() || !info.isFile())
        return {};
    // QFileInfo gives no device or inode number, so stat supplies them; if it fails, nothing is
    // noted rather than half a snapshot.
    struct stat status {};
    if (::stat(QFile::encodeName(file.NativePath()).constData(), &status) != 0)
        return {};
    return { file.NativePath(), info.lastModified(), info.size(), static_cast<uint64_t>(status.st_dev),
        static_cast<uint64_t>(status.st_ino) };
}

bool Empreinte_Fichier::Change_Depuis(const vk::FileRef& file) const
{
    if (chemin.isEmpty() || !file.isValid() || file.NativePath() != chemin)
        return false;
    const Empreinte_Fichier now = De(file);
    return !now.chemin.isEmpty()
        && (now.modifie != modifie || now.longueur != longueur || now.disque != disque || now.numero != numero);
}
