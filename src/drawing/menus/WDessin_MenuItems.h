#pragma once

// The items of the shared menu bar that the drawing window's events read, and their check marks.

class QAction;
class Vorkanda_MenuBar;

namespace WDessin_Menus {

// An item of the shared menu bar; null without the application or its menu bar.
QAction* Item(QAction* Vorkanda_MenuBar::*item);
// Whether that item carries its check mark; false without it.
bool Coche(QAction* Vorkanda_MenuBar::*item);

} // namespace WDessin_Menus
