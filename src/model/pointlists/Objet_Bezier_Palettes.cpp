// The Bezier path in the edit palette, one anchor at a time: its position, the lengths of its two
// handles and the direction of its tangent, beside the length, area and perimeter of the whole
// path; and the values typed there read back into that anchor and its handles.
//
// The palette's point index (SegmentEdit) holds a control entry: an anchor or either of its
// handles shows that anchor. Shown values are in the drawing's unit at the object's own scale,
// measured from the user origin, with y negated while the user's Y axis points up.

#include "model/pointlists/Objet_Bezier.h"

#include "common/Module1_Units.h"
#include "common/translation/Translation.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/object/Palette_Affichage.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"

#include <cmath>
#include <limits>

namespace {

using Geometrie::Deux_Pi;

// The anchor shown for the palette's point index: anchor 1 for an index outside the handles
// that can be grabbed. Its number from 1, and its index in the control entries.
struct Ancre_Affichee {
    int64_t numero;
    int64_t indice;
};

Ancre_Affichee Ancre_De_La_Palette(int64_t segment, int64_t lastIndex)
{
    if (lastIndex - 1 < segment || segment < 1)
        segment = 1;
    const int64_t n = segment / 3 + 1;
    return { n, 3 * n - 2 };
}

// An angle in radians in the angle unit: 2 degrees, 3 grades, any other code radians.
double Angle_Affiche(double radians, int64_t angleUnit)
{
    if (angleUnit == 2)
        return radians * Geometrie::Degres_Par_Radian;
    if (angleUnit == 3)
        return radians * 200.0 / Geometrie::Pi;
    return radians;
}

void Legende_Premier_Affichage(Palette_Affichage::Lignes_Edition& palette)
{
    palette.Ecrit_Legende(3, QStringLiteral("l1 ="));
    palette.Ecrit_Legende(4, QStringLiteral("l2 ="));
    palette.Ecrit_Legende(5, QStringLiteral("A ="));
    for (const int64_t ligne : { 6, 7, 8 }) {
        palette.Ecrit_Legende(ligne, QString());
        palette.Ecrit_Valeur(ligne, QString());
    }
    for (const int64_t ligne : { 1, 2, 3, 4, 5 })
        palette.Montre_Entree(ligne, true);
    palette.Montre_Entree(6, false);
    palette.Montre_Entree(7, false);
    palette.Montre_Entree(8, false);
    palette.Boutons_Points_Visibles(false);
}

} // namespace

double Objet_Bezier::Affiche_Donnees(
    double unit, int64_t angleUnit, int64_t decimals, double originX, double originY, bool invertedY)
{
    try {
        Palette_Affichage::Lignes_Edition& palette = Palette_Affichage::Edition();
        const auto [s, f] = Palette_Affichage::Montre_Echelle(palette, unit, Ech_Obj);
        const double length = Longueur_Objet(s);
        const double perimeter = Perimetre_Objet(s);
        const double area = LPointsX.LastIndex() <= kLastIndexWithArea
            ? Surface_Objet(s)
            : std::numeric_limits<double>::quiet_NaN();

        palette.Ecrit_Titre(Translation::dc_Bezier());
        palette.Fleches_Points_Visibles(true);
        if (palette.PolyEdit.get() != this) {
            palette.SegmentEdit = 1;
            palette.PolyEdit = Reference_Lue<Objet_Dessin>(*this);
            Liste_Montree = &palette.PolyEdit;
            Legende_Premier_Affichage(palette);
        }
        const Ancre_Affichee ancre = Ancre_De_La_Palette(palette.SegmentEdit, mPtsX.LastIndex());
        palette.Ecrit_Legende(1, QStringLiteral("x") + vk::Str(ancre.numero) + QStringLiteral(" ="));
        palette.Ecrit_Legende(2, QStringLiteral("y") + vk::Str(ancre.numero) + QStringLiteral(" ="));
        if (palette.Type_LastObject != kPointListPaletteLayout) {
            palette.Ecrit_Legende(9, QStringLiteral("L ="));
            palette.Ecrit_Legende(11, QStringLiteral("S ="));
            palette.Ecrit_Legende(10, QStringLiteral("P ="));
            palette.Montre_Entree(9, false);
        }
        palette.Type_LastObject = kPointListPaletteLayout;

        const int64_t g = ancre.indice;
        const double k = s * f;
        const double sign = invertedY ? -1.0 : 1.0;
        const Palette_Affichage::Repere_Affichage repere({ s, f }, originX, originY, invertedY);
        const double x = repere.X(mPtsX(g));
        const double y = repere.Y(mPtsY(g));
        const double l1 = Geometrie::Distance(mPtsX(g), mPtsY(g), mPtsX(g - 1), mPtsY(g - 1)) * k;
        const double l2 = Geometrie::Distance(mPtsX(g), mPtsY(g), mPtsX(g + 1), mPtsY(g + 1)) * k;
        const double angle
            = Geometrie::Angle2Pt(mPtsX(g - 1), sign * mPtsY(g - 1), mPtsX(g + 1), sign * mPtsY(g + 1));

        const Palette_Affichage::Textes_Unite textes(unit, decimals);
        if (textes.Connue()) {
            palette.Ecrit_Valeur(1, textes.Longueur(x));
            palette.Ecrit_Valeur(2, textes.Longueur(y));
            palette.Ecrit_Valeur(3, textes.Longueur(l1));
            palette.Ecrit_Valeur(4, textes.Longueur(l2));
            Palette_Affichage::Montre_Mesures(palette, textes, length, perimeter, area, f);
        }
        palette.Ecrit_Valeur(5, Palette_Affichage::Texte_Valeur(Angle_Affiche(angle, angleUnit), decimals));

        palette.Update_Date_Layer(Num_Layer);
        return Ech_Obj;
    }
    // The caller makes the result the drawing's scale: an interrupted display keeps the
    // object's.
    VK_CATCH("Objet_Bezier:Affiche_Donnees", Ech_Obj)
}

