// Solid hatches with islands, as ezdxf writes them, read from a whole file: the islands are holes
// of the fill for the program's hit test, on screen and on a PDF page, as the hatch style says;
// and the outline that joins a path to its holes keeps its bridges inside the fill.

#include "DxfImportFixture.h"
#include "model/DrawingTestSupport.h"
#include "model/ModelWindowTestSupport.h"
#include "support/EzdxfReport.h"

#include "common/Module1_Colors.h"
#include "dxf/import/entities/DXF_HatchIslands.h"
#include "model/pointlists/Objet_Polygon.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/PdfKit.h"

#include <QFileInfo>
#include <QImage>
#include <QPainterPath>
#include <QPolygonF>

#include <gtest/gtest.h>

#include <cmath>

using namespace DXF_Module;

namespace {

// Three solid hatches of the style given after the file name. A rectangle (0, 0)-(100, 60) with a
// square island (10, 10)-(30, 30) that holds a square (15, 15)-(25, 25) of its own, and a round
// island of radius 10 about (60, 30) made of two bulged vertices: polyline paths. A circle of
// radius 30 about (200, 30), one arc edge, with a square island (190, 20)-(210, 40) of line edges.
// Four concentric squares, each an island of the one around it, from (250, 0)-(310, 60) in. A
// square (330, 0)-(390, 60) with an island (340, 10)-(380, 50) about a text box (350, 20)-(370,
// 40), and a text box (332, 2)-(338, 8) in its fill.
const char* islandsScript = R"(
import sys, ezdxf
doc = ezdxf.new("R2000")
msp = doc.modelspace()
style = int(sys.argv[2])
h = msp.add_hatch(color=1)
h.dxf.hatch_style = style
h.paths.add_polyline_path([(0, 0), (100, 0), (100, 60), (0, 60)], flags=1)
h.paths.add_polyline_path([(10, 10), (30, 10), (30, 30), (10, 30)], flags=16)
h.paths.add_polyline_path([(15, 15), (25, 15), (25, 25), (15, 25)], flags=0)
h.paths.add_polyline_path([(50, 30, 1), (70, 30, 1)], flags=16)
h = msp.add_hatch(color=3)
h.dxf.hatch_style = style
e = h.paths.add_edge_path(flags=1)
e.add_arc((200, 30), 30, 0, 360)
e = h.paths.add_edge_path(flags=16)
for a, b in [((190, 20), (210, 20)), ((210, 20), (210, 40)), ((210, 40), (190, 40)), ((190, 40), (190, 20))]:
    e.add_line(a, b)
h = msp.add_hatch(color=5)
h.dxf.hatch_style = style
for k, side in enumerate([60, 40, 20, 10]):
    x, y = 280 - side / 2, 30 - side / 2
    h.paths.add_polyline_path([(x, y), (x + side, y), (x + side, y + side), (x, y + side)],
        flags=1 if k == 0 else 16)
h = msp.add_hatch(color=6)
h.dxf.hatch_style = style
for box, flags in [((330, 0, 390, 60), 1), ((340, 10, 380, 50), 16), ((350, 20, 370, 40), 8), ((332, 2, 338, 8), 8)]:
    x0, y0, x1, y1 = box
    h.paths.add_polyline_path([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], flags=flags)
doc.saveas(sys.argv[1])
)";

// Points of the hatches in drawing units (y down) and whether each hatch style fills them.
struct Place {
    const char* what;
    double x, y;
    bool normal, outer, ignore;
};
const Place places[] = {
    { "the rectangle's fill", 5, -50, true, true, true },
    { "the square island", 12, -12, false, false, true },
    { "the square inside the island", 22, -22, true, false, true },
    { "the round island", 60, -33, false, false, true },
    { "the circle's fill", 200, -55, true, true, true },
    { "the circle's island", 195, -25, false, false, true },
    { "the first square's ring", 255, -30, true, true, true },
    { "the second square's ring", 265, -30, false, false, true },
    { "the third square's ring", 272, -30, true, false, true },
    { "the innermost square", 280, -30, false, false, true },
    { "the text box's square", 335, -30, true, true, true },
    { "the text box's island", 345, -30, false, false, true },
    { "the text box in the island", 360, -30, false, false, true },
    { "the text box in the fill", 335, -5, false, false, true },
};

