// The base of the program's windows: one instance per kind, the opening, activation and closing
// steps, controls found by name and index, places in window coordinates inside group boxes and
// tab pages, and what Escape and the close box do with and without a cancel button.

#include "ApplicationAsFound.h"

#include "dialogs/base/Dialog_Window.h"
#include "platform/ui/ScriptedUi.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Steps {
    int openings = 0;
    int activations = 0;
    int closings = 0;
};
Steps steps;

// A window with a cancel button, a group box holding a control array and a tab panel.
class TestWindow : public Dialog_Single<TestWindow> {
public:
    TestWindow()
        : Dialog_Single(QStringLiteral("TestWindow"), QStringLiteral("Test"), Dialog_Frame { 300, 200 })
    {
        SetDefaultButton(OK);
        SetCancelButton(Cancel);
        OnPressed(OK, [this] {
            IsOK = true;
            hide();
        });
        OnPressed(Cancel, [this] {
            IsOK = false;
            hide();
        });
    }

    QGroupBox& Group = Make<QGroupBox>(QStringLiteral("GroupBox1"), { 10, 10, 140, 100 });
    QLineEdit& First = Make<QLineEdit>(QStringLiteral("EditField"), { 20, 40, 100, 22 }, &Group, 0);
    QLineEdit& Second = Make<QLineEdit>(QStringLiteral("EditField"), { 20, 70, 100, 22 }, &Group, 1);
    QTabWidget& Tabs = Make<QTabWidget>(QStringLiteral("TabPanel1"), { 160, 10, 130, 130 });
    QWidget& Page = MakePage(Tabs, QStringLiteral("One"));
    QCheckBox& OnPage = Make<QCheckBox>(QStringLiteral("CheckBox1"), { 170, 80, 100, 20 }, &Page);
    // A page that is not shown first, with a group box of its own holding a control.
    QWidget& SecondPage = MakePage(Tabs, QStringLiteral("Two"));
    QGroupBox& PageGroup = Make<QGroupBox>(QStringLiteral("GroupBox2"), { 165, 50, 120, 80 }, &SecondPage);
    QCheckBox& InPageGroup = Make<QCheckBox>(QStringLiteral("CheckBox2"), { 175, 90, 100, 20 }, &PageGroup);
    QPushButton& OK = Make<QPushButton>(QStringLiteral("OK"), { 130, 170, 70, 20 });
    QPushButton& Cancel = Make<QPushButton>(QStringLiteral("Cancel"), { 220, 170, 70, 20 });

protected:
    void Event_Opening() override { ++steps.openings; }
    void Event_Activate() override { ++steps.activations; }
    void Event_Close() override { ++steps.closings; }
};

// A window without a cancel button: with a close box of its own, or without one (a progress
// window), or with one button only (a question with one answer).
class NoCancelWindow : public Dialog_Window {
public:
    NoCancelWindow(bool closeBox, bool oneButton)
        : Dialog_Window(
            QStringLiteral("NoCancelWindow"), QStringLiteral("No cancel"), Dialog_Frame { 200, 80, closeBox })
    {
        if (!oneButton)
            return;
        auto& ok = Make<QPushButton>(QStringLiteral("OK"), { 120, 50, 70, 20 });
        SetDefaultButton(ok);
        OnPressed(ok, [this] {
            IsOK = true;
            hide();
        });
    }
};

QPoint inWindow(const QWidget& control)
{
    return control.mapTo(control.window(), QPoint(0, 0));
}

class DialogWindowTest : public vktest::ApplicationTest {
protected:
    DialogWindowTest() { steps = {}; }
    ~DialogWindowTest() override
    {
        if (TestWindow::Existe())
            TestWindow::Instance().Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    vk::ScopedUi scripted;
};

} // namespace

TEST_F(DialogWindowTest, OneInstanceUntilClosedAndTheClosingStepRunsOnce)
{
    TestWindow& window = TestWindow::Instance();
    EXPECT_TRUE(TestWindow::Existe());
    EXPECT_EQ(&TestWindow::Instance(), &window);
    EXPECT_EQ(steps.openings, 1);
    EXPECT_FALSE(window.IsOK);
    EXPECT_EQ(window.size(), QSize(300, 200));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()); // not resizable

    window.Close();
    window.Close();
    EXPECT_EQ(steps.closings, 1);
    EXPECT_FALSE(TestWindow::Existe());
    EXPECT_NE(&TestWindow::Instance(), &window);
    EXPECT_EQ(steps.openings, 2);
}

