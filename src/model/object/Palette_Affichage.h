#pragma once

// The one door from the drawing kinds to the attributes and edit palettes: the two palettes as
// the kinds fill and read them (Lignes_Edition, Vue_Attributs, which the palettes implement), and
// what the kinds share when they show themselves there and read the values typed back: the texts
// of lengths, areas and angles in the drawing's units, the captions of the edit palette's point
// rows, the arrow heads and the hatch and texture swatch, and the evaluation of an entry that
// leaves a quantity alone when the entry means nothing.

#include "common/Contexte_Dessin.h"
#include "platform/base/Ref.h"

#include <QString>

#include <cstdint>
#include <optional>

class Objet_Dessin;
class TArrow;
class THachure;
class TPointille;
class TTexture;

namespace Palette_Affichage {

// ---- The two palettes.

// The rows of the edit palette that show an object's measures.
inline constexpr int64_t Ligne_Longueur = 9;
inline constexpr int64_t Ligne_Perimetre = 10;
inline constexpr int64_t Ligne_Surface = 11;

// The edit palette as the kinds fill and read it. Rows 1 to 11, top to bottom, each with a
// caption and a value; rows 1 to 9 also hold an entry field. Beside the rows: the title (the
// kind's name), the arrows and the two buttons that step through the points of a point list,
// the scale field and the layer. A row outside 1 to 11 (or a field outside 1 to 9) raises
// std::out_of_range.
class Lignes_Edition {
public:
    // Layout code of the kind that laid the rows out last: 0 after clearing, -1 when opened.
    int64_t Type_LastObject = 0;
    // The point or segment of PolyEdit that the rows show; 0 when no point list is shown.
    int64_t SegmentEdit = 0;
    vk::Ref<Objet_Dessin> PolyEdit;
    // The user edited the scale field since the last apply.
    bool Fl_Echelle_Change = false;

    // The title, then the caption and the value of a row.
    virtual void Ecrit_Titre(const QString& text) = 0;
    virtual void Ecrit_Legende(int64_t ligne, const QString& text) = 0;
    // The caption of a row, as written.
    virtual QString Legende_Lue(int64_t ligne) const = 0;
    virtual void Ecrit_Valeur(int64_t ligne, const QString& text) = 0;
    virtual QString Valeur_Montree(int64_t ligne) const = 0;
    // The text typed into the entry field of the row.
    virtual QString Texte_Entree(int64_t ligne) const = 0;
    // Whether the entry field of the row shows.
    virtual void Montre_Entree(int64_t ligne, bool visible) = 0;
    virtual bool Entree_Montree(int64_t ligne) const = 0;
    // The arrows that step through the points of a point list.
    virtual void Fleches_Points_Visibles(bool visible) = 0;
    // The two buttons beside the arrows that delete the point before the shown segment and the
    // point it starts at.
    virtual void Boutons_Points_Visibles(bool visible) = 0;
    // The scale field, shown and read in the user's notation; the reading is 0 when the field
    // holds no one number (vk::TypedNumber).
    virtual void Ecrit_Echelle(double scale) = 0;
    virtual double Echelle_Lue() const = 0;
    virtual QString Texte_Echelle() const = 0;
    // Shows layer `layer` of the front drawing; a layer beyond the drawing's layers changes
    // nothing.
    virtual void Update_Date_Layer(int64_t layer) = 0;

protected:
    ~Lignes_Edition() = default;
};

// The attributes palette as the kinds fill it: the line, the fill, the dash, the arrow heads and
// the hatch and texture swatch. Each call redraws the swatch it changes.
class Vue_Attributs {
public:
    // The line's colour index and custom colour text, its opacity and, when given, its width.
    virtual void Montre_Trait(
        int64_t couleur, const QString& hex, int64_t opacite, std::optional<double> epaisseur)
        = 0;
    // The fill's colour index and custom colour text, its opacity and the fill switch.
    virtual void Montre_Fond(int64_t couleur, const QString& hex, int64_t opacite, bool rempli) = 0;
    // The dash of `pointille`, or a continuous line without one.
    virtual void Montre_Pointille(const TPointille* pointille) = 0;
    // The palette's two heads take the values of `debut` and `fin` (none gives no head at that
    // end), and the palette is told whether the object carries heads.
    virtual void Montre_Fleches(const vk::Ref<TArrow>& debut, const vk::Ref<TArrow>& fin, bool avecFleches)
        = 0;
    // The check box beside the swatch (the object has hatch or texture lines) and the hatch and
    // texture the swatch refers to (the object's own, no copy).
    virtual void Montre_Hachure_Texture(
        bool lignes, const vk::Ref<THachure>& hachure, const vk::Ref<TTexture>& texture)
        = 0;
    // The texture scale and the hatch line width fields.
    virtual void Montre_Mesures_Hachure(double echelle, double epaisseur) = 0;

protected:
    ~Vue_Attributs() = default;
};

// The program's edit and attributes palettes, Module1::Palette_Edit and Module1::Palette_Attributs
// (without one, NilObjectException reaches the caller), and whether the edit palette is made.
Lignes_Edition& Edition();
bool Edition_Faite();
Vue_Attributs& Attributs();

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

// A value as the edit palette shows it: Module1::rtoa with the decimals (trailing zeros kept),
// and nothing for a value that is not a finite number (the area of an outline that crosses
// itself, a measure of a damaged object): no label ever reads "NaN" or "INF".
QString Texte_Valeur(double value, int64_t decimals);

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
// value labels alone for any other code (the arc shows decimals for it). A value that is not a
// finite number shows as nothing (Texte_Valeur).
class Textes_Unite {
public:
    // Reads the drawing's denominator for the two fractional units (for a context without a
    // drawing window or its settings that raises NilObjectException to the caller).
    Textes_Unite(double unit, int64_t decimals, const Contexte_Dessin& contexte = Contexte_Dessin_Courant());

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

// ---- Edit palette: the values.

// The factors that turn an object's measures into the user's unit at the object's own scale
// (Module1::Calcul_Coef_Unite): `echelle` goes to the object's Longueur_Objet, Perimetre_Objet
// and Surface_Objet, `unite` multiplies the lengths they give.
struct Facteurs_Unite {
    double echelle = 0.0;
    double unite = 0.0;
};

// Shows the object's scale `echelleObjet` in the scale field and gives the factors of the unit
// code `unit` at that scale.
Facteurs_Unite Montre_Echelle(Lignes_Edition& palette, double unit, double echelleObjet);

// Positions as the edit palette shows them: in the user's unit at the object's scale, measured
// from the user origin (in drawing units), y negated while the user's Y axis points up.
class Repere_Affichage {
public:
    Repere_Affichage(const Facteurs_Unite& facteurs, double originX, double originY, bool invertedY);

