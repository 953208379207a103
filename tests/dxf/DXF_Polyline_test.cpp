// The POLYLINE reader and its block twin: plain polylines with their bulged segments, and
// polyface meshes.

#include "DXF_EntityTestSupport.h"

using namespace DXF_Module;
using namespace dxftest;

namespace {

// Checks the two POLYLINE readers, one that draws and one that fills a block, on short texts of
// code/value pairs. A case table gives the text first, then the shapes expected in the drawing,
// then those expected in the block, and expectTwins puts both readers through it. Tests that
// depend on where a reader stops or starts build their own stream and call the readers directly.
// The readers share DXF_Code and DXF_Value, the pair read last, so such a test must have the right
// pair current before the call and can look there afterwards.
class DxfPolyline : public EntityReaderTest { };

// Gives the drawing reader the one-argument form that expectTwins is handed. The empty string
// stands for the ordinary call, where the header's groups are all still to be read from the
// stream; a converted spline passes a non-empty one.
QString polylineInDrawing(DXF_Stream& stream)
{
    return Read_DXF_Polyline(stream, QString());
}

// The arc of the bulge 0.5 on a chord of 2 and the sweep of it, in degrees.
constexpr double Start = 143.1301023541559;
// A bulge is the tangent of a quarter of the sweep, so 4 * atan(0.5) is 106.26 degrees. The radius
// is 2 * (1 + 0.25) / (4 * 0.5) = 1.25 and the centre lies 1.25 - 0.5 = 0.75 off the chord. Seen
// from that centre the first vertex is at 216.87 degrees in the file, where y points up, and at
// 360 - 216.87 = 143.13 in the drawing, where y is negated.
constexpr double Sweep = 106.26020470831196;

} // namespace

