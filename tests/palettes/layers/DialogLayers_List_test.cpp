// The layer list of the layers window on a real window: its rows and columns, what a tick does,
// the reordering by drag, the colour presses, the in-place edits, the selection and the swatches.

#include "palettes/LayersWindowFixture.h"

#include "model/segments/Objet_Line.h"
#include "palettes/edit/Edit_Palette.h"
#include "platform/graphics/Graphics.h"

#include <QColorDialog>
#include <QImage>

using vktest::LayersWindowTest;

namespace {

using LayerList = LayersWindowTest;

TEST_F(LayerList, RowsShowThePlanTopLayerFirstAndTheNotebookInOrder)
{
    // In a plan the row is the last index less the layer's index: C, index 2, is row 0 and A is
    // row 2.
    named({ "A", "B", "C" });
    d->Tab_Layers(1)->Scale = 100;
    d->Tab_Layers(0)->Scale = 0.5;
    d->Tab_Layers(2)->Trans = 40;
    d->Tab_Layers(2)->Fl_Color = true;
    d->Tab_Layers(0)->Fl_Visible = false;
    w().Affiche_Layers();
    EXPECT_EQ(rows(), (QStringList { "C", "B", "A" }));
    // The scale takes two columns: a fixed 1/ in column 1 and the number that can be edited in
    // column 2.
    EXPECT_EQ(list().CellTextAt(1, 1), "1/");
    EXPECT_EQ(list().CellTextAt(1, 2), "100");
    EXPECT_EQ(list().CellTextAt(2, 2), "0.5");
    EXPECT_EQ(list().CellTextAt(0, 7), "40");
    EXPECT_TRUE(list().CellCheckBoxValueAt(0, 5));
    EXPECT_FALSE(list().CellCheckBoxValueAt(2, 4));
    EXPECT_TRUE(list().CellCheckBoxValueAt(2, 3)) << "layer 0, the active one, is the bottom row";
    EXPECT_EQ(w().windowTitle(), "Layers");
    // The window has not been shown yet, so isVisible would be false for its children; isVisibleTo
    // tells whether a group would show along with the window.
    EXPECT_TRUE(w().GroupBox(3)->isVisibleTo(&w()));
    EXPECT_FALSE(w().GroupBox(2)->isVisibleTo(&w()));

    d->Fl_Plan = false;
    d->Cahier_Number = 3;
    d->Cahier_Position = 1;
    d->Tab_Layers(1)->Fl_AImprimer = false;
    w().Update();
    EXPECT_EQ(rows(), (QStringList { "A", "B", "C" }));
    // Column 4 changes its meaning with the mode: a plan's shown tick, a notebook's printed tick.
    EXPECT_FALSE(list().CellCheckBoxValueAt(1, 4)) << "page 1 is not printed";
    EXPECT_EQ(list().CellTextAt(1, 7), "");
    EXPECT_EQ(w().windowTitle(), "Pages");
    EXPECT_EQ(w().EditField(3)->text(), "3");
    EXPECT_TRUE(w().RadioButtonPosition(1)->isChecked());
    // The groups change places by a shift of 335: from 345 to 10 for the notebook's and from 5 to
    // -330 for the plan's.
    EXPECT_EQ(w().GroupBox(2)->x(), 10);
    EXPECT_EQ(w().GroupBox(3)->x(), -330);
    // A shift applied again on each refresh would put the group at -325, so it may happen only
    // when the mode changes.
    w().Update();
    EXPECT_EQ(w().GroupBox(2)->x(), 10) << "a second refresh in the same mode moves nothing";
    d->Fl_Plan = true;
    w().Update();
    EXPECT_EQ(w().GroupBox(3)->x(), 5);
    EXPECT_EQ(w().GroupBox(2)->x(), 345);
    EXPECT_EQ(w().Label(1)->x(), 17);
}

TEST_F(LayerList, ARefillKeepsExactlyOneActiveLayer)
{
    named({ "A", "B", "C", "D" });
    // Two layers claim to be active. The lower index wins and the other's flag is cleared; layer 1
    // of four is row 3 - 1 = 2.
    for (int64_t i = 0; i <= 3; ++i)
        d->Tab_Layers(i)->Fl_Actif = i == 1 || i == 3;
    w().Affiche_Layers();
    EXPECT_EQ(d->Actif_Layer, 1);
    EXPECT_FALSE(d->Tab_Layers(3)->Fl_Actif);
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(list().CellCheckBoxValueAt(r, 3), r == 2) << r;

    // With no active layer at all the refill falls back on layer 0, the bottom row of a plan.
    for (int64_t i = 0; i <= 3; ++i)
        d->Tab_Layers(i)->Fl_Actif = false;
    w().Affiche_Layers();
    EXPECT_EQ(d->Actif_Layer, 0);
    EXPECT_TRUE(list().CellCheckBoxValueAt(3, 3));
}

TEST_F(LayerList, TickingTheActiveColumnActivatesTheRowsLayer)
{
    named({ "A", "B", "C", "D" });
    d->Tab_Layers(1)->Scale = 50;
    d->Tab_Layers(1)->Fl_Visible = false;
    w().Affiche_Layers();
    w().CheckBox(1)->setChecked(true);
    show();
    // Row 2 is B, which has been hidden and given a scale of its own, so that one tick shows each
    // effect of an activation.
    clickCell(2, 3);
    EXPECT_EQ(d->Actif_Layer, 1);
    EXPECT_TRUE(d->Tab_Layers(1)->Fl_Actif);
    EXPECT_TRUE(d->Tab_Layers(1)->Fl_Visible) << "a hidden layer made active is shown";
    EXPECT_TRUE(list().CellCheckBoxValueAt(2, 4));
    EXPECT_FALSE(d->Tab_Layers(0)->Fl_Actif);
    EXPECT_FALSE(list().CellCheckBoxValueAt(3, 3));
    // The activation hands the layer's scale to the drawing's preferences, and from there the edit
    // palette's field shows it too.
    EXPECT_EQ(d->w_Data_Prefs->echelle, 50);
    EXPECT_EQ(Module1::Palette_Edit->EditField8.Text, "50");
    EXPECT_EQ(d->windowTitle(), "plan-B");
    EXPECT_TRUE(d->Fl_Fichiermodifie);

    // Unticking the active row ticks it again; its shown box cannot be unticked, and a message
    // tells why.
    clickCell(2, 3);
    EXPECT_TRUE(list().CellCheckBoxValueAt(2, 3));
    EXPECT_EQ(d->Actif_Layer, 1);
    const int64_t beeps = ui->beepCount();
    // The answer is queued before the click, because the message comes up during it.
    ui->answerMessage(vk::MessageButton::Action);
    clickCell(2, 4);
    EXPECT_EQ(ui->beepCount(), beeps + 1);
    EXPECT_EQ(ui->unansweredCount(), 0);
    ASSERT_EQ(ui->requests().last().kind, vk::ScriptedUi::Kind::Message);
    EXPECT_EQ(ui->requests().last().message.Message.toStdString(), "The active layer cannot be hidden.");
    EXPECT_TRUE(ui->requests().last().message.Explanation.contains(QStringLiteral("another layer")));
    EXPECT_TRUE(list().CellCheckBoxValueAt(2, 4));
    EXPECT_TRUE(d->Tab_Layers(1)->Fl_Visible);
}

// Scales show in plain digits in both layers windows, not with an exponent (1:100000 is no
// "1e+05") unless the digits would run across the screen, and the activation of a row, which
// reads its scale back from the cell, keeps the scale to the last bit.
TEST_F(LayerList, ScalesShowInPlainDigitsAndReadBackWhole)
{
    const struct {
        double scale;
        const char* shown;
    } cases[] = {
        { 100000, "100000" },
        { 2.5e6, "2500000" },
        { 0.5, "0.5" },
        { 1.0 / 3, "0.3333333333333333" },
        { 1e-7, "0.0000001" },
        // Scales no plan has: the plain digits would run across the screen.
        { 1e-300, "1e-300" },
        { 3e300, "3e+300" },
    };
    named({ "A", "B" });
    show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        d->Tab_Layers(1)->Scale = c.scale;
        // A is made active again on each pass, so that the click on row 0 really is a change of
        // active layer and reads the cell.
        d->Tab_Layers(0)->Fl_Actif = true;
        d->Tab_Layers(1)->Fl_Actif = false;
        w().Affiche_Layers();
        EXPECT_EQ(list().CellTextAt(0, 2), QString::fromLatin1(c.shown));
        clickCell(0, 3);
        ASSERT_EQ(d->Actif_Layer, 1);
        // The comparison is exact, with no tolerance: sixteen digits are enough to give 1.0 / 3
        // back to the last bit.
        EXPECT_EQ(d->w_Data_Prefs->echelle, c.scale);
        EXPECT_EQ(little().Label(3)->text(), QString::fromLatin1(c.shown));
    }
}

