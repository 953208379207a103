// Point tests against arcs, ovals and segments.

#include "geometry/containment/Geometrie_PointTests.h"

#include "geometry/core/Geometrie_State.h"
#include "model/arcs/Objet_Arc.h"
#include "model/arcs/Objet_Arc_TestSupport.h"
#include "model/segments/Objet_Line.h"
#include "model/boxes/Objet_Oval.h"
#include "platform/base/ErrorGuard.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using arctest::arc;

TEST(PointOnArc, CurveToleranceIsAbsoluteOnCirclesAndRelativeOnEllipses)
{
    const auto quarter = arc(0, 0, 10, 10, 0, 90);
    const double d = std::sqrt(0.5);
    struct Case {
        double x, y;
        bool on;
    } cases[] = {
        { 10.00009 * d, 10.00009 * d, true },
        { 10.0002 * d, 10.0002 * d, false },
        { 9.99991, 0.0, true }, // on the start radius's end, bounds included
        { 0.0, -10.0, false }, // on the full circle, outside the sweep
    };
    for (const Case& c : cases)
        EXPECT_EQ(Geometrie::Point_On_Arc(c.x, c.y, quarter), c.on) << c.x << ", " << c.y;

    // An ellipse 20 x 10: the gap is relative, (x / 20)² + (y / 10)² within 1e-4 of 1.
    const auto ellipse = arc(0, 0, 20, 10, 0, 360);
    EXPECT_TRUE(Geometrie::Point_On_Arc(20.0009, 0, ellipse));
    EXPECT_FALSE(Geometrie::Point_On_Arc(20.002, 0, ellipse));
}

TEST(PointOnArc, ZeroOrMissingRadiusIsNeverOnTheCurve)
{
    EXPECT_FALSE(Geometrie::Point_On_Arc(0, 0, arc(0, 0, 0, 5, 0, 360)));
    EXPECT_FALSE(Geometrie::Point_On_Arc(std::numeric_limits<double>::quiet_NaN(), 0, arc(0, 0, 10, 10, 0, 360)));
    // A nil arc is logged and answers false.
    EXPECT_FALSE(Geometrie::Point_On_Arc(10, 0, nullptr));
}

// Collects the tags of the errors that handlers report while it lives.
struct Journal {
    QStringList tags;
    Journal()
    {
        vk::setErrorReporter([this](const std::exception*, const QString& tag) { tags.append(tag); });
    }
    ~Journal() { vk::setErrorReporter({}); }
};

vk::Ref<Objet_Line> ligneSimple(double x0, double y0, double x1, double y1)
{
    auto l = vk::Ref<Objet_Line>::make();
    l->Constructor(nullptr);
    l->LPointsX = vk::Array<double> { x0, x1 };
    l->LPointsY = vk::Array<double> { y0, y1 };
    return l;
}

TEST(SegmentPoints, BoxAndFoot)
{
    EXPECT_TRUE(Geometrie::PointInSegmentBox(5, 0, 10, 0, 0, 3));
    EXPECT_TRUE(Geometrie::PointInSegmentBox(10, 3, 0, 0, 10, 3));
    EXPECT_FALSE(Geometrie::PointInSegmentBox(5, 3.0001, 0, 0, 10, 3));
    EXPECT_TRUE(Geometrie::PointInSegmentBox(2, 2, 2, 2, 2, 2));
    EXPECT_FALSE(Geometrie::PointInSegmentBox(2, 2.0000001, 2, 2, 2, 2));

    EXPECT_EQ(Geometrie::Projection_Point(7, 8, 0, 0, 0.00005, 10), QPointF(0, 8));
    EXPECT_EQ(Geometrie::Projection_Point(7, 8, 3, 3, 3, 3), QPointF(3, 8));
    EXPECT_EQ(Geometrie::Projection_Point(7, 8, 0, 2, 10, 2.00001), QPointF(7, 2));
    const QPointF foot = Geometrie::Projection_Point(0, 10, 0, 0, 10, 10);
    EXPECT_DOUBLE_EQ(foot.x(), 5);
    EXPECT_DOUBLE_EQ(foot.y(), 5);
}

