// The segment in the palettes: its arrow heads in the attributes palette, its ends (or centre),
// dx, dy, length and angle in the edit palette, and the values typed there read back.
//
// Shown values are in the drawing's unit at the segment's own scale, measured from the user
// origin, with y negated while the user's Y axis points up; typed values are read the same way.

#include "model/segments/Objet_Line.h"

#include "common/Contexte_Dessin.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Units.h"
#include "common/translation/Translation.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/object/Palette_Affichage.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"

#include <cmath>

namespace {

using Geometrie::Degres_Par_Radian;
using Geometrie::Deux_Pi;

// The scale in force: echelle of the drawing's settings. An interrupted display returns it so
// that the drawing keeps its scale (the caller stores what the display returns). With no
// drawing the segment's own scale stands in, the value a completed display returns.
double Echelle_En_Vigueur(
    const Objet_Line& line, const Contexte_Dessin& contexte = Contexte_Dessin_Courant()) noexcept
{
    if (contexte.ouvert && contexte.reglages)
        return contexte.echelle;
    return line.Ech_Obj;
}

// Captions the rows for a segment: rows 1 to 4 for the ends or the centre, then dx, dy, length
// and angle; rows 9 and 11 unused.
void Legende_Lignes(Palette_Affichage::Lignes_Edition& palette)
{
    Palette_Affichage::Refait_Lignes_Points(
        palette, Code_Objet::Line, QStringLiteral("x2 ="), QStringLiteral("y2 ="));
    palette.Ecrit_Legende(5, QStringLiteral("dx ="));
    palette.Ecrit_Legende(6, QStringLiteral("dy ="));
    palette.Ecrit_Legende(7, QStringLiteral("L ="));
    palette.Ecrit_Legende(8, QStringLiteral("A ="));
    palette.Ecrit_Valeur(Palette_Affichage::Ligne_Longueur, QString());
    palette.Ecrit_Valeur(Palette_Affichage::Ligne_Surface, QString());
    palette.Montre_Entree(5, true);
    palette.Montre_Entree(6, true);
    palette.Montre_Entree(7, true);
    palette.Montre_Entree(8, true);
    palette.Montre_Entree(9, false);
}

} // namespace

void Objet_Line::Affiche_Attributs()
{
    try {
        const Palette_Affichage::Garde_Affiche_Attributs garde;
        Objet_Dessin::Affiche_Attributs();
        Palette_Affichage::Montre_Fleches(FlecheD, FlecheF);
    }
    VK_CATCH("Objet_Line:Affiche_Attributs")
}

// The rows are captioned again only when they were laid out for another kind or for the other
// mode (EditField3 is hidden exactly in centre mode); otherwise only the values change.
double Objet_Line::Affiche_Donnees(
    double unit, int64_t angleUnit, int64_t decimals, double originX, double originY, bool invertedY)
{
    try {
        Palette_Affichage::Lignes_Edition& palette = Palette_Affichage::Edition();
        const Palette_Affichage::Facteurs_Unite facteurs
            = Palette_Affichage::Montre_Echelle(palette, unit, Ech_Obj);

        palette.Ecrit_Titre(Translation::dc_Line());
        palette.Fleches_Points_Visibles(false);
        if (Palette_Affichage::Lignes_Points_A_Refaire(palette, Code_Objet::Line))
            Legende_Lignes(palette);

        const Palette_Affichage::Repere_Affichage repere(facteurs, originX, originY, invertedY);
        const double x1 = repere.X(LPointsX(0));
        const double x2 = repere.X(LPointsX(1));
        const double y1 = repere.Y(LPointsY(0));
        const double y2 = repere.Y(LPointsY(1));
        const double length = Longueur_Objet(facteurs.echelle) * facteurs.unite;
        const double angle = Geometrie::Angle2Pt(x1, y1, x2, y2);

        const Palette_Affichage::Textes_Unite textes(unit, decimals);
        if (textes.Connue()) {
            if (Module1::Fl_Edit_Centre) {
                palette.Ecrit_Valeur(1, textes.Longueur((x1 + x2) / 2.0));
                palette.Ecrit_Valeur(2, textes.Longueur((y1 + y2) / 2.0));
                palette.Ecrit_Valeur(3, QString());
                palette.Ecrit_Valeur(4, QString());
            } else {
                Palette_Affichage::Montre_Lignes_Points(palette, textes, x1, y1, x2, y2);
            }
            palette.Ecrit_Valeur(5, textes.Longueur(x2 - x1));
            palette.Ecrit_Valeur(6, textes.Longueur(y2 - y1));
            palette.Ecrit_Valeur(7, textes.Longueur(length));
        }
        palette.Ecrit_Valeur(8,
            Palette_Affichage::Texte_Valeur(
                Palette_Affichage::Angle_Unite(angle * Degres_Par_Radian, angleUnit), decimals));

        palette.Update_Date_Layer(Num_Layer);
        return Ech_Obj;
    }
    VK_CATCH("Objet_Line:Affiche_Donnees", Echelle_En_Vigueur(*this))
}

