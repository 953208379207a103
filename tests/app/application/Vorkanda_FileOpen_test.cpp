// The file-open entry with the application's Window menu: a drawing whose name is already open
// there is opened again only when the user asks for it.

#include "app/Vorkanda_TestFixture.h"

#include "common/translation/Translation.h"
#include "drawing/file/Module1_FileOpen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

TEST_F(VorkandaTest, ADrawingOfTheSameNameIsOpenedOnlyWhenAsked)
{
    QTemporaryDir folder;
    QDir(folder.path()).mkdir("other");
    for (const char* name : { "same.vrkd", "other/SAME.vrkd" }) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("VRKD\r\n5.40\r\n0\r\n");
    }
    Module1::Dernier_Dessin = nullptr;
    Module1::Test_and_Open(vk::FileRef(folder.filePath("same.vrkd")));
    const vk::Ref<WDessin> first = Module1::Dernier_Dessin;
    ASSERT_TRUE(first);
    EXPECT_TRUE(ui->requests().isEmpty());

    // Another file of the same name, in any case: the question, and Cancel opens nothing.
    ui->answerMessage(vk::MessageButton::Cancel);
    Module1::Test_and_Open(vk::FileRef(folder.filePath("other/SAME.vrkd")));
    ASSERT_EQ(ui->requests().size(), 1);
    const vk::MessageDialog& box = ui->requests().first().message;
    EXPECT_EQ(box.Message, QStringLiteral("A drawing with the same name is already opened!"));
    EXPECT_EQ(box.ActionCaption, QStringLiteral("Open..."));
    EXPECT_FALSE(box.CancelCaption.isEmpty());
    EXPECT_EQ(Module1::Dernier_Dessin, first);

    ui->answerMessage(vk::MessageButton::Action);
    Module1::Test_and_Open(vk::FileRef(folder.filePath("other/SAME.vrkd")));
    ASSERT_TRUE(Module1::Dernier_Dessin);
    EXPECT_NE(Module1::Dernier_Dessin, first);
    EXPECT_EQ(Module1::Dernier_Dessin->MyFile.Name(), QStringLiteral("SAME.vrkd"));
    EXPECT_TRUE(reported.isEmpty());
    first->close();
    Module1::Dernier_Dessin->close();
}

} // namespace
