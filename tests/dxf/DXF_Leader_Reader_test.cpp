/*
 * Checks that DXF leaders become drawing objects: a line for each step of a straight path, or one
 * spline for a curved path. Two tests feed group pairs straight to Read_DXF_Leader and look at the
 * objects made; the third has ezdxf write a whole file, imports it and measures the result against
 * ezdxf's own curve. Both fixtures hold a PaletteArrow, since the start arrow expected on the
 * first object comes from the global attribute palette.
 */
#include "DxfImportFixture.h"
#include "DxfReaderTest.h"
#include "support/EzdxfReport.h"

#include "dxf/import/DXF_Readers.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"
#include "model/styles/TPointille.h"
#include "palettes/attributes/Attribut_Palette.h"

#include <QFileInfo>
#include <QPointF>

#include <cmath>
#include <vector>

using namespace DXF_Module;

namespace {

// The start arrow chosen for new objects, while the test runs.
class PaletteArrow {
public:
    PaletteArrow()
    {
        // The palette must exist before its ArrowBegin can be set.
        Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make();
        auto arrow = vk::Ref<TArrow>::make();
        arrow->Type = 2;
        Module1::Palette_Attributs->ArrowBegin = arrow;
    }
    // The palette is global, so it is cleared here lest the next test find this arrow.
    ~PaletteArrow() { Module1::Palette_Attributs = nullptr; }
};

class DxfLeaderReader : public vktest::DxfReaderTest {
    PaletteArrow mArrow;
};

class DxfLeaderFile : public vktest::DxfImportTest {
    PaletteArrow mArrow;
};

// Projects p onto the line through a and b, then clamps t to the segment. With a = (0, 0), b =
// (40, 0) and p = (50, 0), t is 1.25, cut to 1, so the distance is 10 and not 0. A segment of no
// length takes t = 0 and measures to a.
double distanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF d = b - a;
    const double length2 = QPointF::dotProduct(d, d);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / length2, 0.0, 1.0) : 0;
    const QPointF q = a + t * d;
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

// The distance from p to the path through the points.
double distanceToPath(const QPointF& p, const std::vector<QPointF>& path)
{
    // Stays infinite for a path of fewer than two points, so a curve drawn without points fails
    // the upper bound below.
    double nearest = INFINITY;
    for (size_t i = 0; i + 1 < path.size(); ++i)
        nearest = std::min(nearest, distanceToSegment(p, path[i], path[i + 1]));
    return nearest;
}

// A leader of three vertices with a spline path, as ezdxf writes it; then the points of the curve
// that ezdxf makes of it, y down as the drawing has it.
const char* leaderScript = R"(
import sys, ezdxf
doc = ezdxf.new("R2000")
leader = doc.modelspace().add_leader([(0, 0), (40, 40), (80, 0)], dxfattribs={"path_type": 1, "dimstyle": "Standard"})
doc.saveas(sys.argv[1])
for e in leader.virtual_entities():
    if e.dxftype() == "SPLINE":
        for p in e.construction_tool().approximate(50):
            print(p.x, -p.y)
)";

} // namespace

TEST_F(DxfLeaderReader, ALeaderIsALineForEachStepOfItsPathWithTheStartArrowOnTheFirst)
{
    // Four vertices, though group 76 announces nine. The last has no group 10 of its own: the lone
    // 20/0 makes a vertex that keeps the x of 30 read before it.
    auto stream = vktest::dxf("8\n0\n62\n254\n370\n25\n71\n1\n72\n0\n76\n9\n"
                              "10\n10\n20\n20\n30\n0\n10\n30\n20\n20\n10\n30\n20\n40\n20\n0\n0\nNEXT\n");
    EXPECT_EQ(Read_DXF_Leader(stream), QStringLiteral("NEXT"));
    ASSERT_EQ(made(), 3);
    // The file's y points up and the drawing's down, so 20 becomes -20.
    const double points[3][4] = { { 10, -20, 30, -20 }, { 30, -20, 30, -40 }, { 30, -40, 30, 0 } };
    for (int i = 0; i < 3; ++i) {
        const auto line = object<Objet_Line>(i);
        ASSERT_TRUE(line);
        EXPECT_DOUBLE_EQ(line->LPointsX(0), points[i][0]);
        EXPECT_DOUBLE_EQ(line->LPointsY(0), points[i][1]);
        EXPECT_DOUBLE_EQ(line->LPointsX(1), points[i][2]);
        EXPECT_DOUBLE_EQ(line->LPointsY(1), points[i][3]);
        EXPECT_EQ(line->CLine, 252);
        // Group 370 counts hundredths of a millimetre: 25 is 0.25 mm, or 0.71 points.
        EXPECT_DOUBLE_EQ(line->Ep_Trait, 0.71);
        EXPECT_EQ(static_cast<bool>(line->FlecheD), i == 0);
        EXPECT_FALSE(line->FlecheF);
    }
}

