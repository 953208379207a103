#include "platform/text/Numbers.h"

#include "platform/text/NumberScan.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace vk {

QString Str(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0)
        return QStringLiteral("0"); // also for -0
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString Str(int64_t value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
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
    const qsizetype start = detail::skipBlanks(text, 0);
    if (const auto word = detail::scanNonFiniteWord(text, start))
        return word->value;
    if (const auto prefixed = detail::scanPrefixedInteger(text, start))
        return prefixed->value;
    return detail::scanDecimal(text, start, u'.').value;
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
