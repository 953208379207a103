// The scissors on point lists and on the closed shapes that are cut as point lists.
//
// The cut point is found on a chain of points P0 .. Pn (edge k joins P(k-1) to Pk): the first
// edge, in chain order, that passes within 0.0001 of the press point, and on it the foot of the
// perpendicular from the press point, which must lie within the edge's box. So a press on a
// vertex falls on the lower-numbered of its two edges. A press farther from every edge cuts
// nothing: the press point has to be snapped onto the outline. Neither does a press at the
// chain's first or last point, which would leave a piece of no length.
//
// - A polygon (open or closed: a closed outline repeats its first point as its last) keeps
//   P0 .. P(k-1), F; a copy of it takes F, Pk .. Pn (F, P(k+1) .. Pn when F is the vertex Pk, so
//   that no piece holds a point twice). Both keep the class, style, lock, layer, groups and both
//   arrow heads.
// - A Bezier curve is cut on its curve, not only in its samples: its control points are split
//   at the curve's parameter under the cut, so each piece is a Bezier curve of its own part and
//   stays so when it is saved, undone or edited.
// - A spline is cut as the polygon of its computed curve, which takes its place; a press off
//   that curve leaves the spline as it is.
// - A rectangle, rounded rectangle or turned oval becomes the polygon of its outline (the
//   rounded corners and the ellipse flattened), opened at the cut: Q, Pk .. Pn, P1 .. P(k-1), Q,
//   without the corner beside Q when Q is that corner. The polygon takes the shape's place in the
//   list, its style and its lock; the turn and the rounding live on in its points.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/containment/Geometrie_PolygonHits.h"
#include "geometry/core/Geometrie_Conversions.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"

#include <initializer_list>
#include <optional>

