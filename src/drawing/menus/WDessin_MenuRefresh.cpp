// The drawing window's changes that bring the menu items' enabled states up to date at once, so
// that a menu shortcut pressed next acts on the new state.

#include "app/menus/Menu.h"
#include "drawing/WDessin.h"
#include "drawing/selection/WDessin_SelectionSupport.h"

void Selection::RefreshMenuBar()
{
    Menu_Refresh();
}

void WDessin::Rafraichit_Menus_Undo()
{
    Menu_Refresh();
}
