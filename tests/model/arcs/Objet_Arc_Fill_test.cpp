// The arc's hatch and texture: the pattern segments made for its sector.

#include "model/arcs/Objet_Arc.h"

#include "model/arcs/Objet_Arc_TestSupport.h"

#include "geometry/containment/Geometrie_PointTests.h"
#include "model/textures/Objet_Texture.h"
#include "model/styles/THachure.h"
#include "model/styles/TTexture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

vk::Ref<Objet_Arc> arc(double cx, double cy, double r, double start, double sweep)
{
    return arctest::arc(cx, cy, r, r, start, sweep);
}

std::vector<double> valeurs(const vk::Array<double>& a)
{
    return std::vector<double>(a.begin(), a.end());
}

TEST(ArcFill, HatchRowsRunFromTheEndRadiusToTheCurve)
{
    // Quarter circle of radius 10 about the origin, horizontal rows 4 apart counted from y = 10.
    auto a = arc(0, 0, 10, 0, 90);
    a->CLine = 5;
    a->TrLine = 60;
    a->Rares_Ecrits().hexColorLine = QStringLiteral("&h00112233");
    a->Ech_Obj = 50;
    a->Num_Layer = 2;
    a->Affecte_Hatch(0, 4, 0, 0, 0, 0, 0.5);
    a->Calcul_Texture();

    ASSERT_TRUE(a->Rares().mObj_Texture);
    const Objet_Texture& t = *a->Rares().mObj_Texture;
    EXPECT_EQ(valeurs(t.Taby), (std::vector<double> { 6, 6, 2, 2 }));
    ASSERT_EQ(t.Tabx.Count(), 4);
    EXPECT_EQ(t.Tabx(0), 0);
    EXPECT_EQ(t.Tabx(1), 8);
    EXPECT_EQ(t.Tabx(2), 0);
    EXPECT_DOUBLE_EQ(t.Tabx(3), std::sqrt(96.0));
    // The pattern carries the line colour and opacity, the layer and scale, and the hatch width.
    EXPECT_EQ(t.CLine, 5);
    EXPECT_EQ(t.TrLine, 60);
    EXPECT_EQ(t.Rares().hexColorLine, QStringLiteral("&h00112233"));
    EXPECT_EQ(t.Ep_Trait, 0.5);
    EXPECT_EQ(t.Ech_Obj, 50);
    EXPECT_EQ(t.Num_Layer, 2);
    EXPECT_FALSE(t.isPointille);
    EXPECT_EQ(a->Rares().baseX0, a->Min_x);

    // The box reaches the centre although the arc is not filled, and the arc stays unfilled.
    auto b = arc(0, 0, 10, 45, 90);
    EXPECT_NEAR(b->Min_y, 10 * std::sin(3.141592653589793 / 4), 1e-12);
    b->Affecte_Hatch(0, 1, 0, 0, 0, 0, 0.5);
    b->Calcul_Texture();
    EXPECT_FALSE(b->isRempli);
    EXPECT_EQ(b->Min_y, 0);
}

TEST(ArcFill, EverySegmentLiesInTheSector)
{
    auto diagonal = vk::Ref<THachure>::make();
    diagonal->Affecte(30, 6, 2, 120, 9, 0);
    auto tile = vk::Ref<TTexture>::make();
    tile->PasdeduplicationX = 10;
    tile->PasdeduplicationY = 10;
    tile->New_Line(0, 0, 10, 7);
    tile->New_Line(2, 8, 9, 1);
    for (bool hatched : { true, false }) {
        SCOPED_TRACE(hatched ? "hatch" : "texture");
        auto a = arc(50, 40, 30, 200, -130);
        if (hatched)
            a->Affecte_Hatch(diagonal, 1);
        else
            a->Affecte_Texture(tile, 1, 1);
        a->Calcul_Texture();
        ASSERT_TRUE(a->Rares().mObj_Texture);
        const Objet_Texture& t = *a->Rares().mObj_Texture;
        EXPECT_GT(t.Tabx.Count(), 20);
        // Every end, and the middle of every segment, lies in the sector (within the clipping
        // tolerance of its outline).
        for (int64_t k = 0; k < t.Tabx.Count(); k += 2) {
            const double mx = (t.Tabx(k) + t.Tabx(k + 1)) / 2, my = (t.Taby(k) + t.Taby(k + 1)) / 2;
            EXPECT_TRUE(Geometrie::Point_In_Arc(mx, my, a)) << mx << ", " << my;
            for (int64_t e : { k, k + 1 }) {
                const double dx = t.Tabx(e) - 50, dy = t.Taby(e) - 40;
                EXPECT_LE(std::hypot(dx, dy), 30 + 1e-6);
            }
        }
    }
}

TEST(ArcFill, TheTextureScaleSpacesTheRowsAndThePatternFollowsTheArc)
{
    auto a = arc(0, 0, 100, 0, 90);
    a->Affecte_Hatch(0, 10, 0, 0, 0, 0, 1);
    a->Calcul_Texture();
    // Rows at 90, 80 ... 10, and one along the start radius: the box reaches a hair above it.
    EXPECT_EQ(a->Rares().mObj_Texture->Taby.Count(), 2 * 10);
    a->Rares_Ecrits().textureScale = 2;
    a->Calcul_Texture();
    EXPECT_EQ(valeurs(a->Rares().mObj_Texture->Taby),
        (std::vector<double> { 80, 80, 60, 60, 40, 40, 20, 20, 0, 0 }));

    // Moved, the arc's next pattern is made for the new place.
    a->Deplace(30, -5);
    a->Calcul_Texture();
    EXPECT_EQ(valeurs(a->Rares().mObj_Texture->Taby),
        (std::vector<double> { 75, 75, 55, 55, 35, 35, 15, 15, -5, -5 }));
    EXPECT_EQ(a->Rares().mObj_Texture->Tabx(0), 30);
}

TEST(ArcFill, FewerThanTwoSegmentsLeaveNoPattern)
{
    auto a = arc(0, 0, 100, 0, 90);
    a->Affecte_Hatch(0, 10, 0, 0, 0, 0, 1);
    a->Calcul_Texture();
    ASSERT_TRUE(a->Rares().mObj_Texture);
    // Shrunk until a single row fits: the old pattern, made for the large arc, goes.
    a->LPointsX(1) = 15;
    a->LPointsY(2) = 15;
    a->Min_Max();
    a->Calcul_Texture();
    EXPECT_FALSE(a->Rares().mObj_Texture);
    // A hatch without lines gives none either.
    a->Affecte_Hatch(45, -1, 0, 0, 0, 0, 1);
    a->Calcul_Texture();
    EXPECT_FALSE(a->Rares().mObj_Texture);
}

// Neither hatch nor texture: the pattern is dropped, and the base box still follows the arc.
TEST(ArcFill, WithoutHatchOrTextureThePatternGoes)
{
    auto a = arc(0, 0, 100, 0, 90);
    a->Affecte_Hatch(0, 10, 0, 0, 0, 0, 1);
    a->Calcul_Texture();
    ASSERT_TRUE(a->Rares().mObj_Texture);
    a->Rares_Ecrits().mType_Hatch = nullptr;
    a->Rares_Ecrits().mType_Texture = nullptr;
    a->Calcul_Texture();
    EXPECT_FALSE(a->Rares().mObj_Texture);
    EXPECT_EQ(a->Rares().baseX0, a->Min_x);
    EXPECT_EQ(a->Rares().baseY1, a->Max_y);
}

} // namespace
