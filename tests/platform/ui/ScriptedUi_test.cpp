/*
 * Runs code that calls vk::ui() without a user: a ScopedUi installs a scripted interface, answers
 * are queued on it, and the calls then return those answers. Requests are recorded as they arrive,
 * so the tests compare both what the caller got back and what it asked. A request with no fitting
 * answer is dismissed and counted instead of waiting. Modal windows are real Qt dialogs, and their
 * scripts work the controls by object name until the window hides. Answers have to be queued
 * before the call that takes them, and the ScopedUi must live until that call returns.
 */
#include "platform/ui/ScriptedUi.h"

#include "platform/graphics/Canvas.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>

using vk::MessageButton;
using vk::ScriptedUi;

TEST(ScriptedUi, AnswersAQuestionAndRecordsIt)
{
    vk::ScopedUi scripted;
    scripted->answerMessage(MessageButton::Alternate);

    vk::MessageDialog question;
    question.Icon = vk::MessageIcon::Caution;
    question.Message = QStringLiteral("Untitled 1");
    question.Explanation = QStringLiteral("Before quitting, do you want to save?");
    question.ActionCaption = QStringLiteral("Save");
    question.AlternateCaption = QStringLiteral("Don't save");
    question.CancelCaption = QStringLiteral("Cancel");
    EXPECT_EQ(vk::ui().showMessage(question), MessageButton::Alternate);

    // An ASSERT, because first() on an empty list is undefined; an EXPECT would carry on into it.
    ASSERT_EQ(scripted->requests().size(), 1);
    const ScriptedUi::Request& asked = scripted->requests().first();
    EXPECT_EQ(asked.kind, ScriptedUi::Kind::Message);
    EXPECT_TRUE(asked.answered);
    EXPECT_EQ(asked.message.Icon, vk::MessageIcon::Caution);
    EXPECT_EQ(asked.message.Message, "Untitled 1");
    EXPECT_EQ(asked.message.Explanation, "Before quitting, do you want to save?");
    EXPECT_EQ(asked.message.ActionCaption, "Save");
    EXPECT_EQ(asked.message.AlternateCaption, "Don't save");
    EXPECT_EQ(asked.message.CancelCaption, "Cancel");
    // The two counters catch opposite mistakes: unansweredCount() grows when a request finds no
    // usable answer, while pendingAnswerCount() is what was queued and never taken. Both at zero
    // means the script and the code matched exactly.
    EXPECT_EQ(scripted->unansweredCount(), 0);
    EXPECT_EQ(scripted->pendingAnswerCount(), 0);
}

TEST(ScriptedUi, DialogsTakeTheirAnswersInOrder)
{
    vk::ScopedUi scripted;
    const QList<vk::FileFilter> drawings { { QStringLiteral("Drawings"), { "vrkd", "mvrkd" } } };
    scripted->answerFile(QStringLiteral("/d/plan.vrkd"));
    scripted->answerFiles({ QStringLiteral("/d/a.vrkd"), QStringLiteral("/d/b.vrkd") });
    // The scripted path comes back as given: although the filter lists extensions, saveFile()
    // returns "/d/saved" with none added.
    scripted->answerFile(QStringLiteral("/d/saved"));
    scripted->answerFolder(QStringLiteral("/d/lib"));
    scripted->answerColor(true, vk::Color(255, 0, 0));
    // A cancelled colour dialog is an answer too, so it does not add to unansweredCount().
    scripted->answerColor(false);

    EXPECT_EQ(vk::ui().openFile(QStringLiteral("Open"), QStringLiteral("/d"), drawings), "/d/plan.vrkd");
    EXPECT_EQ(vk::ui().openFiles(QStringLiteral("Open"), QStringLiteral("/d"), drawings),
        QStringList({ "/d/a.vrkd", "/d/b.vrkd" }));
    EXPECT_EQ(
        vk::ui().saveFile(QStringLiteral("Save"), QStringLiteral("/d/Untitled.vrkd"), drawings), "/d/saved");
    EXPECT_EQ(vk::ui().selectFolder(QStringLiteral("Library"), QStringLiteral("/d")), "/d/lib");
    // selectColor() takes the colour both as its starting value and as its result. It starts at 1,
    // 2, 3 so that the scripted red can be told from an untouched value.
    vk::Color colour(1, 2, 3);
    EXPECT_TRUE(vk::ui().selectColor(colour, QStringLiteral("Line colour")));
    EXPECT_EQ(colour, vk::Color(255, 0, 0));
    EXPECT_FALSE(vk::ui().selectColor(colour, QStringLiteral("Fill colour")));
    EXPECT_EQ(colour, vk::Color(255, 0, 0)); // a cancelled dialog leaves the colour alone

    const auto& asked = scripted->requests();
    ASSERT_EQ(asked.size(), 6);
    // Requests are kept in call order, so index 2 is the saveFile() call. Its path is the
    // suggested one passed in, not the "/d/saved" that was answered.
    EXPECT_EQ(asked[2].kind, ScriptedUi::Kind::SaveFile);
    EXPECT_EQ(asked[2].title, "Save");
    EXPECT_EQ(asked[2].path, "/d/Untitled.vrkd");
    ASSERT_EQ(asked[2].filters.size(), 1);
    EXPECT_EQ(asked[2].filters[0].Extensions, QStringList({ "vrkd", "mvrkd" }));
    EXPECT_EQ(asked[5].kind, ScriptedUi::Kind::SelectColor);
    EXPECT_EQ(asked[5].title, "Fill colour");
    // The record holds the colour passed in: red, left in the variable by the first colour dialog,
    // since the second was cancelled.
    EXPECT_EQ(asked[5].color, vk::Color(255, 0, 0));
    EXPECT_EQ(scripted->unansweredCount(), 0);
}

