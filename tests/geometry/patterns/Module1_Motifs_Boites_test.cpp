// Cutting pattern lines to a turned rectangle and to an oval.

#include "geometry/patterns/Module1_Motifs.h"

#include "model/boxes/Objet_Boites_Drawing_TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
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

void expectLines(const vk::Array<TLine>& actual, const std::vector<TLine>& expected)
{
    ASSERT_EQ(actual.Count(), static_cast<int64_t>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        expectLine(actual(static_cast<int64_t>(i)), expected[i]);
    }
}

// Each segment alone through the cut in the given mode.
template <class Cut>
void expectEach(const std::vector<Cas>& cases, bool dropInside, bool dropOutside, Cut&& cut)
{
    for (const Cas& c : cases) {
        SCOPED_TRACE(testing::Message() << c.segment.Pt1X << ", " << c.segment.Pt1Y << " to "
                                        << c.segment.Pt2X << ", " << c.segment.Pt2Y);
        vk::Array<TLine> lines { c.segment };
        cut(lines, dropInside, dropOutside);
        if (!c.kept) {
            EXPECT_EQ(lines.Count(), 0);
            continue;
        }
        ASSERT_EQ(lines.Count(), 1);
        expectLine(lines(0), *c.kept);
    }
}

auto rectCut(const vk::Ref<Objet_Rect>& shape)
{
    return [shape](vk::Array<TLine>& lines, bool dropInside, bool dropOutside) {
        Module1::do_CutTextureWithRect(lines, shape, dropInside, dropOutside, 0.0001);
    };
}

auto ovalCut(const vk::Ref<Objet_Oval>& shape)
{
    return [shape](vk::Array<TLine>& lines, bool dropInside, bool dropOutside) {
        Module1::do_CutTextureWithOval(lines, shape, dropInside, dropOutside, 0.0001);
    };
}

class BoxCut : public boxtest::BoxTest { };

TEST_F(BoxCut, ARectangleKeepsThePiecesInsideIt)
{
    const auto cut = rectCut(rect(0, 0, 10, 10));
    expectEach(
        {
            { { 2, 3, 8, 3 }, TLine(2, 3, 8, 3) }, // inside
            { { -5, 5, 15, 5 }, TLine(0, 5, 10, 5) }, // across
            { { 15, 5, -5, 5 }, TLine(0, 5, 10, 5) }, // across the other way: the crossings' order
            { { 5, 5, 15, 5 }, TLine(5, 5, 10, 5) }, // from inside out: C1 is off, P2 takes C2
            { { 15, 5, 5, 5 }, TLine(10, 5, 5, 5) }, // from outside in: P1 takes C2
            { { 0, 0, 10, 0 }, TLine(0, 0, 10, 0) }, // along a side: the outline is inside
            { { -5, 0, 15, 0 }, TLine(0, 0, 10, 0) }, // along a side and beyond
            { { -5, 5, 5, -5 }, TLine(0, 0, 0, 0) }, // through a corner only
            { { 5, 5, 5, 5 }, TLine(5, 5, 5, 5) }, // a point inside
            { { -5, 20, 15, 20 }, std::nullopt }, // its line misses
            { { 11, -5, 11, 15 }, std::nullopt }, // its line misses
            { { -10, 5, -5, 5 }, std::nullopt }, // its line crosses, but not the segment
            { { 20, 20, 20, 20 }, std::nullopt }, // a point outside
        },
        false, true, cut);
    // Ends just outside, within the tolerance of the crossings: left as they are.
    expectEach({ { { -0.00001, 5, 10.00001, 5 }, TLine(-0.00001, 5, 10.00001, 5) } }, false, true, cut);
    // Without dropOutside a missing line stays; a crossing off the segment still goes.
    expectEach({ { { -5, 20, 15, 20 }, TLine(-5, 20, 15, 20) }, { { -10, 5, -5, 5 }, std::nullopt } }, false,
        false, cut);

    // Turned by 45 degrees about (5, 5): a diamond of half diagonal 7.07.
    const double h = 50 / std::sqrt(50.0);
    expectEach(
        {
            { { -5, 5, 15, 5 }, TLine(5 - h, 5, 5 + h, 5) },
            { { 0, 0, 1, 1 }, std::nullopt }, // in the bounding box, outside the diamond
        },
        false, true, rectCut(rect(0, 0, 10, 10, 45)));
}

