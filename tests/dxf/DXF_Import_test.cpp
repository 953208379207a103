#include "DxfImportFixture.h"
#include "support/LineEndVariants.h"

#include "app/Vorkanda.h"
#include "app/menus/Vorkanda_MenuBar.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "drawing/render/GraphicRuler.h"
#include "drawing/render/RulerCanvas.h"
#include "model/arcs/Objet_Arc.h"
#include "model/segments/Objet_Line.h"
#include "palettes/layers/DialogLayers.h"
#include "palettes/layers/Layers_List.h"
#include "palettes/layers/LittleDialogLayers.h"
#include "platform/base/BlockPool.h"
#include "support/ModalLoopGuard.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <thread>

using namespace DXF_Module;
using vktest::dxf;

namespace {

class DxfImport : public vktest::DxfImportTest {
protected:
    ~DxfImport() override { App().Chemin_Convertisseur = mConverter; }

    // The answer of the options window: scale and unit, then OK.
    void answerOptions(
        const QString& scale = QStringLiteral("72"), const QString& unit = QStringLiteral("decimal inches"))
    {
        ui->answerWindow(QStringLiteral("DialogDXF"))
            .fill(QStringLiteral("EditField1"), scale)
            .fill(QStringLiteral("PopupMenu1"), unit)
            .press(QStringLiteral("PushButton1"));
    }

    // Opens the file as File > Open does; the new drawing, or null when none was made.
    WDessin* open(const QString& path)
    {
        const vk::Ref<WDessin> before = Module1::Dernier_Dessin;
        const int64_t listed = Module1::Nb_Fenetres_Dessin;
        Do_Open_DWg_DXF_File(vk::FileRef(path), path.right(4));
        if (Module1::Nb_Fenetres_Dessin == listed)
            return nullptr;
        EXPECT_NE(Module1::Dernier_Dessin, before);
        mOpened = Module1::Dernier_Dessin;
        return mOpened.get();
    }

    // A plan of three layers and a line on WALLS.
    static QByteArray plan()
    {
        return dxf({ "0", "SECTION", "2", "HEADER", "9", "$ACADVER", "1", "AC1015", "0", "ENDSEC", "0",
            "SECTION", "2", "TABLES", "0", "TABLE", "2", "LAYER", "0", "LAYER", "2", "0", "62", "7", "0",
            "LAYER", "2", "WALLS", "62", "1", "0", "LAYER", "2", "DOORS", "62", "-7", "0", "ENDTAB", "0",
            "ENDSEC", "0", "SECTION", "2", "ENTITIES", "0", "LINE", "8", "WALLS", "10", "100", "20", "50",
            "11", "300", "21", "-20", "0", "ENDSEC", "0", "EOF" });
    }

    QStringList layersOf(const WDessin& drawing) const
    {
        QStringList names;
        for (int64_t i = 0; i <= drawing.Tab_Layers.LastIndex(); ++i)
            names.append(drawing.Tab_Layers(i)->NameLayer);
        return names;
    }

    vk::Ref<WDessin> mOpened;
    QString mConverter = App().Chemin_Convertisseur;
};

} // namespace

TEST_F(DxfImport, OptionsWindowShowsTheSizeOnPaper)
{
    struct Case {
        double minX, minY, maxX, maxY;
        const char* scale;
        int unit;
        const char* size;
    };
    const Case cases[] = {
        { 0, 0, 42000, 29700, "10", 2, "4.2x2.97" },
        { 0, 0, 100, 50, "1", 4, "2.54x1.27" },
        { 10, 20, 110, 70, "2", 3, "15.24x7.62" },
        { 0, 0, 100, 50, "5mm", 0, "20x10" }, // the number before the letters
        { 0, 0, 100, 50, "0", 0, "" }, // no scale yet, no size
        { 0, 0, 100, 50, "", 2, "" },
        { 1e20, 1e20, -1e20, -1e20, "1", 0, "" }, // extents never set: no size, not a negative one
        { 0, 50, 100, 40, "1", 0, "" },
        { 5, 5, 5, 5, "1", 0, "0x0" },
    };
    for (const Case& c : cases) {
        DXF_ExtMinX = c.minX;
        DXF_ExtMinY = c.minY;
        DXF_ExtMaxX = c.maxX;
        DXF_ExtMaxY = c.maxY;
        DialogDXF& window = DialogDXF::Instance();
        EXPECT_EQ(window.CheckBox2.text(), QStringLiteral("Read the hatches"));
        EXPECT_EQ(window.EditField1.text(), QStringLiteral("1"));
        EXPECT_EQ(window.EditField1.selectedText(), QStringLiteral("1"));
        EXPECT_EQ(window.PopupMenu1.currentText(), QStringLiteral("meters"));
        window.PopupMenu1.setCurrentIndex(c.unit);
        window.EditField1.setText(QString::fromLatin1(c.scale));
        EXPECT_EQ(window.Label5.text(), QString::fromLatin1(c.size)) << c.scale;
        window.Close();
    }
}

// A scale of 1 : 1e300 would bring every coordinate in as 0, one of 1e300 : 1 beyond any
// drawing's reach.
TEST_F(DxfImport, OptionsWindowTakesOnlyAScaleAboveZeroThatKeepsTheDrawing)
{
    const QString range = QStringLiteral("Enter a value from 0.000001 to 1000000000!");
    struct Case {
        const char* typed;
        QString message; // empty: taken
    };
    const Case cases[]
        = { { "0", QStringLiteral("Enter a value > 0!") }, { "-5", QStringLiteral("Enter a value > 0!") },
              { "", QStringLiteral("Enter a value > 0!") }, { "abc", QStringLiteral("Enter a value > 0!") },
              { "1e300", range }, { "1000000001", range }, { "0.0000009", range },
              { "1000000000", QString() }, { "0.000001", QString() }, { "0.5", QString() } };
    int64_t beeps = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        DialogDXF& window = DialogDXF::Instance();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
        window.EditField1.selectAll();
        QTest::keyClick(&window.EditField1, Qt::Key_Backspace);
        QTest::keyClicks(&window.EditField1, QString::fromLatin1(c.typed));
        QTest::keyClick(&window.EditField1, Qt::Key_Return);
        EXPECT_EQ(window.isVisible(), !c.message.isEmpty());
        if (!c.message.isEmpty()) {
            EXPECT_EQ(ui->beepCount(), ++beeps);
            EXPECT_EQ(messages().last(), c.message);
        }
        EXPECT_EQ(ui->beepCount(), beeps);
        window.Close();
    }
}

