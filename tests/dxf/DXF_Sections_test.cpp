#include "DxfImportFixture.h"
#include "support/EzdxfReport.h"
#include "support/LineEndVariants.h"

#include "dxf/import/sections/DXF_GroupPair.h"
#include "model/object/Objet_Dessin.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace DXF_Module;
using vktest::dxf;

namespace {

class DxfSections : public vktest::DxfImportTest { };

// A file of the tables and sections the walk reads, and one it passes over, in the order given.
QByteArray tablesFile(const char* sectionCase)
{
    QByteArray text = dxf({ "999", "made by a test", "0", "SECTION", "2", sectionCase, "9", "$UCSXDIR", "10",
        "0", "20", "1", "0", "ENDSEC" });
    text += dxf({ "0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "STYLE", "0", "STYLE", "2", "Standard",
        "0", "ENDTAB", "0", "TABLE", "2", "LAYER", "0", "LAYER", "2", "WALLS", "0", "ENDTAB", "0", "TABLE",
        "2", "LTYPE", "0", "LTYPE", "2", "DASHED", "73", "2", "49", "1", "49", "-0.5", "0", "ENDTAB", "0",
        "ENDSEC" });
    text += dxf({ "0", "SECTION", "2", "ENTITIES", "0", "LINE", "8", "WALLS", "10", "1", "0", "3DFACE", "0",
        "ENDSEC", "0", "EOF" });
    return text;
}

} // namespace

TEST_F(DxfSections, TheWalkReadsEachTableWhereItComesInAnyLetterCase)
{
    const double pi = 3.141592653589793;
    for (const char* header : { "HEADER", "header" }) {
        DXF_UCSAngle = 0;
        QByteArray text = tablesFile(header);
        if (QByteArray(header) == "header")
            text = text.replace("LAYER", "layer").replace("ENDSEC", "endsec").replace("\r\n", "\n");
        readFile(text);
        EXPECT_EQ(DXF_UCSAngle, pi / 2) << header;
        EXPECT_EQ(layerNames(), QStringList { "WALLS" }) << header;
        EXPECT_EQ(DXF_NbLayers, 0);
        EXPECT_EQ(DXF_NbLTypes, 0);
        EXPECT_EQ(DXF_LTypeNames.Count(), 1);
        ASSERT_TRUE(DXFReading::Existe()) << "the finishing step closes the window";
        EXPECT_EQ(DXFReading::Instance().Label4.text(), QStringLiteral("read.dxf"));
        EXPECT_EQ(DXFReading::Instance().Label2.text(), QStringLiteral("End of file"));
        EXPECT_FALSE(Fl_DXF_Cancelled);
    }
}

TEST_F(DxfSections, EachFileStartsWithoutTheTablesOfTheOneBefore)
{
    readFile(tablesFile("HEADER"));
    ASSERT_EQ(DXF_LTypeNames.Count(), 1);
    // Only an ENTITIES section: no UCS angle, no line types, the search of layers bound to layer 0.
    readFile(dxf({ "0", "SECTION", "2", "ENTITIES", "0", "ENDSEC" }));
    EXPECT_EQ(DXF_UCSAngle, 0.0);
    EXPECT_EQ(DXF_LTypeNames.Count(), 0);
    EXPECT_EQ(DXF_NbLTypes, -1);
    EXPECT_EQ(DXF_NbLayers, 0);
}

// A section starts only at (0, SECTION) and its name, a table only at (0, TABLE) and its name: the
// same words anywhere else are data. An object of the OBJECTS section holding "Layer" once made the
// layer reader swallow the end of the file.
TEST_F(DxfSections, SectionAndTableNamesCountOnlyWhereTheFileStructurePutsThem)
{
    const QByteArray text
        = dxf({ "0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "STYLE", "0", "STYLE", "2", "LAYER", "0",
              "ENDTAB", "0", "TABLE", "2", "LAYER", "0", "LAYER", "2", "Layer", "62", "5", "0", "LAYER", "2",
              "ENDTAB", "62", "4", "0", "ENDTAB", "0", "ENDSEC" })
        + dxf({ "0", "SECTION", "2", "ENTITIES", "0", "TEXT", "8", "Layer", "1", "ENDSEC", "10", "1", "20",
            "1", "40", "1", "0", "LINE", "8", "ENDTAB", "10", "0", "20", "0", "11", "1", "21", "1", "0",
            "ENDSEC" })
        + dxf({ "0", "SECTION", "2", "OBJECTS", "0", "XRECORD", "1", "Layer", "2", "HEADER", "0", "DATATABLE",
            "1", "LAYER", "2", "ENTITIES", "0", "ENDSEC", "0", "EOF" });
    readFile(text);
    EXPECT_EQ(layerNames(), (QStringList { "Layer", "ENDTAB" })) << "a layer may bear any name";
    EXPECT_EQ(target().Tab_Layers(0)->Couleur, 5) << "the entry's groups after its name are read";
    EXPECT_EQ(target().Tab_Layers(1)->Couleur, 4);
    EXPECT_EQ(target().Dim_Liste, 2) << "a text reading ENDSEC does not end the section";
    EXPECT_EQ(DXF_Take_Problems(), QStringList()) << "the file was read whole";
}

