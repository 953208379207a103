// The segment's records: drawing-file record, text form and undo values.

#include "model/segments/Objet_Line_TestSupport.h"
#include "platform/base/Exceptions.h"

#include "common/Module1_Colors.h"
#include "model/styles/TArrow.h"
#include "model/styles/THachure.h"
#include "model/styles/TPointille.h"
#include "model/undo/Undo_Data.h"

#include <limits>
#include <vector>

namespace {

using linetest::segment;
using modeltest::lines;
using modeltest::record;
using modeltest::tete;

// A segment with every style feature its records carry.
vk::Ref<Objet_Line> segmentComplet()
{
    // Numbers such as 35.3 and 1e-7 would betray any rounding in a record. The first end has the
    // larger x, so the upper bound must come from it and not from the second end.
    auto s = segment(120.125, -48.375, 35.3, 1e-7);
    s->Ep_Trait = 0.35;
    s->Ech_Obj = 50.0;
    // A CLine of -1 marks a custom colour, whose value is the text in hexColorLine.
    s->CLine = -1;
    s->Rares_Ecrits().hexColorLine = QStringLiteral("&h00102030");
    s->TrLine = 65;
    s->Rares_Ecrits().hexColorBack = QStringLiteral("&h20FF8000");
    s->APointille(true, vk::Array<double> { 6, 2, 1, 2 });
    // The two heads differ in every value, so a record that swaps begin and end, or two columns,
    // cannot pass unnoticed.
    s->AArrow(tete(2, 4.7, 9.2, 22.5, true, 3, 2.6), true, false);
    s->AArrow(tete(7, 12.25, 0.5, 3.75, false, 1, 0.1), false, true);
    s->isGrouped = true;
    s->Num_Group = vk::Array<int64_t> { 4, 9 };
    s->isLocked = true;
    s->Num_Layer = 2;
    s->Affecte_Hatch(30.5, 4.25, 1.5, 120.0, 6.0, 0.75, 0.005);
    s->Rares_Ecrits().textureScale = 0.05;
    return s;
}

class LineRecord : public linetest::LineTest {
protected:
    void SetUp() override
    {
        LineTest::SetUp();
        // A custom colour is written with the nearest palette colour.
        Module1::SetPalStandart();
    }
};

TEST_F(LineRecord, PlainSegmentHasTwelveLines)
{
    auto s = segment(1.5, -2, 100.25, 3);
    s->Ep_Trait = 0.25;
    s->Ech_Obj = 20;
    s->CLine = 4;
    s->TrLine = 80;
    s->Num_Layer = 3;
    const QByteArray bytes = record(*s);
    // The order is type, Ep_Trait, scale, colour with TrLine, the ends as x0, y0, x1, y1, the dash
    // flag, the group and lock flags, the arrow flag and the layer. Dashes, a group or arrow heads
    // insert lines after their flag, which moves the later indexes.
    EXPECT_EQ(lines(bytes),
        (QStringList { "1", "0.25", "20", "4 80", "1.5", "-2", "100.25", "3", "0", "0 0", "0", "3" }));
    EXPECT_EQ(s->Return_As_String(), QString::fromUtf8(bytes));

    s->isLocked = true;
    EXPECT_EQ(lines(record(*s))[9], QStringLiteral("0 1"));
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(LineRecord, DashGroupAndCustomColourLines)
{
    auto s = segment(0, 0, 10, 0);
    // The record has room for eight dash values, three on lines of their own and five on a fourth
    // line, so the 9 and the 10 are not written.
    s->APointille(true, vk::Array<double> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 });
    s->isGrouped = true;
    s->Num_Group = vk::Array<int64_t> { 4, 17 };
    s->CLine = -1;
    s->Rares_Ecrits().hexColorLine = QStringLiteral("&h00FF8800");
    s->TrLine = 40;
    const QStringList l = lines(record(*s));
    // The twelve basic lines grow by four for the dashes and one for the group numbers.
    ASSERT_EQ(l.size(), 17);
    // A custom colour is written as the index of the nearest palette colour, here 30, in place of
    // -1, with the exact colour text at the end of the line.
    EXPECT_EQ(l[3], QStringLiteral("30 40 &h00FF8800"));
    EXPECT_EQ(l.mid(8, 5), (QStringList { "1", "1", "2", "3", "4 5 6 7 8" }));
    EXPECT_EQ(l.mid(13, 2), (QStringList { "1 0", "4 17" }));
    EXPECT_EQ(l[15], QStringLiteral("0"));
}

TEST_F(LineRecord, ArrowBlockWithOnlyAnEndHead)
{
    for (const bool filled : { false, true }) {
        auto s = segment(0, 0, 10, 0);
        s->AArrow(tete(6, 8, 4, 30, filled, 2, 1.5), false, true);
        const QStringList l = lines(record(*s));
        ASSERT_EQ(l.size(), 17);
        const QString types = filled ? QStringLiteral("10 16") : QStringLiteral("0 6");
        // A filled head adds 10 to both types, so 0 and 6 become 10 and 16. The missing begin head
        // is written with the end head's angle and sizes, which is why those values come in equal
        // pairs.
        EXPECT_EQ(l.mid(10, 6), (QStringList { "1", types, "30 30", "8 8 4 4 2 2 1.5 1.5", "0", "1" }));
        EXPECT_EQ(s->Return_As_String(), l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    }

    // Heads of type 0 count as none.
    auto s = segment(0, 0, 10, 0);
    // The heads are assigned directly because AArrow would drop a head of type 0 and leave nothing
    // to test.
    s->FlecheD = tete(0, 8, 4, 30, false, 1, 0);
    s->FlecheF = tete(0, 8, 4, 30, false, 1, 0);
    EXPECT_EQ(lines(record(*s))[10], QStringLiteral("0"));
    EXPECT_EQ(lines(record(*s)).size(), 12);
}

TEST_F(LineRecord, LongestRecordAndNaN)
{
    auto s = segmentComplet();
    s->LPointsY(1) = std::numeric_limits<double>::quiet_NaN();
    const QStringList l = lines(record(*s));
    // This is 12 lines plus 4 for dashes, 1 for the group and 5 for the heads. The dashes take
    // four lines even with just four values.
    ASSERT_EQ(l.size(), 22);
    EXPECT_EQ(l[7], QStringLiteral("NaN"));
    EXPECT_EQ(l.mid(13, 2), (QStringList { "1 1", "4 9" }));
    EXPECT_EQ(l[21], QStringLiteral("2"));
    EXPECT_EQ(s->Return_As_String(), l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

TEST_F(LineRecord, ADamagedSegmentFailsTheSaveAndGivesNoText)
{
    auto s = segment(0, 0, 10, 0);
    s->LPointsY = vk::Array<double> { 0 };
    // Saving lets the exception through, so a damaged object cannot be written as if it were
    // complete. The text form catches it instead, reports one tag and returns an empty string.
    EXPECT_THROW(record(*s), vk::OutOfBoundsException);
    EXPECT_EQ(s->Return_As_String(), QString());
    EXPECT_EQ(tags, (QStringList { QStringLiteral("Objet_Line:Return_As_String") }));
}

TEST_F(LineRecord, UndoColumnsOfAPlainSegment)
{
    auto s = segment(1, 2, 3, 4);
    s->CLine = 5;
    s->TrLine = 70;
    s->Num_Layer = 6;
    // CLine is 5 here, so a drawing record would leave this text out. The undo state keeps it all
    // the same.
    s->Rares_Ecrits().hexColorLine = QStringLiteral("&h00000001");
    auto state = std::make_shared<Undo_Data>();
    s->WriteUndo(state);
    // Values are stored in one column per C++ type, and the order within each column is what the
    // reader relies on. The integers begin with the object type, and the doubles finish with the
    // two ends.
    EXPECT_EQ(std::vector<int64_t>(state->UD_TabInteger.begin(), state->UD_TabInteger.end()),
        (std::vector<int64_t> { 1, 5, 70, 0, 0, 6, 0 }));
    EXPECT_EQ(std::vector<double>(state->UD_TabDouble.begin(), state->UD_TabDouble.end()),
        (std::vector<double> { 1, 1, 1, 2, 3, 4 }));
    EXPECT_EQ(std::vector<bool>(state->UD_TabBoolean.begin(), state->UD_TabBoolean.end()),
        (std::vector<bool> { false, false, false }));
    EXPECT_EQ(std::vector<QString>(state->UD_TabString.begin(), state->UD_TabString.end()),
        (std::vector<QString> { QString(), QStringLiteral("&h00000001") }));
}

// The rebuilt segment writes exactly the values of the original: nothing is lost or rounded.
TEST_F(LineRecord, UndoRoundTripKeepsEveryValue)
{
    auto s = segmentComplet();
    auto state = std::make_shared<Undo_Data>();
    s->WriteUndo(state);
    s->WriteUndo(state); // two records in a row stay in step

    // The read positions go back to the start, so extraction begins with the first record.
    state->Init_Compteurs();
    for (int k = 0; k < 2; ++k) {
        // The second pass gives a correct segment only if the first one consumed exactly its own
        // share of all four columns.
        auto back = vk::cast<Objet_Line>(state->Extract_Object());
        ASSERT_TRUE(back->FlecheD && back->FlecheF);
        EXPECT_EQ(back->FlecheD->Longueur1, 4.7);
        EXPECT_EQ(back->FlecheD->Delta, 2.6);
        EXPECT_EQ(back->FlecheF->Longueur2, 0.5);
        EXPECT_EQ(back->LPointsX(1), 35.3);
        EXPECT_EQ(back->LPointsY(1), 1e-7);
        EXPECT_TRUE(back->isLocked);
        // The bounds must be right on the rebuilt segment as well.
        EXPECT_EQ(back->Max_x, 120.125);
        EXPECT_EQ(back->Return_As_String(), s->Return_As_String());
        // A failed text form is empty, and two empty texts would compare equal. Checking the
        // beginning rules that out.
        EXPECT_TRUE(s->Return_As_String().startsWith(QStringLiteral("1\r\n0.35\r\n50\r\n")));

        auto again = std::make_shared<Undo_Data>();
        back->WriteUndo(again);
        // The original is written once more into a fresh state, because the first state holds two
        // records and its columns would be twice as long.
        auto once = std::make_shared<Undo_Data>();
        s->WriteUndo(once);
        EXPECT_EQ(std::vector<int64_t>(again->UD_TabInteger.begin(), again->UD_TabInteger.end()),
            std::vector<int64_t>(once->UD_TabInteger.begin(), once->UD_TabInteger.end()));
        EXPECT_EQ(std::vector<double>(again->UD_TabDouble.begin(), again->UD_TabDouble.end()),
            std::vector<double>(once->UD_TabDouble.begin(), once->UD_TabDouble.end()));
        EXPECT_EQ(std::vector<bool>(again->UD_TabBoolean.begin(), again->UD_TabBoolean.end()),
            std::vector<bool>(once->UD_TabBoolean.begin(), once->UD_TabBoolean.end()));
        EXPECT_EQ(std::vector<QString>(again->UD_TabString.begin(), again->UD_TabString.end()),
            std::vector<QString>(once->UD_TabString.begin(), once->UD_TabString.end()));
    }
    // Each counter must end exactly at the size of its column: a lower value means something was
    // left unread.
    EXPECT_EQ(state->i_int, state->UD_TabInteger.Count());
    EXPECT_EQ(state->i_doub, state->UD_TabDouble.Count());
    EXPECT_EQ(state->i_bool, state->UD_TabBoolean.Count());
    EXPECT_EQ(state->i_str, state->UD_TabString.Count());
    EXPECT_TRUE(tags.isEmpty());
}

} // namespace