TEST(SegmentPoints, NearerPointTakesTheSecondOnATie)
{
    Geometrie::PointPlusProche(0, 0, 3, 4, -4, 3); // both at distance 5
    EXPECT_EQ(QPointF(Geometrie::X_Inter1, Geometrie::Y_Inter1), QPointF(-4, 3));
    Geometrie::PointPlusProche(0, 0, 3, 4, 6, 0);
    EXPECT_EQ(QPointF(Geometrie::X_Inter1, Geometrie::Y_Inter1), QPointF(3, 4));
}

TEST(SegmentPoints, LineEndsAreExact)
{
    const auto l = ligneSimple(1.5, 2.5, 7.25, -3);
    EXPECT_TRUE(Geometrie::Point_Extremite_Ligne(1.5, 2.5, l));
    EXPECT_TRUE(Geometrie::Point_Extremite_Ligne(7.25, -3, l));
    EXPECT_FALSE(Geometrie::Point_Extremite_Ligne(std::nextafter(7.25, 8.0), -3, l));
    EXPECT_FALSE(Geometrie::Point_Extremite_Ligne(1.5, -3, l)); // one end's x, the other's y

    Journal journal;
    auto court = ligneSimple(0, 0, 1, 1);
    court->LPointsX = vk::Array<double> { 0 };
    EXPECT_FALSE(Geometrie::Point_Extremite_Ligne(5, 5, court));
    EXPECT_EQ(journal.tags, QStringList { "Geometrie:Point_Extremite_Ligne" });
}

TEST(PointInLine, StripCutByTheWidenedBox)
{
    const struct {
        const char* name;
        double x, y, x1, y1, x2, y2, tolerance;
        bool on;
    } cases[] = {
        // A tolerance of 0 keeps every point off a sloped ligneSimple, its own ends included ...
        { "sloped, tolerance 0, first end", 0, 0, 0, 0, 10, 5, 0, false },
        { "sloped, tolerance 0, middle", 5, 2.5, 0, 0, 10, 5, 0, false },
        // ... while a vertical one is its closed box.
        { "vertical, tolerance 0, end", 3, 10, 3, 0, 3, 10, 0, true },
        { "vertical, tolerance 0, beside", 3.00001, 5, 3, 0, 3, 10, 0, false },
        // A zero-length ligneSimple: the square around it, corners included.
        { "point, corner of the square", 1.1, 0.9, 1, 1, 1, 1, 0.1 + 1e-12, true },
        { "point, beyond the square", 1.11, 1, 1, 1, 1, 1, 0.1, false },
        // Horizontal: strictly within the tolerance across, up to it beyond an end.
        { "horizontal, at the tolerance across", 5, 0.5, 0, 0, 10, 0, 0.5, false },
        { "horizontal, just inside across", 5, 0.49, 0, 0, 10, 0, 0.5, true },
        { "horizontal, at the tolerance beyond the end", 10.5, 0, 0, 0, 10, 0, 0.5, true },
        { "horizontal, past it", 10.5001, 0, 0, 0, 10, 0, 0.5, false },
        { "horizontal, square corner beyond the end", 10.4, 0.4, 0, 0, 10, 0, 0.5, true },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Geometrie::Point_In_Line(c.x, c.y, c.x1, c.y1, c.x2, c.y2, c.tolerance), c.on) << c.name;
}

TEST(PointInLine, LineObjectGivesItsEnds)
{
    EXPECT_TRUE(Geometrie::Point_In_Line(5, 2.55, ligneSimple(0, 0, 10, 5), 0.1));
    EXPECT_FALSE(Geometrie::Point_In_Line(5, 3, ligneSimple(0, 0, 10, 5), 0.1));
    Journal journal;
    EXPECT_FALSE(Geometrie::Point_In_Line(0, 0, vk::Ref<Objet_Line>(), 0.1));
    EXPECT_EQ(journal.tags, QStringList { "Geometrie:Point_In_Line" });
}

