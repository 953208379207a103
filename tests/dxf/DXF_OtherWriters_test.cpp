// Files as other programs write them, made by a real producer (ezdxf): layers that only entities
// name, colours, lineweights and line types by layer and by block, binary DXF, names with
// Unicode escapes, code pages, mirrored and justified entities, true colours (white among them).

#include "DxfImportFixture.h"
#include "DxfTextInk.h"
#include "support/EzdxfReport.h"
#include "support/PdfReadBack.h"

#include "dxf/export/DXF_Writer.h"
#include "dxf/import/entities/DXF_EntityRules.h"
#include "dxf/import/sections/DXF_GroupPair.h"
#include "model/object/Objet_Dessin.h"
#include "model/styles/TPointille.h"
#include "model/texts/Objet_String.h"
#include "platform/graphics/PdfKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace DXF_Module;

namespace {

class DxfOtherWriters : public vktest::DxfImportTest {
protected:
    void SetUp() override
    {
        if (!vktest::ezdxfAvailable())
            GTEST_SKIP() << "python3-ezdxf is not installed";
    }

    // Runs the ezdxf script with `path` as sys.argv[1]; the file it wrote.
    QString made(const QString& name, const QString& script)
    {
        const QString path = mFolder.filePath(name);
        const QString output = vktest::ezdxfRun(QStringLiteral("import sys, ezdxf\n") + script, { path });
        EXPECT_TRUE(QFile::exists(path)) << output.toStdString();
        return path;
    }

    // The file the ezdxf script wrote, which holds `written` as the producer writes it.
    QString madeHolding(const QString& name, const QString& script, const QByteArray& written)
    {
        const QString path = made(name, script);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly) && file.readAll().contains(written))
            << "the producer writes " << written.toStdString();
        return path;
    }

    // A drawing of its own that the file is read into, the import's state as a first import
    // finds it (hatches read when asked); it stays the import's target until the caller lets it go.
    vk::Ref<WDessin> readIntoNewDrawing(const QString& path, bool hatches = false)
    {
        Module1::Dernier_Dessin = vk::Ref<WDessin>();
        resetDxfState();
        Fl_DXF_Hatches = hatches;
        const vk::Ref<WDessin> drawing = vktest::newDrawing();
        Module1::Dernier_Dessin = drawing;
        DXF_File = vk::FileRef(path);
        Read_DXF_File();
        return drawing;
    }

    // "text=font" for each text of the drawing, sorted; the drawing is no longer the import's
    // target.
    static QStringList textFonts(const vk::Ref<WDessin>& drawing)
    {
        QStringList fonts;
        for (int64_t i = 1; i <= drawing->Dim_Liste; ++i) {
            if (const auto text = std::dynamic_pointer_cast<Objet_String>(drawing->Liste_Objet(i)))
                fonts.append(text->Texte + u'=' + text->mFont);
        }
        Module1::Dernier_Dessin = vk::Ref<WDessin>();
        fonts.sort();
        return fonts;
    }

    void read(const QString& path)
    {
        target();
        DXF_File = vk::FileRef(path);
        Read_DXF_File();
    }

    // The objects read, in reading order.
    std::vector<std::shared_ptr<Objet_Dessin>> objects()
    {
        std::vector<std::shared_ptr<Objet_Dessin>> all;
        for (int64_t i = 1; i <= target().Dim_Liste; ++i)
            all.push_back(target().Liste_Objet(i));
        return all;
    }

    // The lengths of the object's dash, none for a solid line.
    static QList<double> dashes(const Objet_Dessin& o)
    {
        QList<double> v;
        if (o.isPointille && o.SPointille)
            for (int64_t i = 0; i <= o.SPointille->valeurs.LastIndex(); ++i)
                v.append(o.SPointille->valeurs(i));
        return v;
    }

    QString layerOf(const Objet_Dessin& object)
    {
        return object.Num_Layer >= 0 && object.Num_Layer <= target().Tab_Layers.LastIndex()
            ? target().Tab_Layers(object.Num_Layer)->NameLayer
            : QStringLiteral("(none)");
    }
};

} // namespace

// A layer comes into being when an entity names it: R12 files without a TABLES section, and
// writers that leave layers out of their table, rely on that.
TEST_F(DxfOtherWriters, EntitiesOnLayersTheTableDoesNotListCreateThem)
{
    // ezdxf's R12 writer writes the ENTITIES section only.
    read(made(QStringLiteral("no-tables.dxf"),
        QStringLiteral("from ezdxf.addons import r12writer\n"
                       "with r12writer(sys.argv[1]) as r12:\n"
                       "    for i in range(12):\n"
                       "        r12.add_polyline([(i, 0), (i, 5), (i + 1, 5)], layer='LaserWeb')\n"
                       "    r12.add_circle((0, 0), 2, layer='laserweb')\n"
                       "    r12.add_line((0, 0), (1, 1), layer='Cut')\n"
                       "    r12.add_line((0, 0), (1, 1), layer='0')\n")));
    // The objects, by the name of their layer (the list is in layer order).
    const auto onLayer = [&](const QString& name) {
        const auto all = objects();
        return std::count_if(all.begin(), all.end(), [&](const auto& o) { return layerOf(*o) == name; });
    };
    ASSERT_EQ(objects().size(), 15u) << "every entity is read";
    EXPECT_EQ(onLayer(QStringLiteral("LaserWeb")), 13) << "letter case ignored, made once";
    EXPECT_EQ(onLayer(QStringLiteral("Cut")), 1);
    const QStringList layers = layerNames();
    EXPECT_EQ(layers.mid(0, 2), (QStringList { "LaserWeb", "Cut" })) << "in front, in the order named";
    EXPECT_EQ(layers.size(), 3) << layers.join(u',').toStdString();
    for (const int64_t i : { 0, 1 }) {
        const Layer& layer = *target().Tab_Layers(i);
        EXPECT_EQ(layer.Couleur, 7);
        EXPECT_TRUE(layer.Fl_Visible);
    }
    for (const auto& o : objects()) {
        EXPECT_EQ(o->CLine, 7) << "by layer";
        EXPECT_FALSE(o->isPointille);
    }

    // A file with a table that leaves one layer out: its entities land on a new layer, and so do
    // the objects of an insert on such a layer.
    Module1::Dernier_Dessin = vk::Ref<WDessin>();
    resetDxfState();
    const vk::Ref<WDessin> second = vktest::newDrawing();
    Module1::Dernier_Dessin = second;
    DXF_File = vk::FileRef(made(QStringLiteral("left-out.dxf"),
        QStringLiteral("doc = ezdxf.new('R2010')\n"
                       "doc.layers.add('Listed', color=1)\n"
                       "b = doc.blocks.new('B')\n"
                       "b.add_line((0, 0), (1, 0))\n"
                       "msp = doc.modelspace()\n"
                       "msp.add_line((0, 0), (1, 0), dxfattribs={'layer': 'Listed'})\n"
                       "msp.add_line((0, 0), (1, 0), dxfattribs={'layer': 'Unlisted'})\n"
                       "msp.add_blockref('B', (5, 5), dxfattribs={'layer': 'Placed'})\n"
                       "doc.saveas(sys.argv[1])\n")));
    Read_DXF_File();
    ASSERT_EQ(second->Dim_Liste, 3);
    QStringList named;
    for (int64_t i = 1; i <= 3; ++i)
        named.append(second->Tab_Layers(second->Liste_Objet(i)->Num_Layer)->NameLayer);
    named.sort();
    EXPECT_EQ(named, (QStringList { "Listed", "Placed", "Unlisted" }));
    Module1::Dernier_Dessin = vk::Ref<WDessin>();
}

// 256 in group 62 is the layer's colour, exactly as no group 62; 0 inside a block is the colour
// of the insert that places it. The same for line types and lineweights. The producer leaves
// 62 = 256, 370 = -1 and 6 = BYLAYER out, as the defaults they are: they are written into its
// file by hand, in the entity's common groups, for the explicit rows.
TEST_F(DxfOtherWriters, ByLayerAndByBlockTakeTheLayersAndTheInsertsValues)
{
    const QByteArray byLayer = "  6\nBYLAYER\n 62\n256\n370\n-1\n100\nAcDbLine\n";
    read(madeHolding(QStringLiteral("by.dxf"),
        QStringLiteral(
            "doc = ezdxf.new('R2010', setup=True)\n"
            "doc.layers.add('Red', color=1, lineweight=50, linetype='DASHED')\n"
            "doc.layers.add('Green', color=3)\n"
            "b = doc.blocks.new('B')\n"
            "b.add_line((0, 0), (1, 0), dxfattribs={'layer': '0', 'color': 0, 'lineweight': -2,"
            " 'linetype': 'BYBLOCK'})\n"
            "b.add_line((0, 0), (2, 0), dxfattribs={'layer': '0', 'color': 256})\n"
            "b.add_line((0, 0), (3, 0), dxfattribs={'layer': 'Green'})\n"
            "b.add_line((0, 0), (4, 0), dxfattribs={'layer': '0', 'color': 5})\n"
            "msp = doc.modelspace()\n"
            "msp.add_line((0, 0), (1, 0), dxfattribs={'layer': 'Red', 'color': 256, 'lineweight': -1,"
            " 'linetype': 'BYLAYER'})\n"
            "msp.add_line((0, 0), (1, 0), dxfattribs={'layer': 'Red'})\n"
            "msp.add_line((0, 0), (1, 0), dxfattribs={'layer': 'Red', 'color': 4, 'lineweight': 13,"
            " 'linetype': 'CONTINUOUS'})\n"
            "msp.add_blockref('B', (0, 0), dxfattribs={'layer': 'Red', 'color': 6, 'lineweight': 100,"
            " 'linetype': 'DASHED'})\n"
            "msp.add_blockref('B', (0, 0), dxfattribs={'layer': 'Red'})\n"
            "msp.add_leader([(0, 0), (10, 10)], dxfattribs={'layer': 'Red', 'linetype': 'CONTINUOUS'})\n"
            "doc.saveas(sys.argv[1])\n"
            // The explicit groups go before the subclass of the first line of the drawing and of
            // the second one of block B.
            "data = open(sys.argv[1]).read()\n"
            "groups = '  6\\nBYLAYER\\n 62\\n256\\n370\\n-1\\n'\n"
            "marker = '100\\nAcDbLine\\n'\n"
            "def explicit(data, start, nth):\n"
            "    at = data.index(marker, start)\n"
            "    for _ in range(nth - 1):\n"
            "        at = data.index(marker, at + 1)\n"
            "    return data[:at] + groups + data[at:]\n"
            "data = explicit(data, data.index('ENTITIES'), 1)\n"
            "data = explicit(data, data.index('  2\\nB\\n', data.index('BLOCKS')), 2)\n"
            "open(sys.argv[1], 'w').write(data)\n"),
        byLayer));
    const auto all = objects();
    ASSERT_EQ(all.size(), 12u);
    const double redWidth = DXF_LineWeight_Width(50);
    struct Expected {
        const char* what;
        int64_t colour;
        double width;
        bool dashed;
    };
    const Expected expected[] = {
        { "explicit BYLAYER", 1, redWidth, true },
        { "nothing given", 1, redWidth, true },
        { "its own", 4, DXF_LineWeight_Width(13), false },
        // The first insert has a colour, lineweight and line type of its own.
        { "by block", 6, DXF_LineWeight_Width(100), true },
        { "layer 0 by layer: the insert's layer", 1, redWidth, true },
        { "a layer of its own", 3, 0.01, false },
        { "a colour of its own", 5, redWidth, true },
        // The second one takes them all from its layer.
        { "by block, the insert by layer", 1, redWidth, true },
        { "layer 0 by layer", 1, redWidth, true },
        { "a layer of its own", 3, 0.01, false },
        { "a colour of its own", 5, redWidth, true },
        // A leader reads its groups as hatches and dimensions do.
        { "a leader by layer", 1, redWidth, false },
    };
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(expected[i].what);
        EXPECT_EQ(all[i]->CLine, expected[i].colour);
        EXPECT_DOUBLE_EQ(all[i]->Ep_Trait, expected[i].width);
        EXPECT_EQ(all[i]->isPointille, expected[i].dashed);
        // The metric DASHED of 1.27 and 0.254 units read at 1 : 1, its gap below half a point.
        if (expected[i].dashed) {
            EXPECT_EQ(dashes(*all[i]), (QList<double> { 5, 1 }));
        }
    }
}

