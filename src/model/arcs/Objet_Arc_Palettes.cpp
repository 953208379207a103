// The arc in the palettes: its style in the attributes palette, its geometry in the edit
// palette, and the values typed there read back into the arc.

#include "model/arcs/Objet_Arc.h"

#include "common/Module1_Globals.h"
#include "common/Module1_Units.h"
#include "common/translation/Translation.h"
#include "model/object/Palette_Affichage.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"

#include <cmath>

void Objet_Arc::Affiche_Attributs()
{
    // The palette passes changes to the drawing again however this ends.
    const Palette_Affichage::Garde_Affiche_Attributs garde;
    try {
        Objet_Dessin::Affiche_Attributs();
        Palette_Affichage::Montre_Fleches(FlecheD(), FlecheF());
        Palette_Affichage::Montre_Hachure_Texture(*this);
    }
    VK_CATCH("Objet_Arc:Affiche_Attributs")
}

// After an error the arc still answers its scale, which the drawing window makes the drawing's
// scale: a 0 there would divide every value shown and typed afterwards.
double Objet_Arc::Affiche_Donnees(
    double unit, int64_t angleUnit, int64_t decimals, double originX, double originY, bool invertedY)
{
    try {
        Palette_Affichage::Lignes_Edition& palette = Palette_Affichage::Edition();
        const auto [p, q] = Palette_Affichage::Montre_Echelle(palette, unit, Ech_Obj);

        palette.Ecrit_Titre(Translation::dc_Arc());
        palette.Type_LastObject = Code_Objet::Arc;
        palette.Fleches_Points_Visibles(false);
        palette.SegmentEdit = 0;
        palette.PolyEdit = nullptr;

        palette.Ecrit_Legende(1, QStringLiteral("xc ="));
        palette.Ecrit_Legende(2, QStringLiteral("yc ="));
        palette.Ecrit_Legende(7, QStringLiteral("SA ="));
        palette.Ecrit_Legende(8, QStringLiteral("AA ="));
        palette.Ecrit_Legende(9, QStringLiteral("L ="));
        palette.Ecrit_Legende(11, QStringLiteral("S ="));
        palette.Ecrit_Legende(10, QStringLiteral("P ="));
        palette.Ecrit_Valeur(7, QString());
        palette.Ecrit_Valeur(8, QString());
        palette.Montre_Entree(7, true);
        palette.Montre_Entree(8, true);
        palette.Montre_Entree(3, true);
        palette.Montre_Entree(4, true);

        const double length = Longueur_Objet(p);
        const double perimeter = Perimetre_Objet(p);
        const double area = Surface_Objet(p);

        const double xc = (Centre_X() - originX) * p * q;
        const double yc = invertedY ? (originY - Centre_Y()) * p * q : (Centre_Y() - originY) * p * q;
        const double sa = invertedY ? Palette_Affichage::Angle_Axe_Inverse(Angle_Depart()) : Angle_Depart();
        const double aa = invertedY ? -Balayage() : Balayage();

        // Every unit code has a text here: codes the shared texts do not know show as decimals.
        const Palette_Affichage::Textes_Unite textes(unit, decimals);
        palette.Ecrit_Valeur(1, textes.Longueur(xc));
        palette.Ecrit_Valeur(2, textes.Longueur(yc));
        Palette_Affichage::Montre_Mesures(palette, textes, length, perimeter, area, q);
        palette.Ecrit_Valeur(
            7, Palette_Affichage::Texte_Valeur(Palette_Affichage::Angle_Unite(sa, angleUnit), decimals));
        palette.Ecrit_Valeur(
            8, Palette_Affichage::Texte_Valeur(Palette_Affichage::Angle_Unite(aa, angleUnit), decimals));

        const double rx = Rayon_X() * p * q;
        palette.Ecrit_Valeur(3, textes.Longueur(rx));
        palette.Ecrit_Valeur(4, textes.Longueur(2.0 * rx));
        if (std::abs(Rayon_X() - Rayon_Y()) < Tolerance_Cercle) {
            palette.Ecrit_Legende(3, QStringLiteral("R ="));
            palette.Ecrit_Legende(4, QStringLiteral("D ="));
            palette.Ecrit_Legende(5, QString());
            palette.Ecrit_Legende(6, QString());
            palette.Montre_Entree(5, false);
            palette.Montre_Entree(6, false);
            palette.Ecrit_Valeur(5, QString());
            palette.Ecrit_Valeur(6, QString());
        } else {
            const double ry = Rayon_Y() * p * q;
            palette.Ecrit_Legende(3, QStringLiteral("Rx ="));
            palette.Ecrit_Legende(4, QStringLiteral("Dx ="));
            palette.Ecrit_Legende(5, QStringLiteral("Ry ="));
            palette.Ecrit_Legende(6, QStringLiteral("Dy ="));
            palette.Montre_Entree(5, true);
            palette.Montre_Entree(6, true);
            palette.Ecrit_Valeur(5, textes.Longueur(ry));
            palette.Ecrit_Valeur(6, textes.Longueur(2.0 * ry));
        }

        palette.Update_Date_Layer(Num_Layer);
        return Ech_Obj;
    }
    VK_CATCH("Objet_Arc:Affiche_Donnees", Ech_Obj)
}

