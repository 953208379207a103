// The rotated box: corners, bounds and angle folding, copy, rotation and mirrors; its handles
// picked, snapped to, drawn (checked on the pixels of rendered pictures) and highlighted.

#include "model/object/Objet_4Poignees.h"

#include "TestSupport.h"
#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "geometry/core/Geometrie_State.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_RRect.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"
#include "platform/ui/ScriptedUi.h"
#include "support/GlobalsAsFound.h"
#include "support/TestBoxes.h"
#include "support/TestDrawing.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace {

using vktest::Pi;

// The box base serves the drawing kinds; the tests use it through a kind of their own that
// answers a chosen type code.
class Boite_Code : public Objet_4Poignees {
public:
    int64_t code = Code_Objet::Rect;
    int64_t Return_type() override { return code; }
};

using vktest::boite;

void expectPoints(const Objet_4Poignees& b, double x0, double y0, double x1, double y1)
{
    EXPECT_NEAR(b.LPointsX(0), x0, 1e-9);
    EXPECT_NEAR(b.LPointsY(0), y0, 1e-9);
    EXPECT_NEAR(b.LPointsX(1), x1, 1e-9);
    EXPECT_NEAR(b.LPointsY(1), y1, 1e-9);
}

// ---- Model

TEST(BoxModel, CornersFollowTheFixedOrderAndCloseTheOutline)
{
    auto fresh = vk::Ref<Boite_Code>::make();
    fresh->Constructor(nullptr);
    EXPECT_EQ(fresh->angle, 0.0);
    EXPECT_TRUE(fresh->LocalPointsX().empty());
    EXPECT_TRUE(fresh->LocalPointsY().empty());

    const struct {
        const char* name;
        double x0, y0, x1, y1, angle;
        double corners[4][2];
        double minX, maxX, minY, maxY;
    } cases[] = {
        { "unturned", 0, 0, 10, 4, 0, { { 0, 0 }, { 10, 0 }, { 10, 4 }, { 0, 4 } }, 0, 10, 0, 4 },
        { "quarter turn", 0, 0, 10, 4, 90, { { 7, -3 }, { 7, 7 }, { 3, 7 }, { 3, -3 } }, 3, 7, -3, 7 },
        { "half turn", 0, 0, 10, 4, 180, { { 10, 4 }, { 0, 4 }, { 0, 0 }, { 10, 0 } }, 0, 10, 0, 4 },
        { "zero width", 5, 0, 5, 4, 0, { { 5, 0 }, { 5, 0 }, { 5, 4 }, { 5, 4 } }, 5, 5, 0, 4 },
        { "zero width turned", 5, 0, 5, 4, 90, { { 7, 2 }, { 7, 2 }, { 3, 2 }, { 3, 2 } }, 3, 7, 2, 2 },
        { "one point", 3, 3, 3, 3, 30, { { 3, 3 }, { 3, 3 }, { 3, 3 }, { 3, 3 } }, 3, 3, 3, 3 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = boite<Boite_Code>(c.x0, c.y0, c.x1, c.y1, c.angle);
        ASSERT_EQ(b->LocalPointsX().Count(), 5);
        ASSERT_EQ(b->LocalPointsY().Count(), 5);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(b->LocalPointsX()(i), c.corners[i][0], 1e-9) << i;
            EXPECT_NEAR(b->LocalPointsY()(i), c.corners[i][1], 1e-9) << i;
        }
        if (c.angle == 0) {
            // Unturned corners are the defining coordinates, not a rounded turn of them.
            EXPECT_EQ(b->Min_x, c.minX);
            EXPECT_EQ(b->Max_y, c.maxY);
        }
        EXPECT_EQ(b->LocalPointsX()(4), b->LocalPointsX()(0));
        EXPECT_EQ(b->LocalPointsY()(4), b->LocalPointsY()(0));
        EXPECT_NEAR(b->Min_x, c.minX, 1e-9);
        EXPECT_NEAR(b->Max_x, c.maxX, 1e-9);
        EXPECT_NEAR(b->Min_y, c.minY, 1e-9);
        EXPECT_NEAR(b->Max_y, c.maxY, 1e-9);
    }

    // A box whose half-diagonal's length is beyond the range of numbers has its corners, turned,
    // within it, as they are.
    auto huge = boite<Boite_Code>(-1e300, -1e300, 1e300, 1e300, 45);
    EXPECT_NEAR(huge->Max_x / 1e300, std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(huge->Min_y / 1e300, -std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(huge->LocalPointsX()(0) / 1e300, 0, 1e-12);
}

// The corners and bounds an unturned box reads from its bounds are, to the bit, those of the
// corner routine, also where signed zeros, not-a-number and equal sides could tell them apart,
// and after the box was turned and turned back; until the next Min_Max they stay as the last
// one left them.
TEST(BoxModel, UnturnedCornersAreTheCornerRoutinesToTheBit)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double x0, y0, x1, y1;
    } cases[] = {
        { 0.1, 0.7, 10.3, 4.9 },
        { 0.0, -0.0, -0.0, 0.0 },
        { -0.0, 0.0, 0.0, -0.0 },
        { 5, 3, 5, 3 },
        { nan, 1, 2, nan },
        { 1, nan, nan, 2 },
        { -1e300, 1e-300, 1e300, -1e-300 },
    };
    const auto bits = [](double v) {
        uint64_t b;
        std::memcpy(&b, &v, sizeof b);
        return b;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x0 << " " << c.y0 << " " << c.x1 << " " << c.y1);
        for (const bool turnedBefore : { false, true }) {
            auto b = boite<Boite_Code>(c.x0, c.y0, c.x1, c.y1, turnedBefore ? 30.0 : 0.0);
            if (turnedBefore) {
                b->LPointsX = vk::Array<double> { c.x0, c.x1 };
                b->LPointsY = vk::Array<double> { c.y0, c.y1 };
                b->angle = 0.0;
                b->Min_Max();
            }
            vk::Array<double> X;
            vk::Array<double> Y;
            Calcul_Sommets_Boite(b->LPointsX(0), b->LPointsY(0), b->LPointsX(1), b->LPointsY(1), 0.0, X, Y);
            const vk::Array<double> cornersX = b->LocalPointsX();
            const vk::Array<double> cornersY = b->LocalPointsY();
            ASSERT_EQ(cornersX.Count(), 5);
            ASSERT_EQ(cornersY.Count(), 5);
            for (int64_t i = 0; i <= 4; ++i) {
                EXPECT_EQ(bits(cornersX(i)), bits(X(i))) << i;
                EXPECT_EQ(bits(cornersY(i)), bits(Y(i))) << i;
                EXPECT_EQ(bits(b->Sommet(i).x()), bits(X(i))) << i;
                EXPECT_EQ(bits(b->Sommet(i).y()), bits(Y(i))) << i;
            }
            EXPECT_EQ(bits(b->Min_x), bits(std::min({ X(0), X(1), X(2), X(3) })));
            EXPECT_EQ(bits(b->Max_x), bits(std::max({ X(0), X(1), X(2), X(3) })));
            EXPECT_EQ(bits(b->Min_y), bits(std::min({ Y(0), Y(1), Y(2), Y(3) })));
            EXPECT_EQ(bits(b->Max_y), bits(std::max({ Y(0), Y(1), Y(2), Y(3) })));
            EXPECT_THROW(b->Sommet(5), vk::OutOfBoundsException);
            EXPECT_THROW(b->Sommet(-1), vk::OutOfBoundsException);
        }
    }

    // A change of the geometry shows in the corners at the next Min_Max, not before.
    auto b = boite<Boite_Code>(0, 0, 10, 4);
    b->LPointsX(1) = 20;
    EXPECT_EQ(b->Sommet(1), QPointF(10, 0));
    b->angle = 90;
    EXPECT_EQ(b->Sommet(2), QPointF(10, 4));
    b->Min_Max();
    EXPECT_NEAR(b->Sommet(0).x(), 12, 1e-9);
    EXPECT_NEAR(b->Sommet(0).y(), -8, 1e-9);
    b->angle = 0;
    EXPECT_NEAR(b->Sommet(0).x(), 12, 1e-9);
    b->Min_Max();
    EXPECT_EQ(b->Sommet(0), QPointF(0, 0));
    EXPECT_EQ(b->Sommet(2), QPointF(20, 4));

    // Before the first Min_Max a box has no corners.
    auto fresh = vk::Ref<Boite_Code>::make();
    fresh->Constructor(nullptr);
    EXPECT_THROW(fresh->Sommet(0), vk::OutOfBoundsException);
}

