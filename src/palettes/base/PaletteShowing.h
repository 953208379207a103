#pragma once

// The palettes' showing and hiding, for the whole run: while the program starts, the showing
// waits.

class QWidget;

namespace Module1 {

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

} // namespace Module1
