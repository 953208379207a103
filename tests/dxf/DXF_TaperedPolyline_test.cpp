// Polylines with widths come in as their producer draws them: one width all along (an LWPOLYLINE's
// 43, a POLYLINE's default widths, the same widths at every vertex) is the line's width, a width
// that changes along the polyline the filled outline it makes. The outline is compared with the
// one ezdxf's trace builder (the way its own renderer draws wide polylines) makes of the same
// polyline: the box and the area of what is filled.

#include "DxfImportFixture.h"
#include "support/EzdxfReport.h"

#include "model/object/Objet_Dessin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace DXF_Module;

namespace {

// Writes each case as an LWPOLYLINE and as a POLYLINE into a file of its own, and prints "name kind
// path xmin ymin xmax ymax area": the box of the trace's faces and of the vertices, and the faces'
// area.
constexpr const char* TaperedScript = R"(import sys, os, ezdxf
from ezdxf.render.trace import TraceBuilder
folder = sys.argv[1]
cases = {
    # x, y, start width, end width, bulge
    'one-tapered-segment': ([(0, 0, 2, 0, 0), (10, 0, 0, 0, 0)], False),
    # The trace builder of ezdxf 0.18 folds segments in one line into nothing: the head is
    # a triangle 4 long and 3 wide.
    'an-arrow': ([(0, 0, 0, 0, 0), (8, 0, 3, 0, 0), (12, 0, 0, 0, 0)], False, (0, -1.5, 12, 1.5, 6.0)),
    'one-vertex-other-widths': ([(0, 0, 1, 1, 0), (5, 0, 1, 3, 0), (5, 5, 1, 1, 0), (0, 5, 1, 1, 0)], False),
    'a-closed-tapered-outline': ([(0, 0, 0.5, 1.5, 0), (10, 0, 1.5, 0.5, 0), (10, 10, 0.5, 1.5, 0),
                                  (0, 10, 1.5, 0.5, 0)], True),
    'a-tapered-arc': ([(0, 0, 0.5, 2.5, 0.6), (10, 0, 0, 0, 0)], False),
    'a-tapered-donut': ([(0, 0, 1, 2, 1), (10, 0, 2, 1, 1)], True),
}
# Polylines of one width all along are stroked that wide: the width, or 0 for a hairline.
strokes = {
    'every-vertex-as-wide': ([(0, 0, 2, 2, 0), (10, 0, 2, 2, 0.5), (10, 10, 2, 2, 0)], False, 2),
    'a-donut': ([(0, 0, 2, 2, 1), (10, 0, 2, 2, 1)], True, 2),
    'no-width': ([(0, 0, 0, 0, 0), (10, 0, 0, 0, 0.5), (10, 10, 0, 0, 0)], False, 0),
}
for name, (points, closed, width) in strokes.items():
    for kind in ('LWPOLYLINE', 'POLYLINE'):
        doc = ezdxf.new('R2010')
        m = doc.modelspace()
        if kind == 'LWPOLYLINE':
            m.add_lwpolyline(points, format='xyseb', close=closed)
        else:
            m.add_polyline2d(points, format='xyseb', close=closed)
        path = os.path.join(folder, name + '-' + kind + '.dxf')
        doc.saveas(path)
        print(name, kind, path, 'stroke', width)
# One width for the whole polyline: an LWPOLYLINE's 43, a POLYLINE's default widths.
doc = ezdxf.new('R2010')
doc.modelspace().add_lwpolyline([(0, 0), (10, 0), (10, 10)], dxfattribs={'const_width': 1.5})
doc.saveas(os.path.join(folder, 'constant-LWPOLYLINE.dxf'))
print('constant', 'LWPOLYLINE', os.path.join(folder, 'constant-LWPOLYLINE.dxf'), 'stroke', 1.5)
doc = ezdxf.new('R2010')
doc.modelspace().add_polyline2d([(0, 0), (10, 0), (10, 10)], dxfattribs={'default_start_width': 1.5,
                                                                        'default_end_width': 1.5})
doc.saveas(os.path.join(folder, 'constant-POLYLINE.dxf'))
print('constant', 'POLYLINE', os.path.join(folder, 'constant-POLYLINE.dxf'), 'stroke', 1.5)
def area(face):
    return abs(sum(face[i].x * face[i - 1].y - face[i - 1].x * face[i].y for i in range(len(face)))) / 2
for name, (points, closed, *known) in cases.items():
    for kind in ('LWPOLYLINE', 'POLYLINE'):
        doc = ezdxf.new('R2010')
        m = doc.modelspace()
        if kind == 'LWPOLYLINE':
            p = m.add_lwpolyline(points, format='xyseb', close=closed)
        else:
            p = m.add_polyline2d(points, format='xyseb', close=closed)
        path = os.path.join(folder, name + '-' + kind + '.dxf')
        doc.saveas(path)
        faces = list(TraceBuilder.from_polyline(p, segments=256).faces())
        xs = [v.x for f in faces for v in f] + [q[0] for q in points]
        ys = [v.y for f in faces for v in f] + [q[1] for q in points]
        values = known[0] if known else (min(xs), min(ys), max(xs), max(ys), sum(area(f) for f in faces))
        print(name, kind, path, *(repr(v) for v in values))
)";

