// Format and DisplayStr: numbers as a person reads them (see Numbers.h). Both start from the
// same digits: the value's decimal text at 15 significant digits.

#include "platform/text/Numbers.h"

#include <QList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace vk {

namespace {

// A magnitude as decimal digits: value = 0.d1d2d3... x 10^pointPos, so pointPos digits stand
// before the decimal point. No digits means zero.
struct Decimal {
    std::string digits;
    int pointPos = 0;
};

// The significant digits a person sees of a double: those it holds reliably. Its 16th and 17th
// digits are the float noise of computed values (0.1 + 0.2 is 0.30000000000000004).
constexpr int Shown_Digits = 15;

// A finite magnitude in scientific notation: its shortest text, or with `significant` digits.
qsizetype scientificChars(char (&buffer)[40], double magnitude, int significant)
{
    const auto result = significant > 0
        ? std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, significant - 1)
        : std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    return result.ptr - buffer;
}

// The decimal text of a finite magnitude without trailing zeros: the shortest one, or the one
// at `significant` digits.
Decimal decimalOf(double magnitude, int significant = 0)
{
    Decimal d;
    if (magnitude == 0)
        return d;
    char buffer[40];
    const char* end = buffer + scientificChars(buffer, magnitude, significant);
    const char* p = buffer;
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.')
            d.digits += *p;
    }
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+'), end, exponent);
    d.pointPos = exponent + 1;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero.
void roundToDigits(Decimal& d, int keep)
{
    if (keep >= static_cast<int>(d.digits.size()))
        return;
    const bool up = keep >= 0 && d.digits[keep] >= '5';
    d.digits.resize(std::max(keep, 0));
    if (!up) {
        if (d.digits.empty())
            d.pointPos = 0;
    } else {
        int i = keep - 1;
        for (; i >= 0 && d.digits[i] == '9'; --i)
            d.digits.pop_back();
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.assign(1, '1');
            ++d.pointPos;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
}

// Digit `index` of the digit string of d counted from the decimal point: 0 is the first
// digit after it, -1 the last before it.
char digitAt(const Decimal& d, int index)
{
    const int position = d.pointPos + index;
    return position >= 0 && position < static_cast<int>(d.digits.size()) ? d.digits[position] : '0';
}

// A whole number's digits with leading zeros up to `width` digits.
QString zeroPadded(int value, qsizetype width)
{
    const QString digits = QString::number(value);
    return QString(std::max<qsizetype>(0, width - digits.size()), u'0') + digits;
}

enum class TokenKind { Literal, Minus, Plus, DigitZero, DigitHash, Point, Percent, Exponent };

struct Token {
    TokenKind kind = TokenKind::Literal;
    QString text = {}; // a literal's text; for the exponent its letter
    bool fraction = false; // a digit place after the decimal point
    bool exponentPlus = false;
    int exponentDigits = 0;
};

struct Section {
    QList<Token> tokens;
    bool grouping = false;
    bool percent = false;
    bool scientific = false;
    bool hasSign = false;
    bool hasPoint = false;
    int integerPlaces = 0;
    int integerRequired = 0; // places from the first "0" to the decimal point
    int fractionPlaces = 0;
    int fractionRequired = 0; // places up to the last "0" after the decimal point
};

QList<QString> splitSections(const QString& pattern)
{
    QList<QString> sections { QString() };
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u';' && !quoted) {
            sections.append(QString());
            continue;
        }
        sections.last() += c;
        if (c == u'"')
            quoted = !quoted;
        else if (c == u'\\' && !quoted && i + 1 < pattern.size())
            sections.last() += pattern.at(++i);
    }
    return sections;
}

