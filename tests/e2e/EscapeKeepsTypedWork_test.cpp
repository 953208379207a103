// Escape never throws typed work away: the script editor with changes asks before it closes, as
// its close box does; Find/Replace is put away with its texts, which its next opening shows; and
// Escape in the command line's field cancels the tool and leaves the window where it is.

#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "common/Module1_ToolNumbers.h"
#include "dialogs/scripts/ScriptEdit.h"
#include "dialogs/selectfindpaste/DialogFindReplace.h"
#include "palettes/scripts/ScriptTools.h"
#include "scripting/Command_Line.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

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
