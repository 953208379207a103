/*
 * Reads one number from a given position in a text, either UTF-16 or bytes: a decimal, a "nan" or
 * "inf" word, or an integer with an "&" prefix. Each reading is a template that sees the text only
 * through the overloads of unit and isWord, so both kinds of text follow the same rules; the
 * public functions at the end pick the instance. A result carries the value and the number of
 * units read from the starting position, sign and prefix included. No reading skips blanks by
 * itself; skipBlanks is a separate step for the caller.
 */
#include "platform/text/NumberScan.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace vk::detail {

namespace {

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Value of c as a digit of `base`, -1 when it is none.
int digitValue(char16_t u, int base)
{
    int digit = -1;
    if (u >= u'0' && u <= u'9')
        digit = u - u'0';
    else if (u >= u'a' && u <= u'z')
        digit = u - u'a' + 10;
    else if (u >= u'A' && u <= u'Z')
        digit = u - u'A' + 10;
    // A digit too large for the base counts as none, so "9" ends an octal number. The -1 of a
    // non-digit is below any base and passes through unchanged.
    return digit < base ? digit : -1;
}

// For a decimal text ("123.45e-6") that lies outside the double range: true when it is too
// large, false when it is too small.
bool exceedsDoubleRange(std::string_view text)
{
    const size_t e = text.find_first_of("eE");
    int64_t exponent = 0;
    if (e != std::string_view::npos) {
        // Reading one place past the "e" relies on the scan having taken an exponent only with a
        // digit after it; a "+" has been dropped by then.
        const bool negative = text[e + 1] == '-';
        // The cap keeps a very long exponent from overflowing: 2^40 times ten plus a digit still
        // fits 64 bits.
        for (char c : text.substr(e + (negative ? 2 : 1)))
            exponent = std::min<int64_t>(exponent * 10 + (c - '0'), int64_t(1) << 40);
        if (negative)
            exponent = -exponent;
    }
    const std::string_view mantissa = text.substr(0, e);
    const size_t point = mantissa.find('.');
    const std::string_view integer = mantissa.substr(0, point);
    const size_t firstSignificant = integer.find_first_not_of('0');
    // The power of ten of the first significant digit decides. As the value is known to be out of
    // range, its sign is enough: "123.45e400" gives 3 - 1 + 400 = 402, too large.
    if (firstSignificant != std::string_view::npos)
        return static_cast<int64_t>(integer.size() - firstSignificant) - 1 + exponent > 0;
    const std::string_view fraction = point == std::string_view::npos ? "" : mantissa.substr(point + 1);
    const size_t leadingZeros = fraction.find_first_not_of('0');
    // With no significant digit before the point, the zeros after it count down: "0.001e-400"
    // gives -2 - 1 - 400 = -403, too small.
    return -static_cast<int64_t>(leadingZeros) - 1 + exponent > 0;
}

// One code unit of the text: a UTF-16 unit, or a byte of an ASCII text.
char16_t unit(QStringView text, qsizetype i)
{
    return text[i].unicode();
}

char16_t unit(QByteArrayView text, qsizetype i)
{
    // Without the unsigned step, a byte such as 0xE9 could be sign-extended to 0xFFE9.
    return static_cast<unsigned char>(text[i]);
}

// Whether the three units from `at` spell the word, letter case ignored.
bool isWord(QStringView three, const char16_t* word)
{
    return three.compare(QStringView(word, 3), Qt::CaseInsensitive) == 0;
}

bool isWord(QByteArrayView three, const char16_t* word)
{
    for (qsizetype i = 0; i < 3; ++i) {
        const char16_t c = unit(three, i);
        // Folds only A to Z, so `word` must be given in lower case.
        if ((c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c) != word[i])
            return false;
    }
    return true;
}

template <class View> qsizetype skipBlanksIn(View text, qsizetype from)
{
    while (from < text.size() && (unit(text, from) == u' ' || unit(text, from) == u'\t'))
        ++from;
    return from;
}

template <class View> std::optional<ScannedNumber> scanNonFiniteWordIn(View text, qsizetype from)
{
    qsizetype i = from;
    bool negative = false;
    if (i < text.size() && (unit(text, i) == u'+' || unit(text, i) == u'-')) {
        negative = unit(text, i) == u'-';
        ++i;
    }
    // Makes sure of the three units that sliced and isWord go on to read.
    if (text.size() - i < 3)
        return std::nullopt;
    const View word = text.sliced(i, 3);
    const bool isNaN = isWord(word, u"nan");
    const bool isInf = isWord(word, u"inf");
    if (!isNaN && !isInf)
        return std::nullopt;
    i += 3;
    // The word must end here: "inf)" is read as infinity, while "info" and "nan_1" are no number.
    if (i < text.size() && (QChar(unit(text, i)).isLetterOrNumber() || unit(text, i) == u'_'))
        return std::nullopt;
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const double value = isNaN ? std::numeric_limits<double>::quiet_NaN() : (negative ? -infinity : infinity);
    return ScannedNumber { value, i - from };
}

template <class View> std::optional<ScannedNumber> scanPrefixedIntegerIn(View text, qsizetype from)
{
    if (from + 1 >= text.size() || unit(text, from) != u'&')
        return std::nullopt;
    const char16_t kind = QChar(unit(text, from + 1)).toLower().unicode();
    // "&h" and "&c" take hexadecimal digits, "&o" octal, "&b" binary, in either letter case; 0
    // marks any other letter.
    const int base = kind == u'h' || kind == u'c' ? 16 : kind == u'o' ? 8 : kind == u'b' ? 2 : 0;
    if (base == 0)
        return std::nullopt;
    qsizetype i = from + 2;
    uint64_t bits = 0; // digits beyond 64 bits push the leading ones out
    int digits = 0;
    // The bound is tested before the unit is read. A prefix with no digit after it still gives a
    // result: "&h" is 0 with length 2.
    for (int d; i < text.size() && (d = digitValue(unit(text, i), base)) >= 0; ++i, ++digits)
        bits = bits * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
    if (kind == u'c') {
        // The digits as written are counted, leading zeros too. "&c11223344" becomes 0x44112233:
        // the last pair moves to the top and the other three move down. Any other count keeps the
        // value as read.
        if (digits == 8) // RRGGBBAA to the colour value AARRGGBB
            bits = (bits >> 8) | ((bits & 0xFF) << 24);
        return ScannedNumber { static_cast<double>(bits), i - from };
    }
    // The 64 bits are taken as signed, so sixteen "F" digits after "&h" give -1.
    return ScannedNumber { static_cast<double>(static_cast<int64_t>(bits)), i - from };
}

template <class View> ScannedNumber scanDecimalIn(View text, qsizetype from, char16_t decimalMark)
{
    const qsizetype size = text.size();
    auto digitsFrom = [&](qsizetype at) {
        while (at < size && isDigit(unit(text, at)))
            ++at;
        return at;
    };
    qsizetype i = from;
    // The sign is kept apart and applied to the finished value, so "-0" gives negative zero.
    const bool negative = i < size && unit(text, i) == u'-';
    if (i < size && (unit(text, i) == u'+' || unit(text, i) == u'-'))
        ++i;
    const qsizetype mantissaStart = i;
    i = digitsFrom(i);
    // "5." and ".5" are both numbers, a mark alone is not.
    bool haveDigits = i > mantissaStart;
    // The decimal mark belongs to the number only with a digit on one side of it at least.
    if (i < size && unit(text, i) == decimalMark
        && (haveDigits || (i + 1 < size && isDigit(unit(text, i + 1))))) {
        i = digitsFrom(i + 1);
        haveDigits = true;
    }
    if (!haveDigits)
        return {};
    const qsizetype mantissaEnd = i;
    if (i < size && (unit(text, i) == u'e' || unit(text, i) == u'E')) {
        // The position moves on only when a digit follows the "e" and its sign. In "2em" the
        // number is "2", length 1, and "em" is left to the caller.
        qsizetype at = i + 1;
        if (at < size && (unit(text, at) == u'+' || unit(text, at) == u'-'))
            ++at;
        if (at < size && isDigit(unit(text, at)))
            i = digitsFrom(at);
    }

    // Bytes with "." as the mark are the text from_chars takes, but for a value beyond the
    // double range, which is told from the text without its "+".
    if constexpr (std::is_same_v<View, QByteArrayView>) {
        if (decimalMark == u'.') {
            double value = 0;
            const char* start = text.data() + mantissaStart;
            // On a value out of range from_chars leaves `value` as it was, so that case goes on to
            // the copy below, which can be examined as text.
            if (std::from_chars(start, text.data() + i, value).ec != std::errc::result_out_of_range)
                return { negative ? -value : value, i - from };
        }
    }

    // The characters read, as the ASCII text from_chars takes ("." as the mark, no "+").
    std::string heap;
    char stack[64];
    const qsizetype length = i - mantissaStart;
    // Up to 64 units fit the stack buffer and need no allocation; longer numbers get a string
    // resized before its data is taken.
    char* number = length <= qsizetype(sizeof stack) ? stack : (heap.resize(size_t(length)), heap.data());
    qsizetype n = 0;
    for (qsizetype at = mantissaStart; at < i; ++at) {
        const char16_t c = unit(text, at);
        // With "," as the mark, "1,5e+3" is copied as "1.5e3". The length returned still counts
        // the six units of the original.
        if (at < mantissaEnd && c == decimalMark)
            number[n++] = '.';
        else if (c != u'+')
            number[n++] = static_cast<char>(c);
    }
    double value = 0;
    const auto result = std::from_chars(number, number + n, value);
    // "1e999" becomes infinity and "1e-999" zero, so a number too large or too small still counts
    // as read, with its full length.
    if (result.ec == std::errc::result_out_of_range)
        value = exceedsDoubleRange({ number, size_t(n) }) ? std::numeric_limits<double>::infinity() : 0.0;
    return { negative ? -value : value, i - from };
}

} // namespace

