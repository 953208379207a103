// The arc in the palettes: its style in the attributes palette, its geometry in the edit
// palette, and the values typed there read back into the arc.

#include "model/Objet_Arc.h"

#include "app/Translation.h"
#include "common/Module1_Entry.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Units.h"
#include "model/TArrow.h"
#include "palettes/Attribut_Palette_Pending.h"
#include "palettes/Edit_Palette_Pending.h"
#include "platform/ErrorGuard.h"
#include "platform/Numbers.h"

#include <cmath>

namespace {

constexpr double Pi = 3.141592653589793;
// Square inches in a square metre: the area shown in the unit of fractional inches.
constexpr double Pouces_Carres_Par_Metre_Carre = 1550.0031000062;

// Length unit codes shown in feet and inches, or in inches, with fractions.
constexpr double Unite_Pieds_Fractions = -4.0;
constexpr double Unite_Pouces_Fractions = -5.0;

// The start angle as the user sees it with the y axis pointing up: 360 - start, brought below
// 360 by whole turns (so a start of 0 shows as 360).
double Depart_Axe_Inverse(double start)
{
    double shown = 360.0 - start;
    if (shown > 360.0)
        shown -= 360.0 * std::ceil((shown - 360.0) / 360.0);
    return shown;
}

// An angle in degrees in the angle unit: 1 radians, 3 grades, any other code degrees.
double Angle_Unite(double degrees, int64_t angleUnit)
{
    if (angleUnit == 1)
        return degrees / 180.0 * Pi;
    if (angleUnit == 3)
        return degrees * 200.0 / 180.0;
    return degrees;
}

// The texts of lengths and areas already in the user's unit (feet for the fractional units).
class Textes_Unite {
public:
    Textes_Unite(double unit, int64_t decimals)
        : mUnit(unit)
        , mDecimals(decimals)
    {
        if (unit == Unite_Pieds_Fractions || unit == Unite_Pouces_Fractions)
            mDenominator = Module1::Frac_Denominator_Dessin_Courant();
    }

    QString Longueur(double value) const
    {
        if (mUnit == Unite_Pieds_Fractions)
            return Module1::DecimalToFractionalFeet(value, mDenominator, false);
        if (mUnit == Unite_Pouces_Fractions)
            return Module1::DecimalToFractionalFeet(value, mDenominator, true);
        return Module1::rtoa(value, mDecimals, false);
    }

    // `area` is in square drawing units times the square of the length factor, q the unit factor.
    QString Surface(double area, double q) const
    {
        if (mUnit == Unite_Pouces_Fractions)
            return Module1::rtoa(area * Pouces_Carres_Par_Metre_Carre, mDecimals, false);
        return Module1::rtoa(area * q * q, mDecimals, false);
    }

private:
    double mUnit;
    int64_t mDecimals;
    int64_t mDenominator = 0;
};

} // namespace

void Objet_Arc::Affiche_Attributs()
{
    VK_TRY
    {
        Objet_Dessin::Affiche_Attributs();
        Attribut_Palette& palette = *Module1::Palette_Attributs;
        palette.ArrowBegin->Affecte_avec(FlecheD);
        palette.ArrowEnd->Affecte_avec(FlecheF);
        palette.fl_ObjectWithArrow = true;
        palette.CDottedLine.Invalidate();
        palette.CheckBox2.SetValue(mObj_Texture != nullptr);
        palette.mType_Hatch = mType_Hatch;
        palette.mType_Texture = mType_Texture;
        palette.FondTexture.Invalidate();
        Module1::Fl_Affiche_Attributs = false;
    }
    VK_CATCH("Objet_Arc:Affiche_Attributs")
}

