/*
 * Checks pictures from creation to file and back: the tests make a picture by size, from an image
 * or from bytes, change it through its graphics context or its pixel surface, and read the result.
 * Context, surface and image() work on the same pixels, so several tests switch between them to
 * see that a write by one reaches the others and that a read leaves the context usable. Copies are
 * taken between two writes, which shows what they share. The last tests hold a budget alive in a
 * scope, and there the order of the calls decides which picture is refused.
 */
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"
#include "platform/graphics/PictureBudget.h"

#include "PngHeader.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>

using vk::Color;
using vk::Picture;
using vk::PictureBudget;

namespace {

TEST(PictureTest, NewPictureIsTransparentOrWhiteByDepth)
{
    Picture transparent(30, 20);
    EXPECT_EQ(transparent.Width(), 30);
    EXPECT_EQ(transparent.Height(), 20);
    EXPECT_EQ(transparent.Depth(), 32);
    EXPECT_EQ(transparent.HorizontalResolution(), 72);
    // Alpha here counts transparency: 255 is clear and 0 is opaque, the reverse of Qt's own alpha.
    EXPECT_EQ(transparent.RGBSurface().Pixel(3, 3).Alpha, 255);

    Picture opaque(30, 20, 16);
    EXPECT_EQ(opaque.Depth(), 16);
    EXPECT_EQ(opaque.RGBSurface().Pixel(3, 3), Color(255, 255, 255));
}

// A large transparent picture gets its pixels another way (mapped, cleared by the system): it
// starts as clear as a small one and takes drawing, copies and clones the same way.
TEST(PictureTest, LargeTransparentPictureBehavesAsASmallOne)
{
    // At four bytes a pixel these take 2,400, 2,097,152 and 2,520,000 bytes. The second is a whole
    // number of 4096-byte pages and the third is not, so both kinds of length are covered.
    for (const QSize size : { QSize(30, 20), QSize(1024, 512), QSize(700, 900) }) {
        SCOPED_TRACE(size.width());
        Picture picture(size.width(), size.height());
        const QImage& pixels = picture.image();
        EXPECT_EQ(pixels.format(), QImage::Format_ARGB32_Premultiplied);
        bool clear = true;
        for (int y = 0; y < pixels.height(); ++y) {
            // The raw words are compared, so a colour left under a zero alpha would fail too.
            const auto* line = reinterpret_cast<const uint32_t*>(pixels.constScanLine(y));
            clear = clear && std::all_of(line, line + pixels.width(), [](uint32_t p) { return p == 0; });
        }
        EXPECT_TRUE(clear);

        // A QImage copy shares its pixels until one side is written. The drawing below must
        // therefore detach from this copy, which has to stay clear.
        const QImage before = picture.image();
        picture.Graphics().SetAntiAliased(false);
        picture.Graphics().FillRectangle(size.width() - 2, size.height() - 2, 2, 2);
        // Taken between the two fills: the clone must show the bottom right square and miss the
        // pixel at 0, 0.
        const auto clone = picture.Clone();
        picture.Graphics().FillRectangle(0, 0, 1, 1);
        EXPECT_EQ(picture.RGBSurface().Pixel(size.width() - 1, size.height() - 1), Color(0, 0, 0));
        EXPECT_EQ(picture.RGBSurface().Pixel(0, 0), Color(0, 0, 0));
        EXPECT_EQ(before.pixel(size.width() - 1, size.height() - 1), 0u);
        EXPECT_EQ(clone->RGBSurface().Pixel(size.width() - 1, size.height() - 1), Color(0, 0, 0));
        EXPECT_EQ(clone->RGBSurface().Pixel(0, 0).Alpha, 255);
    }
}

// A picture made by size is blank until something writes on it; reading it, or setting how the
// context will draw, writes nothing. Small and large (mapped) pictures alike.
TEST(PictureTest, BlankUntilWrittenOn)
{
    const struct {
        const char* name;
        std::function<void(Picture&)> use;
        bool blank;
    } cases[] = {
        { "made", [](Picture&) {}, true },
        { "read",
            [](Picture& p) {
                (void)p.image();
                (void)p.RGBSurface().Pixel(1, 1);
                (void)p.Clone();
            },
            true },
        { "context set up",
            [](Picture& p) {
                p.Graphics().SetAntiAliased(false);
                p.Graphics().SetDrawingColor(Color(9, 9, 9));
            },
            true },
        { "drawn on", [](Picture& p) { p.Graphics().FillRectangle(0, 0, 1, 1); }, false },
        { "cleared", [](Picture& p) { p.Graphics().ClearRectangle(0, 0, 2, 2); }, false },
        { "pixel set", [](Picture& p) { p.RGBSurface().SetPixel(0, 0, Color(1, 2, 3)); }, false },
        { "painter taken", [](Picture& p) { (void)p.Graphics().qPainter(); }, false },
    };
    for (const QSize size : { QSize(30, 20), QSize(1024, 512) }) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " " << size.width());
            // A fresh picture for every case, since a write by an earlier case would leave it no
            // longer blank.
            Picture picture(size.width(), size.height());
            c.use(picture);
            EXPECT_EQ(picture.Blank(), c.blank);
            (void)picture.image();
            // Asked again after a read, because image() ends the painter and that must not count
            // as a write.
            EXPECT_EQ(picture.Blank(), c.blank);
        }
    }
    Picture white(30, 20, 24);
    // Blank does not mean zero pixels: a 24-bit picture starts white and is still blank.
    EXPECT_TRUE(white.Blank());
    // The same white pixels handed in as an image, or cloned, are not blank. A false answer
    // therefore does not prove that anything visible was drawn.
    EXPECT_FALSE(Picture(white.image()).Blank());
    EXPECT_FALSE(white.Clone()->Blank());
}