// An insert shows its block's constant attribute definitions, which have no ATTRIB of their own,
// and the values of its visible attributes; the invisible ones, constant or not, and the defaults
// of the definitions that its ATTRIBs fill show nothing. Each insert shows them where it places
// its block.
TEST_F(DxfOtherWriters, AnInsertShowsItsBlocksConstantAttributesAndItsVisibleOnes)
{
    read(made(QStringLiteral("attributes.dxf"),
        QStringLiteral(
            "doc = ezdxf.new('R2010')\n"
            "b = doc.blocks.new('TAG')\n"
            "b.add_line((0, 0), (10, 0))\n"
            "b.add_attdef('VIS', (0, 2), text='visible default', dxfattribs={'height': 2})\n"
            "b.add_attdef('INV', (0, 5), text='invisible default', dxfattribs={'height': 2, 'flags': 1})\n"
            "b.add_attdef('CONST', (0, 8), text='constant', dxfattribs={'height': 2, 'flags': 2})\n"
            "b.add_attdef('HIDDEN', (0, 11), text='hidden constant', dxfattribs={'height': 2,"
            " 'flags': 3})\n"
            "msp = doc.modelspace()\n"
            "for x in (100, 200):\n"
            "    msp.add_blockref('TAG', (x, 100)).add_auto_attribs({'VIS': 'visible %d' % x,"
            " 'INV': 'invisible'})\n"
            "doc.saveas(sys.argv[1])\n")));
    QStringList texts;
    for (const auto& o : objects())
        if (const auto text = std::dynamic_pointer_cast<Objet_String>(o))
            texts.append(QStringLiteral("%1 at %2").arg(text->Texte).arg(std::round(text->Min_x)));
    texts.sort();
    EXPECT_EQ(texts.join(u',').toStdString(),
        "constant at 100,constant at 200,visible 100 at 100,visible 200 at 200");
}

// An insert's attributes are drawn as its block's objects are: one of layer 0 lies on the
// insert's layer, in that layer's colour when by layer and in the insert's when by block, and
// they join the insert's group. A text after the insert is the drawing's own.
TEST_F(DxfOtherWriters, AnInsertsAttributesTakeItsLayerAndColourAsItsBlocksObjectsDo)
{
    read(made(QStringLiteral("attribute-owner.dxf"),
        QStringLiteral(
            "doc = ezdxf.new('R2010')\n"
            "doc.layers.add('Walls', color=5)\n"
            "doc.layers.add('Frozen', color=2).freeze()\n"
            "b = doc.blocks.new('B')\n"
            "b.add_line((0, 0), (10, 0), dxfattribs={'color': 0})\n"
            "for i, (tag, a) in enumerate([('BB', {'color': 0}), ('BL', {}), ('OWN', {'color': 3}),"
            " ('FZ', {'layer': 'Frozen'})]):\n"
            "    b.add_attdef(tag, (0, 3 * i + 2), dxfattribs=dict({'height': 2, 'layer': '0'}, **a))\n"
            "msp = doc.modelspace()\n"
            "msp.add_blockref('B', (0, 0), dxfattribs={'color': 1, 'layer': 'Walls'})"
            ".add_auto_attribs({'BB': 'by block', 'BL': 'by layer', 'OWN': 'own', 'FZ': 'frozen'})\n"
            "msp.add_text('after', dxfattribs={'color': 0, 'insert': (0, 20)})\n"
            "doc.saveas(sys.argv[1])\n")));
    const auto all = objects();
    ASSERT_EQ(all.size(), 6u);
    ASSERT_TRUE(all[0]->isGrouped);
    const int64_t group = all[0]->LastGroupNumber();
    std::map<QString, QString> seen;
    for (const auto& o : all)
        if (const auto text = std::dynamic_pointer_cast<Objet_String>(o))
            seen[text->Texte] = QStringLiteral("%1 %2 %3")
                                    .arg(layerOf(*text))
                                    .arg(text->CLine)
                                    .arg(text->isGrouped && text->LastGroupNumber() == group);
    const std::map<QString, QString> expected { { "by block", "Walls 1 1" }, { "by layer", "Walls 5 1" },
        { "own", "Walls 3 1" }, { "frozen", "Frozen 2 1" }, { "after", "0 7 0" } };
    EXPECT_EQ(seen, expected);
}

// The attributes of an insert nested in a block are drawn as that insert's own objects are, not as
// the outer block's: one of layer 0 lies on its layer, one by block takes its colour (the outer
// insert's when it is by block itself), one by layer its layer's colour. An insert that is not
// drawn shows none of its attributes, in a block or in the drawing; a text of the outer block is
// the outer insert's.
TEST_F(DxfOtherWriters, TheAttributesOfANestedInsertTakeThatInsertsLayerAndColour)
{
    read(made(QStringLiteral("nested-attributes.dxf"),
        QStringLiteral(
            "doc = ezdxf.new('R2010')\n"
            "doc.layers.add('Walls', color=5)\n"
            "doc.layers.add('Doors', color=2)\n"
            "inner = doc.blocks.new('INNER')\n"
            "inner.add_line((0, 0), (10, 0), dxfattribs={'color': 0})\n"
            "inner.add_attdef('BB', (0, 2), dxfattribs={'height': 2, 'color': 0})\n"
            "inner.add_attdef('BL', (0, 5), dxfattribs={'height': 2})\n"
            "outer = doc.blocks.new('OUTER')\n"
            "outer.add_blockref('INNER', (0, 0), dxfattribs={'color': 1, 'layer': 'Doors'})"
            ".add_auto_attribs({'BB': 'its colour', 'BL': 'its layer'})\n"
            "outer.add_blockref('INNER', (0, 20), dxfattribs={'color': 0})"
            ".add_auto_attribs({'BB': 'outer colour', 'BL': 'outer layer'})\n"
            "outer.add_blockref('INNER', (0, 40)).add_auto_attribs({'BB': 'hidden'})\n"
            "outer.add_text('outer text', dxfattribs={'color': 0, 'height': 2, 'insert': (0, 60)})\n"
            "doc.modelspace().add_blockref('OUTER', (0, 0), dxfattribs={'color': 3, 'layer': "
            "'Walls'})\n"
            "doc.modelspace().add_blockref('INNER', (0, 140)).add_auto_attribs({'BB': 'hidden too'})\n"
            "doc.saveas(sys.argv[1])\n"
            // The inserts at y 40 and 140 are not drawn (ezdxf leaves their group 60 out).
            "text = open(sys.argv[1]).read()\n"
            "for y in (' 20\\n40.0\\n', ' 20\\n140.0\\n'):\n"
            "    assert text.count(y) == 1\n"
            "    text = text.replace(y, y + ' 60\\n1\\n')\n"
            "open(sys.argv[1], 'w').write(text)\n")));
    std::map<QString, QString> seen;
    QStringList lines;
    for (const auto& o : objects()) {
        if (const auto text = std::dynamic_pointer_cast<Objet_String>(o))
            seen[text->Texte] = QStringLiteral("%1 %2").arg(layerOf(*text)).arg(text->CLine);
        else
            lines.append(QStringLiteral("%1 %2").arg(layerOf(*o)).arg(o->CLine));
    }
    const std::map<QString, QString> expected { { "its colour", "Doors 1" }, { "its layer", "Doors 2" },
        { "outer colour", "Walls 3" }, { "outer layer", "Walls 5" }, { "outer text", "Walls 3" } };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(lines, QStringList({ QStringLiteral("Doors 1"), QStringLiteral("Walls 3") }));
}

// A block's texts under a mirroring insert come in readable, covering the mirror of the box the
// plain insert gives them: across, up and down, and both ways (a half turn), turned ones and
// those fitted between two points too.
TEST_F(DxfOtherWriters, TextsOfAMirroredInsertCoverTheMirrorOfTheirBox)
{
    read(made(QStringLiteral("mirrored-texts.dxf"),
        QStringLiteral(
            "doc = ezdxf.new('R2010')\n"
            "b = doc.blocks.new('M')\n"
            "b.add_mtext('mtext line', dxfattribs={'char_height': 2, 'insert': (0, 0),"
            " 'attachment_point': 7})\n"
            "b.add_text('text line', dxfattribs={'height': 2, 'insert': (0, 10)})\n"
            "b.add_text('turned text', dxfattribs={'height': 2, 'insert': (0, 20), 'rotation': 30})\n"
            "b.add_text('fitted', dxfattribs={'height': 2, 'insert': (0, 30), 'halign': 5,"
            " 'align_point': (20, 30)})\n"
            "msp = doc.modelspace()\n"
            "for x, sx, sy in [(0, 1, 1), (100, -1, 1), (200, 1, -1), (300, -1, -1)]:\n"
            "    msp.add_blockref('M', (x, 0), dxfattribs={'xscale': sx, 'yscale': sy})\n"
            "doc.saveas(sys.argv[1])\n")));
    const auto all = objects();
    ASSERT_EQ(all.size(), 16u);
    for (size_t i = 0; i < 4; ++i) {
        const Objet_Dessin& plain = *all[i];
        SCOPED_TRACE(std::dynamic_pointer_cast<Objet_String>(all[i])->Texte.toStdString());
        struct Mirror {
            double x; // the insert's point
            bool across, up;
        };
        for (const Mirror m :
            { Mirror { 100, true, false }, Mirror { 200, false, true }, Mirror { 300, true, true } }) {
            SCOPED_TRACE(m.x);
            const Objet_Dessin& mirrored = *all[i + size_t(m.x / 100) * 4];
            // The fitted text runs readable from its left point, which mirrored across is the
            // mirror of its second one (20 from the insert's).
            const double left
                = i == 3 && m.across && !m.up ? m.x - 20 : m.x + (m.across ? -plain.Max_x : plain.Min_x);
            EXPECT_NEAR(mirrored.Min_x, left, 0.01);
            EXPECT_NEAR(mirrored.Max_x - mirrored.Min_x, plain.Max_x - plain.Min_x, 0.01);
            EXPECT_NEAR(mirrored.Min_y, m.up ? -plain.Max_y : plain.Min_y, 0.01);
            EXPECT_NEAR(mirrored.Max_y, m.up ? -plain.Min_y : plain.Max_y, 0.01);
        }
    }
}

