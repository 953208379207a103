#pragma once

// Numbers as text: the conversions of files and of what the user types and sees.
//
// Str and Val are the locale-independent pair that every file uses: Str writes the shortest
// text that reads back to the same double, Val reads the leading number of a text. CDbl and
// Format are the locale-aware pair of what the user types and sees; DisplayStr is the plain
// text of a number shown to a person. What a person sees carries no more than 15 significant
// digits, the digits a double holds reliably, so that the float noise of a computed value
// ("50.00000000000001", "0.30000000000000004") never reaches the screen; Format keeps every
// digit of the shortest text, for the expression evaluator that writes values and reads them
// back.

#include "platform/text/NumberShortest.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <concepts>
#include <cstdint>
#include <optional>

namespace vk {

// The shortest text that Val reads back to the same double: "." as decimal mark, no grouping,
// no "-0", whole values without a decimal part ("5"), an exponent where that is shorter
// ("1e-07", "1e+22"); "NaN", "INF" and "-INF" for the values that are not finite.
QString Str(double value);
QString Str(int64_t value);
template <std::integral I>
requires(!std::same_as<I, int64_t> && !std::same_as<I, bool>) QString Str(I value)
{
    return Str(static_cast<int64_t>(value));
}
// Str's text as bytes, for the writers that build a file's lines as bytes: appended, or put at
// the start of a buffer (its length returned).
void AppendStr(QByteArray& bytes, double value);
void AppendStr(QByteArray& bytes, int64_t value);

namespace detail {
// StrChars of the values that ShortestChars leaves (not finite, subnormal, huge) / of the whole
// numbers of 10^5 and more in magnitude.
qsizetype StrCharsOffRoad(char (&buffer)[32], double value);
qsizetype StrCharsOffRoad(char (&buffer)[32], int64_t value);
} // namespace detail

inline qsizetype StrChars(char (&buffer)[32], int64_t value)
{
    if (value > -100000 && value < 100000) {
        buffer[0] = '-';
        const auto magnitude = static_cast<uint32_t>(value < 0 ? -value : value);
        return detail::WholeChars(buffer + (value < 0 ? 1 : 0), magnitude) - buffer;
    }
    return detail::StrCharsOffRoad(buffer, value);
}

// The numbers of a drawing's files all but always take the short road: it is asked first, inline.
inline qsizetype StrChars(char (&buffer)[32], double value)
{
    if (const char* end = detail::ShortestChars(buffer, value))
        return end - buffer;
    return detail::StrCharsOffRoad(buffer, value);
}

// A number as a person reads it in a field, a label or a message: rounded to 15 significant
// digits, trailing zeros dropped, whole values without a decimal part ("50" for
// 50.00000000000001, "0.3" for 0.1 + 0.2), no digit grouping, "-" only before a value that is
// not zero. Plain digits from 1e-6 up to below 1e15; beyond, a mantissa and an exponent as Str
// writes them ("1.5e+20", "1e-07"). A value that is not a number or infinite shows no text: no
// window ever reads "NaN" or "INF" (a damaged file's value, a measure of a damaged object). Digits
// are ASCII. The first form writes "." as decimal mark, as the default number text of the windows
// does whatever the locale; the second writes the locale's mark, for the windows that show
// numbers in the user's notation. CDbl reads either back (Val the first) as the value rounded
// to 15 significant digits.
QString DisplayStr(double value);
QString DisplayStr(double value, const QLocale& locale);
// The value at the 15 significant digits DisplayStr shows, for the texts with a fixed number of
// decimals: Format of it shows no float noise with any pattern (3000000000.0000005 with six
// decimals gives 3000000000.000000). Values that are not finite, and the largest ones, whose
// rounding leaves the double range, stay as they are.
double ShownValue(double value);

// Val: skips leading blanks and tabs, then reads the longest leading number -
// an optional sign, digits with at most one ".", and an exponent (e or E, optional sign,
// digits) - and gives 0 when the text does not begin with one ("12abc" gives 12, "abc" 0).
// "&h", "&o" and "&b" mark hexadecimal, octal and binary whole numbers, read as 64-bit values
// ("&hFFFFFFFFFFFFFFFF" is -1, as Hex writes it); "&c" marks a colour written RRGGBB or
// RRGGBBAA, read as the colour value &hAARRGGBB. It also reads the words Str writes for
// values that are not finite (NaN, INF, -INF, in any letter case). Never depends on the
// locale, never throws; a number too large for a double reads as an infinity.
double Val(QStringView text);
inline double Val(const QString& text)
{
    return Val(QStringView(text));
}
// Val of a line's bytes as a file holds them (UTF-8), read without making a text of them: the
// number Val gives for the decoded text.
double ValUtf8(QByteArrayView bytes);
// The usual number line, read at once: a decimal number from the first byte on (a digit, or "-"
// and a digit), with the bytes it takes; nothing for any other start, or beyond the double
// range. Its value is Val's.
struct LeadingNumber {
    double value = 0;
    qsizetype length = 0;
};
std::optional<LeadingNumber> LeadingDecimal(QByteArrayView bytes);
// A line that holds such a number and nothing after it, as a file's coordinate lines do: its
// value, LeadingDecimal's to the bit; false for any other line.
bool NumberLine(QByteArrayView line, double& value);

// A number read from a file or a text, as a whole number: its integer part, cut toward zero.
// What no whole number of a file can be - not a number, an infinity, a magnitude of 1e15 or more
// (beyond the digits a double holds exactly, and with room left for the sums and products that
// follow) - gives 0, as a field without a number does. A plain cast of such a value is undefined.
int64_t ToInteger(double value);
inline int64_t ValInteger(QStringView text)
{
    return ToInteger(Val(text));
}
inline int64_t ValInteger(const QString& text)
{
    return ToInteger(Val(text));
}

// One number as the user types it, in a field, a command or a script's command: the whole text
// (blanks around it ignored) as an optional sign, digits with at most one decimal mark - the
// locale's or the point, whichever is typed - and an optional exponent, or the words of the values
// that are not finite as Val reads them. A group separator is never read, so that the value never
// hangs on how many digits follow a mark: where the comma groups digits, "2,5" and "1,000" are no
// number; where it is the decimal mark, "2,5" and "2.5" are both 2.5 and "1.250" is 1.25. Nothing
// for any other text: empty, "2 9", "12 mm", "1.2.3", "1.234,5".
std::optional<double> TypedNumber(QStringView text, const QLocale& locale = QLocale());

// The reading of what the user types in the fields that take what they can of a text: the whole
// text as TypedNumber reads it; any other text gives its longest leading number, read either with
// the locale's decimal mark or with the point, whichever reads further ("12 mm" gives 12, "5,"
// gives 5), and 0 when it does not begin with one. Never reads a group separator; never throws.
double CDbl(QStringView text, const QLocale& locale = QLocale());
inline double CDbl(const QString& text, const QLocale& locale = QLocale())
{
    return CDbl(QStringView(text), locale);
}

// Format of a number with a pattern, in the locale's notation:
//   #  a digit, shown only when significant      0  a digit, always shown
//   .  the locale's decimal mark                  ,  digit grouping with the locale's separator
//   -  a minus sign, only for negative values     +  a sign, always
//   %  the value as per cent, and the sign "%"    e E  scientific notation ("0.00E+00")
//   \x and "text"  literal text; any other character is copied
//   ;  separates sections: positive;negative[;zero]. The negative section shows the magnitude
//      with only the signs it spells out.
// A single section with no sign place still shows "-" before a negative value. The value is
// rounded half away from zero on its shortest decimal text, so 2.5 gives "3" with "#" and
// 1.005 gives "1.01" with "0.00" (as the user reads the number). The decimal mark of "#.##"
// stays when there are no decimals to show ("5." for 5). Where the pattern alone would leave
// no digit before the decimal mark (0.5 with "#.##" as ".5", 0 as "."), one "0" is
// written ("0.5", "0."), so that a number text never begins with a bare separator and 0 never
// vanishes. A value that rounds to zero loses its minus sign. Values that are not finite give
// Str's words. Digits are ASCII, the minus sign is "-". An empty pattern gives Str(value).
QString Format(double value, const QString& pattern, const QLocale& locale = QLocale());

// Upper-case hexadecimal digits without prefix or leading zeros ("FF"); a negative value gives
// its 64-bit two's complement ("FFFFFFFFFFFFFFFF" for -1).
QString Hex(int64_t value);

} // namespace vk
