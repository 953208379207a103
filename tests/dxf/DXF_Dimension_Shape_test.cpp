/*
 * Checks how a dimension's definition points become a shape: its kind, its measure, its arrow tips
 * and, for a radius, a text leader. The tests fill DXF_Dimension_Points directly, with no stream
 * or reader, and hand them to DXF_Dimension_Shape_Of, whose result is empty when the points
 * measure nothing. The first test compares shapes with values worked out by hand; the second
 * covers the empty results and the leader.
 */
#include "DxfReaderTest.h"

#include "dxf/import/entities/DXF_Dimension_Shape.h"

#include <QLineF>

#include <cmath>

using namespace DXF_Module;

namespace {

class DxfDimensionShape : public vktest::DxfReaderTest { };

// Expected place of one arrow head, compared by index, so the order within a case matters.
struct Tip {
    double x, y;
};

} // namespace

// The definition points of each type give what is measured and where the arrow heads go, in
// drawing units (here two file units to one, y downwards).
TEST_F(DxfDimensionShape, EachTypeMeasuresBetweenItsDefinitionPoints)
{
    DXF_Scale = 2;
    // Tangent of 60 degrees: the leg through (10, 10 * r3) rises at that angle.
    const double r3 = std::sqrt(3.0);
    struct Case {
        const char* what;
        DXF_Dimension_Points points;
        DXF_Dimension_Kind kind;
        double measure;
        std::vector<Tip> tips;
    };
    // Coordinates come in pairs for groups 10, 13, 14, 15 and 16, ten numbers at most; a shorter
    // list leaves the later points at their defaults. The text point is not among them.
    const auto points = [](int64_t flags, std::initializer_list<double> xy, double rotation = 0) {
        DXF_Dimension_Points p;
        p.flags = flags;
        const std::vector<double> v(xy);
        double* fields[] = { &p.x10, &p.y20, &p.x13, &p.y23, &p.x14, &p.y24, &p.x15, &p.y25, &p.x16, &p.y26 };
        for (size_t i = 0; i < v.size(); ++i)
            *fields[i] = v[i];
        p.rotation = rotation;
        return p;
    };
    // The low bits of the flags choose the type and 32 does not change it: 33 is aligned, 36 a
    // radius. On an ordinate 64 selects x: 102 is 64 + 32 + 6 and measures (8 - 2) / 2 = 3, while
    // 38 measures y, (14 - 4) / 2 = 5. Angles stay in degrees, unscaled.
    const Case cases[] = {
        { "linear, turned 90 degrees: the distance across", points(32, { 20, 0, 0, 0, 8, 12 }, 90),
            DXF_Dimension_Kind::Linear, 6, { { 10, 0 }, { 10, -6 } } },
        { "aligned: along the origins", points(33, { -8, 6, 0, 0, 6, 8 }), DXF_Dimension_Kind::Aligned, 5,
            { { -4, -3 }, { -1, -7 } } },
        { "angular: the sector that holds the arc's point", points(34, { 0, 0, 0, 0, 20, 0, 0, 20, -10, 10 }),
            DXF_Dimension_Kind::Angular, 90, { { -5 * std::sqrt(2.0), 0 }, { 0, -5 * std::sqrt(2.0) } } },
        { "angular: legs at 60 degrees, the point in the wider sector",
            points(2, { 0, 0, 0, 0, 20, 0, 10, 10 * r3, -10, 2 }), DXF_Dimension_Kind::Angular, 120,
            { { -std::hypot(10.0, 2.0) / 2, 0 },
                { std::hypot(10.0, 2.0) / 4, -std::hypot(10.0, 2.0) / 4 * r3 } } },
        { "angular 3-point: the point beyond the legs takes the rest of the turn",
            points(37, { -10, -10, 20, 0, 0, 20, 0, 0 }), DXF_Dimension_Kind::Angular3P, 270,
            { { 5 * std::sqrt(2.0), 0 }, { 0, -5 * std::sqrt(2.0) } } },
        { "diameter: from the far point", points(35, { 20, 0, 0, 0, 0, 0, -20, 0 }),
            DXF_Dimension_Kind::Diameter, 20, { { 10, 0 }, { -10, 0 } } },
        { "radius", points(36, { 0, 0, 0, 0, 0, 0, 0, 10 }), DXF_Dimension_Kind::Radius, 5, { { 0, -5 } } },
        { "ordinate of y", points(38, { 2, 4, 8, 14, 20, 14 }), DXF_Dimension_Kind::Ordinate, 5, {} },
        { "ordinate of x", points(102, { 2, 4, 8, 14, 8, 30 }), DXF_Dimension_Kind::Ordinate, 3, {} },
    };
    for (const Case& c : cases) {
        const auto shape = DXF_Dimension_Shape_Of(c.points);
        ASSERT_TRUE(shape) << c.what;
        EXPECT_EQ(shape->kind, c.kind) << c.what;
        EXPECT_NEAR(shape->measure, c.measure, 1e-9) << c.what;
        const auto tips = shape->tips();
        // Stops here on a different count, since the loop below indexes both lists; an ordinate
        // expects no tips.
        ASSERT_EQ(tips.size(), c.tips.size()) << c.what;
        for (size_t i = 0; i < tips.size(); ++i) {
            EXPECT_NEAR(tips[i].tip.x(), c.tips[i].x, 1e-9) << c.what << " tip " << i;
            EXPECT_NEAR(tips[i].tip.y(), c.tips[i].y, 1e-9) << c.what << " tip " << i;
            // The inward direction must have unit length; which way it points is not checked.
            EXPECT_NEAR(std::hypot(tips[i].inward.x(), tips[i].inward.y()), 1, 1e-9) << c.what;
        }
    }
}

