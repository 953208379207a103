#pragma once

// File references: a value naming one item of the file system by its
// absolute path, existing or not. Questions about the item (Exists, IsFolder, Length, dates)
// are asked of the disk at each call; operations that change the disk (Delete, MoveToTrash,
// CreateFolder, CopyTo, MoveTo, renaming) raise IOException when they fail.
//
// A default-constructed reference is nil: it names nothing, answers false, empty or 0 to
// every question, gives nil for Child and Parent, and raises IOException from the operations
// that change the disk. isValid() tells the two apart; the "no item" results
// (Child of a name that cannot be formed, Parent of the root) are nil references.

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>

namespace vk {

class FileRef {
public:
    FileRef() = default;
    // A relative path resolves against the current folder. An empty path gives a nil reference.
    explicit FileRef(const QString& path);

    bool isValid() const { return !mPath.isEmpty(); }
    explicit operator bool() const { return isValid(); }

    // The item of the given name inside this folder, existing or not; nil when the name
    // cannot be formed (empty, ".", "..", or holding a "/").
    FileRef Child(const QString& name) const;
    // The folder that holds this item; nil for the root.
    FileRef Parent() const;

    // The name with its extension; DisplayName is the same on this platform, where file
    // managers show names whole.
    QString Name() const;
    QString DisplayName() const { return Name(); }
    // The text after the last "." of the name, without the dot; empty when there is none
    // (a name that starts with its only dot, ".profile", has none either).
    QString Extension() const;
    QString NativePath() const { return mPath; }

    bool Exists() const;
    bool IsFolder() const;
    bool IsReadable() const;
    // For an item that does not exist yet: whether it can be created in its folder.
    bool IsWriteable() const;
    // False for hidden items (names starting with ".").
    bool Visible() const;
    // Whether the item stands in its folder under a name that is not UTF-8 text. Paths are text,
    // so such a name reaches the program with U+FFFD in place of its bytes and names nothing:
    // the item cannot be opened by it, and the caller can say why. Read from the folder's raw
    // listing; false for an item that exists or a folder that cannot be listed.
    bool NameIsNotText() const;
    // Whether the item itself is a symbolic link; AliasTarget gives the item it points to
    // (nil when the link is dangling or this is no link).
    bool IsAlias() const;
    FileRef AliasTarget() const;

    // Size in bytes; 0 for a folder or a missing item.
    int64_t Length() const;
    // Invalid QDateTime for a missing item. File systems on this platform may not record the
    // creation time: it falls back to the metadata change time, then to the modification time.
    QDateTime CreationDate() const;
    QDateTime ModificationDate() const;
    // Stores a creation time where the file system can; false where it cannot (most Linux
    // file systems keep the birth time to themselves).
    bool SetCreationDate(const QDateTime& when) const;

    // The items of this folder (hidden ones included, "." and ".." left out), ordered by name
    // so that repeated listings agree; empty for a file or a missing folder.
    QList<FileRef> Children() const;
    int64_t Count() const;
    // Entry `index` (from 0) of Children(); OutOfBoundsException outside 0 .. Count() - 1.
    FileRef ChildAt(int64_t index) const;

    // Deletes a file, a link (not what it points to) or an empty folder.
    void Delete() const;
    // Refuses an item whose name is longer than LongestTrashName().
    void MoveToTrash() const;
    // The longest name, in bytes of the file system's encoding, that MoveToTrash takes: the trash
    // keeps the name with a counter and ".trashinfo" after it, in a file system of 255-byte names.
    static constexpr qsizetype LongestTrashName() { return 255 - 15; }
    // Creates this folder (its parent must exist); an existing folder is left as it is.
    void CreateFolder() const;
    // Copies or moves the item to `destination`: into it when it is an existing folder,
    // else to that path. An item already standing at the target is not replaced. Folders
    // are copied with everything in them. MoveTo makes this reference name the moved item.
    void CopyTo(const FileRef& destination) const;
    void MoveTo(const FileRef& destination);
    // Renames the item inside its folder (an assignment to its name); this reference
    // then names the renamed item.
    void setName(const QString& newName);

    friend bool operator==(const FileRef&, const FileRef&) = default;

private:
    QString mPath; // absolute and clean; empty for nil
};

// The file that a drawing names by `relativeName` inside `folder`, or a nil reference when
// the name escapes the folder (an absolute path, a ".." step, a link leading outside) or does
// not lead to an existing regular file. Backslashes count as separators, so names written on
// other systems resolve too. The result is the resolved path of the file.
FileRef resolveInside(const FileRef& folder, const QString& relativeName);

} // namespace vk
