#include "palettes/Edit_Palette_Pending_ForPalettes.h"

#include "app/Vorkanda.h"
#include "app/Vorkanda_MenuBar.h"
#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "platform/Exceptions.h"

#include <QAction>
#include <QMenu>

namespace Module1 {

// PENDING (snap palettes): Attir_Palette.KeyPressed switches a snap mode for g, c, e, i, p, t.
void Touche_Palette_Attir(const QString&) { }

// PENDING (tools palette): Tools_Palette.KeyPressed selects the tool of a shortcut letter.
void Touche_Palette_Outils(const QString&) { }

// PENDING (menu-item classes): the items become FontFontName items with their mIndex; until then
// plain items carry the index as their data.
void Reconstruit_Menu_Polices()
{
    QMenu* menu = nullptr;
    try {
        menu = App().Menus ? App().Menus->TextFont : nullptr;
    } catch (const vk::NilObjectException&) {
    }
    if (menu == nullptr)
        return;
    menu->clear();
    for (int64_t i = 0; i <= Liste_Fonts_Menu.LastIndex(); ++i) {
        QAction* item = menu->addAction(Liste_Fonts_Menu(i));
        item->setData(QVariant::fromValue<qlonglong>(i));
        QObject::connect(item, &QAction::triggered, item, [i] {
            // An item never applies past the end of a list shortened meanwhile.
            if (Dessin_Courant && i <= Liste_Fonts_Menu.LastIndex())
                Dessin_Courant->DoFontFontName(i);
        });
    }
}

} // namespace Module1