// Each field is read only when it holds an entry that has a value: an empty field, one with no
// digit or one that does not evaluate to a finite number leaves its quantity alone. Radii and
// diameters are read against origin 0, so an absolute entry is the new length and a relative
// one changes the present length. While the arc is shown as a circle (the Ry field hidden), the
// radius and the diameter set both radii.
void Objet_Arc::Lit_Data_EditPalet(
    double lengthFactor, double unitFactor, double originX, double originY, bool invertedY, double unit)
{
    try {
        const Palette_Affichage::Lignes_Edition& palette = Palette_Affichage::Edition();
        const Palette_Affichage::Saisie saisie(lengthFactor, unitFactor, unit);
        const bool circle = !palette.Entree_Montree(5);

        if (const auto v = saisie(palette.Texte_Entree(1), LPointsX(0), originX))
            LPointsX(0) = *v;
        // yc is typed in the shown direction.
        const QString texteY = Palette_Affichage::Texte_Y(palette.Texte_Entree(2), invertedY);
        if (const auto v = saisie(texteY, LPointsY(0), originY))
            LPointsY(0) = *v;
        if (const auto r = saisie(palette.Texte_Entree(3), LPointsX(1), 0.0)) {
            LPointsX(1) = *r;
            if (circle)
                LPointsY(2) = *r;
        }
        if (const auto d = saisie(palette.Texte_Entree(4), 2.0 * LPointsX(1), 0.0)) {
            LPointsX(1) = *d * 0.5;
            if (circle)
                LPointsY(2) = *d * 0.5;
        }
        if (const auto r = saisie(palette.Texte_Entree(5), LPointsY(2), 0.0))
            LPointsY(2) = *r;
        if (const auto d = saisie(palette.Texte_Entree(6), 2.0 * LPointsY(2), 0.0))
            LPointsY(2) = *d * 0.5;
        // Angles are typed as shown: with the Y axis up the start as 360 - start, the sweep negated.
        Palette_Affichage::Lit_Angle(LPointsY(1), palette.Texte_Entree(7), invertedY);
        const double sweep = invertedY ? -LPointsX(2) : LPointsX(2);
        if (const auto a = Palette_Affichage::Evalue_Angle(sweep, palette.Texte_Entree(8)))
            LPointsX(2) = invertedY ? -*a : *a;
        // A scale that reads as 0, as no number or as no finite number is never set.
        Palette_Affichage::Lit_Echelle(palette, Ech_Obj);
    }
    VK_CATCH("Objet_Arc:Lit_Data_EditPalet")
}
