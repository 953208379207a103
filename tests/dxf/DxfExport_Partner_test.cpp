// A partner's DXF file opened with File > Open and sent back with File > Save as > DXF file, as
// the partner's own programs then read it (ezdxf here): the name the export proposes, where its
// drawing lies, the unit it names, its frozen layers and the lineweights of its layers and
// objects; and a picture of it, whose window names the layers the screen shows and the picture
// leaves out. The partner's files are made
// by ezdxf, a real producer of them.

#include "DxfRoundTripRoad.h"

#include "app/Vorkanda.h"
#include "common/translation/Translation.h"
#include "drawing/creation/WDessin_Creation.h"
#include "dxf/import/DialogDXF.h"
#include "dxf/import/entities/DXF_EntityRules.h"
#include "model/layers/Layer.h"
#include "model/texts/Objet_String.h"
#include "model/textures/Objet_Texture.h"

#include "support/WhenShown.h"

#include <QFileInfo>
#include <QLabel>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// An R2000 drawing far from the origin, as a partner's site plan lies: on WALLS (lineweight
// 0.50 mm) a line that follows its layer's weight and one of 0.70 mm of its own; on layer 0 (the
// default weight) a circle that follows it; on CONSTRUCTION, frozen, a line. The header's
// $INSUNITS is the script's second argument ("none": no such variable) and $LWDISPLAY is 0.
constexpr const char* PartnerScript = R"(import sys, ezdxf
doc = ezdxf.new('R2000')
if sys.argv[2] == 'none':
    del doc.header['$INSUNITS']
else:
    doc.header['$INSUNITS'] = int(sys.argv[2])
doc.header['$LWDISPLAY'] = 0
doc.layers.add('WALLS', color=1, lineweight=50)
doc.layers.add('CONSTRUCTION', color=3).freeze()
msp = doc.modelspace()
msp.add_line((1000, 2000), (1100, 2000), dxfattribs={'layer': 'WALLS'})
msp.add_line((1000, 2100), (1100, 2100), dxfattribs={'layer': 'WALLS', 'lineweight': 70})
msp.add_circle((1050, 2050), 20)
msp.add_line((990, 1990), (1110, 2110), dxfattribs={'layer': 'CONSTRUCTION'})
doc.saveas(sys.argv[1])
)";

// What ezdxf reads of an export: the header's unit, $LWDISPLAY, $MEASUREMENT and current layer,
// each layer's name, whether it is off and frozen and its lineweight, each entity's kind, layer,
// lineweight and points.
constexpr const char* ExportReport = R"(print('units', doc.units, doc.header.get('$LWDISPLAY'))
print('measurement', doc.header.get('$MEASUREMENT'))
print('current layer', doc.header.get('$CLAYER'))
for l in doc.layers: print('layer', l.dxf.name, int(l.is_off()), int(l.is_frozen()), l.dxf.lineweight)
for e in doc.modelspace():
    if e.dxftype() == 'LINE': p = [e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y]
    elif e.dxftype() == 'CIRCLE': p = [e.dxf.center.x, e.dxf.center.y, e.dxf.radius]
    else: p = []
    print('entity', e.dxftype(), e.dxf.layer, e.dxf.lineweight, ' '.join('%.9f' % v for v in p))
)";

// Every LINE and CIRCLE of the first file (the partner's) that the second (the export) holds
// at the same place with the same lineweight: "kept", or "lost" and the entity.
constexpr const char* KeptScript = R"(import sys, ezdxf
from ezdxf import recover
def shapes(path):
    doc, _ = recover.readfile(path)
    out = []
    for e in doc.modelspace():
        if e.dxftype() == 'LINE': p = (e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y)
        elif e.dxftype() == 'CIRCLE': p = (e.dxf.center.x, e.dxf.center.y, e.dxf.radius)
        else: continue
        out.append((e.dxftype(), e.dxf.layer, e.dxf.lineweight, p))
    return doc, out
original, sent = shapes(sys.argv[1]), shapes(sys.argv[2])
print('lwdisplay', original[0].header.get('$LWDISPLAY'), sent[0].header.get('$LWDISPLAY'))
for kind, layer, weight, p in original[1]:
    same = [s for s in sent[1] if s[0] == kind and s[1] == layer and s[2] == weight
            and all(abs(a - b) < 1e-6 for a, b in zip(s[3], p))]
    print('kept' if same else 'lost', kind, layer, weight, p)
)";

class DxfPartner : public dxftest::DxfRoundTripRoad {
protected:
    // The partner's file with that $INSUNITS, written by ezdxf.
    QString partnerFile(const QString& units)
    {
        const QString path = documents.filePath(QStringLiteral("partner-%1.dxf").arg(units));
        vktest::ezdxfRun(QString::fromLatin1(PartnerScript), { path, units });
        return path;
    }