TEST_F(DialogWindowTest, ControlsAreFoundByNameAndIndexAndPlacedInWindowCoordinates)
{
    TestWindow& window = TestWindow::Instance();
    EXPECT_EQ(&window.Control<QLineEdit>(QStringLiteral("EditField"), 1), &window.Second);
    EXPECT_EQ(window.Control(QStringLiteral("EditField(0)")), &window.First);
    EXPECT_EQ(window.Control(QStringLiteral("EditField"), 2), nullptr);
    EXPECT_THROW(window.Control<QLineEdit>(QStringLiteral("OK")), vk::NilObjectException);

    EXPECT_EQ(inWindow(window.Second), QPoint(20, 70));
    EXPECT_EQ(window.Second.size(), QSize(100, 22));
    // A tab page has its place once the window is shown.
    scripted->answerWindow(QStringLiteral("TestWindow")).press(QStringLiteral("OK"));
    window.ShowModal();
    EXPECT_EQ(inWindow(window.OnPage), QPoint(170, 80));
    EXPECT_EQ(inWindow(window.PageGroup), QPoint(165, 50));
    EXPECT_EQ(inWindow(window.InPageGroup), QPoint(175, 90));
    EXPECT_EQ(window.InPageGroup.size(), QSize(100, 20));
    // Once converted, places stay: showing the other page, or the window again, moves nothing.
    window.Tabs.setCurrentIndex(1);
    scripted->answerWindow(QStringLiteral("TestWindow")).press(QStringLiteral("OK"));
    window.ShowModal();
    EXPECT_EQ(inWindow(window.InPageGroup), QPoint(175, 90));
    EXPECT_EQ(inWindow(window.OnPage), QPoint(170, 80));
    EXPECT_EQ(steps.activations, 2);
    EXPECT_TRUE(window.IsOK);
}

// A script reaches a control on a page not shown by turning the tab panel to that page, as the
// user clicks its tab; a page the panel does not have ends the script.
TEST_F(DialogWindowTest, AScriptTurnsTheTabPanelToThePageNamed)
{
    TestWindow& window = TestWindow::Instance();
    scripted->answerWindow(QStringLiteral("TestWindow"))
        .fill(QStringLiteral("TabPanel1"), QStringLiteral("Two"))
        .check(QStringLiteral("CheckBox2"))
        .press(QStringLiteral("OK"));
    window.ShowModal();
    EXPECT_EQ(window.Tabs.currentIndex(), 1);
    EXPECT_TRUE(window.InPageGroup.isChecked());
    EXPECT_EQ(scripted->unansweredCount(), 0);

    scripted->answerWindow(QStringLiteral("TestWindow"))
        .fill(QStringLiteral("TabPanel1"), QStringLiteral("Three"))
        .press(QStringLiteral("OK"));
    window.IsOK = false;
    window.ShowModal();
    EXPECT_FALSE(window.IsOK);
    ASSERT_EQ(scripted->unansweredCount(), 1);
    EXPECT_EQ(scripted->requests().last().fault, "TabPanel1 has no page \"Three\"");
    window.Close();
}

TEST_F(DialogWindowTest, EscapeAndTheCloseBoxPressCancelOrDoWhatTheWindowSays)
{
    for (const bool escape : { true, false }) {
        TestWindow& window = TestWindow::Instance();
        window.IsOK = true;
        vk::WindowScript& script = scripted->answerWindow(QStringLiteral("TestWindow"));
        script.fill(QStringLiteral("EditField(0)"), QStringLiteral("x"));
        if (escape)
            script.key(Qt::Key_Escape);
        else
            script.closeBox();
        window.ShowModal();
        EXPECT_FALSE(window.IsOK) << escape; // the cancel button's handler ran
        EXPECT_FALSE(window.isVisible()) << escape;
        window.Close();
    }
    EXPECT_EQ(scripted->unansweredCount(), 0);

    // Without a cancel button, the close box (which a window manager may draw on any window)
    // does what Escape does: the window's own close box's work, or nothing at all (OK is the only
    // way out of a window that asks a question with no other answer).
    const struct {
        const char* kind;
        bool closeBox;
        bool oneButton;
        bool ends;
        bool ok;
    } cases[] = {
        { "a close box of its own", true, false, true, false },
        { "one button, OK", false, true, false, false },
        { "neither", false, false, false, false },
    };
    for (const auto& c : cases) {
        for (const bool escape : { true, false }) {
            SCOPED_TRACE(std::string(c.kind) + (escape ? ", Escape" : ", the close box"));
            NoCancelWindow window(c.closeBox, c.oneButton);
            window.show();
            if (escape)
                QTest::keyClick(&window, Qt::Key_Escape);
            else
                window.close();
            EXPECT_EQ(window.isVisible(), !c.ends);
            EXPECT_EQ(window.IsOK, c.ok);
        }
    }
}
