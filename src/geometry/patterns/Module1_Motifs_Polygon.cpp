// Clipping pattern lines to a straight-edged outline. The outline's edges are sorted once for a
// whole list of lines, by their span across each family's direction for the crossings and by
// their span across each axis for the inside tests, so that every line and piece is tested only
// against the edges near it: a hatch over an outline of n edges costs about (n + lines) log n,
// not n for every line and piece.

#include "geometry/patterns/Module1_Motifs.h"
#include "geometry/patterns/Module1_Motifs_Aretes.h"
#include "geometry/patterns/Module1_Motifs_Passe.h"

#include "geometry/core/Geometrie_Core.h"
#include "geometry/intersections/Geometrie_LineCrossings.h"
#include "geometry/containment/Geometrie_PolygonHits.h"
#include "geometry/core/Geometrie_State.h"
#include "platform/base/ErrorGuard.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Module1 {

namespace {

// An edge whose ends differ in y by less than this is flat and gets tilted.
constexpr double Seuil_Arete_Plate = 0.001;
// How far the start of a flat edge moves, in y and towards its end in x.
constexpr double Decalage_Arete_Plate = 0.002;
// A segment whose ends differ in x by at most this is the vertical line through its first end.
constexpr double Tolerance_Verticale = 1e-5;

// Whether p lies in the box of a and b, bounds included.
bool Dans_Boite(QPointF p, QPointF a, QPointF b)
{
    return p.x() >= std::min(a.x(), b.x()) && p.x() <= std::max(a.x(), b.x())
        && p.y() >= std::min(a.y(), b.y()) && p.y() <= std::max(a.y(), b.y());
}

// The outline as two lists, each flat edge's start moved up by 0.002 and 0.002 towards the
// edge's end in x, then doubled, so that only the last edge of a flat run ends up tilted.
// Walking down, an insertion never shifts a point still to be examined. The closing edge is
// not examined.
void Contour_Incline(const vk::Array<QPointF>& points, vk::Array<double>& X, vk::Array<double>& Y)
{
    X.RemoveAll();
    Y.RemoveAll();
    for (const QPointF& p : points) {
        X.Append(p.x());
        Y.Append(p.y());
    }
    for (int64_t i = points.LastIndex() - 1; i >= 0; --i) {
        const QPointF next = points(i + 1);
        const double x = X(i);
        const double y = Y(i);
        if (std::abs(next.y() - y) >= Seuil_Arete_Plate)
            continue;
        Y(i) = y + Decalage_Arete_Plate;
        X(i) = x > next.x() ? x - Decalage_Arete_Plate : x + Decalage_Arete_Plate;
        X.Insert(i + 1, X(i));
        Y.Insert(i + 1, Y(i));
    }
}

// The line of a segment in the slope form of the crossing routines.
struct Droite_Segment {
    double pente = 0.0;
    double origine = 0.0;
    bool incline = false;
};

Droite_Segment Droite_De(const TLine& l)
{
    Droite_Segment d;
    if (std::abs(l.Pt1X - l.Pt2X) > Tolerance_Verticale) {
        d.incline = true;
        d.pente = (l.Pt2Y - l.Pt1Y) / (l.Pt2X - l.Pt1X);
        d.origine = l.Pt1Y - d.pente * l.Pt1X;
    } else {
        d.origine = l.Pt1X;
    }
    return d;
}

// The crossings of the segment with the outline's edges (the closing edge last), each on both
// the edge and the segment, sorted from P1 towards P2. A vertex shared by two edges is listed
// once for each; a segment lying along an edge crosses it at the edge's start.
std::vector<QPointF> CrossingsOf(
    const TLine& l, const vk::Array<double>& X, const vk::Array<double>& Y, Index_Aretes& index)
{
    const Droite_Segment d = Droite_De(l);
    const QPointF p1(l.Pt1X, l.Pt1Y);
    const QPointF p2(l.Pt2X, l.Pt2Y);
    const int64_t ub = X.LastIndex();
    std::vector<QPointF> found;
    const auto retient = [&](QPointF a, QPointF b) {
        const QPointF c(Geometrie::X_Inter1, Geometrie::Y_Inter1);
        if (Dans_Boite(c, a, b) && Dans_Boite(c, p1, p2))
            found.push_back(c);
    };
    const auto arete = [&](int64_t j) {
        const QPointF a(X(j - 1), Y(j - 1));
        const QPointF b(X(j), Y(j));
        Geometrie::X_Inter1 = a.x();
        Geometrie::Y_Inter1 = a.y();
        const EquationDroite& edge = *Geometrie::TabEquaDroite(j);
        if (Geometrie::IntersectionDroites(
                l.Pt1X, d.pente, d.origine, d.incline, a.x(), edge.ad, edge.bd, edge.dd))
            retient(a, b);
    };
    index.Pour_Candidats(p1, p2, arete);
    if (!(X(0) == X(ub) && Y(0) == Y(ub))) {
        const QPointF a(X(ub), Y(ub));
        const QPointF b(X(0), Y(0));
        if (Geometrie::Intersection2_Ligne_Ligne(
                l.Pt1X, d.pente, d.origine, d.incline, a.x(), a.y(), b.x(), b.y()))
            retient(a, b);
    }
    // Equal distances from P1 are the same point, so their order does not matter.
    std::stable_sort(found.begin(), found.end(), [&](const QPointF& a, const QPointF& b) {
        return Geometrie::Distance(p1, a) < Geometrie::Distance(p1, b);
    });
    return found;
}

} // namespace

void do_CutTextureWithPolygon(
    vk::Array<TLine>& lines, const vk::Array<QPointF>& points, bool dropInside, bool dropOutside, double)
{
    try {
        vk::Array<double> X;
        vk::Array<double> Y;
        Contour_Incline(points, X, Y);
        Geometrie::Construc_TabEquaDroite(X, Y);
        // The edges sorted once, for every crossing and inside test of the segments.
        Index_Aretes aretes(X, Y);
        const Geometrie::Contour_Indexe contour(X, Y);
        const auto dedans = [&](QPointF a, QPointF b) {
            return contour.Contient((a.x() + b.x()) / 2.0, (a.y() + b.y()) / 2.0);
        };

        // Downwards from the last segment present at the start: pieces appended on the way are
        // never visited again.
        PasseSegments passe(lines);
        for (int64_t index = passe.Dernier(); index >= 0; --index) {
            const TLine l = passe(index);
            const QPointF p1(l.Pt1X, l.Pt1Y);
            const QPointF p2(l.Pt2X, l.Pt2Y);
            const std::vector<QPointF> c = CrossingsOf(l, X, Y, aretes);
            if (c.empty()) {
                if (dedans(p1, p2) == dropInside)
                    passe.Retire(index);
                continue;
            }
            for (size_t k = 0; k <= c.size(); ++k) {
                const QPointF s = k == 0 ? p1 : c[k - 1];
                const QPointF e = k == c.size() ? p2 : c[k];
                if (dedans(s, e) ? !dropInside : !dropOutside)
                    passe.Ajoute(TLine(s.x(), s.y(), e.x(), e.y()));
            }
            passe.Retire(index);
        }
        Geometrie::TabEquaDroite.ResizeTo(0);
    }
    VK_CATCH("Module1:do_CutTextureWithPolygon")
}

} // namespace Module1