    // File > Open of the file at the scale 1, the unit left as the options window offers it or
    // the row given, its hatches read when asked; the drawing opened is the front one. The
    // window's explanation is kept.
    WDessin& opened(const QString& path, const QString& unitRow = {}, bool hatches = false)
    {
        vktest::whenShown<DialogDXF>([this](DialogDXF& window) { explanation = window.Label7.text(); });
        ui->answerFile(path);
        vk::WindowScript& answer = ui->answerWindow(QStringLiteral("DialogDXF"))
                                       .fill(QStringLiteral("EditField1"), QStringLiteral("1"));
        if (!unitRow.isEmpty())
            answer.fill(QStringLiteral("PopupMenu1"), unitRow);
        if (hatches)
            answer.check(QStringLiteral("CheckBox2"));
        answer.press(QStringLiteral("PushButton1"));
        EXPECT_TRUE(choose("FileOpen"));
        return *Module1::Dessin_Courant;
    }

    // File > Save as > DXF file of the front drawing, every layer (the scope window that a
    // hidden layer brings up answered with OK), and ezdxf's report of it, which must have passed
    // its audit.
    QString sent(const QString& name, bool scopeAsked = true)
    {
        const QString path = documents.filePath(name);
        ui->answerFile(path);
        if (scopeAsked)
            ui->answerWindow(QStringLiteral("OptionsDXF_Write")).press(QStringLiteral("PushButton1"));
        EXPECT_TRUE(choose("SaveasDXFfile"));
        const QString report = vktest::ezdxfReport(path, QString::fromLatin1(ExportReport));
        EXPECT_TRUE(report.startsWith(QStringLiteral("audit 0 0\n"))) << report.toStdString();
        return report;
    }

    // The points of the report's entities of that kind and layer, in order.
    static std::vector<std::vector<double>> pointsOf(
        const QString& report, const QString& kind, const QString& layer)
    {
        std::vector<std::vector<double>> points;
        for (const QString& line : report.split(QLatin1Char('\n'))) {
            const QStringList f = line.split(QLatin1Char(' '));
            if (f.size() < 4 || f[0] != QLatin1String("entity") || f[1] != kind || f[2] != layer)
                continue;
            std::vector<double>& p = points.emplace_back();
            for (qsizetype i = 4; i < f.size(); ++i)
                p.push_back(f[i].toDouble());
        }
        return points;
    }

    static void expectPoints(const std::vector<double>& got, const std::vector<double>& wanted)
    {
        ASSERT_EQ(got.size(), wanted.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], wanted[i], 1e-6) << "value " << i;
    }

    // The file name that the last save dialog proposed.
    QString proposed() const
    {
        for (qsizetype i = ui->requests().size() - 1; i >= 0; --i)
            if (ui->requests().at(i).kind == vk::ScriptedUi::Kind::SaveFile)
                return QFileInfo(ui->requests().at(i).path).fileName();
        return QString();
    }
    // The title of the last save dialog.
    QString dialogTitle() const
    {
        for (qsizetype i = ui->requests().size() - 1; i >= 0; --i)
            if (ui->requests().at(i).kind == vk::ScriptedUi::Kind::SaveFile)
                return ui->requests().at(i).title;
        return QStringLiteral("no save dialog");
    }

    QString explanation;
};

// The import moves the drawing near the origin; the export puts it back where the partner had
// it, after a save and an open of the drawing's own file too, so that it lies over the original.
TEST_F(DxfPartner, TheDrawingGoesBackWhereTheFileHadIt)
{
    opened(partnerFile(QStringLiteral("4")));
    const auto expectInPlace = [this](const QString& report) {
        const auto walls = pointsOf(report, QStringLiteral("LINE"), QStringLiteral("WALLS"));
        ASSERT_EQ(walls.size(), 2u) << report.toStdString();
        expectPoints(walls[0], { 1000, 2000, 1100, 2000 });
        expectPoints(walls[1], { 1000, 2100, 1100, 2100 });
        const auto circles = pointsOf(report, QStringLiteral("CIRCLE"), QStringLiteral("0"));
        ASSERT_EQ(circles.size(), 1u) << report.toStdString();
        expectPoints(circles[0], { 1050, 2050, 20 });
        const auto construction = pointsOf(report, QStringLiteral("LINE"), QStringLiteral("CONSTRUCTION"));
        ASSERT_EQ(construction.size(), 1u) << report.toStdString();
        expectPoints(construction[0], { 990, 1990, 1110, 2110 });
    };
    expectInPlace(sent(QStringLiteral("back.dxf")));
    // The drawing itself stays where the import put it.
    const WDessin& w = *Module1::Dessin_Courant;
    EXPECT_LT(w.Liste_Objet(1)->Min_x, 200);

    saveCloseAndReopen(documents.filePath(QStringLiteral("partner.vrkd")));
    expectInPlace(sent(QStringLiteral("again.dxf")));
}

// The unit the export names is the one the file named; a file that named none goes out naming
// none while the drawing keeps the metres it was read in, which the options window says, and in
// the unit the user chose there instead, or gave the drawing once it was open.
TEST_F(DxfPartner, TheExportNamesTheUnitTheFileNamed)
{
    const struct {
        const char* units; // the partner's $INSUNITS
        const char* row; // chosen in the options window; none: as offered
        const char* sent; // the export's
        bool explained; // the window says the file names no unit
        double given = 0; // the drawing's unit given once open (its count per metre); 0: none
    } cases[] = {
        { "none", nullptr, "0", true },
        { "0", nullptr, "0", true },
        { "0", "centimeters", "5", true },
        { "none", nullptr, "4", true, 1000 },
        { "4", nullptr, "4", false },
        { "6", nullptr, "6", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.units) + (c.row ? std::string(" as ") + c.row : std::string()));
        explanation.clear();
        WDessin& w
            = opened(partnerFile(QString::fromLatin1(c.units)), c.row ? QString::fromLatin1(c.row) : QString());
        if (c.given != 0)
            w.w_Data_Prefs->unite = c.given;
        const QString report = sent(QStringLiteral("units.dxf"));
        EXPECT_TRUE(report.contains(QStringLiteral("\nunits %1 ").arg(QLatin1String(c.sent))))
            << report.toStdString();
        EXPECT_EQ(explanation == Translation::dc_NoUnitInFile(), c.explained) << explanation.toStdString();
    }
}

