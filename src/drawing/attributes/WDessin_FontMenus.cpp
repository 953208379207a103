// The check marks of the Text menu's Font, Size and Style submenus: the font, size, style and
// alignment of the text that stands last in the selection, or the drawing's default font and
// size when no text is selected. All drawing windows share the menu bar, so the marks show the
// window that set them last.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "model/texts/Objet_String.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"

#include <QAction>
#include <QMenu>

namespace {

QList<QAction*> itemsOf(QAction* submenu)
{
    return submenu != nullptr && submenu->menu() != nullptr ? submenu->menu()->actions() : QList<QAction*>();
}

void mark(const QList<QAction*>& items, qsizetype position, bool on)
{
    if (position < 0 || position >= items.size())
        return;
    items[position]->setCheckable(true);
    items[position]->setChecked(on);
}

// Marks the first of the items whose text equals the name, letter case ignored.
void markName(const QList<QAction*>& items, const QString& name)
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i]->text().compare(name, Qt::CaseInsensitive) == 0) {
            mark(items, i, true);
            return;
        }
    }
}

// Marks the first of the nine size items whose number equals the size; false when none does.
bool markSize(const QList<QAction*>& items, double size)
{
    for (qsizetype i = 0; i <= 8 && i < items.size(); ++i) {
        if (vk::Val(items[i]->text()) == size) {
            mark(items, i, true);
            return true;
        }
    }
    return false;
}

} // namespace

void WDessin::Update_Menus_Font()
{
    try {
        const QList<QAction*> fonts = itemsOf(TextFont());
        const QList<QAction*> sizes = itemsOf(TextSize());
        const QList<QAction*> styles = itemsOf(TextStyle());
        for (qsizetype i = 0; i < fonts.size(); ++i)
            mark(fonts, i, false);
        for (qsizetype i = 0; i <= 8; ++i)
            mark(sizes, i, false);
        for (qsizetype i : { 0, 1, 2, 3, 5, 6, 7 })
            mark(styles, i, false);

        const Objet_String* text = nullptr;
        for (int64_t p = NbSelected; p >= 1 && text == nullptr; --p) {
            const int64_t index = Liste_Selected(p);
            if (index <= Dim_Liste)
                text = dynamic_cast<const Objet_String*>(Liste_Objet(index).get());
        }

        if (text == nullptr) {
            markName(fonts, w_Data_Prefs->s_DFName);
            markSize(sizes, static_cast<double>(w_Data_Prefs->s_DFSize));
            mark(styles, 0, true);
            mark(styles, 5, true);
            return;
        }
        markName(fonts, text->mFont);
        mark(sizes, 9, true);
        if (markSize(sizes, text->Ep_Trait))
            mark(sizes, 9, false);
        // Bold adds 2, italic 3, underline 4.
        switch (text->Option1) {
        case 2:
            mark(styles, 1, true);
            break;
        case 3:
            mark(styles, 2, true);
            break;
        case 4:
            mark(styles, 3, true);
            break;
        case 5:
            mark(styles, 1, true);
            mark(styles, 2, true);
            break;
        case 6:
            mark(styles, 1, true);
            mark(styles, 3, true);
            break;
        case 7:
            mark(styles, 2, true);
            mark(styles, 3, true);
            break;
        case 9:
            mark(styles, 1, true);
            mark(styles, 2, true);
            mark(styles, 3, true);
            break;
        default:
            mark(styles, 0, true);
            break;
        }
        // An alignment outside left, centre and right marks none.
        if (text->Option2 >= 0 && text->Option2 <= 2)
            mark(styles, 5 + text->Option2, true);
    }
    VK_CATCH("WDessin:Update_Menus_Font")
}
