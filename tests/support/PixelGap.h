#pragma once

// How far apart two pictures' pixels are: the largest difference of a colour channel (alpha
// among them) between two pixels, and the pixels of two pictures of one size that differ by more
// than a tolerance, the rasteriser's rounding.

#include <QColor>
#include <QImage>
#include <QRgb>

#include <algorithm>
#include <cstdlib>

namespace vktest {

inline int channelGap(QRgb p, QRgb q)
{
    return std::max({ std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
        std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q)) });
}

// The colours as they read (`stored` false), or the pixels as the picture stores them,
// premultiplied by their alpha, so that the coverage of an edge counts alike at every alpha.
inline int differingBeyond(const QImage& a, const QImage& b, int tolerance, bool stored = false)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const int gap = stored ? channelGap(a.pixel(x, y), b.pixel(x, y))
                                   : channelGap(a.pixelColor(x, y).rgba(), b.pixelColor(x, y).rgba());
            count += gap > tolerance ? 1 : 0;
        }
    return count;
}

} // namespace vktest