TEST_F(DxfSections, TheEntitiesEndAtACodeZeroEndOfSectionOrAtTheEndOfTheFile)
{
    target();
    struct Case {
        QByteArray text;
        const char* current;
        bool atEnd;
    };
    const Case cases[] = {
        { dxf({ "0", "ENDSEC", "0", "LINE" }), "ENDSEC", false }, // empty section
        { dxf({ "0", "3DFACE", "5", "ENDSEC", "0", "ENDSEC", "0", "LINE" }), "ENDSEC",
            false }, // a handle inside a skipped entity
        { dxf({ "0", "LINE", "8", "0", "0", "ENDBLK", "0", "LINE" }), "ENDBLK", false },
        { dxf({ "0", "LINE", "8", "0", "10" }), "", true }, // the file ends inside an entity
        { dxf({ "0", "ENDSEC ", "0", "ENDSEC", "0", "EOF" }), "ENDSEC",
            false }, // a blank after it: no end yet
    };
    for (const Case& c : cases) {
        DXF_Stream stream { c.text };
        Read_DXF_Entities(stream);
        EXPECT_TRUE(DXF_Value.is(QString::fromLatin1(c.current))) << c.text.constData();
        EXPECT_EQ(stream.EndOfFile(), c.atEnd) << c.text.constData();
    }
}

TEST_F(DxfSections, EscapeStopsTheReading)
{
    QByteArray text = dxf({ "0", "SECTION", "2", "ENTITIES" });
    for (int i = 0; i < 2000; ++i)
        text += dxf({ "0", "LINE", "8", "0", "10", "1", "20", "2" });
    text += dxf({ "0", "ENDSEC", "0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LAYER", "0", "LAYER", "2",
        "LATE", "0", "ENDTAB", "0", "ENDSEC" });
    target();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::postEvent(&target(), press.clone());
    // The cancel test looks at the events at most every 50 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    readFile(text);
    EXPECT_TRUE(Fl_DXF_Cancelled);
    EXPECT_FALSE(layerNames().contains(QStringLiteral("LATE"))) << "nothing after the Escape is read";
}

// A file cut short is read as far as it goes, and the import's message says that objects are
// missing; a whole file, or one whose reading was stopped, says nothing of the kind.
TEST_F(DxfSections, AFileCutShortIsReadAsFarAsItGoesAndSaysSo)
{
    const QByteArray whole = tablesFile("HEADER");
    const QStringList missing { QStringLiteral("The file ends early: some objects are missing.") };
    const struct {
        const char* name;
        QByteArray text;
        QStringList problems;
    } cases[] = {
        { "whole", whole, { QStringLiteral("Not read: 1 3DFACE") } },
        { "a blank line after the end", whole + "\r\n", { QStringLiteral("Not read: 1 3DFACE") } },
        { "inside an entity", whole.left(whole.indexOf("3DFACE")), missing },
        { "before the end marker", whole.left(whole.lastIndexOf("EOF")),
            { QStringLiteral("Not read: 1 3DFACE"), missing.first() } },
        { "inside the tables", whole.left(whole.indexOf("DASHED")), missing },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        readFile(c.text);
        EXPECT_EQ(DXF_Take_Problems(), c.problems);
        EXPECT_EQ(layerNames(), QStringList { "WALLS" }) << "what came before the cut is read";
    }
}

