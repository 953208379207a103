#include "dxf/export/DXF_OutStream.h"

#include "platform/base/Exceptions.h"
#include "platform/text/Encodings.h"
#include "platform/text/Numbers.h"

#include <QIODevice>

#include <charconv>

namespace DXF_Module {

DXF_OutStream::DXF_OutStream(QIODevice& device)
    : mDevice(&device)
{
    grow(Block + 4096);
}

DXF_OutStream::DXF_OutStream() = default;

void DXF_OutStream::grow(qsizetype count)
{
    mBuffer.resize(std::max<qsizetype>(2 * mBuffer.size(), mUsed + count + 256));
    mData = mBuffer.data();
}

void DXF_OutStream::WriteLine(QByteArrayView line)
{
    put(line);
    end();
}

void DXF_OutStream::WriteLine(const QString& text)
{
    put(Encode_DXF_Text(text));
    end();
}

void DXF_OutStream::code(int code)
{
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, code);
    put(digits, result.ptr - digits);
    end();
}

void DXF_OutStream::Group(int code, QByteArrayView value)
{
    this->code(code);
    put(value);
    end();
}

void DXF_OutStream::GroupText(int code, QStringView text)
{
    this->code(code);
    put(Encode_DXF_Text(text));
    end();
}

void DXF_OutStream::GroupNumber(int code, double value)
{
    this->code(code);
    char digits[32];
    put(digits, vk::StrChars(digits, value));
    end();
}

void DXF_OutStream::GroupInt(int code, int64_t value)
{
    this->code(code);
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    put(digits, result.ptr - digits);
    end();
}

void DXF_OutStream::GroupHandle(int code, int64_t handle)
{
    this->code(code);
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, static_cast<uint64_t>(handle), 16);
    for (char* c = digits; c != result.ptr; ++c)
        if (*c >= 'a' && *c <= 'f')
            *c = static_cast<char>(*c - 'a' + 'A');
    put(digits, result.ptr - digits);
    end();
}

void DXF_OutStream::Flush()
{
    if (mDevice == nullptr || mUsed == 0)
        return;
    const qint64 written = mDevice->write(mData, mUsed);
    if (written != mUsed)
        throw vk::IOException(
            QStringLiteral("The DXF file could not be written: %1").arg(mDevice->errorString()));
    mUsed = 0;
}

namespace {

void appendEscape(QByteArray& out, char16_t c)
{
    char escape[8] = { '\\', 'U', '+' };
    static const char hex[] = "0123456789ABCDEF";
    for (int k = 0; k < 4; ++k)
        escape[3 + k] = hex[(c >> (12 - 4 * k)) & 0xF];
    out.append(escape, 7);
}

} // namespace

void Append_DXF_Text(QByteArray& out, QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            out.append(static_cast<char>(c));
            continue;
        }
        if (QChar::isSurrogate(c)) {
            // A character beyond sixteen bits: the escapes of its two halves, which a reader
            // joins again as one character, as a text of sixteen-bit units holds it.
            if (QChar::isHighSurrogate(c) && i + 1 < text.size()
                && QChar::isLowSurrogate(text[i + 1].unicode())) {
                appendEscape(out, c);
                appendEscape(out, text[++i].unicode());
            } else {
                out.append('?');
            }
            continue;
        }
        const QChar one(c);
        const QByteArray single = vk::encodeWindows1252(QStringView(&one, 1));
        // The C1 controls are no characters of the code page, though five of them read from the
        // bytes it leaves undefined and so write back to them.
        if (single.size() == 1 && single[0] != '?' && c > 0x9F) {
            out.append(single);
            continue;
        }
        appendEscape(out, c);
    }
}

QByteArray Encode_DXF_Text(QStringView text)
{
    QByteArray out;
    out.reserve(text.size());
    Append_DXF_Text(out, text);
    return out;
}

QByteArray Handle_Text(int64_t handle)
{
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, static_cast<uint64_t>(handle), 16);
    QByteArray text(digits, result.ptr - digits);
    return text.toUpper();
}

} // namespace DXF_Module
