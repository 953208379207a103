#include "geometry/intersections/Geometrie_Intersections.h"

#include "geometry/core/Geometrie_State.h"
#include "model/arcs/Objet_Arc.h"
#include "model/segments/Objet_Line.h"
#include "model/boxes/Objet_Oval.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Spline.h"

#include "geometry/IntersectionsTestSupport.h"
#include "model/ModelTestSupport.h"
#include "model/pointlists/Objet_Spline_TestSupport.h"

#include <QPointF>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

// Crossings of a spline with the other kinds near the cursor point. The spline's curve points
// are set by hand, so that each test shows the polyline that is crossed.

namespace {

using intersectiontest::arc;
using intersectiontest::curseur;
using modeltest::listePoints;

// A spline whose computed curve is the given polyline; its defining points stay apart from it.
vk::Ref<Objet_Spline> spline(const std::vector<QPointF>& curve)
{
    auto s = splinetest::courbeImposee(curve);
    s->LPointsX = vk::Array<double>({ 1000.0, 1001.0 });
    s->LPointsY = vk::Array<double>({ 1000.0, 1001.0 });
    return s;
}

// A snap distance of 2 drawing units.
class SplineCrossings : public intersectiontest::IntersectionsTest {
protected:
    // The cursor point, compared exactly (QPointF compares with a tolerance).
    using Point = std::pair<double, double>;
    static Point Position() { return { Geometrie::X_Curseur, Geometrie::Y_Curseur }; }
    static Point P(double x, double y) { return { x, y }; }
    static Point P(QPointF p) { return { p.x(), p.y() }; }
};

// ---- Spline with spline.

TEST_F(SplineCrossings, SplineSplineTakesTheCrossingWithinTheSnapDistance)
{
    const auto a = spline({ { 0, 0 }, { 10, 10 } });
    const auto b = spline({ { 0, 10 }, { 10, 0 } });

    curseur(5.5, 5);
    EXPECT_TRUE(Geometrie::Intersection_Spline_Spline(a, b));
    EXPECT_EQ(Position(), P(5, 5));

    // Too far, and exactly at the snap distance: refused, the cursor stays.
    for (const QPointF cursor : { QPointF(8, 8), QPointF(7, 5) }) {
        curseur(cursor.x(), cursor.y());
        EXPECT_FALSE(Geometrie::Intersection_Spline_Spline(a, b));
        EXPECT_EQ(Position(), P(cursor));
    }
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(SplineCrossings, SplineSplineTakesTheFirstCrossingInEdgeOrderNotTheNearest)
{
    // The zigzag crosses the horizontal at (1, 1) on its first edge and (3, 1) on its second;
    // the cursor lies nearer (3, 1).
    const auto zigzag = spline({ { 0, 0 }, { 2, 2 }, { 4, 0 } });
    const auto backwards = spline({ { 4, 0 }, { 2, 2 }, { 0, 0 } });
    const auto horizontal = spline({ { -1, 1 }, { 5, 1 } });

    curseur(2.6, 1);
    EXPECT_TRUE(Geometrie::Intersection_Spline_Spline(zigzag, horizontal));
    EXPECT_EQ(Position(), P(1, 1));

    // Within one edge of the first spline, the second spline's edges go in their order.
    curseur(1.4, 1);
    EXPECT_TRUE(Geometrie::Intersection_Spline_Spline(horizontal, backwards));
    EXPECT_EQ(Position(), P(3, 1));
}

TEST_F(SplineCrossings, SplineSplineTakesYOnTheFirstSplinesEdge)
{
    // Both orders meet at the same x; y comes from the first spline's edge, steep or not, and
    // the two equations disagree in the last bit.
    const auto steep = spline({ { 0, 0 }, { 1, 2 } });
    const auto flat = spline({ { -1, 0.1 }, { 9, 0.3 } });

    curseur(0.06, 0.12);
    EXPECT_TRUE(Geometrie::Intersection_Spline_Spline(steep, flat));
    EXPECT_EQ(Position(), P(0.06060606060606061, 0.12121212121212122));

    curseur(0.06, 0.12);
    EXPECT_TRUE(Geometrie::Intersection_Spline_Spline(flat, steep));
    EXPECT_EQ(Position(), P(0.06060606060606061, 0.1212121212121212));
}

TEST_F(SplineCrossings, SplineSplineEdgeForms)
{
    struct Case {
        const char* what;
        std::vector<QPointF> first, second;
        QPointF cursor;
        bool found;
        QPointF at;
    };
    const std::vector<Case> cases = {
        { "ends 0.00001 apart in x: vertical, at the x of its first end", { { 0, -5 }, { 0.00001, 5 } },
            { { -5, 0 }, { 5, 0 } }, { 0, 0 }, true, { 0, 0 } },
        { "sloped first edge, vertical second edge", { { 0, 0 }, { 10, 5 } }, { { 3, 5 }, { 3, -5 } },
            { 3, 1 }, true, { 3, 1.5 } },
        { "ends 0.00002 apart in x: sloped", { { 0, -5 }, { 0.00002, 5 } }, { { -5, 0 }, { 5, 0 } }, { 0, 0 },
            true, { 0.00001, 0 } },
        { "equal slopes overlapping", { { 0, 0 }, { 10, 10 } }, { { 2, 2 }, { 8, 8 } }, { 5, 5 }, false, {} },
        { "two vertical edges on one line", { { 5, 0 }, { 5, 10 } }, { { 5, 2 }, { 5, 8 } }, { 5, 5 }, false,
            {} },
        { "crossing of the lines outside the second edge", { { 0, 0 }, { 10, 10 } }, { { 6, 4 }, { 10, 0 } },
            { 5, 5 }, false, {} },
        { "no edge closes the curve", { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }, { { -5, 5 }, { 1, 5 } },
            { 0, 5 }, false, {} },
        { "single curve point", { { 5, 5 } }, { { 0, 10 }, { 10, 0 } }, { 5, 5 }, false, {} },
        { "no curve point", {}, { { 0, 10 }, { 10, 0 } }, { 5, 5 }, false, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        curseur(c.cursor.x(), c.cursor.y());
        EXPECT_EQ(Geometrie::Intersection_Spline_Spline(spline(c.first), spline(c.second)), c.found);
        EXPECT_EQ(Position(), P(c.found ? c.at : c.cursor));
    }
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(SplineCrossings, SplineSplineCrossesTheComputedCurveNotTheDefiningPoints)
{
    const auto a = spline({ { 0, 0 }, { 10, 10 } });
    auto b = spline({ { 20, 10 }, { 30, 0 } });
    b->LPointsX = vk::Array<double>({ 0.0, 10.0 });
    b->LPointsY = vk::Array<double>({ 10.0, 0.0 });

    curseur(5, 5);
    EXPECT_FALSE(Geometrie::Intersection_Spline_Spline(a, b));
    EXPECT_EQ(Position(), P(5, 5));
}

// ---- Spline with line.

TEST_F(SplineCrossings, SplineLineCrossesTheWholeLineThroughTheLineObject)
{
    struct Case {
        const char* what;
        std::vector<QPointF> curve, line;
        QPointF cursor;
        bool found;
        QPointF at;
    };
    const std::vector<Case> cases = {
        { "beyond the line object's ends", { { 0, 0 }, { 10, 10 } }, { { 0, 10 }, { 1, 9 } }, { 5, 5.5 },
            true, { 5, 5 } },
        { "vertical line: at its x", { { 0, 0 }, { 10, 10 } }, { { 3, -100 }, { 3, -90 } }, { 3, 2 }, true,
            { 3, 3 } },
        { "vertical edge: at its first end's x", { { 3, 0 }, { 3, 10 } }, { { 0, 0 }, { 1, 0.5 } }, { 3, 2 },
            true, { 3, 1.5 } },
        { "equal slopes, one line", { { 0, 0 }, { 10, 10 } }, { { 20, 20 }, { 30, 30 } }, { 5, 5 }, false,
            {} },
        { "vertical edge on a vertical line", { { 3, 0 }, { 3, 10 } }, { { 3, 20 }, { 3, 30 } }, { 3, 5 },
            false, {} },
        { "crossing past the edge's end", { { 0, 0 }, { 4, 4 } }, { { 0, 10 }, { 1, 9 } }, { 4.5, 4.5 },
            false, {} },
        { "no edge closes the curve", { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }, { { -5, 5 }, { 5, 5 } },
            { 0, 5 }, false, {} },
        { "single curve point", { { 5, 5 } }, { { 0, 10 }, { 10, 0 } }, { 5, 5 }, false, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        curseur(c.cursor.x(), c.cursor.y());
        EXPECT_EQ(
            Geometrie::Intersection_Spline_line(spline(c.curve), listePoints<Objet_Line>(c.line)), c.found);
        EXPECT_EQ(Position(), P(c.found ? c.at : c.cursor));
    }
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(SplineCrossings, SplineLineTakesYOnTheFlatterLine)
{
    // The same steep and flat lines as in the spline pair: here y comes from the flatter one,
    // whichever is the edge.
    const auto steep = std::vector<QPointF> { { 0, 0 }, { 1, 2 } };
    const auto flat = std::vector<QPointF> { { -1, 0.1 }, { 9, 0.3 } };

    curseur(0.06, 0.12);
    EXPECT_TRUE(Geometrie::Intersection_Spline_line(spline(steep), listePoints<Objet_Line>(flat)));
    EXPECT_EQ(Position(), P(0.06060606060606061, 0.1212121212121212));

    curseur(0.06, 0.12);
    EXPECT_TRUE(Geometrie::Intersection_Spline_line(spline(flat), listePoints<Objet_Line>(steep)));
    EXPECT_EQ(Position(), P(0.06060606060606061, 0.1212121212121212));
}

// ---- Spline with arc and oval.

TEST_F(SplineCrossings, SplineArcKeepsTheOrderOfTheCrossingsAndTheDrawnArc)
{
    const auto horizontal = spline({ { -5, 0 }, { 5, 0 } });
    const auto vertical = spline({ { 0.6, -5 }, { 0.6, 5 } });
    const auto circle = arc(0, 0, 1, 1, 0, 360);
    const auto leftHalf = arc(0, 0, 1, 1, 90, 180);

    // Both crossings are within reach: the one of larger x comes first, though farther.
    curseur(-0.5, 0);
    EXPECT_TRUE(Geometrie::Intersection_Spline_Arc(horizontal, circle));
    EXPECT_EQ(Position(), P(1, 0));

    // Off the drawn arc the first crossing is refused and the second one taken.
    curseur(-0.5, 0);
    EXPECT_TRUE(Geometrie::Intersection_Spline_Arc(horizontal, leftHalf));
    EXPECT_EQ(Position(), P(-1, 0));

    // A vertical edge: the crossing of larger y first.
    curseur(0.6, -0.5);
    EXPECT_TRUE(Geometrie::Intersection_Spline_Arc(vertical, circle));
    EXPECT_EQ(Position(), P(0.6, 0.8));

    // An edge tangent to the circle, and a vertical edge beyond the arc's box: nothing.
    curseur(0, 1);
    EXPECT_FALSE(Geometrie::Intersection_Spline_Arc(spline({ { -5, 1 }, { 5, 1 } }), circle));
    curseur(1.5, 0);
    EXPECT_FALSE(Geometrie::Intersection_Spline_Arc(spline({ { 1.5, -5 }, { 1.5, 5 } }), circle));
    EXPECT_EQ(Position(), P(1.5, 0));
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(SplineCrossings, SplineOvalCrossesTheEllipseOfItsBox)
{
    // Centre (50, 25), radii 50 and 25.
    const auto oval = listePoints<Objet_Oval>({ { 0, 0 }, { 100, 50 } });
    struct Case {
        const char* what;
        std::vector<QPointF> curve;
        QPointF cursor;
        bool found;
        QPointF at;
    };
    const std::vector<Case> cases = {
        { "the crossing of larger x lies off the edge", { { -10, 25 }, { 10, 25 } }, { 1, 25 }, true,
            { 0, 25 } },
        { "vertical edge touching the ellipse", { { 100, 0 }, { 100, 50 } }, { 100, 24 }, true, { 100, 25 } },
        { "sloped edge touching the ellipse", { { 0, 50 }, { 100, 50 } }, { 50, 50 }, false, {} },
        { "vertical edge beyond the box", { { 100.5, 0 }, { 100.5, 50 } }, { 100, 25 }, false, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        curseur(c.cursor.x(), c.cursor.y());
        EXPECT_EQ(Geometrie::Intersection_Spline_Oval(spline(c.curve), oval), c.found);
        EXPECT_EQ(Position(), P(c.found ? c.at : c.cursor));
    }
    EXPECT_TRUE(tags.isEmpty());
}

// ---- Spline with rectangle.

TEST_F(SplineCrossings, SplineRectCrossesTheSidesOfTheBoxInTheirOrder)
{
    // Defining corners given in the reverse order: the box still runs from (0, 0) to (10, 10).
    const auto rect = listePoints<Objet_Rect>({ { 10, 10 }, { 0, 0 } });
    auto rounded = listePoints<Objet_RRect>({ { 0, 0 }, { 10, 10 } });
    rounded->Diam1 = 4;
    rounded->Diam2 = 4;
    struct Case {
        const char* what;
        vk::Ref<Objet_Dessin> box;
        std::vector<QPointF> curve;
        QPointF cursor;
        bool found;
        QPointF at;
    };
    const std::vector<Case> cases = {
        { "vertical sides before horizontal ones", rect, { { -1, 1.5 }, { 1.5, -1 } }, { 0.5, 0.2 }, true,
            { 0, 0.5 } },
        { "a rounded corner plays no part", rounded, { { -1, 1.5 }, { 1.5, -1 } }, { 0.5, 0.2 }, true,
            { 0, 0.5 } },
        { "side lines met beyond the box", rect, { { 9, 12 }, { 11, 12 } }, { 10, 12 }, false, {} },
        { "horizontal edge along a side: its corner", rect, { { -2, 0 }, { 2, 0 } }, { 0.5, 0 }, true,
            { 0, 0 } },
        { "horizontal edge along a side, no corner", rect, { { 2, 0 }, { 8, 0 } }, { 5, 0 }, false, {} },
        { "vertical edge along a side: its corner", rect, { { 0, -2 }, { 0, 2 } }, { 0, 0.5 }, true,
            { 0, 0 } },
        { "vertical edge along a side, no corner", rect, { { 0, 2 }, { 0, 8 } }, { 0, 5 }, false, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        curseur(c.cursor.x(), c.cursor.y());
        EXPECT_EQ(Geometrie::Intersection_Spline_Rect(spline(c.curve), c.box), c.found);
        EXPECT_EQ(Position(), P(c.found ? c.at : c.cursor));
    }
    EXPECT_TRUE(tags.isEmpty());
}

// ---- What every routine shares.

using Routine_Paire = std::function<bool(const vk::Ref<Objet_Dessin>&, const vk::Ref<Objet_Dessin>&)>;

struct Partenaire {
    const char* tag;
    Routine_Paire routine;
    vk::Ref<Objet_Dessin> other;
};

// Each routine with a partner that the edge (0, 0)-(10, 0) crosses at (0, 0) only.
std::vector<Partenaire> Partenaires()
{
    return {
        { "Geometrie:Intersection_Spline_Arc", Geometrie::Intersection_Spline_Arc, arc(-1, 0, 1, 1, 0, 360) },
        { "Geometrie:Intersection_Spline_line", Geometrie::Intersection_Spline_line,
            listePoints<Objet_Line>({ { 0, -5 }, { 0, 5 } }) },
        { "Geometrie:Intersection_Spline_Oval", Geometrie::Intersection_Spline_Oval,
            listePoints<Objet_Oval>({ { -2, -1 }, { 0, 1 } }) },
        { "Geometrie:Intersection_Spline_Rect", Geometrie::Intersection_Spline_Rect,
            listePoints<Objet_Rect>({ { -2, -1 }, { 0, 1 } }) },
        { "Geometrie:Intersection_Spline_Spline", Geometrie::Intersection_Spline_Spline,
            spline({ { 0, -5 }, { 0, 5 } }) },
    };
}

TEST_F(SplineCrossings, EveryRoutineSnapsWithinTheSnapDistanceAtAHighZoom)
{
    // At zoom 100 the window keeps AccrocheCarre at 0.25: a snap distance of 0.5. The cursor lies
    // 0.3 to the left of the edge's box, farther than 0.25, the squared distance taken as a
    // length, yet within reach of the crossing at the box's left end.
    modeltest::frontdrawing::SetZoom(100.0);
    modeltest::frontdrawing::SetSnap(0.25);
    const auto edge = spline({ { 0, 0 }, { 10, 0 } });
    for (const Partenaire& p : Partenaires()) {
        SCOPED_TRACE(p.tag);
        curseur(-0.3, 0);
        EXPECT_TRUE(p.routine(edge, p.other));
        EXPECT_EQ(Position(), P(0, 0));

        // At exactly the snap distance, and beyond: refused, the cursor stays.
        for (const QPointF cursor : { QPointF(-0.5, 0), QPointF(-0.6, 0) }) {
            curseur(cursor.x(), cursor.y());
            EXPECT_FALSE(p.routine(edge, p.other));
            EXPECT_EQ(Position(), P(cursor));
        }
    }
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(SplineCrossings, EveryRoutineLogsADamagedOrWrongObjectAndAnswersFalse)
{
    auto shortY = spline({ { 0, 0 }, { 10, 0 } });
    shortY->LocalPointsY.ResizeTo(0);
    const auto polygon = listePoints<Objet_Polygon>({ { 0, 0 }, { 10, 0 } });
    for (const Partenaire& p : Partenaires()) {
        SCOPED_TRACE(p.tag);
        for (const vk::Ref<Objet_Dessin>& first :
            { vk::Ref<Objet_Dessin>(shortY), vk::Ref<Objet_Dessin>(polygon), vk::Ref<Objet_Dessin>() }) {
            tags.clear();
            curseur(0.1, 0);
            EXPECT_FALSE(p.routine(first, p.other));
            EXPECT_EQ(Position(), P(0.1, 0));
            EXPECT_EQ(tags, QStringList { p.tag });
        }
    }
}

} // namespace