// A text that runs backwards from its point, as a mirror that mirrors texts leaves it, comes in
// readable over the place the file draws it: its left and right ends traded, in the drawing and
// in a block; one that is backwards and given in the mirrored frame reads as a plain one.
TEST_F(DxfOtherWriters, ABackwardTextCoversThePlaceTheFileDrawsIt)
{
    read(made(QStringLiteral("backward-texts.dxf"),
        QStringLiteral(
            "doc = ezdxf.new('R2010')\n"
            "msp = doc.modelspace()\n"
            "b = doc.blocks.new('B')\n"
            "for space, y in ((msp, 0), (b, 50)):\n"
            "    for x, a in [(0, {}), (100, {'text_generation_flag': 2}),"
            " (200, {'text_generation_flag': 2, 'halign': 2, 'align_point': (200, y)}),"
            " (300, {'text_generation_flag': 2, 'extrusion': (0, 0, -1), 'insert': (-300, y)})]:\n"
            "        space.add_text('backward', dxfattribs=dict({'height': 2, 'insert': (x, y)}, **a))\n"
            "msp.add_blockref('B', (0, 0))\n"
            "doc.saveas(sys.argv[1])\n")));
    const auto all = objects();
    ASSERT_EQ(all.size(), 8u);
    for (size_t block = 0; block < 2; ++block) {
        SCOPED_TRACE(block ? "in a block" : "in the drawing");
        const Objet_Dessin& plain = *all[block * 4];
        const double width = plain.Max_x - plain.Min_x;
        ASSERT_GT(width, 5);
        const double left[] = { 0, 100 - width, 200, 300 };
        for (size_t k = 1; k < 4; ++k) {
            const Objet_Dessin& text = *all[block * 4 + k];
            EXPECT_NEAR(text.Min_x, left[k], 0.01) << k;
            EXPECT_NEAR(text.Max_x - text.Min_x, width, 0.01) << k;
            EXPECT_NEAR(text.Min_y, plain.Min_y, 0.01) << k;
        }
    }
}

// A solid hatch of a block is filled in its own colour, true colours too; one by block takes the
// insert's, one by layer on layer 0 the insert's layer's, as the block's lines do. One of a hidden
// layer of its own stays on it, in its colour.
TEST_F(DxfOtherWriters, ABlocksSolidHatchesAreFilledInTheirOwnColours)
{
    const vk::Ref<WDessin> drawing
        = readIntoNewDrawing(made(QStringLiteral("block-hatches.dxf"),
                                 QStringLiteral("doc = ezdxf.new('R2010')\n"
                                                "doc.layers.add('Green', color=3)\n"
                                                "doc.layers.add('Hidden', color=2).freeze()\n"
                                                "b = doc.blocks.new('H')\n"
                                                "for i, a in enumerate([{'color': 1}, {'color': 0}, {},"
                                                " {'true_color': 0xFF8000}, {'layer': 'Hidden'}]):\n"
                                                "    h = b.add_hatch(color=a.get('color', 256))\n"
                                                "    if 'true_color' in a:\n"
                                                "        h.dxf.true_color = a['true_color']\n"
                                                "    if 'layer' in a:\n"
                                                "        h.dxf.layer = a['layer']\n"
                                                "    h.paths.add_polyline_path([(i * 10, 0), (i * 10 + 5, 0),"
                                                " (i * 10 + 5, 5)], is_closed=True)\n"
                                                "    b.add_line((i * 10, 0), (i * 10, 5), dxfattribs=a)\n"
                                                "doc.modelspace().add_blockref('H', (0, 0),"
                                                " dxfattribs={'layer': 'Green', 'color': 5})\n"
                                                "doc.saveas(sys.argv[1])\n")),
            true);
    QStringList hatches, lines;
    for (int64_t i = 1; i <= drawing->Dim_Liste; ++i) {
        const Objet_Dessin& o = *drawing->Liste_Objet(i);
        const QString colour = QStringLiteral("%1%2@%3").arg(o.CLine).arg(
            o.Rares().hexColorLine, drawing->Tab_Layers(o.Num_Layer)->NameLayer);
        (o.isRempli ? hatches : lines)
            .append(colour + (o.isRempli ? QStringLiteral("/%1").arg(o.CFond) : QString()));
    }
    Module1::Dernier_Dessin = vk::Ref<WDessin>();
    const QString orange = DXF_True_Colour_Text(0xFF8000);
    EXPECT_EQ(lines, (QStringList { "1@Green", "5@Green", "3@Green", "-1" + orange + "@Green", "2@Hidden" }));
    EXPECT_EQ(hatches,
        (QStringList { "1@Green/1", "5@Green/5", "3@Green/3", "-1" + orange + "@Green/-1", "2@Hidden/2" }));
}

// A binary DXF file holds the same pairs as a text one: both read into the same objects. A
// damaged binary file gets the text file's messages.
TEST_F(DxfOtherWriters, BinaryFilesReadAsTheirTextForm)
{
    // The R2018 file is larger than one chunk of the reading, so values lie across chunks.
    const struct {
        const char* version;
        int lines;
    } files[] = { { "R12", 0 }, { "R2000", 0 }, { "R2018", 12000 } };
    for (const auto& [version, lines] : files) {
        SCOPED_TRACE(version);
        const QString script
            = QStringLiteral("doc = ezdxf.new('%1')\n"
                             "doc.layers.add('Walls', color=2)\n"
                             "msp = doc.modelspace()\n"
                             "msp.add_line((0.1, 0.2), (1e6 / 3, -7.25), dxfattribs={'layer': 'Walls'})\n"
                             "msp.add_circle((5, 5), 2.5, dxfattribs={'color': 4})\n"
                             "msp.add_text('Note', dxfattribs={'height': 2, 'layer': 'Walls'})\n"
                             "msp.add_polyline2d([(0, 0), (3, 0), (3, 3)])\n"
                             "for i in range(%2):\n"
                             "    msp.add_line((i / 7, 0), (i, 1), dxfattribs={'layer': 'L' + str(i % 50)})\n"
                             "doc.saveas(sys.argv[1]%3)\n")
                  .arg(QLatin1String(version))
                  .arg(lines);
        const QString text = made(QStringLiteral("text.dxf"), script.arg(QString()));
        const QString binary = made(QStringLiteral("binary.dxf"), script.arg(QStringLiteral(", fmt='bin'")));
        QFile file(binary);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        ASSERT_TRUE(bytes.startsWith(QByteArrayView("AutoCAD Binary DXF\r\n\x1a\0", 22)));

        const auto readAll = [&](const QString& path) {
            const vk::Ref<WDessin> drawing = readIntoNewDrawing(path);
            QStringList seen;
            for (int64_t i = 1; i <= drawing->Dim_Liste; ++i) {
                const Objet_Dessin& o = *drawing->Liste_Objet(i);
                QStringList points;
                for (int64_t k = 0; k <= o.LPointsX.LastIndex(); ++k)
                    points.append(QString::number(o.LPointsX(k), 'g', 17) + u' '
                        + QString::number(o.LPointsY(k), 'g', 17));
                seen.append(QStringLiteral("%1 %2 %3 [%4]")
                                .arg(drawing->Tab_Layers(o.Num_Layer)->NameLayer)
                                .arg(o.CLine)
                                .arg(o.Ep_Trait)
                                .arg(points.join(u',')));
            }
            seen.append(DXF_Take_Problems());
            Module1::Dernier_Dessin = vk::Ref<WDessin>();
            return seen;
        };
        const QStringList fromText = readAll(text);
        EXPECT_EQ(fromText.size(), 4 + lines) << "a line, a circle, a text, a polyline, no problem";
        if (lines > 0) {
            EXPECT_GT(bytes.size(), 1 << 20);
        }
        EXPECT_EQ(readAll(binary), fromText);

        // Cut in the middle of the entities: what came before is read, and the message says the
        // file ends early.
        const QString cut = write(QStringLiteral("cut.dxf"), bytes.left(bytes.indexOf("ENTITIES") + 60));
        const QStringList partial = readAll(cut);
        ASSERT_FALSE(partial.isEmpty());
        EXPECT_EQ(partial.last(), QStringLiteral("The file ends early: some objects are missing."));
    }
}

// Names of layers, blocks and line types with "\U+XXXX" escapes, as R12 files write what their
// code page cannot hold, read as the characters they stand for.
TEST_F(DxfOtherWriters, NamesWithUnicodeEscapesReadAsTheirCharacters)
{
    read(madeHolding(QStringLiteral("greek.dxf"),
        QStringLiteral("doc = ezdxf.new('R12')\n"
                       "doc.layers.add('\u039b\u0391\u03a3', color=2)\n"
                       "b = doc.blocks.new('\u0392\u03bb\u03bf\u03ba')\n"
                       "b.add_line((0, 0), (1, 0))\n"
                       "msp = doc.modelspace()\n"
                       "msp.add_line((0, 0), (1, 0), dxfattribs={'layer': '\u039b\u0391\u03a3'})\n"
                       "msp.add_blockref('\u0392\u03bb\u03bf\u03ba', (5, 5), dxfattribs={'layer': "
                       "'\u039b\u0391\u03a3'})\n"
                       "doc.saveas(sys.argv[1])\n"),
        "\\U+039"));
    EXPECT_TRUE(layerNames().contains(QString::fromUtf8("\u039b\u0391\u03a3")))
        << layerNames().join(u',').toStdString();
    const auto all = objects();
    ASSERT_EQ(all.size(), 2u) << "the insert finds its block by its name";
    for (const auto& o : all) {
        EXPECT_EQ(layerOf(*o), QString::fromUtf8("\u039b\u0391\u03a3"));
        EXPECT_EQ(o->CLine, 2);
    }
}

// A file before 2007 that a text of characters beyond sixteen bits went into as ezdxf writes them,
// "\U+" and eight digits: the texts and the layer name read as they were written.
TEST_F(DxfOtherWriters, CharactersBeyondSixteenBitsReadAsTheirProducerWroteThem)
{
    read(madeHolding(QStringLiteral("emoji.dxf"),
        QStringLiteral("doc = ezdxf.new('R2000')\n"
                       "doc.layers.add('Plan \U0001F3E0')\n"
                       "msp = doc.modelspace()\n"
                       "msp.add_text('Smile \U0001F600', dxfattribs={'layer': 'Plan \U0001F3E0'})\n"
                       "msp.add_mtext('\U00020BB7 and \u03b1', dxfattribs={'layer': 'Plan \U0001F3E0'})\n"
                       "doc.saveas(sys.argv[1])\n"),
        "\\U+0001f600"));
    QStringList texts;
    for (const auto& o : objects()) {
        EXPECT_EQ(layerOf(*o).toStdString(), "Plan \U0001F3E0");
        if (const auto text = std::dynamic_pointer_cast<Objet_String>(o))
            texts.append(text->Texte);
    }
    EXPECT_EQ(
        texts, QStringList({ QStringLiteral("Smile \U0001F600"), QStringLiteral("\U00020BB7 and \u03b1") }));
}

