// The command "Cut lines with lines...": the selected lines are extended to, and cut at, the
// points where they cross one another, by the operation and the pairs chosen in its window.
//
// Pairs: the first line runs down the selection from its last entry (to its first with "All with
// all", only the last entry with "All with last selected"), the second down from the entry below
// the first; objects that are not lines take no part. Both passes take the pairs in this order,
// and each computes the crossing of the two straight lines again, on the lines as they stand.
//
// The extension pass ("Extend", "Extend and Cut") brings each line of a pair whose crossing lies
// beyond one of its ends onto it, by that end; a line is only ever lengthened. The cut-point pass
// collects, for each line, the crossings at which it is to be split: with "Cut" those lying on
// both lines, with "Extend and Cut" those lying on the line itself; never one of its own ends
// exactly, and never for the last selected line with "All with last selected". Then each line
// is split at its cut points in order from its end 0: each cut gives a copy that runs from the
// line's current end 0 to the cut point, appended at the end of the list, and the line itself
// keeps the part from its last cut to its end 1. Cut points are never merged, so two at one
// point give a piece of no length. The pieces go into their lines' layers, the selection is
// emptied and one undo step covers both passes.

#include "drawing/WDessin.h"

#include "dialogs/construction/DialogCutLineswithLines.h"
#include "drawing/cutting/CutLine_Points.h"
#include "drawing/cutting/CutLines_Nearby.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/core/Geometrie_State.h"
#include "geometry/intersections/Geometrie_LineCrossings.h"
#include "model/segments/Objet_Line.h"
#include "platform/base/ErrorGuard.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

using CutLines_Nearby::Plus_Proche;
using CutLines_Nearby::Voisines;

constexpr double Tolerance = 0.0001;

// One point where a line is to be split: the line's index and the point.
struct CutPoint {
    int64_t line = 0;
    QPointF at;
};

} // namespace