// The twins store an arc differently. In the drawing the x list is centre, radius and signed
// sweep, and the y list is centre, start angle and radius; in a block the x list is centre, radius
// and end angle, and the y list is centre, start angle and 0. A positive bulge therefore has a
// negative sweep in the drawing, because y is negated there, while the block keeps the file's y
// and angles: 216.87 to 323.13 for the bulge 0.5.
TEST_F(DxfPolyline, PlainPolylinesAreCutAtTheirBulgedSegments)
{
    // After the two point lists a shape gives its colour and its width. Empty lists leave the
    // points unchecked, as in rows that expect a polygon but name no points. A lineweight of 25 is
    // 0.25 mm, about 0.71 point. In the tapered row the width runs from 3 to 0, so the outline
    // starts 1.5 to either side of the first vertex and meets at x = 1. In the slot the bulge 1 on
    // a chord of 10 gives a radius of 5, and again the arc precedes the straight run before it.
    std::vector<TwinCase> cases = {
        { "bulge", "8/0 66/1 70/0 0/VERTEX 10/0 20/0 42/0.5 0/VERTEX 10/2 20/0",
            { { Kind::Arc, { 1, 1.25, -Sweep }, { -0.75, Start, 1.25 }, 3, 0.01, 0 } },
            { { Kind::Arc, { 1, 1.25, 323.13010235415607 }, { 0.75, 216.8698976458441, 0 }, 7, 0.01, 0 } } },
        { "bulge the other way", "0/VERTEX 10/0 20/0 42/-0.5 0/VERTEX 10/2 20/0",
            { { Kind::Arc, { 1, 1.25, Sweep }, { 0.75, 216.86989764584396, 1.25 } } }, { { Kind::Arc } } },
        // The arc comes before the straight run that leads to it.
        { "arc first", "0/VERTEX 10/0 20/0 0/VERTEX 10/10 20/0 42/0.5 0/VERTEX 10/20 20/0",
            { { Kind::Arc, { 15, 6.25, -Sweep }, { -3.75, Start, 6.25 } },
                { Kind::Line, { 0, 10 }, { 0, 0 } } },
            { { Kind::Arc }, { Kind::Line, { 0, 10 }, { 0, 0 } } } },
        { "almost a half circle is an arc", "0/VERTEX 10/0 20/0 42/0.99999 0/VERTEX 10/2 20/0",
            { { Kind::Arc } }, { { Kind::Arc } } },
        { "a half circle", "0/VERTEX 10/0 20/0 42/1 0/VERTEX 10/2 20/0",
            { { Kind::Arc, { 1, 1, -180 }, { 0, 180, 1 } } },
            { { Kind::Arc, { 1, 1, 360 }, { 0, 180, 0 } } } },
        { "closed", "70/1 0/VERTEX 10/0 20/0 0/VERTEX 10/10 20/0 0/VERTEX 10/10 20/10",
            { { Kind::Polygon, { 0, 10, 10, 0 }, { 0, 0, -10, 0 } } },
            { { Kind::Polygon, { 0, 10, 10, 0 }, { 0, 0, 10, 0 }, 7, 0.01, -1 } } },
        { "closed on its first vertex", "70/1 0/VERTEX 10/0 20/0 0/VERTEX 10/10 20/0 0/VERTEX 10/0 20/0",
            { { Kind::Polygon, { 0, 10, 0 }, { 0, 0, 0 } } },
            { { Kind::Polygon, { 0, 10, 0 }, { 0, 0, 0 } } } },
        { "two vertices closed stay one line", "70/1 0/VERTEX 10/0 20/0 0/VERTEX 10/10 20/0",
            { { Kind::Line, { 0, 10 }, { 0, 0 } } }, { { Kind::Line, { 0, 10 }, { 0, 0 } } } },
        // A closed polyline's closing segment takes the bulge of its last vertex, and no piece is
        // closed on itself: a slot is two straight sides and two half circles.
        { "closed slot",
            "70/1 0/VERTEX 10/0 20/0 0/VERTEX 10/10 20/0 42/1 0/VERTEX 10/10 20/10 0/VERTEX 10/0 20/10 42/1",
            { { Kind::Arc, { 10, 5, -180 }, { -5, 90, 5 } }, { Kind::Line, { 0, 10 }, { 0, 0 } },
                { Kind::Arc, { 0, 5, -180 }, { -5, 270, 5 } }, { Kind::Line, { 10, 0 }, { -10, -10 } } },
            { { Kind::Arc }, { Kind::Line, { 0, 10 }, { 0, 0 } }, { Kind::Arc },
                { Kind::Line, { 10, 0 }, { 10, 10 } } },
            1e-9 },
        { "two vertices making a circle", "70/1 0/VERTEX 10/0 20/0 42/1 0/VERTEX 10/2 20/0 42/1",
            { { Kind::Arc, { 1, 1, -180 }, {} }, { Kind::Arc, { 1, 1, -180 }, {} } },
            { { Kind::Arc }, { Kind::Arc } } },
        // The header's extrusion mirrors every piece, arcs included.
        { "mirrored", "230/-1 0/VERTEX 10/0 20/0 0/VERTEX 10/10 20/0 42/0.5 0/VERTEX 10/20 20/0",
            { { Kind::Arc, { -15, 6.25, Sweep }, { -3.75, 180 - Start, 6.25 } },
                { Kind::Line, { 0, -10 }, { 0, 0 } } },
            { { Kind::Arc, { -15, 6.25, 180 - 216.8698976458441 }, { 3.75, 180 - 323.13010235415607, 0 } },
                { Kind::Line, { 0, -10 }, { 0, 0 } } } },
        { "a vertex keeps the x of the one before", "0/VERTEX 10/4 20/0 0/VERTEX 20/5 0/VERTEX 10/6 20/5",
            { { Kind::Polygon, { 4, 4, 6 }, { 0, -5, -5 } } },
            { { Kind::Polygon, { 4, 4, 6 }, { 0, 5, 5 } } } },
        { "colour, weight and scale", "62/254 370/25 0/VERTEX 10/0 20/0 0/VERTEX 10/1 20/0",
            { { Kind::Line, {}, {}, 252, 0.71 } }, { { Kind::Line, {}, {}, 252, 0.71 } } },
        // One width all along, the header's default or every vertex's own, is drawn; a tapered
        // one keeps the lineweight, its outline filled (DxfTaperedPolyline).
        { "the header's widths", "40/3 41/3 370/25 0/VERTEX 10/0 20/0 0/VERTEX 10/1 20/0",
            { { Kind::Line, {}, {}, -1, 3 } }, { { Kind::Line, {}, {}, -1, 3 } } },
        { "the vertices' widths", "0/VERTEX 10/0 20/0 40/2 41/2 0/VERTEX 10/1 20/0 40/2 41/2",
            { { Kind::Line, {}, {}, -1, 2 } }, { { Kind::Line, {}, {}, -1, 2 } } },
        { "tapered", "40/3 41/3 0/VERTEX 10/0 20/0 40/3 41/0 0/VERTEX 10/1 20/0",
            { { Kind::Polygon, { 0, 1, 1, 0, 0 }, { -1.5, 0, 0, 1.5, -1.5 }, -1, 0.01 } },
            { { Kind::Polygon, { 0, 1, 0, 0 }, { 1.5, 0, -1.5, 1.5 } } } },
        // The last vertex of an open polyline starts no segment: its widths draw nothing.
        { "the last vertex's widths", "0/VERTEX 10/0 20/0 40/2 41/2 0/VERTEX 10/1 20/0 40/0 41/0",
            { { Kind::Line, {}, {}, -1, 2 } }, { { Kind::Line, {}, {}, -1, 2 } } },
        { "closed, the last vertex starts the closing segment",
            "70/1 0/VERTEX 10/0 20/0 40/2 41/2 0/VERTEX 10/1 20/0 40/2 41/2 0/VERTEX 10/1 20/1 40/0 41/0",
            { { Kind::Polygon, {}, {}, -1, 0.01 }, { Kind::Polygon }, { Kind::Line, { 1, 0 }, { -1, 0 }, -1, 0.01 } },
            { { Kind::Polygon }, { Kind::Polygon }, { Kind::Line, { 1, 0 }, { 1, 0 } } } },
        // By layer: the layer's colour (3) in the drawing, the placement's in a block.
        { "by layer", "62/256 0/VERTEX 10/0 20/0 0/VERTEX 10/1 20/0", { { Kind::Line, {}, {}, 3 } },
            { { Kind::Line, {}, {}, 7 } } },
        { "no vertex", "8/0 70/1", {}, {} },
        { "one vertex", "0/VERTEX 10/1 20/1", {}, {} },
        { "invisible, kept in a block", "60/1 0/VERTEX 10/0 20/0 0/VERTEX 10/1 20/0", {},
            { { Kind::Line } } },
        // A polyline fitted to a spline: the frame's control points (16) are not drawn, the curve's
        // vertices (8) are; a frame alone is drawn as it is.
        { "a spline's frame",
            "70/4 0/VERTEX 10/0 20/0 70/16 0/VERTEX 10/50 20/100 70/16 0/VERTEX 10/100 20/0 70/16 "
            "0/VERTEX 10/0 20/0 70/8 0/VERTEX 10/50 20/40 70/8 0/VERTEX 10/100 20/0 70/8",
            { { Kind::Polygon, { 0, 50, 100 }, { 0, -40, 0 } } },
            { { Kind::Polygon, { 0, 50, 100 }, { 0, 40, 0 } } } },
        { "a spline's frame alone", "70/4 0/VERTEX 10/0 20/0 70/16 0/VERTEX 10/50 20/100 70/16",
            { { Kind::Line, { 0, 50 }, { 0, -100 } } }, { { Kind::Line, { 0, 50 }, { 0, 100 } } } },
        { "a vertex that is no number", "0/VERTEX 10/0 20/0 0/VERTEX 10/1e999 20/0 0/VERTEX 10/1 20/0",
            { { Kind::Line, { 0, 1 }, { 0, 0 } } }, { { Kind::Line, { 0, 1 }, { 0, 0 } } } },
    };
    // The rows leave out the closing record, which is the same for the whole table and is added
    // here.
    for (TwinCase& c : cases)
        c.end = "0/SEQEND";
    // The block reader already takes its arguments in the expected form and is passed as it is;
    // only the drawing reader needs the wrapper.
    expectTwins(cases, polylineInDrawing, Read_DXF_Block_Polyline, "POLYLINE");
    // Flags: odd values close.
    for (const char* flags : { "1", "9", "129", "0", "8", "64", "128" }) {
        // The check below looks at object 0, which must come from this round and not from the one
        // before.
        clearObjects();
        const std::string text = std::string("70/") + flags
            + " 0/VERTEX 10/0 20/0 0/VERTEX 10/10 20/0 0/VERTEX 10/10 20/10 0/SEQEND";
        DXF_Stream stream { pairs(text.c_str()) };
        // The reader is entered with the entity's name as the current pair, as if the section had
        // just read it.
        nameCurrent("POLYLINE");
        Read_DXF_Polyline(stream, QString());
        // Three vertices give three points when open; closing repeats the first one at the end and
        // makes four.
        EXPECT_EQ(drawn().at(0)->LPointsX.Count(), std::atoi(flags) % 2 ? 4 : 3) << flags;
    }
}

