// Dimensions of files written by a real producer (ezdxf), read whole through the import: what the
// user sees of each dimension, its texts and its arrow heads.

#include "DxfDimensionPalette.h"
#include "DxfImportFixture.h"
#include "support/EzdxfReport.h"

#include "common/Module1_Colors.h"
#include "dxf/import/entities/DXF_MText_Format.h"
#include "model/arcs/Objet_Arc.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"
#include "model/texts/Objet_String.h"

#include <QFile>
#include <QLineF>
#include <QPointF>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

// The dimension style of the fixtures, and one layer per dimension so that the test finds it.
const char* const Prelude = R"(import sys, ezdxf
doc = ezdxf.new('R2000')
doc.dimstyles.new('TEST', dxfattribs={'dimtxt': 2.5, 'dimasz': 3, 'dimexo': 1, 'dimexe': 2,
    'dimdec': 1, 'dimadec': 0, 'dimzin': 0, 'dimtad': 1, 'dimblk': 'OPEN'})
msp = doc.modelspace()
s = 'TEST'
def on(layer):
    doc.layers.add(layer)
    return {'layer': layer}
def without_arrows(dim):
    block = doc.blocks.get(dim.dimension.dxf.geometry)
    for e in [e for e in block if e.dxftype() == 'INSERT']:
        block.delete_entity(e)
)";

struct Head {
    QPointF tip;
    int64_t type;
};

class DxfDimensionImport : public vktest::DxfImportTest {
protected:
    DxfDimensionImport() { }

    // Runs the prelude and `body`, which end with the file saved, and reads that file.
    void importWritten(const QString& body)
    {
        const QString path = mFolder.filePath(QStringLiteral("ezdxf.dxf"));
        const QString said = vktest::ezdxfRun(
            QString::fromLatin1(Prelude) + body + QStringLiteral("\ndoc.saveas(sys.argv[1])\n"), { path });
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << said.toStdString();
        readFile(file.readAll());
    }

    // What the objects of one layer show.
    struct Shown {
        QStringList texts;
        std::vector<Head> heads;
        std::set<int64_t> groups; // the last group of each object; 0 for one in none
        int64_t objects = 0;
    };
    Shown onLayer(const QString& name)
    {
        Shown shown;
        WDessin& w = target();
        for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
            const auto& o = w.Liste_Objet(i);
            if (o->Num_Layer < 0 || o->Num_Layer > w.Tab_Layers.LastIndex()
                || w.Tab_Layers(o->Num_Layer)->NameLayer != name)
                continue;
            ++shown.objects;
            shown.groups.insert(o->Num_Group.empty() ? 0 : o->Num_Group(o->Num_Group.LastIndex()));
            if (const auto text = std::dynamic_pointer_cast<Objet_String>(o))
                shown.texts.append(text->Texte);
            const auto head = [&shown](const vk::SlimRef<TArrow>& h, double x, double y) {
                if (h)
                    shown.heads.push_back({ QPointF(x, y), h->Type });
            };
            if (const auto line = std::dynamic_pointer_cast<Objet_Line>(o)) {
                head(line->FlecheD, line->LPointsX(0), line->LPointsY(0));
                head(line->FlecheF, line->LPointsX(1), line->LPointsY(1));
            } else if (const auto arc = std::dynamic_pointer_cast<Objet_Arc>(o)) {
                const double c = std::numbers::pi / 180;
                const double a0 = arc->LPointsY(1) * c;
                const double a1 = (arc->LPointsY(1) + arc->LPointsX(2)) * c;
                head(arc->FlecheD(), arc->LPointsX(0) + arc->LPointsX(1) * std::cos(a0),
                    arc->LPointsY(0) + arc->LPointsY(2) * std::sin(a0));
                head(arc->FlecheF(), arc->LPointsX(0) + arc->LPointsX(1) * std::cos(a1),
                    arc->LPointsY(0) + arc->LPointsY(2) * std::sin(a1));
            }
        }
        return shown;
    }

    // The heads at the tips given, each of its kind, and no others.
    static void expectHeads(const Shown& shown, const std::vector<Head>& expected, const QString& what)
    {
        EXPECT_EQ(shown.heads.size(), expected.size()) << what.toStdString();
        for (const Head& e : expected) {
            bool found = false;
            for (const Head& h : shown.heads)
                found |= QLineF(h.tip, e.tip).length() < 1e-6 && h.type == e.type;
            EXPECT_TRUE(found) << what.toStdString() << ": no head of kind " << e.type << " at " << e.tip.x()
                               << ", " << e.tip.y();
        }
    }
    // Heads of one kind at the tips given.
    static void expectHeads(
        const Shown& shown, const std::vector<QPointF>& tips, int64_t type, const QString& what)
    {
        std::vector<Head> expected;
        for (const QPointF& tip : tips)
            expected.push_back({ tip, type });
        expectHeads(shown, expected, what);
    }

