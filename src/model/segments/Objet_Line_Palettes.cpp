// The segment in the palettes: its arrow heads in the attributes palette, its ends (or centre),
// dx, dy, length and angle in the edit palette, and the values typed there read back.
//
// Shown values are in the drawing's unit at the segment's own scale, measured from the user
// origin, with y negated while the user's Y axis points up; typed values are read the same way.

#include "model/segments/Objet_Line.h"

#include "app/settings/Data_Prefs.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Units.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/object/Palette_Affichage.h"
#include "palettes/edit/Edit_Palette.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"

#include <cmath>

namespace {

using Geometrie::Degres_Par_Radian;
using Geometrie::Deux_Pi;

// The scale in force: echelle of the front drawing's settings. An interrupted display returns
// it so that the drawing keeps its scale (the caller stores what the display returns). With no
// front drawing the segment's own scale stands in, the value a completed display returns.
double Echelle_En_Vigueur(const Objet_Line& line) noexcept
{
    const WDessin* front = Module1::Dessin_Courant.get();
    if (front && front->w_Data_Prefs)
        return front->w_Data_Prefs->echelle;
    return line.Ech_Obj;
}

// Captions the rows for a segment: rows 1 to 4 for the ends or the centre, then dx, dy, length
// and angle; rows 9 and 11 unused.
void Legende_Lignes(Edit_Palette& palette)
{
    Palette_Affichage::Refait_Lignes_Points(
        palette, Code_Objet::Line, QStringLiteral("x2 ="), QStringLiteral("y2 ="));
    palette.Label5.Text = QStringLiteral("dx =");
    palette.Label6.Text = QStringLiteral("dy =");
    palette.Label7.Text = QStringLiteral("L =");
    palette.Label20.Text = QStringLiteral("A =");
    palette.Label17.Text.clear();
    palette.Label18.Text.clear();
    palette.EditField5.Visible = true;
    palette.EditField6.Visible = true;
    palette.EditField7.Visible = true;
    palette.EditField9.Visible = true;
    palette.EditField10.Visible = false;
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
        Edit_Palette& palette = *Module1::Palette_Edit;
        const Palette_Affichage::Facteurs_Unite facteurs
            = Palette_Affichage::Montre_Echelle(palette, unit, Ech_Obj);

        palette.Label15.Text = Translation::dc_Line();
        palette.UpDownArrows1.Visible = false;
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
                palette.Label8.Text = textes.Longueur((x1 + x2) / 2.0);
                palette.Label9.Text = textes.Longueur((y1 + y2) / 2.0);
                palette.Label10.Text.clear();
                palette.Label11.Text.clear();
            } else {
                Palette_Affichage::Montre_Lignes_Points(palette, textes, x1, y1, x2, y2);
            }
            palette.Label12.Text = textes.Longueur(x2 - x1);
            palette.Label13.Text = textes.Longueur(y2 - y1);
            palette.Label14.Text = textes.Longueur(length);
        }
        palette.Label21.Text = Palette_Affichage::Texte_Valeur(
            Palette_Affichage::Angle_Unite(angle * Degres_Par_Radian, angleUnit), decimals);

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
        const Edit_Palette& palette = *Module1::Palette_Edit;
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
        const QString texteY1 = Palette_Affichage::Texte_Y(palette.EditField2.Text, invertedY);
        const QString texteY2 = Palette_Affichage::Texte_Y(palette.EditField4.Text, invertedY);

        if (const auto v = saisie(palette.EditField1.Text, centre ? cx : X0, originX)) {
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
            if (const auto v = saisie(palette.EditField3.Text, X1, originX))
                X1 = *v;
            if (const auto v = saisie(texteY2, Y1, originY))
                Y1 = *v;
        }
        if (const auto v = saisie(palette.EditField5.Text, dX, 0.0)) {
            if (centre) {
                X0 -= (*v - dX) / 2.0;
                X1 += (*v - dX) / 2.0;
            } else {
                X1 = X0 + *v;
            }
        }
        if (const auto v = saisie(palette.EditField6.Text, dY, 0.0)) {
            if (centre) {
                Y0 -= (*v - dY) / 2.0;
                Y1 += (*v - dY) / 2.0;
            } else {
                Y1 = Y0 + *v;
            }
        }
        // A segment whose ends coincide has no direction to give a length along: it stays.
        if (const auto v = saisie(palette.EditField7.Text, L0, 0.0); v && L0 > 0.0) {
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
        if (const auto v = Palette_Affichage::Evalue_Angle(actuel, palette.EditField9.Text)) {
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