TEST_F(LayerList, ActivatingALayerKeepsOnlyItsSelectionWhenSelectionIsLimitedToIt)
{
    named({ "A", "B" });
    // The limit is set before any line is selected, so both lines stay selected until the
    // activation; then the line on A is dropped.
    w().CheckBox(1)->setChecked(false);
    EXPECT_FALSE(d->Fl_SelectWALayers);
    line(0, 1, true);
    line(1, 2, true);
    settle();
    show();
    clickCell(0, 3);
    ASSERT_EQ(d->NbSelected, 1);
    EXPECT_EQ(d->Liste_Objet(d->Liste_Selected(1))->Num_Layer, 1);
}

TEST_F(LayerList, HidingLayersDeselectsTheirObjectsAndAltSpreadsToAllButTheActiveOne)
{
    named({ "A", "B", "C", "D" });
    line(2, 1, true);
    settle();
    show();
    // Row 1 is C, index 2, the layer that holds the selected line.
    clickCell(1, 4);
    EXPECT_FALSE(d->Tab_Layers(2)->Fl_Visible);
    EXPECT_EQ(d->NbSelected, 0) << "objects on a hidden layer lose their selection";
    EXPECT_EQ(d->WP_Coef_Zoom, -1.0) << "the picture is rebuilt at the next paint";

    // D's row is unticked with Alt held, which hides B and D along with C, already hidden. A is
    // active and keeps its tick.
    holdAlt(true);
    clickCell(0, 4);
    holdAlt(false);
    for (int64_t i = 1; i <= 3; ++i)
        EXPECT_FALSE(d->Tab_Layers(i)->Fl_Visible) << i;
    EXPECT_TRUE(d->Tab_Layers(0)->Fl_Visible) << "the active layer stays shown";
    EXPECT_TRUE(list().CellCheckBoxValueAt(3, 4));

    // The colour column has no exception for the active layer: layer 0 gets the flag as well.
    holdAlt(true);
    clickCell(2, 5);
    holdAlt(false);
    for (int64_t i = 0; i <= 3; ++i)
        EXPECT_TRUE(d->Tab_Layers(i)->Fl_Color) << "the colour flag reaches every layer " << i;
}

