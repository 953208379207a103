// The DXF import in the running program: File > Open of a DXF file, answered in the options
// window, gives a drawing window of its own with the file's layers; a DWG drawing goes through the
// converter program into the same import, and with no converter to read it the program says so.

#include "TestSupport.h"
#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"
#include "e2e/ShownWindows.h"
#include "pdf/annotation/HandMadePdf.h"
#include "support/PdfReadBack.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/window/WDessin_Lifecycle.h"
#include "dxf/import/DXFReading.h"
#include "dxf/import/DialogDXF.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/styles/TPointille.h"
#include "model/texts/Objet_String.h"
#include "palettes/layers/DialogLayers.h"
#include "palettes/layers/Layers_List.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/graphics/Canvas.h"
#include "platform/text/Numbers.h"

#include <algorithm>

#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>

namespace {

class DxfImportRoad : public vktest::RunningProgram {
protected:
    QString write(const QString& name, const QByteArray& contents)
    {
        const QString path = documents.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        return path;
    }

    // A file of tests/data, copied into the documents under the name `as`.
    QString dataFixture(const char* fixture, const QString& as)
    {
        const QString file = documents.filePath(as);
        EXPECT_TRUE(QFile::copy(QStringLiteral(VK_TEST_DATA_DIR "/") + QLatin1String(fixture), file));
        return file;
    }
    // File > Open with the build's converter program as the converter setting names it; whether
    // the item was there.
    bool openWithTheConverter()
    {
        const QString saved = App().Chemin_Convertisseur;
        App().Chemin_Convertisseur = QStringLiteral(VK_CONVERTER_PROGRAM);
        const bool chosen = choose("FileOpen");
        App().Chemin_Convertisseur = saved;
        return chosen;
    }

    QTemporaryDir documents;
    vktest::ShownWindows shown;
};

QByteArray lines(std::initializer_list<const char*> pairs)
{
    QByteArray text;
    for (const char* line : pairs)
        text += QByteArray(line) + "\r\n";
    return text;
}

} // namespace

