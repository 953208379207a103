// Entities given in a plane of their own (their extrusion direction) come in where a real producer
// (ezdxf) draws them seen from above: each kind the import reads in a plane of its own, facing up,
// facing down (mirrored), tilted either way and seen edge-on, is read alone, in the drawing and in
// a block inserted plainly, and the box of what came in is compared with the box ezdxf gives the
// entity in the world's coordinates.

#include "DxfImportFixture.h"
#include "support/EzdxfReport.h"

#include "model/boxes/Objet_Oval.h"
#include "model/object/Objet_Dessin.h"
#include "model/pointlists/Objet_Polygon.h"

#include <gtest/gtest.h>

#include <QRectF>

#include <algorithm>
#include <cmath>

using namespace DXF_Module;

namespace {

// Writes one file per kind and extrusion into the folder given, and prints for each "kind
// extrusion path xmin ymin xmax ymax": ezdxf's box of the entity in the world's coordinates.
constexpr const char* ExtrusionScript = R"(import sys, os, ezdxf
from ezdxf import bbox
from ezdxf.math import OCS
folder = sys.argv[1]
extrusions = {'up': (0, 0, 1), 'down': (0, 0, -1), 'tilted': (0.6, 0, 0.8),
              'tilted-down': (0, -0.6, -0.8), 'edge-on': (1, 0, 0)}
def circle(m, a): m.add_circle((3, 2), 1.5, dxfattribs=a)
def arc(m, a): m.add_arc((3, 2), 2, 20, 130, dxfattribs=a)
def ellipse(m, a):
    ocs = OCS(a['extrusion'])
    m.add_ellipse(ocs.to_wcs((3, 2, 0)), ocs.to_wcs((2, 1, 0)), 0.5, 0.3, 4.0, dxfattribs=a)
def lwpolyline(m, a):
    m.add_lwpolyline([(1, 1, 0, 0, 0.5), (4, 1, 0, 0, 0), (4, 3, 0, 0, -0.4), (2, 4, 0, 0, 0)],
                     format='xyseb', dxfattribs=dict(a, elevation=0.5))
def polyline(m, a):
    p = m.add_polyline2d([(1, 1), (4, 1), (4, 3), (2, 4)], dxfattribs=dict(a, elevation=(0, 0, 0.5)))
    p.vertices[1].dxf.bulge = 0.5
def solid(m, a): m.add_solid([(1, 1), (4, 1), (1, 3), (5, 4)], dxfattribs=a)
def trace(m, a): m.add_trace([(1, 1), (4, 1.5), (1, 3), (5, 4)], dxfattribs=a)
def hatch(m, a):
    h = m.add_hatch(color=1, dxfattribs=dict(a, elevation=(0, 0, 0.5)))
    h.paths.add_polyline_path([(1, 1, 0.3), (4, 1), (4, 3), (1, 3)])
def text(m, a): m.add_text('Abcdef', dxfattribs=dict(a, insert=(2, 1), height=1, rotation=20))
def mtext(m, a): m.add_mtext('Abc def', dxfattribs=dict(a, insert=(2, 1), char_height=1, rotation=20))
def insert(m, a): m.add_blockref('B', (5, 2, 0.5), dxfattribs=dict(a, rotation=30, xscale=1.5))
kinds = dict(circle=circle, arc=arc, ellipse=ellipse, lwpolyline=lwpolyline, polyline=polyline,
             solid=solid, trace=trace, hatch=hatch, text=text, mtext=mtext, insert=insert)
for kind, make in kinds.items():
    for name, ex in extrusions.items():
        for where in ('drawing', 'block'):
            doc = ezdxf.new('R2010')
            b = doc.blocks.new('B', base_point=(0.5, 0))
            b.add_line((0, 0), (3, 0))
            b.add_circle((2, 1), 1)
            b.add_arc((0, 0), 2, 10, 100)
            m = doc.modelspace()
            if where == 'block':
                make(doc.blocks.new('K'), {'extrusion': ex})
                m.add_blockref('K', (0, 0))
            else:
                make(m, {'extrusion': ex})
            path = os.path.join(folder, kind + '-' + name + '-' + where + '.dxf')
            doc.saveas(path)
            if kind == 'mtext':
                # ezdxf's box of an MTEXT does not follow its plane: the text's corner, the
                # direction it runs and the one its lines follow one another in, seen from above.
                t = next(iter(m.query('MTEXT')), None) or next(iter(doc.blocks['K'].query('MTEXT')))
                ucs = t.ucs()
                values = (t.dxf.insert.x, t.dxf.insert.y, ucs.ux.x, ucs.ux.y, -ucs.uy.x, -ucs.uy.y)
            else:
                box = bbox.extents(m)
                values = (box.extmin.x, box.extmin.y, box.extmax.x, box.extmax.y)
            print(kind, name + '/' + where, path, *(repr(v) for v in values))
)";

