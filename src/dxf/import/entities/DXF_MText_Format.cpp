// The code scan works through the text once. The text is held as what has been read (the
// result, on the left) and what is still to read (a stack, its next character on top): a code is
// a backslash at the end of the result followed by a code letter on top of the stack; its value
// is taken from what is still to read (DXF_MText_Format.h tells where it ends), and its
// replacement goes back on top of the stack, so it is read again like text that stood there.
// That is the scan that restarts after each code, without restarting: the characters before the
// code held no code and stay as they are.
//
// Characters that no text holds stand in for what the scan must not take for code: an escaped
// backslash, the braces that open and close a group, and a stack, which is written out once the
// lines of the text are known (a tolerance stack alone on its line takes two lines).

#include "dxf/import/entities/DXF_MText_Format.h"

#include "common/Module1_MacText.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/entities/DXF_EntityRules.h"
#include "platform/text/Numbers.h"

#include <QStringList>

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace DXF_Module {

namespace {

constexpr char16_t Literal_Backslash = u'\uFDD1';
constexpr char16_t Stack_Mark = u'\uFDD0';
// Where a group that braces close ends: a code's value stops there.
constexpr char16_t Group_End = u'\uFDD2';
constexpr char16_t Group_Start = u'\uFDD3';
// Where a paragraph code stands: the mark of "none" (-1), then of left, centred and right.
constexpr char16_t Alignment_Mark = u'\uFDD4';
// Where a paragraph of the file ends ("\P"), while the lines that stacks take are made.
constexpr char16_t Paragraph_End = u'\uFDD8';

bool isAlignmentMark(QChar c)
{
    return c.unicode() >= Alignment_Mark && c.unicode() <= Alignment_Mark + 3;
}

// The characters that stand in for something while the codes are read.
bool isStandIn(QChar c)
{
    return c.unicode() >= Stack_Mark && c.unicode() <= Paragraph_End;
}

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

// The alignment a paragraph code ("\pxqc;", "\pi-3,l3,qr;") names: 0 left, 1 centred, 2 right
// (justified lines are taken as left aligned), -1 none or the default ("q*").
int64_t paragraphAlignment(const QString& value, int64_t before)
{
    int64_t alignment = before;
    const QStringList fields = value.split(u',');
    for (QString field : fields) {
        if (field.startsWith(u'x'))
            field.remove(0, 1);
        if (field.size() < 2 || field.front() != u'q')
            continue;
        switch (field.at(1).toLower().unicode()) {
        case u'l':
        case u'j':
        case u'd':
            alignment = 0;
            break;
        case u'c':
            alignment = 1;
            break;
        case u'r':
            alignment = 2;
            break;
        default:
            alignment = -1;
            break;
        }
    }
    return alignment;
}

// What replaces the code `letter` of that value, and its effect on the format.
QString applyCode(
    QChar letter, const QString& value, bool terminated, DXF_MText_Format& format, std::vector<Stack>& stacks)
{
    if (letter == u'c') {
        applyTrueColour(value, format);
        return QString();
    }
    if (letter == u'p') {
        format.alignment = paragraphAlignment(value, format.alignment);
        return QString(QChar(static_cast<char16_t>(Alignment_Mark + 1 + format.alignment)));
    }
    switch (letter.toUpper().unicode()) {
    case u'C':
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
    default: // alignment, height, tracking, obliquing, width
        return QString();
    }
}

// What a code's value is made of, which tells where it ends.
enum class ValueKind {
    None, // not a code
    Digit, // one digit: the vertical alignment ("\A1")
    Whole, // a whole number: a colour ("\C1", "\c255")
    Number, // a number ("\Q15")
    Factor, // a number that an "x" may follow ("\H2.5x")
    Text, // a text up to the ";" (a font, a paragraph's layout, a stack)
};

ValueKind valueKind(QChar c)
{
    // "\P" ends a paragraph (a line end, later); "\p...;" lays one out.
    if (c == u'p')
        return ValueKind::Text;
    switch (c.toUpper().unicode()) {
    case u'A':
        return ValueKind::Digit;
    case u'C':
        return ValueKind::Whole;
    case u'Q':
        return ValueKind::Number;
    case u'H':
    case u'T':
    case u'W':
        return ValueKind::Factor;
    case u'F':
    case u'S':
        return ValueKind::Text;
    default:
        return ValueKind::None;
    }
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Takes the number at the top of the stack still to read, as the producers read it: a sign,
// digits with a decimal point among or before them, an exponent, and for a factor an "x".
QString takeNumber(std::vector<QChar>& toRead, ValueKind kind)
{
    QString value;
    const auto next = [&](qsizetype ahead = 0) {
        const auto at = static_cast<qsizetype>(toRead.size()) - 1 - ahead;
        return at >= 0 ? toRead[static_cast<size_t>(at)] : QChar();
    };
    const auto take = [&] {
        value.append(toRead.back());
        toRead.pop_back();
    };
    const auto takeDigits = [&] {
        bool any = false;
        while (isDigit(next())) {
            take();
            any = true;
        }
        return any;
    };
    if (kind == ValueKind::Digit) {
        if (isDigit(next()))
            take();
        return value;
    }
    if (kind == ValueKind::Whole) {
        takeDigits();
        return value;
    }
    if (next() == u'+' || next() == u'-') {
        if (!isDigit(next(1)) && !(next(1) == u'.' && isDigit(next(2))))
            return value;
        take();
    }
    const bool whole = takeDigits();
    if (next() == u'.' && (whole || isDigit(next(1)))) {
        take();
        takeDigits();
    }
    if (value.isEmpty() || value == u'+' || value == u'-')
        return value;
    if ((next() == u'e' || next() == u'E')
        && (isDigit(next(1)) || ((next(1) == u'+' || next(1) == u'-') && isDigit(next(2))))) {
        take();
        take();
        takeDigits();
    }
    if (kind == ValueKind::Factor && (next() == u'x' || next() == u'X'))
        take();
    return value;
}

// The colour of the text, as the codes leave it.
struct Colour {
    int64_t colour;
    QString hexColour;
    bool colourGiven;
};

Colour colourOf(const DXF_MText_Format& format)
{
    return { format.colour, format.hexColour, format.colourGiven };
}

void restore(const Colour& c, DXF_MText_Format& format)
{
    format.colour = c.colour;
    format.hexColour = c.hexColour;
    format.colourGiven = c.colourGiven;
}

QString scanCodes(const QString& text, DXF_MText_Format& format, std::vector<Stack>& stacks)
{
    std::vector<QChar> toRead(text.rbegin(), text.rend());
    QString result;
    result.reserve(text.size());
    // A colour named in a group colours the whole text only when the group holds every character
    // shown: the colour before the group, and whether a character was shown before it, for each
    // group open; and the colour that a group closed before the characters that follow it.
    struct Group {
        Colour before;
        bool shownBefore;
    };
    std::vector<Group> groups;
    std::optional<Colour> afterGroup;
    bool shown = false;
    while (!toRead.empty()) {
        const QChar c = toRead.back();
        toRead.pop_back();
        if (c == Group_Start) {
            groups.push_back({ colourOf(format), shown });
            continue;
        }
        if (c == Group_End) {
            if (!groups.empty()) {
                const Group group = groups.back();
                groups.pop_back();
                if (group.shownBefore)
                    restore(group.before, format);
                else if (!afterGroup)
                    afterGroup = group.before;
            }
            continue;
        }
        const bool afterBackslash = !result.isEmpty() && result.back() == u'\\';
        const ValueKind kind = afterBackslash ? valueKind(c) : ValueKind::None;
        if (kind == ValueKind::None) {
            result.append(c);
            // A backslash, the letter of a code after it, and a blank show nothing.
            if (c != u'\\' && !c.isSpace() && !isAlignmentMark(c) && !(afterBackslash && c.isLetter())) {
                shown = true;
                if (afterGroup && groups.empty()) {
                    restore(*afterGroup, format);
                    afterGroup.reset();
                }
            }
            continue;
        }
        result.chop(1);
        QString value;
        bool terminated = false;
        if (kind == ValueKind::Text) {
            // A text value runs to its ";", and the end of its group ends it too.
            while (!toRead.empty()) {
                const QChar v = toRead.back();
                if (v == Group_End) {
                    terminated = true;
                    break;
                }
                toRead.pop_back();
                if (v == u';') {
                    terminated = true;
                    break;
                }
                value.append(v);
            }
        } else {
            // A number ends at the first character that cannot belong to it; a ";" after it
            // goes with it.
            value = takeNumber(toRead, kind);
            terminated = !toRead.empty() && toRead.back() == u';';
            if (terminated)
                toRead.pop_back();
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
        if (isStandIn(c))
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
    return c == u'\n' || c == u'\r' || c == DXF_Column_Break || c == Paragraph_End;
}

// Whether the character at `at` is alone on its line but for blanks.
bool aloneOnItsLine(const QString& text, qsizetype at)
{
    for (qsizetype i = at - 1; i >= 0 && !endsLine(text.at(i)); --i) {
        if (!text.at(i).isSpace() && !isAlignmentMark(text.at(i)))
            return false;
    }
    for (qsizetype i = at + 1; i < text.size() && !endsLine(text.at(i)); ++i) {
        if (!text.at(i).isSpace() && !isAlignmentMark(text.at(i)))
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
    QChar shown; // the last character shown before
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != Stack_Mark || k >= stacks.size()) {
            out.append(c);
            if (!isAlignmentMark(c))
                shown = c;
            continue;
        }
        out += writtenStack(stacks[k++], aloneOnItsLine(text, i), shown);
        shown = out.isEmpty() ? QChar() : out.back();
    }
    return out;
}

// The text without its alignment marks and with its paragraph ends as line ends; each of its
// lines takes the alignment in force at the end of the file's paragraph it is part of.
QString withAlignmentsTaken(const QString& text, DXF_MText_Format& format)
{
    QString out;
    out.reserve(text.size());
    int64_t alignment = -1;
    int64_t lines = 1; // in the paragraph read
    const auto endParagraph = [&] {
        format.paragraphAlignments.insert(format.paragraphAlignments.end(), static_cast<size_t>(lines), alignment);
        lines = 1;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isAlignmentMark(c)) {
            alignment = static_cast<int64_t>(c.unicode() - Alignment_Mark) - 1;
            continue;
        }
        if (c == Paragraph_End) {
            out += QStringLiteral("\r\n");
            endParagraph();
            continue;
        }
        out.append(c);
        if (c == DXF_Column_Break)
            endParagraph();
        else if (c == u'\n' || (c == u'\r' && (i + 1 >= text.size() || text.at(i + 1) != u'\n')))
            ++lines;
    }
    endParagraph();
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
    t.replace(u'{', Group_Start);
    t.replace(QLatin1StringView("\\~"), QLatin1StringView("{"));
    t.replace(QLatin1StringView("\\}"), QLatin1StringView("\\~"));
    t.replace(u'}', Group_End);
    t.replace(QLatin1StringView("\\~"), QLatin1StringView("}"));
    std::vector<Stack> stacks;
    t = scanCodes(t, format, stacks);
    t.replace(QLatin1StringView("\\P"), QString(QChar(Paragraph_End)));
    // The part of a dimension's text below its line follows on a line of its own.
    t.replace(QLatin1StringView("\\X"), QLatin1StringView("\r\n"));
    t.replace(QLatin1StringView("\\N"), QString(QChar(DXF_Column_Break)));
    t = withStacksWritten(t, stacks);
    format.paragraphAlignments.clear();
    t = withAlignmentsTaken(t, format);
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
