// Point tests against arcs, ovals and segments.

#include "geometry/Geometrie_PointTests.h"

#include "model/Objet_Arc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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

TEST(PointOnArc, CurveToleranceIsAbsoluteOnCirclesAndRelativeOnEllipses)
{
    const auto quarter = arc(0, 0, 10, 10, 0, 90);
    const double d = std::sqrt(0.5);
    struct Case {
        double x, y;
        bool on;
    } cases[] = {
        { 10.00009 * d, 10.00009 * d, true },
        { 10.0002 * d, 10.0002 * d, false },
        { 9.99991, 0.0, true }, // on the start radius's end, bounds included
        { 0.0, -10.0, false }, // on the full circle, outside the sweep
    };
    for (const Case& c : cases)
        EXPECT_EQ(Geometrie::Point_On_Arc(c.x, c.y, quarter), c.on) << c.x << ", " << c.y;

    // An ellipse 20 x 10: the gap is relative, (x / 20)² + (y / 10)² within 1e-4 of 1.
    const auto ellipse = arc(0, 0, 20, 10, 0, 360);
    EXPECT_TRUE(Geometrie::Point_On_Arc(20.0009, 0, ellipse));
    EXPECT_FALSE(Geometrie::Point_On_Arc(20.002, 0, ellipse));
}

TEST(PointOnArc, ZeroOrMissingRadiusIsNeverOnTheCurve)
{
    EXPECT_FALSE(Geometrie::Point_On_Arc(0, 0, arc(0, 0, 0, 5, 0, 360)));
    EXPECT_FALSE(Geometrie::Point_On_Arc(std::numeric_limits<double>::quiet_NaN(), 0, arc(0, 0, 10, 10, 0, 360)));
    // A nil arc is logged and answers false.
    EXPECT_FALSE(Geometrie::Point_On_Arc(10, 0, nullptr));
}

} // namespace
