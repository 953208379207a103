#pragma once

// The first bytes of a PNG file of that size, up to the start of its pixels: a reader knows the
// picture's size, and the pixels never come. A picture bomb without its bomb.

#include <QByteArray>
#include <QStringBuilder>

#include <zlib.h>

inline QByteArray pngWithoutPixels(quint32 width, quint32 height)
{
    const auto big = [](quint32 value) {
        QByteArray bytes;
        for (int shift : { 24, 16, 8, 0 })
            bytes.append(char(value >> shift));
        return bytes;
    };
    const auto chunk = [&](const QByteArray& kind, const QByteArray& data) -> QByteArray {
        const QByteArray body = kind + data;
        const auto crc = static_cast<quint32>(
            crc32(0, reinterpret_cast<const Bytef*>(body.constData()), static_cast<uInt>(body.size())));
        return big(static_cast<quint32>(data.size())) + body + big(crc);
    };
    // The pixel data starts with one empty row, and the file ends there.
    const QByteArray row = QByteArray("\x78\x01\x01\x01\x00\xfe\xff\x00", 8);
    return QByteArray("\x89PNG\r\n\x1a\n", 8)
        + chunk("IHDR", big(width) + big(height) + QByteArray("\x08\x02\0\0\0", 5)) + chunk("IDAT", row);
}
