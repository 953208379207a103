// Crossings of a polygon with a line, an arc, an oval, another polygon, a rectangle and a spline
// near the cursor point.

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

#include <gtest/gtest.h>

#include <QPointF>

#include <functional>
#include <vector>

namespace {

using intersectiontest::arc;
using intersectiontest::boite;
using intersectiontest::curseur;
using intersectiontest::segment;
using splinetest::courbeImposee;
using Points = std::vector<QPointF>;
using Routine_Paire = std::function<bool(const vk::Ref<Objet_Dessin>&, const vk::Ref<Objet_Dessin>&)>;

// A polygon through the points as given; no point added to close it.
vk::Ref<Objet_Polygon> polygone(const Points& points)
{
    // The lists are emptied first, so the polygon holds exactly the given points whatever
    // Constructor left in them. Each point adds one x and one y, which keeps the lists equally
    // long; the failure test below breaks that on purpose. An empty `points` gives a polygon
    // without points.
    auto p = vk::Ref<Objet_Polygon>::make();
    p->Constructor(nullptr);
    p->LPointsX.RemoveAll();
    p->LPointsY.RemoveAll();
    for (const QPointF& pt : points) {
        p->LPointsX.Append(pt.x());
        p->LPointsY.Append(pt.y());
    }
    return p;
}

// Whether the cursor point is exactly at p (QPointF's own comparison is fuzzy).
::testing::AssertionResult CurseurEn(const QPointF& p)
{
    if (Geometrie::X_Curseur == p.x() && Geometrie::Y_Curseur == p.y())
        return ::testing::AssertionSuccess();
    // Seventeen significant digits tell any two doubles apart, so a failure message shows a
    // last-bit difference such as 1.81 against 1.8100000000000003, which the default stream
    // precision would hide.
    return ::testing::AssertionFailure()
        << "cursor at (" << QString::number(Geometrie::X_Curseur, 'g', 17).toStdString() << ", "
        << QString::number(Geometrie::Y_Curseur, 'g', 17).toStdString() << ")";
}

// Starts each test with the cursor point at the origin. The cursor is global state that the
// routines both read and overwrite, so a test sets it again before each call whose answer must not
// depend on the call before.
class PolygonesTest : public intersectiontest::IntersectionsTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, so the cursor set after it is the one the test starts with.
        IntersectionsTest::SetUp();
        curseur(0.0, 0.0);
    }
};

// ---- Polygon and line object (snap distance² = AccrocheCarre = 4).

