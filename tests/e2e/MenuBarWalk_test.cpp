// Every item of every menu of the running program, chosen as a user chooses it, with a drawing in
// front and with none. No item may end in an error box, and each one either does its work (a
// change the user can see: the drawing, the selection, the view, the tool, the clipboard, the
// recent files, a window, a palette, a check mark, a dialog, a message or a beep).

#include "e2e/RunningProgram.h"

#include "app/preferences/TFile.h"
#include "dialogs/base/Dialog_Window.h"
#include "drawing/window/WDessin_Lifecycle.h"
#include "model/object/Objet_Dessin.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/ui/MenuMnemonics.h"

#include <QMainWindow>
#include <QMenu>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

namespace {

std::string text(const QStringList& list)
{
    return list.join(QStringLiteral(" | ")).toStdString();
}

// What a user can see of the program: the drawing windows, the front drawing with its selection,
// view, layers, stored views and undo steps, the tool, the object clipboard, the palettes, the
// check marks of the menus, the recent files and the frame.
QStringList seen()
{
    QStringList state;
    for (const WDessin* window : App().Service.Fenetres_Dessin())
        state << QStringLiteral("window ") + window->windowTitle();
    if (const WDessin* w = Module1::Dessin_Courant.get()) {
        state << QStringLiteral("front ") + w->windowTitle();
        for (int64_t i = 1; i <= w->Dim_Liste; ++i)
            state << QStringLiteral("object ") + w->Liste_Objet(i)->Return_As_String();
        for (int64_t i = 1; i <= w->NbSelected; ++i)
            state << QStringLiteral("selected %1").arg(w->Liste_Selected(i));
        state << QStringLiteral("view %1 %2 %3").arg(w->Coef_Zoom).arg(w->deltax).arg(w->deltay);
        state << QStringLiteral("layers %1 active %2").arg(w->Tab_Layers.Count()).arg(w->Actif_Layer);
        state << QStringLiteral("views %1 layouts %2")
                     .arg(w->Views_stored.Count())
                     .arg(w->Layers_Layout.Count());
        state << QStringLiteral("undo %1 redo %2")
                     .arg(w->Array_UndoData.Count())
                     .arg(w->Array_RedoData.Count());
    }
    // The program's own windows on screen (a modeless one stays open after its command).
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (dynamic_cast<const Dialog_Window*>(top) != nullptr && top->isVisible())
            state << QStringLiteral("dialog ") + top->objectName();
    }
    const Tools_Palette& tools = *Module1::Palette_Outils;
    state << QStringLiteral("tool %1").arg(tools.Tool_Selected);
    for (int64_t i = 1; i <= tools.Dim_Copie; ++i)
        state << QStringLiteral("clipboard ") + tools.Liste_Copie(i)->Return_As_String();
    const auto palettes = Module1::Palettes_En_Ordre();
    for (std::size_t i = 0; i < palettes.size(); ++i) {
        if (const QWidget* palette = palettes[i])
            state << QStringLiteral("palette %1 %2").arg(i).arg(palette->isVisible());
    }
    for (const QPointer<QAction>& item : App().Menus->Bar->Items()) {
        if (item && item->isCheckable())
            state << QStringLiteral("mark %1 %2").arg(item->objectName()).arg(item->isChecked());
    }
    for (const vk::Ref<TFile>& recent : Module1::Tab_OpenRecent)
        state << QStringLiteral("recent ") + (recent ? recent->TAbsolutePath : QString());
    state << QStringLiteral("frame %1").arg(App().MDI_Frame->isVisible());
    return state;
}

// The name the user knows the item by: its text, after the title of its submenu when it sits in
// one ("Align > Left").
QString itemName(const QAction& item)
{
    const auto inMenu = [](const QAction& action) -> const QMenu* {
        for (QObject* holder : action.associatedObjects()) {
            if (const auto* menu = qobject_cast<const QMenu*>(holder))
                return menu;
        }
        return nullptr;
    };
    const QMenu* menu = inMenu(item);
    if (menu != nullptr && inMenu(*menu->menuAction()) != nullptr)
        return vk::MenuText(*menu->menuAction()) + QStringLiteral(" > ") + vk::MenuText(item);
    return vk::MenuText(item);
}

