// The window's own state: start values of a new window, the modified mark across undo, the
// editing time, the print area, the alignment slots and the lines of the drawing file.

#include "drawing/WDessin.h"

#include "model/layers/Layer.h"
#include "model/undo/Undo_Data.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Ref.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/files/UserFolders.h"
#include "support/TestDrawing.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// One start value of a new window: the field's name, the value it is defined with, the value
// it has.
struct StartValue {
    // The name is what a failure prints. The two values are doubles so that counts, flags and
    // coordinates fit in one table, with false as 0 and true as 1.
    const char* name;
    double expected;
    double actual;
};

// Reads and sets the window's private state for these tests (a friend of WDessin).
struct WDessinStateProbe {
    // The start values that shape what the user first sees and does in a window, or that go
    // into its file. The rest start at zero, false or empty, and the tests of the behaviour
    // that uses them start from a new window too.
    static std::vector<StartValue> startValues(const WDessin& w)
    {
        // Casts integers and booleans to double, as a braced list does not accept them
        // unconverted. The values involved are small, so the conversion is exact and can be
        // compared with ==.
        const auto v = [](auto value) { return static_cast<double>(value); };
        return {
            // An empty, unmodified drawing on its first layer
            { "Dim_Liste", 0, v(w.Dim_Liste) },
            { "Liste_Objet.Count", 0, v(w.Liste_Objet.Count()) },
            { "Liste_Selected.Count (element 0 kept)", 1, v(w.Liste_Selected.Count()) },
            { "NbSelected", 0, v(w.NbSelected) },
            { "Nb_groupe", 0, v(w.Nb_groupe) },
            { "Actif_Layer", 0, v(w.Actif_Layer) },
            { "Layers_Layout.Count", 1, v(w.Layers_Layout.Count()) },
            { "Activ_Layout", 0, v(w.Activ_Layout) },
            { "Fl_Fichiermodifie", false, v(w.Fl_Fichiermodifie) },
            { "Array_UndoData.Count", 0, v(w.Array_UndoData.Count()) },
            { "Array_RedoData.Count", 0, v(w.Array_RedoData.Count()) },
            { "Elapsed_Time", 0, v(w.Elapsed_Time) },
            { "Is_WLibrary", false, v(w.Is_WLibrary) },
            // The view: unscrolled, the user origin at the drawing's, colours of the system
            { "deltax", 0, w.deltax },
            { "deltay", 0, w.deltay },
            { "dx_origine", 0, w.dx_origine },
            { "dy_origine", 0, w.dy_origine },
            { "w_mode_display (automatic)", 0, v(w.w_mode_display) },
            { "sensitivity", 3, w.sensitivity },
            { "w_LineCap", 1, v(w.w_LineCap) },
            { "w_LineJoin", 3, v(w.w_LineJoin) },
            { "fl_Draw_NewHandle", true, v(w.fl_Draw_NewHandle) },
            // No tool at work; the tools' own settings
            { "Fl_Create", false, v(w.Fl_Create) },
            { "MMouseDown", 0, v(w.MMouseDown) },
            { "NumStringEdit", 0, v(w.NumStringEdit) },
            { "regPoly_nbSides", 6, v(w.regPoly_nbSides) },
            { "nbSeg", 2, v(w.nbSeg) },
            { "fl_AttrFreeLine", -1, v(w.fl_AttrFreeLine) },
            // Snapping and picking
            { "FlTrouvePoint", false, v(w.FlTrouvePoint) },
            { "Fl_SelectWALayers", false, v(w.Fl_SelectWALayers) },
            { "Fl_AttirWALayers", false, v(w.Fl_AttirWALayers) },
            { "alignment slot 0 empty", true, v(w.Attir_Point_Vide(0)) },
            { "alignment slot 1 empty", true, v(w.Attir_Point_Vide(1)) },
            { "alignment slot 2 empty", true, v(w.Attir_Point_Vide(2)) },
            // Neither plan nor notebook until opened as one; no PDF, print area or page yet
            { "Fl_Plan", false, v(w.Fl_Plan) },
            { "Cahier_Fl_NPage", false, v(w.Cahier_Fl_NPage) },
            { "fl_AnnotatePDF", false, v(w.fl_AnnotatePDF) },
            { "Print_dx", 0, v(w.Print_dx) },
            { "Print_dy", 0, v(w.Print_dy) },
            { "PageW", 0, w.PageW },
            { "PageH", 0, w.PageH },
        };
    }

