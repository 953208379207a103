// Reshaping an arc: the rubber band of the three arc tools and the drag of its handles, free and
// held to the constraint angles.

#include "model/ModelWindowTestSupport.h"
#include "model/arcs/Objet_Arc_TestSupport.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "geometry/core/Geometrie_State.h"
#include "palettes/tools/Tools_Palette.h"
#include "support/TestDrawing.h"
#include "TestSupport.h"

#include <cmath>
#include <memory>

namespace {

using arctest::arc;

using vktest::Degre;

class ArcHandles : public arctest::ArcTest {
protected:
    void SetUp() override
    {
        ArcTest::SetUp();
        Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
        savedAngles = Module1::Tab_ConstrainAngles;
        Module1::Tab_ConstrainAngles = vk::Array<double> { 0, 45, 90, 135 };
    }
    void TearDown() override
    {
        Module1::Dessin_Courant.reset();
        Module1::Palette_Outils.reset();
        Module1::Tab_ConstrainAngles = savedAngles;
        ArcTest::TearDown();
    }

    // A front drawing window drawing out a new object with the tool.
    WDessin& creation(int64_t tool)
    {
        window = vktest::newDrawing();
        window->Fl_Create = true;
        Module1::Dessin_Courant = window;
        Module1::Palette_Outils->Tool_Selected = tool;
        return *window;
    }

    // An arc of radius 10 about the origin with its handle grabbed.
    static vk::Ref<Objet_Arc> saisi(double start, double sweep, int64_t handle, int64_t memory = 0)
    {
        auto a = arc(0, 0, 10, 10, start, sweep);
        a->isModif = true;
        a->SetHandleX(handle);
        a->Option1 = memory;
        return a;
    }

    static void tire(Objet_Arc& a, double degrees)
    {
        a.Modifie(10 * std::cos(degrees * Degre), 10 * std::sin(degrees * Degre));
    }

