// The text in the palettes: its style in the attributes palette, the bounds, size, angle and scale
// of its box in the edit palette, and the values typed there read back into the box.
//
// Shown values are in the drawing's unit at the text's own scale, measured from the user origin,
// with y negated while the user's Y axis points up; typed values are read the same way. The
// height only shows: a text box takes its height from its text.

#include "model/Objet_String.h"

#include "app/Translation.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Units.h"
#include "model/Palette_Affichage.h"
#include "palettes/Edit_Palette_Pending.h"
#include "platform/ErrorGuard.h"
#include "platform/Numbers.h"

namespace {

// The edit palette's layout number of a text. The point-list kinds and the Bezier path leave the
// same number, with other captions and fields: the text cannot tell from it whether its own rows
// are in place, so it writes them at every display.
constexpr int64_t Disposition_Texte = 5;

// Captions and entry fields of a text: the two corners of its bounds, its width and height, and
// its angle; the height and row 7 take no entry, nor does row 11. The measures of the other kinds
// (length, area, perimeter) are emptied so that none of an earlier object stays beside the text;
// their captions stay for the kinds sharing the layout number, which write them only when the
// number changes.
void Legende_Lignes(Edit_Palette& palette)
{
    palette.Type_LastObject = Disposition_Texte;
    palette.SegmentEdit = 0;
    palette.PolyEdit = nullptr;
    palette.Label1.Text = QStringLiteral("x1 =");
    palette.Label2.Text = QStringLiteral("y1 =");
    palette.Label3.Text = QStringLiteral("x2 =");
    palette.Label4.Text = QStringLiteral("y2 =");
    palette.Label5.Text = QStringLiteral("w =");
    palette.Label6.Text = QStringLiteral("h =");
    palette.Label7.Text.clear();
    palette.Label20.Text = QStringLiteral("A =");
    for (Edit_Palette_Field* shown : { &palette.EditField1, &palette.EditField2, &palette.EditField3,
             &palette.EditField4, &palette.EditField5, &palette.EditField9 })
        shown->Visible = true;
    for (Edit_Palette_Field* hidden : { &palette.EditField6, &palette.EditField7, &palette.EditField10 })
        hidden->Visible = false;
    for (Edit_Palette_Label* measure : { &palette.Label17, &palette.Label18, &palette.Label26 })
        measure->Text.clear();
    palette.BevelButton1.Visible = false;
    palette.BevelButton2.Visible = false;
}

} // namespace

void Objet_String::Affiche_Attributs()
{
    // The palette passes changes to the drawing again however this ends.
    const Palette_Affichage::Garde_Affiche_Attributs garde;
    VK_TRY
    {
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
    VK_TRY
    {
        Edit_Palette& palette = *Module1::Palette_Edit;
        palette.EditField8.Text = vk::Str(Ech_Obj);
        double s = 0.0;
        double f = 0.0;
        Module1::Calcul_Coef_Unite(s, f, unit, Ech_Obj, false);
        const double k = s * f;

        // The bounds of the turned box, as the user sees them.
        const double sensY = invertedY ? -1.0 : 1.0;
        const double x1 = (Min_x - originX) * k;
        const double x2 = (Max_x - originX) * k;
        const double y1 = sensY * (Min_y - originY) * k;
        const double y2 = sensY * (Max_y - originY) * k;
        const double w = x2 - x1;
        const double h = y2 - y1;
        const double angleAffiche = invertedY ? Palette_Affichage::Angle_Axe_Inverse(angle) : angle;

        palette.Label15.Text = Translation::dc_Text();
        palette.UpDownArrows1.Visible = false;
        Legende_Lignes(palette);

        const Palette_Affichage::Textes_Unite textes(unit, decimals);
        if (textes.Connue()) {
            palette.Label8.Text = textes.Longueur(x1);
            palette.Label9.Text = textes.Longueur(y1);
            palette.Label10.Text = textes.Longueur(x2);
            palette.Label11.Text = textes.Longueur(y2);
            palette.Label12.Text = textes.Longueur(w);
            palette.Label13.Text = textes.Longueur(h);
        }
        palette.Label14.Text.clear();
        palette.Label21.Text
            = Module1::rtoa(Palette_Affichage::Angle_Unite(angleAffiche, angleUnit), decimals, false);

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
    VK_TRY
    {
        const Edit_Palette& palette = *Module1::Palette_Edit;
        const int64_t u = Palette_Affichage::Unite_Entiere(unit);
        const auto saisie = [&](const QString& text, double current, double origin) {
            return Palette_Affichage::Evalue_Entree(current, text, lengthFactor, unitFactor, origin, u);
        };
        double& x0 = LPointsX(0);
        double& y0 = LPointsY(0);
        double& x1 = LPointsX(1);
        double& y1 = LPointsY(1);
        const double dx = x1 - x0;
        const double dy = y1 - y0;
        // y values are typed in the shown direction.
        const QString texteY1 = Palette_Affichage::Texte_Y(palette.EditField2.Text, invertedY);
        const QString texteY2 = Palette_Affichage::Texte_Y(palette.EditField4.Text, invertedY);

        if (const auto v = saisie(palette.EditField1.Text, x0, originX)) {
            x0 = *v;
            x1 = x0 + dx;
        }
        if (const auto v = saisie(texteY1, y0, originY)) {
            y0 = *v;
            y1 = y0 + dy;
        }
        if (const auto v = saisie(palette.EditField3.Text, x1, originX)) {
            x1 = *v;
            x0 = x1 - dx;
        }
        if (const auto v = saisie(texteY2, y1, originY)) {
            y1 = *v;
            y0 = y1 - dy;
        }
        if (const auto w = saisie(palette.EditField5.Text, dx, 0.0))
            x1 = x0 + *w;
        Palette_Affichage::Lit_Angle(angle, palette.EditField9.Text, invertedY);

        if (const auto echelle = Palette_Affichage::Echelle_Tapee(palette))
            Ech_Obj = *echelle;
    }
    VK_CATCH("Objet_String:Lit_Data_EditPalet")
}
