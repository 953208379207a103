/*
 * Answers menu requests made through the appmenus::Door interface, looking the items up afresh at
 * each call instead of keeping pointers to them. Two routes lead there: the palette items and the
 * Window menu go through App() and its Menus, the lookups by name through the existing menu bar.
 * Neither route makes a bar, so callers must expect null or an empty list when there is none.
 */
#include "app/menus/ApplicationMenuDoor.h"

#include "app/Vorkanda.h"
#include "app/menus/Menu.h"
#include "app/menus/Module1_FontMenu.h"
#include "app/menus/Vorkanda_MenuBar.h"
#include "common/AppMenus.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"

#include <QMenu>

namespace {

using appmenus::WindowItem;

// The application's menu bar while there is an application: the bar's items go with the frame
// window, which the application deletes after it has stopped answering App().
Vorkanda_MenuBar* ApplicationMenus()
{
    try {
        return App().Menus.get();
    } catch (const vk::NilObjectException&) {
        return nullptr;
    }
}

// Gives a pointer to member, not an item, so the choice needs no menu bar: kSnap gives
// WindowsAttirances, which FindWindowItem then reads from the current bar.
QAction* Vorkanda_MenuBar::*MemberOf(WindowItem item)
{
    switch (item) {
    case WindowItem::kTools:
        return &Vorkanda_MenuBar::WindowsTools;
    case WindowItem::kAttributes:
        return &Vorkanda_MenuBar::WindowAttribut;
    case WindowItem::kEdit:
        return &Vorkanda_MenuBar::WindowsEdit;
    case WindowItem::kSnap:
        return &Vorkanda_MenuBar::WindowsAttirances;
    case WindowItem::kMousePosition:
        return &Vorkanda_MenuBar::WindowsMouseposition;
    case WindowItem::kLayers:
        return &Vorkanda_MenuBar::WindowsLayers;
    case WindowItem::kScripts:
        return &Vorkanda_MenuBar::WindowScript;
    case WindowItem::kText:
        return &Vorkanda_MenuBar::WindowsText;
    case WindowItem::kComposedLines:
        return &Vorkanda_MenuBar::WindowsComposedLines;
    case WindowItem::kLibrary:
        return &Vorkanda_MenuBar::WindowsLibrary;
    case WindowItem::kCommandLine:
        return &Vorkanda_MenuBar::WindowsCommandLine;
    }
    // Reached by a value that no case lists; FindWindowItem turns this null into "no item".
    return nullptr;
}

class ApplicationDoor final : public appmenus::Door {
public:
    QAction* FindWindowItem(WindowItem item) override
    {
        QAction* Vorkanda_MenuBar::*member = MemberOf(item);
        Vorkanda_MenuBar* menus = ApplicationMenus();
        return menus != nullptr && member != nullptr ? menus->*member : nullptr;
    }

    QMenu* WindowMenu() override
    {
        Vorkanda_MenuBar* menus = ApplicationMenus();
        return menus != nullptr && menus->Bar != nullptr ? menus->Bar->Submenu(QStringLiteral("MenuWindows"))
                                                         : nullptr;
    }

    // Unlike FindSubmenu, this throws NilObjectException when there is no bar; with one, an
    // unknown name or an item that no widget holds gives null.
    QAction* FindItem(const QString& name) override { return Menu_Item(name); }

    QMenu* FindSubmenu(const QString& name) override
    {
        const Menu* bar = ExistingMenuBar();
        return bar != nullptr ? bar->Submenu(name) : nullptr;
    }

    QMenuBar* Bar() override { return ExistingMenuBar(); }

    QList<QAction*> NamedItems() override
    {
        QList<QAction*> items;
        if (const Menu* bar = ExistingMenuBar()) {
            for (const QPointer<QAction>& item : bar->Items()) {
                // A QPointer turns null once its item is deleted, so the result can be shorter
                // than the bar's own list.
                if (item != nullptr)
                    items.append(item.data());
            }
        }
        return items;
    }

    void Refresh() override
    {
        // A call made during a refresh does nothing, as Menu::Refresh does not nest.
        if (Menu* bar = ExistingMenuBar())
            vk::guardEvent(QStringLiteral("App1:MenuSelected"), [bar] { bar->Refresh(); });
    }

    void RebuildFontMenu() override { Module1::Reconstruit_Menu_Polices(); }
};

} // namespace

appmenus::Door& ApplicationMenuDoor()
{
    // Made at the first call and without state of its own, so it can outlast a menu bar.
    static ApplicationDoor door;
    return door;
}
