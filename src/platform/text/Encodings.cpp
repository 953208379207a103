/*
 * Converts between bytes and UTF-16 text. The two single-byte sets share one pair of routines that
 * differ only in the table passed in: ASCII goes straight through, and the table covers the upper
 * 128 bytes in both directions. TextCodec settles the kind of encoding once, in its constructor,
 * and each later call branches on that kind, to the tables, to Qt's UTF-8 functions or to the
 * converters it holds.
 */
#include "platform/text/Encodings.h"

#include "platform/base/Exceptions.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace vk {

namespace {

using HighHalf = std::array<char16_t, 128>; // the characters of bytes 0x80 to 0xFF

// The position is the byte less 0x80, and encoding searches the same table backwards, so the order
// of the entries is the encoding itself. Byte 0xDB, for example, is position 0x5B, the euro sign.
constexpr HighHalf macRoman = {
    u'\u00C4', u'\u00C5', u'\u00C7', u'\u00C9', u'\u00D1', u'\u00D6', u'\u00DC', u'\u00E1', // 80
    u'\u00E0', u'\u00E2', u'\u00E4', u'\u00E3', u'\u00E5', u'\u00E7', u'\u00E9', u'\u00E8', // 88
    u'\u00EA', u'\u00EB', u'\u00ED', u'\u00EC', u'\u00EE', u'\u00EF', u'\u00F1', u'\u00F3', // 90
    u'\u00F2', u'\u00F4', u'\u00F6', u'\u00F5', u'\u00FA', u'\u00F9', u'\u00FB', u'\u00FC', // 98
    u'\u2020', u'\u00B0', u'\u00A2', u'\u00A3', u'\u00A7', u'\u2022', u'\u00B6', u'\u00DF', // A0
    u'\u00AE', u'\u00A9', u'\u2122', u'\u00B4', u'\u00A8', u'\u2260', u'\u00C6', u'\u00D8', // A8
    u'\u221E', u'\u00B1', u'\u2264', u'\u2265', u'\u00A5', u'\u00B5', u'\u2202', u'\u2211', // B0
    u'\u220F', u'\u03C0', u'\u222B', u'\u00AA', u'\u00BA', u'\u03A9', u'\u00E6', u'\u00F8', // B8
    u'\u00BF', u'\u00A1', u'\u00AC', u'\u221A', u'\u0192', u'\u2248', u'\u2206', u'\u00AB', // C0
    u'\u00BB', u'\u2026', u'\u00A0', u'\u00C0', u'\u00C3', u'\u00D5', u'\u0152', u'\u0153', // C8
    u'\u2013', u'\u2014', u'\u201C', u'\u201D', u'\u2018', u'\u2019', u'\u00F7', u'\u25CA', // D0
    u'\u00FF', u'\u0178', u'\u2044', u'\u20AC', u'\u2039', u'\u203A', u'\uFB01', u'\uFB02', // D8
    u'\u2021', u'\u00B7', u'\u201A', u'\u201E', u'\u2030', u'\u00C2', u'\u00CA', u'\u00C1', // E0
    u'\u00CB', u'\u00C8', u'\u00CD', u'\u00CE', u'\u00CF', u'\u00CC', u'\u00D3', u'\u00D4', // E8
    u'\uF8FF', u'\u00D2', u'\u00DA', u'\u00DB', u'\u00D9', u'\u0131', u'\u02C6', u'\u02DC', // F0
    u'\u00AF', u'\u02D8', u'\u02D9', u'\u02DA', u'\u00B8', u'\u02DD', u'\u02DB', u'\u02C7', // F8
};

constexpr HighHalf makeWindows1252()
{
    HighHalf table {};
    // Fills all 128 places with their own code first; the loop below then replaces the first 32,
    // bytes 0x80 to 0x9F, where the set departs from Latin-1.
    for (int i = 0; i < 128; ++i)
        table[i] = static_cast<char16_t>(0x80 + i); // 0xA0 to 0xFF are Latin-1
    constexpr char16_t c1Row[32] = {
        u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021', // 80
        u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F', // 88
        u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014', // 90
        u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178', // 98
    };
    for (int i = 0; i < 32; ++i)
        table[i] = c1Row[i];
    return table;
}
constexpr HighHalf windows1252 = makeWindows1252();

QString decodeSingleByte(QByteArrayView bytes, const HighHalf& high)
{
    // Each byte gives exactly one UTF-16 unit, so the length is known beforehand and the loop
    // overwrites every unit left uninitialized here.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const char byte : bytes) {
        // The byte is made unsigned first: as a signed char, 0x80 and above would be negative and
        // pass for ASCII.
        const auto b = static_cast<unsigned char>(byte);
        *out++ = b < 0x80 ? char16_t(b) : high[b - 0x80];
    }
    return text;
}