TEST(BoxModel, MinMaxOrdersThePointsAndRelabelsTheHandleOfAnUnturnedBoxOnly)
{
    const struct {
        double angle;
        int64_t xIn, yIn, xOut, yOut;
    } cases[] = {
        { 0, 0, 1, 1, 0 }, // both pairs exchanged: both handles follow
        { 0, 1, 0, 0, 1 }, // and back
        { 0, 2, -1, 2, -1 }, // other values stay
        { 30, 0, 1, 0, 1 }, // a turned box's corner index is not a point index
        { 360, 0, 1, 0, 1 }, // 360 counts as turned
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        auto b = vk::Ref<Boite_Code>::make();
        b->Constructor(nullptr);
        b->LPointsX = vk::Array<double> { 10, 0 };
        b->LPointsY = vk::Array<double> { 4, 0 };
        b->angle = c.angle;
        b->SetHandle(c.xIn, c.yIn);
        b->Min_Max();
        expectPoints(*b, 0, 0, 10, 4);
        EXPECT_EQ(b->HandleX(), c.xOut);
        EXPECT_EQ(b->HandleY(), c.yOut);
    }
}

TEST(BoxModel, MinMaxFoldsTheAngleByWholeTurnsAtOnce)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double in, out;
    } cases[] = {
        { 450, 90 },
        { -400, -40 },
        { 360, 360 },
        { -360, -360 },
        { 720, 360 },
        { -1080, -360 },
        { 1080.5, 0.5 },
        { 359.5, 359.5 },
        { -30, -30 },
        { 0, 0 },
    };
    for (const auto& c : cases) {
        auto b = boite<Boite_Code>(0, 0, 10, 4, c.in);
        EXPECT_EQ(b->angle, c.out) << c.in;
    }

    // A huge angle folds at once, into the same range; an infinite one cannot be folded and
    // stays (the loop of whole turns would never end on either).
    auto huge = boite<Boite_Code>(0, 0, 10, 4, 1e300);
    EXPECT_GT(huge->angle, 0.0);
    EXPECT_LE(huge->angle, 360.0);
    auto hugeNegative = boite<Boite_Code>(0, 0, 10, 4, -1e300);
    EXPECT_LT(hugeNegative->angle, 0.0);
    EXPECT_GE(hugeNegative->angle, -360.0);
    auto infinite = boite<Boite_Code>(0, 0, 10, 4, -inf);
    EXPECT_EQ(infinite->angle, -inf);
}

