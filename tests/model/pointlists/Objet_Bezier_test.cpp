// The Bezier path's control entries and the sampling of its curve.

#include "model/ModelTestSupport.h"
#include "model/pointlists/Objet_Bezier_TestSupport.h"

#include "model/pointlists/Objet_Bezier.h"
#include "palettes/edit/Edit_Palette.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using beziertest::bezier;
using beziertest::chemin;
using modeltest::valeurs;

// Creating and appending anchors write the grabbed entry to the global edit palette, so each test
// gets a fresh one, dropped again before the base fixture is torn down.
class BezierTest : public modeltest::ObjetTest {
protected:
    void SetUp() override
    {
        ObjetTest::SetUp();
        Module1::Palette_Edit = vk::Ref<Edit_Palette>::make();
    }
    void TearDown() override
    {
        Module1::Palette_Edit = nullptr;
        ObjetTest::TearDown();
    }
};

// ---- First control points and appended anchors

TEST_F(BezierTest, FirstPointsLayHandlesAlongTheChord)
{
    const struct {
        double x1;
        std::vector<double> X;
    } cases[] = {
        // A quarter of the chord when that exceeds 50, else 50; the third anchor's handles 50.
        { 100, { 0, 0, 50, 50, 100, 150, 50, 100, 100 } },
        { 400, { 0, 0, 100, 300, 400, 450, 350, 400, 400 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x1);
        auto b = bezier({});
        // Only the first two points count; 999 must leave no trace. A chord of 400 gives handles
        // of 400 / 4 = 100, at 100 and 300; a chord of 100 would give 25, so 50 is used.
        b->CreateFirstPoints(vk::Array<double> { 0, c.x1, 999 }, vk::Array<double> { 0, 0, 999 });
        EXPECT_EQ(valeurs(b->mPtsX), c.X);
        EXPECT_EQ(valeurs(b->mPtsY), std::vector<double>(9, 0.0));
        EXPECT_TRUE(b->isModif);
        // Entry 7 is the third anchor, which starts on top of the second and is grabbed at once,
        // so that the drag pulls it away.
        EXPECT_EQ(b->HandleX(), 7);
        EXPECT_EQ(b->HandleY(), 7);
        EXPECT_EQ(Module1::Palette_Edit->SegmentEdit, 7);
        // The curve is left to the drag that follows.
        EXPECT_EQ(valeurs(b->LPointsX), std::vector<double>({ 0, 0 }));
    }
}

TEST_F(BezierTest, FirstPointsFollowAnySlopeAndStayFiniteOnCoincidentPoints)
{
    auto b = bezier({});
    b->CreateFirstPoints(vk::Array<double> { 10, 10 }, vk::Array<double> { 20, 220 });
    EXPECT_EQ(valeurs(b->mPtsX), std::vector<double>(9, 10.0));
    EXPECT_EQ(valeurs(b->mPtsY), std::vector<double>({ 20, 20, 70, 170, 220, 270, 170, 220, 220 }));

    auto same = bezier({});
    // A chord of length 0 has no direction. The handles then lie along x, 50 either side of 5,
    // where dividing by the length would give NaN.
    same->CreateFirstPoints(vk::Array<double> { 5, 5 }, vk::Array<double> { 7, 7 });
    EXPECT_EQ(valeurs(same->mPtsX), std::vector<double>({ 5, 5, 55, -45, 5, 55, -45, 5, 5 }));
    EXPECT_EQ(valeurs(same->mPtsY), std::vector<double>(9, 7.0));
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(BezierTest, FirstPointsNeedTwoPoints)
{
    auto b = bezier({});
    // The failure leaves the curve as it was: no entry is written and no drag begins.
    b->CreateFirstPoints(vk::Array<double> { 1 }, vk::Array<double> { 2 });
    EXPECT_EQ(tags, QStringList { "Objet_Bezier:CreateFirstPoints" });
    EXPECT_EQ(b->mPtsX.LastIndex(), -1);
    EXPECT_FALSE(b->isModif);
}

TEST_F(BezierTest, AddPointCopiesTheLastTripleAndGrabsItsAnchor)
{
    auto b = bezier({});
    b->CreateFirstPoints(vk::Array<double> { 0, 100 }, vk::Array<double> { 0, 30 });
    // The new triple, entries 9 to 11, lies on the old last one, and its middle entry, 10, is the
    // anchor to drag. A list shorter than one triple has nothing to copy: it stays unchanged and
    // the failure is reported.
    b->AddPoint();
    ASSERT_EQ(b->mPtsX.LastIndex(), 11);
    for (int k = 9; k <= 11; ++k) {
        EXPECT_EQ(b->mPtsX(k), b->mPtsX(k - 3));
        EXPECT_EQ(b->mPtsY(k), b->mPtsY(k - 3));
    }
    EXPECT_EQ(b->HandleX(), 10);
    EXPECT_EQ(b->HandleY(), 10);
    EXPECT_EQ(Module1::Palette_Edit->SegmentEdit, 10);

    auto shortList = bezier({ { 1, 1 }, { 2, 2 } });
    shortList->AddPoint();
    EXPECT_EQ(shortList->mPtsX.LastIndex(), 1);
    EXPECT_EQ(tags, QStringList { "Objet_Bezier:AddPoint" });
}

TEST_F(BezierTest, AssigningEntriesReplacesThemAll)
{
    auto b = chemin(2);
    // The six old entries must all go, not just the first three be overwritten; an empty list
    // clears both arrays.
    b->Affecte_mPtsXY(vk::Array<QPointF> { { 1, 2 }, { 3, 4 }, { 5, 6 } });
    EXPECT_EQ(valeurs(b->mPtsX), std::vector<double>({ 1, 3, 5 }));
    EXPECT_EQ(valeurs(b->mPtsY), std::vector<double>({ 2, 4, 6 }));
    b->Affecte_mPtsXY(vk::Array<QPointF> {});
    EXPECT_EQ(b->mPtsX.LastIndex(), -1);
    EXPECT_EQ(b->mPtsY.LastIndex(), -1);
}

// ---- Sampling

TEST_F(BezierTest, TwoAnchorsGive31SamplesWithTheAnchorsExact)
{
    auto b = bezier({ { -5, -5 }, { 0.1, 0.3 }, { 10.7, 40.1 }, { 60.3, 50.9 }, { 100.7, 0.3 }, { 9, 9 } });
    // A segment has 30 steps and shares its end anchors with its neighbours, so n anchors give 30
    // * (n - 1) + 1 samples. The first and last entries, (-5, -5) and (9, 9), have no effect.
    b->CalculCubicBezier();
    ASSERT_EQ(b->LPointsX.LastIndex(), 30);
    ASSERT_EQ(b->LPointsY.LastIndex(), 30);
    EXPECT_EQ(b->LPointsX(0), 0.1);
    EXPECT_EQ(b->LPointsY(0), 0.3);
    EXPECT_EQ(b->LPointsX(30), 100.7);
    EXPECT_EQ(b->LPointsY(30), 0.3);
    EXPECT_DOUBLE_EQ(b->LPointsX(15), (0.1 + 3 * 10.7 + 3 * 60.3 + 100.7) / 8);
    EXPECT_DOUBLE_EQ(b->LPointsY(15), (0.3 + 3 * 40.1 + 3 * 50.9 + 0.3) / 8);
    // t = 1/30: the terms in the order P0 u³, P1 3u²t, P2 3ut², P3 t³.
    const double t = 1.0 / 30, u = 1 - t;
    // Compared for exact equality: multiplying or summing in another order may change the last
    // bit.
    EXPECT_EQ(b->LPointsX(1),
        0.1 * (u * u * u) + 10.7 * (3 * u * u * t) + 60.3 * (3 * u * t * t) + 100.7 * (t * t * t));
    EXPECT_EQ(b->Rares().baseX0, -1.0);
}

TEST_F(BezierTest, InvalidCountsLeaveTheSamples)
{
    for (int count : { 0, 1, 2, 4, 5, 7, 8 }) {
        SCOPED_TRACE(count);
        auto b = bezier({});
        for (int k = 0; k < count; ++k) {
            b->mPtsX.Append(k);
            b->mPtsY.Append(k);
        }
        b->LPointsX = vk::Array<double> { 3, 4, 5 };
        b->LPointsY = vk::Array<double> { 6, 7, 8 };
        b->Rares_Ecrits().baseX0 = 12;
        // None of these counts is a positive multiple of 3. The call leaves the samples and
        // reports nothing, but still resets the fill mark to -1.
        b->CalculCubicBezier();
        EXPECT_EQ(valeurs(b->LPointsX), std::vector<double>({ 3, 4, 5 }));
        EXPECT_EQ(valeurs(b->LPointsY), std::vector<double>({ 6, 7, 8 }));
        EXPECT_EQ(b->Rares().baseX0, -1.0);
    }
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(BezierTest, OneAnchorSamplesToThatPoint)
{
    auto b = bezier({ { 1, 2 }, { 3, 4 }, { 5, 6 } });
    b->CalculCubicBezier();
    EXPECT_EQ(valeurs(b->LPointsX), std::vector<double>({ 3 }));
    EXPECT_EQ(valeurs(b->LPointsY), std::vector<double>({ 4 }));
}

TEST_F(BezierTest, RangeResamplesOnlyTheSegmentsAroundTheEntry)
{
    const struct {
        int64_t first, last;
        int64_t from, to; // samples rewritten
    } cases[] = {
        { 4, 10, 30, 90 }, // around anchor 2 (entry 7): the two segments meeting there
        { -2, 4, 0, 30 }, // around anchor 0 (entry 1): from the start
        { -3, 3, 0, 0 }, // around entry 0, which shapes nothing: the first anchor alone
        { 5, 11, 30, 90 }, // around entry 8, a handle: its own segment and the next
        { 10, 99, 90, 120 }, // beyond the entries: to the last anchor
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        auto b = chemin(5);
        b->CalculCubicBezier();
        const std::vector<double> X = valeurs(b->LPointsX), Y = valeurs(b->LPointsY);
        for (int64_t k = 0; k <= 120; ++k) {
            // Every sample gets its own wrong value, so that both an unwanted rewrite and a
            // shifted one show.
            b->LPointsX(k) = -1000 - k;
            b->LPointsY(k) = -2000 - k;
        }
        b->Rares_Ecrits().baseX0 = 5;
        // Both ends go back to the last anchor at or before them, kept within the path. For 5 to
        // 11 these are entries 4 and 10, anchors 1 and 3, hence samples 30 to 90; -3 stops at
        // anchor 0 and 99 at anchor 4.
        b->CalculCubicBezier(c.first, c.last);
        for (int64_t k = 0; k <= 120; ++k) {
            const bool rewritten = k >= c.from && k <= c.to;
            EXPECT_EQ(b->LPointsX(k), rewritten ? X[k] : -1000.0 - k) << k;
            EXPECT_EQ(b->LPointsY(k), rewritten ? Y[k] : -2000.0 - k) << k;
        }
        EXPECT_EQ(b->Rares().baseX0, -1.0);
    }
}

TEST_F(BezierTest, ResamplingKeepsTheOtherSamplesWhenTheCountChanges)
{
    auto b = chemin(3);
    b->CalculCubicBezier();
    const std::vector<double> before = valeurs(b->LPointsX);
    b->mPtsX.Append(400);
    b->mPtsY.Append(0);
    b->mPtsX.Append(420);
    b->mPtsY.Append(0);
    b->mPtsX.Append(440);
    b->mPtsY.Append(0);
    // Entry 9 is the handle before the new anchor, so sampling restarts at the previous anchor,
    // sample 60. The earlier samples must survive the growth of the arrays from 61 to 91.
    b->CalculCubicBezier(9, 14);
    ASSERT_EQ(b->LPointsX.LastIndex(), 90);
    EXPECT_EQ(std::vector<double>(b->LPointsX.begin(), b->LPointsX.begin() + 61), before);
    EXPECT_EQ(b->LPointsX(90), 420);
}

TEST_F(BezierTest, ARangeBeyondTheEntriesFailsAndKeepsTheFillMark)
{
    auto b = chemin(2);
    b->Rares_Ecrits().baseX0 = 5;
    // The last entry is 5, so the whole range lies outside. Unlike a range that merely runs past
    // the end, this one fails, and the fill mark stays.
    b->CalculCubicBezier(40, 50);
    EXPECT_EQ(tags, QStringList { "Objet_Bezier:CalculCubicBezier" });
    EXPECT_EQ(b->Rares().baseX0, 5.0);
}

// ---- Degenerate anchors

TEST_F(BezierTest, AnchorsOnTheirNeighboursAreRemoved)
{
    auto b = bezier({ { -1, 0 }, { 0, 0 }, { 1, 0 }, { 9, 9 }, { 10, 10 }, { 11, 11 }, { 8, 8 }, { 10, 10 },
        { 12, 12 }, { 19, 0 }, { 20, 0 }, { 21, 0 } });
    // Anchors 1 and 2 both lie at (10, 10). The first goes with its handles 9 and 11, the second
    // keeps 8 and 12, and the curve is sampled again: 3 anchors, 61 samples.
    b->Test_Points_Bezier();
    EXPECT_EQ(valeurs(b->mPtsX), std::vector<double>({ -1, 0, 1, 8, 10, 12, 19, 20, 21 }));
    EXPECT_EQ(valeurs(b->mPtsY), std::vector<double>({ 0, 0, 0, 8, 10, 12, 0, 0, 0 }));
    EXPECT_EQ(b->LPointsX.LastIndex(), 60);
    EXPECT_EQ(b->Max_x, 20.0);
    EXPECT_EQ(b->Min_x, 0.0);

    auto ends = bezier({ { 0, 0 }, { 5, 5 }, { 0, 0 }, { 0, 0 }, { 5, 5 }, { 0, 0 } });
    // Both anchors coincide here, but removing one would leave no segment, so the two stay.
    ends->Test_Points_Bezier();
    EXPECT_EQ(ends->mPtsX.LastIndex(), 5);
    EXPECT_EQ(ends->LPointsX.LastIndex(), 30);
}

// ---- Copy and kind

TEST_F(BezierTest, ACopyOwnsEqualEntriesAndSamples)
{
    auto source = chemin(3);
    source->CalculCubicBezier();
    auto copy = vk::Ref<Objet_Bezier>::make();
    copy->Constructor(source);
    EXPECT_EQ(valeurs(copy->mPtsX), valeurs(source->mPtsX));
    EXPECT_EQ(valeurs(copy->mPtsY), valeurs(source->mPtsY));
    EXPECT_EQ(valeurs(copy->LPointsX), valeurs(source->LPointsX));
    // Writing to the copy shows whether the arrays are shared: the source's first anchor must stay
    // at 0.
    copy->mPtsX(1) = 77;
    copy->mPtsY(1) = 77;
    EXPECT_EQ(source->mPtsX(1), 0.0);
    EXPECT_EQ(source->mPtsY(1), 0.0);
}

TEST_F(BezierTest, ABezierMadeFromAPolygonHasItsPointsAndNoEntries)
{
    auto polygon = vk::Ref<Objet_Polygon>::make();
    polygon->Constructor(nullptr);
    polygon->LPointsX = vk::Array<double> { 1, 2, 3 };
    polygon->LPointsY = vk::Array<double> { 4, 5, 6 };
    auto b = vk::Ref<Objet_Bezier>::make();
    // The polygon's points become the samples. As there are no entries, a later sampling leaves
    // them alone, as with the count of 0 above.
    b->Constructor(polygon);
    EXPECT_EQ(b->mPtsX.LastIndex(), -1);
    EXPECT_EQ(b->mPtsY.LastIndex(), -1);
    EXPECT_EQ(valeurs(b->LPointsX), std::vector<double>({ 1, 2, 3 }));
    EXPECT_EQ(valeurs(b->LPointsY), std::vector<double>({ 4, 5, 6 }));
    EXPECT_EQ(b->Return_type(), 14);
    EXPECT_EQ(b->Return_Name(), QString::fromUtf8("Bézier"));
}

} // namespace
