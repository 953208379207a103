// The rounded rectangle: copy, outline, hit tests, corner handle, snaps, measures and scaling.

#include "model/boxes/Objet_RRect.h"

#include "common/Module1_Colors.h"
#include "geometry/core/Geometrie_Conversions.h"
#include "model/ModelTestSupport.h"
#include "model/boxes/Objet_Boites_TestSupport.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/boxes/Objet_Rect.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"
#include "TestSupport.h"

#include <QRectF>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using vktest::boite;
using boitestest::curseur;

using vktest::Pi;

vk::Ref<Objet_RRect> arrondi(
    double x0, double y0, double x1, double y1, double d1, double d2, double angle = 0)
{
    auto r = vk::Ref<Objet_RRect>::make();
    r->Constructor(nullptr);
    r->LPointsX = vk::Array<double> { x0, x1 };
    r->LPointsY = vk::Array<double> { y0, y1 };
    r->Diam1 = d1;
    r->Diam2 = d2;
    r->angle = angle;
    r->Min_Max();
    return r;
}

class RRectTest : public modeltest::ObjetTest {
protected:
    void SetUp() override
    {
        ObjetTest::SetUp();
        curseur(-1000.0, -1000.0);
    }
};

// ---- Copy and outline

TEST_F(RRectTest, CopyTakesTheDiametersAndMakesItsOwnOutlineLater)
{
    auto source = arrondi(0, 0, 100, 60, 40, 20, 15);
    auto copy = vk::Ref<Objet_RRect>::make();
    copy->Constructor(source);
    EXPECT_EQ(copy->Diam1, 40);
    EXPECT_EQ(copy->Diam2, 20);
    EXPECT_EQ(copy->angle, 15);
    EXPECT_FALSE(copy->mPolygon);
    copy->Min_Max();
    ASSERT_TRUE(copy->mPolygon);
    EXPECT_NE(copy->mPolygon.get(), source->mPolygon.get());
}

TEST_F(RRectTest, OutlineFollowsTheSidesAndTheCornerEllipses)
{
    auto r = arrondi(10, 20, 110, 80, 40, 20);
    const Objet_Polygon& p = *r->mPolygon;
    const int64_t n = p.LPointsX.LastIndex();
    // From the start of the top side, closed exactly on it.
    EXPECT_EQ(QPointF(p.LPointsX(0), p.LPointsY(0)), QPointF(30, 20));
    EXPECT_EQ(QPointF(p.LPointsX(n), p.LPointsY(n)), QPointF(30, 20));
    // The box's own bounds; every point on a side or on the ellipse of its corner.
    EXPECT_EQ(QRectF(QPointF(p.Min_x, p.Min_y), QPointF(p.Max_x, p.Max_y)), QRectF(10, 20, 100, 60));
    for (int64_t i = 0; i <= n; ++i) {
        const double x = p.LPointsX(i);
        const double y = p.LPointsY(i);
        const double cx = std::clamp(x, 30.0, 90.0);
        const double cy = std::clamp(y, 30.0, 70.0);
        const double u = (x - cx) / 20.0;
        const double v = (y - cy) / 10.0;
        if (x == cx || y == cy)
            EXPECT_TRUE(x == 10 || x == 110 || y == 20 || y == 80) << i;
        else
            EXPECT_NEAR(u * u + v * v, 1.0, 1e-12) << i;
    }
    EXPECT_FALSE(p.isSelected);
}

TEST_F(RRectTest, OutlineLimitsTheDiametersToTheSidesAndKeepsTheStoredOnes)
{
    auto r = arrondi(0, 0, 10, 10, 100, 100);
    EXPECT_EQ(r->Diam1, 100);
    EXPECT_EQ(r->Diam2, 100);
    // A circle of diameter 10.
    const Objet_Polygon& p = *r->mPolygon;
    for (int64_t i = 0; i <= p.LPointsX.LastIndex(); ++i)
        EXPECT_NEAR(std::hypot(p.LPointsX(i) - 5, p.LPointsY(i) - 5), 5.0, 1e-12) << i;
}

