// Conversions of drawing objects to polygons: the points of each kind, the look every polygon
// takes from its source, and the kinds and inputs that give no polygon.

#include "geometry/core/Geometrie_Conversions.h"

#include "model/ModelTestSupport.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "model/arcs/Objet_Arc.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/boxes/Objet_Boites_TestSupport.h"
#include "model/segments/Objet_Line.h"
#include "model/segments/Objet_Line_TestSupport.h"
#include "model/boxes/Objet_Oval.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/texts/Objet_String.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iomanip>
#include <limits>
#include <vector>

namespace {

using vktest::boite;
using linetest::segment;
using modeltest::valeurs;

using vktest::Pi;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

class Conversions : public modeltest::ObjetTest { };

// A point compared exactly (QPointF compares within a relative tolerance).
struct Pt {
    double x, y;
    bool operator==(const Pt&) const = default;
};

void PrintTo(const Pt& p, std::ostream* os)
{
    *os << std::setprecision(17) << "(" << p.x << ", " << p.y << ")";
}

std::vector<Pt> points(const Objet_Dessin& o)
{
    std::vector<Pt> result;
    for (int64_t i = 0; i <= o.LPointsX.LastIndex(); ++i)
        result.push_back({ o.LPointsX(i), o.LPointsY(i) });
    return result;
}

std::vector<Pt> points(const std::vector<QPointF>& list)
{
    std::vector<Pt> result;
    for (const QPointF& p : list)
        result.push_back({ p.x(), p.y() });
    return result;
}

// Bounds as Min_x, Min_y, Max_x, Max_y, compared exactly.
std::array<double, 4> bornes(const Objet_Dessin& o)
{
    return { o.Min_x, o.Min_y, o.Max_x, o.Max_y };
}

std::array<double, 4> bornesDesPoints(const Objet_Dessin& o)
{
    const auto [minX, maxX] = std::minmax_element(o.LPointsX.begin(), o.LPointsX.end());
    const auto [minY, maxY] = std::minmax_element(o.LPointsY.begin(), o.LPointsY.end());
    return { *minX, *minY, *maxX, *maxY };
}

vk::Ref<Objet_Arc> arc(double rx, double ry, double start, double sweep)
{
    auto a = vk::Ref<Objet_Arc>::make();
    a->Constructor(nullptr);
    a->LPointsX = vk::Array<double> { 0, rx, sweep };
    a->LPointsY = vk::Array<double> { 0, start, ry };
    a->Min_Max();
    return a;
}

// A straight cubic from (0, 0) to (30, 0) whose handles lie on it.
vk::Ref<Objet_Bezier> bezierDroite()
{
    auto b = vk::Ref<Objet_Bezier>::make();
    b->Constructor(nullptr);
    b->mPtsX = vk::Array<double> { -10, 0, 10, 20, 30, 40 };
    b->mPtsY = vk::Array<double> { 0, 0, 0, 0, 0, 0 };
    b->CalculCubicBezier();
    b->Min_Max();
    return b;
}

vk::Ref<Objet_Spline> spline()
{
    auto s = modeltest::listePoints<Objet_Spline>({ { 0, 0 }, { 50, 40 }, { 100, 0 } });
    s->Min_Max();
    return s;
}

// ---- Curves.

// Box form: the step used shows in the second point, the count in the whole outline.
TEST_F(Conversions, BoxFormHoldsTheStepAndEndsOnTheSweep)
{
    const struct {
        double x1, y1, x2, y2, start, sweep, step;
        double stepUsed;
        int64_t count;
    } cases[] = {
        { 0, 0, 200, 100, 0, 6.2831853071796, 0.06, 0.06, 106 },
        { 0, 0, 200, 100, 0, 6.2831853071796, 0.03, 0.03, 211 },
        { -1000, -1000, 1000, 1000, 0, 6.2831853071796, 0.06, 0.044725087168733454, 142 },
        { -1e7, -1e7, 1e7, 1e7, 0, 6.2831853071796, 0.06, 0.001, 6285 },
        { 0, 0, 200, 100, 1, -Pi / 2, 0.03, -0.03, 54 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x2);
        SCOPED_TRACE(c.step);
        const auto p = Geometrie::DoConvertOvalToPolygon(c.x1, c.y1, c.x2, c.y2, c.start, c.sweep, c.step);
        ASSERT_TRUE(p);
        const double rx = (c.x2 - c.x1) / 2;
        const double ry = (c.y2 - c.y1) / 2;
        const double cx = (c.x1 + c.x2) / 2;
        const double cy = (c.y1 + c.y2) / 2;
        EXPECT_EQ(p->LPointsX.Count(), c.count);
        EXPECT_EQ(p->LPointsY.Count(), c.count);
        EXPECT_EQ(p->LPointsX(0), cx + rx * std::cos(c.start));
        EXPECT_EQ(p->LPointsX(1), cx + rx * std::cos(c.start + c.stepUsed));
        EXPECT_EQ(p->LPointsY(1), cy + ry * std::sin(c.start + c.stepUsed));
        const int64_t last = p->LPointsX.LastIndex();
        EXPECT_NEAR(p->LPointsX(last), cx + rx * std::cos(c.start + c.sweep), 1e-9 * rx);
        EXPECT_NEAR(p->LPointsY(last), cy + ry * std::sin(c.start + c.sweep), 1e-9 * ry);
    }

    // A polygon of a new object's look, its bounds those of its points; a sweep of 0 is one point.
    const auto whole = Geometrie::DoConvertOvalToPolygon(200, 100, 0, 0, 0, 6.2831853071796, 0.06);
    EXPECT_EQ(whole->CLine, 7);
    EXPECT_EQ(whole->Ep_Trait, 1.0);
    EXPECT_FALSE(whole->isRempli);
    EXPECT_EQ(bornes(*whole), bornesDesPoints(*whole));
    EXPECT_EQ(Geometrie::DoConvertOvalToPolygon(0, 0, 200, 100, 1, 0, 0.03)->LPointsX.Count(), 1);
}

// A damaged ellipse (an imported file's, say) gives no polygon, quietly, in every form.
TEST_F(Conversions, CurvesThatCannotBeSampledGiveNoPolygon)
{
    const struct {
        double x1, sweep, step;
    } cases[] = {
        { NaN, 1, 0.06 }, // corners
        { Inf, 1, 0.06 }, //
        { 0, NaN, 0.06 }, // sweeps
        { 0, Inf, 0.06 }, //
        { 0, 1, NaN }, // steps
        { 0, 1, 0 }, //
        { 0, 1, -0.06 }, //
        { 0.4, 1, 1e-300 }, // no step limit on so small an ellipse: 1e300 points
        { 1000, 1e12, 0.06 }, // held at 0.06: 1.7e13 points
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x1);
        SCOPED_TRACE(c.sweep);
        SCOPED_TRACE(c.step);
        EXPECT_FALSE(Geometrie::DoConvertOvalToPolygon(c.x1, 0, -0.4, 0.4, 0, c.sweep, c.step));
    }
    auto oval = boite<Objet_Oval>(0, 0, 200, 100);
    oval->LPointsX(1) = NaN;
    EXPECT_FALSE(Geometrie::DoConvertOvalToPolygon(oval, 0, 6.2831853071796, 0.06));
    EXPECT_FALSE(Geometrie::DoConvertOvalToPolygon(boite<Objet_Oval>(0, 0, 200, 100), 0, 1, 0));
    auto a = arc(100, 50, 0, 90);
    a->LPointsY(1) = Inf;
    EXPECT_FALSE(Geometrie::DoConvertArcToPolygon(a));
    EXPECT_TRUE(tags.isEmpty()) << tags.join(", ").toStdString();
}

