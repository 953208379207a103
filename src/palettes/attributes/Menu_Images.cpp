/*
 * Collects rows of picture, text and tag, then shows them through vk::ui() in the order added.
 */
#include "palettes/attributes/Menu_Images.h"

void Menu_Images::Ajoute(int64_t tag, const QPixmap& picture, const QString& text)
{
    vk::MenuRow row;
    row.Text = text;
    row.Tag = tag;
    row.Picture = picture;
    mRows.append(std::move(row));
}

std::optional<int64_t> Menu_Images::PopUp()
{
    return vk::ui().popUpMenu(mRows);
}
