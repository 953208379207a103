#pragma once

// Menu items whose pictures show at their own size.
//
// Qt's menus fit an item's icon into a small square (16 x 16 with the usual styles), so a 120 x 20
// dash swatch or a 50 x 20 colour swatch would shrink to a sliver. SetMenuPicture gives an item of
// a menu its picture and installs, on that menu only, a style that
// - shows each such picture at the picture's own device-independent size (a picture with twice
//   the pixels and a device pixel ratio of 2 shows at half its pixel size, sharp on a 2x screen),
//   centred vertically in a row at least as tall as the picture;
// - keeps one picture column as wide as the widest picture, after the check column when the menu
//   has items that can be checked, and starts every item's text after it;
// - draws a checked item's check mark in the check column and a disabled item's picture greyed,
//   as the base style would an icon.
// Everything else (background, highlight, text, shortcuts, submenu arrows, keyboard and mouse
// handling) stays the base style's and QMenu's: the items are ordinary QActions. The base is the
// application's style as it is when the menu gets its first picture.

#include <QPixmap>

class QAction;
class QMenu;

namespace vk {

// Gives `item`, an item of `menu`, `picture` as its icon, shown at the picture's own size.
void SetMenuPicture(QMenu& menu, QAction& item, const QPixmap& picture);

// The picture SetMenuPicture gave `item`, with its own size; null when it has none.
QPixmap MenuPicture(const QAction& item);

// Adds to `menu` an item with `picture` at its own size, then `text` (which may be empty).
QAction* AddMenuPicture(QMenu& menu, const QPixmap& picture, const QString& text = QString());

} // namespace vk