    static int64_t lastObjectScript(const WDessin& w) { return w.Last_Object_Script; }
    // Returns a reference, so that a test can set the private flag as well as read it.
    static bool& library(WDessin& w) { return w.Is_WLibrary; }
};

TEST(WDessinState, ANewWindowStartsFromItsDefinedValues)
{
    // The window is built directly and not through the drawing helpers, so the values seen are
    // those the class gives itself, with nothing set up afterwards.
    WDessin w;
    // The check does not stop at the first difference: one run lists the fields that have strayed,
    // by name.
    for (const StartValue& start : WDessinStateProbe::startValues(w))
        EXPECT_EQ(start.actual, start.expected) << start.name;
    EXPECT_FALSE(w.isWindowModified());
}

// ---- Editing time

TEST(WDessinState, ActivePeriodsAddUpInWholeSeconds)
{
    // Times are passed in as tick counts, 60 to the second, so the test needs no clock and no
    // waiting.
    const vktest::ScopedDrawing wDrawing;
    WDessin& w = *wDrawing;
    w.Debut_Temps_Actif(6054); // 100.9 s
    w.Cumule_Temps_Actif(11490); // 191.5 s
    // The raw gap is 5436 ticks, or 90.6 s. The 91 expected is the difference of the whole seconds
    // 191 and 100, not the gap cut down to 90.
    EXPECT_EQ(w.Elapsed_Time, 91);
    // Inactive is marked by -1 and not by 0, because 0 is a real start: an activation at tick 30
    // falls in second 0.
    EXPECT_EQ(w.Actived_Time, -1);
    w.Cumule_Temps_Actif(20000); // not active: nothing more
    EXPECT_EQ(w.Elapsed_Time, 91);

    // An activation in the tick count's first second still counts.
    w.Debut_Temps_Actif(30);
    // From second 0 to second 10 (630 / 60 = 10.5) adds 10 to the 91 already there.
    w.Cumule_Temps_Actif(630);
    EXPECT_EQ(w.Elapsed_Time, 101);

    // The total starts five seconds short, at 3722. The period open from tick 600 to tick 900
    // brings those 5 s, and 3727 s reads as 1 hour, 2 minutes and 7 seconds.
    w.Elapsed_Time = 3600 + 120 + 7 - 5;
    w.Debut_Temps_Actif(600);
    EXPECT_EQ(w.Texte_Temps_Ecoule(900), QStringLiteral("Elapsed Time = 1 hours 2 minutes 7 seconds"));
    // The start mark has moved from second 10 to second 15, the moment of the question. The five
    // seconds already shown are thus not counted again when the period ends.
    EXPECT_EQ(w.Actived_Time, 15) << "the window stays active";

    const vktest::ScopedDrawing libraryDrawing;
    WDessin& library = *libraryDrawing;
    // A library window keeps no editing time. The flag is set before the activation, and the 90 s
    // that follow leave the total at 0.
    WDessinStateProbe::library(library) = true;
    library.Debut_Temps_Actif(600);
    library.Cumule_Temps_Actif(6000);
    EXPECT_EQ(library.Elapsed_Time, 0);
}

// ---- Print area and drawing size