class MenuBarWalk : public vktest::RunningProgram {
protected:
    MenuBarWalk()
        : RunningProgram(0)
    {
    }

    void SetUp() override
    {
        // A drawing saved and closed: Open recent lists it.
        ui->answerFile(saved);
        ASSERT_TRUE(choose("SaveasVorkandafile"));
        ASSERT_EQ(ui->pendingAnswerCount(), 0);
        const QPointer<WDessin> first = drawings().first();
        ASSERT_TRUE(choose("CNewPlan"));
        first->close();
        settle();
        ASSERT_FALSE(first);
    }

    // A leaf of a menu, as the named menu that holds it and its position there, so that it is
    // found again in menus that a new start of the program made anew.
    struct Place {
        QString menu;
        int index;
        QAction* item() const
        {
            const QMenu* holder = App().Menus->Bar->Submenu(menu);
            return holder != nullptr ? holder->actions().value(index) : nullptr;
        }
    };
    // Every leaf of the bar's menu named `top` (of every menu when none is named), run-time
    // entries included, in menu order; Quit last, so that the walk does not go on in the program
    // it ends.
    static QList<Place> places(const QString& top)
    {
        QList<Place> list;
        std::function<void(QMenu*)> visit = [&](QMenu* menu) {
            Q_EMIT menu->aboutToShow();
            const QList<QAction*> items = menu->actions();
            for (int i = 0; i < items.size(); ++i) {
                if (items[i]->menu() != nullptr)
                    visit(items[i]->menu());
                else if (!items[i]->isSeparator())
                    list.append({ menu->objectName(), i });
            }
        };
        for (QAction* menu : App().Menus->Bar->actions()) {
            if (top.isEmpty() || menu->menu()->objectName() == top)
                visit(menu->menu());
        }
        std::stable_partition(
            list.begin(), list.end(), [](const Place& p) { return p.item() != App().Menus->FileQuit; });
        return list;
    }

    // A new drawing in front with three objects, two of them joined, the first two selected, the
    // rectangle in the object clipboard, one undo step and the arrow tool; one drawing behind it,
    // so that the front one can be closed without ending the program.
    void freshDrawing()
    {
        QList<QPointer<WDessin>> old;
        for (WDessin* window : drawings())
            old << window;
        ASSERT_TRUE(choose("CNewPlan"));
        for (int i = 0; i + 1 < old.size(); ++i) {
            if (old[i]) {
                old[i]->Fl_Fichiermodifie = false;
                old[i]->close();
            }
        }
        settle();
        WDessin& w = *Module1::Dessin_Courant;
        w.Add_Line(100, 100, 300, 100, 1, 0, false, false, false, 100);
        w.Add_Rect(100, 150, 250, 250, 1, 0, 0, false, 100, 100);
        w.Add_Line(300, 100, 400, 300, 1, 0, false, false, false, 100);
        w.Ordonne_Liste();
        w.Empile_Undo();
        w.Selectionne_Objet(2, true);
        ASSERT_TRUE(choose("EditCopy"));
        w.Selectionne_Objet(1, true);
        Module1::Palette_Outils->DoSelectTools(Tools_Palette::Outil_Fleche);
        settle();
    }

    // The program as a start leaves it when the one file it was given cannot be read: no drawing.
    void noDrawing()
    {
        if (drawings().isEmpty())
            return;
        stop();
        start({ saved + QStringLiteral(".missing") }, 0);
    }

