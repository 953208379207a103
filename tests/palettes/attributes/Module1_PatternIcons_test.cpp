// The hatch and texture swatches, read back from the pixels of the rendered target.

#include "palettes/attributes/Module1_PatternIcons.h"

#include "common/Module1_Globals.h"
#include "model/styles/TTexture.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"
#include "support/GlobalsAsFound.h"

#include <QColor>

#include <gtest/gtest.h>

#include <numbers>

namespace {

class Swatch : public ::testing::Test {
protected:
    vktest::Kept startColours { Module1::Couleur_Noir, Module1::Couleur_Blanc };
    Swatch()
    {
        Module1::Couleur_Noir = vk::Color::RGB(0, 0, 0);
        Module1::Couleur_Blanc = vk::Color::RGB(255, 255, 255);
        // A pen of 4 work pixels: 2 pixels of the target, so that a line has pixels of its own colour.
        Module1::Ep_Hatch_Texture = 2;
        Module1::Fl_DarkMode = false;
    }
    ~Swatch() override
    {
        Module1::Ep_Hatch_Texture = savedWidth;
        Module1::Fl_DarkMode = false;
    }

    // A hatch swatch on a target w x h: the area is the work picture less its last column and row.
    QImage hatch(int w, int h, double angleDegrees, double space, double alt, bool selected)
    {
        auto target = vk::Picture::Create(w, h);
        Module1::Draw_Hachure_Icon(target->Graphics(), 2 * w - 1, 2 * h - 1,
            angleDegrees * std::numbers::pi / 180, space, alt, 0, 0, 0, selected);
        return target->image();
    }

    static QColor at(const QImage& image, int x, int y) { return image.pixelColor(x, y); }
    static bool dark(const QImage& image, int x, int y)
    {
        return image.pixelColor(x, y).alpha() > 200 && qGray(image.pixel(x, y)) < 60;
    }

    double savedWidth = Module1::Ep_Hatch_Texture;
};

TEST_F(Swatch, ColoursFollowTheSelectionTheSizeAndTheAppearance)
{
    // Horizontal lines 20 work pixels apart from the bottom: work rows 59, 39, 19, target rows
    // about 29.5, 19.5, 9.5; row 24 lies between two lines.
    const struct {
        bool selected;
        int width;
        bool darkMode;
        QColor background; // invalid: transparent
        QColor line;
    } cases[] = {
        { true, 60, false, QColor(0, 0, 0), QColor(255, 255, 255) },
        { true, 60, true, QColor(180, 180, 180), QColor(29, 29, 29) },
        { false, 60, false, QColor(), QColor(0, 0, 0) },
        { false, 60, true, QColor(), QColor(255, 255, 255) },
        { false, 50, false, QColor(), QColor(0, 0, 0) },
        { false, 50, true, QColor(80, 80, 80), QColor(238, 238, 238) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.selected << " " << c.width << " " << c.darkMode);
        Module1::Fl_DarkMode = c.darkMode;
        const QImage image = hatch(c.width, 40, 0, 20, 0, c.selected);
        const QColor background = at(image, 20, 24);
        if (c.background.isValid())
            EXPECT_EQ(background, c.background);
        else
            EXPECT_EQ(background.alpha(), 0);
        const QColor line = at(image, 20, 29);
        EXPECT_EQ(line.rgb(), c.line.rgb());
        EXPECT_EQ(line.alpha(), 255);
    }
}

TEST_F(Swatch, TheFamilyWalkStepsByWholePixels)
{
    // 90 degrees, spacing 30: vertical lines at work x 30, 60, 90 (target 15, 30, 45), full height.
    QImage image = hatch(60, 40, 90, 30, 0, false);
    for (int x : { 15, 30, 45 })
        EXPECT_TRUE(dark(image, x, 20)) << x;
    EXPECT_FALSE(dark(image, 22, 20));
    EXPECT_FALSE(dark(image, 8, 20)) << "no line through the start corner";
    // -90 degrees gives the same lines.
    image = hatch(60, 40, -90, 30, 0, false);
    EXPECT_TRUE(dark(image, 15, 20));

    // Pairs: steps of 20 and 6 in turn, from the bottom: work rows 59, 53, 33, 27, 7.
    image = hatch(60, 40, 0, 20, 6, false);
    EXPECT_TRUE(dark(image, 20, 29));
    EXPECT_TRUE(dark(image, 20, 26));
    EXPECT_TRUE(dark(image, 20, 16));
    EXPECT_FALSE(dark(image, 20, 21));

    // A spacing not above 0 draws nothing but the frame.
    image = hatch(60, 40, 45, 0, 0, false);
    for (int y = 2; y < 38; ++y)
        EXPECT_FALSE(dark(image, 30, y)) << y;
}

TEST_F(Swatch, AFortyFiveDegreeFamilyCrossesTheWholeArea)
{
    // Rising lines from the top-left corner, 20 / sin 45 = 28 work pixels apart along each edge.
    const QImage image = hatch(60, 40, 45, 20, 0, false);
    int lines = 0;
    bool was = false;
    for (int x = 2; x < 58; ++x) {
        const bool now = dark(image, x, 20);
        lines += now && !was;
        was = now;
    }
    EXPECT_GE(lines, 3);
    EXPECT_LE(lines, 5);
}

TEST_F(Swatch, ATextureRepeatsItsTileFromTheTopLeftCorner)
{
    auto texture = std::make_shared<TTexture>();
    texture->PasdeduplicationX = 10;
    texture->PasdeduplicationY = 10;
    texture->New_Line(5, 0, 5, 10); // vertical strokes every 10 tile units, at 5
    auto target = vk::Picture::Create(60, 40);
    // Scale 1: the tile at 2 in the work picture, so the strokes lie at work x 10, 30, 50 ...
    // and target x 5, 15, 25 ...
    Module1::Draw_Texture_Icon(target->Graphics(), 59, 39, texture, 1, false);
    QImage image = target->image();
    for (int x : { 5, 15, 25, 35, 45 })
        EXPECT_TRUE(dark(image, x, 20)) << x;
    EXPECT_FALSE(dark(image, 10, 20));

    // Steps not above 0, or steps so small the swatch would need too many lines: frame only.
    for (const double step : { 0.0, 1e-6 }) {
        texture->PasdeduplicationX = step;
        target = vk::Picture::Create(60, 40);
        Module1::Draw_Texture_Icon(target->Graphics(), 59, 39, texture, 1, false);
        image = target->image();
        EXPECT_FALSE(dark(image, 5, 20)) << step;
    }
    target = vk::Picture::Create(60, 40);
    Module1::Draw_Texture_Icon(target->Graphics(), 59, 39, nullptr, 1, false);
    EXPECT_FALSE(dark(target->image(), 5, 20));
}

} // namespace
