/*
 * Fills the font submenu from Liste_Fonts_Menu; both functions do nothing when there is no
 * application or no menu bar object.
 */
#include "app/menus/Module1_FontMenu.h"

#include "app/menus/Menu_ItemClasses.h"
#include "app/Vorkanda.h"
#include "app/menus/Vorkanda_MenuBar.h"
#include "common/Module1_Globals.h"
#include "platform/base/Exceptions.h"

#include <QMenu>

namespace {

QMenu* Menu_Polices()
{
    // Without the application (windows made on their own) there is no menu bar to fill.
    try {
        Vorkanda& app = App();
        return app.Menus ? app.Menus->TextFont : nullptr;
    } catch (const vk::NilObjectException&) {
        return nullptr;
    }
}

} // namespace

namespace Module1 {

void Ajoute_Menu_Polices()
{
    QMenu* menu = Menu_Polices();
    if (menu == nullptr)
        return;
    // LastIndex() is itself a valid position. The menu is the parent of each entry and so owns it.
    for (int64_t i = 0; i <= Liste_Fonts_Menu.LastIndex(); ++i) {
        auto* item = new FontFontName(Liste_Fonts_Menu(i), menu);
        item->mIndex = i;
        menu->addAction(item);
    }
}

void Reconstruit_Menu_Polices()
{
    QMenu* menu = Menu_Polices();
    if (menu == nullptr)
        return;
    // A copy of the list, so removals do not disturb the loop.
    const QList<QAction*> old = menu->actions();
    for (qsizetype k = old.size() - 1; k >= 0; --k) {
        menu->removeAction(old.at(k));
        // removeAction does not delete the entry; deleteLater waits for the event loop, so an
        // entry still sending a signal survives it.
        old.at(k)->deleteLater();
    }
    Ajoute_Menu_Polices();
}

} // namespace Module1
