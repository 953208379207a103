// A drafter's working day on the real program, in one session and in order: the scale set in the
// layers window, the unit and the grid in the preferences, a rectangle and a circle drawn and the
// rectangle's width dimensioned; a fillet, a parallel, a cut with the scissors, a rotation and a
// mirror; a typed text, its font and size, a word replaced; a hatch and its spacing; a layer that
// takes the circle, hidden and shown; commands typed in the command line, and run by a user script,
// undone in one step; a new default line width; and the drawing saved, the program quit and started
// again, the drawing reopened from Open Recent. Before the save it goes out as a DXF file, opened
// again as a drawing, and as PDF, printed and exported over a sheet; at the end a DXF file cut short
// and one of 50,000 entities are opened. Everything goes through the tools palette, the menus, the
// windows' controls, the mouse and the keys. Screenshots of the drawing window are left in the
// session's folder for people to look at; they are never compared.

#include "TestSupport.h"
#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"
#include "e2e/ShownWindows.h"
#include "pdf/annotation/HandMadePdf.h"
#include "scripting/ScriptsFolder.h"
#include "support/EzdxfReport.h"
#include "support/PdfReadBack.h"

#include "app/menus/Vorkanda_MenuBar.h"
#include "common/settings/Data_Prefs.h"
#include "dialogs/selectfindpaste/DialogFindReplace.h"
#include "drawing/window/WDessin_Lifecycle.h"
#include "dxf/import/DXFReading.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_4Poignees.h"
#include "model/object/Objet_Dessin.h"
#include "model/segments/Objet_Line.h"
#include "model/settings/Data_Cote.h"
#include "model/styles/TArrow.h"
#include "model/styles/THachure.h"
#include "model/texts/Objet_String.h"
#include "model/textures/Objet_Texture.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/attributes/Pallet_Hatch_Texture.h"
#include "palettes/layers/DialogLayers.h"
#include "palettes/layers/Layers_List.h"
#include "palettes/layers/LittleDialogLayers.h"
#include "palettes/scripts/ScriptTools.h"
#include "palettes/tools/Tools_Palette.h"
#include "scripting/Command_Line.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QLineEdit>
#include <QLineF>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>

namespace {

constexpr double pointsPerMillimetre = 72 / 25.4;

class WorkingSession : public vktest::RunningProgram {
protected:
    WorkingSession()
    {
        // The scripts folder is read at start-up: the user's script is there first.
        stop();
        vktest::ScriptsFolder::Script s;
        s.name = QStringLiteral("rule");
        s.source = QStringLiteral("Do_Command_Line(\"Goto 10 10\");\nDo_Command_Line(\"DLine 30 0\");");
        scripts.write(QStringLiteral("rule.txt"), vktest::ScriptsFolder::file(s));
        start();
        QDir().mkpath(shots());
    }
    // The tools' settings and the widths table are the program's, kept across its runs.
    ~WorkingSession() override
    {
        Module1::Conge_Type = filletType;
        Module1::Valeur_Conge = filletValue;
        Module1::Mode_Coupe = cutMode;
        Module1::Tab_LinesThickness = widths;
        Module1::Mode_Parallel = 0;
        Module1::Type_Offset = 0;
        Module1::Nb_Offset = 1;
        if (DialogFindReplace::Existe())
            DialogFindReplace::Instance().Close();
        settle();
    }

    // The folder the screenshots go to, kept after the run.
    static QString shots() { return QDir::tempPath() + QStringLiteral("/vorkanda-working-session"); }
    void shot(const char* name)
    {
        user.drawing().grab().save(shots() + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
    }

    // The canvas point of the grid point (i, j), the grid being `grid` points.
    QPoint at(double i, double j) const
    {
        return QPoint(int(std::lround(i * grid)), int(std::lround(j * grid)));
    }

    int64_t count() { return user.drawing().Dim_Liste; }
    Objet_Dessin& object(int64_t i) { return *user.drawing().Liste_Objet(i); }
    QStringList records()
    {
        QStringList all;
        for (int64_t i = 1; i <= count(); ++i)
            all << object(i).Return_As_String();
        return all;
    }

    const int64_t filletType = Module1::Conge_Type;
    const double filletValue = Module1::Valeur_Conge;
    const int64_t cutMode = Module1::Mode_Coupe;
    const vk::Array<double> widths = Module1::Tab_LinesThickness.Clone();
    vktest::ScriptsFolder scripts;

    // A click in a cell of the layers window's list (its top row is the top layer).
    static void clickCell(int row, int column)
    {
        Layers_List& list = *Module1::Palette_Layers->ListBox1();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
            list.visualItemRect(list.item(row, column)).center());
        road::User::settle();
    }
    // Types a new text into a cell of the list: F2 opens its editor, Return closes it.
    static void typeInCell(int row, int column, const QString& text)
    {
        clickCell(row, column);
        Layers_List& list = *Module1::Palette_Layers->ListBox1();
        // The key goes to the list in the front window, as the user's does after the click; on a
        // busy machine the editor may take a few rounds of the event loop to come up.
        QApplication::setActiveWindow(list.window());
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_F2);
        QLineEdit* editor = nullptr;
        for (int round = 0; round < 200 && editor == nullptr; ++round) {
            for (QLineEdit* e : list.viewport()->findChildren<QLineEdit*>())
                if (e->isVisible())
                    editor = e;
            if (editor == nullptr)
                QTest::qWait(10);
        }
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        road::User::settle();
    }

    road::User user;
    double grid = 0;

    // Steps 7, 8 and 10 of the session, defined after it; the exported files go to `exports`.
    void exportAndReopenDxf();
    void exportAndPrintPdf();
    void openDamagedAndLargeDxf();
    // Opens the DXF file from File > Open, at 1:1 in millimetres, every object kept; the messages
    // the import gives at its end are acknowledged.
    void openDxf(const QString& path, int messages = 0);
    // Closes the front drawing from File > Close without saving it.
    void closeWithoutSaving();
    // Brings the drawing to the front from its entry in the Window menu.
    void backTo(WDessin& drawing);
    QTemporaryDir exports;
    int64_t dxfObjects = 0; // the objects of the drawing read back from the DXF file
};