    double X(double x) const { return (x - mOriginX) * mK; }
    double Y(double y) const { return mSensY * (y - mOriginY) * mK; }

private:
    double mK;
    double mOriginX;
    double mOriginY;
    double mSensY;
};

// ---- Edit palette: the rows of the reference points (rows 1 to 4).

// Shows two points in the value labels of rows 1 to 4: x1, y1, x2, y2 (shown positions).
void Montre_Lignes_Points(
    Lignes_Edition& palette, const Textes_Unite& textes, double x1, double y1, double x2, double y2);

// Shows two points in rows 1 to 4 as Montre_Lignes_Points, and their differences x2 - x1 and
// y2 - y1 in rows 5 and 6.
void Montre_Points_Ecarts(
    Lignes_Edition& palette, const Textes_Unite& textes, double x1, double y1, double x2, double y2);

// Shows the measures of an object in the value labels of the length, the perimeter and the
// area, each scaled by `factor` (the area by its square).
void Montre_Mesures(Lignes_Edition& palette, const Textes_Unite& textes, double length, double perimeter,
    double area, double factor);

// Shows a box by the corners of its bounds, (minX, minY) and (maxX, maxY) in drawing units: rows
// 1 to 6 as Montre_Points_Ecarts when the unit is one Textes_Unite knows, and the value of row 7
// emptied.
void Montre_Bornes(Lignes_Edition& palette, const Repere_Affichage& repere, const Textes_Unite& textes,
    double minX, double minY, double maxX, double maxY);

// Whether rows 1 to 4 must be captioned again for the layout `code`: the rows are captioned for
// another layout, or for the other mode (the x of the second point is shown in centre mode or
// hidden in corner mode).
bool Lignes_Points_A_Refaire(const Lignes_Edition& palette, int64_t code);

// Captions rows 1 to 4 for the layout `code` in corner mode, whatever Module1::Fl_Edit_Centre
// says: "x1 =", "y1 =", the captions of the second point, and the fields of the second point
// shown. Records the layout and ends any editing of a polygon's points.
void Legende_Lignes_Coins(
    Lignes_Edition& palette, int64_t code, const QString& legendeX2, const QString& legendeY2);

// Captions rows 1 to 6 of a box shown by the corners of its bounds, for the layout `code`: rows
// 1 to 4 as Legende_Lignes_Coins with "x2 =" and "y2 =", rows 5 and 6 `legende5` and `legende6`,
// row 7 uncaptioned. EditField1 to EditField4 are shown, EditField6, EditField7 and EditField10
// hidden (EditField5 and EditField9 are the kind's), and the measures of the other kinds
// (length, area, perimeter) emptied, so that none of an earlier object stays beside the box.
void Legende_Lignes_Boite(
    Lignes_Edition& palette, int64_t code, const QString& legende5, const QString& legende6);

// Captions rows 1 to 4 for the layout `code` in the current mode of Module1::Fl_Edit_Centre:
// centre mode "xc =", "yc =", rows 3 and 4 emptied and their entry fields hidden; otherwise
// "x1 =", "y1 =", the captions of the second point and the fields shown. Records the layout and
// ends any editing of a polygon's points.
void Refait_Lignes_Points(
    Lignes_Edition& palette, int64_t code, const QString& legendeX2, const QString& legendeY2);

// ---- Reading typed entries back.

// The unit code as the entry evaluation takes it: truncated toward zero (0 when not finite or
// beyond any code).
int64_t Unite_Entiere(double unit);

// Reads typed lengths and coordinates with the reading factors and the unit code of one call of
// a kind's Lit_Data_EditPalet: Evalue_Entree for each entry.
class Saisie {
public:
    Saisie(double scaleFactor, double unitFactor, double unit);

    // The new value of the quantity whose present value is `current`, or nothing (Evalue_Entree).
    std::optional<double> operator()(const QString& text, double current, double origin) const;

private:
    double mScaleFactor;
    double mUnitFactor;
    int64_t mUnit;
};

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
// (Lignes_Edition::Fl_Echelle_Change): a plain number, no expression and no unit. Nothing when the
// field was not changed, or its text reads as 0, as no number or as a number that is not
// finite: the object then keeps its scale, as the drawing keeps its own.
std::optional<double> Echelle_Tapee(const Lignes_Edition& palette);

// Sets `echelle` to the typed scale when there is one (Echelle_Tapee).
void Lit_Echelle(const Lignes_Edition& palette, double& echelle);

} // namespace Palette_Affichage
