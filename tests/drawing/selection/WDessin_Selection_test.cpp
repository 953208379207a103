// Selecting and deselecting one object, its outermost group, or everything the selectable
// layers hold, with the Edit palette's counter and the scale in force following.

#include "drawing/SelectionTestSupport.h"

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
    EXPECT_EQ(Module1::Palette_Edit->Label16.Text, "4/4");
    EXPECT_EQ(WDessinSelectionProbe::Displayed(*w), 4);
    // A member selected alone already (a joined-lines pick) is not listed a second time.
    w->Deselect_All(true);
    select({ 2 });
    w->Selectionne_Objet(1, false);
    EXPECT_EQ(selection(), (std::vector<int64_t> { 2, 1, 4 }));
    EXPECT_TRUE(flagsMatchList());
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