TEST(ScriptedUi, UnscriptedRequestsAreDismissedAndCounted)
{
    vk::ScopedUi scripted;
    // The only answer queued in this test. It has to survive two requests of other kinds before
    // openFile() takes it.
    scripted->answerFile(QStringLiteral("/d/plan.vrkd"));

    vk::ui().msgBox(QStringLiteral("You can not read this file."));
    EXPECT_EQ(vk::ui().openFiles(QStringLiteral("Open"), {}, {}), QStringList()); // a file answer is no list
    EXPECT_EQ(scripted->unansweredCount(), 2);
    // A request of the wrong kind leaves the queued answer in place, so the openFile() below still
    // receives it.
    EXPECT_EQ(scripted->pendingAnswerCount(), 1);
    EXPECT_EQ(vk::ui().openFile(QStringLiteral("Open"), {}, {}), "/d/plan.vrkd");
    EXPECT_EQ(vk::ui().selectFolder(QStringLiteral("Library"), {}), QString());

    vk::MessageDialog question;
    question.CancelCaption = QStringLiteral("Cancel");
    // An unanswered message yields Action even when it has a Cancel caption, so a caller under
    // test goes on as if the action button was pressed.
    EXPECT_EQ(vk::ui().showMessage(question), MessageButton::Action);
    // The four are msgBox(), openFiles(), selectFolder() and showMessage(); openFile() got its
    // answer and is not counted.
    EXPECT_EQ(scripted->unansweredCount(), 4);
    EXPECT_EQ(scripted->requests().first().message.Message, "You can not read this file.");
    // msgBox() is recorded as a message request like showMessage(), with "OK" filled in as its
    // action caption.
    EXPECT_EQ(scripted->requests().first().message.ActionCaption, "OK");

    vk::ui().beep();
    vk::ui().beep();
    EXPECT_EQ(scripted->beepCount(), 2);
}

TEST(ScriptedUi, ScopedUiPutsThePreviousInterfaceBack)
{
    // Taken before a ScopedUi exists here, so this is the interface that the last check expects
    // back.
    vk::Ui* builtIn = &vk::ui();
    EXPECT_EQ(dynamic_cast<ScriptedUi*>(builtIn), nullptr);
    {
        // Scopes nest like a stack: the inner block ends first and restores outer, then outer
        // restores the built-in interface. Comparing addresses proves that the same object
        // returns, not just one that behaves alike.
        vk::ScopedUi outer;
        EXPECT_EQ(&vk::ui(), &outer.ui());
        {
            vk::ScopedUi inner;
            EXPECT_EQ(&vk::ui(), &inner.ui());
        }
        EXPECT_EQ(&vk::ui(), &outer.ui());
    }
    EXPECT_EQ(&vk::ui(), builtIn);
}

