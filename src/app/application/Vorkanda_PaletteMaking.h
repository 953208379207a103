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

// Makes the palettes, one instance each, in their order of making, each in its global. Each
// palette is taken into the frame, which keeps it above itself, and opens at its place: one kept
// by the preferences while the palette can be reached there, else a place inside a screen's
// available area below the frame's menu bar. The built-in places of a first start move down
// together until the highest is below the menus, so that none comes to cover another.
void Cree_Palettes(Vorkanda& app);

// Makes the composed-line styles palette, taken into the frame and placed as the others are.
void Cree_Palette_ComposedLines(Vorkanda& app);

// Clears the Window-menu check mark of every palette that has no window once start-up has made
// them all (one that could not be made), so that the menu never says a palette is shown that does
// not exist.
void Decoche_Palettes_Absentes(Vorkanda& app);

// Shows or hides a palette. While the program starts, a palette to show waits: it comes on
// screen when start-up ends, with the layout and values the first drawing gave it, and is never
// seen half made.
void Montre_Palette(QWidget& palette, bool visible);
// The same for a palette that may not be made: nothing for nil.
void Montre_Palette(QWidget* palette, bool visible = true);

// Marks the program's start-up for as long as it lives; at its end the palettes whose showing
// waited come on screen (those hidden meanwhile stay hidden).
class Demarrage_Palettes {
public:
    Demarrage_Palettes();
    ~Demarrage_Palettes();
    Demarrage_Palettes(const Demarrage_Palettes&) = delete;
    Demarrage_Palettes& operator=(const Demarrage_Palettes&) = delete;
};

// Releases every palette, whoever made it. Palettes are windows: they must go while the
// application object still runs, never with the program's static data after it.
void Libere_Palettes();

} // namespace Module1
