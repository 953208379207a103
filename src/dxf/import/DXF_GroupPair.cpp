/*
 * Holds the current DXF group pair, a code line and a value line, as raw bytes in two globals that
 * each Read_DXF_Pair overwrites. Numbers and keywords are read straight from the bytes, and text
 * is decoded only when asked for. The code's number is parsed once, when its line is set; a value
 * is parsed at each call.
 */
#include "dxf/import/DXF_GroupPair.h"

#include "platform/text/Encodings.h"
#include "platform/text/NumberScan.h"

#include <QStringDecoder>

#include <cstring>

#include <cmath>
#include <limits>

namespace DXF_Module {

DXF_CodeLine DXF_Code;
DXF_Line DXF_Value;

namespace {

// The bytes as one whole number after blanks: digits only, with an optional sign.
int64_t leadingInteger(QByteArrayView bytes)
{
    qsizetype i = vk::detail::skipBlanks(bytes, 0);
    bool negative = false;
    if (i < bytes.size() && (bytes[i] == '-' || bytes[i] == '+'))
        negative = bytes[i++] == '-';
    constexpr int64_t limit = std::numeric_limits<int64_t>::max();
    int64_t value = 0;
    for (; i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9'; ++i) {
        const int digit = bytes[i] - '0';
        // Tested before the multiplication, so that it cannot overflow: after 922337203685477580 a
        // 7 still fits and gives the limit exactly, while an 8 is clamped to it.
        if (value > (limit - digit) / 10) {
            value = limit;
            while (i + 1 < bytes.size() && bytes[i + 1] >= '0' && bytes[i + 1] <= '9')
                ++i;
            continue;
        }
        value = value * 10 + digit;
    }
    // Without digits this is 0. A negative number too long to hold gives -limit, not the type's
    // minimum.
    return negative ? -value : value;
}

bool sameIgnoringCase(QByteArrayView bytes, QLatin1StringView keyword)
{
    if (bytes.size() != keyword.size())
        return false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        char a = bytes[i], b = keyword[i].toLatin1();
        if (a >= 'a' && a <= 'z')
            a = char(a - 'a' + 'A');
        if (b >= 'a' && b <= 'z')
            b = char(b - 'a' + 'A');
        if (a != b)
            return false;
    }
    return true;
}

QString decodeLine(QByteArrayView bytes)
{
    bool ascii = true;
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii)
        return QString::fromLatin1(bytes);
    // Decided line by line: byte E9 before a plain letter is invalid UTF-8, so that line is read
    // as Windows-1252. Stateless makes a sequence cut off at the line's end an error too.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return vk::decodeWindows1252(bytes);
}

} // namespace

void DXF_Line::setBytes(QByteArrayView bytes)
{
    // Keeps the array's storage from one line to the next.
    mBytes.resize(bytes.size());
    // An empty view may hold a null pointer, which memcpy must not get even for zero bytes.
    if (!bytes.isEmpty())
        std::memcpy(mBytes.data(), bytes.data(), size_t(bytes.size()));
}

DXF_Line& DXF_Line::operator=(const QString& text)
{
    mBytes = text.toUtf8();
    return *this;
}

QString DXF_Line::text() const
{
    return decodeLine(mBytes);
}

bool DXF_Line::is(QLatin1StringView keyword) const
{
    return sameIgnoringCase(mBytes, keyword);
}

// Compares decoded text, so accented letters match in either case; the keyword overload folds only
// a to z.
bool DXF_Line::is(const QString& name) const
{
    return text().compare(name, Qt::CaseInsensitive) == 0;
}

double DXF_Line::toDouble() const
{
    const qsizetype from = vk::detail::skipBlanks(QByteArrayView(mBytes), 0);
    return vk::detail::scanDecimal(QByteArrayView(mBytes), from, QLatin1Char('.')).value;
}

int64_t DXF_Line::toInt() const
{
    return leadingInteger(mBytes);
}

void DXF_CodeLine::setBytes(QByteArrayView bytes)
{
    DXF_Line::setBytes(bytes);
    mCode = leadingInteger(bytes);
}

DXF_CodeLine& DXF_CodeLine::operator=(const QString& text)
{
    DXF_Line::operator=(text);
    mCode = leadingInteger(bytes());
    return *this;
}

DXF_Stream::DXF_Stream(const QByteArray& bytes)
    : mLines(bytes)
{
}

DXF_Stream DXF_Stream::openFile(const QString& path)
{
    return DXF_Stream(vk::LineReader::openFile(path));
}

QString DXF_Stream::ReadLine()
{
    return decodeLine(mLines.ReadLineView());
}

// Takes exactly two lines: an odd number of lines read in between would make values pass for codes
// from there on.
void Read_DXF_Pair(DXF_Stream& stream)
{
    DXF_Code.setBytes(stream.ReadLineView());
    DXF_Value.setBytes(stream.ReadLineView());
}

} // namespace DXF_Module
