#include "palettes/Edit_Palette_Pending_ForPalettes.h"

namespace Module1 {

// PENDING (snap palettes): Attir_Palette.KeyPressed switches a snap mode for g, c, e, i, p, t.
void Touche_Palette_Attir(const QString&) { }

// PENDING (tools palette): Tools_Palette.KeyPressed selects the tool of a shortcut letter.
void Touche_Palette_Outils(const QString&) { }

} // namespace Module1