TEST(WDessinState, APrintAreaCanBeDrawnFromAnyCorner)
{
    vk::ScopedUi ui;
    // The same rectangle, 100 to 700 by 50 to 450, is drawn from three starting corners. The
    // result has to be the same each time, with the smaller coordinates as its origin.
    for (const auto& [x1, y1, x2, y2] : { std::array { 100.0, 50.0, 700.0, 450.0 },
             std::array { 700.0, 450.0, 100.0, 50.0 }, std::array { 700.0, 50.0, 100.0, 450.0 } }) {
        const vktest::ScopedDrawing wDrawing;
        WDessin& w = *wDrawing;
        // The flag stands for an area being drawn. A successful call must clear it, which is
        // checked at the end of the loop.
        w.fl_drawingPrintArea = true;
        ASSERT_TRUE(w.Set_Print_Area(x1, y1, x2, y2));
        EXPECT_EQ(w.Print_dx, 100);
        EXPECT_EQ(w.Print_dy, 50);
        // The page is 700 - 100 = 600 wide, and the initial drawing size is one less, 599. In
        // height it is 400 and 399.
        EXPECT_EQ(w.Largeur_Dessin_initiale, 599);
        EXPECT_EQ(w.Hauteur_Dessin_initiale, 399);
        EXPECT_EQ(w.PageW, 600.0);
        EXPECT_EQ(w.PageW_m, 600.0);
        EXPECT_EQ(w.PageH, 400.0);
        EXPECT_EQ(w.PageH_m, 400.0);
        EXPECT_EQ(w.nb_pages_H, 1.0);
        EXPECT_EQ(w.nb_pages_V, 1.0);
        EXPECT_FALSE(w.fl_drawingPrintArea);
    }
    EXPECT_EQ(ui->beepCount(), 0);
}

TEST(WDessinState, APrintAreaOrSizeOfNoExtentIsRefusedWithABeep)
{
    vk::ScopedUi ui;
    const vktest::ScopedDrawing wDrawing;
    WDessin& w = *wDrawing;
    // The size is set to known values first, so that a refused call which had already written part
    // of its result would be seen below.
    w.PageW = 595;
    w.PageH = 842;
    w.Largeur_Dessin_initiale = 595;
    w.Hauteur_Dessin_initiale = 842;
    // In order: no width, a width of only 1.5, no height, a width far beyond any integer, and one
    // that is not a number. The last needs care, as a comparison with NaN is false and a plain
    // test for a width of zero or less would let it pass.
    for (const auto& [x1, y1, x2, y2] : { std::array { 10.0, 10.0, 10.0, 300.0 },
             std::array { 10.0, 10.0, 11.5, 300.0 }, std::array { 10.0, 10.0, 300.0, 10.0 },
             std::array { 0.0, 0.0, 1e300, 50.0 }, std::array { 0.0, 0.0, std::nan(""), 50.0 } })
        EXPECT_FALSE(w.Set_Print_Area(x1, y1, x2, y2)) << x1 << " " << y1 << " " << x2 << " " << y2;
    EXPECT_FALSE(w.Set_Drawing_Size(0, 100));
    EXPECT_FALSE(w.Set_Drawing_Size(100, -5));
    // One beep for each refusal: five areas and two sizes.
    EXPECT_EQ(ui->beepCount(), 7);
    EXPECT_EQ(w.PageW, 595.0);
    EXPECT_EQ(w.PageH, 842.0);
    EXPECT_EQ(w.Largeur_Dessin_initiale, 595);
    EXPECT_EQ(w.Hauteur_Dessin_initiale, 842);
    // The page count still has the -1 it had before, so a refusal does not touch it either.
    EXPECT_EQ(w.nb_pages_H, -1.0);

    // An accepted size is stored as given, without the unit that Set_Print_Area takes off.
    EXPECT_TRUE(w.Set_Drawing_Size(1784, 841));
    EXPECT_EQ(w.Largeur_Dessin_initiale, 1784);
}

// ---- Alignment slots

