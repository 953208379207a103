// The code scan works through the text once. The text is held as what has been read (the
// result, on the left) and what is still to read (a stack, its next character on top): a code is
// a backslash at the end of the result followed by a code letter on top of the stack; its value
// runs to the next ";" of what is still to read, and its replacement goes back on top of the
// stack, so it is read again like text that stood there. That is the scan that restarts after
// each code, without restarting: the characters before the code held no code and stay as they
// are.
//
// Two characters that no text holds stand in for what the scan must not take for code: an
// escaped backslash, and a stack, which is written out once the lines of the text are known (a
// tolerance stack alone on its line takes two lines).

#include "dxf/import/entities/DXF_MText_Format.h"

#include "common/Module1_MacText.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/entities/DXF_EntityRules.h"
#include "platform/text/Numbers.h"

#include <QStringList>

#include <cmath>
#include <string_view>
#include <vector>

namespace DXF_Module {

namespace {

constexpr char16_t Literal_Backslash = u'\uFDD1';
constexpr char16_t Stack_Mark = u'\uFDD0';

// A stacked text: its upper and lower parts, and the character that parted them ('^' a tolerance,
// '/' or '#' a fraction; none when the value had none).
struct Stack {
    QString upper;
    QString lower;
    QChar kind;
};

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

// "\c" names a true colour as one number, blue in its high byte and red in its low one; the
// object holds it as a free colour does ("&h" and eight hexadecimal digits, red before blue).
void applyTrueColour(const QString& value, DXF_MText_Format& format)
{
    bool number = false;
    const qulonglong bgr = value.toULongLong(&number);
    if (!number)
        return;
    const qulonglong rgb = ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
    format.hexColour = DXF_True_Colour_Text(static_cast<int64_t>(rgb));
    format.colour = DXF_True_Colour_Index(format.hexColour);
    format.colourGiven = true;
}

void applyPaletteColour(const QString& value, DXF_MText_Format& format)
{
    format.colour = Color_From_DXF(vk::ValInteger(value));
    format.hexColour.clear();
    format.colourGiven = true;
}

// The parts of a stacking code's value: split at its first '^', '/' or '#' that no backslash
// escapes, each part without the blanks around it.
Stack parseStack(const QString& value)
{
    Stack stack;
    QString* part = &stack.upper;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == u'\\' && i + 1 < value.size()) {
            part->append(value.at(++i));
        } else if (stack.kind.isNull() && (c == u'^' || c == u'/' || c == u'#')) {
            stack.kind = c;
            part = &stack.lower;
        } else {
            part->append(c);
        }
    }
    stack.upper = stack.upper.trimmed();
    stack.lower = stack.lower.trimmed();
    return stack;
}

// What replaces the code `letter` of that value, and its effect on the format.
QString applyCode(
    QChar letter, const QString& value, bool terminated, DXF_MText_Format& format, std::vector<Stack>& stacks)
{
    if (letter == u'c') {
        if (terminated)
            applyTrueColour(value, format);
        return QString();
    }
    switch (letter.toUpper().unicode()) {
    case u'C':
        if (terminated)
            applyPaletteColour(value, format);
        return QString();
    case u'F':
        if (terminated)
            applyFont(value, format);
        return QString();
    case u'S': {
        Stack stack = parseStack(value);
        if (stack.upper.isEmpty() && stack.lower.isEmpty())
            return QString();
        stacks.push_back(std::move(stack));
        return QString(QChar(Stack_Mark));
    }
    default: // alignment, height, tracking, obliquing, width, paragraph layout
        return QString();
    }
}

bool isCodeLetter(QChar c)
{
    // "\P" ends a paragraph (a line end, later); "\p...;" lays one out.
    if (c == u'p')
        return true;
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

QString scanCodes(const QString& text, DXF_MText_Format& format, std::vector<Stack>& stacks)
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
        const QString replacement = applyCode(c, value, terminated, format, stacks);
        toRead.insert(toRead.end(), replacement.rbegin(), replacement.rend());
    }
    return result;
}

// Each "\\" becomes the stand-in of a backslash that starts no code; the stand-ins themselves
// are no characters of a text and go.
QString withEscapedBackslashes(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == Literal_Backslash || c == Stack_Mark)
            continue;
        if (c == u'\\' && i + 1 < text.size() && text.at(i + 1) == u'\\') {
            out.append(Literal_Backslash);
            ++i;
        } else {
            out.append(c);
        }
    }
    return out;
}

bool endsLine(QChar c)
{
    return c == u'\n' || c == u'\r' || c == DXF_Column_Break;
}

// Whether the character at `at` is alone on its line but for blanks.
bool aloneOnItsLine(const QString& text, qsizetype at)
{
    for (qsizetype i = at - 1; i >= 0 && !endsLine(text.at(i)); --i) {
        if (!text.at(i).isSpace())
            return false;
    }
    for (qsizetype i = at + 1; i < text.size() && !endsLine(text.at(i)); ++i) {
        if (!text.at(i).isSpace())
            return false;
    }
    return true;
}

