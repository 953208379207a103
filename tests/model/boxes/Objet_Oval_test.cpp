// The oval: its outline polygon, hit test, circle test, rectangle selection and measures.

#include "model/boxes/Objet_Oval.h"

#include "TestSupport.h"
#include "geometry/core/Geometrie_Conversions.h"
#include "model/ModelTestSupport.h"
#include "model/boxes/Objet_Boites_TestSupport.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Polygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using vktest::boite;
using boitestest::curseur;

using vktest::Pi;

class OvalTest : public modeltest::ObjetTest {
protected:
    void SetUp() override
    {
        ObjetTest::SetUp();
        curseur(-1000.0, -1000.0);
    }
};

// ---- Outline

TEST_F(OvalTest, MinMaxKeepsAFineOutlineAndTheDrawingStepIsCoarser)
{
    const struct {
        double r;
        int64_t points, pointsDessin;
    } cases[] = {
        { 50, 211, 106 },
        // Large: the step comes down to acos(1 - 2 / 20000) for both.
        { 10000, 446, 446 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r);
        auto o = boite<Objet_Oval>(0, 0, 2 * c.r, 2 * c.r);
        ASSERT_TRUE(o->Polygone_Contour());
        EXPECT_EQ(o->Polygone_Contour()->LPointsX.Count(), c.points);
        EXPECT_EQ(o->Contour_Polygone(Objet_Oval::Pas_Contour_Dessin)->LPointsX.Count(), c.pointsDessin);
    }
}

TEST_F(OvalTest, OutlineCarriesTheStyleAndTurnsWithTheOval)
{
    auto o = boite<Objet_Oval>(0, 0, 100, 40);
    o->Ep_Trait = 2.5;
    o->CLine = 12;
    o->TrFond = 40;
    o->isRempli = true;
    o->Num_Layer = 3;
    o->CFond = -1;
    o->Rares_Ecrits().hexColorBack = QStringLiteral("&h00A0B0C0");
    o->isGrouped = true;
    o->Num_Group = vk::Array<int64_t> { 5, 2 };
    o->isSelected = true;
    o->APointille(true, vk::Array<double> { 6, 2 });
    o->angle = 90;
    o->Min_Max();

    const Objet_Polygon& p = *o->Polygone_Contour();
    EXPECT_EQ(p.Ep_Trait, 2.5);
    EXPECT_EQ(p.CLine, 12);
    EXPECT_EQ(p.TrFond, 40);
    EXPECT_TRUE(p.isRempli);
    EXPECT_EQ(p.Num_Layer, 3);
    EXPECT_EQ(p.Rares().hexColorBack, QStringLiteral("&h00A0B0C0"));
    EXPECT_EQ(modeltest::valeurs(p.Num_Group), (std::vector<int64_t> { 5, 2 }));
    EXPECT_FALSE(p.isSelected);
    ASSERT_TRUE(p.isPointille);
    EXPECT_EQ(modeltest::valeurs(p.SPointille->valeurs), (std::vector<double> { 6, 2 }));
    EXPECT_NE(p.SPointille.get(), o->SPointille.get());
    // A quarter turn about the centre (50, 20): the ellipse stands 40 wide and 100 high (as
    // near as its sampling comes to the ends of the axes).
    EXPECT_NEAR(p.Min_x, 30, 0.01);
    EXPECT_NEAR(p.Max_x, 70, 0.01);
    EXPECT_NEAR(p.Min_y, -30, 0.01);
    EXPECT_NEAR(p.Max_y, 70, 0.01);
    // Closed on its first point.
    const int64_t n = p.LPointsX.LastIndex();
    EXPECT_NEAR(p.LPointsX(n), p.LPointsX(0), 1e-9);
    EXPECT_NEAR(p.LPointsY(n), p.LPointsY(0), 1e-9);
}

