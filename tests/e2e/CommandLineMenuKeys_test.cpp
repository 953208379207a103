// The menus' keys typed in the command forms' fields (the command-line window's, as a user types
// them after a shape drawn with the mouse has put the keyboard into the form, and the drawing
// window's command bar): the menu shortcuts act on the drawing and Alt with a title's letter opens
// its menu, as they do from the drawing and the palettes; only keys without a modifier go on to
// the tools and the snap modes, from the fields as from the drawing itself.

#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "app/menus/Vorkanda_MenuBar.h"
#include "common/Module1_Globals.h"
#include "model/boxes/Objet_Rect.h"
#include "palettes/snap/Little_Attir_Palette.h"
#include "platform/ui/MenuMnemonics.h"
#include "scripting/Command_Line.h"

#include <QClipboard>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <string>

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
    // The field takes the keys, its window in front.
    static void focus(QLineEdit& field)
    {
        QApplication::setActiveWindow(field.window());
        field.setFocus();
        settle();
    }
    // The form the field belongs to, and the field.
    static std::string where(const QLineEdit& field)
    {
        const bool bar = dynamic_cast<const ::Command_Line*>(field.window()) == nullptr;
        return (bar ? "the drawing's bar, " : "the command-line window, ") + field.objectName().toStdString();
    }
    // The snap modes that are on, as the compact snap palette shows them.
    static QString snapLetters()
    {
        QString shown;
        for (int number = 1; number <= 6; ++number) {
            const QLabel& letter = Module1::Palette_LittleAttir->Label(number);
            if (!letter.isHidden())
                shown += letter.text();
        }
        return shown;
    }
    // Whether a menu takes the letter with the modifiers: an item's shortcut, or a title's letter
    // with Alt.
    static bool menuTakes(Qt::Key letter, Qt::KeyboardModifiers modifiers)
    {
        const Menu& bar = *App().Menus->Bar;
        if (modifiers.testFlag(Qt::AltModifier)) {
            for (const QAction* title : bar.actions())
                if (Qt::Key(vk::MnemonicLetter(title->text()).toUpper().unicode()) == letter)
                    return true;
        }
        const QKeySequence combination(QKeyCombination(modifiers, letter));
        for (const QAction* item : bar.findChildren<QAction*>())
            if (item->shortcuts().contains(combination))
                return true;
        return false;
    }
};

