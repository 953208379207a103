// The text in the palettes: its style in the attributes palette, the bounds, size, angle and scale
// of its box in the edit palette, and the values typed there read back into the box.
//
// Shown values are in the drawing's unit at the text's own scale, measured from the user origin,
// with y negated while the user's Y axis points up; typed values are read the same way. The
// height only shows: a text box takes its height from its text.

#include "model/texts/Objet_String.h"

#include "common/Module1_Globals.h"
#include "common/Module1_Units.h"
#include "common/translation/Translation.h"
#include "model/object/Palette_Affichage.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"

namespace {

// The edit palette's layout number of a text. The point-list kinds and the Bezier path leave the
// same number, with other captions and fields: the text cannot tell from it whether its own rows
// are in place, so it writes them at every display.
constexpr int64_t Disposition_Texte = 5;

// Captions and entry fields of a text: the two corners of its bounds, its width and height, and
// its angle; the height takes no entry. The captions of the other kinds' measures stay for the
// kinds sharing the layout number, which write them only when the number changes.
void Legende_Lignes(Palette_Affichage::Lignes_Edition& palette)
{
    Palette_Affichage::Legende_Lignes_Boite(
        palette, Disposition_Texte, QStringLiteral("w ="), QStringLiteral("h ="));
    palette.Ecrit_Legende(8, QStringLiteral("A ="));
    palette.Montre_Entree(5, true);
    palette.Montre_Entree(8, true);
    palette.Boutons_Points_Visibles(false);
}

} // namespace

void Objet_String::Affiche_Attributs()
{
    // The palette passes changes to the drawing again however this ends.
    const Palette_Affichage::Garde_Affiche_Attributs garde;
    try {
        // The box display: the common style (a text's size is not a line width and is not
        // shown, and a text has no arrow heads), then the hatch or texture.
        Objet_Dessin::Affiche_Attributs();
        Palette_Affichage::Montre_Hachure_Texture(*this);
    }
    VK_CATCH("Objet_String:Affiche_Attributs")
}

// After an error the text still answers its scale, which the drawing window makes the drawing's
// scale: a 0 there would divide every value shown and typed afterwards.
double Objet_String::Affiche_Donnees(
    double unit, int64_t angleUnit, int64_t decimals, double originX, double originY, bool invertedY)
{
    try {
        Palette_Affichage::Lignes_Edition& palette = Palette_Affichage::Edition();
        const Palette_Affichage::Repere_Affichage repere(
            Palette_Affichage::Montre_Echelle(palette, unit, Ech_Obj), originX, originY, invertedY);
        const double angleAffiche = invertedY ? Palette_Affichage::Angle_Axe_Inverse(angle) : angle;

        palette.Ecrit_Titre(Translation::dc_Text());
        palette.Fleches_Points_Visibles(false);
        Legende_Lignes(palette);

        // The bounds of the turned box.
        Palette_Affichage::Montre_Bornes(
            palette, repere, Palette_Affichage::Textes_Unite(unit, decimals), Min_x, Min_y, Max_x, Max_y);
        palette.Ecrit_Valeur(8,
            Palette_Affichage::Texte_Valeur(
                Palette_Affichage::Angle_Unite(angleAffiche, angleUnit), decimals));

        palette.Update_Date_Layer(Num_Layer);
        return Ech_Obj;
    }
    VK_CATCH("Objet_String:Affiche_Donnees", Ech_Obj)
}

// The fields are applied in row order, each only when it holds an entry that has a value, and
// each on the corners the earlier ones left. A corner entry moves the box and keeps its size as it
// was on entry, so x1 and x2 typed together leave the right edge at x2; the width then resizes
// from the left edge. The bounds and the layout are left to the caller.
void Objet_String::Lit_Data_EditPalet(
    double lengthFactor, double unitFactor, double originX, double originY, bool invertedY, double unit)
{
    try {
        const Palette_Affichage::Lignes_Edition& palette = Palette_Affichage::Edition();
        const Palette_Affichage::Saisie saisie(lengthFactor, unitFactor, unit);
        double& x0 = LPointsX(0);
        double& y0 = LPointsY(0);
        double& x1 = LPointsX(1);
        double& y1 = LPointsY(1);
        const double dx = x1 - x0;
        const double dy = y1 - y0;
        // y values are typed in the shown direction.
        const QString texteY1 = Palette_Affichage::Texte_Y(palette.Texte_Entree(2), invertedY);
        const QString texteY2 = Palette_Affichage::Texte_Y(palette.Texte_Entree(4), invertedY);

        if (const auto v = saisie(palette.Texte_Entree(1), x0, originX)) {
            x0 = *v;
            x1 = x0 + dx;
        }
        if (const auto v = saisie(texteY1, y0, originY)) {
            y0 = *v;
            y1 = y0 + dy;
        }
        if (const auto v = saisie(palette.Texte_Entree(3), x1, originX)) {
            x1 = *v;
            x0 = x1 - dx;
        }
        if (const auto v = saisie(texteY2, y1, originY)) {
            y1 = *v;
            y0 = y1 - dy;
        }
        if (const auto w = saisie(palette.Texte_Entree(5), dx, 0.0))
            x1 = x0 + *w;
        Palette_Affichage::Lit_Angle(angle, palette.Texte_Entree(8), invertedY);

        Palette_Affichage::Lit_Echelle(palette, Ech_Obj);
    }
    VK_CATCH("Objet_String:Lit_Data_EditPalet")
}
