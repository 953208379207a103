// The canvas's right-click menu: the chosen item selects its tool or applies the layer layout of
// its name, and the cursor follows.

#include "drawing/DrawingFixture.h"
#include "drawing/SceneTestSupport.h"

#include "app/menus/Vorkanda_MenuBar.h"
#include "common/translation/Translation.h"
#include "drawing/menus/ContextMenu_ToolItems.h"
#include "model/layers/Layout.h"

#include <QAction>

namespace {

// The fixture makes d the current, active drawing with tool 0 and no action in progress, then
// hands the real menu handler an item carrying only a text. Tests read the result from the shared
// Module1 state (Tool_Selected, Curseur_Affiche) and from d->Activ_Layout, so each sets starting
// values that differ from the ones it expects.
class ContextMenuChoice : public vktest::DrawingFixture {
protected:
    ContextMenuChoice()
    {
        WDessinSceneProbe::setActive(*d, true);
        Module1::Dessin_Courant = d;
        Module1::Fl_Action_En_Cours = false;
        Module1::Curseur_Courant = 0;
        // -1 differs from Curseur_Courant, so a cursor that was never brought up to date still
        // shows -1.
        Module1::Curseur_Affiche = -1;
        Module1::Palette_Outils->Tool_Selected = 0;
    }
    // Module1 outlives the fixture: a flag left true by one test would make the handler refuse
    // tools in the next.
    ~ContextMenuChoice() override { Module1::Fl_Action_En_Cours = false; }

    // Chooses the item of this text; returns the handler's answer.
    bool choose(const QString& text)
    {
        QAction item(text);
        return d->Canvas1_ContextualMenuItemSelected(nullptr, &item);
    }

    // Appends a stored layout holding the single layer number 0. Activ_Layout is the position in
    // this list, counted from 0 in the order of the calls.
    void layout(const QString& name)
    {
        auto l = vk::Ref<::Layout>::make();
        l->Name = name;
        l->Tab_Num_Layers.Append(0);
        d->Layers_Layout.Append(l);
    }

