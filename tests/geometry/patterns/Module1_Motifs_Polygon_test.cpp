// Clipping pattern lines to a straight-edged outline.

#include "geometry/patterns/Module1_Motifs.h"

#include "platform/base/ErrorGuard.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Flat edges are tilted by 0.002 before clipping: ends are compared within this.
constexpr double Pres = 0.005;

vk::Array<QPointF> contour(const std::vector<QPointF>& points)
{
    return vk::Array<QPointF>(points.begin(), points.end());
}

// The square (0,0)-(10,10), closed.
vk::Array<QPointF> carre()
{
    return contour({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 }, { 0, 0 } });
}

void expectLine(const TLine& l, double x1, double y1, double x2, double y2)
{
    EXPECT_NEAR(l.Pt1X, x1, Pres);
    EXPECT_NEAR(l.Pt1Y, y1, Pres);
    EXPECT_NEAR(l.Pt2X, x2, Pres);
    EXPECT_NEAR(l.Pt2Y, y2, Pres);
}

TEST(CutTextureWithPolygon, InsideSegmentsStayInPlaceAndCrossingOnesAreReplacedByTheirInsidePieces)
{
    vk::Array<TLine> lines;
    lines.Append(TLine(2, 3, 8, 3)); // L0 inside
    lines.Append(TLine(-5, 5, 15, 6)); // L1 crosses twice
    lines.Append(TLine(3, 7, 4, 8)); // L2 inside
    lines.Append(TLine(5, 2, 5, 20)); // L3 starts inside and leaves once
    lines.Append(TLine(20, 20, 30, 30)); // outside
    Module1::do_CutTextureWithPolygon(lines, carre(), false, true, 0.0001);
    ASSERT_EQ(lines.Count(), 4);
    expectLine(lines(0), 2, 3, 8, 3);
    expectLine(lines(1), 3, 7, 4, 8);
    // The pieces of L3, then those of L1, oriented like their segments.
    expectLine(lines(2), 5, 2, 5, 10);
    expectLine(lines(3), 0, 5.25, 10, 5.75);
}

TEST(CutTextureWithPolygon, AnOpenOutlineIsClosedAndBothFlagsChooseThePieces)
{
    // The triangle given open: its closing edge from (0, 10) back to (0, 0).
    const vk::Array<QPointF> open = contour({ { 0, 0 }, { 10, 10 }, { 0, 10 } });
    vk::Array<TLine> inside { TLine(-5, 8, 15, 8) };
    Module1::do_CutTextureWithPolygon(inside, open, false, true, 0.0001);
    ASSERT_EQ(inside.Count(), 1);
    expectLine(inside(0), 0, 8, 8, 8);

    vk::Array<TLine> outside { TLine(-5, 8, 15, 8) };
    Module1::do_CutTextureWithPolygon(outside, open, true, false, 0.0001);
    ASSERT_EQ(outside.Count(), 2);
    expectLine(outside(0), -5, 8, 0, 8);
    expectLine(outside(1), 8, 8, 15, 8);

    // Neither dropped: a crossing segment keeps all its pieces, one without crossings still goes
    // when it lies outside.
    vk::Array<TLine> all { TLine(-5, 8, 15, 8), TLine(20, 0, 30, 0) };
    Module1::do_CutTextureWithPolygon(all, open, false, false, 0.0001);
    ASSERT_EQ(all.Count(), 3);
}

TEST(CutTextureWithPolygon, ARegionEnclosedTwiceAndAnOutlineOfOnePointKeepNothing)
{
    // A five-pointed star drawn as one outline: its centre is enclosed twice.
    std::vector<QPointF> star;
    for (int k = 0; k <= 5; ++k) {
        const double a = -3.141592653589793 / 2 + k * 4 * 3.141592653589793 / 5;
        star.emplace_back(50 + 40 * std::cos(a), 50 + 40 * std::sin(a));
    }
    vk::Array<TLine> centre { TLine(48, 51, 52, 51) };
    Module1::do_CutTextureWithPolygon(centre, contour(star), false, true, 0.0001);
    EXPECT_EQ(centre.Count(), 0);

    vk::Array<TLine> lines { TLine(0, 0, 10, 10), TLine(3, 3, 4, 4) };
    Module1::do_CutTextureWithPolygon(lines, contour({ { 3.5, 3.5 } }), false, true, 0.0001);
    EXPECT_EQ(lines.Count(), 0);
}

TEST(CutTextureWithPolygon, AnEmptyOutlineIsLoggedAndLeavesTheLines)
{
    QStringList tags;
    vk::setErrorReporter([&](const std::exception*, const QString& tag) { tags.append(tag); });
    vk::Array<TLine> lines { TLine(0, 0, 10, 10) };
    Module1::do_CutTextureWithPolygon(lines, vk::Array<QPointF>(), false, true, 0.0001);
    vk::setErrorReporter({});
    EXPECT_EQ(lines.Count(), 1);
    EXPECT_EQ(tags, QStringList { "Module1:do_CutTextureWithPolygon" });
}

} // namespace
