// Constraint directions, points held to a line, points in a box.

#include "geometry/core/Geometrie_Contrainte.h"
#include "geometry/containment/Geometrie_PointInBox.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using vktest::Pi;

TEST(GeometrieContrainte, NearestDirectionTiesGoToTheLowerIndexThenToTheAngleBeforeItsOpposite)
{
    const vk::Array<double> table { 0, 45, 90, 135 };
    struct Case {
        double cursor, expected;
    };
    const Case cases[] = {
        { 22.5, 0 }, // halfway between 0 and 45
        { 5.7, 0 }, { 200, 180 }, { 315, 315 }, // the opposite of 135
        { 359, 0 }, { -45, 315 }, // a direction below 0 is folded first
    };
    for (const Case& c : cases) {
        const auto d = Geometrie::Direction_Contrainte(c.cursor, table);
        ASSERT_TRUE(d.has_value());
        EXPECT_DOUBLE_EQ(*d, c.expected * Pi / 180.0) << c.cursor;
    }
    // Both ways of one angle lie 90 degrees away: the angle itself wins.
    EXPECT_EQ(Geometrie::Direction_Contrainte(90, vk::Array<double> { 0 }), 0.0);
    EXPECT_FALSE(Geometrie::Direction_Contrainte(10, vk::Array<double>()).has_value());
}

TEST(GeometrieContrainte, PointOnDirectionTakesTheLeadingCoordinateFromTheCursor)
{
    struct Case {
        double fx, fy, x, y, degrees, px, py;
    };
    const Case cases[] = {
        { 0, 0, 60, 40, 45, 60, 60 },
        { 0, 0, 10, 100, 45, 100, 100 },
        { 0, 0, 10, 10, 45, 10, 10 }, // equal: y leads
        { 5, 5, 15, 5, 225, 15, 15 }, // the opposite gives the same line
        // The axis that the slope cannot give keeps the fixed point's coordinate.
        { 1, 2, 50, 10, 90, 50, 2 },
        { 1, 2, 50, 10, 270, 50, 2 },
        { 1, 2, 10, 50, 0, 1, 50 },
        { 1, 2, 10, 50, 180, 1, 50 },
        { 1, 2, 10, 50, 360, 1, 50 },
    };
    for (const Case& c : cases) {
        const QPointF p = Geometrie::Point_Sur_Direction(c.fx, c.fy, c.x, c.y, c.degrees * Pi / 180.0);
        EXPECT_NEAR(p.x(), c.px, 1e-9) << c.degrees << " from " << c.x << ", " << c.y;
        EXPECT_NEAR(p.y(), c.py, 1e-9) << c.degrees << " from " << c.x << ", " << c.y;
    }
}

TEST(GeometriePointInBox, BordersIncludedBoundsUnsortedNaNOutside)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(Geometrie::Test_Point_In_Box(0, 10, 0, 0, 10, 10));
    EXPECT_TRUE(Geometrie::Test_Point_In_Box(5, 5, 0, 0, 10, 10));
    EXPECT_FALSE(Geometrie::Test_Point_In_Box(10.001, 5, 0, 0, 10, 10));
    EXPECT_FALSE(Geometrie::Test_Point_In_Box(5, -0.001, 0, 0, 10, 10));
    EXPECT_FALSE(Geometrie::Test_Point_In_Box(5, 5, 10, 0, 0, 10));
    EXPECT_FALSE(Geometrie::Test_Point_In_Box(nan, 5, 0, 0, 10, 10));
    EXPECT_FALSE(Geometrie::Test_Point_In_Box(5, nan, 0, 0, 10, 10));
}

} // namespace
