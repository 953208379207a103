// Crossings of the current line with an arc, and the point tests they rest on.

#include "geometry/Geometrie_ArcCrossings.h"

#include "geometry/Geometrie_PointTests.h"
#include "geometry/Geometrie_State.h"
#include "model/Objet_Arc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

vk::Ref<Objet_Arc> arc(double cx, double cy, double rx, double ry, double start, double sweep)
{
    auto a = vk::Ref<Objet_Arc>::make();
    a->Constructor(nullptr);
    a->LPointsX = vk::Array<double> { cx, rx, sweep };
    a->LPointsY = vk::Array<double> { cy, start, ry };
    a->Min_Max();
    return a;
}

struct Pt {
    double x, y;
};

std::vector<Pt> crossings(const vk::Ref<Objet_Arc>& a, Pt p1, Pt p2, bool pie)
{
    Geometrie::X_Inter1 = p1.x;
    Geometrie::Y_Inter1 = p1.y;
    Geometrie::X_Inter2 = p2.x;
    Geometrie::Y_Inter2 = p2.y;
    const int64_t last = Geometrie::Intersection_Ligne_Arc(a, pie);
    EXPECT_EQ(last, Geometrie::Tab_X_Inter.LastIndex());
    std::vector<Pt> list;
    for (int64_t k = 0; k <= last; ++k)
        list.push_back({ Geometrie::Tab_X_Inter(k), Geometrie::Tab_Y_Inter(k) });
    return list;
}

TEST(IntersectionLigneArc, ListsTheCrossingsOnTheArcThenOnItsRadii)
{
    auto quarter = arc(0, 0, 10, 10, 0, 90);
    const struct {
        const char* name;
        Pt p1, p2;
        bool pie;
        std::vector<Pt> expected;
    } cases[] = {
        { "horizontal", { -20, 5 }, { 20, 5 }, false, { { std::sqrt(75.0), 5 } } },
        { "horizontal with the radii", { -20, 5 }, { 20, 5 }, true, { { std::sqrt(75.0), 5 }, { 0, 5 } } },
        { "vertical", { 2, -20 }, { 2, 20 }, false, { { 2, std::sqrt(96.0) } } },
        { "missing the circle", { -20, 30 }, { 20, 31 }, true, {} },
        { "crossing outside the sweep", { -20, -5 }, { 20, -5 }, false, {} },
        // Sloped through the centre: the greater x first; both radii cross at the centre.
        { "diagonal", { -20, -20 }, { 20, 20 }, true,
            { { std::sqrt(50.0), std::sqrt(50.0) }, { 0, 0 }, { 0, 0 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto list = crossings(quarter, c.p1, c.p2, c.pie);
        ASSERT_EQ(list.size(), c.expected.size());
        for (size_t i = 0; i < list.size(); ++i) {
            EXPECT_NEAR(list[i].x, c.expected[i].x, 1e-9) << i;
            EXPECT_NEAR(list[i].y, c.expected[i].y, 1e-9) << i;
        }
    }

    // A vertical line beside the arc's box tests its own points instead: (2, 3) lies in the sector.
    const auto own = crossings(arc(0, 0, 10, 10, 30, 30), { 2, 1 }, { 2, 3 }, false);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].x, 2);
    EXPECT_EQ(own[0].y, 3);
}

TEST(PointTests, PointInLineHasASquareZoneAroundTheSegment)
{
    const struct {
        double x, y, x1, y1, x2, y2, tolerance;
        bool expected;
    } cases[] = {
        { 5, 0.00009, 0, 0, 10, 0, 0.0001, true },
        { 5, 0.0001, 0, 0, 10, 0, 0.0001, false }, // exactly the tolerance from the line
        { 10.0001, 0, 0, 0, 10, 0, 0.0001, true }, // exactly the tolerance beyond an end
        { 10.0002, 0, 0, 0, 10, 0, 0.0001, false },
        { 5, 5, 0, 0, 10, 10, 0.0, false }, // no point at all with tolerance 0 ...
        { 0.00001, 7, 0, 0, 0.00001, 10, 0.0, true }, // ... except on a vertical segment
        { 3, 3, 3, 3, 3, 3, 0.1, true },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Geometrie::Point_In_Line(c.x, c.y, c.x1, c.y1, c.x2, c.y2, c.tolerance), c.expected)
            << c.x << ", " << c.y;
}

TEST(PointTests, PointInOvalAndInArc)
{
    EXPECT_TRUE(Geometrie::Point_In_Oval(0, 9, 0, 0, 10, 5, 90));
    EXPECT_FALSE(Geometrie::Point_In_Oval(9, 0, 0, 0, 10, 5, 90));
    EXPECT_TRUE(Geometrie::Point_In_Oval(10, 0, 0, 0, 10, 5, 0)); // the outline itself
    EXPECT_FALSE(Geometrie::Point_In_Oval(0, 0, 0, 0, 0, 5, 0)); // a zero radius holds nothing

    auto quarter = arc(0, 0, 10, 10, 0, 90);
    EXPECT_TRUE(Geometrie::Point_In_Arc(3, 3, quarter));
    EXPECT_FALSE(Geometrie::Point_In_Arc(-3, 3, quarter));
    EXPECT_FALSE(Geometrie::Point_In_Arc(8, 8, quarter)); // beyond the curve
    EXPECT_TRUE(Geometrie::Point_In_Arc(0, 0, quarter)); // direction 0 is in the range
    EXPECT_FALSE(Geometrie::Point_In_Arc(0, 0, arc(0, 0, 10, 10, 30, 30)));
    // Both radii belong to the sector, the vertical one too.
    EXPECT_TRUE(Geometrie::Point_In_Arc(5, 0, quarter));
    EXPECT_TRUE(Geometrie::Point_In_Arc(0, 5, quarter));
    EXPECT_TRUE(Geometrie::Point_In_Arc(0, -5, arc(0, 0, 10, 10, 270, 90)));
    // A negative sweep covers the same sector as the positive one ending at its start.
    EXPECT_TRUE(Geometrie::Point_In_Arc(3, 3, arc(0, 0, 10, 10, 90, -90)));
}

} // namespace
