#include "platform/text/Numbers.h"

#include "platform/text/NumberLines.h"
#include "platform/text/NumberScan.h"
#include "platform/text/NumberShortest.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace vk {

qsizetype detail::StrCharsOffRoad(char (&buffer)[32], double value)
{
    const auto copy = [&buffer](const char* word) {
        const size_t length = std::strlen(word);
        std::memcpy(buffer, word, length);
        return qsizetype(length);
    };
    if (std::isnan(value))
        return copy("NaN");
    if (std::isinf(value))
        return copy(value > 0 ? "INF" : "-INF");
    return std::to_chars(buffer, buffer + sizeof buffer, value).ptr - buffer;
}

qsizetype detail::StrCharsOffRoad(char (&buffer)[32], int64_t value)
{
    return std::to_chars(buffer, buffer + sizeof buffer, value).ptr - buffer;
}

namespace {

template <class Number> QString strOf(Number value)
{
    char buffer[32];
    return QString::fromLatin1(buffer, StrChars(buffer, value));
}

template <class Number> void appendStrOf(QByteArray& bytes, Number value)
{
    char buffer[32];
    bytes.append(buffer, StrChars(buffer, value));
}

bool isAscii(QByteArrayView bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

template <class View> double valOf(View text)
{
    const qsizetype start = detail::skipBlanks(text, 0);
    if (const auto word = detail::scanNonFiniteWord(text, start))
        return word->value;
    if (const auto prefixed = detail::scanPrefixedInteger(text, start))
        return prefixed->value;
    return detail::scanDecimal(text, start, u'.').value;
}

} // namespace

QString Str(double value)
{
    return strOf(value);
}

QString Str(int64_t value)
{
    return strOf(value);
}

void AppendStr(QByteArray& bytes, double value)
{
    appendStrOf(bytes, value);
}

void AppendStr(QByteArray& bytes, int64_t value)
{
    appendStrOf(bytes, value);
}

QString Hex(int64_t value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<uint64_t>(value), 16);
    return QString::fromLatin1(buffer, result.ptr - buffer).toUpper();
}

int64_t ToInteger(double value)
{
    return std::isfinite(value) && std::abs(value) < 1e15 ? static_cast<int64_t>(std::trunc(value)) : 0;
}

double Val(QStringView text)
{
    return valOf(text);
}

namespace {

// The whole number `digits` divided by 10^decimals, rounded once to the nearest double as
// from_chars rounds the decimal text; false when that cannot be told without from_chars.
// - Whole numbers up to 2^53 and at most 16 decimals: both exact doubles, one correctly rounded
//   division.
// - Longer ones (a coordinate of 17 digits, half of a file's coordinates): divided in whole
//   numbers (WholeQuotient). The processor's extended format would divide them in fewer
//   instructions, but its operands and its result pass through memory and its division is slow:
//   the whole-number road takes about half the time where the next step waits for the quotient,
//   and a fifth less where it does not.
bool quotientLong(uint64_t digits, int decimals, double& value);

// The first of those cases alone: false for the others.
inline bool quotientCourt(uint64_t digits, int decimals, double& value)
{
    constexpr uint64_t exact = uint64_t(1) << 53;
    if (digits > exact || decimals > 16)
        return false;
    value = static_cast<double>(digits);
    if (decimals > 0)
        value /= detail::kPowersOfTen[decimals];
    return true;
}

inline bool quotientExact(uint64_t digits, int decimals, double& value)
{
    return quotientCourt(digits, decimals, value) || quotientLong(digits, decimals, value);
}

// The quotients of quotientExact that one division of doubles cannot give, kept out of the
// callers' way.
[[gnu::noinline]] bool quotientLong(uint64_t digits, int decimals, double& value)
{
    if (decimals >= static_cast<int>(detail::kPowersOfFive.size()))
        return false;
    if (digits == 0) {
        value = 0;
        return true;
    }
    value = detail::WholeQuotient(digits, decimals);
    return true;
}

// A number without an exponent of at most 19 digits from its first digit at `from`, read into a
// whole number (a coordinate that ends the bytes at once, see CoordinateDigits; otherwise digit
// by digit, the decimals eight at a time) and divided once (see quotientExact); false for any
// other (an exponent, more digits), which from_chars reads.
bool decimalCourt(QByteArrayView bytes, qsizetype from, LeadingNumber& number)
{
    const qsizetype length = bytes.size() - from;
    if (std::endian::native == std::endian::little && length >= 9 && length <= 20) {
        uint64_t digits = 0;
        int decimals = 0;
        double value = 0;
        if (detail::CoordinateDigits(bytes, from, digits, decimals) && quotientExact(digits, decimals, value)) {
            number.value = from > 0 ? -value : value;
            number.length = bytes.size();
            return true;
        }
    }
    const char* const begin = bytes.data();
    const char* const end = begin + std::min<qsizetype>(bytes.size(), from + 21);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const char* at = begin + from;
    uint64_t digits = 0;
    int count = 0;
    int decimals = 0;
    for (; at < end && isDigit(*at); ++at, ++count)
        digits = digits * 10 + static_cast<uint64_t>(*at - '0');
    if (at < end && *at == '.') {
        const char* const first = ++at;
        if constexpr (std::endian::native == std::endian::little) {
            for (uint64_t eight = 0; end - at >= 8; at += 8) {
                std::memcpy(&eight, at, sizeof eight);
                if (!detail::AreEightDigits(eight))
                    break;
                digits = digits * 100000000 + detail::EightDigitsValue(eight);
            }
        }
        for (; at < end && isDigit(*at); ++at)
            digits = digits * 10 + static_cast<uint64_t>(*at - '0');
        decimals = static_cast<int>(at - first);
        count += decimals;
    }
    // Reading stopped at the limit: the number may go on, with more digits than are kept.
    if (at == end && end != begin + bytes.size())
        return false;
    if (count > 19 || (at < end && (*at == 'e' || *at == 'E')))
        return false;
    double value = 0;
    if (!quotientExact(digits, decimals, value))
        return false;
    number.value = from > 0 ? -value : value;
    number.length = at - begin;
    return true;
}

} // namespace