TEST(PictureTest, ImpossibleSizesGiveNilOrRaise)
{
    // Create answers an impossible size with null, where the constructor throws, so callers of
    // Create have to test the pointer.
    EXPECT_EQ(Picture::Create(0, 10), nullptr);
    EXPECT_EQ(Picture::Create(10, -1), nullptr);
    EXPECT_NE(Picture::Create(10, 10), nullptr);
    EXPECT_THROW(Picture(0, 0), vk::InvalidArgumentException);
}

TEST(PictureTest, GraphicsKeepsItsStateWhileThePixelsAreRead)
{
    Picture picture(20, 20);
    // The reference is kept across the reads below, so the picture must go on using this one
    // context and not replace it when its painter ends.
    vk::Graphics& g = picture.Graphics();
    EXPECT_EQ(&g, &picture.Graphics());
    g.SetAntiAliased(false);
    g.SetDrawingColor(Color(0, 0, 255));
    g.Translate(10, 0);
    g.FillRectangle(0, 0, 2, 2);

    // Reading ends the painter: the pixels are complete and free for anyone.
    EXPECT_FALSE(picture.image().paintingActive());
    EXPECT_EQ(picture.RGBSurface().Pixel(10, 0), Color(0, 0, 255));

    g.FillRectangle(0, 10, 2, 2); // the colour and the translation are still there
    EXPECT_EQ(picture.RGBSurface().Pixel(10, 10), Color(0, 0, 255));
    // A lost translation would have put the second square here, at x 0 instead of x 10.
    EXPECT_EQ(picture.RGBSurface().Pixel(0, 10).Alpha, 255);
}

TEST(PictureTest, PictureDrawnIntoItself)
{
    Picture picture(20, 20);
    vk::Graphics& g = picture.Graphics();
    g.SetAntiAliased(false);
    g.FillRectangle(0, 0, 10, 10);
    // Destination comes first, then source. The source is the picture being painted on, so its
    // earlier fill must be complete before it is read: the pixel at 15, 15 comes from 5, 5.
    g.DrawPicture(picture, 10, 10, 10, 10, 0, 0, 10, 10);
    EXPECT_EQ(picture.RGBSurface().Pixel(15, 15), Color(0, 0, 0));
    EXPECT_EQ(picture.RGBSurface().Pixel(15, 5).Alpha, 255);
}

