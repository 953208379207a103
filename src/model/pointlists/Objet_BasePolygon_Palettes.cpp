// A point list in the palettes: its arrow heads and hatch or texture in the attributes palette;
// one segment (its two points, dx, dy, length and direction) with the whole object's length,
// perimeter and area in the edit palette; and the values typed there read back into the two
// points of that segment.
//
// Shown values are in the drawing's unit at the object's own scale, measured from the user
// origin, with y negated while the user's Y axis points up; typed values are read the same way.

#include "model/pointlists/Objet_BasePolygon.h"

#include "common/Module1_Units.h"
#include "common/translation/Translation.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/object/Palette_Affichage.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Geometrie::Deux_Pi;

bool Est_Spline(Objet_BasePolygon& o)
{
    return o.Return_type() == Code_Objet::Spline;
}

// Captions of the rows of a newly shown object: segment 1, its differences, length and angle,
// with every entry and the point buttons shown.
void Legende_Premier_Segment(Palette_Affichage::Lignes_Edition& palette)
{
    palette.Ecrit_Legende(1, QStringLiteral("x1 ="));
    palette.Ecrit_Legende(2, QStringLiteral("y1 ="));
    palette.Ecrit_Legende(3, QStringLiteral("x2 ="));
    palette.Ecrit_Legende(4, QStringLiteral("y2 ="));
    palette.Ecrit_Legende(5, QStringLiteral("dx ="));
    palette.Ecrit_Legende(6, QStringLiteral("dy ="));
    palette.Ecrit_Legende(7, QStringLiteral("L ="));
    palette.Ecrit_Legende(8, QStringLiteral("A ="));
    palette.Montre_Entree(5, true);
    palette.Montre_Entree(6, true);
    palette.Montre_Entree(7, true);
    palette.Montre_Entree(8, true);
    palette.Boutons_Points_Visibles(true);
}

// Captions of the rows of the shown segment k: its points are numbered k and k + 1 from 1.
void Legende_Segment(Palette_Affichage::Lignes_Edition& palette, int64_t k)
{
    const QString first = vk::Str(k);
    const QString second = vk::Str(k + 1);
    palette.Ecrit_Legende(1, QStringLiteral("x") + first + QStringLiteral(" ="));
    palette.Ecrit_Legende(2, QStringLiteral("y") + first + QStringLiteral(" ="));
    palette.Ecrit_Legende(3, QStringLiteral("x") + second + QStringLiteral(" ="));
    palette.Ecrit_Legende(4, QStringLiteral("y") + second + QStringLiteral(" ="));
}

} // namespace

void Objet_BasePolygon::Affiche_Attributs()
{
    try {
        const Palette_Affichage::Garde_Affiche_Attributs garde;
        Objet_Dessin::Affiche_Attributs();
        Palette_Affichage::Montre_Fleches(FlecheD, FlecheF);
        Palette_Affichage::Montre_Hachure_Texture(*this);
    }
    VK_CATCH("Objet_BasePolygon:Affiche_Attributs")
}

Objet_BasePolygon::~Objet_BasePolygon()
{
    if (Liste_Montree != nullptr && Liste_Montree->get() == this)
        Liste_Montree->reset();
}

// Showing another object binds the palette to this one at segment 1; showing the bound object
// again keeps its segment. A segment beyond the last point shows the last one, while the
// captions keep the stored number.
double Objet_BasePolygon::Affiche_Donnees(
    double unit, int64_t angleUnit, int64_t decimals, double originX, double originY, bool invertedY)
{
    try {
        Palette_Affichage::Lignes_Edition& palette = Palette_Affichage::Edition();
        const auto [s, f] = Palette_Affichage::Montre_Echelle(palette, unit, Ech_Obj);

        const int64_t n = LPointsX.LastIndex();
        const double length = Longueur_Objet(s);
        const double perimeter = Perimetre_Objet(s);
        const bool spline = Est_Spline(*this);
        const double area = spline || (Return_type() == Code_Objet::Polygon && n <= kLastIndexWithArea)
            ? Surface_Objet(s)
            : std::numeric_limits<double>::quiet_NaN();

        palette.Ecrit_Titre(spline ? Translation::dc_Spline() : Translation::dc_Polygon());
        palette.Fleches_Points_Visibles(true);
        if (palette.PolyEdit.get() == this) {
            Legende_Segment(palette, palette.SegmentEdit);
        } else {
            palette.SegmentEdit = 1;
            palette.PolyEdit = Reference_Lue<Objet_Dessin>(*this);
            Liste_Montree = &palette.PolyEdit;
            Legende_Premier_Segment(palette);
        }
        if (palette.Type_LastObject != kPointListPaletteLayout) {
            palette.Ecrit_Legende(9, QStringLiteral("L ="));
            palette.Ecrit_Legende(11, QStringLiteral("S ="));
            palette.Ecrit_Legende(10, QStringLiteral("P ="));
            palette.Montre_Entree(9, false);
        }
        palette.Type_LastObject = kPointListPaletteLayout;

        const int64_t j = std::min(palette.SegmentEdit, n);
        const int64_t i = std::max<int64_t>(j - 1, 0);
        const Palette_Affichage::Repere_Affichage repere({ s, f }, originX, originY, invertedY);
        const double x1 = repere.X(LPointsX(i));
        const double x2 = repere.X(LPointsX(j));
        const double y1 = repere.Y(LPointsY(i));
        const double y2 = repere.Y(LPointsY(j));
        const double angle = Geometrie::Angle2Pt(x1, y1, x2, y2);
        const double dx = x2 - x1;
        const double dy = y2 - y1;

        const Palette_Affichage::Textes_Unite textes(unit, decimals);
        if (textes.Connue()) {
            Palette_Affichage::Montre_Points_Ecarts(palette, textes, x1, y1, x2, y2);
            palette.Ecrit_Valeur(7, textes.Longueur(std::sqrt(dx * dx + dy * dy)));
            Palette_Affichage::Montre_Mesures(palette, textes, length, perimeter, area, f);
        }
        palette.Ecrit_Valeur(8,
            Palette_Affichage::Texte_Valeur(
                Palette_Affichage::Angle_Unite(angle * Geometrie::Degres_Par_Radian, angleUnit), decimals));

        palette.Update_Date_Layer(Num_Layer);
        return Ech_Obj;
    }
    // The caller makes the result the drawing's scale: an interrupted display keeps the
    // object's.
    VK_CATCH("Objet_BasePolygon:Affiche_Donnees", Ech_Obj)
}