TEST_F(CommandLineMenuKeys, FromTheFormsFieldsTheMenuKeysActOnTheDrawingAndOnlyPlainLettersChooseTools)
{
    road::User user;
    WDessin& w = user.drawing();
    const Vorkanda_MenuBar& menus = *App().Menus;
    ASSERT_TRUE(choose("WindowsCommandLine"));
    // A drawing that comes to the front while the command-line window shows has its own command
    // bar too.
    ASSERT_TRUE(choose("CNewPlan"));
    App().MDI_Area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w.parentWidget()));
    settle();
    ASSERT_EQ(&user.drawing(), &w);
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
    ASSERT_TRUE(w.Command_Input(2)->isVisible());
    for (QLineEdit* field : { &form.Command_Input(2), &form.Command_Text(), w.Command_Input(2) }) {
        SCOPED_TRACE(where(*field));
        focus(*field);
        const QString held = field->text();
        press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(w.Dim_Liste, 0) << "Ctrl+Z undoes the rectangle";
        press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(w.Dim_Liste, 1) << "Ctrl+Shift+Z draws it again";
        press(letterOf(menus.MenuEdit), Qt::AltModifier);
        EXPECT_EQ(openedMenu(), menus.MenuEdit);
        press(letterOf(menus.MenuWindows), Qt::AltModifier);
        EXPECT_EQ(openedMenu(), menus.MenuWindows);
        // A letter with Alt that no title underlines, or with Meta, is typed nowhere and
        // chooses no tool.
        press(Qt::Key_Q, Qt::AltModifier);
        press(Qt::Key_L, Qt::MetaModifier);
        press(Qt::Key_L, Qt::MetaModifier | Qt::ShiftModifier);
        EXPECT_EQ(Module1::Fl_Attir_Extremite, vertices) << "the snap modes stay";
        EXPECT_EQ(field->text(), held);
        EXPECT_EQ(Module1::Palette_Outils->Tool_Selected, Tools_Palette::Outil_Rect);
    }

    // Ctrl+S saves the drawing, which the save window names.
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("rectangle.vrkd"));
    ui->answerFile(file);
    focus(form.Command_Input(2));
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_FALSE(w.Fl_Fichiermodifie);

    // The fields keep their own editing keys: Ctrl+A selects what a field holds, the drawing's
    // selection staying as it was; in an empty field it is the Edit menu's, which selects the
    // drawing.
    const struct {
        QLineEdit* field;
        const char* held;
        int64_t selected; // objects of the drawing selected afterwards
    } rows[] = { { &form.Command_Input(0), "7", 0 }, { &form.Command_Text(), "", 1 },
        { w.Command_Input(0), "abc", 0 }, { w.Command_Input(0), "", 1 } };
    for (const auto& [field, held, selected] : rows) {
        SCOPED_TRACE(where(*field) + " holding \"" + held + '"');
        w.Deselect_All(true);
        field->setText(QLatin1String(held));
        field->deselect();
        focus(*field);
        press(Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(w.NbSelected, selected);
        EXPECT_EQ(field->text(), QLatin1String(held)) << "no letter typed";
        EXPECT_EQ(field->selectedText(), QLatin1String(held));
    }

    // The fields' own moves and deletions by the word, with Ctrl, stay the fields'.
    for (QLineEdit* field : { &form.Command_Input(0), &form.Command_Text(), w.Command_Input(0) }) {
        SCOPED_TRACE(where(*field));
        field->setText(QStringLiteral("12 345"));
        field->end(false);
        focus(*field);
        press(Qt::Key_Left, Qt::ControlModifier);
        EXPECT_EQ(field->cursorPosition(), 3);
        press(Qt::Key_Backspace, Qt::ControlModifier);
        EXPECT_EQ(field->text(), QStringLiteral("345"));
        field->clear();
    }

    // A plain letter typed in a number field is the drawing's: it chooses its tool.
    focus(form.Command_Input(2));
    press(Qt::Key_Q);
    EXPECT_EQ(Module1::Palette_Outils->Tool_Selected, 10);
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// The editing keys typed in a field of the command-line window are the field's where it has
// something to act on (its selected text to copy or cut, the clipboard's text to paste) and the
// drawing's otherwise: Ctrl+C copies the shape just drawn, Ctrl+X cuts it, Ctrl+V pastes it. A new
// drawing takes the keyboard from the field, so the next paste goes into the drawing.
TEST_F(CommandLineMenuKeys, TheEditingKeysAreTheFieldsWhereItHasSomethingForThemElseTheDrawings)
{
    road::User user;
    WDessin& w = user.drawing();
    ASSERT_TRUE(choose("WindowsCommandLine"));
    ::Command_Line& form = ::Command_Line::Instance();
    QClipboard& clipboard = *QGuiApplication::clipboard();
    const QPoint middle(w.Canvas1->width() / 2, w.Canvas1->height() / 2);
    // An oval copied first: what a copy that the field swallowed would paste.
    user.chooseTool(Tools_Palette::Outil_Ovale);
    user.drag(middle - QPoint(120, 80), middle - QPoint(60, 40));
    ASSERT_EQ(w.Dim_Liste, 1);
    ASSERT_TRUE(choose("EditCopy"));
    user.chooseTool(Tools_Palette::Outil_Rect);
    user.drag(middle, middle + QPoint(60, 40));
    ASSERT_EQ(w.Dim_Liste, 2);
    ASSERT_EQ(w.NbSelected, 1);
    ASSERT_EQ(QApplication::focusWidget(), &form.Command_Input(2));
    ASSERT_FALSE(form.Command_Input(2).hasSelectedText());
    clipboard.clear();

    press(Qt::Key_C, Qt::ControlModifier);
    press(Qt::Key_N, Qt::ControlModifier);
    WDessin& fresh = user.drawing();
    ASSERT_NE(&fresh, &w);
    EXPECT_EQ(QApplication::activeWindow(), fresh.window()) << "the new drawing takes the keyboard";
    EXPECT_EQ(QApplication::focusWidget(), &fresh);
    press(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(fresh.Dim_Liste, 1);
    EXPECT_TRUE(vk::isa<Objet_Rect>(fresh.Liste_Objet(1))) << "the rectangle, not the oval";
    EXPECT_TRUE(form.Command_Input(2).text().isEmpty());

    // Back in the first drawing, the rectangle selected: Ctrl+X from the empty field cuts it.
    App().MDI_Area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w.parentWidget()));
    settle();
    ASSERT_EQ(&user.drawing(), &w);
    w.Selectionne_Objet(2, false);
    focus(form.Command_Input(2));
    press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(w.Dim_Liste, 1);

    // A field with text selected copies and cuts its text, the drawing left alone; the clipboard's
    // text pastes into the field, and an empty clipboard leaves the paste to the drawing.
    for (QLineEdit* field : { &form.Command_Input(0), &form.Command_Text() }) {
        SCOPED_TRACE(where(*field));
        w.Selectionne_Objet(1, false);
        field->setText(QStringLiteral("12.5"));
        field->selectAll();
        focus(*field);
        press(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard.text(), QStringLiteral("12.5"));
        press(Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(field->text(), QString());
        EXPECT_EQ(w.Dim_Liste, 1) << "the oval stays";
        press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field->text(), QStringLiteral("12.5"));
        EXPECT_EQ(w.Dim_Liste, 1);
        clipboard.clear();
        press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field->text(), QStringLiteral("12.5"));
        EXPECT_EQ(w.Dim_Liste, 2) << "the rectangle cut is pasted into the drawing";
        w.Deselect_All(true);
        w.Selectionne_Objet(2, false);
        ASSERT_TRUE(choose("EditClear"));
        ASSERT_EQ(w.Dim_Liste, 1);
        field->clear();
    }
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// A snap or tool letter pressed in the drawing with Ctrl, Alt or Meta that no menu takes, or with
// Shift, leaves the snap modes and the tool as they are; typed alone it toggles its snap mode.
TEST_F(CommandLineMenuKeys, OnlyALetterTypedAloneTogglesASnapModeOrChoosesATool)
{
    road::User user;
    WDessin& w = user.drawing();
    user.chooseTool(Tools_Palette::Outil_Rect);
    const QString shown = snapLetters();
    ASSERT_FALSE(shown.isEmpty());
    const Qt::KeyboardModifiers held[] = { Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier,
        Qt::ShiftModifier, Qt::ControlModifier | Qt::ShiftModifier, Qt::AltModifier | Qt::ShiftModifier,
        Qt::MetaModifier | Qt::ShiftModifier };
    // The snap modes' letters and the dimension tool's.
    const Qt::Key letters[] = { Qt::Key_E, Qt::Key_C, Qt::Key_I, Qt::Key_P, Qt::Key_T, Qt::Key_G, Qt::Key_Q };
    int tried = 0;
    for (const Qt::KeyboardModifiers modifiers : held) {
        for (const Qt::Key letter : letters) {
            if (menuTakes(letter, modifiers))
                continue;
            SCOPED_TRACE(QKeySequence(QKeyCombination(modifiers, letter)).toString().toStdString());
            ++tried;
            user.key(letter, modifiers);
            EXPECT_EQ(openedMenu(), nullptr);
            EXPECT_EQ(snapLetters(), shown);
            EXPECT_EQ(Module1::Palette_Outils->Tool_Selected, Tools_Palette::Outil_Rect);
        }
    }
    EXPECT_GE(tried, 20) << "the menus leave most of these keys free";
    EXPECT_EQ(w.Dim_Liste, 0);

    // Alone, the vertices' letter turns its mode off and on again.
    user.key(Qt::Key_E);
    EXPECT_NE(snapLetters(), shown);
    user.key(Qt::Key_E);
    EXPECT_EQ(snapLetters(), shown);
    EXPECT_EQ(ui->unansweredCount(), 0);
}

} // namespace