namespace {

// A menu with a plain row, a separator and a submenu. Of the tags the test answers with, 10 is a
// choosable row one level down and 14 is a disabled one.
QList<vk::MenuRow> tools()
{
    vk::MenuRow line { QStringLiteral("Line"), 6 };
    vk::MenuRow box { QStringLiteral("Box"), 10 };
    vk::MenuRow oval { QStringLiteral("Oval"), 14 };
    oval.Enabled = false;
    vk::MenuRow shapes { QStringLiteral("Shapes"), -1 };
    shapes.Submenu = { box, oval };
    return { line, vk::MenuRow::separator(), shapes };
}

} // namespace

TEST(ScriptedUi, MenusGiveTheScriptedTagOrNone)
{
    vk::ScopedUi scripted;
    scripted->answerMenu(10); // inside a submenu
    // An explicit "nothing chosen" returns the same value as a missing answer, but only the
    // missing one is counted. That is why three menus leave unansweredCount() at 1.
    scripted->answerMenu(std::nullopt);
    EXPECT_EQ(vk::ui().popUpMenu(tools()), 10);
    EXPECT_EQ(vk::ui().popUpMenu(tools()), std::nullopt);
    EXPECT_EQ(vk::ui().popUpMenu(tools()), std::nullopt); // nothing scripted: dismissed
    ASSERT_EQ(scripted->requests().size(), 3);
    EXPECT_EQ(scripted->requests()[0].kind, ScriptedUi::Kind::Menu);
    // Only top-level rows count here: Line, the separator and Shapes. Box and Oval sit inside the
    // Submenu of the third.
    EXPECT_EQ(scripted->requests()[0].rows.size(), 3);
    EXPECT_EQ(scripted->requests()[0].rows[2].Submenu[0].Text, "Box");
    EXPECT_EQ(scripted->unansweredCount(), 1);

    // A row the user could not choose is a fault of the script.
    for (const int64_t tag : { 14, 99, 0 }) {
        // A fresh interface for each tag starts its count at zero and makes first() this tag's
        // request. Tag 14 is the disabled Oval; 99 and 0 are not given to a row by tools().
        vk::ScopedUi again;
        again->answerMenu(tag);
        EXPECT_EQ(vk::ui().popUpMenu(tools()), std::nullopt) << tag;
        EXPECT_EQ(again->unansweredCount(), 1) << tag;
        EXPECT_FALSE(again->requests().first().fault.isEmpty()) << tag;
    }
}

namespace {

// A window of two buttons, a field and a check box; OK accepts, Cancel rejects.
class SmallWindow : public QDialog {
public:
    SmallWindow()
    {
        setObjectName(QStringLiteral("SmallWindow"));
        setWindowTitle(QStringLiteral("Small"));
        field.setObjectName(QStringLiteral("Field"));
        box.setObjectName(QStringLiteral("Box"));
        ok.setObjectName(QStringLiteral("OK"));
        // Return in a QDialog clicks the default button, which the script ending in Key_Return
        // relies on.
        ok.setDefault(true);
        cancel.setObjectName(QStringLiteral("Cancel"));
        hidden.setObjectName(QStringLiteral("Hidden"));
        first.setObjectName(QStringLiteral("RadioButton1"));
        first.setChecked(true);
        second.setObjectName(QStringLiteral("RadioButton2"));
        // Showing a dialog also shows its children, except those hidden explicitly. Without this
        // call the "hidden button" case would find a button it could press.
        hidden.hide();
        box.setCheckable(true);
        connect(&ok, &QPushButton::clicked, this, &QDialog::accept);
        connect(&cancel, &QPushButton::clicked, this, &QDialog::reject);
        // QLineEdit emits textEdited for user input but not for setText(), so this count tells
        // typing from a value set by code.
        connect(&field, &QLineEdit::textEdited, this, [this] { ++edits; });
        connect(this, &QDialog::accepted, this, [this] { shownTextAtOK = field.text(); });
    }
    // The controls are members as well as children of the dialog. Members are destroyed before the
    // QDialog base and detach from it, so the parent does not delete them a second time.
    QLineEdit field { this };
    QPushButton box { this };
    QPushButton ok { this };
    QPushButton cancel { this };
    QPushButton hidden { this };
    QRadioButton first { this };
    QRadioButton second { this };
    int edits = 0;
    QString shownTextAtOK;
};

} // namespace

