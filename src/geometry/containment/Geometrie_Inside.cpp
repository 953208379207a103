#include "geometry/containment/Geometrie_Inside.h"

#include "geometry/containment/Geometrie_Containment.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/containment/Geometrie_PolygonHits.h"
#include "geometry/core/Geometrie_Conversions.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "geometry/intersections/Geometrie_LineCrossings.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/object/Objet_4Poignees.h"
#include "model/pictures/Objet_Picture.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "model/texts/Objet_String.h"
#include "model/texts/Objet_String_Lines.h"
#include "model/textures/Objet_Texture.h"
#include "platform/base/ErrorGuard.h"

#include <QPointF>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Geometrie {

namespace {

// The point test of an outline: whether (x, y) lies inside it.
using Test_Point = std::function<bool(double, double)>;

// The object as a T, nil when it is none: told by its type alone when it is an Exact, as it
// mostly is, and by the cast for any other class.
template <class T, class Exact> const T* Vu_Comme(const Objet_Dessin& o)
{
    if (typeid(o) == typeid(Exact))
        return &static_cast<const Exact&>(o);
    return dynamic_cast<const T*>(&o);
}

// The shapes whose inside is bounded by their flattened outline, each flattened in its own way.
enum class Forme_Fermee { Aucune, Arc, Ovale, RRect, Rect, Texte, Spline, Polygone };

// The kind of the first of the classes T that the object is, each kind given in their order:
// of that very class (exact), or of it or a class derived from it; Aucune when it is none.
template <class... T>
Forme_Fermee Premier_Genre(const Objet_Dessin& o, bool exact, std::initializer_list<Forme_Fermee> kinds)
{
    const bool is[] = { (exact ? typeid(o) == typeid(T) : dynamic_cast<const T*>(&o) != nullptr)... };
    for (size_t i = 0; i < sizeof...(T); ++i)
        if (is[i])
            return kinds.begin()[i];
    return Forme_Fermee::Aucune;
}

// The kind of closed shape the object is (Aucune for nil or any other object). The program's
// own classes are told by their type alone, without a cast; an object of a class derived from
// one of them by the casts.
Forme_Fermee Genre_Ferme(const vk::Ref<Objet_Dessin>& o)
{
    const Objet_Dessin* object = o.get();
    if (!object || typeid(*object) == typeid(Objet_Line))
        return Forme_Fermee::Aucune;
    for (const bool exact : { true, false }) {
        const Forme_Fermee kind = Premier_Genre<Objet_Arc, Objet_Oval, Objet_RRect, Objet_Rect, Objet_String,
            Objet_Spline, Objet_Polygon>(*object, exact,
            { Forme_Fermee::Arc, Forme_Fermee::Ovale, Forme_Fermee::RRect, Forme_Fermee::Rect,
                Forme_Fermee::Texte, Forme_Fermee::Spline, Forme_Fermee::Polygone });
        if (kind != Forme_Fermee::Aucune)
            return kind;
    }
    return Forme_Fermee::Aucune;
}

// A rectangle, rounded rectangle, oval or text: judged by its flattened outline, turned.
bool Est_Boite_Aplatie(Forme_Fermee kind)
{
    return kind == Forme_Fermee::Ovale || kind == Forme_Fermee::RRect || kind == Forme_Fermee::Rect
        || kind == Forme_Fermee::Texte;
}

// The outline of a closed shape of that kind as a polygon: the converters' polygon, or a polygon
// (a Bezier curve too) itself. A conversion that fails gives nil, and reading its points then
// raises.
vk::Ref<Objet_Polygon> Contour_Aplati(const vk::Ref<Objet_Dessin>& shape, Forme_Fermee kind)
{
    switch (kind) {
    case Forme_Fermee::Arc:
        return DoConvertArcToPolygon(shape);
    case Forme_Fermee::Ovale:
        return DoConvertOvalToPolygon(shape, 0.0, Tour, kOvalTestStep);
    case Forme_Fermee::RRect:
        return DoConvertRRectToPolygon(shape);
    case Forme_Fermee::Rect:
        return DoConvertRectToPolygon(shape);
    case Forme_Fermee::Texte:
        return DoConvertRectToPolygon(vk::cast<Objet_String>(shape));
    case Forme_Fermee::Spline:
        return DoConvertSplineToPolygon(vk::cast<Objet_Spline>(shape));
    default:
        return vk::cast<Objet_Polygon>(shape);
    }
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
template <class Test>
bool Tous_Dedans(const vk::Array<double>& X, const vk::Array<double>& Y, const Test& dedans)
{
    for (int64_t i = 0; i <= X.LastIndex(); ++i)
        if (!dedans(X(i), Y(i)))
            return false;
    return true;
}

template <class Test>
bool Aucun_Dedans(const vk::Array<double>& X, const vk::Array<double>& Y, const Test& dedans)
{
    return Tous_Dedans(X, Y, [&](double x, double y) { return !dedans(x, y); });
}

// Whether the segment a-b meets an edge O[k]-O[k + 1] of the outline, ends and touching
// included. The edge from the last point back to the first is not needed: a segment whose ends
// lie inside and that leaves the outline through that edge comes back through another one.
// Whether the segment a-b, of the line given by pente, origine and incline, meets the edge s-e,
// ends and touching included.
bool Coupe_Arete(QPointF a, QPointF b, double pente, double origine, bool incline, QPointF s, QPointF e)
{
    return Intersection2_Ligne_Ligne(a.x(), pente, origine, incline, s.x(), s.y(), e.x(), e.y())
        && PointInSegmentBox(X_Inter1, Y_Inter1, a.x(), a.y(), b.x(), b.y())
        && PointInSegmentBox(X_Inter1, Y_Inter1, s.x(), s.y(), e.x(), e.y());
}

bool Segment_Coupe_Contour(QPointF a, QPointF b, const vk::Array<double>& OX, const vk::Array<double>& OY)
{
    const bool incline = std::abs(a.x() - b.x()) > Tolerance;
    const double pente = incline ? (b.y() - a.y()) / (b.x() - a.x()) : 0.0;
    const double origine = incline ? a.y() - pente * a.x() : a.x();
    for (int64_t k = 0; k < OX.LastIndex(); ++k) {
        if (Coupe_Arete(a, b, pente, origine, incline, QPointF(OX(k), OY(k)), QPointF(OX(k + 1), OY(k + 1))))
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
    if (const Forme_Fermee kind = Genre_Ferme(candidate); Est_Boite_Aplatie(kind)) {
        const vk::Ref<Objet_Polygon> contour = Contour_Aplati(candidate, kind);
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

// The box of the closed polygon F's points, when they are all numbers and as many in X as in Y.
std::optional<std::array<double, 4>> Boite_Forme(const vk::Array<double>& FX, const vk::Array<double>& FY)
{
    double minX = 0, minY = 0, maxX = -1, maxY = -1;
    const int64_t n = std::min(FX.LastIndex(), FY.LastIndex());
    bool finie = n >= 0 && FX.LastIndex() == FY.LastIndex();
    const double* xs = FX.data();
    const double* ys = FY.data();
    for (int64_t i = 0; finie && i <= n; ++i) {
        const double x = xs[i];
        const double y = ys[i];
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
    if (finie && maxX >= minX && maxY >= minY)
        return std::array<double, 4> { minX, minY, maxX, maxY };
    return std::nullopt;
}

// Whether no point of the outline O lies inside the closed polygon F, by Point_In_Polygon with
// the edge table of F. A point beyond F's box is outside F for that test (its three rays that
// run beside or away from F cross no edge), so only the points within the box are asked.
bool Aucun_Dans_Forme(const vk::Array<double>& OX, const vk::Array<double>& OY, const vk::Array<double>& FX,
    const vk::Array<double>& FY)
{
    const std::optional<std::array<double, 4>> boite = Boite_Forme(FX, FY);
    return Aucun_Dedans(OX, OY, [&](double x, double y) {
        if (boite && (x < (*boite)[0] || x > (*boite)[2] || y < (*boite)[1] || y > (*boite)[3]))
            return false;
        return Point_In_Polygon(x, y, FX, FY);
    });
}

// The test of Objet_In_Polygon, the outline's point test given, and the means of its stages:
// moyens.Forme(candidate, kind) gives a closed shape's flattened outline F as two lists,
// moyens.Aucun_Dans_Forme(FX, FY) tells that no vertex of the outline lies inside F, and
// moyens.Coupe(a, b) whether the segment a-b meets an edge of the outline (Segment_Coupe_Contour).
template <class Test, class Moyens>
bool Dans_Contour(const vk::Ref<Objet_Dessin>& candidate, const Test& dansContour, Moyens& moyens)
{
    // A nil candidate is an error, not an object of no kind. The plain segment, the kind most
    // drawings hold most of, is told by its type at once, without the casts below.
    const Objet_Dessin& held = *candidate;
    const bool segment = typeid(held) == typeid(Objet_Line);

    // A closed shape: its outline inside, then no vertex of the outline inside the shape
    // (which catches an outline reaching into it between its points).
    if (const Forme_Fermee kind = Genre_Ferme(candidate); kind != Forme_Fermee::Aucune) {
        const auto [FX, FY] = moyens.Forme(candidate, kind);
        if (!Tous_Dedans(*FX, *FY, dansContour))
            return false;
        return moyens.Aucun_Dans_Forme(*FX, *FY);
    }
    if (!segment && vk::isa<Objet_Picture>(candidate)) {
        const auto [X, Y] = moyens.Coins(candidate);
        if (!Tous_Dedans(*X, *Y, dansContour))
            return false;
        return moyens.Aucun_Dans_Image(candidate);
    }
    // Lines and texture areas: their points inside, and no segment leaving the outline.
    if (segment || vk::isa<Objet_Line>(candidate)) {
        if (!Tous_Dedans(candidate->LPointsX, candidate->LPointsY, dansContour))
            return false;
        return !moyens.Coupe(QPointF(candidate->LPointsX(0), candidate->LPointsY(0)),
            QPointF(candidate->LPointsX(1), candidate->LPointsY(1)));
    }
    if (vk::isa<Objet_Texture>(candidate)) {
        const vk::Ref<Objet_Texture> texture = vk::cast<Objet_Texture>(candidate);
        const vk::Array<double>& X = texture->Tabx;
        const vk::Array<double>& Y = texture->Taby;
        if (!Tous_Dedans(X, Y, dansContour))
            return false;
        for (int64_t j = 0; j <= X.LastIndex(); j += 2)
            if (moyens.Coupe(QPointF(X(j), Y(j)), QPointF(X(j + 1), Y(j + 1))))
                return false;
        return true;
    }
    return true;
}

// The stages of Objet_In_Polygon for one candidate: the converters' polygon, the module's edge
// table, every edge of the outline.
struct Moyens_Simples {
    const vk::Array<double>& OX;
    const vk::Array<double>& OY;
    vk::Ref<Objet_Polygon> forme;
    vk::Array<double> X, Y;

    std::pair<const vk::Array<double>*, const vk::Array<double>*> Forme(
        const vk::Ref<Objet_Dessin>& candidate, Forme_Fermee kind)
    {
        forme = Contour_Aplati(candidate, kind);
        return { &forme->LPointsX, &forme->LPointsY };
    }
    bool Aucun_Dans_Forme(const vk::Array<double>& FX, const vk::Array<double>& FY)
    {
        Construc_TabEquaDroite(FX, FY);
        return Geometrie::Aucun_Dans_Forme(OX, OY, FX, FY);
    }
    std::pair<const vk::Array<double>*, const vk::Array<double>*> Coins(const vk::Ref<Objet_Dessin>& picture)
    {
        Coins_Image(picture, X, Y);
        return { &X, &Y };
    }
    bool Aucun_Dans_Image(const vk::Ref<Objet_Dessin>& picture)
    {
        return Aucun_Dedans(OX, OY, [&](double x, double y) { return Point_In_Rect(x, y, picture); });
    }
    bool Coupe(QPointF a, QPointF b) { return Segment_Coupe_Contour(a, b, OX, OY); }
};

// A converter's outline as the converter makes it, into X and Y: what it reports, it reports
// under its own tag, and it then gives no outline, which the test reads as a nil polygon.
template <class F> void Par_Le_Convertisseur(const char* tag, F&& convertit)
{
    bool fait = false;
    try {
        fait = convertit();
    } catch (const vk::RuntimeException& e) {
        vk::reportError(&e, QString::fromLatin1(tag));
    }
    if (!fait)
        throw vk::NilObjectException(QStringLiteral("The object reference is nil"));
}

} // namespace

// The lists that Contour_Objets fills for one candidate after another, and the outline's
// vertices sorted by y for the second stage of a closed shape.
struct Contour_Objets::Tampons {
    vk::Array<double> X, Y;
    std::vector<EquationDroite> aretes;
    std::vector<std::pair<double, double>> sommets; // (y, x) of the finite vertices, by y
    std::vector<std::pair<double, double>> sommetsNonFinis; // (y, x) of the others
};

namespace {

// The stages of Objet_In_Polygon for the candidates of an indexed outline: the flattened
// outlines into lists kept from one candidate to the next, F's edge equations into a table of
// their own only when a vertex of the outline lies within F's box, and only the outline's edges
// that come near a segment.
struct Moyens_Indexes {
    const Contour_Indexe& index;
    Contour_Objets::Tampons& t;
    const vk::Array<double>& OX;
    const vk::Array<double>& OY;

    // A polygon is its own outline.
    std::pair<const vk::Array<double>*, const vk::Array<double>*> Forme(
        const vk::Ref<Objet_Dessin>& shape, Forme_Fermee kind)
    {
        vk::Array<double>& X = t.X;
        vk::Array<double>& Y = t.Y;
        switch (kind) {
        case Forme_Fermee::Arc:
            Par_Le_Convertisseur("Geometrie:DoConvertArcToPolygon",
                [&] { return Contour_Arc(static_cast<const Objet_Arc&>(*shape), X, Y); });
            break;
        case Forme_Fermee::Ovale:
            Par_Le_Convertisseur("Geometrie:DoConvertOvalToPolygon", [&] {
                return Contour_Ovale(static_cast<const Objet_Oval&>(*shape), 0.0, Tour, kOvalTestStep, X, Y);
            });
            break;
        case Forme_Fermee::RRect:
            Par_Le_Convertisseur("Geometrie:DoConvertRRectToPolygon", [&] {
                Contour_RRect(static_cast<const Objet_RRect&>(*shape), X, Y);
                return true;
            });
            break;
        case Forme_Fermee::Rect:
            Par_Le_Convertisseur("Geometrie:DoConvertRectToPolygon", [&] {
                Contour_Rect(static_cast<const Objet_Rect&>(*shape), X, Y);
                return true;
            });
            break;
        case Forme_Fermee::Texte:
            Par_Le_Convertisseur("Geometrie:DoConvertRectToPolygon", [&] {
                Contour_Texte(static_cast<Objet_String&>(*shape), X, Y);
                return true;
            });
            break;
        case Forme_Fermee::Spline: {
            const vk::Ref<Objet_Spline> spline = vk::cast<Objet_Spline>(shape);
            Par_Le_Convertisseur("Geometrie:DoConvertSplineToPolygon", [&] {
                spline->CalculSpline();
                return true;
            });
            return { &spline->LocalPointsX, &spline->LocalPointsY };
        }
        default:
            return { &shape->LPointsX, &shape->LPointsY };
        }
        return { &X, &Y };
    }

    bool Aucun_Dans_Forme(const vk::Array<double>& FX, const vk::Array<double>& FY)
    {
        bool table = false;
        const auto dansF = [&](double x, double y) {
            if (!table) {
                t.aretes.resize(static_cast<size_t>(std::max<int64_t>(FX.LastIndex(), 0)) + 1);
                const double* xs = FX.data();
                const double* ys = FY.data();
                for (int64_t i = 1; i <= FX.LastIndex(); ++i)
                    t.aretes[static_cast<size_t>(i)] = Equation_Arete(xs[i - 1], ys[i - 1], xs[i], ys[i]);
                table = true;
            }
            return Point_In_Polygon(x, y, FX, FY, t.aretes);
        };
        const std::optional<std::array<double, 4>> boite = Boite_Forme(FX, FY);
        if (!boite)
            return Aucun_Dedans(OX, OY, dansF);
        const auto [minX, minY, maxX, maxY] = *boite;
        // A vertex that is not all numbers is asked as the plain test asks it.
        for (const auto& [y, x] : t.sommetsNonFinis)
            if (!(x < minX || x > maxX || y < minY || y > maxY) && dansF(x, y))
                return false;
        const auto first = std::lower_bound(
            t.sommets.begin(), t.sommets.end(), minY, [](const auto& p, double v) { return p.first < v; });
        for (auto it = first; it != t.sommets.end() && it->first <= maxY; ++it)
            if (it->second >= minX && it->second <= maxX && dansF(it->second, it->first))
                return false;
        return true;
    }

    std::pair<const vk::Array<double>*, const vk::Array<double>*> Coins(const vk::Ref<Objet_Dessin>& picture)
    {
        Coins_Image(picture, t.X, t.Y);
        return { &t.X, &t.Y };
    }
    bool Aucun_Dans_Image(const vk::Ref<Objet_Dessin>& picture)
    {
        return Aucun_Dedans(OX, OY, [&](double x, double y) { return Point_In_Rect(x, y, picture); });
    }

    bool Coupe(QPointF a, QPointF b)
    {
        const bool incline = std::abs(a.x() - b.x()) > Tolerance;
        const double pente = incline ? (b.y() - a.y()) / (b.x() - a.x()) : 0.0;
        const double origine = incline ? a.y() - pente * a.x() : a.x();
        return index.Une_Arete_Dans_La_Bande(std::min(a.y(), b.y()), std::max(a.y(), b.y()),
            [&](QPointF s, QPointF e) { return Coupe_Arete(a, b, pente, origine, incline, s, e); });
    }
};

} // namespace

bool Objet_In_Polygon(const vk::Ref<Objet_Dessin>& candidate, const vk::Ref<Objet_Dessin>& outline)
{
    try {
        const vk::Array<double>& OX = outline->LPointsX;
        const vk::Array<double>& OY = outline->LPointsY;
        Construc_TabEquaDroite(OX, OY);
        Moyens_Simples moyens { OX, OY, nullptr, {}, {} };
        return Dans_Contour(
            candidate, [&](double x, double y) { return Point_In_Polygon(x, y, OX, OY); }, moyens);
    }
    VK_CATCH("Geometrie:Objet_In_Polygon", false)
}

Contour_Objets::Contour_Objets(const vk::Ref<Objet_Dessin>& outline)
    : mOutline(outline)
    , mIndex([&] {
        Construc_TabEquaDroite(outline->LPointsX, outline->LPointsY);
        return Contour_Indexe(outline->LPointsX, outline->LPointsY);
    }())
    , mTampons(std::make_unique<Tampons>())
    , mGrille(outline->LPointsX, outline->LPointsY)
{
    const vk::Array<double>& X = outline->LPointsX;
    const vk::Array<double>& Y = outline->LPointsY;
    for (int64_t i = 0; i <= X.LastIndex() && i <= Y.LastIndex(); ++i) {
        const double x = X(i);
        const double y = Y(i);
        (std::isfinite(x) && std::isfinite(y) ? mTampons->sommets : mTampons->sommetsNonFinis)
            .emplace_back(y, x);
    }
    std::sort(mTampons->sommets.begin(), mTampons->sommets.end());
}

Contour_Objets::~Contour_Objets() = default;

std::optional<bool> Contour_Objets::Par_Les_Bornes(Objet_Dessin& candidate) const
{
    // Points of the candidate's flattened outline, as near as rounding allows: a segment's or
    // polygon's points, an unturned rectangle's corners, an arc's ends; the first of them.
    const vk::Array<double>* X = nullptr;
    const vk::Array<double>* Y = nullptr;
    std::array<QPointF, 4> coins;
    size_t nombreCoins = 0;
    std::optional<QPointF> premier;
    const Objet_Arc* arc = nullptr;
    try {
        switch (candidate.Return_type()) {
        case Code_Objet::Line:
        case Code_Objet::Polygon:
            premier = QPointF(candidate.LPointsX(0), candidate.LPointsY(0));
            if (candidate.LPointsX.Count() == candidate.LPointsY.Count()) {
                X = &candidate.LPointsX;
                Y = &candidate.LPointsY;
            }
            break;
        case Code_Objet::Rect:
            if (const auto* box = Vu_Comme<Objet_4Poignees, Objet_Rect>(candidate);
                box && box->angle == 0.0) {
                premier = QPointF(candidate.LPointsX(0), candidate.LPointsY(0));
                if (candidate.LPointsX.Count() >= 2 && candidate.LPointsY.Count() >= 2) {
                    const double ax = candidate.LPointsX(0), ay = candidate.LPointsY(0);
                    const double bx = candidate.LPointsX(1), by = candidate.LPointsY(1);
                    coins = { QPointF(ax, ay), QPointF(bx, ay), QPointF(bx, by), QPointF(ax, by) };
                    nombreCoins = 4;
                }
            }
            break;
        case Code_Objet::String: {
            // An unturned text whose box is fitted already, and within its bounds: its outline
            // is its box's corners, as Contour_Texte makes them from its defining points.
            const auto* text = Vu_Comme<Objet_String, Objet_String>(candidate);
            if (!text || text->angle != 0.0 || candidate.LPointsX.Count() < 2
                || candidate.LPointsY.Count() < 2 || !TexteLignes::Boite_Deja_Ajustee(*text))
                return std::nullopt;
            const double x0 = candidate.LPointsX(0), y0 = candidate.LPointsY(0);
            const double x1 = candidate.LPointsX(1), y1 = candidate.LPointsY(1);
            const double gauche = std::min(x0, x1), droite = std::max(x0, x1);
            const double haut = std::min(y0, y1), bas = std::max(y0, y1);
            if (!(gauche >= candidate.Min_x && droite <= candidate.Max_x && haut >= candidate.Min_y
                    && bas <= candidate.Max_y))
                return std::nullopt;
            coins = { QPointF(gauche, haut), QPointF(droite, haut), QPointF(droite, bas),
                QPointF(gauche, bas) };
            nombreCoins = 4;
            premier = coins[0];
            break;
        }
        case Code_Objet::Arc:
            if ((arc = Vu_Comme<Objet_Arc, Objet_Arc>(candidate))) {
                const double depart = arc->Angle_Depart();
                premier = arc->Point_Parametre(arc->Parametre_Angle(depart));
                coins[0] = arc->Point_Parametre(arc->Parametre_Angle(depart + arc->Balayage()));
                nombreCoins = 1;
            }
            break;
        default:
            return std::nullopt;
        }
    } catch (...) {
        return std::nullopt; // points that cannot be read: the exact test reports it
    }
    // A point of the outline in a cell of the grid that lies outside, clear of every edge,
    // fails the first stage.
    const auto dehors
        = [&](QPointF p) { return mGrille.Point(p.x(), p.y()) == Grille_Contour::Classe::Dehors; };
    if (X) {
        const double* xs = X->data();
        const double* ys = Y->data();
        for (int64_t i = 0; i < X->Count(); ++i)
            if (dehors(QPointF(xs[i], ys[i])))
                return false;
    }
    for (size_t k = 0; k < nombreCoins; ++k)
        if (dehors(coins[k]))
            return false;
    if (premier && dehors(*premier))
        return false;
    const double x0 = candidate.Min_x, y0 = candidate.Min_y, x1 = candidate.Max_x, y1 = candidate.Max_y;
    // Boxes grown well beyond what rounding may put the outline's points outside them.
    const double marge = 1e-6 * (1 + std::max({ std::abs(x0), std::abs(y0), std::abs(x1), std::abs(y1) }));
    if (!std::isfinite(marge))
        return std::nullopt;
    if (!mIndex.Touche_Boite(x0 - marge, y0 - marge, x1 + marge, y1 + marge))
        return Dans(x0, y0);
    // A plain segment's or polygon's points and an unturned rectangle's or fitted text's corners
    // are the points of its flattened outline to the bit, which the first stage asks in this
    // order: the first of them outside fails it, however near an edge it lies.
    const std::type_info& type = typeid(candidate);
    const bool exacts = X ? type == typeid(Objet_Line) || type == typeid(Objet_Polygon)
                          : nombreCoins == 4 && (type == typeid(Objet_Rect) || type == typeid(Objet_String));
    if (exacts) {
        const double* xs = X ? X->data() : nullptr;
        const double* ys = X ? Y->data() : nullptr;
        const int64_t count = X ? X->Count() : static_cast<int64_t>(nombreCoins);
        for (int64_t i = 0; i < count; ++i) {
            const QPointF p = X ? QPointF(xs[i], ys[i]) : coins[static_cast<size_t>(i)];
            if (!Dans(p.x(), p.y()))
                return false;
        }
        return std::nullopt;
    }
    // A point of the outline that lies outside, clear of every edge, fails the first stage.
    const double px = premier ? premier->x() : 0.0;
    const double py = premier ? premier->y() : 0.0;
    if (premier && !mIndex.Touche_Boite(px - marge, py - marge, px + marge, py + marge) && !Dans(px, py))
        return false;
    // An arc whose ends tell nothing: a piece of its curve in cells of the grid that lie outside
    // holds a point of its outline there, which fails the first stage, without the outline made.
    if (arc) {
        std::array<std::array<double, 4>, 8> boites;
        int nombre = 0;
        try {
            nombre = Boites_Courbe_Arc(*arc, boites);
        } catch (...) {
            return std::nullopt;
        }
        for (int k = 0; k < nombre; ++k) {
            const auto& [minX, minY, maxX, maxY] = boites[static_cast<size_t>(k)];
            if (mGrille.Position(minX, minY, maxX, maxY) == Grille_Contour::Classe::Dehors)
                return false;
        }
    }
    return std::nullopt;
}

bool Contour_Objets::Dans(double x, double y) const
{
    switch (mGrille.Point(x, y)) {
    case Grille_Contour::Classe::Dedans:
        return true;
    case Grille_Contour::Classe::Dehors:
        return false;
    case Grille_Contour::Classe::Incertain:
        break;
    }
    return mIndex.Contient(x, y);
}

bool Contour_Objets::Contient(const vk::Ref<Objet_Dessin>& candidate) const
{
    try {
        Moyens_Indexes moyens { mIndex, *mTampons, mOutline->LPointsX, mOutline->LPointsY };
        return Dans_Contour(
            candidate, [this](double x, double y) { return Dans(x, y); }, moyens);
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
