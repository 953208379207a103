#include "DxfPairs.h"
#include "DxfToR12.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace vrkd;

namespace {

// A DXF file whose ENTITIES section holds these entities (pairs as "code\nvalue\n" lines), its
// HEADER these variables besides the version.
std::string fileWith(const std::string& entities, const std::string& header = "")
{
    return "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n" + header + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
        + entities + "0\nENDSEC\n0\nEOF\n";
}

struct Entity {
    std::string name;
    std::vector<Pair> pairs;
    double number(int code, int nth = 0) const
    {
        for (const Pair& p : pairs)
            if (p.code == code && nth-- == 0) {
                bool ok = false;
                return Number(p.value, ok);
            }
        return NAN;
    }
};

// The output's ENTITIES section, entity by entity; comments (999) as entities named "999".
std::vector<Entity> entitiesOf(const std::string& output)
{
    std::string error;
    const std::vector<Pair> pairs = ReadPairs(output, error);
    std::vector<Entity> result;
    bool inEntities = false;
    for (const Pair& p : pairs) {
        if (p.code == 2 && p.value == "ENTITIES") {
            inEntities = true;
            continue;
        }
        if (!inEntities)
            continue;
        if (p.code == 0 && p.value == "ENDSEC")
            break;
        if (p.code == 999)
            result.push_back({ "999 " + p.value, {} });
        else if (p.code == 0)
            result.push_back({ p.value, {} });
        else if (!result.empty())
            result.back().pairs.push_back(p);
    }
    return result;
}

std::vector<Entity> converted(const std::string& entities, const std::string& header = "")
{
    const Conversion c = DxfToR12(fileWith(entities, header));
    EXPECT_TRUE(c.ok) << c.error;
    return entitiesOf(c.output);
}

std::vector<Entity> linesOf(const std::vector<Entity>& entities)
{
    std::vector<Entity> lines;
    for (const Entity& e : entities)
        if (e.name == "LINE")
            lines.push_back(e);
    return lines;
}

// A square boundary of polyline vertices, then one pattern line.
std::string patternHatch(const std::string& handle, const std::string& boundary, const std::string& pattern,
    const std::string& plane = std::string())
{
    return "0\nHATCH\n5\n" + handle + "\n100\nAcDbHatch\n8\nWalls\n" + plane + "2\nANSI31\n70\n0\n71\n0\n"
        + boundary + "75\n0\n76\n1\n" + pattern + "98\n0\n";
}

std::string square(double x0, double y0, double x1, double y1)
{
    auto n = [](double v) { return std::to_string(v); };
    return "92\n7\n72\n0\n73\n1\n93\n4\n10\n" + n(x0) + "\n20\n" + n(y0) + "\n10\n" + n(x1) + "\n20\n" + n(y0)
        + "\n10\n" + n(x1) + "\n20\n" + n(y1) + "\n10\n" + n(x0) + "\n20\n" + n(y1) + "\n97\n0\n";
}

const std::string horizontalEveryUnit = "78\n1\n53\n0\n43\n0\n44\n0\n45\n0\n46\n1\n79\n0\n";

} // namespace

TEST(DxfToR12, ASplineBecomesAPolylineFromItsFirstToItsLastPointAfterItsMarker)
{
    const auto out = converted(
        "0\nSPLINE\n5\n1F\n67\n1\n100\nAcDbSpline\n8\nWalls\n62\n3\n60\n1\n70\n8\n71\n3\n72\n8\n73\n4\n"
        "40\n0\n40\n0\n40\n0\n40\n0\n40\n1\n40\n1\n40\n1\n40\n1\n"
        "10\n0\n20\n0\n30\n0\n10\n0\n20\n10\n30\n0\n10\n10\n20\n10\n30\n0\n10\n10\n20\n0\n30\n0\n");
    ASSERT_GE(out.size(), 4u);
    EXPECT_EQ(out[0].name, "999 VRKD 1F");
    EXPECT_EQ(out[1].name, "POLYLINE");
    EXPECT_EQ(out[1].number(62), 3);
    EXPECT_EQ(out[1].number(60), 1); // hidden and in paper space as the spline was
    EXPECT_EQ(out[1].number(67), 1);
    EXPECT_EQ(out[1].number(66), 1);
    EXPECT_EQ(out.back().name, "SEQEND");
    ASSERT_EQ(out.size(), 2u + 17u + 1u);
    EXPECT_EQ(out[2].name, "VERTEX");
    EXPECT_DOUBLE_EQ(out[2].number(10), 0);
    EXPECT_DOUBLE_EQ(out[18].number(10), 10);
    EXPECT_DOUBLE_EQ(out[18].number(20), 0);
    EXPECT_NEAR(out[10].number(20), 7.5, 1e-9);
    for (size_t i = 1; i < out.size(); ++i) {
        ASSERT_FALSE(out[i].pairs.empty());
        EXPECT_EQ(out[i].pairs[0].code, 8);
        EXPECT_EQ(out[i].pairs[0].value, "Walls");
    }
}

