// The texture area in the palettes: its style in the attributes palette, its bounding box, scale
// and layer in the edit palette, and the values typed there read back.
//
// The area is edited as a whole: the edit palette shows one box for all its segments, and typed
// corners move the area, never resize it. Shown values are in the drawing's unit at the area's
// own scale, measured from the user origin, with y negated while the user's Y axis points up.

#include "model/textures/Objet_Texture.h"

#include "common/Module1_Globals.h"
#include "common/Module1_Units.h"
#include "model/object/Palette_Affichage.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"

namespace {

// The layout of the texture area's rows: a number of its own, so that a kind showing next lays
// its own rows out again.
constexpr int64_t Disposition_Texture = Code_Objet::Texture;

// Captions and entry fields of the rows, written at every display: other kinds leave the
// palette in layouts whose captions and shown fields would otherwise stay under the area's
// values (and whose fields the area would not read). Rows 1 to 6 hold x1, y1, x2, y2, dx, dy;
// the rows below them are emptied.
void Legende_Lignes_Texture(Palette_Affichage::Lignes_Edition& palette)
{
    Palette_Affichage::Legende_Lignes_Boite(
        palette, Disposition_Texture, QStringLiteral("dx ="), QStringLiteral("dy ="));
    for (const int64_t ligne : { 8, 9, 10, 11 })
        palette.Ecrit_Legende(ligne, QString());
    palette.Montre_Entree(5, false);
    palette.Montre_Entree(8, false);
}

} // namespace

void Objet_Texture::Affiche_Attributs()
{
    // The palette passes changes to the drawing again however this ends.
    const Palette_Affichage::Garde_Affiche_Attributs garde;
    try {
        Objet_Dessin::Affiche_Attributs();
        Palette_Affichage::Attributs().Montre_Fleches(nullptr, nullptr, false);
    }
    VK_CATCH("Objet_Texture:Affiche_Attributs")
}

// After an error the area still answers its scale, which the drawing window makes the drawing's
// scale: a 0 there would divide every value shown and typed afterwards.
double Objet_Texture::Affiche_Donnees(
    double unit, int64_t, int64_t decimals, double originX, double originY, bool invertedY)
{
    try {
        Palette_Affichage::Lignes_Edition& palette = Palette_Affichage::Edition();
        const Palette_Affichage::Repere_Affichage repere(
            Palette_Affichage::Montre_Echelle(palette, unit, Ech_Obj), originX, originY, invertedY);

        palette.Ecrit_Titre(Return_Name());
        palette.Fleches_Points_Visibles(false);
        Legende_Lignes_Texture(palette);

        Palette_Affichage::Montre_Bornes(
            palette, repere, Palette_Affichage::Textes_Unite(unit, decimals), Min_x, Min_y, Max_x, Max_y);
        palette.Ecrit_Valeur(8, QString());

        palette.Update_Date_Layer(Num_Layer);
        return Ech_Obj;
    }
    VK_CATCH("Objet_Texture:Affiche_Donnees", Ech_Obj)
}

// Each corner entry moves the whole area through Deplace (a locked area beeps and stays), read
// against the corner as the moves before it left it: typing x1 and x2 together leaves the right
// edge at x2. An entry that gives no number leaves the area where it is.
void Objet_Texture::Lit_Data_EditPalet(
    double lengthFactor, double unitFactor, double originX, double originY, bool invertedY, double unit)
{
    try {
        const Palette_Affichage::Lignes_Edition& palette = Palette_Affichage::Edition();
        const Palette_Affichage::Saisie saisie(lengthFactor, unitFactor, unit);

        if (const auto v = saisie(palette.Texte_Entree(1), LPointsX(0), originX))
            Deplace(*v - LPointsX(0), 0.0);
        if (const auto v
            = saisie(Palette_Affichage::Texte_Y(palette.Texte_Entree(2), invertedY), LPointsY(0), originY))
            Deplace(0.0, *v - LPointsY(0));
        if (const auto v = saisie(palette.Texte_Entree(3), LPointsX(1), originX))
            Deplace(*v - LPointsX(1), 0.0);
        if (const auto v
            = saisie(Palette_Affichage::Texte_Y(palette.Texte_Entree(4), invertedY), LPointsY(1), originY))
            Deplace(0.0, *v - LPointsY(1));

        Palette_Affichage::Lit_Echelle(palette, Ech_Obj);
    }
    VK_CATCH("Objet_Texture:Lit_Data_EditPalet")
}
