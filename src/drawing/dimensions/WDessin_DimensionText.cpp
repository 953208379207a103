// The value text of a linear, radius or diameter dimension: the measured length in the unit,
// precision, zero rule and tolerance of the drawing's dimension style (w_Data_Cote). Decimal
// units write the number and then the unit text; the two fraction units write their own foot
// and inch marks. Angles are written by the angular dimension itself.

#include "drawing/WDessin.h"

#include "common/Module1_NumberTexts.h"
#include "common/Module1_Units.h"
#include "common/settings/Data_Prefs.h"
#include "model/settings/Data_Cote.h"

#include <cmath>

// The unit text after a decimal value, compared exactly with the unit codes: nothing when the
// style hides units, and nothing for the fraction units, which carry their own marks.
QString WDessin::Return_Str_Unite()
{
    const Data_Cote& style = *w_Data_Cote;
    if (!style.Cote_AfficheU)
        return QString();
    const double unit = style.Cote_Unite;
    if (unit == 0.001)
        return QStringLiteral(" km");
    if (unit == 1.0)
        return QStringLiteral(" m");
    if (unit == 100.0)
        return QStringLiteral(" cm");
    if (unit == 1000.0)
        return QStringLiteral(" mm");
    if (unit == -1.0)
        return QStringLiteral("pixel");
    if (unit == -2.0)
        return QStringLiteral(" '");
    if (unit == -3.0)
        return QStringLiteral(" ''");
    return QString();
}

// value is the length at the drawing's scale, unitFactor the units per metre (both from
// Calcul_Coef_Unite). A unit code that is none of the style's, or a length that is no number or
// infinite (a damaged object or scale), gives no number and no unit; the tolerance of mode 1
// follows in every case.
QString WDessin::Do_Text_Cote(double value, double unitFactor, const QString& suffix)
{
    const Data_Cote& style = *w_Data_Cote;
    const double shown = value * unitFactor;
    QString text;
    if (!std::isfinite(shown))
        text = QString();
    else if (style.Cote_Unite > -4.0)
        text = Module1::rtoa(shown, style.Cote_Nb_virgule, style.Cote_Flag_nozero) + suffix;
    else if (style.Cote_Unite == -4.0)
        text = Module1::DecimalToFractionalFeet(shown, style.Cote_Frac_Denominator, false);
    else if (style.Cote_Unite == -5.0)
        text = Module1::DecimalToFractionalFeet(shown, style.Cote_Frac_Denominator, true);
    if (style.Cote_Tolerance == 1)
        text += style.Cote_Tolerance_String1;
    return text;
}

QString WDessin::Texte_Valeur_Cote(double length)
{
    double scale = 0;
    double factor = 0;
    Module1::Calcul_Coef_Unite(scale, factor, w_Data_Cote->Cote_Unite, w_Data_Prefs->echelle, false);
    const QString suffix = Return_Str_Unite();
    return Do_Text_Cote(length * scale, factor, suffix);
}
