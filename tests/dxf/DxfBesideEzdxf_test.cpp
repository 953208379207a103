// DXF drawings opened in the program and exported as a picture (File > Save as > Picture) put
// their ink where an outside renderer puts it: ezdxf's drawing add-on draws the same files on a
// white page (EzdxfDrawing.h), both pictures are cropped to their ink and fitted into one square,
// and each one's ink lies within two pixels of the other's for at least 90 % of it. Ink in the
// page's colour is no ink: a drawing that comes in white on the white page covers nothing.
//
// One fixture per kind of entity that the import reads, and one per way a producer's file has
// been drawn otherwise than its producer shows it. ezdxf writes them in the test, their text styles
// in DejaVu Sans, the font ezdxf draws in here; the forms that ezdxf does not write are written by
// hand. Each fixture prints its two figures, ezdxf's ink covered by ours and ours by ezdxf's.

#include "DxfImportFixture.h"

#include "TestInChild.h"
#include "app/Vorkanda.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "dxf/import/DXF_Import.h"
#include "model/object/Objet_Dessin.h"
#include "support/EzdxfDrawing.h"
#include "support/InkCoverage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>

namespace {

struct InkFixture {
    const char* name;
    // What ezdxf does to a new R2010 drawing with its standard styles (doc, msp) to make it.
    const char* ezdxf;
    // Or the file itself, its lines one after the other.
    const char* handWritten = nullptr;
    // Whether the file's coordinates are metres, not millimetres.
    bool metres = false;
    // How many objects the drawing holds once opened, where a fault would draw the same ink with
    // more of them (a fill beside an outline of the same place); -1: not counted.
    int64_t objects = -1;
};

const InkFixture Fixtures[] = {
    // ---- The kinds the import reads
    { "Lines", R"PY(
for i in range(6):
    msp.add_line((0, i * 10), (80, i * 10 + 20), dxfattribs={'color': i + 1})
msp.add_line((0, 0), (0, 70), dxfattribs={'linetype': 'DASHED'})
)PY" },
    { "Points", R"PY(
for i in range(5):
    for j in range(4):
        msp.add_point((i * 20, j * 20))
)PY" },
    { "ArcsAndCircles", R"PY(
msp.add_circle((0, 0), 30, dxfattribs={'color': 5})
msp.add_circle((80, 0), 10)
msp.add_arc((40, 40), 25, 0, 120, dxfattribs={'color': 1})
msp.add_arc((40, -40), 20, 200, 30)
)PY" },
    { "Ellipses", R"PY(
msp.add_ellipse((0, 0), major_axis=(40, 10), ratio=0.4)
msp.add_ellipse((90, 0), major_axis=(0, 30), ratio=0.5, start_param=0.3, end_param=4.0,
    dxfattribs={'color': 1})
)PY" },
    { "SolidsAndTraces", R"PY(
msp.add_solid([(0, 0), (40, 0), (0, 30), (40, 30)], dxfattribs={'color': 3})
msp.add_solid([(60, 0), (100, 10), (70, 40)], dxfattribs={'color': 1})
msp.add_trace([(0, 50), (100, 50), (0, 56), (100, 56)])
)PY" },
    { "Polylines", R"PY(
msp.add_lwpolyline([(0, 0, 0, 0, 0.5), (30, 0), (30, 30), (0, 30)], format='xyseb', close=True)
msp.add_polyline2d([(50, 0), (80, 10), (70, 40), (100, 30)], dxfattribs={'color': 1})
msp.add_polyline3d([(0, 50, 0), (40, 60, 5), (80, 50, 10)])
)PY" },
    { "BlocksAndInserts", R"PY(
mark = doc.blocks.new('MARK')
mark.add_circle((0, 0), 5)
mark.add_line((-5, -5), (5, 5))
mark.add_line((-5, 5), (5, -5), dxfattribs={'color': 1})
pair = doc.blocks.new('PAIR')
pair.add_blockref('MARK', (0, 0))
pair.add_blockref('MARK', (15, 0), dxfattribs={'xscale': 0.5, 'yscale': 0.5})
msp.add_blockref('MARK', (0, 0))
msp.add_blockref('MARK', (30, 10), dxfattribs={'xscale': 2, 'yscale': 1, 'rotation': 30})
msp.add_blockref('PAIR', (0, 40), dxfattribs={'rotation': 90})
msp.add_blockref('PAIR', (60, 40), dxfattribs={'xscale': -1.5, 'yscale': 1.5})
)PY" },
    { "Texts", R"PY(
from ezdxf.enums import TextEntityAlignment as A
msp.add_text('LEFT 123', dxfattribs={'height': 5}).set_placement((0, 0))
msp.add_text('CENTRE', dxfattribs={'height': 4, 'color': 1}).set_placement((50, 20), align=A.MIDDLE_CENTER)
msp.add_text('TURNED', dxfattribs={'height': 6, 'rotation': 30}).set_placement((0, 30))
msp.add_text('RIGHT', dxfattribs={'height': 5}).set_placement((100, 60), align=A.TOP_RIGHT)
)PY" },
    { "MTexts", R"PY(
msp.add_mtext('First line of the note\\PSecond line, longer than the first\\PThird',
    dxfattribs={'char_height': 4, 'width': 120, 'insert': (0, 40)})
msp.add_mtext('A short note', dxfattribs={'char_height': 6, 'insert': (0, 0), 'color': 1})
)PY" },
    { "Hatches", R"PY(
solid = msp.add_hatch(color=3)
solid.paths.add_polyline_path([(0, 0), (40, 0), (40, 30), (0, 30)], is_closed=True)
lines = msp.add_hatch(color=1)
lines.set_pattern_fill('ANSI31', scale=0.5)
lines.paths.add_polyline_path([(60, 0), (100, 0), (100, 30), (60, 30)], is_closed=True)
msp.add_lwpolyline([(60, 0), (100, 0), (100, 30), (60, 30)], close=True)
)PY" },
    { "Dimensions", R"PY(
override = {'dimtxt': 3, 'dimasz': 3, 'dimexe': 1.5, 'dimexo': 1}
msp.add_line((0, 0), (80, 0))
msp.add_line((80, 0), (80, 40))
msp.add_linear_dim(base=(0, -10), p1=(0, 0), p2=(80, 0), override=override).render()
msp.add_aligned_dim(p1=(80, 0), p2=(80, 40), distance=10, override=override).render()
msp.add_circle((30, 30), 12)
msp.add_radius_dim(center=(30, 30), radius=12, angle=45, override=override).render()
)PY" },
    { "Leaders", R"PY(
msp.add_leader([(40, 20), (10, 5), (0, 5)], dimstyle='EZDXF')
msp.add_leader([(60, 0), (90, 20), (100, 20)])
msp.add_line((0, 0), (100, 0))
)PY" },
    { "Splines", R"PY(
msp.add_spline_control_frame([(0, 0), (20, 30), (40, -10), (60, 20), (80, 0)], dxfattribs={'color': 1})
msp.add_open_spline([(0, 40), (30, 70), (60, 30), (90, 60)], degree=3)
)PY" },
    // ---- Drawings that came in otherwise than their producers show them
    // Layer 0 in true-colour white beside its colour 7, as some producers write every drawing.
    { "WhiteLayerZero", R"PY(
zero = doc.layers.get('0')
zero.dxf.color = 7
zero.rgb = (255, 255, 255)
msp.add_line((0, 0), (80, 40))
msp.add_circle((40, 20), 15)
msp.add_text('WHITE ZERO', dxfattribs={'height': 5}).set_placement((0, 50))
)PY" },
    // Entities in true-colour white on a layer of colour 7.
    { "WhiteEntities", R"PY(
doc.layers.add('PLAN', color=7)
for e in (msp.add_line((0, 0), (80, 40)), msp.add_circle((40, 20), 15),
        msp.add_lwpolyline([(0, 50), (80, 50), (80, 60)])):
    e.dxf.layer = 'PLAN'
    e.rgb = (255, 255, 255)
)PY" },
    // Texts of a drawing in metres, far larger than a font's sizes go.
    { "LargeTextsInMetres", R"PY(
doc.header['$INSUNITS'] = 6
msp.add_text('NORTH', dxfattribs={'height': 35}).set_placement((0, 0))
msp.add_text('SOUTH', dxfattribs={'height': 35}).set_placement((0, -120))
msp.add_text('EAST', dxfattribs={'height': 35}).set_placement((250, -60))
msp.add_line((0, -150), (350, -150))
)PY",
        nullptr, true },
    // Inline codes that end without their ";", caret notation (a line feed: a tab's stops are each
    // renderer's own), a paragraph's alignment, and the strike-through toggle of a text.
    { "MTextInlineCodes", R"PY(
msp.add_mtext('{\\C1invidunt ut labore} et dolore\\PSecond paragraph\\Pthird^Jfourth\\P\\pxqc;centred last',
    dxfattribs={'char_height': 4, 'width': 100, 'insert': (0, 40)})
msp.add_text('STRUCK %%kOUT%%k', dxfattribs={'height': 4}).set_placement((0, 0))
)PY" },
    // Entities whose extrusion is not (0, 0, 1): towards -z, where their object coordinates mirror
    // in x, and tilted, where the arbitrary axis rule gives their plane and the drawing shows their
    // projection. The texts read alike mirrored, as the program keeps texts readable: their places
    // are what counts.
    { "Extrusions", R"PY(
down = {'extrusion': (0, 0, -1)}
msp.add_circle((-20, 0), 10, dxfattribs=down)
msp.add_arc((-50, 0), 10, 0, 90, dxfattribs=dict(down, color=1))
msp.add_lwpolyline([(-60, 20), (-90, 20), (-90, 40)], dxfattribs=down)
msp.add_solid([(-10, 50), (-30, 50), (-10, 70)], dxfattribs=dict(down, color=3))
msp.add_text('HOTOH', dxfattribs=dict(down, height=16)).set_placement((-10, -30))
flag = doc.blocks.new('FLAG')
flag.add_lwpolyline([(0, 0), (0, 10), (6, 7), (0, 4)])
msp.add_blockref('FLAG', (-70, -30), dxfattribs=down)
msp.add_blockref('FLAG', (-100, 60), dxfattribs=dict(down, rotation=30, xscale=2, yscale=1.5))
hatch = msp.add_hatch(color=5, dxfattribs=down)
hatch.paths.add_polyline_path([(-100, -40), (-120, -40), (-120, -20)], is_closed=True)
curved = msp.add_hatch(color=1, dxfattribs=down)
edges = curved.paths.add_edge_path()
edges.add_line((-130, 0), (-150, 0))
edges.add_arc((-140, 0), 10, 0, 180, ccw=True)
msp.add_lwpolyline([(-20, 70, 0, 0, 0.6), (-50, 70), (-50, 90)], format='xyseb', dxfattribs=down)
msp.add_trace([(-60, -50), (-90, -50), (-60, -46), (-90, -46)], dxfattribs=down)
msp.add_text('HOTOH', dxfattribs=dict(down, height=6, rotation=40)).set_placement((-110, 30))
tilted = {'extrusion': (0.6, 0, 0.8)}
msp.add_circle((100, 0), 15, dxfattribs=tilted)
msp.add_arc((100, 60), 15, 0, 120, dxfattribs=dict(tilted, color=1))
msp.add_lwpolyline([(60, -40), (90, -40), (90, -20)], dxfattribs=tilted)
msp.add_line((0, -50), (0, 80))
)PY" },
    // Polylines of a constant width, tapered ones and a donut.
    { "WidePolylines", R"PY(
msp.add_lwpolyline([(0, 0), (60, 0), (60, 30)], dxfattribs={'const_width': 4})
msp.add_lwpolyline([(0, 50, 0, 8), (70, 50, 8, 0)], format='xyse')
msp.add_lwpolyline([(100, 0, 3, 3, 1), (120, 0, 3, 3, 1)], format='xyseb', close=True)
msp.add_polyline2d([(0, 80), (40, 80), (80, 90)], dxfattribs={'default_start_width': 3, 'default_end_width': 3})
)PY" },
    // Texts in columns, lines short enough for no font to wrap them: static columns of one height,
    // and a text that flows into a row of four columns of one height, four lines to a column (the
    // column data in the extended data, as files before R2018 hold it).
    { "MTextColumns", R"PY(
msp.add_mtext_static_columns(['FIRST\\PCOLUMN', 'SECOND\\PCOLUMN\\PIS\\PLONGER', 'THIRD'],
    width=30, gutter_width=5, height=40, dxfattribs={'char_height': 3, 'insert': (0, 40)})
msp.add_mtext_dynamic_auto_height_columns('\\P'.join(['LINE %d' % i for i in range(1, 16)]),
    width=20, gutter_width=4, height=21, count=4, dxfattribs={'char_height': 3, 'insert': (0, -20)})
)PY" },
    // A dimension's definition points, and points of the same layer all around, which producers
    // keep on screen and off paper.
    { "DefinitionPoints", R"PY(
msp.add_line((0, 0), (80, 0))
msp.add_linear_dim(base=(0, -10), p1=(0, 0), p2=(80, 0), override={'dimtxt': 3, 'dimasz': 3}).render()
for i in range(12):
    msp.add_point((-60 + i * 20, 60 - i * 15), dxfattribs={'layer': 'Defpoints'})
)PY" },
    // A hatch whose island holds a text box, the hole left about a text inside the fill.
    { "HatchTextBoxes", R"PY(
h = msp.add_hatch(color=3)
h.paths.add_polyline_path([(0, 0), (100, 0), (100, 60), (0, 60)], flags=1)
h.paths.add_polyline_path([(10, 10), (90, 10), (90, 50), (10, 50)], flags=16)
h.paths.add_polyline_path([(20, 20), (80, 20), (80, 40), (20, 40)], flags=8)
msp.add_text('IN THE BOX', dxfattribs={'height': 6}).set_placement((25, 27))
)PY" },
    // Lines the format's pitch apart, 5/3 of the height times the line-spacing factor, whatever
    // the font: wide and narrow factors, in texts of one and several lines, in static columns and
    // in a block placed twice as large.
    { "MTextLinePitch", R"PY(
msp.add_mtext('\\P'.join(['LINE %d' % i for i in range(1, 7)]),
    dxfattribs={'char_height': 4, 'insert': (0, 100), 'line_spacing_factor': 2.0})
msp.add_mtext('\\P'.join(['ROW %d' % i for i in range(1, 9)]),
    dxfattribs={'char_height': 3, 'insert': (70, 100), 'line_spacing_factor': 0.7})
msp.add_mtext('ONE LINE', dxfattribs={'char_height': 5, 'insert': (70, 40), 'line_spacing_factor': 3.0})
msp.add_mtext_static_columns(['A1\\PA2\\PA3', 'B1\\PB2\\PB3\\PB4'], width=20, gutter_width=5,
    height=60, dxfattribs={'char_height': 3, 'insert': (0, 20), 'line_spacing_factor': 1.8})
block = doc.blocks.new('NOTE')
block.add_mtext('IN\\PTHE\\PBLOCK', dxfattribs={'char_height': 2, 'insert': (0, 0), 'line_spacing_factor': 1.5})
msp.add_blockref('NOTE', (130, 100), dxfattribs={'xscale': 2, 'yscale': 2})
)PY" },
    // Small filled triangles far from the origin, each a solid hatch associated with its outline:
    // each comes in as one filled shape, not a fill and an open outline, which would draw the
    // same ink (counted: three objects).
    { "FarSmallFills", R"PY(
x0 = 2.7e6
for i in range(3):
    points = [(x0 + i * 5, 0), (x0 + i * 5 + 2.5, 0), (x0 + i * 5 + 1.25, 2.2)]
    outline = msp.add_lwpolyline(points, close=True)
    fill = msp.add_hatch(color=1)
    fill.associate(fill.paths.add_polyline_path(points, is_closed=True), [outline])
)PY", nullptr, false, 3 },
    // Ellipses whose axis ratio is above 1, which ezdxf does not write.
    { "EllipseRatioAboveOne", nullptr, R"DXF(0
SECTION
2
HEADER
9
$ACADVER
1
AC1015
0
ENDSEC
0
SECTION
2
ENTITIES
0
ELLIPSE
8
0
10
0
20
0
30
0
11
20
21
0
31
0
210
0
220
0
230
1
40
2.0
41
0
42
6.283185307179586
0
ELLIPSE
8
0
62
1
10
80
20
0
30
0
11
0
21
15
31
0
210
0
220
0
230
1
40
1.6
41
0
42
6.283185307179586
0
LINE
8
0
10
-20
20
-50
30
0
11
100
21
-50
31
0
0
ENDSEC
0
EOF
)DXF" },
};

