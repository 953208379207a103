// The ELLIPSE reader and its block twin.

#include "DXF_EntityTestSupport.h"

#include <cmath>

using namespace DXF_Module;
using namespace dxftest;

namespace {

class DxfEllipse : public EntityReaderTest {
protected:
    // Every point of the object lies on the ellipse (x - cx)^2 / a^2 + (y - cy)^2 / b^2 = 1.
    static void expectOnEllipse(const Objet_Dessin& o, double a, double b, const char* where)
    {
        for (int64_t i = 0; i <= o.LPointsX.LastIndex(); ++i) {
            const double x = o.LPointsX(i) / a;
            const double y = o.LPointsY(i) / b;
            EXPECT_NEAR(x * x + y * y, 1.0, 1e-9) << where << " point " << i;
        }
    }
};

constexpr double Eps = 1e-9;

} // namespace

TEST_F(DxfEllipse, NearCirclesBecomeOvalsOrArcs)
{
    const std::vector<TwinCase> cases = {
        { "whole", "8/0 10/100 20/50 11/30 21/0 40/1",
            { { Kind::Oval, { 70, 130 }, { -80, -20 }, 3, 0.01, 0 } },
            { { Kind::Oval, { 100, 30 }, { 50, 30 }, 7, 0.01, 0 } } },
        // Only the exact pair that files write is whole.
        { "a full turn written in full", "10/100 20/50 11/30 21/0 40/1 42/6.283185307179586",
            { { Kind::Arc, { 100, 30, -360 }, { -50, 360, 30 } } }, { { Kind::Arc, {}, {} } }, 1e-6 },
        { "quarter", "10/5 20/5 11/2 21/0 40/1 41/0 42/1.5707963267948966",
            { { Kind::Arc, { 5, 2, -90 }, { -5, 360, 2 } } }, { { Kind::Arc, { 5, 2, 90 }, { 5, 0, 0 } } } },
        // Towards -z the parameter runs clockwise about the same centre and axis: the quarter
        // from the axis's end down to the minor axis below the centre, 270 to 360 degrees.
        { "quarter mirrored", "10/5 20/5 11/2 21/0 40/1 41/0 42/1.5707963267948966 230/-1",
            { { Kind::Arc, { 5, 2, -90 }, { -5, 90, 2 } } }, { { Kind::Arc, { 5, 2, 0 }, { 5, 270, 0 } } } },
        { "range through zero", "10/0 20/0 11/10 21/0 40/1 41/5.5 42/0.5",
            { { Kind::Arc, { 0, 10, -73.52113 }, { 0, 44.87328, 10 } } }, { { Kind::Arc, {}, {} } }, 1e-4 },
        { "no axis", "10/0 20/0 11/0 21/0 40/0.5", {}, {} },
        { "flat", "10/1 20/1 11/0 21/20", { { Kind::Oval, { -19, 21 }, { -1, -1 } } },
            { { Kind::Oval, { 1, 20 }, { 1, 0 } } } },
    };
    expectTwins(cases, Read_DXF_Ellipse, Read_DXF_Block_Ellipse);
}

