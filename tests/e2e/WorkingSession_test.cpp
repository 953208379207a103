// A drafter's working day on the real program, in one session and in order: the scale set in the
// layers window, the unit and the grid in the preferences, a rectangle and a circle drawn and the
// rectangle's width dimensioned; a fillet, a parallel, a cut with the scissors, a rotation and a
// mirror; a typed text, its font and size, a word replaced; a hatch and its spacing; a layer that
// takes the circle, hidden and shown; commands typed in the command line, and run by a user script,
// undone in one step; a new default line width; and the drawing saved, the program quit and started
// again, the drawing reopened from Open Recent. Everything goes through the tools palette, the
// menus, the windows' controls, the mouse and the keys. Screenshots of the drawing window are left
// in the session's folder for people to look at; they are never compared.

#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"
#include "scripting/ScriptsFolder.h"

#include "app/menus/Vorkanda_MenuBar.h"
#include "app/settings/Data_Cote.h"
#include "app/settings/Data_Prefs.h"
#include "dialogs/selectfindpaste/DialogFindReplace.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_4Poignees.h"
#include "model/object/Objet_Dessin.h"
#include "model/styles/THachure.h"
#include "model/texts/Objet_String.h"
#include "model/textures/Objet_Texture.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/attributes/Pallet_Hatch_Texture.h"
#include "palettes/layers/DialogLayers.h"
#include "palettes/layers/Layers_List.h"
#include "palettes/scripts/ScriptTools.h"
#include "palettes/tools/Tools_Palette.h"
#include "scripting/Command_Line.h"

#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <cmath>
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
};

TEST_F(WorkingSession, ADraftersDay)
{
    WDessin& w = user.drawing();

    // 1. The scale 1:1 typed into the layers window, then millimetres and a grid of 5 mm from
    // the preferences; a rectangle 50 mm wide, a circle of 20 mm radius, the rectangle's width
    // dimensioned.
    // Window > Layers hides the compact window of a first start; chosen again, it shows the full one.
    if (!Module1::Palette_Layers->isVisible()) {
        user.menu("WindowsLayers");
        user.menu("WindowsLayers");
    }
    ASSERT_TRUE(Module1::Palette_Layers->isVisible());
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
    EXPECT_LT(text->Max_y - text->Min_y, 1.6 * 24) << "one line high";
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
    // point follows, Return; then "d" for "DLine " and the line's run, Return: a line 30 mm long.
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
    QTest::mouseClick(&typed, Qt::LeftButton, {}, QPoint(5, 5));
    typed.selectAll();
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

    // 7. DXF export and its reopening: its place in the session, before the save.
    // 8. PDF export and printing to a PDF file: their place in the session, before the save.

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

    // 10. A damaged and a large DXF file opened: their place in the session, at its end.
}

} // namespace