TEST(BoxModel, TheCopyTakesTheAngleOfABoxAndLeavesTheCornersToMinMax)
{
    auto source = boite<Boite_Code>(0, 0, 10, 4, 30);
    source->CFond = 12;
    auto copy = vk::Ref<Boite_Code>::make();
    copy->Constructor(source);
    EXPECT_EQ(copy->angle, 30.0);
    EXPECT_EQ(copy->CFond, 12);
    expectPoints(*copy, 0, 0, 10, 4);
    EXPECT_TRUE(copy->LocalPointsX().empty());
    copy->Min_Max();
    EXPECT_NEAR(copy->LocalPointsX()(2), source->LocalPointsX()(2), 1e-12);

    // Another kind gives its common part and no angle.
    auto arc = vk::Ref<Objet_Arc>::make();
    arc->Constructor(nullptr);
    auto fromArc = vk::Ref<Boite_Code>::make();
    fromArc->angle = 15;
    fromArc->Constructor(arc);
    EXPECT_EQ(fromArc->angle, 15.0);
}

TEST(BoxModel, RotateTurnsTheCentreAndAddsTheAngle)
{
    vk::ScopedUi ui;
    auto b = boite<Boite_Code>(0, 0, 10, 4);
    b->Rotate(0, 0, Pi / 2);
    expectPoints(*b, -7, 3, 3, 7);
    EXPECT_NEAR(b->angle, 90.0, 1e-12);

    // A full turn gives 360 exactly, which stays.
    auto full = boite<Boite_Code>(0, 0, 10, 4);
    full->Rotate(20, 30, 2 * Pi);
    EXPECT_EQ(full->angle, 360.0);
    expectPoints(*full, 0, 0, 10, 4);
    EXPECT_EQ(ui->beepCount(), 0);
}