// A plan's layer kept off paper (as a DXF file's Defpoints comes in) shows it in the printed
// column, right after the shown one, where a tick puts it on paper again; the tick changes nothing
// of what the screen shows, and with Alt it goes to every layer, the active one too.
TEST_F(LayerList, APlansPrintedColumnShowsAndChangesWhatStaysOffPaper)
{
    constexpr int printed = DialogLayers::kPrintedColumn;
    named({ "A", "B", "Defpoints" });
    // The flag is set directly on the layer, so the list is filled again to show it.
    d->Tab_Layers(2)->Fl_AImprimer = false;
    w().Affiche_Layers();
    show();
    ASSERT_EQ(rows(), (QStringList { "Defpoints", "B", "A" }));
    EXPECT_FALSE(list().CellCheckBoxValueAt(0, printed)) << "Defpoints stays off paper";
    EXPECT_TRUE(list().CellCheckBoxValueAt(0, 4)) << "and is shown";
    EXPECT_TRUE(list().CellCheckBoxValueAt(1, printed));
    EXPECT_TRUE(list().CellCheckBoxValueAt(2, printed));
    const QRect shown = list().visualItemRect(list().item(0, 4));
    const QRect cell = list().visualItemRect(list().item(0, printed));
    // The right edge of a QRect is its last pixel, so the next column starts one further on.
    EXPECT_EQ(cell.left(), shown.right() + 1) << "beside the shown column";
    // The column must be in view without scrolling.
    EXPECT_TRUE(list().viewport()->rect().contains(cell));

    clickCell(0, printed);
    EXPECT_TRUE(d->Tab_Layers(2)->Fl_AImprimer);
    EXPECT_FALSE(d->Tab_Layers(2)->Hors_Papier(d->Fl_Plan));
    EXPECT_TRUE(d->Tab_Layers(2)->Fl_Visible);
    EXPECT_TRUE(d->Fl_Fichiermodifie);
    clickCell(0, printed);
    EXPECT_TRUE(d->Tab_Layers(2)->Hors_Papier(d->Fl_Plan));

    holdAlt(true);
    // The last click left Defpoints off paper and the others on. Unticking B's box with Alt gives
    // its new value to all three.
    clickCell(1, printed);
    holdAlt(false);
    for (int64_t i = 0; i <= 2; ++i) {
        EXPECT_FALSE(d->Tab_Layers(i)->Fl_AImprimer) << i;
        EXPECT_TRUE(d->Tab_Layers(i)->Fl_Visible) << i;
    }
    // The list is filled again from the layers, so these ticks come from the stored flags and not
    // from what the clicks left in the cells.
    w().Affiche_Layers();
    for (int r = 0; r < 3; ++r)
        EXPECT_FALSE(list().CellCheckBoxValueAt(r, printed)) << r;

    // A notebook's pages have their printed tick in column 4 and none beside it.
    d->Fl_Plan = false;
    w().Update();
    // No check state at all means that the cell has no box, which is not the same as an unticked
    // one.
    EXPECT_FALSE(list().item(0, printed)->data(Qt::CheckStateRole).isValid());
}