// The outline is the converter's ring of 149 points, square corners included, made with each
// diameter limited to its side (and to 0 from below); the stored diameters stay. An outline the
// drawing has to build first is made the same way.
TEST_F(RRectTest, OutlineIsTheConvertersRingWithTheDiametersLimitedToTheSides)
{
    const struct {
        double d1, d2, limite1, limite2;
    } cases[] = {
        { 40, 20, 40, 20 },
        { 0, 0, 0, 0 },
        { 100, 100, 100, 60 },
        { 300, -4, 100, 0 },
    };
    Module1::SetPalStandart(); // the drawing's colours
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d1 << ", " << c.d2);
        auto r = arrondi(10, 20, 110, 80, c.d1, c.d2, 30);
        auto limite = arrondi(10, 20, 110, 80, c.limite1, c.limite2, 30);
        const auto ring = Geometrie::DoConvertRRectToPolygon(limite);
        ASSERT_TRUE(r->mPolygon);
        ASSERT_EQ(r->mPolygon->LPointsX.Count(), 149);
        EXPECT_EQ(modeltest::valeurs(r->mPolygon->LPointsX), modeltest::valeurs(ring->LPointsX));
        EXPECT_EQ(modeltest::valeurs(r->mPolygon->LPointsY), modeltest::valeurs(ring->LPointsY));
        EXPECT_EQ(r->Diam1, c.d1);
        EXPECT_EQ(r->Diam2, c.d2);

        auto copy = vk::Ref<Objet_RRect>::make();
        copy->Constructor(r);
        vk::Picture scratch(20, 20);
        copy->Dessine(scratch.Graphics(), 0, 0, 1.0, true);
        ASSERT_TRUE(copy->mPolygon);
        EXPECT_EQ(modeltest::valeurs(copy->mPolygon->LPointsX), modeltest::valeurs(ring->LPointsX));
        EXPECT_FALSE(copy->mPolygon->isSelected);
        EXPECT_EQ(copy->Diam1, c.d1);
    }
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

TEST_F(RRectTest, TurnedOutlineTurnsAboutTheCentre)
{
    auto r = arrondi(0, 0, 100, 60, 40, 20, 90);
    const Objet_Polygon& p = *r->mPolygon;
    // A quarter turn about (50, 30): 60 wide and 100 high.
    EXPECT_NEAR(p.Min_x, 20, 1e-9);
    EXPECT_NEAR(p.Max_x, 80, 1e-9);
    EXPECT_NEAR(p.Min_y, -20, 1e-9);
    EXPECT_NEAR(p.Max_y, 80, 1e-9);
}

// ---- Hit tests and handle

