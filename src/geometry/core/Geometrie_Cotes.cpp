// Sides of point lists and the walks that cross them with a line, an ellipse, a box or the sides
// of another point list near the cursor point.

#include "geometry/core/Geometrie_Cotes.h"

#include "geometry/intersections/Geometrie_EllipseLine.h"
#include "geometry/intersections/Geometrie_Intersections.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "model/arcs/Objet_Arc.h"
#include "model/object/Objet_Dessin.h"

#include <algorithm>
#include <cmath>

namespace Geometrie {

// Finds where the sides of a point list cross a line, an ellipse, a box or another list's sides,
// and offers those points to the snap test. A side is cut out of the coordinate lists with its
// bounding box, its supporting line is crossed with the other shape, and the candidates are kept
// only if they fall back inside the side's box. The walks share no state of their own here: they
// return true at the first accepted point, so list order decides between several, not closeness to
// the cursor.
Droite Droite_Par(double x1, double y1, double x2, double y2)
{
    Droite d;
    d.x = x1;
    // Nearly equal x would make the slope huge or divide by zero, so such a line is kept by its x
    // alone; pente and origine are then not computed, and readers must test inclinee first.
    // Through (0, 1) and (2, 5): pente 2, origine 1.
    d.inclinee = std::abs(x1 - x2) > 0.00001;
    if (d.inclinee) {
        d.pente = (y2 - y1) / (x2 - x1);
        d.origine = y1 - d.pente * x1;
    }
    return d;
}

bool Cote::Contient(double x, double y) const
{
    // Bounds count as inside and there is no tolerance: on a horizontal side ymin equals ymax, so
    // a candidate's y must match to the last bit.
    return xmin <= x && x <= xmax && ymin <= y && y <= ymax;
}

int64_t Nombre_Cotes(const vk::Array<double>& xs)
{
    // One side fewer than points: five points give four sides. No side joins the last point to the
    // first, so an outline is closed only if it repeats its first point.
    return std::max<int64_t>(0, xs.LastIndex());
}

Cote Cote_De(const vk::Array<double>& xs, const vk::Array<double>& ys, int64_t k)
{
    // Reads points k and k + 1, so k must stay below Nombre_Cotes, and ys must be as long as xs.
    Cote c;
    c.x1 = xs(k);
    c.y1 = ys(k);
    c.x2 = xs(k + 1);
    c.y2 = ys(k + 1);
    c.xmin = std::min(c.x1, c.x2);
    c.xmax = std::max(c.x1, c.x2);
    c.ymin = std::min(c.y1, c.y2);
    c.ymax = std::max(c.y1, c.y2);
    return c;
}

bool Cote_Pres_Du_Curseur(const Cote& cote, double seuil)
{
    return Cote_Pres_Du_Curseur(cote.x1, cote.y1, cote.x2, cote.y2, seuil);
}

void Candidats::Ajoute(double px, double py)
{
    // Never more than four: a side offers at most four crossings with one shape.
    if (n >= static_cast<int>(x.size()))
        return;
    x[static_cast<size_t>(n)] = px;
    y[static_cast<size_t>(n)] = py;
    ++n;
}

bool Croisement_Droites(
    const Droite& premiere, const Droite& seconde, Ordonnee_Prise regle, double& x, double& y)
{
    if (premiere.inclinee && seconde.inclinee) {
        // Exactly equal slopes are parallel, also when the lines coincide.
        if (premiere.pente == seconde.pente)
            return false;
        // Equating the two lines gives x. With y = 5 and y = 2x + 1: (1 - 5) / (0 - 2) = 2, and y
        // is read from the flat line as exactly 5.
        x = (seconde.origine - premiere.origine) / (premiere.pente - seconde.pente);
        // The flatter line gives the y with the smaller rounding error; a horizontal line then
        // gives its own y exactly, so the crossing passes its box test.
        const bool de_la_premiere
            = regle == Ordonnee_Prise::Premiere || std::abs(premiere.pente) < std::abs(seconde.pente);
        y = de_la_premiere ? premiere.pente * x + premiere.origine : seconde.pente * x + seconde.origine;
        return true;
    }
    if (premiere.inclinee) {
        x = seconde.x;
        y = premiere.pente * x + premiere.origine;
        return true;
    }
    if (seconde.inclinee) {
        x = premiere.x;
        y = seconde.pente * x + seconde.origine;
        return true;
    }
    // Two vertical lines give no crossing, even when they share their x; x and y are left
    // untouched.
    return false;
}

Ellipse_Axiale Ellipse_De_Arc(const Objet_Dessin& arc)
{
    Ellipse_Axiale e;
    e.cx = arc.LPointsX(0);
    e.cy = arc.LPointsY(0);
    // For an arc, points 1 and 2 hold the radii as plain lengths, not positions. The x bounds are
    // the arc's own and may be narrower than its whole ellipse.
    e.rx = arc.LPointsX(1);
    e.ry = arc.LPointsY(2);
    e.min_x = arc.Min_x;
    e.max_x = arc.Max_x;
    return e;
}

Ellipse_Axiale Ellipse_De_Boite(const Objet_Dessin& oval)
{
    Ellipse_Axiale e;
    e.cx = (oval.Min_x + oval.Max_x) * 0.5;
    e.cy = (oval.Min_y + oval.Max_y) * 0.5;
    e.rx = (oval.Max_x - oval.Min_x) * 0.5;
    e.ry = (oval.Max_y - oval.Min_y) * 0.5;
    e.min_x = oval.Min_x;
    e.max_x = oval.Max_x;
    return e;
}

Candidats Croisements_Cote_Ellipse(const Cote& cote, const Ellipse_Axiale& e)
{
    Candidats c;
    const Droite d = cote.Forme();
    if (d.inclinee) {
        // A side that only touches the ellipse is no crossing.
        Croisements_Ligne_Ellipse croisements {};
        if (Croisements_Ellipse_Pente(
                cote.x1, cote.y1, cote.x2, cote.y2, e.cx, e.cy, e.rx, e.ry, croisements)) {
            c.Ajoute(croisements.x1, croisements.y1);
            c.Ajoute(croisements.x2, croisements.y2);
        }
        return c;
    }
    // Drops a vertical side beyond the shape's x bounds before the root is taken; outside the
    // ellipse's width the value under it would be negative.
    if (!(e.min_x <= cote.x1 && cote.x1 <= e.max_x))
        return c;
    const double u = cote.x1 - e.cx;
    // From the ellipse equation solved for y: with rx 5, ry 3 and a side 3 right of the centre, v
    // = sqrt((1 - 9/25) * 9) = 2.4, giving one point on either side of the centre's y.
    const double v = std::sqrt((1.0 - u * u / (e.rx * e.rx)) * (e.ry * e.ry));
    c.Ajoute(u + e.cx, e.cy + v);
    c.Ajoute(u + e.cx, e.cy - v);
    return c;
}

Rectangle_Axial Rectangle_De(const Objet_Dessin& rect)
{
    Rectangle_Axial r;
    // The defining corners may come in any order, so range tests use the sorted bounds instead.
    r.x0 = rect.LPointsX(0);
    r.x1 = rect.LPointsX(1);
    r.y0 = rect.LPointsY(0);
    r.y1 = rect.LPointsY(1);
    r.min_x = rect.Min_x;
    r.max_x = rect.Max_x;
    r.min_y = rect.Min_y;
    r.max_y = rect.Max_y;
    return r;
}

Candidats Croisements_Cote_Rectangle(const Cote& cote, const Rectangle_Axial& r)
{
    Candidats c;
    // These tests only limit a candidate to the box's extent; whether it lies on the side itself
    // is left to the walk.
    const auto sur_vertical = [&](double x, double y) {
        if (r.min_y <= y && y <= r.max_y)
            c.Ajoute(x, y);
    };
    const auto sur_horizontal = [&](double x, double y) {
        if (r.min_x <= x && x <= r.max_x)
            c.Ajoute(x, y);
    };
    const Droite d = cote.Forme();
    if (d.inclinee) {
        // A side through a corner yields that corner twice: y = x across the box (0, 0), (2, 2)
        // fills all four slots with two distinct points.
        sur_vertical(r.x0, d.pente * r.x0 + d.origine);
        sur_vertical(r.x1, d.pente * r.x1 + d.origine);
        // A horizontal side runs along the box's horizontal sides or never meets them.
        if (d.pente != 0.0) {
            sur_horizontal((r.y0 - d.origine) / d.pente, r.y0);
            sur_horizontal((r.y1 - d.origine) / d.pente, r.y1);
        }
    } else {
        sur_horizontal(cote.x1, r.y0);
        sur_horizontal(cote.x1, r.y1);
    }
    return c;
}

namespace {

// Walks the sides of the point list in order and takes the first candidate that
// `candidats_du_cote` offers that lies in its side's box, passes `garde` and the snap test.
template <class Fabrique, class Garde>
bool Accroche_Sur_Cotes(const vk::Array<double>& xs, const vk::Array<double>& ys, double seuil,
    Pre_Test pre_test, Fabrique&& candidats_du_cote, Garde&& garde)
{
    const int64_t cotes = Nombre_Cotes(xs);
    for (int64_t k = 0; k < cotes; ++k) {
        const Cote cote = Cote_De(xs, ys, k);
        if (pre_test == Pre_Test::Avec && !Cote_Pres_Du_Curseur(cote, seuil))
            continue;
        const Candidats c = candidats_du_cote(cote);
        for (size_t i = 0; i < static_cast<size_t>(c.n); ++i) {
            // The snap test comes last, so it only sees points that lie on the side and pass the
            // guard.
            if (cote.Contient(c.x[i], c.y[i]) && garde(c.x[i], c.y[i])
                && Accepte_Candidat(c.x[i], c.y[i], seuil))
                return true;
        }
    }
    return false;
}

bool Toujours(double, double)
{
    return true;
}

} // namespace

bool Accroche_Cotes_Droite(const vk::Array<double>& xs, const vk::Array<double>& ys, const Droite& droite,
    double seuil, Ordonnee_Prise regle)
{
    return Accroche_Sur_Cotes(
        xs, ys, seuil, Pre_Test::Avec,
        [&](const Cote& cote) {
            Candidats c;
            double x = 0.0;
            double y = 0.0;
            // The side goes in first, so Ordonnee_Prise::Premiere takes y from the side. The given
            // line is unbounded: a caller with a segment must check its ends itself.
            if (Croisement_Droites(cote.Forme(), droite, regle, x, y))
                c.Ajoute(x, y);
            return c;
        },
        Toujours);
}

bool Accroche_Cotes_Ellipse(const vk::Array<double>& xs, const vk::Array<double>& ys,
    const Ellipse_Axiale& ellipse, double seuil, const vk::Ref<Objet_Arc>& arc)
{
    // With an arc, a crossing of the full ellipse counts only where Point_On_Arc accepts it; a nil
    // arc lets the whole ellipse count.
    return Accroche_Sur_Cotes(
        xs, ys, seuil, Pre_Test::Avec,
        [&](const Cote& cote) { return Croisements_Cote_Ellipse(cote, ellipse); },
        [&](double x, double y) { return !arc || Point_On_Arc(x, y, arc); });
}

bool Accroche_Cotes_Rectangle(const vk::Array<double>& xs, const vk::Array<double>& ys,
    const Rectangle_Axial& rect, double seuil, Pre_Test pre_test)
{
    return Accroche_Sur_Cotes(
        xs, ys, seuil, pre_test, [&](const Cote& cote) { return Croisements_Cote_Rectangle(cote, rect); },
        Toujours);
}

bool Accroche_Cotes_Cotes(const vk::Array<double>& xs1, const vk::Array<double>& ys1,
    const vk::Array<double>& xs2, const vk::Array<double>& ys2, double seuil, Ordonnee_Prise regle)
{
    const int64_t cotes1 = Nombre_Cotes(xs1);
    const int64_t cotes2 = Nombre_Cotes(xs2);
    for (int64_t i = 0; i < cotes1; ++i) {
        // A side away from the cursor skips the whole pass over the second list.
        const Cote premier = Cote_De(xs1, ys1, i);
        if (!Cote_Pres_Du_Curseur(premier, seuil))
            continue;
        const Droite forme1 = premier.Forme();
        for (int64_t j = 0; j < cotes2; ++j) {
            const Cote second = Cote_De(xs2, ys2, j);
            if (!Cote_Pres_Du_Curseur(second, seuil))
                continue;
            double x = 0.0;
            double y = 0.0;
            // The crossing is that of two unbounded lines, so it must lie in both sides' boxes.
            // Sides that overlap along one line have equal slopes and give no point.
            if (Croisement_Droites(forme1, second.Forme(), regle, x, y) && second.Contient(x, y)
                && premier.Contient(x, y) && Accepte_Candidat(x, y, seuil))
                return true;
        }
    }
    return false;
}

} // namespace Geometrie
