// Parallels of polygons and polylines, Bezier curves and the temporary polygon of a spline.
//
// Every edge of a copy is the source's edge moved along its normal (sin a, -cos a) by the copy's
// signed offset, a the edge's direction; every corner is where the moved lines of its two edges
// cross (a mitre, with no limit and no bevel), so the copy keeps the source's number of points.
// Lines that do not cross (an edge turning back along the one before) leave that corner at the
// source's point; two edges in one direction share their moved end, which is then the corner. An
// edge whose two x are exactly equal moves in x only, so it stays exactly vertical.
//
// The side: before the copies, the first corner decides which side is "in". The edges P0-P1 and
// P1-P2 moved by one unit cross at a point that is either inside the outline (closed from the
// last point back to the first) or not; outside, every offset changes sign, so that the "in /
// left" copies of a closed outline lie inside it in whichever direction it was drawn. A shape
// being drawn with parallels takes no such test.
//
// Ends: a closed polygon (its last point exactly its first) has its first and last points at the
// crossing of the moved closing edge and the moved first edge, so the copy stays closed; an open
// one has its ends moved along their edges' normals.
//
// A Bezier curve's parallels are polygons through its moved samples: a Bezier copy would keep
// its source's control points, and the drawing resamples a Bezier from them on reading, on undo
// and on a handle's drag, putting the copy back onto its source.

#include "drawing/WDessin.h"

#include "drawing/parallels/WDessin_Parallels_Frame.h"
#include "geometry/containment/Geometrie_PolygonHits.h"
#include "geometry/core/Geometrie_Conversions.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "geometry/intersections/Geometrie_LineCrossings.h"
#include "model/pointlists/Objet_Bezier.h"
#include "platform/base/ErrorGuard.h"

#include <QPointF>

#include <cmath>
#include <optional>

namespace {

struct Bord {
    QPointF a;
    QPointF b;
};

// The edge (px, py)-(qx, qy) moved by d along its normal; with `xOnly`, an edge of exactly equal x
// at both ends moves in x only.
Bord Bord_Decale(double px, double py, double qx, double qy, double d, bool xOnly)
{
    const double a = Geometrie::Angle2Pt(px, py, qx, qy);
    const double dx = d * std::sin(a);
    if (xOnly && px == qx)
        return { { px + dx, py }, { qx + dx, qy } };
    const double dy = d * std::cos(a);
    return { { px + dx, py - dy }, { qx + dx, qy - dy } };
}

// Where the lines through the two moved edges cross, if they do.
std::optional<QPointF> Croisement(const Bord& first, const Bord& second)
{
    if (!Geometrie::Intersection_Ligne_Ligne(first.a.x(), first.a.y(), first.b.x(), first.b.y(), second.a.x(),
            second.a.y(), second.b.x(), second.b.y()))
        return std::nullopt;
    return QPointF(Geometrie::X_Inter1, Geometrie::Y_Inter1);
}

// The side sign: -1 when the first corner's moved edges cross outside the outline.
double Signe_Cote(const vk::Array<double>& X, const vk::Array<double>& Y)
{
    const Bord first = Bord_Decale(X(0), Y(0), X(1), Y(1), 1.0, true);
    const Bord second = Bord_Decale(X(1), Y(1), X(2), Y(2), 1.0, true);
    const std::optional<QPointF> c = Croisement(first, second);
    if (!c)
        return 1.0;
    return Geometrie::Point_In_Polygon(c->x(), c->y(), X, Y) ? 1.0 : -1.0;
}

// Writes the points of `copy` for the signed offset d from the source's points X, Y.
void Points_Parallele(const vk::Array<double>& X, const vk::Array<double>& Y, double d, Objet_Dessin& copy)
{
    const int64_t n = copy.LPointsX.LastIndex();
    if (X(0) == X(n) && Y(0) == Y(n)) {
        const Bord closing = Bord_Decale(X(n - 1), Y(n - 1), X(n), Y(n), d, true);
        const Bord opening = Bord_Decale(X(0), Y(0), X(1), Y(1), d, true);
        if (const std::optional<QPointF> c = Croisement(closing, opening)) {
            copy.LPointsX(0) = c->x();
            copy.LPointsY(0) = c->y();
            copy.LPointsX(n) = c->x();
            copy.LPointsY(n) = c->y();
        }
    } else {
        const Bord opening = Bord_Decale(X(0), Y(0), X(1), Y(1), d, false);
        const Bord closing = Bord_Decale(X(n - 1), Y(n - 1), X(n), Y(n), d, false);
        copy.LPointsX(0) = opening.a.x();
        copy.LPointsY(0) = opening.a.y();
        copy.LPointsX(n) = closing.b.x();
        copy.LPointsY(n) = closing.b.y();
    }
    for (int64_t j = 1; j <= n - 1; ++j) {
        const Bord before = Bord_Decale(X(j - 1), Y(j - 1), X(j), Y(j), d, true);
        const Bord after = Bord_Decale(X(j), Y(j), X(j + 1), Y(j + 1), d, true);
        if (const std::optional<QPointF> c = Croisement(before, after)) {
            copy.LPointsX(j) = c->x();
            copy.LPointsY(j) = c->y();
        }
    }
}

} // namespace

void WDessin::DoParallelePolygon(
    int64_t index, int64_t nbIn, double distIn, int64_t nbOut, double distOut, bool finish)
{
    try {
        const std::shared_ptr<Objet_Dessin> source = Liste_Objet(index);
        // A single point has no edge to move.
        if (source->LPointsX.LastIndex() < 1 || source->LPointsY.LastIndex() < source->LPointsX.LastIndex())
            return;
        const vk::Array<double>& X = source->LPointsX;
        const vk::Array<double>& Y = source->LPointsY;
        Geometrie::Construc_TabEquaDroite(X, Y);
        const double s = (!Fl_DoObjPara && X.LastIndex() > 1) ? Signe_Cote(X, Y) : 1.0;
        const bool bezier = vk::isa<Objet_Bezier>(source);

        const auto copie = [&](double d) {
            std::shared_ptr<Objet_Dessin> copy = Paralleles::Nouvelle_Copie(*this, index);
            if (bezier) {
                copy = Geometrie::Polygone_Avec_Style(copy, copy->LPointsX.Clone(), copy->LPointsY.Clone())
                           .shared();
                Liste_Objet(Dim_Liste) = copy;
            }
            Points_Parallele(X, Y, d, *copy);
            if (finish)
                Paralleles::Termine_Copie(*copy);
        };
        for (int64_t k = 1; k <= nbIn; ++k)
            copie((distIn * s) * static_cast<double>(k));
        for (int64_t k = 1; k <= nbOut; ++k)
            copie(-((distOut * s) * static_cast<double>(k)));
    }
    VK_CATCH("WDessin:DoParallelePolygon")
}
