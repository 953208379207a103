// The ARC and CIRCLE readers and their block twins.

#include "DXF_EntityTestSupport.h"

using namespace DXF_Module;
using namespace dxftest;

namespace {

class DxfArcCircle : public EntityReaderTest { };

} // namespace

// Drawing arcs: LPointsX = (centre x, radius, sweep), LPointsY = (centre y, start, radius).
// Block arcs: LPointsX = (centre x, radius, end), LPointsY = (centre y, start, 0), file values.
TEST_F(DxfArcCircle, ArcsTurnTheirAnglesIntoTheDrawingsAndBlocksKeepTheFilesOwn)
{
    const std::vector<TwinCase> cases = {
        { "quarter", "8/0 10/100 20/50 40/25 50/0 51/90",
            { { Kind::Arc, { 100, 25, 90 }, { -50, 270, 25 }, 3, 0.01, 0 } },
            { { Kind::Arc, { 100, 25, 90 }, { 50, 0, 0 }, 7, 0.01, 0 } } },
        { "mirrored", "10/100 20/50 40/25 50/0 51/90 230/-1",
            { { Kind::Arc, { -100, 25, 90 }, { -50, 180, 25 } } },
            { { Kind::Arc, { -100, 25, 180 }, { 50, 90, 0 }, 7, 0.01, -1 } } },
        { "mirrored as written with decimals", "10/100 20/50 40/25 50/0 51/90 230/-1.0",
            { { Kind::Arc, { -100, 25, 90 }, { -50, 180, 25 } } },
            { { Kind::Arc, { -100, 25, 180 }, { 50, 90, 0 } } } },
        { "through zero", "10/0 20/0 40/1 50/350 51/10", { { Kind::Arc, { 0, 1, 20 }, { 0, 350, 1 } } },
            { { Kind::Arc, { 0, 1, 10 }, { 0, 350, 0 } } } },
        { "start not reduced", "10/0 20/0 40/1 50/270 51/0", { { Kind::Arc, { 0, 1, 90 }, { 0, 360, 1 } } },
            { { Kind::Arc, { 0, 1, 0 }, { 0, 270, 0 } } } },
        { "equal angles are no circle", "10/0 20/0 40/1 50/30 51/30",
            { { Kind::Arc, { 0, 1, 0 }, { 0, 330, 1 } } }, { { Kind::Arc, { 0, 1, 30 }, { 0, 30, 0 } } } },
        // The reader hands the arc a sweep of 370; the arc object folds it by whole turns.
        { "angles not reduced", "10/0 20/0 40/1 50/30 51/400", { { Kind::Arc, { 0, 1, 10 }, { 0, -40, 1 } } },
            { { Kind::Arc, { 0, 1, 400 }, { 0, 30, 0 } } } },
        { "no radius", "10/0 20/0 50/0 51/90", {}, {} },
        { "negative radius", "10/0 20/0 40/-1 50/0 51/90", {}, {} },
    };
    expectTwins(cases, Read_DXF_Arc, Read_DXF_Block_Arc);
    DXF_Scale = 2;
    expectTwins({ { "scaled", "10/100 20/50 40/25 50/0 51/90",
                    { { Kind::Arc, { 50, 12.5, 90 }, { -25, 270, 12.5 } } },
                    { { Kind::Arc, { 100, 25, 90 }, { 50, 0, 0 } } } } },
        Read_DXF_Arc, Read_DXF_Block_Arc);
}

// Drawing ovals: the corners of the bounding square; block ovals: the centre, then the radius
// in both coordinates.
TEST_F(DxfArcCircle, CirclesBecomeOvals)
{
    addLineType(QStringLiteral("DASHED"), { 4, 2 });
    DXF_LayerLTypeNames.Append(QStringLiteral("DASHED"));
    const std::vector<TwinCase> cases = {
        { "circle", "8/0 6/CONTINUOUS 10/100 20/50 40/25",
            { { Kind::Oval, { 75, 125 }, { -75, -25 }, 3, 0.01, 0 } },
            { { Kind::Oval, { 100, 25 }, { 50, 25 }, 7, 0.01, 0 } } },
        // Mirrored in a block as in the drawing, as an arc is.
        { "mirrored", "6/CONTINUOUS 10/100 20/50 40/25 230/-1",
            { { Kind::Oval, { -125, -75 }, { -75, -25 } } }, { { Kind::Oval, { -100, 25 }, { 50, 25 } } } },
        { "no radius", "6/CONTINUOUS 10/5 20/5", { { Kind::Oval, { 5, 5 }, { -5, -5 } } },
            { { Kind::Oval, { 5, 0 }, { 5, 0 } } } },
        { "the layer's line type, in the drawing only", "10/0 20/0 40/1",
            { { Kind::Oval, {}, {}, -1, -1, -2, true } }, { { Kind::Oval } } },
    };
    expectTwins(cases, Read_DXF_Circle, Read_DXF_Block_Circle);
}

TEST_F(DxfArcCircle, EntitiesOneAfterAnotherAreEachReadOnce)
{
    DXF_Stream stream { pairs(
        "10/0 20/0 40/1 0/CIRCLE 10/5 20/0 40/2 0/ARC 10/0 20/0 40/1 50/0 51/90 0/ENDSEC") };
    EXPECT_EQ(Read_DXF_Circle(stream), QStringLiteral("CIRCLE"));
    EXPECT_EQ(Read_DXF_Circle(stream), QStringLiteral("ARC"));
    EXPECT_EQ(Read_DXF_Arc(stream), QStringLiteral("ENDSEC"));
    EXPECT_EQ(drawn().size(), 3u);
}