TEST_F(BoxCut, DroppingTheInsideOfARectangle)
{
    const auto cut = rectCut(rect(0, 0, 10, 10));
    expectEach(
        {
            { { 2, 3, 8, 3 }, std::nullopt }, // inside
            { { 0, 0, 5, 5 }, std::nullopt }, // from the outline inwards
            { { 5, 5, 15, 5 }, TLine(10, 5, 15, 5) }, // the inside end moves to the outline
            { { 15, 5, 5, 5 }, TLine(15, 5, 10, 5) },
            { { -10, 5, -5, 5 }, TLine(-10, 5, -5, 5) }, // outside, the crossings off it
            { { -5, 20, 15, 20 }, TLine(-5, 20, 15, 20) },
        },
        true, false, cut);

    // A split keeps the near piece in place and appends the far one, later segments' first; the
    // appended pieces are not cut again.
    vk::Array<TLine> lines { TLine(-5, 5, 15, 5), TLine(2, 2, 8, 8), TLine(15, 7, -5, 7) };
    cut(lines, true, false);
    expectLines(lines, { TLine(-5, 5, 0, 5), TLine(15, 7, 10, 7), TLine(0, 7, -5, 7), TLine(10, 5, 15, 5) });
}

TEST_F(BoxCut, AnOvalKeepsThePiecesInsideItsEllipse)
{
    const auto circle = ovalCut(oval(-5, -5, 5, 5));
    expectEach(
        {
            { { 1, 1, 2, 2 }, TLine(1, 1, 2, 2) },
            { { -10, 0, 10, 0 }, TLine(5, 0, -5, 0) }, // C1 has the greater x
            { { 0, 0, 10, 0 }, TLine(0, 0, 5, 0) },
            { { -10, 0, 0, 0 }, TLine(-5, 0, 0, 0) },
            { { -10, -3, 10, -3 }, TLine(4, -3, -4, -3) },
            { { -10, 6, 10, 6 }, std::nullopt }, // misses
            { { -10, 5, 10, 5 }, std::nullopt }, // only touches
            { { 5, -10, 5, 10 }, TLine(5, 0, 5, 0) }, // a vertical tangent touches twice
            { { 4.5, 4.5, 6, 6 }, std::nullopt }, // crosses away from the segment
            { { 0, -5, 0, 5 }, TLine(0, -5, 0, 5) }, // a chord on the ellipse
            { { 1, 1, 1, 1 }, TLine(1, 1, 1, 1) }, // a point inside
            { { 9, 9, 9, 9 }, std::nullopt }, // a point outside
        },
        false, true, circle);
    expectEach({ { { 4.5, 4.5, 6, 6 }, std::nullopt }, { { -10, 6, 10, 6 }, TLine(-10, 6, 10, 6) } }, false,
        false, circle);
    // Corners (-10, -5) and (10, 5) turned by 90 degrees: 5 along x.
    expectEach({ { { -20, 0, 20, 0 }, TLine(5, 0, -5, 0) } }, false, true, ovalCut(oval(-10, -5, 10, 5, 90)));
    // An oval of no height encloses nothing.
    expectEach({ { { -20, 0, 20, 0 }, std::nullopt } }, false, true, ovalCut(oval(-10, 0, 10, 0)));
}

TEST_F(BoxCut, DroppingTheInsideOfAnOval)
{
    const auto circle = ovalCut(oval(-5, -5, 5, 5));
    expectEach(
        {
            { { 0, 0, 10, 0 }, TLine(5, 0, 10, 0) }, // the inside end goes to the crossing near P2
            { { 10, 0, 0, 0 }, TLine(10, 0, 5, 0) },
            { { 1, 1, 2, 2 }, std::nullopt },
            { { -10, 6, 10, 6 }, TLine(-10, 6, 10, 6) },
        },
        true, false, circle);
    vk::Array<TLine> lines { TLine(-10, 0, 10, 0), TLine(-10, 6, 10, 6) };
    circle(lines, true, true);
    expectLines(lines, { TLine(-10, 0, -5, 0), TLine(5, 0, 10, 0) });
}

// Clipping a long list walks it once: half a million segments, most of them removed.
TEST_F(BoxCut, ALongListIsCutInOneWalk)
{
    vk::Array<TLine> lines;
    for (int i = 0; i < 500'000; ++i)
        lines.Append(i % 10 == 0 ? TLine(-5, 5, 15, 5) : TLine(-5, 20, 15, 20));
    Module1::do_CutTextureWithRect(lines, rect(0, 0, 10, 10), false, true, 0.0001);
    ASSERT_EQ(lines.Count(), 50'000);
    expectLine(lines(49'999), TLine(0, 5, 10, 5));
}

} // namespace
