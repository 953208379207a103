/*
 * A single walk over the selection both counts the pieces and picks out the number of the one
 * asked about.
 */
#include "drawing/selection/SelectionPieces.h"

#include "drawing/WDessin.h"
#include "drawing/arrangement/ArrangementUnits.h"
#include "model/object/Objet_Dessin.h"

#include <unordered_map>

namespace Selection {

Piece PieceOf(WDessin& w, int64_t position)
{
    Piece piece;
    // The number each group's piece took at its first object.
    std::unordered_map<int64_t, int64_t> groups;
    for (int64_t i = 1; i <= w.NbSelected; ++i) {
        Objet_Dessin& o = *w.Liste_Objet(w.Liste_Selected(i));
        int64_t group = 0;
        int64_t number = 0;
        if (Arrangement::IsInGroup(o, group)) {
            // Objects of groups none, 7, none, 7 take numbers 1, 2, 3, 2, and the count ends at 3.
            const auto [found, added] = groups.try_emplace(group, piece.count + 1);
            if (added)
                ++piece.count;
            number = found->second;
        } else {
            number = ++piece.count;
        }
        // The walk goes on past this object, since later ones may still add to the count.
        if (i == position) {
            piece.number = number;
            piece.grouped = o.isGrouped;
        }
    }
    return piece;
}

} // namespace Selection
