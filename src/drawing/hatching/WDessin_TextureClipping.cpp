// Clipping of texture pattern segments to the closed shape that a texture fills. The pattern
// repetition hands each segment, placed over the shape's bounds, to the member for the shape's
// kind; the member appends the pieces inside the shape to Module1::Tab_Texture_X / Tab_Texture_Y,
// two entries per piece (start, then end), which the fill command turns into a texture object.
//
// The members work through the geometry module's shared state (the current line in X_Inter1 ..
// Y_Inter2, the crossing list Tab_X_Inter / Tab_Y_Inter, the edge table TabEquaDroite), so they
// are not reentrant. A piece that starts at an end of the segment keeps that end's exact
// coordinates. A segment that has neither end inside the shape and only one crossing on it (an
// end lies outside, within the tolerance of the outline) gives nothing: no member ever appends
// a stroke outside the shape.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "geometry/intersections/Geometrie_ArcCrossings.h"
#include "geometry/intersections/Geometrie_BoxCrossings.h"
#include "geometry/containment/Geometrie_Containment.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/intersections/Geometrie_LineCrossings.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/containment/Geometrie_PolygonHits.h"
#include "geometry/core/Geometrie_State.h"
#include "model/object/Objet_4Poignees.h"
#include "model/arcs/Objet_Arc.h"
#include "model/pointlists/Objet_Spline.h"
#include "platform/base/ErrorGuard.h"

#include <QPointF>

#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

void ajoutePiece(double xa, double ya, double xb, double yb)
{
    Module1::Tab_Texture_X.Append(xa);
    Module1::Tab_Texture_Y.Append(ya);
    Module1::Tab_Texture_X.Append(xb);
    Module1::Tab_Texture_Y.Append(yb);
}

void ajoutePiece(const QPointF& a, const QPointF& b)
{
    ajoutePiece(a.x(), a.y(), b.x(), b.y());
}

void ligneCourante(double x1, double y1, double x2, double y2)
{
    Geometrie::X_Inter1 = x1;
    Geometrie::Y_Inter1 = y1;
    Geometrie::X_Inter2 = x2;
    Geometrie::Y_Inter2 = y2;
}

bool surSegment(const QPointF& p, const QPointF& s, const QPointF& e, double tol)
{
    return Geometrie::Point_In_Line(p.x(), p.y(), s.x(), s.y(), e.x(), e.y(), tol);
}

// The shared steps of the box and the oval: the crossings P1, P2 of the segment's line with the
// outline are in the current line. Both ends inside was settled before.
void piecesDeuxCroisements(const QPointF& s, const QPointF& e, bool inS, bool inE, double tol, bool fromEnd)
{
    const QPointF p1(Geometrie::X_Inter1, Geometrie::Y_Inter1);
    const QPointF p2(Geometrie::X_Inter2, Geometrie::Y_Inter2);
    const bool on1 = surSegment(p1, s, e, tol);
    const bool on2 = surSegment(p2, s, e, tol);
    if (on1 && on2) {
        ajoutePiece(p1, p2);
        return;
    }
    if (!on1 && !on2)
        return;
    const QPointF& p = on1 ? p1 : p2;
    if (inS)
        ajoutePiece(s, p);
    else if (inE)
        fromEnd ? ajoutePiece(e, p) : ajoutePiece(p, e);
}

// ---- Straight outlines

struct Contour {
    const vk::Array<double>& X;
    const vk::Array<double>& Y;
    // Inside test of the outline and the point of a piece that decides whether it is kept.
    std::function<bool(double, double)> dedans;
    double fractionTest;
};

