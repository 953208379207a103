#pragma once

// The Text > Font submenu: one FontFontName entry per font of Module1::Liste_Fonts_Menu, in list
// order, each with its position in the list as mIndex.

namespace Module1 {
// Appends the entries of the whole list to the submenu (start-up, after the preferences).
void Ajoute_Menu_Polices();
// Removes every entry of the submenu, then appends the list anew (the fonts window's OK).
void Reconstruit_Menu_Polices();
} // namespace Module1
