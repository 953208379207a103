// The LWPOLYLINE reader and its block twin.

#include "DXF_EntityTestSupport.h"

#include "common/settings/Data_Prefs.h"

#include <algorithm>
#include <cmath>

using namespace DXF_Module;
using namespace dxftest;

namespace {

class DxfLWPolyline : public EntityReaderTest { };

constexpr double R = 7.0710678; // the radius of a quarter circle on a chord of 10

} // namespace

TEST_F(DxfLWPolyline, StraightRunsBecomePolygonsAndBulgedSegmentsArcs)
{
    const std::vector<TwinCase> cases = {
        { "open", "8/0 10/0 20/0 10/10 20/0 10/10 20/10 70/0",
            { { Kind::Polygon, { 0, 10, 10 }, { 0, 0, -10 }, 3, 0.01, 0 } },
            { { Kind::Polygon, { 0, 10, 10 }, { 0, 0, 10 }, 7, 0.01, 0 } } },
        { "closed", "10/0 20/0 10/10 20/0 10/10 20/10 70/1",
            { { Kind::Polygon, { 0, 10, 10, 0 }, { 0, 0, -10, 0 } } },
            { { Kind::Polygon, { 0, 10, 10, 0 }, { 0, 0, 10, 0 }, 7, 0.01, -1 } } },
        { "other flags", "10/0 20/0 10/10 20/0 10/10 20/10 70/128",
            { { Kind::Polygon, { 0, 10, 10 }, { 0, 0, -10 } } },
            { { Kind::Polygon, { 0, 10, 10 }, { 0, 0, 10 } } } },
        { "closed with other flags", "10/0 20/0 10/10 20/0 10/10 20/10 70/129",
            { { Kind::Polygon, { 0, 10, 10, 0 }, { 0, 0, -10, 0 } } },
            { { Kind::Polygon, { 0, 10, 10, 0 }, { 0, 0, 10, 0 } } } },
        { "quarter circle", "10/0 20/0 42/0.414213562373095 10/10 20/0",
            { { Kind::Arc, { 5, R, -90 }, { -5, 135, R } } }, { { Kind::Arc, { 5, R, 315 }, { 5, 225, 0 } } },
            1e-6 },
        { "quarter circle the other way", "10/0 20/0 42/-0.414213562373095 10/10 20/0",
            { { Kind::Arc, { 5, R, 90 }, { 5, 225, R } } }, { { Kind::Arc, { 5, R, 135 }, { -5, 45, 0 } } },
            1e-6 },
        { "three quarters", "10/0 20/0 42/2.414213562373095 10/10 20/0",
            { { Kind::Arc, { 5, R, -270 }, { 5, 225, R } } }, { { Kind::Arc, { 5, R, 45 }, { -5, 135, 0 } } },
            1e-6 },
        { "mirrored", "230/-1 10/0 20/0 42/0.414213562373095 10/10 20/0",
            { { Kind::Arc, { -5, R, 90 }, { -5, 45, R } } },
            { { Kind::Arc, { -5, R, -45 }, { 5, -135, 0 } } }, 1e-6 },
        { "mirrored run", "230/-1 10/0 20/0 10/10 20/0 10/10 20/10",
            { { Kind::Polygon, { 0, -10, -10 }, { 0, 0, -10 } } },
            { { Kind::Polygon, { 0, -10, -10 }, { 0, 0, 10 } } } },
        // A bulge of 1 is a half circle like any other bulge: it runs below the chord.
        { "half circle", "10/0 20/0 42/1 10/10 20/0", { { Kind::Arc, { 5, 5, -180 }, { 0, 180, 5 } } },
            { { Kind::Arc, { 5, 5, 360 }, { 0, 180, 0 } } }, 1e-9 },
        { "run, arc, run in this order", "10/0 20/0 10/10 20/0 42/0.414213562373095 10/20 20/0 10/30 20/0",
            { { Kind::Polygon, { 0, 10 }, { 0, 0 } }, { Kind::Arc, { 15, R, -90 }, { -5, 135, R } },
                { Kind::Polygon, { 20, 30 }, { 0, 0 } } },
            { { Kind::Polygon, { 0, 10 }, { 0, 0 } }, { Kind::Arc, { 15, R, 315 }, { 5, 225, 0 } },
                { Kind::Polygon, { 20, 30 }, { 0, 0 } } },
            1e-6 },
        { "the closing segment takes the last vertex's bulge",
            "70/1 10/0 20/0 10/10 20/0 10/10 20/10 42/0.414213562373095",
            { { Kind::Polygon, { 0, 10, 10 }, { 0, 0, -10 } }, { Kind::Arc } },
            { { Kind::Polygon, { 0, 10, 10 }, { 0, 0, 10 } }, { Kind::Arc } } },
        { "one vertex", "10/3 20/3", {}, {} },
        { "one vertex closed", "70/1 10/3 20/3", { { Kind::Polygon, { 3, 3 }, { -3, -3 } } },
            { { Kind::Polygon, { 3, 3 }, { 3, 3 } } } },
        { "x kept for the next vertex", "10/5 20/1 20/2", { { Kind::Polygon, { 5, 5 }, { -1, -2 } } },
            { { Kind::Polygon, { 5, 5 }, { 1, 2 } } } },
        { "widths of the polyline's own are not read", "40/3 41/4 43/5 370/25 10/0 20/0 10/1 20/0",
            { { Kind::Polygon, {}, {}, -1, 0.71 } }, { { Kind::Polygon, {}, {}, -1, 0.71 } } },
        // One width all along is drawn, where the lineweight is thinner; a tapered one keeps the
        // lineweight, its outline filled (DxfTaperedPolyline).
        { "one width all along", "43/5 370/25 10/0 20/0 10/1 20/0", { { Kind::Polygon, {}, {}, -1, 5 } },
            { { Kind::Polygon, {}, {}, -1, 5 } } },
        { "every vertex as wide", "70/1 10/0 20/0 40/2 41/2 10/1 20/0 40/2 41/2 10/1 20/1 40/2 41/2",
            { { Kind::Polygon, { 0, 1, 1, 0 }, {}, -1, 2 } },
            { { Kind::Polygon, { 0, 1, 1, 0 }, {}, -1, 2 } } },
        { "the vertices as wide as the polyline", "43/2 10/0 20/0 10/1 20/0 40/2 41/2",
            { { Kind::Polygon, {}, {}, -1, 2 } }, { { Kind::Polygon, {}, {}, -1, 2 } } },
        // A tapered one is the outline its widths make, filled; the block keeps no repeated point.
        { "tapered", "10/0 20/0 40/2 41/0 10/1 20/0",
            { { Kind::Polygon, { 0, 1, 1, 0, 0 }, { -1, 0, 0, 1, -1 }, -1, 0.01 } },
            { { Kind::Polygon, { 0, 1, 0, 0 }, { 1, 0, -1, 1 } } } },
        // The last vertex of an open polyline starts no segment: its widths draw nothing.
        { "the last vertex's widths", "10/0 20/0 40/2 41/2 10/1 20/0 40/2 41/2 10/1 20/1 40/0 41/0",
            { { Kind::Polygon, {}, {}, -1, 2 } }, { { Kind::Polygon, {}, {}, -1, 2 } } },
        { "closed, the last vertex starts the closing segment",
            "70/1 10/0 20/0 40/2 41/2 10/1 20/0 40/2 41/2 10/1 20/1 40/0 41/0",
            { { Kind::Polygon, {}, {}, -1, 0.01 }, { Kind::Polygon }, { Kind::Polygon, { 1, 0 }, { -1, 0 }, -1, 0.01 } },
            { { Kind::Polygon }, { Kind::Polygon }, { Kind::Polygon, { 1, 0 }, { 1, 0 } } } },
        { "thinner than its lineweight", "43/0.5 370/25 10/0 20/0 10/1 20/0",
            { { Kind::Polygon, {}, {}, -1, 0.71 } }, { { Kind::Polygon, {}, {}, -1, 0.71 } } },
        // Damaged polylines make what they can and leave the section going.
        { "bulge before any vertex", "42/0.5 10/0 20/0 10/1 20/0", { { Kind::Polygon, { 0, 1 }, { 0, 0 } } },
            { { Kind::Polygon, { 0, 1 }, { 0, 0 } } } },
        { "closed without vertices", "70/1", {}, {} },
        { "vertex that is no number", "10/0 20/0 10/1e999 20/0 42/0.5 10/1 20/0",
            { { Kind::Polygon, { 0, 1 }, { 0, 0 } } }, { { Kind::Polygon, { 0, 1 }, { 0, 0 } } } },
    };
    expectTwins(cases, Read_DXF_LWPolyline, Read_DXF_Block_LWPolyline);
    EXPECT_EQ(DXF_Take_Problems().size(), 1);
}

