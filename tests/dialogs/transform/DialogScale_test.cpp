// The resize window: its opening ("1" and "1", X selected, the boxes from the program's resize
// options), X copied into Y as it changes, OK storing the boxes into the options whatever the
// factors, Cancel storing nothing, a new window at every use, and the real window driven by key
// and mouse events. Its opener resizing a drawing is tested with the transformations.

#include "ApplicationAsFound.h"

#include "common/Module1_Globals.h"
#include "dialogs/transform/DialogScale.h"
#include "platform/ui/ScriptedUi.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

class DialogScaleTest : public vktest::ApplicationTest {
protected:
    ~DialogScaleTest() override
    {
        if (DialogScale::Existe())
            DialogScale::Instance().Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Module1::Fl_Scale_TextSize = mText;
        Module1::Fl_Scale_Arrows = mArrows;
    }

    // What the resize command reads; it then closes the window.
    struct Read {
        bool ok = false;
        QString x, y;
    };
    static Read ask()
    {
        DialogScale& window = DialogScale::Instance();
        window.ShowModal();
        const Read read { window.IsOK, window.EditField1.text(), window.EditField2.text() };
        window.Close();
        return read;
    }

    vk::ScopedUi scripted;

private:
    bool mText = Module1::Fl_Scale_TextSize;
    bool mArrows = Module1::Fl_Scale_Arrows;
};

} // namespace

TEST_F(DialogScaleTest, XIsCopiedIntoYAndTheOpenerReadsBoth)
{
    using Script = std::function<void(vk::WindowScript&)>;
    const struct {
        const char* name;
        Script play;
        bool ok;
        const char* x;
        const char* y;
    } cases[] = {
        { "X only", [](vk::WindowScript& s) { s.fill("EditField1", "2").press("PushButton1"); }, true, "2",
            "2" },
        { "X then Y",
            [](vk::WindowScript& s) {
                s.fill("EditField1", "2").fill("EditField2", "3").key(Qt::Key_Return);
            },
            true, "2", "3" },
        { "Y then X",
            [](vk::WindowScript& s) {
                s.fill("EditField2", "3").fill("EditField1", "2").press("PushButton1");
            },
            true, "2", "2" },
        { "X emptied", [](vk::WindowScript& s) { s.fill("EditField1", "").press("PushButton1"); }, true, "",
            "" },
        { "not checked", [](vk::WindowScript& s) { s.fill("EditField2", "0").press("PushButton1"); }, true,
            "1", "0" },
        { "Cancel", [](vk::WindowScript& s) { s.fill("EditField1", "5").press("PushButton2"); }, false, "5",
            "5" },
        { "Escape", [](vk::WindowScript& s) { s.key(Qt::Key_Escape); }, false, "1", "1" },
    };
    for (const auto& c : cases) {
        c.play(scripted->answerWindow(QStringLiteral("DialogScale")));
        const Read read = ask();
        EXPECT_EQ(read.ok, c.ok) << c.name;
        EXPECT_EQ(read.x, c.x) << c.name;
        EXPECT_EQ(read.y, c.y) << c.name;
    }
    EXPECT_EQ(scripted->unansweredCount(), 0);
    EXPECT_EQ(scripted->requests().first().title, "Resize...");
    EXPECT_FALSE(DialogScale::Instance().windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

// The boxes show the options as the window opens; OK stores them, also with factors the opener
// will refuse; Cancel leaves them. Each use is a new window at "1" and "1".
TEST_F(DialogScaleTest, OkStoresTheTwoOptionsAndCancelLeavesThem)
{
    Module1::Fl_Scale_TextSize = true;
    Module1::Fl_Scale_Arrows = true;
    {
        const DialogScale& window = DialogScale::Instance();
        EXPECT_EQ(window.EditField1.text(), "1");
        EXPECT_EQ(window.EditField2.text(), "1");
        EXPECT_EQ(window.EditField1.selectedText(), "1"); // typing replaces it
        EXPECT_TRUE(window.CheckBox1.isChecked());
        EXPECT_TRUE(window.CheckBox2.isChecked());
        EXPECT_EQ(window.CheckBox1.text(), "Scale text size");
        EXPECT_EQ(window.CheckBox2.text(), "Scale the arrows");
        EXPECT_EQ(window.size(), QSize(200, 142));
    }
    scripted->answerWindow(QStringLiteral("DialogScale"))
        .check(QStringLiteral("CheckBox1"), false)
        .fill(QStringLiteral("EditField2"), QStringLiteral("0"))
        .press(QStringLiteral("PushButton1"));
    EXPECT_TRUE(ask().ok);
    EXPECT_FALSE(Module1::Fl_Scale_TextSize);
    EXPECT_TRUE(Module1::Fl_Scale_Arrows);

    scripted->answerWindow(QStringLiteral("DialogScale"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("4"))
        .check(QStringLiteral("CheckBox2"), false)
        .check(QStringLiteral("CheckBox1"))
        .press(QStringLiteral("PushButton2"));
    EXPECT_FALSE(ask().ok);
    EXPECT_FALSE(Module1::Fl_Scale_TextSize);
    EXPECT_TRUE(Module1::Fl_Scale_Arrows);

    const DialogScale& next = DialogScale::Instance();
    EXPECT_EQ(next.EditField1.text(), "1");
    EXPECT_EQ(next.EditField2.text(), "1");
    EXPECT_FALSE(next.CheckBox1.isChecked());
    EXPECT_TRUE(next.CheckBox2.isChecked());
    EXPECT_FALSE(next.IsOK);
}

// The real window on the offscreen platform, shown without a modal loop: typing over the selected
// X copies it into Y, Tab goes on to Y, and a click on OK (or Escape) ends it.
TEST_F(DialogScaleTest, RealKeysAndClicksAgreeWithTheScript)
{
    for (const bool ok : { true, false }) {
        Module1::Fl_Scale_Arrows = true;
        DialogScale& window = DialogScale::Instance();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_TRUE(window.EditField1.hasFocus());
        QTest::keyClicks(&window.EditField1, QStringLiteral("2"));
        EXPECT_EQ(window.EditField2.text(), "2");
        QTest::keyClick(&window.EditField1, Qt::Key_Tab);
        ASSERT_TRUE(window.EditField2.hasFocus());
        window.EditField2.selectAll();
        QTest::keyClicks(&window.EditField2, QStringLiteral("0.5"));
        QTest::mouseClick(&window.CheckBox2, Qt::LeftButton, {}, QPoint(5, 10));
        if (ok)
            QTest::mouseClick(&window.PushButton1, Qt::LeftButton);
        else
            QTest::keyClick(&window.EditField2, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible()) << ok;
        EXPECT_EQ(window.IsOK, ok);
        EXPECT_EQ(window.EditField1.text(), "2");
        EXPECT_EQ(window.EditField2.text(), "0.5");
        EXPECT_EQ(Module1::Fl_Scale_Arrows, !ok) << ok;
        window.Close();
    }
}