TEST_F(Conversions, ArcsAreSampledFromStartToEndAndFilledOnesCloseAsPies)
{
    // A quarter circle: 54 curve points; filled, or with a pattern held as segments, the centre
    // and the first point again close it.
    auto quarter = arc(100, 100, 0, 90);
    auto open = Geometrie::DoConvertArcToPolygon(quarter);
    ASSERT_EQ(open->LPointsX.Count(), 54);
    EXPECT_EQ(points(*open).front(), (Pt { 100, 0 }));
    EXPECT_NEAR(open->LPointsX(53), 0.0, 1e-12);
    EXPECT_EQ(open->LPointsY(53), 100.0);
    quarter->isRempli = true;
    auto pie = Geometrie::DoConvertArcToPolygon(quarter);
    ASSERT_EQ(pie->LPointsX.Count(), 56);
    EXPECT_EQ(points(*pie)[54], (Pt { 0, 0 }));
    EXPECT_EQ(points(*pie)[55], (Pt { 100, 0 }));
    EXPECT_TRUE(pie->isRempli);
    EXPECT_EQ(pie->Min_x, 0.0); // the centre is in the bounds
    quarter->isRempli = false;
    quarter->Rares_Ecrits().mObj_Texture = modeltest::zoneTexture({ 0, 10 }, { 0, 10 });
    EXPECT_EQ(Geometrie::DoConvertArcToPolygon(quarter)->LPointsX.Count(), 56);

    // An elliptic arc starts at the ellipse point in its start direction, 30 degrees.
    auto elliptic = arc(100, 50, 30, 60);
    auto p = Geometrie::DoConvertArcToPolygon(elliptic);
    ASSERT_EQ(p->LPointsX.Count(), 25);
    EXPECT_EQ(p->LPointsX(0), 100 * std::cos(0.8570719478501311));
    EXPECT_EQ(p->LPointsY(0), 50 * std::sin(0.8570719478501311));
    EXPECT_NEAR(p->LPointsX(0), 65.46536707079771, 1e-12);
    EXPECT_NEAR(p->LPointsY(0), 37.79644730092272, 1e-12);
    EXPECT_NEAR(p->LPointsX(24), 0.0, 1e-12);
    EXPECT_EQ(p->LPointsY(24), 50.0);

    // Across the direction 0 the arc runs the short way, forwards: from 350 to 370 degrees.
    auto across = Geometrie::DoConvertArcToPolygon(arc(100, 50, 350, 20));
    const double t0 = 5.944148116207302;
    const double t1 = 6.622222498151871;
    ASSERT_EQ(across->LPointsX.Count(), static_cast<int64_t>(std::floor((t1 - t0) / 0.03)) + 2);
    EXPECT_NEAR(across->LPointsX(0), 100 * std::cos(t0), 1e-12);
    EXPECT_NEAR(across->LPointsY(1), 50 * std::sin(t0 + 0.03), 1e-9);
    EXPECT_NEAR(across->LPointsY(across->LPointsX.LastIndex()), 50 * std::sin(t1), 1e-9);
}