// A drawing of ezdxf's with entities of kinds no reader takes: in model space (an ATTDEF among
// them), in paper space (after which a line is read), and in a block beside an ATTDEF; a
// polyline's vertices and an insert's attribute end with SEQEND. What is not read is counted by
// kind for the spaces being imported and for the blocks; the parts of other entities and a
// block's ATTDEF are not entities of their own, and what the option leaves out of its space is
// not "not read".
TEST_F(DxfSections, EntitiesOfKindsNoReaderTakesAreCountedWhereTheyAreImported)
{
    if (!vktest::ezdxfAvailable())
        GTEST_SKIP() << "ezdxf is not installed";
    const QString path = mFolder.filePath(QStringLiteral("unread.dxf"));
    const QString made = vktest::ezdxfRun(
        QStringLiteral("import sys, ezdxf\n"
                       "from ezdxf.math import Vec2\n"
                       "from ezdxf.render import mleader\n"
                       "doc = ezdxf.new('R2018')\n"
                       "msp = doc.modelspace()\n"
                       "msp.add_line((0, 0), (1, 0))\n"
                       "for x in (0, 10):\n"
                       "    ml = msp.add_multileader_mtext('Standard')\n"
                       "    ml.set_content('note')\n"
                       "    ml.add_leader_line(mleader.ConnectionSide.left, [Vec2(x - 5, -5)])\n"
                       "    ml.build(insert=Vec2(x, 0))\n"
                       "for i in range(3):\n"
                       "    msp.add_3dface([(0, 0, 0), (1, 0, 0), (1, 1, 0)])\n"
                       "msp.add_trace([(0, 0), (1, 0), (1, 1), (0, 1)])\n"
                       "msp.add_ray((0, 0), (1, 0))\n"
                       "msp.add_xline((0, 0), (0, 1))\n"
                       "msp.add_mline([(0, 0), (5, 0), (5, 5)])\n"
                       "msp.add_wipeout([(0, 0), (2, 0), (2, 2)])\n"
                       "picture = doc.add_image_def(filename='pic.png', size_in_pixel=(10, 10))\n"
                       "msp.add_image(picture, insert=(0, 0), size_in_units=(1, 1))\n"
                       "msp.add_polyline2d([(0, 0), (1, 1), (2, 0)])\n"
                       "msp.add_attdef('TAG-1', (0, 0))\n"
                       "tag = doc.blocks.new('TAG')\n"
                       "tag.add_attdef('NO', (0, 0))\n"
                       "tag.add_line((0, 0), (1, 1))\n"
                       "tag.add_3dface([(0, 0, 0), (1, 0, 0), (1, 1, 0)])\n"
                       "tag.add_mesh()\n"
                       "msp.add_blockref('TAG', (3, 3)).add_attrib('NO', '12', (3, 3))\n"
                       "paper = doc.layout('Layout1')\n"
                       "paper.add_ray((0, 0), (1, 0))\n"
                       "paper.add_ray((0, 0), (0, 1))\n"
                       "paper.add_line((0, 0), (1, 1))\n"
                       "doc.saveas(sys.argv[1])\n"),
        { path });
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << made.toStdString();
    const QByteArray text = file.readAll();

    const struct {
        bool model, paper;
        const char* notRead;
        int64_t objects; // of the spaces read
    } cases[] = {
        { true, false,
            "Not read: 4 3DFACE, 1 MESH, 2 MULTILEADER, 1 RAY, 1 XLINE, 1 MLINE, 1 WIPEOUT, 1 IMAGE, 1 ATTDEF",
            -1 },
        { true, true,
            "Not read: 4 3DFACE, 1 MESH, 2 MULTILEADER, 3 RAY, 1 XLINE, 1 MLINE, 1 WIPEOUT, 1 IMAGE, 1 ATTDEF",
            -1 },
        { false, true, "Not read: 1 3DFACE, 1 MESH, 2 RAY", 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notRead);
        Fl_DXF_ModelSpace = c.model;
        Fl_DXF_PaperSpace = c.paper;
        const int64_t before = target().Dim_Liste;
        readFile(text);
        EXPECT_EQ(DXF_Take_Problems(), QStringList { QString::fromLatin1(c.notRead) });
        if (c.objects >= 0) {
            EXPECT_EQ(target().Dim_Liste - before, c.objects) << "the line after the rays is read";
        }
    }
}

// A file's lines end in LF, CR LF, a lone CR (old Mac files) or CRs before an LF (a CR LF file
// converted once more), blank lines may come before its first group: each reads as the same line,
// and nothing is said to be missing. The file is read from its path, in chunks, and from memory.
TEST_F(DxfSections, EveryLineEndAndTheBlankLinesBeforeTheFirstGroupReadTheSameObjects)
{
    const QByteArray lf = "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n10.0\n"
                          " 21\n10.0\n 31\n0.0\n  0\nENDSEC\n  0\nEOF\n";
    ASSERT_EQ(QByteArray(lf).replace("\n", "\r").size(), 103);
    auto cases = vktest::LineEndVariants(lf);
    const QByteArray crcrlf = QByteArray(lf).replace("\n", "\r\r\n");
    cases.insert(cases.end(),
        { { "two blank lines", "\r\n\r\n" + QByteArray(lf).replace("\n", "\r\n") },
            { "byte-order mark, blank line and lone CR", "\xEF\xBB\xBF\r" + QByteArray(lf).replace("\n", "\r") },
            // Longer than a chunk of the reading: the run of CRs falls across chunks.
            { "CR CR LF over many chunks",
                QByteArray(crcrlf).replace("  0\r\r\nENDSEC",
                    QByteArray(QByteArray("999\r\r\nfill\r\r\n").repeated(20000) + "  0\r\r\nENDSEC")) } });
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        const vk::Ref<WDessin> drawing = readIntoOwnDrawing(write(QStringLiteral("lines.dxf"), text));
        EXPECT_EQ(DXF_Take_Problems(), QStringList());
        ASSERT_EQ(drawing->Dim_Liste, 1);
        const Objet_Dessin& line = *drawing->Liste_Objet(1);
        EXPECT_NEAR(line.LPointsX(1) - line.LPointsX(0), 10, 1e-9);
        EXPECT_NEAR(line.LPointsY(0) - line.LPointsY(1), 10, 1e-9);

        DXF_Stream stream(text);
        QStringList names;
        while (!stream.EndOfFile()) {
            Read_DXF_Pair(stream);
            if (DXF_Code.toInt() == 0)
                names.append(DXF_Value.text());
        }
        EXPECT_EQ(names, QStringList({ "SECTION", "LINE", "ENDSEC", "EOF" }));
    }
}
