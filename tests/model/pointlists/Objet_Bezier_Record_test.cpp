// The Bezier path's records: drawing-file record, text form and undo values.

#include "model/ModelTestSupport.h"

#include "common/Module1_Colors.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "model/undo/Undo_Data.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using modeltest::lines;
using modeltest::record;
using modeltest::valeurs;

// Two anchors, (0.5, 1) and (100.25, -3), with their handles; sampled.
vk::Ref<Objet_Bezier> deuxAncres()
{
    auto b = vk::Ref<Objet_Bezier>::make();
    b->Constructor(nullptr);
    // Entries go in threes: incoming handle, anchor, outgoing handle. The anchors are therefore
    // entries 1 and 4.
    b->Affecte_mPtsXY(vk::Array<QPointF> {
        { -10, 1 }, { 0.5, 1 }, { 20, 40.125 }, { 80, 40 }, { 100.25, -3 }, { 120, -3 } });
    // Sampling comes before the extent, which is that of the curve and not of the handles.
    b->CalculCubicBezier();
    b->Min_Max();
    return b;
}

class BezierRecord : public modeltest::ObjetTest {
protected:
    void SetUp() override
    {
        ObjetTest::SetUp();
        Module1::SetPalStandart();
    }
};

// ---- Drawing-file record and text form