// The folder of ezdxf's drawings of the fixtures that this run of the test program runs: one
// Python run draws them all, when the first of them runs. Each fixture leaves NAME.dxf and
// NAME.png there.
const QString& ezdxfDrawings()
{
    static QTemporaryDir folder;
    static const bool drawn = [] {
        const ::testing::TestSuite* suite = ::testing::UnitTest::GetInstance()->current_test_suite();
        QStringList arguments;
        for (int i = 0; i < suite->total_test_count(); ++i) {
            const QString test = QString::fromUtf8(suite->GetTestInfo(i)->name());
            const QString name = test.mid(test.lastIndexOf(u'/') + 1);
            for (const InkFixture& fixture : Fixtures) {
                if (name != QLatin1String(fixture.name) || !suite->GetTestInfo(i)->should_run())
                    continue;
                if (fixture.handWritten) {
                    QFile file(QDir(folder.path()).filePath(name + QStringLiteral(".dxf")));
                    if (!file.open(QIODevice::WriteOnly) || file.write(fixture.handWritten) < 0)
                        ADD_FAILURE() << "cannot write " << file.fileName().toStdString();
                }
                arguments << name << QString::fromUtf8(fixture.ezdxf ? fixture.ezdxf : "");
            }
        }
        return vktest::ezdxfDrawingRun(folder.path(),
            QStringLiteral("fixtures = sys.argv[2:]\n"
                           "for name, code in zip(fixtures[0::2], fixtures[1::2]):\n"
                           "    if code:\n"
                           "        doc = ezdxf.new('R2010', setup=True)\n"
                           "        for style in doc.styles:\n"
                           "            style.dxf.font = 'DejaVuSans.ttf'\n"
                           "        exec(code, {'doc': doc, 'msp': doc.modelspace()})\n"
                           "        doc.saveas(name + '.dxf')\n"
                           "    draw(name + '.dxf', name + '.png')\n"),
            arguments);
    }();
    static const QString path = drawn ? folder.path() : QString();
    return path;
}

