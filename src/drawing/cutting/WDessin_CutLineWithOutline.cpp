// Cutting one line against the outline of a polygon (a Bezier curve along its sampled points) or
// of a spline (along its computed curve), for the command "Cut lines with object...".
//
// The outline is read as a closed ring of straight edges: the edges of the command's edge table
// (TabEquaDroite, built for this outline before the first line) and, unless its last point
// equals its first exactly, the closing edge back to the first point. Every crossing of the
// line's whole straight line with an edge, within the edge's box, is a cut point when it lies in
// the line's box (the ends as they were on entry) and an extension point otherwise.
//
// With prolongation the ends may first move out to the outline: each end to its nearest
// extension point, an end moving only when it lies on the side kept (with no cut point every end
// qualifies); a single nearest point goes to the end it is nearer to. Then the line is split at
// its cut points, ordered from its (possibly moved) first end, into copies appended at the end of
// the list; each piece is kept or dropped at once by the side of its point one third along, and
// the line itself is marked for removal. Cut points are never merged and pieces of no length are
// tested like any other. A line with no cut point is marked when it lies wholly on the side that
// goes, else left whole or only moved out to the outline.
//
// The polygon's inside test is the four-ray vote on its point lists, the spline's its single ray
// from the curve's box centre.

#include "drawing/WDessin.h"

#include "drawing/cutting/CutLine_Points.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/containment/Geometrie_PolygonHits.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "geometry/intersections/Geometrie_LineCrossings.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "platform/base/ErrorGuard.h"

#include <QPointF>

#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

using Cutting::End;
using Cutting::SetEnd;

