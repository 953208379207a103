#pragma once

// What the preferences reader needs of subsystems not built yet (see the .cpp).

#include <QString>

#include <cstdint>

class QAction;
class QMenu;
class Vorkanda;

// Runs the steps after the preferences file: font menu, palettes, unit checks.
void Apres_Preferences(Vorkanda& app, bool fileRead);

namespace Module1 {
// PENDING (menu bar: FontFontName items): appends an item for the font to Text > Font.
QAction* Nouvel_Item_Police(Vorkanda& app, const QString& font);
// PENDING (symbol library): makes the library palette.
void Cree_Library(Vorkanda& app);
// PENDING (layers window): shows the compact layers window in place of the full one.
void Minimise_Layers(Vorkanda& app);
// PENDING (command line): shows the command-line window.
void Montre_Command_Line();
// PENDING (menu-item classes: MOpenRecent): appends an Open Recent item standing for `index`
// (a slot of the list, -1 nothing, -2 erase the list, -3 the number of files).
QAction* Nouvel_Item_OpenRecent(QMenu& menu, const QString& text, int64_t index);
// PENDING (menu-item classes: MOpenRecent's selection handler): carries out the chosen item.
void OpenRecent_Choisi(int64_t index);
} // namespace Module1
