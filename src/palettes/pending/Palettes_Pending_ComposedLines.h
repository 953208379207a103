#pragma once

// PENDING (composed lines): a stand-in for the composed-lines palette, until the palette window
// itself is built (its list of styles, editor and the choice that selects tool -10). It is an empty
// window holding the style chosen, which the composed-line tool reads at its press and the tools
// palette resets.

#include "palettes/pending/Palettes_Pending_Window.h"
#include "platform/base/Ref.h"

#include <cstdint>

class Composed_Lines : public Palette_En_Attente {
public:
    // Index of the chosen composed-line style; -1 when none.
    int64_t getSelectedCL() const { return SelectedCL; }
    int64_t SelectedCL = -1;
};

namespace Module1 {
// The one composed-lines palette; nil until it is made.
inline vk::Ref<Composed_Lines> Palette_ComposedLines;
} // namespace Module1

namespace Voisins_Outils {
// PENDING: makes a style the chosen one (-1: none). The stand-in keeps the choice only. Witness:
// "Composed_Lines.setSelectedCL:<n>".
void ComposedLines_setSelectedCL(int64_t style);
} // namespace Voisins_Outils
