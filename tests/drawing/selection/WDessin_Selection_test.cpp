// Selecting and deselecting one object, its outermost group, or everything the selectable
// layers hold, with the Edit palette's counter and the scale in force following.

#include "drawing/SelectionTestSupport.h"
#include "drawing/selection/WDessin_GroupIndex.h"
#include "drawing/selection/WDessin_SelectionCount.h"

#include "common/translation/Translation.h"

#include <QCursor>

using namespace seltest;

namespace {

class Selecting : public SelectionTest { };

} // namespace

TEST_F(Selecting, AGroupedObjectBringsItsWholeOutermostGroupOnSelectableLayers)
{
    layer(true, false); // visible, not active: selectable only in all-layers mode
    w->Fl_SelectWALayers = false;
    auto a = add(line(0, 0, 1, 1), 0);
    auto b = add(line(0, 0, 2, 2), 0);
    auto c = add(line(0, 0, 3, 3), 0);
    auto d = add(line(0, 0, 4, 4), 0);
    auto e = add(line(0, 0, 5, 5), 1);
    group(*a, { 5, 7 });
    group(*b, { 7 });
    group(*c, { 3, 7, 9 }); // outermost 9: another group
    group(*d, { 2, 7 });
    group(*e, { 7 });
    select({ 3 });
    w->Selectionne_Objet(1, true);
    EXPECT_EQ(selection(), (std::vector<int64_t> { 3, 1, 2, 4 }));
    EXPECT_FALSE(e->isSelected);
    // Counted as the user made them: the four objects are two groups, the one shown the second.
    EXPECT_EQ(Module1::Palette_Edit->Label16.Text, "2/2");
    EXPECT_EQ(WDessinSelectionProbe::Displayed(*w), 4);
    // A member selected alone already (a joined-lines pick) is not listed a second time.
    w->Deselect_All(true);
    select({ 2 });
    w->Selectionne_Objet(1, false);
    EXPECT_EQ(selection(), (std::vector<int64_t> { 2, 1, 4 }));
    EXPECT_TRUE(flagsMatchList());
}

