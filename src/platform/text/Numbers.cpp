#include "platform/text/Numbers.h"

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

// The powers of ten that a double holds exactly (5^22 is below 2^53), as many as a number line
// has decimals.
constexpr double Puissances_Dix[] = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12,
    1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22 };

// The powers of five up to 5^19, each shifted to fill 64 bits, with the reciprocal that divides
// by it through multiplications (Möller and Granlund, "Improved division by invariant integers":
// floor((2^128 - 1) / divisor) - 2^64) and the bits it was shifted by.
struct Cinq_Normalise {
    uint64_t diviseur = 0;
    uint64_t inverse = 0;
    int decalage = 0;
};
constexpr std::array<Cinq_Normalise, 20> Puissances_Cinq = [] {
    std::array<Cinq_Normalise, 20> table {};
    uint64_t power = 1;
    for (Cinq_Normalise& entry : table) {
        entry.decalage = std::countl_zero(power);
        entry.diviseur = power << entry.decalage;
        const unsigned __int128 all = ~static_cast<unsigned __int128>(0);
        entry.inverse
            = static_cast<uint64_t>(all / entry.diviseur - (static_cast<unsigned __int128>(1) << 64));
        power *= 5;
    }
    return table;
}();

// The whole number `digits` (not 0) divided by 10^decimals (at most 19), rounded once, in whole
// numbers: 10^d is 5^d times 2^d, and the division by 5^d is exact. The digits shifted to
// fill 64 bits, times 2^62, divided by the shifted 5^d give a quotient of 62 or 63 bits and a
// remainder; the remainder's not being 0 is kept in the quotient's lowest bit, nine bits below
// the last one a double keeps, so that the one rounding of the conversion to a double is that of
// the exact quotient. The powers of two are then put back exactly.
double quotientEntier(uint64_t digits, int decimals)
{
    const Cinq_Normalise& five = Puissances_Cinq[static_cast<size_t>(decimals)];
    const int lead = std::countl_zero(digits);
    const uint64_t shifted = digits << lead;
    const uint64_t high = shifted >> 2; // below the divisor, whose top bit is set
    const uint64_t low = shifted << 62;
    const unsigned __int128 product = static_cast<unsigned __int128>(five.inverse) * high
        + ((static_cast<unsigned __int128>(high) << 64) | low);
    uint64_t quotient = static_cast<uint64_t>(product >> 64) + 1;
    uint64_t remainder = low - quotient * five.diviseur;
    // A correction taken for many quotients and not for others: made without a branch.
    const uint64_t over = 0 - static_cast<uint64_t>(remainder > static_cast<uint64_t>(product));
    quotient += over;
    remainder += over & five.diviseur;
    if (remainder >= five.diviseur) {
        quotient += 1;
        remainder -= five.diviseur;
    }
    quotient |= remainder != 0 ? 1 : 0;
    // digits * 2^(lead + 62 - decalage) / 5^decimals, below 2^63; times 2^-k, k from -1 to 125.
    const int k = lead + 62 - five.decalage + decimals;
    return static_cast<double>(static_cast<int64_t>(quotient))
        * std::bit_cast<double>(static_cast<uint64_t>(1023 - k) << 52);
}

// The whole number `digits` divided by 10^decimals, rounded once to the nearest double as
// from_chars rounds the decimal text; false when that cannot be told without from_chars.
// - Whole numbers up to 2^53 and at most 16 decimals: both exact doubles, one correctly rounded
//   division.
// - Longer ones (a coordinate of 17 digits, half of a file's coordinates): divided in whole
//   numbers (quotientEntier). The processor's extended format would divide them in fewer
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
        value /= Puissances_Dix[decimals];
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
    if (decimals >= static_cast<int>(Puissances_Cinq.size()))
        return false;
    if (digits == 0) {
        value = 0;
        return true;
    }
    value = quotientEntier(digits, decimals);
    return true;
}

// Whether the eight bytes (in memory order, the first in the low byte) are all digits.
bool huitChiffres(uint64_t bytes)
{
    return ((bytes & 0xF0F0F0F0F0F0F0F0) | (((bytes + 0x0606060606060606) & 0xF0F0F0F0F0F0F0F0) >> 4))
        == 0x3333333333333333;
}

// The whole number that eight digits write, the first in the low byte: pairs, then fours, then
// the eight, each step a multiplication of all the lanes at once.
uint64_t valeurHuitChiffres(uint64_t bytes)
{
    bytes -= 0x3030303030303030;
    bytes = bytes * 10 + (bytes >> 8);
    return (((bytes & 0x000000FF000000FF) * (100 + (1000000ULL << 32)))
               + (((bytes >> 16) & 0x000000FF000000FF) * (1 + (10000ULL << 32))))
        >> 32;
}

// The eight bytes from `at`, the first in the low byte.
uint64_t huitOctets(const char* at)
{
    uint64_t bytes = 0;
    std::memcpy(&bytes, at, sizeof bytes);
    return bytes;
}

// The high bit of each of the eight bytes that is not a digit: a byte is a digit when, less
// '0', it is below 10, so that its high bit and that of its sum with 0x76 (taken without that
// bit, so that no byte carries into the next) are clear.
uint64_t autresQueChiffres(uint64_t bytes)
{
    const uint64_t t = bytes ^ 0x3030303030303030;
    return (t | ((t & 0x7F7F7F7F7F7F7F7F) + 0x7676767676767676)) & 0x8080808080808080;
}

constexpr uint64_t Dix_Entiers[] = { 1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000 };