TEST_F(DxfEllipse, WholeEllipsesAreTurnedOvalsAndPartsAreFlattened)
{
    // A whole ellipse is an oval about its centre, turned to its major axis by at most 45 degrees
    // either way: the box is wide or tall as the axis lies nearer across or up. The file's y axis
    // points up: an axis at 30 degrees in the file is one at -30 in the drawing.
    struct Case {
        QByteArray groups;
        double halfWidth, halfHeight, angle;
    };
    const double c30 = 20 * std::cos(30 / 57.29577951308232), s30 = 20 * std::sin(30 / 57.29577951308232);
    const Case cases[] = {
        { "10/0 20/0 11/20 21/0 40/0.5", 20, 10, 0 },
        { "10/0 20/0 11/0 21/20 40/0.5", 10, 20, 0 },
        { "10/0 20/0 11/0 21/-20 40/0.5", 10, 20, 0 },
        { QStringLiteral("10/0 20/0 11/%1 21/%2 40/0.5").arg(c30, 0, 'g', 17).arg(s30, 0, 'g', 17).toLatin1(),
            20, 10, -30 },
        { QStringLiteral("10/0 20/0 11/%1 21/%2 40/0.5").arg(s30, 0, 'g', 17).arg(c30, 0, 'g', 17).toLatin1(),
            10, 20, 30 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.groups.constData());
        clearObjects();
        const QByteArray compact = c.groups + " 0/ENDSEC";
        DXF_Stream stream { pairs(compact.constData()) };
        EXPECT_EQ(Read_DXF_Ellipse(stream), QStringLiteral("ENDSEC"));
        ASSERT_EQ(drawn().size(), 1u);
        const auto& oval = *drawn().at(0);
        ASSERT_TRUE(isKind(oval, Kind::Oval));
        EXPECT_NEAR(oval.LPointsX(0), -c.halfWidth, Eps);
        EXPECT_NEAR(oval.LPointsY(0), -c.halfHeight, Eps);
        EXPECT_NEAR(oval.LPointsX(1), c.halfWidth, Eps);
        EXPECT_NEAR(oval.LPointsY(1), c.halfHeight, Eps);
        EXPECT_NEAR(static_cast<const Objet_Oval&>(oval).angle, c.angle, 1e-9);
        EXPECT_EQ(oval.CLine, 3);
        EXPECT_EQ(oval.Num_Layer, 0);
    }

    // The half with positive file y runs below the axis in the drawing.
    clearObjects();
    DXF_Stream half { pairs("10/0 20/0 11/20 21/0 40/0.5 41/0 42/3.141592653589793 0/ENDSEC") };
    Read_DXF_Ellipse(half);
    const auto open = drawn().at(0);
    expectOnEllipse(*open, 20, 10, "half");
    const int64_t last = open->LPointsX.LastIndex();
    EXPECT_NEAR(open->LPointsX(0), 20, Eps);
    EXPECT_NEAR(open->LPointsX(last), -20, Eps);
    EXPECT_NEAR(open->LPointsY(last), 0, 1e-6);
    for (int64_t i = 1; i < last; ++i)
        EXPECT_LT(open->LPointsY(i), 0) << i;

    // In a block the whole ellipse is flattened, turned to the major axis: the file's axis end
    // (0, 20) stays (0, 20) there.
    const QByteArray upright = pairs("10/0 20/0 11/0 21/20 40/0.5 0/ENDSEC");
    DXF_Stream inBlockStream { upright };
    Read_DXF_Block_Ellipse(inBlockStream, 0);
    ASSERT_EQ(inBlock().size(), 1u);
    ASSERT_TRUE(isKind(*inBlock()[0], Kind::Polygon));
    expectOnEllipse(*inBlock()[0], 10, 20, "upright in a block");
    EXPECT_NEAR(inBlock()[0]->LPointsY(0), 20, 1e-6);
    EXPECT_EQ(inBlock()[0]->Ech_Obj, 1.0);
}

TEST_F(DxfEllipse, AHugeRangeIsFlattenedOverOneTurn)
{
    DXF_Stream turns { pairs("10/0 20/0 11/20 21/0 40/0.5 41/0 42/1e9 0/ENDSEC") };
    Read_DXF_Ellipse(turns);
    ASSERT_EQ(drawn().size(), 1u);
    ASSERT_TRUE(isKind(*drawn()[0], Kind::Polygon));
    EXPECT_LT(drawn()[0]->LPointsX.Count(), 200);
}

