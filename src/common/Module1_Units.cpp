/*
 * Turns a unit code and drawing scale into a pair of multipliers, gives the factor for an angle
 * unit, and writes a length in feet as text. The functions share no state. Feet text expects a
 * value already converted to feet, which is why code -5 displays through the feet factor.
 */
#include "common/Module1_Units.h"

#include "common/Module1_Globals.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"

#include <cmath>

namespace Module1 {

void Calcul_Coef_Unite(double& scaleFactor, double& unitFactor, double unit, double scale, bool reading)
{
    // Built in the reading direction first, then inverted at the end for display. With code -1 and
    // scale 50, reading gives 1/50, so a typed 100 becomes 2 drawing units; displaying gives 50.
    scaleFactor = Points_Par_Metre / scale;
    if (unit > 0.0) {
        unitFactor = unit;
    } else if (unit == -1.0) {
        unitFactor = 1.0;
        scaleFactor = 1.0 / scale;
    } else if (unit == -2.0 || unit == -4.0 || (unit == -5.0 && !reading)) {
        unitFactor = Pieds_Par_Metre;
    } else if (unit == -3.0 || unit == -5.0) {
        // Code -5 arrives here only when reading, since the branch above takes it for display.
        unitFactor = Pouces_Par_Metre;
    } else {
        unitFactor = unit;
    }
    if (!reading)
        scaleFactor = 1.0 / scaleFactor;
}

double Calcul_Unite_Angle(int64_t angleUnit)
{
    switch (angleUnit) {
    case 1:
        return 0.017453292519943295;
    case 2:
        return 1.0;
    case 3:
        // 10/9, so 90 degrees give 100 grades.
        return 1.1111111111111112;
    default:
        return 0.0;
    }
}

namespace {

// A whole number as plain digits, without grouping or exponent.
QString Entier(double whole)
{
    return QString::number(whole, 'f', 0);
}

} // namespace

QString DecimalToFractionalFeet(double feet, int64_t denominator, bool inchesOnly)
{
    try {
        // A damaged value has no feet and inches, and shows no text.
        if (!std::isfinite(feet))
            return QString();
        // The sign is put back at the end, because floor on -5.5 would give -6 feet.
        const double magnitude = std::abs(feet);
        double wholeFeet = std::floor(magnitude);
        const double inches = (magnitude - wholeFeet) * 12.0;
        double wholeInches = std::floor(inches);
        // For 5.53125 feet and denominator 16, inches are 6.375 and the rest is 6 sixteenths,
        // later halved to 3/8.
        const double rest = (inches - wholeInches) * static_cast<double>(denominator);
        auto numerator = static_cast<int64_t>(std::round(rest));

        QString fraction;
        if (numerator != 0 && numerator == denominator) {
            // The rest rounds up to a whole inch, which may make a whole foot.
            wholeInches += 1.0;
            // 5.999 feet in sixteenths rounds to 16/16, making 12 inches, hence 6 feet and 0
            // inches.
            if (wholeInches == 12.0) {
                wholeFeet += 1.0;
                wholeInches = 0.0;
            }
        } else if (numerator != 0) {
            int64_t d = denominator;
            while (numerator % 2 == 0) {
                numerator /= 2;
                d /= 2;
            }
            fraction = QStringLiteral(" %1/%2").arg(numerator).arg(d);
        }

        QString text;
        if (inchesOnly) {
            text = Entier(wholeInches + 12.0 * wholeFeet) + fraction + QLatin1Char('"');
        } else {
            if (wholeFeet >= 1.0)
                text = Entier(wholeFeet) + QStringLiteral("' ");
            if (wholeInches > 0.0)
                text += Entier(wholeInches);
            text += fraction;
            if (wholeInches > 0.0 || !fraction.isEmpty())
                text += QLatin1Char('"');
        }
        return feet < 0.0 ? QLatin1Char('-') + text : text;
    }
    VK_CATCH("Module1:DecimalToFractionalFeet", QString())
}

} // namespace Module1
