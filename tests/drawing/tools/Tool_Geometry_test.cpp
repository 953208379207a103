// The pure geometry of the drawing tools: the constrained displacement of a Shift drag, the
// thinning of a freehand stroke and the removal of repeated points.

#include "drawing/tools/Tool_Geometry.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>

// The displacement held to the nearest constraint direction, finite in every direction.
TEST(ToolGeometry, TheConstrainedDisplacementFollowsTheNearestDirection)
{
    const vk::Array<double> square { 0.0, 90.0 };
    const vk::Array<double> flat { 0.0 };
    const vk::Array<double> four { 0.0, 45.0, 90.0, 135.0 };
    const struct {
        const vk::Array<double>* angles;
        double rx, ry;
        double cx, cy;
    } cases[] = {
        { &square, 10, 3, 10, 0 },
        { &square, 3, 10, 0, 10 },
        { &square, 10, 10, 10, 10 }, // the right diagonal: angle 0 wins the tie, nothing held
        // The left diagonals: 180 wins the tie; its tangent would blow the displacement up.
        { &square, -10, 10, -10, 10 },
        { &square, -10, -10, -10, -10 },
        { &square, -10, -3, -10, 0 },
        { &square, -3, -10, 0, -10 },
        { &flat, -10, 3, -10, 0 }, // mostly left: the opposite direction, horizontal
        { &flat, 3, 10, 3, 10 }, // mostly vertical: no direction carries it, left as it is
        { &flat, -3, 10, -3, 10 },
        { &four, 10, 9, 10, 10 }, // 45 degrees
        { &four, -9, 10, -10, 10 }, // 135 degrees
        { &four, 0, 0, 0, 0 },
    };
    for (const auto& c : cases) {
        const QPointF d = Outils::Deplacement_Contraint(c.rx, c.ry, *c.angles);
        EXPECT_NEAR(d.x(), c.cx, 1e-9) << c.rx << "," << c.ry;
        EXPECT_NEAR(d.y(), c.cy, 1e-9) << c.rx << "," << c.ry;
    }
    EXPECT_EQ(Outils::Deplacement_Contraint(4, 7, vk::Array<double>()), QPointF(4, 7));
}

// The tolerance looks the same on screen between zooms 1/√2 and 10 and is held to 0.1 .. 20.
TEST(ToolGeometry, TheThinningToleranceFollowsTheZoom)
{
    EXPECT_DOUBLE_EQ(Outils::Tolerance_Trait(1), 10);
    EXPECT_DOUBLE_EQ(Outils::Tolerance_Trait(4), 0.625);
    EXPECT_DOUBLE_EQ(Outils::Tolerance_Trait(0.5), 20);
    EXPECT_DOUBLE_EQ(Outils::Tolerance_Trait(20), 0.1);
}

namespace {

QString joined(const vk::Array<double>& x, const vk::Array<double>& y)
{
    QStringList points;
    for (int64_t i = 0; i <= x.LastIndex(); ++i)
        points << QStringLiteral("%1,%2").arg(x(i)).arg(y(i));
    return points.join(u' ');
}

QString thinned(vk::Array<double> x, vk::Array<double> y, double tolerance = 10)
{
    Outils::Amincit_Trait(x, y, tolerance);
    return joined(x, y);
}

QString withoutRepeats(vk::Array<double> x, vk::Array<double> y)
{
    Outils::Retire_Points_Repetes(x, y);
    EXPECT_EQ(x.LastIndex(), y.LastIndex());
    return joined(x, y);
}

} // namespace

// An interior point goes when its triangle with its neighbours is flatter than the tolerance;
// each is tested against the nearest kept point after it, and the ends always stay.
TEST(ToolGeometry, ThinningDropsTheFlatPoints)
{
    EXPECT_EQ(thinned({ 0, 4, 8 }, { 0, 1, 0 }), QStringLiteral("0,0 8,0")); // c = 8
    EXPECT_EQ(thinned({ 0, 4, 8 }, { 0, 2, 0 }), QStringLiteral("0,0 4,2 8,0")); // c = 16
    EXPECT_EQ(thinned({ 0, 4, 8 }, { 0, 1.25, 0 }), QStringLiteral("0,0 4,1.25 8,0")); // c = 10 stays
    EXPECT_EQ(thinned({ 0, 10, 20, 30, 40 }, { 0, 0, 0, 0, 0 }), QStringLiteral("0,0 40,0"));
    EXPECT_EQ(thinned({ 0, 10, 20, 20, 20 }, { 0, 0, 0, 10, 20 }), QStringLiteral("0,0 20,0 20,20"));
    EXPECT_EQ(thinned({ 0, 5 }, { 0, 5 }), QStringLiteral("0,0 5,5"));
    EXPECT_EQ(thinned({ 3 }, { 4 }), QStringLiteral("3,4"));
}

// The thinned lists are the object's own lists: holders of them see the change.
TEST(ToolGeometry, ThinningKeepsTheListsIdentity)
{
    vk::Array<double> x { 0, 10, 20 };
    vk::Array<double> y { 0, 0, 0 };
    const vk::Array<double> holder = x;
    Outils::Amincit_Trait(x, y, 10);
    EXPECT_EQ(holder.LastIndex(), 1);
}

// A point equal to the one before it goes, a run of them keeping its first; equal points apart
// from each other stay, the closing point of an outline too.
TEST(ToolGeometry, RepeatedPointsGo)
{
    EXPECT_EQ(withoutRepeats({ 0, 0, 5, 5, 5, 0 }, { 0, 0, 5, 5, 5, 0 }), QStringLiteral("0,0 5,5 0,0"));
    EXPECT_EQ(withoutRepeats({ 1, 1, 1 }, { 2, 2, 2 }), QStringLiteral("1,2"));
    EXPECT_EQ(withoutRepeats({ 0, 5, 5, 0 }, { 0, 0, 0, 0 }), QStringLiteral("0,0 5,0 0,0"));
    EXPECT_EQ(withoutRepeats({ 0, 0, 0 }, { 0, 1, 1 }), QStringLiteral("0,0 0,1")); // same x, y apart
    EXPECT_EQ(withoutRepeats({}, {}), QString()); // an empty outline stays empty
}