TEST_F(WorkingSession, ADraftersDay)
{
    WDessin& w = user.drawing();

    // 1. The scale 1:1 typed into the layers window, then millimetres and a grid of 5 mm from
    // the preferences; a rectangle 50 mm wide, a circle of 20 mm radius, the rectangle's width
    // dimensioned.
    // Window > Layers brings the full window up from the compact one of a first start.
    // The palettes come on screen once the program is active, which a loaded machine delays.
    ASSERT_TRUE(QTest::qWaitFor([] { return Module1::Palette_Outils->isVisible(); }, 10000))
        << "the tools palette never came on screen";
    if (!Module1::Palette_Layers->isVisible())
        user.menu("WindowsLayers");
    // The pointer goes into the layers window to work there (the test's clicks are not seen as
    // the pointer's arrival, as the window system's are): into the compact one if the window has
    // collapsed meanwhile, which opens the full one, then into the full one, which keeps it open.
    const auto pointerInto = [](QWidget& window) {
        QEnterEvent arrival(QPointF(10, 10), QPointF(10, 10), window.mapToGlobal(QPointF(10, 10)));
        QApplication::sendEvent(&window, &arrival);
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (Module1::Palette_LittleLayers->isVisible())
                pointerInto(*Module1::Palette_LittleLayers);
            if (!Module1::Palette_Layers->isVisible())
                return false;
            pointerInto(*Module1::Palette_Layers);
            return true;
        },
        5000));
    ASSERT_EQ(w.w_Data_Prefs->echelle, 50.0);
    typeInCell(0, 2, QStringLiteral("1"));
    if (HasFatalFailure())
        return;
    clickCell(0, 3);
    ASSERT_EQ(w.Tab_Layers(0)->Scale, 1.0);
    ASSERT_EQ(w.w_Data_Prefs->echelle, 1.0);
    ui->answerWindow(QStringLiteral("DialogPrefNew"))
        .fill(QStringLiteral("PopupMenu1"), QStringLiteral("millimeters"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("5"))
        .press(QStringLiteral("PushButton1"));
    user.menu("EditPref");
    ASSERT_EQ(ui->unansweredCount(), 0);
    ASSERT_EQ(w.w_Data_Prefs->unite, 1000.0);
    grid = w.w_Data_Prefs->pas_Grille;
    ASSERT_NEAR(grid, 5 * pointsPerMillimetre, 1e-9);

    user.chooseTool(Tools_Palette::Outil_Rect);
    user.drag(at(4, 4), at(14, 10));
    ASSERT_EQ(count(), 1);
    const int64_t rectangle = 1;
    EXPECT_NEAR(object(rectangle).Max_x - object(rectangle).Min_x, 10 * grid, 1e-9);
    user.chooseTool(Tools_Palette::Outil_Cercle_Rayon);
    user.drag(at(22, 7), at(26, 7));
    ASSERT_EQ(count(), 2);
    const int64_t circle = 2;
    EXPECT_NEAR(object(circle).Max_x - object(circle).Min_x, 8 * grid, 1e-9);

    // The dimensions in millimetres too, without trailing zeros, from the dimension tool's window;
    // their texts in the style's font, the platform's own.
    ui->answerWindow(QStringLiteral("DialogPrefCotes"))
        .fill(QStringLiteral("PopupMenu1"), QStringLiteral("millimeters"))
        .check(QStringLiteral("CheckBox6"))
        .press(QStringLiteral("PushButton1"));
    user.doubleClickTool(Tools_Palette::Outil_Cote);
    ASSERT_EQ(ui->unansweredCount(), 0);
    ASSERT_EQ(w.w_Data_Cote->Cote_Unite, 1000.0);
    ASSERT_EQ(Module1::Palette_Outils->Tool_Selected, Tools_Palette::Outil_Cote);
    user.drag(at(4, 10), at(14, 10));
    user.click(at(9, 13));
    QStringList values;
    for (int64_t i = 3; i <= count(); ++i)
        if (const auto* text = dynamic_cast<const Objet_String*>(&object(i))) {
            values << text->Texte;
            EXPECT_EQ(text->mFont.toStdString(), "System");
        }
    EXPECT_EQ(values.join(u',').toStdString(), "50") << "the width in millimetres";

    // 2. Two lines meeting in a corner, filleted with a radius of 5 mm.
    user.chooseTool(Tools_Palette::Outil_Ligne);
    user.drag(at(4, 16), at(14, 16));
    // From the free end to the corner: a press on the selected line's end would drag its handle.
    user.drag(at(4, 24), at(4, 16));
    const int64_t horizontal = count() - 1;
    ui->answerWindow(QStringLiteral("DialOptionToolConge"))
        .check(QStringLiteral("RadioButton3"))
        .check(QStringLiteral("RadioButton5"))
        .fill(QStringLiteral("EditField2"), QStringLiteral("5"))
        .press(QStringLiteral("PushButton1"));
    user.doubleClickTool(Tools_Palette::Outil_Conge);
    ASSERT_EQ(ui->unansweredCount(), 0);
    const int64_t beforeFillet = count();
    user.drag(at(9, 16), at(4, 20));
    EXPECT_EQ(ui->unansweredCount(), 0);
    ASSERT_EQ(count(), beforeFillet + 1) << "the arc of the fillet";
    EXPECT_NEAR(object(horizontal).LPointsX(0), 5 * grid, 1e-9) << "trimmed to the arc";
    EXPECT_NEAR(object(count()).LPointsX(1), grid, 1e-9) << "the radius";

    // A parallel 10 mm above the horizontal line, from Action > Parallels.
    user.chooseTool(Tools_Palette::Outil_Fleche);
    user.click(at(12, 16));
    ASSERT_EQ(w.NbSelected, 1);
    ui->answerWindow(QStringLiteral("DialogParallel"))
        .check(QStringLiteral("CheckBox1"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("1"))
        .fill(QStringLiteral("EditField2"), QStringLiteral("10"))
        .check(QStringLiteral("CheckBox2"), false)
        .press(QStringLiteral("PushButton1"));
    user.menu("ActionParallels");
    const int64_t parallel = count();
    EXPECT_NEAR(object(parallel).LPointsY(0), 14 * grid, 1e-9);
    EXPECT_NEAR(object(parallel).LPointsY(1), 14 * grid, 1e-9);

    // The scissors cut the parallel in two.
    // Its first use asks for its options: the cut keeps both halves.
    ui->answerWindow(QStringLiteral("DialOptionToolScissor")).press(QStringLiteral("PushButton1"));
    user.chooseTool(Tools_Palette::Outil_Ciseaux);
    EXPECT_EQ(ui->unansweredCount(), 0);
    user.click(at(9, 14));
    EXPECT_EQ(count(), parallel + 1);
    EXPECT_NEAR(object(parallel).LPointsX(1), object(count()).LPointsX(0), 1e-9) << "the two halves meet";

    // The circle turned by 30 degrees in the rotate window, then mirrored.
    user.chooseTool(Tools_Palette::Outil_Fleche);
    user.click(at(26, 7));
    ASSERT_EQ(w.NbSelected, 1);
    ASSERT_EQ(w.Liste_Selected(1), circle);
    const QString circleBefore = object(circle).Return_As_String();
    ui->answerWindow(QStringLiteral("DialogRotate"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("30"))
        .press(QStringLiteral("PushButton1"));
    user.menu("ActionRotate");
    EXPECT_EQ(ui->unansweredCount(), 0);
    // Turned about its own centre: the same box at 30 degrees.
    const auto& round = dynamic_cast<const Objet_4Poignees&>(object(circle));
    const auto expectTheCircle = [&](const Objet_4Poignees& o, double angle) {
        EXPECT_NEAR(o.LPointsX(0), 18 * grid, 1e-6);
        EXPECT_NEAR(o.LPointsY(0), 3 * grid, 1e-6);
        EXPECT_NEAR(o.LPointsX(1), 26 * grid, 1e-6);
        EXPECT_NEAR(o.LPointsY(1), 11 * grid, 1e-6);
        EXPECT_NEAR(o.angle, angle, 1e-9);
    };
    expectTheCircle(round, 30);
    EXPECT_NE(object(circle).Return_As_String(), circleBefore);
    // Mirrored about its vertical axis: the turn goes the other way.
    user.menu("ActionMirrorhorizontal");
    expectTheCircle(round, 330);
    shot("2-after-construction");

    // 3. A text typed in place, kept after a click away.
    user.chooseTool(Tools_Palette::Outil_Texte);
    user.click(at(30, 20));
    ASSERT_TRUE(w.EditField1->isVisible());
    QTest::keyClicks(w.EditField1, QStringLiteral("North wall"));
    road::User::settle();
    user.chooseTool(Tools_Palette::Outil_Fleche);
    user.click(at(40, 30));
    EXPECT_FALSE(w.EditField1->isVisible());
    const auto* text = dynamic_cast<const Objet_String*>(&object(count()));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Texte.toStdString(), "North wall");

    // Its font and size from the Text menu, with the text selected.
    const int64_t textIndex = count();
    user.click(QPoint(int(std::lround((text->Min_x + text->Max_x) / 2)),
        int(std::lround((text->Min_y + text->Max_y) / 2))));
    ASSERT_EQ(w.NbSelected, 1);
    ASSERT_EQ(w.Liste_Selected(1), textIndex);
    QMenu* fonts = App().Menus->Bar->Submenu(QStringLiteral("TextFont"));
    ASSERT_NE(fonts, nullptr);
    user.open(*fonts->menuAction());
    QAction* otherFont = nullptr;
    for (QAction* a : fonts->actions())
        if (!a->isSeparator() && !a->menu() && a->text() != text->mFont && otherFont == nullptr)
            otherFont = a;
    ASSERT_NE(otherFont, nullptr);
    const QString fontName = otherFont->text();
    otherFont->trigger();
    road::User::settle();
    EXPECT_EQ(text->mFont.toStdString(), fontName.toStdString());
    const double sizeBefore = text->Ep_Trait;
    const double heightBefore = text->Max_y - text->Min_y;
    QMenu* sizes = App().Menus->Bar->Submenu(QStringLiteral("TextSize"));
    ASSERT_NE(sizes, nullptr);
    user.open(*sizes->menuAction());
    QAction* size24 = nullptr;
    for (QAction* a : sizes->actions())
        if (a->text() == QStringLiteral("24"))
            size24 = a;
    ASSERT_NE(size24, nullptr);
    size24->trigger();
    road::User::settle();
    EXPECT_EQ(text->Ep_Trait, 24);
    // Still one line: twice as large, the box grew with it instead of breaking the line.
    w.Canvas1->repaint();
    // (A line's height is the font's own: compared with the same line at the size before.)
    EXPECT_LT(text->Max_y - text->Min_y, 1.5 * heightBefore * 24 / sizeBefore) << "one line high";
    EXPECT_GT(text->Max_x - text->Min_x, 4 * 24) << "as wide as the line";

    // "wall" replaced by "gate" from Text > Find.
    user.menu("MTextFind");
    ASSERT_TRUE(DialogFindReplace::Existe());
    DialogFindReplace& find = DialogFindReplace::Instance();
    QTest::keyClicks(&find.EditField1, QStringLiteral("wall"));
    QTest::keyClicks(&find.EditField2, QStringLiteral("gate"));
    QTest::mouseClick(&find.PushButton2, Qt::LeftButton);
    road::User::settle();
    EXPECT_EQ(text->Texte.toStdString(), "North gate");

    // 4. The rectangle hatched from the attributes palette's hatch window: a press on its hatch
    // swatch opens the window of hatches and textures, a click on one hatches the selection. The
    // hatch's lines run level, 10 points apart.
    user.click(at(4, 7));
    ASSERT_EQ(w.NbSelected, 1);
    ASSERT_EQ(w.Liste_Selected(1), rectangle);
    const int64_t beforeHatch = count();
    Attribut_Palette& attributes = *Module1::Palette_Attributs;
    ASSERT_TRUE(attributes.FondTexture.isVisible());
    QTest::mouseClick(&attributes.FondTexture, Qt::LeftButton, {}, QPoint(10, 10));
    road::User::settle();
    Pallet_Hatch_Texture& hatches = Pallet_Hatch_Texture::Instance();
    ASSERT_TRUE(hatches.isVisible());
    constexpr int64_t levelHatch = 4;
    QTest::mouseClick(&hatches.CTab_T(levelHatch), Qt::LeftButton, {}, QPoint(20, 20));
    road::User::settle();
    EXPECT_EQ(count(), beforeHatch) << "the hatch is the rectangle's own";
    const Objet_Dessin& hatched = object(rectangle);
    ASSERT_TRUE(hatched.Rares().mType_Hatch);
    EXPECT_EQ(hatched.Rares().mType_Hatch->Space1, 10);
    // The strokes drawn across the rectangle's 85 points of height.
    const auto strokes = [&] {
        w.Canvas1->repaint();
        const auto& lines = hatched.Rares().mObj_Texture;
        return lines ? lines->Tabx.Count() / 2 : 0;
    };
    EXPECT_EQ(strokes(), 8);

    // The spacing doubled: 2 typed into the palette's hatch scale, Return. The click brings the
    // palette to the front and selects the field's text.
    QApplication::setActiveWindow(&attributes);
    QTest::mouseClick(&attributes.scale_TextField, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(attributes.scale_TextField.selectedText().toStdString(), "1");
    QTest::keyClicks(&attributes.scale_TextField, QStringLiteral("2"));
    QTest::keyClick(&attributes.scale_TextField, Qt::Key_Return);
    road::User::settle();
    EXPECT_EQ(hatched.Rares().textureScale, 2);
    EXPECT_EQ(hatched.Rares().mType_Hatch->Space1 * hatched.Rares().textureScale, 20) << "20 points apart";
    EXPECT_EQ(strokes(), 4);
    hatches.hide();

    // A new layer from the layers window.
    const int64_t layers = w.Tab_Layers.Count();
    QTest::mouseClick(Module1::Palette_Layers->PushButton(1), Qt::LeftButton);
    road::User::settle();
    EXPECT_EQ(w.Tab_Layers.Count(), layers + 1);
    clickCell(0, 3);
    EXPECT_EQ(w.Actif_Layer, 1) << "the new layer made the active one";

    // The circle moved to it: cut from the first layer, pasted into the new one.
    user.click(at(26, 7));
    ASSERT_EQ(w.NbSelected, 1);
    ASSERT_EQ(object(w.Liste_Selected(1)).Num_Layer, 0);
    const int64_t objects = count();
    user.menu("EditCut");
    user.menu("EditPaste");
    ASSERT_EQ(count(), objects);
    ASSERT_EQ(w.NbSelected, 1);
    const auto& moved = dynamic_cast<const Objet_4Poignees&>(object(w.Liste_Selected(1)));
    EXPECT_EQ(moved.Num_Layer, 1);
    expectTheCircle(moved, 330);

    // Hidden and shown again from the layers window's eye column (the top row is the new layer),
    // the first layer active again.
    clickCell(1, 3);
    ASSERT_EQ(w.Actif_Layer, 0);
    clickCell(0, 4);
    EXPECT_FALSE(w.Tab_Layers(1)->Fl_Visible);
    clickCell(0, 4);
    EXPECT_TRUE(w.Tab_Layers(1)->Fl_Visible);
    shot("4-after-hatch-and-layer");

    // 5. Commands typed in the command line (Window > Command line): "g" becomes "Goto ", the
    // point follows, Return; then, straight on in the emptied field, "d" for "DLine " and the
    // line's run, Return: a line 30 mm long.
    user.menu("WindowsCommandLine");
    ASSERT_TRUE(Command_Line::Existe());
    Command_Line& commands = Command_Line::Instance();
    ASSERT_TRUE(commands.isVisible());
    QLineEdit& typed = commands.Command_Text();
    const int64_t beforeTyped = count();
    QTest::mouseClick(&typed, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClicks(&typed, QStringLiteral("g20 40"));
    EXPECT_EQ(typed.text().toStdString(), "Goto 20 40");
    QTest::keyClick(&typed, Qt::Key_Return);
    road::User::settle();
    EXPECT_EQ(count(), beforeTyped);
    EXPECT_TRUE(typed.text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), &typed);
    QTest::keyClicks(&typed, QStringLiteral("d30 0"));
    EXPECT_EQ(commands.Command_Help().text().toStdString(), "DLine dx dy [thickness color]");
    QTest::keyClick(&typed, Qt::Key_Return);
    road::User::settle();
    ASSERT_EQ(count(), beforeTyped + 1);
    const Objet_Dessin& typedLine = object(w.Liste_Selected(1));
    EXPECT_NEAR(typedLine.LPointsX(1) - typedLine.LPointsX(0), 30 * pointsPerMillimetre, 1e-9);
    EXPECT_NEAR(typedLine.LPointsY(1), typedLine.LPointsY(0), 1e-9);
    EXPECT_NEAR(typedLine.LPointsY(0) - w.dy_origine, 40 * pointsPerMillimetre, 1e-6);
    user.menu("WindowsCommandLine");
    EXPECT_FALSE(commands.isVisible());

    // The user's script from the scripts palette: a line 30 mm long from (10, 10) by typed
    // commands, undone in one step.
    ASSERT_TRUE(Module1::Palette_ScriptTools);
    ASSERT_EQ(Module1::Palette_ScriptTools->NbBScript(), 1);
    const int64_t beforeScript = count();
    const QStringList drawn = records();
    QTest::mouseClick(
        &Module1::Palette_ScriptTools->BScript(0), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    road::User::settle();
    ASSERT_EQ(count(), beforeScript + 1);
    // The new line goes into the active layer's part of the list, before the circle's layer.
    const Objet_Dessin* added = nullptr;
    for (int64_t i = 1; i <= count(); ++i)
        if (!drawn.contains(object(i).Return_As_String()))
            added = &object(i);
    ASSERT_NE(added, nullptr);
    const Objet_Dessin& ruled = *added;
    EXPECT_NEAR(ruled.LPointsX(1) - ruled.LPointsX(0), 30 * pointsPerMillimetre, 1e-9);
    EXPECT_NEAR(ruled.LPointsY(1), ruled.LPointsY(0), 1e-9);
    user.menu("EditUndo");
    EXPECT_EQ(records(), drawn);

    // 6. A default line width of 2.5 from the line widths window: the next line has it.
    ui->answerWindow(QStringLiteral("DialogLineThickness"))
        .fill("EditField1(4)", "2.5")
        .check("RB_defaultSize(4)")
        .press("PushButton1");
    user.menu("EditLinesthickness");
    EXPECT_EQ(ui->unansweredCount(), 0);
    user.chooseTool(Tools_Palette::Outil_Ligne);
    user.drag(at(30, 4), at(40, 4));
    // The new line, selected, in the active layer's part of the list.
    ASSERT_EQ(w.NbSelected, 1);
    EXPECT_EQ(object(w.Liste_Selected(1)).Ep_Trait, 2.5);

    // 7. Saved as a DXF file and opened from it as a new drawing.
    exportAndReopenDxf();
    if (HasFatalFailure())
        return;
    // 8. Exported as PDF and printed to a PDF file.
    exportAndPrintPdf();
    if (HasFatalFailure())
        return;
    shot("8-after-pdf");

    // 9. Saved, the program quit and started again, the drawing reopened from Open Recent: the
    // same objects; a new line is undone after the reopening.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("day.vrkd"));
    ui->answerFile(file);
    user.menu("SaveasVorkandafile");
    ASSERT_TRUE(QFile::exists(file));
    const QStringList saved = records();
    const int64_t savedLayers = w.Tab_Layers.Count();
    user.menu("FileQuit");
    stop();
    start();
    QMenu& recent = *App().Menus->FileOpenR;
    QAction* day = nullptr;
    for (QAction* a : recent.actions())
        if (a->text() == QStringLiteral("day"))
            day = a;
    ASSERT_NE(day, nullptr);
    day->trigger();
    road::User::settle();
    WDessin& back = user.drawing();
    EXPECT_EQ(back.MyFile.NativePath(), file);
    EXPECT_EQ(records().join(u'\n').toStdString(), saved.join(u'\n').toStdString());
    EXPECT_EQ(back.Tab_Layers.Count(), savedLayers);
    user.chooseTool(Tools_Palette::Outil_Ligne);
    user.drag(at(30, 30), at(40, 30));
    EXPECT_EQ(count(), saved.size() + 1);
    user.menu("EditUndo");
    EXPECT_EQ(records().join(u'\n').toStdString(), saved.join(u'\n').toStdString());

    // 10. A DXF file cut short, then one of 50,000 entities.
    openDamagedAndLargeDxf();
}

void WorkingSession::openDxf(const QString& path, int messages)
{
    ui->answerFile(path);
    ui->answerWindow(QStringLiteral("DialogDXF"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("1"))
        .fill(QStringLiteral("PopupMenu1"), QStringLiteral("millimeters"))
        .check(QStringLiteral("CheckBox1"), false)
        .press(QStringLiteral("PushButton1"));
    for (int i = 0; i < messages; ++i)
        ui->answerMessage(vk::MessageButton::Action);
    user.menu("FileOpen");
}

void WorkingSession::closeWithoutSaving()
{
    ui->answerMessage(vk::MessageButton::Alternate);
    user.menu("FileClose");
}

void WorkingSession::backTo(WDessin& drawing)
{
    MWindows* entry = MWindows::Entree(drawing);
    ASSERT_NE(entry, nullptr);
    user.open(*entry);
    entry->trigger();
    road::User::settle();
    ASSERT_EQ(&user.drawing(), &drawing);
}

// The objects read back from the DXF file are the session's, moved as a whole to the page's
// corner: a rectangle comes back as a rectangle holding its hatch, a texture area with its
// strokes, a turned circle as the same circle, the dimension's end dots as circles of their own;
// every object on a layer of its name, in its colour. A text keeps its words, size and left edge.
void expectSameObjects(WDessin& session, WDessin& read)
{
    const auto layerOf
        = [](WDessin& w, const Objet_Dessin& o) { return w.Tab_Layers(o.Num_Layer)->NameLayer; };
    const auto near = [](double a, double b) { return std::abs(a - b) < 1e-6; };
    std::vector<bool> used(size_t(read.Dim_Liste + 1), false);
    // The shift, from the rectangle and its polygon.
    QPointF shift;
    for (int64_t i = 1; i <= session.Dim_Liste; ++i)
        if (session.Liste_Objet(i)->Return_type() == Code_Objet::Rect)
            for (int64_t j = 1; j <= read.Dim_Liste; ++j) {
                const Objet_Dessin& r = *session.Liste_Objet(i);
                const Objet_Dessin& p = *read.Liste_Objet(j);
                if (read.Liste_Objet(j)->Return_type() == Code_Objet::Rect
                    && near(p.Max_x - p.Min_x, r.Max_x - r.Min_x)
                    && near(p.Max_y - p.Min_y, r.Max_y - r.Min_y))
                    shift = QPointF(p.Min_x - r.Min_x, p.Min_y - r.Min_y);
            }
    ASSERT_FALSE(shift.isNull()) << "the rectangle";
    // The unused read object of that kind, layer and colour whose box is this one moved; 0 if none.
    const auto find = [&](int64_t kind, const QString& layer, int64_t colour, double x0, double y0, double x1,
                          double y1) -> int64_t {
        for (int64_t j = 1; j <= read.Dim_Liste; ++j) {
            Objet_Dessin& o = *read.Liste_Objet(j);
            if (!used[size_t(j)] && o.Return_type() == kind && layerOf(read, o) == layer && o.CLine == colour
                && near(o.Min_x, x0 + shift.x()) && near(o.Min_y, y0 + shift.y())
                && near(o.Max_x, x1 + shift.x()) && near(o.Max_y, y1 + shift.y())) {
                used[size_t(j)] = true;
                return j;
            }
        }
        return 0;
    };
    // A texture area: one of the read file, with the same strokes.
    const auto expectStrokes = [&](const Objet_Texture& area, const QString& layer) {
        const int64_t j
            = find(Code_Objet::Texture, layer, area.CLine, area.Min_x, area.Min_y, area.Max_x, area.Max_y);
        ASSERT_NE(j, 0) << "the texture area";
        const auto& back = dynamic_cast<const Objet_Texture&>(*read.Liste_Objet(j));
        ASSERT_EQ(back.Tabx.Count(), area.Tabx.Count());
        for (int64_t k = 0; k <= area.Tabx.LastIndex(); ++k) {
            EXPECT_NEAR(back.Tabx(k), area.Tabx(k) + shift.x(), 1e-6) << "stroke end " << k;
            EXPECT_NEAR(back.Taby(k), area.Taby(k) + shift.y(), 1e-6) << "stroke end " << k;
        }
    };
    for (int64_t i = 1; i <= session.Dim_Liste; ++i) {
        Objet_Dessin& o = *session.Liste_Objet(i);
        const QString layer = layerOf(session, o);
        SCOPED_TRACE(QString(QStringLiteral("object %1 of kind %2 on %3"))
                         .arg(i)
                         .arg(o.Return_type())
                         .arg(layer)
                         .toStdString());
        switch (o.Return_type()) {
        case Code_Objet::Line:
        case Code_Objet::Arc: {
            const int64_t j = find(o.Return_type(), layer, o.CLine, o.Min_x, o.Min_y, o.Max_x, o.Max_y);
            ASSERT_NE(j, 0);
            // A line keeps its arrows: the dimension's end dots come back on its line.
            if (const auto* line = dynamic_cast<const Objet_Line*>(&o)) {
                const auto& back = dynamic_cast<const Objet_Line&>(*read.Liste_Objet(j));
                for (const auto& [now, was] : { std::pair { back.FlecheD.get(), line->FlecheD.get() },
                         { back.FlecheF.get(), line->FlecheF.get() } }) {
                    ASSERT_EQ(now != nullptr, was != nullptr);
                    if (was) {
                        EXPECT_EQ(now->Type, was->Type);
                        EXPECT_EQ(now->Longueur1, was->Longueur1);
                    }
                }
            }
            break;
        }
        case Code_Objet::Rect: {
            const int64_t j = find(Code_Objet::Rect, layer, o.CLine, o.Min_x, o.Min_y, o.Max_x, o.Max_y);
            ASSERT_NE(j, 0);
            const Objet_Dessin& r = *read.Liste_Objet(j);
            for (int64_t k = 0; k <= 1; ++k) {
                EXPECT_NEAR(r.LPointsX(k), o.LPointsX(k) + shift.x(), 1e-6) << "corner " << k;
                EXPECT_NEAR(r.LPointsY(k), o.LPointsY(k) + shift.y(), 1e-6) << "corner " << k;
            }
            // The rectangle holds its own hatch again, made from the same settings.
            EXPECT_EQ(bool(r.Rares().mType_Hatch), bool(o.Rares().mType_Hatch));
            EXPECT_EQ(bool(r.Rares().mType_Texture), bool(o.Rares().mType_Texture));
            break;
        }
        case Code_Objet::Texture:
            expectStrokes(dynamic_cast<const Objet_Texture&>(o), layer);
            break;
        case Code_Objet::Oval: {
            // A turned circle comes back as that circle, turned as it was (within a quarter turn,
            // which gives the same box).
            const int64_t j = find(Code_Objet::Oval, layer, o.CLine, o.Min_x, o.Min_y, o.Max_x, o.Max_y);
            ASSERT_NE(j, 0) << "the circle";
            break;
        }
        case Code_Objet::String: {
            const auto& text = dynamic_cast<const Objet_String&>(o);
            int64_t found = 0;
            for (int64_t j = 1; j <= read.Dim_Liste && found == 0; ++j) {
                const auto* t = dynamic_cast<const Objet_String*>(read.Liste_Objet(j).get());
                if (!used[size_t(j)] && t != nullptr && t->Texte == text.Texte) {
                    used[size_t(j)] = true;
                    found = j;
                    EXPECT_EQ(layerOf(read, *t), layer);
                    EXPECT_EQ(t->CLine, text.CLine);
                    EXPECT_NEAR(t->Ep_Trait, text.Ep_Trait, 1e-6);
                    EXPECT_NEAR(t->Min_x, text.Min_x + shift.x(), 1e-6);
                }
            }
            EXPECT_NE(found, 0) << text.Texte.toStdString();
            break;
        }
        default:
            ADD_FAILURE() << "an object of a kind the session does not draw";
        }
    }
    // Nothing is left: no head of an arrow came back as an object of its own.
    for (int64_t j = 1; j <= read.Dim_Liste; ++j)
        EXPECT_TRUE(used[size_t(j)]) << "object " << j << " of kind " << read.Liste_Objet(j)->Return_type();
}

void WorkingSession::exportAndReopenDxf()
{
    WDessin& session = user.drawing();
    const QString dxf = exports.filePath(QStringLiteral("day.dxf"));
    ui->answerFile(dxf);
    user.menu("SaveasDXFfile");
    ASSERT_EQ(ui->unansweredCount(), 0);
    ASSERT_TRUE(QFile::exists(dxf));

    // The import says that it left out the file's layer "0", which holds nothing.
    const qsizetype asked = ui->requests().size();
    openDxf(dxf, 1);
    EXPECT_EQ(ui->unansweredCount(), 0);
    ASSERT_EQ(ui->requests().size(), asked + 3) << "the file, the options, the message";
    EXPECT_EQ(ui->requests().last().message.Message.toStdString(), "1 empty layer was deleted.");
    WDessin& read = user.drawing();
    ASSERT_NE(&read, &session);
    // The same layers, in their colours, the file's layer "0" left out as it holds nothing.
    QStringList sessionLayers;
    QStringList readLayers;
    for (int64_t i = 0; i <= session.Tab_Layers.LastIndex(); ++i)
        sessionLayers << session.Tab_Layers(i)->NameLayer + QLatin1Char(' ')
                + QString::number(session.Tab_Layers(i)->Couleur);
    for (int64_t i = 0; i <= read.Tab_Layers.LastIndex(); ++i)
        readLayers << read.Tab_Layers(i)->NameLayer + QLatin1Char(' ')
                + QString::number(read.Tab_Layers(i)->Couleur);
    sessionLayers.sort();
    readLayers.sort();
    EXPECT_EQ(readLayers.join(u',').toStdString(), sessionLayers.join(u',').toStdString());
    expectSameObjects(session, read);
    dxfObjects = read.Dim_Liste;
    closeWithoutSaving();
    backTo(session);

    // Another program's reader finds nothing wrong in the file.
    if (!vktest::ezdxfAvailable())
        GTEST_SKIP()
            << "python3 with ezdxf is not installed (tools/install-deps.sh test installs python3-ezdxf)";
    const QString audit = vktest::ezdxfReport(dxf);
    EXPECT_TRUE(audit.startsWith(QStringLiteral("audit 0 "))) << audit.toStdString();
}

// The hatch's strokes are on the page, at true size, turned into the page's upward y: whatever
// the page's margins, one shift takes every stroke of the hatch onto a stroke of the page.
void expectHatchOnPage(const vktest::PdfPageReading& page, const Objet_Texture& hatch)
{
    // Every straight piece of the stroked paths, a hatch being one path of many pieces.
    std::vector<QLineF> strokes;
    for (const vktest::PdfPaint& paint : page.paints) {
        if (paint.op != "S")
            continue;
        size_t point = 0;
        for (const char op : paint.pathOps) {
            if (op == 'l' && point > 0 && point < paint.points.size())
                strokes.emplace_back(paint.points[point - 1], paint.points[point]);
            point += op == 'c' ? 3 : op == 'h' ? 0 : 1;
        }
    }
    const auto drawn = [&hatch](int64_t k, QPointF shift) {
        return QLineF(shift.x() + hatch.Tabx(2 * k), shift.y() - hatch.Taby(2 * k),
            shift.x() + hatch.Tabx(2 * k + 1), shift.y() - hatch.Taby(2 * k + 1));
    };
    const auto onPage = [&strokes](const QLineF& line) {
        const auto near = [](QPointF p, QPointF q) { return QLineF(p, q).length() < 0.05; };
        for (const QLineF& s : strokes)
            if ((near(s.p1(), line.p1()) && near(s.p2(), line.p2()))
                || (near(s.p1(), line.p2()) && near(s.p2(), line.p1())))
                return true;
        return false;
    };
    const int64_t count = (hatch.Tabx.LastIndex() + 1) / 2;
    ASSERT_GT(count, 0);
    int64_t best = 0;
    for (const QLineF& s : strokes)
        for (const QPointF end : { s.p1(), s.p2() }) {
            const QPointF shift(end.x() - hatch.Tabx(0), end.y() + hatch.Taby(0));
            int64_t found = 0;
            for (int64_t k = 0; k < count; ++k)
                found += onPage(drawn(k, shift)) ? 1 : 0;
            best = std::max(best, found);
        }
    EXPECT_EQ(best, count) << "the hatch's strokes found on the page";
}

// The PDF file passes qpdf's check, and its first page shows the hatch and the dimension's value.
void expectOnPdfPage(
    const QString& path, const Objet_Texture& hatch, const QString& dimension, const char* which)
{
    SCOPED_TRACE(which);
    EXPECT_EQ(vktest::qpdfCheckFault(path).toStdString(), "");
    const vktest::PdfReadBack pdf(vktest::fileBytes(path));
    ASSERT_GE(pdf.pageCount(), 1);
    const vktest::PdfPageReading page = pdf.read(0);
    expectHatchOnPage(page, hatch);
    EXPECT_TRUE(page.text().contains(dimension)) << page.text().toStdString();
}

void WorkingSession::exportAndPrintPdf()
{
    WDessin& session = user.drawing();
    const Objet_Texture* hatch = nullptr;
    QString dimension;
    for (int64_t i = 1; i <= count(); ++i) {
        if (const auto* h = dynamic_cast<const Objet_Texture*>(&object(i)))
            hatch = h;
        // The rectangle's own hatch, laid when it was last drawn.
        if (object(i).Rares().mType_Hatch && object(i).Rares().mObj_Texture)
            hatch = object(i).Rares().mObj_Texture.get();
        if (const auto* t = dynamic_cast<const Objet_String*>(&object(i));
            t && t->Texte == QStringLiteral("50"))
            dimension = t->Texte;
    }
    ASSERT_NE(hatch, nullptr);
    ASSERT_FALSE(dimension.isEmpty());

    // Printed into a PDF file: the page setup comes first, as the drawing has never been printed.
    const QString printed = exports.filePath(QStringLiteral("day-printed.pdf"));
    ui->answerPageSetup(true);
    ui->answerWindow(QStringLiteral("DDrawingSize")).press(QStringLiteral("PushButton1"));
    ui->answerPrint(printed);
    user.menu("FileImp");
    EXPECT_EQ(ui->unansweredCount(), 0);
    expectOnPdfPage(printed, *hatch, dimension, "printed");

    // Exported as PDF over a sheet: the sheet opened from File > PDF > Annotate, the drawing
    // copied onto it, the result from File > PDF > Export.
    const QString sheet = exports.filePath(QStringLiteral("sheet.pdf"));
    {
        QFile file(sheet);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(vktest::handMadePdf({ vktest::HandPage {} }));
    }
    user.menu("EditSelectAll");
    user.menu("EditCopy");
    ui->answerFile(sheet);
    user.menu("FileAnnotadePDF");
    WDessin& annotated = user.drawing();
    ASSERT_NE(&annotated, &session);
    ASSERT_TRUE(annotated.fl_AnnotatePDF);
    // The sheet is drawn at 1:50: the copy keeps its size on paper.
    const Feuille_Dessin pages = annotated.Feuille();
    ui->answerMessage(vk::MessageButton::Alternate);
    user.menu("EditPaste");
    EXPECT_EQ(ui->requests().last().message.Message.toStdString(), "Scale the objects from 1/1 to 1/50");
    // Undoing the paste takes back the paste alone: the sheet stays the pages'.
    user.menu("EditUndo");
    EXPECT_TRUE(annotated.Feuille() == pages);
    user.menu("EditRedo");
    const QString exported = exports.filePath(QStringLiteral("day-exported.pdf"));
    ui->answerFile(exported);
    user.menu("FileExportPDF");
    EXPECT_EQ(ui->unansweredCount(), 0);
    expectOnPdfPage(exported, *hatch, dimension, "exported");
    closeWithoutSaving();
    backTo(session);
    // A click on an empty place lets the copied objects go.
    user.chooseTool(Tools_Palette::Outil_Fleche);
    user.click(at(30, 40));
    EXPECT_EQ(session.NbSelected, 0);
}

// A DXF file of `lines` lines on ten layers, with the header and tables a writer gives.
QByteArray dxfOfLines(int lines)
{
    QByteArray text;
    text.reserve(qsizetype(lines) * 100);
    const auto pair = [&text](int code, const QByteArray& value) {
        text += QByteArray::number(code) + "\r\n" + value + "\r\n";
    };
    pair(0, "SECTION");
    pair(2, "HEADER");
    pair(9, "$ACADVER");
    pair(1, "AC1015");
    pair(0, "ENDSEC");
    pair(0, "SECTION");
    pair(2, "TABLES");
    pair(0, "TABLE");
    pair(2, "LAYER");
    for (int l = 0; l < 10; ++l) {
        pair(0, "LAYER");
        pair(2, "L" + QByteArray::number(l));
        pair(70, "0");
        pair(62, QByteArray::number(l + 1));
    }
    pair(0, "ENDTAB");
    pair(0, "ENDSEC");
    pair(0, "SECTION");
    pair(2, "ENTITIES");
    for (int i = 0; i < lines; ++i) {
        pair(0, "LINE");
        pair(8, "L" + QByteArray::number(i % 10));
        pair(10, QByteArray::number(i % 500));
        pair(20, QByteArray::number(i / 500));
        pair(11, QByteArray::number(i % 500 + 0.8));
        pair(21, QByteArray::number(i / 500 + 0.5));
    }
    pair(0, "ENDSEC");
    pair(0, "EOF");
    return text;
}

void WorkingSession::openDamagedAndLargeDxf()
{
    WDessin& session = user.drawing();
    // The session's DXF file cut short in the middle of its entities: the objects before the cut
    // open, and one message says that the rest is missing (beside the one on the empty layer).
    const QByteArray whole = vktest::fileBytes(exports.filePath(QStringLiteral("day.dxf")));
    const qsizetype entities = whole.indexOf("ENTITIES");
    const qsizetype end = whole.indexOf("ENDSEC", entities);
    ASSERT_GT(entities, 0);
    ASSERT_GT(end, entities);
    const QString cut = exports.filePath(QStringLiteral("day-cut.dxf"));
    {
        QFile file(cut);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Cut at the entity in the middle of the section, so that the entities before it are whole.
        std::vector<qsizetype> starts;
        static const QRegularExpression code0(QStringLiteral("\\n *0\\r?\\n"));
        const QString text = QString::fromLatin1(whole);
        for (auto m = code0.globalMatch(text, entities); m.hasNext();) {
            const qsizetype at = m.next().capturedStart();
            if (at < end)
                starts.push_back(at + 1);
        }
        ASSERT_GE(starts.size(), 3u);
        file.write(whole.left(starts[starts.size() / 2] + 2));
    }
    const qsizetype asked = ui->requests().size();
    openDxf(cut, 1);
    EXPECT_EQ(ui->unansweredCount(), 0);
    QStringList messages;
    for (qsizetype i = asked; i < ui->requests().size(); ++i)
        if (ui->requests()[i].kind == vk::ScriptedUi::Kind::Message)
            messages << ui->requests()[i].message.Message;
    // One message: the layers left empty by the cut, and what is missing.
    ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
    const QStringList lines = messages[0].split(u'\n');
    ASSERT_EQ(lines.size(), 2) << messages[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" empty layers were deleted."))
        || lines[0] == QStringLiteral("1 empty layer was deleted."))
        << messages[0].toStdString();
    EXPECT_EQ(lines[1].toStdString(), "The file ends early: some objects are missing.");
    WDessin& partial = user.drawing();
    ASSERT_NE(&partial, &session);
    EXPECT_GT(partial.Dim_Liste, 0);
    EXPECT_LT(partial.Dim_Liste, dxfObjects);
    closeWithoutSaving();
    backTo(session);

    // 50,000 lines, read with the progress window up.
    const QString large = exports.filePath(QStringLiteral("large.dxf"));
    {
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(dxfOfLines(50000));
    }
    vktest::ShownWindows shown;
    QElapsedTimer clock;
    clock.start();
    openDxf(large);
    const qint64 took = clock.elapsed();
    EXPECT_EQ(ui->unansweredCount(), 0);
    WDessin& big = user.drawing();
    ASSERT_NE(&big, &session);
    EXPECT_EQ(big.Dim_Liste, 50000);
    EXPECT_EQ(big.Tab_Layers.Count(), 10);
    EXPECT_EQ(shown.names.mid(shown.names.indexOf(QStringLiteral("DialogDXF"))).mid(0, 2),
        (QStringList { "DialogDXF", "DXFReading" }));
    EXPECT_FALSE(DXFReading::Existe()) << "the progress window goes when the drawing is read";
    // Far above what it takes in a release build; this one checks memory as it runs.
    EXPECT_LT(took, 20000);
    RecordProperty("large_dxf_open_ms", static_cast<int>(took));
    std::printf("50,000 DXF lines opened in %lld ms\n", static_cast<long long>(took));
    closeWithoutSaving();
    backTo(session);
}

} // namespace
