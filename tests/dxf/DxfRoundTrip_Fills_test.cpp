// Fills out and back in beside the round trip of every kind: a texture area and the texture a
// filled shape holds go out as texture blocks and come back as texture areas, each file passing
// the outside reader's audit, objects compared one by one, all moved alike by the export's turn of
// the y axis. A hatch associated by another producer folds into its boundary when its path
// follows the boundary, and only then.

#include "DxfExportFixture.h"

#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "model/styles/TPointille.h"

#include <cmath>

using namespace dxftest;

namespace {

// Half a millimetre, a standard lineweight, in points.
constexpr double HalfMillimetre = 0.5 / 1000 * 2834.6456692913384;

std::vector<double> dashOf(const Objet_Dessin& o)
{
    if (!o.isPointille || !o.SPointille)
        return {};
    return std::vector<double>(o.SPointille->valeurs.begin(), o.SPointille->valeurs.end());
}

// The points of an object as (x, y) pairs: a texture's segment ends, any other's defining points.
std::vector<QPointF> pointsOf(Objet_Dessin& o)
{
    std::vector<QPointF> points;
    if (o.Return_type() == Code_Objet::Texture) {
        const auto& t = static_cast<Objet_Texture&>(o);
        for (int64_t i = 0; i <= t.Tabx.LastIndex(); ++i)
            points.emplace_back(t.Tabx(i), t.Taby(i));
    } else {
        for (int64_t i = 0; i <= o.LPointsX.LastIndex(); ++i)
            points.emplace_back(o.LPointsX(i), o.LPointsY(i));
    }
    return points;
}

// What one object should come back as, against the object that went out.
struct Expected {
    int64_t kind;
    std::vector<QPointF> points; // empty: those of the object that went out
};

class DxfFills : public DxfExport {
protected:
    // Exports the drawing, audits the file and reads it back; then compares object i of the
    // drawing with object i read back, as `expected` says it should have come back.
    void roundTrip(const std::vector<vk::Ref<Objet_Dessin>>& out, const std::vector<Expected>& expected)
    {
        ASSERT_EQ(out.size(), expected.size());
        exportBytes();
        const QString report = ezdxfReport(outPath());
        EXPECT_TRUE(report.startsWith(QStringLiteral("audit 0 0\n"))) << report.toStdString();
        EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char('\n')).toStdString();
        const vk::Ref<WDessin> back = importBack(outPath(), true);
        ASSERT_EQ(back->Dim_Liste, static_cast<int64_t>(out.size()));
        back->Liste_Objet(1)->Min_Max();
        out[0]->Min_Max();
        const double dx = back->Liste_Objet(1)->Min_x - out[0]->Min_x;
        const double dy = back->Liste_Objet(1)->Min_y - out[0]->Min_y;
        for (size_t i = 0; i < out.size(); ++i) {
            SCOPED_TRACE(i);
            Objet_Dessin& was = *out[i];
            Objet_Dessin& now = *back->Liste_Objet(static_cast<int64_t>(i) + 1);
            EXPECT_EQ(now.Return_type(), expected[i].kind);
            EXPECT_EQ(back->Tab_Layers(now.Num_Layer)->NameLayer, w().Tab_Layers(was.Num_Layer)->NameLayer);
            EXPECT_EQ(now.CLine, was.CLine);
            EXPECT_NEAR(now.Ep_Trait, was.Ep_Trait, 0.005);
            EXPECT_EQ(dashOf(now), dashOf(was));
            EXPECT_FALSE(now.isGrouped);
            if (was.Return_type() != Code_Objet::Texture) {
                EXPECT_EQ(now.isRempli, was.isRempli);
                if (was.isRempli) {
                    EXPECT_EQ(now.CFond, was.CFond);
                }
            }
            const std::vector<QPointF> wanted
                = expected[i].points.empty() ? pointsOf(was) : expected[i].points;
            const std::vector<QPointF> got = pointsOf(now);
            ASSERT_EQ(got.size(), wanted.size());
            for (size_t k = 0; k < got.size(); ++k) {
                EXPECT_NEAR(got[k].x() - dx, wanted[k].x(), 1e-6) << k;
                EXPECT_NEAR(got[k].y() - dy, wanted[k].y(), 1e-6) << k;
            }
        }
    }