TEST_F(DxfImport, PreScanTakesTheExtentsAndTheAnswers)
{
    // $EXTMAX before $EXTMIN; the scan stops after the second point, before the broken $EXTMIN.
    const QString path = write(QStringLiteral("scan.dxf"),
        dxf({ "0", "SECTION", "2", "HEADER", "9", "$EXTMAX", "10", "1000", "20", "500", "30", "0", "9",
            "$EXTMIN", " 10", "-1000", " 20", "-500", "9", "$EXTMIN", "20", "7" }));
    target();
    DXF_File = vk::FileRef(path);
    ui->answerWindow(QStringLiteral("DialogDXF"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("50"))
        .fill(QStringLiteral("PopupMenu1"), QStringLiteral("millimeters"))
        .check(QStringLiteral("CheckBox6"))
        .check(QStringLiteral("CheckBox4"), false)
        .press(QStringLiteral("PushButton1"));
    ASSERT_TRUE(Pre_Read_DXF_File());
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(DXF_Scale, 50 / 2834.6456692913384 * 1000);
    EXPECT_EQ(DXF_LTScale, DXF_Scale);
    EXPECT_NEAR(1000 / DXF_Scale, 56.6929, 1e-4) << "a metre at 1:50 is 20 mm of paper";
    EXPECT_EQ(DXF_LayerScale, 50.0);
    EXPECT_EQ(target().w_Data_Prefs->echelle, 50.0);
    EXPECT_EQ(DXF_ExtMaxX, 1000 / DXF_Scale);
    EXPECT_EQ(DXF_ExtMinX, -1000 / DXF_Scale);
    EXPECT_EQ(DXF_ExtMaxY, -500 / DXF_Scale);
    EXPECT_EQ(DXF_ExtMinY, 500 / DXF_Scale);
    EXPECT_TRUE(Fl_DXF_InsideExtents);
    EXPECT_TRUE(Fl_DXF_Hatches);
    EXPECT_FALSE(Fl_DXF_DelEmptyLayers);
    EXPECT_FALSE(Fl_DXF_ReadXRefs) << "no external references for a DXF source";
    EXPECT_TRUE(Fl_DXF_ModelSpace);
    EXPECT_TRUE(Fl_DXF_PaperSpace);
    EXPECT_FALSE(DialogDXF::Existe());

    // The next import shows the space options as this one left them, the others afresh; a file
    // without extents has none, whatever the import before found: the span of its entities that
    // the size line shows is no page to remove objects against.
    DXF_File = vk::FileRef(write(QStringLiteral("none.dxf"),
        dxf({ "0", "SECTION", "2", "HEADER", "0", "ENDSEC", "0", "SECTION", "2", "ENTITIES", "0", "LINE",
            "10", "100", "20", "50", "11", "300", "21", "-20", "0", "ENDSEC", "0", "EOF" })));
    ui->answerWindow(QStringLiteral("DialogDXF")).press(QStringLiteral("PushButton1"));
    ASSERT_TRUE(Pre_Read_DXF_File());
    EXPECT_TRUE(Fl_DXF_PaperSpace);
    EXPECT_TRUE(Fl_DXF_DelEmptyLayers);
    EXPECT_EQ(DXF_Scale, 1 / 2834.6456692913384);
    EXPECT_EQ(DXF_ExtMinX, 0.0);
    EXPECT_EQ(DXF_ExtMaxX, 0.0);
    EXPECT_EQ(DXF_ExtMinY, 0.0);
    EXPECT_EQ(DXF_ExtMaxY, 0.0);

    // A file that cannot be read shows nothing.
    DXF_File = vk::FileRef(mFolder.filePath(QStringLiteral("missing.dxf")));
    EXPECT_FALSE(Pre_Read_DXF_File());
    EXPECT_EQ(ui->requests().size(), 2);
}

// The extents that the options window shows are read whatever the file's line ends and the blank
// lines before its first group.
TEST_F(DxfImport, PreScanReadsTheExtentsWhateverTheLineEnds)
{
    QByteArray lf = dxf({ "0", "SECTION", "2", "HEADER", "9", "$EXTMIN", "10", "-10", "20", "-5", "30", "0", "9",
        "$EXTMAX", "10", "300", "20", "200", "30", "0", "0", "ENDSEC", "0", "EOF" });
    lf.replace("\r\n", "\n");
    const auto cases = vktest::LineEndVariants(lf);
    target();
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        DXF_File = vk::FileRef(write(QStringLiteral("extents.dxf"), text));
        ui->answerWindow(QStringLiteral("DialogDXF")).press(QStringLiteral("PushButton1"));
        ASSERT_TRUE(Pre_Read_DXF_File());
        EXPECT_NEAR(DXF_ExtMaxX * DXF_Scale, 300, 1e-9);
        EXPECT_NEAR(DXF_ExtMinX * DXF_Scale, -10, 1e-9);
        EXPECT_NEAR(DXF_ExtMinY * DXF_Scale, 5, 1e-9);
    }
}

