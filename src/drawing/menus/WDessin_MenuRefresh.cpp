// The drawing window's changes that bring the menu items' enabled states up to date at once, so
// that a menu shortcut pressed next acts on the new state.

#include "drawing/WDessin.h"

#include "common/AppMenus.h"
#include "drawing/selection/WDessin_SelectionSupport.h"

void Selection::RefreshMenuBar()
{
    appmenus::Refresh();
}

void WDessin::Rafraichit_Menus_Undo()
{
    appmenus::Refresh();
}
