// Cutting one line against an oval or against the box of a rectangle (a rounded rectangle is cut
// along its box, as if its corners were square), for the command "Cut lines with object...".
//
// The two kinds share their cases. The crossings C1 and C2 of the line's whole straight line
// with the outline come from the kind's crossing routine, in its order (the oval: the crossing
// with the greater abscissa in its own axes first; the box: its sides left, right, top, bottom),
// and the inside test is the kind's (the outline counts as inside). A crossing is on the line
// when it lies on the segment, as it stands at that moment, within the tolerance.
//
// Keeping the outside (the inside goes): a line wholly inside is marked for removal; a line with
// one end inside loses the stretch from that end to the outline; a line that passes through is
// split in two, the chord going, its own object keeping the start side and a copy appended at
// the end of the list holding the end side; with prolongation a line that stops short of the
// outline has its end nearest to a crossing brought onto it.
// Keeping the inside (the outside goes): a line that passes through, or any line with
// prolongation, becomes the chord from C1 to C2 (so it may come out reversed); a line with one
// end inside loses its stretch outside; a line wholly outside is marked.
// A line whose straight line misses the outline is marked only when the outside goes.
//
// The box differs in three places: a line with both ends inside is settled before any crossing
// is computed (unless the outside goes with prolongation, which stretches it to the box's chord);
// a straight line that meets the box at a corner only has C1 = C2; and a line that reaches the
// outline with one end only, the rest of it lying outside, is marked when the outside goes
// instead of shrinking to that end point.
//
// Only the line's four coordinates, its selection flag (the removal mark) and its box change;
// the removal, the filing of copies into their layers and the undo step are the command's.

#include "drawing/WDessin.h"

#include "drawing/cutting/CutLine_Points.h"

#include "geometry/containment/Geometrie_Containment.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/core/Geometrie_State.h"
#include "geometry/intersections/Geometrie_BoxCrossings.h"
#include "model/object/Objet_4Poignees.h"
#include "model/segments/Objet_Line.h"
#include "platform/base/ErrorGuard.h"

#include <QPointF>

#include <functional>

namespace {

struct BoxCut {
    bool box = false; // the rectangle's rules, else the oval's
    std::function<bool(QPointF)> inside;
    std::function<bool()> crossings; // from the line in the module points
    std::function<std::shared_ptr<Objet_Dessin>()> copyOfLine; // appended at the end of the list
};

using Cutting::SetEnd;
using Cutting::Squared;

void cutWithBox(
    Objet_Line& L, const BoxCut& kind, bool deleteIn, bool deleteOut, bool extend, double tolerance)
{
    const auto S = [&L] { return Cutting::End(L, 0); };
    const auto E = [&L] { return Cutting::End(L, 1); };
    const auto mark = [&L] { L.isSelected = true; };

    if (kind.box && kind.inside(S()) && kind.inside(E())) {
        if (deleteIn) {
            mark();
            return;
        }
        if (!extend)
            return;
    }

    Geometrie::X_Inter1 = L.LPointsX(0);
    Geometrie::Y_Inter1 = L.LPointsY(0);
    Geometrie::X_Inter2 = L.LPointsX(1);
    Geometrie::Y_Inter2 = L.LPointsY(1);
    if (!kind.crossings()) {
        if (deleteOut)
            mark();
        return;
    }
    const QPointF C1(Geometrie::X_Inter1, Geometrie::Y_Inter1);
    const QPointF C2(Geometrie::X_Inter2, Geometrie::Y_Inter2);
    const auto on = [&](QPointF c) {
        return Geometrie::Point_In_Line(
            c.x(), c.y(), L.LPointsX(0), L.LPointsY(0), L.LPointsX(1), L.LPointsY(1), tolerance);
    };
    const auto moveEnd = [&](int end, QPointF p) {
        SetEnd(L, end, p);
        L.Min_Max();
    };

    if (deleteIn) {
        if (kind.inside(S()) && kind.inside(E())) {
            mark();
        } else if (kind.inside(S())) {
            moveEnd(0, on(C1) ? C1 : C2);
        } else if (kind.inside(E())) {
            moveEnd(1, on(C1) ? C1 : C2);
        } else if (on(C1) && on(C2)) {
            // Split: the chord between the crossings goes.
            const std::shared_ptr<Objet_Dessin> K = kind.copyOfLine();
            moveEnd(1, C2);
            if (on(C1)) {
                // C1 is the crossing nearer to the start.
                SetEnd(L, 1, C1);
                SetEnd(*K, 0, C2);
                K->Min_Max();
                L.Min_Max();
            } else {
                SetEnd(*K, 0, C1);
                K->Min_Max();
            }
        } else if (extend) {
            // The end nearest to a crossing comes onto it; on a tie the start before the end and
            // C1 before C2.
            const double d1 = Squared(S(), C1), d2 = Squared(S(), C2), d3 = Squared(E(), C1),
                         d4 = Squared(E(), C2);
            double m = d1;
            if (d1 > d2)
                m = d2;
            if (m > d3)
                m = d3;
            if (m > d4)
                m = d4;
            if (d1 == m)
                SetEnd(L, 0, C1);
            else if (d2 == m)
                SetEnd(L, 0, C2);
            else if (d3 == m)
                SetEnd(L, 1, C1);
            else
                SetEnd(L, 1, C2);
            L.Min_Max();
        }
        return;
    }

    if ((on(C1) && on(C2)) || extend) {
        SetEnd(L, 0, C1);
        SetEnd(L, 1, C2);
        L.Min_Max();
    } else if (on(C1) || on(C2)) {
        if (kind.box) {
            // One end on the outline and the rest outside: nothing of the line is inside.
            const double product = Squared(S(), C1) * Squared(S(), C2) * Squared(E(), C1) * Squared(E(), C2);
            if (product < 0.0001) {
                mark();
                return;
            }
        }
        moveEnd(kind.inside(S()) ? 1 : 0, on(C1) ? C1 : C2);
    } else if (!(kind.inside(S()) && kind.inside(E()))) {
        mark();
    }
}

} // namespace

