// Cut points of the cut-line tool: the choice of the nearest point on each side of the click,
// and the points each kind of object offers, called as the tool calls them.

#include "geometry/intersections/Geometrie_Decoupe.h"

#include "model/ModelTestSupport.h"
#include "common/Module1_Globals.h"
#include "geometry/core/Geometrie_State.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Boites_TestSupport.h"
#include "model/segments/Objet_Line.h"
#include "model/segments/Objet_Line_TestSupport.h"
#include "model/boxes/Objet_Oval.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Spline.h"
#include "TestSupport.h"

#include <cmath>
#include <optional>
#include <vector>

namespace {

using vktest::boite;
using Geometrie::X_Coupe1;
using Geometrie::X_Coupe2;
using Geometrie::Y_Coupe1;
using Geometrie::Y_Coupe2;
using linetest::segment;

using vktest::Pt;

vk::Ref<Objet_RRect> rrect(double x0, double y0, double x1, double y1, double d1, double d2, double angle)
{
    auto r = vk::Ref<Objet_RRect>::make();
    r->Constructor(nullptr);
    r->LPointsX = vk::Array<double> { x0, x1 };
    r->LPointsY = vk::Array<double> { y0, y1 };
    r->Diam1 = d1;
    r->Diam2 = d2;
    r->angle = angle;
    r->Min_Max();
    return r;
}

vk::Ref<Objet_Arc> arcDecoupe(double cx, double cy, double r, double start, double sweep, bool filled)
{
    auto a = vk::Ref<Objet_Arc>::make();
    a->Constructor(nullptr);
    a->LPointsX = vk::Array<double> { cx, r, sweep };
    a->LPointsY = vk::Array<double> { cy, start, r };
    a->isRempli = filled;
    a->Min_Max();
    return a;
}

// One pass of the tool: the click point, both cut points unset; the test then offers the cut
// line to the objects in the tool's order and reads the cut points.
class DecoupeTest : public modeltest::ObjetTest {
protected:
    void TearDown() override
    {
        Module1::X_Precedent = -1.0;
        Module1::Y_Precedent = -1.0;
        ObjetTest::TearDown();
    }

    static void Clic(Pt c)
    {
        Module1::X_Precedent = c.x;
        Module1::Y_Precedent = c.y;
        Geometrie::Efface_Points_Coupe();
    }

    static void Offre(Pt p)
    {
        Geometrie::X_Inter1 = p.x;
        Geometrie::Y_Inter1 = p.y;
        Geometrie::Sauve_Points_Coupe(1);
    }

