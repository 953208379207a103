// The Bezier path's hit test, snapping and transformations.

#include "model/ModelWindowTestSupport.h"
#include "model/pointlists/Objet_Bezier_TestSupport.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "geometry/core/Geometrie_State.h"
#include "model/textures/Objet_Texture.h"
#include "support/TestDrawing.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using beziertest::bezier;
using beziertest::chemin;
using modeltest::valeurs;

using vktest::Pi;

// A straight path from (0, 0) to (90, 0), its handles on the line, then up to (90, 60) along
// x = 90 through the handles (90, -40) and (90, 100): the handle (90, -40) lies far outside the
// extent of the curve.
vk::Ref<Objet_Bezier> equerre()
{
    // Entries run in triples of handle, anchor, handle, so the anchors are entries 1, 4 and 7. The
    // handles at 30 and 60 split the first side evenly, which puts its samples 3 apart; the edge
    // numbers tested below count on that.
    auto b = bezier({ { -50, 0 }, { 0, 0 }, { 30, 0 }, { 60, 0 }, { 90, 0 }, { 90, -40 }, { 90, 100 },
        { 90, 60 }, { 150, 60 } });
    b->CalculCubicBezier();
    // The extent comes from the samples, so sampling goes first. The second side overshoots its
    // anchors, to about y = -7.3 and y = 67.3, and the handles at -40 and 100 stay outside.
    b->Min_Max();
    return b;
}

// The current drawing is a global: it is cleared after each test so that the next one does not see
// it.
class BezierTransform : public modeltest::ObjetTest {
protected:
    void TearDown() override
    {
        Module1::Dessin_Courant = nullptr;
        ObjetTest::TearDown();
    }

    WDessin& dessinAvec(const vk::Ref<Objet_Bezier>& b, int64_t reference)
    {
        Module1::Dessin_Courant = vktest::newDrawing();
        WDessin& w = *Module1::Dessin_Courant;
        // Objects are numbered from 1, slot 0 being a null filler, so a reference of 1 names the
        // curve and 0 names no object. Ref_Perp_Poly starts at -7, which is no edge number, so
        // that a write shows.
        w.Liste_Objet = vk::Array<std::shared_ptr<Objet_Dessin>> { nullptr, b.shared() };
        w.Dim_Liste = 1;
        w.Ref_Perp = reference;
        w.Ref_Perp_Poly = -7;
        return w;
    }

    static void curseur(double x, double y)
    {
        Geometrie::X_Curseur = x;
        Geometrie::Y_Curseur = y;
    }
};

// ---- Hit test

