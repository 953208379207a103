// Dragging a box by its handles, freely and squared: corners of unturned and turned boxes, the
// rounded rectangle's corner-diameter handle, and the shapes the box and circle tools draw out.

#include "model/object/Objet_4Poignees.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "model/boxes/Objet_RRect.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/ScriptedUi.h"
#include "support/TestBoxes.h"
#include "support/TestDrawing.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>

namespace {

// Rounding of the turned boxes' trigonometry.
constexpr double Eps = 1e-9;

// The box with nothing of its own: what every box kind shares.
class Boite : public Objet_4Poignees { };

using vktest::boite;

// A turned box held by its corner k, as the picking leaves it.
vk::Ref<Boite> tenue(int64_t k, double angle = 30.0)
{
    auto b = boite<Boite>(0, 0, 10, 4, angle);
    b->isModif = true;
    b->SetHandle(k, -1);
    return b;
}

// A point given along a turned box's own axes from its centre, in drawing units.
QPointF dansAxes(const Objet_4Poignees& box, double u, double v)
{
    Geometrie::Rotation_Point(u, v, box.angle);
    return QPointF((box.LPointsX(0) + box.LPointsX(1)) / 2 + u, (box.LPointsY(0) + box.LPointsY(1)) / 2 + v);
}

void expectPoint(QPointF actual, QPointF expected, double eps = Eps)
{
    EXPECT_NEAR(actual.x(), expected.x(), eps);
    EXPECT_NEAR(actual.y(), expected.y(), eps);
}

void expectPoints(const Objet_Dessin& b, double x0, double y0, double x1, double y1, double eps = Eps)
{
    EXPECT_NEAR(b.LPointsX(0), x0, eps);
    EXPECT_NEAR(b.LPointsY(0), y0, eps);
    EXPECT_NEAR(b.LPointsX(1), x1, eps);
    EXPECT_NEAR(b.LPointsY(1), y1, eps);
}

class BoxDrag : public ::testing::Test {
protected:
    void SetUp() override
    {
        vk::setErrorReporter([this](const std::exception*, const QString& tag) { tags.append(tag); });
        Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
    }
    void TearDown() override
    {
        Module1::Dessin_Courant.reset();
        Module1::Palette_Outils.reset();
        vk::setErrorReporter({});
    }

    // A front drawing window; creating: a tool is drawing out a new object.
    WDessin& fenetre(int64_t tool, bool creating)
    {
        window = vktest::newDrawing();
        window->Fl_Create = creating;
        Module1::Dessin_Courant = window;
        Module1::Palette_Outils->Tool_Selected = tool;
        return *window;
    }

    // The rectangle tool drawing from the centre, its mouse-down point at (x, y).
    void creationDepuisCentre(double x, double y)
    {
        fenetre(19, true);
        Geometrie::X_Inter1 = x;
        Geometrie::Y_Inter1 = y;
    }

