// The arc's geometry: measures, bounds and the folding of its angles, the transformations.

#include "model/arcs/Objet_Arc_TestSupport.h"

#include "TestSupport.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "model/styles/TArrow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <random>

namespace {

using arctest::arc;
using ArcGeometry = arctest::ArcTest;

using vktest::Pi;
// The circumference of the ellipse of radii 20 and 10.
constexpr double Ellipse_20_10 = 96.88448220543;

TEST_F(ArcGeometry, MeasuresOfCircularArcsAreExact)
{
    struct Case {
        double sweep, length, perimeter, area;
    };
    const Case cases[] = {
        { 90, 15.707963267948966, 35.70796326794897, 78.53981633974483 },
        { 360, 62.83185307179586, 62.83185307179586, 314.1592653589793 }, // no radii on a whole turn
        { -360, 62.83185307179586, 62.83185307179586, 314.1592653589793 },
        { -90, 15.707963267948966, 35.70796326794897, 78.53981633974483 },
    };
    for (const Case& c : cases) {
        auto a = arc(3, 4, 10, 10, 0, c.sweep);
        EXPECT_EQ(a->Longueur_Objet(1), c.length) << c.sweep;
        EXPECT_EQ(a->Perimetre_Objet(1), c.perimeter) << c.sweep;
        EXPECT_EQ(a->Surface_Objet(1), c.area) << c.sweep;
    }
    // The factor scales lengths, and the area by its square.
    auto a = arc(3, 4, 10, 10, 0, 90);
    EXPECT_EQ(a->Longueur_Objet(2), 2 * 15.707963267948966);
    EXPECT_EQ(a->Surface_Objet(2), 4 * 78.53981633974483);
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(ArcGeometry, MeasuresOfEllipticArcs)
{
    auto whole = arc(0, 0, 20, 10, 0, 360);
    EXPECT_EQ(whole->Surface_Objet(1), 628.3185307179587);
    EXPECT_NEAR(whole->Perimetre_Objet(1), Ellipse_20_10, 1e-4);
    EXPECT_NEAR(whole->Longueur_Objet(1), Ellipse_20_10, 1e-4);

    // Half of it, with the two radii of 20 to its ends.
    auto half = arc(0, 0, 20, 10, 0, 180);
    EXPECT_NEAR(half->Perimetre_Objet(1), Ellipse_20_10 / 2 + 40, 1e-4);
    EXPECT_NEAR(half->Surface_Objet(1), Pi * 100, 1e-9);
    // A negative sweep covers the same sector the other way.
    EXPECT_NEAR(arc(0, 0, 20, 10, 180, -180)->Surface_Objet(1), Pi * 100, 1e-9);

    // Radii 1e-4 apart: a circle for is_Circle, an ellipse for the measures.
    auto nearly = arc(0, 0, 10, 10.00005, 0, 90);
    EXPECT_TRUE(nearly->is_Circle());
    EXPECT_NEAR(nearly->Surface_Objet(1), Pi / 4 * 10 * 10.00005, 1e-12);
    EXPECT_FALSE(arc(0, 0, 10, 10.0002, 0, 90)->is_Circle());
}

TEST_F(ArcGeometry, DegenerateArcsMeasureTheirDegenerateValue)
{
    EXPECT_EQ(arc(0, 0, 10, 10, 0, 0)->Longueur_Objet(1), 0);
    EXPECT_EQ(arc(0, 0, 0, 10, 0, 90)->Longueur_Objet(1), 0);
    EXPECT_EQ(arc(0, 0, 10, 0, 0, 90)->Longueur_Objet(1), 0);
    EXPECT_TRUE(std::isnan(arc(0, 0, NAN, 10, 0, 90)->Longueur_Objet(1)));
    // Starting at 0 is no degenerate case.
    EXPECT_EQ(arc(0, 0, 10, 10, 0, 90)->Longueur_Objet(1), 15.707963267948966);
}

TEST_F(ArcGeometry, BoundsTakeTheAxisPointsAndTheCentreOfAFilledArc)
{
    // The ends are taken at 45 / 57.29577951308232 and 135 / 57.29577951308232 radians: within
    // an ulp of 10 cos 45 degrees.
    auto a = arc(0, 0, 10, 10, 45, 90);
    EXPECT_DOUBLE_EQ(a->Min_x, -7.0710678118654755);
    EXPECT_DOUBLE_EQ(a->Max_x, 7.0710678118654755);
    EXPECT_DOUBLE_EQ(a->Min_y, 7.0710678118654755);
    EXPECT_EQ(a->Max_y, 10);

    a->isRempli = true;
    a->Min_Max();
    EXPECT_EQ(a->Min_y, 0);

    // A whole ellipse: its box.
    auto whole = arc(5, 5, 20, 10, 30, -360);
    EXPECT_NEAR(whole->Min_x, -15, 1e-12);
    EXPECT_NEAR(whole->Max_x, 25, 1e-12);
    EXPECT_NEAR(whole->Min_y, -5, 1e-12);
    EXPECT_NEAR(whole->Max_y, 15, 1e-12);
}

// Bounds found again after any one value changes are those of an arc made with the new values,
// and a copy (made by kind, as the clipboard makes them) has the bounds of its source.
TEST_F(ArcGeometry, BoundsFollowEveryValueAfterAChangeAndACopyKeepsThem)
{
    const double base[6] = { 5, 5, 20, 10, 30, 100 };
    for (int changed = 0; changed < 6; ++changed) {
        double v[6];
        std::copy(std::begin(base), std::end(base), v);
        auto a = arc(v[0], v[1], v[2], v[3], v[4], v[5]);
        v[changed] += 37;
        a->LPointsX = vk::Array<double> { v[0], v[2], v[5] };
        a->LPointsY = vk::Array<double> { v[1], v[4], v[3] };
        a->Min_Max();
        const auto fresh = arc(v[0], v[1], v[2], v[3], v[4], v[5]);
        EXPECT_EQ(a->Min_x, fresh->Min_x) << changed;
        EXPECT_EQ(a->Max_x, fresh->Max_x) << changed;
        EXPECT_EQ(a->Min_y, fresh->Min_y) << changed;
        EXPECT_EQ(a->Max_y, fresh->Max_y) << changed;

        a->isRempli = true;
        const auto copy = Module1::Copie_Objet(a);
        EXPECT_EQ(copy->Min_y, std::min(fresh->Min_y, v[1])) << changed;
        EXPECT_EQ(copy->Max_x, fresh->Max_x) << changed;
    }
}

// An arc keeps the bounds of its last shape to place them again after a move: a new shape made
// of the same values in other places, or of all of them changed at once, is walked afresh.
TEST_F(ArcGeometry, BoundsFollowAShapeMadeOfTheSameValuesInOtherPlaces)
{
    struct Shape {
        double rx, ry, start, sweep;
    };
    const Shape first { 20, 10, 30, 100 };
    const Shape others[] = {
        { 10, 20, 30, 100 }, // the radii swapped
        { 20, 10, 100, 30 }, // the start and the sweep swapped
        { 10, 20, 100, 30 }, // both
        { 30, 100, 20, 10 }, // the radii in the angles' places
        { 21, 11, 31, 101 }, // every value changed
    };
    for (const Shape& other : others) {
        auto a = arc(5, 5, first.rx, first.ry, first.start, first.sweep);
        a->Deplace(3, 4);
        a->LPointsX(1) = other.rx;
        a->LPointsY(2) = other.ry;
        a->LPointsY(1) = other.start;
        a->LPointsX(2) = other.sweep;
        a->Deplace(-3, -4);
        const auto fresh = arc(5, 5, other.rx, other.ry, other.start, other.sweep);
        EXPECT_EQ(a->Min_x, fresh->Min_x) << other.rx << " " << other.start;
        EXPECT_EQ(a->Max_x, fresh->Max_x) << other.rx << " " << other.start;
        EXPECT_EQ(a->Min_y, fresh->Min_y) << other.rx << " " << other.start;
        EXPECT_EQ(a->Max_y, fresh->Max_y) << other.rx << " " << other.start;
    }
}

// An arc from nothing whose bounds are found by walking its curve, filled or not.
vk::Ref<Objet_Arc> walked(double xc, double yc, double rx, double ry, double start, double sweep, bool filled)
{
    auto a = vk::Ref<Objet_Arc>::make();
    a->Constructor(nullptr);
    a->isRempli = filled;
    a->LPointsX = vk::Array<double> { xc, rx, sweep };
    a->LPointsY = vk::Array<double> { yc, start, ry };
    a->Min_Max();
    return a;
}

// The bits of the four bounds, so that a bound of -0 is told from one of +0.
std::array<uint64_t, 4> bits(const Objet_Dessin& o)
{
    const double bounds[4] = { o.Min_x, o.Min_y, o.Max_x, o.Max_y };
    std::array<uint64_t, 4> b;
    std::memcpy(b.data(), bounds, sizeof bounds);
    return b;
}

// The bounds of the curve walked every tenth of a radian, with its ends and the ends of the
// ellipse's axes within its range (widened by 0.0001): what no shortcut may change.
std::array<uint64_t, 4> walkedBits(const Objet_Arc& a)
{
    const double cx = a.Centre_X(), cy = a.Centre_Y(), rx = a.Rayon_X(), ry = a.Rayon_Y();
    const double e = a.Parametre_Angle(a.Angle_Depart());
    const double f = a.Parametre_Angle(a.Angle_Depart() + a.Balayage());
    double b[4] = { cx + rx * std::cos(e), cy + ry * std::sin(e), 0, 0 };
    b[2] = b[0];
    b[3] = b[1];
    auto take = [&](double x, double y) {
        b[0] = b[0] > x ? x : b[0];
        b[1] = b[1] > y ? y : b[1];
        b[2] = b[2] < x ? x : b[2];
        b[3] = b[3] < y ? y : b[3];
    };
    auto point = [&](double t) { take(cx + rx * std::cos(t), cy + ry * std::sin(t)); };
    if (a.isRempli)
        take(cx, cy);
    const double n = std::trunc(std::abs((f - e) / 0.1));
    const double step = a.Balayage() > 0 ? 0.1 : -0.1;
    for (int64_t i = 1; std::isfinite(n) && i <= static_cast<int64_t>(n); ++i)
        point(e + static_cast<double>(i) * step);
    point(f);
    double k = 0;
    for (int quarter = 0; quarter < 4; ++quarter) {
        k += Pi / 2;
        if (Geometrie::Angle_In_Arc(k, e, f, 0.0001))
            point(k);
    }
    std::array<uint64_t, 4> out;
    std::memcpy(out.data(), b, sizeof b);
    return out;
}

// The bounds, found from the ends and the axis points where those settle them, are to the bit
// those of the walked curve, and a moved arc has, to the bit, the bounds of an arc walked afresh
// at its new centre: circles and ellipses, either sense, whole turns and angles past a turn, ends
// on and beside the axes, filled or not, small moves and large ones, and the move that brings a
// bound onto zero as the opening of a file does.
TEST_F(ArcGeometry, BoundsAreThoseOfTheWalkedCurveAlsoWhenMoved)
{
    std::mt19937 random(41);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    const double starts[] = { 0, 90, 180, 270, -90, 45, 89.99999, 90.00001, 359.9999 };
    const double sweeps[] = { 120, -120, 360, -360, 0.05, 725, -0.3, 90, -270, 1e-9 };
    for (int i = 0; i < 20000; ++i) {
        const double scale = std::pow(10.0, std::floor(6 * std::abs(unit(random))) - 2);
        const double xc = scale * unit(random);
        const double yc = scale * unit(random);
        const double rx = scale * std::abs(unit(random));
        const double ry = i % 3 == 0 ? rx : scale * std::abs(unit(random));
        const double start = i % 5 == 0 ? starts[i % std::size(starts)] : 400 * unit(random);
        const double sweep = i % 2 == 0 ? sweeps[i % std::size(sweeps)] : 360 * unit(random);
        const bool filled = i % 4 == 1;
        auto a = walked(xc, yc, rx, ry, start, sweep, filled);
        ASSERT_EQ(bits(*a), walkedBits(*a)) << i;
        // Every third move puts the arc's left or lower edge on zero.
        double dx = scale * unit(random);
        double dy = scale * unit(random);
        if (i % 3 == 1)
            dx = -a->Min_x;
        if (i % 3 == 2)
            dy = -a->Min_y;
        for (int step = 0; step < 2; ++step) {
            a->Deplace(dx, dy);
            const auto fresh
                = walked(a->Centre_X(), a->Centre_Y(), rx, ry, a->Angle_Depart(), a->Balayage(), filled);
            ASSERT_EQ(bits(*a), bits(*fresh)) << i << " step " << step;
            dx = -dx / 3;
        }
    }
}

// An arc of a shape that another arc walked elsewhere takes that walk's offsets: its bounds are,
// to the bit, those of its own walked curve, at any centre (a bound brought onto zero among
// them), filled or not, and after a change of one value that makes it a shape seen or unseen.
TEST_F(ArcGeometry, AnArcOfAShapeWalkedElsewhereHasTheBoundsOfItsOwnWalk)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    struct Shape {
        double rx, ry, start, sweep;
    };
    const Shape shapes[] = { { 12, 12, 15, 180 }, { 9, 9, 0, 90 }, { 20, 10, 30, 100 },
        { 18, 18, 90.00001, -270 }, { 1e-3, 5e-4, 359.9999, 725 }, { 2.5e5, 2.5e5, -90, 360 },
        { 3, 7, 45, -0.3 }, { 0, 0, 10, 20 } };
    for (int i = 0; i < 20000; ++i) {
        const Shape& s = shapes[i % std::size(shapes)];
        const double scale = std::pow(10.0, std::floor(6 * std::abs(unit(random))) - 2);
        double xc = scale * unit(random);
        double yc = scale * unit(random);
        // Every third arc has its left or lower edge on zero, as the walk puts it.
        const auto probe = walked(xc, yc, s.rx, s.ry, s.start, s.sweep, false);
        if (i % 3 == 1)
            xc -= probe->Min_x;
        if (i % 3 == 2)
            yc -= probe->Min_y;
        const bool filled = i % 4 == 1;
        auto a = walked(xc, yc, s.rx, s.ry, s.start, s.sweep, filled);
        ASSERT_EQ(bits(*a), walkedBits(*a)) << i;
        // One value changed, to the next shape's or to one of its own.
        const Shape& next = shapes[(i + 1) % std::size(shapes)];
        if (i % 2 == 0)
            a->LPointsY(1) = next.start;
        else
            a->LPointsX(1) = s.rx * (1 + unit(random));
        a->Min_Max();
        ASSERT_EQ(bits(*a), walkedBits(*a)) << i << " changed";
    }
}

TEST_F(ArcGeometry, BoundsFoldTheAnglesByWholeTurns)
{
    struct Case {
        double angle, folded;
    };
    const Case cases[] = { { 725, 5 }, { 360.005, 360.005 }, { 370, 10 }, { -720, -360 }, { -370, -10 },
        { 360.01, 360.01 }, { 1080, 360 } };
    for (const Case& c : cases) {
        auto a = arc(0, 0, 10, 10, c.angle, c.angle);
        EXPECT_EQ(a->LPointsY(1), c.folded) << c.angle;
        EXPECT_EQ(a->LPointsX(2), c.folded) << c.angle;
    }
    // Huge and infinite angles are folded at once instead of turn by turn.
    auto huge = arc(0, 0, 10, 10, 1e300, 90);
    EXPECT_GE(huge->LPointsY(1), 0);
    EXPECT_LE(huge->LPointsY(1), 360.01);
    EXPECT_TRUE(std::isnan(arc(0, 0, 10, 10, INFINITY, 90)->LPointsY(1)));
}

TEST_F(ArcGeometry, MirrorsReverseTheSweep)
{
    auto a = arc(10, 0, 10, 10, 30, 60);
    a->MirrorH(0);
    EXPECT_EQ(a->LPointsX(0), -10);
    EXPECT_EQ(a->LPointsY(1), 150);
    EXPECT_EQ(a->LPointsX(2), -60);
    auto b = arc(0, 0, 1, 1, 200, 10);
    b->MirrorH(0);
    EXPECT_EQ(b->LPointsY(1), 340);
    auto c = arc(0, 0, 1, 1, 180, 10);
    c->MirrorH(0);
    EXPECT_EQ(c->LPointsY(1), 360);

    auto d = arc(0, 4, 10, 10, 30, 60);
    d->MirrorV(0);
    EXPECT_EQ(d->LPointsY(0), -4);
    EXPECT_EQ(d->LPointsY(1), 330);
    EXPECT_EQ(d->LPointsX(2), -60);
    auto e = arc(0, 0, 1, 1, 0, 10);
    e->MirrorV(0);
    EXPECT_EQ(e->LPointsY(1), 360);
    // The bounds follow.
    EXPECT_NEAR(d->Max_y, -4 - 10 * std::sin(Pi / 6), 1e-12);
}

TEST_F(ArcGeometry, ALockedArcRefusesMirrorsAndRotationButNotScaling)
{
    auto a = arc(10, 5, 10, 10, 30, 60);
    a->isLocked = true;
    a->MirrorH(0);
    a->MirrorV(0);
    a->Rotate(0, 0, 1.0);
    EXPECT_EQ(ui->beepCount(), 3);
    EXPECT_EQ(a->LPointsX(0), 10);
    EXPECT_EQ(a->LPointsY(0), 5);
    EXPECT_EQ(a->LPointsY(1), 30);
    EXPECT_EQ(a->LPointsX(2), 60);

    a->Scale(2, 2, false, false);
    EXPECT_EQ(a->LPointsX(0), 20);
    EXPECT_EQ(ui->beepCount(), 3);
}

TEST_F(ArcGeometry, RotateTurnsTheCentreAndTheStartOnly)
{
    auto a = arc(10, 0, 20, 10, 0, 90);
    a->Rotate(10, 0, Pi / 2);
    EXPECT_EQ(a->LPointsX(0), 10);
    EXPECT_EQ(a->LPointsY(0), 0);
    EXPECT_EQ(a->LPointsY(1), 90);
    EXPECT_EQ(a->LPointsX(1), 20); // a quarter turn does not exchange the radii
    EXPECT_EQ(a->LPointsY(2), 10);
    // The rotated arc runs from straight down (10, 10) to the left (-10, 0).
    EXPECT_NEAR(a->Min_x, -10, 1e-12);
    EXPECT_NEAR(a->Max_x, 10, 1e-12);
    EXPECT_NEAR(a->Max_y, 10, 1e-12);
    EXPECT_NEAR(a->Min_y, 0, 1e-12);

    // About another point the centre turns with it.
    auto b = arc(10, 0, 5, 5, 0, 90);
    b->Rotate(0, 0, Pi / 2);
    EXPECT_NEAR(b->LPointsX(0), 0, 1e-12);
    EXPECT_NEAR(b->LPointsY(0), 10, 1e-12);
}

TEST_F(ArcGeometry, ScaleIsAboutTheOriginAndScalesHeadsWhenAsked)
{
    auto a = arc(10, 10, 10, 10, 30, 60);
    auto head = vk::Ref<TArrow>::make();
    head->Affecte(2, 0, 0, 30, false, 1, 0);
    head->Longueur1 = 4;
    a->AArrow(head, true, true);

    a->Scale(2, 1, false, false);
    EXPECT_EQ(a->LPointsX(0), 20);
    EXPECT_EQ(a->LPointsY(0), 10);
    EXPECT_EQ(a->LPointsX(1), 20);
    EXPECT_EQ(a->LPointsY(2), 10);
    EXPECT_EQ(a->LPointsY(1), 30);
    EXPECT_EQ(a->LPointsX(2), 60);
    EXPECT_EQ(a->FlecheD()->Longueur1, 4);

    a->Scale(2, 1, false, true);
    EXPECT_EQ(a->FlecheD()->Longueur1, 6);
    EXPECT_EQ(a->FlecheF()->Longueur1, 6);
}

} // namespace
