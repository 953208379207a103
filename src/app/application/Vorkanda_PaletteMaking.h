#pragma once

// The palettes' one instance each, made at start-up and released before the application ends.

class QWidget;
class Vorkanda;

namespace Module1 {

// Makes the palettes, one instance each, in their order of making, and files each window in
// its slot of the application's palette table. Each palette is taken into the frame, which keeps
// it above itself, and opens at its place: one kept by the preferences while the palette can be
// reached there, else a place inside a screen's available area below the frame's menu bar.
void Cree_Palettes(Vorkanda& app);

// PENDING (palettes not built yet): clears the Window-menu check mark of every palette that has
// no window once start-up has made them all, so that the menu never says a palette is shown that
// does not exist. Goes when every palette is built.
void Decoche_Palettes_Absentes(Vorkanda& app);

// Shows or hides a palette. While the program starts, a palette to show waits: it comes on
// screen when start-up ends, with the layout and values the first drawing gave it, and is never
// seen half made.
void Montre_Palette(QWidget& palette, bool visible);

// Marks the program's start-up for as long as it lives; at its end the palettes whose showing
// waited come on screen (those hidden meanwhile stay hidden).
class Demarrage_Palettes {
public:
    Demarrage_Palettes();
    ~Demarrage_Palettes();
    Demarrage_Palettes(const Demarrage_Palettes&) = delete;
    Demarrage_Palettes& operator=(const Demarrage_Palettes&) = delete;
};

// Releases every palette made by Cree_Palettes. Palettes are windows: they must go while the
// application object still runs, never with the program's static data after it.
void Libere_Palettes();

} // namespace Module1
