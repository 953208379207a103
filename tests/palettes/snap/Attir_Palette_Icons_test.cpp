// The snap toggles' faces: pressed while their mode is on, the pictogram one pixel lower and to
// the right then, the letter in place, the colours of the light and the dark mode.

#include "palettes/SnapPalettesFixture.h"

#include "platform/graphics/Graphics.h"
#include "platform/ui/TitleWidth.h"

#include <QImage>

#include <cstdlib>

#include <algorithm>

namespace {

QImage painted(Attir_Palette& palette, Attir_Palette::Bascule b, bool on)
{
    Attir_Palette::Flag(b) = on;
    QImage image(28, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        vk::Graphics g(&image);
        palette.Toggle_Paint(b, g);
    }
    return image;
}

// Whether exactly the pixels x0..x1, y0..y1 of the square's neighbourhood hold the colour: the
// square, and none of its one-pixel ring (the line leaves it at its lower right corner only).
::testing::AssertionResult squareAt(const QImage& image, int x0, int y0, QRgb colour)
{
    for (int y = y0 - 1; y <= y0 + 4; ++y) {
        for (int x = x0 - 1; x <= x0 + 4; ++x) {
            const bool inside = x >= x0 && x < x0 + 4 && y >= y0 && y < y0 + 4;
            const bool onLine = x >= x0 + 4 && y >= y0 + 3; // where the line leaves the square
            if (onLine)
                continue;
            if ((image.pixel(x, y) == colour) != inside)
                return ::testing::AssertionFailure() << "pixel " << x << ", " << y;
        }
    }
    return ::testing::AssertionSuccess();
}

// The leftmost column of the letter's corner (right of x 16, between the bevel at y 1 and y 10) where
// anything is drawn over the face.
int letterLeft(const QImage& image)
{
    const int face = qGray(image.pixel(17, 5));
    for (int x = 17; x < image.width() - 2; ++x) {
        for (int y = 2; y < 10; ++y) {
            if (std::abs(qGray(image.pixel(x, y)) - face) > 12)
                return x;
        }
    }
    return -1;
}

using SnapIcons = SnapPalettesTest;

TEST_F(SnapIcons, APressedToggleMovesItsPictogramButNotItsLetter)
{
    const QRgb black = qRgb(0, 0, 0);
    const QImage off = painted(snap(), Attir_Palette::Extr, false);
    const QImage on = painted(snap(), Attir_Palette::Extr, true);
    EXPECT_TRUE(squareAt(off, 3, 4, black));
    EXPECT_TRUE(squareAt(on, 4, 5, black));
    EXPECT_EQ(letterLeft(off), 20);
    EXPECT_EQ(letterLeft(on), 20);
    EXPECT_NE(off.pixel(14, 12), on.pixel(14, 12)) << "the face shows pressed";

    // Every pictogram moves by one pixel: the off picture's figure, shifted, is the on one's.
    for (int i = 0; i < Attir_Palette::Nb_Bascules; ++i) {
        const auto b = static_cast<Attir_Palette::Bascule>(i);
        const QImage up = painted(snap(), b, false);
        const QImage down = painted(snap(), b, true);
        int dark = 0;
        int moved = 0;
        for (int y = 10; y < 23; ++y) {
            for (int x = 2; x < 27; ++x) {
                if (qGray(up.pixel(x - 1, y - 1)) < 50) {
                    ++dark;
                    moved += qGray(down.pixel(x, y)) < 50;
                }
            }
        }
        EXPECT_GT(dark, 4) << i;
        EXPECT_EQ(moved, dark) << i;
    }
}

TEST_F(SnapIcons, DarkModeDrawsInTheButtonsIconColours)
{
    Module1::Fl_DarkMode = true;
    const QRgb onColour = qRgb(0x1D, 0x1D, 0x1D);
    const QRgb offColour = qRgb(0xEE, 0xEE, 0xEE);
    const QImage on = painted(snap(), Attir_Palette::Extr, true);
    const QImage off = painted(snap(), Attir_Palette::Extr, false);
    EXPECT_TRUE(squareAt(on, 4, 5, onColour));
    EXPECT_TRUE(squareAt(off, 3, 4, offColour));
    EXPECT_EQ(letterLeft(on), 20);
    EXPECT_EQ(letterLeft(off), 20);
}

// The whole palette as it shows: G E C over I P T, the initial modes pressed.
TEST_F(SnapIcons, ThePaletteShowsItsSixToggles)
{
    Module1::Fl_Attir_Intersection = false;
    Module1::Fl_Attir_Perpendiculaire = false;
    Module1::Fl_Attir_Tangente = false;
    snap().show();
    QTest::qWait(1);
    const QImage shot = snap().grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (const QByteArray folder = qgetenv("VK_SHOTS"); !folder.isEmpty())
        shot.scaled(shot.size() * 6)
            .save(QString::fromLocal8Bit(folder) + QStringLiteral("/snap_palette.png"));
    ASSERT_EQ(shot.size(), QSize(std::max(84, vk::TitleBarWidth(snap())), 48)) << "or as its title needs";
    // Pressed faces (grid, vertices, centres) are darker than released ones (the lower row).
    const auto grey = [&](int x, int y) { return qGray(shot.pixel(x, y)); };
    for (const int x : { 0, 28, 56 }) {
        EXPECT_LT(grey(x + 25, 21), grey(x + 25, 45)) << x;
        EXPECT_EQ(snap().childAt(x + 14, 12),
            &snap().Toggle(x == 0 ? Attir_Palette::Grill
                    : x == 28     ? Attir_Palette::Extr
                                  : Attir_Palette::Centre));
    }
}

} // namespace