TEST_F(Conversions, OvalsAreSampledInTheirBoxAndTurnedWithIt)
{
    auto flat = boite<Objet_Oval>(0, 0, 200, 100);
    auto box = Geometrie::DoConvertOvalToPolygon(0, 0, 200, 100, 0, 6.2831853071796, 0.03);
    auto p = Geometrie::DoConvertOvalToPolygon(flat, 0, 6.2831853071796, 0.03);
    EXPECT_EQ(points(*p), points(*box));

    auto turned = boite<Objet_Oval>(0, 0, 200, 100, 30);
    auto q = Geometrie::DoConvertOvalToPolygon(turned, 0, 6.2831853071796, 0.03);
    ASSERT_EQ(q->LPointsX.Count(), box->LPointsX.Count());
    for (int64_t i = 0; i <= box->LPointsX.LastIndex(); ++i) {
        Geometrie::Rotate_Point((turned->Max_x + turned->Min_x) * 0.5, (turned->Max_y + turned->Min_y) * 0.5,
            box->LPointsX(i), box->LPointsY(i), 0.5235987755982988);
        EXPECT_EQ(q->LPointsX(i), Geometrie::X_Inter1) << i;
        EXPECT_EQ(q->LPointsY(i), Geometrie::Y_Inter1) << i;
    }
    // Its bounds are those of the turned points, tighter than the turned box's.
    EXPECT_GT(q->Min_x, turned->Min_x);
    EXPECT_LT(q->Max_x, turned->Max_x);
}

