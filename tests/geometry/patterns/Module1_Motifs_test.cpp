// Hatch and texture lines over a rectangle, and their clipping to the sector of an arc.

#include "geometry/patterns/Module1_Motifs.h"

#include "model/arcs/Objet_Arc.h"
#include "model/arcs/Objet_Arc_TestSupport.h"
#include "model/styles/THachure.h"
#include "model/styles/TTexture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using arctest::arc;

const double R2 = std::sqrt(2.0);

vk::Ref<THachure> hachure(
    double angle1, double space1, double space2, double angle2 = 0, double space3 = 0, double space4 = 0)
{
    auto h = vk::Ref<THachure>::make();
    h->Affecte(angle1, space1, space2, angle2, space3, space4);
    return h;
}

void expectLines(const vk::Array<TLine>& actual, const std::vector<TLine>& expected, double tolerance = 1e-9)
{
    ASSERT_EQ(actual.Count(), static_cast<int64_t>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const TLine& a = actual(static_cast<int64_t>(i));
        EXPECT_NEAR(a.Pt1X, expected[i].Pt1X, tolerance);
        EXPECT_NEAR(a.Pt1Y, expected[i].Pt1Y, tolerance);
        EXPECT_NEAR(a.Pt2X, expected[i].Pt2X, tolerance);
        EXPECT_NEAR(a.Pt2Y, expected[i].Pt2Y, tolerance);
    }
}

TEST(HatchLines, FortyFiveDegreesOverAWideBox)
{
    const double s = 10 * R2;
    expectLines(Module1::do_HachureRect(0, 0, 100, 50, hachure(45, 10, 0), 1.0),
        {
            { 0, s, s, 0 },
            { 0, 2 * s, 2 * s, 0 },
            { 0, 3 * s, 3 * s, 0 },
            // The first end turns the corner onto y = 50, the second later onto x = 100.
            { 40 * R2 - 50, 50, 4 * s, 0 },
            { 50 * R2 - 50, 50, 5 * s, 0 },
            { 60 * R2 - 50, 50, 6 * s, 0 },
            { 70 * R2 - 50, 50, 7 * s, 0 },
            { 80 * R2 - 50, 50, 100, 80 * R2 - 100 },
            { 90 * R2 - 50, 50, 100, 90 * R2 - 100 },
            { 100 * R2 - 50, 50, 100, 100 * R2 - 100 },
        });
}

TEST(HatchLines, PairsComeAtTheSecondSpacing)
{
    const auto lines = Module1::do_HachureRect(0, 0, 100, 50, hachure(45, 10, 3), 1.0);
    ASSERT_EQ(lines.Count(), 16);
    // Perpendicular distance of a line from the corner (0, 0): Pt1Y sin 45 on the left edge.
    EXPECT_NEAR(lines(0).Pt1Y / R2, 10, 1e-9);
    EXPECT_NEAR(lines(1).Pt1Y / R2, 13, 1e-9);
    EXPECT_NEAR(lines(2).Pt1Y / R2, 23, 1e-9);
    EXPECT_NEAR(lines(3).Pt1Y / R2, 26, 1e-9);
}