TEST(WDessinState, AlignmentTakesEachAxisFromTheSlotsInRange)
{
    const vktest::ScopedDrawing wDrawing;
    WDessin& w = *wDrawing;
    // The reach is kept squared, so 64 means that a coordinate within 8 units of a reference is
    // pulled onto it.
    w.AccrocheCarre = 64; // 8 units
    // With x at 5, a slot wrongly holding the origin would pull it to 0. The new window must leave
    // it at 5.
    double x = 5, y = 300;
    EXPECT_EQ(w.Aligne_Sur_Attir_Points(x, y), 0) << "a new window has no phantom point at the origin";
    EXPECT_EQ(x, 5.0);

    w.Vide_Attir_Points();
    // The probe sits on (-1, -1), so it would align at once if emptied slots were marked by
    // storing those coordinates.
    x = -1, y = -1;
    EXPECT_EQ(w.Aligne_Sur_Attir_Points(x, y), 0) << "empty slots align nothing";

    // Points at x <= -1 are references too.
    w.Stocke_Attir_Point(-50, -20);
    // A new point enters at slot 2 and pushes the others down. After these three calls slot 0
    // holds (-50, -20), slot 1 (-200, 400) and slot 2 (300, -20).
    w.Stocke_Attir_Point(-200, 400);
    w.Stocke_Attir_Point(300, -20);
    struct Case {
        double x, y;
        int64_t code;
        double alignedX, alignedY;
    };
    // The code is 600 plus ten times the slot that gave x plus the slot that gave y, with 3 for an
    // axis left alone. At (1000, 403) no x is near and y takes 400 from slot 1: 600 + 30 + 1 =
    // 631. At (-53, 398) x comes from slot 0 and y from slot 1, hence 601. When neither axis
    // aligns, the result is 0 and not 633.
    for (const Case& c : { Case { 1000, 403, 631, 1000, 400 }, Case { 297, 1000, 623, 300, 1000 },
             Case { -47, 1000, 603, -50, 1000 }, Case { -53, 398, 601, -50, 400 },
             Case { 100, 100, 0, 100, 100 } }) {
        // Both coordinates are changed in place by the call, so they are set again for each case.
        x = c.x, y = c.y;
        EXPECT_EQ(w.Aligne_Sur_Attir_Points(x, y), c.code) << c.x << " " << c.y;
        EXPECT_EQ(x, c.alignedX);
        EXPECT_EQ(y, c.alignedY);
    }
}

TEST(WDessinState, TheSlotsKeepTheThreeLatestDistinctPoints)
{
    const vktest::ScopedDrawing wDrawing;
    WDessin& w = *wDrawing;
    // A reach of one unit keeps the stored points, ten units or more apart, from being taken for
    // one another.
    w.AccrocheCarre = 1;
    w.Vide_Attir_Points();
    w.Stocke_Attir_Point(-1, -1); // the old sentinel value is a point like any other
    // The latest point is in slot 2, so that is the slot to fill first.
    EXPECT_FALSE(w.Attir_Point_Vide(2));
    w.Stocke_Attir_Point(10, 10);
    w.Stocke_Attir_Point(-1, -1); // already kept
    // Two distinct points occupy slots 1 and 2. Had the repeated one been stored again, it would
    // have pushed the first into slot 0.
    EXPECT_TRUE(w.Attir_Point_Vide(0));
    w.Stocke_Attir_Point(20, 20);
    w.Stocke_Attir_Point(30, 30); // drops the oldest
    // This probes the dropped point: x would align on -1 if it were still kept, and y at 500 is
    // out of reach of the rest.
    double x = -1, y = 500;
    EXPECT_EQ(w.Aligne_Sur_Attir_Points(x, y), 0);
    x = 10, y = 30;
    // The slots now hold 10, 20 and 30. x is found in slot 0 and y in slot 2, which gives 600 + 0
    // + 2.
    EXPECT_EQ(w.Aligne_Sur_Attir_Points(x, y), 602);
}

// ---- Lines of the drawing file