TEST_F(DxfPolyline, TheScaleDividesOnlyTheDrawingsValues)
{
    // The drawing's coordinates are divided by the scale, so x 100 becomes 100 / 0.5 = 200 and y
    // 50 becomes -100 after the change of sign. The block's points stay 100 and 50 as read. A
    // width of 3 in the drawing becomes 6 in the same way.
    DXF_Scale = 0.5;
    std::vector<TwinCase> cases = {
        { "scaled", "0/VERTEX 10/100 20/50 0/VERTEX 10/0 20/0", { { Kind::Line, { 200, 0 }, { -100, 0 } } },
            { { Kind::Line, { 100, 0 }, { 50, 0 } } } },
        { "a width scaled as the points", "40/3 41/3 0/VERTEX 10/100 20/50 0/VERTEX 10/0 20/0",
            { { Kind::Line, {}, {}, -1, 6 } }, { { Kind::Line, {}, {}, -1, 6 } } },
    };
    cases[0].end = "0/SEQEND";
    expectTwins(cases, polylineInDrawing, Read_DXF_Block_Polyline, "POLYLINE");
}

// The drawing reader returns the name at which it stopped, and that pair stays current. The caller
// can go on from there without reading it again, which is what lets the readers below follow one
// another on a single stream.
TEST_F(DxfPolyline, TheRecordsEndAtTheSeqendOrAtTheNextEntityWhenItIsMissing)
{
    // A layer named SEQEND: the name ends the records only as the value of a code-0 pair.
    w->Tab_Layers(0)->NameLayer = QStringLiteral("SEQEND");
    // Three entities in a row: a polyline closed by its SEQEND, a polyline with neither vertices
    // nor SEQEND, and a line that ends the second one by its name.
    DXF_Stream stream { pairs("8/0 0/VERTEX 10/0 20/0 0/VERTEX 10/1 20/0 0/SEQEND 8/0 0/POLYLINE 8/0 "
                              "0/LINE 8/SEQEND 10/0 20/0 11/5 21/5 0/ENDSEC") };
    nameCurrent("POLYLINE");
    EXPECT_EQ(Read_DXF_Polyline(stream, QString()), QStringLiteral("SEQEND"));
    // The section passes over the SEQEND's groups to the next entity.
    do
        Read_DXF_Pair(stream);
    while (DXF_Code.toInt() != 0);
    // The next call relies on this pair being current, so the test stops here if the loop ended
    // elsewhere.
    ASSERT_EQ(DXF_Value.text(), QStringLiteral("POLYLINE"));
    // No nameCurrent is needed this time, since the loop has left the name current. The header
    // runs straight into the next entity, and the reader must hand back LINE instead of swallowing
    // it.
    EXPECT_EQ(Read_DXF_Polyline(stream, QString()), QStringLiteral("LINE"));
    // Works only because the polyline reader consumed none of the line's own groups; one pair too
    // many would lose its layer or a coordinate.
    EXPECT_EQ(Read_DXF_Line(stream), QStringLiteral("ENDSEC"));
    // Exactly two shapes are listed: the first polyline's segment and the line. The polyline
    // without vertices adds nothing between them.
    expectShapes(
        drawn(), { { Kind::Line, { 0, 1 }, { 0, 0 } }, { Kind::Line, { 0, 5 }, { 0, -5 } } }, 0, "section");

    // The same missing SEQEND for the block reader. Where it stopped is read from DXF_Value, which
    // must still hold LINE so that the block's loop can deal with that entity next.
    DXF_Stream inBlockStream { pairs("8/0 0/LINE 10/0 20/0 11/5 21/5 0/ENDBLK") };
    nameCurrent("POLYLINE");
    Read_DXF_Block_Polyline(inBlockStream, 0);
    EXPECT_EQ(DXF_Value.text(), QStringLiteral("LINE"));
    EXPECT_TRUE(inBlock().empty());
}

