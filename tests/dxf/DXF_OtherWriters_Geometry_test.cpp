// Where the shapes of files written by a real producer (ezdxf) come in, point by point: the
// producer gives the exact map of every insert, nested ones included, and the objects read must lie
// on the curves that map draws.

#include "DxfImportFixture.h"
#include "support/EzdxfReport.h"

#include "drawing/creation/WDessin_Creation.h"
#include "model/boxes/Objet_Oval.h"
#include "model/object/Objet_Dessin.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/texts/Objet_String.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTransform>

#include <cmath>
#include <numbers>

using namespace DXF_Module;

namespace {

class DxfOtherWritersGeometry : public vktest::DxfImportTest {
protected:
    void SetUp() override
    {
        if (!vktest::ezdxfAvailable())
            GTEST_SKIP() << "python3-ezdxf is not installed";
    }

    // Reads the file into a drawing of its own, as a first import finds the state.
    vk::Ref<WDessin> readIntoNewDrawing(const QString& path)
    {
        Module1::Dernier_Dessin = vk::Ref<WDessin>();
        resetDxfState();
        const vk::Ref<WDessin> drawing = vktest::newDrawing();
        Module1::Dernier_Dessin = drawing;
        DXF_File = vk::FileRef(path);
        Read_DXF_File();
        return drawing;
    }

    // The points of an object as the file has them (y up): a polygon's vertices, an oval's outline,
    // a line's two ends.
    static std::vector<QPointF> filePoints(Objet_Dessin& o)
    {
        const Objet_Dessin* source = &o;
        vk::Ref<Objet_Polygon> outline;
        if (auto* oval = dynamic_cast<Objet_Oval*>(&o)) {
            outline = oval->Polygone_Contour();
            source = outline.get();
        }
        std::vector<QPointF> points;
        if (source)
            for (int64_t i = 0; i <= source->LPointsX.LastIndex(); ++i)
                points.emplace_back(source->LPointsX(i), -source->LPointsY(i));
        return points;
    }
};

} // namespace