private:
    vktest::DimensionPalette mPalette;
};

} // namespace

// Writers such as QCAD give a dimension its definition points and no picture; ezdxf does the same
// until a dimension is rendered. Each is built as the dimension tools build one, in the file's
// style, showing its measure or its own text.
TEST_F(DxfDimensionImport, ADimensionWithoutAPictureIsBuiltFromItsTypeAndShowsItsMeasure)
{
    importWritten(QStringLiteral(R"(
msp.add_linear_dim(base=(50, 20), p1=(0, 0), p2=(100, 0), dimstyle=s, dxfattribs=on('LINEAR'))
msp.add_linear_dim(base=(150, 0), p1=(100, 0), p2=(130, 40), angle=90, dimstyle=s, text='<> mm',
    dxfattribs=on('VERTICAL'))
msp.add_aligned_dim(p1=(0, 0), p2=(30, 40), distance=10, dimstyle=s, text='abc', dxfattribs=on('ALIGNED'))
msp.add_radius_dim(center=(0, 100), radius=30, angle=45, dimstyle=s, text='R<>', dxfattribs=on('RADIUS'))
msp.add_diameter_dim(center=(100, 100), radius=20, angle=30, dimstyle=s, dxfattribs=on('DIAMETER'))
msp.add_angular_dim_2l(base=(210, 10), line1=((200, 0), (230, 0)), line2=((200, 0), (200, 30)),
    dimstyle=s, dxfattribs=on('ANGULAR'))
msp.add_angular_dim_3p(base=(215, 115), center=(200, 100), p1=(230, 100), p2=(215, 125.98076211353316),
    dimstyle=s, dxfattribs=on('ANGULAR3P'))
msp.add_ordinate_x_dim(feature_location=(30, 20), offset=(0, 10), origin=(0, 0), dimstyle=s,
    dxfattribs=on('ORDINATE'))
d = msp.add_linear_dim(base=(50, -20), p1=(0, -10), p2=(40, -10), dimstyle=s, dxfattribs=on('MISSING'))
d.dimension.dxf.geometry = '*D99'
)"));
    const double r2 = 10 * std::sqrt(2.0);
    const double r3 = 15 * std::sqrt(2.0);
    DXF_Module::DXF_MText_Format format;
    const QString diameter = DXF_Module::DXF_MText_Plain(QStringLiteral("%%c"), format); // as texts show it
    struct Case {
        const char* layer;
        QString text;
        std::vector<QPointF> tips; // y downwards, as the drawing has it
    };
    const Case cases[] = {
        { "LINEAR", QStringLiteral("100.0"), { { 0, -20 }, { 100, -20 } } },
        { "VERTICAL", QStringLiteral("40.0 mm"), { { 150, 0 }, { 150, -40 } } },
        { "ALIGNED", QStringLiteral("abc"), { { -8, -6 }, { 22, -46 } } },
        { "RADIUS", QStringLiteral("R30.0"), { { 15 * std::sqrt(2.0), -100 - 15 * std::sqrt(2.0) } } },
        { "DIAMETER", diameter + QStringLiteral("40.0"),
            { { 100 + 10 * std::sqrt(3.0), -110 }, { 100 - 10 * std::sqrt(3.0), -90 } } },
        // The sector between the legs that holds the arc's point, whatever order the legs come in.
        { "ANGULAR", QStringLiteral("90\u00B0"), { { 200 + r2, 0 }, { 200, -r2 } } },
        { "ANGULAR3P", QStringLiteral("60\u00B0"),
            { { 200 + r3, -100 }, { 200 + r3 / 2, -100 - r3 * std::sqrt(3.0) / 2 } } },
        { "ORDINATE", QStringLiteral("30.0"), {} },
        // A picture named and not in the file is no picture.
        { "MISSING", QStringLiteral("40.0"), { { 0, 20 }, { 40, 20 } } },
    };
    for (const Case& c : cases) {
        const QString layer = QString::fromLatin1(c.layer);
        const Shown shown = onLayer(layer);
        EXPECT_EQ(shown.texts.join(QLatin1Char('|')).toStdString(), c.text.toStdString()) << c.layer;
        expectHeads(shown, c.tips, 2, layer);
        EXPECT_EQ(shown.groups.size(), 1u) << c.layer << ": one dimension, one group";
        EXPECT_FALSE(shown.groups.count(0)) << c.layer;
    }
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char(' ')).toStdString();
}

