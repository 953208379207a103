// The rotation tool's geometry, without a window: the move that carries the centre of the
// selection's frame about the pivot, and the angle of the gauge arc.

#include "drawing/construction/Rotation_Construction.h"

#include <gtest/gtest.h>

#include <QPointF>

#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

TEST(RotationConstruction, TheFramesCentreIsCarriedAboutThePivot)
{
    struct Case {
        const char* what;
        QPointF pivot;
        QPointF centre;
        double theta;
        QPointF carried;
    };
    // y grows downwards: a quarter turn takes +x to +y, clockwise on the screen.
    const Case cases[] = {
        { "no turn: no move", { 3, 4 }, { 10, 0 }, 0, { 10, 0 } },
        { "a quarter turn about the origin", { 0, 0 }, { 10, 0 }, Pi / 2, { 0, 10 } },
        { "a negative quarter turn", { 0, 0 }, { 10, 0 }, -Pi / 2, { 0, -10 } },
        { "a half turn about another point", { 5, 5 }, { 10, 5 }, Pi, { 0, 5 } },
        { "a whole turn comes back", { -2, 7 }, { 4, -1 }, 2 * Pi, { 4, -1 } },
        { "about the centre itself: no move", { 6, 6 }, { 6, 6 }, 1.2, { 6, 6 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Rotation_Outil::Rotation_Ensemble r
            = Rotation_Outil::Construit_Rotation(c.pivot, c.centre, c.theta);
        EXPECT_NEAR(r.Centre.x(), c.carried.x(), 1e-9);
        EXPECT_NEAR(r.Centre.y(), c.carried.y(), 1e-9);
        // The move is what takes the centre to its new place.
        EXPECT_NEAR(r.Deplacement.x(), c.carried.x() - c.centre.x(), 1e-9);
        EXPECT_NEAR(r.Deplacement.y(), c.carried.y() - c.centre.y(), 1e-9);
    }
}

TEST(RotationConstruction, TheGaugeTurnsByItsSweep)
{
    EXPECT_NEAR(Rotation_Outil::Angle_Jauge(90), Pi / 2, 1e-12);
    EXPECT_NEAR(Rotation_Outil::Angle_Jauge(-180), -Pi, 1e-12);
    EXPECT_EQ(Rotation_Outil::Angle_Jauge(0), 0.0);
}

} // namespace
