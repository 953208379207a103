// The picture's reserve on its own: what it holds of a scene around a view, the pixels it gives
// back, and the memory it keeps for them.

#include "drawing/render/PictureReserve.h"

#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>

namespace {

// The scene: a colour of its own for every frame pixel, negative ones too.
QRgb sceneAt(int x, int y)
{
    return qRgb((x + 1000) % 251, (y + 1000) % 241, (x * 7 + y * 3 + 5000) % 239);
}

// A picture of the scene's pixels over the area (frame pixels), its (0, 0) at the area's corner.
std::shared_ptr<vk::Picture> sceneOver(const QRect& area)
{
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            image.setPixel(x, y, sceneAt(area.left() + x, area.top() + y));
    return std::make_shared<vk::Picture>(image);
}

// How many pixels of the area (frame pixels) the reserve gives back other than the scene's.
int wrongPixels(const PictureReserve& reserve, const QRect& area)
{
    const auto target = vk::Picture::Create(area.width(), area.height());
    reserve.CopyTo(*target, area, area.topLeft());
    const QImage& image = target->image();
    int wrong = 0;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            wrong += image.pixel(x, y) != sceneAt(area.left() + x, area.top() + y) ? 1 : 0;
    return wrong;
}

// Paints every piece the reserve asks for from the scene, as the idle slices do.
void fill(PictureReserve& reserve)
{
    for (QRect piece = reserve.NextPiece(16); !piece.isEmpty(); piece = reserve.NextPiece(16))
        reserve.TakeFrom(*sceneOver(piece), piece, piece.topLeft());
}

// The bytes of the tiles of 64 pixels that the band of the area around the view meets.
int64_t bandTileBytes(const QRect& area, const QRect& view)
{
    const QRegion band = QRegion(area).subtracted(QRegion(view));
    int64_t tiles = 0;
    for (int ty = -40; ty < 40; ++ty)
        for (int tx = -40; tx < 40; ++tx)
            tiles += band.intersects(QRect(tx * 64, ty * 64, 64, 64)) ? 1 : 0;
    return tiles * 64 * 64 * 4;
}

// Filled, the reserve holds the band around the view, pixel for pixel, and memory for that band
// only: the view's pixels are the picture's.
TEST(PictureReserve, FilledItHoldsTheBandAroundTheViewAndNoPixelOfTheView)
{
    const QRect view(-37, 21, 900, 500);
    PictureReserve reserve;
    reserve.Restart(1, view, 120);
    EXPECT_FALSE(reserve.Covers(QRect(view.left() - 10, view.top(), 10, 10))) << "empty at the start";
    fill(reserve);
    const QRect area = view.adjusted(-120, -120, 120, 120);
    EXPECT_TRUE(reserve.NextPiece(16).isEmpty());
    for (const QRect& side : { QRect(area.left(), area.top(), area.width(), 120),
             QRect(area.left(), view.bottom() + 1, area.width(), 120),
             QRect(area.left(), view.top(), 120, view.height()),
             QRect(view.right() + 1, view.top(), 120, view.height()) }) {
        EXPECT_TRUE(reserve.Covers(side));
        EXPECT_EQ(wrongPixels(reserve, side), 0);
    }
    EXPECT_FALSE(reserve.Covers(view.adjusted(100, 100, -100, -100)));
    EXPECT_LE(reserve.PixelBytes(), bandTileBytes(area, view));
    EXPECT_LT(reserve.PixelBytes(), int64_t(area.width()) * area.height() * 4 * 4 / 5)
        << "well below the whole area's";
}

// A scroll takes the strip it uncovers from the band. Centred on the new view, the reserve lets
// go of what the view now shows and of what lies beyond the band, keeps the rest, and asks for
// the pixels that left the view: the picture's own may hold more than the scene (a mark, a
// leader being drawn), so it takes from there only what a pass of the scene has just drawn.
TEST(PictureReserve, AScrollTakesItsStripFromTheBandAndTheBandPaintsWhatLeftTheView)
{
    const struct {
        const char* name;
        QPoint shift; // of the picture's pixels
    } cases[] = { { "left", { -45, 0 } }, { "right", { 70, 0 } }, { "up and left", { -33, -90 } },
        { "down", { 0, 119 } } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect view(0, 0, 640, 400);
        PictureReserve reserve;
        reserve.Restart(7, view, 120);
        fill(reserve);
        const QRect next = view.translated(-c.shift);
        for (const QRect& strip : QRegion(next).subtracted(QRegion(view))) {
            EXPECT_TRUE(reserve.Covers(strip));
            EXPECT_EQ(wrongPixels(reserve, strip), 0);
        }
        const QRegion left = QRegion(view).subtracted(QRegion(next));
        reserve.CentreOn(next);
        for (const QRect& strip : left)
            EXPECT_FALSE(reserve.Covers(strip));
        EXPECT_FALSE(reserve.Covers(next.adjusted(64, 64, -64, -64)));
        EXPECT_LE(reserve.PixelBytes(), bandTileBytes(reserve.Area(), next));
        // The band's first pieces are those beside the view, where the view left.
        EXPECT_TRUE(left.intersects(reserve.NextPiece(16)));
        fill(reserve);
        for (const QRect& r : QRegion(reserve.Area()).subtracted(QRegion(next))) {
            EXPECT_TRUE(reserve.Covers(r));
            EXPECT_EQ(wrongPixels(reserve, r), 0);
        }
    }
}

// A new generation starts empty; a dropped reserve holds nothing of any generation.
TEST(PictureReserve, ARestartOrADropForgetsWhatItHeld)
{
    const QRect view(0, 0, 300, 200);
    const QRect side(-60, 0, 60, 200);
    PictureReserve reserve;
    reserve.Restart(1, view, 60);
    fill(reserve);
    EXPECT_TRUE(reserve.Holds(1));
    EXPECT_TRUE(reserve.Covers(side));
    reserve.Restart(2, view, 60);
    EXPECT_TRUE(reserve.Holds(2));
    EXPECT_FALSE(reserve.Covers(side));
    fill(reserve);
    reserve.Drop();
    EXPECT_FALSE(reserve.Holds(2));
    EXPECT_FALSE(reserve.Covers(side));
    EXPECT_EQ(reserve.PixelBytes(), 0);
}

// The slices paint their pieces, of whatever size, into one picture whose pixels the reserve keeps
// while it fills: a piece no larger than one before is painted in the same pixels, as the last
// piece left them (a mark in its border stays), what the last piece left never reaches the band,
// and the memory kept is that of the largest piece, given back when the reserve is dropped.
TEST(PictureReserve, ItsPiecesArePaintedInOnePictureItKeepsWhileItFills)
{
    constexpr int border = 8;
    constexpr quint32 mark = 0xff123456;
    const QRect view(0, 0, 640, 400);
    PictureReserve reserve;
    reserve.Restart(1, view, 120);
    const int thicknesses[] = { 40, 16, 64, 8 };
    int slice = 0;
    int64_t largest = 0;
    const uchar* pixels = nullptr;
    for (QRect piece = reserve.NextPiece(thicknesses[0]); !piece.isEmpty();
         piece = reserve.NextPiece(thicknesses[++slice % 4])) {
        SCOPED_TRACE(slice);
        const QSize size = piece.size() + QSize(2 * border, 2 * border);
        const int64_t bytes = int64_t(size.width()) * size.height() * 4;
        vk::Picture* const target = reserve.PiecePicture(size);
        ASSERT_NE(target, nullptr);
        ASSERT_EQ(target->image().size(), size);
        const quint32 corner = reinterpret_cast<const quint32*>(target->image().constBits())[0];
        if (bytes <= largest) {
            EXPECT_EQ(target->image().constBits(), pixels) << "the same pixels as the last piece's";
            EXPECT_EQ(corner, mark) << "as the last piece left them";
        }
        pixels = target->image().constBits();
        largest = std::max(largest, bytes);
        EXPECT_EQ(reserve.PieceBytes(), largest);
        vk::Graphics& g = target->Graphics();
        g.SetDrawingColor(vk::Color::RGB(200, 0, 0));
        g.FillRectangle(0, 0, size.width(), size.height());
        g.DrawPicture(*sceneOver(piece), border, border);
        target->RGBSurface().SetPixel(0, 0, vk::Color(0x12, 0x34, 0x56));
        reserve.TakeFrom(*target, piece, piece.topLeft() - QPoint(border, border));
    }
    EXPECT_GT(slice, 8);
    for (const QRect& r : QRegion(reserve.Area()).subtracted(QRegion(view))) {
        EXPECT_TRUE(reserve.Covers(r));
        EXPECT_EQ(wrongPixels(reserve, r), 0);
    }
    reserve.Drop();
    EXPECT_EQ(reserve.PieceBytes(), 0);
}

} // namespace

