#include "fileio/Module1_PictureString.h"

#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/KeyboardState.h"

#include <QImage>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>

namespace Module1 {

std::shared_ptr<vk::Picture> PictureToString(const QByteArray& bytes)
{
    try {
        const int64_t L = bytes.size();
        if (L < 24)
            return nullptr;
        const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
        const int64_t wLittle = qFromLittleEndian<qint32>(data);
        const int64_t hLittle = qFromLittleEndian<qint32>(data + 4);
        const int64_t wBig = qFromBigEndian<qint32>(data);
        const int64_t hBig = qFromBigEndian<qint32>(data + 4);
        bool little = true;
        if (wLittle < 0 || hLittle < 0)
            little = false;
        else if (static_cast<double>(wLittle) * static_cast<double>(hLittle)
            > static_cast<double>(wBig) * static_cast<double>(hBig))
            little = false;
        const int64_t W = little ? wLittle : wBig;
        const int64_t H = little ? hLittle : hBig;
        if (W <= 0 || H <= 0)
            return nullptr;
        // The size comes first and the pixels are made before a row is read: a size beyond what
        // the picture readers take of any picture file is no picture (eight bytes asking for
        // 65535 x 65535 would take 17 GB).
        const int megabytes = QImageReader::allocationLimit();
        if (static_cast<double>(W) * static_cast<double>(H) * 4.0
            > static_cast<double>(megabytes > 0 ? megabytes : 256) * 1024.0 * 1024.0)
            return nullptr;
        auto picture = vk::Picture::Create(W, H, 32);
        if (!picture)
            return nullptr;
        // Complete rows that end two bytes before the end of the string.
        const int64_t rows = std::clamp<int64_t>((L - 10) / (3 * W), 0, H);
        QImage image = picture->image().convertToFormat(QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int64_t y = 0; y < rows; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
            const uchar* pixel = data + 8 + 3 * y * W;
            for (int64_t x = 0; x < W; ++x, pixel += 3)
                line[x] = qRgb(pixel[0], pixel[1], pixel[2]);
            if (vk::KeyboardState::UserCancelled())
                return nullptr;
        }
        return std::make_shared<vk::Picture>(image);
    }
    VK_CATCH("Module1:PictureToString", std::shared_ptr<vk::Picture>())
}

} // namespace Module1