Section parseSection(const QString& text)
{
    Section s;
    bool afterPoint = false;
    bool seenZero = false;
    auto literal = [&](QString t) {
        if (!s.tokens.isEmpty() && s.tokens.last().kind == TokenKind::Literal)
            s.tokens.last().text += t;
        else
            s.tokens.append({ TokenKind::Literal, std::move(t) });
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        if (c == u'\\' && i + 1 < text.size()) {
            literal(QString(text.at(++i)));
        } else if (c == u'"') {
            const qsizetype close = text.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? text.size() : close;
            literal(text.sliced(i + 1, end - i - 1));
            i = end;
        } else if (c == u'0' || c == u'#') {
            s.tokens.append({ c == u'0' ? TokenKind::DigitZero : TokenKind::DigitHash, {}, afterPoint });
            if (afterPoint) {
                ++s.fractionPlaces;
                if (c == u'0')
                    s.fractionRequired = s.fractionPlaces;
            } else {
                ++s.integerPlaces;
                seenZero = seenZero || c == u'0';
                s.integerRequired += seenZero ? 1 : 0;
            }
        } else if (c == u'.' && !afterPoint && !s.scientific) {
            s.tokens.append({ TokenKind::Point });
            s.hasPoint = afterPoint = true;
        } else if (c == u',' && !afterPoint) {
            s.grouping = true;
        } else if (c == u'-' || c == u'+') {
            s.tokens.append({ c == u'-' ? TokenKind::Minus : TokenKind::Plus });
            s.hasSign = true;
        } else if (c == u'%') {
            s.tokens.append({ TokenKind::Percent });
            s.percent = true;
        } else if ((c == u'e' || c == u'E') && !s.scientific
            && (next == u'+' || next == u'-' || next == u'0' || next == u'#')) {
            Token exponent { TokenKind::Exponent, QString(c) };
            qsizetype at = i + 1;
            if (text.at(at) == u'+' || text.at(at) == u'-')
                exponent.exponentPlus = text.at(at++) == u'+';
            for (; at < text.size() && (text.at(at) == u'0' || text.at(at) == u'#'); ++at)
                exponent.exponentDigits += text.at(at) == u'0' ? 1 : 0;
            s.tokens.append(exponent);
            s.scientific = true;
            afterPoint = true; // digit places after the exponent are its own
            i = at - 1;
        } else {
            literal(QString(c));
        }
    }
    return s;
}

// The magnitude rounded as the section shows it, with the exponent of scientific notation.
struct Rounded {
    Decimal digits;
    int exponent = 0;
};

// The pattern's sections, read once for a pattern used again and again (a command writing many
// numbers in the same form): the last pattern read is kept.
const QList<Section>& sectionsOf(const QString& pattern)
{
    thread_local QString lastPattern;
    thread_local QList<Section> lastSections;
    if (lastSections.isEmpty() || lastPattern != pattern) {
        QList<Section> sections;
        for (const QString& text : splitSections(pattern))
            sections.append(parseSection(text));
        lastSections = std::move(sections);
        lastPattern = pattern;
    }
    return lastSections;
}

Rounded roundFor(const Section& s, double magnitude)
{
    if (s.percent) // a per cent beyond the double range shows as the largest double
        magnitude = std::min(magnitude * 100, std::numeric_limits<double>::max());
    Rounded r { decimalOf(magnitude) };
    if (!s.scientific) {
        roundToDigits(r.digits, r.digits.pointPos + s.fractionPlaces);
        return r;
    }
    if (r.digits.digits.empty())
        return r;
    const int mantissaDigits = std::max(1, s.integerPlaces);
    roundToDigits(r.digits, mantissaDigits + s.fractionPlaces);
    r.exponent = r.digits.pointPos - mantissaDigits;
    r.digits.pointPos = mantissaDigits;
    return r;
}

QString integerText(const Section& s, const Decimal& d, const QLocale& locale)
{
    QString digits;
    const int count = std::max({ d.pointPos, s.integerRequired, 0 });
    for (int i = -count; i < 0; ++i)
        digits += QChar(u'0' + (digitAt(d, i) - '0'));
    if (digits.isEmpty() && s.integerPlaces > 0)
        digits = QStringLiteral("0");
    if (!s.grouping || digits.size() <= 3)
        return digits;
    const QString separator = locale.groupSeparator();
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += separator;
        grouped += digits.at(i);
    }
    return grouped;
}