TEST_F(DxfImportRoad, FileOpenOfADxfFileMakesADrawingOfItsLayers)
{
    const QString plan = write(QStringLiteral("plan.DXF"),
        lines({ "0", "SECTION", "2", "HEADER", "9", "$ACADVER", "1", "AC1015", "9", "$LIMMAX", "10", "420",
            "20", "297", "0", "ENDSEC", "0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LAYER", "70", "3",
            "0", "LAYER", "2", "0", "62", "7", "0", "LAYER", "2", "WALLS", "62", "1", "0", "LAYER", "2",
            "DOORS", "62", "-7", "0", "ENDTAB", "0", "ENDSEC", "0", "SECTION", "2", "ENTITIES", "0", "LINE",
            "8", "WALLS", "10", "100", "20", "50", "11", "300", "21", "-20", "0", "ENDSEC", "0", "EOF" }));
    const vk::Ref<WDessin> before = Module1::Dessin_Courant;
    ui->answerFile(plan);
    ui->answerWindow(QStringLiteral("DialogDXF"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("72"))
        .fill(QStringLiteral("PopupMenu1"), QStringLiteral("decimal inches"))
        .check(QStringLiteral("CheckBox4"), false)
        .press(QStringLiteral("PushButton1"));
    ASSERT_TRUE(choose("FileOpen"));
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(ui->pendingAnswerCount(), 0);
    EXPECT_EQ(dismissed, 0);

    ASSERT_EQ(drawings().size(), 2);
    WDessin& drawing = *Module1::Dernier_Dessin;
    EXPECT_NE(&drawing, before.get());
    EXPECT_TRUE(drawing.isVisible());
    EXPECT_EQ(drawing.WName, QStringLiteral("plan"));
    ASSERT_NE(MWindows::Entree(drawing), nullptr);
    EXPECT_EQ(MWindows::Entree(drawing)->text(), QStringLiteral("plan"));
    QStringList layers;
    for (int64_t i = 0; i <= drawing.Tab_Layers.LastIndex(); ++i)
        layers << drawing.Tab_Layers(i)->NameLayer;
    EXPECT_EQ(layers, (QStringList { "0", "WALLS", "DOORS" }));
    EXPECT_FALSE(drawing.Tab_Layers(2)->Fl_Visible);
    EXPECT_EQ(drawing.Actif_Layer, 1);
    EXPECT_TRUE(drawing.Tab_Layers(1)->Fl_Actif);
    EXPECT_FALSE(drawing.Tab_Layers(2)->Fl_Actif);
    EXPECT_TRUE(drawing.Fl_Fichiermodifie);
    EXPECT_EQ(drawing.w_Data_Prefs->echelle, 72.0);
    // The line of the ENTITIES section, on its layer, y turned downwards: whatever the scale and
    // the shift to the origin, its run across and down keep their ratio.
    ASSERT_EQ(drawing.Dim_Liste, 1);
    Objet_Dessin& line = *drawing.Liste_Objet(1);
    EXPECT_EQ(line.Return_type(), Code_Objet::Line);
    EXPECT_EQ(line.Num_Layer, 1);
    const double across = line.LPointsX(1) - line.LPointsX(0);
    const double down = line.LPointsY(1) - line.LPointsY(0);
    EXPECT_GT(across, 0);
    EXPECT_NEAR(across / down, 200.0 / 70.0, 1e-9);
    // The options window, then the progress window, which the import closed.
    EXPECT_EQ(shown.names.mid(shown.names.indexOf(QStringLiteral("DialogDXF"))).first(2),
        (QStringList { "DialogDXF", "DXFReading" }));
    EXPECT_FALSE(DXFReading::Existe());
}

namespace {

// The straight strokes of every page of a printed PDF file.
int64_t straightStrokes(const QString& path)
{
    EXPECT_EQ(vktest::qpdfCheckFault(path).toStdString(), "");
    const vktest::PdfReadBack pdf(vktest::fileBytes(path));
    int64_t strokes = 0;
    for (int page = 0; page < pdf.pageCount(); ++page)
        for (const vktest::PdfPaint& paint : pdf.read(page).paints)
            strokes += paint.op == "S" && paint.pathOps == "ml" ? 1 : 0;
    return strokes;
}

// The LINE entities of an exported DXF file on a layer that its LAYER table plots (no group
// 290 = 0).
int64_t plottedLines(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = file.readAll().split('\n');
    for (QByteArray& line : lines)
        line = line.trimmed();
    QSet<QByteArray> offPaper;
    QByteArray layer;
    bool inLayer = false;
    bool inEntities = false;
    int64_t plotted = 0;
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        const QByteArray& code = lines[i];
        const QByteArray& value = lines[i + 1];
        if (code == "0") {
            inLayer = value == "LAYER";
            if (value == "LINE" && inEntities) {
                for (qsizetype j = i + 2; j + 1 < lines.size() && lines[j] != "0"; j += 2)
                    if (lines[j] == "8")
                        plotted += offPaper.contains(lines[j + 1].toUpper()) ? 0 : 1;
            }
        } else if (code == "2" && value == "ENTITIES") {
            inEntities = true;
        } else if (inLayer && code == "2") {
            layer = value.toUpper();
        } else if (inLayer && code == "290" && value == "0") {
            offPaper.insert(layer);
        }
    }
    return plotted;
}

} // namespace