// The unit the header names ($INSUNITS, after the extents as writers place it) is the window's
// first choice: a plan in millimetres comes in at its size with the scale alone typed. A unit the
// menu does not offer, or none, leaves metres; the user may still choose another.
TEST_F(DxfImport, TheHeadersUnitIsTheOptionsWindowsFirstChoice)
{
    struct Case {
        const char* code;
        int row; // of the menu: metres, centimetres, millimetres, feet, inches
        const char* chosen = nullptr;
    };
    const Case cases[] = {
        { "1", 4 },
        { "2", 3 },
        { "4", 2 },
        { "5", 1 },
        { "6", 0 },
        { "0", 0 },
        { "10", 0 }, // yards
        { "4", 0, "meters" },
    };
    target();
    for (const Case& c : cases) {
        DXF_File = vk::FileRef(write(QStringLiteral("units.dxf"),
            dxf({ "0", "SECTION", "2", "HEADER", "9", "$EXTMIN", "10", "0", "20", "0", "9", "$EXTMAX", "10",
                "1000", "20", "500", "9", "$INSUNITS", "70", c.code, "0", "ENDSEC", "0", "EOF" })));
        vk::WindowScript& answer = ui->answerWindow(QStringLiteral("DialogDXF"));
        if (c.chosen)
            answer.fill(QStringLiteral("PopupMenu1"), QString::fromLatin1(c.chosen));
        answer.press(QStringLiteral("PushButton1"));
        ASSERT_TRUE(Pre_Read_DXF_File());
        EXPECT_EQ(DXF_Scale, DialogDXF::En_Unites(1 / Module1::Points_Par_Metre, c.row)) << c.code;
        EXPECT_EQ(DXF_ExtMaxX, 1000 / DXF_Scale) << c.code;
    }
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// The scale the program recorded in its file, on the view entry at the head of the tables, is the
// window's first choice; a record of another application, out of the range OK takes, not followed
// by its number, or anywhere but there is not, and the window proposes 1.
TEST_F(DxfImport, TheScaleTheProgramRecordedIsTheOptionsWindowsFirstChoice)
{
    const auto file = [](const QByteArray& viewport, const QByteArray& layer = {},
                          const QByteArray& line = {}) -> QByteArray {
        return dxf({ "0", "SECTION", "2", "HEADER", "9", "$EXTMIN", "10", "0", "20", "0", "9", "$EXTMAX",
                   "10", "10", "20", "5", "0", "ENDSEC", "0", "SECTION", "2", "TABLES", "0", "TABLE", "2",
                   "VPORT", "0", "VPORT", "2", "*Active", "70", "0" })
            + viewport
            + dxf({ "0", "ENDTAB", "0", "TABLE", "2", "LAYER", "0", "LAYER", "2", "0", "70", "0", "62", "7" })
            + layer + dxf({ "0", "ENDTAB", "0", "ENDSEC", "0", "SECTION", "2", "ENTITIES", "0", "LINE" })
            + line + dxf({ "10", "0", "20", "0", "11", "10", "21", "5", "0", "ENDSEC", "0", "EOF" });
    };
    const auto scale = [](const char* value) -> QByteArray {
        return dxf({ "1001", "VORKANDA", "1000", "SCALE", "1040", value });
    };
    const struct {
        const char* name;
        QByteArray contents;
        double proposed;
    } cases[] = {
        { "recorded", file(scale("50")), 50 },
        { "an enlargement", file(scale("0.25")), 0.25 },
        { "after other data of the program",
            file(dxf({ "1001", "VORKANDA", "1000", "WIDTH", "1040", "3" }) + scale("20")), 20 },
        { "the application in other letters",
            file(dxf({ "1001", "Vorkanda", "1000", "SCALE", "1040", "50" })), 50 },
        { "another application's", file(dxf({ "1001", "OTHER", "1000", "SCALE", "1040", "50" })), 1 },
        { "another application's after the program's",
            file(dxf({ "1001", "VORKANDA", "1001", "OTHER", "1000", "SCALE", "1040", "50" })), 1 },
        { "none", file(scale("0")), 1 },
        { "negative", file(scale("-50")), 1 },
        { "beyond the largest", file(scale("1e12")), 1 },
        { "no number", file(scale("fifty")), 1 },
        { "a whole number in place of the real",
            file(dxf({ "1001", "VORKANDA", "1000", "SCALE", "1070", "50" })), 1 },
        { "on a layer", file({}, scale("50")), 1 },
        { "on a layer of the first table",
            dxf({ "0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LAYER", "0", "LAYER", "2", "0" })
                + scale("50") + dxf({ "0", "ENDTAB", "0", "ENDSEC", "0", "EOF" }),
            1 },
        { "on an entity", file({}, {}, scale("50")), 1 },
    };
    target();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DXF_File = vk::FileRef(write(QStringLiteral("recorded.dxf"), c.contents));
        ui->answerWindow(QStringLiteral("DialogDXF")).press(QStringLiteral("PushButton1"));
        ASSERT_TRUE(Pre_Read_DXF_File());
        EXPECT_EQ(DXF_LayerScale, c.proposed);
        EXPECT_EQ(DXF_RecordedScale, c.proposed == 1 ? 0 : c.proposed);
        EXPECT_EQ(DXF_Scale, c.proposed / Module1::Points_Par_Metre);
    }
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// The options window's Cancel or Escape: the import opens no drawing and says nothing,
// and the scales, the options and the drawing the options were for are as they were.
TEST_F(DxfImport, CancelInTheOptionsWindowImportsNothing)
{
    const QString path = write(QStringLiteral("plan.dxf"), plan());
    const std::pair<const char*, std::function<void(vk::WindowScript&)>> ways[] = {
        { "Cancel", [](vk::WindowScript& w) { w.press(QStringLiteral("PushButton2")); } },
        { "Escape", [](vk::WindowScript& w) { w.key(Qt::Key_Escape); } },
    };
    for (const auto& [name, answer] : ways) {
        SCOPED_TRACE(name);
        DXF_File = vk::FileRef(path);
        DXF_Scale = 7;
        DXF_LayerScale = 3;
        Fl_DXF_PaperSpace = false;
        target().w_Data_Prefs->echelle = 3;
        vk::WindowScript& script = ui->answerWindow(QStringLiteral("DialogDXF"))
                                       .fill(QStringLiteral("EditField1"), QStringLiteral("20"));
        script.check(QStringLiteral("CheckBox6"));
        answer(script);
        EXPECT_FALSE(Pre_Read_DXF_File());
        EXPECT_TRUE(Fl_DXF_Cancelled);
        EXPECT_EQ(DXF_Scale, 7.0);
        EXPECT_EQ(DXF_LayerScale, 3.0);
        EXPECT_FALSE(Fl_DXF_PaperSpace);
        EXPECT_EQ(target().w_Data_Prefs->echelle, 3.0);
        EXPECT_FALSE(DialogDXF::Existe());

        ui->answerWindow(QStringLiteral("DialogDXF")).press(QStringLiteral("PushButton2"));
        EXPECT_EQ(open(path), nullptr);
        EXPECT_TRUE(messages().isEmpty());
        EXPECT_TRUE(reported.isEmpty());
        EXPECT_FALSE(Fl_DXF_Cancelled) << "the next reading reads";
    }
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// A hatch fills its shape solid at the drawing's zoom when even the wider gap between two lines of
// one of its families, drawn a pixel wide at the least, is narrower than a pixel; the closing
// message tells how many do, at the scale chosen, and the scale the file was drawn at.
TEST_F(DxfImport, TheClosingMessageTellsTheHatchesThatDrawSolid)
{
    const struct {
        const char* name;
        double space1, space2, space3, zoom, scale, width;
        bool solid;
    } cases[] = {
        { "five points at full size", 5, 0, 0, 1, 1, 0.25, false },
        { "zoomed out", 5, 0, 0, 0.3, 1, 0.25, true },
        { "a wider second spacing", 5, 10, 0, 0.3, 1, 0.25, false },
        { "a second family alone", 0, 0, 1.5, 1, 1, 0.25, true },
        { "its scale", 5, 0, 0, 1, 0.3, 0.25, true },
        { "wide lines", 5, 0, 0, 1, 1, 4.5, true },
        { "wide lines zoomed out", 5, 0, 0, 0.5, 1, 4.5, true },
        { "no lines", 0, 0, 0, 0.01, 1, 0.25, false },
    };
    WDessin& drawing = target();
    drawing.w_Data_Prefs->fl_zoom_lineWidth = true;
    drawing.Add_Rect(0, 0, 100, 100, 1, 7, 7, false, 100, 100);
    drawing.Add_Rect(0, 0, 100, 100, 1, 7, 7, false, 100, 100);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Objet_Dessin& hatched = *drawing.Liste_Objet(2);
        hatched.Affecte_Hatch(30, c.space1, c.space2, 120, c.space3, 0, c.width);
        hatched.Rares_Ecrits().textureScale = c.scale;
        drawing.Coef_Zoom = c.zoom;
        EXPECT_EQ(DXF_Solid_Hatches(drawing), c.solid ? 1 : 0);
    }

    DXF_LayerScale = 20;
    DXF_RecordedScale = 20;
    DXF_Closing_Message(0, 2);
    DXF_RecordedScale = 0.5;
    DXF_Closing_Message(0, 1);
    EXPECT_EQ(messages(),
        (QStringList { "2 hatches draw as solid fills at 1 / 20: their lines lie less than a pixel apart in "
                       "this view.",
            "1 hatch draws as a solid fill at 1 / 20: its lines lie less than a pixel apart in this view. "
            "The "
            "file was drawn at 1 / 0.5." }));
}

TEST_F(DxfImport, FinishingShiftsSizesAndLeavesTheProblemsToTheClosingMessage)
{
    WDessin& drawing = target();
    // Nothing read: a drawing of 5 by 5.
    End_Read_DXF_File();
    EXPECT_EQ(drawing.Largeur_Dessin_initiale, 5);
    EXPECT_EQ(drawing.Hauteur_Dessin_initiale, 5);

    drawing.Add_Line(100, -50, 300, 20, 1, 7, false, false, false, 100);
    drawing.Add_Arc(150, 0, 10, 20, 0, 90, 1, 7, 0, false, false, false, false, 100, 100);
    DXF_Note_Problem(QStringLiteral("An ARC with a coordinate that is no number was left out."));
    DXF_Note_Problem(QStringLiteral("An ARC with a coordinate that is no number was left out."));
    DXF_UCSAngle = std::nan("");
    End_Read_DXF_File();
    const Objet_Dessin& line = *drawing.Liste_Objet(1);
    EXPECT_EQ(line.LPointsX(0), 5.0);
    EXPECT_EQ(line.LPointsY(0), 5.0);
    EXPECT_EQ(line.LPointsX(1), 205.0);
    EXPECT_EQ(line.LPointsY(1), 75.0);
    EXPECT_EQ(DXF_MinX, 95.0);
    EXPECT_EQ(DXF_MinY, -55.0);
    EXPECT_EQ(drawing.Largeur_Dessin_initiale, 210);
    EXPECT_EQ(drawing.Hauteur_Dessin_initiale, 80);
    const Objet_Dessin& arc = *drawing.Liste_Objet(2);
    EXPECT_EQ(arc.LPointsX(0), 55.0) << "an arc moves by its centre";
    EXPECT_EQ(arc.LPointsX(1), 10.0);
    EXPECT_EQ(arc.LPointsY(2), 20.0);
    EXPECT_EQ(drawing.Tab_Layers(0)->first_object, 1);
    EXPECT_EQ(drawing.Tab_Layers(0)->nombre_object, 2);
    EXPECT_FALSE(DXFReading::Existe());
    EXPECT_TRUE(messages().isEmpty());
    DXF_Closing_Message(0);
    EXPECT_EQ(
        messages(), QStringList { "An ARC with a coordinate that is no number was left out. (2 times)" });
    DXF_Closing_Message(0);
    EXPECT_EQ(messages().size(), 1) << "nothing more to tell";
}

// The file's UCS turns the drawing about its middle: an object too far out to be turned within
// the range of numbers is left out and told, and the others turn as they would alone. Before, a
// text aligned on a point far out took every object past the range with it, and the drawing lay
// nowhere.
TEST_F(DxfImport, ObjectsTooFarOutToTurnAreLeftOutAndTheOthersTurn)
{
    readFile(dxf(
        { "0", "SECTION", "2", "HEADER", "9", "$UCSXDIR", "10", "1", "20", "1", "0", "ENDSEC", "0", "SECTION",
            "2", "ENTITIES", "0", "TEXT", "8", "0", "10", "5", "20", "5", "40", "3", "1", "Hello", "72", "1",
            "11", "5", "21", "1.7e214", "0", "LINE", "8", "0", "10", "0", "20", "0", "11", "1e200", "21", "0",
            // Far out only below, where the drawing's y (downwards) is greatest.
            "0", "LINE", "8", "0", "10", "0", "20", "0", "11", "0", "21", "-1e200", "0", "LINE", "8", "0",
            "10", "0", "20", "0", "11", "10", "21", "0", "0", "ENDSEC", "0", "EOF" }));
    End_Read_DXF_File();
    const WDessin& drawing = target();
    ASSERT_EQ(drawing.Dim_Liste, 1);
    Objet_Dessin& line = *drawing.Liste_Objet(1);
    EXPECT_EQ(line.Return_type(), Code_Objet::Line);
    EXPECT_NEAR(line.Max_x - line.Min_x, 10 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(line.Max_y - line.Min_y, 10 / std::sqrt(2.0), 1e-9);
    EXPECT_EQ(
        DXF_Take_Problems(), QStringList { "An object beyond the range of numbers was left out. (3 times)" });
}

// A text too tall to be measured once turned has bounds that are no numbers: it is left out and
// told, where it stayed in the drawing, neither drawn nor saved. A text turned by an angle whose
// radians pass the range of numbers comes in, turned by what the angle is within one turn.
TEST_F(DxfImport, TextsWhoseBoundsAreNoNumbersAreLeftOut)
{
    readFile(dxf({ "0", "SECTION", "2", "ENTITIES", "0", "TEXT", "8", "0", "10", "5", "20", "5", "40",
        "1e200", "1", "Tall", "50", "1", "0", "TEXT", "8", "0", "10", "5", "20", "5", "40", "3", "1", "Hello",
        "50", "-9e307", "0", "LINE", "8", "0", "10", "0", "20", "0", "11", "10", "21", "0", "0", "ENDSEC",
        "0", "EOF" }));
    End_Read_DXF_File();
    const WDessin& drawing = target();
    ASSERT_EQ(drawing.Dim_Liste, 2);
    EXPECT_EQ(drawing.Liste_Objet(1)->Return_type(), Code_Objet::String);
    EXPECT_EQ(drawing.Liste_Objet(2)->Return_type(), Code_Objet::Line);
    for (int64_t i = 1; i <= drawing.Dim_Liste; ++i) {
        const Objet_Dessin& o = *drawing.Liste_Objet(i);
        EXPECT_TRUE(std::isfinite(o.Min_x) && std::isfinite(o.Min_y) && std::isfinite(o.Max_x)
            && std::isfinite(o.Max_y))
            << "object " << i;
    }
    EXPECT_EQ(drawing.Tab_Layers(0)->nombre_object, 2);
    EXPECT_EQ(DXF_Take_Problems(), QStringList { "An object beyond the range of numbers was left out." });
}

// The layer table keeps the file's order of its layers: what lies on "0" stays on it.
TEST_F(DxfImport, WhatLiesOnLayerZeroStaysOnIt)
{
    const QString path = write(QStringLiteral("zero.dxf"),
        dxf({ "0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LAYER", "0", "LAYER", "2", "0", "62", "7",
            "0", "LAYER", "2", "WALLS", "62", "1", "0", "LAYER", "2", "DOORS", "62", "-7", "0", "ENDTAB", "0",
            "ENDSEC", "0", "SECTION", "2", "ENTITIES", "0", "LINE", "8", "0", "10", "0", "20", "0", "11",
            "10", "21", "0", "0", "LINE", "8", "WALLS", "10", "0", "20", "5", "11", "10", "21", "5", "0",
            "LINE", "8", "0", "10", "0", "20", "9", "11", "10", "21", "9", "0", "ENDSEC", "0", "EOF" }));
    ui->answerWindow(QStringLiteral("DialogDXF"))
        .check(QStringLiteral("CheckBox4"), false)
        .press(QStringLiteral("PushButton1"));
    WDessin* drawing = open(path);
    ASSERT_NE(drawing, nullptr);
    ASSERT_EQ(layersOf(*drawing), (QStringList { "0", "WALLS", "DOORS" }));
    ASSERT_EQ(drawing->Dim_Liste, 3);
    QStringList layers;
    for (int64_t i = 1; i <= drawing->Dim_Liste; ++i)
        layers << drawing->Tab_Layers(drawing->Liste_Objet(i)->Num_Layer)->NameLayer;
    layers.sort();
    EXPECT_EQ(layers, (QStringList { "0", "0", "WALLS" }));
}

// The objects outside the page stay in the drawing, moved with the others, for the shown drawing
// to take out as a change that Edit > Undo takes back; they take no part in the shift or the size.
TEST_F(DxfImport, FinishingFindsWhatLiesOutsideTheExtentsWhenAsked)
{
    for (const bool asked : { true, false }) {
        const vk::Ref<WDessin> drawing = vktest::newDrawing();
        Module1::Dernier_Dessin = drawing;
        drawing->Add_Line(10, -10, 20, -20, 1, 7, false, false, false, 100);
        drawing->Add_Line(200, -200, 300, -300, 1, 7, false, false, false, 100);
        drawing->Add_Line(-30, -50, 0, -60, 1, 7, false, false, false, 100); // touches the left edge
        const std::shared_ptr<Objet_Dessin> far = drawing->Liste_Objet(2);
        DXF_ExtMinX = 0;
        DXF_ExtMinY = 0;
        DXF_ExtMaxX = 100;
        DXF_ExtMaxY = -100;
        Fl_DXF_InsideExtents = asked;
        End_Read_DXF_File();
        EXPECT_EQ(drawing->Dim_Liste, 3);
        EXPECT_EQ(
            DXF_OutsidePage, asked ? std::vector { far } : std::vector<std::shared_ptr<Objet_Dessin>>());
        // The line touching the left edge is the leftmost one that stays.
        EXPECT_EQ(drawing->Liste_Objet(1)->LPointsX(0), 45.0);
        EXPECT_EQ(far->LPointsX(0), 235.0) << "moved with the others";
        EXPECT_EQ(far->LPointsY(0), asked ? -135.0 : 105.0) << "its bottom edge takes no part in the shift";
        EXPECT_EQ(drawing->Largeur_Dessin_initiale, asked ? 60 : 340);
        EXPECT_TRUE(messages().isEmpty());
        Module1::Dernier_Dessin = nullptr;
    }
}

// What an import removes, deletes and leaves unread, the user reads in one message at its end; the
// objects outside the page went as the drawing's first undoable change.
TEST_F(DxfImport, TheImportEndsWithOneMessageOfAllItLeftOut)
{
    const QString path = write(QStringLiteral("sheet.dxf"),
        dxf({ "0", "SECTION", "2", "HEADER", "9", "$EXTMIN", "10", "0", "20", "0", "30", "0", "9", "$EXTMAX",
            "10", "100", "20", "100", "30", "0", "0", "ENDSEC", "0", "SECTION", "2", "TABLES", "0", "TABLE",
            "2", "LAYER", "0", "LAYER", "2", "0", "62", "7", "0", "LAYER", "2", "WALLS", "62", "1", "0",
            "LAYER", "2", "EMPTY", "62", "3", "0", "ENDTAB", "0", "ENDSEC", "0", "SECTION", "2", "ENTITIES",
            "0", "LINE", "8", "WALLS", "10", "10", "20", "10", "11", "90", "21", "90", "0", "3DFACE", "8",
            "WALLS", "10", "0", "0", "LINE", "8", "WALLS", "10", "500", "20", "500", "11", "600", "21", "600",
            "0", "3DFACE", "8", "0", "0", "ENDSEC", "0", "EOF" }));
    answerOptions();
    WDessin* drawing = open(path);
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(messages(),
        QStringList { "1 object outside the page was removed (Edit > Undo brings it back).\n"
                      "2 empty layers were deleted.\n"
                      "Not read: 2 3DFACE" });
    EXPECT_EQ(layersOf(*drawing), QStringList { "WALLS" });
    EXPECT_EQ(drawing->Dim_Liste, 1);
    EXPECT_EQ(drawing->Array_UndoData.Count(), 2) << "the import's state, then the removal";
    EXPECT_TRUE(DXF_OutsidePage.empty());
}

// A file may name thousands of kinds of its own, and any of them at any length: the closing
// message names a few and counts the rest, so that it keeps to a few lines and its button to the
// screen. One kind past the few is named, not counted.
TEST_F(DxfImport, TheClosingMessageNamesAFewOfTheKindsLeftUnreadAndCountsTheRest)
{
    const auto fileOfKinds = [](const QStringList& kinds) -> QByteArray {
        QByteArray text = dxf({ "0", "SECTION", "2", "ENTITIES", "0", "LINE", "8", "0", "10", "0", "20", "0",
            "11", "10", "21", "10" });
        for (const QString& kind : kinds)
            text += "0\r\n" + kind.toUtf8() + "\r\n8\r\n0\r\n10\r\n0\r\n20\r\n0\r\n";
        return text + dxf({ "0", "ENDSEC", "0", "EOF" });
    };
    const QString longName = QString(5000, u'W');
    QStringList many;
    for (int i = 0; i < 3000; ++i)
        many.append(QStringLiteral("KIND%1").arg(i));
    many.insert(1, longName);
    many.append(QStringLiteral("KIND7"));
    QStringList named;
    for (int i = 0; i < 13; ++i)
        named.append(QStringLiteral("KIND%1").arg(i));
    const QString cut = QString(39, u'W') + QChar(0x2026);
    const struct {
        const char* what;
        QStringList kinds;
        QString told;
    } cases[] = {
        { "thousands, one of them long and one met twice", many,
            QStringLiteral("Not read: 1 KIND0, 1 ") + cut
                + QStringLiteral(
                    ", 1 KIND1, 1 KIND2, 1 KIND3, 1 KIND4, 1 KIND5, 1 KIND6, 2 KIND7, 1 KIND8, 1 KIND9, "
                    "1 KIND10, and 2989 entities of 2989 other kinds") },
        { "one past the few", named,
            QStringLiteral("Not read: ") +
                [&] {
                    QStringList each;
                    for (const QString& kind : named)
                        each.append(QStringLiteral("1 ") + kind);
                    return each.join(QStringLiteral(", "));
                }() },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const qsizetype shown = messages().size();
        answerOptions();
        WDessin* drawing = open(write(QStringLiteral("kinds.dxf"), fileOfKinds(c.kinds)));
        ASSERT_NE(drawing, nullptr);
        EXPECT_EQ(drawing->Dim_Liste, 1) << "the line is read";
        ASSERT_EQ(messages().size(), shown + 1);
        EXPECT_EQ(messages().last(), c.told);
        Module1::Dernier_Dessin = nullptr;
    }

    // Reasons given from outside (a converter's) are kept to as many lines, each as it was said.
    for (int i = 0; i < 20; ++i)
        DXF_Note_Problem(QStringLiteral("Reason %1, 100 %2.").arg(i).arg(QStringLiteral("%2")));
    DXF_Note_Problem(QStringLiteral("Reason 0, 100 %2."));
    const QStringList told = DXF_Take_Problems();
    ASSERT_EQ(told.size(), 13);
    EXPECT_EQ(told.first(), QStringLiteral("Reason 0, 100 %2. (2 times)"));
    EXPECT_EQ(told.at(11), QStringLiteral("Reason 11, 100 %2."));
    EXPECT_EQ(told.last(), QStringLiteral("8 other problems."));
}

TEST_F(DxfImport, OpeningADxfFileGivesANamedDrawingWithItsLayersAndActiveLayer)
{
    const QString path = write(QStringLiteral("plan.DXF"), plan());
    ui->answerWindow(QStringLiteral("DialogDXF"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("72"))
        .fill(QStringLiteral("PopupMenu1"), QStringLiteral("decimal inches"))
        .check(QStringLiteral("CheckBox4"), false)
        .press(QStringLiteral("PushButton1"));
    WDessin* drawing = open(path);
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(DXF_Scale, 1.0000000000000002);
    EXPECT_EQ(drawing->WName, QStringLiteral("plan"));
    EXPECT_EQ(layersOf(*drawing), (QStringList { "0", "WALLS", "DOORS" }));
    EXPECT_FALSE(drawing->Tab_Layers(2)->Fl_Visible);
    EXPECT_EQ(drawing->Actif_Layer, 1);
    for (int64_t i = 0; i <= 2; ++i)
        EXPECT_EQ(drawing->Tab_Layers(i)->Fl_Actif, i == 1) << i;
    EXPECT_TRUE(drawing->isVisible());
    EXPECT_TRUE(drawing->Fl_Fichiermodifie);
    EXPECT_EQ(drawing->Array_UndoData.Count(), 1) << "the imported drawing is the first state";
    // The rulers read in the unit and at the scale the file was opened with.
    ASSERT_TRUE(drawing->w_Data_Prefs->fl_Rulers);
    const double shown = drawing->topRuler->ruler->scale;
    drawing->UpDate_Ruler();
    EXPECT_EQ(drawing->topRuler->ruler->scale, shown);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
    EXPECT_FALSE(DXFReading::Existe());
    EXPECT_EQ(DXF_LayerLTypeNames.Count(), 0) << "the import lets its lists go";

    // The clipboard's DXF text comes in a file of a unique name; its drawing bears the name of
    // the kind of that file.
    ui->answerWindow(QStringLiteral("DialogDXF")).press(QStringLiteral("PushButton1"));
    const QString pasted = write(QStringLiteral("TempClipBoardFile.ab12cd"), plan());
    Do_Open_DWg_DXF_File(vk::FileRef(pasted), QStringLiteral(".dxf"));
    EXPECT_EQ(Module1::Dernier_Dessin->WName, QStringLiteral("TempClipBoardFile"));
    EXPECT_NE(Module1::Dernier_Dessin.get(), drawing);

    // The first save of the imported drawing offers the file's name with the drawing extension,
    // beside it; that of the clipboard's drawing, the default name.
    for (WDessin* saved : { drawing, Module1::Dernier_Dessin.get() }) {
        ui->answerFile(QString());
        saved->Enregistre_Fichier(false, false, false);
        ASSERT_EQ(ui->requests().last().kind, vk::ScriptedUi::Kind::SaveFile);
    }
    const QList<vk::ScriptedUi::Request>& asked = ui->requests();
    EXPECT_EQ(asked.at(asked.size() - 2).path, QFileInfo(path).dir().filePath(QStringLiteral("plan.vrkd")));
    EXPECT_EQ(QFileInfo(asked.last().path).fileName(), QStringLiteral("Untitled.vrkd"));
    EXPECT_FALSE(drawing->MyFile.isValid()) << "a cancelled dialog saves nothing";
}

// The layers window, open beside the drawings, shows the imported drawing with the layer the
// import made active ticked, not the first layer the file named.
TEST_F(DxfImport, TheOpenLayersWindowShowsTheImportedActiveLayer)
{
    vktest::Kept kept { Module1::Palette_Layers, Module1::Palette_LittleLayers };
    QAction* item = App().Menus->WindowsLayers;
    const bool wasCheckable = item->isCheckable();
    const bool wasChecked = item->isChecked();
    item->setCheckable(true);
    item->setChecked(true);
    Module1::Palette_Layers = vk::Ref<DialogLayers>::make();
    Module1::Palette_LittleLayers = vk::Ref<LittleDialogLayers>::make();
    Module1::Palette_Layers->show();

    ui->answerWindow(QStringLiteral("DialogDXF"))
        .check(QStringLiteral("CheckBox4"), false)
        .press(QStringLiteral("PushButton1"));
    WDessin* drawing = open(write(QStringLiteral("plan.dxf"), plan()));
    ASSERT_NE(drawing, nullptr);
    QCoreApplication::processEvents();
    ASSERT_EQ(drawing->Actif_Layer, 1);
    const Layers_List& list = *Module1::Palette_Layers->ListBox1();
    QStringList rows;
    QStringList ticked;
    for (int r = 0; r < list.RowCount(); ++r) {
        rows.append(list.CellTextAt(r, 0));
        if (list.CellCheckBoxValueAt(r, 3))
            ticked.append(list.CellTextAt(r, 0));
    }
    EXPECT_EQ(rows, (QStringList { "DOORS", "WALLS", "0" })) << "the top layer first";
    EXPECT_EQ(ticked, QStringList { "WALLS" });
    EXPECT_EQ(Module1::Palette_LittleLayers->Label(1)->text(), "WALLS");

    Module1::Palette_Layers->hide();
    item->setChecked(wasChecked);
    item->setCheckable(wasCheckable);
}

// What the user draws after opening a file goes onto its active layer, which must reach paper: the
// file's current layer ($CLAYER) when it is printed and shown, else a printed layer, never one
// kept off paper (the definition points of dimensions, a layer the file does not plot); with no
// printed layer at all, a new one. The peer's file of tests/data names "0", whose dimension put
// Defpoints second.
TEST_F(DxfImport, TheActiveLayerIsTheFilesCurrentOneWhenPrintedAndNeverOneOffPaper)
{
    // A file of these layers (name, then its groups), its header naming `current` unless null, a
    // line on the first layer.
    using Groups = std::initializer_list<const char*>;
    const auto file = [](const char* current, std::initializer_list<Groups> layers) {
        QByteArray text = dxf({ "0", "SECTION", "2", "HEADER", "9", "$ACADVER", "1", "AC1015" });
        if (current)
            text += dxf({ "9", "$CLAYER", "8", current });
        text += dxf({ "0", "ENDSEC", "0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LAYER" });
        for (const auto& layer : layers) {
            text += dxf({ "0", "LAYER", "2" });
            for (const char* group : layer)
                text += dxf({ group });
        }
        text += dxf({ "0", "ENDTAB", "0", "ENDSEC", "0", "SECTION", "2", "ENTITIES", "0", "LINE", "8",
            *layers.begin()->begin(), "10", "0", "20", "0", "11", "10", "21", "0", "0", "ENDSEC", "0",
            "EOF" });
        return text;
    };
    const Groups zero { "0", "62", "7" };
    const Groups defpoints { "Defpoints", "62", "7", "290", "0" };
    const Groups doors { "DOORS", "62", "3" };
    const Groups walls { "WALLS", "62", "1" };
    QFile peer(QStringLiteral(VK_TEST_DATA_DIR "/dxf/peer.dxf"));
    ASSERT_TRUE(peer.open(QIODevice::ReadOnly));
    const struct {
        const char* what;
        QByteArray text;
        const char* active;
    } cases[] = {
        { "the peer's file", peer.readAll(), "0" },
        { "current, printed, not the first", file("WALLS", { zero, doors, walls }), "WALLS" },
        { "current in other letters", file("walls", { zero, doors, walls }), "WALLS" },
        { "current, printed, hidden", file("DOORS", { zero, { "DOORS", "62", "-3" }, walls }), "WALLS" },
        { "current off paper", file("Defpoints", { zero, defpoints, walls }), "WALLS" },
        { "current not plotted", file("NOPLOT", { zero, { "NOPLOT", "290", "0" }, walls }), "WALLS" },
        { "current missing", file("GONE", { zero, defpoints, walls }), "WALLS" },
        { "no current", file(nullptr, { zero, defpoints, walls }), "WALLS" },
        { "only 0 printed", file(nullptr, { zero, defpoints }), "0" },
        { "none printed", file("Defpoints", { defpoints, { "NOPLOT", "290", "0" } }), "Layer2" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui->answerWindow(QStringLiteral("DialogDXF"))
            .check(QStringLiteral("CheckBox4"), false)
            .press(QStringLiteral("PushButton1"));
        WDessin* drawing = open(write(QStringLiteral("current.dxf"), c.text));
        ASSERT_NE(drawing, nullptr);
        ASSERT_GE(drawing->Actif_Layer, 0);
        ASSERT_LE(drawing->Actif_Layer, drawing->Tab_Layers.LastIndex());
        const Layer& active = *drawing->Tab_Layers(drawing->Actif_Layer);
        EXPECT_EQ(active.NameLayer.toStdString(), c.active) << layersOf(*drawing).join(u' ').toStdString();
        EXPECT_FALSE(active.Hors_Papier(drawing->Fl_Plan));
        EXPECT_TRUE(active.Fl_Visible);
        for (int64_t i = 0; i <= drawing->Tab_Layers.LastIndex(); ++i)
            EXPECT_EQ(drawing->Tab_Layers(i)->Fl_Actif, i == drawing->Actif_Layer) << i;
        // The file's layers kept off paper stay so.
        for (int64_t i = 0; i <= drawing->Tab_Layers.LastIndex(); ++i) {
            const Layer& layer = *drawing->Tab_Layers(i);
            if (layer.NameLayer == QLatin1String("Defpoints") || layer.NameLayer == QLatin1String("NOPLOT")) {
                EXPECT_FALSE(layer.Fl_AImprimer) << layer.NameLayer.toStdString();
            }
        }
        EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
    }
}

TEST_F(DxfImport, AFileThatCannotBeReadOrIsStoppedLeavesNoDrawing)
{
    EXPECT_EQ(open(mFolder.filePath(QStringLiteral("gone.dxf"))), nullptr);
    EXPECT_EQ(reported, QStringList { "DXF_Module:Do_Open_DXF_File" });

    // Escape while the file is read.
    QByteArray text = plan();
    answerOptions();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::postEvent(&target(), press.clone());
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(open(write(QStringLiteral("stopped.dxf"), text)), nullptr);
    EXPECT_FALSE(DXFReading::Existe());
    EXPECT_EQ(DXF_LayerLTypeNames.Count(), 0);
}

TEST_F(DxfImport, DwgFilesGoThroughTheConverter)
{
    // No converter: two beeps and one message, no drawing.
    App().Chemin_Convertisseur = mFolder.filePath(QStringLiteral("VRKDtoDWG"));
    EXPECT_EQ(open(write(QStringLiteral("plan.dwg"), plan())), nullptr);
    EXPECT_EQ(ui->beepCount(), 2);
    EXPECT_EQ(messages(), QStringList { "DWG module not found." });

    // A converter that reads the file: the drawing is named after the DWG, and the converted
    // file is gone after the import.
    App().Chemin_Convertisseur = QStringLiteral(VK_FAKE_CONVERTER);
    ui->answerWindow(QStringLiteral("DialogDXF"))
        .check(QStringLiteral("CheckBox3"), false)
        .check(QStringLiteral("CheckBox4"), false)
        .press(QStringLiteral("PushButton1"));
    WDessin* drawing = open(write(QStringLiteral("plan.DWG"), plan()));
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->WName, QStringLiteral("plan"));
    EXPECT_EQ(layersOf(*drawing), (QStringList { "0", "WALLS", "DOORS" }));
    EXPECT_TRUE(Fl_DXF_FromDWG);
    EXPECT_FALSE(DXF_File.Exists());
    EXPECT_EQ(ui->unansweredCount(), 1) << "the message of the first open only";

    // One that cannot: its own words in one message, no drawing.
    const int64_t shown = messages().size();
    EXPECT_EQ(open(write(QStringLiteral("old.dwg"), "fail this DWG version is not supported\n")), nullptr);
    ASSERT_EQ(messages().size(), shown + 1);
    EXPECT_TRUE(messages().last().contains(QStringLiteral("this DWG version is not supported")))
        << messages().last().toStdString();
}

// The converter lists the entities it left out on its error output; the kinds of the spaces being
// imported go into the import's closing message, and its other lines do not.
TEST_F(DxfImport, TheConvertersLeftOutKindsAreNamedInTheClosingMessage)
{
    const auto notRead = [this] {
        const QStringList lines = messages().isEmpty() ? QStringList() : messages().last().split(u'\n');
        return lines.filter(QStringLiteral("Not read: "));
    };
    // The drawing written by tests/data/dwg/make_dwg_fixtures.py, read by the converter itself.
    App().Chemin_Convertisseur = QStringLiteral(VK_CONVERTER_PROGRAM);
    const QString rays = mFolder.filePath(QStringLiteral("rays.dwg"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VK_TEST_DATA_DIR "/dwg/left_out.dwg"), rays));
    ui->answerWindow(QStringLiteral("DialogDXF"))
        .check(QStringLiteral("CheckBox3"), false)
        .check(QStringLiteral("CheckBox4"), false)
        .press(QStringLiteral("PushButton1"));
    ASSERT_NE(open(rays), nullptr) << messages().join(u'|').toStdString();
    EXPECT_EQ(notRead(), QStringList { "Not read: 2 RAY, 1 XLINE, 1 TRACE" });

    // The list as the converter writes it, among lines that are not for the user, with paper
    // space not imported: attribute definitions are no content.
    App().Chemin_Convertisseur = QStringLiteral(VK_FAKE_CONVERTER);
    ui->answerWindow(QStringLiteral("DialogDXF"))
        .check(QStringLiteral("CheckBox3"), false)
        .check(QStringLiteral("CheckBox4"), false)
        .check(QStringLiteral("CheckBox6"), false)
        .press(QStringLiteral("PushButton1"));
    ASSERT_NE(
        open(write(QStringLiteral("said.dwg"),
            "say left out: 2 RAY in paper space|(node:12) Warning: a note|left out: 1 MLINE in model space"
            "|left out: 3 ATTDEF in blocks|left out: 1 WIPEOUT in blocks|left out: many RAY in model space\n"
                + plan())),
        nullptr);
    EXPECT_EQ(notRead(), QStringList { "Not read: 1 MLINE, 1 WIPEOUT" });
}

TEST_F(DxfImport, ExternalReferencesOfADwgAreReadIntoTheSameDrawing)
{
    App().Chemin_Convertisseur = QStringLiteral(VK_FAKE_CONVERTER);
    ASSERT_TRUE(QDir(mFolder.path()).mkpath(QStringLiteral("jobs/a")));
    ASSERT_TRUE(QDir(mFolder.path()).mkpath(QStringLiteral("jobs/ref")));
    const QString main = write(QStringLiteral("jobs/a/plan.dwg"), plan());
    write(QStringLiteral("jobs/ref/walls.dwg"),
        dxf({ "0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LAYER", "0", "LAYER", "2", "ROOF", "0",
            "ENDTAB", "0", "ENDSEC", "0", "EOF" }));
    // What the BLOCKS reader keeps of two references: one found beside the drawing's folder, one
    // nowhere, which the user is asked for and does not give.
    for (const char* path : { "..\\ref\\walls.dwg", "C:\\old\\gone.dwg" }) {
        auto reference = std::make_shared<X_Ref>();
        reference->Name = QStringLiteral("XR");
        reference->PathName = QString::fromLatin1(path);
        reference->xscale = 2;
        DXF_XRefs.Append(reference);
    }
    ui->answerWindow(QStringLiteral("DialogDXF"))
        .check(QStringLiteral("CheckBox4"), false)
        .press(QStringLiteral("PushButton1"));
    ui->answerFile(QString());
    WDessin* drawing = open(main);
    ASSERT_NE(drawing, nullptr);
    EXPECT_TRUE(Fl_DXF_ReadXRefs) << "ticked for a DWG source";
    EXPECT_EQ(layersOf(*drawing), (QStringList { "XR|ROOF", "0", "WALLS", "DOORS" }));
    EXPECT_EQ(DXF_Scale, 1 / 2834.6456692913384) << "the main file's scale is back";
    const auto& asked = ui->requests().last();
    EXPECT_EQ(asked.kind, vk::ScriptedUi::Kind::OpenFile);
    EXPECT_EQ(asked.title, QStringLiteral("Open... C:\\old\\gone.dwg"));
    EXPECT_EQ(asked.path, QFileInfo(main).absolutePath());
}

// A reference whose name leads to a pipe beside the drawing, or out of its folder to a device,
// is no drawing: the user is asked for it as for one that is not there, and the converter never
// reads it (a pipe without a writer, or /dev/zero, would be read for ever).
TEST_F(DxfImport, AnExternalReferenceToAPipeOrADeviceIsAskedForAndNotRead)
{
    App().Chemin_Convertisseur = QStringLiteral(VK_FAKE_CONVERTER);
    const QString main = write(QStringLiteral("plan.dwg"), plan());
    ASSERT_EQ(::mkfifo(QFile::encodeName(mFolder.filePath(QStringLiteral("pipe.dwg"))).constData(), 0600), 0);
    const QString up = QStringLiteral("..\\").repeated(QDir::cleanPath(mFolder.path()).count(u'/'));
    ASSERT_TRUE(QFileInfo::exists(QDir(mFolder.path()).filePath(QString(up + "dev\\zero").replace(u'\\', u'/'))));
    for (const QString& path : QStringList { QStringLiteral("pipe.dwg"), up + QStringLiteral("dev\\zero") }) {
        auto reference = std::make_shared<X_Ref>();
        reference->Name = QStringLiteral("XR");
        reference->PathName = path;
        DXF_XRefs.Append(reference);
    }
    ui->answerWindow(QStringLiteral("DialogDXF"))
        .check(QStringLiteral("CheckBox4"), false)
        .press(QStringLiteral("PushButton1"));
    ui->answerFile(QString());
    ui->answerFile(QString());
    const auto started = std::chrono::steady_clock::now();
    WDessin* drawing = open(main);
    ASSERT_NE(drawing, nullptr);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));
    EXPECT_EQ(layersOf(*drawing), (QStringList { "0", "WALLS", "DOORS" }));
    QStringList asked;
    for (const auto& request : ui->requests())
        if (request.kind == vk::ScriptedUi::Kind::OpenFile)
            asked << request.title;
    EXPECT_EQ(asked, (QStringList { "Open... pipe.dwg", "Open... " + up + "dev\\zero" }));
}

