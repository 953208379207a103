// Clipping pattern lines to the sector of an arc.

#include "geometry/intersections/Geometrie_ArcCrossings.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/core/Geometrie_State.h"
#include "geometry/patterns/Module1_Motifs.h"
#include "geometry/patterns/Module1_Motifs_Passe.h"
#include "model/arcs/Objet_Arc.h"
#include "platform/base/ErrorGuard.h"

#include <QPointF>

#include <algorithm>
#include <vector>

namespace Module1 {

namespace {

// The crossings of the segment P1-P2 with the sector's outline that cut it: on the segment within
// the tolerance and not within the tolerance of either end, in the order the crossing routine
// lists them.
std::vector<QPointF> Coupures(const vk::Ref<Objet_Arc>& arc, QPointF p1, QPointF p2, double tolerance)
{
    Geometrie::X_Inter1 = p1.x();
    Geometrie::Y_Inter1 = p1.y();
    Geometrie::X_Inter2 = p2.x();
    Geometrie::Y_Inter2 = p2.y();
    const int64_t last = Geometrie::Intersection_Ligne_Arc(arc, true);
    std::vector<QPointF> cuts;
    for (int64_t k = 0; k <= last; ++k) {
        const QPointF c(Geometrie::Tab_X_Inter(k), Geometrie::Tab_Y_Inter(k));
        if (!Geometrie::Point_In_Line(c.x(), c.y(), p1.x(), p1.y(), p2.x(), p2.y(), tolerance))
            continue;
        if (Geometrie::Distance(c, p1) < tolerance || Geometrie::Distance(c, p2) < tolerance)
            continue;
        cuts.push_back(c);
    }
    return cuts;
}

} // namespace

void do_CutTextureWithArc(
    vk::Array<TLine>& lines, const vk::Ref<Objet_Arc>& arc, bool dropInside, bool, double tolerance)
{
    try {
        const bool keepInside = !dropInside;
        PasseSegments passe(lines);
        for (int64_t index = passe.Dernier(); index >= 0; --index) {
            const QPointF p1(passe(index).Pt1X, passe(index).Pt1Y);
            const QPointF p2(passe(index).Pt2X, passe(index).Pt2Y);
            const auto devient
                = [&](QPointF a, QPointF b) { passe(index).Affecte(a.x(), a.y(), b.x(), b.y()); };
            const auto ajoute = [&](QPointF a, QPointF b) { passe.Ajoute(TLine(a.x(), a.y(), b.x(), b.y())); };
            const auto supprime = [&] { passe.Retire(index); };

            std::vector<QPointF> c = Coupures(arc, p1, p2, tolerance);
            const bool in1 = Geometrie::Point_In_Arc(p1.x(), p1.y(), arc);
            switch (c.size()) {
            case 0:
                if (in1 != keepInside)
                    supprime();
                break;
            case 1: {
                const bool in2 = Geometrie::Point_In_Arc(p2.x(), p2.y(), arc);
                if (in1)
                    keepInside ? devient(p1, c[0]) : devient(c[0], p2);
                else if (in2)
                    keepInside ? devient(c[0], p2) : devient(p1, c[0]);
                else
                    keepInside ? supprime() : devient(p1, c[0]);
                break;
            }
            case 2: {
                const bool in2 = Geometrie::Point_In_Arc(p2.x(), p2.y(), arc);
                // The nearer to P1 comes first; a tie takes the second as the near one.
                const bool premierPres = Geometrie::Distance(c[0], p1) < Geometrie::Distance(c[1], p1);
                const QPointF pres = premierPres ? c[0] : c[1];
                const QPointF loin = premierPres ? c[1] : c[0];
                // Keeping the inside of a segment whose two ends are inside, or the outside of
                // one whose ends are both outside, leaves two pieces.
                const auto deuxMorceaux = [&] {
                    devient(p1, pres);
                    ajoute(loin, p2);
                };
                if (in1 && in2)
                    keepInside ? deuxMorceaux() : devient(c[0], c[1]);
                else if (!in1 && !in2)
                    keepInside ? devient(c[0], c[1]) : deuxMorceaux();
                else if (in1)
                    keepInside ? devient(p1, loin) : devient(loin, p2);
                else
                    keepInside ? devient(pres, p2) : devient(p1, pres);
                break;
            }
            case 3:
            case 4: {
                // Along the segment from P1; equal distances keep the listed order.
                std::stable_sort(c.begin(), c.end(), [&](const QPointF& a, const QPointF& b) {
                    return Geometrie::Distance(a, p1) < Geometrie::Distance(b, p1);
                });
                if (c.size() == 3) {
                    if (in1 == keepInside) {
                        devient(p1, c[0]);
                        ajoute(c[1], c[2]);
                    } else {
                        devient(c[2], p2);
                        ajoute(c[0], c[1]);
                    }
                } else if (keepInside) {
                    supprime();
                    ajoute(c[0], c[1]);
                    ajoute(c[2], c[3]);
                } else {
                    supprime();
                    ajoute(p1, c[0]);
                    ajoute(c[1], c[2]);
                    ajoute(c[3], p2);
                }
                break;
            }
            default:
                break; // the crossing routine never lists more than four
            }
        }
    }
    VK_CATCH("Module1:do_CutTextureWithArc")
}

} // namespace Module1