// An insert turned inside a block placed with scales of different sizes no longer keeps its x and
// y axes square: its circle becomes an ellipse whose axes are neither the insert's nor the outer
// one's, its arc a part of that ellipse, its line goes where the whole map takes it. Every vertex
// read, taken back through the file's map, lies on the block's own circle, and the arc's ends and
// the line's are where the map puts them.
TEST_F(DxfOtherWritersGeometry, ANestedTurnedInsertUnderUnevenScalesLiesWhereTheFileMapsIt)
{
    struct Case {
        const char* what;
        const char* inner; // the nested insert's groups
        const char* outer; // the drawing's insert's groups
    };
    const Case cases[] = {
        { "turned inside, stretched outside", "'rotation': 30", "'xscale': 3, 'yscale': 1, 'rotation': 20" },
        { "mirrored outside", "'rotation': 60, 'xscale': 1.5", "'xscale': 2, 'yscale': -0.5" },
        { "stretched both, turned inside only", "'rotation': 45, 'xscale': 2, 'yscale': 0.5",
            "'xscale': 0.4, 'yscale': 1.2" },
        // Scales of one size outside keep the nested insert's own form.
        { "even outside", "'rotation': 30, 'xscale': 2", "'xscale': -1.5, 'yscale': 1.5, 'rotation': 10" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = mFolder.filePath(QStringLiteral("nested.dxf"));
        // The map from the inner block's points to the drawing's, as the file means it: a, b, c, d,
        // e, f of x' = a x + c y + e, y' = b x + d y + f.
        const QString said
            = vktest::ezdxfRun(QStringLiteral("import sys, ezdxf\n"
                                              "doc = ezdxf.new('R2010')\n"
                                              "a = doc.blocks.new('A', base_point=(1, 0.5))\n"
                                              "a.add_circle((5, 0), 2)\n"
                                              "a.add_arc((0, 0), 4, 0, 90)\n"
                                              "a.add_line((0, 0), (6, 0))\n"
                                              "n = doc.blocks.new('N', base_point=(2, -1))\n"
                                              "i = n.add_blockref('A', (10, 0), dxfattribs={%1})\n"
                                              "o = doc.modelspace().add_blockref('N', (30, 5), "
                                              "dxfattribs={%2})\n"
                                              "doc.saveas(sys.argv[1])\n"
                                              "m = i.matrix44() @ o.matrix44()\n"
                                              "print(' '.join(repr(v) for v in (m[0, 0], m[0, 1], "
                                              "m[1, 0], m[1, 1], m[3, 0], m[3, 1])))\n")
                                   .arg(QLatin1StringView(c.inner), QLatin1StringView(c.outer)),
                { path });
        const QStringList v = said.trimmed().split(u' ');
        ASSERT_EQ(v.size(), 6) << said.toStdString();
        const QTransform map(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble(),
            v[4].toDouble(), v[5].toDouble());
        bool invertible = false;
        const QTransform back = map.inverted(&invertible);
        ASSERT_TRUE(invertible);

        const vk::Ref<WDessin> drawing = readIntoNewDrawing(path);
        ASSERT_EQ(drawing->Dim_Liste, 3) << "the circle, the arc and the line";
        const auto near = [](QPointF p, QPointF q, double tolerance) {
            return std::hypot(p.x() - q.x(), p.y() - q.y()) < tolerance;
        };
        // Each object, told by the curve it follows.
        for (int64_t i = 1; i <= 3; ++i) {
            Objet_Dessin& o = *drawing->Liste_Objet(i);
            const std::vector<QPointF> points = filePoints(o);
            ASSERT_GE(points.size(), 2u) << o.Return_Name().toStdString();
            const QPointF first = back.map(points.front());
            if (points.size() == 2) {
                EXPECT_TRUE(near(points.front(), map.map(QPointF(0, 0)), 1e-9));
                EXPECT_TRUE(near(points.back(), map.map(QPointF(6, 0)), 1e-9));
                continue;
            }
            const bool circle = std::abs(std::hypot(first.x() - 5, first.y()) - 2) < 1e-3;
            const QPointF centre = circle ? QPointF(5, 0) : QPointF(0, 0);
            const double radius = circle ? 2 : 4;
            // The largest gap between the angles of two vertices, on the block's own circle.
            std::vector<double> angles;
            for (const QPointF& p : points) {
                const QPointF q = back.map(p) - centre;
                EXPECT_NEAR(std::hypot(q.x(), q.y()), radius, 1e-3 * radius) << o.Return_Name().toStdString();
                angles.push_back(std::atan2(q.y(), q.x()));
            }
            std::sort(angles.begin(), angles.end());
            double gap = 0;
            for (size_t k = 1; k < angles.size(); ++k)
                gap = std::max(gap, angles[k] - angles[k - 1]);
            if (circle) {
                gap = std::max(gap, angles.front() + 2 * std::numbers::pi - angles.back());
                EXPECT_LT(gap, 0.2) << "the whole ellipse";
            } else {
                EXPECT_LT(gap, 0.2) << "the quarter, without a jump";
                const auto ends = std::minmax({ back.map(points.front()), back.map(points.back()) },
                    [](QPointF p, QPointF q) { return p.y() < q.y(); });
                EXPECT_TRUE(near(ends.first, QPointF(4, 0), 1e-6));
                EXPECT_TRUE(near(ends.second, QPointF(0, 4), 1e-6));
            }
        }
        Module1::Dernier_Dessin = vk::Ref<WDessin>();
    }
}

// A TEXT's vertical justification names a line of its glyphs: the tops of its capitals (top), their
// middle (middle), the ends of its descenders (bottom); "middle" (72 = 4) centres capitals and
// descenders together. That line passes through the text's point, its left end, middle or right
// end by the horizontal justification, turned with the text, in the drawing and in a block. An
// unturned text's base line lies one ascent below its box's top, which is where the measure starts
// from; a turned one holds the point where the same text unturned holds it.
TEST_F(DxfOtherWritersGeometry, AJustifiedTextsNamedLineRunsThroughItsPoint)
{
    struct Case {
        const char* align; // ezdxf's name of the justification
        int column; // 0 left, 1 middle, 2 right
        double lowest, highest; // how far above the base line the point lies, in capital heights
    };
    const Case cases[] = {
        { "TOP_LEFT", 0, 1, 1 },
        { "TOP_CENTER", 1, 1, 1 },
        { "MIDDLE_RIGHT", 2, 0.5, 0.5 },
        // The descenders' depth is the font's own.
        { "BOTTOM_LEFT", 0, -0.4, -0.2 },
        { "BOTTOM_RIGHT", 2, -0.4, -0.2 },
        { "MIDDLE", 1, 0.3, 0.4 },
        { "RIGHT", 2, 0, 0 },
    };
    // Every file at once, from one run of the producer: "<align>-<in a block>-<rotation>.dxf".
    QStringList arguments { mFolder.path() };
    for (const Case& c : cases)
        arguments << QLatin1StringView(c.align);
    const QString said = vktest::ezdxfRun(QStringLiteral(R"(import sys, ezdxf
from ezdxf.enums import TextEntityAlignment as A
for align in sys.argv[2:]:
  for block in (0, 1):
    for rotation in (0, 30):
      doc = ezdxf.new('R2010')
      m = doc.blocks.new('T') if block else doc.modelspace()
      t = m.add_text('Hello', dxfattribs={'height': 10, 'rotation': rotation})
      t.set_placement((100, 50), align=A[align])
      if block: doc.modelspace().add_blockref('T', (0, 0))
      doc.saveas('%s/%s-%d-%d.dxf' % (sys.argv[1], align, block, rotation))
)"),
        arguments);
    for (const Case& c : cases) {
        for (const bool inBlock : { false, true }) {
            QPointF unturned; // the point from the box's upper left corner, the text unturned
            for (const int rotation : { 0, 30 }) {
                SCOPED_TRACE(QStringLiteral("%1 turned %2%3")
                                 .arg(QLatin1StringView(c.align))
                                 .arg(rotation)
                                 .arg(inBlock ? QStringLiteral(" in a block") : QString())
                                 .toStdString());
                const QString path = mFolder.filePath(QStringLiteral("%1-%2-%3.dxf")
                                                          .arg(QLatin1StringView(c.align))
                                                          .arg(int(inBlock))
                                                          .arg(rotation));
                ASSERT_TRUE(QFileInfo::exists(path)) << said.toStdString();
                const vk::Ref<WDessin> drawing = readIntoNewDrawing(path);
                ASSERT_EQ(drawing->Dim_Liste, 1);
                const auto* found = dynamic_cast<const Objet_String*>(drawing->Liste_Objet(1).get());
                ASSERT_TRUE(found);
                const Objet_String& text = *found;
                // The point, in the drawing (y down), turned back with the text about the middle of
                // its box.
                const double x0 = text.LPointsX(0), x1 = text.LPointsX(1);
                const double top = std::min(text.LPointsY(0), text.LPointsY(1));
                const double bottom = std::max(text.LPointsY(0), text.LPointsY(1));
                const QPointF centre((x0 + x1) / 2, (top + bottom) / 2);
                const QPointF p = QTransform()
                                      .translate(centre.x(), centre.y())
                                      .rotate(-text.angle)
                                      .translate(-centre.x(), -centre.y())
                                      .map(QPointF(100, -50));
                const double expectedX = c.column == 0 ? x0 : c.column == 1 ? (x0 + x1) / 2 : x1;
                EXPECT_NEAR(p.x(), expectedX, 1e-6);
                if (rotation == 0) {
                    const double baseLine = top
                        + Creation::Mesure_Texte(text.Texte, text.Ep_Trait, text.mFont, false, false, false)
                              .ascendante;
                    const double above = (baseLine - p.y()) / 10;
                    EXPECT_GE(above, c.lowest - 1e-6);
                    EXPECT_LE(above, c.highest + 1e-6);
                    unturned = p - QPointF(x0, top);
                } else {
                    const QPointF held = p - QPointF(x0, top);
                    EXPECT_NEAR(held.x(), unturned.x(), 1e-6);
                    EXPECT_NEAR(held.y(), unturned.y(), 1e-6);
                }
                Module1::Dernier_Dessin = vk::Ref<WDessin>();
            }
        }
    }
}
