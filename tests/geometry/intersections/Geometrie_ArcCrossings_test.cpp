// Crossings of the current line with an arc, and the point tests they rest on.

#include "geometry/intersections/Geometrie_ArcCrossings.h"

#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/core/Geometrie_State.h"
#include "model/arcs/Objet_Arc.h"
#include "model/arcs/Objet_Arc_TestSupport.h"
#include "platform/base/ErrorGuard.h"
#include "TestSupport.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using arctest::arc;

using vktest::Pt;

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
        { "missing the circle", { -20, 30 }, { 20, 31 }, false, {} },
        { "missing the circle and the radii", { -20, 30 }, { 20, 31 }, true, {} },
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
}

TEST(IntersectionLigneArc, ALineThatMissesTheEllipseHasNoCrossingWithIt)
{
    // A vertical line beside the arc's box (Min_x 5) gets no ellipse crossing; (2, 3) lies in the
    // sector but is a point of the line, not of the outline, and is not listed.
    auto narrow = arc(0, 0, 10, 10, 30, 30);
    ASSERT_NEAR(narrow->Min_x, 5.0, 1e-9);
    EXPECT_TRUE(crossings(narrow, { 2, 1 }, { 2, 3 }, false).empty());
    // The line still leaves the module points as they were: its own two points.
    EXPECT_EQ(Geometrie::X_Inter1, 2);
    EXPECT_EQ(Geometrie::Y_Inter1, 1);
    EXPECT_EQ(Geometrie::X_Inter2, 2);
    EXPECT_EQ(Geometrie::Y_Inter2, 3);
    // With the radii, the line's crossings with them are the whole outline it meets.
    const auto radii = crossings(narrow, { 2, 1 }, { 2, 3 }, true);
    ASSERT_EQ(radii.size(), 2u);
    EXPECT_NEAR(radii[0].x, 2, 1e-9);
    EXPECT_NEAR(radii[0].y, 2 / std::sqrt(3.0), 1e-9);
    EXPECT_NEAR(radii[1].x, 2, 1e-9);
    EXPECT_NEAR(radii[1].y, 2 * std::sqrt(3.0), 1e-9);

    // A horizontal tangent does not cross, even with an end of the line on its point of contact,
    // which lies in the sector.
    auto half = arc(0, 0, 10, 10, 0, 180);
    ASSERT_TRUE(Geometrie::Point_In_Arc(0, 10, half));
    EXPECT_TRUE(crossings(half, { 0, 10 }, { 5, 10 }, false).empty());
}

TEST(IntersectionLigneArc, TheModulePointsHoldBothEllipseCrossings)
{
    // Whether or not on the arc: the line extension reads them after the call.
    auto quarter = arc(0, 0, 10, 10, 0, 90);
    EXPECT_EQ(crossings(quarter, { -20, 5 }, { 20, 5 }, false).size(), 1u);
    EXPECT_NEAR(Geometrie::X_Inter1, std::sqrt(75.0), 1e-12);
    EXPECT_EQ(Geometrie::Y_Inter1, 5);
    EXPECT_NEAR(Geometrie::X_Inter2, -std::sqrt(75.0), 1e-12);
    EXPECT_EQ(Geometrie::Y_Inter2, 5);
    // Vertical: the smaller y first.
    crossings(quarter, { 2, 20 }, { 2, -20 }, false);
    EXPECT_EQ(Geometrie::X_Inter1, 2);
    EXPECT_NEAR(Geometrie::Y_Inter1, -std::sqrt(96.0), 1e-12);
    EXPECT_NEAR(Geometrie::Y_Inter2, std::sqrt(96.0), 1e-12);
}

TEST(IntersectionLigneArc, TheRadiiOfAnEllipticArcEndOnTheEllipseInTheirDirections)
{
    // rx 20, ry 10, from 45 to 90 degrees: the start radius runs along y = x to (√80, √80).
    auto a = arc(0, 0, 20, 10, 45, 45);
    const auto list = crossings(a, { -30, 5 }, { 30, 5 }, true);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_NEAR(list[0].x, 5, 1e-9);
    EXPECT_NEAR(list[0].y, 5, 1e-9);
    EXPECT_NEAR(list[1].x, 0, 1e-9);
    EXPECT_NEAR(list[1].y, 5, 1e-9);
    // Beyond the start radius's end (y above √80) only the end radius is met.
    const auto high = crossings(a, { -30, 9.5 }, { 30, 9.5 }, true);
    ASSERT_EQ(high.size(), 2u);
    EXPECT_NEAR(high[0].x, std::sqrt((1 - 0.9025) * 400), 1e-9); // on the curve, at about 57°
    EXPECT_NEAR(high[1].x, 0, 1e-9);
}

TEST(IntersectionLigneArc, AFailureAnswersMinusOneWithEmptyLists)
{
    QStringList tags;
    vk::setErrorReporter([&](const std::exception*, const QString& tag) { tags.append(tag); });
    crossings(arc(0, 0, 10, 10, 0, 90), { -20, 5 }, { 20, 5 }, true);
    ASSERT_EQ(Geometrie::Tab_X_Inter.LastIndex(), 1);
    EXPECT_EQ(Geometrie::Intersection_Ligne_Arc(vk::Ref<Objet_Arc>(), true), -1);
    EXPECT_EQ(Geometrie::Tab_X_Inter.LastIndex(), -1);
    EXPECT_EQ(Geometrie::Tab_Y_Inter.LastIndex(), -1);
    EXPECT_EQ(tags, QStringList({ QStringLiteral("WDessin:Intersection_Ligne_Arc") }));
    vk::setErrorReporter({});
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