    std::shared_ptr<WDessin> window;
    vk::Array<double> savedAngles;
};

TEST_F(ArcHandles, ALockedArcOnlyBeeps)
{
    auto a = saisi(0, 90, 2);
    a->isLocked = true;
    a->Rares_Ecrits().baseX0 = 5;
    const double maxX = a->Max_x;
    a->Modifie(-10, 0);
    a->Modifie_Contraint(-10, 0);
    EXPECT_EQ(ui->beepCount(), 2);
    EXPECT_EQ(a->LPointsX(2), 90);
    EXPECT_EQ(a->Max_x, maxX);
    EXPECT_EQ(a->Rares().baseX0, 5);
}

TEST_F(ArcHandles, EndDragKeepsTheSenseOfTheSweepByItsMemory)
{
    struct Case {
        double sweep;
        int64_t memory;
        double cursor;
        double newSweep;
        int64_t newMemory;
    };
    const Case cases[] = {
        // A new arc takes the shorter way.
        { 0, 0, 60, 60, 1 },
        { 0, 0, 170, 170, 1 },
        { 0, 0, 300, -60, 0 },
        // A growing positive sweep that passes its start again becomes the small angle.
        { 350, 1, 10, 10, -1 },
        // A small arc dragged back across its start: almost a full turn, or a small negative arc.
        { 20, 1, 350, 350, 1 },
        { 20, 0, 350, -10, 0 },
        { 20, -1, 350, -10, -1 },
        // A large arc never changes its sense.
        { 100, 0, 350, 350, 1 },
        { 100, 0, 60, 60, 0 },
        // Negative sweeps, the mirror image.
        { -20, -1, 10, -350, -1 },
        { -20, 0, 10, 10, 0 },
        { -100, 0, 200, -160, -1 },
    };
    for (const Case& c : cases) {
        auto a = saisi(0, c.sweep, 2, c.memory);
        a->Rares_Ecrits().baseX0 = 5;
        tire(*a, c.cursor);
        EXPECT_NEAR(a->LPointsX(2), c.newSweep, 1e-9) << c.sweep << " to " << c.cursor;
        EXPECT_EQ(a->Option1, c.newMemory) << c.sweep << " to " << c.cursor;
        EXPECT_EQ(a->LPointsY(1), 0);
        EXPECT_EQ(a->Rares().baseX0, -1);
    }
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(ArcHandles, StartDragMovesTheStartAndKeepsTheEndPoint)
{
    auto a = saisi(0, 90, 1);
    const QPointF end = a->Position_Poignee(2);
    tire(*a, 30);
    EXPECT_NEAR(a->LPointsY(1), 30, 1e-9);
    EXPECT_NEAR(a->LPointsX(2), 60, 1e-9);
    EXPECT_NEAR(a->Position_Poignee(2).x(), end.x(), 1e-9);
    EXPECT_NEAR(a->Position_Poignee(2).y(), end.y(), 1e-9);

    // Past the end: the arc runs the other way round to the same end.
    tire(*a, 120);
    EXPECT_NEAR(a->LPointsY(1) + a->LPointsX(2), 90, 1e-9);
    EXPECT_NEAR(std::fmod(a->LPointsY(1) + 360, 360), 120, 1e-9);
}

TEST_F(ArcHandles, MiddleDragChangesTheRadii)
{
    auto circle = saisi(0, 90, 3);
    circle->Modifie(3, 4);
    EXPECT_EQ(circle->LPointsX(1), 5);
    EXPECT_EQ(circle->LPointsY(2), 5);
    circle->Modifie(0, 0);
    EXPECT_EQ(circle->LPointsX(1), 0);

    // Each radius of an ellipse changes by the change of distance along its own axis.
    auto ellipse = arc(0, 0, 20, 10, 0, 90);
    ellipse->SetHandleX(3);
    const QPointF handle = ellipse->Position_Poignee(3);
    ellipse->Modifie(handle.x() + 2, handle.y() - 1);
    EXPECT_NEAR(ellipse->LPointsX(1), 22, 1e-12);
    EXPECT_NEAR(ellipse->LPointsY(2), 9, 1e-12);
    EXPECT_EQ(ellipse->LPointsY(1), 0);
    EXPECT_EQ(ellipse->LPointsX(2), 90);

    // Radii brought within 1e-5 stay apart, so the arc stays an ellipse.
    const QPointF h2 = ellipse->Position_Poignee(3);
    ellipse->Modifie(h2.x(), h2.y() + 13);
    EXPECT_EQ(ellipse->LPointsY(2), ellipse->LPointsX(1) + 0.00002);
}

TEST_F(ArcHandles, ArcOfEllipseToolMakesTheQuarterBetweenClickAndCursor)
{
    creation(Tools_Palette::Outil_Arc_Ellipse);
    Geometrie::X_Depart = 0;
    Geometrie::Y_Depart = 0;
    auto a = arc(0, 0, 1, 1, 0, 0);
    a->Modifie(10, 20);
    EXPECT_EQ(a->LPointsX(0), 0);
    EXPECT_EQ(a->LPointsY(0), 20);
    EXPECT_EQ(a->LPointsX(1), 10);
    EXPECT_EQ(a->LPointsY(2), 20);
    EXPECT_NEAR(a->LPointsY(1), 270, 1e-9);
    EXPECT_EQ(a->LPointsX(2), 90); // not -270

    // Cursor down-left: from 270 back to 180.
    a->Modifie(-10, 20);
    EXPECT_NEAR(a->LPointsY(1), 270, 1e-9);
    EXPECT_NEAR(a->LPointsX(2), -90, 1e-9);

    // On the horizontal through the click: both radii 0.
    a->Modifie(10, 0);
    EXPECT_EQ(a->LPointsX(1), 0);
    EXPECT_EQ(a->LPointsY(2), 0);
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(ArcHandles, ArcByDiameterToolMakesAHalfCircleFromTheClick)
{
    creation(Tools_Palette::Outil_Arc_Diametre);
    Geometrie::X_Depart = 0;
    Geometrie::Y_Depart = 0;
    auto a = arc(0, 0, 1, 1, 0, 0);
    a->Modifie(10, 0);
    EXPECT_EQ(a->LPointsX(0), 5);
    EXPECT_EQ(a->LPointsY(0), 0);
    EXPECT_EQ(a->LPointsX(1), 5);
    EXPECT_EQ(a->LPointsY(2), 5);
    EXPECT_NEAR(a->LPointsY(1), 180, 1e-9);
    EXPECT_EQ(a->LPointsX(2), 180);
}

TEST_F(ArcHandles, ArcByThreePointsFitsTheClickedPoints)
{
    WDessin& w = creation(Tools_Palette::Outil_Arc_Trois_Points);
    auto points = arc(0, 0, 0, 0, 0, 0); // any object holding three points
    auto put = [&points](double d0, double d1, double d2) {
        for (int64_t i = 0; i <= 2; ++i) {
            const double d = (i == 0 ? d0 : i == 1 ? d1 : d2) * Degre;
            points->LPointsX(i) = 50 + 10 * std::cos(d);
            points->LPointsY(i) = 40 + 10 * std::sin(d);
        }
    };
    w.Liste_Objet = vk::Array<std::shared_ptr<Objet_Dessin>> { nullptr, points.shared() };
    w.Liste_Selected = vk::Array<int64_t> { 0, 1 };

    struct Case {
        double p1, p2, p3, start, sweep;
    };
    const Case cases[] = {
        { 300, 350, 20, 300, 80 }, // passing direction 0
        { 20, 350, 300, 20, -80 }, { 10, 60, 100, 10, 90 }, { 100, 60, 10, 100, -90 },
        { 10, 200, 100, 10, -270 }, // the long way through the middle point
        { 60, 300, 180, 60, -240 }, // a vertical first chord
        { 180, 60, 300, 180, -240 }, // a vertical second chord
        { 150, 30, 270, 150, -240 }, // a horizontal first chord
    };
    for (const Case& c : cases) {
        put(c.p1, c.p2, c.p3);
        auto a = arc(0, 0, 1, 1, 0, 0);
        a->Modifie(999, 999);
        EXPECT_NEAR(a->LPointsX(0), 50, 1e-9) << c.p1 << " " << c.p2 << " " << c.p3;
        EXPECT_NEAR(a->LPointsY(0), 40, 1e-9);
        EXPECT_NEAR(a->LPointsX(1), 10, 1e-9);
        EXPECT_EQ(a->LPointsY(2), a->LPointsX(1));
        EXPECT_NEAR(a->LPointsY(1), c.start, 1e-9);
        EXPECT_NEAR(a->LPointsX(2), c.sweep, 1e-9);
    }
    EXPECT_EQ(ui->beepCount(), 0);

    // Three points on one line: a beep and the zero arc at the origin.
    points->LPointsX = vk::Array<double> { 0, 5, 10 };
    points->LPointsY = vk::Array<double> { 0, 5, 10 };
    auto a = arc(7, 7, 1, 1, 0, 0);
    a->Modifie(0, 0);
    EXPECT_EQ(ui->beepCount(), 1);
    EXPECT_EQ(a->LPointsX(0), 0);
    EXPECT_EQ(a->LPointsY(0), 0);
    EXPECT_EQ(a->LPointsX(1), 0);
    EXPECT_EQ(a->LPointsY(2), 0);
    // Two chords nearly horizontal with slopes apart: no centre these points define well.
    points->LPointsX = vk::Array<double> { 0, 100, 200 };
    points->LPointsY = vk::Array<double> { 0, 0.000999, 0 };
    a->Modifie(0, 0);
    EXPECT_EQ(ui->beepCount(), 2);
    EXPECT_EQ(a->LPointsX(1), 0);
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(ArcHandles, WithoutACreationTheToolIsNotConsulted)
{
    creation(Tools_Palette::Outil_Arc_Diametre);
    window->Fl_Create = false;
    auto a = saisi(0, 90, 2, 1);
    tire(*a, 120);
    EXPECT_NEAR(a->LPointsX(2), 120, 1e-9);
    EXPECT_EQ(a->LPointsX(0), 0);
}

TEST_F(ArcHandles, ConstrainedDragHoldsTheCursorToTheNearestTableAngle)
{
    Geometrie::X_Inter1 = 0;
    Geometrie::Y_Inter1 = 0;
    struct Case {
        std::initializer_list<double> table;
        double x, y;
        double sweep; // the direction of the constrained point from the centre
    };
    const Case cases[] = {
        { { 0, 45, 90, 135 }, 10, 8, 45 }, // mostly horizontal: the cursor's x on the 45 line
        { { 0, 45, 90, 135 }, -3, 10, 90 }, // mostly vertical: the cursor's y
        { { 0, 45, 90, 135 }, -10, -9, 225 }, // the opposite of 45
        // A tie: the lower index wins (the opposite of 350 is 170, which does not tie).
        { { 10, 350 }, 10, 0, 10 }, { { 350, 10 }, 10, 0, 350 },
        { { 0 }, 1, 10, 90 }, // a horizontal direction keeps x at the reference point
        { { 0 }, -1, 10, 90 }, // also its opposite, 180
    };
    for (const Case& c : cases) {
        Module1::Tab_ConstrainAngles = vk::Array<double>(c.table);
        auto a = saisi(0, 5, 2, 1);
        a->Modifie_Contraint(c.x, c.y);
        EXPECT_NEAR(a->LPointsX(2), c.sweep, 1e-9) << c.x << "," << c.y;
    }

    // Without constraint angles the cursor leads.
    Module1::Tab_ConstrainAngles = vk::Array<double>();
    auto a = saisi(0, 5, 2, 1);
    a->Modifie_Contraint(10, 3);
    EXPECT_NEAR(a->LPointsX(2), std::atan(0.3) / Degre, 1e-9);
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(ArcHandles, ConstrainedDragFromTheClickOfACreationTool)
{
    creation(Tools_Palette::Outil_Arc_Diametre);
    Geometrie::X_Depart = Geometrie::X_Inter1 = 0;
    Geometrie::Y_Depart = Geometrie::Y_Inter1 = 0;
    auto a = arc(0, 0, 1, 1, 0, 0);
    a->Modifie_Contraint(10, 9); // held to 45 degrees: the diameter ends at (10, 10)
    EXPECT_EQ(a->LPointsX(0), 5);
    EXPECT_NEAR(a->LPointsY(0), 5, 1e-12);
    EXPECT_NEAR(a->LPointsX(1), std::sqrt(50.0), 1e-12);
}

} // namespace
