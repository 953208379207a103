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
        { "quarter mirrored", "10/5 20/5 11/2 21/0 40/1 41/0 42/1.5707963267948966 230/-1",
            { { Kind::Arc, { 5, 2, 90 }, { -5, 180, 2 } } }, { { Kind::Arc, { 5, 2, 180 }, { 5, 90, 0 } } } },
        { "range through zero", "10/0 20/0 11/10 21/0 40/1 41/5.5 42/0.5",
            { { Kind::Arc, { 0, 10, -73.52113 }, { 0, 44.87328, 10 } } }, { { Kind::Arc, {}, {} } }, 1e-4 },
        { "no axis", "10/0 20/0 11/0 21/0 40/0.5", {}, {} },
        { "flat", "10/1 20/1 11/0 21/20", { { Kind::Oval, { -19, 21 }, { -1, -1 } } },
            { { Kind::Oval, { 1, 20 }, { 1, 0 } } } },
    };
    expectTwins(cases, Read_DXF_Ellipse, Read_DXF_Block_Ellipse);
}

TEST_F(DxfEllipse, OtherEllipsesAreFlattenedInTheOvalsPlace)
{
    const int64_t before = w->Dim_Liste;
    DXF_Stream stream { pairs("10/0 20/0 11/20 21/0 40/0.5 0/ENDSEC") };
    EXPECT_EQ(Read_DXF_Ellipse(stream), QStringLiteral("ENDSEC"));
    ASSERT_EQ(w->Dim_Liste, before + 1);
    const auto polygon = drawn().at(0);
    ASSERT_TRUE(isKind(*polygon, Kind::Polygon));
    expectOnEllipse(*polygon, 20, 10, "whole");
    EXPECT_NEAR(polygon->LPointsX(0), 20, Eps);
    EXPECT_NEAR(polygon->LPointsY(0), 0, Eps);
    EXPECT_NEAR(polygon->LPointsX(polygon->LPointsX.LastIndex()), 20, Eps);
    EXPECT_NEAR(polygon->LPointsY(polygon->LPointsY.LastIndex()), 0, Eps);
    EXPECT_EQ(polygon->CLine, 3);
    EXPECT_EQ(polygon->Num_Layer, 0);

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

    // Turned to the major axis: the file's axis end (0, 20) is the drawing's (0, -20).
    clearObjects();
    const QByteArray upright = pairs("10/0 20/0 11/0 21/20 40/0.5 0/ENDSEC");
    DXF_Stream inDrawing { upright };
    Read_DXF_Ellipse(inDrawing);
    expectOnEllipse(*drawn().at(0), 10, 20, "upright");
    EXPECT_NEAR(drawn().at(0)->LPointsY(0), -20, 1e-6);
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
