// The windows of the two cutting commands: every new instance opens on its defaults whatever the
// last use chose, OK and Return accept, Cancel and Escape dismiss, and each window driven by real
// mouse and key events.

#include "ApplicationAsFound.h"

#include "dialogs/construction/DialogCutLinesWRO.h"
#include "dialogs/construction/DialogCutLineswithLines.h"
#include "platform/ui/ScriptedUi.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Plays both windows through a scripted user and then through real Qt events, and checks what an
// opener could read afterwards. In the scripted tests an answer is queued under the window's name,
// ShowModal() uses it up, and IsOK and the controls are read before Close(). Close() ends a use,
// so the next Instance() has to show the defaults again, while a window that was only dismissed
// keeps its state readable. The destructor closes whichever window a test left open.
class DialogCutLines : public vktest::ApplicationTest {
protected:
    ~DialogCutLines() override
    {
        // Instance() makes a window when there is none, so Existe() is asked first to avoid
        // opening one just to close it.
        if (DialogCutLinesWRO::Existe())
            DialogCutLinesWRO::Instance().Close();
        if (DialogCutLineswithLines::Existe())
            DialogCutLineswithLines::Instance().Close();
        // Runs the deleteLater() calls still queued for any object; no event loop turns between
        // tests to do it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    vk::ScopedUi scripted;
};

TEST_F(DialogCutLines, TheObjectWindowOpensOnItsDefaultsEachTime)
{
    // The second pass is the real proof: the first leaves RadioButton2, RadioButton4 and CheckBox1
    // on, and none of that may show at the next opening.
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        scripted->answerWindow(QStringLiteral("DialogCutLinesWRO"))
            .check(QStringLiteral("RadioButton2"))
            .check(QStringLiteral("RadioButton4"))
            .check(QStringLiteral("CheckBox1"))
            .key(Qt::Key_Return);
        DialogCutLinesWRO& window = DialogCutLinesWRO::Instance();
        // The queued answer has not played yet, so these reads see the untouched defaults.
        EXPECT_TRUE(window.RadioButton1.isChecked());
        EXPECT_TRUE(window.RadioButton3.isChecked());
        EXPECT_FALSE(window.CheckBox1.isChecked());
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Cut lines with object..."));
        window.ShowModal();
        EXPECT_TRUE(window.IsOK);
        // Each group keeps exactly one choice.
        EXPECT_FALSE(window.RadioButton1.isChecked());
        EXPECT_TRUE(window.RadioButton2.isChecked());
        EXPECT_FALSE(window.RadioButton3.isChecked());
        EXPECT_TRUE(window.CheckBox1.isChecked());
        window.Close();
    }
    scripted->answerWindow(QStringLiteral("DialogCutLinesWRO")).key(Qt::Key_Escape);
    DialogCutLinesWRO::Instance().ShowModal();
    // Escape did not end the instance, so this second Instance() call reaches the window just
    // dismissed and its IsOK.
    EXPECT_FALSE(DialogCutLinesWRO::Instance().IsOK);
    EXPECT_EQ(scripted->unansweredCount(), 0);
}

TEST_F(DialogCutLines, TheLinesWindowOpensOnItsDefaultsEachTime)
{
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        scripted->answerWindow(QStringLiteral("DialogCutLineswithLines"))
            .check(QStringLiteral("RadioButton3"))
            .check(QStringLiteral("RadioButton5"))
            .press(QStringLiteral("PushButton1"));
        DialogCutLineswithLines& window = DialogCutLineswithLines::Instance();
        EXPECT_TRUE(window.RadioButton1.isChecked());
        EXPECT_TRUE(window.RadioButton4.isChecked());
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Cut lines with lines..."));
        window.ShowModal();
        EXPECT_TRUE(window.IsOK);
        EXPECT_FALSE(window.RadioButton1.isChecked());
        EXPECT_TRUE(window.RadioButton3.isChecked());
        EXPECT_FALSE(window.RadioButton4.isChecked());
        window.Close();
    }
    scripted->answerWindow(QStringLiteral("DialogCutLineswithLines")).press(QStringLiteral("PushButton2"));
    DialogCutLineswithLines::Instance().ShowModal();
    EXPECT_FALSE(DialogCutLineswithLines::Instance().IsOK);
    EXPECT_EQ(scripted->unansweredCount(), 0);
}

// Shown on the screen, the user clicks a choice and OK; Escape on the other window dismisses it.
TEST_F(DialogCutLines, RealClicksAndKeys)
{
    DialogCutLinesWRO& object = DialogCutLinesWRO::Instance();
    object.show();
    // Clicks near the left edge, on the indicator; the default point is the widget's centre, which
    // can lie past a short label and miss.
    QTest::mouseClick(&object.RadioButton2, Qt::LeftButton, {}, QPoint(8, 10));
    QTest::mouseClick(&object.CheckBox1, Qt::LeftButton, {}, QPoint(8, 10));
    QTest::mouseClick(&object.PushButton1, Qt::LeftButton);
    EXPECT_TRUE(object.IsOK);
    EXPECT_FALSE(object.isVisible());
    EXPECT_TRUE(object.RadioButton2.isChecked());
    EXPECT_FALSE(object.RadioButton1.isChecked());
    EXPECT_TRUE(object.CheckBox1.isChecked());

    DialogCutLineswithLines& lines = DialogCutLineswithLines::Instance();
    lines.show();
    QTest::mouseClick(&lines.RadioButton2, Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_TRUE(lines.RadioButton2.isChecked());
    QTest::keyClick(&lines, Qt::Key_Escape);
    EXPECT_FALSE(lines.IsOK);
    EXPECT_FALSE(lines.isVisible());
}

} // namespace
