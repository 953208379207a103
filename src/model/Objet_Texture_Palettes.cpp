// The texture area in the palettes: its style in the attributes palette, its bounding box, scale
// and layer in the edit palette, and the values typed there read back.
//
// The area is edited as a whole: the edit palette shows one box for all its segments, and typed
// corners move the area, never resize it. Shown values are in the drawing's unit at the area's
// own scale, measured from the user origin, with y negated while the user's Y axis points up.

#include "model/Objet_Texture.h"

#include "common/Module1_Globals.h"
#include "common/Module1_Units.h"
#include "model/Palette_Affichage.h"
#include "palettes/Attribut_Palette_Pending.h"
#include "palettes/Edit_Palette_Pending.h"
#include "platform/ErrorGuard.h"
#include "platform/Numbers.h"

namespace {

// The layout of the texture area's rows: a number of its own, so that a kind showing next lays
// its own rows out again.
constexpr int64_t Disposition_Texture = Code_Objet::Texture;

// Captions and entry fields of the rows, written at every display: other kinds leave the
// palette in layouts whose captions and shown fields would otherwise stay under the area's
// values (and whose fields the area would not read). Rows 1 to 6 hold x1, y1, x2, y2, dx, dy;
// the rows below them are emptied.
void Legende_Lignes(Edit_Palette& palette)
{
    palette.Type_LastObject = Disposition_Texture;
    palette.SegmentEdit = 0;
    palette.PolyEdit = nullptr;
    palette.Label1.Text = QStringLiteral("x1 =");
    palette.Label2.Text = QStringLiteral("y1 =");
    palette.Label3.Text = QStringLiteral("x2 =");
    palette.Label4.Text = QStringLiteral("y2 =");
    palette.Label5.Text = QStringLiteral("dx =");
    palette.Label6.Text = QStringLiteral("dy =");
    palette.Label7.Text.clear();
    palette.Label20.Text.clear();
    palette.Label24.Text.clear();
    palette.Label25.Text.clear();
    palette.Label27.Text.clear();
    palette.Label17.Text.clear();
    palette.Label18.Text.clear();
    palette.Label26.Text.clear();
    palette.EditField1.Visible = true;
    palette.EditField2.Visible = true;
    palette.EditField3.Visible = true;
    palette.EditField4.Visible = true;
    palette.EditField5.Visible = false;
    palette.EditField6.Visible = false;
    palette.EditField7.Visible = false;
    palette.EditField9.Visible = false;
    palette.EditField10.Visible = false;
}

} // namespace

void Objet_Texture::Affiche_Attributs()
{
    // The palette passes changes to the drawing again however this ends.
    const Palette_Affichage::Garde_Affiche_Attributs garde;
    VK_TRY
    {
        Objet_Dessin::Affiche_Attributs();
        Module1::Palette_Attributs->fl_ObjectWithArrow = false;
    }
    VK_CATCH("Objet_Texture:Affiche_Attributs")
}

// After an error the area still answers its scale, which the drawing window makes the drawing's
// scale: a 0 there would divide every value shown and typed afterwards.
double Objet_Texture::Affiche_Donnees(
    double unit, int64_t, int64_t decimals, double originX, double originY, bool invertedY)
{
    VK_TRY
    {
        Edit_Palette& palette = *Module1::Palette_Edit;
        palette.EditField8.Text = vk::Str(Ech_Obj);
        double f1 = 0.0;
        double f2 = 0.0;
        Module1::Calcul_Coef_Unite(f1, f2, unit, Ech_Obj, false);

        const double x1 = (Min_x - originX) * f1 * f2;
        const double x2 = (Max_x - originX) * f1 * f2;
        double y1 = (Min_y - originY) * f1 * f2;
        double y2 = (Max_y - originY) * f1 * f2;
        if (invertedY) {
            y1 = -y1;
            y2 = -y2;
        }

        palette.Label15.Text = Return_Name();
        palette.UpDownArrows1.Visible = false;
        Legende_Lignes(palette);

        const Palette_Affichage::Textes_Unite textes(unit, decimals);
        if (textes.Connue()) {
            palette.Label8.Text = textes.Longueur(x1);
            palette.Label9.Text = textes.Longueur(y1);
            palette.Label10.Text = textes.Longueur(x2);
            palette.Label11.Text = textes.Longueur(y2);
            palette.Label12.Text = textes.Longueur(x2 - x1);
            palette.Label13.Text = textes.Longueur(y2 - y1);
        }
        palette.Label14.Text.clear();
        palette.Label21.Text.clear();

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
    VK_TRY
    {
        const Edit_Palette& palette = *Module1::Palette_Edit;
        const int64_t u = Palette_Affichage::Unite_Entiere(unit);
        const auto saisie = [&](const QString& text, double current, double origin) {
            return Palette_Affichage::Evalue_Entree(current, text, lengthFactor, unitFactor, origin, u);
        };

        if (const auto v = saisie(palette.EditField1.Text, LPointsX(0), originX))
            Deplace(*v - LPointsX(0), 0.0);
        if (const auto v
            = saisie(Palette_Affichage::Texte_Y(palette.EditField2.Text, invertedY), LPointsY(0), originY))
            Deplace(0.0, *v - LPointsY(0));
        if (const auto v = saisie(palette.EditField3.Text, LPointsX(1), originX))
            Deplace(*v - LPointsX(1), 0.0);
        if (const auto v
            = saisie(Palette_Affichage::Texte_Y(palette.EditField4.Text, invertedY), LPointsY(1), originY))
            Deplace(0.0, *v - LPointsY(1));

        if (const auto scale = Palette_Affichage::Echelle_Tapee(palette))
            Ech_Obj = *scale;
    }
    VK_CATCH("Objet_Texture:Lit_Data_EditPalet")
}