// A hidden layer goes out off and frozen, so that a reader which prints the objects of a layer
// that is only off leaves them out; the partner's frozen layer comes back frozen, the others on.
TEST_F(DxfPartner, AFrozenLayerComesBackFrozen)
{
    WDessin& w = opened(partnerFile(QStringLiteral("4")));
    const QString report = sent(QStringLiteral("frozen.dxf"));
    EXPECT_TRUE(report.contains(QStringLiteral("\nlayer CONSTRUCTION 1 1 ")));
    EXPECT_TRUE(report.contains(QStringLiteral("\nlayer WALLS 0 0 ")));
    EXPECT_TRUE(report.contains(QStringLiteral("\nlayer 0 0 0 "))) << report.toStdString();

    // A layer of the program's own that the user hid, and shown again.
    const int64_t walls = [&w] {
        for (int64_t k = 0; k <= w.Tab_Layers.LastIndex(); ++k)
            if (w.Tab_Layers(k)->NameLayer == QLatin1String("WALLS"))
                return k;
        return int64_t(-1);
    }();
    ASSERT_GE(walls, 0);
    w.Tab_Layers(walls)->Fl_Visible = false;
    EXPECT_TRUE(sent(QStringLiteral("hidden.dxf")).contains(QStringLiteral("\nlayer WALLS 1 1 ")));
}

// The objects that followed their layer's lineweight go out by layer, the layers with the
// partner's weights (the default one included); an object's own weight stays its own, and
// $LWDISPLAY is the file's. So after an Edit > Undo, and a save and an open of the drawing.
TEST_F(DxfPartner, ObjectsFollowTheirLayersLineweight)
{
    opened(partnerFile(QStringLiteral("4")));
    const auto expectWeights = [](const QString& report) {
        EXPECT_TRUE(report.contains(QStringLiteral("\nunits 4 0\n"))) << report.toStdString();
        EXPECT_TRUE(report.contains(QStringLiteral("\nlayer WALLS 0 0 50\n"))) << report.toStdString();
        EXPECT_TRUE(report.contains(QStringLiteral("\nlayer 0 0 0 -3\n"))) << report.toStdString();
        EXPECT_TRUE(report.contains(QStringLiteral("\nentity LINE WALLS -1 1000.0"))) << report.toStdString();
        EXPECT_TRUE(report.contains(QStringLiteral("\nentity LINE WALLS 70 1000.0"))) << report.toStdString();
        EXPECT_TRUE(report.contains(QStringLiteral("\nentity CIRCLE 0 -1 "))) << report.toStdString();
    };
    expectWeights(sent(QStringLiteral("weights.dxf")));

    ASSERT_TRUE(choose("EditSelectAll"));
    ASSERT_TRUE(choose("EditClear"));
    ASSERT_EQ(Module1::Dessin_Courant->Dim_Liste, 1) << "the frozen layer's line stays";
    ASSERT_TRUE(choose("EditUndo"));
    expectWeights(sent(QStringLiteral("undone.dxf")));

    saveCloseAndReopen(documents.filePath(QStringLiteral("weights.vrkd")));
    expectWeights(sent(QStringLiteral("reopened.dxf")));
}

// A partner's drawing on two layers, drawn last on "center".
constexpr const char* CurrentLayerScript = R"(import sys, ezdxf
doc = ezdxf.new('R2000')
for name in ('WALLS', 'center'): doc.layers.add(name)
doc.header['$CLAYER'] = 'center'
msp = doc.modelspace()
msp.add_line((0, 0), (100, 0), dxfattribs={'layer': 'WALLS'})
msp.add_line((0, 50), (100, 50), dxfattribs={'layer': 'center'})
doc.saveas(sys.argv[1])
)";

// The layer the partner was drawing on is the active one once the file is open, and the export
// names the active layer as the one drawn on: the partner's, then the one the user chose, which
// the export opened again makes active in turn.
TEST_F(DxfPartner, TheActiveLayerGoesOutAsTheLayerDrawnOn)
{
    const QString partner = documents.filePath(QStringLiteral("current.dxf"));
    vktest::ezdxfRun(QString::fromLatin1(CurrentLayerScript), { partner });
    const auto activeName
        = [](const WDessin& w) { return w.Tab_Layers(w.Actif_Layer)->NameLayer.toStdString(); };
    WDessin& w = opened(partner);
    ASSERT_EQ(activeName(w), "center");
    EXPECT_TRUE(sent(QStringLiteral("sent.dxf"), false).contains(QStringLiteral("\ncurrent layer center\n")));

    int64_t walls = 0;
    while (walls < w.Tab_Layers.LastIndex() && w.Tab_Layers(walls)->NameLayer != QLatin1String("WALLS"))
        ++walls;
    for (int64_t k = 0; k <= w.Tab_Layers.LastIndex(); ++k)
        w.Tab_Layers(k)->Fl_Actif = k == walls;
    w.Actif_Layer = walls;
    const QString report = sent(QStringLiteral("walls.dxf"), false);
    EXPECT_TRUE(report.contains(QStringLiteral("\ncurrent layer WALLS\n"))) << report.toStdString();
    EXPECT_EQ(activeName(opened(documents.filePath(QStringLiteral("walls.dxf")))), "WALLS");
}

