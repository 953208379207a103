// Crossings of two arcs, of an oval and an arc, and of two ovals near the cursor point, found by
// the ellipse-pair solver started at the cursor; and both crossings of two circles in closed form,
// for the construction of the lines tangent to two circles.

#include "geometry/intersections/Geometrie_Intersections_Ellipses.h"
#include "geometry/intersections/Geometrie_Intersections.h"

#include "geometry/intersections/Ellipse_Solvers.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_Cotes.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/core/Geometrie_State.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "platform/base/ErrorGuard.h"

#include <cmath>

namespace Geometrie {

namespace {

// The largest gap |(x - cx)²/rx² + (y - cy)²/ry² - 1| of a point that counts as lying on an
// ellipse, the one the arc's own point test allows.
constexpr double Ecart_Sur_Ellipse = 1e-4;

// Runs the ellipse-pair solver from the cursor point and answers whether the point it leaves in
// IOO_X, IOO_Y lies on both ellipses. The solver reports no failure: a system it cannot solve
// (the cursor at the first ellipse's centre x, which grid snap makes common) hands the cursor
// point back, and a run that never settles leaves wherever it got to, which may lie near the
// cursor. Only a point on both curves is a crossing; a point that is not a number lies on neither.
bool Croisement_Depuis_Curseur(const Ellipse_Axiale& first, const Ellipse_Axiale& second)
{
    Inters_Oval::IOO_Init(first.rx, first.ry, first.cx, first.cy, second.rx, second.ry, second.cx, second.cy);
    Inters_Oval::IOO_Resolution(X_Curseur, Y_Curseur, 0.0);
    const double x = Inters_Oval::IOO_X;
    const double y = Inters_Oval::IOO_Y;
    return std::fabs(Inters_Oval::IOO_F1(x, y)) < Ecart_Sur_Ellipse
        && std::fabs(Inters_Oval::IOO_F2(x, y)) < Ecart_Sur_Ellipse;
}

// Centres closer than this are one centre: two such circles share no single pair of crossings.
constexpr double Ecart_Centres = 1e-9;
// Centres whose heights differ by less than this are level.
constexpr double Ecart_Niveau = 0.001;

} // namespace

bool Intersection_Arc_Arc(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second)
{
    try {
        const double seuil = Seuil_Accroche();
        const vk::Ref<Objet_Arc> arc1 = vk::cast<Objet_Arc>(first);
        const vk::Ref<Objet_Arc> arc2 = vk::cast<Objet_Arc>(second);
        if (!Croisement_Depuis_Curseur(Ellipse_De_Arc(*arc1), Ellipse_De_Arc(*arc2)))
            return false;
        const double x = Inters_Oval::IOO_X;
        const double y = Inters_Oval::IOO_Y;
        return Point_On_Arc(x, y, arc1) && Point_On_Arc(x, y, arc2) && Accepte_Candidat(x, y, seuil);
    }
    VK_CATCH("Geometrie:Intersection_Arc_Arc", false)
}

bool Intersection_Oval_Arc(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second)
{
    try {
        const double seuil = Seuil_Accroche();
        const vk::Ref<Objet_Oval> oval = vk::cast<Objet_Oval>(first);
        const vk::Ref<Objet_Arc> arc = vk::cast<Objet_Arc>(second);
        if (!Croisement_Depuis_Curseur(Ellipse_De_Boite(*oval), Ellipse_De_Arc(*arc)))
            return false;
        const double x = Inters_Oval::IOO_X;
        const double y = Inters_Oval::IOO_Y;
        return Point_On_Arc(x, y, arc) && Accepte_Candidat(x, y, seuil);
    }
    VK_CATCH("Geometrie:Intersection_Oval_Arc", false)
}

bool Intersection_Oval_Oval(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second)
{
    try {
        const double seuil = Seuil_Accroche();
        const vk::Ref<Objet_Oval> oval1 = vk::cast<Objet_Oval>(first);
        const vk::Ref<Objet_Oval> oval2 = vk::cast<Objet_Oval>(second);
        // The same ellipse twice has no crossing to offer.
        if (oval1->Min_x == oval2->Min_x && oval1->Max_x == oval2->Max_x && oval1->Min_y == oval2->Min_y
            && oval1->Max_y == oval2->Max_y)
            return false;
        if (!Croisement_Depuis_Curseur(Ellipse_De_Boite(*oval1), Ellipse_De_Boite(*oval2)))
            return false;
        return Accepte_Candidat(Inters_Oval::IOO_X, Inters_Oval::IOO_Y, seuil);
    }
    VK_CATCH("Geometrie:Intersection_Oval_Oval", false)
}

bool Intersection_Cercle_Cercle(double x1, double y1, double r1, double x2, double y2, double r2)
{
    Tab_X_Inter.RemoveAll();
    Tab_Y_Inter.RemoveAll();
    // One centre: the circles are one circle or nested, and the radical line below does not exist.
    if (Distance(x1, y1, x2, y2) < Ecart_Centres)
        return false;

    // The radical line, on which both crossings lie, gives a quadratic a z² + b z + c = 0: in y
    // on a vertical line between level centres, in x on the line y = w - B x otherwise.
    const double m = y1 - y2;
    const bool niveau = std::fabs(m) < Ecart_Niveau;
    double u = 0.0;
    double B = 0.0;
    double w = 0.0;
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    if (niveau) {
        u = (r2 * r2 - r1 * r1 - x2 * x2 + x1 * x1) / (2.0 * (x1 - x2));
        a = 1.0;
        b = -2.0 * y2;
        c = x2 * x2 + u * u - 2.0 * x2 * u + y2 * y2 - r2 * r2;
    } else {
        B = (x1 - x2) / m;
        w = (r2 * r2 - r1 * r1 - x2 * x2 + x1 * x1 - y2 * y2 + y1 * y1) / (2.0 * m);
        a = B * B + 1.0;
        b = 2.0 * y1 * B - 2.0 * w * B - 2.0 * x1;
        c = x1 * x1 + y1 * y1 + w * w - r1 * r1 - 2.0 * y1 * w;
    }
    const double delta = b * b - 4.0 * a * c;
    // Circles apart, or a value that is not a number.
    if (!(delta >= 0.0))
        return false;
    const double s = std::sqrt(delta);
    const double z1 = (-b - s) / 2.0 / a;
    const double z2 = (-b + s) / 2.0 / a;

    double px1 = 0.0;
    double py1 = 0.0;
    double px2 = 0.0;
    double py2 = 0.0;
    if (niveau) {
        // The common x, recomputed on the first circle at the first height: the side of its
        // centre that also lies on the second circle.
        const double q = r1 * r1 - (z1 - y1) * (z1 - y1);
        if (!(q >= 0.0))
            return false;
        double t = x1 - std::sqrt(q);
        if (!(std::fabs((t - x2) * (t - x2) - (r2 * r2 - (z1 - y2) * (z1 - y2))) < 0.001))
            t = x1 + std::sqrt(q);
        px1 = t;
        py1 = z1;
        px2 = t;
        py2 = z2;
    } else {
        px1 = z1;
        py1 = w - B * z1;
        px2 = z2;
        py2 = w - B * z2;
    }
    Tab_X_Inter.RemoveAll();
    Tab_Y_Inter.RemoveAll();
    Tab_X_Inter.Append(px1);
    Tab_Y_Inter.Append(py1);
    Tab_X_Inter.Append(px2);
    Tab_Y_Inter.Append(py2);
    return true;
}

} // namespace Geometrie