// The pre-scan under the program's own modal loop (Qt's, not the script's): it waits while the
// user types, and Return with a scale, or Escape for Cancel, ends the wait.
TEST_F(DxfImport, TheOptionsWindowHoldsTheImportUnderTheProgramsModalLoop)
{
    target();
    DXF_File = vk::FileRef(write(QStringLiteral("modal.dxf"), plan()));
    std::unique_ptr<vk::Ui> scriptedUi = vk::setUi(nullptr);
    // Typed and Return: read at that scale; Escape: cancelled.
    for (const int key : { Qt::Key_Return, Qt::Key_Escape }) {
        SCOPED_TRACE(key);
        bool waited = false;
        QTimer::singleShot(0, qApp, [&] {
            auto* window = dynamic_cast<DialogDXF*>(QApplication::activeModalWidget());
            waited = window != nullptr;
            if (!window)
                return;
            window->EditField1.setFocus();
            window->EditField1.selectAll();
            QTest::keyClicks(&window->EditField1, QStringLiteral("25"));
            QTest::keyClick(&window->EditField1, Qt::Key(key));
        });
        vktest::ModalLoopGuard guard([] {
            if (DialogDXF::Existe())
                DialogDXF::Instance().done(QDialog::Rejected);
        });
        DXF_LayerScale = 1;
        const bool read = Pre_Read_DXF_File();
        EXPECT_EQ(read, key == Qt::Key_Return);
        EXPECT_TRUE(waited);
        EXPECT_FALSE(guard.stuck());
        EXPECT_EQ(DXF_LayerScale, read ? 25.0 : 1.0);
    }
    vk::setUi(std::move(scriptedUi));
}

