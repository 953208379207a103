// The LINE and POINT readers and their block twins, and through them the groups that every
// entity shares: colour, lineweight, visibility, space, line type.

#include "DXF_EntityTestSupport.h"

#include "dxf/DXF_SharedState.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/entities/DXF_EntityGroups.h"
#include "model/segments/Objet_Line.h"

using namespace DXF_Module;
using namespace dxftest;

namespace {

class DxfLinePoint : public EntityReaderTest { };

} // namespace

TEST_F(DxfLinePoint, LinesAndPointsInTheDrawingAndInABlock)
{
    const std::vector<TwinCase> lines = {
        { "plain", "8/0 10/0 20/0 11/100 21/50", { { Kind::Line, { 0, 100 }, { 0, -50 }, 3, 0.01, 0 } },
            { { Kind::Line, { 0, 100 }, { 0, 50 }, 7, 0.01, 0 } } },
        { "no layer group", "10/1 20/2 11/3 21/4 62/1 370/25",
            { { Kind::Line, { 1, 3 }, { -2, -4 }, 1, 0.71, 0 } },
            { { Kind::Line, { 1, 3 }, { 2, 4 }, 1, 0.71, -1 } } },
        // A block's entities have no visibility or space of their own.
        { "invisible", "8/0 60/1 10/0 20/0 11/1 21/1", {}, { { Kind::Line, { 0, 1 }, { 0, 1 }, 7 } } },
        { "in paper space", "8/0 67/1 10/0 20/0 11/1 21/1", {}, { { Kind::Line, { 0, 1 }, { 0, 1 }, 7 } } },
        { "visible again is still invisible", "60/1 60/0 10/0 20/0 11/1 21/1", {},
            { { Kind::Line, { 0, 1 }, { 0, 1 } } } },
        { "extrusion changes nothing", "230/-1 10/5 20/0 11/6 21/0", { { Kind::Line, { 5, 6 }, { 0, 0 } } },
            { { Kind::Line, { 5, 6 }, { 0, 0 } } } },
        { "codes without meaning", "5/1A 100/AcDbLine 330/1F 10/1 20/1 1001/APP 11/2 21/2",
            { { Kind::Line, { 1, 2 }, { -1, -2 } } }, { { Kind::Line, { 1, 2 }, { 1, 2 } } } },
    };
    expectTwins(lines, Read_DXF_Line, Read_DXF_Block_Line);

    const std::vector<TwinCase> points = {
        { "point", "8/0 10/10 20/20", { { Kind::Line, { 10, 10.001 }, { -20, -19.999 }, 3, 0.01, 0 } },
            { { Kind::Line, { 10, 10.001 }, { 20, 20.001 }, 7, 0.01, 0 } } },
        { "point with colour and weight", "10/0 20/0 62/1 370/50",
            { { Kind::Line, { 0, 0.001 }, { 0, 0.001 }, 1, 1.42 } },
            { { Kind::Line, { 0, 0.001 }, { 0, 0.001 }, 1, 1.42, -1 } } },
    };
    expectTwins(points, Read_DXF_Point, Read_DXF_Block_Point);
}

TEST_F(DxfLinePoint, TheScaleDividesTheDrawingsValuesOnlyAndNotThePointsOffset)
{
    DXF_Scale = 10;
    expectTwins({ { "line", "10/0 20/0 11/100 21/50", { { Kind::Line, { 0, 10 }, { 0, -5 } } },
                    { { Kind::Line, { 0, 100 }, { 0, 50 } } } } },
        Read_DXF_Line, Read_DXF_Block_Line);
    DXF_Scale = 2;
    expectTwins({ { "point", "10/10 20/20", { { Kind::Line, { 5, 5.001 }, { -10, -9.999 } } },
                    { { Kind::Line, { 10, 10.001 }, { 20, 20.001 } } } } },
        Read_DXF_Point, Read_DXF_Block_Point);
}

TEST_F(DxfLinePoint, ColourAndLineweightTables)
{
    struct Case {
        const char* group;
        int64_t colour; // in the drawing; a block gives 7 where the drawing gives the layer's 3
        double width;
    };
    const Case cases[] = {
        { "370/5", 3, 0.14 },
        { "370/13", 3, 0.37 },
        { "370/25", 3, 0.71 },
        { "370/50", 3, 1.42 },
        { "370/100", 3, 2.83 },
        { "370/211", 3, 5.98 },
        { "370/0", 3, 0.01 },
        { "370/-1", 3, 0.01 },
        { "370/-2", 3, 0.01 },
        { "370/-3", 3, 0.01 },
        { "370/1e999", 3, 0.01 },
        { "", 3, 0.01 },
        { "62/1", 1, 0.01 },
        { "62/254", 252, 0.01 },
        { "62/255", 253, 0.01 },
        { "62/0", 7, 0.01 },
        { "62/256", 3, 0.01 }, // by layer, as no colour at all
        { "62/-3", 7, 0.01 },
    };
    for (const Case& c : cases) {
        clearObjects();
        const QByteArray text = pairs((std::string("10/0 20/0 11/1 21/1 ") + c.group + " 0/ENDSEC").c_str());
        DXF_Stream s1 { text };
        Read_DXF_Line(s1);
        DXF_Stream s2 { text };
        Read_DXF_Block_Line(s2, 0);
        const bool layerColour
            = std::string(c.group).rfind("62/", 0) != 0 || std::string(c.group) == "62/256";
        expectShapes(drawn(), { { Kind::Line, {}, {}, c.colour, c.width } }, 0, c.group);
        expectShapes(
            inBlock(), { { Kind::Line, {}, {}, layerColour ? 7 : c.colour, c.width } }, 0, c.group, true);
    }
}