// The edit palette counts a selection in the pieces the user made, from the drawing whose
// selection changed while another drawing is in front: an object of no group is one piece,
// listed once or twice, and the members of one outermost group are one, in short selections and
// in long ones alike; the buttons still step through every object.
TEST_F(Selecting, TheCounterCountsThePiecesOfTheDrawingWhoseSelectionChanged)
{
    app.Menus->WindowsEdit->setChecked(true);
    for (int i = 1; i <= 52; ++i)
        add(line(0, 0, i, 1));
    for (const int64_t i : { 3, 4, 5, 6 })
        group(*w->Liste_Objet(i), { 5 }); // a dimension's four objects
    for (const int64_t i : { 7, 8 })
        group(*w->Liste_Objet(i), { 2, 9 }); // a group nested in group 9
    for (const int64_t i : { 49, 50, 51, 52 })
        group(*w->Liste_Objet(i), { 11 });
    vktest::ScopedDrawing front;
    front->Liste_Objet.Append(line(0, 0, 1, 1));
    front->Dim_Liste = 1;
    front->Liste_Objet(1)->isSelected = true;
    front->Liste_Selected.Append(1);
    front->NbSelected = 1;
    ASSERT_EQ(Module1::Dessin_Courant.get(), &*front);

    std::vector<int64_t> longRun; // 44 entries, the first listed twice, then a click on group 11
    for (int64_t i = 9; i <= 28; ++i)
        longRun.push_back(i);
    longRun.insert(longRun.end(), { 3, 4, 5, 6 });
    for (int64_t i = 29; i <= 48; ++i)
        longRun.push_back(i);
    longRun.push_back(9);
    std::vector<int64_t> everything;
    for (int64_t i = 1; i <= 52; ++i)
        everything.push_back(i);
    // 35 entries, the first out of order a group listed after one with a greater number, just
    // after that one's first member; then that group's second member, then a click on a line.
    std::vector<int64_t> groupMetAgain;
    for (int64_t i = 13; i <= 44; ++i)
        groupMetAgain.push_back(i);
    groupMetAgain.insert(groupMetAgain.end(), { 7, 3, 8 });
    struct Case {
        const char* what;
        std::vector<int64_t> listed; // before the click
        int64_t clicked;
        const char* counter;
        bool group; // the piece shown is a group
    };
    const Case cases[] = {
        { "one line", {}, 1, "1/1", false },
        { "a dimension", {}, 4, "1/1", true },
        { "a line, then a dimension", { 1 }, 4, "2/2", true },
        { "a dimension and a line listed twice, then a line", { 3, 4, 5, 6, 1, 1 }, 2, "3/3", false },
        { "a nested group, then a line", { 7, 8 }, 1, "2/2", false },
        { "a long selection", longRun, 50, "42/42", true },
        { "a long selection in the list's order", everything, 49, "45/45", true },
        { "a long selection that meets a group again after it went out of order", groupMetAgain, 1, "35/35",
            false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w->Deselect_All(true);
        for (const int64_t i : c.listed) {
            w->Liste_Objet(i)->isSelected = true;
            w->Liste_Selected.Append(i);
            w->NbSelected += 1;
        }
        w->Selectionne_Objet(c.clicked, true);
        const Edit_Palette& e = *Module1::Palette_Edit;
        EXPECT_EQ(e.Label16.Text.value().toStdString(), c.counter);
        EXPECT_EQ(e.Label15.Text.value() == Translation::dc_AGroup(), c.group)
            << e.Label15.Text.value().toStdString();
        EXPECT_EQ(!e.BevelButton4.isHidden(), w->NbSelected > 1);
    }
    EXPECT_EQ(front->NbSelected, 1);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
}

// A long selection in a drawing without groups counts each object; once the Group command has
// made a group of some of them, and once Ungroup has undone it, the same Select All counts again
// what the drawing then holds.
TEST_F(Selecting, ALongSelectionIsCountedAgainAfterGroupingAndUngrouping)
{
    app.Menus->WindowsEdit->setChecked(true);
    for (int i = 1; i <= 40; ++i)
        add(line(0, 0, i, 1));
    const auto counter = [] { return Module1::Palette_Edit->Label16.Text.value().toStdString(); };
    w->Select_All();
    EXPECT_EQ(counter(), "40/40");
    w->Deselect_All(true);
    for (const int64_t i : { 2, 3, 4, 5 })
        w->Selectionne_Objet(i, false);
    w->Group_Selection(false);
    w->Deselect_All(true);
    w->Select_All();
    EXPECT_EQ(counter(), "37/37");
    w->UnGroup_Selection();
    w->Deselect_All(true);
    w->Select_All();
    EXPECT_EQ(counter(), "40/40");
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
}

// Select All counts its runs of layers from their grouped objects alone, as the walk over its list
// counts them: groups within a run, over a layer that is not selected, begun on such a layer,
// nested, and numbered out of the list's order; the object shown of no group and in a group; and
// every other object shown, with the runs listed in either order.
TEST_F(Selecting, SelectAllCountsItsLayersAsTheWalkOverItsListDoes)
{
    app.Menus->WindowsEdit->setChecked(true);
    layer(false, false);
    layer(true, false);
    w->Fl_SelectWALayers = true;
    for (int i = 1; i <= 60; ++i)
        add(line(0, 0, i, 1), i <= 25 ? 0 : i <= 35 ? 1 : 2); // 1-25, 26-35 (hidden), 36-60
    const auto groupOf = [&](std::initializer_list<int64_t> positions, std::initializer_list<int64_t> groups) {
        for (const int64_t i : positions)
            group(*w->Liste_Objet(i), groups);
    };
    groupOf({ 2, 3, 4, 5 }, { 3 });
    groupOf({ 10, 11, 12 }, { 4, 9 });
    groupOf({ 24, 25, 36, 37 }, { 10 }); // over the hidden layer
    groupOf({ 27, 28, 29 }, { 12 }); // on the hidden layer alone
    groupOf({ 30, 40, 41 }, { 15 }); // begun on the hidden layer
    struct Case {
        const char* what;
        std::initializer_list<int64_t> last; // the last group's members
        int64_t number; // its number
        const char* counter;
    };
    const Case cases[] = {
        { "the last object of no group", { 55, 56, 57 }, 20, "39/39" },
        { "the last object in the last group", { 55, 56, 57, 60 }, 20, "36/38" },
        { "the last group numbered before the others", { 55, 56, 57, 60 }, 1, "36/38" },
    };
    const auto text = [](const Palettes_Fenetre::SelectionCount& c) {
        return std::to_string(c.shown) + "/" + std::to_string(c.pieces) + (c.group ? " group" : "");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int64_t i = 55; i <= 60; ++i)
            group(*w->Liste_Objet(i), {});
        groupOf(c.last, { c.number });
        Index_Groupes::Change();
        w->Deselect_All(true);
        w->Select_All();
        EXPECT_EQ(Module1::Palette_Edit->Label16.Text.value().toStdString(), c.counter);
        ASSERT_EQ(w->NbSelected, 50);
        const std::vector<std::pair<int64_t, int64_t>> inOrder { { 1, 26 }, { 36, 61 } };
        const std::vector<std::pair<int64_t, int64_t>> reversed { { 36, 61 }, { 1, 26 } };
        for (const auto* runs : { &inOrder, &reversed }) {
            w->Liste_Selected.ResizeTo(0);
            for (const auto& [first, end] : *runs)
                for (int64_t i = first; i < end; ++i)
                    w->Liste_Selected.Append(i);
            for (int64_t shown = 0; shown <= 51; ++shown)
                ASSERT_EQ(text(Selection::CountRuns(*w, shown, *runs)), text(Selection::CountPieces(*w, shown)))
                    << "object " << shown << " shown, the runs " << (runs == &inOrder ? "in order" : "reversed");
        }
    }
    // Objects added at the end, some in a new group, are read alone and counted with the rest.
    groupOf({ 55, 56, 57, 60 }, { 20 });
    Index_Groupes::Change();
    w->Select_All();
    EXPECT_EQ(Module1::Palette_Edit->Label16.Text.value().toStdString(), "36/38");
    for (int i = 0; i < 5; ++i)
        add(line(0, 0, i, 2), 2);
    groupOf({ 61, 62, 63 }, { 30 });
    w->Deselect_All(true);
    w->Select_All();
    EXPECT_EQ(Module1::Palette_Edit->Label16.Text.value().toStdString(), "41/41");
    EXPECT_EQ(text(Selection::CountPieces(*w, w->NbSelected)), "41/41");
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
}

