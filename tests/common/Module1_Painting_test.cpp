/*
 * Paints toolbar button backgrounds and icon figures into a small image and checks single pixels
 * against grey levels. The fixture gives the shared colours fixed values before each test, and the
 * expected numbers follow from them. Drawing goes through one helper that clears the image, opens
 * a context and closes it before pixels are read. The background is painted before the figures
 * because it yields the icon offset and sets the icon colour that they use.
 */
#include "common/Module1_Globals.h"
#include "common/Module1_Painting.h"
#include "platform/graphics/Graphics.h"
#include "support/GlobalsAsFound.h"

#include <QImage>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Fully opaque, so a pixel left transparent by the clearing does not pass for black.
QColor gris(int n)
{
    return QColor(n, n, n);
}

class Painting : public ::testing::Test {
protected:
    // Built with the fixture, before SetUp assigns anything, so it receives the colours as they
    // stood before the test.
    vktest::Kept startColours { Module1::Couleur_Noir, Module1::Couleur_Blanc, Module1::Couleur_Gris,
        Module1::Couleur_GrisClair, Module1::Couleur_GrisFonce };
    void SetUp() override
    {
        // Five different greys, so that a pixel's value tells which of these colours painted it.
        Module1::Couleur_Noir = vk::Color(0, 0, 0);
        Module1::Couleur_Blanc = vk::Color(255, 255, 255);
        Module1::Couleur_Gris = vk::Color(127, 127, 127);
        Module1::Couleur_GrisClair = vk::Color(187, 187, 187);
        Module1::Couleur_GrisFonce = vk::Color(87, 87, 87);
        // No expected icon colour has this value, so a background that failed to set the icon
        // colour would be noticed.
        Module1::Couleur_Icone = vk::Color(1, 2, 3);
    }
    void TearDown() override
    {
        // These flags are global and SetUp leaves them alone; without the reset, a dark or
        // tool-mode case would change the tests that run after it.
        Module1::Fl_DarkMode = false;
        Module1::Fl_BackToArrow = false;
    }

    // A 24 × 24 button painted by `draw`.
    void rendu(const std::function<void(vk::Graphics&)>& draw)
    {
        // The image is reused by later calls in the same test, so remains of the previous drawing
        // must go first.
        image.fill(Qt::transparent);
        vk::Graphics g(&image);
        draw(g);
        g.Close();
    }
    // Paints the background and leaves the icon offset in `offset`.
    void fond(bool pressed)
    {
        rendu([&](vk::Graphics& g) {
            Module1::Draw_Fond_Bouton(pressed, g, offset);
            couleurApres = g.DrawingColor();
        });
    }

    QColor at(int x, int y) const { return image.pixelColor(x, y); }

    QImage image { 24, 24, QImage::Format_ARGB32 };
    // Neither of the two valid offsets, 0 and 1, so a first call that leaves it unwritten shows.
    int64_t offset = -1;
    vk::Color couleurApres;
};