TEST_F(PolygonesTest, PolygonLineTakesTheCrossingOfTheSideWithTheWholeLine)
{
    // One side against one line object. Where `trouve` is false, `attendu` repeats `curseur`: a
    // routine that finds nothing must leave the cursor point untouched.
    struct Cas {
        const char* quoi;
        Points cote;
        double x0, y0, x1, y1; // the line object
        QPointF curseur;
        bool trouve;
        QPointF attendu;
    };
    // In the first case the side y = x meets y = 5 at (5, 5). The line object stops at x = 2, but
    // only the side's extent counts, and the squared distance 0.25 + 0.25 = 0.5 is under 4. From
    // (5, 7) it is exactly 4 and refused, so the comparison is strict. A side ending at (4, 4)
    // does not reach (5, 5), however near the cursor is. A side lying along the line has no single
    // crossing and gives nothing.
    const std::vector<Cas> cas = {
        { "beyond the line's end", { { 0, 0 }, { 10, 10 } }, 0, 5, 2, 5, { 5.5, 5.5 }, true, { 5, 5 } },
        { "vertical side", { { 3, -10 }, { 3, 10 } }, 0, 0, 2, 1, { 3, 2 }, true, { 3, 1.5 } },
        { "vertical line", { { 0, 0 }, { 4, 2 } }, 1, -5, 1, 5, { 1, 1 }, true, { 1, 0.5 } },
        // y from the flatter line: the steep side would give 1.8100000000000003.
        { "y from the flatter", { { 0, 0 }, { 0.7, 5 } }, 0, 1.81, 1, 1.81, { 0.25, 1.8 }, true,
            { 0.2534, 1.81 } },
        { "squared distance equal to the threshold", { { 0, 0 }, { 10, 10 } }, 0, 5, 2, 5, { 5, 7 }, false,
            { 5, 7 } },
        { "outside the side", { { 0, 0 }, { 4, 4 } }, 0, 5, 2, 5, { 4.5, 5 }, false, { 4.5, 5 } },
        { "side on the line", { { 0, 0 }, { 10, 10 } }, 2, 2, 3, 3, { 5, 5 }, false, { 5, 5 } },
        { "vertical side along a vertical line", { { 3, 0 }, { 3, 10 } }, 3, 2, 3, 4, { 3, 5 }, false,
            { 3, 5 } },
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // The cursor is input and output at once: the crossing found replaces it, so each case has
        // to set its own.
        curseur(c.curseur.x(), c.curseur.y());
        EXPECT_EQ(Geometrie::Intersection_Polygon_line(polygone(c.cote), segment(c.x0, c.y0, c.x1, c.y1)),
            c.trouve);
        EXPECT_TRUE(CurseurEn(c.attendu));
    }
    // Parallel sides and plain misses are ordinary answers; they must not go through the error
    // log.
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(PolygonesTest, NoSideJoinsTheLastPointToTheFirst)
{
    // The line y = 5 crosses the missing left side at (0, 5) and the right side at (10, 5).
    const auto ligne = segment(-20, 5, -15, 5);
    Points u = { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } };
    curseur(0.5, 5);
    // The only crossing on a real side, (10, 5), is 9.5 from the cursor: 90.25 against a threshold
    // of 4.
    EXPECT_FALSE(Geometrie::Intersection_Polygon_line(polygone(u), ligne));
    EXPECT_TRUE(CurseurEn(QPointF(0.5, 5)));

    // Repeating the first point adds the side from (0, 10) to (0, 0). It meets y = 5 at (0, 5),
    // half a unit from the cursor, so the same line is now crossed.
    u.push_back({ 0, 0 });
    EXPECT_TRUE(Geometrie::Intersection_Polygon_line(polygone(u), ligne));
    EXPECT_TRUE(CurseurEn(QPointF(0, 5)));
}

TEST_F(PolygonesTest, TheFirstAcceptableSideWinsNotTheNearest)
{
    // Sides 0, 1 and 2 cross y = 0 at x = 0.5, 1.5 and 2.5; the cursor is nearest the third.
    const auto zigzag = polygone({ { 0, -5 }, { 1, 5 }, { 2, -5 }, { 3, 5 } });
    // From x = 2.4 the crossing at 0.5 is 1.9 away, and 3.61 is just under 4, so side 0 is already
    // acceptable. The crossing at 2.5, only 0.1 away, is never reached. A cursor at 2.6 would make
    // it 2.1² = 4.41 and rule side 0 out.
    curseur(2.4, 0);
    EXPECT_TRUE(Geometrie::Intersection_Polygon_line(zigzag, segment(-10, 0, 10, 0)));
    EXPECT_TRUE(CurseurEn(QPointF(0.5, 0)));

    // The first call left the cursor on (0.5, 0). Without this reset the second call would start
    // on its expected answer and prove nothing about the order of the sides.
    curseur(2.4, 0);
    EXPECT_TRUE(Geometrie::Intersection_Polygon_Polygon(zigzag, polygone({ { -10, 0 }, { 10, 0 } })));
    EXPECT_TRUE(CurseurEn(QPointF(0.5, 0)));
}

// ---- Polygon and arc or oval (threshold: eight screen pixels, 64 at zoom 1).