TEST_F(Selecting, ASingleObjectIsShownInTheEditPaletteOnlyWhileTheEditPaletteIsShown)
{
    auto r = add(rect(0, 0, 10, 10));
    r->Ech_Obj = 50;
    auto l = add(line(0, 0, 10, 10));
    l->Ech_Obj = 20;
    w->w_Data_Prefs->echelle = 1;
    w->Selectionne_Objet(1, true);
    EXPECT_EQ(w->w_Data_Prefs->echelle, 1.0);
    app.Menus->WindowsEdit->setChecked(true);
    w->Selectionne_Objet(2, true);
    EXPECT_EQ(w->w_Data_Prefs->echelle, 20.0);
    EXPECT_EQ(selection(), (std::vector<int64_t> { 1, 2 }));
    EXPECT_EQ(Module1::Palette_Edit->Label16.Text, "2/2");
    EXPECT_TRUE(Module1::Palette_Edit->BevelButton3.Visible);
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(Selecting, DeselectingAGroupMemberRemovesTheWholeGroupKeepingTheOrder)
{
    for (int i = 0; i < 5; ++i)
        add(line(0, 0, i + 1, 1));
    group(*w->Liste_Objet(2), { 4 });
    group(*w->Liste_Objet(4), { 1, 4 });
    select({ 1, 2, 3, 4, 5 });
    w->Deselectionne_Objet(4);
    EXPECT_EQ(selection(), (std::vector<int64_t> { 1, 3, 5 }));
    EXPECT_TRUE(flagsMatchList());
    EXPECT_EQ(Module1::Palette_Edit->Label16.Text, "3/3");
    w->Deselectionne_Objet(2);
    w->Deselectionne_Objet(1);
    w->Deselectionne_Objet(1);
    EXPECT_EQ(w->NbSelected, 0);
    EXPECT_EQ(w->Liste_Selected.LastIndex(), 0);
    EXPECT_EQ(Module1::Palette_Edit->Label16.Text, "0/0");
}

TEST_F(Selecting, DeselectAllRestoresTheLayerScaleAndDoesNothingOnAnEmptySelection)
{
    add(line(0, 0, 1, 1));
    w->Tab_Layers(0)->Scale = 25;
    w->w_Data_Prefs->echelle = 3;
    Module1::Palette_Edit->EditField8.Text = QStringLiteral("3");
    w->Deselect_All(true);
    EXPECT_EQ(w->w_Data_Prefs->echelle, 3.0);
    EXPECT_EQ(Module1::Palette_Edit->EditField8.Text, "3");
    select({ 1 });
    WDessinSelectionProbe::Displayed(*w) = 1;
    w->Deselect_All(true);
    EXPECT_EQ(w->NbSelected, 0);
    EXPECT_FALSE(w->Liste_Objet(1)->isSelected);
    EXPECT_EQ(w->w_Data_Prefs->echelle, 25.0);
    EXPECT_EQ(Module1::Palette_Edit->EditField8.Text, "25");
    EXPECT_EQ(WDessinSelectionProbe::Displayed(*w), 0);
}

// A few objects selected among many are let go through the selection list, a large selection by a
// pass over every flag: both leave no flag up, the selection frame's included, and a position the
// list no longer holds is passed over.
TEST_F(Selecting, DeselectAllLetsGoOfASmallOrALargeSelectionAlike)
{
    for (int i = 0; i < 40; ++i)
        add(line(i, 0, i, 1));
    for (const std::vector<int64_t>& chosen :
        { std::vector<int64_t> { 3, 17, 40 }, std::vector<int64_t> { 5, 99 } }) {
        for (const int64_t i : chosen) {
            if (i <= w->Dim_Liste)
                w->Liste_Objet(i)->isSelected = true;
            w->Liste_Selected.Append(i);
            w->NbSelected += 1;
        }
        w->Liste_Objet(0)->isSelected = true;
        w->Deselect_All(true);
        EXPECT_EQ(w->NbSelected, 0);
        EXPECT_TRUE(flagsMatchList());
        EXPECT_FALSE(w->Liste_Objet(0)->isSelected);
    }
    for (int64_t i = 1; i <= 40; ++i)
        select({ i });
    w->Deselect_All(true);
    EXPECT_EQ(w->NbSelected, 0);
    EXPECT_TRUE(flagsMatchList());
    EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
}

TEST_F(Selecting, DeselectAllShowsTheWaitCursorAboveAThousandSelectedObjects)
{
    for (int i = 0; i < 1001; ++i)
        add(line(i, 0, i, 1));
    for (const auto& [count, wait] : { std::pair { 1000, false }, std::pair { 1001, true } }) {
        Module1::Curseur_Affiche = 7;
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        for (int64_t i = 1; i <= count; ++i)
            select({ i });
        w->Deselect_All(true);
        // The wait cursor was shown (the next cursor request is applied in full) and is gone.
        EXPECT_EQ(Module1::Curseur_Affiche == -1, wait) << count;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << count;
    }
}

TEST_F(Selecting, SelectAllTakesTheSelectableLayersAndClearsStaleFlags)
{
    Layer& hidden = layer(false, false);
    Q_UNUSED(hidden);
    auto locked = add(line(0, 0, 1, 1), 0);
    locked->isLocked = true;
    add(rect(0, 0, 2, 2), 0);
    auto other = add(line(0, 0, 3, 3), 1);
    other->isSelected = true; // a stale flag on a layer that is not reached
    app.Menus->WindowsEdit->setChecked(true);
    w->Select_All();
    EXPECT_EQ(selection(), (std::vector<int64_t> { 1, 2 }));
    EXPECT_FALSE(other->isSelected);
    EXPECT_TRUE(flagsMatchList());
    EXPECT_EQ(WDessinSelectionProbe::Displayed(*w), 2);
    EXPECT_EQ(Module1::Palette_Edit->Label16.Text, "2/2");
    EXPECT_EQ(Module1::Curseur_Affiche, -1);
}

// The flags are written stretch by stretch, between and over the selectable layers' runs: a
// stale flag before the first run (the selection frame's), between two runs and after the last
// goes down, every object of a run comes up.
TEST_F(Selecting, SelectAllClearsStaleFlagsBeforeBetweenAndAfterItsRuns)
{
    layer(false, false);
    layer(true, false);
    layer(false, false);
    auto first = add(line(0, 0, 1, 1), 0);
    auto between = add(line(0, 0, 2, 2), 1);
    auto second = add(line(0, 0, 3, 3), 2);
    auto third = add(line(0, 0, 4, 4), 2);
    auto after = add(line(0, 0, 5, 5), 3);
    w->Fl_SelectWALayers = true;
    for (auto* o : { w->Liste_Objet(0).get(), static_cast<Objet_Dessin*>(between.get()),
             static_cast<Objet_Dessin*>(after.get()) })
        o->isSelected = true;
    w->Select_All();
    EXPECT_EQ(selection(), (std::vector<int64_t> { 1, 3, 4 }));
    EXPECT_FALSE(w->Liste_Objet(0)->isSelected);
    EXPECT_FALSE(between->isSelected);
    EXPECT_FALSE(after->isSelected);
    EXPECT_TRUE(first->isSelected && second->isSelected && third->isSelected);
    EXPECT_TRUE(flagsMatchList());
}

TEST_F(Selecting, SelectAllOnLayersWithoutObjectsWritesTheEarlierCounter)
{
    layer(true, false);
    add(line(0, 0, 1, 1), 1);
    w->Fl_SelectWALayers = false;
    WDessinSelectionProbe::Displayed(*w) = 3;
    w->Select_All();
    EXPECT_EQ(w->NbSelected, 0);
    EXPECT_EQ(Module1::Palette_Edit->Label16.Text, "3/0");
}

TEST_F(Selecting, SelectFromTakesTheObjectsOfAGroupFromAnIndexOn)
{
    layer(false, false);
    add(line(0, 0, 1, 1), 0);
    auto grouped = add(line(0, 0, 2, 2), 0);
    group(*grouped, { 4 });
    add(line(0, 0, 3, 3), 1); // any layer
    w->Selectionne_Objet_From(2, -1);
    EXPECT_EQ(selection(), (std::vector<int64_t> { 3 }));
    w->Selectionne_Objet_From(1, 4);
    EXPECT_EQ(selection(), (std::vector<int64_t> { 3, 2 }));
    w->Selectionne_Objet_From(9, -1);
    EXPECT_EQ(w->NbSelected, 2);
}