// Each case is a file of its own, and ezdxf says where its entities stand (their bounding box in
// the file's coordinates): what the import makes of the file must cover the same box, within the
// case's tolerance (ezdxf flattens arcs to find their box; the program's fonts are not ezdxf's
// estimate of them). An extrusion
// towards -z is how mirrored drawings come; justified texts stand by their second point, which
// many writers give as the first one too. A solid hatch's elliptic edges are part of its outline.
TEST_F(DxfOtherWriters, MirroredTurnedAndJustifiedEntitiesCoverTheBoxTheFileDraws)
{
    const QString script = QStringLiteral(R"(
import math, os
from ezdxf import bbox
from ezdxf.enums import TextEntityAlignment as A
N = (0, 0, -1)
def block(doc):
    b = doc.blocks.new('B')
    b.add_line((0, 0), (10, 0)); b.add_line((0, 0), (0, 3)); b.add_arc((10, 0), 2, 0, 90)
    return 'B'
def text(m, align, extra={}):
    t = m.add_text('HELLO WORLD', dxfattribs=dict(height=10, **extra))
    t.set_placement((100, 50), align=align)
def nested(doc, m):
    a = doc.blocks.new('A', base_point=(1, 0)); a.add_line((1, 0), (5, 0)); a.add_line((1, 0), (1, 2))
    b = doc.blocks.new('N'); b.add_blockref('A', (10, 0), dxfattribs={'rotation': 45, 'xscale': 2})
    m.add_blockref('N', (30, 5), dxfattribs={'rotation': 30, 'yscale': -1})
def attribute(doc, m):
    doc.blocks.new('P').add_line((100, 50), (101, 50))
    a = m.add_blockref('P', (0, 0)).add_attrib('TAG', 'HELLO WORLD', (100, 50),
        dxfattribs={'height': 10, 'field_length': 1})
    a.set_placement((100, 50), align=A.MIDDLE_CENTER)
def elliptic(m, ccw, extrusion=(0, 0, 1)):
    p = m.add_hatch(color=2, dxfattribs={'extrusion': extrusion}).paths.add_edge_path()
    p.add_line((0, 0), (20, 0))
    p.add_ellipse((20, 10), (0, 10), ratio=0.5, start_angle=180, end_angle=360, ccw=ccw)
    p.add_line((20, 20), (0, 20)); p.add_line((0, 20), (0, 0))
def ellipticInBlock(doc, m):
    elliptic(doc.blocks.new('E'), True)
    m.add_blockref('E', (100, 0))
def justifiedInBlock(doc, m):
    b = doc.blocks.new('T'); text(b, A.RIGHT)
    m.add_blockref('T', (30, 5))
cases = {
 'mirrored elliptic arc': (0.01, lambda d, m: m.add_ellipse((10, 5), major_axis=(4, 1), ratio=0.5,
     start_param=0, end_param=math.pi / 2, dxfattribs={'extrusion': N})),
 'elliptic arc beyond a turn': (0.01, lambda d, m: m.add_ellipse((10, 5), major_axis=(4, 1), ratio=0.5,
     start_param=0, end_param=2 * math.pi + 1)),
 'elliptic arc from below 0': (0.01, lambda d, m: m.add_ellipse((10, 5), major_axis=(4, 1), ratio=0.5,
     start_param=-1, end_param=0.5)),
 # a turned oval's box is its turned frame's, beyond the curve's
 'whole ellipse over two turns': (1, lambda d, m: m.add_ellipse((10, 5), major_axis=(4, 1), ratio=0.5,
     start_param=0.5, end_param=0.5 + 4 * math.pi)),
 'mirrored circle of a block': (1e-6, lambda d, m: (d.blocks.new('C').add_circle((5, 0), 1,
     dxfattribs={'extrusion': N}), m.add_blockref('C', (30, 5)))),
 'mirrored turned insert': (1e-3, lambda d, m: m.add_blockref(block(d), (30, 5),
     dxfattribs={'extrusion': N, 'rotation': 30})),
 'mirrored grid': (1e-3, lambda d, m: m.add_blockref(block(d), (30, 5),
     dxfattribs={'extrusion': N, 'rotation': 30}).grid(size=(2, 3), spacing=(8, 20))),
 'turned insert in a mirrored one': (1e-3, nested),
 'centred text': (8, lambda d, m: text(m, A.CENTER)),
 'right text': (8, lambda d, m: text(m, A.RIGHT)),
 'top right text': (8, lambda d, m: text(m, A.TOP_RIGHT)),
 'middle text': (8, lambda d, m: text(m, A.MIDDLE)),
 'right text of a block': (8, justifiedInBlock),
 'centred attribute with a field length': (8, attribute),
 'solid hatch with an elliptic edge': (0.01, lambda d, m: elliptic(m, True)),
 'the same edge clockwise': (0.01, lambda d, m: elliptic(m, False)),
 'the same hatch mirrored': (0.01, lambda d, m: elliptic(m, True, N)),
 'the same hatch in a block': (0.01, ellipticInBlock),
 'mirrored text': (8, lambda d, m: text(m, A.LEFT, {'extrusion': N})),
 'mirrored turned text': (10, lambda d, m: text(m, A.LEFT, {'extrusion': N, 'rotation': 30})),
}
for i, (name, (tolerance, make)) in enumerate(cases.items()):
    doc = ezdxf.new('R2010')
    make(doc, doc.modelspace())
    doc.saveas(os.path.join(sys.argv[1], '%d.dxf' % i))
    b = bbox.extents(doc.modelspace(), fast=False)
    print('%d|%s|%r|%r|%r|%r|%r' % (i, name, tolerance, b.extmin.x, b.extmin.y, b.extmax.x, b.extmax.y))
)");
    const QString said = vktest::ezdxfRun(QStringLiteral("import sys, ezdxf\n") + script, { mFolder.path() });
    const QStringList lines = said.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 20) << said.toStdString();
    for (const QString& line : lines) {
        const QStringList f = line.split(u'|');
        ASSERT_EQ(f.size(), 7) << line.toStdString();
        SCOPED_TRACE(f[1].toStdString());
        const vk::Ref<WDessin> drawing
            = readIntoNewDrawing(mFolder.filePath(f[0] + QStringLiteral(".dxf")), true);
        EXPECT_GE(drawing->Dim_Liste, 1);
        double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
        for (int64_t i = 1; i <= drawing->Dim_Liste; ++i) {
            const std::shared_ptr<Objet_Dessin>& o = drawing->Liste_Objet(i);
            x0 = std::min(x0, o->Min_x);
            x1 = std::max(x1, o->Max_x);
            // The drawing's y axis points down.
            y0 = std::min(y0, -o->Max_y);
            y1 = std::max(y1, -o->Min_y);
        }
        const double tolerance = f[2].toDouble();
        EXPECT_NEAR(x0, f[3].toDouble(), tolerance);
        EXPECT_NEAR(y0, f[4].toDouble(), tolerance);
        EXPECT_NEAR(x1, f[5].toDouble(), tolerance);
        EXPECT_NEAR(y1, f[6].toDouble(), tolerance);
        Module1::Dernier_Dessin = vk::Ref<WDessin>();
    }
}

// Files before 2007 write their texts and names in the code page their header names; a file
// read after another starts again from Windows-1252.
TEST_F(DxfOtherWriters, TextsAndNamesReadInTheCodePageTheHeaderNames)
{
    struct Case {
        const char* codePage;
        const char* encoding; // Python's name
        const char* version;
        QString layer, text;
    };
    const Case cases[] = {
        { "ANSI_1251", "cp1251", "R12", QStringLiteral("Стены"), QStringLiteral("Привет мир") },
        { "ANSI_1252", "cp1252", "R12", QStringLiteral("Wände"), QStringLiteral("Größe 5") },
        { "ANSI_1253", "cp1253", "R2000", QStringLiteral("Τοίχοι"), QStringLiteral("Γεια σου") },
        { "ANSI_932", "cp932", "R2000", QStringLiteral("壁"), QStringLiteral("図面の題名") },
        { "DOS866", "cp866", "R12", QStringLiteral("Двери"), QStringLiteral("Дверь") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codePage);
        const QString path = made(QStringLiteral("%1.dxf").arg(QLatin1StringView(c.codePage)),
            QStringLiteral("doc = ezdxf.new('%1')\n"
                           "doc.header['$DWGCODEPAGE'] = '%2'\n"
                           "doc.encoding = '%3'\n"
                           "doc.layers.add('%4')\n"
                           "doc.modelspace().add_text('%5', dxfattribs={'layer': '%4', 'height': 5})\n"
                           "doc.saveas(sys.argv[1])\n"
                           // ezdxf names the code pages of DOS as Windows-1252
                           "data = open(sys.argv[1], 'rb').read().replace(b'ANSI_1252', b'%2')\n"
                           "open(sys.argv[1], 'wb').write(data)\n")
                .arg(QLatin1StringView(c.version), QLatin1StringView(c.codePage),
                    QLatin1StringView(c.encoding), c.layer, c.text));
        const vk::Ref<WDessin> drawing = readIntoNewDrawing(path);
        ASSERT_EQ(drawing->Dim_Liste, 1);
        const auto text = std::dynamic_pointer_cast<Objet_String>(drawing->Liste_Objet(1));
        ASSERT_TRUE(text);
        EXPECT_EQ(text->Texte, c.text);
        EXPECT_EQ(drawing->Tab_Layers(text->Num_Layer)->NameLayer, c.layer);
        Module1::Dernier_Dessin = vk::Ref<WDessin>();
    }
    // Nor is the last file's code page left to lines read after the file.
    DXF_Module::DXF_Line line;
    line.setBytes("caf\xe9");
    EXPECT_EQ(line.text(), QStringLiteral("caf\u00e9"));
}