// Any other line: LeadingDecimal's number, when it takes the whole line.
[[gnu::noinline]] bool detail::OtherNumberLine(QByteArrayView line, double& value)
{
    const auto number = LeadingDecimal(line);
    if (!number || number->length != line.size())
        return false;
    value = number->value;
    return true;
}

[[gnu::noinline]] bool detail::ShortNumberLine(QByteArrayView line, qsizetype from, double& value)
{
    uint64_t whole = 0;
    for (const char c : line.sliced(from)) {
        const unsigned d = static_cast<unsigned char>(c) - unsigned('0');
        if (d > 9)
            return OtherNumberLine(line, value);
        whole = whole * 10 + d;
    }
    if (line.size() == from)
        return OtherNumberLine(line, value);
    value = from > 0 ? -static_cast<double>(whole) : static_cast<double>(whole);
    return true;
}

bool NumberLine(QByteArrayView line, double& value)
{
    return ReadNumberLine(line, value);
}

std::optional<LeadingNumber> LeadingDecimal(QByteArrayView bytes)
{
    // Val reads such a number as from_chars does. The result is filled where it is returned: a
    // copy of it through the stack would wait for each of its fields in turn.
    std::optional<LeadingNumber> number;
    const qsizetype digit = !bytes.isEmpty() && bytes.front() == '-' ? 1 : 0;
    if (digit >= bytes.size() || bytes[digit] < '0' || bytes[digit] > '9')
        return number;
    number.emplace();
    // Most numbers of a drawing file are flags, colours, widths, counts and coordinates.
    if (!decimalCourt(bytes, digit, *number)) {
        const auto result = std::from_chars(bytes.data(), bytes.data() + bytes.size(), number->value);
        if (result.ec != std::errc())
            number.reset();
        else
            number->length = result.ptr - bytes.data();
    }
    return number;
}

double ValUtf8(QByteArrayView bytes)
{
    if (const auto number = LeadingDecimal(bytes))
        return number->value;
    // Beyond ASCII, letters and blanks are the decoded text's: that rare line is decoded.
    if (!isAscii(bytes))
        return Val(QString::fromUtf8(bytes));
    return valOf(bytes);
}

namespace {

// The locale's decimal mark when it is one character, else the point.
QChar DecimalMarkOf(const QLocale& locale)
{
    const QString mark = locale.decimalPoint();
    return mark.size() == 1 ? mark.front() : QChar(u'.');
}

} // namespace

std::optional<double> TypedNumber(QStringView text, const QLocale& locale)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (const auto word = detail::scanNonFiniteWord(trimmed, 0); word && word->length == trimmed.size())
        return word->value;
    for (const QChar mark : { DecimalMarkOf(locale), QChar(u'.') }) {
        const detail::ScannedNumber number = detail::scanDecimal(trimmed, 0, mark);
        if (number.length == trimmed.size())
            return number.value;
    }
    return std::nullopt;
}

double CDbl(QStringView text, const QLocale& locale)
{
    if (const std::optional<double> whole = TypedNumber(text, locale))
        return *whole;
    const QStringView trimmed = text.trimmed();
    if (const auto word = detail::scanNonFiniteWord(trimmed, 0))
        return word->value;
    const detail::ScannedNumber local = detail::scanDecimal(trimmed, 0, DecimalMarkOf(locale));
    const detail::ScannedNumber plain = detail::scanDecimal(trimmed, 0, u'.');
    return plain.length > local.length ? plain.value : local.value;
}

} // namespace vk
