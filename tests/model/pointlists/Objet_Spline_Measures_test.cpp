// The spline's extent, measures, hit test and centre snap, all taken on the computed curve.

#include "model/pointlists/Objet_Spline_TestSupport.h"

#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using modeltest::valeurs;
using splinetest::carre;
using splinetest::spline;

// Splines come from two builders here. The shared helper spline() runs the real computation from
// defining points, while courbe() plants a known polyline so that lengths, areas and hits have
// exact expected values. Failures that the object reports land in tags as "class:method" entries,
// and the tests compare the whole list, so a test that provokes some on purpose has to clear it
// before its next check. The centre snap also works through the global cursor in Geometrie, which
// a test must set before each call that depends on it.
class SplineMeasures : public modeltest::ObjetTest { };

// A spline whose computed curve is set directly (the measures read it as it is).
vk::Ref<Objet_Spline> courbe(const std::vector<double>& xs, const std::vector<double>& ys)
{
    // Both lists must be non-empty, because the extremes below are dereferenced, and of equal
    // length. The bounds are set by hand since no recomputation runs here; Clic_On depends on
    // them.
    auto s = vk::Ref<Objet_Spline>::make();
    s->Constructor(nullptr);
    s->LocalPointsX = vk::Array<double>(xs.begin(), xs.end());
    s->LocalPointsY = vk::Array<double>(ys.begin(), ys.end());
    s->Min_x = *std::min_element(xs.begin(), xs.end());
    s->Max_x = *std::max_element(xs.begin(), xs.end());
    s->Min_y = *std::min_element(ys.begin(), ys.end());
    s->Max_y = *std::max_element(ys.begin(), ys.end());
    return s;
}

TEST_F(SplineMeasures, TheExtentIncludesTheOvershootOfTheCurve)
{
    // The x values are evenly spaced, so x runs straight from 0 to 30. In y both inner second
    // derivatives are -12, which lifts the middle of the curve to 10 + 1.5 = 11.5, above every
    // defining point.
    auto s = spline({ { 0, 0 }, { 10, 10 }, { 20, 10 }, { 30, 0 } });
    const std::vector<double> ys = valeurs(s->LocalPointsY);
    EXPECT_EQ(s->Max_y, *std::max_element(ys.begin(), ys.end()));
    EXPECT_GT(s->Max_y, 10.0);
    EXPECT_EQ(s->Min_x, 0);
    EXPECT_EQ(s->Max_x, 30);
    EXPECT_EQ(s->Min_y, 0);
}

// Min_Max recomputes the curve from points written directly; an empty spline keeps its extent.
TEST_F(SplineMeasures, MinMaxRecomputesTheCurveFirst)
{
    auto s = spline({ { 0, 0 }, { 10, 0 } });
    // Writing the point directly leaves the curve and the bounds stale until Min_Max runs.
    s->LPointsX(1) = 50;
    s->Min_Max();
    EXPECT_EQ(s->Max_x, 50);
    // The last curve point has moved too, so the curve itself was rebuilt and not just the bounds.
    EXPECT_EQ(s->LocalPointsX(s->LocalPointsX.LastIndex()), 50);

    auto empty = vk::Ref<Objet_Spline>::make();
    empty->LPointsX.RemoveAll();
    empty->LPointsY.RemoveAll();
    empty->Min_x = 5;
    empty->Max_y = 6;
    empty->Min_Max();
    EXPECT_EQ(empty->Min_x, 5);
    EXPECT_EQ(empty->Max_y, 6);
    EXPECT_EQ(tags, QStringList { "Objet_Spline:CalculSpline" });
}

TEST_F(SplineMeasures, LengthPerimeterAndArea)
{
    auto square = spline(carre());
    // The last point repeats the first, so the closing chord adds nothing to the length.
    EXPECT_EQ(square->Perimetre_Objet(1), square->Longueur_Objet(1));
    EXPECT_EQ(square->Longueur_Objet(2), 2 * square->Longueur_Objet(1));
    EXPECT_EQ(square->Surface_Objet(2), 4 * square->Surface_Objet(1));
    EXPECT_GT(square->Surface_Objet(1), 100.0) << "the closed curve bulges out of the square";

    // The reversed square encloses the same area.
    auto reversed = spline({ { 0, 0 }, { 0, 10 }, { 10, 10 }, { 10, 0 }, { 0, 0 } });
    EXPECT_DOUBLE_EQ(reversed->Surface_Objet(1), square->Surface_Objet(1));

    // An open curve is closed by its chord for the perimeter and the area.
    auto open = spline({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } });
    // The chord runs from (0,10) back to (0,0), hence the 10.
    EXPECT_DOUBLE_EQ(open->Perimetre_Objet(1), open->Longueur_Objet(1) + 10);

    // Exact values on a curve given directly: three sides of a square of side 10.
    auto sides = courbe({ 0, 10, 10, 0 }, { 0, 0, 10, 10 });
    EXPECT_EQ(sides->Longueur_Objet(1), 30);
    // The argument scales the result: (30 + 10) * 0.5 = 20. Areas take its square, so scale 2
    // gives 4 * 100 below.
    EXPECT_EQ(sides->Perimetre_Objet(0.5), 20);
    EXPECT_EQ(sides->Surface_Objet(1), 100);
    EXPECT_EQ(sides->Surface_Objet(2), 400);
    EXPECT_EQ(sides->Longueur_Segment(1, 1), 10);
    // Scale first, then the segment number counted from 1: the third side, 10 long, at scale 2.
    EXPECT_EQ(sides->Longueur_Segment(2, 3), 20);
    EXPECT_TRUE(tags.isEmpty());

    // A figure of eight: its loops of opposite sense cancel.
    auto eight = courbe({ 0, 10, 10, 0, 0 }, { 0, 10, 0, 10, 0 });
    // The curve crosses itself at (5,5), making two triangles of 25 with opposite signs.
    EXPECT_EQ(eight->Surface_Objet(1), 0);
}

