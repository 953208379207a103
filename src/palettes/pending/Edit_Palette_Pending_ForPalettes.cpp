#include "palettes/pending/Edit_Palette_Pending_ForPalettes.h"

namespace Module1 {

// PENDING (snap palettes): Attir_Palette.KeyPressed switches a snap mode for g, c, e, i, p, t.
void Touche_Palette_Attir(const QString&) { }

} // namespace Module1
