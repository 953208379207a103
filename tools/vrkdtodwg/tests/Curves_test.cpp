/*
 * Flattens splines, fit-point curves, arcs and ellipses into lists of points and checks these
 * against values worked out by hand. The step count passed to FlattenNurbs and ThroughPoints
 * applies to one span, so a curve of n spans has n * steps + 1 points. Curves that cannot be drawn
 * come back as an empty list, and FlattenNurbs also gives the reason in its error string.
 */
#include "Curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vrkd;

TEST(Curves, ACubicSplineOfOneSpanIsItsBezierCurve)
{
    Nurbs s;
    s.degree = 3;
    s.knots = { 0, 0, 0, 0, 1, 1, 1, 1 };
    s.control = { { 0, 0 }, { 0, 10 }, { 10, 10 }, { 10, 0 } };
    std::string error;
    const std::vector<Point> points = FlattenNurbs(s, 16, error);
    // One span in 16 steps gives 17 points, both ends included, so points[8] lies at parameter
    // 0.5.
    ASSERT_EQ(points.size(), 17u) << error;
    EXPECT_DOUBLE_EQ(points.front().x, 0);
    EXPECT_DOUBLE_EQ(points.back().x, 10);
    EXPECT_DOUBLE_EQ(points.back().y, 0);
    // At the middle: (P0 + 3 P1 + 3 P2 + P3) / 8.
    EXPECT_NEAR(points[8].x, 5, 1e-12);
    EXPECT_NEAR(points[8].y, 7.5, 1e-12);
}

TEST(Curves, WeightsMakeARationalSplineACircle)
{
    Nurbs s;
    s.degree = 2;
    s.knots = { 0, 0, 0, 1, 1, 1 };
    s.control = { { 1, 0 }, { 1, 1 }, { 0, 1 } };
    // The middle weight is the cosine of half the 90 degree arc. At parameter 0.5, x = (1 + 2 *
    // 0.7071) / (2 + 2 * 0.7071) = 0.7071, and y is the same.
    s.weights = { 1, std::sqrt(0.5), 1 };
    std::string error;
    for (const Point& p : FlattenNurbs(s, 16, error))
        EXPECT_NEAR(std::hypot(p.x, p.y), 1, 1e-12);
}

TEST(Curves, KnotsThatDoNotFitTheControlPointsAreMadeUniform)
{
    Nurbs s;
    s.degree = 2;
    s.knots = { 0, 1 }; // too few for three control points
    s.control = { { 0, 0 }, { 5, 5 }, { 10, 0 } };
    std::string error;
    const std::vector<Point> points = FlattenNurbs(s, 4, error);
    // Degree 2 with three control points needs 3 + 2 + 1 = 6 knots. The replacement still makes
    // one span that ends on the last control point.
    ASSERT_EQ(points.size(), 5u);
    EXPECT_DOUBLE_EQ(points.back().x, 10);
}

TEST(Curves, SplinesThatCannotBeDrawnSayWhy)
{
    struct Case {
        Nurbs s;
        const char* why;
    };
    // The second and third splines have the 2 + 1 + 1 = 4 knots they need, so their knots are
    // judged as given: one list falls from 2 to 1, the other spans 0 to 0.
    const Case cases[] = {
        { { 3, {}, { { 0, 0 }, { 1, 1 } }, {}, false }, "fewer control points" },
        { { 1, { 0, 2, 1, 3 }, { { 0, 0 }, { 1, 1 } }, {}, false }, "do not follow" },
        { { 1, { 0, 0, 0, 0 }, { { 0, 0 }, { 1, 1 } }, {}, false }, "no parameter range" },
        { { 0, {}, { { 0, 0 }, { 1, 1 } }, {}, false }, "degree" },
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_TRUE(FlattenNurbs(c.s, 8, error).empty()) << c.why;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
}

TEST(Curves, ACurveThroughFitPointsPassesThroughEachOfThem)
{
    const std::vector<Point> fit = { { 0, 0 }, { 10, 5 }, { 20, 0 }, { 30, 5 } };
    const std::vector<Point> open = ThroughPoints(fit, false, 4);
    // Three gaps of 4 steps plus the first point make 13, which puts fit point i at index 4 * i.
    // Closing adds a fourth gap, back to the start: 17.
    ASSERT_EQ(open.size(), 13u);
    for (size_t i = 0; i < fit.size(); ++i) {
        EXPECT_NEAR(open[i * 4].x, fit[i].x, 1e-12);
        EXPECT_NEAR(open[i * 4].y, fit[i].y, 1e-12);
    }
    const std::vector<Point> closed = ThroughPoints(fit, true, 4);
    ASSERT_EQ(closed.size(), 17u);
    EXPECT_NEAR(closed.back().x, 0, 1e-12);
}

TEST(Curves, ArcsRunBetweenTheirAnglesInTheirDirection)
{
    const double pi = 3.141592653589793;
    const std::vector<Point> ccw = FlattenArc({ 0, 0 }, 2, 0, pi / 2, true);
    EXPECT_NEAR(ccw.back().x, 0, 1e-12);
    EXPECT_NEAR(ccw.back().y, 2, 1e-12);
    EXPECT_GT(ccw[1].y, 0); // leaves upwards
    const std::vector<Point> cw = FlattenArc({ 0, 0 }, 2, 0, pi / 2, false); // three quarters
    EXPECT_LT(cw[1].y, 0);
    EXPECT_NEAR(cw.back().y, 2, 1e-12);
    // The longer sweep, 270 degrees against 90, gets more points.
    EXPECT_GT(cw.size(), ccw.size());
    // Equal angles mean a full turn, not an empty arc.
    const std::vector<Point> turn = FlattenArc({ 0, 0 }, 1, 1, 1, true);
    EXPECT_NEAR(turn.front().x, turn.back().x, 1e-12);
    EXPECT_GT(turn.size(), 90u);
    // Angles of no finite value give no curve.
    const double inf = std::numeric_limits<double>::infinity();
    for (const auto& [a0, a1] :
        { std::pair { inf, 1.0 }, { 0.0, inf }, { std::nan(""), 1.0 }, { -inf, inf } }) {
        EXPECT_TRUE(FlattenArc({ 0, 0 }, 1, a0, a1, true).empty());
        EXPECT_TRUE(FlattenEllipse({ 0, 0 }, { 1, 0 }, 0.5, a0, a1, false).empty());
    }
}
