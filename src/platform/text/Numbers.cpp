#include "platform/text/Numbers.h"

#include "platform/text/NumberScan.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace vk {

qsizetype StrChars(char (&buffer)[32], double value)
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
    if (value == 0)
        return copy("0"); // also for -0
    return std::to_chars(buffer, buffer + sizeof buffer, value).ptr - buffer;
}

qsizetype StrChars(char (&buffer)[32], int64_t value)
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

// The powers of ten that a double holds exactly, as many as a short number has decimals.
constexpr double Puissances_Dix[]
    = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16 };

// A number without an exponent whose digits, as a whole number, a double holds exactly (at most
// 2^53, so at most 16 digits), and that ends the bytes, or a field of them, within 17 bytes of
// its first digit at `from`: that whole number divided by the power of ten of its decimals
// (exact as well), one correctly rounded division, which gives what from_chars gives. False for
// any other, which from_chars reads: a line longer than that mostly holds a coordinate of 17
// digits, and is not looked at twice.
bool shortDecimal(QByteArrayView bytes, qsizetype from, LeadingNumber& number)
{
    if (bytes.size() - from > 17)
        return false;
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const char* at = begin + from;
    uint64_t digits = 0;
    int count = 0;
    int decimals = 0;
    for (; at < end && isDigit(*at); ++at, ++count)
        digits = digits * 10 + static_cast<uint64_t>(*at - '0');
    if (at < end && *at == '.') {
        for (++at; at < end && isDigit(*at); ++at, ++count, ++decimals)
            digits = digits * 10 + static_cast<uint64_t>(*at - '0');
    }
    constexpr uint64_t exact = uint64_t(1) << 53;
    if (count > 16 || digits > exact || (at < end && (*at == 'e' || *at == 'E')))
        return false;
    double value = static_cast<double>(digits);
    if (decimals > 0)
        value /= Puissances_Dix[decimals];
    number.value = from > 0 ? -value : value;
    number.length = at - begin;
    return true;
}

} // namespace

std::optional<LeadingNumber> LeadingDecimal(QByteArrayView bytes)
{
    // Val reads such a number as from_chars does.
    const qsizetype digit = !bytes.isEmpty() && bytes.front() == '-' ? 1 : 0;
    if (digit >= bytes.size() || bytes[digit] < '0' || bytes[digit] > '9')
        return std::nullopt;
    // Most numbers of a drawing file are short: flags, colours, widths, counts.
    LeadingNumber number;
    if (!shortDecimal(bytes, digit, number)) {
        const auto result = std::from_chars(bytes.data(), bytes.data() + bytes.size(), number.value);
        if (result.ec != std::errc())
            return std::nullopt;
        number.length = result.ptr - bytes.data();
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
