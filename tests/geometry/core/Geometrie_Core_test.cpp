// The base vocabulary of the geometry module: directions, eccentric angles, angle ranges,
// distances, rotations and edge equations; and the measure of arcs on their flattened outline.

#include "geometry/core/Geometrie_Core.h"

#include "TestSupport.h"
#include "geometry/core/Geometrie_Flattening.h"
#include "geometry/core/Geometrie_Measures.h"
#include "geometry/core/Geometrie_State.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using vktest::Pi;

struct AngleCase {
    double x1, y1, x2, y2;
    double expected;
};

TEST(GeometrieCore, Angle2PtFollowsTheDirectionTestsAndFoldsBelowAFullTurn)
{
    const AngleCase cases[] = {
        { 0, 0, 0, 0, 0.0 }, // coincident points
        { 0, 0, 0.000005, 1, 1.5707963267949 }, // vertical within the tolerance, down
        { 0, 0, -0.000005, -1, 4.7123889803847 }, // and up
        { 0, 0, 1, 0, 0.0 },
        { 0, 0, -1, 0, Pi },
        { 0, 0, -1, 1, 3 * Pi / 4 },
        { 0, 0, 1, -1, 5.497787143782152 },
    };
    // Exact: the quarter turns and the full turn are the 13-decimal literals, not π/2 and 2π.
    for (const AngleCase& c : cases)
        EXPECT_EQ(Geometrie::Angle2Pt(c.x1, c.y1, c.x2, c.y2), c.expected)
            << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;

    // Just below the +x axis: folded by the shortened turn into a tiny positive angle.
    const double tiny = Geometrie::Angle2Pt(0, 0, 1, -0.000000001);
    EXPECT_NEAR(tiny, 3.061796e-7, 1e-12);
    EXPECT_EQ(Geometrie::Angle2Pt(QPointF(0, 0), QPointF(-1, 0)), Pi);
}

TEST(GeometrieCore, AngleEquiEllipseGivesTheEccentricAngleInTheSameTurn)
{
    EXPECT_EQ(Geometrie::Angle_equi_ellipse(Pi / 4, 2, 1), 1.1071487177940904);
    // The same direction one turn on, and mirrored below zero.
    EXPECT_NEAR(Geometrie::Angle_equi_ellipse(Pi / 4 + 2 * Pi, 2, 1), 1.1071487177940904 + 2 * Pi, 1e-12);
    EXPECT_NEAR(Geometrie::Angle_equi_ellipse(-Pi / 4, 2, 1), -1.1071487177940904, 1e-12);
    // Second and third quadrants keep their quadrant.
    EXPECT_NEAR(Geometrie::Angle_equi_ellipse(3 * Pi / 4, 2, 1), Pi - 1.1071487177940904, 1e-12);
    EXPECT_NEAR(Geometrie::Angle_equi_ellipse(5 * Pi / 4, 2, 1), Pi + 1.1071487177940904, 1e-12);

    // A circle gives the direction back in every band.
    for (const double a : { 0.3, 4.0, 8.5, -2.0, -8.5, 11.0, -11.0 })
        EXPECT_NEAR(Geometrie::Angle_equi_ellipse(a, 5, 5), a, 1e-12) << a;
    // A degenerate ellipse gives its argument back unchanged.
    EXPECT_EQ(Geometrie::Angle_equi_ellipse(0.7, 0.000001, 5), 0.7);
    EXPECT_EQ(Geometrie::Angle_equi_ellipse(0.7, 5, 0.00001), 0.7);
}

// Directions asked in turn, each again after others (as the ends of a drawing's arcs ask for
// them), on ellipses of several shapes: each answer is the eccentric angle of that direction,
// whose point of the ellipse lies on the ray.
TEST(GeometrieCore, AngleEquiEllipseOfDirectionsInTurnIsEachDirectionsOwn)
{
    const double directions[] = { Pi / 6, 5 * Pi / 6, Pi / 6, 0.0, 1.0, 5 * Pi / 6, 1.0, 4.0, Pi / 6, 4.0 };
    const double shapes[][2] = { { 2, 1 }, { 1, 3 }, { 2, 1 }, { 40, 7 } };
    for (int round = 0; round < 2; ++round) {
        for (const auto& shape : shapes) {
            for (const double d : directions) {
                const double h = Geometrie::Angle_equi_ellipse(d, shape[0], shape[1]);
                double ray = std::atan2(shape[1] * std::sin(h), shape[0] * std::cos(h));
                if (ray < 0)
                    ray += 2 * Pi;
                EXPECT_NEAR(ray, d, 1e-12) << d << " on " << shape[0] << " x " << shape[1];
            }
        }
    }
}