TEST(PictureTest, PixelsKeepTheProgramsAlpha)
{
    Picture picture(4, 4);
    vk::RGBSurface surface = picture.RGBSurface();
    surface.SetPixel(1, 2, Color(10, 20, 30, 0));
    // The pixels are stored premultiplied, so a half transparent colour is rounded. Transparency
    // 128 leaves an opacity of 127; red 200 is stored as about 100 and comes back as about 201,
    // hence the tolerances below.
    surface.SetPixel(2, 2, Color(200, 100, 50, 128));
    EXPECT_EQ(surface.Pixel(1, 2), Color(10, 20, 30, 0));
    const Color half = surface.Pixel(2, 2);
    EXPECT_NEAR(half.Alpha, 128, 1);
    EXPECT_NEAR(half.Red, 200, 2);
    // Columns run from 0 to 3, so x 4 is the first one outside.
    EXPECT_THROW(surface.Pixel(4, 0), vk::OutOfBoundsException);
    EXPECT_THROW(surface.SetPixel(0, -1, Color()), vk::OutOfBoundsException);

    Picture opaque(4, 4, 24);
    // This surface and the one on the next line are separate temporaries; the value survives
    // because both reach the picture's pixels.
    opaque.RGBSurface().SetPixel(0, 0, Color(1, 2, 3, 255)); // no alpha channel to keep it
    EXPECT_EQ(opaque.RGBSurface().Pixel(0, 0), Color(1, 2, 3, 0));
}

TEST(PictureTest, SavedFileOpensAgain)
{
    QTemporaryDir folder;
    Picture picture(6, 5);
    picture.SetHorizontalResolution(144);
    picture.SetVerticalResolution(144);
    picture.Graphics().SetDrawingColor(Color(255, 0, 0));
    picture.Graphics().FillRectangle(0, 0, 3, 5);
    const QString path = folder.filePath(QStringLiteral("red.png"));
    picture.Save(path);

    // PNG keeps the resolution as whole pixels per metre: 144 / 0.0254 is 5669.29, so the value
    // read back may differ by a fraction.
    EXPECT_NEAR(QImage(path).dotsPerMeterX(), 144 / 0.0254, 1);
    auto opened = Picture::Open(path);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Width(), 6);
    EXPECT_EQ(opened->RGBSurface().Pixel(1, 1), Color(255, 0, 0));
    EXPECT_EQ(opened->RGBSurface().Pixel(4, 1).Alpha, 255);

    // Save does not create the folder it lacks. It throws, while opening an unreadable file gives
    // null.
    EXPECT_THROW(picture.Save(folder.filePath(QStringLiteral("missing/red.png"))), vk::IOException);
}

TEST(PictureTest, UnreadableFilesGiveNil)
{
    QTemporaryDir folder;
    QFile text(folder.filePath(QStringLiteral("note.png")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    // Closing writes out what QFile has buffered; without it Open could meet an empty file and the
    // text would go untested.
    text.close();
    EXPECT_EQ(Picture::Open(text.fileName()), nullptr);
    EXPECT_EQ(Picture::Open(folder.filePath(QStringLiteral("absent.png"))), nullptr);
    EXPECT_EQ(Picture::Open(folder.path()), nullptr);
    EXPECT_EQ(Picture::FromData(QByteArray("garbage")), nullptr);
}

TEST(PictureTest, DataRoundTripAsPng)
{
    Picture picture(3, 3);
    picture.RGBSurface().SetPixel(2, 1, Color(0, 255, 0));
    const QByteArray png = picture.ToData();
    EXPECT_TRUE(png.startsWith("\x89PNG"));
    auto back = Picture::FromData(png);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->RGBSurface().Pixel(2, 1), Color(0, 255, 0));
    EXPECT_EQ(back->RGBSurface().Pixel(0, 0).Alpha, 255);
    // An unknown format gives empty data, not an exception.
    EXPECT_TRUE(picture.ToData(QStringLiteral("no such format")).isEmpty());
}

TEST(PictureTest, TransparencyModeOneDrawsWhiteAsTransparent)
{
    Picture symbol(4, 1, 24); // white, with one black pixel
    symbol.RGBSurface().SetPixel(1, 0, Color(0, 0, 0));
    Picture target(4, 1);
    target.Graphics().SetDrawingColor(Color(255, 0, 0));
    target.Graphics().FillRectangle(0, 0, 4, 1);
    target.Graphics().DrawPicture(symbol, 0, 0, 2, 1, 0, 0, 2, 1);
    // Set between two draws of the same symbol, so the second draw must follow the new mode and
    // not reuse the first result. The red at x 2 shows through the white pixel, and the black one
    // covers x 3.
    symbol.SetTransparent(1);
    target.Graphics().DrawPicture(symbol, 2, 0, 2, 1, 0, 0, 2, 1);
    EXPECT_EQ(target.RGBSurface().Pixel(0, 0), Color(255, 255, 255));
    EXPECT_EQ(target.RGBSurface().Pixel(2, 0), Color(255, 0, 0));
    EXPECT_EQ(target.RGBSurface().Pixel(3, 0), Color(0, 0, 0));
}

TEST(PictureTest, CloneIsIndependent)
{
    Picture picture(2, 2);
    picture.SetHorizontalResolution(144);
    picture.Graphics().FillRectangle(0, 0, 1, 1);
    auto copy = picture.Clone();
    picture.Graphics().FillRectangle(1, 1, 1, 1);
    EXPECT_EQ(copy->HorizontalResolution(), 144);
    EXPECT_EQ(copy->RGBSurface().Pixel(0, 0), Color(0, 0, 0));
    EXPECT_EQ(copy->RGBSurface().Pixel(1, 1).Alpha, 255);
}

TEST(PictureTest, PixmapShowsAtTheSizeOfItsResolution)
{
    Picture icon(120, 40);
    icon.SetHorizontalResolution(144);
    icon.SetVerticalResolution(144);
    const QPixmap pixmap = icon.toPixmap();
    // At 72 one pixel is one unit. At 144 two pixels share a unit, so 120 x 40 becomes 60 x 20.
    EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(60, 20));
    EXPECT_THROW(icon.SetHorizontalResolution(0), vk::InvalidArgumentException);
}