namespace {

constexpr auto Huge = "2147483647";

// A closed square path of polyline vertices.
const QByteArray square
    = "92\n3\n72\n0\n73\n1\n93\n4\n10\n0\n20\n0\n10\n10\n20\n0\n10\n10\n20\n10\n10\n0\n20\n10\n97\n0\n";

} // namespace

// Entities whose counts claim more than the import reads, opened as File > Open opens a file:
// each is left out and named once in the closing message, and the rest of the file is read.
TEST_F(DxfImport, WhatIsLeftOutForItsSizeIsNamedInTheClosingMessage)
{
    QByteArray manyVertices;
    for (int i = 0; i <= 2'000'000; ++i)
        manyVertices += "10\n" + QByteArray::number(i % 7) + "\n20\n0\n";
    const struct {
        const char* what;
        QByteArray entity;
        const char* kind;
    } cases[] = {
        { "a hatch of 2^31-1 boundary paths",
            "0\nHATCH\n8\n0\n2\nSOLID\n70\n1\n71\n0\n91\n" + QByteArray(Huge) + "\n" + square
                + "75\n0\n76\n1\n98\n0\n",
            "HATCH" },
        { "a hatch spline edge of 2^31-1 knots",
            "0\nHATCH\n8\n0\n2\nSOLID\n70\n1\n71\n0\n91\n1\n92\n1\n93\n2\n72\n4\n94\n3\n73\n0\n74\n0\n95\n"
                + QByteArray(Huge)
                + "\n96\n4\n40\n0\n40\n0\n40\n1\n40\n1\n10\n0\n20\n0\n10\n1\n20\n1\n72\n1\n10\n0\n20\n0\n11\n"
                  "5\n21\n5\n97\n0\n75\n0\n76\n1\n98\n0\n",
            "HATCH" },
        { "a polygon mesh of 2^31-1 by 2 vertices",
            "0\nPOLYLINE\n8\n0\n66\n1\n70\n16\n71\n" + QByteArray(Huge)
                + "\n72\n2\n0\nVERTEX\n8\n0\n10\n0\n20\n0\n70\n64\n0\nVERTEX\n8\n0\n10\n5\n20\n5\n70\n64\n0\n"
                  "SEQEND\n",
            "POLYLINE" },
        { "a light polyline of 2,000,001 vertices",
            "0\nLWPOLYLINE\n8\n0\n90\n2000001\n70\n0\n" + manyVertices, "LWPOLYLINE" },
        { "an insert of 32767 by 32767 copies of a block",
            "0\nINSERT\n8\n0\n2\nB\n10\n0\n20\n0\n70\n32767\n71\n32767\n44\n1\n45\n1\n", "INSERT" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const qsizetype shown = messages().size();
        answerOptions();
        WDessin* drawing = open(write(QStringLiteral("large.dxf"),
            "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nB\n70\n0\n10\n0\n20\n0\n0\nLINE\n8\n0\n10\n0\n20\n"
            "0\n11\n1\n21\n1\n0\nENDBLK\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
                + c.entity + "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n50\n21\n50\n0\nENDSEC\n0\nEOF\n"));
        ASSERT_NE(drawing, nullptr);
        ASSERT_EQ(messages().size(), shown + 1);
        const QString message = messages().last();
        EXPECT_FALSE(message.contains(QStringLiteral("ends early"))) << message.toStdString();
        EXPECT_EQ(message.count(QLatin1String(c.kind)), 1) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("Too large to be read: 1 %1").arg(QLatin1String(c.kind))))
            << message.toStdString();
        ASSERT_EQ(drawing->Dim_Liste, 1) << "the line after it";
        EXPECT_TRUE(std::dynamic_pointer_cast<Objet_Line>(drawing->Liste_Objet(1)));
    }
}

