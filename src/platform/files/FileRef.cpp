/*
 * Names file system items by cleaned absolute path text and asks the disk anew at each call.
 * Changing operations first check the reference and the item, work out and check a target where
 * there is one, then act through Qt, and every failure leaves through failOn or requireValid as an
 * IOException. Links need the most care: questions such as Exists and IsFolder follow them, while
 * deleting, moving and renaming work on the link itself through isPresent and isRealFolder.
 */
#include "platform/files/FileRef.h"

#include "platform/base/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <dirent.h>

namespace vk {

namespace {

// Builds messages such as: Could not copy "/a/b": it does not exist. The reason and its colon are
// left out when empty.
[[noreturn]] void failOn(const QString& what, const QString& path, const QString& reason = {})
{
    QString message = what + QStringLiteral(" \"") + path + QLatin1Char('"');
    if (!reason.isEmpty())
        message += QStringLiteral(": ") + reason;
    throw IOException(message);
}

void requireValid(const FileRef& ref, const QString& what)
{
    if (!ref.isValid())
        throw IOException(what + QStringLiteral(": the file reference is nil"));
}

// A slash would make the name reach into another folder, and a zero character would end it early
// once it is passed to the system as a C string.
bool isFormableName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

// A link counts as present even when what it points to is gone, so that it can be removed,
// renamed or moved like any other item.
bool isPresent(const QFileInfo& info)
{
    return info.exists() || info.isSymLink();
}

// A link to a folder is not a real folder, so Delete and renameItem handle the link like a file
// and leave the folder behind it alone.
bool isRealFolder(const QFileInfo& info)
{
    return info.isDir() && !info.isSymLink();
}

// Compares text only, so both paths must be clean. The added slash keeps "/a/bc" from counting as
// inside "/a/b"; the root already ends in one. A folder is not inside itself.
bool isInside(const QString& path, const QString& folder)
{
    return path.startsWith(folder == QLatin1String("/") ? folder : folder + QLatin1Char('/'));
}

// Where CopyTo and MoveTo put an item: into an existing folder, or at the path given.
FileRef placeFor(const FileRef& item, const FileRef& destination)
{
    // A link to a folder counts as a folder here, so the item goes into it. The root has an empty
    // name, so placing it into a folder gives a nil reference, which checkTarget refuses.
    return destination.IsFolder() ? destination.Child(item.Name()) : destination;
}

void checkTarget(const FileRef& item, const FileRef& target, const QString& what)
{
    if (!target.isValid())
        failOn(what, item.NativePath(), QStringLiteral("no target"));
    if (isPresent(QFileInfo(target.NativePath())))
        failOn(what, item.NativePath(), QStringLiteral("\"%1\" already exists").arg(target.NativePath()));
    // Copying "/a" to "/a/b" would make the copy part of its own source, and a folder cannot be
    // moved below itself.
    if (target == item || isInside(target.NativePath(), item.NativePath()))
        failOn(what, item.NativePath(), QStringLiteral("the target lies inside the item"));
}

// CopyTo passes followLink as true for the item it names, so a link given there is copied as the
// content it leads to. Links met further down are made again as links, which also keeps a link to
// a parent folder from recursing without end. A failure part way leaves what has been copied so
// far.
void copyItem(const QString& from, const QString& to, bool followLink)
{
    const QFileInfo info(from);
    if (!followLink && info.isSymLink()) {
        // symLinkTarget gives an absolute path, so the new link is absolute even where the old one
        // was relative.
        if (!QFile::link(info.symLinkTarget(), to))
            failOn(QStringLiteral("Could not copy the link"), from);
        return;
    }
    if (info.isDir()) {
        if (!QDir().mkdir(to))
            failOn(QStringLiteral("Could not create the folder"), to);
        // Without the System filter Qt leaves out links whose target is gone, and the copy would
        // silently lack them.
        const QStringList names
            = QDir(from).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& name : names)
            copyItem(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name, false);
        return;
    }
    QFile source(from);
    if (!source.copy(to))
        failOn(QStringLiteral("Could not copy"), from, source.errorString());
}

// QFile::rename falls back to copying and removing when a plain rename fails, for example between
// file systems. A folder gets no such fallback here, and its failure is raised.
void renameItem(const QString& from, const QString& to, const QString& what)
{
    const QFileInfo info(from);
    if (isRealFolder(info)) {
        if (!QDir().rename(from, to))
            failOn(what, from);
        return;
    }
    QFile file(from);
    if (!file.rename(to))
        failOn(what, from, file.errorString());
}

} // namespace

