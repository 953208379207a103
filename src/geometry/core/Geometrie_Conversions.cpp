// Conversions of curves to polygons: the ellipse of a box, ovals, arcs, Bezier curves and
// splines.

#include "geometry/core/Geometrie_Conversions.h"

#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_Flattening.h"
#include "geometry/core/Geometrie_Points.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "platform/base/ErrorGuard.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Geometrie {

namespace {

// Angular step of an arc's outline, radians (less on a large ellipse).
constexpr double Pas_Arc = 0.03;

// The ellipse's points as Points_Ellipse gives them; false, with no points, for arguments it
// cannot sample into a bounded list of numbers.
bool Echantillonne_Ellipse(double x1, double y1, double x2, double y2, double startAngle, double sweep,
    double step, vk::Array<double>& X, vk::Array<double>& Y)
{
    if (!Ellipse_Echantillonnable(x1, y1, x2, y2, startAngle, sweep, step))
        return false;
    Points_Ellipse(x1, y1, x2, y2, startAngle, sweep, step, X, Y);
    return true;
}

// The same into X and Y themselves, in the room they have.
bool Echantillonne_Ellipse_Dans(double x1, double y1, double x2, double y2, double startAngle, double sweep,
    double step, vk::Array<double>& X, vk::Array<double>& Y)
{
    X.RemoveAll();
    Y.RemoveAll();
    if (!Ellipse_Echantillonnable(x1, y1, x2, y2, startAngle, sweep, step))
        return false;
    Points_Ellipse_Dans(x1, y1, x2, y2, startAngle, sweep, step, X, Y);
    return true;
}

// The ellipse of the oval's box before the turn, sampled by `echantillonne`, then turned by the
// oval's angle about the centre of its bounds, which is its box's centre.
template <class Echantillonne>
bool Ovale_Tourne(const Objet_Oval& oval, double startAngle, double sweep, double step, vk::Array<double>& X,
    vk::Array<double>& Y, Echantillonne&& echantillonne)
{
    if (!echantillonne(oval.LPointsX(0), oval.LPointsY(0), oval.LPointsX(1), oval.LPointsY(1), startAngle,
            sweep, step, X, Y))
        return false;
    if (oval.angle != 0.0)
        Tourne_Points(X, Y, (oval.Max_x + oval.Min_x) * 0.5, (oval.Max_y + oval.Min_y) * 0.5,
            oval.angle / Degres_Par_Radian);
    return true;
}

// The arc's curve from its start to its end direction, sampled by `echantillonne`.
template <class Liste, class Echantillonne>
bool Courbe_Arc(const Objet_Arc& arc, double step, Liste& X, Liste& Y, Echantillonne&& echantillonne)
{
    const double cx = arc.Centre_X();
    const double cy = arc.Centre_Y();
    const double rx = arc.Rayon_X();
    const double ry = arc.Rayon_Y();
    const double t0 = arc.Parametre_Angle(arc.Angle_Depart());
    const double t1 = arc.Parametre_Angle(arc.Angle_Depart() + arc.Balayage());
    return echantillonne(cx - rx, cy - ry, cx + rx, cy + ry, t0, t1 - t0, step, X, Y);
}

// The surface of a filled or patterned arc is its sector: its curve closed through its centre.
void Ferme_Secteur(const Objet_Arc& arc, vk::Array<double>& X, vk::Array<double>& Y)
{
    if (arc.isRempli || arc.Rares().mObj_Texture) {
        X.Append(arc.Centre_X());
        Y.Append(arc.Centre_Y());
        X.Append(X(0));
        Y.Append(Y(0));
    }
}

} // namespace

vk::Ref<Objet_Polygon> Polygone_Avec_Style(
    const vk::Ref<Objet_Dessin>& source, vk::Array<double> X, vk::Array<double> Y)
{
    auto polygon = vk::Ref<Objet_Polygon>::make();
    polygon->Constructor(source);
    polygon->LPointsX = std::move(X);
    polygon->LPointsY = std::move(Y);
    polygon->isSelected = source->isSelected;
    return polygon;
}

