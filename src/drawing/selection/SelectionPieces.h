#pragma once

// The selection counted as the user made it: a selected object of no group is a piece by itself,
// and the selected objects of one outermost group (a dimension, a grouped symbol) are one piece,
// as the align and distribute commands move them (ArrangementUnits.h). Pieces are numbered in the
// order in which their first object comes in the selection.

#include <cstdint>

class WDessin;

namespace Selection {

struct Piece {
    int64_t number = 0; // of the piece holding the object asked about, from 1
    int64_t count = 0; // of the selection's pieces
    bool grouped = false; // the piece is a group
};

// The piece of the object at `position` (1 to NbSelected) of the window's selection, and the
// count of pieces; a position outside the selection gives number 0.
Piece PieceOf(WDessin& w, int64_t position);

} // namespace Selection
