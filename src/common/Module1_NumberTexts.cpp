#include "common/Module1_NumberTexts.h"

#include "common/translation/Translation.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace Module1 {

QString rtoa(double value, int64_t decimals, bool optionalDecimals)
{
    try {
        // The pattern of the last call is kept: a command writes many numbers in one form.
        thread_local int64_t lastDecimals = -1;
        thread_local bool lastOptional = false;
        thread_local QString pattern;
        // No double shows a digit past this place (every one is a multiple of the smallest,
        // about 4.94e-324, and shows at most fifteen significant digits): places asked beyond it
        // could only be zeros, and a damaged drawing or preferences file can ask for billions.
        constexpr int64_t Places_Max = 338;
        if (!std::isfinite(value))
            return QString();
        decimals = std::min(decimals, Places_Max);
        if (decimals != lastDecimals || optionalDecimals != lastOptional || pattern.isEmpty()) {
            QString made = QStringLiteral("-#");
            if (decimals > 0)
                made += QLatin1Char('.')
                    + QString(decimals, optionalDecimals ? QLatin1Char('#') : QLatin1Char('0'));
            pattern = std::move(made);
            lastDecimals = decimals;
            lastOptional = optionalDecimals;
        }
        const QLocale locale;
        QString text = vk::Format(vk::ShownValue(value), pattern, locale);
        // Optional decimals that are all zero leave the decimal mark alone at the end.
        const QString mark = locale.decimalPoint();
        if (decimals > 0 && !mark.isEmpty() && text.endsWith(mark))
            text.chop(mark.size());
        return text;
    }
    VK_CATCH("Module1:rtoa", QString())
}

QString Str_Unite(double unit)
{
    if (unit == -1.0)
        return Translation::dc_UnitPixel();
    if (unit == -2.0)
        return Translation::dc_UnitFoot();
    if (unit == -3.0)
        return Translation::dc_UnitInch();
    if (unit == 0.001)
        return QStringLiteral("km");
    if (unit == 1.0)
        return QStringLiteral("m");
    if (unit == 100.0)
        return QStringLiteral("cm");
    if (unit == 1000.0)
        return QStringLiteral("mm");
    return QString();
}

QString Str_Edit_Unite(double unit)
{
    if (unit == -1.0)
        return Translation::dc_Editpixel();
    if (unit == -2.0 || unit == -4.0)
        return Translation::dc_Editfoot();
    if (unit == -3.0 || unit == -5.0)
        return Translation::dc_Editinch();
    if (unit == 0.001)
        return Translation::dc_Editkm();
    if (unit == 1.0)
        return Translation::dc_Editm();
    if (unit == 100.0)
        return Translation::dc_Editcm();
    if (unit == 1000.0)
        return Translation::dc_Editmm();
    return Translation::dc_Edit();
}

QString Str_Unite_Angle(int64_t angleUnit)
{
    switch (angleUnit) {
    case 1:
        return Translation::dc_radians();
    case 2:
        return Translation::dc_degres();
    case 3:
        return Translation::dc_grades();
    default:
        return QString();
    }
}

namespace {

// The end of the size that starts at `start`: digits, then a fraction only when a digit follows
// its point, as the RTF reader takes a \fs parameter. `start` itself when no digit is there.
qsizetype Fin_Taille(const QString& rtf, qsizetype start)
{
    const qsizetype n = rtf.size();
    qsizetype end = start;
    while (end < n && IsAsciiDigit(rtf.at(end)))
        ++end;
    if (end > start && end + 1 < n && rtf.at(end) == QLatin1Char('.') && IsAsciiDigit(rtf.at(end + 1))) {
        end += 2;
        while (end < n && IsAsciiDigit(rtf.at(end)))
            ++end;
    }
    return end;
}

// A size as the RTF writer writes it: the shortest decimal that reads back to the same value,
// never an exponent.
QString Texte_Taille(double halfPoints)
{
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, halfPoints, std::chars_format::fixed);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

} // namespace

QString Echelle_RTF(const QString& rtf, double factor)
{
    QString result;
    result.reserve(rtf.size());
    const qsizetype n = rtf.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = rtf.at(i);
        if (c != QLatin1Char('\\')) {
            result += c;
            ++i;
            continue;
        }
        // A backslash before anything but a letter escapes it (\\ \{ \} \'): that character is
        // text, even a backslash followed by the letters fs.
        if (i + 1 < n && !rtf.at(i + 1).isLetter()) {
            result += rtf.mid(i, 2);
            i += 2;
            continue;
        }
        qsizetype nameEnd = i + 1;
        while (nameEnd < n && rtf.at(nameEnd).isLetter() && rtf.at(nameEnd).unicode() < 128)
            ++nameEnd;
        const QStringView name = QStringView(rtf).mid(i + 1, nameEnd - i - 1);
        if (name == QLatin1String("bin")) {
            // \binN: N characters of binary data follow its delimiter; they are copied as they
            // stand, as the reader skips them.
            qsizetype k = nameEnd;
            while (k < n && IsAsciiDigit(rtf.at(k)))
                ++k;
            const qsizetype count = std::min<qsizetype>(rtf.mid(nameEnd, k - nameEnd).toLongLong(), n);
            if (k < n && rtf.at(k) == QLatin1Char(' '))
                ++k;
            const qsizetype stop = std::min<qsizetype>(n, k + std::max<qsizetype>(count, 0));
            result += QStringView(rtf).mid(i, stop - i);
            i = stop;
            continue;
        }
        const bool sizeWord = name == QLatin1String("fs");
        const qsizetype start = i + 3;
        const qsizetype end = sizeWord ? Fin_Taille(rtf, start) : start;
        const double scaled = rtf.mid(start, end - start).toDouble() * factor;
        if (end == start || !std::isfinite(scaled)) {
            // Another control word, or a size that cannot be scaled: copied as it stands.
            result += c;
            ++i;
            continue;
        }
        result += QStringLiteral("\\fs") + Texte_Taille(scaled);
        // A new size followed by a point and a digit would read them as its own fraction: a
        // blank, which ends the control word, keeps them apart.
        if (end < n && (rtf.at(end) == QLatin1Char('.') || IsAsciiDigit(rtf.at(end))))
            result += QLatin1Char(' ');
        i = end;
    }
    return result;
}

} // namespace Module1