class DxfTaperedPolyline : public vktest::DxfImportTest {
protected:
    void SetUp() override
    {
        if (!vktest::ezdxfAvailable())
            GTEST_SKIP() << "python3-ezdxf is not installed";
    }
};

double shoelace(const Objet_Dessin& o)
{
    double twice = 0;
    const int64_t n = o.LPointsX.LastIndex();
    for (int64_t i = 0; i <= n; ++i) {
        const int64_t j = i == 0 ? n : i - 1;
        twice += o.LPointsX(i) * o.LPointsY(j) - o.LPointsX(j) * o.LPointsY(i);
    }
    return std::abs(twice) / 2;
}

} // namespace

// A tapered segment, an arrow (a shaft of no width, then a head), one vertex of other widths
// among equal ones, a closed outline of tapered sides, a tapered arc and a donut whose width
// changes round it: the filled parts cover what the trace covers, in the same box. Constant widths
// (a donut of one width too) and no width are stroked.
TEST_F(DxfTaperedPolyline, ATaperedPolylineIsTheFilledOutlineItsWidthsMake)
{
    const QString said = vktest::ezdxfRun(QString::fromUtf8(TaperedScript), { mFolder.path() });
    const QStringList lines = said.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 20) << said.toStdString();
    for (const QString& line : lines) {
        const QStringList v = line.split(u' ');
        SCOPED_TRACE(line.toStdString());
        const vk::Ref<WDessin> drawing = readIntoOwnDrawing(v[2]);
        ASSERT_GT(drawing->Dim_Liste, 0);
        if (v[3] == u"stroke") {
            // The lineweight's hairline where the polyline gives no width.
            const double width = v[4].toDouble() > 0 ? v[4].toDouble() : 0.01;
            for (int64_t i = 1; i <= drawing->Dim_Liste; ++i) {
                EXPECT_FALSE(drawing->Liste_Objet(i)->isRempli);
                EXPECT_DOUBLE_EQ(drawing->Liste_Objet(i)->Ep_Trait, width);
            }
            continue;
        }
        ASSERT_EQ(v.size(), 8);
        double area = 0;
        double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
        for (int64_t i = 1; i <= drawing->Dim_Liste; ++i) {
            Objet_Dessin& o = *drawing->Liste_Objet(i);
            o.Min_Max();
            x0 = std::min(x0, o.Min_x);
            x1 = std::max(x1, o.Max_x);
            y0 = std::min(y0, -o.Max_y);
            y1 = std::max(y1, -o.Min_y);
            if (o.isRempli) {
                area += shoelace(o);
                EXPECT_EQ(o.CFond, o.CLine) << "filled in the line's colour";
            }
        }
        EXPECT_NEAR(x0, v[3].toDouble(), 0.02);
        EXPECT_NEAR(y0, v[4].toDouble(), 0.02);
        EXPECT_NEAR(x1, v[5].toDouble(), 0.02);
        EXPECT_NEAR(y1, v[6].toDouble(), 0.02);
        EXPECT_NEAR(area, v[7].toDouble(), 0.01 * v[7].toDouble());
    }
}
