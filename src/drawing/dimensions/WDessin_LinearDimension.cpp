// The linear dimension builder: the dimension line parallel to the measured segment through a
// placement point, with the style's arrow heads, the value text placed and turned by the
// dimension style, and the two tolerance limits beside the value when the style asks for them.
// Every linear, chained, radius and diameter dimension goes through it.
//
// Coordinates are drawing units, y downwards; directions are radians in [0, 2π) as Angle2Pt
// measures them. The builder appends its objects selected at the end of the object list and
// leaves the extension lines, the filing into the active layer, the group, the undo snapshot
// and the redraw to its callers. It has no error handler: an error goes to the caller's, and
// the palette's arrow heads are given back all the same.

#include "drawing/WDessin.h"

#include "common/Palettes_Fenetre.h"
#include "drawing/creation/WDessin_Creation.h"
#include "drawing/dimensions/Dimension_Style.h"
#include "drawing/tools/Tool_Attributes.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/object/Objet_Dessin.h"
#include "model/settings/Data_Cote.h"
#include "model/styles/TPointille.h"

#include <cmath>

namespace {

using Geometrie::Degres_Par_Radian;
// The line counts as vertical or horizontal when its ends differ by less than this.
constexpr double Seuil_Axe = 0.0001;

// A text along direction a would read upside down strictly between the two quarter turns: it
// is turned by half a turn, so that the angle lies in [0, π/2] or [3π/2, 2π).
double Angle_Lisible(double a)
{
    if (a > Geometrie::Quart_Tour && a < Geometrie::Trois_Quarts_Tour)
        return a < Geometrie::Pi ? a + Geometrie::Pi : a - Geometrie::Pi;
    return a;
}

struct Placement {
    double x = 0;
    double y = 0;
    int64_t alignement = 1;
    double angle = 0; // degrees
};

} // namespace

std::shared_ptr<Objet_Dessin> WDessin::Add_Texte_Cote(
    const QString& text, double x, double y, int64_t alignment, double angle)
{
    const Data_Cote& style = *w_Data_Cote;
    const Outils::Attributs_Creation palette = Outils::Attributs_Palette();
    const Cotation::StyleTexte flags = Cotation::Style_Texte(style.Cote_Option1);
    const int64_t before = Dim_Liste;
    Add_String(text, x, y, static_cast<double>(style.Cote_TextSize), alignment, flags.gras, flags.italique,
        flags.souligne, palette.LColor, palette.hexColorLine, palette.FColor, palette.hexColorBack,
        style.Cote_TextFont, true, false, angle, 100, 100);
    // The creation logs its own errors: only an object that it appended is the new text.
    return Dim_Liste > before ? Liste_Objet(Dim_Liste) : nullptr;
}

std::shared_ptr<Objet_Dessin> WDessin::Add_Ligne_Cote(
    double x1, double y1, double x2, double y2, bool arrowStart, bool arrowEnd)
{
    const Outils::Attributs_Creation palette = Outils::Attributs_Palette();
    const int64_t before = Dim_Liste;
    Add_Line(x1, y1, x2, y2, w_Data_Cote->Cote_LineSize, palette.LColor, palette.hexColorLine, true,
        arrowStart, arrowEnd, 100);
    return Dim_Liste > before ? Liste_Objet(Dim_Liste) : nullptr;
}

std::shared_ptr<Objet_Dessin> WDessin::Add_Ligne_Attache(double x1, double y1, double x2, double y2)
{
    std::shared_ptr<Objet_Dessin> line = Add_Ligne_Cote(x1, y1, x2, y2, false, false);
    if (line) {
        const TPointille& dashes = *w_Data_Cote->mPointille;
        line->APointille(dashes.Longueur() > 0, dashes.valeurs);
    }
    return line;
}

void WDessin::Add_Ligne_Attache_Vers(const QPointF& q, const QPointF& f, const QPointF& u)
{
    const Data_Cote& style = *w_Data_Cote;
    const double L1 = static_cast<double>(style.Cote_L1);
    const double farX = f.x() + L1 * u.x();
    const double farY = f.y() + L1 * u.y();
    if (style.Cote_L2Fixed) {
        const double L2 = static_cast<double>(style.Cote_L2);
        Add_Ligne_Attache(farX, farY, f.x() - L2 * u.x(), f.y() - L2 * u.y());
    } else {
        const double L3 = static_cast<double>(style.Cote_L3);
        Add_Ligne_Attache(farX, farY, q.x() + L3 * u.x(), q.y() + L3 * u.y());
    }
}