// An ellipse whose outline lies beyond the range of numbers, though each of its numbers is
// finite, makes no object and is told in the closing message; one as large that stays within it
// comes in.
TEST_F(DxfEllipse, AnOutlineBeyondTheRangeOfNumbersMakesNoObject)
{
    const struct {
        const char* what;
        const char* groups;
        size_t made;
    } cases[] = {
        { "a turned axis of 1e300", "10/0 20/0 11/1e300 21/1e300 40/0.5 0/ENDSEC", 1 },
        { "a turned axis of 1e308 off a centre of 1e308", "10/1e308 20/0 11/1e308 21/1e308 40/0.5 0/ENDSEC",
            0 },
        { "a ratio of 1e300", "10/0 20/0 11/1e300 21/1e300 40/1e300 41/-1e300 42/1e300 0/ENDSEC", 0 },
        { "an axis of 1e300 along x", "10/0 20/0 11/1e300 21/0 40/0.5 0/ENDSEC", 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t before = drawn().size();
        DXF_Take_Problems();
        DXF_Stream stream { pairs(c.groups) };
        Read_DXF_Ellipse(stream);
        ASSERT_EQ(drawn().size() - before, c.made);
        for (size_t i = before; i < drawn().size(); ++i)
            EXPECT_TRUE(std::isfinite(drawn()[i]->Max_x) && std::isfinite(drawn()[i]->Max_y));
        EXPECT_EQ(DXF_Take_Problems().join(u'|').contains(QStringLiteral("not a number")), c.made == 0);
    }
}

// A ratio above 1 names the minor axis the longer one: the ellipse is that axis's, the other way
// round, through the same points (its quarter turn about the extrusion, 20 long, is the major
// axis), where it came in as a circle of the written axis.
TEST_F(DxfEllipse, ARatioAboveOneTakesTheOtherAxisAsTheMajorOne)
{
    // Whole: an upright oval 10 across and 20 up.
    DXF_Stream whole { pairs("10/0 20/0 11/10 21/0 40/2 0/ENDSEC") };
    Read_DXF_Ellipse(whole);
    ASSERT_EQ(drawn().size(), 1u);
    ASSERT_TRUE(isKind(*drawn()[0], Kind::Oval));
    EXPECT_NEAR(drawn()[0]->LPointsX(0), -10, Eps);
    EXPECT_NEAR(drawn()[0]->LPointsY(0), -20, Eps);
    EXPECT_NEAR(drawn()[0]->LPointsX(1), 10, Eps);
    EXPECT_NEAR(drawn()[0]->LPointsY(1), 20, Eps);
    EXPECT_NEAR(static_cast<const Objet_Oval&>(*drawn()[0]).angle, 0, Eps);

    // A quarter from the written axis's end (10, 0) counter-clockwise to the longer axis's end
    // (0, 20), above the centre in the file, below it in the drawing; towards -z the quarter runs
    // clockwise, to (0, -20). In a block the file's y is kept.
    const struct {
        const char* what;
        const char* groups;
        double yEnd; // in the file
    } arcs[] = {
        { "a quarter", "10/0 20/0 11/10 21/0 40/2 41/0 42/1.5707963267948966 0/ENDSEC", 20 },
        { "a quarter, mirrored", "10/0 20/0 11/10 21/0 40/2 41/0 42/1.5707963267948966 230/-1 0/ENDSEC", -20 },
    };
    for (const auto& c : arcs) {
        SCOPED_TRACE(c.what);
        for (const bool block : { false, true }) {
            clearObjects();
            DXF_Stream stream { pairs(c.groups) };
            if (block)
                Read_DXF_Block_Ellipse(stream, 0);
            else
                Read_DXF_Ellipse(stream);
            const auto made = block ? inBlock() : drawn();
            ASSERT_EQ(made.size(), 1u);
            ASSERT_TRUE(isKind(*made[0], Kind::Polygon));
            const Objet_Dessin& arc = *made[0];
            expectOnEllipse(arc, 10, 20, block ? "in a block" : "in the drawing");
            const double y = block ? 1 : -1; // the file's y as the target holds it
            const int64_t last = arc.LPointsX.LastIndex();
            const auto endsAt = [&](int64_t i, double x0, double y0) {
                EXPECT_NEAR(arc.LPointsX(i), x0, 1e-6) << i;
                EXPECT_NEAR(arc.LPointsY(i), y * y0, 1e-6) << i;
            };
            // The ends in either order: the drawing flattens the range the other way round.
            if (std::abs(arc.LPointsX(0) - 10) < 1e-6) {
                endsAt(0, 10, 0);
                endsAt(last, 0, c.yEnd);
            } else {
                endsAt(0, 0, c.yEnd);
                endsAt(last, 10, 0);
            }
            for (int64_t i = 1; i < last; ++i)
                EXPECT_GT(arc.LPointsY(i) * y * c.yEnd, 0) << i;
        }
    }
}