// A true colour (group 420) comes in as the custom colour it names, for the line and, in a
// filled shape, the fill; it outweighs a palette colour written beside it. A layer's true colour
// is its objects' by layer, and a block object keeps its own where the insert places it. Text
// and binary files alike.
TEST_F(DxfOtherWriters, TrueColoursComeInAsTheCustomColoursTheyName)
{
    const QString script
        = QStringLiteral("from ezdxf import colors\n"
                         "doc = ezdxf.new('R2018')\n"
                         "orange = colors.rgb2int((255, 128, 0))\n"
                         "doc.layers.add('Orange').rgb = (255, 128, 0)\n"
                         "tc = {'true_color': orange}\n"
                         "b = doc.blocks.new('B')\n"
                         "b.add_line((0, 0), (1, 0), dxfattribs=tc)\n"
                         "msp = doc.modelspace()\n"
                         "msp.add_line((0, 0), (1, 0), dxfattribs=tc)\n"
                         "msp.add_line((0, 0), (1, 0), dxfattribs={'true_color': orange, 'color': 5})\n"
                         "msp.add_line((0, 0), (1, 0), dxfattribs={'layer': 'Orange'})\n"
                         "msp.add_circle((0, 0), 2, dxfattribs=tc)\n"
                         "msp.add_arc((0, 0), 2, 0, 90, dxfattribs=tc)\n"
                         "msp.add_ellipse((0, 0), (4, 0), 0.5, dxfattribs=tc)\n"
                         "msp.add_lwpolyline([(0, 0), (3, 0), (3, 3)], dxfattribs=tc)\n"
                         "msp.add_text('T', height=2, dxfattribs=tc)\n"
                         "msp.add_mtext('M', dxfattribs=tc)\n"
                         "msp.add_solid([(0, 0), (1, 0), (0, 1)], dxfattribs=tc)\n"
                         "h = msp.add_hatch(dxfattribs=tc)\n"
                         "h.paths.add_polyline_path([(0, 0), (5, 0), (5, 5)], is_closed=True)\n"
                         "msp.add_blockref('B', (9, 9))\n"
                         // On a layer of a true colour: a block's object by layer takes it, and so do
                         // one by block and a nested insert's; a dimension takes the palette colour
                         // nearest to it.
                         "l = doc.blocks.new('L')\n"
                         "l.add_line((0, 0), (1, 0))\n"
                         "l.add_line((50, 0), (51, 0), dxfattribs={'color': 0})\n"
                         "l.add_blockref('K', (0, 0))\n"
                         "doc.blocks.new('K').add_line((60, 0), (61, 0), dxfattribs={'color': 0})\n"
                         "msp.add_blockref('L', (0, 0), dxfattribs={'layer': 'Orange'})\n"
                         "msp.add_linear_dim(base=(0, 60), p1=(70, 70), p2=(80, 70), dxfattribs={'layer': "
                         "'Orange'}).render()\n"
                         "msp.add_line((0, 0), (1, 0), dxfattribs={'color': 5})\n"
                         // An insert of a true colour of its own, in the drawing or in a block, hands
                         // it to its line by block.
                         "doc.blocks.new('Y').add_line((70, 0), (71, 0), dxfattribs={'color': 0})\n"
                         "msp.add_blockref('Y', (0, 0), dxfattribs=tc)\n"
                         "doc.blocks.new('Z').add_blockref('Y', (0, 5), dxfattribs=tc)\n"
                         "msp.add_blockref('Z', (0, 0))\n"
                         "doc.saveas(sys.argv[1], fmt=sys.argv[2] if len(sys.argv) > 2 else 'asc')\n");
    // The colour an object draws with, by the name of its red, green and blue.
    const auto shown = [](int64_t index, const QString& hex) {
        return Module1::Couleur_Enregistree(index, hex, 100).toQColor().name().toStdString();
    };
    for (const char* format : { "asc", "bin" }) {
        SCOPED_TRACE(format);
        const QString path = mFolder.filePath(QStringLiteral("true-%1.dxf").arg(QLatin1StringView(format)));
        vktest::ezdxfRun(QStringLiteral("import sys, ezdxf\n") + script, { path, QLatin1StringView(format) });
        const vk::Ref<WDessin> drawing = readIntoNewDrawing(path, true);
        const int64_t nearest = Module1::Return_Color_Index(vk::Color(255, 128, 0));
        int64_t palette = 0, orange = 0, nearOrange = 0;
        for (int64_t i = 1; i <= drawing->Dim_Liste; ++i) {
            Objet_Dessin& o = *drawing->Liste_Objet(i);
            SCOPED_TRACE(o.Return_Name().toStdString());
            // The dimension's definition points keep the colour of their layer.
            if (drawing->Tab_Layers(o.Num_Layer)->NameLayer == QStringLiteral("Defpoints"))
                continue;
            if (o.CLine == 5) {
                ++palette;
            } else if (o.CLine == nearest) {
                ++nearOrange;
            } else {
                ++orange;
                EXPECT_EQ(shown(o.CLine, o.Rares().hexColorLine), "#ff8000");
                if (o.isRempli) {
                    EXPECT_EQ(shown(o.CFond, o.Rares().hexColorBack), "#ff8000");
                }
            }
        }
        EXPECT_EQ(palette, 1) << "a palette colour alone stays one";
        // Thirteen entities, the four lines by block of the orange inserts and layer.
        EXPECT_EQ(orange, 17);
        // The dimension's lines, arrows and text.
        EXPECT_GE(nearOrange, 5);
        const auto layer = std::find_if(drawing->Tab_Layers.begin(), drawing->Tab_Layers.end(),
            [](const auto& l) { return l->NameLayer == QStringLiteral("Orange"); });
        ASSERT_NE(layer, drawing->Tab_Layers.end());
        EXPECT_EQ((*layer)->Couleur, -1);
        Module1::Dernier_Dessin = vk::Ref<WDessin>();
    }
}

// A dimension's picture is drawn in the dimension's colour, but for the parts its style colours:
// its dimension line and its text as the style override of the entity gives them. An arrow head
// is an insert of the arrow's block, whose objects take its colour by block: in a colour of its
// own (the style's colour of the dimension line) it keeps that colour, by block it takes the
// dimension's.
TEST_F(DxfOtherWriters, ADimensionsLineTextAndArrowHeadsKeepTheColoursOfItsStyle)
{
    read(made(QStringLiteral("dimension-colours.dxf"),
        QStringLiteral("doc = ezdxf.new('R2010', setup=True)\n"
                       "msp = doc.modelspace()\n"
                       "doc.layers.add('Dims', color=4)\n"
                       "msp.add_linear_dim(base=(0, 20), p1=(0, 0), p2=(100, 0), dimstyle='EZDXF',"
                       " override={'dimclrd': 1, 'dimclrt': 3}, dxfattribs={'layer': 'Dims'}).render()\n"
                       "for layer, colour in (('Own', 1), ('ByBlock', 0)):\n"
                       "    doc.layers.add(layer, color=4)\n"
                       "    dim = msp.add_linear_dim(base=(0, 20), p1=(0, 0), p2=(100, 0), dimstyle='EZDXF',"
                       " dxfattribs={'layer': layer, 'color': 6})\n"
                       "    dim.render()\n"
                       "    for arrow in doc.blocks.get(dim.dimension.dxf.geometry).query('INSERT'):\n"
                       "        arrow.dxf.color = colour\n"
                       "doc.saveas(sys.argv[1])\n")));
    std::map<QString, std::set<int64_t>> colours;
    for (const auto& o : objects()) {
        if (layerOf(*o) == QStringLiteral("Defpoints"))
            continue;
        const bool text = std::dynamic_pointer_cast<Objet_String>(o) != nullptr;
        const bool across = o->Return_type() == Code_Objet::Line
            && std::abs(o->LPointsY(0) - o->LPointsY(1)) < 1e-9
            && std::abs(o->LPointsX(0) - o->LPointsX(1)) > 50;
        const bool arrow = !text && o->Max_x - o->Min_x < 5 && o->Max_y - o->Min_y < 5;
        colours[layerOf(*o)
            + (text          ? " text"
                    : across ? " dimension line"
                    : arrow  ? " arrow"
                             : " other")]
            .insert(o->CLine);
    }
    const std::map<QString, std::set<int64_t>> expected { { "Dims text", { 3 } },
        { "Dims dimension line", { 1 } }, { "Dims arrow", { 4 } }, { "Dims other", { 4 } },
        { "Own text", { 6 } }, { "Own dimension line", { 6 } }, { "Own arrow", { 1 } },
        { "Own other", { 6 } }, { "ByBlock text", { 6 } }, { "ByBlock dimension line", { 6 } },
        { "ByBlock arrow", { 6 } }, { "ByBlock other", { 6 } } };
    EXPECT_EQ(colours, expected);
}

// An MTEXT of the mirrored frame (extrusion towards -z) covers the mirror of the same text in the
// plain frame: its insertion point and direction vector are the world's, a turn of group 50 is
// the mirrored frame's, whose x axis points the other way.
TEST_F(DxfOtherWriters, MirroredMTextCoversTheMirrorOfTheTextNotMirrored)
{
    struct Case {
        const char* what;
        const char* mirrored; // the MTEXT's own groups in the mirrored frame
        const char* plain; // the same text in the plain frame
        bool aboutVertical; // mirrored about the vertical through the insertion point, else the horizontal
    };
    const Case cases[] = {
        { "backwards along -x", "'text_direction': (-1, 0, 0)", "'text_direction': (1, 0, 0)", true },
        { "turned", "'rotation': 30", "'rotation': 30", true },
        // ezdxf leaves out a direction of (1, 0, 0), the default.
        { "upside down along x", "'text_direction': (2, 0, 0)", "'text_direction': (2, 0, 0)", false },
        { "no turn, no direction", "'attachment_point': 1", "'attachment_point': 1", true },
        { "right attached", "'rotation': 30, 'attachment_point': 3", "'rotation': 30, 'attachment_point': 3",
            true },
    };
    // The box of the objects read, y up as in the file; that of the glyphs' tops and feet for
    // `glyphs`.
    const auto boxOf = [&](const QString& name, const char* groups, bool mirrored, bool glyphs) {
        const QString path = made(name,
            QStringLiteral("doc = ezdxf.new('R2010')\n"
                           "attribs = dict(char_height=10, insert=(100, 50), attachment_point=1)\n"
                           "attribs.update({%1})\n"
                           "if %2: attribs['extrusion'] = (0, 0, -1)\n"
                           "doc.modelspace().add_mtext('HELLO WORLD', dxfattribs=attribs)\n"
                           "doc.saveas(sys.argv[1])\n")
                .arg(QLatin1StringView(groups), QLatin1StringView(mirrored ? "True" : "False")));
        const vk::Ref<WDessin> drawing = readIntoNewDrawing(path);
        EXPECT_EQ(drawing->Dim_Liste, 1);
        Objet_Dessin& o = *drawing->Liste_Objet(1);
        QRectF box(QPointF(o.Min_x, -o.Max_y), QPointF(o.Max_x, -o.Min_y));
        if (glyphs) {
            // Up and down, its glyphs: a box holds more above its capitals than below them.
            const QRectF ink = vktest::inkBox(*drawing, o);
            box = QRectF(QPointF(o.Min_x, -ink.bottom()), QPointF(o.Max_x, -ink.top()));
        }
        Module1::Dernier_Dessin = vk::Ref<WDessin>();
        return box;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Mirrored about the horizontal, the text comes in readable with its top and bottom
        // traded: its glyphs are the mirror of the plain ones, up and down.
        const bool glyphs = !c.aboutVertical;
        const QRectF plain = boxOf(QStringLiteral("plain.dxf"), c.plain, false, glyphs);
        const QRectF mirrored = boxOf(QStringLiteral("mirrored.dxf"), c.mirrored, true, glyphs);
        const double across = glyphs ? 0.3 : 1e-6;
        const QRectF expected = c.aboutVertical
            ? QRectF(QPointF(200 - plain.right(), plain.top()), QPointF(200 - plain.left(), plain.bottom()))
            : QRectF(QPointF(plain.left(), 100 - plain.bottom()), QPointF(plain.right(), 100 - plain.top()));
        EXPECT_NEAR(mirrored.left(), expected.left(), 1e-6);
        EXPECT_NEAR(mirrored.right(), expected.right(), 1e-6);
        EXPECT_NEAR(mirrored.top(), expected.top(), across);
        EXPECT_NEAR(mirrored.bottom(), expected.bottom(), across);
    }
}