TEST_F(PolygonesTest, PolygonOvalTriesTheCrossingOfLargerXOrYFirst)
{
    // A circle of radius 4 about the origin, and an ellipse about (50, 25) with half axes 50 and
    // 25.
    const auto cercle = boite<Objet_Oval>(-4, -4, 4, 4);
    const auto large = boite<Objet_Oval>(0, 0, 100, 50);
    struct Cas {
        const char* quoi;
        vk::Ref<Objet_Oval> oval;
        Points cote;
        QPointF curseur;
        bool trouve;
        QPointF attendu;
    };
    // From (-1, 0) the crossing (4, 0) is 5 away and (-4, 0) only 3; both pass the threshold (25
    // and 9 against 64), so the order of trial decides and (4, 0) wins. When the side ends at x =
    // 0, (4, 0) is off it and the second crossing is taken. The side from (-1, -1) to (1, 1) has
    // crossings on its extended line only, at about ±2.83 on both axes, beyond its ends.
    const std::vector<Cas> cas = {
        { "sloped side, larger x first", cercle, { { -10, 0 }, { 10, 0 } }, { -1, 0 }, true, { 4, 0 } },
        { "larger x outside the side", cercle, { { -10, 0 }, { 0, 0 } }, { 0, 0 }, true, { -4, 0 } },
        { "vertical side, larger y first", cercle, { { 0, -10 }, { 0, 10 } }, { 0, -1 }, true, { 0, 4 } },
        { "vertical side touching", large, { { 100, 0 }, { 100, 50 } }, { 99, 25 }, true, { 100, 25 } },
        { "horizontal side touching", large, { { 0, 50 }, { 100, 50 } }, { 50, 49 }, false, { 50, 49 } },
        { "vertical side beside the oval", cercle, { { 5, -10 }, { 5, 10 } }, { 5, 0 }, false, { 5, 0 } },
        { "side inside the oval", cercle, { { -1, -1 }, { 1, 1 } }, { 0, 0 }, false, { 0, 0 } },
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        curseur(c.curseur.x(), c.curseur.y());
        EXPECT_EQ(Geometrie::Intersection_Polygon_Oval(polygone(c.cote), c.oval), c.trouve);
        EXPECT_TRUE(CurseurEn(c.attendu));
    }
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(PolygonesTest, PolygonArcTakesOnlyCrossingsOnTheDrawnArc)
{
    const Points diametre = { { -10, 0 }, { 10, 0 } };
    // The left half: (4, 0) lies on the ellipse but off the arc, (-4, 0) on it.
    curseur(0, 0);
    // The last two arguments are a start angle and an extent: this arc runs from 90 to 270
    // degrees. From the origin both crossings are 4 away (16 against 64), so distance cannot
    // separate them; only the arc's angles refuse (4, 0).
    EXPECT_TRUE(Geometrie::Intersection_Polygon_Arc(polygone(diametre), arc(0, 0, 4, 4, 90, 180)));
    EXPECT_TRUE(CurseurEn(QPointF(-4, 0)));
    // The right half takes (4, 0), the first in order.
    curseur(0, 0);
    EXPECT_TRUE(Geometrie::Intersection_Polygon_Arc(polygone(diametre), arc(0, 0, 4, 4, -90, 180)));
    EXPECT_TRUE(CurseurEn(QPointF(4, 0)));
    // The upper half: neither crossing is on it.
    curseur(0, 0);
    // Start 10 and extent 160 end at 170 degrees, ten degrees short of the crossings at 0 and 180.
    EXPECT_FALSE(Geometrie::Intersection_Polygon_Arc(polygone(diametre), arc(0, 0, 4, 4, 10, 160)));
    EXPECT_TRUE(CurseurEn(QPointF(0, 0)));
}

TEST_F(PolygonesTest, EachRoutineKeepsItsOwnThreshold)
{
    // Zoom 2: eight screen pixels are 4 units (threshold 16); AccrocheCarre 1 is a 1-unit snap.
    reglages(2.0, 1.0);
    const Points diametre = { { -10, 0 }, { 10, 0 } };
    struct Cas {
        const char* quoi;
        Routine_Paire routine;
        vk::Ref<Objet_Dessin> second;
        QPointF curseur;
        bool trouve;
    };
    // The cursor sits straight above the crossing (4, 0), so its y is the distance. At 3.9 the
    // square 15.21 is under 16 but far over 1: the oval, arc, polygon and spline routines accept
    // it, the line and rectangle routines refuse it. At 4 the square equals 16 and is refused. At
    // 0.9 the square 0.81 passes the snap threshold of 1.
    const std::vector<Cas> cas = {
        { "oval within 8 px", Geometrie::Intersection_Polygon_Oval, boite<Objet_Oval>(-4, -4, 4, 4),
            { 4, 3.9 }, true },
        { "oval at 8 px", Geometrie::Intersection_Polygon_Oval, boite<Objet_Oval>(-4, -4, 4, 4), { 4, 4 },
            false },
        { "arc within 8 px", Geometrie::Intersection_Polygon_Arc, arc(0, 0, 4, 4, -90, 180), { 4, 3.9 },
            true },
        { "polygon within 8 px", Geometrie::Intersection_Polygon_Polygon, polygone({ { 4, -10 }, { 4, 10 } }),
            { 4, 3.9 }, true },
        { "spline within 8 px", Geometrie::Intersection_Polygon_Spline,
            courbeImposee({ { 4, -10 }, { 4, 10 } }), { 4, 3.9 }, true },
        { "line beyond AccrocheCarre", Geometrie::Intersection_Polygon_line, segment(4, -10, 4, 10),
            { 4, 3.9 }, false },
        { "line within AccrocheCarre", Geometrie::Intersection_Polygon_line, segment(4, -10, 4, 10),
            { 4, 0.9 }, true },
        { "rectangle beyond AccrocheCarre", Geometrie::Intersection_Polygon_Rect,
            boite<Objet_Rect>(4, -10, 8, 10), { 4, 3.9 }, false },
        { "rectangle within AccrocheCarre", Geometrie::Intersection_Polygon_Rect,
            boite<Objet_Rect>(4, -10, 8, 10), { 4, 0.9 }, true },
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        curseur(c.curseur.x(), c.curseur.y());
        EXPECT_EQ(c.routine(polygone(diametre), c.second), c.trouve);
        // Each second object passes through (4, 0) on the diameter, so one expected point serves
        // all the cases that find something.
        EXPECT_TRUE(CurseurEn(c.trouve ? QPointF(4, 0) : c.curseur));
    }
}

// Zoomed in (Coef_Zoom 100: threshold 0.0064, snap distance 0.08), a cursor 0.05 beside a
// vertical side's box is within snap distance of the crossing on it. Widening the box by the
// threshold itself (0.0064) would skip the side; the sides are pre-tested with the snap
// distance, so the crossing is found.
TEST_F(PolygonesTest, ZoomedInTheSidePreTestKeepsCrossingsWithinSnapDistance)
{
    // Eight pixels at zoom 100 are 0.08 units, and the square root of 0.0064 is 0.08 too. The two
    // kinds of threshold coincide here, so the same two cursors suit all the routines in the
    // table.
    reglages(100.0, 0.0064);
    const auto cote = polygone({ { 10, 0 }, { 10, 10 } });
    struct Cas {
        const char* quoi;
        Routine_Paire routine;
        vk::Ref<Objet_Dessin> second;
    };
    // Each object meets the side x = 10 at (10, 8): the arc and the oval are circles of radius 8
    // about (10, 0), met at their top. The oval's other crossing, (10, -8), is off the side. The
    // line object stops at x = 1, which does not matter since it counts as a whole line.
    const std::vector<Cas> cas = {
        { "line", Geometrie::Intersection_Polygon_line, segment(0, 8, 1, 8) },
        { "arc", Geometrie::Intersection_Polygon_Arc, arc(10, 0, 8, 8, 0, 180) },
        { "oval", Geometrie::Intersection_Polygon_Oval, boite<Objet_Oval>(2, -8, 18, 8) },
        { "polygon", Geometrie::Intersection_Polygon_Polygon, polygone({ { 0, 8 }, { 20, 8 } }) },
        { "spline", Geometrie::Intersection_Polygon_Spline, courbeImposee({ { 0, 8 }, { 20, 8 } }) },
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // A cursor at 10.05 lies outside a box widened by 0.0064, which ends at 10.0064, but
        // inside one widened by 0.08. The squared distance 0.0025 then passes the threshold.
        curseur(10.05, 8);
        EXPECT_TRUE(c.routine(cote, c.second));
        EXPECT_TRUE(CurseurEn(QPointF(10, 8)));
        // Beyond the snap distance (0.09² > 0.0064) nothing is taken.
        curseur(10.09, 8);
        EXPECT_FALSE(c.routine(cote, c.second));
        EXPECT_TRUE(CurseurEn(QPointF(10.09, 8)));
    }
    EXPECT_TRUE(tags.isEmpty());
}

// ---- Polygon and polygon or spline (threshold 64 at zoom 1).

TEST_F(PolygonesTest, PolygonPolygonAndPolygonSplineCrossSidePairs)
{
    // Each case runs through both routines. The second list serves once as a polygon and once as
    // the curve points of a spline, and both must give the same answer.
    struct Cas {
        const char* quoi;
        Points premier, second;
        QPointF curseur;
        bool trouve;
        QPointF attendu;
    };
    // Unlike the line object above, both sides are bounded here: the second side ending at (4, 6)
    // stops short of (5, 5). From (6, 6) the squared distance to (5, 5) is 2; from (11, 11) it is
    // 72, over 64. End points belong to their sides, so (2, 2), a corner of both lists, counts. In
    // the open list the missing left side would be met at (0, 5); the right side's (20, 5) is 19.5
    // away.
    const std::vector<Cas> cas = {
        { "crossing", { { 0, 0 }, { 10, 10 } }, { { 0, 10 }, { 10, 0 } }, { 6, 6 }, true, { 5, 5 } },
        { "crossing beyond 8 px", { { 0, 0 }, { 10, 10 } }, { { 0, 10 }, { 10, 0 } }, { 11, 11 }, false,
            { 11, 11 } },
        { "vertical first side", { { 3, -10 }, { 3, 10 } }, { { 0, 0 }, { 4, 2 } }, { 3, 2 }, true,
            { 3, 1.5 } },
        { "vertical second side", { { 0, 0 }, { 4, 2 } }, { { 1, -5 }, { 1, 5 } }, { 1, 1 }, true,
            { 1, 0.5 } },
        // y from the horizontal side: the steep one would give 1.8100000000000003, off the
        // horizontal side's box.
        { "y from the flatter", { { 0, 0 }, { 0.7, 5 } }, { { 0, 1.81 }, { 1, 1.81 } }, { 0.25, 1.8 }, true,
            { 0.2534, 1.81 } },
        { "crossing past the second side", { { 0, 0 }, { 10, 10 } }, { { 0, 10 }, { 4, 6 } }, { 5, 5 }, false,
            { 5, 5 } },
        { "crossing at shared end points", { { 0, 0 }, { 2, 2 }, { 4, 0 } }, { { 0, 4 }, { 2, 2 }, { 4, 4 } },
            { 2, 3 }, true, { 2, 2 } },
        { "overlapping equal slopes", { { 0, 0 }, { 10, 10 } }, { { 5, 5 }, { 15, 15 } }, { 7, 7 }, false,
            { 7, 7 } },
        { "overlapping vertical sides", { { 3, 0 }, { 3, 10 } }, { { 3, 5 }, { 3, 15 } }, { 3, 7 }, false,
            { 3, 7 } },
        { "gap of an open second list", { { -5, 5 }, { 25, 5 } },
            { { 0, 0 }, { 20, 0 }, { 20, 10 }, { 0, 10 } }, { 0.5, 5 }, false, { 0.5, 5 } },
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        curseur(c.curseur.x(), c.curseur.y());
        EXPECT_EQ(Geometrie::Intersection_Polygon_Polygon(polygone(c.premier), polygone(c.second)), c.trouve);
        EXPECT_TRUE(CurseurEn(c.attendu));
        // Back to the case's cursor: after a crossing is found, the polygon routine has already
        // moved it onto the expected point.
        curseur(c.curseur.x(), c.curseur.y());
        EXPECT_EQ(
            Geometrie::Intersection_Polygon_Spline(polygone(c.premier), courbeImposee(c.second)), c.trouve);
        EXPECT_TRUE(CurseurEn(c.attendu));
    }
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(PolygonesTest, PolygonSplineCrossesTheCurvePointsNotTheDefiningPoints)
{
    // Defining points far away; the curve points are what the routine crosses.
    auto s = courbeImposee({ { 0, 10 }, { 10, 0 } });
    // Replaces only the defining points. They lie on y = x, along the polygon's side, so crossing
    // them would give nothing; (5, 5) can come only from the curve points (0, 10) and (10, 0).
    s->LPointsX = vk::Array<double> { 100, 200 };
    s->LPointsY = vk::Array<double> { 100, 200 };
    curseur(6, 6);
    EXPECT_TRUE(Geometrie::Intersection_Polygon_Spline(polygone({ { 0, 0 }, { 10, 10 } }), s));
    EXPECT_TRUE(CurseurEn(QPointF(5, 5)));
}

// ---- Polygon and unturned rectangle (AccrocheCarre 4: snap distance 2).

TEST_F(PolygonesTest, PolygonRectCrossesTheBoxSidesWithinTheBox)
{
    const auto carre = boite<Objet_Rect>(0, 0, 10, 10);
    // The same box as a rounded rectangle. It is crossed as the plain box: y = 9.9 meets the right
    // side at (10, 9.9), close to the corner, 0.1 from the cursor.
    const auto arrondi = boite<Objet_RRect>(0, 0, 10, 10);
    struct Cas {
        const char* quoi;
        vk::Ref<Objet_Dessin> rect;
        Points cote;
        QPointF curseur;
        bool trouve;
        QPointF attendu;
    };
    // The side x + y = 19 meets the box at (10, 9) and (9, 10). The cursor (9.2, 9.8) is nearer
    // the second (0.08 against 1.28, squared), yet the vertical sides are tried first and (10, 9)
    // is taken. A side along the top has crossings only with the vertical sides, at the corners:
    // from (5, 10) they are 5 away and refused, from (9, 10) the right one is 1 away and taken. A
    // crossing must lie within both the box and the polygon's side.
    const std::vector<Cas> cas = {
        { "right side", carre, { { 8, 4 }, { 12, 6 } }, { 10, 5.5 }, true, { 10, 5 } },
        { "right side's line beyond the box", carre, { { 8, 14 }, { 12, 16 } }, { 10, 15 }, false,
            { 10, 15 } },
        { "top side", carre, { { 4, 8 }, { 6, 12 } }, { 5, 9.5 }, true, { 5, 10 } },
        { "vertical side first, then horizontal", carre, { { 8.5, 10.5 }, { 10.5, 8.5 } }, { 9.2, 9.8 }, true,
            { 10, 9 } },
        { "along the top side, between corners", carre, { { -5, 10 }, { 15, 10 } }, { 5, 10 }, false,
            { 5, 10 } },
        { "along the top side, at a corner", carre, { { -5, 10 }, { 15, 10 } }, { 9, 10 }, true, { 10, 10 } },
        { "along the left side, between corners", carre, { { 0, -5 }, { 0, 15 } }, { 0, 5 }, false,
            { 0, 5 } },
        { "along the left side, at a corner", carre, { { 0, -5 }, { 0, 15 } }, { 0, 9 }, true, { 0, 10 } },
        { "edge short of the side", carre, { { 4, 5 }, { 9.5, 5 } }, { 10, 5 }, false, { 10, 5 } },
        { "rounded corner crossed as the box", arrondi, { { -5, 9.9 }, { 15, 9.9 } }, { 9.9, 9.9 }, true,
            { 10, 9.9 } },
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        curseur(c.curseur.x(), c.curseur.y());
        EXPECT_EQ(Geometrie::Intersection_Polygon_Rect(polygone(c.cote), c.rect), c.trouve);
        EXPECT_TRUE(CurseurEn(c.attendu));
    }
    EXPECT_TRUE(tags.isEmpty());
}

// ---- Failures.

TEST_F(PolygonesTest, ListsWithoutSidesAndMalformedObjects)
{
    // Plays two parts: the proper second object of the line routine, and the object of a wrong
    // kind for the other routines. The line routine needs `autre` for its wrong kind, an arc.
    const auto ligne = segment(0, 0, 1, 1);
    struct Cas {
        const char* tag;
        Routine_Paire routine;
        vk::Ref<Objet_Dessin> second;
        vk::Ref<Objet_Dessin> autre = nullptr; // a second object of a kind the routine does not take
    };
    const std::vector<Cas> cas = {
        { "Geometrie:Intersection_Polygon_line", Geometrie::Intersection_Polygon_line, ligne,
            arc(0, 0, 1, 1, 0, 360) },
        { "Geometrie:Intersection_Polygon_Arc", Geometrie::Intersection_Polygon_Arc,
            arc(0, 0, 1, 1, 0, 360) },
        { "Geometrie:Intersection_Polygon_Oval", Geometrie::Intersection_Polygon_Oval,
            boite<Objet_Oval>(-1, -1, 1, 1) },
        { "Geometrie:Intersection_Polygon_Polygon", Geometrie::Intersection_Polygon_Polygon,
            polygone({ { 0, 0 }, { 1, 1 } }) },
        { "Geometrie:Intersection_Polygon_Rect", Geometrie::Intersection_Polygon_Rect,
            boite<Objet_Rect>(-1, -1, 1, 1) },
        { "Geometrie:Intersection_Polygon_Spline", Geometrie::Intersection_Polygon_Spline,
            courbeImposee({ { 0, 0 }, { 1, 1 } }) },
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tag);
        // No point, or one: no side, nothing logged.
        curseur(0.5, 0.5);
        // Fewer than two points make no side. That is an empty result, not an error, hence the
        // check that no tag was added.
        EXPECT_FALSE(c.routine(polygone({}), c.second));
        EXPECT_FALSE(c.routine(polygone({ { 0, 1 } }), c.second));
        EXPECT_TRUE(tags.isEmpty());

        // A y list shorter than the x list.
        auto court = polygone({ { 0, 1 }, { 1, 0 } });
        // Leaves two x values and one y, so the side's second point has no y. The routine must
        // answer false and log its own tag, not let the error out to the caller.
        court->LPointsY.Remove(1);
        EXPECT_FALSE(c.routine(court, c.second));
        EXPECT_EQ(tags, QStringList { c.tag });
        // Emptied after each failure, so that the next comparison sees exactly one tag, the one
        // from its own call.
        tags.clear();

        // An object of another kind.
        EXPECT_FALSE(c.routine(polygone({ { 0, 1 }, { 1, 0 } }), c.autre ? c.autre : ligne));
        EXPECT_EQ(tags, QStringList { c.tag });
        tags.clear();

        // No front drawing.
        const auto dessin = Module1::Dessin_Courant;
        Module1::Dessin_Courant = nullptr;
        EXPECT_FALSE(c.routine(polygone({ { 0, 1 }, { 1, 0 } }), c.second));
        // Put back before the checks, so that the next routine in the table does not run without a
        // front drawing.
        Module1::Dessin_Courant = dessin;
        EXPECT_EQ(tags, QStringList { c.tag });
        tags.clear();

        // The cursor was set once for this routine; none of its failing calls may have moved it,
        // even those that ended in an error.
        EXPECT_TRUE(CurseurEn(QPointF(0.5, 0.5)));
    }
}

} // namespace
