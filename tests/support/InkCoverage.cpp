/*
 * Compares two pictures by where their ink falls rather than pixel for pixel. Each picture is
 * cropped to its inked bounds and scaled into a square of the same side, which makes the two
 * squares comparable index by index. Each square is then measured against a thickened copy of the
 * other, so small shifts in position still count as covered. The pixel test for ink is shared by
 * the cropping and the scaling, so both agree on what is page.
 */
#include "support/InkCoverage.h"

#include <QRect>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vktest {

namespace {

// A square of inked and blank pixels.
struct InkSquare {
    int side = 0;
    std::vector<unsigned char> ink;
    unsigned char at(int x, int y) const { return ink[static_cast<size_t>(y) * side + x]; }
    int count() const { return static_cast<int>(std::count(ink.begin(), ink.end(), 1)); }
};

// Reads rows as QRgb, so the picture must already be in a 32-bit format. Without ink, right stays
// -1 and the null rectangle is returned.
QRect inkBounds(const QImage& picture)
{
    int left = picture.width(), top = picture.height(), right = -1, bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (!isInk(row[x]))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The ink of the picture cropped and fitted into the square, centred: each pixel of the picture
// falls on the pixels of the square that its area overlaps.
InkSquare fitted(const QImage& source, int side)
{
    // isInk weighs the channels by alpha itself, so they must not be premultiplied.
    const QImage picture = source.convertToFormat(QImage::Format_ARGB32);
    InkSquare square { side, std::vector<unsigned char>(static_cast<size_t>(side) * side, 0) };
    const QRect bounds = inkBounds(picture);
    if (bounds.isNull())
        return square;
    // The longer side fills the square: bounds of 100 by 50 in a side of 256 give scale 2.56,
    // offsetX 0 and offsetY 64.
    const double scale = double(side) / std::max(bounds.width(), bounds.height());
    const double offsetX = (side - bounds.width() * scale) / 2;
    const double offsetY = (side - bounds.height() * scale) / 2;
    const auto cell = [&](double at, double offset) {
        return std::clamp(static_cast<int>(std::floor(at * scale + offset)), 0, side - 1);
    };
    // The ceiling less one leaves out a cell that the pixel only touches at its edge. At scale
    // 2.56 and offset 0, pixel 1 spans 2.56 to 5.12 and inks cells 2 to 5.
    const auto lastCell = [&](int at, double offset, int first) {
        return std::max(
            first, std::clamp(static_cast<int>(std::ceil((at + 1) * scale + offset)) - 1, 0, side - 1));
    };
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        const int y0 = cell(y - bounds.top(), offsetY);
        const int y1 = lastCell(y - bounds.top(), offsetY, y0);
        for (int x = bounds.left(); x <= bounds.right(); ++x) {
            if (!isInk(row[x]))
                continue;
            const int x0 = cell(x - bounds.left(), offsetX);
            const int x1 = lastCell(x - bounds.left(), offsetX, x0);
            for (int v = y0; v <= y1; ++v)
                for (int u = x0; u <= x1; ++u)
                    square.ink[static_cast<size_t>(v) * side + u] = 1;
        }
    }
    return square;
}

InkSquare grown(const InkSquare& square, int reach)
{
    // Growth goes into a separate square; grown in place, new ink would spread again as the scan
    // reached it.
    InkSquare result { square.side, std::vector<unsigned char>(square.ink.size(), 0) };
    for (int y = 0; y < square.side; ++y)
        for (int x = 0; x < square.side; ++x) {
            if (!square.at(x, y))
                continue;
            for (int v = std::max(0, y - reach); v <= std::min(square.side - 1, y + reach); ++v)
                for (int u = std::max(0, x - reach); u <= std::min(square.side - 1, x + reach); ++u)
                    result.ink[static_cast<size_t>(v) * square.side + u] = 1;
        }
    return result;
}

double coveredShare(const InkSquare& ink, const InkSquare& cover)
{
    int inked = 0, covered = 0;
    // Cells hold only 0 or 1, so sums are counts. Both squares must have the same side.
    for (size_t i = 0; i < ink.ink.size(); ++i) {
        inked += ink.ink[i];
        covered += ink.ink[i] & cover.ink[i];
    }
    return inked == 0 ? 0 : double(covered) / inked;
}

} // namespace

bool isInk(QRgb pixel)
{
    // A pixel partly transparent stands on the white page.
    const int alpha = qAlpha(pixel);
    const auto onPage = [alpha](int channel) { return (channel * alpha + 255 * (255 - alpha)) / 255; };
    // Black at alpha 64 gives 191 on the page and is not ink; at alpha 65 it gives 190 and is.
    constexpr int page = 255 - 64;
    return onPage(qRed(pixel)) < page || onPage(qGreen(pixel)) < page || onPage(qBlue(pixel)) < page;
}

InkCoverage inkCoverage(const QImage& first, const QImage& second, int side, int reach)
{
    const InkSquare a = fitted(first, side);
    const InkSquare b = fitted(second, side);
    InkCoverage coverage;
    coverage.firstInk = a.count();
    coverage.secondInk = b.count();
    coverage.firstInSecond = coveredShare(a, grown(b, reach));
    coverage.secondInFirst = coveredShare(b, grown(a, reach));
    return coverage;
}

} // namespace vktest
