// User scripts as a user reaches them in the running program: a script file in the scripts
// folder at start-up gives the scripts palette a button, the Window menu's Scripts item hides
// and shows the palette, a click runs the script on the front drawing (one undo step, undone
// from the Edit menu), a hostile script is refused and the program goes on, "+" opens the
// editor; a new user's first script is saved where the palette looks and gets its button at
// once; and the command-line form opens with its key.

#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"
#include "scripting/ScriptsFolder.h"

#include "common/translation/Translation.h"
#include "dialogs/scripts/ScriptEdit.h"
#include "model/object/Objet_Dessin.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/scripts/ScriptTools.h"
#include "platform/files/UserFolders.h"
#include "scripting/Command_Line.h"

#include <QFileInfo>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/graphics/Canvas.h"

namespace {

class UserScriptsInTheProgram : public vktest::RunningProgram {
protected:
    UserScriptsInTheProgram()
    {
        // The program reads the scripts folder when it starts: the file is there first.
        stop();
        vktest::ScriptsFolder::Script s;
        s.name = QStringLiteral("frame");
        s.source = QStringLiteral("Add_Rect(10, 10, 110, 60, 1, 0, 0, false, 100, 100);\n"
                                  "Add_Line(10, 10, 110, 60, 1, 0, false, false, false, 100);");
        scripts.write(QStringLiteral("frame.txt"), vktest::ScriptsFolder::file(s));
        start();
    }
    ~UserScriptsInTheProgram() override
    {
        if (::ScriptEdit::Existe())
            ::ScriptEdit::Instance().Close();
        if (::Command_Line::Existe())
            ::Command_Line::Instance().Close();
        settle();
    }
    // The program started again with one more script in its folder: the script's button.
    int64_t restartWith(const QString& name, const QString& source)
    {
        stop();
        vktest::ScriptsFolder::Script s;
        s.name = name;
        s.source = source;
        scripts.write(name + QStringLiteral(".txt"), vktest::ScriptsFolder::file(s));
        start();
        for (int64_t i = 0; i <= Module1::Tab_Scripts.LastIndex(); ++i) {
            if (Module1::Tab_Scripts(i)->NameScript == name)
                return i;
        }
        return -1;
    }
    // A click on the script's button: the messages the run showed.
    QStringList run(int64_t button)
    {
        const qsizetype before = ui->requests().size();
        QTest::mouseClick(
            &Module1::Palette_ScriptTools->BScript(button), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        settle();
        QStringList messages;
        for (qsizetype i = before; i < ui->requests().size(); ++i) {
            if (ui->requests()[i].kind == vk::ScriptedUi::Kind::Message)
                messages << ui->requests()[i].message.Message;
        }
        return messages;
    }
    vktest::ScriptsFolder scripts;
    road::User user;
};

TEST_F(UserScriptsInTheProgram, TheScriptsPalettesButtonRunsTheScriptOnTheFrontDrawing)
{
    ASSERT_TRUE(Module1::Palette_ScriptTools);
    ScriptTools& palette = *Module1::Palette_ScriptTools;
    EXPECT_TRUE(palette.isVisible()) << "a first start shows it";
    ASSERT_TRUE(choose("WindowScript"));
    EXPECT_FALSE(palette.isVisible());
    ASSERT_TRUE(choose("WindowScript"));
    EXPECT_TRUE(palette.isVisible());
    ASSERT_EQ(palette.NbBScript(), 1);

    WDessin& front = *Module1::Dessin_Courant;
    const int64_t undo = front.Array_UndoData.Count();
    QTest::mouseClick(&palette.BScript(0), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    settle();
    ASSERT_EQ(front.Dim_Liste, 2);
    EXPECT_EQ(front.ObjetsHierarchises(), 2);
    EXPECT_EQ(front.NbSelected, 2);
    EXPECT_TRUE(front.Liste_Objet(2)->isGrouped);
    // The edit palette counts the two grouped objects as the one group they make.
    EXPECT_EQ(Module1::Palette_Edit->Label16.Text.value().toStdString(), "1/1");
    EXPECT_EQ(
        Module1::Palette_Edit->Label15.Text.value().toStdString(), Translation::dc_AGroup().toStdString());
    EXPECT_EQ(front.Array_UndoData.Count(), undo + 1);
    ASSERT_TRUE(choose("EditUndo"));
    EXPECT_EQ(front.Dim_Liste, 0);

    palette.PushButton1().click();
    settle();
    ASSERT_TRUE(::ScriptEdit::Existe());
    ::ScriptEdit& editor = ::ScriptEdit::Instance();
    EXPECT_TRUE(editor.isVisible());

    // The program's end keeps the place of the editor in use for the next run.
    editor.move(150, 160);
    const QPoint place = editor.pos();
    stop();
    EXPECT_FALSE(::ScriptEdit::Existe()) << "the editor closes with the program";
    Module1::ScriptEdit_Left = 0;
    Module1::ScriptEdit_Top = 0;
    start();
    EXPECT_EQ(Module1::ScriptEdit_Left, place.x());
    EXPECT_EQ(Module1::ScriptEdit_Top, place.y());
}

// A script whose text closes the braces that the engine puts it in, to run a loop as it is
// compiled: its button shows one message, and the program answers the user afterwards.
TEST_F(UserScriptsInTheProgram, AScriptThatWouldRunWhileCompiledIsRefusedWithAMessage)
{
    const int64_t button
        = restartWith(QStringLiteral("escape"), QStringLiteral("} }); for (;;) {} ; (function () { {"));
    ASSERT_GE(button, 0);
    ScriptTools& palette = *Module1::Palette_ScriptTools;
    const QStringList messages = run(button);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("RBScript CompilerError ")))
        << messages[0].toStdString();
    EXPECT_EQ(Module1::Dessin_Courant->Dim_Liste, 0);
    ASSERT_TRUE(choose("WindowScript"));
    EXPECT_FALSE(palette.isVisible()) << "the program answers";
}

// A script's Edit > Redo with nothing to redo beeps and changes nothing: the run takes no undo
// step and leaves the drawing unmodified. It took an empty step, which marked the drawing
// modified and left Undo a step that did nothing.
TEST_F(UserScriptsInTheProgram, AScriptsRedoWithNothingToRedoTakesNoStep)
{
    const int64_t button = restartWith(QStringLiteral("redo"), QStringLiteral("_EditRedo_Action();"));
    ASSERT_GE(button, 0);
    WDessin& front = *Module1::Dessin_Courant;
    ASSERT_TRUE(front.Array_RedoData.empty());
    const int64_t undo = front.Array_UndoData.Count();
    const int64_t beeps = ui->beepCount();
    EXPECT_TRUE(run(button).isEmpty());
    EXPECT_EQ(ui->beepCount(), beeps + 1);
    EXPECT_EQ(front.Array_UndoData.Count(), undo);
    EXPECT_FALSE(front.Fl_Fichiermodifie);
    EXPECT_FALSE(front.isWindowModified());

    // With a step to redo, the script's Redo is the run's one step.
    user.chooseTool(Tools_Palette::Outil_Ligne);
    user.drag(QPoint(100, 100), QPoint(300, 200));
    ASSERT_EQ(front.Dim_Liste, 1);
    ASSERT_TRUE(choose("EditUndo"));
    ASSERT_EQ(front.Dim_Liste, 0);
    const int64_t undone = front.Array_UndoData.Count();
    EXPECT_TRUE(run(button).isEmpty());
    EXPECT_EQ(front.Dim_Liste, 1);
    EXPECT_EQ(front.Array_UndoData.Count(), undone + 1);
    ASSERT_TRUE(choose("EditUndo"));
    EXPECT_EQ(front.Dim_Liste, 0);
}

// A new user, whose scripts folder does not exist yet, writes three scripts with "+" and Save:
// the save offers the user's scripts folder, made for the first one, and each script saved there
// has its button in the palette at once, the third on a second row; a click on it runs it.
using UserScriptsOfANewUser = vktest::RunningProgram;

TEST_F(UserScriptsOfANewUser, AScriptSavedFromTheEditorGetsItsButtonInThePaletteAtOnce)
{
    ASSERT_TRUE(Module1::Palette_ScriptTools);
    ScriptTools& palette = *Module1::Palette_ScriptTools;
    palette.show();
    const QString folder = vk::documentsFolder().NativePath() + QStringLiteral("/Vorkanda/Scripts");
    ASSERT_FALSE(QFileInfo::exists(folder));
    const int rowHeight = 24;
    const int firstHeight = palette.height();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        QTest::mouseClick(&palette.PushButton1(), Qt::LeftButton);
        ::ScriptEdit& editor = ::ScriptEdit::Instance();
        ASSERT_TRUE(editor.isVisible());
        editor.Immediatly().setChecked(true);
        editor.EditField1().setPlainText(
            QStringLiteral("Add_Line(10, %1, 110, %1, 1, 0, false, false, false, 100);").arg(10 + 10 * i));
        const QString file = folder + QStringLiteral("/line%1.txt").arg(i);
        ui->answerFile(file);
        QTest::mouseClick(&editor.PushButton2(), Qt::LeftButton);
        ASSERT_FALSE(ui->requests().isEmpty());
        EXPECT_TRUE(ui->requests().last().path.startsWith(folder))
            << "the save offers " << ui->requests().last().path.toStdString();
        EXPECT_TRUE(QFileInfo(file).isFile());
        editor.Close();
        settle();
        ASSERT_EQ(Module1::Tab_Scripts.Count(), i + 1);
        ASSERT_EQ(palette.NbBScript(), i + 1);
        EXPECT_TRUE(palette.BScript(i).isVisible());
        EXPECT_TRUE(palette.rect().contains(palette.BScript(i).geometry())) << "inside the palette";
    }
    EXPECT_EQ(palette.height(), firstHeight + rowHeight) << "the third button on a second row";

    WDessin& drawing = *Module1::Dessin_Courant;
    const int64_t before = drawing.Dim_Liste;
    QTest::mouseClick(&palette.BScript(2), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    settle();
    EXPECT_EQ(drawing.Dim_Liste, before + 1) << "the new button runs its script";
    EXPECT_EQ(ui->unansweredCount(), 0);
}

TEST_F(UserScriptsInTheProgram, TheCommandLineFormOpensWithItsKey)
{
    QAction& item = *App().Menus->WindowsCommandLine;
    ASSERT_FALSE(item.shortcut().isEmpty());
    QApplication::setActiveWindow(App().MDI_Frame);
    const QKeyCombination key = item.shortcut()[0];
    QTest::keyClick(Module1::Dessin_Courant->Canvas1, key.key(), key.keyboardModifiers());
    settle();
    ASSERT_TRUE(::Command_Line::Existe());
    EXPECT_TRUE(::Command_Line::Instance().isVisible());
    EXPECT_TRUE(item.isChecked());
}

} // namespace
