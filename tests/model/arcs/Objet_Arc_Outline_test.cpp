// The polygons that draw an arc: the sector of its fill and the open curve of its outline, both
// made by the converter from copies of the arc.

#include "model/arcs/Objet_Arc_Outline.h"

#include "model/arcs/Objet_Arc_TestSupport.h"

#include "geometry/core/Geometrie_Conversions.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/styles/TArrow.h"
#include "model/styles/THachure.h"
#include "model/styles/TPointille.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using arctest::arc;
using modeltest::valeurs;

class ArcOutline : public arctest::ArcTest { };

// A filled, hatched, dashed, selected and grouped quarter circle of radius 100 about the origin,
// in custom colours, with a head at each end.
vk::Ref<Objet_Arc> arcComplet()
{
    auto a = arc(0, 0, 100, 100, 0, 90);
    a->Ep_Trait = 3;
    a->CLine = -1;
    a->Rares_Ecrits().hexColorLine = QStringLiteral("&h00112233");
    a->TrLine = 70;
    a->CFond = -1;
    a->Rares_Ecrits().hexColorBack = QStringLiteral("&h00A0B0C0");
    a->TrFond = 40;
    a->isRempli = true;
    a->Num_Layer = 2;
    a->Ech_Obj = 50;
    a->isGrouped = true;
    a->Num_Group = vk::Array<int64_t> { 4, 9 };
    a->APointille(true, vk::Array<double> { 6, 2 });
    a->Affecte_Hatch(0, 4, 0, 0, 0, 0, 0.5);
    a->AArrow(modeltest::fleche(2, 10, 5, 0), true, false);
    a->AArrow(modeltest::fleche(3, 8, 8, 0), false, true);
    a->isSelected = true;
    return a;
}

