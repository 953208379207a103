#pragma once

// The built-in resource tables and settings, given at start-up by Vorkanda::Init_Defaut before
// the preferences file is read. Each step fills its tables in place; the tables keep their
// sizes.

#include <cstdint>

namespace Defauts {

inline constexpr int64_t Nb_Textures_Defaut = 36;

// The 10 dash patterns, the 16 arrow heads and the 20 hatches: a fresh object in every slot.
void Remplit_Pointilles();
void Remplit_Fleches();
void Remplit_Hachures();
// The 36 textures: all slots are made first, then filled in index order.
void Remplit_Textures();
// Appends the 8 built-in composed-line styles to Tab_ComposedLines.
void Ajoute_ComposedLines();

} // namespace Defauts