TEST_F(BezierTransform, HandlesOfASelectedCurveAreHitOutsideItsExtent)
{
    const struct {
        const char* name;
        double x, y;
        bool selected;
        bool hit;
    } cases[] = {
        { "on a straight edge", 45, 2.9, false, true },
        { "exactly the tolerance above a straight edge", 45, 3, false, false },
        { "beside the handle at (90, -40), unselected", 92, -40, false, false },
        { "beside the handle at (90, -40), selected", 92, -40, true, true },
        // Entry 0 and the last entry shape nothing.
        { "on the first entry", -50, 0, true, false },
        { "on the last entry", 150, 60, true, false },
        { "on the handle at (30, 0) beyond the box corner", 32.5, -2.5, true, true },
        { "far from all", 40, 40, true, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = equerre();
        b->isSelected = c.selected;
        // The tolerance is a strict bound on an edge: 2.9 away hits, 3 does not. At (92, -40) the
        // handle is 2 away but outside the extent, so an early exit on the extent alone would lose
        // this hit.
        EXPECT_EQ(b->Clic_On(c.x, c.y, 3), c.hit);
    }
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(BezierTransform, AHitOnAnEdgeNotesItForThePerpendicularReference)
{
    auto b = equerre();
    WDessin& w = dessinAvec(b, 1);
    EXPECT_TRUE(b->Clic_On(7.5, 1, 3)); // samples 3 apart: edge 2 runs from x = 3 to 6
    // The first edge in reach is noted, not the nearest: 7.5 lies over edge 3, but the end of edge
    // 2 at (6, 0) is about 1.8 away.
    EXPECT_EQ(w.Ref_Perp_Poly, 2);

    // Inside a filled outline, away from every edge: a hit, but no edge.
    w.Ref_Perp_Poly = -7;
    b->isRempli = true;
    // (80, 20) is 10 from the side x = 90 and inside the outline closed by the chord back to (0,
    // 0).
    EXPECT_TRUE(b->Clic_On(80, 20, 1));
    EXPECT_EQ(w.Ref_Perp_Poly, -7);
    b->isRempli = false;
    EXPECT_FALSE(b->Clic_On(80, 20, 1));

    w.Ref_Perp = 0;
    EXPECT_TRUE(b->Clic_On(7.5, 1, 3));
    EXPECT_EQ(w.Ref_Perp_Poly, -7);
}

// ---- Snapping

TEST_F(BezierTransform, TheFirstAnchorInReachSnapsNeverAHandleNorAMiddle)
{
    auto b = equerre();
    // Anchor (90, 0) comes before the nearer anchor (90, 60); the handle (90, 20) never snaps.
    b->mPtsY(5) = 20;
    curseur(90, 25);
    // The reach is a squared distance and includes its bound: (90, 0) is 25 away and 25 * 25 =
    // 625.
    EXPECT_TRUE(b->Extremite_Near(625));
    EXPECT_EQ(QPointF(Geometrie::X_Curseur, Geometrie::Y_Curseur), QPointF(90, 0));

    curseur(30, 1);
    EXPECT_FALSE(b->Extremite_Near(4));
    EXPECT_EQ(QPointF(Geometrie::X_Curseur, Geometrie::Y_Curseur), QPointF(30, 1));

    // The anchor being dragged does not attract; a dragged handle leaves every anchor.
    curseur(90, 3);
    b->isModif = true;
    // Entry 4 is the anchor (90, 0) itself, 3 from the cursor; entry 5 is a handle, so the anchor
    // attracts again.
    b->SetHandleX(4);
    EXPECT_FALSE(b->Extremite_Near(9));
    b->SetHandleX(5);
    EXPECT_TRUE(b->Extremite_Near(9));

    curseur(45, 0);
    EXPECT_FALSE(b->Middle_Near(1e9));
    EXPECT_EQ(QPointF(Geometrie::X_Curseur, Geometrie::Y_Curseur), QPointF(45, 0));
}

TEST_F(BezierTransform, OnlyCurvesOfFewSamplesOfferTheirCentre)
{
    // Three straight sides of a square, closed by the chord: 91 samples.
    auto four = bezier({ { 0, -10 }, { 0, 0 }, { 0, 30 }, { 0, 70 }, { 0, 100 }, { 30, 100 }, { 70, 100 },
        { 100, 100 }, { 100, 70 }, { 100, 30 }, { 100, 0 }, { 100, -10 } });
    four->CalculCubicBezier();
    curseur(55, 45);
    ASSERT_TRUE(four->Center_Near(100));
    EXPECT_NEAR(Geometrie::X_Curseur, 50, 1e-9);
    EXPECT_NEAR(Geometrie::Y_Curseur, 50, 1e-9);

    // One more anchor, at the start corner: 121 samples, no centre.
    four->AddPoint();
    four->mPtsX(10) = 0;
    four->mPtsX(9) = 70;
    four->mPtsX(11) = 0;
    four->CalculCubicBezier();
    curseur(55, 45);
    // With a reach of 1e12, distance cannot be the reason for the refusal.
    EXPECT_FALSE(four->Center_Near(1e12));
    EXPECT_EQ(QPointF(Geometrie::X_Curseur, Geometrie::Y_Curseur), QPointF(55, 45));
}

// ---- Moving and reshaping

TEST_F(BezierTransform, AMoveShiftsEntriesSamplesAndTheKeptFill)
{
    auto b = equerre();
    const std::vector<double> samplesY = valeurs(b->LPointsY);
    b->Rares_Ecrits().mObj_Texture = vk::Ref<Objet_Texture>::make();
    b->Rares().mObj_Texture->Tabx = vk::Array<double> { 10, 20 };
    b->Rares().mObj_Texture->Taby = vk::Array<double> { 5, 5 };
    // The kept fill moves with the curve, Tabx(1) going from 20 to 30, and its box is set to the
    // new extent so that they still match.
    b->Deplace(10, -5);
    EXPECT_EQ(b->mPtsX(0), -40);
    EXPECT_EQ(b->mPtsY(8), 55);
    EXPECT_EQ(b->LPointsY(45), samplesY[45] - 5);
    EXPECT_EQ(b->Min_x, 10);
    EXPECT_EQ(b->Rares().mObj_Texture->Tabx(1), 30);
    EXPECT_EQ(b->Rares().baseX0, b->Min_x);
    EXPECT_EQ(b->Rares().baseY1, b->Max_y);

    b->isLocked = true;
    b->Deplace(10, -5);
    EXPECT_EQ(ui->beepCount(), 1);
    EXPECT_EQ(b->mPtsX(0), -40);
    EXPECT_EQ(b->Min_x, 10);
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(BezierTransform, ReshapingTransformsTheEntriesAndResamples)
{
    auto mirrored = equerre();
    // Each x becomes 200 - x, so 30 lands on 170. Max_x is 200, from the anchor that was at 0, not
    // 250 from the first entry. Reshaping resets baseX0 to -1, where a move updates it.
    mirrored->MirrorH(100);
    EXPECT_EQ(valeurs(mirrored->mPtsX), (std::vector<double> { 250, 200, 170, 140, 110, 110, 110, 110, 50 }));
    EXPECT_EQ(mirrored->LPointsX(30), 110);
    EXPECT_EQ(mirrored->Max_x, 200);
    EXPECT_EQ(mirrored->Rares().baseX0, -1);

    auto flipped = equerre();
    const double top = flipped->Max_y;
    flipped->MirrorV(10);
    EXPECT_EQ(valeurs(flipped->mPtsY), (std::vector<double> { 20, 20, 20, 20, 20, 60, -80, -40, -40 }));
    EXPECT_DOUBLE_EQ(flipped->Min_y, 20 - top);

    auto turned = bezier({ { 10, 0 }, { 10, 0 }, { 20, 0 }, { 30, 0 }, { 40, 0 }, { 40, 0 } });
    // Nothing was sampled before this call, so the turn itself must produce the samples.
    turned->Rotate(0, 0, Pi / 2);
    EXPECT_NEAR(turned->mPtsX(0), 0, 1e-12);
    EXPECT_NEAR(turned->mPtsY(0), 10, 1e-12);
    EXPECT_NEAR(turned->LPointsY(30), 40, 1e-12);

    auto scaled = bezier({ { 10, 5 }, { 10, 5 }, { 20, 5 }, { 30, 5 }, { 40, 5 }, { 40, 5 } });
    auto head = vk::Ref<TArrow>::make();
    head->Affecte(2, 8, 4, 30, true, 1, 2);
    scaled->AArrow(head, true, true);
    scaled->isLocked = true; // scaling ignores the lock
    // Both ends get the same head, yet its lengths grow just once, by 2.5, the mean of the factors
    // 2 and 3: 8 becomes 20 and 4 becomes 10.
    scaled->Scale(2, 3, false, true);
    EXPECT_EQ(scaled->mPtsX(0), 20);
    EXPECT_EQ(scaled->mPtsY(0), 15);
    EXPECT_EQ(scaled->LPointsX(30), 80);
    EXPECT_DOUBLE_EQ(scaled->Max_y, 15);
    EXPECT_EQ(scaled->FlecheD->Longueur1, 20);
    EXPECT_EQ(scaled->FlecheF->Longueur2, 10);
    EXPECT_EQ(scaled->FlecheF->Delta, 5);
    EXPECT_EQ(ui->beepCount(), 0);
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(BezierTransform, ALockedCurveRefusesMirrorsAndTurns)
{
    auto b = equerre();
    b->isLocked = true;
    // Each refused call beeps once. Had they run, the mirrors would have turned x = 30 into -30
    // and y = 60 into -60.
    b->MirrorH(0);
    b->MirrorV(0);
    b->Rotate(0, 0, 1);
    EXPECT_EQ(ui->beepCount(), 3);
    EXPECT_EQ(b->mPtsX(2), 30);
    EXPECT_EQ(b->mPtsY(7), 60);
}

} // namespace