void WDessin::DoCutLineswithLines()
{
    try {
        std::vector<CutPoint> cutPoints;
        DialogCutLineswithLines& window = DialogCutLineswithLines::Instance();
        window.ShowModal();
        if (!window.IsOK) {
            window.Close();
            return;
        }
        const bool allWithAll = window.RadioButton4.isChecked();
        const bool cutOnly = window.RadioButton1.isChecked();
        const bool extendOnly = window.RadioButton2.isChecked();
        const bool extendAndCut = window.RadioButton3.isChecked();
        const int64_t firstBound = allWithAll ? 1 : NbSelected;

        // The selected lines by selection position from 1, nil for an object that is no line:
        // read once, where each pair once asked the list and the kind of both its objects again.
        const int64_t count = NbSelected;
        std::vector<std::shared_ptr<Objet_Line>> lines(static_cast<size_t>(std::max<int64_t>(count, 0)) + 1);
        for (int64_t k = 1; k <= count; ++k)
            lines[static_cast<size_t>(k)]
                = std::dynamic_pointer_cast<Objet_Line>(Liste_Objet(Liste_Selected(k)));
        const auto lineAt = [&lines](int64_t k) -> const std::shared_ptr<Objet_Line>& {
            return lines[static_cast<size_t>(k)];
        };
        // Runs `pair` on every pair of selected lines whose straight lines cross, with the
        // selection positions of both and their crossing.
        // With "Cut" only the pairs whose boxes meet are tried (see Voisines), in the same order.
        const auto forEachPair = [&](const auto& pair) {
            std::optional<Voisines> near;
            std::vector<int64_t> below;
            if (cutOnly) {
                std::vector<const Objet_Line*> plain(lines.size(), nullptr);
                for (size_t k = 1; k < lines.size(); ++k)
                    plain[k] = lines[k].get();
                near.emplace(plain, Tolerance);
            }
            const auto tryPair = [&](int64_t i, const vk::Ref<Objet_Dessin>& A, int64_t n) {
                const std::shared_ptr<Objet_Line>& B = lineAt(n);
                if (!B)
                    return;
                if (Geometrie::Intersection_Ligne_Ligne(A, vk::Ref<Objet_Dessin>(B)))
                    pair(i, n, QPointF(Geometrie::X_Inter1, Geometrie::Y_Inter1));
            };
            for (int64_t i = count; i >= firstBound && i >= 1; --i) {
                if (!lineAt(i))
                    continue;
                const vk::Ref<Objet_Dessin> A(lineAt(i));
                if (near) {
                    near->Sous(i, below);
                    for (int64_t n : below)
                        tryPair(i, A, n);
                } else {
                    for (int64_t n = i - 1; n >= 1; --n)
                        tryPair(i, A, n);
                }
            }
        };
        const auto isEnd = [](QPointF p, const std::shared_ptr<Objet_Line>& l) {
            return Geometrie::Point_Extremite_Ligne(p.x(), p.y(), vk::Ref<Objet_Line>(l));
        };
        const auto isOn = [](QPointF p, const std::shared_ptr<Objet_Line>& l) {
            return Geometrie::Point_In_Line(p.x(), p.y(), vk::Ref<Objet_Line>(l), Tolerance);
        };

        // Extension pass: a line whose crossing lies beyond one of its ends is lengthened there, by
        // the end nearer to it.
        if (extendOnly || extendAndCut) {
            const auto extendTo = [&](const std::shared_ptr<Objet_Line>& l, QPointF p) {
                if (isEnd(p, l) || isOn(p, l))
                    return;
                const double d0 = Cutting::Squared(Cutting::End(*l, 0), p);
                const double d1 = Cutting::Squared(Cutting::End(*l, 1), p);
                Cutting::SetEnd(*l, d0 < d1 ? 0 : 1, p);
                l->Min_Max();
            };
            forEachPair([&](int64_t i, int64_t n, QPointF p) {
                extendTo(lineAt(i), p);
                extendTo(lineAt(n), p);
            });
        }

        // Cut-point pass ("Extend" cuts nowhere).
        if (!extendOnly)
            forEachPair([&](int64_t i, int64_t n, QPointF p) {
                const std::shared_ptr<Objet_Line>& A = lineAt(i);
                const std::shared_ptr<Objet_Line>& B = lineAt(n);
                if (cutOnly && isOn(p, A) && isOn(p, B)) {
                    if (allWithAll && !isEnd(p, A))
                        cutPoints.push_back({ Liste_Selected(i), p });
                    if (!isEnd(p, B))
                        cutPoints.push_back({ Liste_Selected(n), p });
                }
                if (extendAndCut) {
                    if (allWithAll && !isEnd(p, A) && isOn(p, A))
                        cutPoints.push_back({ Liste_Selected(i), p });
                    if (!isEnd(p, B) && isOn(p, B))
                        cutPoints.push_back({ Liste_Selected(n), p });
                }
            });

        // Pieces: the lines in the order of their first cut point, each cut nearest to the line's
        // current end 0 first (on a tie the one found first). Each line's cut points are listed
        // apart, in the order found.
        std::unordered_map<int64_t, std::vector<QPointF>> pointsOf;
        for (const CutPoint& c : cutPoints)
            pointsOf[c.line].push_back(c.at);
        for (const CutPoint& c : cutPoints) {
            const auto points = pointsOf.find(c.line);
            if (points == pointsOf.end())
                continue;
            const int64_t p = c.line;
            const std::shared_ptr<Objet_Dessin> L = Liste_Objet(p);
            Plus_Proche order(std::move(points->second));
            pointsOf.erase(points);
            for (int64_t r = order.Prend(Cutting::End(*L, 0)); r >= 0; r = order.Prend(Cutting::End(*L, 0))) {
                const QPointF q = order.Point(r);
                const std::shared_ptr<Objet_Dessin> piece = Copie_Ligne_Coupee(p);
                Cutting::SetEnd(*L, 0, q);
                Cutting::SetEnd(*piece, 1, q);
                L->Min_Max();
                piece->Min_Max();
            }
        }

        const int64_t filed = ObjetsHierarchises();
        if (filed < Dim_Liste)
            Hierarchise_Objets(filed + 1);
        for (int64_t i = 1; i <= Dim_Liste; ++i)
            Liste_Objet(i)->isSelected = false;
        NbSelected = 0;
        Liste_Selected.ResizeTo(0);
        Efface_EditPalette(true);
        UpdateWPictAndRedraw();
        Empile_Undo();
        window.Close();
    }
    VK_CATCH("WDessin:DoCutLineswithLines")
}