// A partner's drawing in metres with points: one of its own, one in a block placed as it is, at
// twice its size, turned by 30 degrees and at the size 0, and the definition points of a dimension.
constexpr const char* PointsScript = R"(import sys, ezdxf
doc = ezdxf.new('R2000', setup=True)
doc.header['$INSUNITS'] = 6
msp = doc.modelspace()
msp.add_point((1, 2))
mark = doc.blocks.new('MARK')
mark.add_point((0.5, 0))
mark.add_line((0, 0), (1, 0))
msp.add_blockref('MARK', (10, 0))
msp.add_blockref('MARK', (20, 0), dxfattribs={'xscale': 2, 'yscale': 2})
msp.add_blockref('MARK', (30, 0), dxfattribs={'rotation': 30})
msp.add_blockref('MARK', (40, 0))
msp.add_linear_dim(base=(0, 5), p1=(0, 0), p2=(3, 0)).render()
doc.saveas(sys.argv[1])
# ezdxf makes no insert of the size 0: the file is given one.
text = open(sys.argv[1]).read()
at = ' 10\n40.0\n 20\n0.0\n 30\n0.0\n'
assert text.count(at) == 1
open(sys.argv[1], 'w').write(text.replace(at, at + ' 41\n0.0\n 42\n0.0\n'))
)";

// The POINTs of an export, "point" and the place of each, and the number of its LINEs shorter
// than a millimetre.
constexpr const char* PointsReport
    = R"(for e in doc.modelspace().query('POINT'): print('point %.6f %.6f' % (e.dxf.location.x, e.dxf.location.y))
print('short lines', sum(1 for e in doc.modelspace().query('LINE') if e.dxf.start.distance(e.dxf.end) < 1e-3))
)";

// The lines of the drawing shorter than ten drawing units, each "dx dy" of its second end from its
// first, in order.
QStringList shortLines(WDessin& w)
{
    QStringList steps;
    for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
        Objet_Dessin& o = *w.Liste_Objet(i);
        const double dx = o.LPointsX(o.LPointsX.LastIndex()) - o.LPointsX(0);
        const double dy = o.LPointsY(o.LPointsY.LastIndex()) - o.LPointsY(0);
        if (o.Return_type() == Code_Objet::Line && std::hypot(dx, dy) < 10)
            steps.append(QStringLiteral("%1 %2").arg(dx, 0, 'f', 9).arg(dy, 0, 'f', 9));
    }
    steps.sort();
    return steps;
}

// Every point of the partner's drawing, its own, one placed with its block whatever the block's
// size and turn, or a dimension's, is a point of the drawing as the file's own points are, goes
// out as a POINT where the partner drew it, and reads back as the same point.
TEST_F(DxfPartner, EveryPointIsOnePointOutAndBack)
{
    const QString partner = documents.filePath(QStringLiteral("points.dxf"));
    vktest::ezdxfRun(QString::fromLatin1(PointsScript), { partner });
    // The eight points, and the block's line placed at the size 0.
    const QStringList asPoints = QStringList { QStringLiteral("0.000000000 0.000000000") }
        + QStringList(8, QStringLiteral("0.001000000 0.001000000"));
    EXPECT_EQ(shortLines(opened(partner)).join(u'|').toStdString(), asPoints.join(u'|').toStdString());

    const QString report = sent(QStringLiteral("points-sent.dxf"), false);
    const QString points = vktest::ezdxfReport(
        documents.filePath(QStringLiteral("points-sent.dxf")), QString::fromLatin1(PointsReport));
    for (const char* at : { "1.000000 2.000000", "10.500000 0.000000", "21.000000 0.000000",
             "30.433013 0.250000", "40.000000 0.000000" })
        EXPECT_TRUE(points.contains(QStringLiteral("\npoint %1\n").arg(QLatin1String(at)))) << at;
    EXPECT_EQ(points.count(QStringLiteral("\npoint ")), 8) << points.toStdString();
    EXPECT_TRUE(points.contains(QStringLiteral("\nshort lines 1\n"))) << points.toStdString();

    EXPECT_EQ(
        shortLines(opened(documents.filePath(QStringLiteral("points-sent.dxf")))).join(u'|').toStdString(),
        asPoints.join(u'|').toStdString());
}

