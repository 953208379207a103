// The menus' keys typed in the command-line window's fields, as a user types them after a shape
// drawn with the mouse has put the keyboard into the form: the menu shortcuts act on the drawing
// and Alt with a title's letter opens its menu, as they do from the drawing and the palettes;
// only keys without a modifier go on to the tools and the snap modes.

#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "app/menus/Vorkanda_MenuBar.h"
#include "common/Module1_Globals.h"
#include "platform/ui/MenuMnemonics.h"
#include "scripting/Command_Line.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

class CommandLineMenuKeys : public vktest::RunningProgram {
protected:
    ~CommandLineMenuKeys() override
    {
        if (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
        if (::Command_Line::Existe())
            ::Command_Line::Instance().Close();
        settle();
    }
    // A key as the window system hands it: to the focus widget of the active window.
    static void press(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget();
        ASSERT_TRUE(target != nullptr && target->isVisible()) << "no field takes the key";
        QTest::keyClick(target, k, modifiers);
        settle();
    }
    // The menu open now, closed again; null when none is.
    static QWidget* openedMenu()
    {
        QWidget* menu = QApplication::activePopupWidget();
        if (menu != nullptr) {
            menu->close();
            settle();
        }
        return menu;
    }
    static Qt::Key letterOf(const QMenu* menu)
    {
        return Qt::Key(vk::MnemonicLetter(menu->menuAction()->text()).toUpper().unicode());
    }
};

TEST_F(CommandLineMenuKeys, FromTheFormsFieldsTheMenuKeysActOnTheDrawingAndOnlyPlainLettersChooseTools)
{
    road::User user;
    WDessin& w = user.drawing();
    const Vorkanda_MenuBar& menus = *App().Menus;
    ASSERT_TRUE(choose("WindowsCommandLine"));
    ::Command_Line& form = ::Command_Line::Instance();
    user.chooseTool(Tools_Palette::Outil_Rect);
    const QPoint middle(w.Canvas1->width() / 2, w.Canvas1->height() / 2);
    user.drag(middle, middle + QPoint(60, 40));
    ASSERT_EQ(w.Dim_Liste, 1);
    // The press handed its point to the form, whose second corner takes the keys.
    ASSERT_EQ(QApplication::activeWindow(), &form);
    ASSERT_EQ(QApplication::focusWidget(), &form.Command_Input(2));
    EXPECT_FALSE(form.Command_Input(0).text().isEmpty());

    const bool vertices = Module1::Fl_Attir_Extremite;
    for (QLineEdit* field : { &form.Command_Input(2), &form.Command_Text() }) {
        SCOPED_TRACE(field->objectName().toStdString());
        field->setFocus();
        press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(w.Dim_Liste, 0) << "Ctrl+Z undoes the rectangle";
        press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(w.Dim_Liste, 1) << "Ctrl+Shift+Z draws it again";
        press(letterOf(menus.MenuEdit), Qt::AltModifier);
        EXPECT_EQ(openedMenu(), menus.MenuEdit);
        press(letterOf(menus.MenuWindows), Qt::AltModifier);
        EXPECT_EQ(openedMenu(), menus.MenuWindows);
        // A letter with Alt that no title underlines is typed nowhere.
        press(Qt::Key_Q, Qt::AltModifier);
        EXPECT_EQ(Module1::Fl_Attir_Extremite, vertices) << "the snap modes stay";
        EXPECT_EQ(field->text().toStdString(), "");
        EXPECT_EQ(Module1::Palette_Outils->Tool_Selected, Tools_Palette::Outil_Rect);
    }

    // Ctrl+S saves the drawing, which the save window names.
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("rectangle.vrkd"));
    ui->answerFile(file);
    form.Command_Input(2).setFocus();
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_FALSE(w.Fl_Fichiermodifie);

    // The field keeps its own editing keys: Ctrl+A selects what it holds.
    QLineEdit& x1 = form.Command_Input(0);
    x1.setFocus();
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(x1.selectedText(), x1.text());
    EXPECT_EQ(w.NbSelected, 0) << "the drawing keeps its selection";

    // A plain letter typed in a number field is the drawing's: it chooses its tool.
    form.Command_Input(2).setFocus();
    press(Qt::Key_Q);
    EXPECT_EQ(Module1::Palette_Outils->Tool_Selected, 10);
    EXPECT_EQ(ui->unansweredCount(), 0);
}

} // namespace
