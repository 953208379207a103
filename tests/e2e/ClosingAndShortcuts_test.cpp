// Closing the front one of two drawings, from the File menu, with its key or with the close box
// of its frame: the other drawing comes to the front, with what shows the front drawing (the
// Window menu's mark, the zoom items, the layers window). And the keys of the program: no key
// belongs to two actions that answer it in the same window, so that each one fires; a key
// pressed right after a click acts on what the click selected; and the menus open from the
// keyboard (F10, Alt with a title's letter) while Alt alone stays the program's.

#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "app/menus/Menu.h"
#include "app/menus/Vorkanda_MenuBar.h"
#include "drawing/window/WDessin_Lifecycle.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "palettes/layers/DialogLayers.h"
#include "palettes/layers/Layers_List.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/MenuMnemonics.h"
#include "scripting/Command_Line.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShortcut>

#include <QPointer>
#include <QSet>

#include <functional>
#include <map>
#include <string>

namespace {

class ClosingAndShortcuts : public vktest::RunningProgram {
protected:
    ~ClosingAndShortcuts() override
    {
        if (::Command_Line::Existe())
            ::Command_Line::Instance().Close();
        settle();
    }
    static QMdiSubWindow* frameOf(const WDessin& window)
    {
        return qobject_cast<QMdiSubWindow*>(window.parentWidget());
    }
    // The Window menu's drawing entries, the one with the mark starred.
    static QStringList entries()
    {
        QStringList names;
        for (QAction* action : MWindows::Menu()->actions()) {
            if (dynamic_cast<MWindows*>(action) != nullptr)
                names << action->text() + (action->isChecked() ? QStringLiteral(" *") : QString());
        }
        return names;
    }
};

// The first drawing's layer is renamed, so that the layers window tells the two drawings apart.
TEST_F(ClosingAndShortcuts, ClosingTheFrontDrawingBringsTheOtherOneToTheFront)
{
    const struct {
        const char* how;
        std::function<void(WDessin&)> close;
    } ways[] = {
        { "File > Close", [this](WDessin&) { ASSERT_TRUE(choose("FileClose")); } },
        { "Ctrl+W",
            [](WDessin& front) {
                QApplication::setActiveWindow(App().MDI_Frame);
                front.Canvas1->setFocus();
                QTest::keyClick(front.Canvas1, Qt::Key_W, Qt::ControlModifier);
                settle();
            } },
        { "the frame's close box",
            [](WDessin& front) {
                frameOf(front)->close();
                settle();
            } },
    };
    WDessin& behind = *Module1::Dessin_Courant;
    behind.Tab_Layers(0)->NameLayer = QStringLiteral("Walls");
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        ASSERT_TRUE(choose("CNewPlan"));
        WDessin& front = *Module1::Dessin_Courant;
        ASSERT_NE(&front, &behind);
        const QPointer<QMdiSubWindow> closed = frameOf(front);
        ASSERT_NE(closed, nullptr);
        ASSERT_TRUE(closed->isVisible());
        EXPECT_EQ(App().MDI_Area->activeSubWindow(), closed);

        way.close(front);
        if (HasFatalFailure())
            return;

        EXPECT_FALSE(closed && closed->isVisible()) << "no title bar of the closed drawing stays";
        EXPECT_FALSE(closed) << "the closed drawing goes with its frame";
        EXPECT_EQ(Module1::Dessin_Courant.get(), &behind);
        EXPECT_EQ(App().MDI_Area->activeSubWindow(), frameOf(behind));
        EXPECT_EQ(entries(), QStringList { behind.WName + QStringLiteral(" *") });
        QAction& zoomIn = *App().Menus->Bar->Item(QStringLiteral("MZoomIn"));
        open(zoomIn);
        EXPECT_TRUE(reachable(zoomIn));
        const Layers_List& layers = *Module1::Palette_Layers->ListBox1();
        ASSERT_EQ(layers.RowCount(), 1);
        EXPECT_EQ(layers.CellTextAt(0, 0), QStringLiteral("Walls"));
    }
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// A drawing brought to the front from the Window menu, behind which newer drawings were opened:
// File > Close, and then Ctrl+W, each close that drawing alone. Each closed the drawing that came
// to the front in its place too, and with two drawings open ended the program.
TEST_F(ClosingAndShortcuts, ClosingADrawingChosenInTheWindowMenuClosesItAlone)
{
    const auto closeWith = [this](const char* how) {
        if (std::string(how) == "File > Close") {
            ASSERT_TRUE(choose("FileClose"));
            return;
        }
        WDessin& front = *Module1::Dessin_Courant;
        QApplication::setActiveWindow(App().MDI_Frame);
        front.Canvas1->setFocus();
        QTest::keyClick(front.Canvas1, Qt::Key_W, Qt::ControlModifier);
        settle();
    };
    for (const char* how : { "File > Close", "Ctrl+W" }) {
        SCOPED_TRACE(how);
        ASSERT_TRUE(choose("CNewPlan"));
        const QPointer<WDessin> chosen = Module1::Dessin_Courant.get();
        ASSERT_TRUE(choose("CNewPlan"));
        ASSERT_TRUE(choose("CNewPlan"));
        MWindows* entry = MWindows::Entree(*chosen);
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(choose(*entry));
        ASSERT_EQ(Module1::Dessin_Courant.get(), chosen.data());
        QStringList left;
        for (const QString& name : entries())
            if (!name.endsWith(QStringLiteral(" *")))
                left << name;

        closeWith(how);
        if (HasFatalFailure())
            return;
        EXPECT_FALSE(chosen);
        QStringList open;
        for (const QString& name : entries())
            open << QString(name).remove(QStringLiteral(" *"));
        EXPECT_EQ(open.join(u',').toStdString(), left.join(u',').toStdString());
    }
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// A modified drawing closed by its frame's close box while another stays open: the question names
// it and the close, not a quit; Cancel keeps it, Don't save closes it unsaved.
TEST_F(ClosingAndShortcuts, ClosingOneModifiedDrawingAsksAboutClosingItNotAboutQuitting)
{
    ASSERT_TRUE(choose("CNewPlan"));
    const QPointer<WDessin> drawing = Module1::Dessin_Courant.get();
    drawing->Add_Line(10, 10, 60, 10, 1, 7, false, false, false, 100);
    drawing->Ordonne_Liste();
    drawing->Set_Fichiermodifie(true);
    const QString question
        = QStringLiteral("Do you want to save the changes to \u201C%1\u201D before closing it?").arg(drawing->WName);
    for (const auto answer : { vk::MessageButton::Cancel, vk::MessageButton::Alternate }) {
        ui->answerMessage(answer);
        frameOf(*drawing)->close();
        settle();
        ASSERT_EQ(ui->requests().last().kind, vk::ScriptedUi::Kind::Message);
        EXPECT_EQ(ui->requests().last().message.Message, question);
        EXPECT_EQ(static_cast<bool>(drawing), answer == vk::MessageButton::Cancel);
    }
    EXPECT_EQ(drawings().size(), 1);
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// Every action of the menu bar, the drawing windows' frames, the palettes and the command line,
// with two drawings open: two that share a key must answer it in different windows.
TEST_F(ClosingAndShortcuts, NoKeyBelongsToTwoActionsOfOneWindow)
{
    ASSERT_TRUE(choose("CNewPlan"));
    ASSERT_TRUE(choose("WindowsCommandLine"));
    struct Owner {
        QString name;
        const QWidget* scope; // null: the whole program
    };
    QMultiHash<QKeySequence, Owner> owners;
    const auto scopeOf = [](Qt::ShortcutContext context, const QWidget* widget) -> const QWidget* {
        if (context == Qt::ApplicationShortcut || widget == nullptr)
            return nullptr;
        return context == Qt::WindowShortcut ? widget->window() : widget;
    };
    for (QWidget* widget : QApplication::allWidgets()) {
        for (QAction* action : widget->actions()) {
            for (const QKeySequence& key : action->shortcuts()) {
                const Owner owner { action->objectName() + QLatin1Char('/') + action->text(),
                    scopeOf(action->shortcutContext(), widget) };
                bool known = false;
                for (const Owner& other : owners.values(key))
                    known |= other.name == owner.name && other.scope == owner.scope;
                if (!known)
                    owners.insert(key, owner);
            }
        }
        for (QShortcut* shortcut : widget->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly)) {
            for (const QKeySequence& key : shortcut->keys())
                owners.insert(key, { shortcut->objectName(), scopeOf(shortcut->context(), widget) });
        }
    }
    ASSERT_TRUE(owners.contains(QKeySequence(Qt::CTRL | Qt::Key_W)));
    const auto overlap = [](const QWidget* a, const QWidget* b) {
        return a == nullptr || b == nullptr || a == b || a->isAncestorOf(b) || b->isAncestorOf(a);
    };
    for (const QKeySequence& key : owners.uniqueKeys()) {
        const QList<Owner> list = owners.values(key);
        for (qsizetype i = 0; i < list.size(); ++i) {
            for (qsizetype j = i + 1; j < list.size(); ++j) {
                EXPECT_FALSE(overlap(list[i].scope, list[j].scope))
                    << key.toString().toStdString() << " belongs to " << list[i].name.toStdString() << " and "
                    << list[j].name.toStdString();
            }
        }
    }
}

// In the drawing, F10 opens the first menu and Alt with the letter a title underlines opens that
// menu; each title underlines a letter of its own that no Alt shortcut takes. Alt pressed and let
// go alone opens nothing and leaves the bar without the keyboard's focus.
TEST_F(ClosingAndShortcuts, F10AndAltWithATitlesLetterOpenTheMenusAndAltAloneDoesNot)
{
    const Vorkanda_MenuBar& menus = *App().Menus;
    Menu& bar = *menus.Bar;
    QSet<QKeySequence> letters;
    for (QAction* title : bar.actions()) {
        const QKeySequence letter = QKeySequence::mnemonic(title->text());
        EXPECT_FALSE(letter.isEmpty()) << title->text().toStdString();
        EXPECT_FALSE(letters.contains(letter)) << title->text().toStdString();
        letters.insert(letter);
    }
    for (const char* taken : { "Alt+B", "Alt+C", "Alt+D" })
        EXPECT_FALSE(letters.contains(QKeySequence(QString::fromLatin1(taken)))) << taken;

    WDessin& w = *Module1::Dessin_Courant;
    QWidget* frame = bar.window();
    QApplication::setActiveWindow(frame);
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame, 30000));
    w.Canvas1->setFocus();
    const auto opened = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) -> QWidget* {
        QTest::keyClick(w.Canvas1, key, modifiers);
        settle();
        QWidget* menu = QApplication::activePopupWidget();
        if (menu != nullptr) {
            menu->close();
            settle();
        }
        return menu;
    };
    EXPECT_EQ(opened(Qt::Key_F10, Qt::NoModifier), menus.MenuFile);
    EXPECT_EQ(opened(Qt::Key_E, Qt::AltModifier), menus.MenuEdit);
    EXPECT_EQ(opened(Qt::Key_W, Qt::AltModifier), menus.MenuWindows);

    w.Canvas1->setFocus();
    settle();
    ASSERT_FALSE(bar.hasFocus());
    QTest::keyPress(w.Canvas1, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(w.Canvas1, Qt::Key_Alt, Qt::NoModifier);
    settle();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(bar.activeAction(), nullptr);
    EXPECT_FALSE(bar.hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), w.Canvas1) << "the keys still go to the drawing";
}

