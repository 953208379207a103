// The centre of the circle through three points.

#include "geometry/core/Geometrie_Cercle.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using vktest::Pi;

// The point of the circle about (50, 40) of radius 10 in direction `degrees`.
QPointF Sur_Cercle(double degrees)
{
    return QPointF(50 + 10 * std::cos(degrees * Pi / 180), 40 + 10 * std::sin(degrees * Pi / 180));
}

TEST(GeometrieCercle, CentreThroughThreePoints)
{
    struct Case {
        const char* name;
        QPointF p1, p2, p3;
        QPointF centre;
        double eps;
    };
    const Case cases[] = {
        { "both chords sloped", { 0, 0 }, { 10, 10 }, { 20, 0 }, { 10, 0 }, 1e-12 },
        { "first chord level, second vertical", { 0, 0 }, { 10, 0 }, { 10, 10 }, { 5, 5 }, 1e-12 },
        { "second chord level", { 0, 10 }, { 10, 0 }, { 20, 0 }, { 15, 15 }, 1e-12 },
        { "first chord vertical", Sur_Cercle(60), Sur_Cercle(300), Sur_Cercle(180), { 50, 40 }, 1e-9 },
        { "second chord vertical", Sur_Cercle(180), Sur_Cercle(60), Sur_Cercle(300), { 50, 40 }, 1e-9 },
        { "first chord level on the circle", Sur_Cercle(150), Sur_Cercle(30), Sur_Cercle(270), { 50, 40 },
            1e-9 },
        // Within the tolerance of vertical or level, a chord is taken as such.
        { "nearly vertical chord", { 0, 0 }, { 0.000001, 10 }, { 10, 10 }, { 5, 5 }, 1e-5 },
        { "nearly level chord", { 0, 0 }, { 10, 0.000001 }, { 20, 10 }, { 5, 15 }, 1e-5 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto centre = Geometrie::Centre_Trois_Points(c.p1, c.p2, c.p3);
        ASSERT_TRUE(centre.has_value());
        EXPECT_NEAR(centre->x(), c.centre.x(), c.eps);
        EXPECT_NEAR(centre->y(), c.centre.y(), c.eps);
    }
}

TEST(GeometrieCercle, PointsOnOneLineHaveNoCentre)
{
    struct Case {
        const char* name;
        QPointF p1, p2, p3;
    };
    const Case cases[] = {
        { "sloped line", { 0, 0 }, { 5, 5 }, { 10, 10 } },
        { "both chords vertical", { 3, 0 }, { 3, 5 }, { 3, 9 } },
        { "both chords nearly vertical", { 3, 0 }, { 3.000001, 5 }, { 3, 9 } },
        // Both chords nearly level with slopes apart: the bisectors meet nowhere meaningful.
        { "both chords nearly level", { 0, 0 }, { 100, 0.000999 }, { 200, 0 } },
    };
    for (const Case& c : cases)
        EXPECT_FALSE(Geometrie::Centre_Trois_Points(c.p1, c.p2, c.p3).has_value()) << c.name;
}

} // namespace