    // The cut points the pass found, in order.
    static void Attend(std::optional<Pt> first, std::optional<Pt> second = std::nullopt)
    {
        ASSERT_EQ(Geometrie::Nombre_Points_Coupe(), second ? 2 : first ? 1 : 0);
        if (!first) {
            EXPECT_EQ(X_Coupe1, Geometrie::Coupe1_Non_Definie);
            EXPECT_EQ(Y_Coupe1, Geometrie::Coupe1_Non_Definie);
            return;
        }
        EXPECT_NEAR(X_Coupe1, first->x, 1e-9);
        EXPECT_NEAR(Y_Coupe1, first->y, 1e-9);
        if (!second) {
            EXPECT_EQ(X_Coupe2, Geometrie::Coupe2_Non_Definie);
            EXPECT_EQ(Y_Coupe2, Geometrie::Coupe2_Non_Definie);
            return;
        }
        EXPECT_NEAR(X_Coupe2, second->x, 1e-9);
        EXPECT_NEAR(Y_Coupe2, second->y, 1e-9);
    }
};

// ---- Keeping the nearest point on each side.

TEST_F(DecoupeTest, KeepsTheNearestOfferedPointOnEachSideOfTheClick)
{
    // The first accepted point decides that the side of growing x is the first side; later
    // points replace a cut point only when strictly nearer, and a first point on the other side
    // becomes the second cut point whatever its distance.
    Clic({ 50, 0 });
    for (Pt p : std::vector<Pt> { { 80, 0 }, { 10, 0 }, { 70, 0 }, { 90, 0 }, { 30, 0 }, { 20, 0 } })
        Offre(p);
    Attend(Pt { 70, 0 }, Pt { 30, 0 });

    // Count 2 offers module point 1, then module point 2 (left in module point 1); count 0
    // offers nothing.
    Clic({ 50, 0 });
    Geometrie::X_Inter1 = 60;
    Geometrie::Y_Inter1 = 0;
    Geometrie::X_Inter2 = 45;
    Geometrie::Y_Inter2 = 0;
    Geometrie::Sauve_Points_Coupe(2);
    Attend(Pt { 60, 0 }, Pt { 45, 0 });
    EXPECT_EQ(Geometrie::X_Inter1, 45);
    Geometrie::X_Inter1 = 55;
    Geometrie::Sauve_Points_Coupe(0);
    Attend(Pt { 60, 0 }, Pt { 45, 0 });
}

TEST_F(DecoupeTest, OfTwoPointsAtTheSameDistanceOnOneSideTheFirstOfferedStays)
{
    // (10, 0.5) and (10, -0.5) lie on the same side, their directions just above 0 and just
    // below a full turn: they are 0.0999 radian apart going round through 0.
    Clic({ 0, 0 });
    Offre({ 10, 0.5 });
    Offre({ 10, -0.5 });
    Attend(Pt { 10, 0.5 });

    // The same with both cut points set.
    Clic({ 0, 0 });
    Offre({ 10, 0.5 });
    Offre({ -10, 0 });
    Offre({ 10, -0.5 });
    Offre({ -10, 0 });
    Attend(Pt { 10, 0.5 }, Pt { -10, 0 });
}

// ---- Lines.

TEST_F(DecoupeTest, LineCrossedByTwoLinesIsCutAtTheCrossingsAroundTheClick)
{
    const auto cut = segment(0, 0, 100, 0);
    // In the tool's order: crossings at x = 70 and x = 30; a line that stops short of the cut
    // line, and one that crosses its line beyond its end, offer nothing.
    const std::vector<vk::Ref<Objet_Line>> others {
        segment(70, -10, 70, 10),
        segment(40, 5, 40, 10),
        segment(30, -10, 30, 10),
        segment(150, -10, 150, 10),
    };
    const struct {
        const char* name;
        Pt click;
        std::optional<Pt> first, second;
    } cases[] = {
        // The middle piece is what the tool removes.
        { "between the crossings", { 50, 0 }, Pt { 70, 0 }, Pt { 30, 0 } },
        // One cut point, none on the other side: the line is shortened to it.
        { "beyond the crossing at 70", { 90, 0 }, Pt { 70, 0 }, std::nullopt },
        { "before the crossing at 30", { 10, 0 }, Pt { 30, 0 }, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clic(c.click);
        for (const auto& other : others)
            Geometrie::DoDecoupe_Line(cut, other);
        Attend(c.first, c.second);
    }

    // No crossing: no cut point (the tool deletes the line).
    Clic({ 50, 0 });
    Geometrie::DoDecoupe_Line(cut, others[1]);
    Geometrie::DoDecoupe_Line(cut, others[3]);
    Attend(std::nullopt);
}

TEST_F(DecoupeTest, LineCrossingAtTheCutLinesEndsAndAlongIt)
{
    const auto cut = segment(0, 0, 100, 0);
    const struct {
        const char* name;
        vk::Ref<Objet_Line> other;
        std::optional<Pt> cutPoint;
    } cases[] = {
        { "crossing beyond the end by less than 0.0001", segment(100.00005, -10, 100.00005, 10),
            Pt { 100.00005, 0 } },
        { "crossing beyond the end by more", segment(100.0002, -10, 100.0002, 10), std::nullopt },
        // Parallel lines meet only at an end point they share.
        { "collinear, sharing an end", segment(100, 0, 120, 0), Pt { 100, 0 } },
        { "collinear and overlapping", segment(50, 0, 120, 0), std::nullopt },
        { "parallel", segment(0, 1, 100, 1), std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clic({ 50, 0 });
        Geometrie::DoDecoupe_Line(cut, c.other);
        Attend(c.cutPoint);
    }
}

TEST_F(DecoupeTest, NearlyHorizontalLineKeepsItsCrossingsOnTheSideWhereTheyLie)
{
    // The click lies 0.1 off a line that rises by 1 over 100. Seen from the click, the crossing
    // at x = 60 lies just above the direction 0 and the one at x = 15 just below a full turn,
    // both on the side of growing x: the nearer one (15) bounds that side, and the crossing at
    // x = 5 the other. Taken as opposite sides, the tool would remove the piece from 15 to 60,
    // which does not hold the click.
    const auto cut = segment(0, 0, 100, 1);
    Clic({ 10, 0.2 });
    Geometrie::DoDecoupe_Line(cut, segment(60, -10, 60, 10));
    Geometrie::DoDecoupe_Line(cut, segment(15, -10, 15, 10));
    Geometrie::DoDecoupe_Line(cut, segment(5, -10, 5, 10));
    Attend(Pt { 15, 0.15 }, Pt { 5, 0.05 });
}

// ---- Rectangles and ovals.

TEST_F(DecoupeTest, RectangleAndOvalAreCutWhereTheirTurnedOutlineCrossesTheLine)
{
    const double d = 5.0 * std::sqrt(2.0);
    const struct {
        const char* name;
        vk::Ref<Objet_Dessin> shape;
        Pt p1, p2, click;
        std::optional<Pt> first, second;
    } cases[] = {
        { "rectangle", boite<Objet_Rect>(0, 0, 10, 10, 0), { -10, 5 }, { 20, 5 }, { 5, 5 }, Pt { 0, 5 },
            Pt { 10, 5 } },
        // The square turned by 45 degrees about its centre is a diamond of half diagonal 5√2.
        { "turned rectangle", boite<Objet_Rect>(0, 0, 10, 10, 45), { -10, 5 }, { 20, 5 }, { 5, 5 },
            Pt { 5 - d, 5 }, Pt { 5 + d, 5 } },
        // Only the second crossing lies on a cut line that starts inside.
        { "rectangle, cut line from inside", boite<Objet_Rect>(0, 0, 10, 10, 0), { 5, 5 }, { 20, 5 },
            { 15, 5 }, Pt { 10, 5 }, std::nullopt },
        { "rectangle missed", boite<Objet_Rect>(0, 0, 10, 10, 0), { -10, 20 }, { 20, 20 }, { 5, 20 },
            std::nullopt, std::nullopt },
        // The circle's crossings come with the greater x first.
        { "circle", boite<Objet_Oval>(0, 0, 10, 10, 0), { -10, 5 }, { 20, 5 }, { 5, 5 }, Pt { 10, 5 },
            Pt { 0, 5 } },
        // The ellipse 20 wide and 10 high, turned upright about its centre (10, 5).
        { "turned oval", boite<Objet_Oval>(0, 0, 20, 10, 90), { -10, 5 }, { 30, 5 }, { 10, 5 }, Pt { 15, 5 },
            Pt { 5, 5 } },
        { "oval, cut line from inside", boite<Objet_Oval>(0, 0, 10, 10, 0), { -10, 5 }, { 5, 5 }, { -5, 5 },
            Pt { 0, 5 }, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clic(c.click);
        const auto cut = segment(c.p1.x, c.p1.y, c.p2.x, c.p2.y);
        if (vk::isa<Objet_Rect>(c.shape))
            Geometrie::DoDecoupe_Rect(cut, vk::cast<Objet_Rect>(c.shape));
        else
            Geometrie::DoDecoupe_Oval(cut, vk::cast<Objet_Oval>(c.shape));
        Attend(c.first, c.second);
    }
}

// ---- Arcs.

TEST_F(DecoupeTest, FilledArcIsAlsoCutAlongItsRadii)
{
    const auto cut = segment(-20, 5, 20, 5);
    Clic({ 5, 5 });
    Geometrie::DoDecoupe_Arc(cut, arcDecoupe(0, 0, 10, 0, 90, false));
    Attend(Pt { std::sqrt(75.0), 5 });

    Clic({ 5, 5 });
    Geometrie::DoDecoupe_Arc(cut, arcDecoupe(0, 0, 10, 0, 90, true));
    Attend(Pt { std::sqrt(75.0), 5 }, Pt { 0, 5 });

    // Crossings of the arcDecoupe beyond the cut line's ends are not offered.
    Clic({ 2, 5 });
    Geometrie::DoDecoupe_Arc(segment(-20, 5, 5, 5), arcDecoupe(0, 0, 10, 0, 90, false));
    Attend(std::nullopt);
}

// ---- Rounded rectangles.

TEST_F(DecoupeTest, RoundedRectangleIsCutAlongItsDrawnOutline)
{
    const double s3 = std::sqrt(3.0);
    const double e = 10.0 * std::sqrt(0.75);
    const struct {
        const char* name;
        vk::Ref<Objet_RRect> shape;
        double y; // the cut line runs from (-10, y) to (30, y), the click at (10, y)
        Pt first, second;
    } cases[] = {
        // The sides along y, the left one first.
        { "sides", rrect(0, 0, 20, 10, 4, 4, 0), 5, { 0, 5 }, { 20, 5 } },
        // The top-left corner first, then the top-right one.
        { "corners", rrect(0, 0, 20, 10, 4, 4, 0), 1, { 2 - s3, 1 }, { 18 + s3, 1 } },
        // Square corners: the sides run corner to corner.
        { "square corners", rrect(0, 0, 20, 10, 0, 0, 0), 1, { 0, 1 }, { 20, 1 } },
        // A diameter wider than the box is drawn as wide as the box: the two top corners are
        // halves of one ellipse of radii 10 and 2 about (10, 2).
        { "diameter beyond its side", rrect(0, 0, 20, 10, 40, 4, 0), 1, { 10 - e, 1 }, { 10 + e, 1 } },
        // Turned upright about its centre (10, 5), the box spans x 5 to 15 and y -5 to 15: the
        // sides along the shape's own x axis are met, the upper one first.
        { "turned, sides", rrect(0, 0, 20, 10, 4, 4, 90), 5, { 15, 5 }, { 5, 5 } },
        // Near the lower end the line meets the two lower corners of the turned shape.
        { "turned, corners", rrect(0, 0, 20, 10, 4, 4, 90), 14, { 13 + s3, 14 }, { 7 - s3, 14 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clic({ 10, c.y });
        Geometrie::DoDecoupe_RRect(segment(-10, c.y, 30, c.y), c.shape);
        Attend(c.first, c.second);
    }
}

// ---- Polygons and splines.

TEST_F(DecoupeTest, PolygonIsCutAlongItsEdgesWithoutAClosingOne)
{
    const auto cut = segment(-5, 5, 15, 5);
    const struct {
        const char* name;
        std::vector<QPointF> points;
        std::optional<Pt> first, second;
    } cases[] = {
        { "closed square", modeltest::carre(), Pt { 10, 5 }, Pt { 0, 5 } },
        // No edge from (0, 10) back to (0, 0).
        { "open square", { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }, Pt { 10, 5 }, std::nullopt },
        { "one point", { { 0, 5 } }, std::nullopt, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clic({ 5, 5 });
        Geometrie::DoDecoupe_Polygon(cut, modeltest::listePoints<Objet_Polygon>(c.points));
        Attend(c.first, c.second);
    }

    // A vertex shared by two edges is offered twice, and kept once.
    Clic({ 12, 2 });
    Geometrie::DoDecoupe_Polygon(
        segment(5, -5, 15, 5), modeltest::listePoints<Objet_Polygon>(modeltest::carre()));
    Attend(Pt { 10, 0 });
}

TEST_F(DecoupeTest, SplineIsCutAlongItsComputedCurve)
{
    // The computed curve, not the defining points, is what the spline shows.
    auto spline = modeltest::listePoints<Objet_Spline>({ { 0, 0 }, { 10, 10 } });
    spline->LocalPointsX = vk::Array<double> { 0, 10, 10 };
    spline->LocalPointsY = vk::Array<double> { 0, 0, 10 };
    Clic({ 5, 5 });
    Geometrie::DoDecoupe_Spline(segment(-5, 5, 15, 5), spline);
    Attend(Pt { 10, 5 });
}

TEST_F(DecoupeTest, AFailureReachesTheCallerAndKeepsThePointsOfferedBefore)
{
    // A point list whose y list is too short: the first edge is offered, the second fails.
    auto polygon = modeltest::listePoints<Objet_Polygon>({ { 0, 0 }, { 0, 10 }, { 10, 10 } });
    polygon->LPointsY.ResizeTo(1);
    Clic({ 5, 5 });
    EXPECT_THROW(Geometrie::DoDecoupe_Polygon(segment(-5, 5, 15, 5), polygon), vk::OutOfBoundsException);
    Attend(Pt { 0, 5 });
    EXPECT_TRUE(tags.isEmpty());
}

} // namespace
