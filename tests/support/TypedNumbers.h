#pragma once

// Numbers as a user types them, and the value each must give under an English notation (the
// point marks decimals, the comma groups digits) and a German one (the other way round): the
// locale's decimal mark or the point, never a group separator, whatever the digits after the
// mark. Not a number where the text is no number under that notation. The tables of the reading
// itself, of the number fields' expressions and of the windows take these rows.

#include <QLocale>

#include <cmath>
#include <span>

namespace vktest {

struct TypedNumber {
    const char* text;
    double english;
    double german;
};

using TypedNumbers = std::span<const TypedNumber>;

inline constexpr TypedNumber kTypedNumbers[] = {
    { "2.5", 2.5, 2.5 },
    { "2,5", NAN, 2.5 },
    { "1.25", 1.25, 1.25 },
    { "1.250", 1.25, 1.25 },
    { "12.500", 12.5, 12.5 },
    { "1,000", NAN, 1 },
    { "0,5", NAN, 0.5 },
    { "1.234,5", NAN, NAN },
    { "1,234.5", NAN, NAN },
};

inline QLocale EnglishNotation()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

inline QLocale GermanNotation()
{
    return QLocale(QLocale::German, QLocale::Germany);
}

// The program's notation, given back however a test that changes it ends.
struct KeptNotation {
    QLocale locale;
    ~KeptNotation() { QLocale::setDefault(locale); }
};

// The value of a row under the notation.
inline double ValueIn(const TypedNumber& row, const QLocale& locale)
{
    return locale.language() == QLocale::German ? row.german : row.english;
}

} // namespace vktest
