/*
 * Draws the translucent band around an object's outline on a 200 by 200 white picture and judges
 * it by single pixels. A pixel covered once and one covered twice have different colours, so the
 * tests can see gaps, overlaps, caps and corners. Each call of bande repaints the picture, draws
 * one band and keeps the graphics colour; est then reads the result. The band's width is also
 * checked on its own, as plain numbers.
 */
#include "model/object/Objet_Dessin_Highlight.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "model/object/Objet_Dessin.h"
#include "platform/graphics/Graphics.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Gives the base class's drawing and editing hooks empty bodies, so that an object can be made
// just to call Highlight_Polygon.
class Objet_Bande : public Objet_Dessin {
public:
    double Affiche_Donnees(double, int64_t, int64_t, double, double, bool) override { return 0; }
    void Dessine_Poignees(vk::Graphics&, int64_t, int64_t, double) override { }
    void Lit_Data_EditPalet(double, double, double, double, bool, double) override { }
    void Rotate(double, double, double) override { }
};

vk::Array<QPointF> points(std::initializer_list<QPointF> list)
{
    return vk::Array<QPointF>(list);
}

// Green at alpha 127 over white, once and twice.
const QColor Une_Couche(127, 255, 127);
// One layer takes red and blue from 255 to about 128, a second to about 64; both lie within the
// tolerance of est, and far enough apart not to be confused.
const QColor Deux_Couches(63, 255, 63);
const QColor Blanc(255, 255, 255);

// Draws the band on a white picture and reads its pixels.
class HighlightBand : public ::testing::Test {
protected:
    void SetUp() override { Module1::SetPalStandart(); }

    void bande(
        const vk::Array<QPointF>& list, int64_t dx, int64_t dy, double zoom, bool followsZoom, double width)
    {
        // Clearing first lets one test call bande twice without the first band adding a layer to
        // the second.
        image.fill(Qt::white);
        vk::Graphics g(&image);
        Objet_Bande().Highlight_Polygon(g, list, dx, dy, zoom, followsZoom, width);
        // The colour is read while the graphics is still open, and the graphics is closed before
        // est looks at the pixels.
        colourAfter = g.DrawingColor();
        g.Close();
    }

    // The pixel's colour, each channel within 2 of the expected one.
    ::testing::AssertionResult est(int x, int y, const QColor& expected) const
    {
        // Alpha is not compared. The tests choose pixels wholly inside or outside the band,
        // because a partly covered edge pixel could match neither colour.
        const QColor c = image.pixelColor(x, y);
        if (std::abs(c.red() - expected.red()) <= 2 && std::abs(c.green() - expected.green()) <= 2
            && std::abs(c.blue() - expected.blue()) <= 2)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
            << "(" << x << ", " << y << ") is " << c.red() << ", " << c.green() << ", " << c.blue();
    }

    QImage image { 200, 200, QImage::Format_ARGB32 };
    vk::Color colourAfter;
};

TEST(HighlightBandWidth, FollowsTheLineWidthAfterTheZoom)
{
    // The expected values fit three ranges: width plus 4 below 4 (3.9 gives 7.9) but at least 5,
    // twice the width from 4 (29 gives 58), and one and a half times from 30 (30 gives 45, so the
    // band narrows there).
    const struct {
        double width;
        double expected;
    } cases[]
        = { { 0, 5 }, { 0.5, 5 }, { 1, 5 }, { 3.9, 7.9 }, { 4, 8 }, { 29, 58 }, { 30, 45 }, { 40, 60 } };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Largeur_Bande_Highlight(c.width, 7, false), c.expected) << c.width;
    // With the flag set the width is multiplied first: 2 x 3 = 6, doubled to 12. Without it 2
    // stays 2 and gives 6.
    EXPECT_DOUBLE_EQ(Largeur_Bande_Highlight(2, 3, true), 12);
    EXPECT_DOUBLE_EQ(Largeur_Bande_Highlight(2, 3, false), 6) << "a text's band at any zoom";
    EXPECT_DOUBLE_EQ(Largeur_Bande_Highlight(0.1, 3, true), 5);
}

TEST_F(HighlightBand, AnOpenSegmentIsARectangleWithSquareCaps)
{
    // Width 1 gives a band of 5: 2.5 on each side and beyond each end.
    bande(points({ { 20, 50 }, { 120, 50 } }), 0, 0, 1, true, 1);
    // The band covers y 47.5 to 52.5, so rows 48 to 51 are full, rows 46 and 53 are clear, and the
    // half-covered rows 47 and 52 are left out.
    EXPECT_TRUE(est(70, 50, Une_Couche));
    EXPECT_TRUE(est(70, 48, Une_Couche));
    EXPECT_TRUE(est(70, 51, Une_Couche));
    EXPECT_TRUE(est(70, 53, Blanc));
    EXPECT_TRUE(est(70, 46, Blanc));
    EXPECT_TRUE(est(18, 50, Une_Couche));
    EXPECT_TRUE(est(121, 50, Une_Couche));
    EXPECT_TRUE(est(16, 50, Blanc));
    EXPECT_TRUE(est(123, 50, Blanc));
    EXPECT_EQ(colourAfter, vk::Color(0, 255, 0, 127)) << "the highlight colour stays";
}