// A partner's drawing with a dimension in a block placed by a block away from the origin, as a
// CAD program writes it (the dimension's picture a block of lines and of its definition points on
// Defpoints), and the inner block placed alone: the points are placed twice over, far from where
// the drawing then moves to its page.
constexpr const char* NestedPointsScript = R"(import sys
def pairs(*p):
    return ''.join('%s\n%s\n' % (p[i], p[i + 1]) for i in range(0, len(p), 2))
def line(x1, y1, x2, y2):
    return pairs(0, 'LINE', 8, '0', 62, 0, 10, x1, 20, y1, 30, 0.0, 11, x2, 21, y2, 31, 0.0)
def point(x, y):
    return pairs(0, 'POINT', 8, 'Defpoints', 62, 0, 10, x, 20, y, 30, 0.0)
def block(name, *content):
    return pairs(0, 'BLOCK', 8, '0', 2, name, 70, 1 if name.startswith('*') else 0, 10, 0.0, 20, 0.0,
                 30, 0.0, 3, name) + ''.join(content) + pairs(0, 'ENDBLK')
h = 3.838765266792
open(sys.argv[1], 'w').write(
    pairs(0, 'SECTION', 2, 'TABLES', 0, 'TABLE', 2, 'LAYER', 70, 2,
          0, 'LAYER', 2, '0', 70, 0, 62, 7, 6, 'CONTINUOUS',
          0, 'LAYER', 2, 'Defpoints', 70, 0, 62, 7, 6, 'CONTINUOUS', 0, 'ENDTAB', 0, 'ENDSEC')
    + pairs(0, 'SECTION', 2, 'BLOCKS')
    + block('*D7', line(0.0, 0.625, 0.0, 5.088765266792), line(10.0, 0.625, 10.0, 5.088765266792),
            line(1.0, h, 9.0, h), point(0.0, 0.0), point(10.0, 0.0), point(10.0, h))
    + block('BLK1', pairs(0, 'DIMENSION', 8, '0', 2, '*D7', 10, 10.0, 20, h, 30, 0.0, 11, 5.0,
                          21, 4.974265266792, 31, 0.0, 70, 32, 3, 'Standard', 13, 0.0, 23, 0.0, 33, 0.0,
                          14, 10.0, 24, 0.0, 34, 0.0))
    + block('BLK2', pairs(0, 'INSERT', 8, '0', 2, 'BLK1', 10, 0.0, 20, 0.0, 30, 0.0))
    + pairs(0, 'ENDSEC', 0, 'SECTION', 2, 'ENTITIES',
            0, 'INSERT', 8, '0', 2, 'BLK2', 10, 30.0, 20, 30.0, 30, 0.0,
            0, 'INSERT', 8, '0', 2, 'BLK1', 10, 60.0, 20, 0.0, 30, 0.0, 0, 'ENDSEC', 0, 'EOF'))
)";

// The definition points of a dimension in nested blocks go out as POINTs where the partner drew
// them, none as a line.
TEST_F(DxfPartner, TheDefinitionPointsOfADimensionInNestedBlocksGoOutAsPoints)
{
    const QString partner = documents.filePath(QStringLiteral("nested.dxf"));
    vktest::ezdxfRun(QString::fromLatin1(NestedPointsScript), { partner });
    opened(partner);
    sent(QStringLiteral("nested-sent.dxf"), false);
    const QString points = vktest::ezdxfReport(documents.filePath(QStringLiteral("nested-sent.dxf")),
        QString::fromLatin1(PointsReport)
            + QStringLiteral("print('lines on Defpoints', len(doc.modelspace().query('LINE[layer==\"Defpoints\"]')))\n"));
    for (const char* at : { "30.000000 30.000000", "40.000000 30.000000", "40.000000 33.838765",
             "60.000000 0.000000", "70.000000 0.000000", "70.000000 3.838765" })
        EXPECT_TRUE(points.contains(QStringLiteral("\npoint %1\n").arg(QLatin1String(at)))) << at;
    EXPECT_EQ(points.count(QStringLiteral("\npoint ")), 6) << points.toStdString();
    EXPECT_TRUE(points.contains(QStringLiteral("\nlines on Defpoints 0\n"))) << points.toStdString();
}

// A partner's drawing in true colours: a layer's, a pattern hatch's of its own, and those of a
// line and of a solid fill, which the palette's nearest numbers miss by up to 47 a channel.
constexpr const char* TrueColoursScript = R"(import sys, ezdxf
doc = ezdxf.new('R2010')
doc.layers.add('dimensions').rgb = (72, 108, 192)
msp = doc.modelspace()
msp.add_line((0, 0), (100, 0), dxfattribs={'layer': 'dimensions'})
hatch = msp.add_hatch()
hatch.rgb = (200, 100, 50)
hatch.set_pattern_fill('ANSI31', scale=2)
hatch.paths.add_polyline_path([(0, 10), (50, 10), (50, 60), (0, 60)])
msp.add_line((0, 80), (100, 80)).rgb = (200, 100, 30)
fill = msp.add_hatch()
fill.rgb = (180, 40, 160)
fill.paths.add_polyline_path([(60, 10), (100, 10), (100, 60), (60, 60)])
doc.saveas(sys.argv[1])
)";

// The true colours of an export as ezdxf reads them: the layer's, those of the lines of each
// pattern (a block the export places), one of each colour, and each true colour of an entity.
constexpr const char* TrueColoursReport = R"(print('layer', doc.layers.get('dimensions').rgb)
for block in doc.blocks:
    if block.name.startswith('Texture'): print('pattern', set(e.rgb for e in block))