FileRef::FileRef(const QString& path)
{
    // The cleaning works on the text: "/a/./b/../c/" becomes "/a/c". Links stay unresolved, so two
    // paths to one item through different links compare unequal.
    if (!path.isEmpty())
        mPath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

FileRef FileRef::Child(const QString& name) const
{
    if (!isValid() || !isFormableName(name))
        return {};
    // The root already is a slash: taking it as empty gives "/etc" and not "//etc".
    const QString folder = mPath == QLatin1String("/") ? QString() : mPath;
    return FileRef(folder + QLatin1Char('/') + name);
}

FileRef FileRef::Parent() const
{
    if (!isValid() || mPath == QLatin1String("/"))
        return {};
    return FileRef(QFileInfo(mPath).path());
}

QString FileRef::Name() const
{
    return QFileInfo(mPath).fileName();
}

QString FileRef::Extension() const
{
    const QString name = Name();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // "a.tar.gz" has its last dot at 5 and gives "gz"; ".profile" has it at 0 and gives nothing,
    // as does "name." with no text after its dot.
    return dot > 0 ? name.mid(dot + 1) : QString();
}

bool FileRef::Exists() const
{
    // Follows links, so a dangling link does not exist here although isPresent accepts it.
    return isValid() && QFileInfo::exists(mPath);
}

bool FileRef::NameIsNotText() const
{
    const QString name = Name();
    // A name that really contains U+FFFD as text is found on the disk under that name, and the
    // answer is false.
    if (!name.contains(QChar::ReplacementCharacter) || Exists())
        return false;
    const FileRef folder = Parent();
    DIR* listing = folder.isValid() ? ::opendir(QFile::encodeName(folder.mPath).constData()) : nullptr;
    if (listing == nullptr)
        return false;
    bool found = false;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray bytes(entry->d_name);
        // The entry must read the same as the name yet have other bytes. A lone byte FF decodes to
        // U+FFFD, which encodes as EF BF BD, so the two differ.
        if (QFile::decodeName(bytes) == name && QFile::encodeName(name) != bytes) {
            found = true;
            break;
        }
    }
    ::closedir(listing);
    return found;
}

bool FileRef::IsFolder() const
{
    return isValid() && QFileInfo(mPath).isDir();
}

bool FileRef::IsReadable() const
{
    return isValid() && QFileInfo(mPath).isReadable();
}

bool FileRef::IsWriteable() const
{
    if (!isValid())
        return false;
    const QFileInfo info(mPath);
    if (info.exists())
        return info.isWritable();
    const QFileInfo folder(info.path());
    return folder.isDir() && folder.isWritable();
}

bool FileRef::Visible() const
{
    return isValid() && !Name().startsWith(QLatin1Char('.'));
}

bool FileRef::IsAlias() const
{
    return isValid() && QFileInfo(mPath).isSymLink();
}

FileRef FileRef::AliasTarget() const
{
    if (!IsAlias())
        return {};
    const QString target = QFileInfo(mPath).symLinkTarget();
    // The existence test follows further links, so a chain that ends nowhere gives nil.
    return QFileInfo::exists(target) ? FileRef(target) : FileRef();
}

int64_t FileRef::Length() const
{
    if (!isValid())
        return 0;
    const QFileInfo info(mPath);
    return info.exists() && !info.isDir() ? info.size() : 0;
}

QDateTime FileRef::CreationDate() const
{
    if (!Exists())
        return {};
    const QFileInfo info(mPath);
    // birthTime is invalid where no creation time is recorded; the first valid date wins.
    for (const QDateTime& when : { info.birthTime(), info.metadataChangeTime() }) {
        if (when.isValid())
            return when;
    }
    return info.lastModified();
}

QDateTime FileRef::ModificationDate() const
{
    return Exists() ? QFileInfo(mPath).lastModified() : QDateTime();
}

bool FileRef::SetCreationDate(const QDateTime& when) const
{
    // setFileTime needs an open file, and opening it for reading leaves the content alone. Exists
    // comes first, so a nil or missing item is never opened.
    QFile file(mPath);
    return Exists() && file.open(QIODevice::ReadOnly) && file.setFileTime(when, QFileDevice::FileBirthTime);
}

QList<FileRef> FileRef::Children() const
{
    QList<FileRef> children;
    if (!IsFolder())
        return children;
    // Dangling links are listed too, so an entry may answer false to Exists.
    const QFileInfoList entries = QDir(mPath).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    children.reserve(entries.size());
    for (const QFileInfo& entry : entries)
        children.append(FileRef(entry.absoluteFilePath()));
    return children;
}

int64_t FileRef::Count() const
{
    return Children().size();
}

// Lists the folder anew at each call. Walking by index therefore reads it once per entry and may
// skip or repeat items if the folder changes meanwhile; take Children() once for a steady list.
FileRef FileRef::ChildAt(int64_t index) const
{
    const QList<FileRef> children = Children();
    if (index < 0 || index >= children.size()) {
        throw OutOfBoundsException(QStringLiteral("Entry %1 of \"%2\" does not exist (%3 entries)")
                                       .arg(index)
                                       .arg(mPath)
                                       .arg(children.size()));
    }
    return children.at(index);
}

void FileRef::Delete() const
{
    requireValid(*this, QStringLiteral("Delete"));
    const QFileInfo info(mPath);
    if (!isPresent(info))
        failOn(QStringLiteral("Could not delete"), mPath, QStringLiteral("it does not exist"));
    if (isRealFolder(info)) {
        // rmdir refuses a folder that still holds anything, so nothing is deleted recursively.
        if (!QDir().rmdir(mPath))
            failOn(QStringLiteral("Could not delete the folder"), mPath);
        return;
    }
    QFile file(mPath);
    if (!file.remove())
        failOn(QStringLiteral("Could not delete"), mPath, file.errorString());
}

