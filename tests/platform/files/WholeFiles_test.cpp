// The writers that put a whole new file in place of an earlier one, on a real file system that
// runs out of room, and over what is not a file: the bytes, the PDF kit's document, a picture. Whether the new file is small
// enough for the file to hold it back until it is committed or large enough to fail as it is
// written, the earlier file keeps its bytes, the failure is said once, and nothing of the new
// file is left in the folder.

#include "platform/files/WholeFiles.h"

#include "platform/base/Exceptions.h"
#include "platform/files/LineStreams.h"
#include "platform/graphics/PdfKit.h"
#include "platform/graphics/Picture.h"

#include "TestInChild.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include <sys/stat.h>

namespace {

// A document kit that counts the failures it reports.
class CountingKit : public vk::PdfKit {
public:
    int errors = 0;

protected:
    void OnError(ErrorSeverity severity, const QString&) override
    {
        if (severity == ErrorSeverity::Error)
            ++errors;
    }
};

// Each writer makes a file of about `kilobytes` at the path, of bytes that do not compress;
// it answers how many failures it said beside the exception (the kit's own reports).
struct Writer {
    const char* name;
    std::function<int(const QString& path, int kilobytes)> write;
};

const Writer writers[] = {
    { "bytes",
        [](const QString& path, int kilobytes) {
            std::mt19937 noise(kilobytes);
            QByteArray bytes(kilobytes * 1024, Qt::Uninitialized);
            for (char& byte : bytes)
                byte = static_cast<char>(noise());
            vk::WriteWholeFile(path, bytes);
            return 0;
        } },
    { "PDF kit",
        [](const QString& path, int kilobytes) {
            CountingKit kit;
            EXPECT_TRUE(kit.CreateNewPDF(path));
            kit.Append();
            std::mt19937 noise(kilobytes);
            for (int i = 0; i < kilobytes * 60; ++i) {
                kit.MoveTo(noise() % 500, noise() % 800);
                kit.LineTo(noise() % 500, noise() % 800);
                kit.StrokePath();
            }
            try {
                kit.CloseFile();
            } catch (const vk::IOException&) {
                EXPECT_EQ(kit.errors, 1);
                throw;
            }
            return kit.errors;
        } },
    { "picture",
        [](const QString& path, int kilobytes) {
            const int side = static_cast<int>(std::sqrt(kilobytes * 1024 / 3.0)) + 1;
            const auto picture = vk::Picture::Create(side, side);
            vk::RGBSurface pixels = picture->RGBSurface();
            std::mt19937 noise(kilobytes);
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x)
                    pixels.SetPixel(x, y, vk::Color::RGB(noise() % 256, noise() % 256, noise() % 256));
            picture->Save(path, QStringLiteral("PNG"));
            return 0;
        } },
};

TEST(WholeFiles, AFullDiskLeavesTheEarlierFileAsItWas)
{
    QString disk;
    vktest::onSmallDisk(512, disk);
    if (disk.isEmpty())
        return;
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.name);
        const QString path = disk + QStringLiteral("/earlier");
        EXPECT_EQ(writer.write(path, 2), 0);
        const QByteArray earlier = vktest::fileBytes(path);
        ASSERT_GT(earlier.size(), 1000);
        vktest::fillDisk(disk, 4096);
        // 10 KB stay in the file's buffer until the commit; 100 KB fail on the way.
        for (const int kilobytes : { 10, 100 }) {
            SCOPED_TRACE(kilobytes);
            EXPECT_THROW(writer.write(path, kilobytes), vk::IOException);
            EXPECT_EQ(vktest::fileBytes(path), earlier);
            EXPECT_EQ(
                QDir(disk).entryList(QDir::Files | QDir::Hidden), (QStringList { "earlier", "filler" }));
        }
        QFile::remove(disk + QStringLiteral("/filler"));
        QFile::remove(path);
    }
}

// With room enough, each writer replaces the earlier file, and a folder that takes no file says
// so, naming the file.
TEST(WholeFiles, WithRoomTheNewFileTakesThePlace)
{
    QTemporaryDir folder;
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.name);
        const QString path = folder.filePath(QStringLiteral("out"));
        writer.write(path, 1);
        const QByteArray first = vktest::fileBytes(path);
        writer.write(path, 20);
        EXPECT_GT(vktest::fileBytes(path).size(), first.size());
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "out" });
        QFile::remove(path);
    }
    const QString missing = folder.filePath(QStringLiteral("missing/out"));
    try {
        vk::WriteWholeFile(missing, "x");
        ADD_FAILURE() << "a file in a missing folder";
    } catch (const vk::IOException& e) {
        EXPECT_TRUE(e.Message().contains(missing)) << e.Message().toStdString();
    }
}