    int64_t tool() const { return Module1::Palette_Outils->Tool_Selected; }
};

using ContextMenu_Outils::Texte_Variante;
using namespace Translation;

TEST_F(ContextMenuChoice, EachToolItemSelectsTheToolOfItsRow)
{
    const struct {
        QString text;
        int64_t tool;
    } cases[] = {
        { dc_Arrow(), 0 },
        { dc_Lasso(), 14 },
        { dc_Hand(), 15 },
        { dc_Zoom(), 9 },
        { dc_Text(), 1 },
        { dc_Textwithline(), 16 },
        { Texte_Variante(dc_FreeLine(), dc_2_tips()), 2 },
        { Texte_Variante(dc_FreeLine(), dc_center_tip()), 4 },
        { Texte_Variante(dc_ConstrainLine(), dc_2_tips()), 11 },
        { Texte_Variante(dc_ConstrainLine(), dc_center_tip()), 18 },
        { Texte_Variante(dc_Rect(), dc_2_tips()), 3 },
        { Texte_Variante(dc_Rect(), dc_center_tip()), 19 },
        { Texte_Variante(dc_RRect(), dc_2_tips()), 20 },
        { Texte_Variante(dc_RRect(), dc_center_tip()), 21 },
        { Texte_Variante(dc_Oval(), dc_2_tips()), 5 },
        { dc_Circle_diameter(), 22 },
        { dc_Circle_radius(), 23 },
        { dc_circle_3pts(), 24 },
        { dc_Arc_m(), 6 },
        { dc_Arc_3pts(), 25 },
        { dc_Arc_diameter(), 26 },
        { dc_Arc_ellipse(), 27 },
        { dc_Polygon(), 7 },
        { dc_Bezier(), 39 },
        { dc_Regularpolygon(), 28 },
        { dc_Spline(), 29 },
        { dc_Pencil(), 30 },
        { dc_SDimension(), 10 },
        { dc_MDimension(), 31 },
        { dc_Mesuretool(), 35 },
        { dc_RDimension(), 36 },
        { dc_DDimension(), 37 },
        { dc_ADimension(), 32 },
        { dc_CoupeProlonge(), 12 },
        { dc_With_Chamfer_m(), 33 },
        { dc_With_Fillet_m(), 34 },
        { dc_Parallels_m(), 13 },
        { dc_CutLines(), 8 },
        { dc_ToolRotate(), 17 },
        { dc_ToolScissors(), 38 },
    };
    // The rows cover tool numbers 0 to 39 once each; the count stops a dropped row from passing
    // unnoticed.
    ASSERT_EQ(std::size(cases), 40u);
    for (const auto& c : cases) {
        // Starts from another tool than the expected one, so a handler that does nothing fails:
        // the arrow row starts from 7, the others from 0.
        Module1::Palette_Outils->Tool_Selected = c.tool == 0 ? 7 : 0;
        EXPECT_FALSE(choose(c.text)) << c.text.toStdString();
        EXPECT_EQ(tool(), c.tool) << c.text.toStdString();
    }
    // The texts as the user reads them.
    EXPECT_EQ(Texte_Variante(dc_FreeLine(), dc_center_tip()), dc_FreeLine() + " " + dc_center_tip());
    // Literal texts pin the wording itself; the table takes both sides from Translation and would
    // follow a changed text. The bytes C3 A9 are é in UTF-8.
    choose("Cut Lines");
    EXPECT_EQ(tool(), 8);
    choose(QString::fromUtf8("B\xC3\xA9zier"));
    EXPECT_EQ(tool(), 39);
    choose("Measuring tool");
    EXPECT_EQ(tool(), 35);
}

TEST_F(ContextMenuChoice, TheSeparatorAndUnknownTextsOnlyUpdateTheCursor)
{
    // With one layout in the list, an unknown text has to be compared and rejected, not merely
    // find nothing to search.
    layout("Walls");
    Module1::Palette_Outils->Tool_Selected = 7;
    Module1::Curseur_Courant = 261;
    for (const QString& text : { QStringLiteral("-"), dc_Aucune(), QStringLiteral("A stored view") }) {
        // Reset in each pass, otherwise the 261 left by the first text would satisfy the check for
        // the later ones.
        Module1::Curseur_Affiche = -1;
        d->Activ_Layout = -1;
        EXPECT_FALSE(choose(text));
        EXPECT_EQ(tool(), 7) << text.toStdString();
        EXPECT_EQ(d->Activ_Layout, -1) << text.toStdString();
        EXPECT_EQ(Module1::Curseur_Affiche, 261) << "the cursor is brought up to date";
    }
    EXPECT_EQ(ui->beepCount(), 0);
}

TEST_F(ContextMenuChoice, DuringAToolActionTheChoiceBeepsKeepsTheToolAndUpdatesTheCursor)
{
    Module1::Palette_Outils->Tool_Selected = 3;
    Module1::Curseur_Courant = 263;
    // An allowed choice of Zoom would give tool 9; here 3 must stay, with one beep.
    Module1::Fl_Action_En_Cours = true;
    EXPECT_FALSE(choose(dc_Zoom()));
    EXPECT_EQ(tool(), 3);
    EXPECT_EQ(ui->beepCount(), 1);
    EXPECT_EQ(Module1::Curseur_Affiche, 263);
}

TEST_F(ContextMenuChoice, ALayoutIsAppliedByNameTheFirstOfTwinsAndNeverOverAToolText)
{
    // Positions are Walls 0, Roof 1, Roof 2 and the Hand text 3, so choosing "Roof" must give 1
    // and not 2.
    layout("Walls");
    layout("Roof");
    layout("Roof");
    layout(dc_Hand());
    Module1::Palette_Outils->Tool_Selected = 7;
    // The check mark of this menu item tells the handler whether the layers window is shown.
    app.Menus->WindowsLayers->setCheckable(true);
    app.Menus->WindowsLayers->setChecked(false);

    const int rows = Module1::Palette_Layers->ListBox1()->RowCount();
    // A marker in the first cell: refilling the list would overwrite it even if the row count
    // stayed the same.
    Module1::Palette_Layers->ListBox1()->SetCellTextAt(0, 0, "as shown");
    EXPECT_FALSE(choose("Roof"));
    EXPECT_EQ(d->Activ_Layout, 1);
    EXPECT_EQ(Module1::Palette_Layers->ListBox1()->RowCount(), rows);
    EXPECT_EQ(Module1::Palette_Layers->ListBox1()->CellTextAt(0, 0), "as shown")
        << "the hidden layers window is left alone";
    EXPECT_EQ(Module1::Palette_Layers->EditField(1)->text(), "");

    EXPECT_FALSE(choose(dc_Hand()));
    EXPECT_EQ(tool(), 15);
    EXPECT_EQ(d->Activ_Layout, 1) << "a tool text wins over a layout of the same name";
}

TEST_F(ContextMenuChoice, WithTheLayersWindowShownItShowsTheLayoutUnlessItsColourPickerIsOpen)
{
    layout("Walls");
    layout("Roof");
    app.Menus->WindowsLayers->setCheckable(true);
    app.Menus->WindowsLayers->setChecked(true);

    // With the colour picker open the drawing still takes the layout, but the list must keep its
    // rows.
    Module1::Palette_Layers->Fl_ColorPalette = true;
    Module1::Palette_Layers->ListBox1()->SetCellTextAt(0, 0, "as shown");
    choose("Roof");
    EXPECT_EQ(d->Activ_Layout, 1);
    EXPECT_EQ(Module1::Palette_Layers->ListBox1()->CellTextAt(0, 0), "as shown");

    // Going back from layout 1 to 0 makes the second choice a real change, and now the window
    // follows with one row per layer.
    Module1::Palette_Layers->Fl_ColorPalette = false;
    choose("Walls");
    EXPECT_EQ(d->Activ_Layout, 0);
    EXPECT_EQ(Module1::Palette_Layers->ListBox1()->RowCount(), d->Tab_Layers.Count());
    EXPECT_EQ(Module1::Palette_Layers->EditField(1)->text(), "Walls");
}

TEST_F(ContextMenuChoice, AMissingToolsPaletteIsReportedAndTheCursorLeftAlone)
{
    // The error has to come before the cursor update, so the constructor's -1 remains. tool()
    // reads the same palette and can't be used here.
    Module1::Palette_Outils = nullptr;
    Module1::Curseur_Courant = 261;
    EXPECT_THROW(choose(dc_Zoom()), vk::NilObjectException);
    EXPECT_EQ(Module1::Curseur_Affiche, -1);
}

} // namespace
