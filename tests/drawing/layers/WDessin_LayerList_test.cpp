// The object list in layer order: rebuilding it, placing appended objects in their layers'
// runs, counting the placed objects, and placing a tool's new object on the active layer.

#include "drawing/DrawingFixture.h"
#include "drawing/LayerListCheck.h"

#include "model/texts/Objet_String.h"

namespace {

class ListeCalques : public vktest::DrawingFixture { };

TEST_F(ListeCalques, RebuildingSortsByLayerAndKeepsTheOrderWithinALayer)
{
    layers(2);
    const std::shared_ptr<Objet_Dessin> frame = d->Liste_Objet(0);
    for (int64_t layer : { 2, 0, 2, 1 })
        line(layer, 10.0 * (layer + 1) + d->Dim_Liste);
    d->Ordonne_Liste();
    EXPECT_EQ(ids(), (std::vector<double> { 11, 23, 30, 32 }));
    EXPECT_EQ((std::vector<int64_t> { d->Tab_Layers(0)->first_object, d->Tab_Layers(1)->first_object,
                  d->Tab_Layers(2)->first_object }),
        (std::vector<int64_t> { 1, 2, 3 }));
    EXPECT_EQ((std::vector<int64_t> { d->Tab_Layers(0)->nombre_object, d->Tab_Layers(1)->nombre_object,
                  d->Tab_Layers(2)->nombre_object }),
        (std::vector<int64_t> { 1, 1, 2 }));
    EXPECT_EQ(d->Liste_Objet(0), frame);
    EXPECT_TRUE(vktest::ListeEnOrdre(*d));
}

TEST_F(ListeCalques, AnEmptyLayerHasTheRunStartOfTheNextOne)
{
    layers(2);
    d->Ordonne_Liste();
    for (int64_t i = 0; i <= 2; ++i)
        EXPECT_EQ(d->Tab_Layers(i)->first_object, 1);
    placed({ 2, 0, 0 });
    EXPECT_EQ(d->Tab_Layers(1)->first_object, 3);
    EXPECT_EQ(d->Tab_Layers(1)->nombre_object, 0);
    EXPECT_EQ(d->Tab_Layers(2)->first_object, 3);
    EXPECT_TRUE(vktest::ListeEnOrdre(*d));
}

// A damaged file can name a layer that does not exist, or leave a hole in the list: no index of
// the rebuilt list is left empty.
TEST_F(ListeCalques, AnObjectOnNoLayerGoesToTheActiveLayer)
{
    layers(2);
    placed({ 0, 1, 2 });
    d->Actif_Layer = 1;
    d->Liste_Objet(1)->Num_Layer = 7;
    d->Liste_Objet(3)->Num_Layer = -2;
    d->Liste_Objet.Insert(2, nullptr);
    d->Dim_Liste += 1;
    d->Ordonne_Liste();
    EXPECT_EQ(ids(), (std::vector<double> { 1, 2, 3 }));
    EXPECT_EQ(d->Tab_Layers(1)->nombre_object, 3);
    EXPECT_TRUE(vktest::ListeEnOrdre(*d));
}

TEST_F(ListeCalques, AppendedObjectsBecomeTheTopmostOfTheirLayers)
{
    layers(1);
    placed({ 0, 0, 0, 1, 1 });
    line(1, 6);
    line(0, 7);
    line(1, 8);
    const int64_t placedCount = d->ObjetsHierarchises();
    EXPECT_EQ(placedCount, 5);
    EXPECT_TRUE(vktest::ListeEnOrdre(*d, true));
    d->Hierarchise_Objets(placedCount + 1);
    EXPECT_EQ(ids(), (std::vector<double> { 1, 2, 3, 7, 4, 5, 6, 8 }));
    EXPECT_EQ(d->Tab_Layers(0)->nombre_object, 4);
    EXPECT_EQ(d->Tab_Layers(1)->nombre_object, 4);
    EXPECT_EQ(d->Tab_Layers(1)->first_object, 5);
    EXPECT_EQ(d->ObjetsHierarchises(), d->Dim_Liste);
    EXPECT_TRUE(vktest::ListeEnOrdre(*d));

    d->Hierarchise_Objets(d->Dim_Liste + 1);
    EXPECT_EQ(ids(), (std::vector<double> { 1, 2, 3, 7, 4, 5, 6, 8 }));
}

// The figures: 3 + 2 placed, then layer 1 and layer 0 appended.
TEST_F(ListeCalques, PlacingMovesEachObjectJustPastItsLayersRun)
{
    layers(1);
    placed({ 0, 0, 0, 1, 1 });
    line(1, 6);
    line(0, 7);
    d->Hierarchise_Objets(6);
    EXPECT_EQ(d->Liste_Objet(4)->Ep_Trait, 7);
    EXPECT_EQ(d->Liste_Objet(7)->Ep_Trait, 6);
    EXPECT_EQ(d->Tab_Layers(0)->nombre_object, 4);
    EXPECT_EQ(d->Tab_Layers(1)->nombre_object, 3);
    EXPECT_EQ(d->Tab_Layers(1)->first_object, 5);
}

TEST_F(ListeCalques, AnObjectAppendedOnNoLayerIsRefusedBeforeAnythingMoves)
{
    placed({ 0, 0 });
    line(0, 3);
    d->Liste_Objet(3)->Num_Layer = 4;
    EXPECT_THROW(d->Hierarchise_Objets(3), vk::OutOfBoundsException);
    EXPECT_EQ(ids(), (std::vector<double> { 1, 2, 3 }));
    EXPECT_EQ(d->ObjetsHierarchises(), 2);
}

TEST_F(ListeCalques, ANewSelectedObjectGoesToTheEndOfTheActiveLayer)
{
    layers(1);
    placed({ 0, 1, 1 });
    const int64_t undo = d->Array_UndoData.Count();
    line(0, 9, true);
    d->Update_Tab_Layers(true);
    EXPECT_EQ(ids(), (std::vector<double> { 1, 9, 2, 3 }));
    EXPECT_EQ(selection(), (std::vector<int64_t> { 2 }));
    EXPECT_EQ(d->Tab_Layers(0)->nombre_object, 2);
    EXPECT_EQ(d->Tab_Layers(1)->first_object, 3);
    EXPECT_EQ(d->Array_UndoData.Count(), undo + 1);
    EXPECT_TRUE(vktest::ListeEnOrdre(*d));

    // Two new objects on the last layer, without a snapshot.
    d->Deselect_All(true);
    d->Actif_Layer = 1;
    line(1, 10, true);
    line(1, 11, true);
    d->Update_Tab_Layers(false);
    EXPECT_EQ(ids(), (std::vector<double> { 1, 9, 2, 3, 10, 11 }));
    EXPECT_EQ(selection(), (std::vector<int64_t> { 5, 6 }));
    EXPECT_EQ(d->Array_UndoData.Count(), undo + 1);
    EXPECT_TRUE(vktest::ListeEnOrdre(*d));
}

// New objects that the selection lists in another order than the list's go, in the selection's
// order, to the end of a middle layer's run, the layers after it following; a selection that the
// active layer's run cannot take (the run, counted with the selected objects, ends past the list
// without them) is refused before anything moves.
TEST_F(ListeCalques, TheSelectionGoesInItsOwnOrderAndARefusalMovesNothing)
{
    layers(2);
    placed({ 0, 1, 1, 2 });
    d->Actif_Layer = 1;
    for (double id : { 5, 6, 7 })
        line(1, id, true);
    d->Liste_Selected(1) = 7;
    d->Liste_Selected(2) = 5;
    d->Liste_Selected(3) = 6;
    d->Update_Tab_Layers(false);
    EXPECT_EQ(ids(), (std::vector<double> { 1, 2, 3, 7, 5, 6, 4 }));
    EXPECT_EQ(selection(), (std::vector<int64_t> { 4, 5, 6 }));
    EXPECT_EQ(d->Tab_Layers(1)->nombre_object, 5);
    EXPECT_EQ(d->Tab_Layers(2)->first_object, 7);
    EXPECT_TRUE(vktest::ListeEnOrdre(*d));

    d->Select_All();
    EXPECT_THROW(d->Update_Tab_Layers(false), vk::OutOfBoundsException);
    EXPECT_EQ(ids(), (std::vector<double> { 1, 2, 3, 7, 5, 6, 4 }));
    EXPECT_TRUE(vktest::ListeEnOrdre(*d));
}

TEST_F(ListeCalques, NothingOfNoExtentIsPlacedNorRecorded)
{
    placed({ 0 });
    const int64_t undo = d->Array_UndoData.Count();
    d->Update_Tab_Layers(true); // nothing selected
    d->Add_Line(4, 4, 4, 4, 1, 7, QString(), true, false, false, 100);
    d->Update_Tab_Layers(true);
    d->Deselect_All(true);
    d->Add_String(" \r\n", 0, 0, 12, 0, false, false, false, 7, 7, "DejaVu Sans", true, false, 0, 100, 100);
    d->Update_Tab_Layers(true);
    EXPECT_EQ(d->Array_UndoData.Count(), undo);
    EXPECT_EQ(d->ObjetsHierarchises(), 1);
}

} // namespace