class DxfBesideEzdxf : public vktest::DxfImportTest, public ::testing::WithParamInterface<InkFixture> {
protected:
    ~DxfBesideEzdxf() override { App().Chemin_Convertisseur = mConverter; }

    // File > Open of the file, a file unit a millimetre (or a metre) of paper; the drawing made.
    WDessin* open(const QString& path, const QString& unit)
    {
        // Splines and pattern hatches go through the converter program of this build, within the
        // test's time.
        App().Chemin_Convertisseur = QStringLiteral(VK_CONVERTER_PROGRAM);
        DXF_Module::DXF_Converter_Limit_Ms = vktest::timeLeftMs();
        ui->answerWindow(QStringLiteral("DialogDXF"))
            .fill(QStringLiteral("EditField1"), QStringLiteral("1"))
            .fill(QStringLiteral("PopupMenu1"), unit)
            .press(QStringLiteral("PushButton1"));
        const vk::Ref<WDessin> before = Module1::Dernier_Dessin;
        DXF_Module::Do_Open_DWg_DXF_File(vk::FileRef(path), QStringLiteral(".dxf"));
        if (Module1::Dernier_Dessin == before)
            return nullptr;
        mOpened = Module1::Dernier_Dessin;
        return mOpened.get();
    }

    vk::Ref<WDessin> mOpened;
    QString mConverter = App().Chemin_Convertisseur;
};

