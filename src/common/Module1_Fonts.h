#pragma once

// The installed font lists of module Module1: Liste_Fonts, the installed families, built once at
// start-up, and Font_Exists, which tells whether a family is among those the font menus offer
// (Liste_Fonts_Menu).

#include <QStringList>

namespace Module1 {

// What a list of installed font names holds: one name per family, or one name per face (a
// family's faces following the family's own name: "Arial", "Arial Bold", "Arial Black").
enum class Niveau_Noms_Polices { Familles, Faces };

// Lists the installed font families in Liste_Fonts, in place of what it held, sorted with letter
// case ignored. The system's font database already gives families, which go in as they are.
void Init_Liste_Fonts();

// The same from a given list of installed names, in the system's order. Families go in as they
// are. Faces are folded into their family: a name that begins with the family listed last (case
// respected) is a face of it and is skipped, unless its last word is "Next", "New" or "Neue"
// (case ignored), which makes it a family of its own ("Courier New" after "Courier").
void Init_Liste_Fonts(const QStringList& installedNames, Niveau_Noms_Polices level);

// True when the name is in Liste_Fonts_Menu, letter case ignored.
bool Font_Exists(const QString& name);

} // namespace Module1
