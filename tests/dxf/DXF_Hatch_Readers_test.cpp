/*
 * Feeds hand-built HATCH text to the two hatch readers, the drawing's and the block's, and checks
 * the polygons that come out; the later tests check how a hatch is tied to an outline by its
 * handle. Small builders return lines of group codes and values that nest: edges go into a path,
 * paths into a hatch. The fixture's read method runs such a text through one reader and collects
 * the points of the polygons it added. The readers work through globals such as Fl_DXF_Hatches,
 * DXF_Scale, DXF_Code and DXF_Value, so a test sets these before it reads. The linking tests clear
 * the stored links before each case and once more at their end.
 */
#include "DxfReaderTest.h"

#include "dxf/import/DXF_Import.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/entities/DXF_HatchAssociation.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Polygon.h"
#include "platform/base/BlockPool.h"

#include <QPointF>

#include <cmath>
#include <string>
#include <vector>

using namespace DXF_Module;

namespace {

// Selects the reader and the container that a case looks at. The expected points differ with it:
// the drawing stores y negated, a block keeps y upward.
enum class Place { Drawing, Block };

// A HATCH after its (0, "HATCH") pair: a handle, the header groups, the pattern name, the paths.
std::string hatch(const std::string& header, const std::string& paths, const char* pattern = "SOLID")
{
    // The header goes in straight after groups 210 and 220, so a header that starts with group 230
    // completes the extrusion direction. The paths text must bring its own group 91 with the path
    // count. The closing (0, "NEXT") pair stands for the following entity: a reader that stops in
    // the right place has just read it.
    return "5\n2F\n100\nAcDbHatch\n10\n0\n20\n0\n30\n0\n210\n0\n220\n0\n" + header + "2\n" + pattern
        + "\n70\n1\n71\n0\n" + paths + "75\n0\n76\n1\n98\n0\n0\nNEXT\n";
}

// Bulges are either left out or given one for each point, since they are indexed along with the
// points.
std::string polylinePath(const std::vector<QPointF>& points, const std::vector<double>& bulges = {})
{
    // Flag 7 includes bit 2, which marks a polyline path, so what follows are vertices and not
    // edges. Group 72 says whether each vertex carries a bulge, 73 that the path is closed, and 93
    // is the number of vertices.
    std::string path = "92\n7\n72\n" + std::string(bulges.empty() ? "0" : "1") + "\n73\n1\n93\n"
        + std::to_string(points.size()) + "\n";
    for (size_t i = 0; i < points.size(); ++i) {
        path += "10\n" + std::to_string(points[i].x()) + "\n20\n" + std::to_string(points[i].y()) + "\n";
        if (!bulges.empty())
            path += "42\n" + std::to_string(bulges[i]) + "\n";
    }
    // Group 97 with 0 ends the path: no source outlines are named.
    return path + "97\n0\n";
}

// A straight edge, edge type 1, with its start in groups 10 and 20 and its end in 11 and 21.
std::string lineEdge(QPointF a, QPointF b)
{
    return "72\n1\n10\n" + std::to_string(a.x()) + "\n20\n" + std::to_string(a.y()) + "\n11\n"
        + std::to_string(b.x()) + "\n21\n" + std::to_string(b.y()) + "\n";
}

// A circular edge, type 2, about the origin. The angles are in degrees and run counterclockwise
// when ccw is 1; with 0 they are measured clockwise, so 0 to 90 then ends below the centre.
std::string arcEdge(double r, double a0, double a1, int ccw)
{
    return "72\n2\n10\n0\n20\n0\n40\n" + std::to_string(r) + "\n50\n" + std::to_string(a0) + "\n51\n"
        + std::to_string(a1) + "\n73\n" + std::to_string(ccw) + "\n";
}

// Flag 1 lacks the polyline bit, so the path is read as edges. Here group 93 counts the edges,
// where a polyline path has its vertices.
std::string edgePath(const std::vector<std::string>& edges)
{
    std::string path = "92\n1\n93\n" + std::to_string(edges.size()) + "\n";
    for (const std::string& e : edges)
        path += e;
    return path + "97\n0\n";
}

// A whole ellipse about the origin: its major axis ends at (10, 0), the ratio 0.5 makes the minor
// radius 5, and it runs counterclockwise from 0 to 360 degrees.
const std::string ellipseEdge = "72\n3\n10\n0\n20\n0\n11\n10\n21\n0\n40\n0.5\n50\n0\n51\n360\n73\n1\n";
// A cubic through four control points, clamped.
const std::string splineEdge
    = "72\n4\n94\n3\n73\n0\n74\n0\n95\n8\n96\n4\n40\n0\n40\n0\n40\n0\n40\n0\n40\n1\n"
      "40\n1\n40\n1\n40\n1\n10\n0\n20\n0\n10\n1\n20\n1\n10\n2\n20\n0\n10\n3\n20\n1\n";
// The same with knots too few for its degree and points: no curve.
const std::string badSplineEdge
    = "72\n4\n94\n3\n73\n0\n74\n0\n95\n5\n96\n4\n40\n0\n40\n0\n40\n0\n40\n1\n40\n1\n"
      "10\n0\n20\n0\n10\n1\n20\n1\n10\n2\n20\n0\n10\n3\n20\n1\n";

// Four corners without a repeated first point, so a plain path of it must give exactly 4 points.
const std::vector<QPointF> rectangle = { { 0, 0 }, { 10, 0 }, { 10, 5 }, { 0, 5 } };

class DxfHatchReaders : public vktest::DxfReaderTest {
protected:
    // The polygons that one HATCH made, their points as stored.
    std::vector<std::vector<QPointF>> read(Place place, const std::string& text)
    {
        // The stream starts after the (0, "HATCH") pair, where the readers take over.
        auto stream = vktest::dxf(text.c_str());
        // Objects from earlier reads stay in place, so the count before the read marks where this
        // hatch's polygons begin. That lets one test call this method for many cases.
        const int64_t before = place == Place::Drawing ? made() : block().Count();
        if (place == Place::Drawing) {
            // The drawing's reader returns the name of the next entity. The check is an EXPECT
            // because a fatal ASSERT cannot be used in a function that returns a value.
            EXPECT_EQ(Read_DXF_Hatch(stream), QStringLiteral("NEXT"));
        } else {
            // The block's reader is checked through the globals instead: the pair it stopped on is
            // left in DXF_Code and DXF_Value.
            Read_DXF_Block_Hatch(stream, 0);
            EXPECT_EQ(DXF_Value.text(), QStringLiteral("NEXT"));
        }
        EXPECT_EQ(DXF_Code.toInt(), 0);
        std::vector<std::vector<QPointF>> polygons;
        const int64_t after = place == Place::Drawing ? made() : block().Count();
        for (int64_t i = before; i < after; ++i) {
            const auto o = place == Place::Drawing ? object(i) : blockObject(i);
            std::vector<QPointF> points;
            // LastIndex is the index of the last point, not a count, hence the <=.
            for (int64_t j = 0; j <= o->LPointsX.LastIndex(); ++j)
                points.emplace_back(o->LPointsX(j), o->LPointsY(j));
            polygons.push_back(points);
        }
        return polygons;
    }