double Objet_Arc::Affiche_Donnees(
    double unit, int64_t angleUnit, int64_t decimals, double originX, double originY, bool invertedY)
{
    VK_TRY
    {
        Edit_Palette& palette = *Module1::Palette_Edit;
        palette.EditField8.Text = vk::Str(Ech_Obj);
        double p = 0.0;
        double q = 0.0;
        Module1::Calcul_Coef_Unite(p, q, unit, Ech_Obj, false);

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
        const double sa = invertedY ? Depart_Axe_Inverse(Angle_Depart()) : Angle_Depart();
        const double aa = invertedY ? -Balayage() : Balayage();

        const Textes_Unite textes(unit, decimals);
        palette.Label8.Text = textes.Longueur(xc);
        palette.Label9.Text = textes.Longueur(yc);
        palette.Label17.Text = textes.Longueur(length * q);
        palette.Label26.Text = textes.Longueur(perimeter * q);
        palette.Label18.Text = textes.Surface(area, q);
        palette.Label14.Text = Module1::rtoa(Angle_Unite(sa, angleUnit), decimals, false);
        palette.Label21.Text = Module1::rtoa(Angle_Unite(aa, angleUnit), decimals, false);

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
    VK_CATCH("Objet_Arc:Affiche_Donnees", 0.0)
}

// Each field is read only when it holds text; radii and diameters are read against origin 0,
// so an absolute entry is the new length and a relative one changes the present length. While
// the arc is shown as a circle (the Ry field hidden), the radius and the diameter set both radii.
void Objet_Arc::Lit_Data_EditPalet(
    double lengthFactor, double unitFactor, double originX, double originY, bool invertedY, double unit)
{
    VK_TRY
    {
        const Edit_Palette& palette = *Module1::Palette_Edit;
        const double a = lengthFactor;
        const double b = unitFactor;
        const double truncated = std::trunc(unit);
        const int64_t u = std::isfinite(truncated) ? static_cast<int64_t>(truncated) : 0;
        const bool circle = !palette.EditField5.Visible;

        if (!palette.EditField1.Text.isEmpty())
            LPointsX(0) = Module1::Evalue_Str(LPointsX(0), palette.EditField1.Text, a, b, originX, u);
        if (!palette.EditField2.Text.isEmpty()) {
            const QString text
                = invertedY ? Module1::Ajoute_Moins(palette.EditField2.Text) : palette.EditField2.Text;
            LPointsY(0) = Module1::Evalue_Str(LPointsY(0), text, a, b, originY, u);
        }
        if (!palette.EditField3.Text.isEmpty()) {
            const double r = Module1::Evalue_Str(LPointsX(1), palette.EditField3.Text, a, b, 0.0, u);
            LPointsX(1) = r;
            if (circle)
                LPointsY(2) = r;
        }
        if (!palette.EditField4.Text.isEmpty()) {
            const double d = Module1::Evalue_Str(2.0 * LPointsX(1), palette.EditField4.Text, a, b, 0.0, u);
            LPointsX(1) = d * 0.5;
            if (circle)
                LPointsY(2) = d * 0.5;
        }
        if (!palette.EditField5.Text.isEmpty())
            LPointsY(2) = Module1::Evalue_Str(LPointsY(2), palette.EditField5.Text, a, b, 0.0, u);
        if (!palette.EditField6.Text.isEmpty())
            LPointsY(2) = Module1::Evalue_Str(2.0 * LPointsY(2), palette.EditField6.Text, a, b, 0.0, u) * 0.5;
        if (!palette.EditField7.Text.isEmpty()) {
            if (invertedY)
                LPointsY(1)
                    = 360.0 - Module1::Lit_Valeur(Depart_Axe_Inverse(LPointsY(1)), palette.EditField7.Text);
            else
                LPointsY(1) = Module1::Lit_Valeur(LPointsY(1), palette.EditField7.Text);
        }
        if (!palette.EditField9.Text.isEmpty()) {
            if (invertedY)
                LPointsX(2) = -Module1::Lit_Valeur(-LPointsX(2), palette.EditField9.Text);
            else
                LPointsX(2) = Module1::Lit_Valeur(LPointsX(2), palette.EditField9.Text);
        }
        if (palette.Fl_Echelle_Change)
            Ech_Obj = vk::CDbl(palette.EditField8.Text);
    }
    VK_CATCH("Objet_Arc:Lit_Data_EditPalet")
}
