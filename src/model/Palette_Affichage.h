#pragma once

// What the drawing kinds share when they show themselves in the attributes and edit palettes
// and when they read the values typed there back: the texts of lengths, areas and angles in the
// drawing's units, the captions of the edit palette's point rows, the arrow heads and the hatch
// and texture swatch, and the evaluation of an entry that leaves a quantity alone when the entry
// means nothing.

#include "platform/Ref.h"

#include <QString>

#include <cstdint>
#include <optional>

class Edit_Palette;
class Objet_Dessin;
class TArrow;

namespace Palette_Affichage {

// Length unit codes written in feet and inches, or in inches, with fractions of an inch.
inline constexpr double Unite_Pieds_Fractions = -4.0;
inline constexpr double Unite_Pouces_Fractions = -5.0;
// Square inches in a square metre: areas in the unit of inches with fractions.
inline constexpr double Pouces_Carres_Par_Metre_Carre = 1550.0031000062;

// ---- Attributes palette.

// Clears Module1::Fl_Affiche_Attributs when it goes out of scope, so that the attributes
// palette applies changes to the drawing again however a display ends (an error included).
// Make it before the display sets the flag.
class Garde_Affiche_Attributs {
public:
    Garde_Affiche_Attributs() = default;
    ~Garde_Affiche_Attributs();
    Garde_Affiche_Attributs(const Garde_Affiche_Attributs&) = delete;
    Garde_Affiche_Attributs& operator=(const Garde_Affiche_Attributs&) = delete;
};

// Shows the arrow heads of an object that carries them: the palette's own two heads take the
// values of `debut` and `fin` (none gives the palette no head at that end), the palette is told
// the object has heads, and the dash and arrow swatch redraws.
void Montre_Fleches(const vk::Ref<TArrow>& debut, const vk::Ref<TArrow>& fin);

// Shows the object's hatch or texture: the check box beside the swatch is on when the object
// has its hatch or texture lines, the palette refers to the object's own hatch and texture (no
// copy), and the swatch redraws.
void Montre_Hachure_Texture(const Objet_Dessin& objet);

// ---- Edit palette: texts.

// An angle in degrees in the angle unit: 1 radians, 3 grades, any other code degrees.
double Angle_Unite(double degres, int64_t angleUnit);

// An angle in degrees as the user sees it with the Y axis pointing up: 360 - angle, brought to
// at most 360 by whole turns (so 0 shows as 360). An angle that is not finite stays as it is.
double Angle_Axe_Inverse(double degres);

// The texts of lengths and areas already converted to the user's unit (feet for the two
// fractional units). Lengths: feet and inches (-4) or inches (-5) with the front drawing's
// fraction denominator, otherwise a decimal number with the given decimals (trailing zeros
// kept); areas: square feet (-4), square inches (-5), otherwise square units. Connue tells the
// codes above -4 and the two fractional ones from the rest, for the kinds that leave their
// value labels alone for any other code (the arc shows decimals for it).
class Textes_Unite {
public:
    // Reads the front drawing's denominator for the two fractional units (without a front
    // drawing that raises NilObjectException to the caller).
    Textes_Unite(double unit, int64_t decimals);

    // Whether the unit code is one of those above.
    bool Connue() const;
    QString Longueur(double value) const;
    // `area` in square drawing units times the square of the scale factor; `unitFactor` the
    // unit factor of the lengths.
    QString Surface(double area, double unitFactor) const;

private:
    double mUnit;
    int64_t mDecimals;
    int64_t mDenominator = 0;
};

// ---- Edit palette: the rows of the reference points (rows 1 to 4).

// Whether rows 1 to 4 must be captioned again for the layout `code`: the rows are captioned for
// another layout, or for the other mode (the x of the second point is shown in centre mode or
// hidden in corner mode).
bool Lignes_Points_A_Refaire(const Edit_Palette& palette, int64_t code);

// Captions rows 1 to 4 for the layout `code` in the current mode of Module1::Fl_Edit_Centre:
// centre mode "xc =", "yc =", rows 3 and 4 emptied and their entry fields hidden; otherwise
// "x1 =", "y1 =", the captions of the second point and the fields shown. Records the layout and
// ends any editing of a polygon's points.
void Refait_Lignes_Points(
    Edit_Palette& palette, int64_t code, const QString& legendeX2, const QString& legendeY2);

// ---- Reading typed entries back.

// The unit code as the entry evaluation takes it: truncated toward zero (0 when not finite or
// beyond any code).
int64_t Unite_Entiere(double unit);

// A y entry in the stored direction: negated as an expression when the Y axis points up.
QString Texte_Y(const QString& text, bool invertedY);

// The new value, in drawing units, of a length or coordinate whose present value is `current`,
// for the entry `text` (Module1::Evalue_Str with the reading factors, the origin in drawing
// units and the truncated unit code). Nothing when the entry is empty, holds no digit, or does
// not evaluate to a finite number: the quantity is then left as it is, rather than put at the
// origin or at 0.
std::optional<double> Evalue_Entree(
    double current, const QString& text, double scaleFactor, double unitFactor, double origin, int64_t unit);

// The new angle in degrees for the entry, typed in the front drawing's angle unit and relative
// to `currentDegrees` when it starts with an operator (Module1::Lit_Valeur); nothing as for
// Evalue_Entree. Without a front drawing the error reaches the caller.
std::optional<double> Evalue_Angle(double currentDegrees, const QString& text);

// Reads the angle field `text` into `angle` (degrees) as the user sees it: with the Y axis
// pointing up the angle is shown and typed as 360 - angle (Angle_Axe_Inverse), and the typed
// value is stored back as 360 - value. An entry that Evalue_Angle gives nothing for leaves the
// angle alone.
void Lit_Angle(double& angle, const QString& text, bool invertedY);

// The scale typed into the scale field, when the user changed that field
// (Edit_Palette::Fl_Echelle_Change): a plain number, no expression and no unit. Nothing when the
// field was not changed, or its text reads as 0, as no number or as a number that is not
// finite: the object then keeps its scale, as the drawing keeps its own.
std::optional<double> Echelle_Tapee(const Edit_Palette& palette);

} // namespace Palette_Affichage
