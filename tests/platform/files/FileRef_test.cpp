/*
 * Exercises vk::FileRef and vk::resolveInside on real files, folders, links and a FIFO in a
 * temporary directory. A reference is a path that may name nothing yet: Child and Parent derive
 * further references, queries look at the disk when asked, and refused changes throw
 * vk::IOException. MoveTo and setName also make the reference follow the item, so a test goes on
 * with the same object. Tests built on the fixture start with an empty directory of their own.
 */
#include "platform/base/Exceptions.h"
#include "platform/files/FileRef.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using vk::FileRef;

namespace {

class FileRefTest : public ::testing::Test {
protected:
    FileRef root() const { return FileRef(mDir.path()); }

    // Makes the parent folders first, since QFile creates a file but not the folders above it. The
    // local QFile closes as the function returns, which writes its buffer out, so a caller asking
    // for Length() sees the full content.
    FileRef makeFile(const QString& relative, const QByteArray& content = "content")
    {
        const QString path = mDir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return FileRef(path);
    }

    FileRef makeFolder(const QString& relative)
    {
        QDir().mkpath(mDir.filePath(relative));
        return FileRef(mDir.filePath(relative));
    }

    QTemporaryDir mDir;
};

} // namespace

TEST_F(FileRefTest, ChildParentAndNames)
{
    const FileRef file = root().Child(QStringLiteral("plan.vrkd"));
    EXPECT_EQ(file.NativePath(), mDir.path() + QStringLiteral("/plan.vrkd"));
    EXPECT_EQ(file.Name(), "plan.vrkd");
    EXPECT_EQ(file.DisplayName(), "plan.vrkd");
    EXPECT_EQ(file.Parent(), root());
    EXPECT_FALSE(file.Exists());
    EXPECT_EQ(FileRef(QStringLiteral("/")).Child(QStringLiteral("etc")).NativePath(), "/etc");
    EXPECT_FALSE(FileRef(QStringLiteral("/")).Parent().isValid());
    // Cleaning works on the text alone: "a" does not exist here, yet /a/../b/ becomes /b and the
    // trailing slash goes.
    EXPECT_EQ(
        FileRef(mDir.path() + QStringLiteral("/a/../b/")).NativePath(), mDir.path() + QStringLiteral("/b"));

    // A child name must be a single real component. These would name the folder itself, its parent
    // or something two levels down, and give a nil reference, not an exception.
    for (const char* name : { "", ".", "..", "a/b" })
        EXPECT_FALSE(root().Child(QString::fromLatin1(name)).isValid()) << name;
}

TEST(FileRef, Extension)
{
    // The extension is what follows the last dot of the name, so archive.tar.gz gives gz. A dot
    // that only starts or ends the name gives none, and the dot in /x.d/file belongs to a folder.
    const std::pair<const char*, const char*> cases[] = {
        { "/x/plan.vrkd", "vrkd" },
        { "/x/archive.tar.gz", "gz" },
        { "/x/.profile", "" },
        { "/x/noextension", "" },
        { "/x/trailing.", "" },
        { "/x.d/file", "" },
    };
    for (const auto& [path, extension] : cases)
        EXPECT_EQ(FileRef(QString::fromLatin1(path)).Extension(), QString::fromLatin1(extension)) << path;
}

TEST(FileRef, NilReferenceAnswersNothingAndRefusesChanges)
{
    const FileRef nil;
    EXPECT_FALSE(nil.isValid());
    EXPECT_FALSE(nil.Exists());
    EXPECT_FALSE(nil.IsWriteable());
    EXPECT_FALSE(nil.Child(QStringLiteral("a")).isValid());
    EXPECT_FALSE(nil.Parent().isValid());
    EXPECT_EQ(nil.Length(), 0);
    EXPECT_TRUE(nil.Children().isEmpty());
    EXPECT_THROW(nil.Delete(), vk::IOException);
    EXPECT_THROW(nil.CreateFolder(), vk::IOException);
    EXPECT_THROW(FileRef(QDir::tempPath()).CopyTo(nil), vk::IOException);
}