void appendSingleByte(QByteArray& out, QStringView text, const HighHalf& high)
{
    out.reserve(out.size() + text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        // Stays "?" unless the table has the character. The search is linear, but only characters
        // outside ASCII pay for it.
        char byte = '?';
        for (int k = 0; k < 128; ++k) {
            if (high[k] == c) {
                byte = static_cast<char>(0x80 + k);
                break;
            }
        }
        out += byte;
        // U+1F600 is the two units D83D DE00 and gives one "?", not two. A surrogate without its
        // partner also gives one, and the bound check keeps a high surrogate at the end of the
        // text from reading past it.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i; // one "?" for the whole supplementary character
    }
}

} // namespace

QString decodeMacRoman(QByteArrayView bytes)
{
    return decodeSingleByte(bytes, macRoman);
}

QString decodeWindows1252(QByteArrayView bytes)
{
    return decodeSingleByte(bytes, windows1252);
}

QByteArray encodeMacRoman(QStringView text)
{
    QByteArray out;
    appendSingleByte(out, text, macRoman);
    return out;
}

QByteArray encodeWindows1252(QStringView text)
{
    QByteArray out;
    appendSingleByte(out, text, windows1252);
    return out;
}

TextCodec::TextCodec(QByteArrayView name)
{
    // A copy of its own, in lower case for the comparisons below and ended by a zero byte, as the
    // Qt converters need for a name passed as a plain pointer.
    const QByteArray key = name.toByteArray().toLower();
    if (key == "utf-8" || key == "utf8") {
        mKind = Kind::Utf8;
        // Only the encoder is made, for appendEncoded; decoding UTF-8 needs no converter object.
        mEncoder
            = std::make_shared<QStringEncoder>(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    } else if (key == "macintosh" || key == "x-mac-roman" || key == "macroman" || key == "mac") {
        mKind = Kind::MacRoman;
    } else if (key == "windows-1252" || key == "cp1252" || key == "windows1252") {
        mKind = Kind::Windows1252;
    } else {
        mKind = Kind::Other;
        mDecoder = std::make_shared<QStringDecoder>(key.constData(), QStringConverter::Flag::Stateless);
        mEncoder = std::make_shared<QStringEncoder>(key.constData(), QStringConverter::Flag::Stateless);
        // Both directions must exist, so that a codec, once constructed, can decode as well as
        // encode.
        if (!mDecoder->isValid() || !mEncoder->isValid())
            throw UnsupportedFormatException(
                QStringLiteral("Unknown text encoding: %1").arg(QLatin1StringView(key)));
    }
}

QString TextCodec::decode(QByteArrayView bytes) const
{
    switch (mKind) {
    case Kind::Utf8:
        return QString::fromUtf8(bytes);
    case Kind::MacRoman:
        return decodeMacRoman(bytes);
    case Kind::Windows1252:
        return decodeWindows1252(bytes);
    case Kind::Other:
        break;
    }
    // Reached by Kind::Other alone; for the other kinds mDecoder is null.
    return mDecoder->decode(bytes);
}

QByteArray TextCodec::encode(QStringView text) const
{
    QByteArray out;
    appendEncoded(out, text);
    return out;
}

void TextCodec::appendEncoded(QByteArray& out, QStringView text) const
{
    switch (mKind) {
    case Kind::Utf8: {
        // Straight into the buffer: the writer calls this for every line.
        const qsizetype used = out.size();
        // requiredSpace is an upper bound for the worst case, so the buffer is grown to that and
        // then cut back to the end the encoder reports. With 10 bytes already in `out`, "é" adds
        // two and the size becomes 12. What was in `out` before stays untouched.
        out.resize(used + mEncoder->requiredSpace(text.size()));
        const char* end = mEncoder->appendToBuffer(out.data() + used, text);
        out.truncate(end - out.constData());
        return;
    }
    case Kind::MacRoman:
        appendSingleByte(out, text, macRoman);
        return;
    case Kind::Windows1252:
        appendSingleByte(out, text, windows1252);
        return;
    case Kind::Other:
        out += QByteArray(mEncoder->encode(text));
        return;
    }
}

} // namespace vk
