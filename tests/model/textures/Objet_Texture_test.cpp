// The texture area's data: kind, bounding box, copy, moves, mirrors, rotation, scale and hit test.

#include "model/textures/Objet_Texture.h"

#include "TestSupport.h"
#include "model/ModelTestSupport.h"
#include "model/boxes/Objet_Boites_Drawing.h"
#include "model/boxes/Objet_Rect.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "model/object/Places_Listes.h"
#include "model/styles/Objet_Motif.h"
#include "platform/ui/ScriptedUi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using modeltest::valeurs;
using modeltest::zoneTexture;

TEST(Objet_Texture, IsKindTenNamedTexture)
{
    auto t = vk::Ref<Objet_Texture>::make();
    EXPECT_EQ(t->Return_type(), 10);
    EXPECT_EQ(t->Return_Name(), QStringLiteral("Texture"));
}

TEST(Objet_Texture, MinMaxBoxesEverySegmentEndAndWritesTheCorners)
{
    // Wholly at negative coordinates: the box is still that of the ends.
    auto t = zoneTexture({ -5, -1, -4, -3 }, { -3, -2, -8, -6 });
    EXPECT_EQ(t->Min_x, -5);
    EXPECT_EQ(t->Max_x, -1);
    EXPECT_EQ(t->Min_y, -8);
    EXPECT_EQ(t->Max_y, -2);
    EXPECT_EQ(valeurs(t->LPointsX), (std::vector<double> { -5, -1 }));
    EXPECT_EQ(valeurs(t->LPointsY), (std::vector<double> { -8, -2 }));
}

TEST(Objet_Texture, DeplaceShiftsSegmentsCornersAndBoxUnlessLocked)
{
    vk::ScopedUi ui;
    auto t = zoneTexture({ 0, 10 }, { 0, 5 });
    t->Deplace(3, 4);
    EXPECT_EQ(valeurs(t->Tabx), (std::vector<double> { 3, 13 }));
    EXPECT_EQ(valeurs(t->Taby), (std::vector<double> { 4, 9 }));
    EXPECT_EQ(valeurs(t->LPointsX), (std::vector<double> { 3, 13 }));
    EXPECT_EQ(valeurs(t->LPointsY), (std::vector<double> { 4, 9 }));
    EXPECT_EQ(t->Min_x, 3);
    EXPECT_EQ(t->Max_y, 9);
    EXPECT_EQ(ui->beepCount(), 0);

    t->isLocked = true;
    t->Deplace(100, 100);
    EXPECT_EQ(ui->beepCount(), 1);
    EXPECT_EQ(valeurs(t->Tabx), (std::vector<double> { 3, 13 }));
    EXPECT_EQ(t->Min_x, 3);
}

using TextureAreaCopy = modeltest::ObjetTest;

