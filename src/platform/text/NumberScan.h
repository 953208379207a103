#pragma once

// The scanners behind Val and CDbl: each reads one kind of number at the start of a text
// position and says how many characters it took.

#include <QByteArrayView>
#include <QStringView>

#include <optional>

namespace vk::detail {

struct ScannedNumber {
    double value = 0;
    qsizetype length = 0; // characters read; 0 when there was no number
};

// Each scanner reads a text, or the bytes of an ASCII text as the same characters.

// Position of the first character from `from` on that is neither a blank nor a tab.
qsizetype skipBlanks(QStringView text, qsizetype from);
qsizetype skipBlanks(QByteArrayView text, qsizetype from);

// An optional sign and one of the words NaN and INF (any letter case), not followed by a
// letter, digit or underscore.
std::optional<ScannedNumber> scanNonFiniteWord(QStringView text, qsizetype from);
std::optional<ScannedNumber> scanNonFiniteWord(QByteArrayView text, qsizetype from);

// "&h" hexadecimal, "&o" octal, "&b" binary and "&c" colour numbers (see Val).
std::optional<ScannedNumber> scanPrefixedInteger(QStringView text, qsizetype from);
std::optional<ScannedNumber> scanPrefixedInteger(QByteArrayView text, qsizetype from);

// An optional sign, digits with at most one decimal mark, and an optional exponent. The value
// is the double nearest to the decimal text; beyond the double range it is an infinity or 0.
ScannedNumber scanDecimal(QStringView text, qsizetype from, QChar decimalMark);
ScannedNumber scanDecimal(QByteArrayView text, qsizetype from, QChar decimalMark);

} // namespace vk::detail
