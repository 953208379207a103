// Undo and redo: the stacks, the modified mark, the view taken from the state undone and the
// content from the state below it; states that share what did not change, checked against
// whole copies of the drawing over a long random session, and the memory they keep.

#include "fileio/ClipboardFixture.h"
#include "fileio/EditSession.h"

#include "model/arcs/Objet_Arc.h"
#include "model/layers/Layer.h"
#include "model/layers/Layout.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"
#include "model/texts/Objet_String.h"
#include "model/undo/Undo_Objets.h"

#include <QBuffer>

#include <functional>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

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
    // Fields written directly, as a command does, mark the object changed.
    l.isLocked = true;
    l.Marque_Change();
    w->Nb_groupe = 4;
    w->deltax = 10.7;
    w->deltay = -10.7;
    w->Coef_Zoom = 2;
    w->Empile_Undo();
    const QString recorded = l.Return_As_String();
    w->Liste_Objet(1)->Deplace(100, 0);
    w->deltax = 55;
    w->Empile_Undo();

    WDessinProbe::undo(*w);
    EXPECT_EQ(w->deltax, 55);
    EXPECT_EQ(w->Liste_Objet(1)->LPointsX(0), 5);
    EXPECT_TRUE(w->Liste_Objet(1)->isLocked);
    EXPECT_EQ(w->Nb_groupe, 4);
    EXPECT_EQ(w->Liste_Objet(1)->Return_As_String(), recorded); // the object as the state holds it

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

// A damaged state is never pushed: the fault is reported and the drawing goes back to the last
// state; and a restore that fails changes nothing.
TEST_F(Undo, FailedSnapshotIsNotPushedAndFailedRestoreChangesNothing)
{
    ligne(1);
    w->Liste_Objet(1) = nullptr;
    EXPECT_FALSE(w->Empile_Undo());
    EXPECT_EQ(w->Array_UndoData.Count(), 2);
    EXPECT_EQ(reported, QStringList { "WDessin:Enregistre_Undo" });
    const auto* line = dynamic_cast<const Objet_Line*>(w->Liste_Objet(1).get());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->LPointsX(0), 1);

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
    arrowed.Marque_Change();
    w->Empile_Undo();
    ligne(2);
    // The line's record in the state below the top ends inside the head: its angle is there,
    // its lengths are not.
    Undo_Data& below = *w->Array_UndoData(w->Array_UndoData.LastIndex() - 1);
    auto record = std::make_shared<Undo_Data>();
    below.UD_Objets(1)->Charge(*record);
    int64_t angle = 0;
    while (angle < record->UD_TabDouble.Count() && record->UD_TabDouble(angle) != 33.25)
        ++angle;
    ASSERT_LT(angle, record->UD_TabDouble.Count());
    record->UD_TabDouble.ResizeTo(angle);
    Undo_Objets::Constructeur damaged(nullptr);
    for (int64_t i = 0; i < below.UD_Objets.Count(); ++i)
        damaged.Ajoute(i == 1 ? Undo_Record::Depuis(*record) : below.UD_Objets(i));
    below.UD_Objets = damaged.Fin();

    w->_EditUndo_Action();
    EXPECT_EQ(reported, QStringList { "WDessin:Lit_Undo" });
    EXPECT_EQ(w->Dim_Liste, 2);
    EXPECT_EQ(w->Liste_Objet(1)->LPointsX(0), 1);
    EXPECT_EQ(w->Liste_Objet(2)->LPointsX(0), 2);
    EXPECT_EQ(w->Array_UndoData.Count(), 4);
    EXPECT_TRUE(w->Array_RedoData.empty());
}