TEST_F(LayerList, NotebookPagesActivateOneAtATimeAndAltSpreadsThePrintFlag)
{
    d->Fl_Plan = false;
    named({ "P0", "P1", "P2" });
    d->Tab_Layers(0)->Fl_Color = true;
    show();
    // A notebook's row number is its page's index, so this activates page 2, and the page left
    // behind loses its shown and colour flags.
    clickCell(2, 3);
    EXPECT_EQ(d->Actif_Layer, 2);
    EXPECT_FALSE(d->Tab_Layers(0)->Fl_Actif);
    EXPECT_FALSE(d->Tab_Layers(0)->Fl_Visible) << "only the active page is shown";
    EXPECT_FALSE(d->Tab_Layers(0)->Fl_Color);
    EXPECT_TRUE(d->Tab_Layers(2)->Fl_Visible);
    EXPECT_FALSE(list().CellCheckBoxValueAt(0, 3));

    holdAlt(true);
    clickCell(1, 4);
    holdAlt(false);
    for (int64_t i = 0; i <= 2; ++i)
        EXPECT_FALSE(d->Tab_Layers(i)->Fl_AImprimer) << i;
}

TEST_F(LayerList, DraggingARowMovesItsLayerWithItsObjectsLayoutsAndSelection)
{
    named({ "A", "B", "C", "D" });
    line(0, 1, true);
    line(1, 2);
    line(3, 4);
    settle();
    auto layout = std::make_shared<Layout>();
    // The layout names A and C by index and has A active. The drag turns the indexes 0, 1, 2, 3
    // into 3, 0, 1, 2, so the entries must become 3 and 1 and the active layer 3.
    layout->Tab_Num_Layers.Append(0);
    layout->Tab_Num_Layers.Append(2);
    layout->Activ_Layer = 0;
    d->Layers_Layout.Append(layout);
    d->Tab_Layers(0)->Fl_Actif = false;
    d->Tab_Layers(1)->Fl_Actif = true;
    w().Affiche_Layers();
    show();

    // Layer A (the bottom row) goes to the top row, drawn above the others.
    dragRow(3, cellCentre(0, 0));
    EXPECT_EQ(layerNames(), (QStringList { "B", "C", "D", "A" }));
    EXPECT_EQ(rows(), (QStringList { "A", "D", "C", "B" }));
    EXPECT_EQ(d->Actif_Layer, 0) << "the active layer stays B";
    EXPECT_EQ(d->Tab_Layers(3)->nombre_object, 1);
    // The line is known by its thickness, as its place in the object list changes with the order
    // of the layers.
    EXPECT_DOUBLE_EQ(d->Liste_Objet(d->Tab_Layers(3)->first_object)->Ep_Trait, 1);
    EXPECT_EQ(layout->Tab_Num_Layers(0), 3);
    EXPECT_EQ(layout->Tab_Num_Layers(1), 1);
    EXPECT_EQ(layout->Activ_Layer, 3);
    ASSERT_EQ(d->NbSelected, 1);
    EXPECT_DOUBLE_EQ(d->Liste_Objet(d->Liste_Selected(1))->Ep_Trait, 1);
    EXPECT_TRUE(d->Fl_Fichiermodifie);

    // Let go below the last row: the layer goes to the last row.
    list().SetRowSelectedAt(0, true);
    dragRow(0, QPoint(cellCentre(3, 0).x(), list().viewport()->height() - 2));
    EXPECT_EQ(layerNames(), (QStringList { "A", "B", "C", "D" }));
}

