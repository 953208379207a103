// Cutting pattern lines to a turned rectangle and to an oval.

#include "geometry/patterns/Module1_Motifs.h"

#include "model/boxes/Objet_Boites_Drawing_TestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using boxtest::oval;
using boxtest::rect;

struct Cas {
    TLine segment;
    std::optional<TLine> kept; // none: removed
};

void expectLine(const TLine& actual, const TLine& expected)
{
    EXPECT_NEAR(actual.Pt1X, expected.Pt1X, 1e-9);
    EXPECT_NEAR(actual.Pt1Y, expected.Pt1Y, 1e-9);
    EXPECT_NEAR(actual.Pt2X, expected.Pt2X, 1e-9);
    EXPECT_NEAR(actual.Pt2Y, expected.Pt2Y, 1e-9);
}

// Each segment alone through the cut that keeps the inside and drops what misses.
template <class Cut> void expectKeepInside(const std::vector<Cas>& cases, Cut&& cut)
{
    for (const Cas& c : cases) {
        SCOPED_TRACE(testing::Message() << c.segment.Pt1X << ", " << c.segment.Pt1Y << " to "
                                        << c.segment.Pt2X << ", " << c.segment.Pt2Y);
        vk::Array<TLine> lines { c.segment };
        cut(lines, false, true);
        if (!c.kept) {
            EXPECT_EQ(lines.Count(), 0);
            continue;
        }
        ASSERT_EQ(lines.Count(), 1);
        expectLine(lines(0), *c.kept);
    }
}

class BoxCut : public boxtest::BoxTest { };

TEST_F(BoxCut, ARectangleKeepsThePiecesInsideIt)
{
    auto r = rect(0, 0, 10, 10);
    expectKeepInside(
        {
            { { 2, 3, 8, 3 }, TLine(2, 3, 8, 3) }, // inside
            { { -5, 5, 15, 5 }, TLine(0, 5, 10, 5) }, // across
            { { 15, 5, -5, 5 }, TLine(10, 5, 0, 5) }, // across, the other way
            { { 5, 5, 15, 5 }, TLine(5, 5, 10, 5) }, // from inside out
            { { 0, 0, 10, 0 }, TLine(0, 0, 10, 0) }, // along a side: the outline is inside
            { { -5, 0, 15, 0 }, TLine(0, 0, 10, 0) }, // along a side and beyond
            { { 5, 5, 5, 5 }, TLine(5, 5, 5, 5) }, // a point inside
            { { -5, 20, 15, 20 }, std::nullopt }, // its line misses
            { { -10, 5, -5, 5 }, std::nullopt }, // its line crosses, but not the segment
            { { 20, 20, 20, 20 }, std::nullopt }, // a point outside
        },
        [&](vk::Array<TLine>& lines, bool dropInside, bool dropOutside) {
            Module1::do_CutTextureWithRect(lines, r, dropInside, dropOutside, 0.0001);
        });

    // Turned by 45 degrees about (5, 5): a diamond of half diagonal 7.07.
    auto diamond = rect(0, 0, 10, 10, 45);
    const double h = 50 / std::sqrt(50.0);
    expectKeepInside(
        {
            { { -5, 5, 15, 5 }, TLine(5 - h, 5, 5 + h, 5) },
            { { 0, 0, 1, 1 }, std::nullopt }, // in the bounding box, outside the diamond
        },
        [&](vk::Array<TLine>& lines, bool dropInside, bool dropOutside) {
            Module1::do_CutTextureWithRect(lines, diamond, dropInside, dropOutside, 0.0001);
        });
}

TEST_F(BoxCut, AnOvalKeepsThePiecesInsideItsEllipse)
{
    // Corners (-10, -5) and (10, 5): radii 10 and 5; turned by 90 degrees, 5 along x, 10 along y.
    auto o = oval(-10, -5, 10, 5);
    auto turned = oval(-10, -5, 10, 5, 90);
    const auto cut = [](const vk::Ref<Objet_Oval>& shape) {
        return [shape](vk::Array<TLine>& lines, bool dropInside, bool dropOutside) {
            Module1::do_CutTextureWithOval(lines, shape, dropInside, dropOutside, 0.0001);
        };
    };
    expectKeepInside(
        {
            { { -20, 0, 20, 0 }, TLine(-10, 0, 10, 0) },
            { { 0, -5, 0, 5 }, TLine(0, -5, 0, 5) }, // a chord with its ends on the ellipse
            { { 9, 4, 10, 5 }, std::nullopt }, // in a corner of the box, outside the ellipse
            { { 1, 1, 1, 1 }, TLine(1, 1, 1, 1) },
        },
        cut(o));
    expectKeepInside({ { { -20, 0, 20, 0 }, TLine(-5, 0, 5, 0) } }, cut(turned));

    // An oval of no height encloses nothing.
    expectKeepInside({ { { -20, 0, 20, 0 }, std::nullopt } }, cut(oval(-10, 0, 10, 0)));
}

// The other modes: keeping what lies outside, and keeping segments whose line misses.
TEST_F(BoxCut, DroppingTheInsideSplitsACrossingSegment)
{
    auto r = rect(0, 0, 10, 10);
    vk::Array<TLine> lines { TLine(-5, 5, 15, 5), TLine(2, 2, 8, 8), TLine(5, 5, 15, 5),
        TLine(-5, 20, 15, 20) };
    Module1::do_CutTextureWithRect(lines, r, true, false, 0.0001);
    ASSERT_EQ(lines.Count(), 4);
    expectLine(lines(0), TLine(-5, 5, 0, 5)); // the piece before, in its place
    expectLine(lines(1), TLine(10, 5, 15, 5)); // inside: gone; from inside out: the outer piece
    expectLine(lines(2), TLine(-5, 20, 15, 20)); // its line misses: kept without dropOutside
    expectLine(lines(3), TLine(10, 5, 15, 5)); // the piece after, appended

    Module1::do_CutTextureWithOval(lines, oval(-10, -5, 10, 5), true, true, 0.0001);
    EXPECT_EQ(lines.Count(), 3) << "the line that misses goes with dropOutside";
}

} // namespace