TEST(DxfToR12, ASplineOfFitPointsOnlyPassesThroughThem)
{
    const auto out
        = converted("0\nSPLINE\n5\n20\n71\n3\n74\n3\n11\n0\n21\n0\n11\n10\n21\n5\n11\n20\n21\n0\n");
    ASSERT_GE(out.size(), 4u);
    EXPECT_EQ(out[1].name, "POLYLINE");
    EXPECT_DOUBLE_EQ(out[2].number(10), 0);
    EXPECT_DOUBLE_EQ(out[2 + 16].number(10), 10);
    EXPECT_DOUBLE_EQ(out[2 + 16].number(20), 5);
    EXPECT_DOUBLE_EQ(out[out.size() - 2].number(10), 20);
}

TEST(DxfToR12, APatternHatchBecomesItsPatternLinesClippedToItsBoundary)
{
    struct Case {
        const char* what;
        std::string boundary, pattern;
        std::vector<std::vector<double>> lines; // x1, y1, x2, y2 of each, in output order
        std::string plane = std::string(); // its elevation and extrusion
    };
    const std::string dashed = "78\n1\n53\n0\n43\n0\n44\n0\n45\n0\n46\n5\n79\n2\n49\n4\n49\n-2\n";
    const std::string diagonal
        = "78\n1\n53\n45\n43\n0\n44\n0\n45\n-7.0710678118654755\n46\n7.0710678118654755\n79\n0\n";
    const Case cases[] = {
        { "horizontal lines one unit apart", "91\n1\n" + square(0, 0, 10, 3), horizontalEveryUnit,
            { { 0, 0, 10, 0 }, { 0, 1, 10, 1 }, { 0, 2, 10, 2 } } },
        { "dashes of 4 with gaps of 2", "91\n1\n" + square(0, 0, 10, 3), dashed,
            { { 0, 0, 4, 0 }, { 6, 0, 10, 0 } } },
        { "an island leaves a hole", "91\n2\n" + square(0, 0, 10, 2) + square(4, 0.5, 6, 1.5),
            horizontalEveryUnit, { { 0, 0, 10, 0 }, { 0, 1, 4, 1 }, { 6, 1, 10, 1 } } },
        { "lines at 45 degrees", "91\n1\n" + square(0, 0, 10, 10), diagonal,
            { { 0, 0, 10, 10 } } }, // the next ones pass the corners
        // A hatch in a plane of its own is drawn as that plane shows it from above: facing down,
        // its x axis is the world's -x; tilted towards x, its x axis is the world's y and its y
        // axis leans back (x = -0.8 y + 0.6 z, z its height of 2).
        { "facing down", "91\n1\n" + square(0, 0, 10, 2), horizontalEveryUnit,
            { { 0, 0, -10, 0 }, { 0, 1, -10, 1 } }, "10\n0\n20\n0\n30\n2\n210\n0\n220\n0\n230\n-1\n" },
        { "tilted", "91\n1\n" + square(0, 0, 10, 2), horizontalEveryUnit,
            { { 1.2, 0, 1.2, 10 }, { 0.4, 0, 0.4, 10 } }, "10\n0\n20\n0\n30\n2\n210\n0.6\n220\n0\n230\n0.8\n" },
    };
    for (const Case& c : cases) {
        const auto out = converted(patternHatch("2A", c.boundary, c.pattern, c.plane));
        ASSERT_FALSE(out.empty()) << c.what;
        EXPECT_EQ(out[0].name, "999 VRKD 2A") << c.what;
        const auto lines = linesOf(out);
        ASSERT_EQ(lines.size(), c.lines.size()) << c.what;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_NEAR(lines[i].number(10), c.lines[i][0], 1e-9) << c.what << " line " << i;
            EXPECT_NEAR(lines[i].number(20), c.lines[i][1], 1e-9) << c.what << " line " << i;
            EXPECT_NEAR(lines[i].number(11), c.lines[i][2], 1e-9) << c.what << " line " << i;
            EXPECT_NEAR(lines[i].number(21), c.lines[i][3], 1e-9) << c.what << " line " << i;
        }
    }
}

