#include "platform/files/UserFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

TEST(UserFolders, ProgramFolderIsMadeInTheApplicationDataFolder)
{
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
    EXPECT_EQ(vk::temporaryFolder(), folder);
    EXPECT_EQ(folder.Parent(), vk::FileRef(QDir::tempPath()));
    EXPECT_NE(folder, vk::FileRef(QDir::tempPath()));
    EXPECT_EQ(QFileInfo(folder.NativePath()).permissions() & (QFile::ReadOther | QFile::WriteOther), 0);
}

TEST(UserFolders, DocumentsAndApplicationFolders)
{
    EXPECT_EQ(vk::documentsFolder().NativePath(),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    EXPECT_EQ(vk::applicationFolder().NativePath(), QCoreApplication::applicationDirPath());
    EXPECT_TRUE(vk::applicationFolder().IsFolder());
}