qsizetype skipBlanks(QStringView text, qsizetype from)
{
    return skipBlanksIn(text, from);
}

qsizetype skipBlanks(QByteArrayView text, qsizetype from)
{
    return skipBlanksIn(text, from);
}

std::optional<ScannedNumber> scanNonFiniteWord(QStringView text, qsizetype from)
{
    return scanNonFiniteWordIn(text, from);
}

std::optional<ScannedNumber> scanNonFiniteWord(QByteArrayView text, qsizetype from)
{
    return scanNonFiniteWordIn(text, from);
}

std::optional<ScannedNumber> scanPrefixedInteger(QStringView text, qsizetype from)
{
    return scanPrefixedIntegerIn(text, from);
}

std::optional<ScannedNumber> scanPrefixedInteger(QByteArrayView text, qsizetype from)
{
    return scanPrefixedIntegerIn(text, from);
}

ScannedNumber scanDecimal(QStringView text, qsizetype from, QChar decimalMark)
{
    return scanDecimalIn(text, from, decimalMark.unicode());
}

// With "." as the mark, the bytes are normally converted where they lie; any other mark goes
// through the copy.
ScannedNumber scanDecimal(QByteArrayView text, qsizetype from, QChar decimalMark)
{
    return scanDecimalIn(text, from, decimalMark.unicode());
}

} // namespace vk::detail
