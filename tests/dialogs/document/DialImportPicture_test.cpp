// The picture import options window: its texts, Return for a reference and Escape for a picture
// kept in the file, no close box, and a fresh window at every use. The import command that opens
// it is tested with the drawing window's menus.

#include "ApplicationAsFound.h"

#include "dialogs/document/DialImportPicture.h"
#include "platform/ui/ScriptedUi.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class DialImportPictureTest : public vktest::ApplicationTest {
protected:
    ~DialImportPictureTest() override
    {
        if (DialImportPicture::Existe())
            DialImportPicture::Instance().Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // What the import command does: writes the size, shows the window, reads the answer, closes it.
    static bool ask(const QString& size)
    {
        DialImportPicture& window = DialImportPicture::Instance();
        window.Label5.setText(size);
        window.ShowModal();
        const bool byReference = window.Fl_ByRef;
        window.Close();
        return byReference;
    }

    vk::ScopedUi scripted;
};

} // namespace

TEST_F(DialImportPictureTest, ReturnReferencesThePictureAndEscapeStoresIt)
{
    const struct {
        int key;
        const char* button;
        bool byReference;
    } cases[] = {
        { Qt::Key_Return, nullptr, true },
        { Qt::Key_Escape, nullptr, false },
        { 0, "PushButton1", true },
        { 0, "PushButton2", false },
    };
    for (const auto& c : cases) {
        vk::WindowScript& script = scripted->answerWindow(QStringLiteral("DialImportPicture"));
        if (c.button)
            script.press(QString::fromLatin1(c.button));
        else
            script.key(c.key);
        EXPECT_EQ(ask(QStringLiteral("12")), c.byReference) << c.key << c.button;
    }
    // The close box is no way out.
    scripted->answerWindow(QStringLiteral("DialImportPicture")).closeBox();
    ask(QStringLiteral("1"));
    EXPECT_EQ(scripted->requests().last().fault, "the window has no close box");
    EXPECT_EQ(scripted->unansweredCount(), 1);
    EXPECT_EQ(scripted->requests().first().title, "Imported picture...");
}

TEST_F(DialImportPictureTest, AFreshWindowShowsItsTextsAndNoAnswer)
{
    DialImportPicture& window = DialImportPicture::Instance();
    EXPECT_FALSE(window.Fl_ByRef);
    EXPECT_TRUE(window.Label5.text().isEmpty());
    EXPECT_EQ(window.Label6.text(), "Ko");
    EXPECT_EQ(window.PushButton1.text(), "by external reference");
    EXPECT_EQ(window.PushButton2.text(), "in your Vorkanda file");
    EXPECT_EQ(window.Label7.text(), "How do you want to save it?");
    EXPECT_TRUE(window.Label5.alignment().testFlag(Qt::AlignRight));
    EXPECT_EQ(window.Label5.geometry().right() + 1 + 8, window.Label6.geometry().left());
    EXPECT_EQ(window.size(), QSize(520, 193));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));

    // The real window: a click on "by external reference" answers it.
    window.Label5.setText(QStringLiteral("3"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    QTest::mouseClick(&window.PushButton1, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.Fl_ByRef);
    window.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The next import starts afresh.
    EXPECT_FALSE(DialImportPicture::Instance().Fl_ByRef);
    EXPECT_TRUE(DialImportPicture::Instance().Label5.text().isEmpty());
}