// A hatch that names its pattern and gives none of its lines (group 78 is 0, or missing), as
// LibreCAD writes it, has the common pattern of that name at its scale (41) and angle (52): LINE is
// lines 3.175 apart, ANSI31 the same at 45 degrees, ISO02W100 dashes of 12 and gaps of 3 lines 5
// apart; in an imperial drawing ($MEASUREMENT 0) the definitions are in inches, LINE's lines 0.125
// apart. A name that is no common pattern is refused, and named.
TEST(DxfToR12, APatternNamedWithoutItsLinesIsTheCommonPatternOfThatName)
{
    struct Case {
        const char* what;
        std::string name, tail; // after the boundary
        std::vector<std::vector<double>> lines; // x1, y1, x2, y2 of each, its lower end first
        std::string header = "";
    };
    const std::string box = "91\n1\n" + square(0, 0, 10, 13);
    const double step = 3.175, d = step * std::sqrt(2); // ANSI31's lines cut the axes d apart
    const Case cases[] = {
        { "lines twice as far apart", "LINE", "52\n0\n41\n2\n77\n0\n78\n0\n",
            { { 0, 0, 10, 0 }, { 0, 2 * step, 10, 2 * step }, { 0, 4 * step, 10, 4 * step } } },
        { "turned upright", "line", "52\n90\n41\n1\n77\n0\n78\n0\n",
            { { 0, 0, 0, 13 }, { step, 0, step, 13 }, { 2 * step, 0, 2 * step, 13 },
                { 3 * step, 0, 3 * step, 13 } } },
        { "no count of lines", "LINE", "52\n0\n41\n4\n77\n0\n",
            { { 0, 0, 10, 0 }, { 0, 4 * step, 10, 4 * step } } },
        { "at 45 degrees", "ANSI31", "52\n0\n41\n1\n77\n0\n78\n0\n",
            { { 0, 0, 10, 10 }, { 0, d, 13 - d, 13 }, { 0, 2 * d, 13 - 2 * d, 13 }, { d, 0, 10, 10 - d },
                { 2 * d, 0, 10, 10 - 2 * d } } },
        { "dashes along them", "ISO02W100", "52\n0\n41\n0.5\n77\n0\n78\n0\n",
            { { 0, 0, 6, 0 }, { 7.5, 0, 10, 0 }, { 0, 2.5, 6, 2.5 }, { 7.5, 2.5, 10, 2.5 }, { 0, 5, 6, 5 },
                { 7.5, 5, 10, 5 }, { 0, 7.5, 6, 7.5 }, { 7.5, 7.5, 10, 7.5 }, { 0, 10, 6, 10 },
                { 7.5, 10, 10, 10 }, { 0, 12.5, 6, 12.5 }, { 7.5, 12.5, 10, 12.5 } } },
        { "in inches", "LINE", "52\n0\n41\n40\n77\n0\n78\n0\n",
            { { 0, 0, 10, 0 }, { 0, 5, 10, 5 }, { 0, 10, 10, 10 } }, "9\n$MEASUREMENT\n70\n0\n" },
        { "metric said", "LINE", "52\n0\n41\n2\n77\n0\n78\n0\n",
            { { 0, 0, 10, 0 }, { 0, 2 * step, 10, 2 * step }, { 0, 4 * step, 10, 4 * step } },
            "9\n$MEASUREMENT\n70\n1\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto out = converted("0\nHATCH\n5\n2A\n100\nAcDbHatch\n8\nWalls\n2\n" + c.name
                + "\n70\n0\n71\n0\n" + box + "75\n0\n76\n1\n" + c.tail + "98\n0\n",
            c.header);
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out[0].name, "999 VRKD 2A");
        // The lines made, each its lower end first, in order.
        std::vector<std::vector<double>> made;
        for (const Entity& line : linesOf(out)) {
            std::vector<double> at = { line.number(10), line.number(20), line.number(11), line.number(21) };
            if (std::make_pair(at[1], at[0]) > std::make_pair(at[3], at[2]))
                at = { at[2], at[3], at[0], at[1] };
            made.push_back(at);
        }
        std::vector<std::vector<double>> wanted = c.lines;
        const auto before = [](const std::vector<double>& a, const std::vector<double>& b) {
            return std::make_pair(std::round(a[1] * 1e6), a[0])
                < std::make_pair(std::round(b[1] * 1e6), b[0]);
        };
        std::sort(made.begin(), made.end(), before);
        std::sort(wanted.begin(), wanted.end(), before);
        ASSERT_EQ(made.size(), wanted.size());
        for (size_t i = 0; i < made.size(); ++i)
            for (size_t k = 0; k < 4; ++k)
                EXPECT_NEAR(made[i][k], wanted[i][k], 1e-6) << "line " << i << " value " << k;
    }
    const auto out = converted("0\nHATCH\n5\n2B\n100\nAcDbHatch\n8\nWalls\n2\nMYOWN\n70\n0\n71\n0\n" + box
        + "75\n0\n76\n1\n52\n0\n41\n1\n77\n0\n78\n0\n98\n0\n");
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].name,
        "999 VRKD 2B not converted: it gives no lines of its pattern \"MYOWN\", which is not one of the "
        "common "
        "patterns");
}