// Some writers name the arrow blocks in the dimension style and leave them out of the picture;
// ezdxf writes "<>" into the picture of a text that holds more than the measure.
TEST_F(DxfDimensionImport, APictureWithoutItsArrowHeadsGetsTheStylesAndItsMeasureForItsPlaceholder)
{
    importWritten(QStringLiteral(R"(
bare = msp.add_linear_dim(base=(50, 20), p1=(0, 0), p2=(100, 0), dimstyle=s, dxfattribs=on('BARE'))
bare.render()
without_arrows(bare)
radius = msp.add_radius_dim(center=(0, 100), radius=30, angle=45, dimstyle=s, text='R<>',
    dxfattribs=on('RADIUS'))
radius.render()
without_arrows(radius)
whole = msp.add_linear_dim(base=(50, 80), p1=(0, 60), p2=(100, 60), dimstyle=s, dxfattribs=on('WHOLE'))
whole.render()
)"));
    const Shown bare = onLayer(QStringLiteral("BARE"));
    expectHeads(bare, { { 0, -20 }, { 100, -20 } }, 2, QStringLiteral("BARE"));
    EXPECT_EQ(bare.groups.size(), 1u);

    const Shown radius = onLayer(QStringLiteral("RADIUS"));
    EXPECT_EQ(radius.texts.join(QLatin1Char('|')).toStdString(), "R30.0");
    expectHeads(radius, { { 15 * std::sqrt(2.0), -100 - 15 * std::sqrt(2.0) } }, 2, QStringLiteral("RADIUS"));

    // A picture with its arrows (here the open arrow's block, placed as lines) gets no more.
    const Shown whole = onLayer(QStringLiteral("WHOLE"));
    EXPECT_GT(whole.objects, 5);
    EXPECT_TRUE(whole.heads.empty());
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char(' ')).toStdString();
}

// Files before R2000 name the arrow blocks of a style; later ones give the handles of their block
// records. A style with separate heads has one at each end; a radius's one head, at the end of its
// line on the arc, is the second's, whether the dimension is built or its picture lacks its heads.
TEST_F(DxfDimensionImport, TheArrowHeadsAreThoseTheStyleNamesByNameOrByHandle)
{
    const QPointF onArc(15 * std::sqrt(2.0), -100 - 15 * std::sqrt(2.0));
    for (const char* version : { "R12", "R2000" }) {
        target().Liste_Objet.ResizeTo(0);
        target().Dim_Liste = 0;
        importWritten(QStringLiteral(R"(
doc = ezdxf.new('%1')
doc.dimstyles.new('HEADS', dxfattribs={'dimasz': 3, 'dimblk': 'ARCHTICK', 'dimsah': 1, 'dimblk1': 'DOT',
    'dimblk2': 'OPEN30'})
msp = doc.modelspace()
msp.add_linear_dim(base=(50, 20), p1=(0, 0), p2=(100, 0), dimstyle='HEADS', dxfattribs=on('LINEAR'))
msp.add_radius_dim(center=(0, 100), radius=30, angle=45, dimstyle='HEADS', dxfattribs=on('RADIUS'))
bare = msp.add_radius_dim(center=(0, 100), radius=30, angle=45, dimstyle='HEADS', dxfattribs=on('BARE'))
bare.render()
without_arrows(bare)
)")
                          .arg(QLatin1StringView(version)));
        const QString v = QString::fromLatin1(version);
        expectHeads(onLayer(QStringLiteral("LINEAR")), { { { 0, -20 }, 1 }, { { 100, -20 }, 2 } }, v);
        expectHeads(onLayer(QStringLiteral("RADIUS")), { { onArc, 2 } }, v + QStringLiteral(" RADIUS"));
        expectHeads(onLayer(QStringLiteral("BARE")), { { onArc, 2 } }, v + QStringLiteral(" BARE"));
    }
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char(' ')).toStdString();
}

