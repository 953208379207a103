// Crossings near the cursor of two unturned boxes, and of a line object with a line, a box, an
// oval and an arc.

#include "geometry/intersections/Geometrie_Intersections.h"

#include "geometry/core/Geometrie_State.h"
#include "model/arcs/Objet_Arc.h"
#include "model/segments/Objet_Line.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"

#include "geometry/IntersectionsTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

namespace {

using intersectiontest::arc;
using intersectiontest::boite;
using intersectiontest::segment;

using Routine_Paire = std::function<bool(const vk::Ref<Objet_Dessin>&, const vk::Ref<Objet_Dessin>&)>;

using vktest::Pt;

// Runs a pair routine from a cursor point and checks where it leaves it.
class IntersectionPaires : public intersectiontest::IntersectionsTest {
protected:
    // Runs the routine from the cursor `c`; the cursor point it leaves is in `apres`.
    bool croise(
        const Routine_Paire& routine, const vk::Ref<Objet_Dessin>& a, const vk::Ref<Objet_Dessin>& b, Pt c)
    {
        Geometrie::X_Curseur = c.x;
        Geometrie::Y_Curseur = c.y;
        const bool found = routine(a, b);
        apres = { Geometrie::X_Curseur, Geometrie::Y_Curseur };
        return found;
    }

    // Expects the routine to take exactly `expected` from the cursor `c`, or nothing when
    // `expected` is absent, leaving the cursor point as it was.
    void attendu(const char* name, const Routine_Paire& routine, const vk::Ref<Objet_Dessin>& a,
        const vk::Ref<Objet_Dessin>& b, Pt c, std::optional<Pt> expected)
    {
        SCOPED_TRACE(name);
        const bool found = croise(routine, a, b, c);
        EXPECT_EQ(found, expected.has_value());
        const Pt want = expected.value_or(c);
        EXPECT_EQ(apres.x, want.x);
        EXPECT_EQ(apres.y, want.y);
    }

