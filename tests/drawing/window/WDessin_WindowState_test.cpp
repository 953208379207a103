// The window's state refresh (preferences, cursor, the object shown in the edit palette, dark
// mode), the drawing size, the Text menu's marks and the snap marks over the scene.

#include "drawing/SceneTestSupport.h"

#include "app/Vorkanda.h"
#include "app/menus/Menu.h"
#include "app/menus/Vorkanda_MenuBar.h"
#include "model/texts/Objet_String.h"

#include <QApplication>
#include <QMenu>
#include <QPageLayout>

using scenetest::SceneTest;

namespace {

class WindowState : public SceneTest {
protected:
    WindowState()
    {
        w->resize(800, 600);
        setCanvas(800, 600);
        Module1::Dessin_Courant = w;
        Module1::Points_Par_Metre = 2834.6456692913384; // as the program's start sets it
    }
    ~WindowState() override { Module1::Points_Par_Metre = savedPointsPerMetre; }
    const double savedPointsPerMetre = Module1::Points_Par_Metre;
    Vorkanda app;
};

} // namespace

// ---- Preferences, cursor, edit palette, dark mode

TEST_F(WindowState, ThePreferencesReachTheWindowAndItsPalettes)
{
    app.Menus->WindowsMouseposition->setChecked(true);
    app.Menus->WindowsEdit->setChecked(true);
    const struct {
        double unit;
        bool showUnit;
        const char* title;
        const char* unitName;
    } cases[] = {
        { 100, true, "Edit in cm", "cm" }, { -4, true, "Edit in foot", "" }, { -1, false, "Edit", "pixel" },
        { 7, true, "Edit", "" }, // no such unit: the title stays
    };
    for (const auto& c : cases) {
        w->w_Data_Prefs->unite = c.unit;
        w->w_Data_Prefs->fl_Affiche_Unite = c.showUnit;
        w->WP_Coef_Zoom = 1;
        w->UpdatePrefGeneral();
        EXPECT_EQ(Module1::Palette_Edit->Title, QString::fromLatin1(c.title)) << c.unit;
        EXPECT_EQ(Module1::Palette_MousePosition->unitLabel(0).text(), QString::fromLatin1(c.unitName)) << c.unit;
        EXPECT_EQ(w->WP_Coef_Zoom, -1.0);
        EXPECT_EQ(w->ScrollBar1->singleStep(), 40);
    }
}

// A window on automatic follows the system palette, a window set to light or dark keeps to its
// setting; its paint draws in the window's mode and leaves the module flag at the system's, for
// the palettes drawn after it.
TEST_F(WindowState, TheDarkModeIsTheWindowsSettingOrTheSystems)
{
    const QPalette saved = QApplication::palette();
    QPalette darkSystem = saved;
    darkSystem.setColor(QPalette::Window, QColor(30, 30, 30));
    QPalette lightSystem = saved;
    lightSystem.setColor(QPalette::Window, QColor(239, 239, 239));
    const struct {
        int64_t mode; // 0 follows the system, 1 light, 2 and above dark
        bool systemDark;
        bool dark;
    } cases[] = {
        { 0, false, false }, { 0, true, true }, { 1, true, false }, { 2, false, true }, { 3, false, true },
        { -1, true, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", system dark " << c.systemDark);
        QApplication::setPalette(c.systemDark ? darkSystem : lightSystem);
        w->w_mode_display = c.mode;
        const QImage shown = paint();
        EXPECT_EQ(shown.pixelColor(5, 5), c.dark ? QColor(27, 27, 27) : QColor(255, 255, 255));
        EXPECT_EQ(Module1::Fl_DarkMode, c.systemDark);
    }
    QApplication::setPalette(saved);
    Module1::Fl_DarkMode = false;
}

