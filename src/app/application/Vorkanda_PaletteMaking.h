#pragma once

// The palettes' one instance each, made at start-up and released before the application ends.

class Vorkanda;

namespace Module1 {

// Makes the palettes, one instance each, in their order of making, and files each window in
// its slot of the application's palette table.
void Cree_Palettes(Vorkanda& app);

// PENDING (palettes not built yet): clears the Window-menu check mark of every palette that has
// no window once start-up has made them all, so that the menu never says a palette is shown that
// does not exist. Goes when every palette is built.
void Decoche_Palettes_Absentes(Vorkanda& app);

// Releases every palette made by Cree_Palettes. Palettes are windows: they must go while the
// application object still runs, never with the program's static data after it.
void Libere_Palettes();

} // namespace Module1