    Pt apres {};
};

// ---- Two unturned boxes.

TEST_F(IntersectionPaires, RectRectCrossesTheFirstBoxsVerticalSidesOnly)
{
    auto a = boite<Objet_Rect>(0, 0, 100, 100);
    auto b = boite<Objet_Rect>(50, 50, 150, 150);
    // Threshold 64: eight pixels at zoom 1, whatever AccrocheCarre says.
    attendu("right side of the first, top of the second", Geometrie::Intersection_Rect_Rect, a, b,
        { 100, 50.5 }, Pt { 100, 50 });
    attendu("at 7.9 units", Geometrie::Intersection_Rect_Rect, a, b, { 107.9, 50 }, Pt { 100, 50 });
    attendu("top of the first is not a side of this order", Geometrie::Intersection_Rect_Rect, a, b,
        { 50.5, 100 }, std::nullopt);
    attendu("the other order has it", Geometrie::Intersection_Rect_Rect, b, a, { 50.5, 100 }, Pt { 50, 100 });
    attendu("far from both crossings", Geometrie::Intersection_Rect_Rect, a, b, { 75, 75 }, std::nullopt);
}

TEST_F(IntersectionPaires, RectRectMeasuresEightPixelsAtTheZoom)
{
    auto a = boite<Objet_Rect>(0, 0, 100, 100);
    auto b = boite<Objet_Rect>(50, 50, 150, 150);
    modeltest::frontdrawing::SetZoom(2.0); // threshold 16
    attendu("exactly 4 away", Geometrie::Intersection_Rect_Rect, a, b, { 104, 50 }, std::nullopt);
    attendu("3.9 away", Geometrie::Intersection_Rect_Rect, a, b, { 103.9, 50 }, Pt { 100, 50 });
}

TEST_F(IntersectionPaires, RectRectTakesTheFirstCandidateInReachNotTheNearest)
{
    // Crossings (0, 2), (0, 3), (4, 2), (4, 3); the cursor sits on the last one.
    auto a = boite<Objet_Rect>(0, 0, 4, 10);
    auto b = boite<Objet_Rect>(-1, 2, 5, 3);
    attendu("first in order", Geometrie::Intersection_Rect_Rect, a, b, { 4, 3 }, Pt { 0, 2 });
    // A rounded rectangle counts as its box: its corners are not rounded off.
    auto rr = boite<Objet_RRect>(-1, 2, 5, 3);
    rr->Diam1 = 2;
    rr->Diam2 = 1;
    attendu("rounded rectangle", Geometrie::Intersection_Rect_Rect, a, rr, { 4, 3 }, Pt { 0, 2 });
}

// ---- A line object with another line.

TEST_F(IntersectionPaires, LineLineCrossesTheWholeLines)
{
    const Routine_Paire r = Geometrie::Intersection_Line_line;
    // y = x and y = 10 - x meet at (5, 5), beyond both segments.
    attendu("beyond both segments", r, segment(0, 0, 1, 1), segment(10, 0, 9, 1), { 5.5, 5 }, Pt { 5, 5 });
    attendu(
        "exactly at the snap distance", r, segment(0, 0, 1, 1), segment(10, 0, 9, 1), { 7, 5 }, std::nullopt);
    attendu(
        "equal slopes, overlapping", r, segment(0, 0, 4, 2), segment(2, 1, 6, 3), { 3, 1.5 }, std::nullopt);
    attendu("two verticals on one vertical", r, segment(3, 0, 3, 5), segment(3, 4, 3, 9), { 3, 4.5 },
        std::nullopt);
    attendu("vertical then horizontal", r, segment(3, -10, 3, 10), segment(-10, 2, 10, 2), { 3.5, 2 },
        Pt { 3, 2 });
    attendu("horizontal then vertical", r, segment(-10, 2, 10, 2), segment(3, -10, 3, 10), { 3.5, 2 },
        Pt { 3, 2 });
    // A line of no length is the vertical through its point.
    attendu("point then sloped", r, segment(2, 2, 2, 2), segment(0, 0, 10, 5), { 2, 2 }, Pt { 2, 1 });
    // Ends less than 0.00001 apart in x make a vertical, at the first end's x.
    attendu("nearly vertical", r, segment(1, 0, 1.000005, 10), segment(-10, 4, 10, 4), { 1, 4 }, Pt { 1, 4 });
}

// ---- A line object with a box.

TEST_F(IntersectionPaires, LineRectTriesTheSidesInTheirOrder)
{
    const Routine_Paire r = Geometrie::Intersection_Line_Rect;
    auto rect = boite<Objet_Rect>(0, 0, 10, 5);
    // y = 0.5 - x crosses the left side at (0, 0.5) and the top at (0.5, 0): the left side
    // comes first although the cursor sits on the top crossing.
    attendu("left before top", r, segment(-1, 1.5, 1, -0.5), rect, { 0.5, 0 }, Pt { 0, 0.5 });
    attendu("right side", r, segment(-1, 1.5, 1, -0.5), boite<Objet_Rect>(-3, -5, 0.25, 5), { 0.5, 0 },
        Pt { 0.25, 0.25 });
    attendu("beyond a short segment", r, segment(-20, 1, -19, 1), rect, { 0.5, 1 }, Pt { 0, 1 });
    attendu("outside the box", r, segment(0, 6, 1, 7), rect, { 0, 6 }, std::nullopt);
    // A horizontal line meets no horizontal side, not even the one it lies on.
    attendu("along the top", r, segment(-20, 0, -19, 0), rect, { 5, 0 }, std::nullopt);
    attendu("vertical: top", r, segment(3, -10, 3, 10), rect, { 3, 0.5 }, Pt { 3, 0 });
    attendu("vertical: bottom", r, segment(3, -10, 3, 10), rect, { 3, 5.5 }, Pt { 3, 5 });
    attendu("vertical beside the box", r, segment(12, -10, 12, 10), rect, { 12, 0 }, std::nullopt);
    attendu("point within the box's width", r, segment(3, 3, 3, 3), rect, { 3, 4.5 }, Pt { 3, 5 });
    attendu("exactly at the snap distance", r, segment(3, -10, 3, 10), rect, { 3, 2 }, std::nullopt);
    attendu("rounded rectangle", r, segment(-20, 1, -19, 1), boite<Objet_RRect>(0, 0, 10, 5), { 0.5, 1 },
        Pt { 0, 1 });
}

// ---- A line object with an ellipse.

TEST_F(IntersectionPaires, LineOvalCrossesTheSegmentWithTheInscribedEllipse)
{
    const Routine_Paire r = Geometrie::Intersection_Line_Oval;
    auto cercle = boite<Objet_Oval>(-1, -1, 1, 1);
    attendu("greater x first", r, segment(-5, 0, 5, 0), cercle, { -0.9, 0 }, Pt { 1, 0 });
    attendu("the other when the first is out of reach", r, segment(-5, 0, 5, 0), cercle, { -1.5, 0 },
        Pt { -1, 0 });
    attendu("the segment bounds the crossing", r, segment(-5, 0, 0, 0), cercle, { 0.5, 0 }, Pt { -1, 0 });
    attendu("a tangent", r, segment(-5, 1, 5, 1), cercle, { 0, 1 }, std::nullopt);
    attendu("missing", r, segment(-5, 3, 5, 3), cercle, { 0, 2 }, std::nullopt);
    attendu("vertical: greater y first", r, segment(0.5, -5, 0.5, 5), cercle, { 0.5, -0.5 },
        Pt { 0.5, std::sqrt(0.75) });
    attendu("vertical beside", r, segment(1.5, -5, 1.5, 5), cercle, { 1.5, 0 }, std::nullopt);
    attendu("the box's inscribed ellipse", r, segment(-5, 5, 25, 5), boite<Objet_Oval>(0, 0, 20, 10),
        { 0.5, 5 }, Pt { 0, 5 });
    // Slope 6000 is taken as the vertical through the first end; slope -6000 stays sloped.
    attendu("slope 6000", r, segment(0, 0, 0.001, 6), cercle, { 0, 1.5 }, Pt { 0, 1 });
    EXPECT_TRUE(croise(r, segment(0, 0, 0.001, -6), cercle, { 0, -1.5 }));
    EXPECT_GT(apres.x, 0.0);
    EXPECT_NEAR(apres.x, 1.0 / 6000.0, 1e-9);
    EXPECT_NEAR(apres.y, -1.0, 1e-7);
}

TEST_F(IntersectionPaires, LineArcCrossesTheArcsWholeEllipse)
{
    const Routine_Paire r = Geometrie::Intersection_Line_Arc;
    auto quart = arc(0, 0, 1, 1, 0, 90); // its box: x and y from 0 to 1
    const double s = std::sqrt(3.0) * 0.5;
    attendu("outside the sweep", r, segment(-5, -0.5, 5, -0.5), quart, { s, -0.4 }, Pt { s, -0.5 });
    // A vertical line meets the ellipse only within the arc's own horizontal extent.
    attendu(
        "vertical beside the arc's box", r, segment(-0.5, -5, -0.5, 5), quart, { -0.5, 0.9 }, std::nullopt);
    attendu("vertical in the arc's box", r, segment(0.5, -5, 0.5, 5), quart, { 0.5, -1.5 },
        Pt { 0.5, -std::sqrt(0.75) });
    auto ellipse = arc(10, 20, 4, 2, 0, 360);
    attendu("ellipse radii", r, segment(0, 20, 20, 20), ellipse, { 14, 21 }, Pt { 14, 20 });
}

TEST_F(IntersectionPaires, VerticalLineKeepsItsOwnXOnTheEllipse)
{
    // The upper crossing of the vertical x = 0.1 with the ellipse of centre (cx, 0), radii 2.
    auto haut = [](double cx) {
        const double u = 0.1 - cx;
        return std::sqrt((1.0 - u * u / (2.0 * 2.0)) * 2.0 * 2.0);
    };
    // Centres where cx + (0.1 - cx) rounds off 0.1, out of the line's own box.
    auto demi = arc(1.3, 0, 2, 2, 90, 180);
    auto ovale = boite<Objet_Oval>(-0.7, -2, 3.3, 2);
    const double cxOvale = (ovale->Min_x + ovale->Max_x) * 0.5;
    ASSERT_NE(1.3 + (0.1 - 1.3), 0.1);
    ASSERT_NE(cxOvale + (0.1 - cxOvale), 0.1);
    attendu("arc", Geometrie::Intersection_Line_Arc, segment(0.1, -5, 0.1, 5), demi, { 0.1, 1.5 },
        Pt { 0.1, haut(1.3) });
    attendu("oval", Geometrie::Intersection_Line_Oval, segment(0.1, -5, 0.1, 5), ovale, { 0.1, 1.5 },
        Pt { 0.1, haut(cxOvale) });
}

// ---- Errors.

TEST_F(IntersectionPaires, ADamagedOrWrongObjectIsLoggedAndLeavesTheCursor)
{
    auto courte = segment(0, 0, 1, 1);
    courte->LPointsX = vk::Array<double> { 0 };
    auto arcCourt = arc(0, 0, 1, 1, 0, 90);
    arcCourt->LPointsY = vk::Array<double> { 0, 0 };
    auto rectCourt = boite<Objet_Rect>(0, 0, 10, 5);
    rectCourt->LPointsY = vk::Array<double> { 0 };
    auto ligne = segment(-5, 0, 5, 0);
    auto rect = boite<Objet_Rect>(-1, -1, 1, 1);

    const struct {
        const char* name;
        Routine_Paire routine;
        vk::Ref<Objet_Dessin> a, b;
        QString tag;
    } cases[] = {
        { "line of one point", Geometrie::Intersection_Line_line, courte, ligne,
            "Geometrie:Intersection_Line_line" },
        { "an arc as a line", Geometrie::Intersection_Line_line, ligne, arc(0, 0, 1, 1, 0, 90),
            "Geometrie:Intersection_Line_line" },
        { "rectangle of one y", Geometrie::Intersection_Line_Rect, ligne, rectCourt,
            "Geometrie:Intersection_Line_Rect" },
        { "an oval as a rectangle", Geometrie::Intersection_Line_Rect, ligne, boite<Objet_Oval>(-1, -1, 1, 1),
            "Geometrie:Intersection_Line_Rect" },
        { "a rectangle as an oval", Geometrie::Intersection_Line_Oval, ligne, rect,
            "Geometrie:Intersection_Line_Oval" },
        { "arc without its radius along y", Geometrie::Intersection_Line_Arc, ligne, arcCourt,
            "Geometrie:Intersection_Line_Arc" },
        { "no object", Geometrie::Intersection_Line_Arc, ligne, nullptr, "Geometrie:Intersection_Line_Arc" },
    };
    for (const auto& c : cases) {
        tags.clear();
        attendu(c.name, c.routine, c.a, c.b, { 1, 0 }, std::nullopt);
        EXPECT_EQ(tags, QStringList { c.tag }) << c.name;
    }
}

TEST_F(IntersectionPaires, NoFrontDrawingIsLoggedAsAnError)
{
    Module1::Dessin_Courant = nullptr;
    tags.clear();
    attendu("line and line", Geometrie::Intersection_Line_line, segment(3, -10, 3, 10),
        segment(-10, 2, 10, 2), { 3, 2 }, std::nullopt);
    EXPECT_EQ(tags, QStringList { "Geometrie:Intersection_Line_line" });
    // The box routine has no handler of its own: its caller gets the error.
    EXPECT_THROW(
        Geometrie::Intersection_Rect_Rect(boite<Objet_Rect>(0, 0, 1, 1), boite<Objet_Rect>(0, 0, 1, 1)),
        vk::NilObjectException);
}

} // namespace