// A scene of paper and a mark: the tiles that hold paper only keep no pixels, the one the mark
// reaches keeps its own, and every pixel comes back as it was; in a new generation, whose mark
// lies in another tile, the tile of the old mark lets go of its pixels.
TEST(PictureReserve, TilesOfOneColourKeepNoPixels)
{
    const QRect view(0, 0, 640, 384);
    const QRgb paper = qRgb(255, 255, 255);
    for (const QPoint first : { QPoint(-70, 10), QPoint(700, 400) }) {
        SCOPED_TRACE(first.x());
        PictureReserve reserve;
        for (int generation = 1; generation <= 2; ++generation) {
            // The mark moves down a tile in the second generation.
            const QPoint mark = first + QPoint(0, 64 * (generation - 1));
            const auto sceneAt = [&](int x, int y) {
                return std::abs(x - mark.x()) < 3 && std::abs(y - mark.y()) < 3 ? qRgb(200, 10, 10) : paper;
            };
            reserve.Restart(generation, view, 128);
            for (QRect piece = reserve.NextPiece(20); !piece.isEmpty(); piece = reserve.NextPiece(20)) {
                QImage image(piece.size(), QImage::Format_ARGB32_Premultiplied);
                for (int y = 0; y < piece.height(); ++y)
                    for (int x = 0; x < piece.width(); ++x)
                        image.setPixel(x, y, sceneAt(piece.left() + x, piece.top() + y));
                reserve.TakeFrom(vk::Picture(image), piece, piece.topLeft());
            }
            EXPECT_EQ(reserve.PixelBytes(), 64 * 64 * 4) << "the tile of the mark only";
            const QRect area = reserve.Area();
            const auto target = vk::Picture::Create(area.width(), area.height());
            reserve.CopyTo(*target, area, area.topLeft());
            int wrong = 0;
            for (const QRect& r : QRegion(area).subtracted(QRegion(view)))
                for (int y = r.top(); y <= r.bottom(); ++y)
                    for (int x = r.left(); x <= r.right(); ++x)
                        wrong += target->image().pixel(x - area.left(), y - area.top()) != sceneAt(x, y);
            EXPECT_EQ(wrong, 0);
        }
    }
}
