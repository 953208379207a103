#pragma once

// What the preferences reader needs of subsystems not built yet (see the .cpp).

#include <QString>

#include <cstdint>

class Vorkanda;

// Runs the steps after the preferences file: font menu, palettes, unit checks.
void Apres_Preferences(Vorkanda& app);

namespace Module1 {
// PENDING (symbol library): makes the library palette.
void Cree_Library(Vorkanda& app);
// PENDING (layers window): shows the compact layers window in place of the full one.
void Minimise_Layers(Vorkanda& app);
// PENDING (command line): shows the command-line window.
void Montre_Command_Line();
} // namespace Module1