TEST_F(Painting, ButtonBackgroundInEveryState)
{
    struct Cas {
        bool dark, pressed, backToArrow;
        int fill, upperLeft, lowerRight, frame, icon;
    };
    // Pressing swaps the light and dark edges: in light mode 255 over 127 becomes 87 over 187.
    // Back-to-arrow mode lightens a pressed fill by 30, from 107 to 137 in light mode and from 160
    // to 190 in dark mode.
    const Cas cases[] = {
        { false, false, false, 187, 255, 127, 0, 0 },
        { false, false, true, 187, 255, 127, 0, 0 }, // the tool mode matters only when pressed
        { false, true, false, 107, 87, 187, 0, 0 },
        { false, true, true, 137, 87, 187, 0, 0 },
        { true, false, false, 80, 187, 127, 127, 238 },
        { true, true, false, 160, 87, 187, 29, 29 },
        { true, true, true, 190, 87, 187, 29, 29 },
    };
    for (const Cas& c : cases) {
        SCOPED_TRACE(testing::Message()
            << "dark " << c.dark << " pressed " << c.pressed << " back to arrow " << c.backToArrow);
        Module1::Fl_DarkMode = c.dark;
        Module1::Fl_BackToArrow = c.backToArrow;
        fond(c.pressed);
        EXPECT_EQ(offset, c.pressed ? 1 : 0);
        EXPECT_EQ(at(12, 12), gris(c.fill));
        EXPECT_EQ(at(5, 1), gris(c.upperLeft)); // upper line
        EXPECT_EQ(at(1, 5), gris(c.upperLeft)); // left line
        EXPECT_EQ(at(5, 22), gris(c.lowerRight)); // lower line
        EXPECT_EQ(at(22, 5), gris(c.lowerRight)); // right line
        EXPECT_EQ(at(5, 2), gris(c.fill)); // the edge lines are one pixel wide
        EXPECT_EQ(at(21, 5), gris(c.fill));
        // Two opposite corners and the middle of each side stand for the whole outer frame.
        for (auto [x, y] : { std::pair { 0, 0 }, { 23, 23 }, { 12, 0 }, { 0, 12 }, { 23, 12 }, { 12, 23 } })
            EXPECT_EQ(at(x, y), gris(c.frame)) << x << ", " << y;
        EXPECT_EQ(Module1::Couleur_Icone, vk::Color(c.icon, c.icon, c.icon));
        EXPECT_EQ(couleurApres, Module1::Couleur_Icone);
    }
}

TEST_F(Painting, PressedButtonShortensItsLowerAndRightLines)
{
    // Raised: the lower and right lines run over the ends of the upper and left ones.
    fond(false);
    // This pixel belongs to both the left and the lower line, so its colour shows which one wins
    // the corner.
    EXPECT_EQ(at(1, 22), gris(127));
    EXPECT_EQ(at(22, 1), gris(127));
    // Pressed: they start two pixels in, so the upper-left lines keep their corners.
    fond(true);
    EXPECT_EQ(at(1, 22), gris(87));
    EXPECT_EQ(at(22, 1), gris(87));
    EXPECT_EQ(at(2, 22), gris(187));
    EXPECT_EQ(at(22, 2), gris(187));
}

TEST_F(Painting, BackgroundReplacesWhatTheCanvasHeld)
{
    // Painted without the clearing helper, since the point is that red and then green lie beneath
    // the background.
    image.fill(Qt::red);
    {
        vk::Graphics g(&image);
        g.SetDrawingColor(vk::Color(0, 255, 0));
        g.FillRectangle(0, 0, 24, 24);
        Module1::Draw_Fond_Bouton(false, g, offset);
    }
    EXPECT_EQ(at(12, 12), gris(187));
    EXPECT_EQ(at(3, 20), gris(187));
}

TEST_F(Painting, TriangleFollowsTheOffsetOfAPressedButton)
{
    // Dark mode makes the pressed icon grey 29 instead of 0, which the last check relies on.
    Module1::Fl_DarkMode = true;
    QImage decale, attendu, sansDecalage;
    rendu([&](vk::Graphics& g) {
        Module1::Draw_Fond_Bouton(true, g, offset);
        // With offset 1 the corners (5,5), (15,5), (5,15) become (6,6), (16,6), (6,16), the very
        // points the second rendering passes with offset 0.
        Module1::Draw_Tool_Triangle(g, offset, 5, 5, 15, 5, 5, 15);
    });
    // Copied because the next rendering paints over the same image.
    decale = image.copy();
    ASSERT_EQ(offset, 1);
    rendu([&](vk::Graphics& g) {
        Module1::Draw_Fond_Bouton(true, g, offset);
        Module1::Draw_Tool_Triangle(g, 0, 6, 6, 16, 6, 6, 16);
    });
    attendu = image.copy();
    rendu([&](vk::Graphics& g) {
        Module1::Draw_Fond_Bouton(true, g, offset);
        Module1::Draw_Tool_Triangle(g, 0, 5, 5, 15, 5, 5, 15);
    });
    sansDecalage = image.copy();

    EXPECT_EQ(decale, attendu);
    // If the triangle drew nothing, all three images would be equal and the check above would
    // still pass; this one would not.
    EXPECT_NE(decale, sansDecalage);
    // Drawn in the icon colour that the background left in the context.
    EXPECT_EQ(decale.pixelColor(9, 9), gris(29));
}