TEST_F(DxfPolyline, FromAConvertedSplineTheHeadersFirstGroupIsAlreadyCurrent)
{
    DXF_Stream stream { pairs("8/Spline 0/VERTEX 10/0 20/0 0/VERTEX 10/3 20/0 0/SEQEND") };
    // The pair 62/5 is set by hand and is not in the stream, which begins with the group after it.
    // The expected colour 5 shows that the reader uses the current pair before it reads on;
    // reading first would lose the colour.
    DXF_Code = QStringLiteral("62");
    DXF_Value = QStringLiteral("5");
    EXPECT_EQ(Read_DXF_Polyline(stream, QStringLiteral("0")), QStringLiteral("SEQEND"));
    expectShapes(drawn(), { { Kind::Line, { 0, 3 }, { 0, 0 }, 5, 0.01, 0 } }, 0, "converted");
}

// A vertex record with the flag 128 but not 64 is a face: its groups 71 to 74 number the points
// from 1, in the order the points were given, and its own coordinates are not a corner. The flags
// 192, which are 128 + 64, mark a point.
TEST_F(DxfPolyline, PolyfaceMeshesMakeTheirQuadrilateralsAndJoinTheEdgesOfTheOtherFaces)
{
    // Only this text has the polyface flag 64 in its header. The others have none and count as
    // meshes through their face records alone, and their points carry no flags either.
    const char* quad
        = "70/64 0/VERTEX 70/192 10/0 20/0 0/VERTEX 70/192 10/10 20/0 0/VERTEX 70/192 10/10 20/10 "
          "0/VERTEX 70/192 10/0 20/10 0/VERTEX 10/0 20/0 70/128 71/1 72/2 73/3 74/4";
    const char* triangle = "0/VERTEX 10/0 20/0 0/VERTEX 10/10 20/0 0/VERTEX 10/10 20/10 "
                           "0/VERTEX 10/0 20/0 70/128 71/1 72/2 73/3";
    // Two triangles apart make two outlines.
    const char* apart
        = "0/VERTEX 10/0 20/0 0/VERTEX 10/1 20/0 0/VERTEX 10/0 20/1 0/VERTEX 10/5 20/5 0/VERTEX 10/6 "
          "20/5 0/VERTEX 10/5 20/6 0/VERTEX 70/128 71/1 72/2 73/3 0/VERTEX 70/128 71/4 72/5 73/6";
    // Face numbers that name no point are left out, not the whole section.
    const char* bad
        = "0/VERTEX 10/0 20/0 0/VERTEX 10/1 20/0 0/VERTEX 10/1 20/1 0/VERTEX 70/128 71/0 72/2 73/3 "
          "0/VERTEX 70/128 71/3 72/99 73/2";
    // Outlines end on their first point. The quadrilateral 1, 2, 3, 4 becomes five points, and the
    // triangle's edges 1->2, 2->3 and 3->1 join into 1, 2, 3, 1, four points. The two separate
    // triangles share no point number, so their edges cannot join into one run.
    std::vector<TwinCase> cases = {
        { "quadrilateral", quad,
            { { Kind::Polygon, { 0, 10, 10, 0, 0 }, { 0, 0, -10, -10, 0 }, 3, 0.01, 0 } },
            { { Kind::Polygon, { 0, 10, 10, 0, 0 }, { 0, 0, 10, 10, 0 }, 7, 0.01, -1 } } },
        { "triangle", triangle, { { Kind::Polygon, { 0, 10, 10, 0 }, { 0, 0, -10, 0 } } },
            { { Kind::Polygon, { 0, 10, 10, 0 }, { 0, 0, 10, 0 } } } },
        { "apart", apart,
            { { Kind::Polygon, { 0, 1, 0, 0 }, { 0, 0, -1, 0 } },
                { Kind::Polygon, { 5, 6, 5, 5 }, { -5, -5, -6, -5 } } },
            { { Kind::Polygon, { 0, 1, 0, 0 }, { 0, 0, 1, 0 } },
                { Kind::Polygon, { 5, 6, 5, 5 }, { 5, 5, 6, 5 } } } },
        // Edges 2->3, 3->0 and 3->99, 99->2, 2->3 join into 2, 3, 2, 99, 3, 0; 99 and 0 name no point.
        { "bad numbers", bad, { { Kind::Polygon, { 1, 1, 1, 1 }, { 0, -1, 0, -1 } } },
            { { Kind::Polygon, { 1, 1, 1, 1 }, { 0, 1, 0, 1 } } } },
    };
    for (TwinCase& c : cases)
        c.end = "0/SEQEND";
    expectTwins(cases, polylineInDrawing, Read_DXF_Block_Polyline, "POLYLINE");
}

