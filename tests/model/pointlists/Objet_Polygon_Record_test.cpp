// The polygon's records: drawing-file record, text form and undo values.

#include "model/pointlists/Objet_Polygon_TestSupport.h"

#include "common/Module1_Colors.h"
#include "model/undo/Undo_Data.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using modeltest::lines;
using modeltest::record;
using modeltest::valeurs;
using polygontest::carre;
using polygontest::polygone;

// The zeros given to Affecte are placeholders: both lengths and Delta are assigned directly
// afterwards, so the head ends up with exactly the doubles passed in. The assignments must stay
// after the Affecte call.
vk::Ref<TArrow> tete(
    int64_t type, double l1, double l2, double angle, bool filled, int64_t number, double delta)
{
    auto a = vk::Ref<TArrow>::make();
    a->Affecte(type, 0, 0, angle, filled, number, 0);
    a->Longueur1 = l1;
    a->Longueur2 = l2;
    a->Delta = delta;
    return a;
}

class PolygonRecord : public modeltest::ObjetTest {
protected:
    void SetUp() override
    {
        ObjetTest::SetUp();
        // A custom colour is written with the nearest palette colour.
        Module1::SetPalStandart();
    }
};

// ---- Drawing-file record and text form

TEST_F(PolygonRecord, APlainPolygonWritesItsLastIndexAndEveryPoint)
{
    auto p = polygone({ { 0, 0 }, { 10.5, 0 }, { 10.5, -3 }, { 2, 7 }, { 0, 0 } });
    p->Ep_Trait = 0.25;
    p->Ech_Obj = 20;
    p->CLine = 4;
    p->TrLine = 80;
    p->CFond = 2;
    p->TrFond = 60;
    p->Num_Layer = 3;
    const QByteArray bytes = record(*p);
    // After the type code 7 come pen width, object scale, line colour with opacity, fill colour
    // with opacity and the fill line. Then comes the last index, 4 for five points, followed by x
    // and y on lines of their own. The tail is the dash flag, the grouped and locked pair, the
    // arrow line and the layer, 3.
    EXPECT_EQ(lines(bytes),
        (QStringList { "7", "0.25", "20", "4 80", "2 60", "0", "4", "0", "0", "10.5", "0", "10.5", "-3", "2",
            "7", "0", "0", "0", "0 0", "0", "3" }));
    EXPECT_EQ(p->Return_As_String(), QString::fromUtf8(bytes));

    // The regular-polygon flag is not part of the record.
    p->fl_isRegular = true;
    EXPECT_EQ(record(*p), bytes);

    // A single point: the last index 0 and two point lines.
    auto dot = polygone({ { 1.5, 2 } });
    // Entry 5 is the fill line, entry 6 the last index, and the coordinates start at entry 7.
    EXPECT_EQ(lines(record(*dot)).mid(5, 4), (QStringList { "0", "0", "1.5", "2" }));
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

TEST_F(PolygonRecord, FillColourAndGroupLines)
{
    auto p = polygone(carre());
    p->CLine = -1;
    p->Rares_Ecrits().hexColorLine = QStringLiteral("&h00FF8800");
    p->TrLine = 40;
    p->isRempli = true;
    p->isGrouped = true;
    p->Num_Group = vk::Array<int64_t> { 4, 17 };
    p->isLocked = true;
    p->APointille(true, vk::Array<double> { 6, 2 });

    p->Affecte_Hatch(30.5, 4.25, 1.5, 120, 6, 0.75, 0.35);
    p->Rares_Ecrits().mType_Texture = modeltest::texture(); // both: the hatch is written
    p->Rares_Ecrits().textureScale = 2.5;
    QStringList l = lines(record(*p));
    // The nearest palette colour, 30, takes the place of the -1, then come the opacity and the
    // custom colour string.
    EXPECT_EQ(l[3], QStringLiteral("30 40 &h00FF8800"));
    // Unlike the space-separated lines, the fill line is split by tabs: fill flag, last argument
    // of Affecte_Hatch, texture scale, pattern kind (1 for a hatch), then the six other hatch
    // values.
    EXPECT_EQ(l[5].split(u'\t'),
        (QStringList { "1", "0.35", "2.5", "1", "30.5", "4.25", "1.5", "120", "6", "0.75" }));
    // The closed square has five points, so its coordinates fill entries 7 to 16 and the dash flag
    // is entry 17. The pattern takes four lines, the two values 6 and 2 being padded with zeros.
    // The group numbers get a line only in a grouped object, which moves the arrow line to entry
    // 24.
    EXPECT_EQ(l.mid(17, 8), (QStringList { "1", "6", "2", "0", "0", "1 1", "4 17", "0" }));

    // Without the hatch the texture is written, as kind 2. The 0.35 stays in the line because it
    // is not held in mType_Hatch.
    p->Rares_Ecrits().mType_Hatch = nullptr;
    l = lines(record(*p));
    EXPECT_EQ(l[5].split(u'\t'),
        (QStringList { "1", "0.35", "2.5", "2", "1", "10.5", "12.25", "0", "0.5", "10.5", "12.25", "-1", "3",
            "4", "-2.75" }));
    EXPECT_EQ(p->Return_As_String(), l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// The arrow line is the one-line form. A missing head, or one of type 0, is written with type 0
// and the other head's numbers, so that it comes back as no head.
TEST_F(PolygonRecord, TheArrowLineHasThirteenFieldsAndAMissingHeadIsTypeZero)
{
    // Two undashed, ungrouped points put the arrow line at entry 13: seven lines up to the last
    // index, four coordinates, the dash flag and the grouped and locked pair.
    const auto arrowLine = [](const vk::Ref<TArrow>& start, const vk::Ref<TArrow>& end) {
        auto p = polygone({ { 0, 0 }, { 10, 0 } });
        p->FlecheD = start;
        p->FlecheF = end;
        return lines(record(*p)).at(13);
    };
    // After the leading 1, the fields come in start and end pairs: type, angle, Longueur1,
    // Longueur2, number, Delta. A filled head adds 10 to its type, so type 2 gives 12, but type 0
    // stays 0 even when filled. Only a null head borrows the other's numbers; a type 0 head beside
    // a drawn one keeps its own, as 45, 9, 9, 3 and 2 show. With no drawn head at all the line is
    // a single 0.
    const struct {
        const char* name;
        vk::Ref<TArrow> start;
        vk::Ref<TArrow> end;
        QString line;
    } cases[] = {
        { "none", nullptr, nullptr, "0" },
        { "both of type 0", tete(0, 8, 4, 30, true, 1, 0), tete(0, 8, 4, 30, false, 1, 0), "0" },
        { "a filled end head alone", nullptr, tete(2, 8, 4, 30, true, 2, 1.5),
            "1 0 12 30 30 8 8 4 4 2 2 1.5 1.5" },
        { "an open start head alone", tete(6, 12.5, 3, 20, false, 1, 0), nullptr,
            "1 6 0 20 20 12.5 12.5 3 3 1 1 0 0" },
        { "a filled head beside one of type 0", tete(7, 5, 5, 25, true, 1, 0), tete(0, 9, 9, 45, true, 3, 2),
            "1 17 0 25 45 5 9 5 9 1 3 0 2" },
        { "both", tete(1, 5, 6, 0, false, 1, 0), tete(4, 7, 8, 15, true, 2, 3),
            "1 1 14 0 15 5 7 6 8 1 2 0 3" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(arrowLine(c.start, c.end), c.line);
    }
}

TEST_F(PolygonRecord, AFailureFailsTheSaveAndGivesNoText)
{
    auto p = polygone(carre());
    // Five x values now face one y value, so reading the second point runs out of bounds. The
    // record lets the exception through to the caller, while Return_As_String catches it, logs one
    // tag and returns an empty string.
    p->LPointsY = vk::Array<double> { 0 };
    EXPECT_THROW(record(*p), vk::OutOfBoundsException);
    EXPECT_EQ(p->Return_As_String(), QString());
    EXPECT_EQ(tags, (QStringList { "Objet_Polygon:Return_As_String" }));
}

// ---- Undo record

TEST_F(PolygonRecord, UndoColumnsOfAPlainPolygon)
{
    auto p = polygone({ { 1, 2 }, { 3, 4 }, { 5, 6 }, { 7, 8 } });
    const auto state = modeltest::undoStyle(*p);
    // Entry 5 is the last point index, 3 for four points. In the doubles, the points follow two
    // style values as alternating x and y.
    EXPECT_EQ(valeurs(state->UD_TabInteger), (std::vector<int64_t> { 7, 5, 70, 3, 40, 3, 0, 0, 6, 0 }));
    EXPECT_EQ(valeurs(state->UD_TabDouble), (std::vector<double> { 0.5, 2, 1, 2, 3, 4, 5, 6, 7, 8 }));
    EXPECT_EQ(valeurs(state->UD_TabBoolean), (std::vector<bool> { false, false, false, false }));
    EXPECT_EQ(state->UD_TabString.Count(), 2);
}

// Each record leaves the cursors exactly at the start of the next; the rebuilt polygon writes the
// same record as the original, every value at full precision.
TEST_F(PolygonRecord, PolygonsComeBackFromTheUndoStateOneAfterTheOther)
{
    auto first = polygone({ { 0.125, 0 }, { 10, 1e-7 }, { 10, 10 }, { 0.125, 0 } });
    first->isRempli = true;
    first->APointille(true, vk::Array<double> { 6, 2, 1, 2 });
    first->AArrow(tete(2, 12.7, 4.25, 22.5, true, 3, 2.6), true, false);
    first->FlecheF = tete(0, 8, 8, 30, true, 1, 0); // draws nothing, but its record writes its values
    first->isGrouped = true;
    first->Num_Group = vk::Array<int64_t> { 4, 9 };
    first->Affecte_Hatch(30.5, 4.25, 1.5, 120, 6, 0.75, 0.35);
    first->fl_isRegular = true;
    auto second = polygone(carre());
    second->CLine = -1;
    second->Rares_Ecrits().hexColorLine = QStringLiteral("&h00102030");

    // Both polygons go into one state, and the helper also returns the cursor positions expected
    // after the first has been read.
    const auto undo = modeltest::undoALaSuite(*first, *second);
    const auto& state = undo.state;
    auto back = vk::cast<Objet_Polygon>(state->Extract_Object());
    EXPECT_EQ(state->i_int, undo.ints);
    EXPECT_EQ(state->i_doub, undo.doubles);
    EXPECT_EQ(state->i_bool, undo.booleans);
    EXPECT_EQ(state->i_str, undo.strings);
    ASSERT_TRUE(back->FlecheD);
    // Neither 12.7 nor the 1e-7 below has an exact single-precision form, so these equalities fail
    // if a value is narrowed on the way.
    EXPECT_EQ(back->FlecheD->Longueur1, 12.7);
    EXPECT_EQ(back->FlecheD->Angle, 22.5);
    ASSERT_TRUE(back->FlecheF);
    EXPECT_EQ(back->FlecheF->Type, 0);
    EXPECT_EQ(back->FlecheF->Angle, 30);
    EXPECT_EQ(back->LPointsX.Count(), 4);
    EXPECT_EQ(back->LPointsX(3), 0.125);
    EXPECT_EQ(back->LPointsY(1), 1e-7);
    // The extent is not among the recorded doubles, so it has to be worked out again from the
    // points.
    EXPECT_EQ(back->Max_x, 10);
    // The flag was set on the original, but the undo record does not carry it.
    EXPECT_FALSE(back->fl_isRegular);
    EXPECT_EQ(back->Return_As_String(), first->Return_As_String());

    auto next = vk::cast<Objet_Polygon>(state->Extract_Object());
    EXPECT_EQ(next->Return_As_String(), second->Return_As_String());
    // Cursors equal to the counts mean that the two records account for every integer and double
    // in the state.
    EXPECT_EQ(state->i_int, state->UD_TabInteger.Count());
    EXPECT_EQ(state->i_doub, state->UD_TabDouble.Count());
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

TEST_F(PolygonRecord, ADashedPolygonWithoutPatternFailsTheSnapshot)
{
    auto p = polygone(carre());
    // Setting the flag directly bypasses APointille and leaves a dashed polygon with no pattern to
    // record. WriteUndo passes the exception on.
    p->isPointille = true;
    p->SPointille = nullptr;
    EXPECT_THROW(p->WriteUndo(std::make_shared<Undo_Data>()), vk::NilObjectException);
}

// A damaged state announcing more points than it holds ends in an error, not a huge list.
TEST_F(PolygonRecord, APointCountBeyondTheStateIsRefused)
{
    auto state = std::make_shared<Undo_Data>();
    polygone(carre())->WriteUndo(state);
    // This overwrites the last point index, 4 for the closed square, while the doubles still hold
    // only five points.
    state->UD_TabInteger(5) = 1'000'000'000;
    // Extraction reads from the state's cursors, so they must stand at the first record before it
    // starts.
    state->Init_Compteurs();
    EXPECT_THROW(state->Extract_Object(), vk::OutOfBoundsException);
}

} // namespace
