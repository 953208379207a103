#include "common/Module1_Globals.h"
#include "common/Module1_Poignees.h"
#include "platform/graphics/Graphics.h"
#include "support/GlobalsAsFound.h"

#include <QImage>

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

namespace {

const QColor Fond(0, 0, 255);
const QColor Rouge(255, 0, 0);

// Handles drawn on a 120 × 120 canvas. `echelle` 2 renders it as a high-resolution screen
// does, two device pixels to a pixel, where the half-pixel corners of a handle fall on device
// pixel edges and can be checked exactly.
class Poignees : public ::testing::Test {
protected:
    vktest::Kept startColours { Module1::Couleur_Blanc };
    void SetUp() override
    {
        Module1::Couleur_Blanc = vk::Color(255, 255, 255);
        Module1::Taille_Poignee = 7;
    }

    void rendu(double echelle, const std::function<void(vk::Graphics&)>& draw, bool antiAliased = true)
    {
        const int cote = static_cast<int>(120 * echelle);
        image = QImage(cote, cote, QImage::Format_ARGB32);
        image.setDevicePixelRatio(echelle);
        image.fill(Fond);
        vk::Graphics g(&image);
        g.SetAntiAliased(antiAliased);
        draw(g);
        g.Close();
    }
    // Device pixels along the row through the centre of a handle at (100, 100) on a 2× canvas.
    QColor ligne(int deviceX) const { return image.pixelColor(deviceX, 200); }

    QImage image;
};

TEST_F(Poignees, UprightSquareHasHalfPixelCornersAndAWhiteRimAboveZoom09)
{
    // Zoom 1: white 7 × 7 from 96.5 (device 193 .. 206), red 5 × 5 from 97.5 (device 195 .. 204).
    rendu(2, [](vk::Graphics& g) { Module1::Draw_Poignee(g, 100, 100, 0, 1.0, vk::Color(255, 0, 0)); });
    EXPECT_EQ(ligne(192), Fond);
    EXPECT_EQ(ligne(193), Qt::white);
    EXPECT_EQ(ligne(194), Qt::white);
    EXPECT_EQ(ligne(195), Rouge);
    EXPECT_EQ(ligne(204), Rouge);
    EXPECT_EQ(ligne(205), Qt::white);
    EXPECT_EQ(ligne(206), Qt::white);
    EXPECT_EQ(ligne(207), Fond);
    EXPECT_EQ(image.pixelColor(200, 193), Qt::white);
    EXPECT_EQ(image.pixelColor(200, 192), Fond);

    // Zoom 0.9 exactly: the red square alone.
    rendu(2, [](vk::Graphics& g) { Module1::Draw_Poignee(g, 100, 100, 0, 0.9, vk::Color(255, 0, 0)); });
    EXPECT_EQ(ligne(194), Fond);
    EXPECT_EQ(ligne(195), Rouge);
    EXPECT_EQ(ligne(204), Rouge);
    EXPECT_EQ(ligne(205), Fond);
}

TEST_F(Poignees, DrawsWithTheContextsOwnSmoothing)
{
    // On a 1× canvas a corner at 96.5 half covers pixel 96: smoothed where the context smooths,
    // whole pixels where it does not. Neither is rounded to a whole pixel by the handle.
    rendu(1, [](vk::Graphics& g) { Module1::Draw_Poignee(g, 100, 100, 0, 1.0, vk::Color(255, 0, 0)); });
    const QColor bord = image.pixelColor(96, 100);
    EXPECT_NE(bord, Fond);
    EXPECT_NE(bord, QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(100, 100), Rouge);

    rendu(
        1, [](vk::Graphics& g) { Module1::Draw_Poignee(g, 100, 100, 0, 1.0, vk::Color(255, 0, 0)); }, false);
    EXPECT_TRUE(image.pixelColor(96, 100) == Fond || image.pixelColor(96, 100) == QColor(Qt::white));
}

TEST_F(Poignees, TurnedHandleIsASquareTurnedByTheAngle)
{
    Module1::Taille_Poignee = 8;
    // A quarter turn gives upright edges again: white of side 8 (device 192 .. 207), red of side
    // about 6 (device 194 .. 205).
    rendu(
        2, [](vk::Graphics& g) { Module1::Draw_Poignee(g, 100, 100, M_PI / 2, 1.0, vk::Color(255, 0, 0)); });
    EXPECT_EQ(ligne(191), Fond);
    EXPECT_EQ(ligne(192), Qt::white);
    EXPECT_EQ(ligne(195), Rouge);
    EXPECT_EQ(ligne(204), Rouge);
    EXPECT_EQ(ligne(207), Qt::white);
    EXPECT_EQ(ligne(208), Fond);

    // An eighth of a turn stands it on a corner: the corners of the upright square stay empty,
    // while the tips reach out to the half-diagonal (about 5.66 pixels).
    rendu(
        2, [](vk::Graphics& g) { Module1::Draw_Poignee(g, 100, 100, M_PI / 4, 1.0, vk::Color(255, 0, 0)); });
    EXPECT_EQ(image.pixelColor(193, 193), Fond);
    EXPECT_EQ(ligne(190), Qt::white);
    EXPECT_EQ(image.pixelColor(200, 190), Qt::white);

    // At or below zoom 0.9, no white rim.
    rendu(
        2, [](vk::Graphics& g) { Module1::Draw_Poignee(g, 100, 100, M_PI / 2, 0.5, vk::Color(255, 0, 0)); });
    EXPECT_EQ(ligne(192), Fond);
    EXPECT_EQ(ligne(195), Rouge);
}

TEST_F(Poignees, RoundHandleIgnoresTheAngle)
{
    Module1::Taille_Poignee = 8;
    rendu(2, [](vk::Graphics& g) { Module1::Draw_Poignee_Color(g, 100, 100, 0, 1.0, vk::Color(255, 0, 0)); });
    const QImage droit = image.copy();
    rendu(
        2, [](vk::Graphics& g) { Module1::Draw_Poignee_Color(g, 100, 100, 1.0, 1.0, vk::Color(255, 0, 0)); });
    EXPECT_EQ(image, droit);

    // A white disc of diameter 8 from 96, a red one of diameter 6 from 97.
    EXPECT_EQ(ligne(200), Rouge);
    EXPECT_EQ(ligne(193), Qt::white);
    EXPECT_EQ(ligne(195), Rouge);
    EXPECT_EQ(ligne(190), Fond);
    EXPECT_EQ(image.pixelColor(193, 193), Fond); // round, not square

    rendu(2, [](vk::Graphics& g) { Module1::Draw_Poignee_Color(g, 100, 100, 0, 0.9, vk::Color(255, 0, 0)); });
    EXPECT_EQ(ligne(193), Fond);
    EXPECT_EQ(ligne(195), Rouge);
}

} // namespace
