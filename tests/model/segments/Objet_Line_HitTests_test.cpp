// Picking a segment, grabbing its ends and snapping to its ends and middle.

#include "model/segments/Objet_Line_TestSupport.h"

#include "common/Module1_Globals.h"
#include "geometry/core/Geometrie_State.h"

#include <cmath>
#include <limits>

namespace {

using linetest::segment;

class LineHitTests : public linetest::LineTest {
protected:
    void curseur(double x, double y)
    {
        Geometrie::X_Curseur = x;
        Geometrie::Y_Curseur = y;
        Module1::Attir_Distance = -1;
    }
    void expectCurseur(double x, double y, double distance)
    {
        EXPECT_EQ(Geometrie::X_Curseur, x);
        EXPECT_EQ(Geometrie::Y_Curseur, y);
        EXPECT_EQ(Module1::Attir_Distance, distance);
    }
};

TEST_F(LineHitTests, ClicOnTable)
{
    struct Case {
        double x0, y0, x1, y1, x, y;
        bool on;
    };
    const Case cases[] = {
        // Horizontal: the band is strict, beyond the end only the end's square counts.
        { 0, 0, 100, 0, 50, 4.9, true },
        { 0, 0, 100, 0, 50, 5, false },
        { 0, 0, 100, 0, 103, 2, true },
        { 0, 0, 100, 0, 106, 0, false },
        // Diagonal: a point in an end's square still has to be near the line.
        { 0, 0, 100, 100, 50, 56, true },
        { 0, 0, 100, 100, -3, -3, true },
        { 0, 0, 100, 100, -4, 4, false },
        { 0, 0, 100, 100, 60, 40, false },
        // Vertical: the band 2t wide along it decides, borders included.
        { 10, 0, 10, 100, 15, 50, true },
        { 10, 0, 10, 100, 5, 100, true },
        { 10, 0, 10, 100, 15.1, 50, false },
        { 10, 0, 10, 100, 10, 105, true },
        { 10, 0, 10, 100, 10, 105.1, false },
        // Zero length: exactly the square around the point.
        { 20, 20, 20, 20, 15, 15, true },
        { 20, 20, 20, 20, 25, 25, true },
        { 20, 20, 20, 20, 25, 14.9, false },
        { 20, 20, 20, 20, 25.1, 20, false },
        // A point that is not a number touches nothing.
        { 20, 20, 20, 20, std::numeric_limits<double>::quiet_NaN(), 20, false },
    };
    for (const Case& c : cases) {
        auto s = segment(c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(s->Clic_On(c.x, c.y, 5), c.on)
            << "(" << c.x0 << ", " << c.y0 << ")-(" << c.x1 << ", " << c.y1 << ") at " << c.x << ", " << c.y;
    }
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(LineHitTests, ClicOnPoigneesRecordsTheEndAndEndZeroWins)
{
    auto s = segment(0, 0, 4, 0);
    EXPECT_TRUE(s->Clic_On_Poignees(2, 0, 3)); // in both squares
    EXPECT_TRUE(s->isModif);
    EXPECT_EQ(s->HandleX(), 0);
    EXPECT_EQ(s->HandleY(), 0);

    EXPECT_TRUE(s->Clic_On_Poignees(7, 3, 3));
    EXPECT_EQ(s->HandleX(), 1);
    EXPECT_EQ(s->HandleY(), 1);

    // A miss clears the record left by the hit before.
    EXPECT_FALSE(s->Clic_On_Poignees(7.1, 0, 3));
    EXPECT_FALSE(s->isModif);
    EXPECT_EQ(s->HandleX(), -1);
    EXPECT_EQ(s->HandleY(), -1);

    auto point = segment(20, 20, 20, 20);
    EXPECT_TRUE(point->Clic_On_Poignees(25, 15, 5));
    EXPECT_EQ(point->HandleX(), 0);
}

TEST_F(LineHitTests, ExtremiteNearTakesTheFirstEndInReachInclusively)
{
    auto s = segment(0, 0, 6, 0);
    curseur(3, 4); // exactly 5 from end 0, nearer to end 1 (sqrt 13)
    EXPECT_TRUE(s->Extremite_Near(25));
    expectCurseur(0, 0, 5);

    curseur(10, 0);
    EXPECT_FALSE(s->Extremite_Near(15.9));
    expectCurseur(10, 0, -1);
    EXPECT_TRUE(s->Extremite_Near(16));
    expectCurseur(6, 0, 4);
}

TEST_F(LineHitTests, ExtremiteNearSkipsTheEndBeingDragged)
{
    auto s = segment(0, 0, 6, 0);
    s->isModif = true;
    s->SetHandle(1, 1);
    curseur(6, 1);
    EXPECT_FALSE(s->Extremite_Near(4));
    curseur(0, 1);
    EXPECT_TRUE(s->Extremite_Near(4));
    expectCurseur(0, 0, 1);

    s->SetHandle(0, 0);
    curseur(0, 1);
    EXPECT_FALSE(s->Extremite_Near(4));
    curseur(6, 1);
    EXPECT_TRUE(s->Extremite_Near(4));
    expectCurseur(6, 0, 1);

    // A handle code left over without a drag skips nothing.
    s->isModif = false;
    curseur(0, 1);
    EXPECT_TRUE(s->Extremite_Near(4));
}

TEST_F(LineHitTests, MiddleNear)
{
    auto s = segment(0, 0, 10, 4);
    curseur(5, 3);
    EXPECT_FALSE(s->Middle_Near(0.99));
    expectCurseur(5, 3, -1);
    EXPECT_TRUE(s->Middle_Near(1));
    expectCurseur(5, 2, 1);

    // Also while an end is dragged.
    s->isModif = true;
    s->SetHandle(1, 1);
    curseur(5, 2.5);
    EXPECT_TRUE(s->Middle_Near(1));
    expectCurseur(5, 2, 0.5);
}

} // namespace
