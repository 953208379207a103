// A click on a grouped object selects its whole outermost group, found through the drawing's
// group index: checked against a plain walk over the list after long random sessions of
// grouping, ungrouping, renumbering, adding, undoing and redoing.

#include "drawing/SelectionTestSupport.h"

#include <random>

using namespace seltest;

namespace {

class GroupClick : public SelectionTest {
protected:
    // What a click on the object at `index` selects, by a walk over the selectable layers.
    std::vector<int64_t> plainWalk(int64_t index) const
    {
        const int64_t group = w->Liste_Objet(index)->LastGroupNumber();
        std::vector<int64_t> members;
        for (int64_t l = 0; l <= w->Tab_Layers.LastIndex(); ++l) {
            const Layer& layer = *w->Tab_Layers(l);
            if (!layer.Fl_Actif && !(layer.Fl_Visible && w->Fl_SelectWALayers))
                continue;
            for (int64_t n = layer.first_object; n < layer.first_object + layer.nombre_object; ++n) {
                if (w->Liste_Objet(n)->isGrouped && w->Liste_Objet(n)->LastGroupNumber() == group)
                    members.push_back(n);
            }
        }
        return members;
    }

    // Clicks every grouped object in turn and compares with the plain walk.
    void checkEveryGroup(int step)
    {
        for (int64_t i = 1; i <= w->Dim_Liste; ++i) {
            if (!w->Liste_Objet(i)->isGrouped)
                continue;
            w->Deselect_All(true);
            w->Selectionne_Objet(i, false);
            ASSERT_EQ(selection(), plainWalk(i)) << "step " << step << ", object " << i;
        }
        w->Deselect_All(true);
    }

    // Selects the objects at those positions alone, through their own flags.
    void selectAlone(const std::vector<int64_t>& positions)
    {
        w->Deselect_All(true);
        for (const int64_t n : positions) {
            w->Liste_Objet(n)->isSelected = true;
            w->Liste_Selected.Append(n);
            w->NbSelected += 1;
        }
    }
};

TEST_F(GroupClick, TheWholeGroupIsSelectedAsAWalkFindsItThroughARandomSession)
{
    layer(true, false);
    for (int i = 0; i < 24; ++i)
        add(line(i, 0, i, 10), i % 3 == 0 ? 1 : 0);
    w->Reset_UndoData(); // the drawing as it is now is the first state, as after opening it
    std::mt19937 random(41);
    const auto pick = [&](int64_t n) { return std::uniform_int_distribution<int64_t>(1, n)(random); };
    for (int step = 0; step < 160; ++step) {
        switch (pick(8)) {
        case 1:
        case 2: { // groups a few objects of one layer
            const Layer& l = *w->Tab_Layers(pick(2) - 1);
            if (l.nombre_object < 2)
                break;
            std::vector<int64_t> chosen;
            for (int k = 0; k < 3; ++k)
                chosen.push_back(l.first_object + pick(l.nombre_object) - 1);
            std::sort(chosen.begin(), chosen.end());
            chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
            selectAlone(chosen);
            w->Group_Selection();
            break;
        }
        case 3: // ungroups the outermost group of one object
            selectAlone({ pick(w->Dim_Liste) });
            w->UnGroup_Selection();
            break;
        case 4:
        case 5:
            w->Deselect_All(true);
            w->_EditUndo_Action();
            break;
        case 6:
            w->Deselect_All(true);
            w->_EditRedo_Action();
            break;
        case 7: // a new object on the first layer, after the others
            w->Deselect_All(true);
            add(line(50, 0, 50, 10), 0);
            w->Empile_Undo();
            break;
        case 8:
            w->Deselect_All(true);
            w->Fl_SelectWALayers = !w->Fl_SelectWALayers;
            if (pick(4) == 1)
                w->Renum_Decompos_Groupe();
            break;
        }
        checkEveryGroup(step);
        if (HasFatalFailure())
            return;
    }
    EXPECT_TRUE(reported.isEmpty()) << reported.join(" ").toStdString();
}

// Group numbers set on an object directly, with nobody telling the index, never make the click
// take an object that is no longer a member.
TEST_F(GroupClick, AnObjectTakenOutOfItsGroupUnannouncedIsNotSelectedWithIt)
{
    auto a = add(line(0, 0, 1, 1));
    auto b = add(line(0, 0, 2, 2));
    auto c = add(line(0, 0, 3, 3));
    group(*a, { 4 });
    group(*b, { 4 });
    group(*c, { 4 });
    w->Selectionne_Objet(1, false);
    EXPECT_EQ(selection(), (std::vector<int64_t> { 1, 2, 3 }));
    w->Deselect_All(true);
    group(*b, { 6 });
    w->Selectionne_Objet(1, false);
    EXPECT_EQ(selection(), (std::vector<int64_t> { 1, 3 }));
    EXPECT_FALSE(b->isSelected);
}

} // namespace