    template <class T>
    vk::Ref<Objet_Dessin> styled(std::shared_ptr<T> o, int32_t colour, bool filled, int32_t fill)
    {
        o->CLine = colour;
        o->Ep_Trait = HalfMillimetre;
        o->isRempli = filled;
        o->CFond = fill;
        o->Min_Max();
        return vk::Ref<Objet_Dessin>(std::static_pointer_cast<Objet_Dessin>(o));
    }
};

} // namespace

TEST_F(DxfFills, ATextureComesBackAsOneTextureArea)
{
    const int64_t walls = addLayer(QStringLiteral("Walls"), 1, true);
    std::vector<vk::Ref<Objet_Dessin>> out;
    std::vector<Expected> expected;
    const auto dashed = texture({ 0, 0, 10, 10, 10, 0, 0, 10, 2.5, 0, 2.5, 10 }, walls);
    dashed->isPointille = true;
    dashed->SPointille = pattern({ 3, 1 });
    out.push_back(styled(dashed, 3, false, 0));
    expected.push_back({ Code_Objet::Texture, {} });
    // A texture of the layer's colour goes out "by layer" and takes the layer's colour again.
    out.push_back(styled(texture({ 20, 20, 30, 25 }, walls), 1, false, 0));
    expected.push_back({ Code_Objet::Texture, {} });
    // Segments that a filled shape holds without a hatch or texture to make them again come back
    // as an area of their own after the shape.
    const auto rect = add(withPoints<Objet_Rect>({ { 40, 40 }, { 90, 70 } }));
    auto held = std::make_shared<Objet_Texture>();
    held->Tabx = { 40.0, 90.0, 40.0, 90.0 };
    held->Taby = { 50.0, 50.0, 60.0, 60.0 };
    held->CLine = 5;
    held->Ep_Trait = HalfMillimetre;
    rect->Rares_Ecrits().mObj_Texture = held;
    out.push_back(styled(rect, 2, true, 6));
    expected.push_back({ Code_Objet::Rect, {} });
    out.push_back(vk::Ref<Objet_Dessin>(std::static_pointer_cast<Objet_Dessin>(held)));
    expected.push_back({ Code_Objet::Texture, {} });

    roundTrip(out, expected);
}