TEST_F(ArcOutline, TheOutlineIsTheOpenCurveInTheLineStyleWithHeadsOfItsOwn)
{
    auto a = arcComplet();
    a->Calcul_Texture(); // pattern segments would close the converter's polygon: not a copy's
    ASSERT_TRUE(a->Rares().mObj_Texture);
    const vk::Ref<Objet_Polygon> p = Contour_Arc(*a);
    ASSERT_TRUE(p);

    // The converter's curve of the unfilled arc: 54 points from (100, 0) to (0, 100), no radius.
    auto open = arc(0, 0, 100, 100, 0, 90);
    EXPECT_EQ(valeurs(p->LPointsX), valeurs(Geometrie::DoConvertArcToPolygon(open)->LPointsX));
    EXPECT_EQ(p->LPointsX.Count(), 54);
    EXPECT_FALSE(p->isRempli);
    EXPECT_FALSE(p->Rares().mType_Hatch);
    EXPECT_FALSE(p->isSelected);

    EXPECT_EQ(p->Ep_Trait, 3);
    EXPECT_EQ(p->CLine, -1);
    EXPECT_EQ(p->Rares().hexColorLine, QStringLiteral("&h00112233"));
    EXPECT_EQ(p->Rares().hexColorBack, QStringLiteral("&h00A0B0C0"));
    EXPECT_EQ(p->TrLine, 70);
    EXPECT_EQ(p->Num_Layer, 2);
    EXPECT_EQ(p->Ech_Obj, 50);
    EXPECT_EQ(valeurs(p->Num_Group), (std::vector<int64_t> { 4, 9 }));

    // Dash and heads are copies: the arc's stay the arc's.
    ASSERT_TRUE(p->isPointille);
    EXPECT_EQ(valeurs(p->SPointille->valeurs), (std::vector<double> { 6, 2 }));
    EXPECT_NE(p->SPointille.get(), a->SPointille.get());
    ASSERT_TRUE(p->FlecheD);
    ASSERT_TRUE(p->FlecheF);
    EXPECT_EQ(p->FlecheD->Type, 2);
    EXPECT_EQ(p->FlecheF->Type, 3);
    EXPECT_NE(p->FlecheD.get(), a->FlecheD().get());
    EXPECT_NE(p->FlecheF.get(), a->FlecheF().get());

    // The arc itself is not touched.
    EXPECT_TRUE(a->isRempli);
    EXPECT_TRUE(a->Rares().mType_Hatch);
    EXPECT_TRUE(a->isSelected);
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

TEST_F(ArcOutline, TheSectorIsThePieInTheFillColourWithoutDashHeadsOrPattern)
{
    auto a = arcComplet();
    const vk::Ref<Objet_Polygon> p = Secteur_Arc(*a);
    ASSERT_TRUE(p);

    // The curve, the centre and the first point again.
    ASSERT_EQ(p->LPointsX.Count(), 56);
    EXPECT_EQ(p->LPointsX(54), 0);
    EXPECT_EQ(p->LPointsY(54), 0);
    EXPECT_EQ(p->LPointsX(55), 100);
    EXPECT_EQ(p->LPointsY(55), 0);
    EXPECT_TRUE(p->isRempli);

    // The fill colour in both roles, custom text included; the rim at width 0.
    EXPECT_EQ(p->Ep_Trait, 0);
    EXPECT_EQ(p->CFond, -1);
    EXPECT_EQ(p->CLine, -1);
    EXPECT_EQ(p->Rares().hexColorBack, QStringLiteral("&h00A0B0C0"));
    EXPECT_EQ(p->Rares().hexColorLine, QStringLiteral("&h00A0B0C0"));
    EXPECT_EQ(p->TrFond, 40);
    EXPECT_EQ(p->TrLine, 40);

    EXPECT_FALSE(p->isPointille);
    EXPECT_FALSE(p->FlecheD);
    EXPECT_FALSE(p->FlecheF);
    EXPECT_FALSE(p->Rares().mType_Hatch);
    EXPECT_FALSE(p->Rares().mType_Texture);
    EXPECT_FALSE(p->isSelected);
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

// A damaged arc raises before any copy is made, so that the drawing reports it once; an arc whose
// curve is no numbers gives nothing to draw and nothing to report.
TEST_F(ArcOutline, ADamagedArcRaisesAndACurveOfNoNumbersGivesNoPolygon)
{
    auto damaged = arcComplet();
    damaged->LPointsX.ResizeTo(1);
    EXPECT_THROW(Secteur_Arc(*damaged), vk::OutOfBoundsException);
    EXPECT_THROW(Contour_Arc(*damaged), vk::OutOfBoundsException);

    for (const double sweep : { NAN, INFINITY }) {
        auto a = arc(0, 0, 100, 100, 0, sweep);
        a->isRempli = true;
        EXPECT_FALSE(Secteur_Arc(*a)) << sweep;
        EXPECT_FALSE(Contour_Arc(*a)) << sweep;
    }
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

} // namespace

// On screen the curve takes only the points that the zoom can show, each chord within a
// quarter of a pixel of the ellipse; without a zoom, and with heads, the converter's points.
TEST_F(ArcOutline, OnScreenTheCurveIsFlattenedToWhatTheZoomShows)
{
    auto a = arc(0, 0, 100, 60, 0, 180);
    const auto exact = Geometrie::DoConvertArcToPolygon(a);
    EXPECT_EQ(Contour_Arc(*a)->LPointsX.Count(), exact->LPointsX.Count());
    const struct {
        double zoom;
        int64_t atMost;
    } cases[] = { { 0.1, 25 }, { 1, 30 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        const auto curve = Contour_Arc(*a, c.zoom);
        const auto& xs = curve->LPointsX;
        const auto& ys = curve->LPointsY;
        EXPECT_LE(xs.Count(), c.atMost);
        EXPECT_NEAR(xs(0), 100, 1e-9);
        EXPECT_NEAR(xs(xs.LastIndex()), -100, 1e-9);
        for (int64_t i = 1; i <= xs.LastIndex(); ++i) {
            // The middle of each chord lies within a quarter of a pixel of the ellipse.
            const double mx = (xs(i - 1) + xs(i)) / 2;
            const double my = (ys(i - 1) + ys(i)) / 2;
            const double t = std::atan2(my / 60, mx / 100);
            const double gap = std::hypot(mx - 100 * std::cos(t), my - 60 * std::sin(t)) * c.zoom;
            EXPECT_LE(gap, 0.26) << i;
        }
    }
    EXPECT_EQ(Contour_Arc(*a, 1000)->LPointsX.Count(), exact->LPointsX.Count());
    a->AArrow(modeltest::fleche(2, 10, 5, 0), true, false);
    EXPECT_EQ(Contour_Arc(*a, 0.1)->LPointsX.Count(), exact->LPointsX.Count());
}
