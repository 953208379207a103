#pragma once

// Texts of numbers and units of module Module1: numbers written with a chosen number of
// decimals, the names of the length and angle units, and the font sizes of a styled text held
// as RTF scaled by a factor.
//
// Length unit codes (Data_Prefs.unite, compared exactly as doubles): a positive code is a metric
// unit given by its count per metre (0.001 km, 1 m, 100 cm, 1000 mm); -1 pixels (drawing units),
// -2 decimal feet, -3 decimal inches, -4 fractional feet and inches, -5 fractional inches.
// Angle unit codes (Data_Prefs.unite_Angle): 1 radians, 2 degrees, 3 grades.

#include <QString>

#include <cstdint>

namespace Module1 {

// Whether the character is one of the ASCII digits 0 to 9, as numbers are typed and written.
inline bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The value in the user's notation (the locale's decimal mark, no grouping), rounded to
// `decimals` places: always that many with `optionalDecimals` false, only the significant ones
// with true, in which case a decimal mark left without decimals goes too ("12" for 12 with two
// optional decimals). No digit beyond the 15 significant ones a double holds shows: the places
// past them are zeros. A value that rounds to zero has no minus sign. A value that is not a
// number or infinite shows no text, as vk::DisplayStr. An error is logged with "Module1:rtoa"
// and gives "".
QString rtoa(double value, int64_t decimals, bool optionalDecimals);

// The short name of a length unit: "pixel", "foot", "inch" (localised), "km", "m", "cm", "mm";
// empty for the two fractional units and for any other code.
QString Str_Unite(double unit);

// The edit palette's title for a length unit ("Edit in mm" ...): the two fractional units take
// the foot and inch titles, any other code the plain "Edit".
QString Str_Edit_Unite(double unit);

// The localised name of an angle unit ("radians", "degrees", "grades"); empty for any other code.
QString Str_Unite_Angle(int64_t angleUnit);

// The RTF text with the size of every \fs control word (half points, a fraction allowed, as our
// RTF writer writes "\fs37.5") multiplied by the factor and written back as the shortest
// decimal. The size is the run of digits after \fs with an optional fraction, and ends before
// whatever follows it (a space, a backslash, a brace). Escaped characters are text: "\\fs24"
// after an escaped backslash stays as it is. A \fs without a number, and a size whose product
// is not finite, stay unchanged. No handler of its own.
QString Echelle_RTF(const QString& rtf, double factor);

} // namespace Module1