// A head that draws nothing still has the values the object's record writes (a file gives one
// to the end without an arrow, beside a filled head at the start): an undo gives it back as it
// was, so that the drawing saves the same file after the change is undone as before it.
TEST_F(UndoSession, AnUndoneChangeKeepsTheValuesOfAHeadThatDrawsNothing)
{
    // A filled head at the start, and at the end one of type 0 with values of its own.
    const auto start = [] {
        auto head = vk::Ref<TArrow>::make();
        head->Affecte(2, 8, 6, 33.25, true, 1, 0);
        return head;
    };
    const auto end = [] {
        auto head = vk::Ref<TArrow>::make();
        head->Affecte(3, 5, 4, 12.5, false, 2, 3);
        head->Type = 0;
        return head;
    };
    w->Add_Line(0, 0, 40, 10, 1, 0, QString(), false, false, false, 100);
    objet<Objet_Line>(1).FlecheD = start();
    objet<Objet_Line>(1).FlecheF = end();
    w->Add_Arc(100, 100, 30, 20, 10, 200, 1, 0, 3, false, false, false, false, 100, 100);
    objet<Objet_Arc>(2).Pose_Fleches(start(), end());
    w->Add_Polygon(0, 50, 1, 0, 3, false, false, 100, 100);
    w->Add_PointToPolygon(30, 60);
    w->Add_PointToPolygon(50, 40);
    objet<Objet_Polygon>(3).FlecheD = start();
    objet<Objet_Polygon>(3).FlecheF = end();
    for (int64_t i = 1; i <= w->Dim_Liste; ++i)
        w->Liste_Objet(i)->Marque_Change();
    w->Empile_Undo();

    const QByteArray before = fichierDessin();
    for (int64_t i = 1; i <= w->Dim_Liste; ++i)
        w->Liste_Objet(i)->Deplace(7, 0);
    w->Empile_Undo();
    w->_EditUndo_Action();
    ASSERT_EQ(w->Liste_Objet(1)->LPointsX(0), 0);
    EXPECT_EQ(fichierDessin(), before);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(" ").toStdString();
}

// A redo brings back the state as it was recorded, also over a change made since without a
// record, and the state it pushes is that drawing.
TEST_F(Undo, RedoBringsBackTheStateOverAChangeThatWasNotRecorded)
{
    ligne(1);
    ligne(2);
    w->_EditUndo_Action();
    w->Liste_Objet(1)->Deplace(5, 0);
    w->_EditRedo_Action();
    ASSERT_EQ(w->Dim_Liste, 2);
    EXPECT_EQ(w->Liste_Objet(1)->LPointsX(0), 1);
    EXPECT_EQ(w->Liste_Objet(2)->LPointsX(0), 2);
    // An undo keeps for the redo the drawing as it was, such a change included.
    w->Liste_Objet(1)->Deplace(5, 0);
    w->_EditUndo_Action();
    EXPECT_EQ(w->Liste_Objet(1)->LPointsX(0), 1);
    w->_EditRedo_Action();
    EXPECT_EQ(w->Liste_Objet(1)->LPointsX(0), 6);
}

TEST_F(Undo, EveryChangeIsKept)
{
    for (int i = 0; i < 200; ++i)
        ligne(i);
    EXPECT_EQ(w->Array_UndoData.Count(), 201);
}

TEST_F(UndoSession, EditsUndosAndRedosGiveTheStatesOfWholeCopies)
{
    secondeCouche();
    // Enough objects for the states' records to span several blocks.
    for (int64_t i = 0; i < Undo_Objets::Taille_Bloc + 20; ++i)
        ajoute(au_hasard(0, 400), au_hasard(0, 400), false);
    w->Reset_UndoData();
    joue<QByteArray>(250, [&] { return fichierDessin(); });
}

// The same with the edits that move objects in the order of the list and the pastes, which
// the steps patch in the live list, on more blocks of records.
TEST_F(UndoSession, ReordersAndPastesBetweenUndosAndRedosGiveTheStatesOfWholeCopies)
{
    PlayWithReorders(7);
}

// The same with another drawing's snapshots now and then before a step, which take the undo's
// links over that drawing's list: the snapshot or step that follows finds nothing linked to its
// own objects, and shares with the states before it by their values alone.
class UndoSessionBesideAnother : public UndoSession {
protected:
    void BeforeEachStep() override
    {
        if (au_hasard(0, 2) != 0)
            return;
        if (mOtherObjects.empty())
            for (int64_t i = 0; i < Undo_Objets::Taille_Bloc + 10; ++i) {
                auto line = std::make_shared<Objet_Line>();
                line->Constructor(nullptr);
                line->LPointsX = { double(i), double(i) };
                mOtherObjects.Append(line);
            }
        mOtherState = Undo_Objets::Releve(
            mOtherObjects, mOtherObjects.LastIndex(), mOtherState ? &*mOtherState : nullptr);
    }
    vk::Array<std::shared_ptr<Objet_Dessin>> mOtherObjects;
    std::optional<Undo_Objets> mOtherState;
};