TEST(WDessinState, TheVersionLineTellsTheKindOfDrawing)
{
    const vktest::ScopedDrawing planDrawing;
    WDessin& plan = *planDrawing;
    plan.Fl_Plan = true;
    plan.Cahier_Intitule = QStringLiteral("ignored");
    // A plan's line is the version number alone; the notebook title set above does not get into
    // it.
    EXPECT_EQ(plan.Ligne_Version(), QStringLiteral("5.40"));

    const vktest::ScopedDrawing notebookDrawing(false);
    WDessin& notebook = *notebookDrawing;
    notebook.Cahier_Fl_NPage = true;
    notebook.Cahier_Fl_Sauf1 = false;
    notebook.Cahier_Intitule = QStringLiteral("Page ");
    notebook.Cahier_Number = 1;
    notebook.Cahier_Position = 4;
    // After the number comes c for a notebook, then V or F for Cahier_Fl_NPage and for
    // Cahier_Fl_Sauf1, the text before the number, the number, the position and the text after.
    // That last text is empty here, so the line ends on its separator.
    EXPECT_EQ(notebook.Ligne_Version(), QStringLiteral("5.40cVFPage //1//4//"));

    notebook.fl_AnnotatePDF = true;
    EXPECT_EQ(notebook.Ligne_Version(), QStringLiteral("5.40cVFPage //1//4//")) << "no pages: no annotation";

    const vktest::ScopedDrawing readerDrawing;
    WDessin& reader = *readerDrawing;
    // The plan flag is set beforehand to show that the annotation suffix leaves it alone, unlike a
    // notebook line, which clears it.
    reader.Fl_Plan = true;
    EXPECT_EQ(reader.Lit_Ligne_Version(QStringLiteral("5.40-AnnotatePDF")), 5.40);
    EXPECT_TRUE(reader.fl_AnnotatePDF);
    EXPECT_TRUE(reader.Fl_Plan);
    EXPECT_EQ(reader.Lit_Ligne_Version(QStringLiteral("3.65")), 3.65);
    // The number is read with whatever decimals it has, not cut to two. In the next line the
    // reading has to stop at the letter c.
    EXPECT_EQ(reader.Lit_Ligne_Version(QStringLiteral("5.055")), 5.055);
    EXPECT_EQ(reader.Lit_Ligne_Version(QStringLiteral("5.40cVFPage //1//4//")), 5.4);
}

// The user's texts go into a "//"-separated line: whatever they hold, the numbers read back
// and the line stays one line. Texts that fit read back exactly, however often saved.
TEST(WDessinState, PageNumberingTextsReadBackWithTheirNumbers)
{
    struct Case {
        QString before, after, readBefore, readAfter;
    };
    // A pair of slashes in the first text would end it too early, so a space goes between them:
    // a//b becomes a/ /b. A slash at the very end gets one too, or it would join the separator
    // that follows. The second text is last in the line and can keep its slashes. A carriage
    // return and a line feed become one space each, hence the two spaces in the last case.
    for (const Case& c : {
             Case { QStringLiteral("Page "), QString(), QStringLiteral("Page "), QString() },
             Case { QStringLiteral("a//b"), QStringLiteral("x//y"), QStringLiteral("a/ /b"),
                 QStringLiteral("x//y") },
             Case { QStringLiteral("p.///"), QStringLiteral(" of 9"), QStringLiteral("p./ / / "),
                 QStringLiteral(" of 9") },
             Case { QStringLiteral("two\r\nlines"), QStringLiteral("x\ny"), QStringLiteral("two  lines"),
                 QStringLiteral("x y") },
         }) {
        const vktest::ScopedDrawing writerDrawing(false);
        WDessin& writer = *writerDrawing;
        writer.Cahier_Fl_NPage = false;
        writer.Cahier_Fl_Sauf1 = true;
        writer.Cahier_Intitule = c.before;
        writer.Cahier_Intitule2 = c.after;
        // The number is negative and differs from the position, so fields read in the wrong order
        // or without their sign would be noticed.
        writer.Cahier_Number = -3;
        writer.Cahier_Position = 5;
        QString line = writer.Ligne_Version();
        EXPECT_FALSE(line.contains(u'\n') || line.contains(u'\r')) << line.toStdString();
        // The second round reads the line written back by the first reader. Texts already changed
        // must not change again: a/ /b has no pair of slashes left and must not gain another
        // space.
        for (int round = 0; round < 2; ++round) {
            const vktest::ScopedDrawing readerDrawing;
            WDessin& reader = *readerDrawing;
            // Set to true so that reading a notebook line has to clear it.
            reader.Fl_Plan = true;
            reader.Lit_Ligne_Version(line);
            EXPECT_FALSE(reader.Fl_Plan);
            EXPECT_FALSE(reader.Cahier_Fl_NPage);
            EXPECT_TRUE(reader.Cahier_Fl_Sauf1);
            EXPECT_EQ(reader.Cahier_Intitule, c.readBefore) << line.toStdString();
            EXPECT_EQ(reader.Cahier_Number, -3) << line.toStdString();
            EXPECT_EQ(reader.Cahier_Position, 5) << line.toStdString();
            EXPECT_EQ(reader.Cahier_Intitule2, c.readAfter) << line.toStdString();
            line = reader.Ligne_Version();
        }
    }
}