    // A 20 by 10 rectangle appended to the drawing, as an outline a hatch may name.
    vk::Ref<Objet_Dessin> outlineBox()
    {
        // The box is given by two opposite corners, points 0 and 1, not by four vertices.
        auto box = std::make_shared<Objet_Rect>();
        box->Constructor(nullptr);
        box->LPointsX(0) = 0;
        box->LPointsY(0) = 0;
        box->LPointsX(1) = 20;
        box->LPointsY(1) = 10;
        box->Min_Max();
        drawing().Liste_Objet.Append(box);
        // Dim_Liste has to follow the list's last index. The linking tests compare it before and
        // after to see whether an object was removed.
        drawing().Dim_Liste = drawing().Liste_Objet.LastIndex();
        return vk::Ref<Objet_Dessin>(box);
    }
};

} // namespace

TEST_F(DxfHatchReaders, SolidPathsBecomeFilledPolygons)
{
    // One table row: the text of a hatch and the polygons it must give. An empty counts list means
    // that nothing may be made.
    struct Case {
        const char* what;
        Place place;
        std::string text;
        std::vector<size_t> counts; // points of each polygon made
        std::vector<QPointF> first; // the first polygon's points, when given
    };
    // Each line edge adds both of its ends, so a corner shared by two edges appears twice: 4 edges
    // give 8 points.
    const std::string square = edgePath({ lineEdge({ 0, 0 }, { 10, 0 }), lineEdge({ 10, 0 }, { 10, 10 }),
        lineEdge({ 10, 10 }, { 0, 10 }), lineEdge({ 0, 10 }, { 0, 0 }) });
    // Several rows put a rectangle after the path under test: it comes out whole only if the
    // reader consumed exactly the groups of the path before it, even one it drops. A bulge of 1 is
    // half a turn; in steps of 0.12 radians that adds 26 points between its two vertices (3.1416 /
    // 0.12 = 26.2), so the circle of two such vertices has 2 + 2 * 26 = 54. The paper space row
    // gives group 67 as 1 and then 0, and the later 0 must not bring the hatch back.
    const Case cases[] = {
        { "a polyline path, y down, no closing point", Place::Drawing,
            hatch("8\n0\n", "91\n1\n" + polylinePath(rectangle)), { 4 },
            { { 0, 0 }, { 10, 0 }, { 10, -5 }, { 0, -5 } } },
        { "mirrored by the extrusion", Place::Drawing,
            hatch("230\n-1\n", "91\n1\n" + polylinePath(rectangle)), { 4 },
            { { 0, 0 }, { -10, 0 }, { -10, -5 }, { 0, -5 } } },
        { "in a block, mirrored, y up", Place::Block, hatch("230\n-1\n", "91\n1\n" + polylinePath(rectangle)),
            { 4 }, { { 0, 0 }, { -10, 0 }, { -10, 5 }, { 0, 5 } } },
        { "four line edges give eight points", Place::Drawing, hatch("", "91\n1\n" + square), { 8 },
            { { 0, 0 }, { 10, 0 }, { 10, 0 }, { 10, -10 }, { 10, -10 }, { 0, -10 }, { 0, -10 }, { 0, 0 } } },
        // One polygon: the rectangle, the island joined in from its leftmost point, and back.
        { "an outer path and an island", Place::Drawing,
            hatch("", "91\n2\n" + polylinePath(rectangle) + polylinePath({ { 1, 1 }, { 2, 1 }, { 2, 2 } })),
            { 4 + 3 + 3 }, {} },
        { "an outer path and an island in a block", Place::Block,
            hatch("", "91\n2\n" + polylinePath(rectangle) + polylinePath({ { 1, 1 }, { 2, 1 }, { 2, 2 } })),
            { 4 + 3 + 3 }, {} },
        { "a circle of two bulged vertices", Place::Block,
            hatch("", "91\n1\n" + polylinePath({ { 0, 0 }, { 10, 0 } }, { 1, 1 })), { 2 + 2 * 26 }, {} },
        { "a path of two points makes nothing, the next is read", Place::Block,
            hatch("", "91\n2\n" + polylinePath({ { 0, 0 }, { 1, 1 } }) + polylinePath(rectangle)), { 4 },
            {} },
        // A spline of one span between distinct knots is 33 points.
        { "drawing: a spline edge is read as its curve", Place::Drawing,
            hatch(
                "", "91\n3\n" + polylinePath(rectangle) + edgePath({ splineEdge }) + polylinePath(rectangle)),
            { 4, 33, 4 }, {} },
        { "block: a spline edge is read as its curve", Place::Block,
            hatch("",
                "91\n3\n" + polylinePath(rectangle)
                    + edgePath({ lineEdge({ 0, 0 }, { 3, 1 }), splineEdge, lineEdge({ 3, 1 }, { 0, 0 }) })
                    + polylinePath(rectangle)),
            { 4, 2 + 33 + 2, 4 }, {} },
        { "drawing: a spline edge that makes no curve drops its path only", Place::Drawing,
            hatch("",
                "91\n3\n" + polylinePath(rectangle) + edgePath({ badSplineEdge }) + polylinePath(rectangle)),
            { 4, 4 }, {} },
        { "block: a spline edge that makes no curve drops its path only", Place::Block,
            hatch("",
                "91\n3\n" + polylinePath(rectangle)
                    + edgePath({ lineEdge({ 0, 0 }, { 3, 1 }), badSplineEdge, lineEdge({ 3, 1 }, { 0, 0 }) })
                    + polylinePath(rectangle)),
            { 4, 4 }, {} },
        // A whole ellipse of major radius 10 is 54 points: its start, 52 steps of 0.12 radians and
        // its end on the start.
        { "drawing: an elliptic edge is read as its arc", Place::Drawing,
            hatch("",
                "91\n3\n" + polylinePath(rectangle) + edgePath({ ellipseEdge }) + polylinePath(rectangle)),
            { 4, 54, 4 }, {} },
        { "block: an elliptic edge is read as its arc", Place::Block,
            hatch("",
                "91\n3\n" + polylinePath(rectangle)
                    + edgePath({ lineEdge({ 0, 0 }, { 1, 0 }), ellipseEdge, lineEdge({ 1, 1 }, { 0, 0 }) })
                    + polylinePath(rectangle)),
            { 4, 56, 4 }, {} },
        { "every bulged vertex is read, its arc drawn", Place::Drawing,
            hatch("", "91\n1\n" + polylinePath(rectangle, { 0, 0, 1, 0 })), { 4 + 26 },
            {} }, // half a turn of radius 5
        { "hatches are not read", Place::Drawing, hatch("", "91\n1\n" + polylinePath(rectangle)), {}, {} },
        { "paper space is not read", Place::Drawing,
            hatch("67\n1\n67\n0\n", "91\n1\n" + polylinePath(rectangle)), {}, {} },
        { "hidden", Place::Drawing, hatch("60\n1\n", "91\n1\n" + polylinePath(rectangle)), {}, {} },
    };
    for (const Case& c : cases) {
        // The flag is chosen by the row's text, so that row's name and this comparison must change
        // together. It is set anew for each row, which turns reading on again after the row that
        // turned it off.
        Fl_DXF_Hatches = std::string(c.what) != "hatches are not read";
        const auto polygons = read(c.place, c.text);
        // Fatal, because the loop below indexes the expected counts by polygon.
        ASSERT_EQ(polygons.size(), c.counts.size()) << c.what;
        for (size_t i = 0; i < polygons.size(); ++i)
            EXPECT_EQ(polygons[i].size(), c.counts[i]) << c.what << " polygon " << i;
        // Rows with an empty first list check the number of points and not their positions.
        if (!c.first.empty()) {
            ASSERT_FALSE(polygons.empty());
            ASSERT_EQ(polygons[0].size(), c.first.size()) << c.what;
            for (size_t j = 0; j < c.first.size(); ++j) {
                EXPECT_DOUBLE_EQ(polygons[0][j].x(), c.first[j].x()) << c.what << " point " << j;
                EXPECT_DOUBLE_EQ(polygons[0][j].y(), c.first[j].y()) << c.what << " point " << j;
            }
        }
    }
}