print('entities', sorted(set(e.dxftype() + ' ' + str(e.rgb) for e in doc.modelspace() if e.rgb)))
)";

// A pattern hatch, a line, a solid fill and a layer in true colours go out in their true colours,
// as an outside reader reads them, and come back in them.
TEST_F(DxfPartner, TrueColoursOfLayersAndObjectsGoOutAsTheyAre)
{
    const QString partner = documents.filePath(QStringLiteral("colours.dxf"));
    vktest::ezdxfRun(QString::fromLatin1(TrueColoursScript), { partner });
    // The converter draws the pattern's lines.
    const QString converter = std::exchange(App().Chemin_Convertisseur, QStringLiteral(VK_CONVERTER_PROGRAM));
    const auto restore = qScopeGuard([&] { App().Chemin_Convertisseur = converter; });
    // The custom colours of the drawing's layer and pattern, in the program's colour text.
    // The layer's and each object's (a line's, a texture's, a fill's) that are not the palette's,
    // sorted.
    const auto colours = [](const WDessin& w) {
        QStringList found;
        for (int64_t k = 0; k <= w.Tab_Layers.LastIndex(); ++k)
            if (w.Tab_Layers(k)->NameLayer == QLatin1String("dimensions"))
                found.append(w.Tab_Layers(k)->hexCouleur);
        for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
            const Objet_Dessin& o = *w.Liste_Objet(i);
            if (o.CLine < 0)
                found.append(o.Rares().hexColorLine);
            if (o.isRempli && o.CFond < 0)
                found.append(o.Rares().hexColorBack);
        }
        found.sort();
        return found.join(u' ').toStdString();
    };
    const std::string read = colours(opened(partner, {}, true));
    using DXF_Module::DXF_True_Colour_Text;
    // The line on the layer takes the layer's; the fill's outline is the fill's colour.
    ASSERT_EQ(read,
        QStringList({ DXF_True_Colour_Text(0x486CC0), DXF_True_Colour_Text(0x486CC0), DXF_True_Colour_Text(0xB428A0),
                        DXF_True_Colour_Text(0xB428A0), DXF_True_Colour_Text(0xC8641E), DXF_True_Colour_Text(0xC86432) })
            .join(u' ')
            .toStdString());

    const QString sent = documents.filePath(QStringLiteral("colours-sent.dxf"));
    this->sent(QStringLiteral("colours-sent.dxf"), false);
    const QString report = vktest::ezdxfReport(sent, QString::fromLatin1(TrueColoursReport));
    EXPECT_TRUE(report.contains(QStringLiteral("\nlayer (72, 108, 192)\npattern {(200, 100, 50)}\n")))
        << report.toStdString();
    // The fill goes out as its hatch and its outline; the pattern as the placement of its block.
    EXPECT_TRUE(report.contains(QStringLiteral("\nentities ['HATCH (180, 40, 160)', 'INSERT (200, 100, 50)', "
                                               "'LINE (200, 100, 30)', 'LWPOLYLINE (180, 40, 160)']\n")))
        << report.toStdString();
    EXPECT_EQ(colours(opened(sent, {}, true)), read);
}

