#pragma once

// The door from the drawing window, the palettes and the dialogs to the application's one menu
// bar: the Window menu's check marks, the items and submenus the window fills and enables, the
// refresh of the items' enabled states and the Text > Font submenu. The application opens the
// door with its menu bar and closes it with it (app/menus/ApplicationMenuDoor.cpp). While the
// door is closed (a test that makes a window without the application), the functions below
// answer null, false or an empty list and do nothing, but FindItem, which throws as the menu
// bar's lookup does without a bar.

#include <QList>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

namespace appmenus {

// The Window menu's checkable items: each check mark says whether its window is shown.
enum class WindowItem {
    kTools,
    kAttributes,
    kEdit,
    kSnap,
    kMousePosition,
    kLayers,
    kScripts,
    kText,
    kComposedLines,
    kLibrary,
    kCommandLine,
};

// What the application's menu bar answers; each answer null while the bar is not there.
class Door {
public:
    virtual QAction* FindWindowItem(WindowItem item) = 0;
    // The Window menu, which lists the drawing windows after its fixed items.
    virtual QMenu* WindowMenu() = 0;
    // The bar's item of that exact name, or null when the bar holds none; NilObjectException
    // when there is no bar.
    virtual QAction* FindItem(const QString& name) = 0;
    // The submenu that the named item opens.
    virtual QMenu* FindSubmenu(const QString& name) = 0;
    virtual QMenuBar* Bar() = 0;
    // Every named item of the bar, in the order in which the bar was built.
    virtual QList<QAction*> NamedItems() = 0;
    // Brings the enabled states of the bar's items up to date, errors reported as the bar's.
    virtual void Refresh() = 0;
    // Fills the Text > Font submenu anew from the list of menu fonts.
    virtual void RebuildFontMenu() = 0;

protected:
    ~Door() = default;
};

// The application's door opens with its menu bar and closes with it; closing a door that is not
// the open one leaves the open one.
void Open(Door& door);
void Close(const Door& door);

QAction* FindWindowItem(WindowItem item);
// Whether the item carries its check mark.
bool IsChecked(WindowItem item);
QMenu* WindowMenu();
QAction* FindItem(const QString& name);
QMenu* FindSubmenu(const QString& name);
QMenuBar* Bar();
QList<QAction*> NamedItems();
void RebuildFontMenu();

// Brings the items' enabled states up to date at once (a menu shortcut pressed next acts on the
// new state), or when the outermost RefreshBatch ends while one is held.
void Refresh();

// Held while one command changes the selection many times (a replacement in every text): the
// refreshes asked for meanwhile become one, when the outermost batch ends.
class RefreshBatch {
public:
    RefreshBatch();
    ~RefreshBatch();
    RefreshBatch(const RefreshBatch&) = delete;
    RefreshBatch& operator=(const RefreshBatch&) = delete;
};

} // namespace appmenus
