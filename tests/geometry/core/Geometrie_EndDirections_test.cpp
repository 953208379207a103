// End directions of open objects, along which their arrow heads are laid.

#include "geometry/core/Geometrie_EndDirections.h"

#include "model/arcs/Objet_Arc.h"
#include "model/segments/Objet_Line.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Spline.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

namespace {

// Packs the arc's numbers into the two point lists the way Angle_Tangente reads them: slot 1 holds
// the x radius and the start angle, slot 2 the sweep and the y radius, angles in degrees. Slot 0
// stays at zero, so a case varies only in shape and angles.
vk::Ref<Objet_Arc> arc(double rx, double ry, double start, double sweep)
{
    auto a = vk::Ref<Objet_Arc>::make();
    a->Constructor(nullptr);
    a->LPointsX = vk::Array<double> { 0, rx, sweep };
    a->LPointsY = vk::Array<double> { 0, start, ry };
    return a;
}

TEST(AngleTangente, ArcsGiveTheTangentOrTheEndChord)
{
    // Both expected directions are in radians and point from the end into the arc. On a circle
    // they are the end's angle plus or minus a quarter turn, left unfolded: sweep -90 from 0 gives
    // -π/2 at the start. On an ellipse they follow a chord and fold into one turn. With radii 100
    // and 50, an eccentric step of 0.06 from (100, 0) gives π/2 + atan(2·tan 0.03) = 1.6307424.
    const struct {
        const char* name;
        double rx, ry, start, sweep;
        double atStart, atEnd, tolerance;
    } cases[] = {
        { "circle, positive sweep", 50, 50, 0, 90, 1.5707963267949, 90 / 57.29577951308232 - 1.5707963267949,
            1e-15 },
        { "circle, negative sweep", 50, 50, 0, -90, -1.5707963267949,
            -90 / 57.29577951308232 + 1.5707963267949, 1e-15 },
        { "circle, zero sweep counts as negative", 50, 50, 30, 0, 30 / 57.29577951308232 - 1.5707963267949,
            30 / 57.29577951308232 + 1.5707963267949, 1e-15 },
        { "radii 50.000009 make a circle", 50, 50.000009, 0, 90, 1.5707963267949,
            90 / 57.29577951308232 - 1.5707963267949, 1e-15 },
        { "ellipse", 100, 50, 0, 90, 1.6307424, 6.2681819, 1e-7 },
        { "ellipse backwards", 100, 50, 0, -90, 4.6524429, 0.0150034, 1e-7 },
        { "ellipse, zero sweep", 100, 50, 0, 0, 4.6524429, 1.6307424, 1e-7 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = arc(c.rx, c.ry, c.start, c.sweep);
        // The flag picks the end: true for the start, false for the far end.
        EXPECT_NEAR(Geometrie::Angle_Tangente(a, true), c.atStart, c.tolerance);
        EXPECT_NEAR(Geometrie::Angle_Tangente(a, false), c.atEnd, c.tolerance);
    }
    // The chord's step does not depend on the sweep: a one-degree arc starts as a quarter does.
    EXPECT_NEAR(Geometrie::Angle_Tangente(arc(100, 50, 0, 1), true), 1.6307424, 1e-7);
}

// The far end looks back along its last segment, so a line running along +x answers 0 at its start
// and π at its end. Exact comparison works because these axis directions come out as fixed values.
TEST(AngleTangente, SegmentsAndPolygonsUseTheirEndSegments)
{
    auto line = vk::Ref<Objet_Line>::make();
    line->LPointsX = vk::Array<double> { 0, 10 };
    line->LPointsY = vk::Array<double> { 0, 0 };
    EXPECT_EQ(Geometrie::Angle_Tangente(line, true), 0.0);
    EXPECT_EQ(Geometrie::Angle_Tangente(line, false), 3.141592653589793);

    auto polygon = vk::Ref<Objet_Polygon>::make();
    // The first two points coincide, which gives direction 0; the next segment would have given
    // π/4.
    polygon->LPointsX = vk::Array<double> { 0, 0, 10 };
    polygon->LPointsY = vk::Array<double> { 0, 0, 10 };
    EXPECT_EQ(Geometrie::Angle_Tangente(polygon, true), 0.0); // the zero-length segment is not skipped
    polygon->LPointsX = vk::Array<double> { 0, 10, 10 };
    polygon->LPointsY = vk::Array<double> { 0, 0, 10 };
    // From (10, 10) back to (10, 0) is straight up on screen, three quarters of a turn.
    EXPECT_EQ(Geometrie::Angle_Tangente(polygon, false), 4.7123889803847);
}

// A spline turns along its computed curve, not its defining points; boxes have no ends; a list
// too short for an end segment raises to the caller.
TEST(AngleTangente, SplinesUseTheirCurveBoxesAnswerZeroShortListsRaise)
{
    auto spline = vk::Ref<Objet_Spline>::make();
    spline->LPointsX = vk::Array<double> { 0, 10 };
    spline->LPointsY = vk::Array<double> { 0, 0 };
    // The curve leaves its first point downwards, a quarter turn, while the defining points would
    // give 0.
    spline->LocalPointsX = vk::Array<double> { 0, 0, 5 };
    spline->LocalPointsY = vk::Array<double> { 0, 10, 10 };
    EXPECT_EQ(Geometrie::Angle_Tangente(spline, true), 1.5707963267949);
    EXPECT_EQ(Geometrie::Angle_Tangente(spline, false), 3.141592653589793);

    auto rect = vk::Ref<Objet_Rect>::make();
    // The diagonal of these corners would be π/4, so the zero comes from the kind of object, not
    // from its points.
    rect->LPointsX = vk::Array<double> { 0, 10 };
    rect->LPointsY = vk::Array<double> { 0, 10 };
    EXPECT_EQ(Geometrie::Angle_Tangente(rect, true), 0.0);
    EXPECT_EQ(Geometrie::Angle_Tangente(rect, false), 0.0);

    auto point = vk::Ref<Objet_Polygon>::make();
    point->LPointsX = vk::Array<double> { 5 };
    point->LPointsY = vk::Array<double> { 5 };
    EXPECT_THROW(Geometrie::Angle_Tangente(point, true), vk::OutOfBoundsException);
    EXPECT_THROW(Geometrie::Angle_Tangente(point, false), vk::OutOfBoundsException);
    // The two defining points remain, so the throw also shows that an empty curve does not fall
    // back on them.
    spline->LocalPointsX.RemoveAll();
    spline->LocalPointsY.RemoveAll();
    EXPECT_THROW(Geometrie::Angle_Tangente(spline, false), vk::OutOfBoundsException);
}

} // namespace