TEST_F(FileRefTest, ExistsLengthAndDelete)
{
    const FileRef file = makeFile(QStringLiteral("a.txt"), "12345");
    EXPECT_TRUE(file.Exists());
    EXPECT_FALSE(file.IsFolder());
    EXPECT_EQ(file.Length(), 5);
    file.Delete();
    EXPECT_FALSE(file.Exists());
    EXPECT_THROW(file.Delete(), vk::IOException);

    const FileRef folder = makeFolder(QStringLiteral("full"));
    makeFile(QStringLiteral("full/inside"));
    EXPECT_EQ(folder.Length(), 0);
    EXPECT_THROW(folder.Delete(), vk::IOException); // not empty
    EXPECT_TRUE(folder.Child(QStringLiteral("inside")).Exists());
    folder.Child(QStringLiteral("inside")).Delete();
    folder.Delete();
    EXPECT_FALSE(folder.Exists());

    // A dangling link goes, what it pointed to never existed.
    const FileRef link = root().Child(QStringLiteral("dangling"));
    ASSERT_TRUE(QFile::link(mDir.filePath(QStringLiteral("nowhere")), link.NativePath()));
    // Exists follows the link and answers false, yet Delete must still remove the link; a Delete
    // that first asked Exists would throw here.
    EXPECT_FALSE(link.Exists());
    link.Delete();
    EXPECT_FALSE(QFileInfo(link.NativePath()).isSymLink());
}

TEST_F(FileRefTest, CreateFolder)
{
    const FileRef folder = root().Child(QStringLiteral("Vorkanda"));
    folder.CreateFolder();
    EXPECT_TRUE(folder.IsFolder());
    folder.CreateFolder(); // already there: nothing to do
    EXPECT_THROW(makeFile(QStringLiteral("file")).CreateFolder(), vk::IOException);
    // One level is made per call: with "missing" absent, "deeper" has no parent to go in.
    EXPECT_THROW(root().Child(QStringLiteral("missing")).Child(QStringLiteral("deeper")).CreateFolder(),
        vk::IOException);
}

TEST_F(FileRefTest, WriteabilityOfItemsNotYetMade)
{
    // For an item that does not exist the answer depends on its parent folder: root() can take a
    // new file, a missing folder cannot.
    EXPECT_TRUE(root().Child(QStringLiteral("new.vrkd")).IsWriteable());
    EXPECT_FALSE(root().Child(QStringLiteral("missing")).Child(QStringLiteral("new.vrkd")).IsWriteable());
}

TEST_F(FileRefTest, MoveIntoFolderOrToPath)
{
    FileRef file = makeFile(QStringLiteral("plan.vrkd"), "drawing");
    const FileRef folder = makeFolder(QStringLiteral("archive"));
    file.MoveTo(folder);
    EXPECT_EQ(file, folder.Child(QStringLiteral("plan.vrkd")));
    EXPECT_TRUE(file.Exists());
    EXPECT_FALSE(root().Child(QStringLiteral("plan.vrkd")).Exists());

    // An existing folder took the file in under its old name above. This destination names nothing
    // yet, so it is the full new path and its last component becomes the name.
    file.MoveTo(root().Child(QStringLiteral("renamed.vrkd")));
    EXPECT_EQ(file.Name(), "renamed.vrkd");
    EXPECT_EQ(file.Length(), 7);

    // Nothing is replaced, and a folder cannot go inside itself.
    const FileRef other = makeFile(QStringLiteral("other.vrkd"), "other");
    // Both files must outlive the refusal. The 5 bytes are those of "other"; a replaced file would
    // have the 7 of "drawing".
    EXPECT_THROW(file.MoveTo(other), vk::IOException);
    EXPECT_TRUE(file.Exists());
    EXPECT_EQ(other.Length(), 5);
    FileRef movingFolder = folder;
    // "sub" does not exist, so without a check for nesting this would pass as a move to a new
    // path.
    EXPECT_THROW(movingFolder.MoveTo(folder.Child(QStringLiteral("sub"))), vk::IOException);
    EXPECT_THROW(root().Child(QStringLiteral("missing")).MoveTo(folder), vk::IOException);
}