TEST(DxfToR12, ABoundaryOfEdgesIsReadWithItsArcs)
{
    // A half disc: the diameter from (-5, 0) to (5, 0), then the arc over the top back to (-5, 0).
    const std::string boundary = "91\n1\n92\n1\n93\n2\n72\n1\n10\n-5\n20\n0\n11\n5\n21\n0\n"
                                 "72\n2\n10\n0\n20\n0\n40\n5\n50\n0\n51\n180\n73\n1\n97\n0\n";
    const auto lines = linesOf(converted(patternHatch("2B", boundary, horizontalEveryUnit)));
    ASSERT_EQ(lines.size(), 5u); // y = 0 to 4
    EXPECT_NEAR(lines[3].number(10), -4, 1e-2);
    EXPECT_NEAR(lines[3].number(11), 4, 1e-2);
}

TEST(DxfToR12, WhatCannotBeConvertedIsMarkedAndTheRestConverted)
{
    const Conversion c = DxfToR12(fileWith("0\nHATCH\n5\n30\n2\nSOLID\n70\n1\n91\n1\n" + square(0, 0, 1, 1)
        + "0\nMTEXT\n5\n31\n1\nHello\n"
        + "0\nSPLINE\n5\n32\n71\n3\n10\n0\n20\n0\n" // one control point, no fit points
        + "0\nHATCH\n5\n33\n2\nDOTS\n70\n0\n91\n1\n" + square(0, 0, 10, 1)
        + "75\n0\n76\n1\n78\n1\n53\n0\n43\n0\n44\n0\n45\n0\n46\n0\n79\n0\n"
        + "0\nLINE\n5\n34\n100\nAcDbLine\n8\nA\n10\n1\n20\n2\n30\n0\n11\n3\n21\n4\n31\n0\n"));
    ASSERT_TRUE(c.ok) << c.error;
    const auto out = entitiesOf(c.output);
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[0].name, "999 VRKD 30 not converted: a solid fill has no pattern lines");
    EXPECT_EQ(out[1].name, "999 VRKD 31 not converted: MTEXT entities are not converted");
    EXPECT_EQ(out[2].name,
        "999 VRKD 32 not converted: it has neither control points nor fit points enough to draw it");
    EXPECT_EQ(out[3].name, "999 VRKD 33 not converted: a line of its pattern has no spacing");
    EXPECT_EQ(out[4].name, "999 VRKD 34");
    EXPECT_EQ(out[5].name, "LINE");
    EXPECT_EQ(out[5].number(21), 4);
    EXPECT_TRUE(std::isnan(out[5].number(100))); // no subclass markers in R12
    EXPECT_NE(c.warnings.find("MTEXT 31 not converted"), std::string::npos);
}

TEST(DxfToR12, AFileThatIsNoDrawingIsRefused)
{
    const char* files[] = { "this is no drawing\n", "0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nEOF\n" };
    for (const char* file : files) {
        const Conversion c = DxfToR12(file);
        EXPECT_FALSE(c.ok) << file;
        EXPECT_FALSE(c.error.empty()) << file;
    }
}

TEST(DxfToR12, ADensePatternIsRefusedInsteadOfFillingTheDisc)
{
    const std::string dense = "78\n1\n53\n0\n43\n0\n44\n0\n45\n0\n46\n1e-6\n79\n0\n";
    const Conversion c = DxfToR12(fileWith(patternHatch("40", "91\n1\n" + square(0, 0, 1e6, 1e6), dense)));
    ASSERT_TRUE(c.ok);
    EXPECT_NE(c.output.find("VRKD 40 not converted: its pattern is too dense"), std::string::npos);
}

