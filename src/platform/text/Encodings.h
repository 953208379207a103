#pragma once

// Text encodings of the program's files. UTF-8 is what the program writes; the two single-byte
// sets are those of old files: Mac OS Roman ("macintosh") for drawings written on Macs, and
// Windows-1252 for drawings and DXF files written on PCs. Both single-byte sets are our own
// tables, so reading old files does not depend on the ICU build of the machine.
//
// Decoding never fails: invalid UTF-8 becomes U+FFFD, and the five bytes that Windows-1252
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 control characters of the same
// code, as Latin-1 reads them. Encoding into a single-byte set writes "?" for a character the
// set lacks.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <memory>

class QStringDecoder;
class QStringEncoder;

namespace vk {

QString decodeMacRoman(QByteArrayView bytes);
QString decodeWindows1252(QByteArrayView bytes);
QByteArray encodeMacRoman(QStringView text);
QByteArray encodeWindows1252(QStringView text);

// An encoding chosen by name: "UTF-8", "macintosh" (also "x-mac-roman", "MacRoman"),
// "windows-1252" (also "cp1252"), letter case ignored, or any other name Qt knows
// ("ISO-8859-1", "UTF-16LE" ...). Each call converts one complete text; no state is carried
// from one call to the next.
class TextCodec {
public:
    // Throws UnsupportedFormatException for a name that no converter knows.
    explicit TextCodec(QByteArrayView name = "UTF-8");

    QString decode(QByteArrayView bytes) const;
    QByteArray encode(QStringView text) const;
    // Appends the encoded text to `out`, without a temporary for the common encodings.
    void appendEncoded(QByteArray& out, QStringView text) const;

    bool isUtf8() const { return mKind == Kind::Utf8; }

private:
    enum class Kind { Utf8, MacRoman, Windows1252, Other };
    Kind mKind = Kind::Utf8;
    std::shared_ptr<QStringDecoder> mDecoder; // Kind::Other only
    std::shared_ptr<QStringEncoder> mEncoder; // Kind::Utf8 and Kind::Other
};

} // namespace vk
