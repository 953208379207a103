// The point list as a whole: copy, measures, snapping, turning, scaling, mirrors and the removal
// of repeated points.

#include "model/ModelWindowTestSupport.h"
#include "model/pointlists/Objet_BasePolygon_TestSupport.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "geometry/core/Geometrie_State.h"
#include "model/segments/Objet_Line.h"
#include "support/TestDrawing.h"

#include <cmath>
#include <memory>

namespace {

using polytest::carreFerme;
using polytest::liste;
using polytest::points;

// Builds point lists with liste, runs one operation on them and compares the outcome with
// worked-out points or numbers. Transforms, copies and the removal of repeats are read back
// through points. Snapping goes through the shared Geometrie cursor instead: curseur places it,
// Center_Near or Extremite_Near moves it onto a hit, and the test reads it back. A hit overwrites
// the cursor, so it has to be placed again before a later snap from the same spot.
class BasePolygon : public modeltest::ObjetTest {
protected:
    void TearDown() override
    {
        // The front drawing is global and one test installs its own. Resetting it here also covers
        // a test that ends early on a failed assertion.
        Module1::Dessin_Courant.reset();
        ObjetTest::TearDown();
    }

    static void curseur(double x, double y)
    {
        Geometrie::X_Curseur = x;
        Geometrie::Y_Curseur = y;
    }

