// The lock of a file's name binds that name in that folder alone: the same name in another folder
// of the same disk is free while it is held.

#include "platform/files/NameLock.h"

#include "platform/base/Exceptions.h"
#include "platform/files/FileRef.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>

namespace {

TEST(NameLock, TheSameNameInAnotherFolderOfTheDiskIsFree)
{
    const QTemporaryDir disk;
    for (const char* folder : { "first", "second" })
        ASSERT_TRUE(QDir(disk.path()).mkdir(QLatin1String(folder)));
    const QString held = disk.filePath(QStringLiteral("first/plan.vrkd"));
    const QString other = disk.filePath(QStringLiteral("second/plan.vrkd"));
    const vk::NameLock lock(vk::FileRef(held), held, std::chrono::milliseconds(0));
    ASSERT_TRUE(lock.Held());
    EXPECT_THROW({ const vk::NameLock again(vk::FileRef(held), held, std::chrono::milliseconds(0)); },
        vk::IOException);
    try {
        const vk::NameLock beside(vk::FileRef(other), other, std::chrono::milliseconds(0));
        EXPECT_TRUE(beside.Held());
    } catch (const vk::IOException& e) {
        ADD_FAILURE() << "the name in another folder is held: " << e.Message().toStdString();
    }
}

} // namespace
