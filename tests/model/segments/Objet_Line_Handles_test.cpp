// Dragging the ends of a segment, freely, from its centre and held to the constraint angles.

#include "model/ModelWindowTestSupport.h"
#include "model/segments/Objet_Line_TestSupport.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "geometry/core/Geometrie_State.h"
#include "palettes/tools/Tools_Palette.h"
#include "support/TestDrawing.h"

#include <cmath>
#include <memory>

namespace {

using linetest::segment;

class LineHandles : public linetest::LineTest {
protected:
    void SetUp() override
    {
        LineTest::SetUp();
        Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
        savedAngles = Module1::Tab_ConstrainAngles;
        Module1::Tab_ConstrainAngles = vk::Array<double> { 0, 45, 90, 135 };
    }
    void TearDown() override
    {
        alt(false);
        Module1::Dessin_Courant.reset();
        Module1::Palette_Outils.reset();
        Module1::Tab_ConstrainAngles = savedAngles;
        LineTest::TearDown();
    }

    // A front drawing window drawing out a new object with the tool.
    void creation(int64_t tool)
    {
        window = vktest::newDrawing();
        window->Fl_Create = true;
        Module1::Dessin_Courant = window;
        Module1::Palette_Outils->Tool_Selected = tool;
    }

    // A segment with end 1 grabbed.
    static vk::Ref<Objet_Line> tenu(double x0, double y0, double x1, double y1, int64_t end = 1)
    {
        auto s = segment(x0, y0, x1, y1);
        s->isModif = true;
        s->SetHandle(end, end);
        return s;
    }

    static void expectEnds(const Objet_Line& s, double x0, double y0, double x1, double y1)
    {
        EXPECT_NEAR(s.LPointsX(0), x0, 1e-9);
        EXPECT_NEAR(s.LPointsY(0), y0, 1e-9);
        EXPECT_NEAR(s.LPointsX(1), x1, 1e-9);
        EXPECT_NEAR(s.LPointsY(1), y1, 1e-9);
    }

