/*
 * Two points count as equal when their distance is strictly below 0.01 divided by the zoom, read
 * from the front drawing or a context handed in; rotation rewrites the point lists in place.
 */
#include "geometry/core/Geometrie_Points.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "support/TestDrawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

class GeometriePoints : public testing::Test {
protected:
    // The current drawing is a global that outlives a test.
    void TearDown() override { Module1::Dessin_Courant = nullptr; }
};

TEST_F(GeometriePoints, PointsEgalFollowsTheFrontZoom)
{
    Module1::Dessin_Courant = nullptr;
    EXPECT_TRUE(Geometrie::Points_egal(1, 1, 1.009, 1));
    EXPECT_FALSE(Geometrie::Points_egal(0, 0, 0.01, 0)); // exactly at the tolerance
    // Each offset is below 0.01, but the distance is about 0.0113.
    EXPECT_FALSE(Geometrie::Points_egal(0, 0, 0.008, 0.008));

    const vktest::DrawingGlobals drawingGlobals;
    auto window = vktest::newDrawing();
    window->Coef_Zoom = 2;
    EXPECT_TRUE(Geometrie::Points_egal(0, 0, 0.0049, 0));
    EXPECT_FALSE(Geometrie::Points_egal(0, 0, 0.005, 0)); // exactly at 0.01 / 2
    EXPECT_FALSE(Geometrie::Points_egal(0, 0, 0.006, 0));
    // A window not sized yet has no zoom: the plain tolerance applies.
    window->Coef_Zoom = 0;
    EXPECT_TRUE(Geometrie::Points_egal(0, 0, 0.009, 0));
}

// A context handed in is the one read, whatever window is in front.
TEST_F(GeometriePoints, PointsEgalReadsTheContextHandedIn)
{
    const vktest::DrawingGlobals drawingGlobals;
    auto window = vktest::newDrawing();
    window->Coef_Zoom = 2;
    Contexte_Dessin contexte;
    contexte.ouvert = true;
    contexte.coefZoom = 10;
    // Zoom 10 gives a tolerance of 0.001; the window's zoom of 2 would give 0.005 and accept
    // 0.0011 too.
    EXPECT_TRUE(Geometrie::Points_egal(0, 0, 0.0009, 0, contexte));
    EXPECT_FALSE(Geometrie::Points_egal(0, 0, 0.0011, 0, contexte));
    contexte.ouvert = false;
    // Once not open, the context's zoom of 10 is ignored and the plain 0.01 applies.
    EXPECT_TRUE(Geometrie::Points_egal(0, 0, 0.009, 0, contexte));
}

TEST_F(GeometriePoints, TournePointsTurnsEveryPoint)
{
    vk::Array<double> X { 12, 10, 10 };
    vk::Array<double> Y { 5, 7, 5 };
    // A quarter turn takes an offset (dx, dy) to (-dy, dx): (2, 0) becomes (0, 2), hence (10, 7).
    Geometrie::Tourne_Points(X, Y, 10, 5, 3.141592653589793 / 2);
    EXPECT_NEAR(X(0), 10, 1e-12);
    EXPECT_NEAR(Y(0), 7, 1e-12);
    EXPECT_NEAR(X(1), 8, 1e-12);
    EXPECT_NEAR(Y(1), 5, 1e-12);
    EXPECT_NEAR(X(2), 10, 1e-12); // the centre stays
    EXPECT_NEAR(Y(2), 5, 1e-12);
}

} // namespace