TEST_F(RRectTest, CornerArcCentresAreHitAndBoxCornersOnlyWhenSelected)
{
    auto r = arrondi(0, 0, 100, 60, 40, 20);
    EXPECT_TRUE(r->Clic_On(100, 30, 3)); // the right side
    EXPECT_TRUE(r->Clic_On(51, 31, 3)); // the centre
    EXPECT_TRUE(r->Clic_On(21, 9, 3)); // the arc centre of corner 0
    EXPECT_TRUE(r->Clic_On(80, 50, 3)); // that of corner 2
    EXPECT_FALSE(r->Clic_On(35, 40, 3)); // inside, unfilled
    EXPECT_FALSE(r->Clic_On(1, 1, 3)); // a box corner outside the rounded outline
    r->isSelected = true;
    EXPECT_TRUE(r->Clic_On(1, 1, 3));
    r->isRempli = true;
    EXPECT_TRUE(r->Clic_On(35, 40, 3));
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(RRectTest, CornerHandleIsGrabbedAsTwoTwoAndNotOfferedWhileDragged)
{
    auto r = arrondi(0, 0, 100, 60, 40, 20, 30);
    const QPointF handle = r->Position_Poignee_Diametre();
    // Corner 0 plus half the diameters along the turned axes.
    const double t = 30 / 57.29577951308232;
    EXPECT_NEAR(handle.x(), r->LocalPointsX()(0) + 20 * std::cos(t) - 10 * std::sin(t), 1e-9);
    EXPECT_NEAR(handle.y(), r->LocalPointsY()(0) + 10 * std::cos(t) + 20 * std::sin(t), 1e-9);

    EXPECT_TRUE(r->Clic_On_Poignees(handle.x() + 1, handle.y() - 1, 2));
    EXPECT_TRUE(r->isModif);
    EXPECT_EQ(r->HandleX(), 2);
    EXPECT_EQ(r->HandleY(), 2);

    curseur(handle.x() + 0.1, handle.y());
    EXPECT_FALSE(r->Extremite_Near(1));
    EXPECT_FALSE(r->Clic_On_Poignees(50, 30, 2));
    EXPECT_FALSE(r->isModif);
    EXPECT_TRUE(r->Extremite_Near(1));
    EXPECT_NEAR(Geometrie::X_Curseur, handle.x(), 1e-12);
}

TEST_F(RRectTest, CentreSnapTriesTheCentreBeforeTheArcCentres)
{
    auto r = arrondi(0, 0, 10, 4, 8, 2); // centre (5, 2), arc centres (4, 1), (6, 1), (6, 3), (4, 3)
    curseur(4.3, 1.3); // 0.98 from the centre, 0.18 from (4, 1), squared
    EXPECT_TRUE(r->Center_Near(1.0));
    EXPECT_EQ(boitestest::curseur(), QPointF(5, 2));
    curseur(4.3, 1.3);
    EXPECT_TRUE(r->Center_Near(0.5));
    EXPECT_EQ(boitestest::curseur(), QPointF(4, 1));
}

// ---- Measures

TEST_F(RRectTest, PerimeterAndAreaWithTheDiametersLimitedToTheSides)
{
    const struct {
        double w, h, d1, d2, angle, s, perimetre, surface;
    } cases[] = {
        { 100, 60, 40, 20, 0, 1, 296.884480932, 5828.318530718 },
        { 100, 60, 20, 40, 0, 1, 296.884480932, 5828.318530718 },
        { 100, 60, 40, 20, 90, 1, 296.884480932, 5828.318530718 },
        { 100, 60, 40, 20, 0, 2, 2 * 296.884480932, 4 * 5828.318530718 },
        { 100, 60, 0, 20, 0, 1, 280, 6000 },
        { 100, 60, 0, 0, 0, 1, 320, 6000 },
        { 100, 60, 20, 20, 0, 1, 240 + 20 * Pi, 6000 - 400 + 100 * Pi },
        // Diameters beyond the sides count as the sides: a circle of diameter 10.
        { 10, 10, 100, 100, 0, 1, 10 * Pi, 25 * Pi },
        { 10, 10, -4, 6, 0, 1, 40 - 12, 100 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " d " << c.d1 << ", " << c.d2);
        auto r = arrondi(7, -3, 7 + c.w, -3 + c.h, c.d1, c.d2, c.angle);
        EXPECT_NEAR(r->Perimetre_Objet(c.s), c.perimetre, 1e-8);
        EXPECT_NEAR(r->Surface_Objet(c.s), c.surface, 1e-8);
    }
}

// ---- Scaling

TEST_F(RRectTest, ScaleRebuildsTheOutlineWithTheScaledDiameters)
{
    auto r = arrondi(10, 10, 110, 70, 40, 20);
    r->Scale(2, 3, false, false);
    EXPECT_EQ(r->Diam1, 80);
    EXPECT_EQ(r->Diam2, 60);
    const Objet_Polygon& p = *r->mPolygon;
    EXPECT_EQ(QPointF(p.LPointsX(0), p.LPointsY(0)), QPointF(20 + 40, 30));
    EXPECT_EQ(QRectF(QPointF(p.Min_x, p.Min_y), QPointF(p.Max_x, p.Max_y)), QRectF(20, 30, 200, 180));

    // A mirroring factor turns the box over; its corners stay rounded.
    r->Scale(-1, 1, false, false);
    EXPECT_EQ(r->Diam1, 80);
    EXPECT_EQ(QPointF(r->mPolygon->LPointsX(0), r->mPolygon->LPointsY(0)), QPointF(-220 + 40, 30));
    EXPECT_TRUE(tags.isEmpty());
}

} // namespace