TEST(PointInOval, TurnedEllipseWithARelativeTolerance)
{
    const struct {
        double x, y, angle;
        bool inside;
    } cases[] = {
        { 0, 9, 90, true },
        { 9, 0, 90, false },
        { 9, 0, 0, true },
        { 0, 9, 0, false },
        { 10, 0, 0, true }, // on the outline
        { std::sqrt(1.0000005) * 10, 0, 0, true }, // normalised distance 1.0000005
        { std::sqrt(1.000002) * 10, 0, 0, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Geometrie::Point_In_Oval(c.x, c.y, 0, 0, 10, 5, c.angle), c.inside)
            << c.x << ", " << c.y << " at " << c.angle;
    // A flat ellipse holds nothing, not even its centre.
    EXPECT_FALSE(Geometrie::Point_In_Oval(0, 0, 0, 0, 0, 5, 0));
    EXPECT_FALSE(Geometrie::Point_In_Oval(0, 0, 0, 0, 10, 0, 30));
}

TEST(PointInOval, OvalObjectIsTheEllipseOfItsBox)
{
    auto oval = vk::Ref<Objet_Oval>::make();
    oval->Constructor(nullptr);
    oval->LPointsX = vk::Array<double> { 0, 20 };
    oval->LPointsY = vk::Array<double> { 0, 10 };
    EXPECT_TRUE(Geometrie::Point_In_Oval(19.9, 5, oval)); // centre (10, 5), radii 10 and 5
    EXPECT_FALSE(Geometrie::Point_In_Oval(19.9, 6, oval));
    oval->angle = 90; // a quarter turn about its centre: 20 tall and 10 wide
    EXPECT_TRUE(Geometrie::Point_In_Oval(10, 14.9, oval));
    EXPECT_FALSE(Geometrie::Point_In_Oval(19.9, 5, oval));

    Journal journal;
    EXPECT_FALSE(Geometrie::Point_In_Oval(5, 5, arc(5, 5, 10, 10, 0, 360)));
    EXPECT_FALSE(Geometrie::Point_In_Oval(5, 5, ligneSimple(0, 0, 10, 10)));
    EXPECT_EQ(journal.tags, (QStringList { "Geometrie:Point_In_Oval", "Geometrie:Point_In_Oval" }));
}

TEST(PointInArc, SectorOfTheEllipse)
{
    // The centre has direction 0: inside only when the sector reaches it.
    EXPECT_TRUE(Geometrie::Point_In_Arc(0, 0, arc(0, 0, 10, 10, 0, 90)));
    EXPECT_TRUE(Geometrie::Point_In_Arc(0, 0, arc(0, 0, 10, 10, 30, -60)));
    EXPECT_FALSE(Geometrie::Point_In_Arc(0, 0, arc(0, 0, 10, 10, 30, 90)));
    // On the ellipse within the sweep; beyond it or outside the ellipse, not.
    const auto ellipse = arc(0, 0, 20, 10, 0, 90);
    EXPECT_TRUE(Geometrie::Point_In_Arc(0, 10, ellipse));
    EXPECT_TRUE(Geometrie::Point_In_Arc(20, 0, ellipse));
    EXPECT_FALSE(Geometrie::Point_In_Arc(20, -0.001, ellipse));
    EXPECT_FALSE(Geometrie::Point_In_Arc(12, 9, ellipse));
    // A sweep past a full turn wraps round once.
    EXPECT_TRUE(Geometrie::Point_In_Arc(5, 1, arc(0, 0, 10, 10, 300, 90)));
    EXPECT_FALSE(Geometrie::Point_In_Arc(1, 5, arc(0, 0, 10, 10, 300, 90)));
}

} // namespace