    std::shared_ptr<WDessin> window;
    vk::Array<double> savedAngles;
    modeltest::ToucheAlt alt;
};

TEST_F(LineHandles, ALockedSegmentOnlyBeeps)
{
    auto s = tenu(0, 0, 10, 10);
    s->isLocked = true;
    s->Modifie(30, 40);
    s->Modifie_Contraint(30, 40);
    EXPECT_EQ(ui->beepCount(), 2);
    expectEnds(*s, 0, 0, 10, 10);
    EXPECT_EQ(s->Max_x, 10);
}

TEST_F(LineHandles, ModifieMovesTheRecordedCoordinates)
{
    auto s = tenu(0, 0, 10, 10);
    s->Modifie(30, 40);
    expectEnds(*s, 0, 0, 30, 40);
    EXPECT_EQ(s->Max_x, 30);
    EXPECT_EQ(s->Max_y, 40);

    s->SetHandle(0, 0);
    s->Modifie(-5, 2);
    expectEnds(*s, -5, 2, 30, 40);
    EXPECT_EQ(s->Min_x, -5);

    // No handle: nothing moves, the bounds are refreshed all the same.
    s->SetHandle(-1, -1);
    s->LPointsX(1) = 50;
    s->Modifie(0, 0);
    expectEnds(*s, -5, 2, 50, 40);
    EXPECT_EQ(s->Max_x, 50);

    // A creation with another tool than the centred line drags the recorded end.
    creation(1);
    s->SetHandle(1, 1);
    s->Modifie(8, 3);
    expectEnds(*s, -5, 2, 8, 3);
}

TEST_F(LineHandles, ModifieFromTheCentreMirrorsEndZero)
{
    creation(4);
    auto s = tenu(0, 0, 10, 0);
    s->Modifie(8, 3);
    expectEnds(*s, 2, -3, 8, 3);
    EXPECT_EQ(s->Min_y, -3);
}

TEST_F(LineHandles, ConstrainedDragSnapsToTheNearestTableDirection)
{
    struct Case {
        double x, y, endX, endY;
    };
    const Case cases[] = {
        { 100, 10, 100, 0 }, // about 5.7 degrees: 0
        { 60, 40, 60, 60 }, // about 33.7: 45, x leads
        { 10, 100, 0, 100 }, // 90, y leads
        { -100, 10, -100, 0 }, // the opposite of 0
        { 50, -50, 50, -50 }, // 315, the opposite of 135
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        auto s = tenu(0, 0, 1, 1);
        s->Modifie_Contraint(c.x, c.y);
        expectEnds(*s, 0, 0, c.endX, c.endY);
        EXPECT_NEAR(s->Max_x, std::max(0.0, c.endX), 1e-9);
    }
}

TEST_F(LineHandles, ConstrainedDragOfEndZeroHoldsToEndOne)
{
    auto s = tenu(50, 50, 0, 0, 0);
    s->Modifie_Contraint(150, 60);
    expectEnds(*s, 150, 0, 0, 0);
}

TEST_F(LineHandles, AltKeepsTheSegmentsDirection)
{
    alt(true);
    auto s = tenu(0, 0, 100, 50);
    s->Modifie_Contraint(200, 60);
    expectEnds(*s, 0, 0, 200, 100);
    s->Modifie_Contraint(110, 300);
    expectEnds(*s, 0, 0, 600, 300);
}

// A vertical segment dragged mostly along x, or a horizontal one pointing to smaller x dragged
// mostly along y: the coordinate that the slope cannot give keeps the fixed end's value
// instead of running off.
TEST_F(LineHandles, AltAlongAnAxisThatCannotBeSolvedKeepsTheFixedEndsCoordinate)
{
    alt(true);
    auto vertical = tenu(10, 0, 10, 100);
    vertical->Modifie_Contraint(60, 20);
    expectEnds(*vertical, 10, 0, 60, 0);

    auto upwards = tenu(10, 100, 10, 0);
    upwards->Modifie_Contraint(-40, 90);
    expectEnds(*upwards, 10, 100, -40, 100);

    auto leftwards = tenu(0, 0, -100, 0);
    leftwards->Modifie_Contraint(-10, 80);
    expectEnds(*leftwards, 0, 0, 0, 80);
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(LineHandles, WithoutConstraintAnglesTheEndFollowsTheCursor)
{
    Module1::Tab_ConstrainAngles = vk::Array<double>();
    auto s = tenu(0, 0, 10, 10);
    s->Modifie_Contraint(37, 11);
    expectEnds(*s, 0, 0, 37, 11);
    EXPECT_EQ(s->Max_x, 37);
    EXPECT_TRUE(tags.isEmpty());

    creation(18);
    Geometrie::X_Inter1 = 5;
    Geometrie::Y_Inter1 = 5;
    s->Modifie_Contraint(8, 9);
    expectEnds(*s, 2, 1, 8, 9);
}

TEST_F(LineHandles, ATableOfOneVerticalAngleHoldsAMostlyHorizontalDragToTheFixedY)
{
    Module1::Tab_ConstrainAngles = vk::Array<double> { 90 };
    auto s = tenu(0, 0, 1, 1);
    s->Modifie_Contraint(100, 10);
    expectEnds(*s, 0, 0, 100, 0);
}

TEST_F(LineHandles, AnglesOutsideOneTurnAreFoldedBeforeComparing)
{
    // The cursor lies at 100 degrees: 90 is nearest. 350 + 180 taken unfolded (530) would
    // seem nearer still and hold the end to the line of 170 degrees.
    Module1::Tab_ConstrainAngles = vk::Array<double> { 350, 90 };
    auto s = tenu(0, 0, 1, 1);
    s->Modifie_Contraint(-10, 56.71281292110204);
    expectEnds(*s, 0, 0, 0, 56.71281292110204);
}

TEST_F(LineHandles, ConstrainedLineDrawnFromItsCentre)
{
    creation(18);
    Geometrie::X_Inter1 = 0;
    Geometrie::Y_Inter1 = 0;
    auto s = tenu(0, 0, 0, 0);
    s->Modifie_Contraint(100, 10);
    expectEnds(*s, -100, 0, 100, 0);
    s->Modifie_Contraint(30, 35);
    expectEnds(*s, -35, -35, 35, 35);
    EXPECT_NEAR(s->Min_x, -35, 1e-9);
}

TEST_F(LineHandles, CodesThatDifferMoveOnlyTheirCoordinate)
{
    auto s = segment(0, 0, 10, 10);
    s->isModif = true;
    s->SetHandle(1, -1);
    s->Modifie_Contraint(33, 77);
    expectEnds(*s, 0, 0, 33, 10);
    EXPECT_EQ(s->Max_x, 33);
}

TEST_F(LineHandles, ABadHandleCodeIsReportedAndLeavesTheBoundsAlone)
{
    auto s = tenu(0, 0, 10, 10, 5);
    s->Modifie(30, 40);
    s->SetHandle(1, 7);
    s->Modifie_Contraint(30, 40);
    EXPECT_EQ(tags,
        (QStringList {
            QStringLiteral("Objet_Line:DoModifie"), QStringLiteral("Objet_Line:DoModifie_Contraint") }));
    EXPECT_EQ(s->LPointsX(1), 30);
    EXPECT_EQ(s->Max_x, 10);
}

} // namespace