// The outline is the converter's polygon of the whole oval; a box that is no numbers has none,
// is never hit and reports nothing.
TEST_F(OvalTest, OutlineIsTheConvertersWholeOvalAndABoxOfNoNumbersHasNone)
{
    auto o = boite<Objet_Oval>(10, 20, 110, 60, 30);
    const auto whole = Geometrie::DoConvertOvalToPolygon(o, 0, 6.2831853071796, 0.03);
    ASSERT_TRUE(o->Polygone_Contour());
    EXPECT_EQ(modeltest::valeurs(o->Polygone_Contour()->LPointsX), modeltest::valeurs(whole->LPointsX));
    EXPECT_EQ(modeltest::valeurs(o->Polygone_Contour()->LPointsY), modeltest::valeurs(whole->LPointsY));

    for (const double x : { NAN, INFINITY }) {
        auto broken = boite<Objet_Oval>(0, 0, x, 40);
        EXPECT_FALSE(broken->Polygone_Contour()) << x;
        EXPECT_FALSE(broken->Clic_On(0, 20, 3)) << x;
    }
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

// The outline is made when it is used, from the geometry of that moment: after moves and turns
// it is the converter's polygon of the oval as it stands, to the bit.
TEST_F(OvalTest, OutlineFollowsTheLastChangeOfTheGeometry)
{
    auto o = boite<Objet_Oval>(10, 20, 110, 60, 30);
    const vk::Ref<Objet_Polygon> first = o->Polygone_Contour();
    ASSERT_TRUE(first);
    EXPECT_EQ(o->Polygone_Contour().get(), first.get()) << "kept between uses";
    o->Deplace(5, -7);
    o->Rotate(3, 4, 0.7);
    o->Deplace(-1, 2);
    const auto whole = Geometrie::DoConvertOvalToPolygon(o, 0, 6.2831853071796, 0.03);
    ASSERT_TRUE(o->Polygone_Contour());
    EXPECT_NE(o->Polygone_Contour().get(), first.get());
    EXPECT_EQ(modeltest::valeurs(o->Polygone_Contour()->LPointsX), modeltest::valeurs(whole->LPointsX));
    EXPECT_EQ(modeltest::valeurs(o->Polygone_Contour()->LPointsY), modeltest::valeurs(whole->LPointsY));
}

// ---- Hit test

TEST_F(OvalTest, CircleIsHitOnItsCurveAtItsCentreAndInsideOnlyWhenFilled)
{
    auto c = boite<Objet_Oval>(0, 0, 100, 100);
    EXPECT_TRUE(c->Clic_On(50, 1, 3)); // on the curve
    EXPECT_TRUE(c->Clic_On(51, 49, 3)); // at the centre
    EXPECT_FALSE(c->Clic_On(50, 20, 3)); // 20 inside the curve
    EXPECT_FALSE(c->Clic_On(2, 2, 3)); // a corner of the box, not selected

    c->isRempli = true;
    EXPECT_TRUE(c->Clic_On(50, 20, 3));
    c->isRempli = false;
    c->Rares_Ecrits().mObj_Texture = modeltest::zoneTexture({ 0, 10 }, { 0, 10 });
    EXPECT_TRUE(c->Clic_On(50, 20, 3));
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(OvalTest, SelectedOvalIsHitAtTheCornersOfItsBox)
{
    auto o = boite<Objet_Oval>(0, 0, 100, 50, 30);
    const QPointF corner = o->Sommet(2);
    EXPECT_FALSE(o->Clic_On(corner.x() - 2, corner.y() + 2, 3));
    o->isSelected = true;
    EXPECT_TRUE(o->Clic_On(corner.x() - 2, corner.y() + 2, 3));
    EXPECT_FALSE(o->Clic_On(corner.x() - 4, corner.y(), 3));
}

TEST_F(OvalTest, OvalWithoutOutlineIsNeverHit)
{
    auto source = boite<Objet_Oval>(0, 0, 100, 100);
    source->isRempli = true;
    auto copy = vk::Ref<Objet_Oval>::make();
    copy->Constructor(source);
    copy->isSelected = true;
    EXPECT_FALSE(copy->Polygone_Contour());
    EXPECT_FALSE(copy->Clic_On(50, 50, 3));
    EXPECT_FALSE(copy->Clic_On(0, 0, 3));
}

// ---- Circle test and rectangle selection

TEST_F(OvalTest, IsCircleWhenItsBoundsAreSquareWithinAThousandth)
{
    EXPECT_TRUE(boite<Objet_Oval>(0, 0, 100, 100.0009)->is_Circle());
    EXPECT_FALSE(boite<Objet_Oval>(0, 0, 100, 100.001)->is_Circle());
    EXPECT_TRUE(boite<Objet_Oval>(0, 0, 100, 100, 37)->is_Circle());
}

TEST_F(OvalTest, TurnedOvalIsSelectedByTheBoundsOfItsEllipse)
{
    // 100 x 40 about (50, 20) turned by 45 degrees: the box reaches 49.5 from the centre along
    // x and y, the ellipse about 38.1.
    auto selection = boite<Objet_Rect>(50 - 45, 20 - 45, 50 + 45, 20 + 45);
    auto turned = boite<Objet_Oval>(0, 0, 100, 40, 45);
    EXPECT_TRUE(turned->is_In_Rect(selection));
    auto small = boite<Objet_Rect>(50 - 37, 20 - 37, 50 + 37, 20 + 37);
    EXPECT_FALSE(turned->is_In_Rect(small));

    // Unturned, both corners of the box must be inside.
    auto flat = boite<Objet_Oval>(10, 10, 90, 30);
    EXPECT_TRUE(flat->is_In_Rect(boite<Objet_Rect>(10, 10, 90, 30)));
    EXPECT_FALSE(flat->is_In_Rect(boite<Objet_Rect>(11, 10, 90, 30)));
}

// ---- Measures

TEST_F(OvalTest, PerimeterAndArea)
{
    const struct {
        double w, h, angle, s, perimetre, surface;
    } cases[] = {
        { 4, 2, 0, 1, 9.6884480932, 2 * Pi },
        { 2, 4, 0, 1, 9.6884480932, 2 * Pi },
        { 4, 2, 0, 2, 2 * 9.6884480932, 8 * Pi },
        { 20, 10, 30, 1, 48.442240466, 50 * Pi },
        { 30, 30, 0, 1, 30 * Pi, 225 * Pi },
        { 0, 10, 0, 1, 0, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        auto o = boite<Objet_Oval>(5, 5, 5 + c.w, 5 + c.h, c.angle);
        EXPECT_NEAR(o->Perimetre_Objet(c.s), c.perimetre, 5e-9);
        EXPECT_NEAR(o->Surface_Objet(c.s), c.surface, 1e-9);
    }
}

} // namespace