    vktest::DrawingGlobals drawingGlobals;
    vk::ScopedUi ui;
    QStringList tags;
    std::shared_ptr<WDessin> window;
};

TEST_F(BoxDrag, ALockedBoxOnlyBeeps)
{
    for (const double angle : { 0.0, 30.0 }) {
        auto b = boite<Boite>(0, 0, 10, 4, angle);
        b->isLocked = true;
        b->SetHandle(1, 1);
        b->Min_x = -99; // Min_Max would put it back
        b->Modifie(20, 20);
        b->Modifie_Contraint(20, 20);
        expectPoints(*b, 0, 0, 10, 4, 0);
        EXPECT_EQ(b->Min_x, -99);
    }
    EXPECT_EQ(ui->beepCount(), 4);
}

// ---- Unturned corners.

TEST_F(BoxDrag, UnturnedCornerCrossingTheOppositeSideStaysUnderTheCursor)
{
    auto b = boite<Boite>(0, 0, 10, 4);
    b->SetHandle(1, 1);
    b->Modifie(-5, 6);
    expectPoints(*b, -5, 0, 0, 6, 0);
    EXPECT_EQ(b->HandleX(), 0);
    EXPECT_EQ(b->HandleY(), 1);
    // The next move drags the same visible corner, the fixed one stays at (0, 0).
    b->Modifie(-7, 3);
    expectPoints(*b, -7, 0, 0, 3, 0);
    EXPECT_NEAR(b->Max_x, 0, Eps);
    EXPECT_NEAR(b->Min_x, -7, Eps);
}

TEST_F(BoxDrag, UnturnedHandleIndicesThatNameNoPointMoveNothing)
{
    auto b = boite<Boite>(0, 0, 10, 4);
    b->SetHandle(-1, 1);
    b->Modifie(7, 9);
    expectPoints(*b, 0, 0, 10, 9, 0);
    b->SetHandle(3, -1);
    b->Modifie(1, 1);
    expectPoints(*b, 0, 0, 10, 9, 0);
    EXPECT_TRUE(tags.isEmpty());
}

// ---- Turned corners.

struct CasCoin {
    int64_t held;
    double u, v; // cursor along the box's axes from its centre (box 10 by 4)
    int64_t after;
};

void PrintTo(const CasCoin& c, std::ostream* os)
{
    *os << "corner " << c.held << " to (" << c.u << ", " << c.v << ")";
}

class TurnedCorner : public BoxDrag, public ::testing::WithParamInterface<CasCoin> { };

TEST_P(TurnedCorner, FollowsTheCursorAndKeepsTheOppositeCorner)
{
    const CasCoin c = GetParam();
    auto b = tenue(c.held);
    const int64_t opposite = (c.held + 2) % 4;
    const QPointF fixed = b->Sommet(opposite);
    const QPointF cursor = dansAxes(*b, c.u, c.v);

    b->Modifie(cursor.x(), cursor.y());

    EXPECT_EQ(b->HandleX(), c.after);
    EXPECT_EQ(b->HandleY(), -1);
    EXPECT_EQ(b->angle, 30.0);
    expectPoint(b->Sommet(b->HandleX()), cursor);
    expectPoint(b->Sommet((b->HandleX() + 2) % 4), fixed);
    EXPECT_TRUE(tags.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(BoxDrag, TurnedCorner,
    ::testing::Values(CasCoin { 0, -6, -3, 0 }, // a little outwards
        CasCoin { 0, 7, -2, 1 }, // past the side through corners 1 and 2
        CasCoin { 0, -5, 3, 3 }, // past the side through corners 2 and 3
        CasCoin { 0, 8, 4, 2 }, // past both
        CasCoin { 1, -8, -2, 0 }, CasCoin { 2, 5, -3, 1 }, CasCoin { 3, 7, -5, 1 }));

TEST_F(BoxDrag, TurnedCornerStaysUnderTheCursorAcrossASideMoveByMove)
{
    auto b = tenue(0);
    const QPointF fixed = b->Sommet(2);
    // From the corner's place straight across the side through corners 1 and 2, and on.
    for (double u = -5; u <= 11; u += 2) {
        const QPointF cursor = dansAxes(*b, u, -2);
        b->Modifie(cursor.x(), cursor.y());
        expectPoint(b->Sommet(b->HandleX()), cursor);
        expectPoint(b->Sommet((b->HandleX() + 2) % 4), fixed);
    }
    EXPECT_EQ(b->HandleX(), 1);
}

TEST_F(BoxDrag, TurnedCornerOnTheFixedCornersAxisGivesAFlatBoxThatCanOpenAgain)
{
    auto b = tenue(0);
    const QPointF fixed = b->Sommet(2);
    // On the line through corner 2 along the box's y axis: width 0, no minimum size. Corners 0
    // and 1 coincide, so whichever the rounding names, it is under the cursor.
    QPointF cursor = dansAxes(*b, 5, -4);
    b->Modifie(cursor.x(), cursor.y());
    EXPECT_NEAR(b->LPointsX(1) - b->LPointsX(0), 0, Eps);
    EXPECT_NEAR(b->LPointsY(1) - b->LPointsY(0), 6, Eps);
    expectPoint(b->Sommet(b->HandleX()), cursor);
    // And on, past the line: the box opens on the other side of the fixed corner.
    cursor = dansAxes(*b, 3, -1);
    b->Modifie(cursor.x(), cursor.y());
    EXPECT_EQ(b->HandleX(), 1);
    EXPECT_NEAR(b->LPointsX(1) - b->LPointsX(0), 3, Eps);
    expectPoint(b->Sommet(1), cursor);
    expectPoint(b->Sommet(3), fixed);
}

TEST_F(BoxDrag, TurnedBoxHeldByNoCornerIsOnlyRecomputed)
{
    auto b = tenue(-1);
    const double x0 = b->LPointsX(0);
    b->Max_x = 999;
    b->Modifie(50, 50);
    EXPECT_EQ(b->LPointsX(0), x0);
    EXPECT_LT(b->Max_x, 999);
    b->Modifie_Contraint(50, 50);
    EXPECT_EQ(b->LPointsX(0), x0);
}

// ---- The corner-diameter handle.

vk::Ref<Objet_RRect> arrondi(double angle)
{
    auto r = boite<Objet_RRect>(0, 0, 10, 4, angle);
    r->Diam1 = 2;
    r->Diam2 = 2;
    r->isModif = true;
    r->SetHandle(2, 2);
    return r;
}

TEST_F(BoxDrag, CornerDiametersFollowTheHandleWithinTheBox)
{
    struct Cas {
        double x, y, diam1, diam2;
    };
    // Unturned 10 by 4: centre (5, 2), corner 0 at the origin.
    for (const Cas c : { Cas { 2, 1, 4, 2 }, Cas { 5, 2, 10, 4 }, Cas { 9, 3, 10, 4 }, Cas { 0, 0, 0, 0 },
             Cas { -3, -1, 0, 0 }, Cas { 3, -1, 6, 0 } }) {
        for (const bool constrained : { false, true }) {
            auto r = arrondi(0);
            if (constrained)
                r->Modifie_Contraint(c.x, c.y);
            else
                r->Modifie(c.x, c.y);
            EXPECT_NEAR(r->Diam1, c.diam1, Eps) << c.x << ", " << c.y;
            EXPECT_NEAR(r->Diam2, c.diam2, Eps) << c.x << ", " << c.y;
            expectPoints(*r, 0, 0, 10, 4, 0);
            EXPECT_EQ(r->HandleX(), 2);
        }
    }
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(BoxDrag, CornerDiameterHandleOfATurnedBoxFollowsTheCursorAlongItsEdges)
{
    for (const bool constrained : { false, true }) {
        auto r = arrondi(30);
        const QPointF cursor = dansAxes(*r, -3, -1.5);
        if (constrained)
            r->Modifie_Contraint(cursor.x(), cursor.y());
        else
            r->Modifie(cursor.x(), cursor.y());
        EXPECT_NEAR(r->Diam1, 4, Eps);
        EXPECT_NEAR(r->Diam2, 1, Eps);
        expectPoint(r->Position_Poignee_Diametre(), cursor);
        expectPoints(*r, 0, 0, 10, 4, 0);
    }
}

// ---- Creation.

TEST_F(BoxDrag, FromItsCentreTheBoxGrowsAboutTheUnchangedCentre)
{
    for (const int64_t tool : { 19, 21 }) {
        fenetre(tool, true);
        auto b = boite<Boite>(5, 2, 5, 2);
        b->SetHandle(1, 1);
        b->Modifie(15, 2);
        expectPoints(*b, -5, 2, 15, 2, 0);
        b->Modifie(1, 7);
        expectPoints(*b, 1, -3, 9, 7, 0);
    }
}

TEST_F(BoxDrag, CreationModesNeedTheToolToBeCreating)
{
    fenetre(19, false);
    auto b = boite<Boite>(0, 0, 10, 4);
    b->SetHandle(1, 1);
    b->Modifie(12, 6);
    expectPoints(*b, 0, 0, 12, 6, 0);
    // No front drawing at all: a plain drag too.
    Module1::Dessin_Courant.reset();
    b->Modifie(8, 5);
    expectPoints(*b, 0, 0, 8, 5, 0);
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(BoxDrag, CircleByDiameterAndByRadius)
{
    fenetre(22, true);
    Geometrie::X_Depart = 0;
    Geometrie::Y_Depart = 0;
    auto b = boite<Boite>(0, 0, 0, 0);
    b->Modifie(10, 0);
    expectPoints(*b, 0, -5, 10, 5, 0);

    fenetre(23, true);
    b->Modifie(8, 5); // centre (5, 0), radius 5.8309518...
    const double r = std::sqrt(34.0);
    expectPoints(*b, 5 - r, -r, 5 + r, r, 0);
}

TEST_F(BoxDrag, CircleThroughThreePoints)
{
    struct Cas {
        QPointF p0, p1, p2;
        QPointF centre;
        double eps;
    };
    const Cas cases[] = {
        { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 5, 5 }, Eps },
        { { 0, 0 }, { 10, 10 }, { 20, 0 }, { 10, 0 }, Eps },
        // A chord within the tolerance of vertical, the other level.
        { { 0, 0 }, { 0.000001, 10 }, { 10, 10 }, { 5, 5 }, 1e-5 },
        // A chord within the tolerance of level, the other sloped.
        { { 0, 0 }, { 10, 0.000001 }, { 20, 10 }, { 5, 15 }, 1e-5 },
    };
    WDessin& w = fenetre(24, true);
    auto points = boite<Boite>(0, 0, 0, 0);
    w.Liste_Objet = vk::Array<std::shared_ptr<Objet_Dessin>> { nullptr, points.shared() };
    w.Liste_Selected = vk::Array<int64_t> { 0, 1 };
    for (const Cas& c : cases) {
        points->LPointsX = vk::Array<double> { c.p0.x(), c.p1.x(), c.p2.x() };
        points->LPointsY = vk::Array<double> { c.p0.y(), c.p1.y(), c.p2.y() };
        auto b = boite<Boite>(0, 0, 0, 0);
        b->Modifie(123, 456); // the cursor plays no part
        const double r = Geometrie::Distance(c.centre, c.p0);
        expectPoints(*b, c.centre.x() - r, c.centre.y() - r, c.centre.x() + r, c.centre.y() + r, c.eps);
    }
    EXPECT_EQ(ui->beepCount(), 0);

    // Points on one line: a beep, and the box collapses to the origin until the next move.
    for (const double x : { 3.0, 3.000001 }) {
        points->LPointsX = vk::Array<double> { 3, x, 3 };
        points->LPointsY = vk::Array<double> { 0, 5, 9 };
        auto b = boite<Boite>(1, 1, 4, 4);
        b->Modifie(0, 0);
        expectPoints(*b, 0, 0, 0, 0, 0);
        EXPECT_EQ(b->Max_x, 0);
    }
    points->LPointsX = vk::Array<double> { 0, 5, 10 };
    points->LPointsY = vk::Array<double> { 0, 5, 10 };
    boite<Boite>(1, 1, 4, 4)->Modifie(0, 0);
    EXPECT_EQ(ui->beepCount(), 3);
    EXPECT_TRUE(tags.isEmpty());
}

// ---- Squared.

TEST_F(BoxDrag, UnturnedSquareKeepsTheOppositeCorner)
{
    struct Cas {
        double x, y;
        double x0, y0, x1, y1;
        int64_t xModif;
    };
    for (const Cas c : { Cas { 12, 5, 0, 0, 5, 5, 1 }, Cas { 7, 7.000001, 0, 0, 7, 7.000001, 1 },
             Cas { -6, 2, -2, 0, 0, 2, 0 }, Cas { 3, 9, 0, 0, 3, 3, 1 }, Cas { 4, -6, 0, -4, 4, 0, 1 } }) {
        auto b = boite<Boite>(0, 0, 10, 4);
        b->SetHandle(1, 1);
        b->Modifie_Contraint(c.x, c.y);
        expectPoints(*b, c.x0, c.y0, c.x1, c.y1, 0);
        EXPECT_EQ(b->HandleX(), c.xModif);
    }
}

TEST_F(BoxDrag, SquareFromTheCentreIsCentredOnTheMouseDownPoint)
{
    creationDepuisCentre(0, 0);
    auto b = boite<Boite>(0, 0, 0, 0);
    b->SetHandle(1, 0);
    b->Modifie_Contraint(6, -2);
    expectPoints(*b, -2, -2, 2, 2, 0);

    // Away from the origin, and whatever the box was before.
    creationDepuisCentre(10, 20);
    b = boite<Boite>(3, 3, 50, 4);
    b->SetHandle(1, 1);
    b->Modifie_Contraint(13, 28);
    expectPoints(*b, 7, 17, 13, 23, 0);
}

TEST_F(BoxDrag, TurnedSquareKeepsTheFixedCorner)
{
    struct Cas {
        int64_t held;
        double u, v; // cursor along the axes of the 10 by 4 box
        int64_t after;
        double side;
    };
    for (const Cas c : { Cas { 0, -5.5, -2.5, 0, 4.5 }, Cas { 2, 4, 3, 2, 5 }, Cas { 0, 8, 4, 2, 2 },
             Cas { 1, -9, -1, 0, 3 } }) {
        auto b = tenue(c.held);
        const QPointF fixed = b->Sommet((c.held + 2) % 4);
        const QPointF cursor = dansAxes(*b, c.u, c.v);
        b->Modifie_Contraint(cursor.x(), cursor.y());
        EXPECT_EQ(b->HandleX(), c.after);
        EXPECT_EQ(b->angle, 30.0);
        EXPECT_NEAR(b->LPointsX(1) - b->LPointsX(0), c.side, Eps);
        EXPECT_NEAR(b->LPointsY(1) - b->LPointsY(0), c.side, Eps);
        expectPoint(b->Sommet((b->HandleX() + 2) % 4), fixed);
    }
}

TEST_F(BoxDrag, TurnedSquareOnTheFixedCornerStaysFlat)
{
    auto b = tenue(0);
    const QPointF fixed = b->Sommet(2);
    b->Modifie_Contraint(fixed.x(), fixed.y());
    EXPECT_NEAR(b->LPointsX(1) - b->LPointsX(0), 0, Eps);
    EXPECT_NEAR(b->LPointsY(1) - b->LPointsY(0), 0, Eps);
    expectPoint(b->Sommet(0), fixed);
}

TEST_F(BoxDrag, FailuresAreReportedAndSkipTheRecomputation)
{
    // A creating tool with no tools palette to ask.
    fenetre(19, true);
    Module1::Palette_Outils.reset();
    auto b = boite<Boite>(0, 0, 10, 4);
    b->SetHandle(1, 1);
    b->Modifie(3, 3);
    b->Modifie_Contraint(3, 3);
    // The three-point circle with nothing selected.
    Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
    Module1::Palette_Outils->Tool_Selected = 24;
    b->Max_x = 999;
    b->Modifie(3, 3);
    EXPECT_EQ(b->Max_x, 999);
    expectPoints(*b, 0, 0, 10, 4, 0);
    EXPECT_EQ(tags,
        QStringList(
            { "Objet_4Poignees:Modifie", "Objet_4Poignees:DoModifie_Contraint", "Objet_4Poignees:Modifie" }));
}

} // namespace