// What was written can be read back before the file takes its place, and written again from its
// start: the destination keeps its earlier bytes until the commit, which puts the second writing
// alone in its place.
TEST(WholeFiles, AFileIsReadBackAndWrittenAgainBeforeItTakesThePlace)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("out"));
    vk::WriteWholeFile(path, "earlier");
    QSaveFile file(path);
    vk::OpenWhole(file);
    const auto readBack = [&file] {
        const vk::WrittenBytes written(file);
        const QByteArray bytes(written.Data(), static_cast<qsizetype>(written.Size()));
        written.LetGo();
        EXPECT_EQ(QByteArray(written.Data(), static_cast<qsizetype>(written.Size())), bytes);
        return bytes;
    };
    vk::WriteAll(file, "the first writing");
    EXPECT_EQ(readBack(), "the first writing");
    EXPECT_EQ(vktest::fileBytes(path), "earlier");
    vk::StartOver(file);
    vk::WriteAll(file, "second");
    EXPECT_EQ(readBack(), "second");
    vk::CommitWhole(file);
    EXPECT_EQ(vktest::fileBytes(path), "second");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "out" });
}

} // namespace

namespace {

// A named pipe, a folder, and a link to a pipe at the destination: every writer refuses it before
// anything is written, in the words the opening side uses, and the pipe or folder stays what it
// was (a file put in its place would take it away, a device with it).
TEST(WholeFiles, WhatIsNotAFileIsNotReplaced)
{
    QTemporaryDir folder;
    const QString pipe = folder.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    ASSERT_TRUE(QFile::link(pipe, folder.filePath(QStringLiteral("link"))));
    const auto kind = [](const QString& path) {
        struct stat status {};
        return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
    };
    const struct {
        const char* what;
        std::function<void(const QString& path)> write;
    } refusing[] = {
        { "bytes", [](const QString& path) { vk::WriteWholeFile(path, "x"); } },
        { "lines",
            [](const QString& path) {
                vk::LineWriter lines = vk::LineWriter::createFile(path);
                lines.WriteLine(QStringLiteral("x"));
                lines.Commit();
            } },
        { "PDF kit",
            [](const QString& path) {
                CountingKit kit;
                if (!kit.CreateNewPDF(path)) {
                    EXPECT_EQ(kit.errors, 1);
                    throw vk::IOException(kit.GetErrorMessage());
                }
                kit.Append();
                kit.CloseFile();
            } },
        { "picture", [](const QString& path) { vk::Picture::Create(4, 4)->Save(path, QStringLiteral("PNG")); } },
    };
    for (const char* name : { "pipe", "folder", "link" }) {
        SCOPED_TRACE(name);
        const QString path = folder.filePath(QString::fromLatin1(name));
        const auto before = kind(path);
        for (const auto& writer : refusing) {
            SCOPED_TRACE(writer.what);
            try {
                writer.write(path);
                ADD_FAILURE() << "written";
            } catch (const vk::IOException& e) {
                EXPECT_EQ(e.Message(),
                    QStringLiteral("\"%1\" is not a file but a folder, a pipe or a device: it cannot be written.")
                        .arg(path));
            }
            EXPECT_EQ(kind(path), before);
            EXPECT_EQ(kind(pipe), S_IFIFO);
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
                (QStringList { "folder", "link", "pipe" }));
        }
    }
}

} // namespace

namespace {

// A file read whole gives every byte of it; a regular file whose reading fails once it is open (a
// disk's error; here the process's memory file, whose first page is nowhere) gives no part of it
// as the whole, but the failure, naming the file.
TEST(WholeFiles, AFileWhoseReadingFailsIsNotTakenForWhatWasRead)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plan"));
    vk::WriteWholeFile(path, "VRKD\r\n5.40\r\n");
    EXPECT_EQ(vk::ReadWholeFile(path, QStringLiteral("plan")), "VRKD\r\n5.40\r\n");
    struct stat status { };
    ASSERT_EQ(::stat("/proc/self/mem", &status), 0);
    ASSERT_TRUE(S_ISREG(status.st_mode));
    try {
        const QByteArray read = vk::ReadWholeFile(QStringLiteral("/proc/self/mem"), QStringLiteral("memory"));
        ADD_FAILURE() << "read as a whole file of " << read.size() << " bytes";
    } catch (const vk::IOException& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("\"memory\" cannot be read: "))) << e.Message().toStdString();
    }
}

} // namespace