    // Chooses every item that the menu `top` offers (every menu when none is named), each from
    // the state `prepare` makes; returns the names of the items chosen.
    QStringList walk(const std::function<void()>& prepare, const QString& top = {})
    {
        QStringList chosen;
        prepare();
        bool prepared = true;
        for (const Place& place : places(top)) {
            if (!prepared)
                prepare();
            prepared = true;
            QAction* item = place.item();
            if (item == nullptr || item->isSeparator() || item->menu() != nullptr)
                continue;
            const QString name = itemName(*item);
            const QStringList before = seen();
            const int64_t asked = ui->requests().size();
            const int64_t beeps = ui->beepCount();
            const int dismissedBefore = dismissed;
            // Choosing the front drawing's own Window-menu entry, or the tool in use, keeps it.
            const bool keeps = (Module1::Dessin_Courant && MWindows::Entree(*Module1::Dessin_Courant) == item)
                || (item == App().Menus->Bar->Item(QStringLiteral("Select_Arrow"))
                    && Module1::Palette_Outils->Tool_Selected == Tools_Palette::Outil_Fleche);
            if (!choose(*item))
                continue;
            chosen << name;
            prepared = false;
            SCOPED_TRACE(name.toStdString());

            QStringList messages;
            for (int64_t i = asked; i < ui->requests().size(); ++i) {
                if (ui->requests()[i].kind == vk::ScriptedUi::Kind::Message)
                    messages << ui->requests()[i].message.Message;
            }
            for (const QString& message : messages)
                EXPECT_FALSE(message.startsWith(QStringLiteral("Crash!"))) << message.toStdString();
            const QStringList after = seen();
            if (!keeps) {
                EXPECT_TRUE(after != before || ui->requests().size() > asked || ui->beepCount() > beeps
                    || dismissed > dismissedBefore)
                    << "did nothing and said nothing";
            }
        }
        return chosen;
    }

    QTemporaryDir documents;
    const QString saved = documents.filePath(QStringLiteral("walk.vrkd"));
};

// One menu of the bar, walked with a drawing in front: items it must offer, and how many of its
// items at least are chosen (the fonts' entries left out: they are as many as the machine has
// font families). Each menu walks in a test of its own, from a start of its own; the least
// counts add up to 152 of the 158 items that the menus offer with a drawing in front.
struct MenuPart {
    const char* menu;
    std::vector<const char*> named;
    int64_t atLeast;
};

void PrintTo(const MenuPart& part, std::ostream* out)
{
    *out << part.menu;
}

class MenuBarWalkInFront : public MenuBarWalk, public ::testing::WithParamInterface<MenuPart> { };

TEST_P(MenuBarWalkInFront, EveryItemDoesItsWork)
{
    const MenuPart& part = GetParam();
    const QStringList chosen = walk([this] { freshDrawing(); }, QString::fromLatin1(part.menu));
    for (const char* name : part.named)
        EXPECT_TRUE(chosen.contains(QString::fromUtf8(name))) << name << "\n" << text(chosen);
    const auto fixed = std::count_if(chosen.begin(), chosen.end(),
        [](const QString& name) { return !name.startsWith(QStringLiteral("Font > ")); });
    EXPECT_GE(fixed, part.atLeast) << text(chosen);
    // The program runs on: Quit, last of the File menu, asked about the changed drawing, and
    // the save that the question's default starts was given up.
    EXPECT_TRUE(App().MDI_Frame->isVisible());
    EXPECT_FALSE(Module1::Fl_Quitting);
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuBarWalkInFront,
    ::testing::Values(MenuPart { "MenuFile", { "Print...", "Quit" }, 17 },
        MenuPart { "MenuEdit", { "Undo" }, 17 }, MenuPart { "MenuAction", { "Align > Left", "Group" }, 40 },
        MenuPart { "ToolsMenu", {}, 39 }, MenuPart { "MenuText", {}, 20 }, MenuPart { "MenuViews", {}, 1 },
        MenuPart { "MenuWindows", { "Zoom in" }, 18 }),
    [](const ::testing::TestParamInfo<MenuPart>& info) { return std::string(info.param.menu); });

TEST_F(MenuBarWalk, EveryItemWithNoDrawingDoesItsWork)
{
    const QStringList chosen = walk([this] { noDrawing(); });
    for (const char* name : { "New > Plan", "Open...", "Preferences...", "Layers/Pages...", "Quit" })
        EXPECT_TRUE(chosen.contains(QString::fromUtf8(name))) << name << "\n" << text(chosen);
    EXPECT_FALSE(chosen.contains(QStringLiteral("Page SetUp..."))) << "nothing to set up without a drawing";
}

} // namespace