// A solid hatch whose boundary has spline edges keeps its fill, over the box the file draws: by
// control points, with weights, or by fit points only; as a middle edge or the last one, where
// files before 2010 put the path's count of source objects right after the control points.
TEST_F(DxfOtherWriters, SolidHatchesWithSplineEdgesKeepTheirFill)
{
    const QString script = QStringLiteral(R"(
import os
from ezdxf import bbox
def middle(p):
    p.add_line((0, 0), (10, 0))
    p.add_spline(control_points=[(10, 0), (16, 5), (10, 10)], knot_values=[0, 0, 0, 1, 1, 1], degree=2)
    p.add_line((10, 10), (0, 10)); p.add_line((0, 10), (0, 0))
def last(p):
    p.add_line((0, 10), (0, 0)); p.add_line((0, 0), (10, 0))
    p.add_spline(control_points=[(10, 0), (16, 5), (10, 10), (0, 10)], knot_values=[0, 0, 0, 0, 1, 1, 1, 1])
def weighted(p):
    p.add_line((0, 0), (10, 0))
    p.add_spline(control_points=[(10, 0), (16, 5), (10, 10)], knot_values=[0, 0, 0, 1, 1, 1],
        weights=[1, 3, 1], degree=2)
    p.add_line((10, 10), (0, 0))
def fitted(p):
    p.add_line((0, 0), (10, 0))
    p.add_spline(fit_points=[(10, 0), (14, 5), (10, 10)])
    p.add_line((10, 10), (0, 0))
i = 0
for version in ('R2000', 'R2018'):
    for name, make in (('middle', middle), ('last', last), ('weighted', weighted), ('fitted', fitted)):
        if name == 'fitted' and version == 'R2000':
            continue  # fit points come with 2010
        doc = ezdxf.new(version)
        h = doc.modelspace().add_hatch(color=1)
        make(h.paths.add_edge_path())
        doc.modelspace().add_line((20, 0), (21, 0))
        doc.saveas(os.path.join(sys.argv[1], '%d.dxf' % i))
        b = bbox.extents([h], fast=False)
        print('%d|%s %s|%r|%r|%r|%r' % (i, version, name, b.extmin.x, b.extmin.y, b.extmax.x, b.extmax.y))
        i += 1
)");
    const QString said = vktest::ezdxfRun(QStringLiteral("import sys, ezdxf\n") + script, { mFolder.path() });
    const QStringList lines = said.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 7) << said.toStdString();
    for (const QString& line : lines) {
        const QStringList f = line.split(u'|');
        ASSERT_EQ(f.size(), 6) << line.toStdString();
        SCOPED_TRACE(f[1].toStdString());
        const vk::Ref<WDessin> drawing
            = readIntoNewDrawing(mFolder.filePath(f[0] + QStringLiteral(".dxf")), true);
        // The fill, then the line after the hatch: nothing of the file is lost on the way.
        ASSERT_EQ(drawing->Dim_Liste, 2);
        const Objet_Dessin& fill = *drawing->Liste_Objet(1);
        EXPECT_TRUE(fill.isRempli);
        EXPECT_NEAR(fill.Min_x, f[2].toDouble(), 0.05);
        EXPECT_NEAR(-fill.Max_y, f[3].toDouble(), 0.05);
        EXPECT_NEAR(fill.Max_x, f[4].toDouble(), 0.05);
        EXPECT_NEAR(-fill.Min_y, f[5].toDouble(), 0.05);
        EXPECT_EQ(drawing->Liste_Objet(2)->Min_x, 20);
        Module1::Dernier_Dessin = vk::Ref<WDessin>();
    }
}

// A polyline's width is a length of the drawing, as its points are: an insert that scales the
// block scales it too (by the mean of two scales that differ), mirrored or nested. A lineweight is
// not a length of the drawing, and stays as it is where it is the wider.
TEST_F(DxfOtherWriters, AWidePolylineInAnInsertIsAsWideAsTheInsertScalesIt)
{
    read(made(QStringLiteral("widths.dxf"),
        QStringLiteral(
            "doc = ezdxf.new('R2010')\n"
            "points = [(0, 0), (10, 0), (10, 10)]\n"
            "doc.blocks.new('W').add_lwpolyline(points, dxfattribs={'const_width': 2})\n"
            "doc.blocks.new('P').add_polyline2d(points,"
            " dxfattribs={'default_start_width': 2, 'default_end_width': 2})\n"
            "doc.blocks.new('T').add_lwpolyline(points,"
            " dxfattribs={'const_width': 0.01, 'lineweight': 100})\n"
            "doc.blocks.new('N').add_blockref('W', (0, 0), dxfattribs={'xscale': 2, 'yscale': 2})\n"
            "msp = doc.modelspace()\n"
            "for name, sx, sy in [('W', 1, 1), ('W', 3, 3), ('W', -3, 3), ('W', 0.5, 0.5),"
            " ('W', 2, 8), ('P', 3, 3), ('N', 3, 3), ('T', 3, 3)]:\n"
            "    msp.add_blockref(name, (0, 0), dxfattribs={'xscale': sx, 'yscale': sy})\n"
            "doc.saveas(sys.argv[1])\n")));
    const auto all = objects();
    struct Row {
        const char* what;
        double times; // the unscaled polyline's width
    };
    const Row rows[] = { { "unscaled", 1 }, { "scaled", 3 }, { "mirrored", 3 }, { "made smaller", 0.5 },
        { "scales that differ", 4 }, { "a POLYLINE's default widths", 3 }, { "nested", 6 } };
    ASSERT_EQ(all.size(), std::size(rows) + 1);
    const double unscaled = all[0]->Ep_Trait;
    EXPECT_GT(unscaled, DXF_LineWeight_Width(25));
    for (size_t i = 0; i < std::size(rows); ++i)
        EXPECT_DOUBLE_EQ(all[i]->Ep_Trait, rows[i].times * unscaled) << rows[i].what;
    EXPECT_DOUBLE_EQ(all.back()->Ep_Trait, DXF_LineWeight_Width(100))
        << "a lineweight wider than the polyline";
}

// The header's line type scale lengthens every dash it scales ($LTSCALE 4: four times as long),
// and an entity's own (group 48) its dashes on top of it. An insert nested in a block that names
// a line type of its own gives it to the nested block's objects drawn by block; one by block
// passes on the line type of the insert above it.
TEST_F(DxfOtherWriters, DashesAreAsLongAsTheFileScalesThemAndNestedInsertsGiveTheirOwn)
{
    read(made(QStringLiteral("line-types.dxf"),
        QStringLiteral("doc = ezdxf.new('R2010')\n"
                       "doc.header['$LTSCALE'] = 4\n"
                       "doc.linetypes.add('SHORT', pattern=[3, 2, -1])\n"
                       "doc.linetypes.add('LONG', pattern=[6, 4, -2])\n"
                       "doc.blocks.new('B').add_line((0, 0), (100, 0),"
                       " dxfattribs={'linetype': 'BYBLOCK'})\n"
                       "n = doc.blocks.new('N')\n"
                       "n.add_blockref('B', (0, 10), dxfattribs={'linetype': 'LONG'})\n"
                       "n.add_blockref('B', (0, 20), dxfattribs={'linetype': 'BYBLOCK'})\n"
                       "n.add_blockref('B', (0, 30), dxfattribs={'linetype': 'CONTINUOUS'})\n"
                       "msp = doc.modelspace()\n"
                       "msp.add_line((0, 0), (100, 0), dxfattribs={'linetype': 'SHORT'})\n"
                       "msp.add_blockref('N', (0, 0), dxfattribs={'linetype': 'SHORT'})\n"
                       "half = {'linetype': 'LONG', 'ltscale': 0.5}\n"
                       "msp.add_circle((0, 0), 50, dxfattribs=half)\n"
                       "msp.add_lwpolyline([(0, 0), (50, 0), (50, 50)], dxfattribs=half)\n"
                       "doc.blocks.new('H').add_line((0, 0), (100, 0), dxfattribs=half)\n"
                       "msp.add_blockref('H', (0, 0))\n"
                       "doc.saveas(sys.argv[1])\n")));
    const auto all = objects();
    ASSERT_EQ(all.size(), 7u);
    const QList<double> shortDashes { 8, 4 }, longDashes { 16, 8 };
    for (size_t i = 4; i < 7; ++i)
        EXPECT_EQ(dashes(*all[i]), shortDashes)
            << "at an own scale of one half: " << all[i]->Return_Name().toStdString();
    EXPECT_EQ(dashes(*all[0]), shortDashes) << "a line of the drawing";
    EXPECT_EQ(dashes(*all[1]), longDashes) << "the nested insert's own line type";
    EXPECT_EQ(dashes(*all[2]), shortDashes) << "by block twice: the outer insert's";
    EXPECT_EQ(dashes(*all[3]), QList<double>()) << "a nested insert of a continuous line type";
}