TEST_F(HighlightBand, OffsetsAreAddedBeforeTheZoomAndTheWidthFollowsIt)
{
    // Screen segment (30, 30)-(130, 30); width 1 x zoom 2 gives a band of 6.
    bande(points({ { 10, 10 }, { 60, 10 } }), 5, 5, 2, true, 1);
    EXPECT_TRUE(est(80, 27, Une_Couche));
    EXPECT_TRUE(est(80, 32, Une_Couche));
    EXPECT_TRUE(est(80, 34, Blanc));
    EXPECT_TRUE(est(80, 25, Blanc));
    EXPECT_TRUE(est(27, 30, Une_Couche));
    EXPECT_TRUE(est(25, 30, Blanc));
    EXPECT_TRUE(est(132, 30, Une_Couche));
    EXPECT_TRUE(est(134, 30, Blanc));
}

// A closed square meets itself in mitred corners: the pieces share their edges and never cover
// a pixel twice. The same square left open by a hair ends in two caps that overlap at the corner.
TEST_F(HighlightBand, AClosedOutlineMitresItsClosingCornerWithoutCaps)
{
    // Width 10: band 20, 10 on each side.
    bande(points({ { 40, 40 }, { 140, 40 }, { 140, 140 }, { 40, 140 }, { 40, 40 } }), 0, 0, 1, false, 10);
    // Points off the diagonal are used, since the two pieces meet along it: (36, 32) lies in the
    // top piece and (32, 36) in the left one.
    EXPECT_TRUE(est(36, 32, Une_Couche)) << "closing corner, outside";
    EXPECT_TRUE(est(32, 36, Une_Couche));
    EXPECT_TRUE(est(47, 44, Une_Couche)) << "closing corner, inside";
    EXPECT_TRUE(est(144, 32, Une_Couche)) << "corner of two inner pieces";
    EXPECT_TRUE(est(90, 40, Une_Couche));
    EXPECT_TRUE(est(90, 90, Blanc));
    EXPECT_TRUE(est(28, 90, Blanc));

    bande(points({ { 40, 40 }, { 140, 40 }, { 140, 140 }, { 40, 140 }, { 40, 40.000001 } }), 0, 0, 1, false,
        10);
    // Both caps fill the square from 30 to 50 in x and y, so this pixel gets two layers, while the
    // corner at (140, 40) is still a mitre.
    EXPECT_TRUE(est(36, 32, Deux_Couches)) << "two caps over the corner";
    EXPECT_TRUE(est(144, 32, Une_Couche));
}

TEST_F(HighlightBand, CollinearSegmentsShowNoCorner)
{
    bande(points({ { 20, 50 }, { 70, 50 }, { 120, 50 } }), 0, 0, 1, true, 1);
    // The columns on both sides of the junction at x = 70 must have exactly one layer: a gap would
    // show white, an overlap the darker green.
    for (const int x : { 60, 69, 70, 71, 80 }) {
        EXPECT_TRUE(est(x, 48, Une_Couche)) << x;
        EXPECT_TRUE(est(x, 51, Une_Couche)) << x;
        EXPECT_TRUE(est(x, 53, Blanc)) << x;
    }
}

TEST_F(HighlightBand, ASharpTurnReachesFarOutAtItsOuterJunction)
{
    // From (20, 100) to (180, 90) and back to (20, 80): the plus sides meet well beyond the tip.
    bande(points({ { 20, 100 }, { 180, 90 }, { 20, 80 } }), 0, 0, 1, true, 1);
    EXPECT_TRUE(est(190, 90, Une_Couche));
    // The half angle of the turn has a tangent of 10/160, so the mitre runs about 40 past x = 180,
    // beyond the picture's last column, 199. A square cap would stop near 182.
    EXPECT_TRUE(est(199, 90, Une_Couche));
}

TEST_F(HighlightBand, ListsWithoutAnOutlineDrawNothingAndZeroLengthEndsDoNotBreakTheBand)
{
    bande(points({ { 50, 50 } }), 0, 0, 1, true, 1);
    EXPECT_TRUE(est(50, 50, Blanc));
    // The colour is set even when the list is too short to draw.
    EXPECT_EQ(colourAfter, vk::Color(0, 255, 0, 127));

    // The repeated first point makes a segment with no direction; the rest of the band must still
    // be drawn up to its end cap.
    bande(points({ { 20, 50 }, { 20, 50 }, { 120, 50 } }), 0, 0, 1, true, 1);
    EXPECT_TRUE(est(70, 50, Une_Couche));
    EXPECT_TRUE(est(121, 50, Une_Couche));
}

} // namespace
