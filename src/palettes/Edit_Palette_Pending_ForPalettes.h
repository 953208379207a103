#pragma once

// Keys that a palette hands on while no drawing window is open.

#include <QString>

namespace Module1 {
// The snap palette's letter shortcuts.
void Touche_Palette_Attir(const QString& key);
// The tools palette's shortcuts.
void Touche_Palette_Outils(const QString& key);
} // namespace Module1

namespace Module1 {
// The Text > Font menu rebuilt from Liste_Fonts_Menu: item i applies element i.
void Reconstruit_Menu_Polices();
} // namespace Module1