// Every menu's items underline letters of their own, and an item is left without one only when
// every letter of its text is taken. In the drawing, Alt+E opens the Edit menu and the letter of
// Select All selects the line drawn; Alt+F, then the letters of New and of its Plan, opens a new
// drawing. The texts the program and scripts know the items by stay without the mark.
TEST_F(ClosingAndShortcuts, EachMenuUnderlinesLettersOfItsOwnAndALetterTypedInAnOpenMenuChoosesItsItem)
{
    const Vorkanda_MenuBar& menus = *App().Menus;
    std::function<void(QMenu*)> check = [&](QMenu* menu) {
        Q_EMIT menu->aboutToShow();
        QSet<QChar> letters;
        for (QAction* item : menu->actions()) {
            const QChar letter = vk::MnemonicLetter(item->text());
            if (letter.isNull())
                continue;
            EXPECT_FALSE(letters.contains(letter)) << vk::MenuText(*item).toStdString() << " in "
                                                   << vk::MenuText(*menu->menuAction()).toStdString();
            letters.insert(letter);
        }
        for (QAction* item : menu->actions()) {
            if (item->isSeparator() || !vk::MnemonicLetter(item->text()).isNull()
                || menus.Bar->Place(item->objectName()) < 0)
                continue;
            QChar free;
            for (const QChar c : vk::MenuText(*item)) {
                if (free.isNull() && c.isLetter() && !letters.contains(c.toLower()))
                    free = c;
            }
            EXPECT_TRUE(free.isNull()) << vk::MenuText(*item).toStdString() << " could underline "
                                       << QString(free).toStdString();
        }
        for (QAction* item : menu->actions()) {
            if (item->menu() != nullptr)
                check(item->menu());
        }
    };
    for (QAction* title : menus.Bar->actions())
        check(title->menu());
    EXPECT_EQ(vk::MenuText(*menus.Bar->Item(QStringLiteral("EditSelectAll"))), QStringLiteral("Select all"));

    road::User user;
    WDessin& w = user.drawing();
    user.chooseTool(Tools_Palette::Outil_Ligne);
    user.drag(QPoint(100, 100), QPoint(200, 100));
    user.chooseTool(Tools_Palette::Outil_Fleche);
    user.click(QPoint(300, 300));
    ASSERT_EQ(w.NbSelected, 0);
    QWidget* frame = menus.Bar->window();
    QApplication::setActiveWindow(frame);
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame, 30000));
    const auto type = [&](QWidget* into, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(into, key, modifiers);
        settle();
    };
    std::map<std::string, Qt::Key> letterOf;
    for (const char* name : { "EditSelectAll", "FileNew", "CNewPlan" }) {
        const QChar letter = vk::MnemonicLetter(menus.Bar->Item(QString::fromLatin1(name))->text());
        ASSERT_FALSE(letter.isNull()) << name;
        letterOf[name] = Qt::Key(letter.toUpper().unicode());
    }
    w.Canvas1->setFocus();
    type(w.Canvas1, Qt::Key_E, Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), menus.MenuEdit);
    type(menus.MenuEdit, letterOf["EditSelectAll"]);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(w.NbSelected, 1);

    const qsizetype before = drawings().size();
    w.Canvas1->setFocus();
    type(w.Canvas1, Qt::Key_F, Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), menus.MenuFile);
    type(menus.MenuFile, letterOf["FileNew"]);
    QWidget* submenu = QApplication::activePopupWidget();
    ASSERT_EQ(submenu, menus.Bar->Submenu(QStringLiteral("FileNew")));
    type(submenu, letterOf["CNewPlan"]);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(drawings().size(), before + 1);
}

// Two lines drawn, the second left selected; a click on the first with the arrow and Ctrl+X at once:
// the first is cut, not the one selected before the click.
TEST_F(ClosingAndShortcuts, AKeyRightAfterAClickActsOnWhatTheClickSelected)
{
    road::User user;
    WDessin& w = user.drawing();
    user.chooseTool(Tools_Palette::Outil_Ligne);
    user.drag(QPoint(100, 100), QPoint(200, 100));
    user.drag(QPoint(100, 160), QPoint(200, 160));
    ASSERT_EQ(w.Dim_Liste, 2);
    const double second = w.Liste_Objet(2)->Min_y;
    ASSERT_NE(w.Liste_Objet(1)->Min_y, second);
    user.chooseTool(Tools_Palette::Outil_Fleche);
    user.click(QPoint(150, 100));
    ASSERT_EQ(w.NbSelected, 1);
    ASSERT_EQ(w.Liste_Selected(1), 1);
    user.key(Qt::Key_X, Qt::ControlModifier);
    ASSERT_EQ(w.Dim_Liste, 1);
    EXPECT_EQ(w.Liste_Objet(1)->Min_y, second);
}

} // namespace