// A partner's inch drawing goes out declaring the imperial standards ($MEASUREMENT 0), so that
// what the partner adds to it by a standard's name takes the inch definition: a hatch given by its
// pattern's name alone (group 78 is 0, as LibreCAD writes it), ANSI31 over a square 4 in a side,
// comes back in the program as its 45 lines 0.125 in apart, not as 2 lines 3.175 in apart. A
// drawing in millimetres goes out metric.
TEST_F(DxfPartner, AnInchDrawingGoesOutImperial)
{
    const struct {
        const char* units;
        const char* measurement;
    } cases[] = { { "1", "0" }, { "2", "0" }, { "4", "1" }, { "6", "1" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units);
        opened(partnerFile(QString::fromLatin1(c.units)));
        const QString report = sent(QStringLiteral("units.dxf"));
        EXPECT_TRUE(report.contains(QStringLiteral("\nmeasurement %1\n").arg(QLatin1String(c.measurement))))
            << report.toStdString();
    }

    opened(partnerFile(QStringLiteral("1")));
    sent(QStringLiteral("inches.dxf"));
    QFile file(documents.filePath(QStringLiteral("inches.dxf")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    const qsizetype entities = bytes.indexOf("\r\nENTITIES\r\n");
    ASSERT_GE(entities, 0);
    const qsizetype end = bytes.indexOf("\r\n0\r\nENDSEC\r\n", entities);
    ASSERT_GE(end, 0);
    bytes.insert(end + 2,
        "0\r\nHATCH\r\n8\r\n0\r\n62\r\n7\r\n100\r\nAcDbHatch\r\n10\r\n0.0\r\n20\r\n0.0\r\n30\r\n0.0\r\n"
        "210\r\n0.0\r\n220\r\n0.0\r\n230\r\n1.0\r\n2\r\nANSI31\r\n70\r\n0\r\n71\r\n0\r\n91\r\n1\r\n92\r\n3\r\n"
        "72\r\n0\r\n73\r\n1\r\n93\r\n4\r\n10\r\n1000.0\r\n20\r\n2000.0\r\n10\r\n1004.0\r\n20\r\n2000.0\r\n"
        "10\r\n1004.0\r\n20\r\n2004.0\r\n10\r\n1000.0\r\n20\r\n2004.0\r\n97\r\n0\r\n75\r\n1\r\n76\r\n1\r\n"
        "52\r\n0.0\r\n41\r\n1.0\r\n77\r\n0\r\n78\r\n0\r\n98\r\n0\r\n");
    const QString added = documents.filePath(QStringLiteral("added.dxf"));
    ASSERT_TRUE(file.rename(added));
    QFile out(added);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes);
    out.close();

    // The converter draws the pattern's lines.
    const QString converter = std::exchange(App().Chemin_Convertisseur, QStringLiteral(VK_CONVERTER_PROGRAM));
    const auto restore = qScopeGuard([&] { App().Chemin_Convertisseur = converter; });
    const WDessin& back = opened(added, {}, true);
    const Objet_Texture* texture = nullptr;
    for (int64_t i = 1; i <= back.Dim_Liste; ++i)
        if (back.Liste_Objet(i)->Return_type() == Code_Objet::Texture)
            texture = static_cast<const Objet_Texture*>(back.Liste_Objet(i).get());
    ASSERT_TRUE(texture);
    // Each line's place across the lines, by the side of the square.
    double least = texture->Tabx(0), most = texture->Tabx(0);
    std::vector<double> across;
    for (int64_t i = 0; i + 1 < texture->Tabx.Count(); i += 2) {
        across.push_back((texture->Tabx(i) + texture->Taby(i)) / std::sqrt(2.0));
        for (const int64_t k : { i, i + 1 }) {
            least = std::min(least, texture->Tabx(k));
            most = std::max(most, texture->Tabx(k));
        }
    }
    ASSERT_EQ(across.size(), 45u);
    std::sort(across.begin(), across.end());
    const double side = most - least;
    for (size_t k = 1; k < across.size(); ++k)
        EXPECT_NEAR((across[k] - across[k - 1]) / side, 0.125 / 4, 1e-6) << k;
}

// The partner's file of the acceptance folder: its lines and its circle go back where it drew
// them, following their layers' weight as they did, and it shows no lineweights as it did not.
TEST_F(DxfPartner, ThePeersFileGoesBackAsItCame)
{
    const QString original = QStringLiteral(VK_TEST_DATA_DIR "/dxf/peer.dxf");
    opened(original);
    sent(QStringLiteral("peer.dxf"), false);
    const QString kept = vktest::ezdxfRun(
        QString::fromLatin1(KeptScript), { original, documents.filePath(QStringLiteral("peer.dxf")) });
    EXPECT_TRUE(kept.startsWith(QStringLiteral("lwdisplay 0 0\n"))) << kept.toStdString();
    EXPECT_EQ(kept.count(QStringLiteral("\nkept ")), 2) << kept.toStdString();
    EXPECT_FALSE(kept.contains(QStringLiteral("\nlost "))) << kept.toStdString();
}

} // namespace

namespace {

// A partner's drawing with layers marked not to be plotted, NOTES and the frozen HIDDEN, each
// holding a line, beside layer 0 with a line.
constexpr const char* UnplottedScript = R"(import sys, ezdxf
doc = ezdxf.new('R2000')
doc.layers.add('NOTES', color=2).dxf.plot = 0
hidden = doc.layers.add('HIDDEN', color=3)
hidden.dxf.plot = 0
hidden.freeze()
msp = doc.modelspace()
msp.add_line((0, 0), (100, 0))
msp.add_line((0, 50), (100, 50), dxfattribs={'layer': 'NOTES'})
msp.add_line((0, 80), (100, 80), dxfattribs={'layer': 'HIDDEN'})
doc.saveas(sys.argv[1])
)";

} // namespace

// File > Save as > DXF file of a drawing opened from a DXF file proposes that file's name, as the
// window's title shows it; once the drawing is saved in the program's own format, that file's.
TEST_F(DxfPartner, TheExportProposesTheNameOfTheFileTheDrawingCameFrom)
{
    const WDessin& w = opened(partnerFile(QStringLiteral("4")));
    EXPECT_TRUE(w.windowTitle().startsWith(QLatin1String("partner-4"))) << w.windowTitle().toStdString();
    sent(QStringLiteral("first.dxf"));
    EXPECT_EQ(proposed().toStdString(), "partner-4.dxf");

    saveCloseAndReopen(documents.filePath(QStringLiteral("site plan.vrkd")));
    sent(QStringLiteral("second.dxf"));
    EXPECT_EQ(proposed().toStdString(), "site plan.dxf");
}