// The entries are applied in row order, each only when it holds an entry that has a value, each
// on the points the earlier ones left. dx0, dy0, L0 and the direction are the segment's before
// the first entry. The first point moves only with its own x and y entries; the second with
// everything else.
void Objet_BasePolygon::Lit_Data_EditPalet(
    double lengthFactor, double unitFactor, double originX, double originY, bool invertedY, double unit)
{
    try {
        const Palette_Affichage::Lignes_Edition& palette = Palette_Affichage::Edition();
        const int64_t j = palette.SegmentEdit;
        // A segment that the list no longer has (points were removed), or none: nothing to do.
        if (j < 1 || j > LPointsX.LastIndex())
            return;
        const int64_t i = j - 1;
        const Palette_Affichage::Saisie saisie(lengthFactor, unitFactor, unit);

        double& Xi = LPointsX(i);
        double& Yi = LPointsY(i);
        double& Xj = LPointsX(j);
        double& Yj = LPointsY(j);
        const double dx0 = Xj - Xi;
        const double dy0 = Yj - Yi;
        const double L0 = std::sqrt(dx0 * dx0 + dy0 * dy0);
        const double q = Geometrie::Angle2Pt(Xi, Yi, Xj, Yj);

        // y values and dy are typed in the shown direction.
        const QString texteY1 = Palette_Affichage::Texte_Y(palette.Texte_Entree(2), invertedY);
        const QString texteY2 = Palette_Affichage::Texte_Y(palette.Texte_Entree(4), invertedY);
        const QString texteDy = Palette_Affichage::Texte_Y(palette.Texte_Entree(6), invertedY);

        if (const auto v = saisie(palette.Texte_Entree(1), Xi, originX))
            Xi = *v;
        if (const auto v = saisie(texteY1, Yi, originY))
            Yi = *v;
        if (const auto v = saisie(palette.Texte_Entree(3), Xj, originX))
            Xj = *v;
        if (const auto v = saisie(texteY2, Yj, originY))
            Yj = *v;
        if (const auto v = saisie(palette.Texte_Entree(5), dx0, 0.0))
            Xj = Xi + *v;
        if (const auto v = saisie(texteDy, dy0, 0.0))
            Yj = Yi + *v;
        // A segment whose points coincide has no direction to give a length along: it stays.
        if (const auto v = saisie(palette.Texte_Entree(7), L0, 0.0); v && L0 > 0.0) {
            Xj = Xi + *v * dx0 / L0;
            Yj = Yi + *v * dy0 / L0;
        }
        const double actuel = (invertedY ? Deux_Pi - q : q) * Geometrie::Degres_Par_Radian;
        if (const auto v = Palette_Affichage::Evalue_Angle(actuel, palette.Texte_Entree(8))) {
            double t = *v / Geometrie::Degres_Par_Radian;
            if (invertedY)
                t = Deux_Pi - t;
            // The segment turns about its first point and keeps the length the entries gave it.
            const double K = Geometrie::Distance(Xi, Yi, Xj, Yj);
            Xj = Xi + K * std::cos(t);
            Yj = Yi + K * std::sin(t);
        }

        Palette_Affichage::Lit_Echelle(palette, Ech_Obj);
    }
    VK_CATCH("Objet_BasePolygon:Lit_Data_EditPalet")
}
