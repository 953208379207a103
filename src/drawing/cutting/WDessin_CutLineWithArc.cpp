// Cutting one line against an arc taken as a closed outline, for the command "Cut lines with
// object...": the pie slice bounded by the elliptic arc and by the two radii from its centre to
// its ends. With a sweep over 180 degrees the slice is not convex, and a straight line can leave
// it through one radius, cross the missing wedge and enter again through the other.
//
// The crossings of the line's whole straight line with the outline come in a fixed order: those
// with the curve (the greater x first, or for a vertical line the smaller y), then the one with
// the start radius, then the one with the end radius; with all four, I0 and I1 lie on the curve,
// I2 on the start radius and I3 on the end radius. The cases read them at these positions.
//
// An odd count only comes from a straight line through a point where two parts of the outline
// meet, most often the centre, where both radius crossings fall together and the second curve
// crossing lies in the missing wedge: three crossings are read as four, the last repeated, so
// that the slice's chord along the line runs from the curve to the centre. Every read past the
// crossings found gives the last one found, and no such position lies on the line, so no case
// ever reads outside the list.
//
// Keeping the outside (the inside goes) the on-line tests use the command's tolerance; keeping
// the inside they use 0.0001, and three screen pixels where the line has one end inside and the
// straight line crosses the outline three or four times. Pieces follow the order of the
// crossings, not the direction of the line, so a piece may come out reversed. The line keeps its
// index and, in a split, the piece that holds its start; copies are appended after every object.

#include "drawing/WDessin.h"

#include "drawing/cutting/CutLine_Points.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/core/Geometrie_State.h"
#include "geometry/intersections/Geometrie_ArcCrossings.h"
#include "model/arcs/Objet_Arc.h"
#include "model/segments/Objet_Line.h"
#include "platform/base/ErrorGuard.h"

#include <QPointF>

#include <array>
#include <limits>

using Cutting::End;
using Cutting::SetEnd;
using Cutting::Squared;