// Bezier samples kept as they stand (no control entries to recompute them from): a point goes
// when it lies within 0.015 of the segment from the last point kept to the next one.
TEST_F(Conversions, BezierSamplesAreThinnedWhereTheyRunStraight)
{
    const struct {
        std::vector<QPointF> samples;
        std::vector<Pt> expected;
    } cases[] = {
        { { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 0 }, { 4, 0 } }, { { 0, 0 }, { 3, 0 }, { 4, 0 } } },
        { { { 0, 0 }, { 1, 0.01 }, { 2, 0 }, { 3, 5 } }, { { 0, 0 }, { 2, 0 }, { 3, 5 } } },
        { { { 0, 0 }, { 1, 0.02 }, { 2, 0 }, { 3, 5 } }, { { 0, 0 }, { 1, 0.02 }, { 2, 0 }, { 3, 5 } } },
        { { { 0, 0 }, { 1, 0 }, { 2, 0 } }, { { 0, 0 }, { 1, 0 }, { 2, 0 } } },
    };
    for (const auto& c : cases) {
        auto curve = modeltest::listePoints<Objet_Bezier>(c.samples);
        EXPECT_EQ(points(*Geometrie::DoConvertBezierToPolygon(curve)), c.expected);
        EXPECT_EQ(points(*curve), points(c.samples));
    }

    // Stale samples are recomputed from the control entries first, and stay in the curve.
    auto straight = bezierDroite();
    straight->LPointsX(5) = 1000;
    auto p = Geometrie::DoConvertBezierToPolygon(straight);
    ASSERT_EQ(p->LPointsX.Count(), 3);
    EXPECT_EQ(points(*p).front(), (Pt { 0, 0 }));
    EXPECT_EQ(points(*p).back(), (Pt { 30, 0 }));
    EXPECT_EQ(p->Max_x, 30.0);
    EXPECT_EQ(straight->LPointsX.Count(), 31);
    EXPECT_NE(straight->LPointsX(5), 1000.0);
}

TEST_F(Conversions, SplinesGiveTheirCurvePoints)
{
    auto s = spline();
    s->LocalPointsX.RemoveAll(); // stale: recomputed by the conversion
    s->LocalPointsY.RemoveAll();
    auto p = Geometrie::DoConvertSplineToPolygon(s);
    ASSERT_GT(s->LocalPointsX.Count(), 3);
    EXPECT_EQ(valeurs(p->LPointsX), valeurs(s->LocalPointsX));
    EXPECT_EQ(valeurs(p->LPointsY), valeurs(s->LocalPointsY));
    EXPECT_FALSE(p->LPointsX.sharesStorageWith(s->LocalPointsX));
    EXPECT_EQ(s->LPointsX.Count(), 3);
}

// ---- Lines and boxes.