TEST_F(DxfLeaderReader, WhatDecidesWhetherAndHowALeaderIsDrawn)
{
    struct Case {
        const char* what;
        const char* pairs;
        int64_t lines;
        bool arrow, dashed;
    };
    // In the paper space and hidden cases the flag is set and then given as 0, which must not
    // bring the leader back. The value 1e999 overflows a double, and the whole leader is left out.
    const Case cases[] = {
        { "no arrowhead asked", "71\n0\n10\n0\n20\n0\n10\n1\n20\n1\n0\nNEXT\n", 1, false, false },
        { "one vertex", "10\n0\n20\n0\n0\nNEXT\n", 0, false, false },
        { "a spline path of two vertices is straight", "72\n1\n10\n0\n20\n0\n10\n1\n20\n1\n0\nNEXT\n", 1,
            true, false },
        { "paper space", "67\n1\n67\n0\n10\n0\n20\n0\n10\n1\n20\n1\n0\nNEXT\n", 0, false, false },
        { "hidden", "60\n1\n60\n0\n10\n0\n20\n0\n10\n1\n20\n1\n0\nNEXT\n", 0, false, false },
        { "a line type of the table", "6\ndashed\n10\n0\n20\n0\n10\n1\n20\n1\n10\n2\n20\n2\n0\nNEXT\n", 2,
            true, true },
        { "Continuous", "6\nContinuous\n10\n0\n20\n0\n10\n1\n20\n1\n0\nNEXT\n", 1, true, false },
        { "not finite", "10\n0\n20\n1e999\n10\n1\n20\n1\n0\nNEXT\n", 0, false, false },
    };
    auto dashes = vk::Ref<TPointille>::make();
    dashes->Affecte({ 4, 2 });
    DXF_LTypes.Append(dashes);
    DXF_LTypeNames.Append(QStringLiteral("DASHED"));
    // This is the last index, not a count: 0 admits the one line type just added.
    DXF_NbLTypes = 0;
    for (const Case& c : cases) {
        // Objects pile up from case to case, so this is also the index of the case's first line,
        // the one that may bear the arrow.
        const int64_t before = made();
        auto stream = vktest::dxf(c.pairs);
        EXPECT_EQ(Read_DXF_Leader(stream), QStringLiteral("NEXT")) << c.what;
        ASSERT_EQ(made() - before, c.lines) << c.what;
        for (int64_t i = before; i < made(); ++i) {
            EXPECT_EQ(static_cast<bool>(object<Objet_Line>(i)->FlecheD), c.arrow && i == before) << c.what;
            EXPECT_EQ(object(i)->isPointille, c.dashed) << c.what;
            // No case gives a group 62, so the layer's colour stands in.
            EXPECT_EQ(object(i)->CLine, drawing().Tab_Layers(0)->Couleur) << c.what;
        }
    }
}

// A spline path, as ezdxf writes one (group 72 = 1, with its dimension style), is one spline
// through the vertices with the start arrow at the first: it keeps within a little of the curve
// that ezdxf itself makes of the leader, where the straight path strays twice as far.
TEST_F(DxfLeaderFile, ASplinePathIsDrawnAlongItsCurve)
{
    const QString path = mFolder.filePath(QStringLiteral("leader.dxf"));
    const QString curve = vktest::ezdxfRun(QString::fromUtf8(leaderScript), { path });
    ASSERT_TRUE(QFileInfo::exists(path)) << curve.toStdString();
    target();
    // Read_DXF_File takes no argument; the file to read must be set first.
    DXF_File = vk::FileRef(path);
    Read_DXF_File();
    ASSERT_EQ(target().Dim_Liste, 1);
    const auto spline = std::dynamic_pointer_cast<Objet_Spline>(target().Liste_Objet(1));
    ASSERT_TRUE(spline);
    ASSERT_EQ(spline->LPointsX.Count(), 3);
    EXPECT_EQ(spline->LPointsX(0), 0);
    EXPECT_EQ(spline->LPointsY(1), -40);
    EXPECT_TRUE(spline->FlecheD);
    EXPECT_FALSE(spline->FlecheF);
    EXPECT_FALSE(spline->isRempli);

    std::vector<QPointF> drawn;
    // LastIndex is itself a valid index, hence the <=.
    for (int64_t i = 0; i <= spline->LocalPointsX.LastIndex(); ++i)
        drawn.emplace_back(spline->LocalPointsX(i), spline->LocalPointsY(i));
    const std::vector<QPointF> straight { { 0, 0 }, { 40, -40 }, { 80, 0 } };
    // Each holds the largest of the nearest distances, that is, how far ezdxf's curve strays from
    // that path at worst.
    double fromDrawn = 0, fromStraight = 0;
    for (const QString& line : curve.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList xy = line.split(u' ');
        ASSERT_EQ(xy.size(), 2) << line.toStdString();
        const QPointF p(xy[0].toDouble(), xy[1].toDouble());
        fromDrawn = std::max(fromDrawn, distanceToPath(p, drawn));
        fromStraight = std::max(fromStraight, distanceToPath(p, straight));
    }
    EXPECT_LT(fromDrawn, 2);
    // Shows that the bound of 2 tells a curve from the straight path. It also fails if ezdxf
    // printed no points, as both distances would then stay 0.
    EXPECT_GT(fromStraight, 4);
}