TEST(HatchLines, SnappedAndFoldedAngles)
{
    const double c03 = std::cos(0.3 / 57.29577951308232);
    const struct {
        const char* name;
        double angle, space;
        std::vector<TLine> expected;
    } cases[] = {
        // Falling and horizontal: counted from the bottom edge upwards on screen.
        { "0", 0, 20, { { 0, 30, 100, 30 }, { 0, 10, 100, 10 } } },
        { "180", 180, 20, { { 0, 30, 100, 30 }, { 0, 10, 100, 10 } } },
        // Rising but still drawn horizontal, lines d / cos φ apart.
        { "0.3", 0.3, 20, { { 0, 20 / c03, 100, 20 / c03 }, { 0, 40 / c03, 100, 40 / c03 } } },
        { "90", 90, 30, { { 30, 50, 30, 0 }, { 60, 50, 60, 0 }, { 90, 50, 90, 0 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectLines(Module1::do_HachureRect(0, 0, 100, 50, hachure(c.angle, c.space, 0), 1.0), c.expected);
    }

    // 135 degrees folds to -45: falling from (0, 50).
    const auto lines = Module1::do_HachureRect(0, 0, 100, 50, hachure(135, 20, 0), 1.0);
    ASSERT_EQ(lines.Count(), 5);
    expectLines(vk::Array<TLine> { lines(0), lines(1) },
        { { 0, 50 - 20 * R2, 20 * R2, 50 }, { 40 * R2 - 50, 0, 40 * R2, 50 } });
    expectLines(vk::Array<TLine> { lines(4) }, { { 100 * R2 - 50, 0, 100, 150 - 100 * R2 } });
}

TEST(HatchLines, FamiliesAndScale)
{
    // A cross hatch lists all of family 1 before family 2.
    const auto cross = Module1::do_HachureRect(0, 0, 100, 50, hachure(0, 20, 0, 90, 30, 0), 1.0);
    expectLines(cross,
        { { 0, 30, 100, 30 }, { 0, 10, 100, 10 }, { 30, 50, 30, 0 }, { 60, 50, 60, 0 }, { 90, 50, 90, 0 } });
    // Only the second family, or neither.
    EXPECT_EQ(Module1::do_HachureRect(0, 0, 100, 50, hachure(0, 0, 0, 90, 30, 0), 1.0).Count(), 3);
    EXPECT_EQ(Module1::do_HachureRect(0, 0, 100, 50, hachure(0, 0, 0, 90, 0, 0), 1.0).Count(), 0);
    EXPECT_EQ(Module1::do_HachureRect(0, 0, 100, 50, hachure(0, 20, 0), 0.0).Count(), 0);
    // A scale of 2 doubles the spacing, the angle stays.
    expectLines(Module1::do_HachureRect(0, 0, 100, 50, hachure(90, 15, 0), 2.0),
        { { 30, 50, 30, 0 }, { 60, 50, 60, 0 }, { 90, 50, 90, 0 } });
    // A spacing far below a drawing unit over the box would be millions of lines: none.
    EXPECT_EQ(Module1::do_HachureRect(0, 0, 1000, 1000, hachure(45, 1e-6, 0), 1.0).Count(), 0);
}

vk::Ref<TTexture> texture(double stepX, double stepY)
{
    auto t = vk::Ref<TTexture>::make();
    t->PasdeduplicationX = stepX;
    t->PasdeduplicationY = stepY;
    t->New_Line(0, 0, 10, 10);
    t->New_Line(5, 0, 5, 10);
    return t;
}

TEST(TextureLines, TheTileRepeatsColumnByColumnPastTheBox)
{
    const auto lines = Module1::do_TextureRect(0, 0, 70, 30, texture(30, 20), 1.0);
    ASSERT_EQ(lines.Count(), 24);
    expectLines(vk::Array<TLine> { lines(0), lines(1), lines(2), lines(3), lines(22), lines(23) },
        { { 0, 0, 10, 10 }, { 5, 0, 5, 10 }, { 0, 20, 10, 30 }, { 5, 20, 5, 30 }, { 90, 40, 100, 50 },
            { 95, 40, 95, 50 } });

    // Scale 2: steps 60 and 40, three columns and two rows of a doubled tile.
    const auto scaled = Module1::do_TextureRect(0, 0, 70, 30, texture(30, 20), 2.0);
    ASSERT_EQ(scaled.Count(), 12);
    expectLines(vk::Array<TLine> { scaled(0), scaled(11) }, { { 0, 0, 20, 20 }, { 130, 40, 130, 60 } });

    EXPECT_EQ(Module1::do_TextureRect(0, 0, 60, 30, texture(30, 20), 1.0).Count(), 4 * 3 * 2);
    EXPECT_EQ(Module1::do_TextureRect(0, 0, 70, 30, texture(0, 20), 1.0).Count(), 0);
    EXPECT_EQ(Module1::do_TextureRect(5, 0, 5, 30, texture(30, 20), 1.0).Count(), 0);
    EXPECT_EQ(Module1::do_TextureRect(0, 0, 1e6, 1e6, texture(1e-3, 1e-3), 1.0).Count(), 0);
}

// Tiny steps must never run through the tile positions: an empty tile gives nothing at once,
// and positions beyond any integer are refused before they are counted.
TEST(TextureLines, EmptyTilesAndTinyStepsGiveNoLinesAtOnce)
{
    auto empty = vk::Ref<TTexture>::make();
    empty->PasdeduplicationX = 0.001;
    empty->PasdeduplicationY = 0.001;
    EXPECT_EQ(Module1::do_TextureRect(0, 0, 100, 100, empty, 1.0).Count(), 0);
    EXPECT_EQ(Module1::do_TextureRect(0, 0, 100, 100, texture(1e-20, 1e-20), 1.0).Count(), 0);
}

TEST(ArcClipping, TheWorkedSegmentInBothModes)
{
    const double r75 = std::sqrt(75.0);
    auto quarter = arc(0, 0, 10, 10, 0, 90);
    vk::Array<TLine> keep { TLine(-20, 5, 20, 5) };
    Module1::do_CutTextureWithArc(keep, quarter, false, true, 0.0001);
    expectLines(keep, { { r75, 5, 0, 5 } });

    vk::Array<TLine> drop { TLine(-20, 5, 20, 5) };
    Module1::do_CutTextureWithArc(drop, quarter, true, true, 0.0001);
    expectLines(drop, { { -20, 5, 0, 5 }, { r75, 5, 20, 5 } });
}

TEST(ArcClipping, WholeSegmentsStayOrGoAndPiecesAreAppendedLaterFirst)
{
    auto quarter = arc(0, 0, 10, 10, 0, 90);
    // Inside, outside, crossing once from inside, crossing the curve and the end radius.
    vk::Array<TLine> lines { TLine(2, 2, 3, 3), TLine(-5, -5, -3, -3), TLine(2, 4, 12, 4),
        TLine(-20, 5, 20, 5) };
    Module1::do_CutTextureWithArc(lines, quarter, false, true, 0.0001);
    expectLines(lines, { { 2, 2, 3, 3 }, { 2, 4, std::sqrt(84.0), 4 }, { std::sqrt(75.0), 5, 0, 5 } });

    // Drop-inside mode: a chord crossing the curve twice with both ends outside keeps its two ends.
    auto circle = arc(0, 0, 10, 10, 0, 360);
    vk::Array<TLine> chords { TLine(-20, 0.5, 20, 0.5), TLine(-20, -0.5, 20, -0.5) };
    Module1::do_CutTextureWithArc(chords, circle, true, true, 0.0001);
    ASSERT_EQ(chords.Count(), 4);
    // The later chord's far piece is appended before the earlier one's.
    EXPECT_EQ(chords(2).Pt1Y, -0.5);
    EXPECT_EQ(chords(3).Pt1Y, 0.5);

    vk::Array<TLine> empty;
    Module1::do_CutTextureWithArc(empty, quarter, false, true, 0.0001);
    EXPECT_EQ(empty.Count(), 0);
}

TEST(ArcClipping, ASegmentEndingOnTheBoundaryIsNotCutThere)
{
    auto quarter = arc(0, 0, 10, 10, 0, 90);
    // From a point of the vertical end radius to beyond the curve, and from the curve inwards.
    vk::Array<TLine> lines { TLine(0, 6, 10, 6), TLine(6, 8, 3, 4) };
    Module1::do_CutTextureWithArc(lines, quarter, false, true, 0.0001);
    expectLines(lines, { { 0, 6, 8, 6 }, { 6, 8, 3, 4 } });
}

} // namespace
