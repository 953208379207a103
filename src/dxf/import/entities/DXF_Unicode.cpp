// The character escapes of DXF texts: "\U+XXXX" (four hexadecimal digits) is the character of
// that code point (the escapes of the two halves of a surrogate pair, one after the other, the
// character beyond sixteen bits that they make, which some writers give as eight digits),
// "\M+XXXXX" a double-byte character of a code page, which the program cannot map and shows as
// "?". Every text reader applies this to each text piece it reads, after the carets that spell
// control characters ("^J") and the caret itself ("^ ") are read back.
//
// The escapes are taken from the left, every "\U+" before any "\M+", and what a replacement
// produces can start or complete an escape with what follows or precedes it ("\U+005CU+0041" is
// "A"). Working through the text once, with the result built on the left, gives exactly that:
// an escape is complete when its last character is appended, and is replaced at once.

#include "dxf/import/DXF_Readers.h"

#include "platform/text/Numbers.h"

#include <algorithm>
#include <utility>

namespace DXF_Module {

namespace {

bool isMarker(const QString& out, qsizetype at, QChar letter)
{
    return out.at(at) == u'\\' && out.at(at + 1).toUpper() == letter && out.at(at + 2) == u'+';
}

// The unit an escape names; a NUL never goes into a text. Half a surrogate pair is kept for
// the moment: the escapes of both halves make one character (pairHalves).
QChar codePointChar(const QString& digits)
{
    const double value = vk::Val(QStringLiteral("&h") + digits);
    const auto code = static_cast<char32_t>(value > 0 && value < 0x10000 ? value : 0);
    if (code == 0)
        return QChar(QChar::ReplacementCharacter);
    return QChar(static_cast<char16_t>(code));
}

// Joins each half of a surrogate pair that stands before the other half as one character; half
// a pair alone becomes the replacement character.
void pairHalves(QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!c.isSurrogate())
            continue;
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else
            text[i] = QChar(QChar::ReplacementCharacter);
    }
}

// Some writers give a character beyond sixteen bits as "\U+" and eight hexadecimal digits
// ("\U+0001f600"), the first four of which would name a control character that no text holds:
// each such escape becomes the escapes of the two halves of the character's pair.
QString widenedEscapes(const QString& text)
{
    QString out;
    qsizetype from = 0;
    for (qsizetype i = 0; i + 11 <= text.size(); ++i) {
        if (!isMarker(text, i, u'U'))
            continue;
        char32_t value = 0;
        bool hex = true;
        for (const QChar c : QStringView(text).mid(i + 3, 8)) {
            const char16_t d = c.toLower().unicode();
            hex = hex && ((d >= u'0' && d <= u'9') || (d >= u'a' && d <= u'f'));
            value = value * 16 + (d <= u'9' ? d - u'0' : d - u'a' + 10);
        }
        if (!hex || value < 0x10000 || value > 0x10FFFF)
            continue;
        out += QStringView(text).mid(from, i - from);
        for (const char16_t half : { QChar::highSurrogate(value), QChar::lowSurrogate(value) })
            out += QStringLiteral("\\U+%1").arg(static_cast<uint>(half), 4, 16, QLatin1Char('0'));
        from = i + 11;
        i += 10;
    }
    if (from == 0)
        return text;
    out += QStringView(text).mid(from);
    return out;
}

// One kind of escape: the marker letter, the number of characters after "\X+".
template <class Replace>
QString convertEscapes(const QString& text, QChar letter, qsizetype digits, Replace replacement)
{
    const qsizetype length = 3 + digits;
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        out.append(c);
        while (out.size() >= length && isMarker(out, out.size() - length, letter)) {
            const QString value = out.right(digits);
            out.chop(length);
            out.append(replacement(value));
        }
    }
    return out;
}

} // namespace

QString Convert_DXF_Unicode(const QString& text)
{
    // Most texts hold no backslash at all: one pass over the characters tells.
    if (!text.contains(u'\\'))
        return text;
    if (!text.contains(QLatin1StringView("\\U+"), Qt::CaseInsensitive)
        && !text.contains(QLatin1StringView("\\M+"), Qt::CaseInsensitive))
        return text;
    bool halves = false;
    QString unicode = convertEscapes(widenedEscapes(text), u'U', 4, [&halves](const QString& digits) {
        const QChar c = codePointChar(digits);
        halves |= c.isSurrogate();
        return c;
    });
    if (halves)
        pairHalves(unicode);
    return convertEscapes(unicode, u'M', 5, [](const QString&) { return QChar(u'?'); });
}

QString DXF_Decode_Carets(const QString& text)
{
    if (!text.contains(u'^'))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        if (c == u'\\' && (next == u'S' || next == u's')) {
            // A stack's value is kept as written: its caret parts it.
            const qsizetype end = text.indexOf(u';', i);
            const qsizetype last = end < 0 ? text.size() - 1 : end;
            out += QStringView(text).mid(i, last - i + 1);
            i = last;
            continue;
        }
        if (c == u'\\' && next == u'\\') {
            out += QLatin1StringView("\\\\");
            ++i;
            continue;
        }
        if (c != u'^' || (next != u' ' && (next.unicode() < u'@' || next.unicode() > u'_'))) {
            out.append(c);
            continue;
        }
        ++i;
        if (next == u' ')
            out.append(u'^');
        else if (next == u'I')
            out.append(u'\t');
        else if (next == u'J')
            out.append(QLatin1StringView("\r\n"));
        else if (next != u'M') // a carriage return, which a line feed follows
            out.append(u' '); // another control character shows as a blank
    }
    return out;
}

QString DXF_Name(const DXF_Line& line)
{
    // Handed on as it is, not copied: a name read for every entity counts no holders.
    QString text = line.text();
    if (text.contains(QLatin1Char('\\')))
        return Convert_DXF_Unicode(text);
    return text;
}

const QString& DXF_Repeated_Name::of(const DXF_Line& line)
{
    // A short name is told by its key (its bytes as two words), and its place comes from all of
    // them (the top bits of a product of the key); longer names share the first place and are
    // told by their bytes.
    const QByteArrayView bytes = line.bytes();
    uint64_t low = 0, high = 0;
    const bool isShort = line.shortKey(low, high);
    static_assert(Places == 64);
    const size_t place
        = isShort ? static_cast<size_t>(((low ^ (high * 0x9E3779B97F4A7C15ULL)) * 0xFF51AFD7ED558CCDULL) >> 58) : 0;
    Kept& kept = mKept[place];
    const bool same = kept.size == bytes.size()
        && (isShort ? kept.low == low && kept.high == high : bytes == QByteArrayView(kept.bytes));
    // ASCII reads the same in every file; other bytes read in the code page of the file being
    // read, which the next file (or an external reference) may change: such a name is read
    // again, and the text kept only while it reads the same.
    constexpr uint64_t highBits = 0x8080808080808080ULL;
    const bool ascii = isShort ? ((low | high) & highBits) == 0
                               : std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (same && ascii)
        return kept.name;
    QString name = DXF_Name(line);
    if (!same || name != kept.name) {
        kept.bytes = isShort ? QByteArray() : bytes.toByteArray();
        kept.low = low;
        kept.high = high;
        kept.size = bytes.size();
        kept.name = std::move(name);
    }
    return kept.name;
}

} // namespace DXF_Module