TEST_F(FileRefTest, RenameInPlace)
{
    FileRef file = makeFile(QStringLiteral("plan.vrkd"));
    file.setName(QStringLiteral("plan.vrkd_2024-3-5-14-7-9"));
    EXPECT_EQ(file.Name(), "plan.vrkd_2024-3-5-14-7-9");
    EXPECT_TRUE(file.Exists());
    EXPECT_FALSE(root().Child(QStringLiteral("plan.vrkd")).Exists());

    makeFile(QStringLiteral("taken"));
    EXPECT_THROW(file.setName(QStringLiteral("taken")), vk::IOException);
    EXPECT_THROW(file.setName(QStringLiteral("a/b")), vk::IOException);
    // Both refusals leave the reference on its old name, so it still names the file on disk.
    EXPECT_EQ(file.Name(), "plan.vrkd_2024-3-5-14-7-9");

    FileRef folder = makeFolder(QStringLiteral("Lib"));
    folder.setName(QStringLiteral("Library"));
    EXPECT_TRUE(folder.IsFolder());
}

TEST_F(FileRefTest, CopyFilesAndFolders)
{
    const FileRef file = makeFile(QStringLiteral("src/a.txt"), "abc");
    makeFile(QStringLiteral("src/sub/.hidden"), "h");
    const FileRef destination = makeFolder(QStringLiteral("dest"));

    file.CopyTo(destination);
    EXPECT_EQ(destination.Child(QStringLiteral("a.txt")).Length(), 3);
    EXPECT_TRUE(file.Exists());
    EXPECT_THROW(file.CopyTo(destination), vk::IOException); // already there

    // file.Parent() is src. As dest/copy does not exist yet, the content of src lands in dest/copy
    // itself and not in dest/copy/src.
    file.Parent().CopyTo(destination.Child(QStringLiteral("copy")));
    // The copy goes down into subfolders and takes hidden items along: the 1 byte is the "h" of
    // src/sub/.hidden.
    EXPECT_EQ(destination.Child(QStringLiteral("copy"))
                  .Child(QStringLiteral("sub"))
                  .Child(QStringLiteral(".hidden"))
                  .Length(),
        1);
    // src/sub exists, so the copy would be src/sub/src, inside the very tree being copied.
    EXPECT_THROW(file.Parent().CopyTo(file.Parent().Child(QStringLiteral("sub"))), vk::IOException);
}

TEST_F(FileRefTest, ChildrenInStableOrder)
{
    const FileRef folder = makeFolder(QStringLiteral("lib"));
    makeFile(QStringLiteral("lib/b.vrkd"));
    makeFile(QStringLiteral("lib/a.vrkd"));
    makeFile(QStringLiteral("lib/.hidden"));
    makeFolder(QStringLiteral("lib/c"));

    QStringList names;
    for (const FileRef& child : folder.Children())
        names.append(child.Name());
    EXPECT_EQ(names, QStringList({ ".hidden", "a.vrkd", "b.vrkd", "c" }));
    // Count, ChildAt and Children must agree on the order and on counting hidden items: index 0 is
    // .hidden, index 3 is c, and 4 is already out of range.
    EXPECT_EQ(folder.Count(), 4);
    EXPECT_EQ(folder.ChildAt(3).Name(), "c");
    EXPECT_TRUE(folder.ChildAt(3).IsFolder());
    EXPECT_FALSE(folder.ChildAt(0).Visible());
    EXPECT_TRUE(folder.ChildAt(1).Visible());
    EXPECT_THROW(folder.ChildAt(4), vk::OutOfBoundsException);
    EXPECT_THROW(folder.ChildAt(-1), vk::OutOfBoundsException);
    EXPECT_TRUE(folder.ChildAt(1).Children().isEmpty());
}

TEST_F(FileRefTest, LinksAndTheirTargets)
{
    const FileRef target = makeFile(QStringLiteral("target.vrkd"));
    const FileRef link = root().Child(QStringLiteral("link.vrkd"));
    ASSERT_TRUE(QFile::link(target.NativePath(), link.NativePath()));
    EXPECT_TRUE(link.IsAlias());
    EXPECT_TRUE(link.Exists());
    EXPECT_EQ(link.AliasTarget(), target);
    EXPECT_FALSE(target.IsAlias());
    EXPECT_FALSE(target.AliasTarget().isValid());
    target.Delete();
    EXPECT_FALSE(link.AliasTarget().isValid());
}

