// The size prompt: the lower bound OK applies in each mode (a refused value becomes "1" with a
// beep), no upper bound, Cancel, the hint beside the field, the text selected at each
// activation, and the real window driven by key events.

#include "ApplicationAsFound.h"

#include "dialogs/styles/DialogFontSize.h"
#include "platform/ui/ScriptedUi.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class DialogFontSizeTest : public vktest::ApplicationTest {
protected:
    ~DialogFontSizeTest() override
    {
        if (DialogFontSize::Existe())
            DialogFontSize::Instance().Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // What an opener reads after the user typed `typed` and pressed `button`.
    struct Read {
        bool ok = false;
        QString text;
        QString hint;
    };
    Read ask(bool fontSize, const QString& typed, const char* button = "PushButton1")
    {
        scripted->answerWindow(QStringLiteral("DialogFontSize")).fill("EditField1", typed).press(button);
        DialogFontSize& window = DialogFontSize::Instance();
        window.Fl_FontSize = fontSize;
        window.EditField1.setText(QStringLiteral("12"));
        window.ShowModal();
        const Read read { window.isOK, window.EditField1.text(), window.Label2.text() };
        window.Close();
        return read;
    }

    vk::ScopedUi scripted;
};

} // namespace

TEST_F(DialogFontSizeTest, OkRefusesWhatIsBelowTheBoundOfItsMode)
{
    const struct {
        bool fontSize;
        const char* typed;
        const char* read;
    } cases[] = {
        { true, "0", "1" },
        { true, "0.5", "1" },
        { true, "", "1" },
        { true, "abc", "1" },
        { true, "INF", "1" },
        { true, "200", "200" },
        { true, " 14 ", " 14 " },
        { false, "0.5", "0.5" },
        { false, "0", "1" },
        { false, "-3", "1" },
        { false, "", "1" },
        { false, "1e400", "1" },
    };
    for (const auto& c : cases) {
        const int64_t beeps = scripted->beepCount();
        const Read read = ask(c.fontSize, QString::fromLatin1(c.typed));
        EXPECT_TRUE(read.ok) << c.typed;
        EXPECT_EQ(read.text, c.read) << c.typed;
        EXPECT_EQ(scripted->beepCount() - beeps, QString::fromLatin1(c.typed) == c.read ? 0 : 1) << c.typed;
        // The hint stays only where text sizes are asked for.
        EXPECT_EQ(read.hint, c.fontSize ? "(1 - 127)" : "") << c.typed;
    }
    EXPECT_EQ(scripted->unansweredCount(), 0);
}

TEST_F(DialogFontSizeTest, CancelKeepsTheTextTyped)
{
    for (const char* button : { "PushButton2", "escape" }) {
        if (QByteArray(button) == "escape") {
            scripted->answerWindow(QStringLiteral("DialogFontSize")).fill("EditField1", "0").key(Qt::Key_Escape);
            DialogFontSize& window = DialogFontSize::Instance();
            window.ShowModal();
            EXPECT_FALSE(window.isOK);
            EXPECT_EQ(window.EditField1.text(), "0");
            window.Close();
        } else {
            const Read read = ask(true, QStringLiteral("0"), button);
            EXPECT_FALSE(read.ok);
            EXPECT_EQ(read.text, "0");
        }
    }
    EXPECT_EQ(scripted->beepCount(), 0);
}

// Where the decimal mark is a comma, twelve and a half is typed with one and passes.
TEST_F(DialogFontSizeTest, ReadsTheNumberInTheUsersNotation)
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(ask(true, QStringLiteral("12,5")).text, "12,5");
    EXPECT_EQ(ask(true, QStringLiteral("0,5")).text, "1");
    EXPECT_EQ(scripted->beepCount(), 1);
}

TEST_F(DialogFontSizeTest, ANewWindowAndItsActivation)
{
    DialogFontSize& window = DialogFontSize::Instance();
    EXPECT_EQ(window.windowTitle(), "Size");
    EXPECT_EQ(window.size(), QSize(180, 85));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window.isVisible()) << "shown only by the opener's modal run";
    EXPECT_FALSE(window.Fl_FontSize);
    EXPECT_FALSE(window.isOK);
    EXPECT_EQ(window.Label1.text(), "Size");
    EXPECT_EQ(window.Label2.text(), "(1 - 127)");
    EXPECT_EQ(window.EditField1.geometry(), QRect(68, 16, 45, 22));

    // Each activation selects the text, at most its first 255 characters.
    window.EditField1.setText(QString(300, u'7'));
    window.EditField1.deselect();
    scripted->answerWindow(QStringLiteral("DialogFontSize")).press("PushButton2");
    window.ShowModal();
    EXPECT_EQ(window.EditField1.selectedText(), QString(255, u'7'));
    EXPECT_EQ(window.Label2.text(), "") << "a line width has no hint";
}

// The real window on the offscreen platform, without a modal run: typing 0 and Return.
TEST_F(DialogFontSizeTest, RealKeysAgreeWithTheScript)
{
    DialogFontSize& window = DialogFontSize::Instance();
    window.Fl_FontSize = true;
    window.EditField1.setText(QStringLiteral("100"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    QApplication::setActiveWindow(&window);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &window.EditField1);
    EXPECT_EQ(window.EditField1.selectedText(), "100");
    QTest::keyClicks(&window.EditField1, QStringLiteral("0"));
    QTest::keyClick(&window.EditField1, Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.isOK);
    EXPECT_EQ(window.EditField1.text(), "1");
    EXPECT_EQ(scripted->beepCount(), 1);
}