// The part in the superscript or subscript characters, or an empty text when one of its
// characters has none.
QString scripted(const QString& part, std::u16string_view forms)
{
    static constexpr std::u16string_view plain = u"0123456789+-=()";
    QString out;
    for (const QChar c : part) {
        const size_t k = plain.find(c.unicode());
        if (k == std::u16string_view::npos)
            return QString();
        out.append(QChar(forms[k]));
    }
    return out;
}

QString writtenStack(const Stack& stack, bool alone, QChar before)
{
    if (stack.kind.isNull())
        return stack.upper;
    if (stack.kind == u'^' && stack.lower.isEmpty()) {
        const QString super = scripted(stack.upper,
            u"\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079\u207A\u207B\u207C\u207D\u207E");
        return super.isEmpty() ? u'^' + stack.upper : super;
    }
    if (stack.kind == u'^' && stack.upper.isEmpty()) {
        const QString sub = scripted(stack.lower,
            u"\u2080\u2081\u2082\u2083\u2084\u2085\u2086\u2087\u2088\u2089\u208A\u208B\u208C\u208D\u208E");
        return sub.isEmpty() ? u'_' + stack.lower : sub;
    }
    if (stack.kind == u'^' && alone)
        return stack.upper + QStringLiteral("\r\n") + stack.lower;
    const QString inline_ = stack.upper + u'/' + stack.lower;
    return before.isLetterOrNumber() ? u' ' + inline_ : inline_;
}

QString withStacksWritten(const QString& text, const std::vector<Stack>& stacks)
{
    if (stacks.empty())
        return text;
    QString out;
    out.reserve(text.size());
    size_t k = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != Stack_Mark || k >= stacks.size()) {
            out.append(c);
            continue;
        }
        out += writtenStack(stacks[k++], aloneOnItsLine(text, i), out.isEmpty() ? QChar() : out.back());
    }
    return out;
}

// Whether the part of a text (its "\\" stand-ins in place) shows no character.
bool showsNothing(QString part)
{
    part.replace(Literal_Backslash, QLatin1StringView("\\\\"));
    DXF_MText_Format ignored;
    return DXF_MText_Plain(part, ignored).trimmed().isEmpty();
}

// Whether an underline runs under every character the text shows: its "\L" comes before the
// first of them, and what ends it ("\l", the end of the group it is in) after the last.
bool underlinedThroughout(const QString& t)
{
    const qsizetype on = t.indexOf(QLatin1StringView("\\L"));
    if (on < 0)
        return false;
    qsizetype off = t.size();
    int64_t depth = 0;
    for (qsizetype i = on + 2; i < t.size() && off == t.size(); ++i) {
        const QChar c = t.at(i);
        if (c == u'\\' && i + 1 < t.size()) {
            if (t.at(i + 1) == u'l' && depth == 0)
                off = i;
            ++i; // an escaped brace, or the letter of a code
        } else if (c == u'{') {
            ++depth;
        } else if (c == u'}' && depth-- == 0) {
            off = i;
        }
    }
    return showsNothing(t.left(on)) && showsNothing(t.mid(off));
}

} // namespace

QString DXF_MText_Plain(const QString& text, DXF_MText_Format& format)
{
    QString t = withEscapedBackslashes(text);
    format.underline = format.underline || underlinedThroughout(t);
    for (const char* code : { "\\O", "\\L", "\\K" })
        t.remove(QLatin1StringView(code), Qt::CaseInsensitive);
    t.replace(QLatin1StringView("\\~"), QString(QChar(0x00A0)));
    // "\~" is free now: it stands for an escaped brace while the grouping braces go.
    t.replace(QLatin1StringView("\\{"), QLatin1StringView("\\~"));
    t.remove(u'{');
    t.replace(QLatin1StringView("\\~"), QLatin1StringView("{"));
    t.replace(QLatin1StringView("\\}"), QLatin1StringView("\\~"));
    t.remove(u'}');
    t.replace(QLatin1StringView("\\~"), QLatin1StringView("}"));
    std::vector<Stack> stacks;
    t = scanCodes(t, format, stacks);
    t.replace(QLatin1StringView("\\P"), QLatin1StringView("\r\n"));
    // The part of a dimension's text below its line follows on a line of its own.
    t.replace(QLatin1StringView("\\X"), QLatin1StringView("\r\n"));
    t.replace(QLatin1StringView("\\N"), QString(QChar(DXF_Column_Break)));
    t = withStacksWritten(t, stacks);
    t.replace(Literal_Backslash, u'\\');
    return Module1::AsciiPCToMac(t);
}

QString DXF_Without_Column_Breaks(QString plain)
{
    while (plain.endsWith(DXF_Column_Break))
        plain.chop(1);
    return plain.replace(DXF_Column_Break, QLatin1StringView("\r\n"));
}

} // namespace DXF_Module