TEST_F(Painting, IconBuildersDrawInTheIconColourAndRestoreTheContext)
{
    vk::Color couleur, couleurAvant(200, 0, 0);
    double pen = 0;
    rendu([&](vk::Graphics& g) {
        Module1::Draw_Fond_Bouton(false, g, offset); // icon colour black
        // Differs from the icon colour, so black pixels in the oval prove that it uses the icon
        // colour and not the context's own.
        g.SetDrawingColor(couleurAvant);
        g.SetPenSize(3);
        // A 16 × 6 oval centred on (12, 12): 4 .. 20 across, 9 .. 15 down.
        Module1::Draw_Tool_Oval(g, 0, 12, 12, 16, 6);
        couleur = g.DrawingColor();
        pen = g.PenSize();
    });
    EXPECT_EQ(couleur, couleurAvant);
    EXPECT_EQ(pen, 3);
    EXPECT_EQ(at(12, 12), gris(0));
    EXPECT_EQ(at(6, 12), gris(0));
    EXPECT_EQ(at(12, 7), gris(187));
    EXPECT_EQ(at(2, 12), gris(187));
}

TEST_F(Painting, LineUsesTheContextPenAndTheOffset)
{
    rendu([&](vk::Graphics& g) {
        Module1::Draw_Fond_Bouton(false, g, offset);
        g.SetPenSize(3);
        // The offset moves the line to run from (4,11) to (20,11). A pen of 3 covers rows 10 and
        // 11 fully and rows 9 and 12 by half, so only rows 8, 10, 11 and 13 are checked.
        Module1::Draw_Tool_Line(g, 1, 3, 10, 19, 10); // centred on y = 11: 9.5 .. 12.5
    });
    EXPECT_EQ(at(10, 10), gris(0));
    EXPECT_EQ(at(10, 11), gris(0));
    EXPECT_EQ(at(10, 8), gris(187));
    EXPECT_EQ(at(10, 13), gris(187));
    EXPECT_EQ(at(3, 11), gris(187)); // starts at x = 4
}

TEST_F(Painting, FiguresAreFilledAndOutlinedOnePixelWide)
{
    rendu([&](vk::Graphics& g) {
        Module1::Draw_Fond_Bouton(false, g, offset);
        g.SetPenSize(4); // the figures keep their own one-pixel border
        // A 2 × 2 marker from (10, 10) moved to (11, 11): with its border 10.5 .. 13.5.
        Module1::Draw_Tool_Spline(g, 1, 10, 10, 2, 2);
        // A quadrilateral 4 .. 20 across, 3 .. 6 down.
        Module1::Draw_Tool_Polygon(g, 0, 4, 3, 20, 3, 20, 6, 4, 6);
    });
    EXPECT_EQ(at(11, 11), gris(0));
    EXPECT_EQ(at(12, 12), gris(0));
    EXPECT_NE(at(10, 11), gris(0)); // half covered by the border
    // A border drawn with the context's pen of 4 would reach from 9 to 15 and blacken this pixel
    // and the one at 14.
    EXPECT_EQ(at(9, 11), gris(187));
    EXPECT_EQ(at(14, 12), gris(187));

    EXPECT_EQ(at(12, 4), gris(0));
    EXPECT_EQ(at(12, 5), gris(0));
    EXPECT_EQ(at(12, 8), gris(187));
    EXPECT_EQ(at(22, 4), gris(127)); // right edge line of the button, untouched
}

} // namespace