TEST_F(WindowState, TheEditPaletteStepsRoundTheSelection)
{
    for (int i = 0; i < 3; ++i) {
        addLine(10 * i, 0, 10 * i + 5, 5);
        select(i + 1);
    }
    w->Update_Num_Displayed(0); // from none: wraps to the last
    EXPECT_EQ(Module1::Palette_Edit->Label16.Text, QStringLiteral("3/3"));
    EXPECT_TRUE(Module1::Palette_Edit->BevelButton3.Visible);
    w->Update_Num_Displayed(1);
    EXPECT_EQ(Module1::Palette_Edit->Label16.Text, QStringLiteral("1/3"));
    w->Update_Num_Displayed(-1);
    EXPECT_EQ(Module1::Palette_Edit->Label16.Text, QStringLiteral("3/3"));
    w->w_Data_Prefs->echelle = 77;
    w->Liste_Objet(3)->Ech_Obj = 20;
    w->Update_Num_Displayed(0);
    EXPECT_EQ(w->w_Data_Prefs->echelle, 20); // the shown object's scale

    w->NbSelected = 0; // nothing to show: nothing happens
    w->Update_Num_Displayed(1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
}

TEST_F(WindowState, TheCursorFollowsToolAndPendingCommands)
{
    WDessinSceneProbe::setActive(*w, true);
    const struct {
        const char* name;
        int64_t tool, kind;
        bool circular, special;
        int64_t perpendicular;
        int64_t selected;
        int64_t shown;
    } cases[] = {
        { "arrow", 0, 0, false, false, 0, 0, 257 },
        { "drawing tool", 3, 256, false, false, 0, 0, 256 },
        { "perpendicular reference", 3, 256, false, false, 2, 0, 403 },
        { "scissors", 38, 1260, false, false, 0, 0, 257 },
        { "hand", 15, 268, false, false, 0, 0, 268 },
        { "rotate, selection", 17, 0, false, false, 0, 1, 415 },
        { "rotate, nothing selected", 17, 415, false, false, 0, 0, 257 },
        { "circular copy", 3, 256, true, false, 0, 0, 415 },
        { "select special", 3, 256, false, true, 0, 0, 500 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Module1::Palette_Outils->Tool_Selected = c.tool;
        Module1::Curseur_Courant = c.kind;
        w->Fl_DuplicCircular = c.circular;
        w->Fl_SelectSpecial = c.special;
        w->Ref_Perp_Abs = c.perpendicular;
        w->NbSelected = c.selected;
        Module1::Curseur_Affiche = -1;
        w->Update_Mouse_Cursor();
        EXPECT_EQ(Module1::Curseur_Affiche, c.shown);
    }
}

TEST_F(WindowState, EachDrawingHasItsOwnDisplayMode)
{
    w->w_mode_display = 1;
    w->WP_Coef_Zoom = -1;
    paint();
    EXPECT_EQ(w->WPict->image().pixelColor(400, 300).alpha(), 0);
    w->w_mode_display = 2;
    paint();
    EXPECT_EQ(w->WPict->image().pixelColor(400, 300), QColor(27, 27, 27));
}

// ---- Drawing size

// The user's entries in the drawing-size window, read back in the drawing's unit: a page count
// gives that many pages less one unit, a length is truncated to whole units.
TEST_F(WindowState, TheDrawingSizeInPagesOrInTheUnit)
{
    w->PageW = 500;
    w->PageH = 500;
    const double unit = w->w_Data_Prefs->unite;
    const struct {
        const char* width;
        double unit; // the drawing's unit code
        int64_t size;
        double pages;
    } cases[] = {
        { "*2", 100, 999, 2 },
        { "*1.5", 100, 749, 1.5 },
        { "21", 100, 595, -1 },
        { "29.7", 100, 841, -1 },
        { "10", -3, 719, -1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        w->w_Data_Prefs->unite = c.unit;
        ui->answerWindow(QStringLiteral("DDrawingSize"))
            .fill(QStringLiteral("EditField1"), QString::fromLatin1(c.width))
            .fill(QStringLiteral("EditField2"), QStringLiteral("*1"))
            .press(QStringLiteral("PushButton1"));
        const int64_t undo = w->Array_UndoData.Count();
        w->DoEditDrawingSize();
        EXPECT_EQ(w->Largeur_Dessin_initiale, c.size);
        EXPECT_EQ(w->nb_pages_H, c.pages);
        EXPECT_EQ(w->Hauteur_Dessin_initiale, 499);
        EXPECT_EQ(w->Array_UndoData.Count(), undo + 1);
    }
    w->w_Data_Prefs->unite = unit;
    EXPECT_EQ(ui->unansweredCount(), 0);
}

TEST_F(WindowState, CancelOrAnUnusableSizeChangesNothing)
{
    w->Largeur_Dessin_initiale = 300;
    w->Hauteur_Dessin_initiale = 200;
    const int64_t undo = w->Array_UndoData.Count();
    for (const char* width : { "", "0", "-20", "*0", "abc" }) {
        ui->answerWindow(QStringLiteral("DDrawingSize"))
            .fill(QStringLiteral("EditField1"), QString::fromLatin1(width))
            .fill(QStringLiteral("EditField2"), QStringLiteral("100"))
            .press(QByteArray(width) != "" ? QStringLiteral("PushButton1") : QStringLiteral("PushButton2"));
        w->DoEditDrawingSize();
        EXPECT_EQ(w->Largeur_Dessin_initiale, 300) << width;
        EXPECT_EQ(w->Hauteur_Dessin_initiale, 200) << width;
        EXPECT_EQ(w->Array_UndoData.Count(), undo) << width;
    }
    EXPECT_EQ(ui->unansweredCount(), 0);
}

TEST_F(WindowState, FittingTheAreaToTheObjectsMovesThemIntoTheMargin)
{
    auto a = addLine(100, 50, 400, 250);
    a->Ep_Trait = 0;
    a->Min_Max();
    const int64_t undo = w->Array_UndoData.Count();
    ui->answerWindow(QStringLiteral("DDrawingSize"))
        .check(QStringLiteral("RadioButton1"))
        .press(QStringLiteral("PushButton1"));
    w->DoEditDrawingSize();
    EXPECT_EQ(w->Largeur_Dessin_initiale, 350);
    EXPECT_EQ(w->Hauteur_Dessin_initiale, 250);
    EXPECT_EQ(a->LPointsX(0), 25);
    EXPECT_EQ(a->LPointsY(0), 25);
    EXPECT_EQ(w->Array_UndoData.Count(), undo + 1);
    EXPECT_EQ(ui->unansweredCount(), 0);
}

TEST_F(WindowState, TheMouseChoiceArmsTheRectangleTool)
{
    const int64_t undo = w->Array_UndoData.Count();
    ui->answerWindow(QStringLiteral("DDrawingSize"))
        .check(QStringLiteral("RadioButton2"))
        .press(QStringLiteral("PushButton1"));
    w->DoEditDrawingSize();
    EXPECT_TRUE(w->fl_drawingPrintArea);
    EXPECT_EQ(Module1::Palette_Outils->Tool_Selected, 3);
    ASSERT_EQ(ui->requests().size(), 2);
    EXPECT_EQ(
        ui->requests()[1].message.Message, QStringLiteral("Draw a rectangle to set the printable area."));
    EXPECT_EQ(w->Array_UndoData.Count(), undo);
}

// The sheet goes with the undo states. A size set by Edit > Drawing size goes with its Undo and
// comes back with its Redo; a line drawn after it is undone without taking the size back; back
// at the base the drawing is unmodified, its sheet the base's again. A fit of the area to the
// objects gives back both the objects' places and the size. A page setup whose size window is
// cancelled is a step of its own, which Undo takes back.
TEST_F(WindowState, TheSheetComesBackWithTheUndoStatesItWasChangedIn)
{
    Menu& bar = *app.Menus->Bar;
    // The window was made before the program's menu bar: from now on it answers the bar's items.
    w->AddMenuHandlers(&bar);
    const auto choose = [&bar](const char* item) {
        bar.Refresh();
        bar.Item(QString::fromLatin1(item))->trigger();
    };
    const auto drawingSize = [this, &choose](const char* width) {
        ui->answerWindow(QStringLiteral("DDrawingSize"))
            .fill(QStringLiteral("EditField1"), QString::fromLatin1(width))
            .fill(QStringLiteral("EditField2"), QStringLiteral("*1"))
            .press(QStringLiteral("PushButton1"));
        choose("EditDrawingsize");
    };
    w->Reset_UndoData(); // as a save leaves it
    const Feuille_Dessin base = w->Feuille();
    drawingSize("*3");
    const Feuille_Dessin large = w->Feuille();
    ASSERT_NE(large, base);
    addLine(10, 10, 50, 50);
    w->Empile_Undo();

    const struct {
        const char* item;
        int64_t objects;
        const Feuille_Dessin& sheet;
        bool modified;
    } steps[] = {
        { "EditUndo", 0, large, true },
        { "EditUndo", 0, base, false },
        { "EditRedo", 0, large, true },
        { "EditRedo", 1, large, true },
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << step.item << " to " << step.objects << " objects");
        choose(step.item);
        EXPECT_EQ(w->Dim_Liste, step.objects);
        EXPECT_TRUE(w->Feuille() == step.sheet);
        EXPECT_EQ(w->Fl_Fichiermodifie, step.modified);
        EXPECT_EQ(w->Largeur_Dessin, static_cast<int64_t>(std::round(step.sheet.largeur * w->Coef_Zoom)));
    }

    // The fit to the objects moves them into its margin; Undo puts both back.
    ui->answerWindow(QStringLiteral("DDrawingSize"))
        .check(QStringLiteral("RadioButton1"))
        .press(QStringLiteral("PushButton1"));
    choose("EditDrawingsize");
    ASSERT_NE(w->Liste_Objet(1)->LPointsX(0), 10);
    choose("EditUndo");
    EXPECT_EQ(w->Liste_Objet(1)->LPointsX(0), 10);
    EXPECT_TRUE(w->Feuille() == large);

    // A page setup confirmed, its size window cancelled.
    const int64_t states = w->Array_UndoData.Count();
    ui->answerPageSetup(
        true, QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
    ui->answerWindow(QStringLiteral("DDrawingSize")).press(QStringLiteral("PushButton2"));
    choose("FileFimp");
    EXPECT_NE(w->MySetupString, large.setup);
    EXPECT_EQ(w->Array_UndoData.Count(), states + 1);
    choose("EditUndo");
    EXPECT_TRUE(w->Feuille() == large);
    EXPECT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// ---- Text menu

TEST_F(WindowState, TheTextMenuMarksTheLastSelectedText)
{
    app.Remplit_TextStyle();
    QMenu* fonts = app.Menus->TextFont;
    fonts->addAction(QStringLiteral("DejaVu Sans"));
    fonts->addAction(QStringLiteral("DejaVu Serif"));
    for (const char* size : { "9", "10", "12", "14", "18", "24", "36", "48", "72" })
        app.Menus->TextSize->addAction(QString::fromLatin1(size));
    app.Menus->TextSize->addAction(QStringLiteral("Other..."));
    auto checkedTexts = [](QMenu* menu) {
        QStringList texts;
        for (QAction* a : menu->actions())
            if (a->isChecked())
                texts << a->text();
        return texts;
    };

    w->w_Data_Prefs->s_DFName = QStringLiteral("dejavu serif");
    w->w_Data_Prefs->s_DFSize = 14;
    addLine(0, 0, 10, 10);
    select(1);
    w->Update_Menus_Font();
    EXPECT_EQ(checkedTexts(fonts), QStringList { "DejaVu Serif" });
    EXPECT_EQ(checkedTexts(app.Menus->TextSize), QStringList { "14" });
    EXPECT_EQ(checkedTexts(app.Menus->TextStyle), (QStringList { "Plain", "Left" }));

    auto text = vk::Ref<Objet_String>::make();
    text->Constructor(nullptr);
    text->mFont = QStringLiteral("DejaVu Sans");
    text->Ep_Trait = 13.5;
    text->Option1 = 7;
    text->Option2 = 5; // no such alignment: none marked
    add(text, 0);
    select(2);
    w->Update_Menus_Font();
    EXPECT_EQ(checkedTexts(fonts), QStringList { "DejaVu Sans" });
    EXPECT_EQ(checkedTexts(app.Menus->TextSize), QStringList { "Other..." });
    EXPECT_EQ(checkedTexts(app.Menus->TextStyle), (QStringList { "Italic", "Underlined" }));
    EXPECT_TRUE(errors.isEmpty());
}

// ---- Snap marks and cross-hair

TEST_F(WindowState, SnapMarksShowTheAlignmentAndTheDottedCrossHair)
{
    w->w_Data_Prefs->fl_LongCrossHair = false;
    w->Vide_Attir_Points();
    w->Stocke_Attir_Point(250, 100);
    w->deltax = -200;
    w->Coef_Zoom = 2;
    w->type_Attirance = 623; // x of slot 2, the newest
    // A black 12-point square with a vertical guide at canvas (100, 200).
    QImage image = paint();
    EXPECT_EQ(image.pixelColor(94, 200), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(100, 213), QColor(0, 0, 0)); // the guide beyond the square
    w->w_Data_Prefs->fl_AttractionName = false;
    image = paint();
    EXPECT_EQ(image.pixelColor(95, 200), QColor(127, 127, 127));
    EXPECT_EQ(image.pixelColor(100, 213), QColor(255, 255, 255));

    // Dotted cross-hair at Lasty 20: dots at 0, 6 and 12 above, from 25 below.
    w->w_Data_Prefs->fl_LongCrossHair = true;
    w->w_Data_Prefs->cross_Hair_Color = 7;
    Module1::Curseur_Courant = 256;
    w->Coef_Zoom = 1;
    Geometrie::X_Curseur = 300.5;
    Geometrie::Y_Curseur = 20;
    image = paint();
    for (int y : { 0, 6, 12, 25, 31 })
        EXPECT_LT(image.pixelColor(300, y).red(), 200) << y;
    for (int y : { 3, 18, 20, 28 })
        EXPECT_EQ(image.pixelColor(300, y), QColor(255, 255, 255)) << y;
    Module1::Curseur_Courant = 0; // the arrow without a drag: no cross-hair
    image = paint();
    EXPECT_EQ(image.pixelColor(300, 0), QColor(255, 255, 255));
}
