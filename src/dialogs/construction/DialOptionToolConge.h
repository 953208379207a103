#pragma once

// The fillet tool's option window: what becomes of the two picked lines, and whether the fillet
// is given by L1, the length from the corner to each end of the arc along each line, or by R,
// the arc's radius, with that length (DialOptionTool_Raccord.h). It writes Module1::Mode_Coupe,
// Module1::Conge_Type and Module1::Valeur_Conge.

#include "dialogs/construction/DialOptionTool_Raccord.h"

class DialOptionToolConge : public DialOptionTool_Raccord<DialOptionToolConge> {
public:
    DialOptionToolConge();
};
