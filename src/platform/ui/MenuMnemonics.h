#pragma once

// The letters that menu items underline, as on the other programs of a Linux desktop: typed in
// an open menu, a letter chooses the item that underlines it (or opens its submenu); Alt with
// the letter of a menu-bar title opens that menu.
//
// Qt reads the letter from the item's text, where "&" stands before it ("&Open", "Save &as";
// "&&" is a "&" of the text itself). That mark is how the menu shows the item, not its name: the
// program, its scripts and its tests know an item by its text without the mark (MenuText), and
// compare texts of menu items only through it.

#include <QList>
#include <QSet>
#include <QString>

class QAction;

namespace vk {

// The text an item is known by: `shown` without the mark of its letter ("Save &as" is "Save as",
// "R&&D" is "R&D").
QString MenuText(const QString& shown);
// The same for an item, or a submenu's title through its menu action.
QString MenuText(const QAction& item);
// The place in MenuText(shown) of the letter that `shown` underlines, or -1 when it has none.
qsizetype MnemonicPlace(const QString& shown);
// The text to show for `text` underlining its letter at `place` (-1: none); a "&" of the text
// itself is doubled, so that it shows as it is.
QString WithMnemonic(const QString& text, qsizetype place);
// The letter `shown` underlines, in lower case, or a null QChar.
QChar MnemonicLetter(const QString& shown);

// Gives each of `items` that underlines no letter yet one that no other item of `items` and
// nothing of `taken` (lower-case letters) holds: the first letter of one of its words when one is
// free, else any letter of it. An item whose letters are all taken stays without one. Items that
// underline a letter already keep it.
void PoseMnemonics(const QList<QAction*>& items, QSet<QChar> taken = {});

} // namespace vk