TEST_F(DxfHatchReaders, ThePolygonsTakeTheHatchsColourWidthAndLayer)
{
    // Colour 254 is expected as 252, so the number is not stored as it was read. Width 25 is in
    // hundredths of a millimetre: 0.25 / 25.4 * 72 = 0.709, which agrees with the 0.71 expected
    // below.
    auto drawn = vktest::dxf(hatch("62\n254\n370\n25\n", "91\n1\n" + polylinePath(rectangle)).c_str());
    Read_DXF_Hatch(drawn);
    ASSERT_EQ(made(), 1);
    EXPECT_EQ(object()->CLine, 252);
    EXPECT_EQ(object()->CFond, 252);
    EXPECT_TRUE(object()->isRempli);
    EXPECT_DOUBLE_EQ(object()->Ep_Trait, 0.71);
    EXPECT_TRUE(std::dynamic_pointer_cast<Objet_Polygon>(object()));

    // Without groups 62 and 370 the colour must come from the hatch's layer, entry 0 of the table,
    // and the width must be 0.01.
    auto byLayer = vktest::dxf(hatch("", "91\n1\n" + polylinePath(rectangle)).c_str());
    Read_DXF_Hatch(byLayer);
    // The first hatch is still in the drawing, so this one is the second object, at index 1.
    ASSERT_EQ(made(), 2);
    EXPECT_EQ(object(1)->CLine, drawing().Tab_Layers(0)->Couleur);
    EXPECT_DOUBLE_EQ(object(1)->Ep_Trait, 0.01);

    auto inBlock = vktest::dxf(hatch("62\n1\n370\n25\n", "91\n1\n" + polylinePath(rectangle)).c_str());
    Read_DXF_Block_Hatch(inBlock, 0);
    ASSERT_EQ(block().Count(), 1);
    // Its own colour in a block too; its width and layer are the placement's.
    EXPECT_EQ(blockObject()->CLine, 1);
    EXPECT_EQ(blockObject()->CFond, 1);
    EXPECT_EQ(blockObject()->Ep_Trait, 0);
    // Layer -1 marks that the block's object has no layer of its own yet.
    EXPECT_EQ(blockObject()->Num_Layer, -1);
    EXPECT_EQ(DXF_Code.toInt(), 0);
    EXPECT_EQ(DXF_Value.text(), QStringLiteral("NEXT"));
}