TEST(WDessinState, PrintingValuesAndEditingTimeGoThroughTheSizeLines)
{
    const vktest::ScopedDrawing writerDrawing;
    WDessin& writer = *writerDrawing;
    writer.Largeur_Dessin_initiale = 1784;
    writer.Hauteur_Dessin_initiale = 841;
    writer.dx_origine = 12.5;
    writer.Print_dx = 30;
    writer.Print_dy = -4;
    writer.deltax = -100;
    writer.Coef_Zoom = 1.5;
    writer.nb_pages_H = 3;
    writer.fl_onePage = true;
    writer.Elapsed_Time = 4567;
    // The fields are the width, dx_origine, Print_dx, deltax, the zoom, the number of pages across
    // and the one page flag, written as 1.
    EXPECT_EQ(writer.Ligne_Largeur(), QStringLiteral("1784 12.5 30 -100 1.5 3 1"));
    // The height line carries Print_dy in third place and the editing time in fifth. It ends with
    // the number of pages down, never set here and so still -1.
    EXPECT_EQ(writer.Ligne_Hauteur(), QStringLiteral("841 0 -4 0 4567 -1"));

    const vktest::ScopedDrawing readerDrawing;
    WDessin& reader = *readerDrawing;
    reader.Lit_Ligne_Largeur(writer.Ligne_Largeur());
    reader.Lit_Ligne_Hauteur(writer.Ligne_Hauteur());
    EXPECT_EQ(reader.Print_dx, 30);
    EXPECT_EQ(reader.Print_dy, -4);
    EXPECT_EQ(reader.nb_pages_H, 3.0);
    // The -1 has to come back as it is, not as 0 or 1.
    EXPECT_EQ(reader.nb_pages_V, -1.0);
    EXPECT_TRUE(reader.fl_onePage);
    EXPECT_EQ(reader.Elapsed_Time, 4567);
}

TEST(WDessinState, LayerScopeOptionsAreOnWhenTheFileHasNone)
{
    const vktest::ScopedDrawing wDrawing;
    WDessin& w = *wDrawing;
    w.Fl_SelectWALayers = true;
    w.Fl_AttirWALayers = false;
    ASSERT_EQ(w.Tab_Layers.Count(), 1);
    // With a single layer the last index is 0. The two options follow, selection first and then
    // alignment, as 1 and 0.
    EXPECT_EQ(w.Ligne_Layers(), QStringLiteral("0 1 0")); // the last layer index, not the count
    struct Case {
        const char* line;
        bool select, attir;
    };
    // An option absent from the line counts as on: "3" gives neither, "3 0" only the first. The
    // window is reused, so a case must overwrite what the one before it left, and the first has to
    // switch the alignment option from off to on.
    for (const Case& c : { Case { "3", true, true }, Case { "3 0", false, true },
             Case { "3 1 0", true, false }, Case { "3 0 0", false, false } }) {
        w.Lit_Ligne_Layers(QString::fromLatin1(c.line));
        EXPECT_EQ(w.Fl_SelectWALayers, c.select) << c.line;
        EXPECT_EQ(w.Fl_AttirWALayers, c.attir) << c.line;
    }
}

