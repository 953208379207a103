// Layers as a whole: creation with generated names, activation, moving the selection to a
// layer, deletion with renumbering, exchange of two layers' numbers, the layer queries and the
// selection kept off hidden layers.

#include "drawing/DrawingFixture.h"
#include "drawing/LayerListCheck.h"

#include "app/menus/Vorkanda_MenuBar.h"
#include "drawing/selection/WDessin_GroupIndex.h"
#include "model/layers/Layout.h"
#include "model/segments/Objet_Line.h"

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace {

class Calques : public vktest::DrawingFixture {
protected:
    QStringList names() const
    {
        QStringList result;
        for (int64_t i = 0; i <= d->Tab_Layers.LastIndex(); ++i)
            result << d->Tab_Layers(i)->NameLayer;
        return result;
    }

    vk::Ref<::Layout> layout(std::initializer_list<int64_t> shown, int64_t active)
    {
        auto l = vk::Ref<::Layout>::make();
        for (int64_t k : shown)
            l->Tab_Num_Layers.Append(k);
        l->Activ_Layer = active;
        d->Layers_Layout.Append(l);
        return l;
    }

    static std::vector<int64_t> entries(const ::Layout& l)
    {
        return std::vector<int64_t>(l.Tab_Num_Layers.begin(), l.Tab_Num_Layers.end());
    }
};

// ---- Creation and activation

TEST_F(Calques, NewLayersTakeTheNextFreeGeneratedName)
{
    d->New_Layer(true, true);
    EXPECT_EQ(names(), (QStringList { "Layer0", "Layer1" }));
    d->Tab_Layers(1)->NameLayer = "layer2"; // the user renamed it; names compare without case
    d->New_Layer(true, true);
    EXPECT_EQ(names().last(), "Layer3");

    d->w_Data_Prefs->echelle = 25;
    d->New_Layer(false, true);
    const Layer& layer = *d->Tab_Layers(3);
    EXPECT_EQ((std::vector<int64_t> { layer.Couleur, layer.Trans, layer.first_object, layer.nombre_object }),
        (std::vector<int64_t> { 7, 100, 1, 0 }));
    EXPECT_TRUE(layer.hexCouleur.isEmpty());
    EXPECT_EQ(layer.Scale, 25);
    EXPECT_TRUE(layer.Fl_Visible && layer.Fl_AImprimer);
    EXPECT_FALSE(layer.Fl_Actif || layer.Fl_Color);
    EXPECT_EQ(d->Actif_Layer, 0);
}

TEST_F(Calques, PagesAreNamedForNotebooksAndAnnotatedDocuments)
{
    d->Fl_Plan = false;
    d->Tab_Layers(0)->NameLayer = "Page 1";
    d->New_Layer(true, true);
    EXPECT_EQ(names().last(), "Page1");
    d->fl_AnnotatePDF = true;
    d->New_Layer(true, true);
    EXPECT_EQ(names().last(), "Page 3");
}

TEST_F(Calques, TheRunOfANewLayerStartsAfterTheObjectsOnceReordered)
{
    placed({ 0, 0 });
    d->New_Layer(true, true);
    EXPECT_EQ(d->Tab_Layers(1)->first_object, 3);
    EXPECT_TRUE(vktest::ListeEnOrdre(*d));
    // At the front, nothing is renumbered: the import that does it has no object yet.
    d->New_Layer(false, false);
    EXPECT_EQ(names(), (QStringList { "Layer2", "Layer0", "Layer1" }));
    EXPECT_EQ(d->Liste_Objet(1)->Num_Layer, 0);
    EXPECT_EQ(d->Actif_Layer, 0);
}

TEST_F(Calques, ActivatingALayerShowsItEverywhereButMakesItNoVisible)
{
    layers(3);
    d->WName = "plan";
    d->w_Data_Prefs->fl_Rulers = true;
    d->Tab_Layers(2)->Scale = 50;
    d->Tab_Layers(2)->Fl_Visible = false;
    d->Set_Activ_Layer(2);
    for (int64_t i = 0; i <= 3; ++i)
        EXPECT_EQ(d->Tab_Layers(i)->Fl_Actif, i == 2) << i;
    EXPECT_EQ(d->Actif_Layer, 2);
    EXPECT_EQ(d->windowTitle(), "plan-Layer2");
    EXPECT_EQ(d->w_Data_Prefs->echelle, 50);
    EXPECT_EQ(Module1::Palette_Edit->EditField8.Text, "50");
    EXPECT_FALSE(d->Tab_Layers(2)->Fl_Visible);
    // Both layers windows show the new active layer: its row (layer 2 of 0 to 3 is row 1) and
    // the compact window's name.
    EXPECT_TRUE(Module1::Palette_Layers->ListBox1()->CellCheckBoxValueAt(1, 3));
    EXPECT_FALSE(Module1::Palette_Layers->ListBox1()->CellCheckBoxValueAt(0, 3));
    EXPECT_EQ(Module1::Palette_Layers->ListBox1()->CellTextAt(1, 0), "Layer2");
    EXPECT_EQ(Module1::Palette_LittleLayers->Label(1)->text(), "Layer2");

    d->Fl_Plan = false;
    d->Set_Activ_Layer(1);
    EXPECT_EQ(d->Actif_Layer, 2) << "a notebook changes nothing";
    EXPECT_TRUE(d->Tab_Layers(2)->Fl_Actif);
}

// ---- Moving the selection to a layer

TEST_F(Calques, TheSelectionMovesToTheEndOfTheLayerAsOneStep)
{
    layers(2);
    placed({ 0, 1, 0, 2 });
    select({ 3, 1, 2 }); // the objects 2, 1 and 3
    // Something the user had copied before survives the move.
    auto copied = vk::Ref<Objet_Line>::make();
    Module1::Palette_Outils->Liste_Copie = { nullptr, copied };
    Module1::Palette_Outils->Dim_Copie = 1;
    const int64_t undo = d->Array_UndoData.Count();

    d->DoPutOnLayer(2);
    EXPECT_EQ(ids(), (std::vector<double> { 4, 2, 1, 3 }));
    EXPECT_EQ(selection(), (std::vector<int64_t> { 2, 3, 4 }));
    for (int64_t i = 2; i <= 4; ++i)
        EXPECT_EQ(d->Liste_Objet(i)->Num_Layer, 2);
    EXPECT_EQ(d->Actif_Layer, 0);
    EXPECT_EQ(d->Array_UndoData.Count(), undo + 1);
    EXPECT_EQ(Module1::Palette_Outils->Dim_Copie, 1);
    EXPECT_EQ(Module1::Palette_Outils->Liste_Copie(1), copied);
    EXPECT_TRUE(vktest::ListeEnOrdre(*d));
    EXPECT_TRUE(reported.isEmpty()) << messages.join(", ").toStdString();
}

// A locked object is neither moved nor copied: it stays where it was, and no duplicate appears.
TEST_F(Calques, LockedObjectsStayWhereTheyAre)
{
    layers(1);
    placed({ 0, 0 });
    d->Liste_Objet(1)->isLocked = true;
    select({ 1, 2 });
    d->DoPutOnLayer(1);
    EXPECT_EQ(ids(), (std::vector<double> { 1, 2 }));
    EXPECT_EQ(d->Liste_Objet(1)->Num_Layer, 0);
    EXPECT_EQ(d->Liste_Objet(2)->Num_Layer, 1);
    EXPECT_EQ(selection(), (std::vector<int64_t> { 2 }));
    EXPECT_TRUE(vktest::ListeEnOrdre(*d));

    // Nothing left to move: a beep, and the selection stays.
    d->Deselect_All(true);
    select({ 1 });
    const int64_t undo = d->Array_UndoData.Count();
    d->DoPutOnLayer(1);
    EXPECT_EQ(ui->beepCount(), 1);
    EXPECT_EQ(selection(), (std::vector<int64_t> { 1 }));
    EXPECT_EQ(d->Array_UndoData.Count(), undo);
}

TEST_F(Calques, ALayerOfAnotherScaleAsksWhetherToScale)
{
    layers(1);
    d->Tab_Layers(1)->Scale = 2;
    placed({ 0 });
    select({ 1 });
    ui->answerMessage(vk::MessageButton::Cancel);
    d->DoPutOnLayer(1);
    ASSERT_EQ(ui->requests().size(), 1);
    EXPECT_EQ(d->Liste_Objet(1)->LPointsX(1), 10) << "refused: the size is kept";
}

// The question of the paste comes once the objects are deleted; a failure there gives them back.
TEST_F(Calques, AFailedMoveGivesTheDrawingBack)
{
    struct Failing : vk::ScriptedUi {
        vk::MessageButton showMessage(const vk::MessageDialog&) override
        {
            throw vk::UnsupportedOperationException(QStringLiteral("no answer"));
        }
    };
    layers(2);
    d->Tab_Layers(2)->Scale = 3;
    placed({ 0, 1 });
    select({ 2 });
    auto previous = vk::setUi(std::make_unique<Failing>());
    d->DoPutOnLayer(2);
    vk::setUi(std::move(previous));
    EXPECT_EQ(reported, QStringList { "WDessin:Liste_Paste" });
    EXPECT_EQ(ids(), (std::vector<double> { 1, 2 }));
    EXPECT_EQ(selection(), (std::vector<int64_t> { 2 }));
    EXPECT_EQ(d->Tab_Layers(1)->nombre_object, 1);
    EXPECT_EQ(d->Actif_Layer, 0);
    EXPECT_EQ(Module1::Palette_Outils->Dim_Copie, 0);
    EXPECT_TRUE(vktest::ListeEnOrdre(*d));
}

// ---- Deletion and renumbering

TEST_F(Calques, TheActiveLayerIsNeverDeleted)
{
    placed({ 0 });
    EXPECT_FALSE(d->Delete_Layer(0, true));
    EXPECT_EQ(ui->beepCount(), 2);
    EXPECT_EQ(d->Tab_Layers.Count(), 1);
    EXPECT_EQ(d->Dim_Liste, 1);
}

TEST_F(Calques, DeletingALayerRenumbersEverythingAboveIt)
{
    layers(4);
    placed({ 0, 1, 3, 3, 4 });
    d->Set_Activ_Layer(4);
    select({ 5, 3 });
    const vk::Ref<::Layout> a = layout({ 1, 3, 4 }, 3);
    const vk::Ref<::Layout> b = layout({ 3 }, 0);
    const vk::Ref<::Layout> c = layout({ 0 }, 4);
    const int64_t undo = d->Array_UndoData.Count();

    EXPECT_TRUE(d->Delete_Layer(3, true));
    EXPECT_EQ(ids(), (std::vector<double> { 1, 2, 5 }));
    EXPECT_EQ(d->Liste_Objet(3)->Num_Layer, 3);
    EXPECT_EQ(selection(), (std::vector<int64_t> { 3 }));
    EXPECT_EQ(d->Actif_Layer, 3);
    EXPECT_TRUE(d->Tab_Layers(3)->Fl_Actif);
    EXPECT_EQ(entries(*a), (std::vector<int64_t> { 1, 3 }));
    EXPECT_EQ(a->Activ_Layer, 2);
    EXPECT_TRUE(entries(*b).empty());
    EXPECT_EQ(b->Activ_Layer, 0);
    EXPECT_EQ(c->Activ_Layer, 3);
    EXPECT_EQ(d->Array_UndoData.Count(), undo + 1);
    EXPECT_TRUE(vktest::ListeEnOrdre(*d));

    // Layer 0 with a layout active on it: the layout's active layer becomes -1.
    EXPECT_TRUE(d->Delete_Layer(0, false));
    EXPECT_EQ(b->Activ_Layer, -1);
    EXPECT_EQ(d->Array_UndoData.Count(), undo + 1);
    EXPECT_TRUE(vktest::ListeEnOrdre(*d));
}

TEST_F(Calques, TheSelectedObjectsOfADeletedLayerLeaveWhereverTheyStandInTheSelection)
{
    layers(2);
    placed({ 0, 1, 1, 2, 0, 2 });
    d->Set_Activ_Layer(2);
    select({ 2, 5, 3, 1, 6, 4 });
    EXPECT_TRUE(d->Delete_Layer(1, true));
    // In layer order the lines stand 1 5 | 2 3 | 4 6: layer 0's stay at 1 and 2, layer 2's come
    // down from 5 and 6 to 3 and 4, and the entries 3 and 4 of the deleted layer leave.
    EXPECT_EQ(ids(), (std::vector<double> { 1, 5, 4, 6 }));
    EXPECT_EQ(selection(), (std::vector<int64_t> { 2, 3, 1, 4 }));
    EXPECT_EQ(d->Liste_Selected.LastIndex(), 4);
    EXPECT_TRUE(vktest::ListeEnOrdre(*d));
}

TEST_F(Calques, DeletingAnEmptyLayerMovesNoObject)
{
    layers(2);
    placed({ 0, 2 });
    EXPECT_TRUE(d->Delete_Layer(1, false));
    EXPECT_EQ(d->Dim_Liste, 2);
    EXPECT_EQ(d->Liste_Objet(2)->Num_Layer, 1);
    EXPECT_EQ(d->Tab_Layers(1)->first_object, 2);
    EXPECT_TRUE(vktest::ListeEnOrdre(*d));
    EXPECT_FALSE(d->Delete_Layer(5, false));
    EXPECT_EQ(reported, QStringList { "WDessin:Delete_Layer" });
}

TEST_F(Calques, EmptyLayersGoAndTheActiveOneMovesUp)
{
    layers(4);
    placed({ 0, 2, 4 });
    d->Set_Activ_Layer(3);
    EXPECT_EQ(d->Delete_Layers_Without_Object(), 2);
    EXPECT_EQ(names(), (QStringList { "Layer0", "Layer2", "Layer4" }));
    EXPECT_EQ(d->Actif_Layer, 2);
    EXPECT_TRUE(d->Tab_Layers(2)->Fl_Actif);
    EXPECT_TRUE(vktest::ListeEnOrdre(*d));
}

TEST_F(Calques, EmptyLayersAmongFullOnesGoAndEveryNumberFollows)
{
    layers(7);
    placed({ 1, 1, 3, 6, 6, 7 }); // layers 0, 2, 4 and 5 empty
    d->Set_Activ_Layer(3);
    const vk::Ref<::Layout> shown = layout({ 0, 2, 3, 5, 6, 7 }, 6);
    EXPECT_EQ(d->Delete_Layers_Without_Object(), 4);
    EXPECT_EQ(names(), (QStringList { "Layer1", "Layer3", "Layer6", "Layer7" }));
    std::vector<int64_t> numbers;
    for (int64_t i = 1; i <= d->Dim_Liste; ++i)
        numbers.push_back(d->Liste_Objet(i)->Num_Layer);
    EXPECT_EQ(numbers, (std::vector<int64_t> { 0, 0, 1, 2, 2, 3 }));
    EXPECT_EQ(ids(), (std::vector<double> { 1, 2, 3, 4, 5, 6 }));
    EXPECT_EQ(d->Actif_Layer, 1);
    EXPECT_EQ(entries(*shown), (std::vector<int64_t> { 1, 2, 3 }));
    EXPECT_EQ(shown->Activ_Layer, 2);
    EXPECT_TRUE(vktest::ListeEnOrdre(*d));
    EXPECT_EQ(ui->beepCount(), 0);
}

TEST_F(Calques, AllLayersEmptyLeavesLayerZeroActive)
{
    layers(3);
    d->Set_Activ_Layer(1);
    EXPECT_EQ(d->Delete_Layers_Without_Object(), 3);
    EXPECT_EQ(d->Tab_Layers.Count(), 1);
    EXPECT_EQ(d->Actif_Layer, 0);
    EXPECT_TRUE(d->Tab_Layers(0)->Fl_Actif);
    EXPECT_EQ(ui->beepCount(), 2);
}

TEST_F(Calques, ExchangingTwoLayersSwapsTheirNumbersEverywhere)
{
    layers(5);
    placed({ 2, 3, 3 });
    const vk::Ref<::Layout> l = layout({ 2, 3, 5 }, 2);
    d->ChangeNumLayer(2, 2);
    EXPECT_EQ(entries(*l), (std::vector<int64_t> { 2, 3, 5 }));
    d->ChangeNumLayer(2, 3);
    EXPECT_EQ(entries(*l), (std::vector<int64_t> { 3, 2, 5 }));
    EXPECT_EQ(l->Activ_Layer, 3);
    EXPECT_EQ((std::vector<int64_t> {
                  d->Liste_Objet(1)->Num_Layer, d->Liste_Objet(2)->Num_Layer, d->Liste_Objet(3)->Num_Layer }),
        (std::vector<int64_t> { 3, 2, 2 }));
    // The layers window then exchanges the two entries and rebuilds the list.
    std::swap(d->Tab_Layers(2), d->Tab_Layers(3));
    d->Ordonne_Liste();
    EXPECT_EQ(ids(), (std::vector<double> { 2, 3, 1 }));
    EXPECT_TRUE(vktest::ListeEnOrdre(*d));
}

// ---- Queries

TEST_F(Calques, QueriesAnswerZeroOutsideTheList)
{
    layers(1);
    placed({ 1 });
    d->Liste_Objet(1)->CLine = 44;
    const struct {
        int64_t index, layer, colour;
    } cases[] = { { 0, 0, 0 }, { -1, 0, 0 }, { 2, 0, 0 }, { 1, 1, 44 } };
    for (const auto& c : cases) {
        EXPECT_EQ(d->Object_LayerNumber(c.index), c.layer) << c.index;
        EXPECT_EQ(d->Object_ColorLine(c.index), c.colour) << c.index;
    }
}

TEST_F(Calques, VisibleObjectsCountTheShownLayers)
{
    layers(1);
    placed({ 0, 1, 1 });
    EXPECT_EQ(d->All_Visible_Objects(), 3);
    EXPECT_TRUE(WDessinLayersProbe::allLayersVisible(*d));
    d->Tab_Layers(1)->Fl_Visible = false;
    EXPECT_EQ(d->All_Visible_Objects(), 1);
    EXPECT_FALSE(WDessinLayersProbe::allLayersVisible(*d));
    d->Tab_Layers(0)->Fl_Visible = false;
    EXPECT_EQ(d->All_Visible_Objects(), 0);
}

// ---- The selection and the layers

TEST_F(Calques, ObjectsOnHiddenLayersLeaveTheSelection)
{
    layers(2);
    placed({ 0, 1, 0, 2, 0 });
    app.Menus->WindowsEdit->setChecked(true);
    select({ 1, 4, 3, 5, 2 }); // positions 2 and 4 hold the objects of layers 1 and 2
    d->Tab_Layers(1)->Fl_Visible = false;
    d->Tab_Layers(2)->Fl_Visible = false;
    d->DeselectionneOnLayerInvisible();
    EXPECT_EQ(selection(), (std::vector<int64_t> { 1, 3, 2 }));
    EXPECT_FALSE(d->Liste_Objet(4)->isSelected || d->Liste_Objet(5)->isSelected);
    EXPECT_EQ(Module1::Palette_Edit->Label16.Text, "3/3");
    EXPECT_TRUE(vktest::ListeEnOrdre(*d));

    d->Tab_Layers(0)->Fl_Visible = false;
    d->DeselectionneOnLayerInvisible();
    EXPECT_EQ(d->NbSelected, 0);
    EXPECT_TRUE(Module1::Palette_Edit->Label16.Text.isEmpty());
    EXPECT_TRUE(reported.isEmpty()) << messages.join(", ").toStdString();
}

// The selection keeping one layer's objects as the deselection of one object at a time gives it:
// the first selected object of another layer leaves, with every entry of its group when it is
// grouped (a group number left on an ungrouped object counts), and the walk starts again from the
// front. Entries twice in the list and entries of objects no longer flagged selected are among
// the cases, and the edit palette counts what stays in pieces, an object listed twice as one.
TEST_F(Calques, OnlyTheLayersObjectsStaySelectedAsTheOneAtATimeRuleLeavesThem)
{
    struct Plain {
        std::vector<int64_t> entries;
        std::vector<char> flags;
    };
    layers(2);
    constexpr int count = 60;
    std::mt19937 random(20261231);
    std::vector<int64_t> layerOf;
    for (int i = 0; i < count; ++i)
        layerOf.push_back(static_cast<int64_t>(random() % 3));
    for (int64_t layer : layerOf)
        line(layer, 1);
    d->Ordonne_Liste();
    for (int round = 0; round < 8; ++round) {
        d->Deselect_All(true);
        for (int64_t i = 1; i <= d->Dim_Liste; ++i) {
            Objet_Dessin& o = *d->Liste_Objet(i);
            const unsigned pick = random() % 6;
            o.isGrouped = pick < 3;
            o.Num_Group.RemoveAll();
            if (pick < 4)
                o.Num_Group.Append(static_cast<int64_t>(random() % 7));
        }
        Index_Groupes::Change(); // as the group commands tell the group index
        std::vector<int64_t> order;
        for (int64_t i = 1; i <= d->Dim_Liste; ++i) {
            if (random() % 4 != 0)
                order.push_back(i);
        }
        std::shuffle(order.begin(), order.end(), random);
        order.push_back(order.front()); // one object listed twice
        for (int64_t i : order) {
            d->Liste_Objet(i)->isSelected = true;
            d->Liste_Selected.Append(i);
        }
        d->NbSelected = static_cast<int64_t>(order.size());
        d->Liste_Objet(order[1])->isSelected = false; // one entry of an unflagged object

        Plain plain { order, {} };
        for (int64_t i = 0; i <= d->Dim_Liste; ++i)
            plain.flags.push_back(d->Liste_Objet(i)->isSelected ? 1 : 0);
        const int64_t kept = round % 3;
        for (bool again = true; again;) {
            again = false;
            for (size_t j = 0; j < plain.entries.size(); ++j) {
                Objet_Dessin& o = *d->Liste_Objet(plain.entries[j]);
                if (o.Num_Layer == kept || !plain.flags[static_cast<size_t>(plain.entries[j])])
                    continue;
                if (!o.isGrouped) {
                    plain.flags[static_cast<size_t>(plain.entries[j])] = 0;
                    plain.entries.erase(plain.entries.begin() + static_cast<std::ptrdiff_t>(j));
                } else {
                    const int64_t group = o.LastGroupNumber();
                    for (size_t n = plain.entries.size(); n-- > 0;) {
                        const int64_t e = plain.entries[n];
                        if (d->Liste_Objet(e)->LastGroupNumber() != group)
                            continue;
                        plain.flags[static_cast<size_t>(e)] = 0;
                        plain.entries.erase(plain.entries.begin() + static_cast<std::ptrdiff_t>(n));
                    }
                }
                again = true;
                break;
            }
        }

        d->Deselect_Object_OnLayer(kept);
        EXPECT_EQ(selection(), plain.entries) << round;
        EXPECT_EQ(d->Liste_Selected.LastIndex(), d->NbSelected) << round;
        for (int64_t i = 1; i <= d->Dim_Liste; ++i)
            EXPECT_EQ(d->Liste_Objet(i)->isSelected, plain.flags[static_cast<size_t>(i)] != 0) << round << " " << i;
        if (plain.entries.size() < order.size()) {
            // The palette counts what is left in pieces, the last entry's shown: an object of no
            // group numbers, listed once or twice, or one outermost group.
            std::vector<std::pair<bool, int64_t>> pieces;
            size_t shown = 0;
            for (const int64_t e : plain.entries) {
                Objet_Dessin& o = *d->Liste_Objet(e);
                const int64_t group = o.LastGroupNumber();
                const std::pair<bool, int64_t> piece
                    = group != -1 ? std::pair { true, group } : std::pair { false, e };
                const auto at = std::find(pieces.begin(), pieces.end(), piece);
                shown = static_cast<size_t>(at - pieces.begin()) + 1;
                if (at == pieces.end())
                    pieces.push_back(piece);
            }
            EXPECT_EQ(Module1::Palette_Edit->Label16.Text,
                QString::number(shown) + "/" + QString::number(pieces.size()))
                << round;
        }
    }
    EXPECT_TRUE(reported.isEmpty()) << messages.join(", ").toStdString();
}

TEST_F(Calques, OnlyObjectsOfTheLayerStaySelectedAndGroupsLeaveWhole)
{
    layers(1);
    placed({ 0, 0, 1, 1 });
    for (int64_t i : { 2, 3 }) {
        d->Liste_Objet(i)->isGrouped = true;
        d->Liste_Objet(i)->Num_Group.Append(5);
    }
    select({ 1, 2, 3, 4 });
    d->Deselect_Object_OnLayer(1);
    EXPECT_EQ(selection(), (std::vector<int64_t> { 4 }));
    d->Deselect_Object_OnLayer(1);
    EXPECT_EQ(selection(), (std::vector<int64_t> { 4 }));
}

} // namespace
