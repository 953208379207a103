#pragma once

// The palettes' one instance each, made at start-up and released before the application ends.
// Each palette's window is its global (Module1::Palette_Outils …); nil until it is made.

#include <array>
#include <cstddef>

class QWidget;
class Vorkanda;

namespace Module1 {

inline constexpr std::size_t Nb_Palettes = 12;

// The windows of the twelve palettes, read from their globals, in the order in which the
// program's deactivation hides them and its closing closes them: text, attributes, mouse
// position, layers, snap, tools, edit, scripts, compact snap, compact layers, library, composed
// lines. A palette not made yet (early in start-up) is nil.
std::array<QWidget*, Nb_Palettes> Palettes_En_Ordre();

// Makes the palettes, one instance each, in their order of making, each in its global, taken into
// the frame, which keeps it above itself. Range_Palettes places them.
void Cree_Palettes(Vorkanda& app);

// Makes the composed-line styles palette, taken into the frame.
void Cree_Palette_ComposedLines(Vorkanda& app);

// Places the palettes once all are made, each at the size it opens out to. A palette keeps the
// place the preferences kept while it can be reached there, moved in to lie wholly inside the
// screen's free area. At a first start, and for a kept place that no screen shows any more, the
// palettes that show stand in columns beside the drawing area (Colonnes_Palettes), and at a first
// start the drawing windows take what the columns leave (Place_Dessins). A palette that finds no
// room there at a first start stays hidden, its Window-menu item without a check mark, rather
// than cover the drawing or another palette; one at a later start opens inside the free area.
void Range_Palettes(Vorkanda& app);

// Clears the Window-menu check mark of every palette that has no window once start-up has made
// them all (one that could not be made), so that the menu never says a palette is shown that does
// not exist.
void Decoche_Palettes_Absentes(Vorkanda& app);

// Releases every palette, whoever made it. Palettes are windows: they must go while the
// application object still runs, never with the program's static data after it.
void Libere_Palettes();

} // namespace Module1
