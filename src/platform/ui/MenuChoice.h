#pragma once

// Menus that the program builds as a QMenu (copies of the menu bar's menus, the canvas's
// right-click menu) pop up through vk::ui() as any other pop-up menu: their items become rows
// tagged by their place, and the item chosen comes back.

#include "platform/ui/Ui.h"

#include <QList>
#include <QPoint>

#include <optional>

class QAction;
class QMenu;

namespace vk {

// The rows of `menu`, submenus included; each row's tag is the index of its item in `items`.
QList<MenuRow> menuRows(const QMenu& menu, QList<QAction*>& items);

// Pops up `menu` through vk::ui() and gives the item chosen, null when the user dismissed it.
// The item chosen is triggered first, as a menu triggers it.
QAction* chooseFromMenu(const QMenu& menu, std::optional<QPoint> where = std::nullopt);

} // namespace vk
