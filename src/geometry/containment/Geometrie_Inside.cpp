#include "geometry/containment/Geometrie_Inside.h"

#include "geometry/containment/Geometrie_Containment.h"
#include "geometry/core/Geometrie_Conversions.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/intersections/Geometrie_LineCrossings.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/containment/Geometrie_PolygonHits.h"
#include "geometry/core/Geometrie_State.h"
#include "model/arcs/Objet_Arc.h"
#include "model/object/Objet_4Poignees.h"
#include "model/segments/Objet_Line.h"
#include "model/boxes/Objet_Oval.h"
#include "model/pictures/Objet_Picture.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/texts/Objet_String.h"
#include "model/textures/Objet_Texture.h"
#include "platform/base/ErrorGuard.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <functional>

namespace Geometrie {

namespace {

// The point test of an outline: whether (x, y) lies inside it.
using Test_Point = std::function<bool(double, double)>;

// Step in radians of an oval candidate's flattened outline.
constexpr double Pas_Ovale = 0.06;

// A rectangle, rounded rectangle, oval or text: judged by its flattened outline, turned.
bool Est_Boite_Aplatie(const vk::Ref<Objet_Dessin>& o)
{
    return vk::isa<Objet_Oval>(o) || vk::isa<Objet_RRect>(o) || vk::isa<Objet_Rect>(o)
        || vk::isa<Objet_String>(o);
}

// A shape whose inside is bounded by its flattened outline.
bool Est_Forme_Fermee(const vk::Ref<Objet_Dessin>& o)
{
    return vk::isa<Objet_Arc>(o) || Est_Boite_Aplatie(o) || vk::isa<Objet_Spline>(o)
        || vk::isa<Objet_Polygon>(o);
}

// The outline of a closed shape as a polygon: the converters' polygon, or a polygon (a Bezier
// curve too) itself. A conversion that fails gives nil, and reading its points then raises.
vk::Ref<Objet_Polygon> Contour_Aplati(const vk::Ref<Objet_Dessin>& shape)
{
    if (vk::isa<Objet_Arc>(shape))
        return DoConvertArcToPolygon(shape);
    if (vk::isa<Objet_Oval>(shape))
        return DoConvertOvalToPolygon(shape, 0.0, Tour, Pas_Ovale);
    if (vk::isa<Objet_RRect>(shape))
        return DoConvertRRectToPolygon(shape);
    if (vk::isa<Objet_Rect>(shape))
        return DoConvertRectToPolygon(shape);
    if (vk::isa<Objet_String>(shape))
        return DoConvertRectToPolygon(vk::cast<Objet_String>(shape));
    if (vk::isa<Objet_Spline>(shape))
        return DoConvertSplineToPolygon(vk::cast<Objet_Spline>(shape));
    return vk::cast<Objet_Polygon>(shape);
}

// The four corners of a picture's box turned by its angle, as it is drawn.
void Coins_Image(const vk::Ref<Objet_Dessin>& picture, vk::Array<double>& X, vk::Array<double>& Y)
{
    Calcul_Sommets_Boite(picture->LPointsX(0), picture->LPointsY(0), picture->LPointsX(1),
        picture->LPointsY(1), vk::cast<Objet_4Poignees>(picture)->angle, X, Y);
    X.ResizeTo(3); // the first corner again, which closes the outline, is not a corner of its own
    Y.ResizeTo(3);
}

// Whether every point (X(i), Y(i)), i from 0 to the last index of X, passes the test; stops at
// the first that fails.
bool Tous_Dedans(const vk::Array<double>& X, const vk::Array<double>& Y, const Test_Point& dedans)
{
    for (int64_t i = 0; i <= X.LastIndex(); ++i)
        if (!dedans(X(i), Y(i)))
            return false;
    return true;
}

bool Aucun_Dedans(const vk::Array<double>& X, const vk::Array<double>& Y, const Test_Point& dedans)
{
    return Tous_Dedans(X, Y, [&](double x, double y) { return !dedans(x, y); });
}

// Whether the segment a-b meets an edge O[k]-O[k + 1] of the outline, ends and touching
// included. The edge from the last point back to the first is not needed: a segment whose ends
// lie inside and that leaves the outline through that edge comes back through another one.
bool Segment_Coupe_Contour(QPointF a, QPointF b, const vk::Array<double>& OX, const vk::Array<double>& OY)
{
    const bool incline = std::abs(a.x() - b.x()) > Tolerance;
    const double pente = incline ? (b.y() - a.y()) / (b.x() - a.x()) : 0.0;
    const double origine = incline ? a.y() - pente * a.x() : a.x();
    for (int64_t k = 0; k < OX.LastIndex(); ++k) {
        const double x3 = OX(k);
        const double y3 = OY(k);
        const double x4 = OX(k + 1);
        const double y4 = OY(k + 1);
        if (Intersection2_Ligne_Ligne(a.x(), pente, origine, incline, x3, y3, x4, y4)
            && PointInSegmentBox(X_Inter1, Y_Inter1, a.x(), a.y(), b.x(), b.y())
            && PointInSegmentBox(X_Inter1, Y_Inter1, x3, y3, x4, y4))
            return true;
    }
    return false;
}

// Whether the characteristic points of the candidate all pass the outline's point test, tried
// one at a time up to the first that fails. An arc gives its centre and the points where it
// starts, turns half its sweep and ends, taken on its own ellipse at those polar directions.
bool Points_Caracteristiques_Dedans(const vk::Ref<Objet_Dessin>& candidate, const Test_Point& dedans)
{
    if (vk::isa<Objet_Arc>(candidate)) {
        const vk::Ref<Objet_Arc> arc = vk::cast<Objet_Arc>(candidate);
        if (!dedans(arc->Centre_X(), arc->Centre_Y()))
            return false;
        const double depart = arc->Angle_Depart();
        for (const double degres : { depart, depart + arc->Balayage() / 2.0, depart + arc->Balayage() }) {
            const QPointF p = arc->Point_Parametre(arc->Parametre_Angle(degres));
            if (!dedans(p.x(), p.y()))
                return false;
        }
        return true;
    }
    if (vk::isa<Objet_Spline>(candidate)) {
        const vk::Ref<Objet_Spline> spline = vk::cast<Objet_Spline>(candidate);
        return Tous_Dedans(spline->LocalPointsX, spline->LocalPointsY, dedans);
    }
    if (Est_Boite_Aplatie(candidate)) {
        const vk::Ref<Objet_Polygon> contour = Contour_Aplati(candidate);
        return Tous_Dedans(contour->LPointsX, contour->LPointsY, dedans);
    }
    if (vk::isa<Objet_Picture>(candidate)) {
        vk::Array<double> X;
        vk::Array<double> Y;
        Coins_Image(candidate, X, Y);
        return Tous_Dedans(X, Y, dedans);
    }
    return Tous_Dedans(candidate->LPointsX, candidate->LPointsY, dedans);
}

} // namespace

namespace {

// Whether no point of the outline O lies inside the closed polygon F, by Point_In_Polygon with
// the edge table of F. A point beyond F's box is outside F for that test (its three rays that
// run beside or away from F cross no edge), so only the points within the box are asked.
bool Aucun_Dans_Forme(const vk::Array<double>& OX, const vk::Array<double>& OY, const vk::Array<double>& FX,
    const vk::Array<double>& FY)
{
    double minX = 0, minY = 0, maxX = -1, maxY = -1; // no box: every point is asked
    const int64_t n = std::min(FX.LastIndex(), FY.LastIndex());
    bool finie = n >= 0 && FX.LastIndex() == FY.LastIndex();
    for (int64_t i = 0; finie && i <= n; ++i) {
        const double x = FX(i);
        const double y = FY(i);
        finie = std::isfinite(x) && std::isfinite(y);
        if (i == 0) {
            minX = maxX = x;
            minY = maxY = y;
        }
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    const bool boite = finie && maxX >= minX && maxY >= minY;
    return Aucun_Dedans(OX, OY, [&](double x, double y) {
        if (boite && (x < minX || x > maxX || y < minY || y > maxY))
            return false;
        return Point_In_Polygon(x, y, FX, FY);
    });
}

// The test of Objet_In_Polygon, the outline's point test given.
bool Dans_Contour(const vk::Ref<Objet_Dessin>& candidate, const vk::Array<double>& OX,
    const vk::Array<double>& OY, const Test_Point& dansContour)
{
    (void)*candidate; // a nil candidate is an error, not an object of no kind

    // A closed shape: its outline inside, then no vertex of the outline inside the shape
    // (which catches an outline reaching into it between its points).
    if (Est_Forme_Fermee(candidate)) {
        const vk::Ref<Objet_Polygon> forme = Contour_Aplati(candidate);
        const vk::Array<double>& FX = forme->LPointsX;
        const vk::Array<double>& FY = forme->LPointsY;
        if (!Tous_Dedans(FX, FY, dansContour))
            return false;
        Construc_TabEquaDroite(FX, FY);
        return Aucun_Dans_Forme(OX, OY, FX, FY);
    }
    if (vk::isa<Objet_Picture>(candidate)) {
        vk::Array<double> X;
        vk::Array<double> Y;
        Coins_Image(candidate, X, Y);
        if (!Tous_Dedans(X, Y, dansContour))
            return false;
        return Aucun_Dedans(OX, OY, [&](double x, double y) { return Point_In_Rect(x, y, candidate); });
    }
    // Lines and texture areas: their points inside, and no segment leaving the outline.
    if (vk::isa<Objet_Line>(candidate)) {
        if (!Tous_Dedans(candidate->LPointsX, candidate->LPointsY, dansContour))
            return false;
        return !Segment_Coupe_Contour(QPointF(candidate->LPointsX(0), candidate->LPointsY(0)),
            QPointF(candidate->LPointsX(1), candidate->LPointsY(1)), OX, OY);
    }
    if (vk::isa<Objet_Texture>(candidate)) {
        const vk::Ref<Objet_Texture> texture = vk::cast<Objet_Texture>(candidate);
        const vk::Array<double>& X = texture->Tabx;
        const vk::Array<double>& Y = texture->Taby;
        if (!Tous_Dedans(X, Y, dansContour))
            return false;
        for (int64_t j = 0; j <= X.LastIndex(); j += 2)
            if (Segment_Coupe_Contour(QPointF(X(j), Y(j)), QPointF(X(j + 1), Y(j + 1)), OX, OY))
                return false;
        return true;
    }
    return true;
}

} // namespace

bool Objet_In_Polygon(const vk::Ref<Objet_Dessin>& candidate, const vk::Ref<Objet_Dessin>& outline)
{
    try {
        const vk::Array<double>& OX = outline->LPointsX;
        const vk::Array<double>& OY = outline->LPointsY;
        Construc_TabEquaDroite(OX, OY);
        return Dans_Contour(
            candidate, OX, OY, [&](double x, double y) { return Point_In_Polygon(x, y, OX, OY); });
    }
    VK_CATCH("Geometrie:Objet_In_Polygon", false)
}

Contour_Objets::Contour_Objets(const vk::Ref<Objet_Dessin>& outline)
    : mOutline(outline)
    , mIndex([&] {
        Construc_TabEquaDroite(outline->LPointsX, outline->LPointsY);
        return Contour_Indexe(outline->LPointsX, outline->LPointsY);
    }())
{
}

std::optional<bool> Contour_Objets::Par_Les_Bornes(Objet_Dessin& candidate) const
{
    // A point of the candidate's flattened outline, as near as rounding allows: a segment's or
    // polygon's first point, an unturned rectangle's first corner, an arc's start.
    std::optional<QPointF> premier;
    try {
        switch (candidate.Return_type()) {
        case Code_Objet::Line:
        case Code_Objet::Polygon:
            premier = QPointF(candidate.LPointsX(0), candidate.LPointsY(0));
            break;
        case Code_Objet::Rect:
            if (const auto* box = dynamic_cast<const Objet_4Poignees*>(&candidate); box && box->angle == 0.0)
                premier = QPointF(candidate.LPointsX(0), candidate.LPointsY(0));
            break;
        case Code_Objet::Arc:
            if (const auto* arc = dynamic_cast<const Objet_Arc*>(&candidate))
                premier = arc->Point_Parametre(arc->Parametre_Angle(arc->Angle_Depart()));
            break;
        default:
            return std::nullopt;
        }
    } catch (...) {
        return std::nullopt; // points that cannot be read: the exact test reports it
    }
    const double x0 = candidate.Min_x, y0 = candidate.Min_y, x1 = candidate.Max_x, y1 = candidate.Max_y;
    // Boxes grown well beyond what rounding may put the outline's points outside them.
    const double marge = 1e-6 * (1 + std::max({ std::abs(x0), std::abs(y0), std::abs(x1), std::abs(y1) }));
    if (!std::isfinite(marge))
        return std::nullopt;
    if (!mIndex.Touche_Boite(x0 - marge, y0 - marge, x1 + marge, y1 + marge))
        return mIndex.Contient(x0, y0);
    // A point of the outline that lies outside, clear of every edge, fails the first stage.
    const double px = premier ? premier->x() : 0.0;
    const double py = premier ? premier->y() : 0.0;
    if (premier && !mIndex.Touche_Boite(px - marge, py - marge, px + marge, py + marge) && !mIndex.Contient(px, py))
        return false;
    return std::nullopt;
}

bool Contour_Objets::Contient(const vk::Ref<Objet_Dessin>& candidate) const
{
    try {
        return Dans_Contour(candidate, mOutline->LPointsX, mOutline->LPointsY,
            [this](double x, double y) { return mIndex.Contient(x, y); });
    }
    VK_CATCH("Geometrie:Objet_In_Polygon", false)
}

bool Objet_In_Arc(const vk::Ref<Objet_Dessin>& candidate, const vk::Ref<Objet_Arc>& arc)
{
    try {
        return Points_Caracteristiques_Dedans(
            candidate, [&](double x, double y) { return Point_In_Arc(x, y, arc); });
    }
    VK_CATCH("Geometrie:Objet_In_Arc", false)
}

bool Objet_In_Oval(const vk::Ref<Objet_Dessin>& candidate, const vk::Ref<Objet_Dessin>& oval)
{
    try {
        return Points_Caracteristiques_Dedans(
            candidate, [&](double x, double y) { return Point_In_Oval(x, y, oval); });
    }
    VK_CATCH("Geometrie:Objet_In_Oval", false)
}

bool Objet_In_Spline(const vk::Ref<Objet_Dessin>& candidate, const vk::Ref<Objet_Spline>& spline)
{
    try {
        Construc_TabEquaDroite(spline->LocalPointsX, spline->LocalPointsY);
        return Points_Caracteristiques_Dedans(
            candidate, [&](double x, double y) { return Point_In_Polygon(x, y, spline); });
    }
    VK_CATCH("Geometrie:Objet_In_Spline", false)
}

} // namespace Geometrie