// The name limit counts encoded bytes, not characters: 121 letters of two bytes each make 242,
// above the limit of 240.
void FileRef::MoveToTrash() const
{
    requireValid(*this, QStringLiteral("MoveToTrash"));
    if (!isPresent(QFileInfo(mPath)))
        failOn(QStringLiteral("Could not move to the trash"), mPath, QStringLiteral("it does not exist"));
    // The trash keeps the item's name with a counter and ".trashinfo" after it: where that
    // would be too long a name, Qt's trash would keep trying for ever.
    if (QFile::encodeName(Name()).size() > LongestTrashName())
        failOn(QStringLiteral("Could not move to the trash"), mPath, QStringLiteral("its name is too long"));
    // The user's trash lives in the data folder; where that folder does not exist yet, Qt would
    // put the trash's folders into the current folder instead.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    // The reference keeps its old path afterwards and does not follow the item into the trash.
    QFile file(mPath);
    if (!file.moveToTrash())
        failOn(QStringLiteral("Could not move to the trash"), mPath, file.errorString());
}

void FileRef::CreateFolder() const
{
    requireValid(*this, QStringLiteral("CreateFolder"));
    const QFileInfo info(mPath);
    // A link to an existing folder passes as the folder; a dangling link goes on to the next check
    // and is refused.
    if (info.isDir())
        return;
    if (isPresent(info))
        failOn(QStringLiteral("Could not create the folder"), mPath, QStringLiteral("a file stands there"));
    if (!QDir().mkdir(mPath))
        failOn(QStringLiteral("Could not create the folder"), mPath);
}

void FileRef::CopyTo(const FileRef& destination) const
{
    requireValid(*this, QStringLiteral("CopyTo"));
    requireValid(destination, QStringLiteral("CopyTo"));
    // Copying needs the content behind a link, so a dangling link is refused here, while MoveTo
    // accepts one because it moves the link itself.
    if (!Exists())
        failOn(QStringLiteral("Could not copy"), mPath, QStringLiteral("it does not exist"));
    const FileRef target = placeFor(*this, destination);
    checkTarget(*this, target, QStringLiteral("Could not copy"));
    copyItem(mPath, target.mPath, true);
}

void FileRef::MoveTo(const FileRef& destination)
{
    requireValid(*this, QStringLiteral("MoveTo"));
    requireValid(destination, QStringLiteral("MoveTo"));
    if (!isPresent(QFileInfo(mPath)))
        failOn(QStringLiteral("Could not move"), mPath, QStringLiteral("it does not exist"));
    const FileRef target = placeFor(*this, destination);
    checkTarget(*this, target, QStringLiteral("Could not move"));
    renameItem(mPath, target.mPath, QStringLiteral("Could not move"));
    // Reached only when the move succeeded: after an exception the reference still names the old
    // path.
    mPath = target.mPath;
}

void FileRef::setName(const QString& newName)
{
    requireValid(*this, QStringLiteral("Rename"));
    // The root has no parent, so renaming it ends in the same error as a name that cannot be
    // formed.
    const FileRef target = Parent().Child(newName);
    if (!target.isValid())
        failOn(
            QStringLiteral("Could not rename"), mPath, QStringLiteral("\"%1\" is no file name").arg(newName));
    // Must come before checkTarget, which would refuse the item's own name as already existing. It
    // also returns quietly for a missing item.
    if (target == *this)
        return;
    if (!isPresent(QFileInfo(mPath)))
        failOn(QStringLiteral("Could not rename"), mPath, QStringLiteral("it does not exist"));
    checkTarget(*this, target, QStringLiteral("Could not rename"));
    renameItem(mPath, target.mPath, QStringLiteral("Could not rename"));
    mPath = target.mPath;
}

FileRef resolveInside(const FileRef& folder, const QString& relativeName)
{
    QString name = relativeName;
    // Done before the tests below, so that "\etc\x" is seen as the absolute path "/etc/x" and
    // "..\x" as holding a ".." step.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!folder.isValid() || name.isEmpty() || QDir::isAbsolutePath(name))
        return {};
    const QStringList steps = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Refuses any ".." step, even in "a/../b", which would stay inside. Doubled slashes have
    // dropped out by now.
    if (steps.isEmpty() || steps.contains(QLatin1String("..")))
        return {};

    // The folder is resolved as well, because the file's resolved path is compared with it: a
    // folder reached through a link would otherwise not match its own files. The result is empty
    // when the folder is missing.
    const QString root = QFileInfo(folder.NativePath()).canonicalFilePath();
    if (root.isEmpty() || !QFileInfo(root).isDir())
        return {};
    // The canonical path has every link resolved: it must still lie inside the folder.
    const QString resolved
        = QFileInfo(root + QLatin1Char('/') + steps.join(QLatin1Char('/'))).canonicalFilePath();
    if (resolved.isEmpty() || !isInside(resolved, root) || !QFileInfo(resolved).isFile())
        return {};
    return FileRef(resolved);
}

} // namespace vk