// The fields are applied in row order, each only when it holds an entry that has a value. The
// ends are written as each step goes, so an error keeps the steps done before it. dX, dY, L0
// and a0 are the segment's as it was before the first step; the centre moves only with the
// centre entries.
void Objet_Line::Lit_Data_EditPalet(
    double lengthFactor, double unitFactor, double originX, double originY, bool invertedY, double unit)
{
    try {
        const Palette_Affichage::Lignes_Edition& palette = Palette_Affichage::Edition();
        const Palette_Affichage::Saisie saisie(lengthFactor, unitFactor, unit);

        double& X0 = LPointsX(0);
        double& Y0 = LPointsY(0);
        double& X1 = LPointsX(1);
        double& Y1 = LPointsY(1);
        const double dX = X1 - X0;
        const double dY = Y1 - Y0;
        double cx = (X0 + X1) / 2.0;
        double cy = (Y0 + Y1) / 2.0;
        const double L0 = std::sqrt(dX * dX + dY * dY);
        const double a0 = Geometrie::Angle2Pt(X0, Y0, X1, Y1);
        const bool centre = Module1::Fl_Edit_Centre;

        // y entries are typed in the shown direction.
        const QString texteY1 = Palette_Affichage::Texte_Y(palette.Texte_Entree(2), invertedY);
        const QString texteY2 = Palette_Affichage::Texte_Y(palette.Texte_Entree(4), invertedY);

        if (const auto v = saisie(palette.Texte_Entree(1), centre ? cx : X0, originX)) {
            if (centre) {
                X0 += *v - cx;
                X1 += *v - cx;
                cx = *v;
            } else {
                X0 = *v;
            }
        }
        if (const auto v = saisie(texteY1, centre ? cy : Y0, originY)) {
            if (centre) {
                Y0 += *v - cy;
                Y1 += *v - cy;
                cy = *v;
            } else {
                Y0 = *v;
            }
        }
        if (!centre) {
            if (const auto v = saisie(palette.Texte_Entree(3), X1, originX))
                X1 = *v;
            if (const auto v = saisie(texteY2, Y1, originY))
                Y1 = *v;
        }
        if (const auto v = saisie(palette.Texte_Entree(5), dX, 0.0)) {
            if (centre) {
                X0 -= (*v - dX) / 2.0;
                X1 += (*v - dX) / 2.0;
            } else {
                X1 = X0 + *v;
            }
        }
        if (const auto v = saisie(palette.Texte_Entree(6), dY, 0.0)) {
            if (centre) {
                Y0 -= (*v - dY) / 2.0;
                Y1 += (*v - dY) / 2.0;
            } else {
                Y1 = Y0 + *v;
            }
        }
        // A segment whose ends coincide has no direction to give a length along: it stays.
        if (const auto v = saisie(palette.Texte_Entree(7), L0, 0.0); v && L0 > 0.0) {
            const double r = *v / L0;
            if (centre) {
                X0 = cx - dX * r / 2.0;
                Y0 = cy - dY * r / 2.0;
                X1 = cx + dX * r / 2.0;
                Y1 = cy + dY * r / 2.0;
            } else {
                X1 = X0 + dX * r;
                Y1 = Y0 + dY * r;
            }
        }
        const double actuel = (invertedY ? Deux_Pi - a0 : a0) * Degres_Par_Radian;
        if (const auto v = Palette_Affichage::Evalue_Angle(actuel, palette.Texte_Entree(8))) {
            double r = *v / Degres_Par_Radian;
            if (invertedY)
                r = Deux_Pi - r;
            // The angle turns the segment and keeps the length the earlier steps gave it.
            const double L = Geometrie::Distance(X0, Y0, X1, Y1);
            if (centre) {
                X0 = cx - L / 2.0 * std::cos(r);
                Y0 = cy - L / 2.0 * std::sin(r);
                X1 = cx + L / 2.0 * std::cos(r);
                Y1 = cy + L / 2.0 * std::sin(r);
            } else {
                X1 = X0 + L * std::cos(r);
                Y1 = Y0 + L * std::sin(r);
            }
        }

        // After the coordinates, which the caller reads at the scale typed already.
        Palette_Affichage::Lit_Echelle(palette, Ech_Obj);
    }
    VK_CATCH("Objet_Line:Lit_Data_EditPalet")
}