TEST(ScriptedUi, AWindowScriptPlaysTheUserUntilTheWindowHides)
{
    vk::ScopedUi scripted;
    // Three scripts are queued under one window name, and each runModal() takes the next. The same
    // window object is run three times, so its state carries over.
    scripted->answerWindow(QStringLiteral("SmallWindow"))
        .fill(QStringLiteral("Field"), QStringLiteral("12"))
        .check(QStringLiteral("Box"))
        .check(QStringLiteral("RadioButton2"))
        .press(QStringLiteral("OK"));
    // The field still holds "12" from the first run. Ending with "3" rather than "123" shows that
    // fill() replaces the text.
    scripted->answerWindow(QStringLiteral("SmallWindow")).fill(QStringLiteral("Field"), QStringLiteral("3")).key(Qt::Key_Return);
    scripted->answerWindow(QStringLiteral("SmallWindow")).key(Qt::Key_Escape);

    SmallWindow window;
    EXPECT_EQ(vk::ui().runModal(window), QDialog::Accepted);
    EXPECT_EQ(window.shownTextAtOK, "12");
    EXPECT_TRUE(window.box.isChecked());
    EXPECT_TRUE(window.second.isChecked());
    EXPECT_FALSE(window.first.isChecked()); // choosing a radio button clears the others
    EXPECT_EQ(window.edits, 1); // typed, as a user types
    EXPECT_FALSE(window.isVisible());

    EXPECT_EQ(vk::ui().runModal(window), QDialog::Accepted); // Return presses the default button
    EXPECT_EQ(window.shownTextAtOK, "3");
    EXPECT_EQ(vk::ui().runModal(window), QDialog::Rejected);
    EXPECT_FALSE(window.isVisible());

    ASSERT_EQ(scripted->requests().size(), 3);
    EXPECT_EQ(scripted->requests()[0].kind, ScriptedUi::Kind::Window);
    EXPECT_EQ(scripted->requests()[0].window, "SmallWindow");
    EXPECT_EQ(scripted->requests()[0].title, "Small");
    EXPECT_EQ(scripted->unansweredCount(), 0);
    EXPECT_EQ(scripted->pendingAnswerCount(), 0);
}

// Each case builds a script with one fault, and whatever the fault, runModal() must return, leave
// the window hidden and record a reason. A script that could leave its window open would hang the
// test.
TEST(ScriptedUi, AWindowThatItsScriptCannotEndIsRecordedAndHidden)
{
    const struct {
        const char* name;
        std::function<void(vk::WindowScript&)> steps;
    } cases[] = {
        { "no such control", [](vk::WindowScript& s) { s.press(QStringLiteral("Apply")); } },
        { "hidden button", [](vk::WindowScript& s) { s.press(QStringLiteral("Hidden")); } },
        { "left shown", [](vk::WindowScript& s) { s.fill(QStringLiteral("Field"), QStringLiteral("1")); } },
        { "not a field", [](vk::WindowScript& s) { s.fill(QStringLiteral("OK"), QStringLiteral("1")); } },
        { "steps after the end",
            [](vk::WindowScript& s) { s.press(QStringLiteral("OK")).press(QStringLiteral("OK")); } },
        { "a point outside the control",
            [](vk::WindowScript& s) {
                s.click(QStringLiteral("Field"), QPoint(-1, 2)).press(QStringLiteral("OK"));
            } },
        { "a radio button cleared",
            [](vk::WindowScript& s) {
                // RadioButton1 starts checked, and clicking a checked exclusive radio button does
                // not clear it, so this step cannot be played.
                s.check(QStringLiteral("RadioButton1"), false).press(QStringLiteral("OK"));
            } },
    };
    for (const auto& c : cases) {
        vk::ScopedUi scripted;
        c.steps(scripted->answerWindow(QStringLiteral("SmallWindow")));
        SmallWindow window;
        // The result is not compared: in "steps after the end" the first OK has already accepted
        // the dialog when the second press fails.
        vk::ui().runModal(window);
        EXPECT_FALSE(window.isVisible()) << c.name;
        EXPECT_EQ(scripted->unansweredCount(), 1) << c.name;
        EXPECT_FALSE(scripted->requests().first().fault.isEmpty()) << c.name;
    }

    // No script, or the script of another window: nothing is played, the window is hidden.
    vk::ScopedUi scripted;
    scripted->answerWindow(QStringLiteral("OtherWindow")).press(QStringLiteral("OK"));
    SmallWindow window;
    EXPECT_EQ(vk::ui().runModal(window), QDialog::Rejected);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(scripted->unansweredCount(), 1);
    // The script for OtherWindow stays queued, because scripts are matched by the window's object
    // name and not just taken in order.
    EXPECT_EQ(scripted->pendingAnswerCount(), 1);
}