TEST(BoxModel, MirrorsKeepTheShapeAndTurnTheAngleBack)
{
    const struct {
        const char* name;
        bool horizontal;
        double angle, axis, angleOut;
        double x0, y0, x1, y1;
    } cases[] = {
        { "H through the centre", true, 30, 5, 330, 0, 0, 10, 4 },
        { "H of an unturned box", true, 0, 5, 360, 0, 0, 10, 4 },
        { "H about x = 20", true, 0, 20, 360, 30, 0, 40, 4 },
        { "V folds 390", false, -30, 2, 30, 0, 0, 10, 4 },
        { "V about y = 10", false, 45, 10, 315, 0, 16, 10, 20 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = boite<Boite_Code>(0, 0, 10, 4, c.angle);
        if (c.horizontal)
            b->MirrorH(c.axis);
        else
            b->MirrorV(c.axis);
        EXPECT_EQ(b->angle, c.angleOut);
        expectPoints(*b, c.x0, c.y0, c.x1, c.y1);
    }
}

TEST(BoxModel, ALockedBoxBeepsAndStaysButTakesItsColours)
{
    vk::ScopedUi ui;
    auto b = boite<Boite_Code>(0, 0, 10, 4, 30);
    b->isLocked = true;
    b->Rotate(0, 0, 1.0);
    b->MirrorH(3);
    b->MirrorV(3);
    EXPECT_EQ(ui->beepCount(), 3);
    EXPECT_EQ(b->angle, 30.0);
    expectPoints(*b, 0, 0, 10, 4);

    b->ACFond(12);
    b->ACLine(-1);
    EXPECT_EQ(b->CFond, 12);
    EXPECT_EQ(b->CLine, -1);
}

// ---- Handles

TEST(BoxHandles, APickRecordsTheFirstHandleInTheTestOrder)
{
    const struct {
        const char* name;
        double x1, y1, angle, x, y, tolerance;
        bool hit;
        int64_t xModif, yModif;
    } cases[] = {
        { "bottom right", 10, 4, 0, 10.5, 3.5, 1, true, 1, 1 },
        { "inside, no handle", 10, 4, 0, 5, 2, 1, false, -1, -1 },
        { "border of the square", 10, 4, 0, 11, 5, 1, true, 1, 1 },
        { "just outside", 10, 4, 0, 11.001, 5, 1, false, -1, -1 },
        { "overlapping: the first", 1, 1, 0, 0.5, 0.5, 2, true, 0, 0 },
        // (X0, Y1) is tried before (X1, Y1).
        { "column by column", 2, 10, 0, 1, 10, 1.5, true, 0, 1 },
        { "turned 360: a corner index", 1, 1, 360, 0.5, 0.5, 2, true, 0, -1 },
        { "turned 90: corner 2", 10, 4, 90, 3.2, 6.8, 0.5, true, 2, -1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = boite<Boite_Code>(0, 0, c.x1, c.y1, c.angle);
        // A record left by an earlier pick is rewritten.
        b->isModif = true;
        b->SetHandle(3, 3);
        EXPECT_EQ(b->Clic_On_Poignees(c.x, c.y, c.tolerance), c.hit);
        EXPECT_EQ(b->isModif, c.hit);
        EXPECT_EQ(b->HandleX(), c.xModif);
        EXPECT_EQ(b->HandleY(), c.yModif);
    }
}

TEST(BoxHandles, TheRoundedRectanglePicksItsDiameterHandleAfterTheCorners)
{
    auto r = boite<Objet_RRect>(0, 0, 10, 4);
    r->Diam1 = 4;
    r->Diam2 = 2;
    EXPECT_TRUE(r->Clic_On_Poignees(2.3, 1.3, 0.5));
    EXPECT_EQ(r->HandleX(), 2);
    EXPECT_EQ(r->HandleY(), 2);
    EXPECT_TRUE(r->isModif);
    // Where the square of a corner reaches it, the corner wins.
    EXPECT_TRUE(r->Clic_On_Poignees(1, 0.8, 1));
    EXPECT_EQ(r->HandleX(), 0);
    EXPECT_EQ(r->HandleY(), 0);
    // Turned, the handle turns with the box: a quarter turn puts it at (6, -1).
    r->angle = 90;
    r->Min_Max();
    EXPECT_TRUE(r->Clic_On_Poignees(6.1, -1.1, 0.3));
    EXPECT_EQ(r->HandleX(), 2);
    EXPECT_FALSE(r->Clic_On_Poignees(2, 1, 0.3));
}

class BoxSnap : public ::testing::Test {
protected:
    void SetUp() override { Module1::Attir_Distance = -1; }
    void curseur(double x, double y)
    {
        Geometrie::X_Curseur = x;
        Geometrie::Y_Curseur = y;
    }
};

TEST_F(BoxSnap, TheCursorGoesToTheFirstCornerInReach)
{
    const struct {
        const char* name;
        double angle, x, y, r2;
        bool snaps;
        double sx, sy, distance;
    } cases[] = {
        { "one corner in reach", 0, 10, 7, 25, true, 10, 4, 3 },
        { "two in reach: the first, not the nearest", 0, 12, 3, 25, true, 10, 0, std::sqrt(13.0) },
        { "exactly at the radius", 0, 13, 4, 25, true, 10, 0, 5 },
        { "out of reach", 0, 20, 20, 25, false, 20, 20, -1 },
        // Corners 0 (7, -3) and 1 (7, 7) both at the radius: corner 0.
        { "turned: corner 0 before corner 1", 90, 7, 2, 25, true, 7, -3, 5 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = boite<Boite_Code>(0, 0, 10, 4, c.angle);
        curseur(c.x, c.y);
        Module1::Attir_Distance = -1;
        EXPECT_EQ(b->Extremite_Near(c.r2), c.snaps);
        EXPECT_NEAR(Geometrie::X_Curseur, c.sx, 1e-9);
        EXPECT_NEAR(Geometrie::Y_Curseur, c.sy, 1e-9);
        EXPECT_NEAR(Module1::Attir_Distance, c.distance, 1e-9);
    }
}

TEST_F(BoxSnap, TheCornerBeingDraggedIsNotOffered)
{
    // Held top-right corner (1, 0): the cursor on it snaps to the next corner instead.
    auto b = boite<Boite_Code>(0, 0, 10, 4);
    b->isModif = true;
    b->SetHandle(1, 0);
    curseur(10, 1);
    EXPECT_TRUE(b->Extremite_Near(9));
    EXPECT_EQ(Geometrie::X_Curseur, 10.0);
    EXPECT_EQ(Geometrie::Y_Curseur, 4.0);
    EXPECT_EQ(Module1::Attir_Distance, 3.0);

    // Held bottom-right (1, 1): never offered, the other three are.
    b->SetHandleY(1);
    curseur(10, 4);
    EXPECT_FALSE(b->Extremite_Near(1));
    curseur(0, 4.5);
    EXPECT_TRUE(b->Extremite_Near(1));
    EXPECT_EQ(Geometrie::X_Curseur, 0.0);

    // A turned box held by corner 2 (HandleY() -1) skips corner 2 by its index.
    auto t = boite<Boite_Code>(0, 0, 10, 4, 90);
    t->isModif = true;
    t->SetHandle(2, -1);
    curseur(3, 7);
    EXPECT_FALSE(t->Extremite_Near(1));
    // So does a rounded rectangle's diameter handle (2, 2).
    t->SetHandleY(2);
    EXPECT_FALSE(t->Extremite_Near(1));
    t->isModif = false;
    EXPECT_TRUE(t->Extremite_Near(1));
}

class BoxDrawing : public ::testing::Test {
protected:
    vktest::Kept startColours { Module1::Couleur_Noir, Module1::Couleur_Blanc, Module1::Couleur_Gris };
    void SetUp() override
    {
        Module1::SetPalStandart();
        Module1::Couleur_Noir = vk::Color(0, 0, 0);
        Module1::Couleur_Blanc = vk::Color(255, 255, 255);
        Module1::Couleur_Gris = vk::Color(127, 127, 127);
        Module1::Fl_DarkMode = false;
        Module1::Taille_Poignee = 7;
        Module1::Demi_Poignee = 3;
        Module1::Dessin_Courant = vktest::newDrawing();
        Module1::Dessin_Courant->Objet_Drag = -1;
        Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
    }
    void TearDown() override
    {
        Module1::Fl_DarkMode = false;
        Module1::Dessin_Courant = nullptr;
        Module1::Palette_Outils = nullptr;
    }

    void rendu(const std::function<void(vk::Graphics&)>& draw, const QColor& fond = Qt::white)
    {
        image.fill(fond);
        vk::Graphics g(&image);
        draw(g);
        g.Close();
    }
    void poignees(const vk::Ref<Objet_4Poignees>& b, int64_t dx, int64_t dy, double zoom)
    {
        rendu([&](vk::Graphics& g) { b->Dessine_Poignees(g, dx, dy, zoom); });
    }

    QColor at(double x, double y) const { return image.pixelColor(static_cast<int>(x), static_cast<int>(y)); }
    bool blanc(double x, double y) const { return at(x, y) == QColor(Qt::white); }
    bool proche(double x, double y, const QColor& c) const
    {
        const QColor p = at(x, y);
        return std::abs(p.red() - c.red()) <= 40 && std::abs(p.green() - c.green()) <= 40
            && std::abs(p.blue() - c.blue()) <= 40;
    }

    vktest::DrawingGlobals drawingGlobals;
    QImage image { 240, 240, QImage::Format_ARGB32 };
};

TEST_F(BoxDrawing, HandlesSitOnTheFourCornersInTheirColour)
{
    const QColor black(0, 0, 0), red(255, 0, 0), grey(127, 127, 127);
    const struct {
        const char* name;
        bool locked, grouped;
        int64_t drag, tool;
        bool shown;
        QColor colour;
    } cases[] = {
        { "plain", false, false, -1, 0, true, black },
        { "selection frame", false, false, 0, 0, true, black },
        { "locked and grouped", true, true, -1, 0, true, red },
        { "grouped", false, true, -1, 0, true, grey },
        { "while an object is dragged", false, false, 1, 0, false, black },
        { "dragged with the lasso", false, false, 3, Tools_Palette::Outil_Lasso, true, black },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // (10, 20)-(60, 40) at offsets (10, 10), zoom 2: corners at (40, 60), (140, 60),
        // (140, 100), (40, 100).
        auto b = boite<Boite_Code>(10, 20, 60, 40);
        b->isLocked = c.locked;
        b->isGrouped = c.grouped;
        Module1::Dessin_Courant->Objet_Drag = c.drag;
        Module1::Palette_Outils->Tool_Selected = c.tool;
        poignees(b, 10, 10, 2.0);
        for (auto [x, y] : { std::pair { 40.0, 60.0 }, { 140.0, 60.0 }, { 140.0, 100.0 }, { 40.0, 100.0 } }) {
            if (c.shown)
                EXPECT_TRUE(proche(x, y, c.colour)) << x << ", " << y;
            else
                EXPECT_TRUE(blanc(x, y)) << x << ", " << y;
        }
        EXPECT_TRUE(blanc(90, 80)); // nothing but the handles
        EXPECT_EQ(b->isSelected, c.shown);
    }
}

TEST_F(BoxDrawing, DarkModeHandlesAreWhiteWithoutARimBelowZoomPointNine)
{
    Module1::Fl_DarkMode = true;
    Module1::Taille_Poignee = 10;
    auto b = boite<Boite_Code>(10, 10, 100, 100);
    // Zoom 1: a white square from 5 to 15 around corner (10, 10), its inner square from 6 to
    // 14 white as well in dark mode; on a grey ground the rim is the outer pixel.
    rendu([&](vk::Graphics& g) { b->Dessine_Poignees(g, 0, 0, 1.0); }, QColor(80, 80, 80));
    EXPECT_TRUE(proche(10, 10, Qt::white));
    EXPECT_TRUE(proche(5, 10, Qt::white));

    // Light mode shows the white rim around the black square.
    Module1::Fl_DarkMode = false;
    rendu([&](vk::Graphics& g) { b->Dessine_Poignees(g, 0, 0, 1.0); }, QColor(80, 80, 80));
    EXPECT_TRUE(proche(10, 10, Qt::black));
    EXPECT_TRUE(proche(5, 10, Qt::white));

    // Zoom 0.5: corner (5, 5), no rim: the outer pixel keeps the ground.
    rendu([&](vk::Graphics& g) { b->Dessine_Poignees(g, 0, 0, 0.5); }, QColor(80, 80, 80));
    EXPECT_TRUE(proche(5, 5, Qt::black));
    EXPECT_TRUE(proche(0, 5, QColor(80, 80, 80)));
}

TEST_F(BoxDrawing, TheMarkersOfATurnedBoxTurnWithIt)
{
    // 45 degrees about the centre (100, 100): corner 0 at (100, 100 - 50√2), corner 2 below.
    Module1::Taille_Poignee = 15;
    auto b = boite<Boite_Code>(50, 50, 150, 150, 45);
    poignees(b, 0, 0, 1.0);
    const double y0 = 100 - 50 * std::sqrt(2.0);
    EXPECT_TRUE(proche(100, y0, Qt::black));
    // A diamond: its black reaches further along the axes than the black of an upright square
    // of side 15 (6.5), and the corners of such a square stay blank.
    EXPECT_TRUE(proche(107, y0, Qt::black));
    EXPECT_TRUE(blanc(106, y0 + 6));
    EXPECT_TRUE(proche(100, 100 + 50 * std::sqrt(2.0), Qt::black));
}

TEST_F(BoxDrawing, ABoxOfAtMostThreePixelsShowsItsFirstHandleOnly)
{
    auto b = boite<Boite_Code>(20, 20, 23, 23);
    poignees(b, 0, 0, 1.0);
    EXPECT_TRUE(proche(20, 20, Qt::black));
    // Where the black squares of the other three corners would be.
    EXPECT_TRUE(blanc(24, 20));
    EXPECT_TRUE(blanc(24, 24));
    EXPECT_TRUE(blanc(20, 24));
    EXPECT_TRUE(b->isSelected);

    // At zoom 2 it is 6 pixels wide: the four corners (40, 40) to (46, 46).
    poignees(b, 0, 0, 2.0);
    EXPECT_TRUE(proche(40, 40, Qt::black));
    EXPECT_TRUE(proche(47, 40, Qt::black));
    EXPECT_TRUE(proche(47, 47, Qt::black));
    EXPECT_TRUE(proche(40, 47, Qt::black));
}

TEST_F(BoxDrawing, TheRoundedRectangleShowsItsDiameterHandle)
{
    // (0, 0)-(10, 4), Diam1 4, Diam2 2: the handle at (2, 1), drawn at offsets (2, 2) and zoom 10.
    auto r = boite<Objet_RRect>(0, 0, 10, 4);
    r->Diam1 = 4;
    r->Diam2 = 2;
    poignees(r, 2, 2, 10.0);
    EXPECT_TRUE(proche(40, 30, Qt::black));
    EXPECT_TRUE(blanc(40, 38));

    // A quarter turn takes it to (6, -1), where the pick finds it too.
    r->angle = 90;
    r->Min_Max();
    poignees(r, 2, 2, 10.0);
    EXPECT_TRUE(proche(80, 10, Qt::black));
    EXPECT_TRUE(blanc(40, 30));
}

TEST_F(BoxDrawing, TheHighlightBandFollowsTheOutline)
{
    const QColor band(127, 255, 127);
    // (20, 20)-(100, 60) at zoom 2: the outline from (40, 40) to (200, 120).
    const struct {
        const char* name;
        int64_t code;
        double ep;
        bool scale;
        int inside, outside; // pixel rows below the top side (y = 40) in and beyond the band
    } cases[] = {
        // 3 x 2 = 6 pixels of stroke: a band of 12.
        { "rectangle, widths follow the zoom", Code_Objet::Rect, 3, true, 45, 47 },
        // 3 pixels: a band of 7.
        { "rectangle, fixed width", Code_Objet::Rect, 3, false, 42, 44 },
        // A text's band is 2 pixels, widened to 6, whatever its size and the flag.
        { "text", Code_Objet::String, 20, true, 42, 43 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = boite<Boite_Code>(20, 20, 100, 60);
        b->code = c.code;
        b->Ep_Trait = c.ep;
        rendu([&](vk::Graphics& g) { b->Highlight(g, 0, 0, 2.0, c.scale); });
        EXPECT_TRUE(proche(120, 40, band)); // top side
        EXPECT_TRUE(proche(200, 80, band)); // right side
        EXPECT_TRUE(proche(40, 120, band)); // bottom-left corner
        EXPECT_TRUE(proche(120, c.inside, band));
        EXPECT_TRUE(blanc(120, c.outside));
        EXPECT_TRUE(blanc(120, 80));
    }

    // Turned a quarter about its centre (60, 40), the band runs along the turned sides.
    auto t = boite<Boite_Code>(20, 20, 100, 60, 90);
    rendu([&](vk::Graphics& g) { t->Highlight(g, 0, 0, 1.0, false); });
    // Turned corners (80, 0), (80, 80), (40, 80), (40, 0).
    EXPECT_TRUE(proche(80, 40, band));
    EXPECT_TRUE(proche(40, 40, band));
    EXPECT_TRUE(blanc(20, 40)); // the unturned left side
}

} // namespace