// A block's object of line type by layer takes the line type of its own layer, or on layer 0 that
// of the layer it lands on (the insert's); one by block takes the insert's. Each keeps its own
// line type scale (group 48).
TEST_F(DxfOtherWriters, ABlocksObjectsTakeTheLineTypeOfTheirLayerOrInsertAtTheirOwnScale)
{
    read(made(QStringLiteral("block-line-types.dxf"),
        QStringLiteral("doc = ezdxf.new('R2010')\n"
                       "doc.linetypes.add('SHORT', pattern=[3, 2, -1])\n"
                       "doc.linetypes.add('LONG', pattern=[6, 4, -2])\n"
                       "doc.linetypes.add('DOTS', pattern=[4, 3, -1])\n"
                       "doc.layers.add('Short', linetype='SHORT')\n"
                       "doc.layers.add('Dots', linetype='DOTS')\n"
                       "doc.layers.add('Plain')\n"
                       "b = doc.blocks.new('B')\n"
                       "b.add_line((0, 0), (100, 0))\n"
                       "b.add_arc((0, 0), 10, 0, 90, dxfattribs={'ltscale': 2})\n"
                       "b.add_line((0, 0), (100, 0), dxfattribs={'linetype': 'BYBLOCK', 'ltscale': 3})\n"
                       "b.add_circle((0, 0), 10, dxfattribs={'layer': 'Dots'})\n"
                       "b.add_lwpolyline([(0, 0), (5, 5), (10, 0)], dxfattribs={'linetype': 'BYLAYER'})\n"
                       "msp = doc.modelspace()\n"
                       "msp.add_blockref('B', (0, 0), dxfattribs={'layer': 'Short', 'linetype': 'LONG'})\n"
                       "msp.add_blockref('B', (0, 0), dxfattribs={'layer': 'Plain'})\n"
                       "doc.blocks.new('C').add_line((0, 0), (100, 0), dxfattribs={'linetype': 'BYBLOCK'})\n"
                       "doc.blocks.new('N').add_blockref('C', (0, 0))\n"
                       "msp.add_blockref('N', (0, 0), dxfattribs={'layer': 'Plain', 'linetype': 'LONG'})\n"
                       "doc.saveas(sys.argv[1])\n")));
    const auto all = objects();
    ASSERT_EQ(all.size(), 11u);
    struct Expected {
        const char* what;
        QList<double> lengths;
    };
    const Expected expected[] = {
        { "by layer on layer 0: the insert's layer", { 2, 1 } },
        { "the same at its own scale", { 4, 2 } },
        { "by block at its own scale: the insert's", { 12, 6 } },
        { "by layer on a layer of its own: that layer's", { 3, 1 } },
        { "a polyline by layer", { 2, 1 } },
        // The second insert lies on a layer of the solid line, and is by layer itself.
        { "by layer on layer 0: a solid line", {} },
        { "the same at its own scale", {} },
        { "by block of an insert by layer", {} },
        { "by layer on a layer of its own", { 3, 1 } },
        { "a polyline on layer 0", {} },
        // A nested insert by layer on layer 0 gives the line type of the layer it lands on.
        { "by block in a nested insert by layer: its layer's, not the outer insert's", {} },
    };
    for (size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(dashes(*all[i]), expected[i].lengths) << expected[i].what;

    // In the drawing, every kind by layer takes its layer's line type: arcs and polylines too,
    // their bulged segments with their straight ones.
    const vk::Ref<WDessin> drawing = readIntoNewDrawing(made(QStringLiteral("drawing-line-types.dxf"),
        QStringLiteral(
            "doc = ezdxf.new('R2010')\n"
            "doc.linetypes.add('SHORT', pattern=[3, 2, -1])\n"
            "doc.layers.add('Short', linetype='SHORT')\n"
            "msp = doc.modelspace()\n"
            "a = {'layer': 'Short'}\n"
            "msp.add_line((0, 0), (100, 0), dxfattribs=a)\n"
            "msp.add_arc((0, 0), 10, 0, 90, dxfattribs=a)\n"
            "msp.add_circle((0, 0), 10, dxfattribs=a)\n"
            "msp.add_ellipse((0, 0), (10, 0), 0.5, dxfattribs=a)\n"
            "msp.add_lwpolyline([(0, 0, 0, 0, 0.5), (10, 0), (20, 5)], format='xyseb', dxfattribs=a)\n"
            "msp.add_polyline2d([(0, 0, 0, 0, 0.5), (10, 0), (20, 5)], format='xyseb', dxfattribs=a)\n"
            "doc.saveas(sys.argv[1])\n")));
    ASSERT_EQ(drawing->Dim_Liste, 8);
    for (int64_t i = 1; i <= drawing->Dim_Liste; ++i)
        EXPECT_EQ(dashes(*drawing->Liste_Objet(i)), (QList<double> { 2, 1 }))
            << drawing->Liste_Objet(i)->Return_Name().toStdString();
    Module1::Dernier_Dessin = vk::Ref<WDessin>();
}

// A block's objects go on the insert's layer, but those of a layer of their own that is off,
// frozen or not printed: they stay on it, hidden or left out of print as the file has them (a
// dimension's definition points on Defpoints among them), and the user can show them again.
TEST_F(DxfOtherWriters, ABlocksObjectsOfAHiddenLayerStayOnIt)
{
    read(made(QStringLiteral("hidden-in-block.dxf"),
        QStringLiteral("doc = ezdxf.new('R2010')\n"
                       "doc.layers.add('Off').off()\n"
                       "doc.layers.add('Frozen').freeze()\n"
                       "doc.layers.add('NoPlot').dxf.plot = 0\n"
                       "doc.layers.add('Shown')\n"
                       "doc.layers.add('Walls')\n"
                       "b = doc.blocks.new('B')\n"
                       "for i, name in enumerate(['0', 'Off', 'Frozen', 'NoPlot', 'Shown']):\n"
                       "    b.add_line((0, i), (10, i), dxfattribs={'layer': name})\n"
                       "doc.modelspace().add_blockref('B', (0, 0), dxfattribs={'layer': 'Walls'})\n"
                       "doc.saveas(sys.argv[1])\n")));
    std::map<double, QString> layerByLine;
    for (const auto& o : objects())
        layerByLine[-o->LPointsY(0)] = layerOf(*o);
    const std::map<double, QString> expected { { 0, "Walls" }, { 1, "Off" }, { 2, "Frozen" }, { 3, "NoPlot" },
        { 4, "Walls" } };
    EXPECT_EQ(layerByLine, expected);
}

// A text that names no style is of the style STANDARD: it comes in in that style's font, and in
// the same font in a block as in the drawing: TEXT, ATTRIB and MTEXT. A STANDARD of a shape font
// gives its name (drawn in Helvetica); none at all, Helvetica.
TEST_F(DxfOtherWriters, ATextWithoutAStyleHasTheFontOfTheStandardStyle)
{
    const struct {
        const char* standard; // the STANDARD style's font file
        bool listed; // false: the style is renamed in the file, which then lists no STANDARD
        const char* font;
    } cases[] = { { "txt", true, "txt.shx" }, { "DejaVuSans.ttf", true, "DejaVu Sans" },
        { "DejaVuSans.ttf", false, "Helvetica" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.standard);
        SCOPED_TRACE(c.listed);
        const vk::Ref<WDessin> drawing = readIntoNewDrawing(made(QStringLiteral("block-fonts.dxf"),
            QStringLiteral("doc = ezdxf.new('R2010')\n"
                           "doc.styles.get('Standard').dxf.font = '%1'\n"
                           "b = doc.blocks.new('B')\n"
                           "b.add_text('in a block', dxfattribs={'height': 5})\n"
                           "b.add_mtext('mtext in a block', dxfattribs={'char_height': 5})\n"
                           "b.add_line((0, 0), (1, 0))\n"
                           "msp = doc.modelspace()\n"
                           "msp.add_text('in the drawing', dxfattribs={'height': 5})\n"
                           "msp.add_mtext('mtext in the drawing', dxfattribs={'char_height': 5})\n"
                           "msp.add_blockref('B', (50, 50)).add_attrib('TAG', 'attribute', (50, 40))\n"
                           "doc.saveas(sys.argv[1])\n"
                           // ezdxf names the standard style; other writers leave group 7 out
                           "data = open(sys.argv[1]).read().replace('\\n  7\\nStandard\\n', '\\n')\n"
                           "if not %2:\n"
                           "    data = data.replace('\\n  2\\nStandard\\n', '\\n  2\\nOther\\n')\n"
                           "open(sys.argv[1], 'w').write(data)\n")
                .arg(
                    QLatin1String(c.standard), c.listed ? QStringLiteral("True") : QStringLiteral("False"))));
        const QStringList fonts = textFonts(drawing);
        EXPECT_EQ(fonts.join(u',').toStdString(),
            QStringLiteral(
                "attribute=%1,in a block=%1,in the drawing=%1,mtext in a block=%1,mtext in the drawing=%1")
                .arg(QLatin1String(c.font))
                .toStdString());
    }
}

// A text's style (group 7) names the font file it is drawn in, in the STYLE table: the text comes
// in in the family of that file, in the drawing and in blocks, or keeps the name of a shape font's
// file. A style named after a family installed here keeps its name; one the table does not list is
// taken as the font's name.
TEST_F(DxfOtherWriters, TextsComeInInTheFamilyOfTheirStylesFontFile)
{
    for (const char* version : { "R12", "R2010" }) {
        SCOPED_TRACE(version);
        const QString script = QStringLiteral(
            "doc = ezdxf.new('%1')\n"
            "doc.styles.new('WIDE', dxfattribs={'font': 'arial.ttf', 'width': 2})\n"
            "doc.styles.new('PLAIN', dxfattribs={'font': 'C:\\\\Windows\\\\Fonts\\\\DejaVuSans.ttf'})\n"
            "doc.styles.new('LIGHT', dxfattribs={'font': 'OpenSans-Light.ttf'})\n"
            "doc.styles.new('SHAPE', dxfattribs={'font': 'romans.shx'})\n"
            "doc.styles.new('DejaVu Serif', dxfattribs={'font': 'arial.ttf'})\n"
            "if doc.dxfversion > 'AC1009':\n"
            "    doc.styles.new('NAMED', dxfattribs={'font': 'lsans.ttf'})"
            ".set_extended_font_data('Liberation Sans')\n"
            "b = doc.blocks.new('B')\n"
            "b.add_text('block wide', dxfattribs={'style': 'WIDE'})\n"
            "b.add_text('block shape', dxfattribs={'style': 'SHAPE'})\n"
            "if doc.dxfversion > 'AC1009':\n"
            "    b.add_mtext('block mtext', dxfattribs={'style': 'PLAIN'})\n"
            "msp = doc.modelspace()\n"
            "msp.add_blockref('B', (50, 50))\n"
            "for style in ('WIDE', 'PLAIN', 'LIGHT', 'SHAPE', 'Standard', 'DejaVu Serif', 'Missing'):\n"
            "    msp.add_text(style, dxfattribs={'style': style, 'height': 5})\n"
            "if doc.dxfversion > 'AC1009':\n"
            "    msp.add_text('NAMED', dxfattribs={'style': 'NAMED'})\n"
            "    msp.add_mtext('mtext', dxfattribs={'style': 'WIDE'})\n"
            "doc.saveas(sys.argv[1])\n")
                                   .arg(QLatin1String(version));
        const vk::Ref<WDessin> drawing = readIntoNewDrawing(made(QStringLiteral("styles.dxf"), script));
        const QStringList fonts = textFonts(drawing);
        QStringList expected { "block shape=romans.shx", "block wide=Arial", "DejaVu Serif=DejaVu Serif",
            "LIGHT=OpenSans", "Missing=Missing", "PLAIN=DejaVu Sans", "SHAPE=romans.shx", "Standard=txt.shx",
            "WIDE=Arial" };
        if (QLatin1String(version) != QLatin1String("R12"))
            expected << "block mtext=DejaVu Sans"
                     << "mtext=Arial"
                     << "NAMED=Liberation Sans";
        expected.sort();
        EXPECT_EQ(fonts.join(u',').toStdString(), expected.join(u',').toStdString());
    }
}

// A TRACE is written as a SOLID is, and comes in as the same filled quadrilateral, in the drawing
// and in a block.
TEST_F(DxfOtherWriters, TracesComeInAsTheSolidsTheyAreWrittenAs)
{
    const QString path = made(QStringLiteral("trace.dxf"),
        QStringLiteral("doc = ezdxf.new('R12')\n"
                       "b = doc.blocks.new('B')\n"
                       "msp = doc.modelspace()\n"
                       "for m in (b, msp):\n"
                       "    m.add_solid([(0, 0), (10, 0), (0, 2), (10, 2)], dxfattribs={'color': 3})\n"
                       "    m.add_trace([(0, 0), (10, 0), (0, 2), (10, 2)], dxfattribs={'color': 3})\n"
                       "msp.add_blockref('B', (20, 0))\n"
                       "doc.saveas(sys.argv[1])\n"));
    read(path);
    const auto all = objects();
    ASSERT_EQ(all.size(), 4u) << "two in the drawing, two placed by the insert";
    const auto outline = [](Objet_Dessin& o) {
        QStringList points;
        for (int64_t k = 0; k <= o.LPointsX.LastIndex(); ++k)
            points.append(QStringLiteral("%1 %2").arg(o.LPointsX(k)).arg(o.LPointsY(k)));
        return QStringLiteral("%1 %2 %3 [%4]")
            .arg(o.Return_Name())
            .arg(o.CLine)
            .arg(o.isRempli)
            .arg(points.join(u','));
    };
    std::vector<QString> seen;
    for (const auto& o : all)
        seen.push_back(outline(*o));
    // The solid and the trace beside it, each pair read by the same reader.
    EXPECT_EQ(seen[0].toStdString(), seen[1].toStdString());
    EXPECT_EQ(seen[2].toStdString(), seen[3].toStdString());
    EXPECT_TRUE(all[1]->isRempli);
    EXPECT_EQ(all[1]->CLine, 3);
}

// A block inserted in another block on a layer of its own puts its objects of layer 0 on that
// layer, in its colour, lineweight and line type; its own lineweight is the one of its objects
// drawn by block. On layer 0 it takes the layer of the insert that places the enclosing block.
TEST_F(DxfOtherWriters, ANestedInsertGivesItsObjectsItsOwnLayerAndLineweight)
{
    read(made(QStringLiteral("nested-layers.dxf"),
        QStringLiteral("doc = ezdxf.new('R2010', setup=True)\n"
                       "doc.layers.add('Outer', color=1, lineweight=50)\n"
                       "doc.layers.add('Inner', color=3, lineweight=35, linetype='DASHED')\n"
                       "c = doc.blocks.new('C')\n"
                       "c.add_line((0, 0), (1, 0), dxfattribs={'layer': '0'})\n"
                       "c.add_line((0, 0), (2, 0), dxfattribs={'layer': '0', 'lineweight': -2,"
                       " 'linetype': 'BYBLOCK'})\n"
                       "b = doc.blocks.new('B')\n"
                       "b.add_blockref('C', (0, 0), dxfattribs={'layer': 'Inner'})\n"
                       "b.add_blockref('C', (0, 5), dxfattribs={'layer': '0', 'lineweight': 100})\n"
                       "msp = doc.modelspace()\n"
                       "msp.add_blockref('B', (0, 0), dxfattribs={'layer': 'Outer', 'lineweight': 25})\n"
                       "doc.saveas(sys.argv[1])\n")));
    const auto all = objects();
    ASSERT_EQ(all.size(), 4u);
    struct Expected {
        const char* what;
        const char* layer;
        int64_t colour;
        double width;
        bool dashed;
    };
    const Expected expected[] = {
        { "by layer, the nested insert on a layer of its own", "Inner", 3, DXF_LineWeight_Width(35), false },
        { "by block: the nested insert's, by its layer", "Inner", 3, DXF_LineWeight_Width(35), true },
        { "by layer, the nested insert on layer 0", "Outer", 1, DXF_LineWeight_Width(50), false },
        { "by block: the nested insert's own lineweight", "Outer", 1, DXF_LineWeight_Width(100), false },
    };
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(expected[i].what);
        EXPECT_EQ(layerOf(*all[i]).toStdString(), expected[i].layer);
        EXPECT_EQ(all[i]->CLine, expected[i].colour);
        EXPECT_DOUBLE_EQ(all[i]->Ep_Trait, expected[i].width);
        if (i != 0 && i != 2) {
            EXPECT_EQ(all[i]->isPointille, expected[i].dashed);
        }
    }
}

