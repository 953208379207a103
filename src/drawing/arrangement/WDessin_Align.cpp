// The Align command: every unit of the selection (a lone object, or the selected members of one
// outermost group, moving as one piece) has one chosen edge or centre brought onto the same line
// of a target: the frame of the selection, or the box of the first selected locked object, which
// then stays where it is as the anchor. Each pass changes one coordinate only; "both centres"
// is a horizontal pass followed by a vertical one. One undo state for the whole command.

#include "drawing/WDessin.h"

#include "drawing/arrangement/ArrangementUnits.h"
#include "platform/graphics/Canvas.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/ErrorGuard.h"

namespace {

// The target of a pass, kept in the selection frame (element 0 of the list) as the selection
// rectangle, or as the first selected locked object's own box.
Arrangement::Extent passTarget(WDessin& w)
{
    w.Calcul_RectSelect(true);
    Objet_Dessin& frame = *w.Liste_Objet(0);
    for (int64_t i = 1; i <= w.NbSelected; ++i) {
        const Objet_Dessin& o = *w.Liste_Objet(w.Liste_Selected(i));
        if (o.isLocked) {
            frame.LPointsX(0) = o.Min_x;
            frame.LPointsX(1) = o.Max_x;
            frame.LPointsY(0) = o.Min_y;
            frame.LPointsY(1) = o.Max_y;
            break;
        }
    }
    return { frame.LPointsX(0), frame.LPointsY(0), frame.LPointsX(1), frame.LPointsY(1) };
}

// The extents of the group units, over their selected members, before the pass moves any.
Arrangement::GroupExtents groupExtents(WDessin& w)
{
    Arrangement::GroupExtents extents;
    for (int64_t i = 1; i <= w.NbSelected; ++i) {
        Objet_Dessin& o = *w.Liste_Objet(w.Liste_Selected(i));
        int64_t group = 0;
        if (!Arrangement::IsInGroup(o, group))
            continue;
        const auto [place, added] = extents.try_emplace(group, Arrangement::BoxOf(o));
        if (!added)
            place->second.Widen(o);
    }
    return extents;
}

void alignPass(WDessin& w, int64_t mode)
{
    const Arrangement::Extent target = passTarget(w);
    const double t = Arrangement::Reference(mode, target);
    const Arrangement::GroupExtents groups = groupExtents(w);
    for (int64_t i = 1; i <= w.NbSelected; ++i) {
        Objet_Dessin& o = *w.Liste_Objet(w.Liste_Selected(i));
        // Every member of a group gets the group's displacement: its own reference coordinate
        // keeps its offset from the group's.
        double offset = 0.0;
        int64_t group = 0;
        if (Arrangement::IsInGroup(o, group))
            offset = Arrangement::Reference(mode, Arrangement::BoxOf(o))
                - Arrangement::Reference(mode, groups.at(group));
        Arrangement::Align(o, mode, t + offset);
    }
}

} // namespace

void WDessin::DoAlign(int64_t mode)
{
    try {
        if (mode == 7) {
            alignPass(*this, 2);
            alignPass(*this, 5);
        } else {
            alignPass(*this, mode);
        }
        Canvas1->Refresh(false);
        Empile_Undo();
    }
    VK_CATCH("WDessin:DoAlign")
}
