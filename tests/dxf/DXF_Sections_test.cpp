#include "DxfImportFixture.h"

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
    EXPECT_EQ(layerNames(), (QStringList { "ENDTAB", "Layer" })) << "a layer may bear any name";
    EXPECT_EQ(target().Tab_Layers(1)->Couleur, 5) << "the entry's groups after its name are read";
    EXPECT_EQ(target().Tab_Layers(0)->Couleur, 4);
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
        { "whole", whole, {} },
        { "a blank line after the end", whole + "\r\n", {} },
        { "inside an entity", whole.left(whole.indexOf("3DFACE")), missing },
        { "before the end marker", whole.left(whole.lastIndexOf("EOF")), missing },
        { "inside the tables", whole.left(whole.indexOf("DASHED")), missing },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        readFile(c.text);
        EXPECT_EQ(DXF_Take_Problems(), c.problems);
        EXPECT_EQ(layerNames(), QStringList { "WALLS" }) << "what came before the cut is read";
    }
}