// One INSERT of a few bytes may ask for a grid of up to 32767 by 32767 copies. A small file may
// make at most a million points of copies, and 200 for each of its bytes: 11,000 copies of a
// polyline of 100 points are too many for a file of 2 KB, and are left out and named in the
// closing message; the same file grown to 9 KB reads them all. Before, a file of 188 bytes made
// 4.9 million lines.
TEST_F(DxfImport, AnInsertOfASmallFileMakesNoMoreCopiesThanSuchAFileCanHold)
{
    QByteArray vertices;
    for (int i = 0; i < 100; ++i)
        vertices += "10\n" + QByteArray::number(i % 10) + "\n20\n" + QByteArray::number(i / 10) + "\n";
    const QByteArray file = "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nB\n70\n0\n10\n0\n20\n0\n0\nLWPOLYLINE\n8\n0\n90\n"
                            "100\n70\n0\n"
        + vertices
        + "0\nENDBLK\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\nB\n10\n0\n20\n0\n70\n110\n71\n"
          "100\n44\n20\n45\n20\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n50\n21\n50\n0\nENDSEC\n0\nEOF\n";
    ASSERT_LT(file.size(), 2500);
    const QByteArray grown = "999\n" + QByteArray(7000, 'x') + "\n" + file;
    const struct {
        const char* what;
        QByteArray bytes;
        int64_t objects;
    } cases[] = { { "a file of 2 KB", file, 1 }, { "the same file grown to 9 KB", grown, 11'001 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const qsizetype shown = messages().size();
        answerOptions();
        WDessin* drawing = open(write(QStringLiteral("grid.dxf"), c.bytes));
        ASSERT_NE(drawing, nullptr);
        ASSERT_EQ(drawing->Dim_Liste, c.objects);
        EXPECT_TRUE(std::dynamic_pointer_cast<Objet_Line>(drawing->Liste_Objet(c.objects))) << "the line after it";
        const bool told = messages().size() > shown
            && messages().last().contains(QStringLiteral("Too large to be read: 1 INSERT"));
        EXPECT_EQ(told, c.objects == 1) << messages().join(" | ").toStdString();
    }
}

// A block whose objects lie near the end of the range of numbers, placed turned: the turn takes
// them past it. Those are left out and told, as the ones a scale takes there; the others stay, in
// their order.
TEST_F(DxfImport, ObjectsThatATurnedInsertTakesBeyondTheRangeOfNumbersAreLeftOutAndTold)
{
    const QString path = write(QStringLiteral("turned.dxf"),
        dxf({ "0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "8", "0", "2", "B", "70", "0", "10", "0", "20",
            "0", "0", "LINE", "8", "0", "10", "0", "20", "0", "11", "1", "21", "0", "0", "LINE", "8", "0",
            "10", "0", "20", "0", "11", "1.5e308", "21", "1.5e308", "0", "ARC", "8", "0", "10", "1.5e308",
            "20", "1.5e308", "40", "1", "50", "0", "51", "90", "0", "CIRCLE", "8", "0", "10", "1.5e308", "20",
            "1.5e308", "40", "1", "0", "TEXT", "8", "0", "10", "1.5e308", "20", "1.5e308", "40", "1", "1",
            "Far", "0", "LINE", "8", "0", "10", "0", "20", "0", "11", "2", "21", "0", "0", "ENDBLK", "8", "0",
            "0", "ENDSEC", "0", "SECTION", "2", "ENTITIES", "0", "INSERT", "8", "0", "2", "B", "10", "10",
            "20", "10", "50", "45", "0", "ENDSEC", "0", "EOF" }));
    answerOptions();
    WDessin* drawing = open(path);
    ASSERT_NE(drawing, nullptr);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(
        QStringLiteral("An object of a block placed beyond the range of numbers was left out. (4 times)")))
        << messages()[0].toStdString();
    ASSERT_EQ(drawing->Dim_Liste, 2);
    ASSERT_EQ(drawing->Liste_Objet.LastIndex(), 2);
    for (int64_t i = 1; i <= 2; ++i) {
        const auto line = std::dynamic_pointer_cast<Objet_Line>(drawing->Liste_Objet(i));
        ASSERT_TRUE(line) << i;
        EXPECT_TRUE(std::isfinite(line->Min_x) && std::isfinite(line->Max_y));
        // Turned by 45 degrees, the segment of length i keeps its length.
        EXPECT_NEAR(std::hypot(line->LPointsX(1) - line->LPointsX(0), line->LPointsY(1) - line->LPointsY(0)),
            double(i), 1e-9);
    }
}