// White as a true colour is colour 7, the foreground colour: drawn black on the white page, on
// screen, in PDF and in print, wherever a producer writes it (a layer's, an entity's own, beside
// a palette number, an insert's, a fill's, a text's), and kept, so that the export sends it back
// as it came. A colour next to white stays the colour it is.

namespace {

// The colour an object or layer draws with, by the name of its red, green and blue.
std::string drawnAs(int64_t index, const QString& hex)
{
    return Module1::Couleur_Enregistree(index, hex, 100).toQColor().name().toStdString();
}

// The layer of that name.
const Layer& layerNamed(const WDessin& w, const QString& name)
{
    const auto found = std::find_if(
        w.Tab_Layers.begin(), w.Tab_Layers.end(), [&](const auto& l) { return l->NameLayer == name; });
    EXPECT_NE(found, w.Tab_Layers.end()) << name.toStdString();
    return **found;
}

// Every object of the drawing but those of `other`, which keep their own colour, draws black:
// as the display shows it, as its PDF page paints it (what printing draws too).
void expectDrawnAsColourSeven(WDessin& w, const QString& other = QString())
{
    const QString white = DXF_Page_Colour_Text();
    for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
        Objet_Dessin& o = *w.Liste_Objet(i);
        SCOPED_TRACE(o.Return_Name().toStdString() + " " + std::to_string(i));
        if (!other.isEmpty() && o.Rares().hexColorLine == other)
            continue;
        EXPECT_EQ(o.CLine, 7);
        EXPECT_EQ(drawnAs(o.CLine, o.Rares().hexColorLine), "#000000");
        EXPECT_EQ(Module1::Return_Color(o.CLine, o.Rares().hexColorLine, 100), Module1::Couleur_Noir);
        if (o.isRempli) {
            EXPECT_EQ(drawnAs(o.CFond, o.Rares().hexColorBack), "#000000");
        }
        const QByteArray page = vktest::PdfOfOnePage(
            600, 600, [&](vk::PdfKit& kit) { o.Dessine_inPDF(kit.PageGraphics(), kit, 0, 0, 1.0, true); });
        const vktest::PdfPageReading read = vktest::PdfReadBack(page).read(0);
        EXPECT_FALSE(read.paints.empty() && read.texts.empty());
        for (const vktest::PdfPaint& paint : read.paints) {
            const bool stroked = paint.op.contains('S') || paint.op.contains('s') || paint.op.contains('B');
            const bool filled = paint.op.contains('f') || paint.op.contains('F') || paint.op.contains('B');
            if (stroked) {
                vktest::expectPdfColour(paint.stroke, 0, 0, 0);
            }
            if (filled) {
                vktest::expectPdfColour(paint.fill, 0, 0, 0);
            }
        }
        for (const vktest::PdfText& text : read.texts)
            vktest::expectPdfColour(text.fill, 0, 0, 0);
    }
}

} // namespace

// As ezdxf writes them: a layer's true colour white, an entity's own (with no palette number, and
// beside red), a circle's, a text's, a fill's, and an insert's that its block's line takes by
// block. Near white stays the custom colour it is.
TEST_F(DxfOtherWriters, TrueWhiteEveryTrueWhiteOfAProducerDrawsAsColourSeven)
{
    const QString path = mFolder.filePath(QStringLiteral("white.dxf"));
    vktest::ezdxfRun(QStringLiteral("import sys, ezdxf\n"
                                    "doc = ezdxf.new('R2018')\n"
                                    "doc.layers.add('White').rgb = (255, 255, 255)\n"
                                    "white = {'true_color': 0xFFFFFF}\n"
                                    "msp = doc.modelspace()\n"
                                    "msp.add_line((0, 0), (10, 0), dxfattribs={'layer': 'White'})\n"
                                    "msp.add_line((0, 0), (20, 0)).rgb = (255, 255, 255)\n"
                                    "msp.add_line((0, 0), (30, 0), dxfattribs={'color': 1, 'true_color': 0xFFFFFF})\n"
                                    "msp.add_circle((0, 0), 5, dxfattribs=white)\n"
                                    "msp.add_text('T', height=5, dxfattribs=white)\n"
                                    "msp.add_mtext('M', dxfattribs={'char_height': 5, 'true_color': 0xFFFFFF})\n"
                                    "h = msp.add_hatch(dxfattribs=white)\n"
                                    "h.paths.add_polyline_path([(0, 0), (5, 0), (5, 5)], is_closed=True)\n"
                                    "doc.blocks.new('B').add_line((0, 0), (40, 0), dxfattribs={'color': 0})\n"
                                    "msp.add_blockref('B', (0, 0), dxfattribs=white)\n"
                                    "msp.add_line((0, 0), (50, 0), dxfattribs={'true_color': 0xFEFEFE})\n"
                                    "doc.saveas(sys.argv[1])\n"),
        { path });
    const vk::Ref<WDessin> drawing = readIntoNewDrawing(path, true);
    ASSERT_EQ(drawing->Dim_Liste, 9);
    const QString nearWhite = DXF_True_Colour_Text(0xFEFEFE);
    expectDrawnAsColourSeven(*drawing, nearWhite);
    const Objet_Dessin& last = *drawing->Liste_Objet(drawing->Dim_Liste);
    EXPECT_EQ(last.CLine, -1);
    EXPECT_EQ(drawnAs(last.CLine, last.Rares().hexColorLine), "#fefefe");
    // The layer is colour 7 too, and keeps the value it was read from, as the lines do that gave
    // their own.
    const Layer& layer = layerNamed(*drawing, QStringLiteral("White"));
    EXPECT_EQ(layer.Couleur, 7);
    EXPECT_EQ(layer.hexCouleur, DXF_Page_Colour_Text());
    EXPECT_EQ(drawing->Liste_Objet(2)->Rares().hexColorLine, DXF_Page_Colour_Text());
}

// As a writer that stores colour 7 as true colour white writes a drawing: layer "0" of 62 7 and
// 420 16777215, its objects by layer or with the same two groups of their own. Sent out, the
// file says colour 7 alone (black on a white page, never its true white), the program's data
// keeps the white, and the drawing read back is as it was.
TEST_F(DxfOtherWriters, TrueWhiteColourSevenStoredAsTrueWhiteDrawsBlackAndGoesBackOut)
{
    const QString path = mFolder.filePath(QStringLiteral("seven.dxf"));
    QFile fixture(path);
    ASSERT_TRUE(fixture.open(QIODevice::WriteOnly));
    fixture.write(
        "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n 70\n2\n"
        "  0\nLAYER\n  2\n0\n 70\n0\n 62\n7\n420\n16777215\n  6\nCONTINUOUS\n"
        "  0\nLAYER\n  2\nRed\n 70\n0\n 62\n1\n  6\nCONTINUOUS\n"
        "  0\nENDTAB\n  0\nENDSEC\n"
        "  0\nSECTION\n  2\nENTITIES\n"
        "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 11\n10\n 21\n0\n"
        "  0\nLINE\n  8\n0\n 62\n7\n420\n16777215\n 10\n0\n 20\n5\n 11\n10\n 21\n5\n"
        "  0\nLINE\n  8\nRed\n 62\n7\n420\n16777215\n 10\n0\n 20\n10\n 11\n10\n 21\n10\n"
        "  0\nCIRCLE\n  8\nRed\n 62\n7\n420\n16777215\n 10\n5\n 20\n5\n 40\n2\n"
        "  0\nENDSEC\n  0\nEOF\n");
    fixture.close();
    const vk::Ref<WDessin> drawing = readIntoNewDrawing(path, true);
    ASSERT_EQ(drawing->Dim_Liste, 4);
    expectDrawnAsColourSeven(*drawing);
    const Layer& zero = layerNamed(*drawing, QStringLiteral("0"));
    EXPECT_EQ(zero.Couleur, 7);
    EXPECT_EQ(zero.hexCouleur, DXF_Page_Colour_Text());

    const QString out = mFolder.filePath(QStringLiteral("seven-out.dxf"));
    ASSERT_TRUE(DXF_Write_File(*drawing, vk::FileRef(out))) << reported.join(QLatin1Char('\n')).toStdString();
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_FALSE(written.contains("\r\n420\r\n"));
    // Layer "0", and the two objects of colour 7 on the red layer, each with its white kept.
    EXPECT_EQ(written.count("1000\r\nCOLOUR\r\n1071\r\n16777215\r\n"), 3) << "the layer and two lines";
    const QString report = vktest::ezdxfRun(QStringLiteral("import sys, ezdxf\n"
                                                           "doc = ezdxf.readfile(sys.argv[1])\n"
                                                           "print('layer', doc.layers.get('0').color)\n"
                                                           "for e in doc.modelspace():\n"
                                                           "    print(e.dxftype(), e.dxf.color)\n"),
        { out });
    EXPECT_TRUE(report.contains(QStringLiteral("layer 7\n"))) << report.toStdString();
    EXPECT_EQ(report.count(QStringLiteral(" 7\n")), 3) << report.toStdString();
    const vk::Ref<WDessin> back = readIntoNewDrawing(out, true);
    ASSERT_EQ(back->Dim_Liste, 4);
    expectDrawnAsColourSeven(*back);
    for (int64_t i = 3; i <= 4; ++i)
        EXPECT_EQ(back->Liste_Objet(i)->Rares().hexColorLine, DXF_Page_Colour_Text()) << i;
    EXPECT_EQ(layerNamed(*back, QStringLiteral("0")).hexCouleur, DXF_Page_Colour_Text());
}