TEST_F(TextureAreaCopy, HoldsTheSegmentsInArraysOfItsOwn)
{
    auto source = zoneTexture({ 0, 10, 5, 5 }, { 0, 0, -2, 8 });
    source->CLine = 3;
    source->isLocked = true;
    auto copy = zoneTexture({ 1, 2 }, { 3, 4 });
    const vk::Array<double> before = copy->Tabx; // another holder of the copy's old segments

    copy->Constructor(source);

    EXPECT_EQ(valeurs(copy->Tabx), (std::vector<double> { 0, 10, 5, 5 }));
    EXPECT_EQ(valeurs(copy->Taby), (std::vector<double> { 0, 0, -2, 8 }));
    EXPECT_FALSE(copy->Tabx.sharesStorageWith(source->Tabx));
    EXPECT_FALSE(copy->Taby.sharesStorageWith(source->Taby));
    EXPECT_EQ(valeurs(before), (std::vector<double> { 1, 2 }));
    EXPECT_EQ(copy->CLine, 3) << "the common part comes first";
    EXPECT_FALSE(copy->isLocked);
    copy->Deplace(1, 1);
    EXPECT_EQ(valeurs(source->Tabx), (std::vector<double> { 0, 10, 5, 5 }));

    // The copy by kind, which the clipboard and duplication use, boxes the copied segments.
    const auto byKind = vk::cast<Objet_Texture>(Module1::Copie_Objet(source));
    EXPECT_EQ(valeurs(byKind->Taby), (std::vector<double> { 0, 0, -2, 8 }));
    EXPECT_EQ(byKind->Min_y, -2);
    EXPECT_EQ(byKind->Max_x, 10);
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

TEST_F(TextureAreaCopy, FromAnotherKindTakesTheCommonPartAndLeavesTheSegments)
{
    auto source = modeltest::objetEssai(Code_Objet::Line);
    source->CLine = 5;
    source->Num_Layer = 2;
    auto copy = zoneTexture({ 1, 2 }, { 3, 4 });

    copy->Constructor(source);

    EXPECT_EQ(copy->CLine, 5);
    EXPECT_EQ(copy->Num_Layer, 2);
    EXPECT_EQ(valeurs(copy->Tabx), (std::vector<double> { 1, 2 }));
    EXPECT_EQ(valeurs(copy->Taby), (std::vector<double> { 3, 4 }));
}

// ---- Mirrors, rotation and scale

using vktest::Pi;

TEST(Objet_Texture, MirrorsRecomputeOnlyTheMirroredExtentFromTheFirstEnd)
{
    // The box is stale in the other direction on purpose: a mirror leaves it as it is.
    auto t = zoneTexture({ 1, 5, 2, 3 }, { 10, 20, 30, 40 });
    t->Min_y = -7;
    t->LPointsY(0) = -7;

    // Mirrored about x = 0 the area lies wholly at negative X: its right edge is -1, not 0.
    t->MirrorH(0);
    EXPECT_EQ(valeurs(t->Tabx), (std::vector<double> { -1, -5, -2, -3 }));
    EXPECT_EQ(valeurs(t->Taby), (std::vector<double> { 10, 20, 30, 40 }));
    EXPECT_EQ(t->Min_x, -5);
    EXPECT_EQ(t->Max_x, -1);
    EXPECT_EQ(valeurs(t->LPointsX), (std::vector<double> { -5, -1 }));
    EXPECT_EQ(t->Min_y, -7);
    EXPECT_EQ(valeurs(t->LPointsY), (std::vector<double> { -7, 40 }));

    t->MirrorH(0);
    EXPECT_EQ(valeurs(t->Tabx), (std::vector<double> { 1, 5, 2, 3 }));

    t->MirrorV(5);
    EXPECT_EQ(valeurs(t->Taby), (std::vector<double> { 0, -10, -20, -30 }));
    EXPECT_EQ(t->Min_y, -30);
    EXPECT_EQ(t->Max_y, 0);
    EXPECT_EQ(valeurs(t->LPointsY), (std::vector<double> { -30, 0 }));
    EXPECT_EQ(valeurs(t->LPointsX), (std::vector<double> { 1, 5 }));
}

TEST(Objet_Texture, RotateTurnsEveryEndAndBoxesTheAreaAgain)
{
    auto t = zoneTexture({ 10, 20, 15, 15 }, { 0, 0, -5, 5 });
    t->Rotate(0, 0, Pi / 2);
    const std::vector<double> xs { 0, 0, 5, -5 };
    const std::vector<double> ys { 10, 20, 15, 15 };
    for (size_t i = 0; i < xs.size(); ++i) {
        EXPECT_NEAR(t->Tabx(static_cast<int64_t>(i)), xs[i], 1e-12) << i;
        EXPECT_NEAR(t->Taby(static_cast<int64_t>(i)), ys[i], 1e-12) << i;
    }
    EXPECT_NEAR(t->Min_x, -5, 1e-12);
    EXPECT_NEAR(t->Max_y, 20, 1e-12);
    EXPECT_EQ(t->LPointsX(0), t->Min_x);

    // A whole turn about another centre brings every end back.
    t->Rotate(3, -4, 2 * Pi);
    for (size_t i = 0; i < xs.size(); ++i)
        EXPECT_NEAR(t->Tabx(static_cast<int64_t>(i)), xs[i], 1e-12) << i;
}

TEST(Objet_Texture, ScaleScalesTheEndsAboutTheOriginAndKeepsTheWidth)
{
    auto t = zoneTexture({ -2, 4 }, { 3, 6 });
    t->Ep_Trait = 0.5;
    t->Scale(2, 1, true, true);
    EXPECT_EQ(valeurs(t->Tabx), (std::vector<double> { -4, 8 }));
    EXPECT_EQ(valeurs(t->Taby), (std::vector<double> { 3, 6 }));
    EXPECT_EQ(t->Min_x, -4);
    EXPECT_EQ(t->Max_x, 8);
    EXPECT_EQ(t->Ep_Trait, 0.5);
}

TEST(Objet_Texture, ALockedAreaBeepsForEveryMoveButIsScaled)
{
    vk::ScopedUi ui;
    auto t = zoneTexture({ 0, 10 }, { 0, 5 });
    t->isLocked = true;
    t->Deplace(1, 1);
    t->Rotate(0, 0, 1);
    t->MirrorH(3);
    t->MirrorV(3);
    EXPECT_EQ(ui->beepCount(), 4);
    EXPECT_EQ(valeurs(t->Tabx), (std::vector<double> { 0, 10 }));
    EXPECT_EQ(valeurs(t->Taby), (std::vector<double> { 0, 5 }));
    EXPECT_EQ(t->Max_x, 10);

    t->Scale(3, 2, false, false);
    EXPECT_EQ(valeurs(t->Tabx), (std::vector<double> { 0, 30 }));
    EXPECT_EQ(t->Max_y, 10);
    EXPECT_EQ(ui->beepCount(), 4);
}

TEST_F(TextureAreaCopy, DamagedAreasAreReportedUnderTheOperationsTags)
{
    auto t = zoneTexture({ 0, 10 }, { 0, 5 });
    t->Taby.ResizeTo(0); // fewer Y than X
    t->Rotate(0, 0, 1);
    t->Scale(2, 2, false, false);
    t->Deplace(1, 1);
    EXPECT_FALSE(t->Clic_On(5, 2, 100));
    EXPECT_EQ(tags,
        (QStringList { "Objet_Texture:DoRotate", "Objet_Texture:Scale", "Objet_Texture:Deplace",
            "Objet_Texture:Clic_on" }));
}

// ---- Hit test

TEST(Objet_Texture, ClicOnFindsASegmentWithinTheTolerance)
{
    // A segment of slope 3/4, whose distances to a point come out exact; a second one nearly
    // vertical, and a third a little more than that.
    const struct {
        const char* name;
        std::vector<double> xs, ys;
        double x, y;
        bool hit;
    } cases[] = {
        { "on the sloped segment", { 0, 8 }, { 0, 6 }, 4, 3, true },
        { "just within the tolerance", { 0, 8 }, { 0, 6 }, 4, 5.4, true },
        { "exactly at the tolerance", { 0, 8 }, { 0, 6 }, 4, 5.5, false },
        { "on its line, beyond the end by less than tol", { 0, 8 }, { 0, 6 }, 9.5, 7.125, true },
        { "on its line, beyond the end by more than tol", { 0, 8 }, { 0, 6 }, 12, 9, false },
        { "second segment hit", { 0, 8, 20, 30 }, { 0, 6, 0, 0 }, 25, 1, true },
        { "between the segments", { 0, 8, 20, 30 }, { 0, 6, 0, 0 }, 15, 0, false },
        { "vertical: anywhere within its widened box", { 5, 5 }, { 0, 10 }, 3, 10, true },
        { "0.000005 across counts as vertical", { 5, 5.000005 }, { 0, 10 }, 3, 10, true },
        { "0.00002 across is measured to its line", { 5, 5.00002 }, { 0, 10 }, 3, 10, false },
        { "no segment at all", {}, {}, 0, 0, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto t = zoneTexture(c.xs, c.ys);
        EXPECT_EQ(t->Clic_On(c.x, c.y, 2.0), c.hit);
    }
}

TEST(Objet_Texture, ClicOnNeedsThePointInTheWidenedBox)
{
    // The box says no before any segment is looked at: a box left stale misses.
    auto t = zoneTexture({ 0, 10 }, { 0, 0 });
    EXPECT_TRUE(t->Clic_On(10, 1, 2));
    t->Max_x = 5;
    EXPECT_FALSE(t->Clic_On(10, 1, 2));
}

// A rectangle from (0, 0) to (width, height) hatched at 45 degrees, its lines 4 apart.
vk::Ref<Objet_Rect> rectangleHachure(double width, double height)
{
    auto rect = vk::Ref<Objet_Rect>::make();
    rect->Constructor(nullptr);
    rect->LPointsX = vk::Array<double> { 0, width };
    rect->LPointsY = vk::Array<double> { 0, height };
    rect->Min_Max();
    rect->Affecte_Hatch(45, 4, 0, 0, 0, 0, 0.25);
    return rect;
}

// The pattern a hatched shape makes for itself (as its first picture does) stands in no list: an
// index of boxes that looks for the objects made since its last look anywhere in the list need
// not look for it, where an object made for a list keeps it looking.
TEST(Objet_Texture, AShapesPatternIsNoObjectMadeForAList)
{
    const vk::Ref<Objet_Rect> rect = rectangleHachure(40, 30);
    const uint64_t before = Objet_Dessin::Naissances;
    const vk::Ref<Objet_Texture> motif = Motif_A_Jour(*rect, [](vk::Array<TLine>&) {});
    ASSERT_TRUE(motif);
    EXPECT_GT(motif->Tabx.Count(), 2);
    EXPECT_TRUE(Places_Listes::Naissances_Finies(before));

    auto other = vk::Ref<Objet_Rect>::make();
    EXPECT_FALSE(Places_Listes::Naissances_Finies(before));
}

// A shape whose pattern came out empty (a box too small for two of its lines) is cut once for its
// box, not again at every drawing; whatever asks for the segments again makes it cut again.
TEST(Objet_Texture, APatternThatCameOutEmptyIsCutAgainOnlyOnceAskedFor)
{
    const struct {
        const char* what;
        std::function<void(Objet_Rect&)> change;
    } cases[] = {
        { "another hatch", [](Objet_Rect& r) { r.Affecte_Hatch(45, 1, 0, 0, 0, 0, 0.25); } },
        { "the texture set", [](Objet_Rect& r) { r.Affecte_Texture(nullptr, 2, 0.25); } },
        { "an outline's pattern forgotten", [](Objet_Rect& r) { Boites::Oublie_Motif(r); } },
        { "the base box dropped", [](Objet_Rect& r) { r.Rares_Ecrits().baseX0 = -1; } },
        { "a move", [](Objet_Rect& r) { r.Deplace(3, 0); } },
        { "a larger box",
            [](Objet_Rect& r) {
                r.LPointsX(1) = 60;
                r.Min_Max();
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const vk::Ref<Objet_Rect> rect = rectangleHachure(3, 3);
        int cuts = 0;
        const auto cutAway = [&cuts](vk::Array<TLine>& lines) {
            ++cuts;
            lines.RemoveAll();
        };
        EXPECT_FALSE(Motif_A_Jour(*rect, cutAway));
        EXPECT_FALSE(Motif_A_Jour(*rect, cutAway));
        EXPECT_FALSE(Motif_Perime(*rect));
        EXPECT_EQ(cuts, 1);
        c.change(*rect);
        EXPECT_TRUE(Motif_Perime(*rect));
        Motif_A_Jour(*rect, cutAway);
        EXPECT_EQ(cuts, 2);
    }
}

} // namespace
