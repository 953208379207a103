// Crossings of arcs and ovals near the cursor point, and both crossings of two circles.

#include "geometry/intersections/Geometrie_Intersections.h"
#include "geometry/intersections/Geometrie_Intersections_Ellipses.h"

#include "geometry/core/Geometrie_State.h"
#include "geometry/IntersectionsTestSupport.h"
#include "model/ModelTestSupport.h"
#include "model/arcs/Objet_Arc.h"
#include "model/segments/Objet_Line.h"
#include "model/boxes/Objet_Oval.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using intersectiontest::arc;
using intersectiontest::boite;
using intersectiontest::curseur;
using modeltest::valeurs;

using Routine = bool (*)(const vk::Ref<Objet_Dessin>&, const vk::Ref<Objet_Dessin>&);

vk::Ref<Objet_Arc> cercle(double cx, double cy, double r)
{
    return arc(cx, cy, r, r, 0, 360);
}

// The upper crossing of the circles of radius 10 about (0, 0) and (10, 0), and a cursor point
// from which the solver reaches it.
const QPointF Croisement_Haut(5.0, std::sqrt(75.0));
const QPointF Pres_Du_Haut(5.5, 8.0);

class IntersectionsEllipsesTest : public modeltest::DessinTest {
protected:
    void SetUp() override
    {
        DessinTest::SetUp();
        modeltest::frontdrawing::SetSnap(4.0);
    }

    // Runs the routine from the cursor point `from` with the snap threshold given.
    bool croise(Routine routine, const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second,
        QPointF from, double threshold)
    {
        modeltest::frontdrawing::SetSnap(threshold);
        curseur(from.x(), from.y());
        return routine(first, second);
    }

    static void attendPoint(QPointF expected)
    {
        EXPECT_NEAR(curseur().x(), expected.x(), 1e-9);
        EXPECT_NEAR(curseur().y(), expected.y(), 1e-9);
    }
};