TEST_F(DxfLinePoint, PaperSpaceIsReadOnlyWhenAsked)
{
    Fl_DXF_ModelSpace = false;
    Fl_DXF_PaperSpace = true;
    DXF_Stream stream { pairs("10/0 20/0 11/1 21/1 0/LINE 67/1 10/2 20/2 11/3 21/3 0/ENDSEC") };
    EXPECT_EQ(Read_DXF_Line(stream), QStringLiteral("LINE"));
    EXPECT_EQ(Read_DXF_Line(stream), QStringLiteral("ENDSEC"));
    expectShapes(drawn(), { { Kind::Line, { 2, 3 }, { -2, -3 } } }, 0, "paper only");
}

TEST_F(DxfLinePoint, LineTypesGiveTheirDashesAndInTheDrawingTheLayersLineTypeStandsInForNone)
{
    addLineType(QStringLiteral("DASHED"), { 10, 5 });
    DXF_LayerLTypeNames.Append(QStringLiteral("dashed")); // layer 0's line type, in other letters
    expectTwins(
        {
            { "named", "6/DASHED 10/0 20/0 11/1 21/1", { { Kind::Line, {}, {}, -1, -1, -2, true } },
                { { Kind::Line, {}, {}, -1, -1, -2, true } } },
            { "by the layer", "10/0 20/0 11/1 21/1", { { Kind::Line, {}, {}, -1, -1, -2, true } },
                { { Kind::Line } } },
            { "continuous", "6/Continuous 10/0 20/0 11/1 21/1", { { Kind::Line } }, { { Kind::Line } } },
            { "unknown", "6/DOTTED 10/0 20/0 11/1 21/1", { { Kind::Line } }, { { Kind::Line } } },
        },
        Read_DXF_Line, Read_DXF_Block_Line);
    clearObjects();
    DXF_Stream stream { pairs("6/DASHED 10/0 20/0 11/1 21/1 0/ENDSEC") };
    Read_DXF_Line(stream);
    EXPECT_EQ(values(drawn().at(0)->SPointille->valeurs), (std::vector<double> { 10, 5 }));
    // A point is never dashed.
    expectTwins({ { "point", "6/DASHED 10/0 20/0", { { Kind::Line } }, { { Kind::Line } } } }, Read_DXF_Point,
        Read_DXF_Block_Point);
}

// The lines of one line type share one pattern, each reading the lengths a pattern of its own
// would hold; one given another dash gets a pattern of its own, and a pattern changed in place
// (its only holder's) is not handed on.
TEST_F(DxfLinePoint, TheLinesOfALineTypeShareOnePatternWhileNoneChangesIt)
{
    addLineType(QStringLiteral("DASHED"), { 10, 5 });
    addLineType(QStringLiteral("HIDDEN"), { 4.4, 2, 1, 0 });
    const auto read = [](const char* text) {
        DXF_Stream stream { pairs(text) };
        while (Read_DXF_Line(stream) == QStringLiteral("LINE")) { }
    };
    read("6/DASHED 10/0 20/0 11/1 21/1 0/LINE 6/HIDDEN 10/0 20/0 11/2 21/2 0/LINE 6/DASHED 10/0 20/0 11/3 21/3 "
         "0/LINE 6/HIDDEN 10/0 20/0 11/4 21/4 0/ENDSEC");
    const auto lines = drawn();
    ASSERT_EQ(lines.size(), 4u);
    for (const auto& line : lines) {
        ASSERT_TRUE(line->isPointille);
        EXPECT_TRUE(line->SPointille->Name.isEmpty());
    }
    EXPECT_EQ(values(lines[0]->SPointille->valeurs), (std::vector<double> { 10, 5 }));
    EXPECT_EQ(values(lines[1]->SPointille->valeurs), (std::vector<double> { 4, 2 }));
    EXPECT_EQ(lines[0]->SPointille.get(), lines[2]->SPointille.get());
    EXPECT_EQ(lines[1]->SPointille.get(), lines[3]->SPointille.get());
    EXPECT_NE(lines[0]->SPointille.get(), lines[1]->SPointille.get());

    // Another dash for one line leaves the other as it was.
    lines[2]->APointille(true, vk::Array<double> { 20, 10 });
    EXPECT_EQ(values(lines[2]->SPointille->valeurs), (std::vector<double> { 20, 10 }));
    EXPECT_EQ(values(lines[0]->SPointille->valeurs), (std::vector<double> { 10, 5 }));
    // The first line's pattern, now its own, changed in place: the next line of the type reads
    // the type's lengths.
    lines[0]->APointille(true, vk::Array<double> { 7, 7 });
    read("6/DASHED 10/0 20/0 11/5 21/5 0/ENDSEC");
    const auto later = drawn();
    ASSERT_EQ(later.size(), 5u);
    EXPECT_EQ(values(later[4]->SPointille->valeurs), (std::vector<double> { 10, 5 }));
    EXPECT_EQ(values(lines[0]->SPointille->valeurs), (std::vector<double> { 7, 7 }));
    // The line given a dash of its own keeps it.
    EXPECT_EQ(values(later[2]->SPointille->valeurs), (std::vector<double> { 20, 10 }));
}