TEST_F(Conversions, LinesAreCutIntoEqualParts)
{
    const struct {
        int64_t parts;
        std::vector<Pt> expected;
    } cases[] = {
        { 3, { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 0 } } },
        { 2, { { 0, 0 }, { 1.5, 0 }, { 3, 0 } } },
        { 1, { { 0, 0 }, { 3, 0 } } },
        { 0, { { 0, 0 }, { 3, 0 } } },
        { -4, { { 0, 0 }, { 3, 0 } } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(points(*Geometrie::DoConvertLineToPolygon(segment(0, 0, 3, 0), c.parts)), c.expected)
            << c.parts;

    // The inner points are summed step by step; the ends are the line's own.
    auto l = segment(0.1, 0.2, 1.0, 2.3);
    auto p = Geometrie::DoConvertLineToPolygon(l, 7);
    ASSERT_EQ(p->LPointsX.Count(), 8);
    double x = 0.1;
    for (int64_t i = 1; i < 7; ++i) {
        x += (1.0 - 0.1) / 7;
        EXPECT_EQ(p->LPointsX(i), x) << i;
    }
    EXPECT_EQ(p->LPointsX(7), 1.0);
    EXPECT_EQ(p->LPointsY(7), 2.3);

    // Never filled; the heads go to the polygon's ends, a head of type 0 being none.
    l->isRempli = true;
    l->AArrow(modeltest::fleche(2, 10, 5, 0), false, true);
    l->FlecheD = modeltest::fleche(0, 10, 5, 0);
    auto q = Geometrie::DoConvertLineToPolygon(l, 2);
    EXPECT_FALSE(q->isRempli);
    EXPECT_FALSE(q->FlecheD);
    ASSERT_TRUE(q->FlecheF);
    EXPECT_EQ(q->FlecheF->Type, 2);
    EXPECT_NE(q->FlecheF, l->FlecheF);
}

// A count typed at a prompt: up to the ellipse's million points, then no polygon and no
// allocation of the size asked for.
TEST_F(Conversions, ALineCutIntoTooManyPartsGivesNoPolygon)
{
    auto l = segment(0, 0, 3, 0);
    auto most = Geometrie::DoConvertLineToPolygon(l, 999'999);
    ASSERT_TRUE(most);
    EXPECT_EQ(most->LPointsX.Count(), 1'000'000);
    EXPECT_EQ(most->LPointsX(999'999), 3.0);
    for (const int64_t parts : { int64_t { 1'000'000 }, std::numeric_limits<int64_t>::max() })
        EXPECT_FALSE(Geometrie::DoConvertLineToPolygon(l, parts)) << parts;
    EXPECT_TRUE(tags.isEmpty()) << tags.join(", ").toStdString();
}

TEST_F(Conversions, RectanglesGiveTheirCornersTurnedAboutTheirCentre)
{
    auto r = boite<Objet_Rect>(10, 20, 50, 40);
    const std::vector<Pt> corners = { { 10, 20 }, { 50, 20 }, { 50, 40 }, { 10, 40 }, { 10, 20 } };
    auto p = Geometrie::DoConvertRectToPolygon(r);
    EXPECT_EQ(points(*p), corners);
    EXPECT_EQ(p->Max_x, 50.0);

    // A quarter turn about (30, 30): the box now spans 20..40 by 10..50.
    auto turned = boite<Objet_Rect>(10, 20, 50, 40, 90);
    auto q = Geometrie::DoConvertRectToPolygon(turned);
    ASSERT_EQ(q->LPointsX.Count(), 5);
    const std::vector<Pt> expected = { { 40, 10 }, { 40, 50 }, { 20, 50 }, { 20, 10 }, { 40, 10 } };
    for (int64_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(q->LPointsX(i), expected[i].x, 1e-12) << i;
        EXPECT_NEAR(q->LPointsY(i), expected[i].y, 1e-12) << i;
    }
    EXPECT_NEAR(q->Min_x, 20.0, 1e-12);
    EXPECT_NEAR(q->Max_y, 50.0, 1e-12);
}

TEST_F(Conversions, RoundedRectanglesGiveARingOf149Points)
{
    auto r = boite<Objet_RRect>(0, 0, 100, 60);
    r->Diam1 = 20;
    r->Diam2 = 10;
    auto p = Geometrie::DoConvertRRectToPolygon(r);
    ASSERT_EQ(p->LPointsX.Count(), 149);
    const auto pts = points(*p);
    EXPECT_EQ(pts[0], (Pt { 10, 0 }));
    EXPECT_EQ(pts[1], (Pt { 90, 0 }));
    EXPECT_EQ(pts[37], (Pt { 100, 5 })); // end of corner A
    EXPECT_EQ(pts[38], (Pt { 100, 55 }));
    EXPECT_EQ(pts[74], (Pt { 90, 60 })); // end of corner B
    EXPECT_EQ(pts[75], (Pt { 10, 60 }));
    EXPECT_EQ(pts[111], (Pt { 0, 55 })); // end of corner C
    EXPECT_EQ(pts[112], (Pt { 0, 5 }));
    EXPECT_EQ(pts[148], pts[0]); // end of corner D

    // Each corner: 35 points 0.044 apart on its ellipse, each angle a product of the step (the
    // corners of this box all have their centre at the origin, where a rounding shows), then the
    // corner's end.
    auto round = boite<Objet_RRect>(-10, -5, 10, 5);
    round->Diam1 = 20;
    round->Diam2 = 10;
    const auto ellipse = points(*Geometrie::DoConvertRRectToPolygon(round));
    ASSERT_EQ(ellipse.size(), 149u);
    const double starts[] = { 4.7123889803847, 0, 1.5707963267949, Pi };
    for (int64_t k = 0; k < 4; ++k) {
        const int64_t first = 2 + 37 * k;
        for (int64_t i = 1; i <= 35; ++i) {
            const double t = starts[k] + 0.044 * static_cast<double>(i);
            EXPECT_EQ(ellipse[first + i - 1], (Pt { 10 * std::cos(t), 5 * std::sin(t) })) << first + i - 1;
        }
    }
    EXPECT_EQ(ellipse[37], (Pt { 10, 0 }));
    EXPECT_EQ(ellipse[148], (Pt { 0, -5 }));

    // Square corners: still 149 points, each corner's 36 on the corner of the box.
    auto square = boite<Objet_RRect>(0, 0, 100, 60);
    const auto sq = points(*Geometrie::DoConvertRRectToPolygon(square));
    ASSERT_EQ(sq.size(), 149u);
    for (int64_t i = 2; i <= 37; ++i)
        EXPECT_EQ(sq[i], (Pt { 100, 0 })) << i;
    EXPECT_EQ(sq[148], sq[0]);

    // Turned: every point about the centre of the bounds.
    auto turned = boite<Objet_RRect>(0, 0, 100, 60, 30);
    turned->Diam1 = 20;
    turned->Diam2 = 10;
    auto q = Geometrie::DoConvertRRectToPolygon(turned);
    Geometrie::Rotate_Point(50, 30, 10, 0, 30 / 57.29577951308232);
    EXPECT_EQ(q->LPointsX(0), Geometrie::X_Inter1);
    EXPECT_EQ(q->LPointsY(0), Geometrie::Y_Inter1);
}

// A text's ring is its box's corners as its hit test takes them, turned, and the first again.
TEST_F(Conversions, TextsGiveTheCornersOfTheirBox)
{
    auto text = boite<Objet_String>(10, 20, 50, 40);
    text->isSelected = true;
    auto p = Geometrie::DoConvertRectToPolygon(text);
    ASSERT_TRUE(p);
    EXPECT_EQ(points(*p), (std::vector<Pt> { { 10, 20 }, { 50, 20 }, { 50, 40 }, { 10, 40 }, { 10, 20 } }));
    EXPECT_EQ(bornes(*p), (std::array<double, 4> { 10, 20, 50, 40 }));
    EXPECT_TRUE(p->isSelected);

    auto turned = boite<Objet_String>(10, 20, 50, 40, 30);
    auto q = Geometrie::DoConvertRectToPolygon(turned);
    ASSERT_TRUE(q);
    EXPECT_EQ(valeurs(q->LPointsX), valeurs(turned->LocalPointsX()));
    EXPECT_EQ(valeurs(q->LPointsY), valeurs(turned->LocalPointsY()));
    EXPECT_EQ(q->LPointsX.Count(), 5);
    EXPECT_NE(q->LPointsX(1), 50.0);
    EXPECT_EQ(points(*turned), (std::vector<Pt> { { 10, 20 }, { 50, 40 } }));
    EXPECT_TRUE(tags.isEmpty()) << tags.join(", ").toStdString();
}

// ---- What every converter shares.

// A source of a recognisable look: custom colours, opacities, width, scale, layer, groups, a
// dash, both a hatch and a texture, selected.
void habille(Objet_Dessin& o)
{
    o.CLine = -1;
    o.Rares_Ecrits().hexColorLine = QStringLiteral("&c123456");
    o.CFond = -1;
    o.Rares_Ecrits().hexColorBack = QStringLiteral("&c654321");
    o.TrLine = 40;
    o.TrFond = 60;
    o.Ep_Trait = 2.5;
    o.Ech_Obj = 50;
    o.Num_Layer = 3;
    o.isGrouped = true;
    o.Num_Group = vk::Array<int64_t> { 7, 2 };
    o.isPointille = true;
    o.SPointille = modeltest::pointille({ 6, 3 });
    o.Rares_Ecrits().mType_Hatch = modeltest::hachure(45, 2, 0, 0, 0, 0);
    o.Rares_Ecrits().mType_Texture = modeltest::texture();
    o.Rares_Ecrits().textureScale = 2;
    o.Rares_Ecrits().ep_Hatch = 0.5;
    o.isSelected = true;
}

TEST_F(Conversions, EveryPolygonCarriesItsSourcesLookAndLeavesTheSourceAsItWas)
{
    using Conversion = std::function<vk::Ref<Objet_Polygon>(const vk::Ref<Objet_Dessin>&)>;
    const struct {
        const char* kind;
        std::function<vk::Ref<Objet_Dessin>()> source;
        Conversion convert;
    } cases[] = {
        { "arc", [] { return arc(100, 50, 0, 90); },
            [](auto o) { return Geometrie::DoConvertArcToPolygon(o); } },
        { "oval", [] { return boite<Objet_Oval>(0, 0, 200, 100, 30); },
            [](auto o) { return Geometrie::DoConvertOvalToPolygon(o, 0, 6.2831853071796, 0.06); } },
        { "line", [] { return segment(0, 0, 30, 40); },
            [](auto o) { return Geometrie::DoConvertLineToPolygon(o, 3); } },
        { "rectangle", [] { return boite<Objet_Rect>(0, 0, 30, 40, 10); },
            [](auto o) { return Geometrie::DoConvertRectToPolygon(o); } },
        { "rounded rectangle", [] { return boite<Objet_RRect>(0, 0, 30, 40); },
            [](auto o) { return Geometrie::DoConvertRRectToPolygon(o); } },
        { "bezier", [] { return bezierDroite(); },
            [](auto o) { return Geometrie::DoConvertBezierToPolygon(vk::cast<Objet_Bezier>(o)); } },
        { "spline", [] { return spline(); },
            [](auto o) { return Geometrie::DoConvertSplineToPolygon(vk::cast<Objet_Spline>(o)); } },
        { "text", [] { return boite<Objet_String>(0, 0, 30, 40, 10); },
            [](auto o) { return Geometrie::DoConvertRectToPolygon(vk::cast<Objet_String>(o)); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const vk::Ref<Objet_Dessin> source = c.source();
        habille(*source);
        const auto before = points(*source);
        const auto bounds = bornes(*source);

        const auto p = c.convert(source);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->CLine, -1);
        EXPECT_EQ(p->Rares().hexColorLine, QStringLiteral("&c123456"));
        EXPECT_EQ(p->CFond, -1);
        EXPECT_EQ(p->Rares().hexColorBack, QStringLiteral("&c654321"));
        EXPECT_EQ(p->TrLine, 40);
        EXPECT_EQ(p->TrFond, 60);
        EXPECT_EQ(p->Ep_Trait, 2.5);
        EXPECT_EQ(p->Ech_Obj, 50.0);
        EXPECT_EQ(p->Num_Layer, 3);
        EXPECT_TRUE(p->isGrouped);
        EXPECT_EQ(valeurs(p->Num_Group), (std::vector<int64_t> { 7, 2 }));
        ASSERT_TRUE(p->isPointille);
        EXPECT_NE(p->SPointille, source->SPointille);
        EXPECT_EQ(valeurs(p->SPointille->valeurs), (std::vector<double> { 6, 3 }));
        EXPECT_EQ(
            p->Rares().mType_Texture, source->Rares().mType_Texture); // shared, and it wins over the hatch
        EXPECT_FALSE(p->Rares().mType_Hatch);
        EXPECT_EQ(p->Rares().textureScale, 2.0);
        EXPECT_EQ(p->Rares().ep_Hatch, 0.5);
        EXPECT_FALSE(p->Rares().mObj_Texture);
        EXPECT_TRUE(p->isSelected);
        EXPECT_FALSE(p->isLocked);
        EXPECT_EQ(bornes(*p), bornesDesPoints(*p));

        EXPECT_EQ(points(*source), before);
        EXPECT_EQ(bornes(*source), bounds);
        EXPECT_TRUE(source->isSelected);
        EXPECT_TRUE(source->Rares().mType_Hatch);
    }
    EXPECT_TRUE(tags.isEmpty()) << tags.join(", ").toStdString();
}

TEST_F(Conversions, HeadsOfArcsAndPointListsPassToThePolygon)
{
    auto a = arc(100, 100, 0, 90);
    a->AArrow(modeltest::fleche(2, 10, 5, 0), true, false);
    auto p = Geometrie::DoConvertArcToPolygon(a);
    ASSERT_TRUE(p->FlecheD);
    EXPECT_EQ(p->FlecheD->Type, 2);
    EXPECT_NE(p->FlecheD, a->FlecheD());
    EXPECT_FALSE(p->FlecheF);

    auto s = spline();
    s->AArrow(modeltest::fleche(3, 10, 5, 0), false, true);
    auto q = Geometrie::DoConvertSplineToPolygon(s);
    EXPECT_FALSE(q->FlecheD);
    ASSERT_TRUE(q->FlecheF);
    EXPECT_EQ(q->FlecheF->Type, 3);

    // Boxes have none to give.
    EXPECT_FALSE(Geometrie::DoConvertOvalToPolygon(boite<Objet_Oval>(0, 0, 20, 10), 0, 1, 0.06)->FlecheD);
}

TEST_F(Conversions, ASourceOfAnotherKindGivesNoPolygonAndIsReported)
{
    const vk::Ref<Objet_Dessin> line = segment(0, 0, 10, 0);
    const vk::Ref<Objet_Dessin> rect = boite<Objet_Rect>(0, 0, 10, 10);
    EXPECT_FALSE(Geometrie::DoConvertArcToPolygon(line));
    EXPECT_FALSE(Geometrie::DoConvertOvalToPolygon(rect, 0, 1, 0.06));
    EXPECT_FALSE(Geometrie::DoConvertLineToPolygon(rect, 2));
    EXPECT_FALSE(Geometrie::DoConvertRectToPolygon(line));
    EXPECT_FALSE(Geometrie::DoConvertRRectToPolygon(rect));
    EXPECT_FALSE(Geometrie::DoConvertArcToPolygon(nullptr));
    EXPECT_EQ(tags,
        (QStringList { "Geometrie:DoConvertArcToPolygon", "Geometrie:DoConvertOvalToPolygon",
            "Geometrie:DoConvertLineToPolygon", "Geometrie:DoConvertRectToPolygon",
            "Geometrie:DoConvertRRectToPolygon", "Geometrie:DoConvertArcToPolygon" }));
}

} // namespace
