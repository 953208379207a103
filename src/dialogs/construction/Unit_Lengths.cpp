/*
 * Turns stored lengths into text in the chosen unit and back, and rewrites typed fields when the
 * unit changes. Calcul_Coef_Unite supplies two factors, with its last argument false for showing
 * and true for reading. Reglages_Unite chooses the settings, and Champs_Gardes remembers the last
 * units it saw so that Suit_Unites can tell when a conversion is due.
 */
#include "dialogs/construction/Unit_Lengths.h"

#include "common/Module1_Entry.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Units.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "platform/text/Numbers.h"

#include <QLineEdit>

#include <cmath>
#include <utility>

const Data_Prefs& Reglages_Unite()
{
    if (Module1::Dessin_Courant)
        return *Module1::Dessin_Courant->w_Data_Prefs;
    return *Module1::Gbl_Data_Prefs;
}

QString Texte_Longueur(double length, const Data_Prefs& prefs, Pieds_Pouces feet)
{
    double s = 0.0;
    double u = 0.0;
    Module1::Calcul_Coef_Unite(s, u, prefs.unite, prefs.echelle, false);
    const double v = length * s * u;
    // Unit -4 shows fractions only if the caller asks for them, unit -5 does so regardless, and
    // units above -4 are decimal.
    const bool fractionalFeet = prefs.unite == -4 && feet == Pieds_Pouces::Fractions;
    if (prefs.unite > -4 || (prefs.unite == -4 && !fractionalFeet))
        return Module1::rtoa(v, prefs.nb_virgule, false);
    if (fractionalFeet)
        return Module1::DecimalToFractionalFeet(v, prefs.frac_Denominator, false);
    if (prefs.unite == -5)
        return Module1::DecimalToFractionalFeet(v, prefs.frac_Denominator, true);
    // A null string tells Suit_Unites that there is nothing to write.
    return QString();
}

double Lit_Longueur(const QString& text, const Data_Prefs& prefs)
{
    double s = 0.0;
    double u = 0.0;
    Module1::Calcul_Coef_Unite(s, u, prefs.unite, prefs.echelle, true);
    return Module1::Evalue_Str(0.0, text, s, u, 0.0, vk::ToInteger(prefs.unite));
}

Champs_Gardes::Champs_Gardes(std::vector<QLineEdit*> lengths, std::vector<QLineEdit*> angles)
    : mLongueurs(std::move(lengths))
    , mAngles(std::move(angles))
{
}

void Champs_Gardes::Suit_Unites(const Data_Prefs& prefs)
{
    // On the first call there is no earlier unit, so the fields stay as they are and the units are
    // only remembered.
    if (mUnite && *mUnite != prefs.unite) {
        // Both units at the drawing's present scale: the scale cancels out, except for drawing
        // units, which have no other scale to be read at.
        double s = 0.0;
        double u = 0.0;
        Module1::Calcul_Coef_Unite(s, u, *mUnite, prefs.echelle, true);
        const auto typed = static_cast<int64_t>(*mUnite);
        for (QLineEdit* field : mLongueurs) {
            const double length = Module1::Evalue_Str(0.0, field->text(), s, u, 0.0, typed);
            // Texts that evaluate to 0 or to no finite number are left as typed.
            if (length == 0.0 || !std::isfinite(length))
                continue;
            if (prefs.unite > -4) {
                double s2 = 0.0;
                double u2 = 0.0;
                Module1::Calcul_Coef_Unite(s2, u2, prefs.unite, prefs.echelle, false);
                field->setText(vk::DisplayStr(length * s2 * u2, QLocale()));
            } else if (const QString text = Texte_Longueur(length, prefs); !text.isNull()) {
                field->setText(text);
            }
        }
    }
    if (mUniteAngle && *mUniteAngle != prefs.unite_Angle) {
        const double from = Module1::Calcul_Unite_Angle(static_cast<int64_t>(*mUniteAngle));
        const double to = Module1::Calcul_Unite_Angle(static_cast<int64_t>(prefs.unite_Angle));
        for (QLineEdit* field : mAngles) {
            const double angle = vk::CDbl(field->text());
            // With coefficients of 180 and 200, for example, 90 becomes 90 / 180 * 200 = 100.
            if (angle != 0.0 && std::isfinite(angle) && from != 0.0 && to != 0.0)
                field->setText(vk::DisplayStr(angle / from * to, QLocale()));
        }
    }
    // Recorded last, since the comparisons and conversions above need the old units.
    mUnite = prefs.unite;
    mUniteAngle = prefs.unite_Angle;
}