TEST_F(FileRefTest, Dates)
{
    const FileRef file = makeFile(QStringLiteral("dated"));
    const QDateTime when = QDateTime(QDate(2021, 3, 5), QTime(14, 7, 9));
    {
        // The inner block closes the file before the dates are read. ReadWrite opens it without
        // emptying it, and setFileTime needs an open file.
        QFile touch(file.NativePath());
        ASSERT_TRUE(touch.open(QIODevice::ReadWrite));
        ASSERT_TRUE(touch.setFileTime(when, QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(file.ModificationDate(), when);
    EXPECT_TRUE(file.CreationDate().isValid());
    EXPECT_FALSE(root().Child(QStringLiteral("missing")).CreationDate().isValid());
    EXPECT_FALSE(root().Child(QStringLiteral("missing")).ModificationDate().isValid());
}

TEST_F(FileRefTest, MoveToTrash)
{
    const FileRef file = makeFile(QStringLiteral("old.vrkd_2024-1-1-9-5-3"));
    // The reference is const and keeps the old path, which names nothing after the move; that is
    // why the second call throws.
    file.MoveToTrash();
    EXPECT_FALSE(file.Exists());
    EXPECT_THROW(file.MoveToTrash(), vk::IOException);
}

TEST_F(FileRefTest, ResolveInsideRefusesEscapesAndNonFiles)
{
    const FileRef folder = makeFolder(QStringLiteral("SoutPICT"));
    makeFile(QStringLiteral("SoutPICT/pic.png"));
    makeFile(QStringLiteral("SoutPICT/sub/deep.png"));
    makeFile(QStringLiteral("outside.png"));
    makeFolder(QStringLiteral("SoutPICT/folder"));
    ASSERT_TRUE(QFile::link(
        mDir.filePath(QStringLiteral("outside.png")), mDir.filePath(QStringLiteral("SoutPICT/out.png"))));
    ASSERT_TRUE(QFile::link(
        mDir.filePath(QStringLiteral("SoutPICT/pic.png")), mDir.filePath(QStringLiteral("SoutPICT/in.png"))));
    // Through this link "up/outside.png" seems to lie inside, with no ".." in the name, while it
    // leads to the file outside.
    ASSERT_TRUE(QFile::link(mDir.path(), mDir.filePath(QStringLiteral("SoutPICT/up"))));
    // A FIFO exists but is neither a regular file nor a folder; opening one for reading can block
    // until a writer appears.
    ASSERT_EQ(
        ::mkfifo(QFile::encodeName(mDir.filePath(QStringLiteral("SoutPICT/fifo"))).constData(), 0600), 0);

    // nullptr means the name must be refused. A backslash separates folders as a slash does, so
    // ..\outside.png climbs out too. In sub/../../outside.png the first .. undoes sub and the
    // second leaves the folder.
    const std::pair<const char*, const char*> cases[] = {
        { "pic.png", "SoutPICT/pic.png" },
        { "sub/deep.png", "SoutPICT/sub/deep.png" },
        { "sub\\deep.png", "SoutPICT/sub/deep.png" },
        { "./pic.png", "SoutPICT/pic.png" },
        { "in.png", "SoutPICT/pic.png" }, // a link that stays inside resolves to its target
        { "../outside.png", nullptr },
        { "sub/../../outside.png", nullptr },
        { "..\\outside.png", nullptr },
        { "/etc/passwd", nullptr },
        { "out.png", nullptr }, // a link leading outside
        { "up/outside.png", nullptr },
        { "folder", nullptr },
        { "fifo", nullptr },
        { "missing.png", nullptr },
        { "", nullptr },
    };
    for (const auto& [name, expected] : cases) {
        const FileRef resolved = vk::resolveInside(folder, QString::fromLatin1(name));
        // The expected path is made canonical because the result has its links resolved, and the
        // temporary directory may itself lie behind a link.
        if (expected)
            EXPECT_EQ(resolved.NativePath(),
                QFileInfo(mDir.filePath(QString::fromLatin1(expected))).canonicalFilePath())
                << name;
        else
            EXPECT_FALSE(resolved.isValid())
                << name << " resolved to " << resolved.NativePath().toStdString();
    }
    // A nil or missing base folder gives a nil result and no exception.
    EXPECT_FALSE(vk::resolveInside(FileRef(), QStringLiteral("pic.png")).isValid());
    EXPECT_FALSE(
        vk::resolveInside(root().Child(QStringLiteral("missing")), QStringLiteral("pic.png")).isValid());
}