void WDessin::CutLinesWithOval(int64_t line, const std::shared_ptr<Objet_Dessin>& oval, bool deleteIn,
    bool deleteOut, bool extend, double tolerance)
{
    try {
        Objet_Line& L = *vk::Ref<Objet_Line>(std::dynamic_pointer_cast<Objet_Line>(Liste_Objet(line)));
        const vk::Ref<Objet_Dessin> shape(oval);
        const vk::Ref<Objet_4Poignees> box(std::dynamic_pointer_cast<Objet_4Poignees>(oval));
        BoxCut kind;
        kind.inside = [&shape](QPointF p) { return Geometrie::Point_In_Oval(p.x(), p.y(), shape); };
        kind.crossings = [&box] { return Geometrie::Intersection_Ligne_Oval(box); };
        kind.copyOfLine = [this, line] { return Copie_Ligne_Coupee(line); };
        cutWithBox(L, kind, deleteIn, deleteOut, extend, tolerance);
    }
    VK_CATCH("WDessin:CutLinesWithOval")
}

void WDessin::CutLinesWithRect(int64_t line, const std::shared_ptr<Objet_Dessin>& rect, bool deleteIn,
    bool deleteOut, bool extend, double tolerance)
{
    try {
        Objet_Line& L = *vk::Ref<Objet_Line>(std::dynamic_pointer_cast<Objet_Line>(Liste_Objet(line)));
        const vk::Ref<Objet_Dessin> shape(rect);
        const vk::Ref<Objet_4Poignees> box(std::dynamic_pointer_cast<Objet_4Poignees>(rect));
        BoxCut kind;
        kind.box = true;
        kind.inside = [&shape](QPointF p) { return Geometrie::Point_In_Rect(p.x(), p.y(), shape); };
        kind.crossings = [&box] { return Geometrie::Intersection_Ligne_Rect(box); };
        kind.copyOfLine = [this, line] { return Copie_Ligne_Coupee(line); };
        cutWithBox(L, kind, deleteIn, deleteOut, extend, tolerance);
    }
    VK_CATCH("WDessin:CutLinesWithRect")
}