TEST(WDessinState, ThePrinterSetupIsKeptInBase64AboveVersion3_7)
{
    const vktest::ScopedDrawing wDrawing;
    WDessin& w = *wDrawing;
    // The padding brings the text to 118 characters, or 119 bytes in UTF-8 because of the ü.
    // Either way base64 makes 160 characters of it, which fill two lines of 76 and leave 8 for a
    // third.
    w.MySetupString
        = QStringLiteral("printer=Büro A4;orientation=landscape;margins=10 10 10 10;") + QString(60, u'x');
    const QStringList lines = w.Lignes_Setup();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.at(0).size(), 76);
    EXPECT_EQ(lines.at(1).size(), 76);
    EXPECT_LT(lines.at(2).size(), 76);
    // The lines have to be joined before decoding, and the ü has to survive the way there and
    // back.
    EXPECT_EQ(WDessin::Lit_Lignes_Setup(lines, 5.4), w.MySetupString);
    // Version 3.7 itself is still on the plain side of the limit: the text comes back undecoded.
    EXPECT_EQ(
        WDessin::Lit_Lignes_Setup({ QStringLiteral("plain setup") }, 3.7), QStringLiteral("plain setup"));
    // Above that version, text that is not base64 gives an empty setup and is not passed on as if
    // it were a plain one.
    EXPECT_EQ(WDessin::Lit_Lignes_Setup({ QStringLiteral("not base64 !") }, 5.4), QString());
}

// ---- PDF kept in an annotated drawing

// The kept document is written out for the import, which reads it (here it finds no PDF in it
// and says so), and the file written out is gone again.
TEST(WDessinState, AKeptPdfIsWrittenOutForTheImportAndRemovedAfterwards)
{
    const vktest::ScopedDrawing wDrawing;
    WDessin& w = *wDrawing;
    // Hidden files are listed too, so that a leftover cannot escape the comparison.
    const auto pdfFilesLeft = [] {
        return QDir(vk::temporaryFolder().NativePath())
            .entryList({ QStringLiteral("Temp_pdf*") }, QDir::Files | QDir::Hidden);
    };
    // The temporary folder may already hold files of that name, so the test compares the list
    // before and after instead of expecting none.
    const QStringList before = pdfFilesLeft();
    const QString encoded = QString::fromLatin1(QByteArray("%PDF-1.4 test bytes").toBase64());
    // The cut after 10 characters falls inside a base64 group of 4, so the pieces decode correctly
    // only when joined first. The bytes start like a PDF but hold no document, which makes the
    // import throw.
    EXPECT_THROW(w.Importe_PDF_Stocke({ encoded.left(10), encoded.mid(10) }), vk::IOException);
    // The list is unchanged although the import threw, so the removal must not depend on its
    // success.
    EXPECT_EQ(pdfFilesLeft(), before);
    // This text holds no base64 character at all. It has to fail with the same exception type as a
    // document that cannot be read.
    EXPECT_THROW(w.Importe_PDF_Stocke({ QStringLiteral("%%%") }), vk::IOException);
}

TEST(WDessinState, StartingAScriptFromThePaletteUnsetsTheNumberVariables)
{
    const vktest::ScopedDrawing wDrawing;
    WDessin& w = *wDrawing;
    // A value other than the unset mark, so that the reset of this variable can be seen.
    w.GlobalScript3 = 7;
    w.GblScriptString2 = QStringLiteral("kept");
    w.Init_GlobalScript();
    // The first and the last variable are checked along with the one that was set. Unset is -1000,
    // so a script's 0 remains a real value.
    for (double v : { w.GlobalScript1, w.GlobalScript3, w.GlobalScript10 })
        EXPECT_EQ(v, -1000.0);
    // Only the numbers are reset: the script's strings keep what they held.
    EXPECT_EQ(w.GblScriptString2, QStringLiteral("kept"));
    // The field is private, so it is read through the probe.
    EXPECT_EQ(WDessinStateProbe::lastObjectScript(w), 0);
}