TEST_F(IntersectionsEllipsesTest, ArcArcTakesTheReachedCrossingOnlyOnBothSweepsAndNearTheCursor)
{
    // Sweeps about the first centre: the upper crossing lies at 60 degrees, the lower one at 300;
    // about the second centre at 120 and 240.
    const struct {
        const char* name;
        double start1, sweep1, start2, sweep2, threshold;
        bool taken;
    } cases[] = {
        { "whole circles", 0, 360, 0, 360, 4, true },
        { "on both sweeps", 0, 90, 90, 90, 4, true },
        // The lower crossing lies on both arcs and within the threshold, but the solver reaches
        // the upper one from this cursor, and no other start is tried.
        { "off the first sweep", 270, 90, 0, 360, 1000, false },
        { "off the second sweep", 0, 360, 180, 90, 1000, false },
        { "beyond the threshold", 0, 360, 0, 360, 0.5, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool taken = croise(Geometrie::Intersection_Arc_Arc, arc(0, 0, 10, 10, c.start1, c.sweep1),
            arc(10, 0, 10, 10, c.start2, c.sweep2), Pres_Du_Haut, c.threshold);
        EXPECT_EQ(taken, c.taken);
        attendPoint(c.taken ? Croisement_Haut : Pres_Du_Haut);
    }
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(IntersectionsEllipsesTest, OvalPairsTakeTheCrossingTheSolverReaches)
{
    auto oval = boite<Objet_Oval>(-10, -10, 10, 10);
    EXPECT_TRUE(croise(Geometrie::Intersection_Oval_Arc, oval, cercle(10, 0, 10), Pres_Du_Haut, 4));
    attendPoint(Croisement_Haut);
    EXPECT_TRUE(
        croise(Geometrie::Intersection_Oval_Oval, oval, boite<Objet_Oval>(0, -10, 20, 10), Pres_Du_Haut, 4));
    attendPoint(Croisement_Haut);

    // Ellipses of unequal radii: (x / 8)² + (y / 4)² = 1 and x² + y² = 36 cross at (±√(320/12),
    // ±√(112/12)).
    EXPECT_TRUE(croise(Geometrie::Intersection_Oval_Oval, boite<Objet_Oval>(-8, -4, 8, 4),
        boite<Objet_Oval>(-6, -6, 6, 6), QPointF(5, 3), 4));
    attendPoint(QPointF(std::sqrt(320.0 / 12.0), std::sqrt(112.0 / 12.0)));
}

// The solver hands the cursor point back when it cannot start (the cursor on the first
// ellipse's vertical axis, which grid snap makes common), and wanders when the ellipses do not
// meet: such a point is no crossing, however near the cursor it lies.
TEST_F(IntersectionsEllipsesTest, ThePointOfAFailedSolverRunIsNoCrossing)
{
    const double anywhere = 1e12;
    const struct {
        const char* name;
        Routine routine;
        vk::Ref<Objet_Dessin> first, second;
        QPointF from;
    } cases[] = {
        // The circles cross at (5, ±√75), but the cursor lies on the first one's axis x = 0.
        { "ovals, cursor on the first centre's x", Geometrie::Intersection_Oval_Oval,
            boite<Objet_Oval>(-10, -10, 10, 10), boite<Objet_Oval>(0, -10, 20, 10), QPointF(0, 9) },
        // The cursor lies on the arc, and on the oval's axis.
        { "oval and arc apart, cursor on the arc", Geometrie::Intersection_Oval_Arc,
            boite<Objet_Oval>(-10, -5, 10, 5), cercle(0, 20, 3), QPointF(0, 17) },
        { "oval and arc apart", Geometrie::Intersection_Oval_Arc, boite<Objet_Oval>(-10, -5, 10, 5),
            cercle(0, 20, 3), QPointF(2, 18) },
        { "ovals side by side", Geometrie::Intersection_Oval_Oval, boite<Objet_Oval>(-10, -5, 10, 5),
            boite<Objet_Oval>(30, -5, 50, 5), QPointF(20, 1) },
        { "ovals side by side, cursor on one", Geometrie::Intersection_Oval_Oval,
            boite<Objet_Oval>(-10, -5, 10, 5), boite<Objet_Oval>(30, -5, 50, 5), QPointF(10, 0) },
        { "oval inside another", Geometrie::Intersection_Oval_Oval, boite<Objet_Oval>(-10, -10, 10, 10),
            boite<Objet_Oval>(-5, -3, 5, 3), QPointF(7, 2) },
        { "arcs apart", Geometrie::Intersection_Arc_Arc, cercle(0, 0, 5), cercle(20, 0, 5), QPointF(10, 1) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(croise(c.routine, c.first, c.second, c.from, anywhere));
        EXPECT_EQ(curseur(), c.from);
    }
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(IntersectionsEllipsesTest, TheSameOvalTwiceHasNoCrossing)
{
    // The cursor lies on both: a solver run would hand it back as their crossing.
    for (const QPointF from : { QPointF(10, 0), QPointF(0, 0), QPointF(6, 8) }) {
        EXPECT_FALSE(croise(Geometrie::Intersection_Oval_Oval, boite<Objet_Oval>(-10, -10, 10, 10),
            boite<Objet_Oval>(-10, -10, 10, 10), from, 1e12));
        EXPECT_EQ(curseur(), from);
    }
}

TEST_F(IntersectionsEllipsesTest, AWrongOrDamagedObjectIsLoggedAndGivesNoCrossing)
{
    auto damaged = cercle(10, 0, 10);
    damaged->LPointsX = vk::Array<double> { 10.0 };
    auto line = vk::Ref<Objet_Line>::make();
    line->Constructor(nullptr);
    const struct {
        Routine routine;
        vk::Ref<Objet_Dessin> first, second;
        const char* tag;
    } cases[] = {
        { Geometrie::Intersection_Arc_Arc, cercle(0, 0, 10), damaged, "Geometrie:Intersection_Arc_Arc" },
        { Geometrie::Intersection_Oval_Arc, boite<Objet_Oval>(-10, -10, 10, 10), line,
            "Geometrie:Intersection_Oval_Arc" },
        { Geometrie::Intersection_Oval_Oval, cercle(0, 0, 10), boite<Objet_Oval>(0, -10, 20, 10),
            "Geometrie:Intersection_Oval_Oval" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        tags.clear();
        EXPECT_FALSE(croise(c.routine, c.first, c.second, Pres_Du_Haut, 1e12));
        EXPECT_EQ(curseur(), Pres_Du_Haut);
        EXPECT_EQ(tags, QStringList { c.tag });
    }

    // No front drawing: no threshold to snap with.
    Module1::Dessin_Courant = nullptr;
    tags.clear();
    curseur(Pres_Du_Haut.x(), Pres_Du_Haut.y());
    EXPECT_FALSE(Geometrie::Intersection_Arc_Arc(cercle(0, 0, 10), cercle(10, 0, 10)));
    EXPECT_EQ(tags, QStringList { "Geometrie:Intersection_Arc_Arc" });
}

// ---- Both crossings of two circles

TEST(IntersectionCercleCercle, ListsBothCrossingsOrNone)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        double x1, y1, r1, x2, y2, r2;
        bool meet;
        std::vector<double> xs, ys;
    } cases[] = {
        { "level centres", 0, 0, 5, 8, 0, 5, true, { 4, 4 }, { -3, 3 } },
        { "one above the other", 0, 0, 5, 0, 8, 5, true, { -3, 3 }, { 4, 4 } },
        { "touching", 0, 0, 5, 10, 0, 5, true, { 5, 5 }, { 0, 0 } },
        { "apart", 0, 0, 1, 10, 0, 1, false, {}, {} },
        { "one inside the other", 0, 0, 5, 1, 0, 1, false, {}, {} },
        { "one centre", 0, 0, 5, 0, 0, 3, false, {}, {} },
        { "one circle", 2, 3, 5, 2, 3, 5, false, {}, {} },
        { "a radius that is no number", 0, 0, nan, 8, 0, 5, false, {}, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // What a previous call left must go.
        Geometrie::Tab_X_Inter = vk::Array<double> { 1, 2, 3 };
        Geometrie::Tab_Y_Inter = vk::Array<double> { 1, 2, 3 };
        EXPECT_EQ(Geometrie::Intersection_Cercle_Cercle(c.x1, c.y1, c.r1, c.x2, c.y2, c.r2), c.meet);
        EXPECT_EQ(valeurs(Geometrie::Tab_X_Inter), c.xs);
        EXPECT_EQ(valeurs(Geometrie::Tab_Y_Inter), c.ys);
    }
}

// Centres within 0.001 of one height are taken as level: the two crossings then share the x
// worked out on the first circle and come in the order of y; otherwise in the order of x.
TEST(IntersectionCercleCercle, NearlyLevelCentresTakeTheLevelForm)
{
    const struct {
        double dy;
        bool level;
    } cases[] = { { 0.0005, true }, { -0.0009, true }, { 0.001, false }, { -0.002, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dy);
        ASSERT_TRUE(Geometrie::Intersection_Cercle_Cercle(0, 0, 5, 8, c.dy, 5));
        const double x0 = Geometrie::Tab_X_Inter(0), y0 = Geometrie::Tab_Y_Inter(0);
        const double x1 = Geometrie::Tab_X_Inter(1), y1 = Geometrie::Tab_Y_Inter(1);
        if (c.level) {
            EXPECT_EQ(x0, x1);
            EXPECT_LT(y0, y1);
        } else {
            EXPECT_LT(x0, x1);
        }
        // Near (4, -3) and (4, 3) either way: the level form, which takes the radical line as
        // vertical, lands within a few 0.001 of both circles.
        for (const auto& [x, y] : { std::pair { x0, y0 }, std::pair { x1, y1 } }) {
            EXPECT_NEAR(std::hypot(x, y), 5, 0.005);
            EXPECT_NEAR(std::hypot(x - 8, y - c.dy), 5, 0.005);
            EXPECT_NEAR(std::abs(y), 3, 0.005);
        }
    }
}

} // namespace