namespace {

struct Coupe {
    int64_t edge; // the edge cut, from point edge - 1 to point edge
    QPointF f; // the cut point on it
};

enum class AuxBouts { Rien, Coupe };

// Where the press point cuts the chain, if it does. At the chain's first or last point it cuts
// only an outline that is opened there (AuxBouts::Coupe), never a chain made into two pieces.
std::optional<Coupe> coupeSurChaine(const vk::Array<double>& X, const vk::Array<double>& Y, AuxBouts bouts)
{
    const double x = Module1::X_Precedent, y = Module1::Y_Precedent;
    int64_t e = -1;
    if (!Geometrie::Clic_On_Polygon(x, y, X, Y, false, 0.0001, e, false) || e <= 0)
        return std::nullopt;
    const QPointF f = Geometrie::Projection_Point(x, y, X(e - 1), Y(e - 1), X(e), Y(e));
    if (!Geometrie::PointInSegmentBox(f.x(), f.y(), X(e - 1), Y(e - 1), X(e), Y(e)))
        return std::nullopt;
    const int64_t n = X.LastIndex();
    if (bouts == AuxBouts::Rien
        && ((e == 1 && Geometrie::Meme_Point(f, { X(0), Y(0) })) || (e == n && Geometrie::Meme_Point(f, { X(n), Y(n) }))))
        return std::nullopt;
    return Coupe { e, f };
}

// The chain cut at c: `kept` ends P0 .. P(e-1), F; `piece` (a full copy) starts F, Pe .. Pn, or
// F, P(e+1) .. Pn when F is Pe.
void couperChaine(Objet_Dessin& kept, Objet_Dessin& piece, const Coupe& c)
{
    const int64_t n = piece.LPointsX.LastIndex();
    const int64_t e = c.edge;
    kept.LPointsX.ResizeTo(e);
    kept.LPointsY.ResizeTo(e);
    kept.LPointsX(e) = c.f.x();
    kept.LPointsY(e) = c.f.y();
    const int64_t first = Geometrie::Meme_Point(c.f, { piece.LPointsX(e), piece.LPointsY(e) }) ? e + 1 : e;
    // Moving down in place: each point read lies at or above the place it goes to.
    piece.LPointsX(0) = c.f.x();
    piece.LPointsY(0) = c.f.y();
    for (int64_t j = 1; j <= n - first + 1; ++j) {
        piece.LPointsX(j) = piece.LPointsX(first - 1 + j);
        piece.LPointsY(j) = piece.LPointsY(first - 1 + j);
    }
    piece.LPointsX.ResizeTo(n - first + 1);
    piece.LPointsY.ResizeTo(n - first + 1);
}

QPointF entree(const Objet_Bezier& b, int64_t i)
{
    return { b.mPtsX(i), b.mPtsY(i) };
}

void fixeEntree(vk::Array<double>& X, vk::Array<double>& Y, int64_t i, QPointF p)
{
    X(i) = p.x();
    Y(i) = p.y();
}

// The piece's control entries become `head` and then its own from entry `from` on.
void debutePiece(Objet_Bezier& piece, std::initializer_list<QPointF> head, int64_t from)
{
    vk::Array<double> X, Y;
    for (const QPointF& p : head) {
        X.Append(p.x());
        Y.Append(p.y());
    }
    for (int64_t k = from; k <= piece.mPtsX.LastIndex(); ++k) {
        X.Append(piece.mPtsX(k));
        Y.Append(piece.mPtsY(k));
    }
    piece.mPtsX = X;
    piece.mPtsY = Y;
}

// The Bezier curve cut at its anchor i (an inner one): `kept` keeps the segments before it and
// `piece` those after, whole; neither has a segment of no length.
void couperBezierAuPoint(Objet_Bezier& kept, Objet_Bezier& piece, int64_t i)
{
    const QPointF anchor = entree(kept, i);
    kept.mPtsX.ResizeTo(i + 1);
    kept.mPtsY.ResizeTo(i + 1);
    fixeEntree(kept.mPtsX, kept.mPtsY, i + 1, anchor);
    // The piece starts with that anchor (its incoming handle shapes nothing).
    debutePiece(piece, { anchor }, i);
    kept.CalculCubicBezier();
    piece.CalculCubicBezier();
}

// The Bezier curve cut at c, which lies on its samples: the cubic segment holding the cut is
// split at the parameter under it (de Casteljau), `kept` keeps the anchors up to the segment and
// its first half, `piece` the second half and the anchors after it. Both are sampled anew. A cut
// on an anchor splits no segment.
void couperBezier(Objet_Bezier& kept, Objet_Bezier& piece, const Coupe& c)
{
    const int64_t s = (c.edge - 1) / Objet_Bezier::Pas_Bezier; // the cubic segment cut
    const int64_t j = c.edge - Objet_Bezier::Pas_Bezier * s; // its sample edge, 1 .. 30
    const QPointF a(kept.LPointsX(c.edge - 1), kept.LPointsY(c.edge - 1));
    const QPointF b(kept.LPointsX(c.edge), kept.LPointsY(c.edge));
    const double chord = Geometrie::Distance(a, b);
    const double u = chord > 0 ? Geometrie::Distance(a, c.f) / chord : 0;
    const double t = (static_cast<double>(j - 1) + u) / Objet_Bezier::Pas_Bezier;

    const int64_t i = 3 * s + 1; // the segment's first anchor
    const QPointF p0 = entree(kept, i), p1 = entree(kept, i + 1), p2 = entree(kept, i + 2),
                  p3 = entree(kept, i + 3);
    if (Geometrie::Meme_Point(c.f, p0) || Geometrie::Meme_Point(c.f, p3)) {
        couperBezierAuPoint(kept, piece, Geometrie::Meme_Point(c.f, p0) ? i : i + 3);
        return;
    }
    const auto lerp = [t](QPointF p, QPointF q) { return p + (q - p) * t; };
    const QPointF p01 = lerp(p0, p1), p12 = lerp(p1, p2), p23 = lerp(p2, p3);
    const QPointF p012 = lerp(p01, p12), p123 = lerp(p12, p23);
    const QPointF m = lerp(p012, p123);

    // The kept part ends with the new anchor m (its outgoing handle shapes nothing).
    kept.mPtsX.ResizeTo(i + 4);
    kept.mPtsY.ResizeTo(i + 4);
    fixeEntree(kept.mPtsX, kept.mPtsY, i + 1, p01);
    fixeEntree(kept.mPtsX, kept.mPtsY, i + 2, p012);
    fixeEntree(kept.mPtsX, kept.mPtsY, i + 3, m);
    fixeEntree(kept.mPtsX, kept.mPtsY, i + 4, m);

    // The piece starts with the anchor m (its incoming handle shapes nothing).
    debutePiece(piece, { m, m, p123, p23 }, i + 3);

    kept.CalculCubicBezier();
    piece.CalculCubicBezier();
}

// Whether the control entries describe a curve that the samples follow.
bool bezierEntier(const Objet_Bezier& b)
{
    const int64_t n = b.mPtsX.LastIndex() + 1;
    return n > 1 && n % 3 == 0 && b.mPtsY.LastIndex() + 1 == n
        && b.LPointsX.LastIndex() == Objet_Bezier::Pas_Bezier * (n / 3 - 1);
}

} // namespace

