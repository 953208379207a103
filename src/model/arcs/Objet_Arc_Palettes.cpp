// The arc in the palettes: its style in the attributes palette, its geometry in the edit
// palette, and the values typed there read back into the arc.

#include "model/arcs/Objet_Arc.h"

#include "common/Module1_Globals.h"
#include "common/Module1_Units.h"
#include "common/translation/Translation.h"
#include "model/object/Palette_Affichage.h"
#include "palettes/edit/Edit_Palette.h"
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
        Edit_Palette& palette = *Module1::Palette_Edit;
        const auto [p, q] = Palette_Affichage::Montre_Echelle(palette, unit, Ech_Obj);

        palette.Label15.Text = Translation::dc_Arc();
        palette.Type_LastObject = Code_Objet::Arc;
        palette.UpDownArrows1.Visible = false;
        palette.SegmentEdit = 0;
        palette.PolyEdit = nullptr;

        palette.Label1.Text = QStringLiteral("xc =");
        palette.Label2.Text = QStringLiteral("yc =");
        palette.Label7.Text = QStringLiteral("SA =");
        palette.Label20.Text = QStringLiteral("AA =");
        palette.Label24.Text = QStringLiteral("L =");
        palette.Label25.Text = QStringLiteral("S =");
        palette.Label27.Text = QStringLiteral("P =");
        palette.Label14.Text.clear();
        palette.Label21.Text.clear();
        palette.EditField7.Visible = true;
        palette.EditField9.Visible = true;
        palette.EditField3.Visible = true;
        palette.EditField4.Visible = true;

        const double length = Longueur_Objet(p);
        const double perimeter = Perimetre_Objet(p);
        const double area = Surface_Objet(p);

        const double xc = (Centre_X() - originX) * p * q;
        const double yc = invertedY ? (originY - Centre_Y()) * p * q : (Centre_Y() - originY) * p * q;
        const double sa = invertedY ? Palette_Affichage::Angle_Axe_Inverse(Angle_Depart()) : Angle_Depart();
        const double aa = invertedY ? -Balayage() : Balayage();

        // Every unit code has a text here: codes the shared texts do not know show as decimals.
        const Palette_Affichage::Textes_Unite textes(unit, decimals);
        palette.Label8.Text = textes.Longueur(xc);
        palette.Label9.Text = textes.Longueur(yc);
        Palette_Affichage::Montre_Mesures(palette, textes, length, perimeter, area, q);
        palette.Label14.Text
            = Palette_Affichage::Texte_Valeur(Palette_Affichage::Angle_Unite(sa, angleUnit), decimals);
        palette.Label21.Text
            = Palette_Affichage::Texte_Valeur(Palette_Affichage::Angle_Unite(aa, angleUnit), decimals);

        const double rx = Rayon_X() * p * q;
        palette.Label10.Text = textes.Longueur(rx);
        palette.Label11.Text = textes.Longueur(2.0 * rx);
        if (std::abs(Rayon_X() - Rayon_Y()) < Tolerance_Cercle) {
            palette.Label3.Text = QStringLiteral("R =");
            palette.Label4.Text = QStringLiteral("D =");
            palette.Label5.Text.clear();
            palette.Label6.Text.clear();
            palette.EditField5.Visible = false;
            palette.EditField6.Visible = false;
            palette.Label12.Text.clear();
            palette.Label13.Text.clear();
        } else {
            const double ry = Rayon_Y() * p * q;
            palette.Label3.Text = QStringLiteral("Rx =");
            palette.Label4.Text = QStringLiteral("Dx =");
            palette.Label5.Text = QStringLiteral("Ry =");
            palette.Label6.Text = QStringLiteral("Dy =");
            palette.EditField5.Visible = true;
            palette.EditField6.Visible = true;
            palette.Label12.Text = textes.Longueur(ry);
            palette.Label13.Text = textes.Longueur(2.0 * ry);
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
        const Edit_Palette& palette = *Module1::Palette_Edit;
        const Palette_Affichage::Saisie saisie(lengthFactor, unitFactor, unit);
        const bool circle = !palette.EditField5.Visible;

        if (const auto v = saisie(palette.EditField1.Text, LPointsX(0), originX))
            LPointsX(0) = *v;
        // yc is typed in the shown direction.
        const QString texteY = Palette_Affichage::Texte_Y(palette.EditField2.Text, invertedY);
        if (const auto v = saisie(texteY, LPointsY(0), originY))
            LPointsY(0) = *v;
        if (const auto r = saisie(palette.EditField3.Text, LPointsX(1), 0.0)) {
            LPointsX(1) = *r;
            if (circle)
                LPointsY(2) = *r;
        }
        if (const auto d = saisie(palette.EditField4.Text, 2.0 * LPointsX(1), 0.0)) {
            LPointsX(1) = *d * 0.5;
            if (circle)
                LPointsY(2) = *d * 0.5;
        }
        if (const auto r = saisie(palette.EditField5.Text, LPointsY(2), 0.0))
            LPointsY(2) = *r;
        if (const auto d = saisie(palette.EditField6.Text, 2.0 * LPointsY(2), 0.0))
            LPointsY(2) = *d * 0.5;
        // Angles are typed as shown: with the Y axis up the start as 360 - start, the sweep negated.
        Palette_Affichage::Lit_Angle(LPointsY(1), palette.EditField7.Text, invertedY);
        const double sweep = invertedY ? -LPointsX(2) : LPointsX(2);
        if (const auto a = Palette_Affichage::Evalue_Angle(sweep, palette.EditField9.Text))
            LPointsX(2) = invertedY ? -*a : *a;
        // A scale that reads as 0, as no number or as no finite number is never set.
        Palette_Affichage::Lit_Echelle(palette, Ech_Obj);
    }
    VK_CATCH("Objet_Arc:Lit_Data_EditPalet")
}
