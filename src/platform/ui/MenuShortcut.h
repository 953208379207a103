#pragma once

// The shortcut keys of menu items, as the program writes them.

#include <QKeySequence>
#include <QString>

class QAction;

namespace vk {

// The key sequence of a shortcut text. Words and key may be joined by "+" or "-" ("Ctrl+Shift+P",
// "Shift-Left", "Alt-Ctrl1"); "Ctrl++" and "Ctrl+-" name the plus and minus keys. A text that is
// a bare digit names Ctrl with that digit: a bare digit would be taken from the canvas, which
// reads digits as typed values.
QKeySequence MenuShortcut(const QString& text);
// Gives the item the shortcut of that text, active in every window of the program (palettes
// included); the text is kept as the item's "ShortcutText" property.
void SetMenuShortcut(QAction* item, const QString& text);

} // namespace vk