void decoupeContour(const Contour& c, double x1, double y1, double x2, double y2)
{
    const bool sloped = std::abs(x1 - x2) > 0.00001;
    const double m = sloped ? (y2 - y1) / (x2 - x1) : 0.0;
    const double b = sloped ? y1 - m * x1 : 0.0;
    const int64_t n = c.X.LastIndex();
    double px = c.X(0);
    double py = c.Y(0);

    std::vector<QPointF> crossings;
    auto garde = [&](double ax, double ay, double bx, double by) {
        const double cx = Geometrie::X_Inter1;
        const double cy = Geometrie::Y_Inter1;
        if (Geometrie::PointInSegmentBox(cx, cy, ax, ay, bx, by)
            && Geometrie::PointInSegmentBox(cx, cy, x1, y1, x2, y2))
            crossings.emplace_back(cx, cy);
    };
    for (int64_t j = 1; j <= n; ++j) {
        const double qx = c.X(j);
        const double qy = c.Y(j);
        const EquationDroite& edge = *Geometrie::TabEquaDroite(j);
        Geometrie::X_Inter1 = px;
        Geometrie::Y_Inter1 = py;
        if (Geometrie::IntersectionDroites(x1, m, b, sloped, px, edge.ad, edge.bd, edge.dd))
            garde(px, py, qx, qy);
        px = qx;
        py = qy;
    }
    if (c.X(n) != c.X(0) || c.Y(n) != c.Y(0)) {
        if (Geometrie::Intersection2_Ligne_Ligne(x1, m, b, sloped, c.X(n), c.Y(n), c.X(0), c.Y(0)))
            garde(c.X(n), c.Y(n), c.X(0), c.Y(0));
    }

    if (crossings.empty()) {
        if (c.dedans(x1, y1) || c.dedans(x2, y2))
            ajoutePiece(x1, y1, x2, y2);
        return;
    }
    std::vector<double> distances;
    for (const QPointF& p : crossings)
        distances.push_back(Geometrie::Distance(x1, y1, p.x(), p.y()));
    for (size_t l = 0; l < crossings.size(); ++l) {
        for (size_t k = l + 1; k < crossings.size(); ++k) {
            if (distances[k] < distances[l]) {
                std::swap(distances[k], distances[l]);
                std::swap(crossings[k], crossings[l]);
            }
        }
    }
    QPointF start(x1, y1);
    crossings.emplace_back(x2, y2);
    for (const QPointF& end : crossings) {
        const QPointF test = start + (end - start) * c.fractionTest;
        if (c.dedans(test.x(), test.y()))
            ajoutePiece(start, end);
        start = end;
    }
}

} // namespace

// ---- Boxes

void WDessin::AddToTextureWithRect(
    const std::shared_ptr<Objet_Dessin>& rect, double tolerance, double x1, double y1, double x2, double y2)
{
    try {
        ligneCourante(x1, y1, x2, y2);
        const bool inS = Geometrie::Point_In_Rect(x1, y1, rect);
        const bool inE = Geometrie::Point_In_Rect(x2, y2, rect);
        if (inS && inE) {
            ajoutePiece(x1, y1, x2, y2);
            return;
        }
        if (!Geometrie::Intersection_Ligne_Rect(std::dynamic_pointer_cast<Objet_4Poignees>(rect)))
            return;
        piecesDeuxCroisements(QPointF(x1, y1), QPointF(x2, y2), inS, inE, tolerance, false);
    }
    VK_CATCH("WDessin:AddToTextureWithRect")
}

// A piece from the inside end E runs from E to the crossing, against the segment's direction.
void WDessin::AddToTextureWithOval(
    const std::shared_ptr<Objet_Dessin>& oval, double tolerance, double x1, double y1, double x2, double y2)
{
    try {
        ligneCourante(x1, y1, x2, y2);
        if (!Geometrie::Intersection_Ligne_Oval(std::dynamic_pointer_cast<Objet_4Poignees>(oval)))
            return;
        const bool inS = Geometrie::Point_In_Oval(x1, y1, oval);
        const bool inE = Geometrie::Point_In_Oval(x2, y2, oval);
        if (inS && inE) {
            ajoutePiece(x1, y1, x2, y2);
            return;
        }
        piecesDeuxCroisements(QPointF(x1, y1), QPointF(x2, y2), inS, inE, tolerance, true);
    }
    VK_CATCH("WDessin:AddToTextureWithOval")
}

// ---- Polygons, Bezier curves and splines

// The edge table must hold the outline's edges (the pattern repetition builds it once per shape).
void WDessin::AddToTextureWithPolygon(
    const std::shared_ptr<Objet_Dessin>& polygon, double x1, double y1, double x2, double y2)
{
    try {
        const vk::Ref<Objet_Dessin> outline = polygon;
        const vk::Array<double>& X = outline->LPointsX;
        const vk::Array<double>& Y = outline->LPointsY;
        decoupeContour(
            { X, Y, [&X, &Y](double x, double y) { return Geometrie::Point_In_Polygon(x, y, X, Y); },
                1.0 / 3.0 },
            x1, y1, x2, y2);
    }
    VK_CATCH("WDessin:AddToTextureWithPolygon")
}

void WDessin::AddToTextureWithSpline(
    const std::shared_ptr<Objet_Spline>& spline, double x1, double y1, double x2, double y2)
{
    try {
        const vk::Ref<Objet_Spline> courbe = spline;
        decoupeContour(
            { courbe->LocalPointsX, courbe->LocalPointsY,
                [&courbe](double x, double y) { return Geometrie::Point_In_Polygon(x, y, courbe); }, 0.5 },
            x1, y1, x2, y2);
    }
    VK_CATCH("WDessin:AddToTextureWithSpline")
}