TEST_F(DxfLinePoint, ValuesThatAreNoNumbersLeaveTheEntityOutWithOneProblemForTheImport)
{
    DXF_Stream stream { pairs(
        "10/1e999 20/0 11/1 21/1 0/LINE 10/0 20/-1e400 11/1 21/1 0/LINE 10/0 20/0 11/1 21/1 0/ENDSEC") };
    EXPECT_EQ(Read_DXF_Line(stream), QStringLiteral("LINE"));
    EXPECT_EQ(Read_DXF_Line(stream), QStringLiteral("LINE"));
    EXPECT_EQ(Read_DXF_Line(stream), QStringLiteral("ENDSEC"));
    EXPECT_EQ(drawn().size(), 1u);
    DXF_Stream inBlockStream { pairs("10/0 20/1e500 0/ENDSEC") };
    Read_DXF_Block_Point(inBlockStream, 0);
    EXPECT_TRUE(inBlock().empty());
    const QStringList problems = DXF_Take_Problems();
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].endsWith(QStringLiteral("(3 times)"))) << problems[0].toStdString();
}

TEST_F(DxfLinePoint, AFileEndingInsideAnEntityMakesItFromWhatWasRead)
{
    DXF_Stream stream { pairs("8/0 10/4 20/4 11/8") };
    Read_DXF_Line(stream);
    expectShapes(drawn(), { { Kind::Line, { 4, 8 }, { -4, 0 } } }, 0, "cut short");
}

// The readers hand the common groups only the codes they may take: every other code, whatever
// the groups the entity reads, is one readCommon passes over.
TEST_F(DxfLinePoint, TheCommonGroupsTakeNoCodeBeyondTheirOwn)
{
    DXF_Entity e(DXF_Target::drawing(), Group_LineType | Group_Visibility | Group_Space | Group_Extrusion);
    DXF_Value.setBytes("1");
    for (int64_t code = -3; code <= 1100; ++code) {
        if (!DXF_Entity::commonCode(code)) {
            EXPECT_FALSE(e.readCommon(code)) << code;
        }
    }
    for (const int64_t code : { 5, 6, 8, 60, 62, 67, 230, 370, 1000, 1071, 5000 })
        EXPECT_TRUE(DXF_Entity::commonCode(code)) << code;
}

// A point's line keeps its step through moves that went far from where it lies now: the step
// made at a large coordinate and the line then moved back near the origin is a point still;
// a line of another step, or a step in one direction alone, is none.
TEST(DxfPointLine, APointStaysOneThroughTheMovesOfItsLine)
{
    const double far = 85044.370078740147;
    const double back = far - 5;
    const struct {
        const char* what;
        double x1, y1, x2, y2;
        bool point;
    } cases[] = {
        { "stepped where it lies", 5, 7, 5 + DXF_Module::DXF_Point_Step, 7 + DXF_Module::DXF_Point_Step, true },
        { "stepped far off, moved back", far - back, far - back, far + DXF_Module::DXF_Point_Step - back,
            far + DXF_Module::DXF_Point_Step - back, true },
        { "twice the step", 5, 7, 5.002, 7.002, false },
        { "the step in x alone", 5, 7, 5.001, 7, false },
        { "the step backwards", 5, 7, 4.999, 6.999, false },
    };
    for (const auto& c : cases) {
        Objet_Line line;
        line.LPointsX.ResizeTo(1);
        line.LPointsY.ResizeTo(1);
        line.LPointsX(0) = c.x1;
        line.LPointsY(0) = c.y1;
        line.LPointsX(1) = c.x2;
        line.LPointsY(1) = c.y2;
        EXPECT_EQ(DXF_Module::DXF_Is_Point_Line(line), c.point) << c.what;
    }
}