TEST_F(UndoSessionBesideAnother, ReordersAndPastesBetweenUndosAndRedosGiveTheStatesOfWholeCopies)
{
    PlayWithReorders(11);
}

// The same session on a drawing of 100,000 objects, the edits spread over the whole of it: a
// state writes only the objects that changed since the one before, and must still be the whole
// drawing. The model keeps a digest of each state's drawing file. Each state writes a file of
// the whole drawing, so the session is played in two halves of ten steps, each with its own
// draw of edits.
class BigUndoSession : public UndoSession, public ::testing::WithParamInterface<unsigned> { };

TEST_P(BigUndoSession, OnAHundredThousandObjectsTheStatesAreStillWholeCopies)
{
    random.seed(GetParam());
    secondeCouche();
    for (int64_t i = 0; i < 64; ++i)
        ajoute(au_hasard(0, 400), au_hasard(0, 400), false);
    // Copies of these, spread over the sheet, fill each layer up to 100,000 objects in all.
    constexpr int64_t count = 100000;
    vk::Array<std::shared_ptr<Objet_Dessin>> objects;
    objects.Append(w->Liste_Objet(0));
    int64_t made = 0;
    for (int64_t k = 0; k <= w->Tab_Layers.LastIndex(); ++k) {
        Layer& layer = *w->Tab_Layers(k);
        const int64_t first = layer.first_object;
        const int64_t models = layer.nombre_object;
        const int64_t wanted = k < w->Tab_Layers.LastIndex() ? count / 2 : count - made;
        layer.first_object = objects.Count();
        for (int64_t n = 0; n < wanted; ++n) {
            vk::Ref<Objet_Dessin> copy = Module1::Copie_Objet(w->Liste_Objet(first + n % models));
            copy->Deplace(static_cast<double>(au_hasard(0, 4000)), static_cast<double>(au_hasard(0, 4000)));
            objects.Append(copy.shared());
        }
        layer.nombre_object = wanted;
        made += wanted;
    }
    w->Liste_Objet = objects;
    w->Dim_Liste = objects.LastIndex();
    ASSERT_EQ(w->Dim_Liste, count);
    deselectionne();
    w->Reset_UndoData();
    joue<size_t>(10, [&] {
        const QByteArray bytes = fichierDessin();
        return std::hash<std::string_view>()(
            std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    });
}

INSTANTIATE_TEST_SUITE_P(TwoHalves, BigUndoSession, ::testing::Values(41u, 97u));

// Steps that each change one object of a big drawing keep that object, not the drawing again; and
// undoing them all brings the drawing back.
TEST_F(Undo, StatesKeepWhatChangedNotTheWholeDrawing)
{
    constexpr int count = 4000;
    for (int i = 0; i < count; ++i)
        w->Add_Line(i, 0, i, 10, 1, 0, QString(), false, false, false, 100);
    w->Tab_Layers(0)->nombre_object = count;
    w->Reset_UndoData();
    const auto memoire = [&] {
        std::vector<std::shared_ptr<Undo_Data>> states(w->Array_UndoData.begin(), w->Array_UndoData.end());
        return Undo_Data::Octets(states);
    };
    const int64_t base = memoire();
    constexpr int steps = 30;
    for (int k = 0; k < steps; ++k) {
        w->Liste_Objet(1 + (k * 997) % count)->Deplace(0, 1);
        w->Empile_Undo();
    }
    const int64_t perStep = (memoire() - base) / steps;
    EXPECT_LT(perStep, base / 100) << "base " << base << " per step " << perStep;

    for (int k = 0; k < steps; ++k)
        w->_EditUndo_Action();
    for (int64_t i = 1; i <= w->Dim_Liste; ++i)
        ASSERT_EQ(w->Liste_Objet(i)->LPointsY(0), 0) << i;
}

} // namespace