// A degree, flag or type that is no whole number within int is refused, never cast.
TEST(DxfToR12, ACountOrFlagOutOfRangeIsNotConverted)
{
    const std::string controls = "10\n0\n20\n0\n10\n5\n20\n5\n10\n10\n20\n0\n";
    const struct {
        const char* what;
        std::string entity;
        const char* why;
    } cases[] = {
        { "spline degree 1e10", "0\nSPLINE\n5\n50\n71\n1e10\n" + controls, "group 71" },
        { "spline flags -1e10", "0\nSPLINE\n5\n50\n70\n-1e10\n71\n2\n" + controls, "group 70" },
        { "spline degree 2.5", "0\nSPLINE\n5\n50\n71\n2.5\n" + controls, "group 71" },
        { "boundary path type 1e10",
            patternHatch("50", "91\n1\n92\n1e10\n72\n0\n73\n1\n93\n0\n97\n0\n", horizontalEveryUnit),
            "group 92" },
        { "edge type 3e9", patternHatch("50", "91\n1\n92\n1\n93\n1\n72\n3e9\n97\n0\n", horizontalEveryUnit),
            "group 72" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Conversion conversion = DxfToR12(fileWith(c.entity));
        ASSERT_TRUE(conversion.ok) << conversion.error;
        const auto out = entitiesOf(conversion.output);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].name.rfind("999 VRKD 50 not converted: ", 0), 0u) << out[0].name;
        EXPECT_NE(out[0].name.find(c.why), std::string::npos) << out[0].name;
        EXPECT_NE(out[0].name.find("no whole number within range"), std::string::npos) << out[0].name;
    }
}

// The hatches of one file share what they may cost: a few small hatches of dense patterns once
// made hundreds of megabytes. Past the file's share the later hatches are refused and named, the
// other entities still converted. The boundaries here have no area, so that the rows are looked
// at and no line is written.
TEST(DxfToR12, TheHatchesOfAFileShareOneBudget)
{
    const std::string upright = "91\n1\n" + square(0, 0, 0, 1.5e6);
    std::string entities;
    for (const char* handle : { "A1", "A2", "A3" })
        entities += patternHatch(handle, upright, horizontalEveryUnit);
    entities += "0\nLINE\n5\nB1\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n";
    const Conversion c = DxfToR12(fileWith(entities));
    ASSERT_TRUE(c.ok) << c.error;
    EXPECT_EQ(c.output.find("VRKD A1 not converted"), std::string::npos);
    EXPECT_EQ(c.output.find("VRKD A2 not converted"), std::string::npos);
    EXPECT_NE(
        c.output.find("VRKD A3 not converted: the drawing's patterns make too many lines"), std::string::npos)
        << c.warnings;
    EXPECT_NE(c.warnings.find("HATCH A3 not converted"), std::string::npos);
    EXPECT_EQ(linesOf(entitiesOf(c.output)).size(), 1u);
}

// What a file may become is bounded by its size, as the import bounds what the blocks of a file
// may place: a hatch of a few hundred bytes whose lines each carry a layer name of 2,000
// characters would make 200 MB, and the file is refused whole past 64 MB; the same lines on a
// short layer name, 7 MB, are converted.
TEST(DxfToR12, WhatAFileBecomesIsBoundedByItsSize)
{
    const std::string tall = "91\n1\n" + square(0, 0, 10, 100000.5);
    std::string longName = patternHatch("60", tall, horizontalEveryUnit);
    longName.replace(longName.find("8\nWalls\n"), 8, "8\n" + std::string(2000, 'W') + "\n");
    const std::string file = fileWith(longName);
    ASSERT_LT(file.size(), 5000u);
    const Conversion refused = DxfToR12(file);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error,
        "what it makes would pass 64 MB, the most the converter writes for a file of " + std::to_string(file.size())
            + " bytes");
    EXPECT_TRUE(refused.output.empty());

    const Conversion short_ = DxfToR12(fileWith(patternHatch("61", tall, horizontalEveryUnit)));
    ASSERT_TRUE(short_.ok) << short_.error;
    EXPECT_GT(short_.output.size(), 5000000u);
    EXPECT_TRUE(short_.warnings.empty()) << short_.warnings;
}