// ---- Arcs

// The sector of an arc: the crossings are read by their position in the list that the arc
// crossing builds (K1, K2 on the ellipse, K3, K4 on the start and end radii, an entry missing
// moving the later ones up). A sector wider than a half turn is not convex, so a segment can
// give two pieces. In the special positions where a rule would name an entry the list lacks
// (a line through the centre, through an end of the arc, or touching the outline), the segment
// with both ends inside is kept whole, one with one end inside gives the piece from that end to
// the nearest crossing on the segment, and one with no end inside gives nothing.
void WDessin::AddToTextureWithArc(
    const std::shared_ptr<Objet_Dessin>& arc, double tolerance, double x1, double y1, double x2, double y2)
{
    try {
        const vk::Ref<Objet_Arc> secteur = std::dynamic_pointer_cast<Objet_Arc>(arc);
        ligneCourante(x1, y1, x2, y2);
        const int64_t n = Geometrie::Intersection_Ligne_Arc(secteur, true) + 1;
        if (n <= 0)
            return;
        const QPointF s(x1, y1);
        const QPointF e(x2, y2);
        std::vector<QPointF> k;
        for (int64_t i = 0; i < n; ++i)
            k.emplace_back(Geometrie::Tab_X_Inter(i), Geometrie::Tab_Y_Inter(i));
        auto K = [&k](int64_t i) -> std::optional<QPointF> {
            if (i < 1 || i > static_cast<int64_t>(k.size()))
                return std::nullopt;
            return k[static_cast<size_t>(i - 1)];
        };
        auto on = [&](int64_t i) { return K(i) && surSegment(*K(i), s, e, tolerance); };
        auto between = [&](const QPointF& a, double t) { return surSegment(*K(4), a, *K(3), t); };
        const bool inS = Geometrie::Point_In_Arc(x1, y1, secteur);
        const bool inE = Geometrie::Point_In_Arc(x2, y2, secteur);

        if (inS && inE) {
            if (n >= 4 && on(3)) {
                if (between(s, tolerance)) {
                    ajoutePiece(*K(3), e);
                    ajoutePiece(s, *K(4));
                } else {
                    ajoutePiece(*K(4), e);
                    ajoutePiece(s, *K(3));
                }
            } else {
                ajoutePiece(s, e);
            }
            return;
        }

        if (inS || inE) {
            const QPointF a = inS ? s : e;
            auto auPlusProche = [&]() {
                std::optional<QPointF> best;
                for (int64_t i = 1; i <= n; ++i) {
                    if (on(i)
                        && (!best
                            || Geometrie::Distance(a.x(), a.y(), K(i)->x(), K(i)->y())
                                < Geometrie::Distance(a.x(), a.y(), best->x(), best->y())))
                        best = K(i);
                }
                if (best)
                    ajoutePiece(a, *best);
            };
            if (n <= 2) {
                if (on(1))
                    ajoutePiece(a, *K(1));
                else if (K(2))
                    ajoutePiece(a, *K(2));
                else
                    auPlusProche();
                return;
            }
            const bool onArc = on(1) || on(2);
            const std::optional<QPointF> q = on(1) ? K(1) : K(2);
            if (onArc && on(3)) {
                if (!K(4)) {
                    auPlusProche();
                } else if (between(a, 0.0001)) {
                    ajoutePiece(*K(3), *q);
                    ajoutePiece(a, *K(4));
                } else {
                    ajoutePiece(*K(4), *q);
                    ajoutePiece(a, *K(3));
                }
            } else if (onArc) {
                ajoutePiece(a, *q);
            } else if (on(3)) {
                ajoutePiece(a, *K(3));
            } else if (K(4)) {
                ajoutePiece(a, *K(4));
            } else {
                auPlusProche();
            }
            return;
        }

        if (!on(1) && !on(2) && !on(3) && !on(4))
            return;
        if (on(1) && on(2)) {
            if (n == 4) {
                if (between(*K(1), 0.0001)) {
                    ajoutePiece(*K(3), *K(2));
                    ajoutePiece(*K(1), *K(4));
                } else {
                    ajoutePiece(*K(4), *K(2));
                    ajoutePiece(*K(1), *K(3));
                }
            } else {
                ajoutePiece(*K(1), *K(2));
            }
            return;
        }
        const int64_t first = on(1) ? 1 : 2;
        if (!K(first))
            return;
        if (on(4))
            ajoutePiece(*K(first), *K(4));
        else if (K(3))
            ajoutePiece(*K(first), *K(3));
    }
    VK_CATCH("WDessin:AddToTextureWithArc")
}