// The pictures made while a budget is alive share it: those that would pass it are refused and
// counted, from the size their file gives before any pixel is made; a budget made inside
// another leaves the first in charge; without one, pictures are held only to their own size.
TEST(PictureBudgetTest, PicturesOfOneFileShareOneBudget)
{
    QImage tile(10, 10, QImage::Format_RGB32); // 400 bytes of pixels
    tile.fill(Qt::red);
    const QByteArray png = Picture(tile).ToData();
    const QByteArray announced = pngWithoutPixels(3000, 3000);
    // The bytes cannot be read in any case, so a null picture alone does not show a refusal; the
    // count of those held back does.
    ASSERT_TRUE(QImage::fromData(announced).isNull());

    EXPECT_TRUE(Picture::FromData(png));
    EXPECT_FALSE(Picture::FromData(announced));
    EXPECT_EQ(PictureBudget::HeldBack(), 0) << "nothing counts without a budget";
    {
        // Room for two tiles: 400 + 400 is 800, and a third would make 1200.
        const PictureBudget budget(1000);
        {
            const PictureBudget inner(1'000'000);
            EXPECT_EQ(PictureBudget::Current(), &budget);
            EXPECT_TRUE(Picture::FromData(png));
            EXPECT_TRUE(Picture::FromData(png));
        }
        // The two pictures were dropped at once, yet their bytes still count: the budget adds up
        // what was made, not what is alive.
        EXPECT_EQ(budget.Used(), 800);
        EXPECT_FALSE(Picture::FromData(png));
        EXPECT_FALSE(Picture::FromData(announced));
        EXPECT_FALSE(Picture::FromData("no picture"));
        // The third tile and the 3000 x 3000 picture, which announces 36,000,000 bytes, are
        // counted. The text gives no size to hold against the budget.
        EXPECT_EQ(PictureBudget::HeldBack(), 2) << "an unreadable picture is not held back";
        EXPECT_EQ(budget.Used(), 800);
    }
    EXPECT_EQ(PictureBudget::Current(), nullptr);
    EXPECT_TRUE(Picture::FromData(png));
}

// A picture standing for one that was not read shows the picture it is given and keeps the
// bytes it stands for; a picture of its own keeps none.
TEST(PictureBudgetTest, AnUnreadPictureKeepsItsBytes)
{
    QImage shown(4, 3, QImage::Format_RGB32);
    shown.fill(Qt::green);
    const Picture missing(shown);
    const auto unread = Picture::Unread(missing, "bytes of a picture");
    EXPECT_EQ(unread->UnreadBytes(), QByteArray("bytes of a picture"));
    EXPECT_EQ(unread->image().pixel(1, 1), shown.pixel(1, 1));
    EXPECT_EQ(unread->Width(), 4);
    // The bytes belong to the picture returned; the one lent for showing is left unmarked, so it
    // can stand for others.
    EXPECT_TRUE(missing.UnreadBytes().isEmpty());
}

} // namespace