// A coordinate as a file's line holds it, the bytes from its first digit at `from` to their end
// (9 to 20 of them): one to seven digits, the decimal point and the decimals, 19 digits at
// most. It is read without a loop over its bytes: its first eight digits are the whole part
// from the first eight bytes and the decimals after it from the eight bytes after the first
// (the point left out); the digits after those are the next eight bytes and the end of the
// eight bytes that end the line. The whole number and the count of decimals are those of the
// digit-by-digit reading (see decimalCourt); false for any other text (a first byte that is not
// a digit, too many digits before the point, any other byte), which that reading takes.
[[gnu::always_inline]] inline bool coordonneeEntiere(
    QByteArrayView bytes, qsizetype from, uint64_t& digits, int& decimals)
{
    const char* const first = bytes.data() + from;
    const char* const end = bytes.data() + bytes.size();
    const int length = static_cast<int>(end - first);
    const uint64_t head = huitOctets(first);
    const int whole = std::countr_zero(autresQueChiffres(head)) / 8;
    if (whole == 0 || whole == 8 || static_cast<char>(head >> (8 * whole)) != '.')
        return false;
    const uint64_t avant = (uint64_t(1) << (8 * whole)) - 1;
    const uint64_t huit = (head & avant) | (huitOctets(first + 1) & ~avant);
    uint64_t autres = autresQueChiffres(huit);
    uint64_t value = valeurHuitChiffres(huit);
    int rest = length - 9; // the digits after the first eight
    if (rest > 8) {
        const uint64_t next = huitOctets(first + 9);
        autres |= autresQueChiffres(next);
        value = value * 100000000 + valeurHuitChiffres(next);
        rest -= 8;
    }
    if (rest > 0) {
        // The end of the eight bytes that end the line; the bytes before it count as the digit 0.
        const uint64_t garde = (uint64_t(1) << (8 * (8 - rest))) - 1;
        const uint64_t tail = (huitOctets(end - 8) & ~garde) | (0x3030303030303030 & garde);
        autres |= autresQueChiffres(tail);
        value = value * Dix_Entiers[rest] + valeurHuitChiffres(tail);
    }
    if (autres != 0)
        return false;
    digits = value;
    decimals = length - whole - 1;
    return true;
}

// A number without an exponent of at most 19 digits from its first digit at `from`, read into a
// whole number (a coordinate that ends the bytes at once, see coordonneeEntiere; otherwise digit
// by digit, the decimals eight at a time) and divided once (see quotientExact); false for any
// other (an exponent, more digits), which from_chars reads.
bool decimalCourt(QByteArrayView bytes, qsizetype from, LeadingNumber& number)
{
    const qsizetype length = bytes.size() - from;
    if (std::endian::native == std::endian::little && length >= 9 && length <= 20) {
        uint64_t digits = 0;
        int decimals = 0;
        double value = 0;
        if (coordonneeEntiere(bytes, from, digits, decimals) && quotientExact(digits, decimals, value)) {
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
                if (!huitChiffres(eight))
                    break;
                digits = digits * 100000000 + valeurHuitChiffres(eight);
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

// Any other line: LeadingDecimal's number, when it takes the whole line.
[[gnu::noinline]] bool ligneDeNombre(QByteArrayView line, double& value)
{
    const auto number = LeadingDecimal(line);
    if (!number || number->length != line.size())
        return false;
    value = number->value;
    return true;
}

// A count or an angle of whole degrees: a line of one to eight digits after the sign, if any.
[[gnu::noinline]] bool ligneCourte(QByteArrayView line, qsizetype from, double& value)
{
    uint64_t whole = 0;
    for (const char c : line.sliced(from)) {
        const unsigned d = static_cast<unsigned char>(c) - unsigned('0');
        if (d > 9)
            return ligneDeNombre(line, value);
        whole = whole * 10 + d;
    }
    if (line.size() == from)
        return ligneDeNombre(line, value);
    value = from > 0 ? -static_cast<double>(whole) : static_cast<double>(whole);
    return true;
}

} // namespace

bool NumberLine(QByteArrayView line, double& value)
{
    // A coordinate, or a count or an angle of a few digits, is read at once, without the steps
    // of a reading that stops where the number does; every other line goes to a reading of its
    // own, out of the usual coordinate's way.
    const qsizetype digit = !line.isEmpty() && line.front() == '-' ? 1 : 0;
    const qsizetype length = line.size() - digit;
    if (length <= 8)
        return ligneCourte(line, digit, value);
    uint64_t digits = 0;
    int decimals = 0;
    if (std::endian::native != std::endian::little || length > 20
        || !coordonneeEntiere(line, digit, digits, decimals))
        return ligneDeNombre(line, value);
    // At most 19 digits and 18 decimals: either road of quotientExact, taken without a call (half
    // of a file's coordinates take each).
    if (digits <= (uint64_t(1) << 53))
        value = static_cast<double>(digits) / Puissances_Dix[decimals];
    else
        value = quotientEntier(digits, decimals);
    if (digit > 0)
        value = -value;
    return true;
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

double CDbl(QStringView text, const QLocale& locale)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    bool ok = false;
    const double whole = locale.toDouble(trimmed, &ok);
    if (ok)
        return whole;

    if (const auto word = detail::scanNonFiniteWord(trimmed, 0))
        return word->value;
    const QString mark = locale.decimalPoint();
    const QChar decimalMark = mark.size() == 1 ? mark.front() : QChar(u'.');
    const detail::ScannedNumber local = detail::scanDecimal(trimmed, 0, decimalMark);
    const detail::ScannedNumber plain = detail::scanDecimal(trimmed, 0, u'.');
    return plain.length > local.length ? plain.value : local.value;
}

} // namespace vk
