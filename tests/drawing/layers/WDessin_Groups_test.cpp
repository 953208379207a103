// Groups and locks of the selection, and the renumbering of the groups of a drawing just read.

#include "drawing/DrawingFixture.h"
#include "drawing/LayerListCheck.h"

#include "platform/ui/KeyboardState.h"

#include <QKeyEvent>
#include <QWidget>

namespace {

// Checks grouping, ungrouping, group renumbering and locking by writing group numbers straight
// into the objects, running one command of the drawing and reading the numbers back. An object's
// numbers run from its innermost group to its outermost, so the last entry is the level that
// grouping adds and ungrouping takes away. The tests also watch the drawing's group counter, its
// undo steps, the beeps and the dialogs. The Alt state outlives a single test, so the destructor
// releases the key even when an assertion ends a test early.
class Groupes : public vktest::DrawingFixture {
protected:
    ~Groupes() override { alt(false); }

    // Replaces the object's numbers, innermost first, and keeps isGrouped in step with them. The
    // drawing's Nb_groupe is left alone, so a test that depends on the next number sets it itself.
    void groups(int64_t index, std::initializer_list<int64_t> numbers)
    {
        Objet_Dessin& o = *d->Liste_Objet(index);
        o.Num_Group.RemoveAll();
        for (int64_t n : numbers)
            o.Num_Group.Append(n);
        o.isGrouped = o.Num_Group.Count() > 0;
    }

    // Each read also checks the invariant that isGrouped is set exactly when the object has a
    // group number.
    std::vector<int64_t> groupsOf(int64_t index) const
    {
        const Objet_Dessin& o = *d->Liste_Objet(index);
        EXPECT_EQ(o.isGrouped, o.Num_Group.Count() > 0) << index;
        return std::vector<int64_t>(o.Num_Group.begin(), o.Num_Group.end());
    }

    // Holds or releases the Alt key, as the keyboard state sees it.
    void alt(bool down)
    {
        QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Alt,
            down ? Qt::AltModifier : Qt::NoModifier);
        // sendEvent delivers before it returns, so the new key state is in place for the next
        // command; a posted event would wait for the event loop.
        QCoreApplication::sendEvent(&receiver, &event);
    }

    QWidget receiver;
};

TEST_F(Groupes, GroupingAppendsANewOutermostNumber)
{
    placed({ 0, 0, 0 });
    groups(1, { 3 });
    groups(2, { 5 });
    // The highest number in use is 5, so the new group must get 6, appended after the 3 and the 5
    // already there.
    d->Nb_groupe = 5;
    select({ 1, 2, 3 });
    const int64_t undo = d->Array_UndoData.Count();
    d->Group_Selection();
    EXPECT_EQ(d->Nb_groupe, 6);
    EXPECT_EQ(groupsOf(1), (std::vector<int64_t> { 3, 6 }));
    EXPECT_EQ(groupsOf(2), (std::vector<int64_t> { 5, 6 }));
    EXPECT_EQ(groupsOf(3), (std::vector<int64_t> { 6 }));
    EXPECT_EQ(d->Array_UndoData.Count(), undo + 1);
    EXPECT_EQ(selection(), (std::vector<int64_t> { 1, 2, 3 }));
}

TEST_F(Groupes, GroupingIsRefusedForOneObjectOneGroupOrSeveralLayers)
{
    layers(1);
    placed({ 0, 0, 1 });
    const int64_t undo = d->Array_UndoData.Count();
    // A single ungrouped object is turned down silently. The later select calls add to this
    // selection, which grows to 1 and 2, then to 1, 2 and 3.
    select({ 1 });
    d->Group_Selection();
    EXPECT_EQ(ui->beepCount(), 0);

    // Objects 1 and 2 share the outermost number 6, so they already form one group although object
    // 1 has an inner level 2.
    groups(1, { 2, 6 });
    groups(2, { 6 });
    select({ 2 });
    EXPECT_TRUE(WDessinLayersProbe::notToDoGroup(*d));
    d->Group_Selection();
    EXPECT_EQ(ui->beepCount(), 1);

    select({ 3 });
    d->Group_Selection();
    EXPECT_EQ(ui->beepCount(), 2);
    ASSERT_EQ(ui->requests().size(), 1);
    EXPECT_EQ(ui->requests()[0].message.Message, "Objects are not on the same layer!?");
    EXPECT_EQ(groupsOf(3), std::vector<int64_t> {});
    // A refusal uses up no group number and records no undo step.
    EXPECT_EQ(d->Nb_groupe, 0);
    EXPECT_EQ(d->Array_UndoData.Count(), undo);
}

TEST_F(Groupes, UngroupingRemovesTheOutermostLevel)
{
    placed({ 0, 0, 0 });
    groups(1, { 3, 6 });
    groups(2, { 3, 6 });
    groups(3, { 6 });
    d->Nb_groupe = 6;
    select({ 1, 2, 3 });
    d->UnGroup_Selection();
    EXPECT_EQ(groupsOf(1), (std::vector<int64_t> { 3 }));
    EXPECT_EQ(groupsOf(2), (std::vector<int64_t> { 3 }));
    EXPECT_EQ(groupsOf(3), std::vector<int64_t> {});
    // The counter does not go down when group 6 disappears, so the next group would not get that
    // number again.
    EXPECT_EQ(d->Nb_groupe, 6);
    EXPECT_TRUE(ui->requests().isEmpty());
}