namespace {

struct Outline {
    const vk::Array<double>& X;
    const vk::Array<double>& Y;
    std::function<bool(QPointF)> inside;
};

void cutWithOutline(WDessin& w, int64_t index, const Outline& outline, bool deleteIn, bool deleteOut,
    bool extend, const std::function<std::shared_ptr<Objet_Dessin>()>& copyOfLine)
{
    Objet_Line& L = *vk::Ref<Objet_Line>(std::dynamic_pointer_cast<Objet_Line>(w.Liste_Objet(index)));
    const vk::Array<double>& X = outline.X;
    const vk::Array<double>& Y = outline.Y;
    const int64_t n = X.LastIndex();
    if (n < 0 || Y.LastIndex() != n)
        throw vk::OutOfBoundsException(QStringLiteral("The outline has no points"));

    const QPointF P0 = End(L, 0), P1 = End(L, 1);
    const bool sloped = std::abs(P0.x() - P1.x()) > 0.00001;
    const double slope = sloped ? (P1.y() - P0.y()) / (P1.x() - P0.x()) : 0.0;
    const double intercept = sloped ? P0.y() - slope * P0.x() : P0.x();

    std::vector<QPointF> cuts, extensions;
    // The nearest extension points to each entry end. Nothing bounds the search, so an end never
    // goes to a farther point on a large drawing.
    double bestS = std::numeric_limits<double>::infinity(), bestE = bestS;
    size_t nearS = 0, nearE = 0;
    const auto classify = [&](QPointF c, QPointF a, QPointF b) {
        if (!Geometrie::PointInSegmentBox(c.x(), c.y(), a.x(), a.y(), b.x(), b.y()))
            return;
        if (Geometrie::PointInSegmentBox(c.x(), c.y(), P0.x(), P0.y(), P1.x(), P1.y())) {
            cuts.push_back(c);
            return;
        }
        extensions.push_back(c);
        if (const double dS = Geometrie::Distance(c, P0); bestS > dS) {
            bestS = dS;
            nearS = extensions.size() - 1;
        }
        if (const double dE = Geometrie::Distance(c, P1); bestE > dE) {
            bestE = dE;
            nearE = extensions.size() - 1;
        }
    };

    for (int64_t i = 1; i <= n; ++i) {
        const QPointF a(X(i - 1), Y(i - 1)), b(X(i), Y(i));
        const EquationDroite& edge = *Geometrie::TabEquaDroite(i);
        // Coincident lines give the edge's first point.
        Geometrie::X_Inter1 = a.x();
        Geometrie::Y_Inter1 = a.y();
        if (Geometrie::IntersectionDroites(
                P0.x(), slope, intercept, sloped, a.x(), edge.ad, edge.bd, edge.dd))
            classify(QPointF(Geometrie::X_Inter1, Geometrie::Y_Inter1), a, b);
    }
    if (!(X(0) == X(n) && Y(0) == Y(n))) {
        const QPointF a(X(n), Y(n)), b(X(0), Y(0));
        if (Geometrie::Intersection2_Ligne_Ligne(
                P0.x(), slope, intercept, sloped, a.x(), a.y(), b.x(), b.y()))
            classify(QPointF(Geometrie::X_Inter1, Geometrie::Y_Inter1), a, b);
    }

    // Keeping the outside when the inside goes, else the inside.
    const bool keepOutside = deleteIn;
    const size_t k = cuts.size();
    if (k == 0) {
        const bool wholeGoes = keepOutside ? outline.inside(P0) && outline.inside(P1)
                                           : !outline.inside(P0) && !outline.inside(P1);
        if (wholeGoes) {
            L.isSelected = true;
            return;
        }
    }
    if (extend && !extensions.empty()) {
        const auto qualifies = [&](QPointF end) { return k == 0 || outline.inside(end) != keepOutside; };
        const auto moveEnd = [&L](int end, QPointF p) {
            SetEnd(L, end, p);
            L.Min_Max();
        };
        if (nearS != nearE) {
            if (qualifies(P0))
                moveEnd(0, extensions[nearS]);
            if (qualifies(P1))
                moveEnd(1, extensions[nearE]);
        } else if (bestE > bestS) {
            if (qualifies(P0))
                moveEnd(0, extensions[nearS]);
        } else if (qualifies(P1)) {
            moveEnd(1, extensions[nearE]);
        }
    }
    if (k == 0)
        return;

    // The cut points in order from the line's first end, as it stands now.
    const QPointF first = End(L, 0);
    std::vector<double> distance;
    for (const QPointF& c : cuts)
        distance.push_back(Geometrie::Distance(c, first));
    for (size_t j = 0; j + 1 < k; ++j)
        for (size_t m = j + 1; m < k; ++m)
            if (distance[j] > distance[m]) {
                std::swap(distance[j], distance[m]);
                std::swap(cuts[j], cuts[m]);
            }

    for (size_t i = 0; i <= k; ++i) {
        const std::shared_ptr<Objet_Dessin> piece = copyOfLine();
        if (i > 0)
            SetEnd(*piece, 0, cuts[i - 1]);
        if (i < k)
            SetEnd(*piece, 1, cuts[i]);
        piece->Min_Max();
        const QPointF a = End(*piece, 0), b = End(*piece, 1);
        const bool inside = outline.inside(a + (b - a) / 3.0);
        if ((inside && deleteIn) || (!inside && deleteOut)) {
            w.Dim_Liste -= 1;
            w.Liste_Objet.ResizeTo(w.Dim_Liste);
        }
    }
    L.isSelected = true;
}

} // namespace

void WDessin::CutLinesWithPolygon(
    int64_t line, const std::shared_ptr<Objet_Dessin>& outline, bool deleteIn, bool deleteOut, bool extend)
{
    try {
        const vk::Ref<Objet_Dessin> shape(outline);
        const Outline ring { shape->LPointsX, shape->LPointsY, [&shape](QPointF p) {
                                return Geometrie::Point_In_Polygon(
                                    p.x(), p.y(), shape->LPointsX, shape->LPointsY);
                            } };
        cutWithOutline(*this, line, ring, deleteIn, deleteOut, extend,
            [this, line] { return Copie_Ligne_Coupee(line); });
    }
    VK_CATCH("WDessin:CutLinesWithPolygon")
}

void WDessin::CutLinesWithSpline(
    int64_t line, const std::shared_ptr<Objet_Spline>& spline, bool deleteIn, bool deleteOut, bool extend)
{
    try {
        const vk::Ref<Objet_Spline> curve(spline);
        const Outline ring { curve->LocalPointsX, curve->LocalPointsY,
            [&curve](QPointF p) { return Geometrie::Point_In_Polygon(p.x(), p.y(), curve); } };
        cutWithOutline(*this, line, ring, deleteIn, deleteOut, extend,
            [this, line] { return Copie_Ligne_Coupee(line); });
    }
    VK_CATCH("WDessin:CutLinesWithSpline")
}