void PrintTo(const InkFixture& fixture, std::ostream* out)
{
    *out << fixture.name;
}

TEST_P(DxfBesideEzdxf, DrawsItsInkWhereEzdxfDoes)
{
    const InkFixture& fixture = GetParam();
    const QString drawings = ezdxfDrawings();
    ASSERT_FALSE(drawings.isEmpty());
    const QString name = QLatin1String(fixture.name);
    const QImage theirs(QDir(drawings).filePath(name + QStringLiteral(".png")));
    ASSERT_FALSE(theirs.isNull());

    WDessin* drawing = open(QDir(drawings).filePath(name + QStringLiteral(".dxf")),
        fixture.metres ? Translation::dc_meters() : Translation::dc_mmeters());
    ASSERT_NE(drawing, nullptr) << messages().join(u'\n').toStdString();
    if (fixture.objects >= 0) {
        EXPECT_EQ(drawing->Dim_Liste, fixture.objects);
    }
    // Zoomed for the drawing's box to be some 800 pixels across, as ezdxf's picture is.
    drawing->Calcul_RectSelect(false);
    const Objet_Dessin& box = *drawing->Liste_Objet(0);
    const double across = std::max(box.LPointsX(1) - box.LPointsX(0), box.LPointsY(1) - box.LPointsY(0));
    ASSERT_GT(across, 0);
    drawing->Coef_Zoom = 800 / across;
    const QString picture = mFolder.filePath(name + QStringLiteral(".png"));
    ui->answerFile(picture);
    drawing->DoSaveasOther();
    const QImage ours(picture);
    ASSERT_FALSE(ours.isNull());

    const vktest::InkCoverage coverage = vktest::inkCoverage(theirs, ours);
    const std::string figures = "ink of ezdxf's covered by ours " + std::to_string(coverage.firstInSecond)
        + ", ours covered by ezdxf's " + std::to_string(coverage.secondInFirst);
    std::cout << "[ ink      ] " << fixture.name << ": " << figures << std::endl;
    // The file and both pictures of a fixture that fails stay in the build's ink-failed folder.
    const QDir failed(QStringLiteral(VK_INK_FAILED_DIR));
    const QStringList kept { name + QStringLiteral(".dxf"), name + QStringLiteral(".ezdxf.png"),
        name + QStringLiteral(".ours.png") };
    for (const QString& file : kept)
        QFile::remove(failed.filePath(file));
    if (coverage.firstInSecond >= 0.9 && coverage.secondInFirst >= 0.9)
        return;
    QDir().mkpath(failed.path());
    QFile::copy(QDir(drawings).filePath(name + QStringLiteral(".dxf")), failed.filePath(kept[0]));
    theirs.save(failed.filePath(kept[1]), "PNG");
    ours.save(failed.filePath(kept[2]), "PNG");
    ADD_FAILURE() << figures << " (at least 0.9 each); the file and both pictures are in "
                  << failed.path().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DxfBesideEzdxf, ::testing::ValuesIn(Fixtures),
    [](const ::testing::TestParamInfo<InkFixture>& info) { return std::string(info.param.name); });

} // namespace
