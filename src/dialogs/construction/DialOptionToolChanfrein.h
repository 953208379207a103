#pragma once

// The chamfer tool's option window: what becomes of the two picked lines, and whether the chamfer
// is given by L1, the length from the corner to each end of the chamfer along each line, or by
// L2, the length of the chamfer itself, with that length (DialOptionTool_Raccord.h). It writes
// Module1::Mode_Coupe, Module1::Chanfrein_Type and Module1::Valeur_Chanfrein.

#include "dialogs/construction/DialOptionTool_Raccord.h"

class DialOptionToolChanfrein : public DialOptionTool_Raccord<DialOptionToolChanfrein> {
public:
    DialOptionToolChanfrein();
};