TEST_F(Groupes, WithAltTheUserChoosesHowManyLevelsGo)
{
    placed({ 0, 0, 0, 0 });
    const int64_t undo = d->Array_UndoData.Count();
    auto setUp = [this] {
        groups(1, { 3, 6 });
        groups(2, { 3, 6 });
        groups(3, { 6 });
        groups(4, { 2, 4 });
        // The selection of the previous round must go first, since select adds to it.
        d->Deselect_All(true);
        select({ 1, 2, 3, 4 });
    };
    alt(true);
    ASSERT_TRUE(vk::KeyboardState::AsyncAltKey());

    setUp();
    // The answer has to be queued before the command, which asks its question while it runs.
    ui->answerMessage(vk::MessageButton::Alternate); // keep the first
    d->UnGroup_Selection();
    EXPECT_EQ(groupsOf(1), (std::vector<int64_t> { 3 }));
    EXPECT_EQ(groupsOf(2), (std::vector<int64_t> { 3 }));
    EXPECT_EQ(groupsOf(3), std::vector<int64_t> {}) << "alone in its first level";
    // Its first level is 2, which no other object shares, so the whole of { 2, 4 } goes.
    EXPECT_EQ(groupsOf(4), std::vector<int64_t> {});
    const vk::MessageDialog& asked = ui->requests().last().message;
    EXPECT_EQ(asked.Message, "Do you want to delete all group levels?");
    EXPECT_EQ(asked.Explanation, "or keep only the first level?");
    EXPECT_EQ(asked.ActionCaption, "Delete all");
    EXPECT_EQ(asked.AlternateCaption, "Keep the first");

    setUp();
    ui->answerMessage(vk::MessageButton::Action); // delete all
    d->UnGroup_Selection();
    for (int64_t i = 1; i <= 4; ++i)
        EXPECT_EQ(groupsOf(i), std::vector<int64_t> {}) << i;

    setUp();
    ui->answerMessage(vk::MessageButton::Cancel);
    d->UnGroup_Selection();
    EXPECT_EQ(groupsOf(1), (std::vector<int64_t> { 3, 6 }));
    // The two ungroupings carried out account for the two steps; the cancelled one adds none.
    EXPECT_EQ(d->Array_UndoData.Count(), undo + 2);
}

TEST_F(Groupes, RenumberingGivesNumbersInOrderOfFirstAppearancePerLayer)
{
    layers(1);
    placed({ 0, 0, 0, 1, 1 });
    groups(1, { 12 });
    groups(2, { 40, 12 });
    // The same 12 and 40 on another layer count as different groups. Layer 0 turns 12 into 1 and
    // 40 into 2; layer 1 starts afresh and continues the count with 3 and 4.
    groups(4, { 12, 40 });
    groups(5, { 40 });
    d->Renum_Decompos_Groupe();
    EXPECT_EQ(groupsOf(1), (std::vector<int64_t> { 1 }));
    EXPECT_EQ(groupsOf(2), (std::vector<int64_t> { 2, 1 }));
    EXPECT_EQ(groupsOf(3), std::vector<int64_t> {});
    EXPECT_EQ(groupsOf(4), (std::vector<int64_t> { 3, 4 }));
    EXPECT_EQ(groupsOf(5), (std::vector<int64_t> { 4 }));
    EXPECT_EQ(d->Nb_groupe, 4);
}

// A file whose layer counts do not cover its objects: the objects past the runs are
// renumbered too, and never share a number with an unrelated group.
TEST_F(Groupes, ObjectsOutsideTheRunsAreRenumberedToo)
{
    placed({ 0, 0 });
    // Appended without being placed, so layer 0 still counts two objects and the third lies past
    // its run.
    line(0, 3);
    groups(1, { 1 });
    groups(2, { 9 });
    groups(3, { 2 }); // once 9 has become 2, keeping this 2 would merge it with object 2
    d->Renum_Decompos_Groupe();
    EXPECT_EQ(groupsOf(1), (std::vector<int64_t> { 1 }));
    EXPECT_EQ(groupsOf(2), (std::vector<int64_t> { 2 }));
    EXPECT_EQ(groupsOf(3), (std::vector<int64_t> { 3 }));
    EXPECT_EQ(d->Nb_groupe, 3);

    // A run that reaches past the list is cut back.
    d->Tab_Layers(0)->nombre_object = 10;
    d->Renum_Decompos_Groupe();
    EXPECT_EQ(d->Tab_Layers(0)->nombre_object, 3);
}

TEST_F(Groupes, TheLeftoverGroupCommandsDoNothing)
{
    placed({ 0, 0 });
    select({ 1, 2 });
    EXPECT_EQ(d->Group_Ayant(d->Liste_Objet(1)), -1);
    d->Fusionne_Selection();
    EXPECT_EQ(groupsOf(1), std::vector<int64_t> {});
}

// ---- Locking

TEST_F(Groupes, LockingSetsTheFlagOfTheSelectedObjectsOnly)
{
    placed({ 0, 0, 0 });
    // Already locked beforehand, which shows that locking sets the flag and does not toggle it.
    d->Liste_Objet(2)->isLocked = true;
    const int64_t undo = d->Array_UndoData.Count();
    d->Lock_Selection(); // nothing selected: still a snapshot
    EXPECT_EQ(d->Array_UndoData.Count(), undo + 1);

    select({ 1, 2 });
    d->Lock_Selection();
    EXPECT_TRUE(d->Liste_Objet(1)->isLocked && d->Liste_Objet(2)->isLocked);
    EXPECT_FALSE(d->Liste_Objet(3)->isLocked);
    EXPECT_EQ(selection(), (std::vector<int64_t> { 1, 2 }));
    d->UnLock_Selection();
    EXPECT_FALSE(d->Liste_Objet(1)->isLocked || d->Liste_Objet(2)->isLocked);
    // One step each for the lock with nothing selected, the lock of two objects and the unlock.
    EXPECT_EQ(d->Array_UndoData.Count(), undo + 3);
    EXPECT_TRUE(d->Fl_Fichiermodifie);
}

} // namespace