TEST_F(LayerList, ADragIsOneUndoStepThatUndoTakesBackAloneAndRedoDoesAgain)
{
    named({ "A", "B", "C" });
    line(0, 1);
    line(2, 3);
    settle();
    // An earlier change of the user's, recorded as every command records one.
    line(1, 2);
    // The list is put in order before the state is recorded, so that this undo step holds a
    // complete drawing.
    d->Ordonne_Liste();
    d->Empile_Undo();
    show();
    // A line is looked up by its thickness, and its layer is given by name, since indexes change
    // with each move. The object list counts from 1.
    const auto layerOfLine = [this](double id) {
        for (int64_t i = 1; i <= d->Dim_Liste; ++i)
            if (d->Liste_Objet(i)->Ep_Trait == id)
                return d->Tab_Layers(d->Liste_Objet(i)->Num_Layer)->NameLayer;
        return QStringLiteral("none");
    };
    const auto linesOnTheirLayers = [&] {
        return QStringList { layerOfLine(1), layerOfLine(2), layerOfLine(3) };
    };
    const QStringList lines { "A", "B", "C" };

    // A dropped on itself moves nothing, and leaves nothing to undo.
    const int64_t states = d->Array_UndoData.Count();
    // The drop is 40 pixels to the side but in the same row, so there is a real mouse movement
    // without a change of order.
    dragRow(2, cellCentre(2, 0) + QPoint(40, 0));
    ASSERT_EQ(layerNames(), (QStringList { "A", "B", "C" }));
    EXPECT_EQ(d->Array_UndoData.Count(), states);

    // A, the bottom row, goes to the top.
    dragRow(2, cellCentre(0, 0));
    ASSERT_EQ(layerNames(), (QStringList { "B", "C", "A" }));
    EXPECT_EQ(linesOnTheirLayers(), lines);

    d->_EditUndo_Action();
    EXPECT_EQ(layerNames(), (QStringList { "A", "B", "C" })) << "the undo gives the order back";
    // All three lines are still there, so the undo took back the drag alone and not the line added
    // before it.
    EXPECT_EQ(d->Dim_Liste, 3) << "and leaves the earlier change";
    EXPECT_EQ(linesOnTheirLayers(), lines);
    EXPECT_EQ(rows(), (QStringList { "C", "B", "A" }));

    d->_EditRedo_Action();
    EXPECT_EQ(layerNames(), (QStringList { "B", "C", "A" }));
    EXPECT_EQ(linesOnTheirLayers(), lines);
    EXPECT_EQ(rows(), (QStringList { "A", "C", "B" }));
}