TEST_F(BezierRecord, TheRecordCarriesTheControlEntriesUnderTheTypeLine714)
{
    auto b = deuxAncres();
    b->Ep_Trait = 0.75;
    b->Ech_Obj = 50;
    b->CLine = -1;
    // With CLine at -1 the colour is this text: the record puts 30 where the number would be and
    // adds the text after TrLine, as "30 90 &h00FF8800".
    b->Rares_Ecrits().hexColorLine = QStringLiteral("&h00FF8800");
    b->TrLine = 90;
    b->CFond = 2;
    b->TrFond = 60;
    b->isRempli = true;
    b->isGrouped = true;
    b->Num_Group = vk::Array<int64_t> { 3, 7 };
    // Six dash values take four lines of the record: 6, 2 and 1 alone, then the last three
    // together as "2 3 4".
    b->APointille(true, vk::Array<double> { 6, 2, 1, 2, 3, 4 });
    b->Num_Layer = 2;
    const QByteArray bytes = record(*b);
    // The line before the coordinates is the last index, 5 for six entries, and each x and y has
    // its own line. The order is the file format, so a moved line would make existing records
    // unreadable.
    EXPECT_EQ(lines(bytes),
        (QStringList { "7 14", "0.75", "50", "30 90 &h00FF8800", "2 60", "1", "5", "-10", "1", "0.5", "1",
            "20", "40.125", "80", "40", "100.25", "-3", "120", "-3", "1", "6", "2", "1", "2 3 4", "1 0",
            "3 7", "0", "2" }));
    EXPECT_EQ(b->Return_As_String(), QString::fromUtf8(bytes));
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

// The sampled curve is never written; a path without entries writes the count -1.
TEST_F(BezierRecord, APathWithoutEntriesWritesNoValueLines)
{
    auto b = vk::Ref<Objet_Bezier>::make();
    b->Constructor(nullptr);
    // The count is a last index, so 0 would announce one entry. After -1 the dash flag follows
    // directly, and neither dash values nor group numbers are written.
    EXPECT_EQ(lines(record(*b)),
        (QStringList { "7 14", "1", "1", "7 100", "7 100", "0", "-1", "0", "0 0", "0", "0" }));
}

// A failing record leaves nothing in the stream: a partial record would throw every later record
// of the file out of step.
TEST_F(BezierRecord, AFailureWritesNothing)
{
    auto b = deuxAncres();
    // Six x values now face two y values, so the failure comes at the third entry, after part of
    // the record has been composed.
    b->mPtsY = vk::Array<double> { 1, 2 };
    EXPECT_THROW(record(*b), vk::OutOfBoundsException);
    // The text form does not pass the exception on: it returns an empty string and reports its
    // tag.
    EXPECT_EQ(b->Return_As_String(), QString());
    EXPECT_EQ(tags, (QStringList { "Objet_Bezier:Return_As_String" }));
}

// ---- Undo record

TEST_F(BezierRecord, UndoColumnsHoldTheControlEntries)
{
    auto b = deuxAncres();
    b->Ep_Trait = 0.5;
    b->Ech_Obj = 2;
    b->CLine = 5;
    b->TrLine = 70;
    b->CFond = 3;
    b->TrFond = 40;
    b->Num_Layer = 6;
    auto state = std::make_shared<Undo_Data>();
    b->WriteUndo(state);
    // After the type 14 come CLine, TrLine, CFond and TrFond, then the last entry index, 5, and
    // further on the layer, 6. Extraction reads by position, so the order matters as much as the
    // values.
    EXPECT_EQ(valeurs(state->UD_TabInteger), (std::vector<int64_t> { 14, 5, 70, 3, 40, 5, 0, 0, 6, 0 }));
    // Thickness and scale come first, then x and y in turn for each entry. None of the curve's
    // samples are stored.
    EXPECT_EQ(valeurs(state->UD_TabDouble),
        (std::vector<double> { 0.5, 2, -10, 1, 0.5, 1, 20, 40.125, 80, 40, 100.25, -3, 120, -3 }));
    EXPECT_EQ(valeurs(state->UD_TabBoolean), (std::vector<bool> { false, false, false, false }));
    EXPECT_EQ(state->UD_TabString.Count(), 2);
}

// Undo gives back a Bezier path, not a polygon of its samples, with its curve resampled; the
// cursors end exactly after each object, and arrow heads keep their full size.
TEST_F(BezierRecord, PathsComeBackFromTheUndoStateAsPaths)
{
    auto first = deuxAncres();
    // A grab in progress is set up on purpose: the object that comes back must have none.
    first->isModif = true;
    first->SetHandle(4, 4);
    auto head = vk::Ref<TArrow>::make();
    head->Affecte(2, 0, 0, 22.5, true, 3, 0);
    // Sizes with a fraction would show a head that was cut to whole numbers on the way.
    head->Longueur1 = 12.75;
    head->Delta = 2.75;
    first->AArrow(head, false, true);
    auto second = vk::Ref<Objet_Bezier>::make();
    second->Constructor(nullptr);
    second->CLine = -1;
    second->Rares_Ecrits().hexColorLine = QStringLiteral("&h00102030");

    auto state = std::make_shared<Undo_Data>();
    first->WriteUndo(state);
    // The column lengths between the two writes mark where the first object ends; the cursors must
    // stand exactly there after the first extraction.
    const int64_t ints = state->UD_TabInteger.Count();
    const int64_t doubles = state->UD_TabDouble.Count();
    const int64_t booleans = state->UD_TabBoolean.Count();
    const int64_t strings = state->UD_TabString.Count();
    second->WriteUndo(state);

    state->Init_Compteurs();
    const vk::Ref<Objet_Dessin> object = state->Extract_Object();
    EXPECT_EQ(state->i_int, ints);
    EXPECT_EQ(state->i_doub, doubles);
    EXPECT_EQ(state->i_bool, booleans);
    EXPECT_EQ(state->i_str, strings);
    // Checked before the cast below, which relies on the object being a Bezier path.
    ASSERT_EQ(object->Return_type(), Code_Objet::Bezier);
    auto back = vk::cast<Objet_Bezier>(object);
    EXPECT_EQ(valeurs(back->mPtsX), valeurs(first->mPtsX));
    EXPECT_EQ(valeurs(back->mPtsY), valeurs(first->mPtsY));
    // The samples are not in the state, so equal samples mean that the curve was computed again
    // from the entries.
    EXPECT_EQ(valeurs(back->LPointsX), valeurs(first->LPointsX));
    EXPECT_EQ(valeurs(back->LPointsY), valeurs(first->LPointsY));
    EXPECT_EQ(back->Min_y, first->Min_y);
    EXPECT_EQ(back->Max_y, first->Max_y);
    EXPECT_FALSE(back->isModif);
    EXPECT_EQ(back->HandleX(), -1);
    ASSERT_TRUE(back->FlecheF);
    EXPECT_EQ(back->FlecheF->Longueur1, 12.75);
    EXPECT_EQ(back->FlecheF->Delta, 2.75);
    EXPECT_EQ(back->Return_As_String(), first->Return_As_String());

    // The second path follows in the same columns, so a single value too many or too few read for
    // the first would spoil it. It has no entries, which also tries the count of -1.
    auto next = vk::cast<Objet_Bezier>(state->Extract_Object());
    EXPECT_EQ(next->mPtsX.LastIndex(), -1);
    EXPECT_EQ(next->Return_As_String(), second->Return_As_String());
    // After the last object the four columns are used up, with nothing left unread.
    EXPECT_EQ(state->i_int, state->UD_TabInteger.Count());
    EXPECT_EQ(state->i_doub, state->UD_TabDouble.Count());
    EXPECT_EQ(state->i_bool, state->UD_TabBoolean.Count());
    EXPECT_EQ(state->i_str, state->UD_TabString.Count());
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

TEST_F(BezierRecord, ACountBeyondTheStateIsRefused)
{
    auto state = std::make_shared<Undo_Data>();
    deuxAncres()->WriteUndo(state);
    // Integer 5 holds the last entry index, which was 5 with 12 coordinates behind it. A count of
    // a billion runs far past the doubles and must end in the exception.
    state->UD_TabInteger(5) = 1'000'000'000;
    state->Init_Compteurs();
    EXPECT_THROW(state->Extract_Object(), vk::OutOfBoundsException);
}

// The clipboard's copy keeps the kind: a Bezier path, never a polygon of its samples.
TEST_F(BezierRecord, ACopyIsABezierPathWithItsOwnEntries)
{
    auto source = deuxAncres();
    const vk::Ref<Objet_Dessin> copy = Module1::Copie_Objet(source);
    // The copy comes back as the base type, so the dynamic cast looks at the real class before the
    // object is used as a path.
    ASSERT_TRUE(std::dynamic_pointer_cast<Objet_Bezier>(copy.shared()));
    auto b = vk::cast<Objet_Bezier>(copy);
    EXPECT_EQ(valeurs(b->mPtsX), valeurs(source->mPtsX));
    EXPECT_EQ(valeurs(b->LPointsY), valeurs(source->LPointsY));
    // Writing into the copy's entries must leave the source at -10; shared storage would change
    // both.
    b->mPtsX(0) = 5;
    EXPECT_EQ(source->mPtsX(0), -10.0);
}

} // namespace
