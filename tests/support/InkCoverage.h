#pragma once

// Where two pictures of one drawing put their ink, compared whatever their sizes and margins:
// each is cropped to its ink and fitted into the same square, centred, each pixel of the square
// inked when any pixel of the picture that falls into it is; then the share of each one's ink that
// lies within two pixels of the other's. Ink is what stands out from the white page: a pixel
// within a quarter of full strength of white on every channel (white, a light grey, a pale tint)
// is page, so that a drawing drawn in the page's colour has no ink at all.

#include <QImage>

namespace vktest {

struct InkCoverage {
    double firstInSecond = 0; // the share of the first picture's ink covered by the second's
    double secondInFirst = 0;
    int firstInk = 0; // inked pixels of each, in the square
    int secondInk = 0;
};

// Whether the pixel stands out from a white page.
bool isInk(QRgb pixel);

// The two pictures in a square of `side` pixels, each one's ink grown by `reach` pixels (a square
// of 2 reach + 1 a side) where it covers the other's. A picture without ink covers nothing and is
// covered by nothing.
InkCoverage inkCoverage(const QImage& first, const QImage& second, int side = 256, int reach = 2);

} // namespace vktest