TEST_F(LayerList, AColourCellPressChoosesThePaletteColourOrOpensThePicker)
{
    named({ "A", "B" });
    // Couleur -1 means that the colour comes from hexCouleur. Choosing a palette colour sets the
    // number and empties the text, so that only one of the two counts.
    d->Tab_Layers(1)->Couleur = -1;
    d->Tab_Layers(1)->hexCouleur = "&h00123456";
    show();
    // The menu's answer is set before the click that opens it.
    inColourMenu(1);
    clickCell(0, 6);
    EXPECT_EQ(d->Tab_Layers(1)->Couleur, 1);
    EXPECT_EQ(d->Tab_Layers(1)->hexCouleur, "");
    EXPECT_EQ(w().layer_edited, 1);
    EXPECT_TRUE(d->Fl_Fichiermodifie) << "the colour is saved with the drawing";

    inColourMenu(-1);
    clickCell(1, 6);
    EXPECT_EQ(d->Tab_Layers(0)->Couleur, 7) << "a dismissed menu changes nothing";

    // This entry opens the picker where the entries above gave a colour number.
    inColourMenu(13);
    clickCell(1, 6);
    ASSERT_TRUE(w().LayerColorPicker().IsShown());
    EXPECT_TRUE(w().Fl_ColorPalette);
    QColorDialog& panel = *w().LayerColorPicker().Panel();
    EXPECT_EQ(panel.currentColor(), QColor(0, 0, 0)) << "it opens on the layer's colour";
    EXPECT_FALSE(panel.testOption(QColorDialog::ShowAlphaChannel));
    // The colour takes effect as soon as it changes in the panel, with no confirmation. The text
    // has 00 first, then red, green and blue, two digits each.
    panel.setCurrentColor(QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(d->Tab_Layers(0)->Couleur, -1);
    EXPECT_EQ(d->Tab_Layers(0)->hexCouleur, "&h00123456");
    panel.close();
    EXPECT_FALSE(w().Fl_ColorPalette);
    panel.setCurrentColor(QColor(255, 0, 0));
    EXPECT_EQ(d->Tab_Layers(0)->hexCouleur, "&h00123456") << "a closed picker colours nothing";
}

TEST_F(LayerList, ColourCellsPaintAFramedSwatchInPlansOnly)
{
    named({ "A", "B", "C" });
    d->Tab_Layers(2)->Couleur = 1;
    QImage image(20, 16, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it is cleared before the checks outside the swatch can
    // mean anything.
    image.fill(Qt::transparent);
    {
        // The Graphics object ends with this block, so the painting is over before the pixels are
        // read.
        vk::Graphics g(&image);
        EXPECT_TRUE(w().ListBox1_PaintCellBackground(g, 0, 6));
    }
    // The swatch is 12 by 12 pixels, from (4, 1) to (15, 12): a white frame one pixel wide around
    // a red square from (5, 2) to (14, 11). The pixels just outside stay transparent.
    EXPECT_EQ(image.pixelColor(4, 1), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(15, 12), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(5, 2), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(14, 11), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(3, 1).alpha(), 0);
    EXPECT_EQ(image.pixelColor(16, 13).alpha(), 0);
    {
        vk::Graphics g(&image);
        EXPECT_FALSE(w().ListBox1_PaintCellBackground(g, 0, 5));
        EXPECT_FALSE(w().ListBox1_PaintCellBackground(g, 3, 6)) << "a row past the layers";
        d->Fl_Plan = false;
        EXPECT_FALSE(w().ListBox1_PaintCellBackground(g, 0, 6));
    }
}

TEST_F(LayerList, ASelectedRowsTextsAreEditedInPlaceAndWrittenBack)
{
    named({ "A", "B", "C" });
    show();
    // Only the selected row can be edited, so the click comes before any typing.
    clickCell(1, 0);
    EXPECT_EQ(w().Row_Selected, 1);
    EXPECT_TRUE(w().PushButton(2)->isEnabled());
    EXPECT_TRUE(list().CellEditable(1, 0) && list().CellEditable(1, 2) && list().CellEditable(1, 7));
    EXPECT_FALSE(list().CellEditable(0, 0));

    typeInCell(1, 0, "Walls");
    EXPECT_EQ(d->Tab_Layers(1)->NameLayer, "Walls");
    EXPECT_TRUE(list().RowSelectedAt(1)) << "Return ends the edit; the row stays selected";
    EXPECT_TRUE(w().PushButton(2)->isEnabled() && w().PushButton(3)->isEnabled());
    EXPECT_EQ(list().CellTextAt(1, 0), "Walls");
    EXPECT_TRUE(d->Fl_Fichiermodifie);

    typeInCell(1, 2, "25", Qt::Key_Tab);
    EXPECT_EQ(d->Tab_Layers(1)->Scale, 25) << "Tab ends the edit like Return";
    EXPECT_EQ(list().currentColumn(), 2) << "and does not move on to the next cell";
    // Text that gives no number is refused and the 25 stays, while a number beyond the range, as
    // in the opacity below, is brought back to the limit.
    typeInCell(1, 2, "abc");
    EXPECT_EQ(d->Tab_Layers(1)->Scale, 25) << "a scale that is no number keeps the scale";
    typeInCell(1, 7, "250", Qt::Key_Enter);
    EXPECT_EQ(d->Tab_Layers(1)->Trans, 100) << "an opacity is 0 to 100";

    const vk::Ref<WDessin> reopened = saveAndReopen("edited.vrkd");
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->Tab_Layers(1)->NameLayer, "Walls");
    EXPECT_EQ(reopened->Tab_Layers(1)->Scale, 25);
}

// The active layer renamed in its row and then drawn on: the undos back past the rename give the
// old name to the list and to the drawing's title alike, and the redos the new one.
TEST_F(LayerList, UndoAndRedoOfARenameGiveTheTitleTheActiveLayersName)
{
    named({ "Layer0", "Layer1" });
    d->Set_Activ_Layer(1);
    settle();
    show();
    const auto title = [&] { return d->windowTitle().toStdString(); };
    clickCell(0, 0);
    typeInCell(0, 0, "Text");
    ASSERT_EQ(title(), "plan-Text");
    for (double id : { 1.0, 2.0 }) {
        line(1, id);
        // Each line gets an undo state of its own, so two states lie on top of the rename.
        d->Empile_Undo();
    }
    // The first two undos take back the lines and the third the rename; the single redo after them
    // brings back just the rename.
    for (int step = 0; step < 3; ++step)
        d->_EditUndo_Action();
    EXPECT_EQ(rows(), QStringList({ "Layer1", "Layer0" }));
    EXPECT_EQ(title(), "plan-Layer1");
    d->_EditRedo_Action();
    EXPECT_EQ(rows(), QStringList({ "Text", "Layer0" }));
    EXPECT_EQ(title(), "plan-Text");
}

TEST_F(LayerList, ClearingTheSelectionDisablesTheRowButtons)
{
    named({ "A", "B" });
    show();
    clickCell(0, 0);
    EXPECT_TRUE(w().PushButton(3)->isEnabled());
    // Deselecting from code must reach the window in the same way as a click: no row is kept and
    // the row buttons go off.
    list().SetRowSelectedAt(0, false);
    EXPECT_EQ(w().Row_Selected, -1);
    for (int b : { 2, 3, 4 })
        EXPECT_FALSE(w().PushButton(b)->isEnabled()) << b;
}

TEST_F(LayerList, AFocusChangeWritesBackOnlyWhatChanged)
{
    named({ "A", "B" });
    w().ListBox1_FocusChanged();
    EXPECT_FALSE(d->Fl_Fichiermodifie) << "nothing changed, nothing to save";
    // This changes the cell only. The layer gets the name when the focus change compares the list
    // with the drawing.
    list().SetCellTextAt(0, 0, "Roof");
    w().ListBox1_FocusChanged();
    EXPECT_EQ(d->Tab_Layers(1)->NameLayer, "Roof");
    EXPECT_TRUE(d->Fl_Fichiermodifie);
}

// A list that shows another drawing's layers (a drawing came to the front while the colour
// picker kept the window as it was) never writes them into the front drawing.
TEST_F(LayerList, EditsGoOnlyIntoTheDrawingTheListShows)
{
    named({ "A", "B" });
    const vktest::ScopedDrawing other;
    // The other drawing needs a layer at index 1 too, or there would be nothing the list's B could
    // be written into.
    other->New_Layer(true, true);
    // The test means something only if the other drawing really is the current one while the list
    // still shows the first.
    ASSERT_EQ(Module1::Dessin_Courant.get(), &*other);
    w().Lit_Donnees();
    EXPECT_EQ(other->Tab_Layers(1)->NameLayer, "Layer1");
}

} // namespace