// The picture of the drawing leaves out the layers that are not printed, those the file marks not
// to be plotted among them, while the screen shows them: the window that asks where the picture
// goes names those that hold objects. A drawing whose shown layers are all printed asks under the
// dialog's own title.
TEST_F(DxfPartner, ThePicturesWindowNamesTheShownLayersItLeavesOut)
{
    const QString path = documents.filePath(QStringLiteral("unplotted.dxf"));
    vktest::ezdxfRun(QString::fromLatin1(UnplottedScript), { path });
    opened(path);
    const QString picture = documents.filePath(QStringLiteral("unplotted.png"));
    ui->answerFile(picture);
    ASSERT_TRUE(choose("SaveasOther"));
    const QString title = dialogTitle();
    EXPECT_TRUE(title.contains(QStringLiteral("\u201CNOTES\u201D"))) << title.toStdString();
    EXPECT_FALSE(title.contains(QLatin1String("HIDDEN"))) << title.toStdString();
    EXPECT_FALSE(title.contains(QLatin1String("\u201C0\u201D"))) << title.toStdString();
    EXPECT_TRUE(QFileInfo::exists(picture));

    // The frozen layer of this one is hidden on screen too.
    opened(partnerFile(QStringLiteral("4")));
    ui->answerFile(documents.filePath(QStringLiteral("partner.png")));
    ASSERT_TRUE(choose("SaveasOther"));
    EXPECT_EQ(dialogTitle().toStdString(), "");
}

namespace {

// A partner's drawing whose texts are in shape fonts: a TEXT and an MTEXT of the STANDARD style
// (ezdxf's is "txt"), a TEXT of a style of "simplex.shx" and one of a style of a TrueType file.
constexpr const char* ShapeFontsScript = R"(import sys, ezdxf
doc = ezdxf.new('R2000')
doc.styles.new('SIMPLEX', dxfattribs={'font': 'simplex.shx'})
doc.styles.new('SANS', dxfattribs={'font': 'DejaVuSans.ttf'})
msp = doc.modelspace()
msp.add_text('standard text', dxfattribs={'height': 2.5, 'insert': (0, 0)})
msp.add_mtext('standard mtext', dxfattribs={'char_height': 2.5, 'insert': (0, 10)})
msp.add_text('simplex text', dxfattribs={'height': 2.5, 'insert': (0, 20), 'style': 'SIMPLEX'})
msp.add_text('sans text', dxfattribs={'height': 2.5, 'insert': (0, 30), 'style': 'SANS'})
doc.saveas(sys.argv[1])
)";

// Each MTEXT's content as ezdxf reads it.
constexpr const char* MTextContents = R"(for e in doc.modelspace().query('MTEXT'): print('mtext', e.text)
)";

} // namespace

// A text in a shape font keeps the font's name (its file's) and is drawn in Helvetica, which has
// the outlines it lacks here; it goes out in that font, by its file's name, as it came, so that
// the partner's programs draw it in its font again. So after a save and an open of the drawing too.
TEST_F(DxfPartner, ATextInAShapeFontGoesOutInItsFont)
{
    const QString path = documents.filePath(QStringLiteral("shapes.dxf"));
    vktest::ezdxfRun(QString::fromLatin1(ShapeFontsScript), { path });
    const WDessin& w = opened(path);
    QStringList fonts;
    for (int64_t i = 1; i <= w.Dim_Liste; ++i)
        fonts.append(static_cast<const Objet_String&>(*w.Liste_Objet(i)).mFont);
    EXPECT_EQ(fonts.join(u',').toStdString(), "txt.shx,txt.shx,simplex.shx,DejaVu Sans");
    const Creation::MesureTexte shape
        = Creation::Mesure_Texte(QStringLiteral("Hello"), 12, fonts[0], false, false, false);
    const Creation::MesureTexte helvetica = Creation::Mesure_Texte(
        QStringLiteral("Hello"), 12, QStringLiteral("Helvetica"), false, false, false);
    EXPECT_EQ(shape.largeur, helvetica.largeur);
    EXPECT_EQ(shape.hauteur, helvetica.hauteur);

    const auto expectFonts = [](const QString& report) {
        QStringList contents;
        for (const QString& line : report.split(u'\n'))
            if (line.startsWith(QLatin1String("mtext ")))
                contents.append(line.mid(6));
        ASSERT_EQ(contents.size(), 4) << report.toStdString();
        EXPECT_TRUE(contents[0].startsWith(QLatin1String("{\\ftxt.shx|"))) << contents[0].toStdString();
        EXPECT_TRUE(contents[1].startsWith(QLatin1String("{\\ftxt.shx|"))) << contents[1].toStdString();
        EXPECT_TRUE(contents[2].startsWith(QLatin1String("{\\fsimplex.shx|"))) << contents[2].toStdString();
        EXPECT_TRUE(contents[3].startsWith(QLatin1String("{\\fDejaVu Sans|"))) << contents[3].toStdString();
    };
    const auto sentContents = [this](const QString& name) {
        sent(name, false);
        return vktest::ezdxfReport(documents.filePath(name), QString::fromLatin1(MTextContents));
    };
    expectFonts(sentContents(QStringLiteral("shapes-back.dxf")));

    saveCloseAndReopen(documents.filePath(QStringLiteral("shapes.vrkd")));
    const WDessin& reopened = *Module1::Dessin_Courant;
    ASSERT_EQ(reopened.Dim_Liste, 4);
    EXPECT_EQ(static_cast<const Objet_String&>(*reopened.Liste_Objet(3)).mFont.toStdString(), "simplex.shx");
    expectFonts(sentContents(QStringLiteral("shapes-again.dxf")));
}