// A dimension of a block is made where each insert puts it, measuring what it spans there: a
// block inserted at twice its size shows twice the length. One without a picture is built as a
// dimension of the drawing is; a picture without its heads gets them, and its "<>" the measure.
TEST_F(DxfDimensionImport, ADimensionOfABlockIsMadeWhereEachInsertPutsItAndMeasuresItThere)
{
    importWritten(QStringLiteral(R"(
detail = doc.blocks.new('DETAIL')
detail.add_line((0, 0), (100, 0))
detail.add_linear_dim(base=(50, 20), p1=(0, 0), p2=(100, 0), dimstyle=s)
radius = detail.add_radius_dim(center=(0, 100), radius=30, angle=45, dimstyle=s, text='R<>')
radius.render()
without_arrows(radius)
msp.add_blockref('DETAIL', (200, 0), dxfattribs={**on('TWICE'), 'xscale': 2, 'yscale': 2})
msp.add_blockref('DETAIL', (0, 300), dxfattribs={**on('TURNED'), 'xscale': 0.5, 'yscale': 0.5,
    'rotation': 90})
)"));
    const double q = std::sqrt(0.5);
    struct Case {
        const char* layer;
        QStringList texts;
        std::vector<QPointF> tips; // y downwards, as the drawing has it
    };
    const Case cases[] = {
        { "TWICE", { QStringLiteral("200.0"), QStringLiteral("R60.0") },
            { { 200, -40 }, { 400, -40 }, { 200 + 60 * q, -200 - 60 * q } } },
        // Turned a quarter about the insertion point (0, 300): the file's x runs up the page.
        { "TURNED", { QStringLiteral("50.0"), QStringLiteral("R15.0") },
            { { -10, -300 }, { -10, -350 }, { -50 - 15 * q, -300 - 15 * q } } },
    };
    for (const Case& c : cases) {
        const QString layer = QString::fromLatin1(c.layer);
        Shown shown = onLayer(layer);
        shown.texts.sort();
        QStringList texts = c.texts;
        texts.sort();
        EXPECT_EQ(
            shown.texts.join(QLatin1Char('|')).toStdString(), texts.join(QLatin1Char('|')).toStdString())
            << c.layer;
        expectHeads(shown, c.tips, 2, layer);
        EXPECT_EQ(shown.groups.size(), 1u) << c.layer << ": one insert, one group";
        EXPECT_FALSE(shown.groups.count(0)) << c.layer;
    }
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char(' ')).toStdString();
}

// An arc length's dimension (ARC_DIMENSION) comes in as its picture, where the file draws it, in
// the drawing and where an insert puts one of a block, in one group each; one without a picture is
// counted among the kinds not read.
TEST_F(DxfDimensionImport, AnArcLengthDimensionComesInAsItsPicture)
{
    importWritten(QStringLiteral(R"(
msp.add_arc_dim_cra(center=(0, 0), radius=20, start_angle=0, end_angle=60, distance=5, dimstyle=s,
    dxfattribs=on('ARC')).render()
b = doc.blocks.new('HOLDER')
b.add_arc_dim_cra(center=(0, 0), radius=20, start_angle=0, end_angle=60, distance=5, dimstyle=s).render()
msp.add_blockref('HOLDER', (100, 50), dxfattribs=on('HELD'))
msp.add_arc_dim_cra(center=(0, 0), radius=20, start_angle=0, end_angle=60, distance=5, dimstyle=s,
    dxfattribs=on('BARE'))
)"));
    // The measure, 20 pi / 3, at one decimal, as the picture writes it.
    for (const char* layer : { "ARC", "HELD" }) {
        const Shown shown = onLayer(QString::fromLatin1(layer));
        EXPECT_EQ(shown.texts.join(QLatin1Char('|')).toStdString(), "20,9") << layer;
        EXPECT_EQ(shown.groups.size(), 1u) << layer;
        EXPECT_FALSE(shown.groups.count(0)) << layer;
    }
    // The first extension line's outer end, about the arc's centre: past the dimension arc's
    // radius of 25 by the style's extension of 2, at 0 degrees.
    const auto farthest = [&](const QString& layer) {
        double x = -INFINITY;
        WDessin& w = target();
        for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
            const auto& o = w.Liste_Objet(i);
            if (w.Tab_Layers(o->Num_Layer)->NameLayer == layer && !std::dynamic_pointer_cast<Objet_String>(o))
                x = std::max(x, o->Max_x);
        }
        return x;
    };
    EXPECT_NEAR(farthest(QStringLiteral("ARC")), 27, 1e-6);
    EXPECT_NEAR(farthest(QStringLiteral("HELD")), 127, 1e-6);
    EXPECT_EQ(onLayer(QStringLiteral("BARE")).objects, 0);
    EXPECT_EQ(DXF_Module::DXF_Take_Problems(), QStringList { QStringLiteral("Not read: 1 ARC_DIMENSION") });
}
