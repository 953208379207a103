// Undo and redo on whole-drawing snapshots: the stacks, the modified mark, the view taken from
// the state undone and the content from the state below it.

#include "fileio/DrawingWindowFixture.h"

#include "model/layers/Layer.h"
#include "model/layers/Layout.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"

namespace {

class Undo : public DrawingWindowTest {
protected:
    void ligne(double x)
    {
        w->Add_Line(x, 0, x, 10, 1, 0, QString(), false, false, false, 100);
        w->Empile_Undo();
    }
    bool undoEnabled() const { return w->Array_UndoData.LastIndex() > 0; }
    bool redoEnabled() const { return !w->Array_RedoData.empty(); }
};

TEST_F(Undo, DrawUndoRedoAndSave)
{
    EXPECT_FALSE(undoEnabled());
    EXPECT_FALSE(redoEnabled());
    EXPECT_FALSE(w->Fl_Fichiermodifie);
    EXPECT_FALSE(w->isWindowModified());

    ligne(1);
    ligne(2);
    EXPECT_EQ(w->Array_UndoData.Count(), 3);
    EXPECT_TRUE(w->isWindowModified());

    w->_EditUndo_Action();
    w->_EditUndo_Action();
    EXPECT_EQ(w->Dim_Liste, 0);
    EXPECT_EQ(w->Array_UndoData.Count(), 1);
    EXPECT_FALSE(w->Fl_Fichiermodifie);
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_TRUE(redoEnabled());

    w->_EditUndo_Action(); // the base state: a beep, nothing else
    EXPECT_EQ(scripted().beepCount(), 1);
    EXPECT_EQ(w->Array_RedoData.Count(), 2);

    w->_EditRedo_Action();
    EXPECT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(w->Array_UndoData.Count(), 2);
    EXPECT_TRUE(w->Fl_Fichiermodifie);
    EXPECT_TRUE(w->isWindowModified());

    ligne(3);
    EXPECT_FALSE(redoEnabled());
    EXPECT_EQ(w->Dim_Liste, 2);

    w->Reset_UndoData(); // as a save does
    EXPECT_EQ(w->Array_UndoData.Count(), 1);
    EXPECT_FALSE(w->Fl_Fichiermodifie);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(" ").toStdString() << messages.join(" ").toStdString();
}

// The content comes from the state below; the view from the state undone.
TEST_F(Undo, UndoKeepsTheViewOfTheChangeAndRestoresValues)
{
    ligne(5);
    auto& l = objet<Objet_Line>(1);
    l.isLocked = true;
    w->Nb_groupe = 4;
    w->deltax = 10.7;
    w->deltay = -10.7;
    w->Coef_Zoom = 2;
    w->Empile_Undo();
    w->Liste_Objet(1)->Deplace(100, 0);
    w->deltax = 55;
    w->Empile_Undo();

    WDessinProbe::undo(*w);
    EXPECT_EQ(w->deltax, 55);
    EXPECT_EQ(w->Liste_Objet(1)->LPointsX(0), 5);
    EXPECT_TRUE(w->Liste_Objet(1)->isLocked);
    EXPECT_EQ(w->Nb_groupe, 4);
    EXPECT_NE(w->Liste_Objet(1).get(), &l); // new objects, not the live ones

    WDessinProbe::undo(*w);
    EXPECT_EQ(w->deltax, 10);
    EXPECT_EQ(w->deltay, -10);
    EXPECT_EQ(w->Coef_Zoom, 2);
    EXPECT_FALSE(w->Liste_Objet(1)->isLocked);
}

// A layer's custom colour and opacity survive undo and redo.
TEST_F(Undo, LayerColourAndOpacitySurvive)
{
    w->Tab_Layers(0)->hexCouleur = "#FF8000";
    w->Tab_Layers(0)->Trans = 40;
    ligne(1);
    ligne(2);
    WDessinProbe::undo(*w);
    EXPECT_EQ(w->Tab_Layers(0)->hexCouleur, "#FF8000");
    EXPECT_EQ(w->Tab_Layers(0)->Trans, 40);
    WDessinProbe::redo(*w);
    EXPECT_EQ(w->Tab_Layers(0)->Trans, 40);
}

// A layer added without a snapshot, then a change on it: undo brings back the one layer and an
// active layer and layout within the restored lists.
TEST_F(Undo, ActiveLayerAndLayoutStayWithinTheRestoredLists)
{
    auto second = std::make_shared<Layer>();
    second->Init(1, "Layer1");
    w->Tab_Layers(0)->Fl_Actif = false;
    second->Fl_Actif = true;
    w->Tab_Layers.Append(second);
    w->Actif_Layer = 1;
    w->Layers_Layout.Append(std::make_shared<Layout>());
    w->Activ_Layout = 0;
    ligne(1);
    WDessinProbe::undo(*w);
    ASSERT_EQ(w->Tab_Layers.Count(), 1);
    EXPECT_EQ(w->Actif_Layer, 0);
    EXPECT_TRUE(w->Tab_Layers(0)->Fl_Actif);
    EXPECT_EQ(w->Activ_Layout, -1);
    // Redo brings the drawing as it was just before the undo, layer included.
    WDessinProbe::redo(*w);
    EXPECT_EQ(w->Tab_Layers.Count(), 2);
    EXPECT_EQ(w->Actif_Layer, 1);
}

TEST_F(Undo, RedoWithNothingToRedoBeepsAndUndoWhileCreatingBeeps)
{
    WDessinProbe::redo(*w);
    EXPECT_EQ(scripted().beepCount(), 1);
    ligne(1);
    w->Fl_Create = true;
    w->_EditUndo_Action();
    w->_EditRedo_Action();
    EXPECT_EQ(scripted().beepCount(), 2);
    EXPECT_EQ(w->Dim_Liste, 1);
}

// A damaged state is never pushed, and a restore that fails changes nothing.
TEST_F(Undo, FailedSnapshotIsNotPushedAndFailedRestoreChangesNothing)
{
    ligne(1);
    w->Liste_Objet(1) = nullptr;
    w->Empile_Undo();
    EXPECT_EQ(w->Array_UndoData.Count(), 2);
    EXPECT_EQ(reported, QStringList { "WDessin:Enregistre_Undo" });

    w->Liste_Objet(1) = Nouvel_Objet_De_Type(Code_Objet::Line).shared();
    w->Array_UndoData(0)->UD_TabInteger.RemoveAll();
    WDessinProbe::undo(*w);
    EXPECT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(w->Array_UndoData.Count(), 2);
    EXPECT_TRUE(w->Array_RedoData.empty());
}

// A state damaged inside an arrow head's entry: Edit > Undo says so once and changes nothing, as
// for any other damage, instead of reading the objects after the head out of step.
TEST_F(Undo, ADamagedArrowHeadInAStateIsReportedOnceAndChangesNothing)
{
    ligne(1);
    auto& arrowed = objet<Objet_Line>(1);
    arrowed.FlecheD = vk::Ref<TArrow>::make();
    arrowed.FlecheD->Affecte(2, 8, 6, 33.25, true, 1, 0);
    w->Empile_Undo();
    ligne(2);
    // The state below the top ends inside the head: its angle is there, its lengths are not.
    Undo_Data& below = *w->Array_UndoData(w->Array_UndoData.LastIndex() - 1);
    int64_t angle = 0;
    while (angle < below.UD_TabDouble.Count() && below.UD_TabDouble(angle) != 33.25)
        ++angle;
    ASSERT_LT(angle, below.UD_TabDouble.Count());
    below.UD_TabDouble.ResizeTo(angle);

    w->_EditUndo_Action();
    EXPECT_EQ(reported, QStringList { "WDessin:Lit_Undo" });
    EXPECT_EQ(w->Dim_Liste, 2);
    EXPECT_EQ(w->Liste_Objet(1)->LPointsX(0), 1);
    EXPECT_EQ(w->Liste_Objet(2)->LPointsX(0), 2);
    EXPECT_EQ(w->Array_UndoData.Count(), 4);
    EXPECT_TRUE(w->Array_RedoData.empty());
}

TEST_F(Undo, EveryChangeIsKept)
{
    for (int i = 0; i < 200; ++i)
        ligne(i);
    EXPECT_EQ(w->Array_UndoData.Count(), 201);
}

} // namespace
