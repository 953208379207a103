#pragma once

// PENDING (symbol library): a stand-in for the symbol library palette, until the palette itself
// is built (its browser, preview and the drag of a symbol). It has what the drop of a symbol on a
// drawing reads; its life is that of every stand-in window (Pending_Window_Machinery.h). The
// symbol library replaces this header.

#include "dialogs/pending/Pending_Window_Machinery.h"

// The symbol library palette: "Put at the scale" and the shown symbol's scale. The hidden window
// that holds the library drawing is WDessin_Pending::Library_WDessin, which the drop reads too.
class Pallet_Library : public ToolOption_Window_Pending<Pallet_Library> {
public:
    Pending_CheckBox CheckBox1;
    Pending_TextField Label3;
};
