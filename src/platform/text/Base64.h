#pragma once

// Base64 as the program writes it into text files: lines of 76 characters separated by
// CR LF, no line end after the last line.

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace vk {

// The bytes in Base64, in lines of `lineLength` characters joined by CR LF; 0 or less writes
// one single line.
QString EncodeBase64(const QByteArray& data, int lineLength = 76);

// The bytes of a Base64 text. Line ends, blanks and tabs anywhere in it are skipped, and the
// "=" padding may be missing. A text with any other character outside the Base64 alphabet, or
// with a dangling single character at its end, is damaged: the result is empty and *ok, when
// given, false. Never throws.
QByteArray DecodeBase64(QStringView text, bool* ok = nullptr);
inline QByteArray DecodeBase64(const QString& text, bool* ok = nullptr)
{
    return DecodeBase64(QStringView(text), ok);
}

} // namespace vk