bool WDessin::Ciseaux_Polygone(int64_t index)
{
    const std::shared_ptr<Objet_Dessin> kept = Liste_Objet(index);
    const std::optional<Coupe> c = coupeSurChaine(kept->LPointsX, kept->LPointsY, AuxBouts::Rien);
    if (!c)
        return false;
    const std::shared_ptr<Objet_Dessin> piece = Copie_Piece(index);
    if (!piece)
        return false;
    auto bezier = std::dynamic_pointer_cast<Objet_Bezier>(kept);
    if (bezier && bezierEntier(*bezier))
        couperBezier(*bezier, dynamic_cast<Objet_Bezier&>(*piece), *c);
    else
        couperChaine(*kept, *piece, *c);
    return true;
}

bool WDessin::Ciseaux_Spline(int64_t index)
{
    const std::shared_ptr<Objet_Dessin> spline = Liste_Objet(index);
    const vk::Ref<Objet_Polygon> polygon
        = Geometrie::DoConvertSplineToPolygon(std::dynamic_pointer_cast<Objet_Spline>(spline));
    // The spline is replaced only by a polygon that is cut: a miss leaves the drawing as it was.
    if (!polygon || !coupeSurChaine(polygon->LPointsX, polygon->LPointsY, AuxBouts::Rien))
        return false;
    polygon->isLocked = spline->isLocked;
    Liste_Objet(index) = polygon.shared();
    return Ciseaux_Polygone(index);
}

bool WDessin::Ciseaux_Contour(int64_t index)
{
    const std::shared_ptr<Objet_Dessin> shape = Liste_Objet(index);
    vk::Ref<Objet_Polygon> outline;
    if (std::dynamic_pointer_cast<Objet_Rect>(shape))
        outline = Geometrie::DoConvertRectToPolygon(shape);
    else if (std::dynamic_pointer_cast<Objet_RRect>(shape))
        outline = Geometrie::DoConvertRRectToPolygon(shape);
    else
        outline = Geometrie::DoConvertOvalToPolygon(shape, 0, 6.2831853071796, 0.06);
    if (!outline)
        return false;
    const std::optional<Coupe> c = coupeSurChaine(outline->LPointsX, outline->LPointsY, AuxBouts::Coupe);
    if (!c)
        return false;

    const vk::Array<double> X = outline->LPointsX.Clone(), Y = outline->LPointsY.Clone();
    const int64_t n = X.LastIndex();
    vk::Array<double>& oX = outline->LPointsX;
    vk::Array<double>& oY = outline->LPointsY;
    oX.ResizeTo(-1);
    oY.ResizeTo(-1);
    // A corner that is the cut point itself is not repeated beside it.
    const auto add = [&](double x, double y) {
        const int64_t last = oX.LastIndex();
        if (last >= 0 && Geometrie::Meme_Point({ oX(last), oY(last) }, { x, y }))
            return;
        oX.Append(x);
        oY.Append(y);
    };
    add(c->f.x(), c->f.y());
    for (int64_t k = c->edge; k <= n; ++k)
        add(X(k), Y(k));
    // P0 is Pn again: the outline goes on from P1.
    for (int64_t k = 1; k < c->edge; ++k)
        add(X(k), Y(k));
    add(c->f.x(), c->f.y());
    outline->isLocked = shape->isLocked;
    Liste_Objet(index) = outline.shared();
    return true;
}