TEST_F(DxfPolyline, EveryPieceTakesTheLineTypeAndInTheDrawingTheLayers)
{
    addLineType(QStringLiteral("DASHED"), { 4, 2 });
    // Gives the layer the line type by name. The rows whose text has no group 6 take theirs from
    // here.
    DXF_LayerLTypeNames.Append(QStringLiteral("DASHED"));
    // One straight and one bulged segment, so that the line type has to reach two pieces of
    // different kinds.
    const char* shape = "0/VERTEX 10/0 20/0 0/VERTEX 10/10 20/0 42/0.5 0/VERTEX 10/20 20/0";
    // Group 6 stands before the first VERTEX and so belongs to the header; the pieces cut from the
    // polyline must all take it over.
    const std::string named = std::string("6/DASHED ") + shape;
    const std::string face = "0/VERTEX 10/0 20/0 0/VERTEX 10/1 20/0 0/VERTEX 10/1 20/1 0/VERTEX 10/0 20/1 "
                             "0/VERTEX 70/128 71/1 72/2 73/3 74/4";
    // The closing true of a shape expects a line type on it. A type named by the entity itself is
    // expected in both twins, while one that comes from the layer is expected in the drawing only.
    // The mesh row checks the same for outlines made from faces, which are built another way than
    // the cut pieces.
    std::vector<TwinCase> cases = {
        { "named", named.c_str(),
            { { Kind::Arc, {}, {}, -1, -1, -2, true }, { Kind::Line, {}, {}, -1, -1, -2, true } },
            { { Kind::Arc, {}, {}, -1, -1, -2, true }, { Kind::Line, {}, {}, -1, -1, -2, true } } },
        // In a block the layer's line type is left to the placement.
        { "by the layer", shape,
            { { Kind::Arc, {}, {}, -1, -1, -2, true }, { Kind::Line, {}, {}, -1, -1, -2, true } },
            { { Kind::Arc }, { Kind::Line } } },
        { "mesh by the layer", face.c_str(), { { Kind::Polygon, {}, {}, -1, -1, -2, true } },
            { { Kind::Polygon } } },
    };
    for (TwinCase& c : cases)
        c.end = "0/SEQEND";
    expectTwins(cases, polylineInDrawing, Read_DXF_Block_Polyline, "POLYLINE");
}