// A file may leave out the handle: the layer then comes first and still counts, and a pattern
// name met first still starts the paths.
TEST_F(DxfHatchReaders, AHatchWithoutAHandleKeepsItsLayer)
{
    auto walls = std::make_shared<Layer>();
    walls->Init(3, QStringLiteral("WALLS"));
    drawing().Tab_Layers.Append(walls);
    // Set to the index of the layer just appended, which is also the layer number that the two
    // WALLS rows expect.
    DXF_NbLayers = drawing().Tab_Layers.LastIndex();
    const std::string withHandle = hatch("8\nWALLS\n", "91\n1\n" + polylinePath(rectangle));
    // Cutting at the pattern name drops the handle, the extrusion and the layer together, so the
    // text begins with group 2. The second row puts a layer and a colour back in front of it.
    const std::string paths = withHandle.substr(withHandle.find("2\nSOLID\n"));
    const struct {
        const char* name;
        std::string text;
        int64_t layer;
    } cases[] = {
        { "handle first", withHandle, DXF_NbLayers },
        { "layer first", "8\nWALLS\n62\n3\n" + paths, DXF_NbLayers },
        { "pattern first", paths, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int64_t before = made();
        EXPECT_EQ(read(Place::Drawing, c.text).size(), 1u);
        ASSERT_EQ(made(), before + 1);
        // The count before the read is the index of the object it added.
        EXPECT_EQ(object(before)->Num_Layer, c.layer);
    }
}

TEST_F(DxfHatchReaders, ArcEdgesAreSteppedAboutOneUnitFromTheArcWithinOneTurn)
{
    // The expected points are written with y down, as the drawing stores them. A point left at its
    // default is not checked.
    struct Case {
        std::string edge;
        size_t points;
        QPointF second, last;
    };
    // The counts follow from the angular step. At radius 100 it is 0.12 radians: a whole turn
    // holds 52 steps (6.2832 / 0.12 = 52.4), and with the start and the exact end that makes 54
    // points; 90 degrees give 13 + 2 = 15, and 20 degrees 2 + 2 = 4. The second point is (100 cos
    // 0.12, 100 sin 0.12) = (99.2809, 11.9712). Larger radii need finer steps, hence 72 and 316
    // points.
    const Case cases[] = {
        { arcEdge(100, 0, 360, 1), 54, { 99.2809, -11.9712 }, { 100, 0 } },
        { arcEdge(1000, 0, 360, 1), 72, {}, {} }, { arcEdge(50000, 0, 360, 1), 316, {}, {} },
        { arcEdge(100, 0, 90, 0), 15, { 99.2809, 11.9712 }, { 0, 100 } }, // clockwise
        { arcEdge(100, 0, 90, 1), 15, {}, { 0, -100 } },
        { arcEdge(100, 350, 10, 1), 4, {}, {} }, // 20 degrees across 0, not 340 the other way
        { arcEdge(100, 0, 7200, 1), 54, {}, {} }, // twenty turns are one
    };
    // In the drawing just the number of objects is checked, since a whole turn may be stored there
    // as a circle and not as its stepped points.
    for (const Case& c : cases) {
        const auto polygons = read(Place::Drawing, hatch("", "91\n1\n" + edgePath({ c.edge })));
        ASSERT_EQ(polygons.size(), 1u) << c.edge;
    }
    // The points themselves, in a block, where no shape recognition makes a whole turn a circle
    // (y kept upward).
    for (const Case& c : cases) {
        block().RemoveAll();
        const auto polygons = read(Place::Block, hatch("", "91\n1\n" + edgePath({ c.edge })));
        ASSERT_EQ(polygons.size(), 1u) << c.edge;
        const std::vector<QPointF>& p = polygons[0];
        EXPECT_EQ(p.size(), c.points) << c.edge;
        // isNull is true for (0, 0), the default, so the origin itself cannot serve as an expected
        // point here.
        if (!c.second.isNull()) {
            EXPECT_NEAR(p[1].x(), c.second.x(), 1e-4) << c.edge;
            // The sign is turned because a block keeps y upward. The tolerance matches the four
            // decimals of the expected values; the end point below is exact and gets a tighter
            // one.
            EXPECT_NEAR(p[1].y(), -c.second.y(), 1e-4) << c.edge;
        }
        if (!c.last.isNull()) {
            EXPECT_NEAR(p.back().x(), c.last.x(), 1e-9) << c.edge;
            EXPECT_NEAR(p.back().y(), -c.last.y(), 1e-9) << c.edge;
        }
    }
}

TEST_F(DxfHatchReaders, ADamagedPathCountNeitherHangsNorCrashes)
{
    // A block path whose count is huge and whose edge the reader passes over.
    const std::string huge = "92\n1\n93\n4000000000000000000\n" + ellipseEdge + "97\n0\n";
    // The path claims 4000000000000000000 edges but holds one, so a reader that trusted the count
    // would loop or allocate without end. The test passes by returning at all, with nothing made.
    auto stream = vktest::dxf(hatch("", "91\n1\n" + huge).c_str());
    Read_DXF_Block_Hatch(stream, 0);
    EXPECT_EQ(block().Count(), 0);
    // The drawing's reader gets a huge path count, in group 91, on top of the huge edge count.
    auto drawn = vktest::dxf(hatch("", "91\n99999999999\n" + huge).c_str());
    Read_DXF_Hatch(drawn);
    EXPECT_EQ(made(), 0);
    // A coordinate of 1e308 still fits a double, close to its limit of about 1.8e308. Read with
    // the extreme scale set below, the hatch must make no object.
    auto nan = vktest::dxf(hatch("", "91\n1\n" + polylinePath({ { 0, 0 }, { 1e308, 0 }, { 0, 1 } })).c_str());
    DXF_Scale = 1e-10;
    Read_DXF_Hatch(nan);
    EXPECT_EQ(made(), 0);
    // The hatch may not vanish silently: a problem has to be reported for it.
    EXPECT_FALSE(DXF_Take_Problems().isEmpty());
}

// A hatch folds into the outline whose handle is the very text it names, whichever comes first:
// short handles and long ones, and handles that differ only in letter case or in one character.
TEST_F(DxfHatchReaders, AnAssociativeHatchFindsItsOutlineByTheWholeHandle)
{
    // folds tells whether the hatch must merge into the outline: the outline then becomes filled
    // and the separate fill object leaves the drawing.
    struct Case {
        const char* handle; // the outline's
        const char* named; // by the hatch
        bool folds;
    };
    // The pairs of 7 and 8 characters catch a comparison that stops at a prefix or a fixed length,
    // and the last pair differs in its tenth character alone.
    const Case cases[] = {
        { "1A", "1A", true },
        { "1A", "1a", false },
        { "1A", "1A0", false },
        { "1234567", "1234567", true },
        { "1234567", "12345678", false },
        { "ABCDEF0123", "ABCDEF0123", true },
        { "ABCDEF0123", "ABCDEF0124", false },
    };
    // The hatch's path has the corners of the rectangle that outlineBox makes, closed on its first
    // point. The shapes therefore agree in each row, and the handle alone decides.
    const DXF_Outline path { { 0, 0 }, { 0, 10 }, { 20, 10 }, { 20, 0 }, { 0, 0 } };
    // Inside this test the name hides the list of corner points declared above.
    const auto rectangle = [&] { return outlineBox(); };
    for (const bool outlineFirst : { true, false }) {
        for (const Case& c : cases) {
            // Links left from the previous row could otherwise pair with this one, since several
            // rows use the same handle.
            DXF_Forget_Hatch_Links();
            // Other outlines read before, as a file has them.
            for (int i = 0; i < 50; ++i)
                DXF_Hatch_Boundary(QString::number(0x400 + i, 16), rectangle());
            const vk::Ref<Objet_Dessin> outline = rectangle();
            const vk::Ref<Objet_Dessin> fill = rectangle();
            // Taken after both the outline and the fill were appended, so a fold shows as exactly
            // one object fewer.
            const int64_t before = drawing().Dim_Liste;
            if (outlineFirst)
                DXF_Hatch_Boundary(QString::fromLatin1(c.handle), outline);
            DXF_Associated_Hatch(QString::fromLatin1(c.named), fill, path);
            if (!outlineFirst)
                DXF_Hatch_Boundary(QString::fromLatin1(c.handle), outline);
            const std::string what
                = std::string(c.handle) + " / " + c.named + (outlineFirst ? ", outline first" : "");
            // Both effects are checked: a fill removed without its outline being filled would lose
            // the hatch, and the reverse would draw it twice.
            EXPECT_EQ(outline->isRempli, c.folds) << what;
            EXPECT_EQ(drawing().Dim_Liste, c.folds ? before - 1 : before) << what;
        }
    }
    DXF_Forget_Hatch_Links();
}

// The entity readers keep an outline's handle as the bytes of its line: it finds the hatch that
// names the text those bytes read as, in UTF-8 or in the Windows code page, short or long.
TEST_F(DxfHatchReaders, AnOutlinesHandleAsItsLineHoldsItIsTheTextItReadsAs)
{
    // Here the outline's handle is given as raw bytes and the hatch's as decoded text, so the two
    // forms have to meet in the lookup.
    struct Case {
        const char* bytes; // the outline's handle line
        QString named; // by the hatch
        bool folds;
    };
    // The byte e9 alone is not valid UTF-8 and reads as é in the Windows code page, while c3 a9 is
    // é in UTF-8: both must find the text with U+00E9. U+00C9 is the capital letter and must not
    // match.
    const Case cases[] = {
        { "1A", QStringLiteral("1A"), true },
        { "1a", QStringLiteral("1A"), false },
        { "1234567", QStringLiteral("1234567"), true },
        { "12345678", QStringLiteral("12345678"), true },
        { "12345678", QStringLiteral("1234567"), false },
        { "1\xc3\xa9", QStringLiteral("1\u00e9"), true },
        { "1\xe9", QStringLiteral("1\u00e9"), true },
        { "1\xe9", QStringLiteral("1\u00c9"), false },
        { "ABCDEF01\xc3\xa9", QStringLiteral("ABCDEF01\u00e9"), true },
    };
    const DXF_Outline path { { 0, 0 }, { 0, 10 }, { 20, 10 }, { 20, 0 }, { 0, 0 } };
    for (const bool outlineFirst : { true, false }) {
        for (const Case& c : cases) {
            DXF_Forget_Hatch_Links();
            // Other outlines read before, as a file has them, of both lengths.
            DXF_Line other;
            for (int i = 0; i < 50; ++i) {
                // Odd numbers give three hex digits, such as 401, and even ones eight, such as
                // 10000000. None of them equals a handle in the table.
                other.setBytes(QByteArray::number(i % 2 ? 0x400 + i : 0x10000000 + i, 16));
                DXF_Hatch_Boundary(other, outlineBox());
            }
            const vk::Ref<Objet_Dessin> outline = outlineBox();
            const vk::Ref<Objet_Dessin> fill = outlineBox();
            // Counted once the 50 other boxes, the outline and the fill are all in the drawing.
            const int64_t before = drawing().Dim_Liste;
            DXF_Line handle;
            handle.setBytes(c.bytes);
            if (outlineFirst)
                DXF_Hatch_Boundary(handle, outline);
            DXF_Associated_Hatch(c.named, fill, path);
            if (!outlineFirst)
                DXF_Hatch_Boundary(handle, outline);
            const std::string what = std::string(c.bytes) + " / " + c.named.toStdString()
                + (outlineFirst ? ", outline first" : "");
            EXPECT_EQ(outline->isRempli, c.folds) << what;
            EXPECT_EQ(drawing().Dim_Liste, c.folds ? before - 1 : before) << what;
        }
    }
    DXF_Forget_Hatch_Links();
}

// The outlines a hatch might have named are looked up while their file is read, and no longer:
// once the objects of a read file are gone, their memory goes with them.
TEST_F(DxfHatchReaders, AReadFileKeepsNoHoldOnItsOutlinesOnceTheyAreGone)
{
    constexpr int circles = 200;
    // A minimal file with just an ENTITIES section. Each circle gets a handle of its own, so each
    // is an outline that a hatch could name.
    std::string text = "0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < circles; ++i)
        text += "0\nCIRCLE\n5\n" + std::to_string(0x400 + i) + "\n8\n0\n10\n" + std::to_string(i * 10)
            + "\n20\n0\n40\n2\n";
    text += "0\nENDSEC\n0\nEOF\n";
    auto stream = vktest::dxf(text.c_str());
    const int64_t before = drawing().Dim_Liste;
    Read_DXF_Stream(stream);
    ASSERT_EQ(made(), circles);
    // Measured after the read has ended and while the drawing still holds the circles, so that
    // what is freed next is theirs.
    const int64_t blocks = vk::BlockPool::usage().blocks;
    // Cuts the list back to its last index before the read, which lets go of the circles and keeps
    // what was there earlier.
    drawing().Liste_Objet.ResizeTo(before);
    drawing().Dim_Liste = before;
    // A link table that still held references would keep the circles alive and the count up. The
    // bound is an upper one because dropping a circle may free other blocks as well.
    EXPECT_LE(vk::BlockPool::usage().blocks, blocks - circles) << "each circle's block is given back";
}
