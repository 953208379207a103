// Crossings near the cursor of two unturned boxes, and of a line object with a line, a box, an
// oval or an arc (the pair routines of Geometrie_Intersections.h).
//
// A line object is read in slope form: sloped when its ends differ in x by more than 0.00001,
// with y = m x + q; otherwise the vertical line through its first end. Against another line or
// a box it counts as the whole straight line through its ends; against an oval or an arc as its
// segment: the crossing must lie in the line's bounding box. The oval and the arc count as their
// whole ellipse, axes parallel to the drawing's; an arc's sweep and a shape's angle are not read
// (the dispatcher hands turned shapes to the polygon routines).

#include "geometry/intersections/Geometrie_Intersections.h"

#include "geometry/intersections/Geometrie_EllipseLine.h"
#include "model/arcs/Objet_Arc.h"
#include "model/segments/Objet_Line.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "platform/base/ErrorGuard.h"

#include <cmath>

namespace Geometrie {

namespace {

// Ends closer than this in x make a vertical line.
constexpr double Ecart_Vertical = 0.00001;
// Against an ellipse, a line this steep (rising with x) is taken as vertical: its slope form
// would lose the crossing's y to rounding.
constexpr double Pente_Verticale = 5729.0;

// A line object in slope form. `x0` is the x of the first end, the vertical line's x.
struct Forme_Pente {
    bool penchee = false;
    double pente = 0.0;
    double ordonnee = 0.0;
    double x0 = 0.0;
};

// The slope form of the line through the object's two ends. `penteMax` turns lines whose slope
// is that or more into vertical ones (none by default).
Forme_Pente Forme_De_Ligne(const Objet_Dessin& line, double penteMax = INFINITY)
{
    const double x0 = line.LPointsX(0);
    const double y0 = line.LPointsY(0);
    const double x1 = line.LPointsX(1);
    const double y1 = line.LPointsY(1);
    Forme_Pente forme;
    forme.x0 = x0;
    if (std::fabs(x0 - x1) > Ecart_Vertical) {
        const double pente = (y1 - y0) / (x1 - x0);
        if (pente < penteMax) {
            forme.penchee = true;
            forme.pente = pente;
            forme.ordonnee = y0 - pente * x0;
        }
    }
    return forme;
}

bool Entre(double min, double value, double max)
{
    return min <= value && value <= max;
}

// A candidate of a line against an ellipse: taken when it lies in the line's bounding box and
// near the cursor.
bool Accepte_Dans_Boite_Ligne(const Objet_Dessin& line, double x, double y, double threshold)
{
    return Entre(line.Min_x, x, line.Max_x) && Entre(line.Min_y, y, line.Max_y)
        && Accepte_Candidat(x, y, threshold);
}

// The crossings of the line object's segment with the axis-parallel ellipse of centre (cx, cy)
// and radii rx, ry: a sloped line gives the crossing of greater x first, a vertical one the
// crossing of greater y first, and only when its x lies within [gateMinX, gateMaxX]. A line
// that touches the ellipse, or misses it, gives none.
bool Croisement_Ligne_Ellipse(
    const Objet_Dessin& line, double cx, double cy, double rx, double ry, double gateMinX, double gateMaxX)
{
    const double threshold = Seuil_Accroche();
    const Forme_Pente forme = Forme_De_Ligne(line, Pente_Verticale);

    if (forme.penchee) {
        // y - cy = m (x - cx) + d, put into the ellipse, for u = x - cx.
        const double m = forme.pente;
        const double d = (line.LPointsY(0) - cy) - m * (forme.x0 - cx);
        double u1 = 0.0, u2 = 0.0;
        if (!Racines_Ellipse_Pente(m, d, rx, ry, u1, u2))
            return false;
        return Accepte_Dans_Boite_Ligne(line, cx + u1, cy + (m * u1 + d), threshold)
            || Accepte_Dans_Boite_Ligne(line, cx + u2, cy + (m * u2 + d), threshold);
    }

    const double x = forme.x0;
    if (!Entre(gateMinX, x, gateMaxX))
        return false;
    // The crossings keep the line's own x: cx + (x - cx) may round off it, and then out of a
    // vertical line's box. A negative root (rounding, a radius of 0) is no number and fails.
    const double u = x - cx;
    const double h = std::sqrt((1.0 - u * u / (rx * rx)) * ry * ry);
    return Accepte_Dans_Boite_Ligne(line, x, cy + h, threshold)
        || Accepte_Dans_Boite_Ligne(line, x, cy - h, threshold);
}

// The box shapes that the rectangle routines take.
const Objet_4Poignees& Rectangle_Ou_RRect(const vk::Ref<Objet_Dessin>& object)
{
    if (!vk::isa<Objet_Rect>(object) && !vk::isa<Objet_RRect>(object))
        throw vk::IllegalCastException(
            QStringLiteral("The object is neither a rectangle nor a rounded rectangle"));
    return *vk::cast<Objet_4Poignees>(object);
}

} // namespace

bool Intersection_Rect_Rect(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second)
{
    // The vertical sides of the first box against the horizontal sides of the second; the other
    // pairs of sides come with the objects in the other order.
    const double threshold = Seuil_Huit_Pixels();
    const Objet_Dessin& a = *first;
    const Objet_Dessin& b = *second;
    const struct {
        double x, y;
    } candidats[] = {
        { a.Min_x, b.Min_y },
        { a.Min_x, b.Max_y },
        { a.Max_x, b.Min_y },
        { a.Max_x, b.Max_y },
    };
    for (const auto& p : candidats) {
        if (Entre(b.Min_x, p.x, b.Max_x) && Entre(a.Min_y, p.y, a.Max_y)
            && Accepte_Candidat(p.x, p.y, threshold))
            return true;
    }
    return false;
}

bool Intersection_Line_line(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second)
{
    try {
        const Forme_Pente l1 = Forme_De_Ligne(*vk::cast<Objet_Line>(first));
        const Forme_Pente l2 = Forme_De_Ligne(*vk::cast<Objet_Line>(second));
        // Parallel: equal slopes, exactly, and the same kind (two verticals both count 0).
        if (l1.pente == l2.pente && l1.penchee == l2.penchee)
            return false;
        double x;
        double y;
        if (l1.penchee && l2.penchee) {
            x = (l2.ordonnee - l1.ordonnee) / (l1.pente - l2.pente);
            // y from the flatter line, whose equation rounds the least.
            y = std::fabs(l2.pente) > std::fabs(l1.pente) ? l1.pente * x + l1.ordonnee
                                                          : l2.pente * x + l2.ordonnee;
        } else if (l2.penchee) {
            x = l1.x0;
            y = l2.pente * x + l2.ordonnee;
        } else {
            x = l2.x0;
            y = l1.pente * x + l1.ordonnee;
        }
        return Accepte_Candidat(x, y, Seuil_Accroche());
    }
    VK_CATCH("Geometrie:Intersection_Line_line", false)
}

bool Intersection_Line_Rect(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second)
{
    try {
        const double threshold = Seuil_Accroche();
        const Forme_Pente ligne = Forme_De_Ligne(*vk::cast<Objet_Line>(first));
        const Objet_4Poignees& rect = Rectangle_Ou_RRect(second);
        // The sides are the lines through the stored corners; the crossing must lie within the
        // shape's bounding box.
        const double gauche = rect.LPointsX(0);
        const double droite = rect.LPointsX(1);
        const double haut = rect.LPointsY(0);
        const double bas = rect.LPointsY(1);

        if (!ligne.penchee) {
            const double x = ligne.x0;
            return Entre(rect.Min_x, x, rect.Max_x)
                && (Accepte_Candidat(x, haut, threshold) || Accepte_Candidat(x, bas, threshold));
        }
        const double m = ligne.pente;
        const double q = ligne.ordonnee;
        auto verticale = [&](double x) {
            const double y = m * x + q;
            return Entre(rect.Min_y, y, rect.Max_y) && Accepte_Candidat(x, y, threshold);
        };
        // A horizontal line gives no number here, and so no crossing with a horizontal side.
        auto horizontale = [&](double y) {
            const double x = (y - q) / m;
            return Entre(rect.Min_x, x, rect.Max_x) && Accepte_Candidat(x, y, threshold);
        };
        return verticale(gauche) || verticale(droite) || horizontale(haut) || horizontale(bas);
    }
    VK_CATCH("Geometrie:Intersection_Line_Rect", false)
}

bool Intersection_Line_Oval(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second)
{
    try {
        const Objet_Line& ligne = *vk::cast<Objet_Line>(first);
        const Objet_Oval& ovale = *vk::cast<Objet_Oval>(second);
        // The ellipse inscribed in the oval's bounding box.
        const double cx = (ovale.Min_x + ovale.Max_x) * 0.5;
        const double cy = (ovale.Min_y + ovale.Max_y) * 0.5;
        const double rx = (ovale.Max_x - ovale.Min_x) * 0.5;
        const double ry = (ovale.Max_y - ovale.Min_y) * 0.5;
        return Croisement_Ligne_Ellipse(ligne, cx, cy, rx, ry, ovale.Min_x, ovale.Max_x);
    }
    VK_CATCH("Geometrie:Intersection_Line_Oval", false)
}

bool Intersection_Line_Arc(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second)
{
    try {
        const Objet_Line& ligne = *vk::cast<Objet_Line>(first);
        const Objet_Arc& arc = *vk::cast<Objet_Arc>(second);
        // The arc's whole ellipse; a vertical line meets it only within the arc's own box.
        return Croisement_Ligne_Ellipse(
            ligne, arc.Centre_X(), arc.Centre_Y(), arc.Rayon_X(), arc.Rayon_Y(), arc.Min_x, arc.Max_x);
    }
    VK_CATCH("Geometrie:Intersection_Line_Arc", false)
}

} // namespace Geometrie