vk::Ref<Objet_Polygon> DoConvertOvalToPolygon(
    double x1, double y1, double x2, double y2, double startAngle, double sweep, double step)
{
    try {
        auto polygon = vk::Ref<Objet_Polygon>::make();
        polygon->Constructor(nullptr);
        if (!Echantillonne_Ellipse(
                x1, y1, x2, y2, startAngle, sweep, step, polygon->LPointsX, polygon->LPointsY))
            return nullptr;
        polygon->Min_Max();
        return polygon;
    }
    VK_CATCH("Geometrie:DoConvertOvalToPolygon", nullptr)
}

vk::Ref<Objet_Polygon> DoConvertOvalToPolygon(
    const vk::Ref<Objet_Dessin>& object, double startAngle, double sweep, double step)
{
    try {
        const vk::Ref<Objet_Oval> oval = vk::cast<Objet_Oval>(object);
        vk::Array<double> X;
        vk::Array<double> Y;
        if (!Ovale_Tourne(*oval, startAngle, sweep, step, X, Y, Echantillonne_Ellipse))
            return nullptr;
        auto polygon = Polygone_Avec_Style(oval, std::move(X), std::move(Y));
        polygon->Min_Max();
        return polygon;
    }
    VK_CATCH("Geometrie:DoConvertOvalToPolygon", nullptr)
}

// The ends are the ellipse's parameters of the arc's two end directions, in the same turn as
// those directions, so the sampled sweep keeps the arc's sense and size.
vk::Ref<Objet_Polygon> DoConvertArcToPolygon(const vk::Ref<Objet_Dessin>& object)
{
    return DoConvertArcToPolygon(object, Pas_Arc);
}

bool Points_Arc(const Objet_Arc& arc, double step, vk::Array<double>& X, vk::Array<double>& Y)
{
    X.RemoveAll();
    Y.RemoveAll();
    return Courbe_Arc(arc, step, X, Y, Echantillonne_Ellipse);
}

bool Points_Arc(const Objet_Arc& arc, double step, Points_Courbe& points)
{
    points.clear();
    return Courbe_Arc(arc, step, points, points,
        [](double x1, double y1, double x2, double y2, double startAngle, double sweep, double used,
            Points_Courbe& into, Points_Courbe&) {
            if (!Ellipse_Echantillonnable(x1, y1, x2, y2, startAngle, sweep, used))
                return false;
            Points_Ellipse(x1, y1, x2, y2, startAngle, sweep, used, into);
            return true;
        });
}

bool Contour_Arc(const Objet_Arc& arc, vk::Array<double>& X, vk::Array<double>& Y)
{
    if (!Courbe_Arc(arc, Pas_Arc, X, Y, Echantillonne_Ellipse_Dans))
        return false;
    Ferme_Secteur(arc, X, Y);
    return true;
}

bool Contour_Ovale(const Objet_Oval& oval, double startAngle, double sweep, double step, vk::Array<double>& X,
    vk::Array<double>& Y)
{
    return Ovale_Tourne(oval, startAngle, sweep, step, X, Y, Echantillonne_Ellipse_Dans);
}