TEST_F(DxfFills, AnotherProducersAssociativeHatchFoldsOnlyWithTheBoundaryItFollows)
{
    if (!vktest::ezdxfAvailable())
        GTEST_SKIP() << "ezdxf is not installed";
    const QString path = folder.filePath(QStringLiteral("associative.dxf"));
    // Each hatch's fill colour is its outline's colour plus 10, to tell which fill went where.
    const QString made = vktest::ezdxfRun(
        QStringLiteral(
            "import sys, ezdxf\n"
            "doc = ezdxf.new('R2000')\n"
            "msp = doc.modelspace()\n"
            "square = [(0, 0), (10, 0), (10, 10), (0, 10)]\n"
            "# The outline first, then its hatch.\n"
            "p = msp.add_lwpolyline(square, close=True, dxfattribs={'color': 1, 'lineweight': 50})\n"
            "h = msp.add_hatch(color=11)\n"
            "h.associate(h.paths.add_polyline_path(square, is_closed=True), [p])\n"
            "# The hatch first, then its outline: a circle, its path a whole arc.\n"
            "h = msp.add_hatch(color=12)\n"
            "path = h.paths.add_edge_path()\n"
            "path.add_arc((30, 5), 5, 0, 360)\n"
            "c = msp.add_circle((30, 5), 5, dxfattribs={'color': 2})\n"
            "h.associate(path, [c])\n"
            "# Associated with a polyline that its path does not follow.\n"
            "q = msp.add_lwpolyline([(50, 0), (60, 0), (60, 10)], close=True, dxfattribs={'color': 3})\n"
            "h = msp.add_hatch(color=13)\n"
            "h.associate(h.paths.add_polyline_path([(50, 0), (60, 0), (60, 5)], is_closed=True), [q])\n"
            "# Associated with a line, which bounds nothing.\n"
            "l = msp.add_line((70, 0), (80, 0), dxfattribs={'color': 4})\n"
            "h = msp.add_hatch(color=14)\n"
            "h.associate(h.paths.add_polyline_path([(70, 0), (80, 0), (80, 10)], is_closed=True), [l])\n"
            "# A quarter arc, then the hatch of its sector: its curve and its two radii.\n"
            "a = msp.add_arc((100, 5), 5, 0, 90, dxfattribs={'color': 5})\n"
            "h = msp.add_hatch(color=15)\n"
            "path = h.paths.add_edge_path()\n"
            "path.add_line((100, 5), (105, 5))\n"
            "path.add_arc((100, 5), 5, 0, 90)\n"
            "path.add_line((100, 10), (100, 5))\n"
            "h.associate(path, [a])\n"
            "# A quarter arc and a hatch through its chord, which is not what a filled arc fills.\n"
            "a = msp.add_arc((120, 5), 5, 0, 90, dxfattribs={'color': 6})\n"
            "h = msp.add_hatch(color=16)\n"
            "path = h.paths.add_edge_path()\n"
            "path.add_arc((120, 5), 5, 0, 90)\n"
            "path.add_line((120, 10), (125, 5))\n"
            "h.associate(path, [a])\n"
            "doc.saveas(sys.argv[1])\n"
            "print('made')\n"),
        { path });
    ASSERT_TRUE(made.startsWith(QStringLiteral("made"))) << made.toStdString();

    const vk::Ref<WDessin> back = importBack(path, true);
    struct Seen {
        int64_t kind;
        bool filled;
        int64_t line;
        int64_t fill;
    };
    std::vector<Seen> seen;
    for (int64_t i = 1; i <= back->Dim_Liste; ++i) {
        Objet_Dessin& o = *back->Liste_Objet(i);
        seen.push_back({ o.Return_type(), o.isRempli, o.CLine, o.isRempli ? o.CFond : -1 });
    }
    const std::vector<Seen> wanted = {
        { Code_Objet::Polygon, true, 1, 11 },
        { Code_Objet::Oval, true, 2, 12 },
        { Code_Objet::Polygon, false, 3, -1 },
        { Code_Objet::Polygon, true, 13, 13 },
        { Code_Objet::Line, false, 4, -1 },
        { Code_Objet::Polygon, true, 14, 14 },
        { Code_Objet::Arc, true, 5, 15 },
        { Code_Objet::Arc, false, 6, -1 },
        { Code_Objet::Polygon, true, 16, 16 },
    };
    ASSERT_EQ(seen.size(), wanted.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].kind, wanted[i].kind);
        EXPECT_EQ(seen[i].filled, wanted[i].filled);
        EXPECT_EQ(seen[i].line, wanted[i].line);
        EXPECT_EQ(seen[i].fill, wanted[i].fill);
    }
    // The folded square keeps its outline's width: half a millimetre.
    EXPECT_NEAR(back->Liste_Objet(1)->Ep_Trait, HalfMillimetre, 0.005);
}

// A small filled triangle far from the origin folds with its outline as one near it does: the
// match goes by how finely the coordinates resolve where it lies and by its own size.
TEST_F(DxfFills, AnAssociativeHatchFoldsWithItsBoundaryWhateverItsSizeAndDistance)
{
    if (!vktest::ezdxfAvailable())
        GTEST_SKIP() << "ezdxf is not installed";
    const struct {
        double size, distance; // mm
    } rows[] = { { 2.5, 0 }, { 2.5, 2.7e5 }, { 2.5, 2.7e6 }, { 25, 2.7e6 }, { 0.5, 2.7e7 }, { 2500, 2.7e7 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.size << " mm at " << row.distance << " mm");
        const QString path = folder.filePath(QStringLiteral("far.dxf"));
        const QString made = vktest::ezdxfRun(
            QStringLiteral("import sys, ezdxf\n"
                           "s, d = float(sys.argv[2]), float(sys.argv[3])\n"
                           "doc = ezdxf.new('R2000')\n"
                           "msp = doc.modelspace()\n"
                           "corners = [(d, d), (d + s, d), (d + s / 2, d + s)]\n"
                           "p = msp.add_lwpolyline(corners, close=True, dxfattribs={'color': 1})\n"
                           "h = msp.add_hatch(color=11)\n"
                           "h.associate(h.paths.add_polyline_path(corners, is_closed=True), [p])\n"
                           "doc.saveas(sys.argv[1])\n"
                           "print('made')\n"),
            { path, QString::number(row.size), QString::number(row.distance, 'f', 0) });
        ASSERT_TRUE(made.startsWith(QStringLiteral("made"))) << made.toStdString();
        const vk::Ref<WDessin> back = importBack(path, true);
        ASSERT_EQ(back->Dim_Liste, 1);
        EXPECT_TRUE(back->Liste_Objet(1)->isRempli);
        EXPECT_EQ(back->Liste_Objet(1)->CLine, 1);
        Module1::Dernier_Dessin = vk::Ref<WDessin>();
    }
}
