// Raw picture strings of embedded pictures: the header's byte order and size, the rows the
// string holds.

#include "fileio/Module1_PictureString.h"

#include "platform/graphics/Picture.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

QByteArray entete(std::initializer_list<int> bytes, int64_t pixelBytes)
{
    QByteArray data;
    for (int b : bytes)
        data.append(static_cast<char>(b));
    for (int64_t i = 0; i < pixelBytes; ++i)
        data.append(static_cast<char>(10 + i % 200));
    return data;
}

TEST(PictureString, HeaderByteOrderAndSize)
{
    const struct {
        QByteArray data;
        int64_t width, height; // 0: no picture
    } cases[] = {
        { entete({ 1, 0, 0, 0, 1, 0, 0, 0 }, 16), 1, 1 },
        { entete({ 0, 0, 0, 1, 0, 0, 0, 1 }, 16), 1, 1 }, // big-endian
        { entete({ 1, 0, 0, 0, 2, 0, 0, 0 }, 16), 1, 2 }, // products 2 < 16777216 x 33554432
        { entete({ 2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF }, 16), 0, 0 }, // negative: big-endian, no size
        { entete({ 1, 0, 0, 0, 1, 0, 0, 0 }, 15), 0, 0 }, // 23 bytes
        // 20000 x 10000 from 24 bytes: past the pixels any picture file may ask for
        { entete({ 0x20, 0x4E, 0, 0, 0x10, 0x27, 0, 0 }, 16), 0, 0 },
    };
    for (const auto& c : cases) {
        const auto picture = Module1::PictureToString(c.data);
        if (c.width == 0) {
            EXPECT_FALSE(picture) << c.data.toHex().toStdString();
            continue;
        }
        ASSERT_TRUE(picture) << c.data.toHex().toStdString();
        EXPECT_EQ(picture->Width(), c.width);
        EXPECT_EQ(picture->Height(), c.height);
    }
}

TEST(PictureString, PixelsAreTheBytesOfEachCompleteRow)
{
    const QByteArray one = entete({ 1, 0, 0, 0, 2, 0, 0, 0 }, 16);
    const QImage image = Module1::PictureToString(one)->image();
    EXPECT_EQ(image.pixel(0, 0), qRgb(10, 11, 12));
    EXPECT_EQ(image.pixel(0, 1), qRgb(13, 14, 15));

    // 10 x 100 with bytes for 4 rows and the two trailing bytes: rows 0 to 3 only.
    const QByteArray four = entete({ 10, 0, 0, 0, 100, 0, 0, 0 }, 4 * 30 + 2);
    const QImage partial = Module1::PictureToString(four)->image();
    EXPECT_EQ(partial.height(), 100);
    EXPECT_EQ(partial.pixel(9, 3), qRgb(10 + 117, 10 + 118, 10 + 119));
    EXPECT_EQ(partial.pixel(0, 4), qRgb(255, 255, 255));
    // One byte less loses the last row.
    const QImage three = Module1::PictureToString(four.left(four.size() - 1))->image();
    EXPECT_EQ(three.pixel(0, 3), qRgb(255, 255, 255));
}

} // namespace
