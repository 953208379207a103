// The object clipboard between drawings, clear and cut, duplicate and move.

#include "fileio/ClipboardFixture.h"

#include <QScopeGuard>
#include <QStringList>

namespace {

using Clipboard = ClipboardTest;

// Copies three lines from a 1/50 drawing and pastes them twice into a 1/100 one, first accepting
// the scaling, then refusing it. Answering "Yes" returns the factor 50/100 = 0.5 and turns x = 10
// into 5. Answering "No" returns 1.0.
TEST_F(Clipboard, PasteAcrossScalesAndGroups)
{
    vk::Ref<WDessin> a = nouvelleFenetre();
    a->Tab_Layers(0)->Scale = 50;
    a->w_Data_Prefs->echelle = 50;
    ligne(*a, 10, 4);
    ligne(*a, 30, 4);
    ligne(*a, 50, 9);
    a->Liste_Objet(2)->isLocked = true;
    selectionne(*a, { 1, 2, 3 });
    a->Liste_Copy();
    // Copying leaves the lock on the source object, although the object pasted from it arrives
    // unlocked.
    EXPECT_TRUE(a->Liste_Objet(2)->isLocked);

    w->Tab_Layers(0)->Scale = 100;
    w->Nb_groupe = 12;
    ligne(*w, 0);
    // The answer has to be queued before the paste, which asks its question while it runs.
    scripted().answerMessage(vk::MessageButton::Action);
    EXPECT_EQ(w->Liste_Paste(true), 0.5);
    ASSERT_EQ(scripted().requests().size(), 1);
    const vk::MessageDialog& box = scripted().requests()[0].message;
    EXPECT_EQ(box.Message, QStringLiteral("Scale the objects from 1/50 to 1/100"));
    EXPECT_EQ(box.ActionCaption, QStringLiteral("Yes"));
    EXPECT_EQ(box.AlternateCaption, QStringLiteral("No"));

    ASSERT_EQ(w->Dim_Liste, 4);
    ASSERT_EQ(w->NbSelected, 3);
    // The target already holds one object, so the pasted ones take positions 2 to 4.
    EXPECT_EQ(w->Liste_Selected(1), 2);
    const Objet_Dessin& first = *w->Liste_Objet(2);
    EXPECT_EQ(first.LPointsX(0), 5);
    EXPECT_EQ(first.LPointsY(1), 10);
    EXPECT_EQ(first.Ech_Obj, 100);
    EXPECT_FALSE(w->Liste_Objet(3)->isLocked);
    // Groups are renumbered from the target's own counter, so they can't merge with groups already
    // there. Source groups 4, 4, 9 become 13, 13, 14 after a counter of 12: objects that shared a
    // group still share one.
    EXPECT_EQ(groupes(), (std::vector<int64_t> { 13, 13, 14 }));
    EXPECT_EQ(w->Nb_groupe, 14);
    EXPECT_EQ(w->Tab_Layers(0)->nombre_object, 4);

    scripted().answerMessage(vk::MessageButton::Alternate);
    EXPECT_EQ(w->Liste_Paste(true), 1.0);
    // Pasting the same clipboard again makes further new groups, counted on from 14.
    EXPECT_EQ(groupes(), (std::vector<int64_t> { 15, 15, 16 }));
    EXPECT_EQ(w->Liste_Objet(w->Liste_Selected(1))->LPointsX(0), 10); // "No": coordinates stay
    EXPECT_EQ(w->Liste_Objet(1)->isSelected, false);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(" ").toStdString() << messages.join(" ").toStdString();
}

// Each copy replaces the clipboard whole, whether it holds more objects than the one before or
// fewer, and holds the objects as they were: changing them afterwards changes no copy.
TEST_F(Clipboard, EachCopyReplacesTheClipboardWhole)
{
    for (const double x : { 10, 20, 30, 40 })
        ligne(*w, x);
    const Tools_Palette& tools = *Module1::Palette_Outils;
    // The sizes go 3, 1, 4, 2, so the clipboard has to shrink and grow. The third selection is out
    // of list order, because copies must follow the order of selection.
    const std::vector<std::vector<int64_t>> copies { { 1, 2, 3 }, { 4 }, { 4, 2, 3, 1 }, { 2, 3 } };
    for (const std::vector<int64_t>& selection : copies) {
        w->Deselect_All(true);
        for (const int64_t i : selection)
            selectionne(*w, { i });
        w->Liste_Copy();
        ASSERT_EQ(tools.Dim_Copie, static_cast<int64_t>(selection.size()));
        // Copies are numbered from 1. Slot 0 holds an object that Dim_Copie does not count, so the
        // last index equals the count.
        ASSERT_EQ(tools.Liste_Copie.LastIndex(), tools.Dim_Copie);
        ASSERT_NE(tools.Liste_Copie(0), nullptr);
        for (int64_t k = 1; k <= tools.Dim_Copie; ++k) {
            const Objet_Dessin& original = *w->Liste_Objet(selection[static_cast<size_t>(k - 1)]);
            EXPECT_NE(tools.Liste_Copie(k).get(), &original);
            EXPECT_EQ(tools.Liste_Copie(k)->LPointsX(0), original.LPointsX(0));
            EXPECT_FALSE(tools.Liste_Copie(k)->isSelected);
        }
    }
    // The clipboard now holds copies of objects 2 and 3. Moving object 2 from x = 20 to 25 must
    // leave its copy at 20.
    w->Liste_Objet(2)->Deplace(5, 0);
    EXPECT_EQ(tools.Liste_Copie(1)->LPointsX(0), 20);
    w->Deselect_All(true);
    ligne(*w, 0);
    EXPECT_EQ(w->Liste_Paste(true), 1.0);
    ASSERT_EQ(w->NbSelected, 2);
    EXPECT_EQ(w->Liste_Objet(w->Liste_Selected(1))->LPointsX(0), 20);
    EXPECT_EQ(w->Liste_Objet(w->Liste_Selected(2))->LPointsX(0), 30);
}

// Pasted objects go after the active layer's last object; later layers move up.
TEST_F(Clipboard, PasteInsertsAfterTheActiveLayer)
{
    ligne(*w, 0);
    selectionne(*w, { 1 });
    w->Liste_Copy();
    w->Deselect_All(true);
    couche(*w, "B", false);
    w->Actif_Layer = 1;
    // This line joins layer B as object 2. The paste into the first layer then takes position 2
    // and pushes it to 3, so B's first_object moves from 2 to 3.
    ligne(*w, 100);
    w->Actif_Layer = 0;
    w->Liste_Paste(false);
    ASSERT_EQ(w->Dim_Liste, 3);
    EXPECT_EQ(w->Liste_Objet(3)->LPointsX(0), 100);
    EXPECT_EQ(w->Tab_Layers(1)->first_object, 3);
    EXPECT_EQ(w->Tab_Layers(0)->nombre_object, 2);
}

// With nothing to paste, the result is the neutral factor 1.0 and the list stays empty.
TEST_F(Clipboard, EmptyClipboardPastesNothing)
{
    EXPECT_EQ(w->Liste_Paste(true), 1.0);
    EXPECT_EQ(w->Dim_Liste, 0);
    w->Liste_Copy(); // nothing selected: the clipboard keeps what it held
    EXPECT_EQ(Module1::Palette_Outils->Dim_Copie, 0);
}

// A selection that names a position the list does not hold (a stale one) makes no copy with a
// hole: the error is reported and the clipboard is left empty, whatever it held before.
TEST_F(Clipboard, ASelectionNamingNoObjectLeavesAnEmptyClipboard)
{
    for (const double x : { 10, 20, 30 })
        ligne(*w, x);
    const Tools_Palette& tools = *Module1::Palette_Outils;
    // This local list hides the one of the same name that the first test reads, so the errors
    // expected here stay out of it.
    QStringList reported;
    vk::setErrorReporter([&](const std::exception*, const QString& tag) { reported.append(tag); });
    // Declared after the list, the guard runs before the list is destroyed, even when an ASSERT
    // leaves early. The reporter therefore never outlives the list it captures by reference.
    const auto reporter = qScopeGuard([] { vk::setErrorReporter({}); });
    struct Stale {
        const char* what;
        int64_t position; // appended to a valid selection of objects 1 and 2
        int64_t extraCount; // counted beyond the selection's own positions
    };
    // The list holds objects 1 to 3, so 4 is just past its end. The last case names two positions
    // but counts three.
    for (const Stale& stale : { Stale { "past the list", 4, 0 }, Stale { "before the list", -1, 0 },
             Stale { "more counted than named", 0, 1 } }) {
        SCOPED_TRACE(stale.what);
        selectionne(*w, { 1, 2 });
        w->Liste_Copy();
        // The clipboard must hold something first, or the zero expected after the failed copy
        // would prove nothing.
        ASSERT_EQ(tools.Dim_Copie, 2);
        if (stale.extraCount == 0) {
            w->Liste_Selected.Append(stale.position);
            w->NbSelected += 1;
        }
        w->NbSelected += stale.extraCount;
        reported.clear();
        w->Liste_Copy();
        EXPECT_EQ(reported, QStringList { QStringLiteral("WDessin:Liste_Copy") });
        EXPECT_EQ(tools.Dim_Copie, 0);
        EXPECT_EQ(tools.Liste_Copie.LastIndex(), 0);
        // Selection lives in each object's flag, the list of positions and the count. All three
        // are reset by hand, since the list may still name a position without an object.
        for (int64_t i = 1; i <= w->Dim_Liste; ++i)
            w->Liste_Objet(i)->isSelected = false;
        w->Liste_Selected.ResizeTo(0);
        w->NbSelected = 0;
    }
}

// Clear removes object 1 and keeps the locked object 2, which moves down to position 1. The
// selection must name that new position, not the old one.
TEST_F(Clipboard, ClearKeepsLockedObjectsSelected)
{
    ligne(*w, 0);
    ligne(*w, 10);
    ligne(*w, 20);
    w->Liste_Objet(2)->isLocked = true;
    selectionne(*w, { 1, 2 });
    w->Liste_Clear(true);
    ASSERT_EQ(w->Dim_Liste, 2);
    EXPECT_EQ(w->NbSelected, 1);
    EXPECT_EQ(w->Liste_Selected(1), 1);
    EXPECT_TRUE(w->Liste_Objet(1)->isLocked);
    EXPECT_EQ(Module1::Palette_Edit->Label16.Text, QStringLiteral("1/1"));
    EXPECT_EQ(w->Array_UndoData.Count(), 2);
}

// A layer emptied by Clear keeps no objects and the later layers shift down.
TEST_F(Clipboard, ClearRecomputesTheLayerRanges)
{
    ligne(*w, 0);
    couche(*w, "B", true);
    ligne(*w, 10);
    couche(*w, "C", true);
    ligne(*w, 20);
    ligne(*w, 30);
    selectionne(*w, { 2 });
    w->Liste_Clear(false);
    ASSERT_EQ(w->Dim_Liste, 3);
    EXPECT_EQ(w->Tab_Layers(1)->nombre_object, 0);
    // An empty layer still has a first_object: the position its next object would take. B, now
    // empty, and C therefore both start at 2.
    EXPECT_EQ(w->Tab_Layers(1)->first_object, 2);
    EXPECT_EQ(w->Tab_Layers(2)->first_object, 2);
    EXPECT_EQ(w->Tab_Layers(2)->nombre_object, 2);

    selectionne(*w, { 1, 2, 3 });
    w->Liste_Clear(false);
    EXPECT_EQ(w->Dim_Liste, 0);
    // With every layer empty, that position falls back to 1.
    EXPECT_EQ(w->Tab_Layers(2)->first_object, 1);
    EXPECT_EQ(w->Tab_Layers(2)->nombre_object, 0);
}

// The locked object is copied but stays in the drawing, and its copy carries no lock.
TEST_F(Clipboard, CutCopiesEverythingButRemovesOnlyUnlockedObjects)
{
    ligne(*w, 0);
    ligne(*w, 10);
    w->Liste_Objet(1)->isLocked = true;
    selectionne(*w, { 2, 1 });
    w->Liste_Cut();
    EXPECT_EQ(Module1::Palette_Outils->Dim_Copie, 2);
    EXPECT_EQ(Module1::Palette_Outils->Liste_Copie(1)->LPointsX(0), 10); // selection order
    EXPECT_FALSE(Module1::Palette_Outils->Liste_Copie(2)->isLocked);
    EXPECT_EQ(w->Dim_Liste, 1);
    // Copying and removing together add a single undo state.
    EXPECT_EQ(w->Array_UndoData.Count(), 2);
}

// Copies of objects 1 and 2 go in at 4 and 5, the end of their layer, which pushes the line at 100
// to 6 and the hidden one to 7. Both came from group 3, so they share one new group, 8, while the
// originals keep 3.
TEST_F(Clipboard, DuplicateMakesNewGroupsAtTheEndOfEachLayer)
{
    ligne(*w, 0, 3);
    ligne(*w, 10, 3);
    ligne(*w, 20);
    couche(*w, "B", true);
    ligne(*w, 100);
    couche(*w, "Hidden", true);
    ligne(*w, 200);
    w->Tab_Layers(2)->Fl_Visible = false;
    w->Nb_groupe = 7;
    selectionne(*w, { 1, 2, 5 });
    w->Liste_Duplique(true);

    ASSERT_EQ(w->Dim_Liste, 7);
    EXPECT_EQ(w->Liste_Objet(4)->LPointsX(0), 0);
    EXPECT_EQ(w->Liste_Objet(5)->LPointsX(0), 10);
    EXPECT_EQ(w->Liste_Objet(4)->Num_Group(0), 8);
    EXPECT_EQ(w->Liste_Objet(5)->Num_Group(0), 8);
    EXPECT_EQ(w->Liste_Objet(1)->Num_Group(0), 3);
    EXPECT_EQ(w->Nb_groupe, 8);
    EXPECT_FALSE(w->Liste_Objet(1)->isSelected);
    EXPECT_EQ(w->Tab_Layers(0)->nombre_object, 5);
    EXPECT_EQ(w->Tab_Layers(1)->first_object, 6);
    // The object on the hidden layer is neither copied nor deselected.
    EXPECT_TRUE(w->Liste_Objet(7)->isSelected);
    EXPECT_EQ(w->Liste_Objet(7)->LPointsX(0), 200);
    // The selection passes from the originals to their two copies, and the hidden object remains
    // in it as the third, under its new position 7.
    EXPECT_EQ(w->NbSelected, 3);
    EXPECT_EQ(w->Liste_Selected(3), 7);
    EXPECT_EQ(w->Array_UndoData.Count(), 2);
}

// A locked object in the selection does not stop the move: object 1 goes from x = 0 to 5, object 2
// stays at 10, and one beep sounds.
TEST_F(Clipboard, MoveBeepsForLockedObjects)
{
    ligne(*w, 0);
    ligne(*w, 10);
    w->Liste_Objet(2)->isLocked = true;
    selectionne(*w, { 1, 2 });
    w->Liste_Move(5, 6, false, false);
    EXPECT_EQ(w->Liste_Objet(1)->LPointsX(0), 5);
    EXPECT_EQ(w->Liste_Objet(2)->LPointsX(0), 10);
    EXPECT_EQ(scripted().beepCount(), 1);
    EXPECT_EQ(w->Array_UndoData.Count(), 1);
    // Even a move by zero adds an undo state with these flags, whereas the real move above left
    // the count at 1.
    w->Liste_Move(0, 0, true, true);
    EXPECT_EQ(w->Array_UndoData.Count(), 2);
}

} // namespace