// The peer's plan of tests/data (a line on WALLS, a circle, a spline, two hatches, a linear
// dimension with its definition points on Defpoints, texts, an insert), opened with Return on the
// options window: the layers window ticks the file's current layer "0" active, and a line drawn
// next goes onto it, so that it is printed with the imported objects and goes out plotted in a DXF
// export, where on Defpoints it was left off both.
TEST_F(DxfImportRoad, ALineDrawnAfterOpeningAPlanWithADimensionReachesPaper)
{
    ui->answerFile(dataFixture("dxf/peer.dxf", QStringLiteral("peer.dxf")));
    ui->answerWindow(QStringLiteral("DialogDXF")).key(Qt::Key_Return);
    // The closing message: without the converter, the spline and the pattern hatch are not read.
    ui->answerMessage(vk::MessageButton::Action);
    ASSERT_TRUE(choose("FileOpen"));
    ASSERT_EQ(ui->unansweredCount(), 0);
    WDessin& drawing = *Module1::Dessin_Courant;
    ASSERT_EQ(drawing.WName, QStringLiteral("peer"));
    ASSERT_TRUE(drawing.Fl_Plan);
    EXPECT_EQ(drawing.Tab_Layers(drawing.Actif_Layer)->NameLayer.toStdString(), "0");

    // The layers window ticks it active, and shows Defpoints shown but not printed.
    if (!Module1::Palette_Layers->isVisible())
        choose("WindowsLayers");
    Module1::Palette_Layers->Update();
    const Layers_List& list = *Module1::Palette_Layers->ListBox1();
    QStringList active;
    for (int r = 0; r < list.RowCount(); ++r) {
        if (list.CellCheckBoxValueAt(r, DialogLayers::kActiveColumn))
            active.append(list.CellTextAt(r, 0));
        if (list.CellTextAt(r, 0) == QLatin1String("Defpoints")) {
            EXPECT_TRUE(list.CellCheckBoxValueAt(r, 4)) << "shown";
            EXPECT_FALSE(list.CellCheckBoxValueAt(r, DialogLayers::kPrintedColumn)) << "not printed";
        }
    }
    EXPECT_EQ(active.join(u' ').toStdString(), "0");

    // Printed into a PDF file and exported as DXF before and after a line is drawn.
    ui->answerPageSetup(true);
    ui->answerWindow(QStringLiteral("DDrawingSize")).press(QStringLiteral("PushButton1"));
    // File > Print into a PDF file of that name, or File > Save as > DXF file; the file's path.
    const auto out = [&](const QString& name) {
        const QString path = documents.filePath(name);
        const bool pdf = name.endsWith(QLatin1String(".pdf"));
        if (pdf)
            ui->answerPrint(path);
        else
            ui->answerFile(path);
        EXPECT_TRUE(choose(pdf ? "FileImp" : "SaveasDXFfile"));
        EXPECT_EQ(ui->unansweredCount(), 0);
        return path;
    };
    const QString printedBefore = out(QStringLiteral("before.pdf"));
    const QString exportedBefore = out(QStringLiteral("before.dxf"));
    road::User user;
    const int64_t objects = drawing.Dim_Liste;
    user.chooseTool(Tools_Palette::Outil_Ligne);
    user.drag(QPoint(120, 130), QPoint(260, 130));
    ASSERT_EQ(drawing.Dim_Liste, objects + 1);
    int64_t drawn = -1;
    for (int64_t i = 1; i <= drawing.Dim_Liste; ++i)
        if (drawing.Liste_Objet(i)->isSelected)
            drawn = drawing.Liste_Objet(i)->Num_Layer;
    ASSERT_GE(drawn, 0);
    EXPECT_EQ(drawing.Tab_Layers(drawn)->NameLayer.toStdString(), "0");
    EXPECT_FALSE(drawing.Tab_Layers(drawn)->Hors_Papier(drawing.Fl_Plan));
    user.chooseTool(Tools_Palette::Outil_Fleche);

    EXPECT_EQ(straightStrokes(out(QStringLiteral("after.pdf"))), straightStrokes(printedBefore) + 1);
    EXPECT_GT(straightStrokes(printedBefore), 0) << "the imported line is printed";
    EXPECT_EQ(plottedLines(out(QStringLiteral("after.dxf"))), plottedLines(exportedBefore) + 1);
    EXPECT_GT(plottedLines(exportedBefore), 0) << "the imported line goes out plotted";
}