// A large drawing stays within what a peer program holds for it only while every object and its
// record in the undo's first state stay small: a drawing read from a file of lines and arcs (three
// lines to an arc, as a plan's walls and door swings) keeps at most 272 bytes of small blocks an
// object with that state, where a field no object needs, or a record's header with room for
// nothing, each takes 8 bytes an object more.
TEST_F(DxfImport, ADrawingOfLinesAndArcsKeepsItsObjectsAndFirstUndoStateSmall)
{
    constexpr int kArcs = 1000;
    constexpr int kObjects = 4 * kArcs;
    QByteArray text;
    const auto put = [&text](std::initializer_list<QByteArray> lines) {
        for (const QByteArray& line : lines)
            text += line + "\r\n";
    };
    put({ "0", "SECTION", "2", "HEADER", "9", "$EXTMIN", "10", "0", "20", "0", "30", "0", "9", "$EXTMAX",
        "10", "1000", "20", "1000", "30", "0", "0", "ENDSEC", "0", "SECTION", "2", "ENTITIES" });
    for (int k = 0; k < kArcs; ++k) {
        const QByteArray x = QByteArray::number(10 + (k % 40) * 24),
                         y = QByteArray::number(10 + (k / 40) * 24);
        const QByteArray x2 = QByteArray::number(20 + (k % 40) * 24),
                         y2 = QByteArray::number(20 + (k / 40) * 24);
        put({ "0", "LINE", "8", "0", "10", x, "20", y, "11", x2, "21", y });
        put({ "0", "LINE", "8", "0", "10", x2, "20", y, "11", x2, "21", y2 });
        put({ "0", "LINE", "8", "0", "10", x2, "20", y2, "11", x, "21", y2 });
        put({ "0", "ARC", "8", "0", "10", x, "20", y, "40", "10", "50", "0", "51",
            QByteArray::number(30 + k % 60) });
    }
    put({ "0", "ENDSEC", "0", "EOF" });
    const QString path = write(QStringLiteral("grid.dxf"), text);
    answerOptions(QStringLiteral("1"), QStringLiteral("meters"));
    const int64_t before = vk::BlockPool::usage().bytes;
    WDessin* drawing = open(path);
    ASSERT_NE(drawing, nullptr);
    ASSERT_EQ(drawing->Dim_Liste, kObjects);
    ASSERT_EQ(drawing->Array_UndoData.Count(), 1) << "the drawing as read is the undo's first state";
    const double perObject = double(vk::BlockPool::usage().bytes - before) / kObjects;
    EXPECT_LE(perObject, 272.0) << "bytes of small blocks an object";
}
