// The spline's records: drawing-file record, text form and undo values. They carry the defining
// points; the curve is recomputed on reading.

#include "model/pointlists/Objet_Spline_TestSupport.h"
#include "platform/base/Exceptions.h"

#include "common/Module1_Colors.h"
#include "model/undo/Undo_Data.h"
#include "platform/text/Numbers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using modeltest::lines;
using modeltest::record;
using modeltest::valeurs;
using splinetest::carre;
using splinetest::spline;

class SplineRecord : public modeltest::ObjetTest {
protected:
    void SetUp() override
    {
        ObjetTest::SetUp();
        Module1::SetPalStandart();
    }
};

TEST_F(SplineRecord, ThreeDefiningPointsWriteTheirCountAndSixValues)
{
    auto s = spline({ { 0, 0 }, { 10.5, 1.0 / 3.0 }, { 20, -4 } });
    s->Ep_Trait = 0.25;
    s->Ech_Obj = 20;
    s->CLine = 4;
    s->TrLine = 80;
    s->CFond = 2;
    s->TrFond = 60;
    s->Num_Layer = 3;
    const QByteArray bytes = record(*s);
    EXPECT_EQ(lines(bytes),
        (QStringList { "9", "0.25", "20", "4 80", "2 60", "0", "2", "0", "0", "10.5", vk::Str(1.0 / 3.0),
            "20", "-4", "0", "0 0", "0", "3" }));
    EXPECT_EQ(vk::Val(vk::Str(1.0 / 3.0)), 1.0 / 3.0) << "full precision";
    EXPECT_EQ(s->Return_As_String(), QString::fromUtf8(bytes));
}

// The shared attribute lines as the polygon writes them: dash, group and heads.
TEST_F(SplineRecord, DashGroupAndHeadLines)
{
    auto s = spline(carre());
    s->APointille(true, vk::Array<double> { 6, 2, 1, 2, 3, 4 });
    s->isGrouped = true;
    s->Num_Group = vk::Array<int64_t> { 3, 7 };
    s->CLine = -1;
    s->Rares_Ecrits().hexColorLine = QStringLiteral("&h00102030");
    const QStringList l = lines(record(*s));
    // type, width, scale, 2 colours, fill, count, 10 values
    ASSERT_EQ(l.size(), 17 + 5 + 2 + 1 + 1);
    EXPECT_EQ(l[3].split(u' ').size(), 3);
    EXPECT_EQ(l[3].split(u' ').last(), QStringLiteral("&h00102030"));
    EXPECT_EQ(l.mid(17, 5), (QStringList { "1", "6", "2", "1", "2 3 4" }));
    EXPECT_EQ(l.mid(22, 2), (QStringList { "1 0", "3 7" }));
}

// A one-point spline keeps the writer's layout: the count 0 and exactly one pair.
TEST_F(SplineRecord, AOnePointSplineWritesOnePair)
{
    auto s = spline({ { 2.5, -1 } });
    const QStringList l = lines(record(*s));
    EXPECT_EQ(l.mid(6, 3), (QStringList { "0", "2.5", "-1" }));
    EXPECT_EQ(l.size(), 7 + 2 + 1 + 1 + 1 + 1);
}

// A failure leaves nothing of the record in the stream, so the file stays in step.
TEST_F(SplineRecord, AFailureWritesNothingAndGivesNoText)
{
    auto s = spline(carre());
    s->LPointsY = vk::Array<double> { 0 }; // fewer y than x
    EXPECT_THROW(record(*s), vk::OutOfBoundsException);
    EXPECT_EQ(s->Return_As_String(), QString());
    EXPECT_EQ(tags, (QStringList { "Objet_Spline:Return_As_String" }));
}

// ---- Undo record

TEST_F(SplineRecord, UndoColumnsHaveThePolygonLayoutUnderCode9)
{
    auto s = spline({ { 1, 2 }, { 3, 4 }, { 5, 6 }, { 7, 8 } });
    const auto state = modeltest::undoStyle(*s);
    EXPECT_EQ(valeurs(state->UD_TabInteger), (std::vector<int64_t> { 9, 5, 70, 3, 40, 3, 0, 0, 6, 0 }));
    EXPECT_EQ(valeurs(state->UD_TabDouble), (std::vector<double> { 0.5, 2, 1, 2, 3, 4, 5, 6, 7, 8 }));
    EXPECT_EQ(valeurs(state->UD_TabBoolean), (std::vector<bool> { false, false, false, false }));
}

// Each spline comes back as a spline with its defining points, its curve recomputed, and the
// cursors end exactly after it; the heads keep their full precision.
TEST_F(SplineRecord, SplinesComeBackFromTheUndoStateOneAfterTheOther)
{
    auto first = spline({ { 0.125, 0 }, { 10, 1e-7 }, { 20, 10 } });
    first->isRempli = true;
    first->APointille(true, vk::Array<double> { 6, 2, 1, 2 });
    auto head = modeltest::fleche(2, 12.75, 4.25, 2.75);
    first->AArrow(head, true, false);
    auto second = spline(carre());

    const auto undo = modeltest::undoALaSuite(*first, *second);
    const auto& state = undo.state;
    const vk::Ref<Objet_Dessin> a = state->Extract_Object();
    ASSERT_TRUE(vk::isa<Objet_Spline>(a));
    auto back = vk::cast<Objet_Spline>(a);
    EXPECT_EQ(state->i_int, undo.ints);
    EXPECT_EQ(state->i_doub, undo.doubles);
    EXPECT_EQ(state->i_bool, undo.booleans);
    EXPECT_EQ(state->i_str, undo.strings);
    EXPECT_EQ(valeurs(back->LPointsX), (std::vector<double> { 0.125, 10, 20 }));
    EXPECT_EQ(valeurs(back->LPointsY), (std::vector<double> { 0, 1e-7, 10 }));
    EXPECT_EQ(valeurs(back->LocalPointsX), valeurs(first->LocalPointsX));
    EXPECT_EQ(valeurs(back->LocalPointsY), valeurs(first->LocalPointsY));
    EXPECT_EQ(back->Max_y, first->Max_y);
    ASSERT_TRUE(back->FlecheD);
    EXPECT_EQ(back->FlecheD->Longueur1, 12.75);
    EXPECT_EQ(back->FlecheD->Delta, 2.75);
    EXPECT_EQ(back->Return_As_String(), first->Return_As_String());

    auto next = vk::cast<Objet_Spline>(state->Extract_Object());
    EXPECT_EQ(next->Return_As_String(), second->Return_As_String());
    EXPECT_EQ(valeurs(next->LocalPointsX), valeurs(second->LocalPointsX));
    EXPECT_EQ(state->i_int, state->UD_TabInteger.Count());
    EXPECT_EQ(state->i_doub, state->UD_TabDouble.Count());
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

} // namespace