// A plan in millimetres read at 1 : 100 (tests/data/dxf/short-line-types.dxf), whose line types
// are as short as a metric drawing's (a dash of 1.27 mm, gaps of 0.254 mm: hundredths of a point
// on paper), opens with its lines dashed and dotted as the file draws them, in whole points: the
// shortest length one point, the others in their proportions, a dot a dash of one point. They
// print dashed too.
TEST_F(DxfImportRoad, FileOpenOfAPlanOfShortLineTypesKeepsItsLinesDashed)
{
    const QString plan = dataFixture("dxf/short-line-types.dxf", QStringLiteral("short-dashes.dxf"));
    ui->answerFile(plan);
    ui->answerWindow(QStringLiteral("DialogDXF"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("100"))
        .press(QStringLiteral("PushButton1"));
    ASSERT_TRUE(choose("FileOpen"));
    EXPECT_EQ(ui->unansweredCount(), 0);

    WDessin& drawing = *Module1::Dernier_Dessin;
    EXPECT_EQ(drawing.WName, QStringLiteral("short-dashes"));
    ASSERT_EQ(drawing.Dim_Liste, 3);
    struct Expected {
        const char* what;
        const char* printed; // the dash of the printed line
    };
    const Expected expected[] = {
        { "dashed", "5 1" },
        { "dotted", "1 1" },
        { "dash and dot", "5 1 1 1" },
    };
    for (int64_t i = 1; i <= 3; ++i) {
        SCOPED_TRACE(expected[i - 1].what);
        Objet_Dessin& line = *drawing.Liste_Objet(i);
        ASSERT_TRUE(line.isPointille);
        ASSERT_TRUE(line.SPointille);
        EXPECT_EQ(line.SPointille->Do_PDF_String().toStdString(), expected[i - 1].printed);
    }
}

// The window was made at the default scale; the arrow-key step field then shows the step at the
// scale typed in the options window, the length the arrow keys move by.
TEST_F(DxfImportRoad, TheArrowKeyStepShowsTheGridStepAtTheScaleTyped)
{
    const QString plan = write(QStringLiteral("step.dxf"),
        lines({ "0", "SECTION", "2", "ENTITIES", "0", "LINE", "8", "WALLS", "10", "0", "20", "0", "11", "20",
            "21", "10", "0", "ENDSEC", "0", "EOF" }));
    for (const char* scale : { "1", "20" }) {
        SCOPED_TRACE(scale);
        ASSERT_NE(Module1::Gbl_Data_Prefs->echelle, vk::Val(QString::fromLatin1(scale)));
        ui->answerFile(plan);
        ui->answerWindow(QStringLiteral("DialogDXF"))
            .fill(QStringLiteral("EditField1"), QString::fromLatin1(scale))
            .press(QStringLiteral("PushButton1"));
        ui->answerMessage(vk::MessageButton::Action); // layer 0 was empty
        ASSERT_TRUE(choose("FileOpen"));
        EXPECT_EQ(ui->unansweredCount(), 0);

        WDessin& drawing = *Module1::Dernier_Dessin;
        ASSERT_EQ(drawing.w_Data_Prefs->echelle, vk::Val(QString::fromLatin1(scale)));
        // The 2 mm grid in metres, on paper at 1 : 1 and twenty times as long at 1 : 20.
        const double metres = 0.002 * drawing.w_Data_Prefs->echelle;
        ASSERT_NE(drawing.TextField1, nullptr);
        EXPECT_EQ(drawing.TextField1->text(), vk::DisplayStr(metres));
        EXPECT_NEAR(drawing.dMoveArrow, drawing.w_Data_Prefs->pas_Grille, 1e-9);
    }
}

// A plan larger than its window, as a building read at 1 : 1 is, opens zoomed out so that the
// user sees the whole of it, not an empty corner at 100 %; one that fits its window stays at
// 100 %. The object that lay outside the header's extents goes as the first undoable change:
// undoing it keeps the view.
TEST_F(DxfImportRoad, APlanLargerThanItsWindowOpensShownWhole)
{
    // A hall 20 m by 12 m in metres, and a stray line far outside its extents.
    const QString plan = write(QStringLiteral("hall.dxf"),
        lines({ "0", "SECTION", "2", "HEADER", "9", "$EXTMIN", "10", "0", "20", "0", "30", "0", "9",
            "$EXTMAX", "10", "20", "20", "12", "30", "0", "0", "ENDSEC", "0", "SECTION", "2", "ENTITIES", "0",
            "LINE", "8", "WALLS", "10", "0", "20", "0", "11", "20", "21", "0", "0", "LINE", "8", "WALLS",
            "10", "0", "20", "12", "11", "20", "21", "12", "0", "LINE", "8", "WALLS", "10", "500", "20",
            "500", "11", "501", "21", "500", "0", "ENDSEC", "0", "EOF" }));
    struct Case {
        const char* scale;
        bool fitted;
    };
    for (const Case& c : { Case { "1", true }, Case { "1000", false } }) {
        SCOPED_TRACE(c.scale);
        ui->answerFile(plan);
        ui->answerWindow(QStringLiteral("DialogDXF"))
            .fill(QStringLiteral("EditField1"), QString::fromLatin1(c.scale))
            .press(QStringLiteral("PushButton1"));
        ui->answerMessage(vk::MessageButton::Action);
        ASSERT_TRUE(choose("FileOpen"));
        EXPECT_EQ(ui->unansweredCount(), 0);
        WDessin& drawing = *Module1::Dernier_Dessin;
        ASSERT_EQ(drawing.Dim_Liste, 2);

        // Where the drawing's page lies on the canvas.
        const auto page = [&drawing] {
            const double z = drawing.Coef_Zoom;
            return QRectF(drawing.deltax * z, drawing.deltay * z,
                static_cast<double>(drawing.Largeur_Dessin_initiale) * z,
                static_cast<double>(drawing.Hauteur_Dessin_initiale) * z);
        };
        const QRectF canvas(drawing.Canvas1->rect());
        EXPECT_TRUE(canvas.contains(page())) << page().width() << "x" << page().height();
        if (c.fitted) {
            EXPECT_LT(drawing.Coef_Zoom, 1);
            // Fitted as View > Zoom drawing fits it (to a whole percent), not shrunk to a dot.
            EXPECT_GT(std::max(page().width() / canvas.width(), page().height() / canvas.height()), 0.5);
            EXPECT_NE(drawing.PopupMenuZoom->currentText(), QStringLiteral("100"));
        } else {
            EXPECT_EQ(drawing.Coef_Zoom, 1);
        }
        const double zoom = drawing.Coef_Zoom;
        ASSERT_TRUE(choose("EditUndo"));
        EXPECT_EQ(drawing.Dim_Liste, 3) << "the stray line is back";
        EXPECT_EQ(drawing.Coef_Zoom, zoom);
    }
}

namespace {

// The size line of the options window as it comes on screen.
class ShownSize : public QObject {
public:
    ShownSize() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == QStringLiteral("DialogDXF"))
            sizes << static_cast<DialogDXF*>(watched)->Label5.text();
        return false;
    }
    QStringList sizes;
};

} // namespace

