// The ellipse solvers: crossings of two ellipses, tangent and perpendicular points, and the
// Newton iteration they share.

#include "geometry/intersections/Ellipse_Solvers.h"

#include "model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

using SolverTest = modeltest::ObjetTest;

// (x, y) turned by `degrees` about the origin and moved by (cx, cy).
QPointF Tourne(double x, double y, double degrees, double cx, double cy)
{
    const double a = degrees * 3.141592653589793 / 180.0;
    return QPointF(cx + x * std::cos(a) - y * std::sin(a), cy + x * std::sin(a) + y * std::cos(a));
}

TEST_F(SolverTest, SolvesTheExamplesExactly)
{
    Inters_Oval::IOO_Init(5, 5, 0, 0, 5, 5, 6, 0);
    Inters_Oval::IOO_Resolution(2, 3, 0);
    EXPECT_DOUBLE_EQ(Inters_Oval::IOO_X, 3.0);
    EXPECT_DOUBLE_EQ(Inters_Oval::IOO_Y, 4.0);

    Tang_Oval::TO_Init(5, 5, 1, 4, 0, 0, 0);
    Tang_Oval::TO_Resolution(10, 0, 1, 4, 1e-13);
    EXPECT_DOUBLE_EQ(Tang_Oval::TO_X, 2.5);
    EXPECT_DOUBLE_EQ(Tang_Oval::TO_Y, 4.330127018922194);
    // The given point is kept relative to the centre.
    EXPECT_EQ(Tang_Oval::TO_PX, 10.0);

    Perp_Oval::PO_Init(5, 3, 4, 1, 0, 0, 0);
    EXPECT_EQ(Perp_Oval::PO_C2, 16.0);
    Perp_Oval::PO_Resolution(10, 0, 4, 1, 1e-13);
    EXPECT_DOUBLE_EQ(Perp_Oval::PO_X, 5.0);
    EXPECT_NEAR(Perp_Oval::PO_Y, 0.0, 1e-15);

    EXPECT_EQ(ui->beepCount(), 0);
    EXPECT_TRUE(tags.isEmpty());
}

// A moved and turned ellipse: the problems above turned by 30 degrees about (100, 50) give
// their results turned the same way, in drawing coordinates.
TEST_F(SolverTest, TurnedEllipseIsSolvedInItsOwnAxes)
{
    const double angle = 30;
    const QPointF given = Tourne(10, 0, angle, 100, 50);

    const QPointF depart = Tourne(1, 4, angle, 100, 50);
    Tang_Oval::TO_Init(5, 5, depart.x(), depart.y(), 100, 50, angle);
    Tang_Oval::TO_Resolution(given.x(), given.y(), depart.x(), depart.y(), 1e-13);
    const QPointF tangente = Tourne(2.5, 4.330127018922194, angle, 100, 50);
    EXPECT_NEAR(Tang_Oval::TO_X, tangente.x(), 1e-12);
    EXPECT_NEAR(Tang_Oval::TO_Y, tangente.y(), 1e-12);

    const QPointF debut = Tourne(4, 1, angle, 100, 50);
    Perp_Oval::PO_Init(5, 3, debut.x(), debut.y(), 100, 50, angle);
    Perp_Oval::PO_Resolution(given.x(), given.y(), debut.x(), debut.y(), 1e-13);
    const QPointF pied = Tourne(5, 0, angle, 100, 50);
    EXPECT_NEAR(Perp_Oval::PO_X, pied.x(), 1e-12);
    EXPECT_NEAR(Perp_Oval::PO_Y, pied.y(), 1e-12);
    EXPECT_EQ(ui->beepCount(), 0);
}

// Where no answer is found the solvers fall back: the tangent and the perpendicular to the
// stored point, the crossing to its start point; only a run-out of the tangent or the
// perpendicular beeps.
TEST_F(SolverTest, FallsBackWithoutAnAnswer)
{
    // A tangent from inside the circle: the steps run out.
    Tang_Oval::TO_Init(5, 5, 1, 4, 0, 0, 0);
    Tang_Oval::TO_Resolution(1, 0, 1, 4, 1e-13);
    EXPECT_EQ(Tang_Oval::TO_X, 1.0);
    EXPECT_EQ(Tang_Oval::TO_Y, 4.0);
    EXPECT_EQ(ui->beepCount(), 1);

    // The start at the first centre makes ∂F1/∂x 0: singular.
    Inters_Oval::IOO_Init(5, 5, 0, 0, 5, 5, 6, 0);
    Inters_Oval::IOO_Resolution(0, 0, 0);
    EXPECT_EQ(Inters_Oval::IOO_X, 0.0);
    EXPECT_EQ(Inters_Oval::IOO_Y, 0.0);

    // The perpendicular from the centre of a circle: F1 and ∂F1/∂x are 0 everywhere.
    Perp_Oval::PO_Init(5, 5, 3, 4, 20, 30, 0);
    Perp_Oval::PO_Resolution(20, 30, 24, 33, 1e-13);
    EXPECT_DOUBLE_EQ(Perp_Oval::PO_X, 3.0);
    EXPECT_DOUBLE_EQ(Perp_Oval::PO_Y, 4.0);

    // Two circles apart: the crossing runs out silently and keeps a point of its own.
    Inters_Oval::IOO_Init(1, 1, 0, 0, 1, 1, 10, 0);
    Inters_Oval::IOO_Resolution(5, 0.5, 0);
    EXPECT_TRUE(std::isfinite(Inters_Oval::IOO_X) && std::isfinite(Inters_Oval::IOO_Y));
    EXPECT_FALSE(Inters_Oval::IOO_X == 5.0 && Inters_Oval::IOO_Y == 0.5);

    EXPECT_EQ(ui->beepCount(), 1);
    EXPECT_TRUE(tags.isEmpty());
}

