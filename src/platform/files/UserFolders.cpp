/*
 * Resolves the folders as FileRef values from Qt's per-user locations and the directory of the
 * executable. The plain getters only compute a path, while userDataFolder also creates its folder
 * and temporaryFolder holds one folder in a function static for the whole run.
 */
#include "platform/files/UserFolders.h"

#include "platform/base/Exceptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace vk {

namespace {

FileRef standardFolder(QStandardPaths::StandardLocation location)
{
    return FileRef(QStandardPaths::writableLocation(location));
}

} // namespace

FileRef applicationDataFolder()
{
    return standardFolder(QStandardPaths::GenericDataLocation);
}

FileRef userDataFolder()
{
    const FileRef folder = applicationDataFolder().Child(QStringLiteral("Vorkanda"));
    if (folder.isValid())
        QDir().mkpath(folder.NativePath());
    return folder;
}

FileRef preferencesFolder()
{
    return standardFolder(QStandardPaths::GenericConfigLocation);
}

FileRef documentsFolder()
{
    return standardFolder(QStandardPaths::DocumentsLocation);
}

FileRef temporaryFolder()
{
    // Destroyed after main returns, which removes the folder and what it holds.
    static std::unique_ptr<QTemporaryDir> folder;
    if (!folder) {
        // QTemporaryDir replaces the X's with random characters, so two runs at once get separate
        // folders.
        auto made = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/Vorkanda-XXXXXX"));
        if (!made->isValid())
            throw IOException(QStringLiteral("Could not create a temporary folder: ") + made->errorString());
        // Kept only after the validity check: a failed attempt leaves the static null, and the
        // next call tries again.
        folder = std::move(made);
    }
    return FileRef(folder->path());
}

FileRef applicationFolder()
{
    return FileRef(QCoreApplication::applicationDirPath());
}

FileRef helperProgramIn(const FileRef& programFolder, const QString& name)
{
    const QDir folder(programFolder.NativePath());
    for (const QString& place : { name, QString(QStringLiteral("../libexec/vorkanda/") + name) }) {
        // For a program in /opt/app/bin and the name conv, this gives /opt/app/bin/conv first,
        // then /opt/app/libexec/vorkanda/conv, the ".." folded away by cleanPath.
        const FileRef candidate(QDir::cleanPath(folder.absoluteFilePath(place)));
        if (candidate.Exists() && !candidate.IsFolder())
            return candidate;
    }
    return FileRef();
}

FileRef helperProgram(const QString& name)
{
    return helperProgramIn(applicationFolder(), name);
}

} // namespace vk