// (xPlace, yPlace) is the placement point, (x1, y1) and (x2, y2) the measured points P2 and P3.
void WDessin::DoLigneCote(double xPlace, double yPlace, double x1, double y1, double x2, double y2,
    bool arrowStart, bool arrowEnd, const QString& prefix, const std::optional<QString>& given)
{
    const Data_Cote& style = *w_Data_Cote;
    const Cotation::FlechesDuStyle fleches(style);
    const Cotation::StyleTexte flags = Cotation::Style_Texte(style.Cote_Option1);

    // The dimension line Q2Q3: P2P3 moved perpendicular to itself onto the parallel through the
    // placement point.
    const double d = Geometrie::Dist_Point_Line(xPlace, yPlace, x1, y1, x2, y2);
    const double a = Geometrie::Angle2Pt(x1, y1, x2, y2);
    const double nx = std::sin(a);
    const double ny = -std::cos(a);
    double q2x = x1 + d * nx;
    double q2y = y1 + d * ny;
    double q3x = x2 + d * nx;
    double q3y = y2 + d * ny;
    if (!(d > Geometrie::Dist_Point_Line(xPlace, yPlace, q2x, q2y, q3x, q3y))) {
        q2x = x1 - d * nx;
        q2y = y1 - d * ny;
        q3x = x2 - d * nx;
        q3y = y2 - d * ny;
    }
    const bool vertical = std::abs(q3x - q2x) < Seuil_Axe;
    const bool horizontal = std::abs(q3y - q2y) < Seuil_Axe;
    const bool oblique = !vertical && !horizontal;
    const bool turned = style.Cote_Flag_Tournetexte;
    const int64_t position = style.Cote_Text_Pos;

    const QString text = given ? *given : prefix + Texte_Valeur_Cote(Geometrie::Distance(x1, y1, x2, y2));
    const double S = static_cast<double>(style.Cote_TextSize);
    const double t = (oblique ? 3.0 : 0.0) + (style.Cote_Tolerance == 2 ? S / 2 : 0.0);
    const double ar = Angle_Lisible(a);
    const double s = std::sin(ar);
    const double c = std::cos(ar);
    // Measured as the text object will measure itself, without making a trial object.
    const double w
        = Creation::Mesure_Texte(text, S, style.Cote_TextFont, flags.gras, flags.italique, flags.souligne)
              .largeur;

    const double mx = (q2x + q3x) / 2;
    const double my = (q2y + q3y) / 2;
    Placement p;
    if (vertical) {
        // Also a zero-length line, which is horizontal too.
        p.y = my + S / 2;
        if (turned) {
            p.alignement = 1;
            p.angle = 270;
            p.x = position == 2 ? q2x + 3 + S / 2 : position == 1 ? q2x : q2x - S / 2 - 1;
        } else {
            p.alignement = position == 2 ? 0 : position == 1 ? 1 : 2;
            p.x = position == 2 ? q2x + 4 : position == 1 ? q2x : q2x - 3;
        }
        if (position == 1)
            p.y = my + S / 2 - 3;
    } else if (horizontal) {
        p.x = mx;
        p.y = position == 2 ? q2y + S + 1 : position == 1 ? q2y - 1.5 + S / 2 : q2y - 3 - t;
    } else if (position == 1) {
        p.x = mx;
        p.y = my + S / 2 - 3;
        p.angle = turned ? ar * Degres_Par_Radian : 0;
    } else {
        // Above the line (position 0) or below it (2), by the text's extent across the line.
        double k;
        if (turned)
            k = position == 2 ? S + 3 : 4 + S / 10;
        else {
            const double h = std::sqrt(S * S + w * w) / 2;
            k = position == 2 ? h + S / 2 : h - S / 2 + 3;
        }
        const double side = position == 2 ? -1.0 : 1.0;
        p.x = mx + side * k * s;
        p.y = my - side * k * c;
        p.angle = turned ? ar * Degres_Par_Radian : 0;
    }
    const std::shared_ptr<Objet_Dessin> value = Add_Texte_Cote(text, p.x, p.y, p.alignement, p.angle);

    // The gap that a text on the line leaves in it.
    double g = w + 6;
    if (vertical && p.angle == 0 && value)
        g = value->LPointsY(1) - value->LPointsY(0) + 6;

    if (style.Cote_Tolerance == 2) {
        const double hw = value ? (value->Max_x - value->Min_x) / 2 : 0.0;
        const double hh = value ? (value->Max_y - value->Min_y) / 2 : 0.0;
        const double limitAngle = turned ? ar * Degres_Par_Radian : 0;
        // The upper limit is raised and the lower one lowered by half the value's height.
        for (const auto& [limit, sigma] : { std::pair { style.Cote_Tolerance_String1, -1.0 },
                 std::pair { style.Cote_Tolerance_String2, 1.0 } }) {
            const std::shared_ptr<Objet_Dessin> tol
                = Add_Texte_Cote(limit, mx + t * s, my - t * c, 1, limitAngle);
            if (!tol)
                continue;
            const double r = (tol->Max_x - tol->Min_x) / 2 + 2 + hw;
            if (turned)
                tol->Deplace(r * c - sigma * hh * s, r * s + sigma * hh * c);
            else
                tol->Deplace(r, sigma * hh);
        }
    }

    const double length = Geometrie::Distance(q2x, q2y, q3x, q3y);
    if (position == 1 && length > 0) {
        // The gap is centred on the middle; a text longer than the line leaves two halves
        // outside its ends, pointing inwards.
        const double ux = (q3x - q2x) / length;
        const double uy = (q3y - q2y) / length;
        Add_Ligne_Cote(q2x, q2y, mx - g / 2 * ux, my - g / 2 * uy, arrowStart, false);
        Add_Ligne_Cote(mx + g / 2 * ux, my + g / 2 * uy, q3x, q3y, false, arrowEnd);
    } else {
        // A line of no length has no direction for a gap: it stays whole.
        Add_Ligne_Cote(q2x, q2y, q3x, q3y, arrowStart, arrowEnd);
    }
}