int Boites_Courbe_Arc(const Objet_Arc& arc, std::array<std::array<double, 4>, 8>& boites)
{
    // The ellipse and the ends of the sweep as Courbe_Arc hands them to the sampling, which takes
    // the centre and the radii back from the box.
    const double cx0 = arc.Centre_X(), cy0 = arc.Centre_Y(), rx0 = arc.Rayon_X(), ry0 = arc.Rayon_Y();
    const double t0 = arc.Parametre_Angle(arc.Angle_Depart());
    const double t1 = arc.Parametre_Angle(arc.Angle_Depart() + arc.Balayage());
    const double x1 = cx0 - rx0, y1 = cy0 - ry0, x2 = cx0 + rx0, y2 = cy0 + ry0;
    if (!Ellipse_Echantillonnable(x1, y1, x2, y2, t0, t1 - t0, Pas_Arc))
        return 0;
    const double rx = std::abs((x1 - x2) * 0.5), ry = std::abs((y1 - y2) * 0.5);
    const double cx = (x1 + x2) * 0.5, cy = (y1 + y2) * 0.5;
    // The outline's points lie at most one step apart from the start to the end of the sweep,
    // both included, and its step is never more than Pas_Arc: a piece of two such steps holds one.
    const double a = std::min(t0, t1), b = std::max(t0, t1);
    const int count = static_cast<int>(std::clamp(std::floor((b - a) / (2 * Pas_Arc)), 1.0, 8.0));
    const double marge = 1e-9 * (std::abs(cx) + std::abs(cy) + rx + ry + 1.0);
    // Whether the piece, a little widened, reaches a direction where cos t or sin t is extreme.
    const auto atteint = [](double u, double v, double extreme) {
        const double k = std::ceil((u - 1e-9 - extreme) / Deux_Pi);
        return extreme + k * Deux_Pi <= v + 1e-9;
    };
    // The ends of the pieces, each shared by the two pieces it separates.
    std::array<double, 9> t, c, sn;
    for (int k = 0; k <= count; ++k) {
        t[static_cast<size_t>(k)] = k == count ? b : a + (b - a) * k / count;
        c[static_cast<size_t>(k)] = std::cos(t[static_cast<size_t>(k)]);
        sn[static_cast<size_t>(k)] = std::sin(t[static_cast<size_t>(k)]);
    }
    for (size_t k = 0; k < static_cast<size_t>(count); ++k) {
        const double u = t[k], v = t[k + 1];
        double minC = std::min(c[k], c[k + 1]), maxC = std::max(c[k], c[k + 1]);
        double minS = std::min(sn[k], sn[k + 1]), maxS = std::max(sn[k], sn[k + 1]);
        if (atteint(u, v, 0.0))
            maxC = 1.0;
        if (atteint(u, v, Pi))
            minC = -1.0;
        if (atteint(u, v, Pi / 2))
            maxS = 1.0;
        if (atteint(u, v, -Pi / 2))
            minS = -1.0;
        boites[k] = { cx + rx * minC - marge, cy + ry * minS - marge, cx + rx * maxC + marge,
            cy + ry * maxS + marge };
    }
    return count;
}

vk::Ref<Objet_Polygon> DoConvertArcToPolygon(const vk::Ref<Objet_Dessin>& object, double step)
{
    try {
        const vk::Ref<Objet_Arc> arc = vk::cast<Objet_Arc>(object);
        vk::Array<double> X;
        vk::Array<double> Y;
        if (!Points_Arc(*arc, step, X, Y))
            return nullptr;
        Ferme_Secteur(*arc, X, Y);
        auto polygon = Polygone_Avec_Style(arc, std::move(X), std::move(Y));
        polygon->AArrow(arc->FlecheD(), true, false);
        polygon->AArrow(arc->FlecheF(), false, true);
        polygon->Min_Max();
        return polygon;
    }
    VK_CATCH("Geometrie:DoConvertArcToPolygon", nullptr)
}

// Thinned as the spline thins its curve, so a straight stretch costs two points.
vk::Ref<Objet_Polygon> DoConvertBezierToPolygon(const vk::Ref<Objet_Bezier>& curve)
{
    try {
        curve->CalculCubicBezier();
        auto polygon = Polygone_Avec_Style(curve, curve->LPointsX.Clone(), curve->LPointsY.Clone());
        Allege_Spline(polygon->LPointsX, polygon->LPointsY);
        polygon->Min_Max();
        return polygon;
    }
    VK_CATCH("Geometrie:DoConvertBezierToPolygon", nullptr)
}

vk::Ref<Objet_Polygon> DoConvertSplineToPolygon(const vk::Ref<Objet_Spline>& spline)
{
    try {
        spline->CalculSpline();
        auto polygon
            = Polygone_Avec_Style(spline, spline->LocalPointsX.Clone(), spline->LocalPointsY.Clone());
        polygon->Min_Max();
        return polygon;
    }
    VK_CATCH("Geometrie:DoConvertSplineToPolygon", nullptr)
}

} // namespace Geometrie
