// The code scan works through the text once. The text is held as what has been read (the
// result, on the left) and what is still to read (a stack, its next character on top): a code is
// a backslash at the end of the result followed by a code letter on top of the stack; its value
// runs to the next ";" of what is still to read, and its replacement goes back on top of the
// stack, so it is read again like text that stood there. That is the scan that restarts after
// each code, without restarting: the characters before the code held no code and stay as they
// are.

#include "dxf/import/entities/DXF_MText_Format.h"

#include "common/Module1_MacText.h"
#include "dxf/import/DXF_Readers.h"
#include "platform/text/Numbers.h"

#include <cmath>
#include <vector>

namespace DXF_Module {

namespace {

bool startsWithLetter(const QString& field, QChar letter)
{
    return !field.isEmpty() && field.front().toLower() == letter;
}

void applyFont(const QString& value, DXF_MText_Format& format)
{
    if (value.isEmpty())
        return;
    const QStringList fields = value.split(u'|');
    format.font = fields.front();
    format.fontGiven = true;
    for (qsizetype i = 1; i < fields.size(); ++i) {
        const QString& field = fields.at(i);
        if (!field.endsWith(u'1'))
            continue;
        if (startsWithLetter(field, u'b'))
            format.bold = true;
        else if (startsWithLetter(field, u'i'))
            format.italic = true;
    }
}

// What replaces the code `letter` of that value, and its effect on the format.
QString applyCode(QChar letter, const QString& value, bool terminated, DXF_MText_Format& format)
{
    switch (letter.toUpper().unicode()) {
    case u'C':
        if (terminated) {
            const double n = std::trunc(vk::Val(value));
            format.colour = Color_From_DXF(std::isfinite(n) ? static_cast<int64_t>(n) : 0);
            format.colourGiven = true;
        }
        return QString();
    case u'F':
        if (terminated)
            applyFont(value, format);
        return QString();
    case u'S': {
        QString stacked = value;
        stacked.remove(u' ');
        if (stacked.isEmpty() || stacked == QLatin1StringView("^"))
            return QString();
        return u'^' + stacked;
    }
    default: // alignment, height, tracking, obliquing, width
        return QString();
    }
}

bool isCodeLetter(QChar c)
{
    switch (c.toUpper().unicode()) {
    case u'A':
    case u'H':
    case u'T':
    case u'Q':
    case u'W':
    case u'C':
    case u'F':
    case u'S':
        return true;
    default:
        return false;
    }
}

QString scanCodes(const QString& text, DXF_MText_Format& format)
{
    std::vector<QChar> toRead(text.rbegin(), text.rend());
    QString result;
    result.reserve(text.size());
    while (!toRead.empty()) {
        const QChar c = toRead.back();
        toRead.pop_back();
        if (result.isEmpty() || result.back() != u'\\' || !isCodeLetter(c)) {
            result.append(c);
            continue;
        }
        result.chop(1);
        QString value;
        bool terminated = false;
        while (!toRead.empty()) {
            const QChar v = toRead.back();
            toRead.pop_back();
            if (v == u';') {
                terminated = true;
                break;
            }
            value.append(v);
        }
        const QString replacement = applyCode(c, value, terminated, format);
        toRead.insert(toRead.end(), replacement.rbegin(), replacement.rend());
    }
    return result;
}

} // namespace

int64_t DXF_MText_LineCount(const QString& text)
{
    return text.count(QLatin1StringView("\\P"), Qt::CaseInsensitive) + 1;
}

QString DXF_MText_Plain(const QString& text, DXF_MText_Format& format)
{
    QString t = text;
    t.remove(QLatin1StringView("\\O"), Qt::CaseInsensitive);
    t.remove(QLatin1StringView("\\L"), Qt::CaseInsensitive);
    t.replace(QLatin1StringView("\\~"), QString(QChar(0x00A0)));
    // "\~" is free now: it stands for an escaped brace while the grouping braces go.
    t.replace(QLatin1StringView("\\{"), QLatin1StringView("\\~"));
    t.remove(u'{');
    t.replace(QLatin1StringView("\\~"), QLatin1StringView("{"));
    t.replace(QLatin1StringView("\\}"), QLatin1StringView("\\~"));
    t.remove(u'}');
    t.replace(QLatin1StringView("\\~"), QLatin1StringView("}"));
    t = scanCodes(t, format);
    t.replace(QLatin1StringView("\\P"), QLatin1StringView("\r\n"), Qt::CaseInsensitive);
    return Module1::AsciiPCToMac(t);
}

} // namespace DXF_Module