// A field on a page that is not shown cannot be reached until the script clicks its tab.
TEST(ScriptedUi, AWindowScriptClicksATabToReachItsPage)
{
    struct TabbedWindow : QDialog {
        TabbedWindow()
        {
            setObjectName(QStringLiteral("TabbedWindow"));
            tabs.setObjectName(QStringLiteral("Tabs"));
            tabs.addTab(new QWidget, QStringLiteral("One"));
            auto* two = new QWidget;
            // Owned by its page, which addTab() hands over to the tab widget, so neither is
            // deleted here.
            field = new QLineEdit(two);
            field->setObjectName(QStringLiteral("Deep"));
            tabs.addTab(two, QStringLiteral("Two"));
            ok.setObjectName(QStringLiteral("OK"));
            ok.move(0, 200);
            connect(&ok, &QPushButton::clicked, this, &QDialog::accept);
        }
        QTabWidget tabs { this };
        QPushButton ok { this };
        QLineEdit* field = nullptr;
    };
    const struct {
        const char* name;
        std::function<void(vk::WindowScript&)> steps;
        // Says whether the script runs to its end. If false, the window must be rejected, the
        // field left empty and one request counted as unanswered.
        bool played;
    } cases[] = {
        { "tab clicked", [](vk::WindowScript& s) { s.showPage("Tabs", "Two").fill("Deep", "5").press("OK"); },
            true },
        { "page not shown", [](vk::WindowScript& s) { s.fill("Deep", "5").press("OK"); }, false },
        { "no such tab", [](vk::WindowScript& s) { s.showPage("Tabs", "Three"); }, false },
        { "no tab panel", [](vk::WindowScript& s) { s.showPage("OK", "Two"); }, false },
    };
    for (const auto& c : cases) {
        vk::ScopedUi scripted;
        c.steps(scripted->answerWindow(QStringLiteral("TabbedWindow")));
        TabbedWindow window;
        // In "page not shown" the fill fails and the OK press after it is not played, or the
        // dialog would have been accepted. A script stops at its first faulty step.
        EXPECT_EQ(vk::ui().runModal(window), c.played ? QDialog::Accepted : QDialog::Rejected) << c.name;
        EXPECT_EQ(window.field->text(), c.played ? "5" : "") << c.name;
        EXPECT_EQ(scripted->unansweredCount(), c.played ? 0 : 1) << c.name;
    }
}

// Clicks and double-clicks reach a control as the mouse's do: a double-click is a press, then a
// second press reported as a double-click.
TEST(ScriptedUi, AClickReachesTheControlAtItsPointOrCentre)
{
    QDialog window;
    window.setObjectName(QStringLiteral("PadWindow"));
    vk::Canvas pad(&window);
    pad.setObjectName(QStringLiteral("Pad"));
    pad.setGeometry(10, 10, 40, 40);
    QList<QPoint> presses;
    int doubles = 0;
    pad.MouseDown = [&](int64_t x, int64_t y) {
        presses.append(QPoint(static_cast<int>(x), static_cast<int>(y)));
        return false;
    };
    pad.DoublePressed = [&](int64_t, int64_t) {
        ++doubles;
        // Hiding the window is what ends runModal(), as this dialog has no button to accept or
        // reject it.
        window.hide();
    };
    vk::ScopedUi scripted;
    scripted->answerWindow(QStringLiteral("PadWindow"))
        .click(QStringLiteral("Pad"), QPoint(3, 4))
        .doubleClick(QStringLiteral("Pad"));
    vk::ui().runModal(window);
    // Points are in the pad's own coordinates, so its position at 10, 10 does not show. Without a
    // point, the centre is used: a 40 by 40 control spans 0 to 39, whose integer middle is 19. The
    // double-click accounts for the last two entries, as both of its presses reach MouseDown.
    EXPECT_EQ(presses, (QList<QPoint> { { 3, 4 }, { 19, 19 }, { 19, 19 } }));
    EXPECT_EQ(doubles, 1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(scripted->unansweredCount(), 0);
}