TEST_F(DxfImportRoad, TheOptionsWindowSizesAPlanWhoseHeaderGivesNoExtents)
{
    // A plan in millimetres from 1000, 2000 to 13000, 10000: a room, a circle mirrored in its own
    // plane (its centre's x the other way), a polyline whose own 10/20 is the placeholder 0, 0,
    // and a paper-space title line far away, which is not the plan.
    const char* entities[] = { "0", "SECTION", "2", "ENTITIES", "0", "LWPOLYLINE", "8", "WALLS", "90", "4",
        "70", "1", "10", "1000", "20", "2000", "10", "13000", "20", "2000", "10", "13000", "20", "10000",
        "10", "1000", "20", "10000", "0", "CIRCLE", "8", "WALLS", "10", "-7000", "20", "5000", "30", "0",
        "40", "500", "210", "0", "220", "0", "230", "-1", "0", "POLYLINE", "8", "WALLS", "66", "1", "10", "0",
        "20", "0", "30", "0", "0", "VERTEX", "8", "WALLS", "10", "3000", "20", "3000", "0", "VERTEX", "8",
        "WALLS", "10", "5000", "20", "4000", "0", "SEQEND", "0", "LINE", "8", "WALLS", "67", "1", "10",
        "-90000", "20", "-90000", "11", "90000", "21", "90000", "0", "ENDSEC", "0", "EOF" };
    const auto plan = [&](std::initializer_list<const char*> header) {
        QByteArray text = lines({ "0", "SECTION", "2", "HEADER", "9", "$ACADVER", "1", "AC1015" });
        for (const char* line : header)
            text += QByteArray(line) + "\r\n";
        text += lines({ "9", "$INSUNITS", "70", "4", "0", "ENDSEC" });
        for (const char* line : entities)
            text += QByteArray(line) + "\r\n";
        return text;
    };
    struct Case {
        const char* name;
        QByteArray file;
        const char* size; // at the window's first scale and unit, 1 : 1 in the header's millimetres
    };
    const Case cases[] = {
        // As ezdxf writes extents it was never given.
        { "unset.dxf",
            plan({ "9", "$EXTMIN", "10", "1e+20", "20", "1e+20", "30", "1e+20", "9", "$EXTMAX", "10",
                "-1e+20", "20", "-1e+20", "30", "-1e+20" }),
            "12x8" },
        { "none.dxf", plan({}), "12x8" },
        // Extents of the file's own are what it says, wider than what it holds.
        { "own.dxf",
            plan({ "9", "$EXTMIN", "10", "0", "20", "0", "30", "0", "9", "$EXTMAX", "10", "42000", "20",
                "29700", "30", "0" }),
            "42x29.7" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui->answerFile(write(QString::fromLatin1(c.name), c.file));
        ui->answerWindow(QStringLiteral("DialogDXF")).press(QStringLiteral("PushButton1"));
        ui->answerMessage(vk::MessageButton::Action); // the closing message: layer 0 was empty
        ShownSize shownSize;
        ASSERT_TRUE(choose("FileOpen"));
        EXPECT_EQ(ui->unansweredCount(), 0);
        EXPECT_EQ(ui->pendingAnswerCount(), 0);
        EXPECT_EQ(shownSize.sizes, QStringList { QString::fromLatin1(c.size) });
        // With the window's defaults every object of the plan comes in, none as out of the page.
        WDessin& drawing = *Module1::Dernier_Dessin;
        EXPECT_EQ(drawing.WName, QString::fromLatin1(c.name).chopped(4));
        EXPECT_EQ(drawing.Dim_Liste, 3);
        for (const vk::ScriptedUi::Request& request : ui->requests())
            EXPECT_FALSE(request.message.Message.contains(QStringLiteral("out of page")))
                << request.message.Message.toStdString();
    }
}

TEST_F(DxfImportRoad, FileOpenOfADwgFileWithoutAConverterSaysSo)
{
    ui->answerFile(write(QStringLiteral("plan.dwg"), "AC1015 not read here"));
    ASSERT_TRUE(choose("FileOpen"));
    EXPECT_EQ(drawings().size(), 1);
    ASSERT_EQ(ui->requests().size(), 2);
    EXPECT_EQ(ui->requests().last().message.Message, QStringLiteral("DWG module not found."));
    EXPECT_EQ(ui->beepCount(), 2);
}

// tests/data/dwg/plan.dwg, written by make_dwg_fixtures.py beside it, read by the converter.
TEST_F(DxfImportRoad, FileOpenOfADwgFileGivesTheDrawingsObjects)
{
    ui->answerFile(dataFixture("dwg/plan.dwg", QStringLiteral("plan.dwg")));
    ui->answerWindow(QStringLiteral("DialogDXF"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("72"))
        .fill(QStringLiteral("PopupMenu1"), QStringLiteral("decimal inches"))
        .check(QStringLiteral("CheckBox4"), false)
        .press(QStringLiteral("PushButton1"));
    ASSERT_TRUE(openWithTheConverter());
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(ui->pendingAnswerCount(), 0);

    ASSERT_EQ(drawings().size(), 2);
    WDessin& drawing = *Module1::Dernier_Dessin;
    EXPECT_TRUE(drawing.isVisible());
    EXPECT_EQ(drawing.WName, QStringLiteral("plan"));
    QStringList layers;
    for (int64_t i = 0; i <= drawing.Tab_Layers.LastIndex(); ++i)
        layers << drawing.Tab_Layers(i)->NameLayer;
    EXPECT_EQ(layers, (QStringList { "0", "WALLS", "DOORS" })) << "the drawing's order";
    EXPECT_FALSE(drawing.Tab_Layers(2)->Fl_Visible) << "DOORS is off in the DWG drawing";
    // Of model space: a line and a circle on WALLS; an arc, a closed polyline with a bulge (its
    // straight sides and the arc of the bulge) and a text on 0; the insert of DOOR, whose line
    // on 0 takes the insert's layer DOORS; a solid hatch on WALLS, a filled polygon for each of
    // its two boundary paths.
    QList<int64_t> kinds;
    QList<int64_t> onWalls;
    int filled = 0;
    Objet_Dessin* wall = nullptr;
    QString text;
    for (int64_t i = 1; i <= drawing.Dim_Liste; ++i) {
        Objet_Dessin& o = *drawing.Liste_Objet(i);
        kinds << o.Return_type();
        if (drawing.Tab_Layers(o.Num_Layer)->NameLayer == QLatin1String("WALLS")) {
            onWalls << o.Return_type();
            filled += o.isRempli ? 1 : 0;
            if (o.Return_type() == Code_Objet::Line)
                wall = &o;
        }
        if (const auto* string = dynamic_cast<const Objet_String*>(&o))
            text = string->Texte;
    }
    std::sort(kinds.begin(), kinds.end());
    std::sort(onWalls.begin(), onWalls.end());
    EXPECT_EQ(kinds,
        (QList<int64_t> { Code_Objet::Line, Code_Objet::Line, Code_Objet::Line, Code_Objet::Oval,
            Code_Objet::String, Code_Objet::Polygon, Code_Objet::Polygon, Code_Objet::Polygon,
            Code_Objet::Arc, Code_Objet::Arc }));
    EXPECT_EQ(onWalls,
        (QList<int64_t> { Code_Objet::Line, Code_Objet::Oval, Code_Objet::Polygon, Code_Objet::Polygon }));
    EXPECT_EQ(filled, 2);
    EXPECT_EQ(text, QStringLiteral("Plan 1"));
    // The wall (100, 50)-(300, -20) at scale 1, y turned downwards.
    ASSERT_NE(wall, nullptr);
    EXPECT_NEAR(wall->LPointsX(1) - wall->LPointsX(0), 200.0, 1e-9);
    EXPECT_NEAR(wall->LPointsY(1) - wall->LPointsY(0), 70.0, 1e-9);
}

TEST_F(DxfImportRoad, FileOpenOfADamagedDwgFileSaysWhyAndMakesNoDrawing)
{
    ui->answerFile(dataFixture("dwg/damaged.dwg", QStringLiteral("cut.dwg")));
    ASSERT_TRUE(openWithTheConverter());
    EXPECT_EQ(drawings().size(), 1);
    ASSERT_EQ(ui->requests().size(), 2);
    const QString message = ui->requests().last().message.Message;
    EXPECT_TRUE(message.startsWith(QStringLiteral("\"cut.dwg\" could not be read: ")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("the DWG drawing (AC1015) is damaged")))
        << message.toStdString();
}

// A converter whose DWG reading cannot run, here for want of Node.js, is told as no converter is.
TEST_F(DxfImportRoad, FileOpenOfADwgFileWithoutNodeSaysTheModuleIsMissing)
{
    ui->answerFile(dataFixture("dwg/plan.dwg", QStringLiteral("plan.dwg")));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(documents.path()));
    const bool chosen = openWithTheConverter();
    qputenv("PATH", path);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(drawings().size(), 1);
    ASSERT_EQ(ui->requests().size(), 2);
    EXPECT_EQ(ui->requests().last().message.Message,
        QStringLiteral(
            "DWG module not found.\nVRKDtoDWG: DWG files cannot be read here: Node.js (the program "
            "node) is not installed."));
    EXPECT_EQ(ui->beepCount(), 2);
}

// The window system may tell of the reading window's activation late: a text of 5,000 characters
// keeps the window up long enough for the word to come once the import has closed it and put the
// arrow back. Whenever the activation comes, and whatever the text's length, no wait cursor stays
// over the new drawing: after the import and after the window's events have run, the cursor is
// the arrow of the arrow tool.
TEST_F(DxfImportRoad, NoWaitCursorStaysAfterTheImportOfALongText)
{
    // The activation of the reading window, delivered as it is put away, after the hide.
    struct LateActivation : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Hide && dynamic_cast<DXFReading*>(watched) != nullptr)
                QCoreApplication::postEvent(watched, new QEvent(QEvent::WindowActivate));
            return false;
        }
    } late;
    qApp->installEventFilter(&late);
    Module1::Palette_Outils->DoSelectTools(Tools_Palette::Outil_Fleche);
    const auto noWait = [] {
        const QCursor* shown = QGuiApplication::overrideCursor();
        return shown == nullptr || shown->shape() == Qt::ArrowCursor
            || (shown->shape() == Qt::BitmapCursor && Module1::Curseur_Affiche == Module1::Curseur_Fleche);
    };
    for (const int characters : { 1000, 5000 }) {
        SCOPED_TRACE(characters);
        const QByteArray text = QByteArray("x").repeated(characters);
        ui->answerFile(write(QStringLiteral("text%1.dxf").arg(characters),
            lines({ "0", "SECTION", "2", "ENTITIES", "0", "TEXT", "8", "0", "10", "10", "20", "10", "40",
                "2.5", "1", text.constData(), "0", "ENDSEC", "0", "EOF" })));
        ui->answerWindow(QStringLiteral("DialogDXF")).press(QStringLiteral("PushButton1"));
        ASSERT_TRUE(choose("FileOpen"));
        EXPECT_EQ(ui->unansweredCount(), 0);
        ASSERT_EQ(Module1::Dernier_Dessin->Dim_Liste, 1);
        // The cursor's shape and the kind the program shows, for the failure's message.
        const auto shown = [] {
            const QCursor* c = QGuiApplication::overrideCursor();
            return (c ? std::to_string(c->shape()) : std::string("none")) + " kind "
                + std::to_string(Module1::Curseur_Affiche);
        };
        EXPECT_TRUE(noWait()) << shown();
        QTest::qWait(20);
        settle();
        EXPECT_TRUE(noWait()) << shown();
        EXPECT_NE(Module1::Dernier_Dessin->cursor().shape(), Qt::WaitCursor);
    }
    qApp->removeEventFilter(&late);
}
