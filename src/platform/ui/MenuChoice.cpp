/*
 * Turns a QMenu into rows for vk::ui() and maps the answer back to the QAction behind it. menuRows
 * walks the menu and its submenus depth first and appends the choosable items to one shared list.
 * chooseFromMenu holds that list for a single pop-up, so a row's tag means nothing once it
 * returns.
 */
#include "platform/ui/MenuChoice.h"

#include "platform/ui/MenuMnemonics.h"
#include "platform/ui/MenuPictures.h"

#include <QAction>
#include <QIcon>
#include <QMenu>

namespace vk {

QList<MenuRow> menuRows(const QMenu& menu, QList<QAction*>& items)
{
    QList<MenuRow> rows;
    for (QAction* item : menu.actions()) {
        if (!item->isVisible())
            continue;
        if (item->isSeparator()) {
            rows.append(MenuRow::separator());
            continue;
        }
        MenuRow row;
        row.Text = MenuText(*item);
        row.Mnemonic = MnemonicPlace(item->text());
        row.Enabled = item->isEnabled();
        row.Checked = item->isCheckable() && item->isChecked();
        row.Picture = MenuPicture(*item);
        if (const QIcon icon = item->icon(); row.Picture.isNull() && !icon.isNull())
            row.Picture = icon.pixmap(icon.availableSizes().value(0, QSize(16, 16)));
        if (const QMenu* submenu = item->menu()) {
            row.Submenu = menuRows(*submenu, items);
            // An empty submenu still shows, as a row that cannot be chosen.
            if (row.Submenu.isEmpty()) {
                row.Enabled = false;
                row.Tag = -1;
            }
        } else {
            // Read before the append, so the tag is the index the item is about to get: 2 when two
            // are listed. Submenus fill the same list, which keeps tags unique over the whole
            // tree.
            row.Tag = items.size();
            items.append(item);
        }
        rows.append(std::move(row));
    }
    return rows;
}

QAction* chooseFromMenu(const QMenu& menu, std::optional<QPoint> where)
{
    QList<QAction*> items;
    const QList<MenuRow> rows = menuRows(menu, items);
    const std::optional<int64_t> chosen = ui().popUpMenu(rows, where);
    // The range test also rejects the -1 of an empty submenu's row.
    if (!chosen || *chosen < 0 || *chosen >= items.size())
        return nullptr;
    QAction* item = items[static_cast<qsizetype>(*chosen)];
    item->trigger();
    return item;
}

} // namespace vk