    // A regular polygon of `sides` vertices about the origin, closed: sides + 1 points.
    static std::vector<QPointF> regulierFerme(int sides)
    {
        std::vector<QPointF> p;
        for (int i = 0; i < sides; ++i) {
            const double a = 2.0 * M_PI * i / sides;
            p.emplace_back(100.0 * std::cos(a), 100.0 * std::sin(a));
        }
        // The first point is copied, not computed at the full turn: std::sin(2.0 * M_PI) is about
        // -2.4e-16, so a computed end would not equal the start exactly.
        p.push_back(p.front());
        return p;
    }
};

TEST_F(BasePolygon, TestPointsRemovesRunsButNeverComparesTheFirstTwo)
{
    // Points 0 and 1 are equal and both stay, while the run at 2 to 4 shrinks to one point: six
    // points become four.
    auto o = liste({ { 0, 0 }, { 0, 0 }, { 5, 5 }, { 5, 5 }, { 5, 5 }, { 9, 0 } });
    o->Test_Points();
    EXPECT_EQ(points(*o), (std::vector<QPointF> { { 0, 0 }, { 0, 0 }, { 5, 5 }, { 9, 0 } }));
}

// Removing points changes the data: the tolerance is fixed in drawing units, not a fraction of a
// pixel at the front drawing's zoom (at zoom 0.001 that would swallow vertices 10 units apart).
TEST_F(BasePolygon, TestPointsToleranceDoesNotFollowTheZoom)
{
    auto window = vktest::newDrawing();
    window->Coef_Zoom = 0.001;
    Module1::Dessin_Courant = window;
    // The step from 50 to 55 is only 0.005 pixel at this zoom and must survive. The step of
    // 0.000001 units goes, so the tolerance lies between the two.
    auto o = liste({ { 0, 0 }, { 50, 0 }, { 55, 0 }, { 55.000001, 0 }, { 100, 0 } });
    o->Test_Points();
    EXPECT_EQ(points(*o), (std::vector<QPointF> { { 0, 0 }, { 50, 0 }, { 55, 0 }, { 100, 0 } }));
}

TEST_F(BasePolygon, Measures)
{
    struct Cas {
        const char* name;
        std::vector<QPointF> pts;
        // Applies once to lengths and twice to areas: at 0.5 the square's 40 becomes 20 and its
        // 100 becomes 25.
        double factor;
        double length;
        double perimeter;
        double area;
    };
    // The open triangle has edges 4 + 3 = 7, and the way back adds 5 for a perimeter of 12. A
    // square that repeats its first point has a closing edge of length 0, so length and perimeter
    // agree. Reversing it leaves the area positive.
    const Cas cases[] = {
        // The edge and the closing edge back.
        { "two points", { { 0, 0 }, { 3, 4 } }, 1, 5, 10, 0 },
        // The closing edge counts in the perimeter and the area, not in the length.
        { "open triangle", { { 0, 0 }, { 4, 0 }, { 4, 3 } }, 1, 7, 12, 6 },
        { "closed square", carreFerme(), 1, 40, 40, 100 },
        { "closed square reversed", { { 0, 0 }, { 0, 10 }, { 10, 10 }, { 10, 0 }, { 0, 0 } }, 1, 40, 40,
            100 },
        { "factor", carreFerme(), 0.5, 20, 20, 25 },
    };
    for (const Cas& c : cases) {
        SCOPED_TRACE(c.name);
        auto o = liste(c.pts);
        EXPECT_DOUBLE_EQ(o->Longueur_Objet(c.factor), c.length);
        EXPECT_DOUBLE_EQ(o->Perimetre_Objet(c.factor), c.perimeter);
        EXPECT_DOUBLE_EQ(o->Surface_Objet(c.factor), c.area);
    }
}

TEST_F(BasePolygon, ABowTieHasNoAreaAndNoCentroid)
{
    // The cross products of successive points are 0, -100, 100 and 0. The two lobes cancel to a
    // signed area of 0, which a centroid would have to divide by.
    auto o = liste({ { 0, 0 }, { 10, 10 }, { 10, 0 }, { 0, 10 }, { 0, 0 } });
    EXPECT_TRUE(std::isnan(o->Surface_Objet(1)));
    curseur(5, 5);
    // The figure lies well within this reach, so the refusal comes from the missing area and not
    // from the distance.
    EXPECT_FALSE(o->Center_Near(100));
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(BasePolygon, CentroidSnapNeedsAClosedOutlineOfAtMostAHundredPoints)
{
    // The centroid would be (4, 2), half a unit from the cursor and in reach, so only the missing
    // closing point explains the refusal.
    auto open = liste({ { 0, 0 }, { 12, 0 }, { 0, 6 } });
    curseur(4.5, 2);
    EXPECT_FALSE(open->Center_Near(1));

    auto closed = liste({ { 0, 0 }, { 12, 0 }, { 0, 6 }, { 0, 0 } });
    EXPECT_FALSE(closed->Center_Near(0.2)); // 0.5 away
    // The argument is compared with the squared distance, limit included: 0.5 squared is 0.25, so
    // 0.2 misses and 0.25 hits. This call relies on the miss before it leaving the cursor in
    // place.
    EXPECT_TRUE(closed->Center_Near(0.25));
    EXPECT_DOUBLE_EQ(Geometrie::X_Curseur, 4);
    EXPECT_DOUBLE_EQ(Geometrie::Y_Curseur, 2);

    // 99 sides and the closing point make exactly 100 points, the last count accepted. One side
    // more gives 101, and the cursor then keeps its 0.5.
    auto hundred = liste(regulierFerme(99));
    ASSERT_EQ(hundred->LPointsX.LastIndex(), 99);
    curseur(0.5, 0);
    EXPECT_TRUE(hundred->Center_Near(1));
    EXPECT_NEAR(Geometrie::X_Curseur, 0, 1e-9);

    auto hundredAndOne = liste(regulierFerme(100));
    curseur(0.5, 0);
    EXPECT_FALSE(hundredAndOne->Center_Near(1));
    EXPECT_EQ(Geometrie::X_Curseur, 0.5);
}

TEST_F(BasePolygon, VertexSnapTakesTheFirstInReachAndNeverTheDraggedOne)
{
    // Vertex 2 is the nearest to the cursor, 0.01 away squared against 0.26 for vertices 0 and 1,
    // yet vertex 0 wins because it comes first in the list.
    auto o = liste({ { 0, 0 }, { 1, 0 }, { 0.5, 0 }, { 0, 0 } });
    curseur(0.5, 0.1);
    EXPECT_TRUE(o->Extremite_Near(1));
    EXPECT_EQ(QPointF(Geometrie::X_Curseur, Geometrie::Y_Curseur), QPointF(0, 0));

    // Point 0 being dragged: the next in list order, and a vertex equal to it, still snap.
    o->isModif = true;
    o->SetHandle(0, 0);
    curseur(0.5, 0.1);
    EXPECT_TRUE(o->Extremite_Near(1));
    EXPECT_EQ(QPointF(Geometrie::X_Curseur, Geometrie::Y_Curseur), QPointF(1, 0));
    curseur(0.01, 0);
    // Vertex 0 is skipped by its index, not by its position: vertex 3 has the same coordinates and
    // is hit. The squared distance of 0.0001 is within 0.001.
    EXPECT_TRUE(o->Extremite_Near(0.001));
    EXPECT_EQ(QPointF(Geometrie::X_Curseur, Geometrie::Y_Curseur), QPointF(0, 0));
    // A vertex past the pairs an object keeps in itself, dragged, is not offered either.
    o->SetHandle(2, 2);
    curseur(0.5, 0.1);
    // Only vertex 2 lies within 0.2; the others are 0.26 or more away squared. Skipping it
    // therefore leaves nothing to snap to.
    EXPECT_FALSE(o->Extremite_Near(0.2));

    curseur(5, 5);
    EXPECT_FALSE(o->Extremite_Near(1));
    EXPECT_EQ(QPointF(Geometrie::X_Curseur, Geometrie::Y_Curseur), QPointF(5, 5));
}

TEST_F(BasePolygon, TurnsMirrorsAndScalesEveryPoint)
{
    auto o = liste({ { 1, 0 }, { 2, 0 }, { 2, 3 } });
    // The argument is the x of a vertical axis: x becomes 2 * 5 - x, so 1 gives 9. MirrorV does
    // the same for y, where 3 about 1 gives -1.
    o->MirrorH(5);
    EXPECT_EQ(points(*o), (std::vector<QPointF> { { 9, 0 }, { 8, 0 }, { 8, 3 } }));
    o->MirrorV(1);
    EXPECT_EQ(points(*o), (std::vector<QPointF> { { 9, 2 }, { 8, 2 }, { 8, -1 } }));
    // Scaling is about the origin, and a negative factor flips: y = -1 becomes 1. The extent must
    // follow, since the former lowest point is now the highest.
    o->Scale(2, -1, false, false);
    EXPECT_EQ(points(*o), (std::vector<QPointF> { { 18, -2 }, { 16, -2 }, { 16, 1 } }));
    EXPECT_EQ(o->Min_x, 16);
    EXPECT_EQ(o->Max_y, 1);

    // Point 0 is 2 to the right of the pivot and lands 2 along +y, at (16, 0). Point 2 is 3 along
    // +y and lands 3 to the left, at (13, -2). The cosine of M_PI / 2 is not exactly 0, hence the
    // tolerances.
    o->Rotate(16, -2, M_PI / 2); // a quarter turn towards +y about point 1
    const std::vector<QPointF> turned = points(*o);
    EXPECT_NEAR(turned[0].x(), 16, 1e-9);
    EXPECT_NEAR(turned[0].y(), 0, 1e-9);
    EXPECT_NEAR(turned[2].x(), 13, 1e-9);
    EXPECT_NEAR(turned[2].y(), -2, 1e-9);
    EXPECT_NEAR(o->Min_x, 13, 1e-9);
    EXPECT_EQ(ui->beepCount(), 0);
}

TEST_F(BasePolygon, ALockedListRefusesTurnsAndMirrorsButScales)
{
    auto o = liste({ { 1, 0 }, { 2, 0 }, { 2, 3 } });
    o->isLocked = true;
    o->Rotate(0, 0, 1);
    o->MirrorH(5);
    o->MirrorV(5);
    // One beep for each of the three refused calls.
    EXPECT_EQ(ui->beepCount(), 3);
    EXPECT_EQ(points(*o), (std::vector<QPointF> { { 1, 0 }, { 2, 0 }, { 2, 3 } }));
    o->Scale(2, 2, false, false);
    EXPECT_EQ(points(*o), (std::vector<QPointF> { { 2, 0 }, { 4, 0 }, { 4, 6 } }));
}

TEST_F(BasePolygon, ScalingArrowsUsesTheMeanFactor)
{
    auto o = liste({ { 0, 0 }, { 1, 1 } });
    o->AArrow(modeltest::fleche(2, 10, 4, 1), true, true);
    // The mean of 2 and 4 is 3, so 10, 4 and 1 become 30, 12 and 3. The last flag switches this
    // on; without it the heads keep their size while the points scale.
    o->Scale(2, 4, false, true);
    EXPECT_EQ(o->FlecheD->Longueur1, 30);
    EXPECT_EQ(o->FlecheF->Longueur2, 12);
    EXPECT_EQ(o->FlecheF->Delta, 3);
    o->Scale(2, 4, false, false);
    EXPECT_EQ(o->FlecheD->Longueur1, 30);
}

TEST_F(BasePolygon, ACopyOwnsItsPointsAndHeads)
{
    auto source = liste({ { 0, 0 }, { 4, 0 }, { 4, 3 }, { 0, 0 } });
    source->AArrow(modeltest::fleche(2, 10, 4, 1), true, false);
    // The two flags choose the end: this call sets FlecheF and leaves the FlecheD of the call
    // before.
    source->AArrow(modeltest::fleche(3, 7, 2, 0), false, true);

    // Copied onto an object that already holds more points: exactly the source's points.
    auto copy = liste({ { 9, 9 }, { 8, 8 }, { 7, 7 }, { 6, 6 }, { 5, 5 }, { 4, 4 } });
    copy->Constructor(source);
    EXPECT_EQ(points(*copy), points(*source));
    ASSERT_TRUE(copy->FlecheD && copy->FlecheF);
    EXPECT_NE(copy->FlecheD.get(), source->FlecheD.get());
    EXPECT_EQ(copy->FlecheD->Longueur1, 10);
    EXPECT_EQ(copy->FlecheF->Type, 3);

    // Writing into the copy shows whether an array or a head is shared: the source must keep its 4
    // and its 10.
    copy->LPointsX(2) = 100;
    copy->FlecheD->Longueur1 = 1;
    EXPECT_EQ(source->LPointsX(2), 4);
    EXPECT_EQ(source->FlecheD->Longueur1, 10);

    // From another kind: its two points, no heads.
    auto line = vk::Ref<Objet_Line>::make();
    line->Constructor(nullptr);
    line->LPointsX = vk::Array<double> { 1, 2 };
    line->LPointsY = vk::Array<double> { 3, 4 };
    line->AArrow(modeltest::fleche(2, 10, 4, 1), true, true);
    auto fromLine = liste({ { 0, 0 }, { 0, 0 }, { 5, 5 } });
    // The target's third point must go, and the line's heads are not taken over although it has
    // both.
    fromLine->Constructor(line);
    EXPECT_EQ(points(*fromLine), (std::vector<QPointF> { { 1, 3 }, { 2, 4 } }));
    EXPECT_FALSE(fromLine->FlecheD);
    EXPECT_FALSE(fromLine->FlecheF);
}

TEST_F(BasePolygon, AHeadOfTypeZeroIsNoHead)
{
    auto o = liste({ { 0, 0 }, { 1, 1 } });
    o->AArrow(modeltest::fleche(2, 10, 4, 1), true, true);
    // Type 0 clears the head at the chosen end only; FlecheD stays from the previous call.
    o->AArrow(modeltest::fleche(0, 10, 4, 1), false, true);
    EXPECT_TRUE(o->FlecheD);
    EXPECT_FALSE(o->FlecheF);
}

} // namespace