class DxfExtrusion : public vktest::DxfImportTest {
protected:
    void SetUp() override
    {
        if (!vktest::ezdxfAvailable())
            GTEST_SKIP() << "python3-ezdxf is not installed";
    }

    // Reads the file into a drawing of its own and gives the box of all it made, the file's way
    // up (y up); empty when it made nothing.
    QRectF readBox(const QString& path, int64_t& made)
    {
        const vk::Ref<WDessin> drawing = readIntoOwnDrawing(path, true);
        made = drawing->Dim_Liste;
        double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
        for (int64_t i = 1; i <= drawing->Dim_Liste; ++i) {
            Objet_Dessin& o = *drawing->Liste_Objet(i);
            // A turned oval's box is that of its turned frame: its outline's is the curve's.
            const auto* oval = dynamic_cast<Objet_Oval*>(&o);
            const vk::Ref<Objet_Polygon> outline = oval ? oval->Polygone_Contour() : vk::Ref<Objet_Polygon>();
            Objet_Dessin& measured = outline ? *outline : o;
            measured.Min_Max();
            x0 = std::min(x0, measured.Min_x);
            x1 = std::max(x1, measured.Max_x);
            y0 = std::min(y0, -measured.Max_y);
            y1 = std::max(y1, -measured.Min_y);
        }
        return made > 0 ? QRectF(QPointF(x0, y0), QPointF(x1, y1)) : QRectF();
    }
};

} // namespace

// Curves and outlines seen edge-on come in as the line they show; a text, an insert and a hatch
// seen so would have no area and are left out, told. A text's box is measured by each with its
// own font: it is compared more loosely, by its middle.
TEST_F(DxfExtrusion, EveryKindComesInWhereItsPlaneShowsIt)
{
    const QString said = vktest::ezdxfRun(QString::fromUtf8(ExtrusionScript), { mFolder.path() });
    const QStringList lines = said.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 110) << said.toStdString();
    for (const QString& line : lines) {
        const QStringList v = line.split(u' ');
        const QString kind = v[0], extrusion = v[1];
        ASSERT_EQ(v.size(), kind == u"mtext" ? 9 : 7) << line.toStdString();
        SCOPED_TRACE(QString(kind + u' ' + extrusion).toStdString());
        const QRectF expected(QPointF(v[3].toDouble(), v[4].toDouble()), QPointF(v[5].toDouble(), v[6].toDouble()));
        int64_t made = 0;
        const QRectF box = readBox(v[2], made);
        const bool flat = kind == u"text" || kind == u"mtext" || kind == u"insert" || kind == u"hatch";
        if (extrusion.startsWith(u"edge-on") && flat) {
            EXPECT_EQ(made, 0);
            EXPECT_TRUE(DXF_Take_Problems().join(u'|').contains(QStringLiteral("edge-on")));
            continue;
        }
        ASSERT_GT(made, 0);
        if (kind == u"mtext") {
            // Laid out from its corner the way it runs, its lines below one another.
            const QPointF from = box.center() - QPointF(v[3].toDouble(), v[4].toDouble());
            EXPECT_GT(QPointF::dotProduct(from, QPointF(v[5].toDouble(), v[6].toDouble())), 0.5);
            EXPECT_GT(QPointF::dotProduct(from, QPointF(v[7].toDouble(), v[8].toDouble())), 0);
            continue;
        }
        if (kind == u"text") {
            // Within a text's height and a half: a text on the wrong side or turned the wrong way is
            // a few heights off; ezdxf measures its own fixed font.
            EXPECT_NEAR(box.center().x(), expected.center().x(), 1.5);
            EXPECT_NEAR(box.center().y(), expected.center().y(), 1.5);
            continue;
        }
        constexpr double tolerance = 0.02; // the flattening of curves
        EXPECT_NEAR(box.left(), expected.left(), tolerance);
        EXPECT_NEAR(box.right(), expected.right(), tolerance);
        EXPECT_NEAR(box.top(), expected.top(), tolerance);
        EXPECT_NEAR(box.bottom(), expected.bottom(), tolerance);
    }
}