void WDessin::CutLinesWithArc(int64_t line, const std::shared_ptr<Objet_Dessin>& arc, bool deleteIn,
    bool deleteOut, bool extend, double tolerance)
{
    try {
        Objet_Line& L = *vk::Ref<Objet_Line>(std::dynamic_pointer_cast<Objet_Line>(Liste_Objet(line)));
        const vk::Ref<Objet_Arc> slice(std::dynamic_pointer_cast<Objet_Arc>(arc));

        Geometrie::X_Inter1 = L.LPointsX(0);
        Geometrie::Y_Inter1 = L.LPointsY(0);
        Geometrie::X_Inter2 = L.LPointsX(1);
        Geometrie::Y_Inter2 = L.LPointsY(1);
        int64_t n = Geometrie::Intersection_Ligne_Arc(slice, true) + 1;
        if (n <= 0) {
            if (deleteOut)
                L.isSelected = true;
            return;
        }
        std::array<QPointF, 4> I;
        for (int64_t j = 0; j < 4; ++j) {
            const int64_t k = j < n ? j : n - 1;
            I[j] = QPointF(Geometrie::Tab_X_Inter(k), Geometrie::Tab_Y_Inter(k));
        }
        if (n == 3)
            n = 4;

        const QPointF A0 = End(L, 0), B0 = End(L, 1);
        const auto onLine = [](QPointF p, double t, QPointF a, QPointF b) {
            return Geometrie::Point_In_Line(p.x(), p.y(), a.x(), a.y(), b.x(), b.y(), t);
        };
        // On the line as it stands now, or as it was on entry; positions past the crossings found
        // lie on no line.
        const auto on = [&](int64_t j, double t) { return j < n && onLine(I[j], t, End(L, 0), End(L, 1)); };
        const auto onEntry = [&](int64_t j, double t) { return j < n && onLine(I[j], t, A0, B0); };
        const auto in = [&slice](QPointF p) { return Geometrie::Point_In_Arc(p.x(), p.y(), slice); };
        const auto set = [&L](QPointF a, QPointF b) {
            SetEnd(L, 0, a);
            SetEnd(L, 1, b);
            L.Min_Max();
        };
        const auto moveEnd = [&L](int end, QPointF p) {
            SetEnd(L, end, p);
            L.Min_Max();
        };
        // Removes the stretch between the crossings with the two radii, where the line crosses
        // the missing wedge.
        const auto splitAtRadii = [&] {
            const std::shared_ptr<Objet_Dessin> K = Copie_Ligne_Coupee(line);
            moveEnd(1, I[2]);
            if (on(3, 0.0001)) {
                SetEnd(L, 1, I[3]);
                SetEnd(*K, 0, I[2]);
                K->Min_Max();
                L.Min_Max();
            } else {
                SetEnd(*K, 0, I[3]);
                K->Min_Max();
            }
        };

        const bool inA = in(A0), inB = in(B0);
        if (deleteIn) {
            const double t = tolerance;
            if (inA && inB) {
                if (n <= 2 || (!on(2, t) && !on(3, t)))
                    L.isSelected = true;
                else
                    set(I[2], I[3]);
                return;
            }
            std::array<int64_t, 4> P { 0, 0, 0, 0 };
            int64_t m = 0;
            for (int64_t j = 0; j < n; ++j)
                if (onEntry(j, t))
                    P[m++] = j;
            if (inA != inB) {
                const int insideEnd = inA ? 0 : 1;
                if (m <= 1) {
                    moveEnd(insideEnd, I[P[0]]);
                    return;
                }
                if (on(2, t) && on(3, t)) {
                    const std::shared_ptr<Objet_Dessin> K = Copie_Ligne_Coupee(line);
                    SetEnd(*K, 0, I[2]);
                    SetEnd(*K, 1, I[3]);
                    K->Min_Max();
                }
                for (int64_t i = 0; i <= 1; ++i)
                    if (on(i, t))
                        moveEnd(insideEnd, I[i]);
                return;
            }
            if (m == 0) {
                if (!extend)
                    return;
                // The end nearest to a crossing comes onto it; on a tie the start goes first and
                // lower positions first.
                double best = std::numeric_limits<double>::infinity();
                int end = 0;
                int64_t at = 0;
                for (int e = 0; e <= 1; ++e)
                    for (int64_t j = 0; j < n; ++j)
                        if (const double d = Squared(e == 0 ? A0 : B0, I[j]); d < best) {
                            best = d;
                            end = e;
                            at = j;
                        }
                moveEnd(end, I[at]);
                return;
            }
            // Both ends outside and the line passes through the slice: L keeps the start side,
            // a copy takes the end side.
            const QPointF X = I[P[0]], Y = I[P[1]];
            const std::shared_ptr<Objet_Dessin> K = Copie_Ligne_Coupee(line);
            moveEnd(1, Y);
            if (onLine(X, t, End(L, 0), End(L, 1))) {
                SetEnd(L, 1, X);
                SetEnd(*K, 0, Y);
                K->Min_Max();
                L.Min_Max();
            } else {
                SetEnd(*K, 0, X);
                K->Min_Max();
            }
            if (n == 4 && m == 4) {
                const std::shared_ptr<Objet_Dessin> K2 = Copie_Ligne_Coupee(line);
                SetEnd(*K2, 0, I[2]);
                SetEnd(*K2, 1, I[3]);
                K2->Min_Max();
            }
            return;
        }

        const double t4 = 0.0001;
        if (inA && inB) {
            if (n <= 2) {
                if (extend)
                    set(I[0], I[1]);
            } else if (extend) {
                set(I[0], I[1]);
                splitAtRadii();
            } else if (onEntry(3, t4)) {
                splitAtRadii();
            }
            return;
        }
        if (inA != inB) {
            const int outsideEnd = inA ? 1 : 0;
            const double t3 = 3.0 / Coef_Zoom;
            if (n <= 2) {
                if (extend) {
                    set(I[0], I[1]);
                } else {
                    for (int64_t i = 0; i <= 1; ++i)
                        if (on(i, t4))
                            moveEnd(outsideEnd, I[i]);
                }
            } else if (extend) {
                set(I[0], I[1]);
                splitAtRadii();
            } else {
                const bool on0 = onEntry(0, t3), on1 = onEntry(1, t3), on2 = onEntry(2, t3);
                if (on0 || on1) {
                    moveEnd(outsideEnd, on0 ? I[0] : I[1]);
                    if (on2)
                        splitAtRadii();
                } else {
                    moveEnd(outsideEnd, on2 ? I[2] : I[3]);
                }
            }
            return;
        }
        bool anyOn = false;
        for (int64_t j = 0; j < n; ++j)
            anyOn = anyOn || onEntry(j, t4);
        if (!anyOn) {
            L.isSelected = true;
        } else if (onEntry(0, t4) && onEntry(1, t4)) {
            set(I[0], I[1]);
            if (n == 4)
                splitAtRadii();
        } else if (onEntry(0, t4)) {
            set(I[0], onEntry(3, t4) ? I[3] : I[2]);
        } else {
            set(I[1], onEntry(3, t4) ? I[3] : I[2]);
        }
    }
    VK_CATCH("WDessin:CutLinesWithArc")
}