TEST_F(DxfDimensionShape, PointsThatMeasureNothingGiveNoShape)
{
    struct Case {
        const char* what;
        DXF_Dimension_Points points;
    };
    DXF_Dimension_Points same;
    same.flags = 1;
    same.x13 = same.x14 = 5;
    DXF_Dimension_Points across = same;
    across.flags = 0;
    across.rotation = 90; // two origins level, measured across
    // The legs run along y = 0 and y = 5, so they never meet and give no vertex to measure an
    // angle at.
    DXF_Dimension_Points parallel;
    parallel.flags = 2;
    parallel.x14 = 10;
    parallel.y20 = 5;
    parallel.x15 = 10;
    parallel.y25 = 5;
    DXF_Dimension_Points noRadius;
    noRadius.flags = 4;
    DXF_Dimension_Points notFinite;
    notFinite.flags = 0;
    notFinite.x14 = NAN;
    DXF_Dimension_Points unknown;
    unknown.flags = 7;
    const Case cases[]
        = { { "one origin twice", same }, { "nothing across", across }, { "parallel legs", parallel },
              { "no radius", noRadius }, { "not a number", notFinite }, { "type 7", unknown } };
    for (const Case& c : cases)
        EXPECT_FALSE(DXF_Dimension_Shape_Of(c.points)) << c.what;

    // A text point outside the circle puts the text at the end of a leader.
    DXF_Dimension_Points radius;
    // Centre (0, 0) and radius 10: a text point at x = 5 lies inside and gives no leader, one at x
    // = 15 lies outside and becomes its end.
    radius.flags = 4;
    radius.y25 = 10;
    radius.textPointGiven = true;
    radius.x11 = 5;
    EXPECT_FALSE(DXF_Dimension_Shape_Of(radius)->leader);
    radius.x11 = 15;
    ASSERT_TRUE(DXF_Dimension_Shape_Of(radius)->leader);
    EXPECT_EQ(*DXF_Dimension_Shape_Of(radius)->leader, QPointF(15, 0));
}
