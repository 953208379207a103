/*
 * Turns bytes into Base64 text and back. Encoding leaves the conversion to Qt and only cuts the
 * result into lines. Decoding is done here, one character at a time through a table built at
 * compile time: six bits are gathered per character, three bytes written for every four, and a
 * shorter last group is settled at the end.
 */
#include "platform/text/Base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace vk {

namespace {

constexpr int8_t skip = -2;
constexpr int8_t invalid = -1;

// Holds the six-bit value 0 to 63 of an alphabet character, or one of the two negative marks, so a
// single lookup both classifies and converts.
constexpr std::array<int8_t, 128> makeAlphabet()
{
    std::array<int8_t, 128> values {};
    values.fill(invalid);
    constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i)
        values[static_cast<unsigned char>(letters[i])] = static_cast<int8_t>(i);
    for (char c : { ' ', '\t', '\r', '\n' })
        values[static_cast<unsigned char>(c)] = skip;
    return values;
}
constexpr std::array<int8_t, 128> alphabet = makeAlphabet();

} // namespace

QString EncodeBase64(const QByteArray& data, int lineLength)
{
    const QByteArray encoded = data.toBase64();
    if (lineLength <= 0 || encoded.size() <= lineLength)
        return QString::fromLatin1(encoded);
    QString text;
    text.reserve(encoded.size() + encoded.size() / lineLength * 2);
    for (qsizetype at = 0; at < encoded.size(); at += lineLength) {
        if (at > 0)
            text += QLatin1StringView("\r\n");
        text += QLatin1StringView(
            encoded.constData() + at, std::min<qsizetype>(lineLength, encoded.size() - at));
    }
    return text;
}

QByteArray DecodeBase64(QStringView text, bool* ok)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 3 / 4);
    uint32_t bits = 0;
    int pending = 0; // characters collected in bits, 0 to 3
    bool padded = false;
    auto fail = [ok]() {
        if (ok)
            *ok = false;
        return QByteArray();
    };
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'=') {
            padded = true;
            continue;
        }
        const int8_t value = u < 128 ? alphabet[u] : invalid;
        if (value == skip)
            continue;
        // Blanks were passed over above, so line ends may still follow the padding.
        if (value == invalid || padded) // nothing but padding may follow a "="
            return fail();
        // "TWFu" gives 19, 22, 5 and 46, together the 24 bits 0x4D616E, written as the bytes of
        // "Man".
        bits = (bits << 6) | static_cast<uint32_t>(value);
        if (++pending == 4) {
            bytes += static_cast<char>(bits >> 16);
            bytes += static_cast<char>(bits >> 8);
            bytes += static_cast<char>(bits);
            bits = 0;
            pending = 0;
        }
    }
    if (pending == 1)
        return fail();
    // Two characters hold 12 bits, of which the low 4 are filler: "TQ" is 0x4D0 and gives 0x4D.
    // Three hold 18 bits with 2 of filler.
    if (pending == 2) {
        bytes += static_cast<char>(bits >> 4);
    } else if (pending == 3) {
        bytes += static_cast<char>(bits >> 10);
        bytes += static_cast<char>(bits >> 2);
    }
    if (ok)
        *ok = true;
    return bytes;
}

} // namespace vk