TEST(GeometrieCore, AngleEquiEllipseFoldsAHugeAngleAtOnce)
{
    // Folding by repeated subtraction would never end here.
    const double huge = Geometrie::Angle_equi_ellipse(1e300, 2, 1);
    EXPECT_TRUE(std::isfinite(huge));
    EXPECT_GE(huge, 3 * Pi);
    EXPECT_LE(huge, 4 * Pi);
    EXPECT_TRUE(std::isnan(Geometrie::Angle_equi_ellipse(INFINITY, 2, 1)));
}

TEST(GeometrieCore, AngleInArcLooksOnceAroundTheTurn)
{
    struct Case {
        double angle, a1, a2, tolerance;
        bool expected;
    };
    const Case cases[] = {
        { 0.05, 6.2, 6.4, 0, true }, // range passing zero from above a turn
        { 6.25, 0.1, -0.1, 0, true }, // from below zero
        { 3.0, 1, 2, 0.5, false },
        { 2.5, 1, 2, 0.5, true }, // bound included
        { 0.5, 1, 2, 0.5, true },
        { 5.5, -1.0, -0.5, 0, true }, // a range wholly below zero
        { 5.0, -1.0, -0.5, 0, false },
        { 6.0, -1.0, -0.5, 0, false },
        { 3.0, -0.2, 0.2, 0, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Geometrie::Angle_In_Arc(c.angle, c.a1, c.a2, c.tolerance), c.expected)
            << c.angle << " in " << c.a1 << ".." << c.a2 << " +- " << c.tolerance;
}

TEST(GeometrieCore, DifferencesAndDistances)
{
    EXPECT_EQ(Geometrie::Diff_Angle(350, 10), 20);
    EXPECT_EQ(Geometrie::Diff_Angle(10, 190), 180);
    EXPECT_EQ(Geometrie::Diff_Angle(90, 90), 0);

    EXPECT_EQ(Geometrie::Distance(1, 2, 4, 6), 5);
    EXPECT_EQ(Geometrie::Distance(QPointF(1, 2), QPointF(4, 6)), 5);
    EXPECT_EQ(Geometrie::Dist_Point_Line(0, 5, 0, 0, 10, 0), 5);
    EXPECT_NEAR(Geometrie::Dist_Point_Line(0, 0, 0, 2, 2, 0), std::sqrt(2.0), 1e-15);
    // Vertical within the tolerance: measured along x.
    EXPECT_EQ(Geometrie::Dist_Point_Line(3, 100, 0, 0, 0.000001, 10), 3);
    EXPECT_EQ(Geometrie::Dist_Point_Line(3, 100, 1, 1, 1, 1), 2);
}

TEST(GeometrieCore, RotationsTurnTowardsGrowingAngles)
{
    Geometrie::Rotate_Point(0, 0, 10, 0, Pi / 2);
    EXPECT_NEAR(Geometrie::X_Inter1, 0, 1e-12);
    EXPECT_NEAR(Geometrie::Y_Inter1, 10, 1e-12); // downwards on screen
    Geometrie::Rotate_Point(5, 5, 5, 5, 1.0);
    EXPECT_EQ(Geometrie::X_Inter1, 5);
    EXPECT_EQ(Geometrie::Y_Inter1, 5);

    // A point a hair off the vertical through the centre keeps its offset; one turned by an
    // angle, then another, then the first again, lands where that angle takes it each time; a
    // turn by no number is no number, and the next turn is whole again.
    Geometrie::Rotate_Point(0, 0, 0.000005, 10, 0);
    EXPECT_EQ(Geometrie::X_Inter1, 0.000005);
    EXPECT_EQ(Geometrie::Y_Inter1, 10);
    for (const double a : { 0.5, 2.0, 0.5, std::nan(""), -1.25 }) {
        Geometrie::Rotate_Point(1, 2, 4, 6, a);
        if (std::isnan(a)) {
            EXPECT_TRUE(std::isnan(Geometrie::X_Inter1));
            continue;
        }
        EXPECT_NEAR(Geometrie::X_Inter1, 1 + 3 * std::cos(a) - 4 * std::sin(a), 1e-14) << a;
        EXPECT_NEAR(Geometrie::Y_Inter1, 2 + 3 * std::sin(a) + 4 * std::cos(a), 1e-14) << a;
    }

    double x = 1;
    double y = 0;
    Geometrie::Rotation_Point(x, y, 90);
    EXPECT_NEAR(x, 0, 1e-15);
    EXPECT_NEAR(y, 1, 1e-15);
    Geometrie::Rotation_Inverse(x, y, 90);
    EXPECT_NEAR(x, 1, 1e-15);
    EXPECT_NEAR(y, 0, 1e-15);
}

class EdgeEquations : public ::testing::Test {
protected:
    void SetUp() override
    {
        vk::setErrorReporter([this](const std::exception*, const QString& tag) { tags.append(tag); });
        saved = Geometrie::TabEquaDroite;
        marker = vk::Ref<EquationDroite>::make();
        Geometrie::TabEquaDroite = vk::Array<vk::Ref<EquationDroite>>(0);
        Geometrie::TabEquaDroite(0) = marker;
    }
    void TearDown() override
    {
        Geometrie::TabEquaDroite = saved;
        vk::setErrorReporter({});
    }

    vk::Array<vk::Ref<EquationDroite>> saved;
    vk::Ref<EquationDroite> marker;
    QStringList tags;
};

TEST_F(EdgeEquations, OneEquationPerEdgeFromIndexOne)
{
    Geometrie::Construc_TabEquaDroite(vk::Array<double> { 0, 10, 10, 0 }, vk::Array<double> { 0, 0, 10, 0 });
    const auto& table = Geometrie::TabEquaDroite;
    ASSERT_EQ(table.LastIndex(), 3);
    EXPECT_EQ(table(0), marker);
    EXPECT_TRUE(table(1)->dd);
    EXPECT_EQ(table(1)->ad, 0);
    EXPECT_EQ(table(1)->bd, 0);
    EXPECT_FALSE(table(2)->dd);
    EXPECT_EQ(table(2)->ad, 10);
    EXPECT_EQ(table(2)->bd, 0);
    EXPECT_TRUE(table(3)->dd);
    EXPECT_EQ(table(3)->ad, 1);
    EXPECT_EQ(table(3)->bd, 0);
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(EdgeEquations, ShortListsLeaveNoEdgeAndAShortYListIsLogged)
{
    Geometrie::Construc_TabEquaDroite(vk::Array<double> { 4 }, vk::Array<double> { 2 });
    EXPECT_EQ(Geometrie::TabEquaDroite.LastIndex(), 0);
    EXPECT_EQ(Geometrie::TabEquaDroite(0), marker);

    Geometrie::Construc_TabEquaDroite(vk::Array<double>(), vk::Array<double>());
    EXPECT_EQ(Geometrie::TabEquaDroite.LastIndex(), -1);
    EXPECT_TRUE(tags.isEmpty());

    Geometrie::Construc_TabEquaDroite(vk::Array<double> { 0, 1, 2 }, vk::Array<double> { 0, 1 });
    EXPECT_EQ(tags, QStringList { "Geometrie:Objet_Polygon:Construc_TabEquaDroite" });
}

// The points of an ellipse: their count from the step limit, their first and last.
TEST(GeometrieFlattening, PointsEllipseHoldsItsStepBetweenLimitsAndEndsOnTheSweep)
{
    struct Case {
        double x1, y1, x2, y2, start, sweep, step;
        int64_t points;
    };
    const Case cases[] = {
        { 0, 0, 200, 100, 0, 6.2831853071796, 0.06, 106 },
        { 0, 0, 200, 100, 0, 6.2831853071796, 0.03, 211 },
        { -1000, -1000, 1000, 1000, 0, 6.2831853071796, 0.06, 142 }, // acos(0.999)
        { -1e7, -1e7, 1e7, 1e7, 0, 6.2831853071796, 0.06, 6285 }, // held at 0.001
        { -0.4, -0.4, 0.4, 0.4, 0, 6.2831853071796, 0.06, 106 }, // too small for a limit
        { -0.4, -0.4, 0.4, 0.4, 0, 1, 0.0001, 10001 },
        { 0, 0, 200, 100, 1, -Pi / 2, 0.03, 54 }, // backwards
        { 0, 0, 200, 100, 1, 0, 0.03, 1 },
    };
    for (const Case& c : cases) {
        vk::Array<double> X;
        vk::Array<double> Y;
        Geometrie::Points_Ellipse(c.x1, c.y1, c.x2, c.y2, c.start, c.sweep, c.step, X, Y);
        EXPECT_EQ(X.Count(), c.points) << c.x2 << " " << c.sweep << " " << c.step;
        ASSERT_EQ(Y.Count(), X.Count());
        const double rx = std::abs(c.x2 - c.x1) / 2;
        const double ry = std::abs(c.y2 - c.y1) / 2;
        const double cx = (c.x1 + c.x2) / 2;
        const double cy = (c.y1 + c.y2) / 2;
        EXPECT_EQ(X(0), cx + rx * std::cos(c.start));
        EXPECT_EQ(Y(0), cy + ry * std::sin(c.start));
        EXPECT_NEAR(X(X.LastIndex()), cx + rx * std::cos(c.start + c.sweep), 1e-9 * (1 + rx));
        EXPECT_NEAR(Y(Y.LastIndex()), cy + ry * std::sin(c.start + c.sweep), 1e-9 * (1 + ry));
    }
}

TEST(GeometrieFlattening, PointsEllipseOfASweepThatIsNoNumberIsItsFirstPoint)
{
    vk::Array<double> X;
    vk::Array<double> Y;
    Geometrie::Points_Ellipse(0, 0, 200, 100, 0, NAN, 0.03, X, Y);
    EXPECT_EQ(X.Count(), 1);
    Geometrie::Points_Ellipse(0, 0, 200, 100, 0, INFINITY, 0.03, X, Y);
    EXPECT_EQ(X.Count(), 2); // the first point, and the end, which is no number
}

TEST(GeometrieMeasures, LongueurArcIsExactOnACircleAndMeasuresTheOutlineOfAnEllipse)
{
    EXPECT_EQ(Geometrie::Longueur_Arc(0, 0, 10, 10, 0, 90), 15.707963267948966);
    EXPECT_EQ(Geometrie::Longueur_Arc(0, 0, 10, 10, 90, 0), 15.707963267948966);
    // Radii within the tolerance: the circle of the x radius.
    EXPECT_EQ(Geometrie::Longueur_Arc(0, 0, 10, 10.000001, 0, 90), 15.707963267948966);

    // The whole ellipse 20 x 10: its circumference, 96.8845 to five figures.
    const double whole = Geometrie::Longueur_Arc(5, 7, 20, 10, 0, 360);
    EXPECT_NEAR(whole, 96.88448220547, 1e-4);
    // Its upper half (directions 180 to 360) is half of it, and a quarter a quarter.
    EXPECT_NEAR(Geometrie::Longueur_Arc(5, 7, 20, 10, 180, 360), whole / 2, 1e-6);
    EXPECT_NEAR(Geometrie::Longueur_Arc(5, 7, 20, 10, 0, 90), whole / 4, 1e-6);

    // A huge end direction is folded at once: between one and a half and two turns of the
    // outline (its eccentric angle lies between 3π and 4π).
    const double huge = Geometrie::Longueur_Arc(5, 7, 20, 10, 0, 1e300);
    EXPECT_GE(huge, 1.5 * whole);
    EXPECT_LE(huge, 2 * whole);
}

TEST(GeometrieMeasures, AnArcThatCannotBeFlattenedIsANilOutlineForTheCaller)
{
    // A flat ellipse keeps the directions as its parameters: a huge one would need endless
    // points. An end that is no number cannot be sampled either.
    EXPECT_THROW(Geometrie::Longueur_Arc(0, 0, 5, 0, 0, 1e300), vk::NilObjectException);
    EXPECT_THROW(Geometrie::Longueur_Arc(0, 0, 20, 10, 0, NAN), vk::NilObjectException);
    // A flat ellipse over a sane sweep is measured: a quarter turn of a 5-by-0 ellipse runs from
    // its end to its centre.
    EXPECT_NEAR(Geometrie::Longueur_Arc(0, 0, 5, 0, 0, 90), 5, 1e-9);
}

} // namespace
