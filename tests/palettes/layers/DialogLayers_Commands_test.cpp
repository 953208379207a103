// The layers window's buttons, layouts, layer options and page numbering, pressed and typed on a
// real window, checked on the drawing and on the saved file.

#include "palettes/LayersWindowFixture.h"

#include <QFile>

using vktest::LayersWindowTest;

namespace {

using LayerCommands = LayersWindowTest;

TEST_F(LayerCommands, NewAddsANumberedLayerThatNoLayerNameTakes)
{
    named({ "Layer0", "Layer1", "Layer2" });
    // The arguments are the layer's index, a number kept as the line's thickness by which a test
    // can tell it from others, and whether it is selected.
    line(0, 1, true);
    settle();
    show();
    // The new layer's row is the one the user goes on with: active, named in the drawing's title,
    // and selected for the row buttons.
    const auto isTheActiveSelectedRow = [&](int row) {
        // A new layer is added at the end of the table, whichever end of the list its row is shown
        // at.
        EXPECT_EQ(d->Actif_Layer, d->Tab_Layers.LastIndex());
        EXPECT_TRUE(d->Tab_Layers(d->Actif_Layer)->Fl_Actif);
        EXPECT_EQ(d->windowTitle().toStdString(),
            QString(d->WName + u'-' + d->Tab_Layers(d->Actif_Layer)->NameLayer).toStdString());
        EXPECT_TRUE(list().CellCheckBoxValueAt(row, DialogLayers::kActiveColumn));
        EXPECT_EQ(w().Row_Selected, row);
        EXPECT_TRUE(list().RowSelectedAt(row));
        // Buttons 2, 3 and 4 are Delete, Up and Down, the ones that need a selected row.
        for (int b : { 2, 3, 4 })
            EXPECT_TRUE(w().PushButton(b)->isEnabled()) << b;
    };
    press(w().PushButton(1));
    EXPECT_EQ(layerNames().last(), "Layer3");
    EXPECT_EQ(rows().first(), "Layer3") << "a plan's new layer is the top row";
    isTheActiveSelectedRow(0);
    EXPECT_EQ(d->NbSelected, 1) << "the selection on another layer stays";
    EXPECT_TRUE(d->Fl_Fichiermodifie) << "a new layer is saved with the drawing";
    // Its undo state has it active: an undo of a later change gives it back so.
    d->Deselect_All(true);
    // This records the deselection as one more state, so the undo returns to the state that the
    // new layer left, where index 3 is active.
    d->Empile_Undo();
    d->_EditUndo_Action();
    EXPECT_EQ(d->Actif_Layer, 3);

    // With four layers the next name would be Layer4. The lower-case layer4 already counts as that
    // name, so the number goes on to 5.
    d->Tab_Layers(1)->NameLayer = "layer4";
    press(w().PushButton(1));
    EXPECT_EQ(layerNames().last(), "Layer5");
    isTheActiveSelectedRow(0);

    d->Fl_Plan = false;
    while (d->Tab_Layers.Count() > 3)
        d->Tab_Layers.Remove(d->Tab_Layers.LastIndex());
    // Layers taken straight out of the table leave the object list and the window behind, so both
    // are brought up to date before the button is pressed.
    d->Ordonne_Liste();
    w().Update();
    press(w().PushButton(1));
    EXPECT_EQ(layerNames().last(), "Page3");
    EXPECT_EQ(rows().last(), "Page3") << "a notebook's new page is the bottom row";
    isTheActiveSelectedRow(3);
}

TEST_F(LayerCommands, UpAndDownExchangeNeighboursOrRunToTheEndWithAlt)
{
    struct Case {
        bool plan;
        int row;
        int button;
        bool alt;
        QStringList layers;
        QStringList shown;
    };
    // A plan lists its last layer on top, a notebook its first page. In the first case row 2 is A,
    // index 0; Up exchanges it with B, giving B, A, C in the table and C, A, B in the list. With
    // Alt, A goes on to the end of the table, which is the top row.
    const Case cases[] = {
        { true, 2, 3, false, { "B", "A", "C" }, { "C", "A", "B" } },
        { true, 2, 3, true, { "B", "C", "A" }, { "A", "C", "B" } },
        { true, 0, 4, false, { "A", "C", "B" }, { "B", "C", "A" } },
        { false, 0, 4, false, { "B", "A", "C" }, { "B", "A", "C" } },
        { false, 0, 4, true, { "B", "C", "A" }, { "B", "C", "A" } },
        { false, 2, 3, true, { "C", "A", "B" }, { "C", "A", "B" } },
    };
    show();
    for (const Case& c : cases) {
        d->Fl_Plan = c.plan;
        while (d->Tab_Layers.Count() > 1)
            d->Tab_Layers.Remove(d->Tab_Layers.LastIndex());
        // The layout of the case before is dropped, so that the only one left is the one made
        // here.
        d->Layers_Layout.RemoveAll();
        named({ "A", "B", "C" });
        auto layout = std::make_shared<Layout>();
        // The layout holds an index, not a name. When a move takes A from 0 to 1, this entry must
        // become 1 too, which is checked below by looking the name up through it.
        layout->Tab_Num_Layers.Append(0);
        d->Layers_Layout.Append(layout);
        // Cleared after the setup, so that only the move can set the flag again.
        d->Set_Fichiermodifie(false);
        const int64_t undo = d->Array_UndoData.Count();
        const QStringList rowsBefore = rows();
        clickCell(c.row, 0);
        // Alt is held only while the button is pressed; the click that chooses the row must come
        // without it.
        holdAlt(c.alt);
        press(w().PushButton(c.button));
        holdAlt(false);
        EXPECT_EQ(layerNames(), c.layers) << c.plan << " " << c.row << " " << c.button << " " << c.alt;
        EXPECT_EQ(rows(), c.shown);
        EXPECT_EQ(d->Tab_Layers(layout->Tab_Num_Layers(0))->NameLayer, "A") << "the layout still names A";
        EXPECT_EQ(d->Tab_Layers(d->Actif_Layer)->NameLayer, "A") << "A stays the active layer";
        // The new row is found by the name that stood in the clicked row before the move.
        const int moved = static_cast<int>(c.shown.indexOf(rowsBefore[c.row]));
        EXPECT_TRUE(list().RowSelectedAt(moved)) << "the moved row stays selected";
        EXPECT_EQ(w().Row_Selected, moved);
        EXPECT_TRUE(d->Fl_Fichiermodifie);
        EXPECT_EQ(d->Array_UndoData.Count(), undo + 1) << "a move is one undo step";
    }
}

TEST_F(LayerCommands, UpOnTheTopRowMovesNothingButDeselects)
{
    named({ "A", "B", "C" });
    // The selected line is on C, the layer of the top row. The order stays as it was, yet the
    // selection is gone.
    line(2, 1, true);
    settle();
    show();
    clickCell(0, 0);
    press(w().PushButton(3));
    EXPECT_EQ(layerNames(), (QStringList { "A", "B", "C" }));
    EXPECT_EQ(d->NbSelected, 0);
}

TEST_F(LayerCommands, DeleteRemovesALayerWithItsObjectsAsOneUndoStep)
{
    named({ "A", "B", "C" });
    line(1, 1);
    line(2, 2);
    settle();
    auto layout = std::make_shared<Layout>();
    // The layout lists B and C, with C active, so the deletion has to both drop an entry and
    // renumber one.
    for (int64_t n : { 1, 2 })
        layout->Tab_Num_Layers.Append(n);
    layout->Activ_Layer = 2;
    d->Layers_Layout.Append(layout);
    d->Tab_Layers(0)->Fl_Actif = false;
    d->Tab_Layers(2)->Fl_Actif = true;
    // The active flags were set directly on the layers; the refill reads them, so that C is the
    // active layer before anything is pressed.
    w().Affiche_Layers();
    show();

    // The active layer cannot go: two beeps, nothing changes.
    clickCell(0, 0);
    const int64_t beeps = ui->beepCount();
    press(w().PushButton(2));
    EXPECT_EQ(ui->beepCount(), beeps + 2);
    EXPECT_EQ(d->Tab_Layers.Count(), 3);

    // Row 1 is B, index 1. Its line goes with it, and C moves from index 2 to 1, which is why the
    // active layer and the layout's remaining entry both read 1 below.
    clickCell(1, 0);
    press(w().PushButton(2));
    EXPECT_EQ(layerNames(), (QStringList { "A", "C" }));
    EXPECT_EQ(d->Dim_Liste, 1);
    EXPECT_EQ(d->Actif_Layer, 1);
    EXPECT_EQ(layout->Tab_Num_Layers.Count(), 1);
    EXPECT_EQ(layout->Tab_Num_Layers(0), 1);
    EXPECT_EQ(rows(), (QStringList { "C", "A" }));

    // A single undo brings back the layer and its line together.
    d->_EditUndo_Action();
    EXPECT_EQ(layerNames(), (QStringList { "A", "B", "C" }));
    EXPECT_EQ(d->Dim_Liste, 2);
    EXPECT_EQ(rows(), (QStringList { "C", "B", "A" })) << "the window shows what the undo gave back";
}

TEST_F(LayerCommands, LayoutsAreRecordedAppliedByNameRenamedAndCleared)
{
    named({ "A", "B", "C" });
    // B is hidden and C active, which is the state the first layout has to record.
    d->Tab_Layers(1)->Fl_Visible = false;
    d->Tab_Layers(0)->Fl_Actif = false;
    d->Tab_Layers(2)->Fl_Actif = true;
    w().Update();
    show();
    EXPECT_FALSE(w().PushButton(5)->isEnabled()) << "no layout and no name yet";

    // An empty name is refused.
    w().EditField(1)->setText("x");
    w().EditField(1)->clear();
    // The button is enabled by hand so that the press reaches the command, which must refuse an
    // empty name itself.
    w().PushButton(5)->setEnabled(true);
    const int64_t beeps = ui->beepCount();
    press(w().PushButton(5));
    EXPECT_EQ(ui->beepCount(), beeps + 1);
    ASSERT_FALSE(ui->requests().isEmpty());
    EXPECT_EQ(ui->requests().last().message.Message, "You must enter a name for the layout");
    EXPECT_TRUE(d->Layers_Layout.empty());

    // Typed key by key, as a user would; the button then works without being enabled by hand.
    QTest::keyClicks(w().EditField(1), "Plan A");
    press(w().PushButton(5));
    ASSERT_EQ(d->Layers_Layout.Count(), 1);
    const Layout& a = *d->Layers_Layout(0);
    EXPECT_EQ(a.Name, "Plan A");
    // A layout lists the indexes of the shown layers only, so B, index 1, is left out.
    ASSERT_EQ(a.Tab_Num_Layers.Count(), 2);
    EXPECT_EQ(a.Tab_Num_Layers(0), 0);
    EXPECT_EQ(a.Tab_Num_Layers(1), 2);
    EXPECT_EQ(a.Activ_Layer, 2);
    EXPECT_EQ(d->Activ_Layout, 0);
    EXPECT_EQ(w().PopupMenu1()->currentText(), "Plan A");
    EXPECT_TRUE(d->Fl_Fichiermodifie);

    // Another state, another layout; choosing the first in the pop-up brings its state back.
    clickCell(1, 4);
    clickCell(1, 3);
    w().EditField(1)->setText("Plan b");
    press(w().PushButton(5));
    EXPECT_TRUE(d->Tab_Layers(1)->Fl_Visible);
    // The pop-up's entries stand in the order of the layouts, so index 0 is Plan A.
    w().PopupMenu1()->setCurrentIndex(0);
    EXPECT_FALSE(d->Tab_Layers(1)->Fl_Visible);
    EXPECT_EQ(d->Actif_Layer, 2);
    EXPECT_EQ(d->Activ_Layout, 0);

    // Update renames the active layout; Clear removes it, then the last one.
    w().EditField(1)->setText("Walls");
    press(w().PushButton(6));
    EXPECT_EQ(d->Layers_Layout(0)->Name, "Walls");
    EXPECT_EQ(w().PopupMenu1()->itemText(0), "Walls");
    press(w().PushButton(7));
    ASSERT_EQ(d->Layers_Layout.Count(), 1);
    // Walls is gone and Plan b has moved to index 0.
    EXPECT_EQ(d->Activ_Layout, 0) << "the first one left becomes active in number only";
    press(w().PushButton(7));
    EXPECT_TRUE(d->Layers_Layout.empty());
    EXPECT_EQ(d->Activ_Layout, -1);
    // Without layouts the pop-up keeps one entry, which only says that there is none.
    EXPECT_EQ(w().PopupMenu1()->count(), 1);
    EXPECT_EQ(w().PopupMenu1()->currentText(), "No layout");
    for (int b : { 5, 6, 7 })
        EXPECT_FALSE(w().PushButton(b)->isEnabled()) << b;
}

TEST_F(LayerCommands, TheFirstPageNumberIsTheNumberTheFieldStartsWith)
{
    d->Fl_Plan = false;
    named({ "P0", "P1" });
    // Reading takes the number at the start of the text and drops its fraction; no number gives 0,
    // and one too large is held at the limit of 9e15.
    const std::pair<const char*, int64_t> cases[]
        = { { "12.7", 12 }, { "-3", -3 }, { "3 pages", 3 }, { "abc", 0 }, { "", 0 },
            { "1e30", 9'000'000'000'000'000 } };
    for (const auto& [text, number] : cases) {
        w().EditField(3)->setText(QString::fromUtf8(text));
        // Lit_Donnees reads the window's fields into the drawing without any key or button.
        w().Lit_Donnees();
        EXPECT_EQ(d->Cahier_Number, number) << text;
    }
}

// Printing while the window shows takes its page numbering first, the first number read as a
// whole number: one past every whole number reads as none. A numbering typed there and not
// confirmed with Return is then the drawing's, one to save, where a saved drawing closed without
// a question and the numbering was lost.
TEST_F(LayerCommands, PrintingTakesTheFirstPageNumberTheFieldShows)
{
    d->Fl_Plan = false;
    named({ "P0", "P1" });
    line(0, 1, false);
    d->MySetupString = QStringLiteral("paper=Letter");
    show();
    QTemporaryDir folder;
    // Printing treats 1e30 differently from the plain reading of the field tested above: it gives
    // 0, not the limit.
    for (const auto& [text, number] : { std::pair<const char*, int64_t> { "12.7", 12 }, { "1e30", 0 } }) {
        d->Set_Fichiermodifie(false);
        w().EditField(3)->setText(QString::fromUtf8(text));
        // The print answer is queued before the menu item is triggered, as nobody is there to
        // answer the dialog.
        ui->answerPrint(folder.filePath(QStringLiteral("out.pdf")));
        // The menu bar is refreshed first because a disabled action ignores trigger.
        app.Menus->Bar->Refresh();
        app.Menus->Bar->Item(QStringLiteral("FileImp"))->trigger();
        EXPECT_EQ(ui->unansweredCount(), 0) << text;
        EXPECT_EQ(d->Cahier_Number, number) << text;
        EXPECT_TRUE(d->Fl_Fichiermodifie) << text;
    }
}

TEST_F(LayerCommands, ReturnInAPageFieldStoresThePageNumberingThatTheFileKeeps)
{
    d->Fl_Plan = false;
    named({ "P0", "P1" });
    show();
    w().CheckBox(3)->setChecked(true);
    w().CheckBox(4)->setChecked(false);
    w().EditField(3)->setText("1");
    w().EditField(4)->clear();
    QTest::mouseClick(w().RadioButtonPosition(4), Qt::LeftButton);
    w().EditField(2)->setText("Page ");
    // Return in one field stores the whole numbering: the boxes, the position and the other
    // fields, not just this title.
    QTest::keyClick(w().EditField(2), Qt::Key_Return);
    EXPECT_TRUE(d->Cahier_Fl_NPage);
    EXPECT_FALSE(d->Cahier_Fl_Sauf1);
    EXPECT_EQ(d->Cahier_Position, 4);
    EXPECT_TRUE(d->Fl_Fichiermodifie);

    const vk::Ref<WDessin> reopened = saveAndReopen("pages.vrkd");
    ASSERT_TRUE(reopened);
    QFile file(saved.filePath("pages.vrkd"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file's own text is checked as well as the reopened drawing. Its lines end in CR LF, and
    // the space at the end of the title stays in front of the first separator.
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).split("\r\n").contains("5.40cVFPage //1//4//"));
    EXPECT_TRUE(reopened->Cahier_Fl_NPage);
    EXPECT_EQ(reopened->Cahier_Intitule, "Page ");
}

// A numbering typed in the window and not confirmed with Return is the drawing's once it is
// closed: closing a saved drawing then asks, where it closed without a question and the
// numbering was lost.
TEST_F(LayerCommands, ClosingWithANumberingTypedButNotConfirmedAsksToSaveIt)
{
    d->Fl_Plan = false;
    named({ "P0", "P1" });
    show();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // With a file of its own and the modified flag cleared, the drawing counts as saved, so only
    // the typed numbering can bring up the question.
    d->MyFile = vk::FileRef(folder.filePath(QStringLiteral("book.vrkd")));
    d->Set_Fichiermodifie(false);
    w().EditField(2)->setText("Sheet ");
    w().EditField(4)->setText("of 9");
    // The answer must be waiting before the closing asks. Cancel makes Event_CancelClosing return
    // true, and the numbering has been taken over all the same.
    ui->answerMessage(vk::MessageButton::Cancel);
    EXPECT_TRUE(d->Event_CancelClosing(true));
    EXPECT_EQ(d->Cahier_Intitule, "Sheet ");
    EXPECT_EQ(d->Cahier_Intitule2, "of 9");
    EXPECT_TRUE(d->Fl_Fichiermodifie);
    EXPECT_EQ(ui->unansweredCount(), 0);
}

TEST_F(LayerCommands, SelectionOnAllLayersOffKeepsOnlyTheActiveLayersSelection)
{
    named({ "A", "B", "C" });
    for (int64_t layer : { 0, 1, 2 })
        line(layer, static_cast<double>(layer + 1), true);
    settle();
    show();
    ASSERT_TRUE(w().CheckBox(1)->isChecked());
    QTest::mouseClick(w().CheckBox(1), Qt::LeftButton);
    EXPECT_FALSE(w().CheckBox(1)->isChecked());
    EXPECT_FALSE(d->Fl_SelectWALayers);
    // Layer 0 is the active one, so only its line stays selected. Liste_Selected counts from 1.
    ASSERT_EQ(d->NbSelected, 1);
    EXPECT_EQ(d->Liste_Objet(d->Liste_Selected(1))->Num_Layer, 0);
    // The second box is about attraction, so clearing it leaves the selection alone.
    QTest::mouseClick(w().CheckBox(2), Qt::LeftButton);
    EXPECT_FALSE(d->Fl_AttirWALayers);
    EXPECT_EQ(d->NbSelected, 1);
}

// Each "on all layers" box cleared changes the drawing: it is marked modified, so that closing it
// asks to save, and saved and opened again it has the box cleared.
TEST_F(LayerCommands, TheAllLayersBoxesAreChangesThatTheFileKeeps)
{
    named({ "A", "B" });
    settle();
    show();
    for (const int box : { 1, 2 }) {
        SCOPED_TRACE(box);
        // Cleared on each pass, so that each box has to mark the drawing by itself.
        d->Set_Fichiermodifie(false);
        ASSERT_TRUE(w().CheckBox(box)->isChecked());
        QTest::mouseClick(w().CheckBox(box), Qt::LeftButton);
        EXPECT_TRUE(d->Fl_Fichiermodifie) << "closing asks to save";
        EXPECT_TRUE(d->isWindowModified());
    }
    EXPECT_FALSE(d->Fl_SelectWALayers);
    EXPECT_FALSE(d->Fl_AttirWALayers);
    const vk::Ref<WDessin> reopened = saveAndReopen("options.vrkd");
    ASSERT_TRUE(reopened);
    EXPECT_FALSE(reopened->Fl_SelectWALayers);
    EXPECT_FALSE(reopened->Fl_AttirWALayers);
}

} // namespace