// The entries are applied in row order, each only when it holds a value, each on the points the
// earlier ones left; the direction a0 is the tangent's before the first entry.
void Objet_Bezier::Lit_Data_EditPalet(
    double lengthFactor, double unitFactor, double originX, double originY, bool invertedY, double unit)
{
    try {
        const Palette_Affichage::Lignes_Edition& palette = Palette_Affichage::Edition();
        const int64_t g = Ancre_De_La_Palette(palette.SegmentEdit, mPtsX.LastIndex()).indice;
        const Palette_Affichage::Saisie saisie(lengthFactor, unitFactor, unit);
        const double a0 = Geometrie::Angle2Pt(mPtsX(g - 1), mPtsY(g - 1), mPtsX(g + 1), mPtsY(g + 1));

        // The anchor takes its handles along.
        if (const auto v = saisie(palette.Texte_Entree(1), mPtsX(g), originX)) {
            const double d = *v - mPtsX(g);
            mPtsX(g) = *v;
            mPtsX(g - 1) += d;
            mPtsX(g + 1) += d;
        }
        if (const auto v
            = saisie(Palette_Affichage::Texte_Y(palette.Texte_Entree(2), invertedY), mPtsY(g), originY)) {
            const double d = *v - mPtsY(g);
            mPtsY(g) = *v;
            mPtsY(g - 1) += d;
            mPtsY(g + 1) += d;
        }

        // A typed handle length lays that handle along the tangent; none or less puts it on the
        // anchor.
        const auto poignee = [&](int64_t h, double side, const QString& text) {
            const double d = Geometrie::Distance(mPtsX(g), mPtsY(g), mPtsX(h), mPtsY(h));
            const auto l = saisie(text, d, 0.0);
            if (!l)
                return;
            const double r = *l > 0.0 ? *l : 0.0;
            mPtsX(h) = mPtsX(g) + side * r * std::cos(a0);
            mPtsY(h) = mPtsY(g) + side * r * std::sin(a0);
        };
        poignee(g - 1, -1.0, palette.Texte_Entree(3));
        poignee(g + 1, 1.0, palette.Texte_Entree(4));

        // A typed direction turns both handles, at their lengths, into one line through the anchor.
        const double actuel = (invertedY ? Deux_Pi - a0 : a0) * Geometrie::Degres_Par_Radian;
        if (const auto v = Palette_Affichage::Evalue_Angle(actuel, palette.Texte_Entree(5))) {
            double r = *v / Geometrie::Degres_Par_Radian;
            if (invertedY)
                r = Deux_Pi - r;
            const double d1 = Geometrie::Distance(mPtsX(g), mPtsY(g), mPtsX(g - 1), mPtsY(g - 1));
            const double d2 = Geometrie::Distance(mPtsX(g), mPtsY(g), mPtsX(g + 1), mPtsY(g + 1));
            mPtsX(g - 1) = mPtsX(g) - d1 * std::cos(r);
            mPtsY(g - 1) = mPtsY(g) - d1 * std::sin(r);
            mPtsX(g + 1) = mPtsX(g) + d2 * std::cos(r);
            mPtsY(g + 1) = mPtsY(g) + d2 * std::sin(r);
        }

        // A scale of zero or less would make every length shown infinite or turned over.
        if (const auto scale = Palette_Affichage::Echelle_Tapee(palette); scale && *scale > 0.0)
            Ech_Obj = *scale;
        CalculCubicBezier(g - 3, g + 3);
    }
    VK_CATCH("Objet_Bezier:Lit_Data_EditPalet")
}