QString render(const Section& s, const Rounded& r, bool negative, bool automaticSign, const QLocale& locale)
{
    const QString integer = integerText(s, r.digits, locale);
    int fractionShown = s.fractionRequired;
    for (int i = s.fractionPlaces - 1; i >= fractionShown; --i) {
        if (digitAt(r.digits, i) != '0') {
            fractionShown = i + 1;
            break;
        }
    }

    // Integer digits fill the places from the right; the leftmost place takes the rest.
    int integerPlacesLeft = s.integerPlaces;
    qsizetype integerTaken = 0;
    auto takeIntegerChars = [&]() -> QString {
        const qsizetype remaining = integer.size() - integerTaken;
        const qsizetype count = --integerPlacesLeft == 0 ? remaining : std::min<qsizetype>(1, remaining);
        integerTaken += count;
        return integer.sliced(remaining - count, count);
    };
    QList<QString> pieces(s.tokens.size());
    for (qsizetype t = s.tokens.size() - 1; t >= 0; --t) {
        const Token& token = s.tokens.at(t);
        if ((token.kind == TokenKind::DigitZero || token.kind == TokenKind::DigitHash) && !token.fraction)
            pieces[t] = takeIntegerChars();
    }

    QString out = automaticSign && negative ? QStringLiteral("-") : QString();
    int fractionIndex = 0;
    for (qsizetype t = 0; t < s.tokens.size(); ++t) {
        const Token& token = s.tokens.at(t);
        switch (token.kind) {
        case TokenKind::Literal:
            out += token.text;
            break;
        case TokenKind::Minus:
            out += negative ? QStringLiteral("-") : QString();
            break;
        case TokenKind::Plus:
            out += negative ? u'-' : u'+';
            break;
        case TokenKind::DigitZero:
        case TokenKind::DigitHash:
            if (!token.fraction) {
                out += pieces.at(t);
            } else {
                if (fractionIndex < fractionShown)
                    out += QChar(u'0' + (digitAt(r.digits, fractionIndex) - '0'));
                ++fractionIndex;
            }
            break;
        case TokenKind::Point:
            if (s.integerPlaces == 0)
                out += integer; // a pattern without integer places still shows them
            out += locale.decimalPoint();
            break;
        case TokenKind::Percent:
            out += u'%';
            break;
        case TokenKind::Exponent: {
            out += token.text;
            if (r.exponent < 0)
                out += u'-';
            else if (token.exponentPlus)
                out += u'+';
            out += zeroPadded(std::abs(r.exponent), token.exponentDigits);
            break;
        }
        }
    }
    return out;
}

// The plain text of a magnitude's digits, or its mantissa and exponent as Str writes them
// ("1.5e+20", "1e-07") outside the ordinary magnitudes.
QString displayText(const Decimal& d, const QString& mark)
{
    const auto digits = [&d](int from, int to) {
        return QString::fromLatin1(d.digits.data() + from, to - from);
    };
    const int size = static_cast<int>(d.digits.size());
    const int exponent = d.pointPos - 1; // the magnitude is d1.d2d3... x 10^exponent
    if (exponent < -6 || exponent >= 15) {
        QString text = digits(0, 1);
        if (size > 1)
            text += mark + digits(1, size);
        text += exponent < 0 ? QStringLiteral("e-") : QStringLiteral("e+");
        return text + zeroPadded(std::abs(exponent), 2);
    }
    if (d.pointPos <= 0)
        return QStringLiteral("0") + mark + QString(-d.pointPos, u'0') + digits(0, size);
    if (d.pointPos >= size)
        return digits(0, size) + QString(d.pointPos - size, u'0');
    return digits(0, d.pointPos) + mark + digits(d.pointPos, size);
}

} // namespace

QString DisplayStr(double value)
{
    return DisplayStr(value, QLocale::c());
}

QString DisplayStr(double value, const QLocale& locale)
{
    if (!std::isfinite(value))
        return QString();
    const Decimal d = decimalOf(std::abs(value), Shown_Digits);
    if (d.digits.empty())
        return QStringLiteral("0"); // also for -0
    return (value < 0 ? QStringLiteral("-") : QString()) + displayText(d, locale.decimalPoint());
}

double ShownValue(double value)
{
    if (!std::isfinite(value) || value == 0)
        return value;
    char buffer[40];
    const qsizetype length = scientificChars(buffer, value, Shown_Digits);
    double shown = value;
    const auto result = std::from_chars(buffer, buffer + length, shown);
    return result.ec == std::errc() ? shown : value;
}

QString Format(double value, const QString& pattern, const QLocale& locale)
{
    if (!std::isfinite(value) || pattern.isEmpty())
        return Str(value);
    const QList<Section>& sections = sectionsOf(pattern);

    const bool negative = value < 0;
    const double magnitude = std::abs(value);
    qsizetype chosen = negative && sections.size() > 1 ? 1 : 0;
    Rounded rounded = roundFor(sections.at(chosen), magnitude);
    const bool roundsToZero = rounded.digits.digits.empty();
    if (roundsToZero && (sections.size() > 2 || chosen == 1)) {
        // A value that shows as zero takes the zero section, or else the positive one.
        chosen = sections.size() > 2 ? 2 : 0;
        rounded = roundFor(sections.at(chosen), 0);
    }
    const bool showNegative = negative && !roundsToZero;
    const Section& section = sections.at(chosen);
    // Only a lone section without a sign place gets the minus sign in front; a negative
    // section spells out its own signs.
    const bool automaticSign = sections.size() == 1 && !section.hasSign;
    return render(section, rounded, showNegative, automaticSign, locale);
}

} // namespace vk
