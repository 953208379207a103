// The Bezier path's handles: grabbing, doubling an anchor, dragging, the drag of the Bezier tool,
// and the handles on screen.

#include "model/ModelWindowTestSupport.h"
#include "model/pointlists/Objet_Bezier_TestSupport.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/graphics/Graphics.h"
#include "support/TestDrawing.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using beziertest::bezier;
using beziertest::chemin;
using modeltest::valeurs;

class BezierHandles : public modeltest::ObjetTest {
protected:
    void SetUp() override
    {
        ObjetTest::SetUp();
        Module1::Dessin_Courant = vktest::newDrawing();
        Module1::Dessin_Courant->Fl_Create = false;
        Module1::Palette_Edit = vk::Ref<Edit_Palette>::make();
    }
    void TearDown() override
    {
        alt(false);
        Module1::Dessin_Courant.reset();
        Module1::Palette_Edit.reset();
        ObjetTest::TearDown();
    }

    static vk::Ref<Objet_Bezier> echantillonne(const vk::Ref<Objet_Bezier>& b)
    {
        b->CalculCubicBezier();
        b->Min_Max();
        return b;
    }

    modeltest::ToucheAlt alt;
};

// ---- Grabbing

TEST_F(BezierHandles, APressGrabsTheFirstEntryInReachButNeverTheEnds)
{
    // Anchor 1 has its incoming control on itself.
    auto b = bezier({ { 0, 0 }, { 10, 0 }, { 20, 0 }, { 40, 0 }, { 40, 0 }, { 60, 0 }, { 80, 0 }, { 90, 0 },
        { 100, 0 } });
    const struct {
        double x, y;
        int64_t grabbed;
    } cases[] = {
        { 0, 0, -1 }, // entry 0 is never grabbed
        { 12, 2, 1 }, // the corner of the square around anchor 0 (border included)
        { 12.01, 0, -1 },
        { 40, 1, 3 }, // a control on its anchor: the lower index
        { 100, 0, -1 }, // the last entry
        { 88, -2, 7 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        Module1::Palette_Edit->SegmentEdit = 99;
        EXPECT_EQ(b->Clic_On_Poignees(c.x, c.y, 2), c.grabbed >= 0);
        EXPECT_EQ(b->HandleX(), c.grabbed);
        EXPECT_EQ(b->HandleY(), c.grabbed);
        EXPECT_EQ(b->isModif, c.grabbed >= 0);
        EXPECT_EQ(Module1::Palette_Edit->SegmentEdit, c.grabbed >= 0 ? c.grabbed : 99);
    }
    EXPECT_EQ(b->mPtsX.LastIndex(), 8);
}

TEST_F(BezierHandles, AltOnAnAnchorDoublesItsTriple)
{
    auto b = echantillonne(chemin(3));
    const std::vector<double> X = valeurs(b->mPtsX);
    alt(true);
    ASSERT_TRUE(b->Clic_On_Poignees(100, 10, 1));
    EXPECT_EQ(b->HandleX(), 4);
    EXPECT_EQ(valeurs(b->mPtsX),
        (std::vector<double> { X[0], X[1], X[2], X[3], X[4], X[5], X[3], X[4], X[5], X[6], X[7], X[8] }));
    EXPECT_EQ(b->LPointsX.LastIndex(), 90);
    // The drag pulls out the first copy; the second stays where the anchor was.
    b->Modifie(100, 50);
    EXPECT_EQ(b->mPtsY(4), 50);
    EXPECT_EQ(b->mPtsY(7), 10);

    // On a control, nothing is doubled; on the last anchor its triple is repeated at the end.
    ASSERT_TRUE(b->Clic_On_Poignees(120, -20, 1));
    EXPECT_EQ(b->mPtsX.LastIndex(), 11);
    ASSERT_TRUE(b->Clic_On_Poignees(200, 20, 1));
    EXPECT_EQ(b->HandleX(), 10);
    ASSERT_EQ(b->mPtsX.LastIndex(), 14);
    EXPECT_EQ(b->mPtsX(13), 200);
    EXPECT_EQ(b->mPtsX(14), 220);
    EXPECT_TRUE(tags.isEmpty());
}

// ---- Dragging

TEST_F(BezierHandles, AnAnchorTakesItsControlsAlong)
{
    auto b = echantillonne(chemin(3));
    b->Clic_On_Poignees(100, 10, 1);
    b->Modifie(100, 35);
    EXPECT_EQ(valeurs(b->mPtsX), (std::vector<double> { -20, 0, 20, 80, 100, 120, 180, 200, 220 }));
    EXPECT_EQ(valeurs(b->mPtsY), (std::vector<double> { -30, 0, 30, 65, 35, 5, -10, 20, 50 }));
    EXPECT_EQ(b->LPointsY(30), 35);
    EXPECT_EQ(b->Min_y, 0);
    auto same = echantillonne(chemin(3));
    same->Clic_On_Poignees(100, 10, 1);
    same->Modifie_Contraint(100, 35);
    EXPECT_EQ(valeurs(same->LPointsY), valeurs(b->LPointsY));

    // The first anchor moves entry 0 too.
    b->Clic_On_Poignees(0, 0, 1);
    b->Modifie(5, 0);
    EXPECT_EQ(b->mPtsX(0), -15);
    EXPECT_EQ(b->mPtsX(2), 25);
}

TEST_F(BezierHandles, AControlTurnsTheOppositeOneKeepingItsLength)
{
    auto b = echantillonne(chemin(3));
    b->Clic_On_Poignees(120, -20, 1); // outgoing control of anchor (100, 10); the incoming one 50 away
    b->Modifie(100, 40);
    EXPECT_EQ(b->mPtsX(5), 100);
    EXPECT_EQ(b->mPtsY(5), 40);
    EXPECT_DOUBLE_EQ(b->mPtsX(3), 100);
    EXPECT_DOUBLE_EQ(b->mPtsY(3), 10 - std::sqrt(20.0 * 20 + 30 * 30));

    // Onto the anchor: no direction, the opposite control stays.
    const double y3 = b->mPtsY(3);
    b->Modifie(100, 10);
    EXPECT_EQ(b->mPtsY(3), y3);
    EXPECT_TRUE(std::isfinite(b->Max_y));
}

TEST_F(BezierHandles, WithoutAGrabOrWhenLockedNoEntryMoves)
{
    auto b = echantillonne(chemin(2));
    const std::vector<double> Y = valeurs(b->mPtsY);
    b->Clic_On_Poignees(500, 500, 1);
    b->Min_x = 1234;
    b->Modifie(3, 3);
    EXPECT_EQ(valeurs(b->mPtsY), Y);
    EXPECT_EQ(b->Min_x, 0); // the extent alone is recomputed

    b->Clic_On_Poignees(100, 10, 1);
    b->isLocked = true;
    b->Min_x = 1234;
    b->Modifie(3, 3);
    EXPECT_EQ(ui->beepCount(), 1);
    EXPECT_EQ(valeurs(b->mPtsY), Y);
    EXPECT_EQ(b->Min_x, 1234);
}

// The Bezier tool: the last anchor follows the pointer, its incoming control a quarter of the
// chord (at least 50) from it, and the previous anchor turns smooth along the chord from the
// anchor before it.
TEST_F(BezierHandles, TheToolsDragShapesTheLastTwoSegments)
{
    Module1::Dessin_Courant->Fl_Create = true;
    auto b = bezier({});
    b->CreateFirstPoints(vk::Array<double> { 0, 400 }, vk::Array<double> { 0, 0 });
    b->Modifie(400, 40);
    EXPECT_EQ(
        std::vector<double>(b->mPtsX.begin(), b->mPtsX.begin() + 3), (std::vector<double> { 0, 0, 100 }));
    EXPECT_EQ(b->mPtsX(6), 400);
    // Chord 40 below 200: t = 50, beyond the previous anchor: 1.25 times the chord from the pointer.
    EXPECT_EQ(b->mPtsY(6), 40 - 50);
    EXPECT_EQ(b->mPtsY(7), 40);
    EXPECT_EQ(b->mPtsY(8), 40);
    // The previous anchor's tangent follows the chord from (0, 0) to (400, 40): w = 100, t = 50.
    const double J = std::hypot(400.0, 40.0);
    EXPECT_EQ(b->mPtsX(3), 400 + (0 - 400.0) * 100 / J);
    EXPECT_EQ(b->mPtsY(3), 0 + (0 - 40.0) * 100 / J);
    EXPECT_EQ(b->mPtsX(5), 400 + (400 - 0.0) * 50 / J);
    EXPECT_EQ(b->LPointsX.LastIndex(), 60);
    EXPECT_EQ(b->LPointsY(60), 40);

    b->AddPoint();
    b->Modifie(400, 440);
    EXPECT_EQ(b->mPtsY(9), 440 - 100); // chord 400: t = 100

    // The pointer on the previous anchor, or a path of two anchors: finite, nothing reported.
    b->Modifie(400, 40);
    auto shortPath = bezier({ { 0, 0 }, { 0, 0 }, { 0, 0 }, { 9, 9 }, { 9, 9 }, { 9, 9 } });
    shortPath->Modifie(30, 40);
    EXPECT_EQ(shortPath->mPtsY(3), 40 - 50 * 0.8);
    for (double v : valeurs(b->mPtsX))
        EXPECT_TRUE(std::isfinite(v));
    for (double v : valeurs(b->mPtsY))
        EXPECT_TRUE(std::isfinite(v));
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

// ---- On screen

class BezierHandleDrawing : public BezierHandles {
protected:
    vktest::Kept startColours { Module1::Couleur_Noir, Module1::Couleur_Blanc };
    void SetUp() override
    {
        BezierHandles::SetUp();
        Module1::SetPalStandart();
        Module1::Couleur_Noir = vk::Color(0, 0, 0);
        Module1::Couleur_Blanc = vk::Color(255, 255, 255);
        Module1::Taille_Poignee = 13;
        Module1::Demi_Poignee = 6;
        Module1::Fl_DarkMode = false;
    }

    void dessine(Objet_Dessin& o, double zoom = 1.0)
    {
        image.fill(Qt::white);
        vk::Graphics g(&image);
        o.Dessine_Poignees(g, 0, 0, zoom);
        g.Close();
    }
    QColor at(double x, double y) const { return image.pixelColor(static_cast<int>(x), static_cast<int>(y)); }
    bool noir(double x, double y) const { return qGray(at(x, y).rgb()) < 100; }
    bool blanc(double x, double y) const { return at(x, y) == QColor(Qt::white); }

    QImage image { 160, 130, QImage::Format_ARGB32 };
};

// Round handles on every control (both ends included), square ones on the anchors, a line
// between the two controls of an anchor, and the marker on the current anchor.
TEST_F(BezierHandleDrawing, ControlsAreRoundAnchorsSquareAndTheCurrentAnchorMarked)
{
    auto b
        = echantillonne(bezier({ { 10, 20 }, { 30, 20 }, { 50, 20 }, { 90, 60 }, { 110, 60 }, { 140, 60 } }));
    // A disc leaves the corners of its square white; the marker is larger, with a white centre.
    const auto rond = [&](double x, double y) { return noir(x, y) && blanc(x - 5, y - 5); };
    const auto carre = [&](double x, double y) { return noir(x, y) && noir(x - 5, y - 5); };
    const auto marque
        = [&](double x, double y) { return blanc(x, y) && noir(x - 5, y - 5) && noir(x + 5, y + 5); };
    Module1::Palette_Edit->SegmentEdit = 3; // a control: its anchor is marked
    dessine(*b);
    EXPECT_TRUE(b->isSelected);
    for (const QPointF& control : { QPointF(10, 20), QPointF(50, 20), QPointF(90, 60), QPointF(140, 60) })
        EXPECT_TRUE(rond(control.x(), control.y())) << control.x();
    EXPECT_TRUE(carre(30, 20));
    EXPECT_TRUE(marque(110, 60));
    EXPECT_FALSE(blanc(20, 20)); // the line between the controls of anchor 0
    EXPECT_TRUE(blanc(20, 23));

    for (int64_t current : { 0, -3, 5, 99 }) {
        SCOPED_TRACE(current);
        Module1::Palette_Edit->SegmentEdit = current;
        dessine(*b);
        EXPECT_TRUE(marque(30, 20));
        EXPECT_TRUE(carre(110, 60));
    }
}

TEST_F(BezierHandleDrawing, ATinyCurveShowsTheFirstAnchorsHandlesAndTheMarker)
{
    auto b
        = echantillonne(bezier({ { 10, 20 }, { 20, 20 }, { 21, 20 }, { 21, 21 }, { 22, 21 }, { 40, 60 } }));
    Module1::Palette_Edit->SegmentEdit = 4;
    dessine(*b);
    EXPECT_TRUE(noir(10, 20)); // the first anchor's incoming control
    EXPECT_TRUE(blanc(40, 60)); // the last anchor's outgoing control is not drawn
    EXPECT_TRUE(blanc(22, 21) && noir(27, 26)); // the marker on the last anchor
    dessine(*b, 2.0);
    EXPECT_TRUE(noir(80, 120)); // at zoom 2 the curve is 4 pixels wide: every handle
}

TEST_F(BezierHandleDrawing, ALockedCurveHasRedHandles)
{
    auto b
        = echantillonne(bezier({ { 10, 20 }, { 30, 20 }, { 50, 20 }, { 90, 60 }, { 110, 60 }, { 140, 60 } }));
    b->isLocked = true;
    dessine(*b);
    EXPECT_EQ(at(50, 20), QColor(255, 0, 0));
}

// The curve is drawn as a polygon of its samples, then, when selected, its handles once.
TEST_F(BezierHandleDrawing, ASelectedCurveIsDrawnWithItsHandles)
{
    Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
    Module1::Dessin_Courant->Objet_Drag = -1;
    auto b
        = echantillonne(bezier({ { 10, 20 }, { 30, 20 }, { 50, 20 }, { 90, 60 }, { 110, 60 }, { 140, 60 } }));
    const auto rendu = [&] {
        image.fill(Qt::white);
        vk::Graphics g(&image);
        b->Dessine(g, 0, 0, 1.0, false);
        g.Close();
    };
    rendu();
    EXPECT_TRUE(noir(70, 40)); // the curve, through the middle of its symmetric segment
    EXPECT_TRUE(blanc(10, 20)); // no handle
    b->isSelected = true;
    rendu();
    EXPECT_TRUE(noir(70, 40));
    EXPECT_TRUE(noir(10, 20) && blanc(5, 15));
    Module1::Palette_Outils.reset();
}

} // namespace