TEST_F(DxfLWPolyline, AClosedTwoVertexPolylineWithBulgesOfOneIsOneCircleOfTwoHalves)
{
    DXF_Stream stream { pairs("70/1 10/0 20/0 42/1 10/10 20/0 42/1 0/ENDSEC") };
    Read_DXF_LWPolyline(stream);
    const auto arcs = drawn();
    ASSERT_EQ(arcs.size(), 2u);
    double turned = 0;
    for (const auto& arc : arcs) {
        ASSERT_TRUE(isKind(*arc, Kind::Arc));
        EXPECT_NEAR(arc->LPointsX(0), 5, 1e-9);
        EXPECT_NEAR(arc->LPointsY(0), 0, 1e-9);
        EXPECT_NEAR(arc->LPointsX(1), 5, 1e-9);
        turned += arc->LPointsX(2);
    }
    EXPECT_NEAR(turned, -360, 1e-9);
}

TEST_F(DxfLWPolyline, EveryPieceHasTheEntitysStyleAndTheDrawingsScale)
{
    addLineType(QStringLiteral("DASHED"), { 4, 2 });
    DXF_LayerLTypeNames.Append(QStringLiteral("DASHED"));
    w->w_Data_Prefs->echelle = 20;
    const char* text = "6/DASHED 62/2 10/0 20/0 10/10 20/0 42/0.5 10/20 20/0";
    expectTwins(
        { { "dashed", text,
              { { Kind::Polygon, {}, {}, 2, 0.01, 0, true }, { Kind::Arc, {}, {}, 2, 0.01, 0, true } },
              { { Kind::Polygon, {}, {}, 2, 0.01, -1, true }, { Kind::Arc, {}, {}, 2, 0.01, -1, true } } },
            // No line type of its own: the layer's, in a block where the block is placed.
            { "by the layer", "10/0 20/0 10/10 20/0", { { Kind::Polygon, {}, {}, -1, -1, -2, true } },
                { { Kind::Polygon } } } },
        Read_DXF_LWPolyline, Read_DXF_Block_LWPolyline);
    clearObjects();
    DXF_Stream stream { pairs((std::string(text) + " 0/ENDSEC").c_str()) };
    Read_DXF_LWPolyline(stream);
    for (const auto& o : drawn())
        EXPECT_EQ(o->Ech_Obj, 20);
    EXPECT_NEAR(drawn()[0]->Max_x, 10, 1e-9); // its box is the run's
}