// Where the drawing lands on the picture and the page: (x + 5, y + 65), y down.
constexpr int64_t Dx = 5, Dy = 65;
constexpr int PageWidth = 400;
constexpr double PageHeight = 80;

class DxfHatchIslands : public vktest::DxfImportTest {
protected:
    // Reads the hatches, made by ezdxf with that hatch style, into the target drawing.
    void readIslands(int style)
    {
        const QString path = mFolder.filePath(QStringLiteral("islands%1.dxf").arg(style));
        const QString said
            = vktest::ezdxfRun(QString::fromUtf8(islandsScript), { path, QString::number(style) });
        ASSERT_TRUE(QFileInfo::exists(path)) << said.toStdString();
        target();
        Fl_DXF_Hatches = true;
        DXF_File = vk::FileRef(path);
        Read_DXF_File();
        EXPECT_TRUE(DXF_Take_Problems().isEmpty());
    }

    // Whether the program's hit test finds a filled object of the drawing at the point.
    bool hit(double x, double y)
    {
        WDessin& drawing = target();
        for (int64_t i = 1; i <= drawing.Dim_Liste; ++i) {
            Objet_Dessin& object = *drawing.Liste_Objet(i);
            if (object.isRempli && object.Clic_On(x, y, 0.5))
                return true;
        }
        return false;
    }
};

// Whether the fill of a painted path of the page covers the point, by the paint's own rule:
// even-odd for the starred operators, non-zero winding otherwise. Straight paths only.
bool covers(const vktest::PdfPaint& paint, const QPointF& p)
{
    int crossings = 0, winding = 0;
    size_t k = 0, start = 0;
    const auto edge = [&](const QPointF& a, const QPointF& b) {
        if ((a.y() <= p.y()) == (b.y() <= p.y()))
            return;
        const double x = a.x() + (p.y() - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
        if (x > p.x()) {
            ++crossings;
            winding += b.y() > a.y() ? 1 : -1;
        }
    };
    for (const char op : paint.pathOps) {
        if (op == 'm') {
            if (k > start)
                edge(paint.points[k - 1], paint.points[start]);
            start = k++;
        } else if (op == 'l') {
            edge(paint.points[k - 1], paint.points[k]);
            ++k;
        }
    }
    if (k > start)
        edge(paint.points[k - 1], paint.points[start]);
    return paint.op.endsWith('*') ? crossings % 2 == 1 : winding != 0;
}

} // namespace

TEST_F(DxfHatchIslands, TheHatchStyleSaysWhichIslandsAreHolesOfTheFill)
{
    for (const int style : { 0, 1, 2 }) {
        SCOPED_TRACE(style);
        target().Liste_Objet.ResizeTo(0);
        target().Dim_Liste = 0;
        readIslands(style);
        for (const Place& p : places)
            EXPECT_EQ(hit(p.x, p.y), style == 0 ? p.normal : style == 1 ? p.outer : p.ignore) << p.what;
    }
}

TEST_F(DxfHatchIslands, TheHolesStayEmptyOnScreenAndOnAPdfPage)
{
    readIslands(0);
    WDessin& drawing = target();
    QImage image(PageWidth, 70, QImage::Format_ARGB32);
    image.fill(Qt::white);
    vk::Graphics g(&image);
    for (int64_t i = 1; i <= drawing.Dim_Liste; ++i)
        drawing.Liste_Objet(i)->Dessine(g, Dx, Dy, 1.0, false);
    g.Close();

    const vktest::PdfPageReading page = modeltest::page(
        [&](vk::PdfKit& kit) {
            for (int64_t i = 1; i <= drawing.Dim_Liste; ++i)
                drawing.Liste_Objet(i)->Dessine_inPDF(kit.PageGraphics(), kit, Dx, Dy, 1.0, false);
        },
        PageWidth, PageHeight);

    for (const Place& p : places) {
        const QColor pixel = image.pixelColor(static_cast<int>(p.x + Dx), static_cast<int>(p.y + Dy));
        EXPECT_EQ(pixel != QColor(Qt::white), p.normal) << p.what;
        const QPointF onPage(p.x + Dx, PageHeight - (p.y + Dy));
        bool filled = false;
        for (const vktest::PdfPaint& paint : page.paints)
            filled
                = filled || ((paint.op.startsWith('f') || paint.op.startsWith('B')) && covers(paint, onPage));
        EXPECT_EQ(filled, p.normal) << p.what;
    }
}

