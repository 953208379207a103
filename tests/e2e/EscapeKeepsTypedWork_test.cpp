// Escape never throws typed work away: the script editor with changes asks before it closes, as
// its close box does, and so do its New and Edit and the program's quit; Find/Replace is put away
// with its texts, which its next opening shows; and Escape in the command line's field cancels the
// tool and leaves the window where it is.

#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "common/Module1_ToolNumbers.h"
#include "common/translation/Translation.h"
#include "dialogs/scripts/ScriptEdit.h"
#include "dialogs/selectfindpaste/DialogFindReplace.h"
#include "palettes/scripts/ScriptTools.h"
#include "scripting/Command_Line.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <string>

namespace {

class EscapeKeepsTypedWork : public vktest::RunningProgram {
protected:
    ~EscapeKeepsTypedWork() override
    {
        if (::Command_Line::Existe())
            ::Command_Line::Instance().Close();
        settle();
    }
    // The script editor opened from the scripts palette's "+".
    static ::ScriptEdit& openEditor()
    {
        Module1::Palette_ScriptTools->PushButton1().click();
        settle();
        EXPECT_TRUE(::ScriptEdit::Existe() && ::ScriptEdit::Instance().isVisible());
        return ::ScriptEdit::Instance();
    }
    // The save questions asked since `from`.
    qsizetype questionsSince(qsizetype from) const
    {
        qsizetype asked = 0;
        for (qsizetype i = from; i < ui->requests().size(); ++i)
            asked += ui->requests()[i].message.Message.contains(QLatin1String("save the changes to the script"));
        return asked;
    }
    road::User user;
};

TEST_F(EscapeKeepsTypedWork, TheScriptEditorAsksBeforeEscapeThrowsItsScriptAway)
{
    // Untouched, Escape closes it without a question.
    qsizetype before = ui->requests().size();
    QTest::keyClick(&openEditor().EditField1(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(::ScriptEdit::Existe());
    EXPECT_EQ(questionsSince(before), 0);

    // Typed into: Escape asks; Cancel keeps the editor and its script, as the close box does.
    const QString script = QStringLiteral("Add_Line(0, 0, 10, 10, 1, 0, false, false, false, 100);");
    for (const bool closeBox : { false, true }) {
        SCOPED_TRACE(closeBox ? "close box" : "Escape");
        ::ScriptEdit& editor = openEditor();
        if (editor.EditField1().toPlainText().isEmpty())
            QTest::keyClicks(&editor.EditField1(), script);
        before = ui->requests().size();
        ui->answerMessage(vk::MessageButton::Cancel);
        if (closeBox)
            editor.close();
        else
            QTest::keyClick(&editor.EditField1(), Qt::Key_Escape);
        settle();
        EXPECT_EQ(questionsSince(before), 1);
        ASSERT_TRUE(::ScriptEdit::Existe());
        EXPECT_TRUE(::ScriptEdit::Instance().isVisible());
        EXPECT_EQ(::ScriptEdit::Instance().EditField1().toPlainText().toStdString(), script.toStdString());
    }
    // Don't save: it closes.
    before = ui->requests().size();
    ui->answerMessage(vk::MessageButton::Alternate);
    QTest::keyClick(&::ScriptEdit::Instance().EditField1(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(questionsSince(before), 1);
    EXPECT_FALSE(::ScriptEdit::Existe());
}

// New, Edit and File > Quit ask before they replace or end the typed script, as the close does:
// a whole sentence naming the script and what is about to happen, Save, Don't save and Cancel. A
// Save whose file window is cancelled keeps the script; a change of the last data or default
// field alone is a change too.
TEST_F(EscapeKeepsTypedWork, TheScriptEditorAsksBeforeNewEditOrQuitReplaceItsScript)
{
    const QString script = QStringLiteral("Add_Line(0, 0, 10, 10, 1, 0, false, false, false, 100);");
    QTemporaryDir folder;
    const QString savedFile = folder.filePath(QStringLiteral("kept.txt"));
    enum class Road { New, Edit, Quit };
    // Where the user types: the script, or the last data or default field.
    enum class Typed { Script, LastData, LastDefault };
    struct Case {
        const char* name;
        Road road;
        vk::MessageButton answer;
        // What the editor holds afterwards: what was typed, or a new script.
        bool kept;
        const char* question;
        Typed typed = Typed::Script;
        // Save: the file chosen, or none (the file window cancelled).
        bool fileChosen = true;
    };
    const char* const beforeNew = "Do you want to save the changes to the script \u201Cuntitled script\u201D before "
                                  "starting a new one?";
    const char* const beforeEdit = "Do you want to save the changes to the script \u201Cuntitled script\u201D before "
                                   "opening another one?";
    const char* const beforeQuit
        = "Do you want to save the changes to the script \u201Cuntitled script\u201D before quitting?";
    const Case cases[] = {
        { "New, cancelled", Road::New, vk::MessageButton::Cancel, true, beforeNew },
        { "New, not saved", Road::New, vk::MessageButton::Alternate, false, beforeNew },
        { "New, saved first", Road::New, vk::MessageButton::Action, false, beforeNew },
        { "Edit, cancelled", Road::Edit, vk::MessageButton::Cancel, true, beforeEdit },
        { "Edit, not saved", Road::Edit, vk::MessageButton::Alternate, true, beforeEdit },
        { "Quit, cancelled", Road::Quit, vk::MessageButton::Cancel, true, beforeQuit },
        { "New, saved then no file", Road::New, vk::MessageButton::Action, true, beforeNew, Typed::Script,
            false },
        { "Quit, saved then no file", Road::Quit, vk::MessageButton::Action, true, beforeQuit, Typed::Script,
            false },
        { "New, the last data field, cancelled", Road::New, vk::MessageButton::Cancel, true, beforeNew,
            Typed::LastData },
        { "Edit, the last default field, cancelled", Road::Edit, vk::MessageButton::Cancel, true, beforeEdit,
            Typed::LastDefault },
    };
    const auto field = [](::ScriptEdit& editor, Typed typed) -> QWidget& {
        if (typed == Typed::LastData)
            return editor.Data(9);
        if (typed == Typed::LastDefault)
            return editor.Default(9);
        return editor.EditField1();
    };
    const auto text = [](QWidget& typedInto) {
        if (auto* line = qobject_cast<QLineEdit*>(&typedInto))
            return line->text();
        return qobject_cast<QPlainTextEdit*>(&typedInto)->toPlainText();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::ScriptEdit& editor = openEditor();
        QWidget& typedInto = field(editor, c.typed);
        const QString typed = c.typed == Typed::Script ? script : QStringLiteral("Width");
        ASSERT_TRUE(text(typedInto).isEmpty());
        QTest::keyClicks(&typedInto, typed);
        QFile::remove(savedFile);
        const qsizetype before = ui->requests().size();
        ui->answerMessage(c.answer);
        if (c.answer == vk::MessageButton::Action)
            ui->answerFile(c.fileChosen ? savedFile : QString());
        if (c.road == Road::New)
            QTest::mouseClick(&editor.PushButton4(), Qt::LeftButton);
        else if (c.road == Road::Edit)
            QTest::mouseClick(&editor.PushButton3(), Qt::LeftButton);
        else
            EXPECT_TRUE(choose("FileQuit"));
        settle();
        ASSERT_GT(ui->requests().size(), before);
        const vk::MessageDialog& asked = ui->requests()[before].message;
        EXPECT_EQ(asked.Message.toStdString(), c.question);
        EXPECT_EQ(asked.ActionCaption, Translation::dc_Save());
        EXPECT_EQ(asked.AlternateCaption, Translation::dc_Dontsave());
        EXPECT_EQ(asked.CancelCaption, Translation::dc_CancelButton());
        EXPECT_EQ(questionsSince(before), 1);
        ASSERT_TRUE(::ScriptEdit::Existe());
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(text(typedInto).isEmpty(), !c.kept) << text(typedInto).toStdString();
        if (c.kept) {
            EXPECT_EQ(text(typedInto).toStdString(), typed.toStdString());
        }
        // Edit goes on to its file dialog only once the script may go.
        bool opened = false;
        for (qsizetype i = before; i < ui->requests().size(); ++i)
            opened = opened || ui->requests()[i].kind == vk::ScriptedUi::Kind::OpenFile;
        EXPECT_EQ(opened, c.road == Road::Edit && c.answer != vk::MessageButton::Cancel);
        EXPECT_EQ(QFile::exists(savedFile), c.answer == vk::MessageButton::Action && c.fileChosen);
        if (QFile::exists(savedFile)) {
            QFile file(savedFile);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(script));
        }
        if (c.road == Road::Quit) {
            EXPECT_FALSE(Module1::Fl_Quitting);
            EXPECT_FALSE(drawings().isEmpty());
        }
        if (editor.Modifie())
            ui->answerMessage(vk::MessageButton::Alternate);
        editor.close();
        settle();
        EXPECT_FALSE(::ScriptEdit::Existe());
        EXPECT_EQ(ui->pendingAnswerCount(), 0);
    }
}

TEST_F(EscapeKeepsTypedWork, FindReplaceKeepsItsTextsForItsNextOpening)
{
    user.menu("MTextFind");
    ASSERT_TRUE(DialogFindReplace::Existe());
    DialogFindReplace& window = DialogFindReplace::Instance();
    QTest::keyClicks(&window.EditField1, QStringLiteral("wall"));
    QTest::keyClicks(&window.EditField2, QStringLiteral("partition"));
    QTest::keyClick(&window.EditField2, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(DialogFindReplace::Existe() && DialogFindReplace::Instance().isVisible()) << "Escape left it open";
    user.menu("MTextFind");
    ASSERT_TRUE(DialogFindReplace::Existe());
    DialogFindReplace& again = DialogFindReplace::Instance();
    EXPECT_TRUE(again.isVisible());
    EXPECT_EQ(again.EditField1.toPlainText().toStdString(), "wall");
    EXPECT_EQ(again.EditField2.toPlainText().toStdString(), "partition");
    EXPECT_TRUE(again.PushButton1.isEnabled());
}

TEST_F(EscapeKeepsTypedWork, EscapeInTheCommandLineCancelsTheToolAndLeavesTheWindow)
{
    ASSERT_TRUE(choose("WindowsCommandLine"));
    ASSERT_TRUE(::Command_Line::Existe());
    ::Command_Line& form = ::Command_Line::Instance();
    for (const char* typed : { "", "li" }) {
        SCOPED_TRACE(typed);
        user.chooseTool(Module1::Outil_Ligne);
        ASSERT_EQ(Module1::Outil_Courant(), Module1::Outil_Ligne);
        form.Command_Text().clear();
        form.Command_Text().setFocus();
        QTest::keyClicks(&form.Command_Text(), QString::fromLatin1(typed));
        QTest::keyClick(&form.Command_Text(), Qt::Key_Escape);
        settle();
        EXPECT_TRUE(form.isVisible()) << "Escape put the window away";
        EXPECT_EQ(Module1::Outil_Courant(), Module1::Outil_Fleche) << "Escape left the tool";
    }
}

} // namespace
