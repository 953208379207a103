/*
 * Checks where the program's standing folders lie and how a helper program is looked up. The
 * folder functions are compared with what QStandardPaths, QDir and QCoreApplication report in the
 * same run, so no absolute path is written down. The helper lookup is given its starting folder
 * and runs on a small tree made in the test.
 */
#include "platform/files/UserFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(UserFolders, ProgramFolderIsMadeInTheApplicationDataFolder)
{
    // The call itself has to see to it that the folder exists; nothing in the test makes it.
    const vk::FileRef folder = vk::userDataFolder();
    EXPECT_EQ(folder.NativePath(),
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Vorkanda"));
    EXPECT_TRUE(folder.IsFolder());
    EXPECT_EQ(folder.Parent(), vk::applicationDataFolder());
    // The test run never reaches the user's real folders.
    EXPECT_TRUE(folder.NativePath().startsWith(QDir::homePath()));
    EXPECT_TRUE(vk::preferencesFolder().NativePath().startsWith(QDir::homePath()));
}

TEST(UserFolders, TemporaryFolderIsPrivateToTheRun)
{
    const vk::FileRef folder = vk::temporaryFolder();
    EXPECT_TRUE(folder.IsFolder());
    // A second call gives the same folder back and does not make another one.
    EXPECT_EQ(vk::temporaryFolder(), folder);
    EXPECT_EQ(folder.Parent(), vk::FileRef(QDir::tempPath()));
    EXPECT_NE(folder, vk::FileRef(QDir::tempPath()));
    // Mode 0755 would fail by its read bit for others; 0700 passes.
    EXPECT_EQ(QFileInfo(folder.NativePath()).permissions() & (QFile::ReadOther | QFile::WriteOther), 0);
}

TEST(UserFolders, DocumentsAndApplicationFolders)
{
    EXPECT_EQ(vk::documentsFolder().NativePath(),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    EXPECT_EQ(vk::applicationFolder().NativePath(), QCoreApplication::applicationDirPath());
    EXPECT_TRUE(vk::applicationFolder().IsFolder());
}

// A helper program lies beside the program in the build folder and in libexec/vorkanda/ of an
// installation; a folder of that name, or nothing, is no helper.
TEST(UserFolders, HelperProgramsBesideTheProgramOrInLibexec)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QDir(root.path()).mkpath(QStringLiteral("bin"));
    QDir(root.path()).mkpath(QStringLiteral("libexec/vorkanda"));
    QDir(root.path()).mkpath(QStringLiteral("build/VRKDtoDWG"));
    const auto make = [&root](const QString& relative) {
        QFile file(root.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    make(QStringLiteral("libexec/vorkanda/VRKDPdfPages"));
    make(QStringLiteral("build/VRKDPdfPages"));
    const vk::FileRef bin(root.filePath(QStringLiteral("bin")));
    const vk::FileRef build(root.filePath(QStringLiteral("build")));

    // bin holds no such file, so the answer comes from ../libexec/vorkanda.
    EXPECT_EQ(vk::helperProgramIn(bin, QStringLiteral("VRKDPdfPages")).NativePath(),
        root.filePath(QStringLiteral("libexec/vorkanda/VRKDPdfPages")));
    // libexec/vorkanda lies beside build as well, so both copies are within reach and the one next
    // to the program wins. The files are empty and made without execute permission, so the lookup
    // does not depend on it.
    EXPECT_EQ(vk::helperProgramIn(build, QStringLiteral("VRKDPdfPages")).NativePath(),
        root.filePath(QStringLiteral("build/VRKDPdfPages")));
    EXPECT_FALSE(vk::helperProgramIn(build, QStringLiteral("VRKDtoDWG")).isValid());
    EXPECT_FALSE(vk::helperProgramIn(bin, QStringLiteral("VRKDtoDWG")).isValid());
}