// Values that are not finite numbers, or a zero radius, give the fallback point at once, without
// a step, a beep or a division by zero.
TEST_F(SolverTest, UnusableInputsGiveTheFallbackPoint)
{
    struct Case {
        const char* name;
        double a, b, px, py, x0, y0, tolerance;
    };
    const Case cases[] = {
        { "zero radius", 0, 5, 10, 0, 1, 4, 1e-13 },
        { "radius not a number", NaN, 5, 10, 0, 1, 4, 1e-13 },
        { "given point infinite", 5, 5, Inf, 0, 1, 4, 1e-13 },
        { "start not a number", 5, 5, 10, 0, NaN, 4, 1e-13 },
        { "tolerance not a number", 5, 5, 10, 0, 1, 4, NaN },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tang_Oval::TO_Init(c.a, c.b, 2, 3, 0, 0, 15);
        Tang_Oval::TO_Resolution(c.px, c.py, c.x0, c.y0, c.tolerance);
        EXPECT_EQ(Tang_Oval::TO_X, 2.0);
        EXPECT_EQ(Tang_Oval::TO_Y, 3.0);
        Perp_Oval::PO_Init(c.a, c.b, 2, 3, 0, 0, 15);
        Perp_Oval::PO_Resolution(c.px, c.py, c.x0, c.y0, c.tolerance);
        EXPECT_EQ(Perp_Oval::PO_X, 2.0);
        EXPECT_EQ(Perp_Oval::PO_Y, 3.0);
    }

    Inters_Oval::IOO_Init(5, 0, 0, 0, 5, 5, 6, 0);
    Inters_Oval::IOO_Resolution(2, 3, 0);
    EXPECT_EQ(Inters_Oval::IOO_X, 2.0);
    EXPECT_EQ(Inters_Oval::IOO_Y, 3.0);
    Inters_Oval::IOO_Init(5, 5, 0, Inf, 5, 5, 6, 0);
    Inters_Oval::IOO_Resolution(2, 3, 0);
    EXPECT_EQ(Inters_Oval::IOO_X, 2.0);
    EXPECT_EQ(Inters_Oval::IOO_Y, 3.0);

    EXPECT_EQ(ui->beepCount(), 0);
    EXPECT_TRUE(tags.isEmpty());
}

// ---- The shared iteration.

int gEvaluations = 0;

// x = 1, y = 2: linear, so the first step lands on the answer and the second does not move.
Geometrie::Equations_Newton Droites(double x, double y)
{
    ++gEvaluations;
    return { x - 1, y - 2, 1, 0, 0, 1 };
}

TEST(IterationNewton, StopsWhenTheToleranceIsMetOrAfter101Steps)
{
    double x = 10, y = 10;
    gEvaluations = 0;
    auto issue = Geometrie::Iteration_Newton(x, y, 0, Droites);
    EXPECT_EQ(issue.fin, Geometrie::Fin_Newton::Atteinte);
    EXPECT_EQ(issue.pas, 2);
    EXPECT_EQ(x, 1.0);
    EXPECT_EQ(y, 2.0);

    // A tolerance that no step meets: exactly 101 steps, each one evaluation.
    x = 10;
    y = 10;
    gEvaluations = 0;
    issue = Geometrie::Iteration_Newton(x, y, -1, Droites);
    EXPECT_EQ(issue.fin, Geometrie::Fin_Newton::Epuisee);
    EXPECT_EQ(issue.pas, 101);
    EXPECT_EQ(gEvaluations, 101);
    EXPECT_EQ(x, 1.0);
}

TEST(IterationNewton, DetectsSingularSystems)
{
    struct Case {
        const char* name;
        Geometrie::Equations_Newton (*equations)(double, double);
    };
    const Case cases[] = {
        { "dF1/dx zero",
            [](double, double) {
                return Geometrie::Equations_Newton { 1, 1, 0, 1, 1, 1 };
            } },
        { "dF1/dx not a number",
            [](double, double) {
                return Geometrie::Equations_Newton { 1, 1, NaN, 1, 1, 1 };
            } },
        // Two parallel lines: the pivot is 0.
        { "pivot zero",
            [](double x, double y) {
                return Geometrie::Equations_Newton { x + y, x + y - 1, 1, 1, 1, 1 };
            } },
        { "pivot not a number",
            [](double, double) {
                return Geometrie::Equations_Newton { 1, 1, 1, Inf, 0, 1 };
            } },
        { "step overflows",
            [](double, double) {
                return Geometrie::Equations_Newton { 1e308, 0, 1e-308, 0, 0, 1 };
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double x = 3, y = 4;
        const auto issue = Geometrie::Iteration_Newton(x, y, 0, c.equations);
        EXPECT_EQ(issue.fin, Geometrie::Fin_Newton::Singuliere);
        EXPECT_EQ(issue.pas, 0);
        EXPECT_EQ(x, 3.0);
        EXPECT_EQ(y, 4.0);
    }
}

} // namespace