TEST_F(SplineMeasures, FailuresAreReportedAndGiveZero)
{
    auto sides = courbe({ 0, 10, 10 }, { 0, 0, 10 });
    // Three points make segments 1 and 2, so 0 and 3 fall just outside the range at either end.
    EXPECT_EQ(sides->Longueur_Segment(1, 0), 0);
    EXPECT_EQ(sides->Longueur_Segment(1, 3), 0);
    EXPECT_EQ(tags, (QStringList { "Objet_Spline:Longueur_Segment", "Objet_Spline:Longueur_Segment" }));
    tags.clear();

    auto empty = vk::Ref<Objet_Spline>::make();
    // The length of an empty curve is a silent 0, whereas the perimeter and the area also report a
    // failure.
    EXPECT_EQ(empty->Longueur_Objet(1), 0);
    EXPECT_TRUE(tags.isEmpty());
    EXPECT_EQ(empty->Perimetre_Objet(1), 0);
    EXPECT_EQ(empty->Surface_Objet(1), 0);
    EXPECT_EQ(tags, (QStringList { "Objet_Spline:Perimetre_Objet", "Objet_Spline:Surface_Objet" }));

    // One point is a valid curve without segments: every measure is 0 and nothing is reported.
    auto one = courbe({ 4 }, { 5 });
    tags.clear();
    EXPECT_EQ(one->Longueur_Objet(1), 0);
    EXPECT_EQ(one->Perimetre_Objet(1), 0);
    EXPECT_EQ(one->Surface_Objet(1), 0);
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(SplineMeasures, PickingTheCurve)
{
    // Edges (0,0)-(10,0) and (10,0)-(10,10), open.
    auto s = courbe({ 0, 10, 10 }, { 0, 0, 10 });
    EXPECT_TRUE(s->Clic_On(5, 0.5, 1));
    // The tolerance is strict across a horizontal edge but inclusive beside a vertical one, as the
    // next check shows.
    EXPECT_FALSE(s->Clic_On(5, 1, 1)) << "exactly the tolerance off a horizontal edge";
    EXPECT_TRUE(s->Clic_On(11, 5, 1)) << "exactly the tolerance beside a vertical edge";
    // (7,3) is 3 away from both edges, so only the interior can make it a hit.
    EXPECT_FALSE(s->Clic_On(7, 3, 1)) << "inside, unfilled";
    s->isRempli = true;
    EXPECT_TRUE(s->Clic_On(7, 3, 1)) << "inside the open curve and its chord, filled";
    EXPECT_FALSE(s->Clic_On(20, 3, 1)) << "outside the extent";
    // With the fill off again, the texture alone must make the interior count.
    s->isRempli = false;
    s->Rares_Ecrits().mObj_Texture = modeltest::zoneTexture({ 0, 1 }, { 0, 1 });
    EXPECT_TRUE(s->Clic_On(7, 3, 1)) << "inside, textured";
    EXPECT_TRUE(tags.isEmpty());
}

// A circle of `count` points about (50, 50), radius 10.
vk::Ref<Objet_Spline> cercle(int64_t count)
{
    std::vector<double> xs;
    std::vector<double> ys;
    for (int64_t i = 0; i < count; ++i) {
        // Dividing by count stops one step short of the full turn, so the first point is not
        // repeated and the curve stays open.
        const double a = 2 * M_PI * static_cast<double>(i) / static_cast<double>(count);
        xs.push_back(50 + 10 * std::cos(a));
        ys.push_back(50 + 10 * std::sin(a));
    }
    return courbe(xs, ys);
}

TEST_F(SplineMeasures, CentreSnapUpToAHundredComputedPoints)
{
    auto hundred = cercle(100);
    Geometrie::X_Curseur = 51;
    Geometrie::Y_Curseur = 50;
    EXPECT_TRUE(hundred->Center_Near(4));
    EXPECT_NEAR(Geometrie::X_Curseur, 50, 1e-9);
    EXPECT_NEAR(Geometrie::Y_Curseur, 50, 1e-9);

    // The successful snap moved the cursor to the centre, so it is put back before the refusals,
    // which must leave it alone.
    Geometrie::X_Curseur = 51;
    EXPECT_FALSE(cercle(101)->Center_Near(1e12));
    EXPECT_EQ(Geometrie::X_Curseur, 51);
    // The cursor is 1 away from the centre.
    EXPECT_FALSE(hundred->Center_Near(0.5)) << "out of reach";
    EXPECT_FALSE(courbe({ 0, 10, 10, 0, 0 }, { 0, 10, 0, 10, 0 })->Center_Near(1e12)) << "a figure of eight";
}

} // namespace