// Holes that stand in each other's way: a row of squares, and squares above and below one that
// their bridges would cross if they ran anywhere. Every bridge runs through the fill, outside
// every hole, and the outline, filled even-odd or by winding, leaves every hole empty.
TEST(DxfHatchFills, TheBridgesToTheHolesRunInsideTheFill)
{
    const auto square = [](double x, double y, double side) {
        return DXF_Outline { { x, y }, { x + side, y }, { x + side, y + side }, { x, y + side } };
    };
    // A comb-shaped outer path: its teeth hide vertices that the holes must not bridge to.
    const DXF_Outline outer { { 0, 0 }, { 100, 0 }, { 100, 50 }, { 40, 50 }, { 40, 20 }, { 30, 20 },
        { 30, 50 }, { 0, 50 } };
    std::vector<DXF_Outline> paths { outer };
    std::vector<DXF_Outline> holes;
    for (double x : { 45.0, 60.0, 75.0, 88.0 })
        holes.push_back(square(x, 25, 8));
    holes.push_back(square(60, 5, 8));
    holes.push_back(square(5, 5, 20));
    paths.insert(paths.end(), holes.begin(), holes.end());

    const std::vector<DXF_Hatch_Fill> fills = DXF_Hatch_Fills(paths, 0);
    ASSERT_EQ(fills.size(), 1u);
    ASSERT_TRUE(fills[0].holes);
    const DXF_Outline& o = fills[0].outline;
    EXPECT_EQ(o.front(), o.back());

    const QPolygonF outerPolygon(QList<QPointF>(outer.begin(), outer.end()));
    std::vector<QPolygonF> holePolygons;
    for (const DXF_Outline& h : holes)
        holePolygons.emplace_back(QList<QPointF>(h.begin(), h.end()));
    const auto inFill = [&](const QPointF& p) {
        if (!outerPolygon.containsPoint(p, Qt::OddEvenFill))
            return false;
        for (const QPolygonF& h : holePolygons)
            if (h.containsPoint(p, Qt::OddEvenFill))
                return false;
        return true;
    };
    // A bridge is an edge that the outline runs again the other way; points along it lie in the
    // fill (or on its outline, at its ends).
    int bridges = 0;
    for (size_t i = 0; i + 1 < o.size(); ++i)
        for (size_t j = 0; j + 1 < o.size(); ++j)
            if (o[i] == o[j + 1] && o[i + 1] == o[j] && i < j) {
                ++bridges;
                for (double t : { 0.1, 0.3, 0.5, 0.7, 0.9 })
                    EXPECT_TRUE(inFill(o[i] + t * (o[i + 1] - o[i])))
                        << "bridge " << o[i].x() << "," << o[i].y() << " - " << o[i + 1].x() << ","
                        << o[i + 1].y();
            }
    EXPECT_EQ(bridges, static_cast<int>(holes.size()));

    QPainterPath evenOdd;
    evenOdd.addPolygon(QPolygonF(QList<QPointF>(o.begin(), o.end())));
    QPainterPath winding = evenOdd;
    winding.setFillRule(Qt::WindingFill);
    for (const DXF_Outline& h : holes) {
        const QPointF centre = (h[0] + h[2]) / 2;
        EXPECT_FALSE(evenOdd.contains(centre));
        EXPECT_FALSE(winding.contains(centre));
    }
    for (const QPointF& p : { QPointF(2, 2), QPointF(95, 45), QPointF(35, 10), QPointF(55, 15) }) {
        EXPECT_TRUE(evenOdd.contains(p));
        EXPECT_TRUE(winding.contains(p));
    }
}