TEST_F(DxfLWPolyline, TheNextEntityFollowsEvenADamagedPolyline)
{
    DXF_Stream stream { pairs(
        "42/1 70/1 0/LWPOLYLINE 10/0 20/0 10/1 20/1 0/LINE 10/0 20/0 11/1 21/1 0/ENDSEC") };
    EXPECT_EQ(Read_DXF_LWPolyline(stream), QStringLiteral("LWPOLYLINE"));
    EXPECT_EQ(Read_DXF_LWPolyline(stream), QStringLiteral("LINE"));
    EXPECT_EQ(Read_DXF_Line(stream), QStringLiteral("ENDSEC"));
    EXPECT_EQ(drawn().size(), 2u);
}

// The corners of tapered outlines, read in a block (the file's own values, y up): the closing
// corner of a closed outline is mitred as any other, a hairpin turn's mitre is not drawn out far
// past the widths, and a plane facing down mirrors the outline in x.
TEST_F(DxfLWPolyline, TaperedOutlinesMeetAtEveryCornerWithinTheirWidths)
{
    const auto outline = [this](const char* entity) {
        clearObjects();
        DXF_Stream stream { pairs((std::string(entity) + " 0/ENDSEC").c_str()) };
        nameCurrent("LWPOLYLINE");
        Read_DXF_Block_LWPolyline(stream, 0);
        std::vector<QPointF> points;
        for (const auto& o : inBlock())
            for (int64_t k = 0; k < o->LPointsX.Count(); ++k)
                points.emplace_back(o->LPointsX(k), o->LPointsY(k));
        return points;
    };
    const auto holds = [](const std::vector<QPointF>& points, QPointF p) {
        return std::any_of(points.begin(), points.end(),
            [p](QPointF q) { return std::hypot(q.x() - p.x(), q.y() - p.y()) < 1e-6; });
    };
    // A square of sides tapering from 1 to 3: the outer corner at the first vertex, where the
    // closing side meets the first one, lies where their outer edges cross.
    const std::vector<QPointF> square = outline(
        "70/1 10/0 20/0 40/1 41/3 10/10 20/0 40/1 41/3 10/10 20/10 40/1 41/3 10/0 20/10 40/1 41/3");
    EXPECT_TRUE(holds(square, QPointF(-1.5346534653465347, -0.34653465346534656)));
    EXPECT_TRUE(holds(square, QPointF(1.4356435643564356, 0.6435643564356436)));
    // Out along x and nearly back: the edges would cross some 15 units beyond the turn.
    const std::vector<QPointF> hairpin = outline("10/0 20/0 40/1 41/2 10/10 20/0 40/1 41/2 10/0 20/1");
    ASSERT_FALSE(hairpin.empty());
    for (const QPointF& p : hairpin) {
        EXPECT_GE(p.x(), -4) << p.y();
        EXPECT_LE(p.x(), 14) << p.y();
    }
    // Facing down, the tip of a segment tapering along x lies at -1.
    const std::vector<QPointF> mirrored = outline("230/-1 10/0 20/0 40/2 41/0 10/1 20/0");
    EXPECT_TRUE(holds(mirrored, QPointF(-1, 0)));
    EXPECT_FALSE(holds(mirrored, QPointF(1, 0)));
}
