/*
 * Turns an object's stored geometry into the texts of the edit palette, and typed entries back
 * into geometry. On the way out, Montre_Echelle yields the unit factors, Repere_Affichage applies
 * them with the origin and the y direction, and Textes_Unite formats the result. On the way back,
 * Saisie hands its factors to Evalue_Entree, which returns nothing for an unusable entry so that
 * the caller can keep the old value. The palette itself remembers the current row layout in
 * Type_LastObject, from which Lignes_Points_A_Refaire tells whether the captions must be written
 * again.
 */
#include "model/object/Palette_Affichage.h"

#include "common/Module1_Entry.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Units.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/object/Objet_Dessin.h"
#include "model/styles/TArrow.h"
#include "model/styles/THachure.h"
#include "model/styles/TTexture.h"
#include "platform/text/Numbers.h"

#include <cmath>

namespace Palette_Affichage {

namespace {

using Geometrie::Pi;

// Only the digits 0 to 9 count, so an empty entry or a lone "+" is turned away before the
// evaluator is called.
bool Contient_Chiffre(const QString& text)
{
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            return true;
    }
    return false;
}

// A typed value worth applying: a finite number (a division by zero in the entry gives none).
std::optional<double> Si_Fini(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

Garde_Affiche_Attributs::~Garde_Affiche_Attributs()
{
    // The flag is cleared outright, not put back to an earlier value, so with two nested guards
    // the inner one already ends the display state of the outer.
    Module1::Fl_Affiche_Attributs = false;
}

void Montre_Fleches(const vk::Ref<TArrow>& debut, const vk::Ref<TArrow>& fin)
{
    Attributs().Montre_Fleches(debut, fin, true);
}

void Montre_Hachure_Texture(const Objet_Dessin& objet)
{
    // The check box follows mObj_Texture, not the pattern: Affecte_Hatch and Affecte_Texture set
    // it to null, so a newly assigned pattern shows unchecked until mObj_Texture is set again.
    Attributs().Montre_Hachure_Texture(
        objet.Rares().mObj_Texture != nullptr, objet.Rares().mType_Hatch, objet.Rares().mType_Texture);
}

QString Texte_Valeur(double value, int64_t decimals)
{
    return std::isfinite(value) ? Module1::rtoa(value, decimals, false) : QString();
}

// For 90 degrees, code 1 gives about 1.5708 and code 3 gives 100.
double Angle_Unite(double degres, int64_t angleUnit)
{
    if (angleUnit == 1)
        return degres / 180.0 * Pi;
    if (angleUnit == 3)
        return 200.0 * degres / 180.0;
    return degres;
}

double Angle_Axe_Inverse(double degres)
{
    double shown = 360.0 - degres;
    // All surplus turns go in one subtraction: -30 gives 390, one turn is removed and 30 is shown.
    // The strict comparison leaves 360 itself alone, and an angle above 360 shows as negative, 400
    // as -40.
    if (std::isfinite(shown) && shown > 360.0)
        shown -= 360.0 * std::ceil((shown - 360.0) / 360.0);
    return shown;
}

Textes_Unite::Textes_Unite(double unit, int64_t decimals, const Contexte_Dessin& contexte)
    : mUnit(unit)
    , mDecimals(decimals)
{
    // For other units the denominator stays 0, which is harmless because Longueur passes it on
    // only for these two codes.
    if (unit == Unite_Pieds_Fractions || unit == Unite_Pouces_Fractions)
        mDenominator = contexte.Exige_Reglages().fracDenominator;
}

bool Textes_Unite::Connue() const
{
    // A code between the two fractional ones, such as -4.5, is not known, and neither is NaN, for
    // which all three comparisons are false.
    return mUnit > Unite_Pieds_Fractions || mUnit == Unite_Pieds_Fractions || mUnit == Unite_Pouces_Fractions;
}

QString Textes_Unite::Longueur(double value) const
{
    if (!std::isfinite(value))
        return {};
    if (mUnit == Unite_Pieds_Fractions)
        return Module1::DecimalToFractionalFeet(value, mDenominator, false);
    if (mUnit == Unite_Pouces_Fractions)
        return Module1::DecimalToFractionalFeet(value, mDenominator, true);
    return Texte_Valeur(value, mDecimals);
}

QString Textes_Unite::Surface(double area, double unitFactor) const
{
    // The unit factor is left out here: lengths in this unit are held in feet, so its square would
    // give square feet. An area of 2 becomes 3100.0062.
    if (mUnit == Unite_Pouces_Fractions)
        return Texte_Valeur(area * Pouces_Carres_Par_Metre_Carre, mDecimals);
    return Texte_Valeur(area * unitFactor * unitFactor, mDecimals);
}

Facteurs_Unite Montre_Echelle(Lignes_Edition& palette, double unit, double echelleObjet)
{
    palette.Ecrit_Echelle(echelleObjet);
    Facteurs_Unite facteurs;
    Module1::Calcul_Coef_Unite(facteurs.echelle, facteurs.unite, unit, echelleObjet, false);
    return facteurs;
}

// The two factors are multiplied once, for both axes. With factors 10 and 0.5 and an origin of 2,
// a coordinate of 5 shows as 15, or as -15 for an inverted y.
Repere_Affichage::Repere_Affichage(
    const Facteurs_Unite& facteurs, double originX, double originY, bool invertedY)
    : mK(facteurs.echelle * facteurs.unite)
    , mOriginX(originX)
    , mOriginY(originY)
    , mSensY(invertedY ? -1.0 : 1.0)
{
}

void Montre_Lignes_Points(
    Lignes_Edition& palette, const Textes_Unite& textes, double x1, double y1, double x2, double y2)
{
    palette.Ecrit_Valeur(1, textes.Longueur(x1));
    palette.Ecrit_Valeur(2, textes.Longueur(y1));
    palette.Ecrit_Valeur(3, textes.Longueur(x2));
    palette.Ecrit_Valeur(4, textes.Longueur(y2));
}

void Montre_Points_Ecarts(
    Lignes_Edition& palette, const Textes_Unite& textes, double x1, double y1, double x2, double y2)
{
    Montre_Lignes_Points(palette, textes, x1, y1, x2, y2);
    // The differences are taken between shown positions, so they carry the same sign convention: y
    // values shown as -2 and -5 give -3.
    palette.Ecrit_Valeur(5, textes.Longueur(x2 - x1));
    palette.Ecrit_Valeur(6, textes.Longueur(y2 - y1));
}

void Montre_Mesures(Lignes_Edition& palette, const Textes_Unite& textes, double length, double perimeter,
    double area, double factor)
{
    palette.Ecrit_Valeur(Ligne_Longueur, textes.Longueur(length * factor));
    palette.Ecrit_Valeur(Ligne_Perimetre, textes.Longueur(perimeter * factor));
    // The area goes in unmultiplied, unlike the lengths, because Surface applies the factor
    // squared itself.
    palette.Ecrit_Valeur(Ligne_Surface, textes.Surface(area, factor));
}

void Montre_Bornes(Lignes_Edition& palette, const Repere_Affichage& repere, const Textes_Unite& textes,
    double minX, double minY, double maxX, double maxY)
{
    // With an unknown code, rows 1 to 6 keep the values they had.
    if (textes.Connue())
        Montre_Points_Ecarts(palette, textes, repere.X(minX), repere.Y(minY), repere.X(maxX), repere.Y(maxY));
    palette.Ecrit_Valeur(7, QString());
}

bool Lignes_Points_A_Refaire(const Lignes_Edition& palette, int64_t code)
{
    // The visibility of entry field 3 is the only record of the mode the rows were laid out in, so
    // code that shows or hides that field by itself changes this answer.
    return palette.Type_LastObject != code || palette.Entree_Montree(3) == Module1::Fl_Edit_Centre;
}

// Only captions and entry fields are set up here; the value labels of rows 1 to 4 keep their text
// until Montre_Lignes_Points writes them.
void Legende_Lignes_Coins(
    Lignes_Edition& palette, int64_t code, const QString& legendeX2, const QString& legendeY2)
{
    palette.Type_LastObject = code;
    palette.SegmentEdit = 0;
    palette.PolyEdit = nullptr;
    palette.Ecrit_Legende(1, QStringLiteral("x1 ="));
    palette.Ecrit_Legende(2, QStringLiteral("y1 ="));
    palette.Ecrit_Legende(3, legendeX2);
    palette.Ecrit_Legende(4, legendeY2);
    palette.Montre_Entree(3, true);
    palette.Montre_Entree(4, true);
}

void Legende_Lignes_Boite(
    Lignes_Edition& palette, int64_t code, const QString& legende5, const QString& legende6)
{
    Legende_Lignes_Coins(palette, code, QStringLiteral("x2 ="), QStringLiteral("y2 ="));
    palette.Ecrit_Legende(5, legende5);
    palette.Ecrit_Legende(6, legende6);
    palette.Ecrit_Legende(7, QString());
    for (const int64_t measure : { Ligne_Longueur, Ligne_Surface, Ligne_Perimetre })
        palette.Ecrit_Valeur(measure, QString());
    // Legende_Lignes_Coins shows fields 3 and 4 only, so the first two are shown here in case
    // another layout hid them.
    palette.Montre_Entree(1, true);
    palette.Montre_Entree(2, true);
    for (const int64_t hidden : { 6, 7, 9 })
        palette.Montre_Entree(hidden, false);
}

void Refait_Lignes_Points(
    Lignes_Edition& palette, int64_t code, const QString& legendeX2, const QString& legendeY2)
{
    if (!Module1::Fl_Edit_Centre) {
        Legende_Lignes_Coins(palette, code, legendeX2, legendeY2);
        return;
    }
    palette.Type_LastObject = code;
    palette.SegmentEdit = 0;
    palette.PolyEdit = nullptr;
    palette.Ecrit_Legende(1, QStringLiteral("xc ="));
    palette.Ecrit_Legende(2, QStringLiteral("yc ="));
    palette.Ecrit_Legende(3, QString());
    palette.Ecrit_Legende(4, QString());
    // Centre mode has a single point, so the second point's old values would otherwise remain
    // beside blank captions.
    palette.Ecrit_Valeur(3, QString());
    palette.Ecrit_Valeur(4, QString());
    palette.Montre_Entree(3, false);
    palette.Montre_Entree(4, false);
}

int64_t Unite_Entiere(double unit)
{
    const double truncated = std::trunc(unit);
    // The range is checked before the cast because converting a double that int64_t cannot hold is
    // undefined behaviour; 9.0e18 lies just below the limit of about 9.22e18. A code of -4.7
    // passes and becomes -4.
    if (!std::isfinite(truncated) || std::abs(truncated) > 9.0e18)
        return 0;
    return static_cast<int64_t>(truncated);
}

Saisie::Saisie(double scaleFactor, double unitFactor, double unit)
    : mScaleFactor(scaleFactor)
    , mUnitFactor(unitFactor)
    , mUnit(Unite_Entiere(unit))
{
}

std::optional<double> Saisie::operator()(const QString& text, double current, double origin) const
{
    return Evalue_Entree(current, text, mScaleFactor, mUnitFactor, origin, mUnit);
}

QString Texte_Y(const QString& text, bool invertedY)
{
    return invertedY ? Module1::Ajoute_Moins(text) : text;
}

std::optional<double> Evalue_Entree(
    double current, const QString& text, double scaleFactor, double unitFactor, double origin, int64_t unit)
{
    if (!Contient_Chiffre(text))
        return std::nullopt;
    return Si_Fini(Module1::Evalue_Str(current, text, scaleFactor, unitFactor, origin, unit));
}

std::optional<double> Evalue_Angle(double currentDegrees, const QString& text)
{
    if (!Contient_Chiffre(text))
        return std::nullopt;
    return Si_Fini(Module1::Lit_Valeur(currentDegrees, text));
}

void Lit_Angle(double& angle, const QString& text, bool invertedY)
{
    // A relative entry must work on the angle the user sees: with degrees and an inverted axis, a
    // stored 30 shows as 330, "+10" makes it 340, and 20 is stored. The result is not brought back
    // into one turn.
    const double shown = invertedY ? Angle_Axe_Inverse(angle) : angle;
    if (const auto typed = Evalue_Angle(shown, text))
        angle = invertedY ? 360.0 - *typed : *typed;
}

std::optional<double> Echelle_Tapee(const Lignes_Edition& palette)
{
    // The flag is read but not reset, so repeated calls give the same scale until other code
    // clears it.
    if (!palette.Fl_Echelle_Change)
        return std::nullopt;
    const double echelle = palette.Echelle_Lue();
    // Zero is also what Echelle_Lue returns for text that is not one number, so this test covers
    // both cases.
    if (echelle == 0.0 || !std::isfinite(echelle))
        return std::nullopt;
    return echelle;
}

void Lit_Echelle(const Lignes_Edition& palette, double& echelle)
{
    if (const auto tapee = Echelle_Tapee(palette))
        echelle = *tapee;
}

} // namespace Palette_Affichage
