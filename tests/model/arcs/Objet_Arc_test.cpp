// The arc's data: its copy and arrow heads, its drawing-file record and its undo values.

#include "model/arcs/Objet_Arc_TestSupport.h"

#include "common/Module1_Colors.h"
#include "model/ModelTestSupport.h"
#include "model/textures/Objet_Texture.h"
#include "model/styles/TArrow.h"
#include "model/styles/THachure.h"
#include "model/styles/TPointille.h"
#include "model/styles/TTexture.h"
#include "model/undo/Undo_Data.h"

#include <vector>

namespace {

using arctest::arc;
using modeltest::lines;
using modeltest::record;
using modeltest::valeurs;
using ArcData = arctest::ArcTest;

// Builds a head whose second length is half the first, so a length of 8 gives 4 for Longueur2. The
// lengths and Delta are set after Affecte, which is handed zeros and other arguments that these
// values don't depend on. The 30.0 reappears as the angle pair "30 30" in the record and as 30 in
// the undo's Double column.
vk::Ref<TArrow> fleche(int64_t type, double length, bool filled)
{
    auto head = vk::Ref<TArrow>::make();
    head->Affecte(type, 0, 0, 30.0, filled, 2, 0);
    head->Longueur1 = length;
    head->Longueur2 = length / 2;
    head->Delta = 1.5;
    return head;
}

TEST_F(ArcData, CopyTakesGeometryOptionAndHeadsOfItsOwn)
{
    auto source = arc(12, -4, 10, 6, 30, -75);
    source->Option1 = -1;
    source->CLine = 5;
    // The two flags of AArrow select the head to set: the first stands for FlecheD, the second for
    // FlecheF. Each call here leaves the other head as it was.
    source->AArrow(fleche(2, 8, true), true, false);
    source->AArrow(fleche(6, 4, false), false, true);

    auto copy = vk::Ref<Objet_Arc>::make();
    copy->Constructor(source);

    // An arc mixes its parameters over the two point lists. X holds centre x, x radius and sweep;
    // Y holds centre y, start angle and y radius. Swapping the last two of either list would still
    // give a full arc, but a wrong one.
    EXPECT_EQ(std::vector<double>(copy->LPointsX.begin(), copy->LPointsX.end()),
        (std::vector<double> { 12, 10, -75 }));
    EXPECT_EQ(std::vector<double>(copy->LPointsY.begin(), copy->LPointsY.end()),
        (std::vector<double> { -4, 30, 6 }));
    EXPECT_EQ(copy->Option1, -1);
    EXPECT_EQ(copy->CLine, 5);
    ASSERT_TRUE(copy->FlecheD() && copy->FlecheF());
    // Compares references, not values: equal heads that were shared between the two arcs would
    // fail here. The write of 99 further down proves the same from the other side, since the
    // source must keep its 8.
    EXPECT_NE(copy->FlecheD(), source->FlecheD());
    EXPECT_NE(copy->FlecheF(), source->FlecheF());
    EXPECT_EQ(copy->FlecheD()->Type, 2);
    EXPECT_TRUE(copy->FlecheD()->fl_rempli);
    EXPECT_EQ(copy->FlecheF()->Longueur1, 4);
    copy->FlecheD()->Longueur1 = 99;
    EXPECT_EQ(source->FlecheD()->Longueur1, 8);
    EXPECT_TRUE(tags.isEmpty());
}

// The source has only two points, so the copied arc has no index 2, where sweep and y radius would
// be. Option1 and the heads keep the values of a new arc.
TEST_F(ArcData, CopyOfAnotherKindTakesOnlyTheCommonPart)
{
    auto area = vk::Ref<Objet_Texture>::make();
    area->Constructor(nullptr);
    area->CLine = 3;
    area->LPointsX = vk::Array<double> { 1, 2 };
    area->LPointsY = vk::Array<double> { 3, 4 };

    auto copy = vk::Ref<Objet_Arc>::make();
    copy->Constructor(area);
    EXPECT_EQ(copy->CLine, 3);
    EXPECT_EQ(copy->LPointsX.LastIndex(), 1);
    EXPECT_EQ(copy->LPointsY.LastIndex(), 1);
    EXPECT_EQ(copy->Option1, 0);
    EXPECT_FALSE(copy->FlecheD() || copy->FlecheF());
}

TEST_F(ArcData, CopyOfAnArcMissingItsThirdElementIsLogged)
{
    auto source = arc(0, 0, 10, 10, 0, 90);
    // Leaves indices 0 and 1, so sweep and y radius are gone while centre, x radius and start
    // angle remain.
    source->LPointsX.ResizeTo(1);
    source->LPointsY.ResizeTo(1);
    auto copy = vk::Ref<Objet_Arc>::make();
    copy->Constructor(source);
    // The failure is reported as one tag and doesn't leave the constructor as an exception. The
    // two elements that exist are still copied.
    EXPECT_EQ(tags, QStringList { "Objet_Arc:Constructor" });
    EXPECT_EQ(copy->LPointsX.LastIndex(), 1);
}

TEST_F(ArcData, AArrowCopiesValuesAndRemovesWithNilOrTypeZero)
{
    auto a = arc(0, 0, 10, 10, 0, 90);
    auto head = fleche(3, 5, false);
    // One head given for both ends must yield two separate copies, otherwise editing one end would
    // change the other.
    a->AArrow(head, true, true);
    ASSERT_TRUE(a->FlecheD() && a->FlecheF());
    EXPECT_NE(a->FlecheD(), head);
    EXPECT_NE(a->FlecheD(), a->FlecheF());

    // A later call overwrites the values of the head already held.
    const vk::Ref<TArrow> held = a->FlecheD();
    a->AArrow(fleche(5, 9, true), true, false);
    // The reference taken before the call still points to the arc's head, so whoever holds it sees
    // the new type 5.
    EXPECT_EQ(a->FlecheD(), held);
    EXPECT_EQ(held->Type, 5);

    a->AArrow(nullptr, true, false);
    EXPECT_FALSE(a->FlecheD());
    EXPECT_EQ(a->FlecheF()->Type, 3);
    // A newly made TArrow has type zero, which removes the head just as nil does.
    a->AArrow(vk::Ref<TArrow>::make(), false, true);
    EXPECT_FALSE(a->FlecheF());
}

TEST_F(ArcData, KindAndName)
{
    auto a = arc(0, 0, 1, 1, 0, 90);
    EXPECT_EQ(a->Return_type(), 8);
    EXPECT_EQ(a->Return_Name(), QStringLiteral("Arc"));
}

TEST_F(ArcData, RecordOfAPlainArcHasFifteenLines)
{
    auto a = arc(12.5, -3, 10, 5, 30, -90);
    a->Ep_Trait = 0.75;
    a->CFond = 3;
    a->TrFond = 50;
    a->Num_Layer = 2;
    a->Option1 = 1;
    const QByteArray bytes = record(*a);
    // In order: kind, width, a 1, line colour with opacity, centre x, centre y, both radii on one
    // line, start, sweep, fill colour with opacity, fill flag, dash flag, the group and lock pair,
    // arrow flag, layer. Later tests index into this order, so a line added in the middle shifts
    // them.
    EXPECT_EQ(bytes,
        QByteArray("8\r\n0.75\r\n1\r\n7 100\r\n12.5\r\n-3\r\n10 5\r\n30\r\n-90\r\n3 50\r\n0\r\n0\r\n0 "
                   "0\r\n0\r\n2\r\n"));
    EXPECT_EQ(a->Return_As_String(), QString::fromUtf8(bytes));

    // The angles go out as stored, unfolded; a circle has the same radius twice.
    a->LPointsY(1) = 725;
    a->LPointsY(2) = 10;
    const QStringList l = lines(record(*a));
    EXPECT_EQ(l.size(), 15);
    EXPECT_EQ(l[6], QStringLiteral("10 10"));
    EXPECT_EQ(l[7], QStringLiteral("725"));
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(ArcData, RecordFillLineCarriesTheHatchOrTheTexture)
{
    auto a = arc(0, 0, 10, 10, 0, 90);
    a->isRempli = true;
    a->Rares_Ecrits().ep_Hatch = 0.5;
    a->Rares_Ecrits().textureScale = 2;
    a->Rares_Ecrits().mType_Hatch = vk::Ref<THachure>::make();
    a->Rares().mType_Hatch->Affecte(45, 4, 0, 0, 0, 0);
    QStringList fill = lines(record(*a))[10].split(u'\t');
    EXPECT_EQ(fill.mid(0, 4), (QStringList { "1", "0.5", "2", "1" }));
    EXPECT_EQ(fill.mid(4).join(u'\t'), a->Rares().mType_Hatch->Fichier_Texte());

    // A hatch wins over a texture; without a hatch the texture is written.
    a->Rares_Ecrits().mType_Texture = vk::Ref<TTexture>::make();
    a->Rares().mType_Texture->PasdeduplicationX = 8;
    a->Rares().mType_Texture->New_Line(0, 0, 8, 8);
    EXPECT_EQ(lines(record(*a))[10].split(u'\t')[3], QStringLiteral("1"));
    a->Rares_Ecrits().mType_Hatch.reset();
    a->isRempli = false;
    fill = lines(record(*a))[10].split(u'\t');
    // The fill flag and the pattern are independent: an unfilled arc still writes its texture.
    EXPECT_EQ(fill[0], QStringLiteral("0"));
    EXPECT_EQ(fill[3], QStringLiteral("2"));
    EXPECT_EQ(fill.mid(4).join(u'\t'), a->Rares().mType_Texture->Fichier_Texte_OneLine());
}

TEST_F(ArcData, RecordArrowBlockAndTheLongestRecord)
{
    auto a = arc(0, 0, 10, 10, 0, 90);
    a->AArrow(fleche(2, 8, false), true, false);
    QStringList l = lines(record(*a));
    // The 15 lines of a plain arc plus five for the arrow block, which is written in full even
    // when only one end has a head; the absent one shows as type 0.
    ASSERT_EQ(l.size(), 20);
    EXPECT_EQ(l.mid(13, 6), (QStringList { "1", "2 0", "30 30", "8 8 4 4 2 2 1.5 1.5", "1", "0" }));
    EXPECT_EQ(l[19], QStringLiteral("0"));

    // Dashed, grouped, locked and with both heads: 25 lines.
    a->AArrow(fleche(6, 3, true), false, true);
    a->APointille(true, vk::Array<double> { 6, 3 });
    a->isGrouped = true;
    a->Num_Group = vk::Array<int64_t> { 4, 17 };
    a->isLocked = true;
    l = lines(record(*a));
    // 15 plain lines, 5 for the heads, 4 for the dash and 1 for the group numbers make 25.
    ASSERT_EQ(l.size(), 25);
    EXPECT_EQ(l.mid(11, 5), (QStringList { "1", "6", "3", "0", "0" }));
    EXPECT_EQ(l.mid(16, 2), (QStringList { "1 1", "4 17" }));
    // The filled head of type 6 is written as 16, while the unfilled one of type 2 stays 2.
    EXPECT_EQ(l[19], QStringLiteral("2 16"));
    EXPECT_EQ(a->Return_As_String(), l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

TEST_F(ArcData, RecordOfACustomColourNamesTheNearestPaletteColour)
{
    // The nearest colour is searched in the palette, so it has to be set before the record is
    // written.
    Module1::SetPalStandart();
    auto a = arc(0, 0, 10, 10, 0, 90);
    a->CLine = -1;
    a->Rares_Ecrits().hexColorLine = QStringLiteral("&h00FF8800");
    a->TrLine = 40;
    EXPECT_EQ(lines(record(*a))[3], QStringLiteral("30 40 &h00FF8800"));
}

TEST_F(ArcData, UndoValuesComeBackInTheirOrder)
{
    auto a = arc(12.5, -3, 10, 5, 30, -90);
    a->CLine = 4;
    a->TrLine = 60;
    a->CFond = 9;
    a->TrFond = 20;
    a->isRempli = true;
    a->Option1 = 1;
    a->AArrow(fleche(2, 8.5, true), true, false);
    a->APointille(true, vk::Array<double> { 6, 3 });

    auto state = std::make_shared<Undo_Data>();
    a->WriteUndo(state);
    EXPECT_EQ(state->UD_TabInteger(0), 8);
    EXPECT_EQ(std::vector<int64_t>(state->UD_TabInteger.begin() + 1, state->UD_TabInteger.begin() + 5),
        (std::vector<int64_t> { 4, 60, 9, 20 }));
    // After width and Ech_Obj the points go out in pairs by index: (12.5, -3), (10, 30), (-90, 5).
    // The y radius therefore comes last, unlike in the text record, where it stands beside the x
    // radius.
    EXPECT_EQ(std::vector<double>(state->UD_TabDouble.begin(), state->UD_TabDouble.begin() + 8),
        (std::vector<double> { 1, 1, 12.5, -3, 10, 30, -90, 5 }));
    EXPECT_TRUE(state->UD_TabBoolean(0));
    EXPECT_TRUE(state->UD_TabBoolean(1));

    // Sets the read counters back to the start, so that Extract_Object reads the columns from
    // their first value.
    state->Init_Compteurs();
    auto back = vk::cast<Objet_Arc>(state->Extract_Object());
    EXPECT_EQ(std::vector<double>(back->LPointsX.begin(), back->LPointsX.end()),
        (std::vector<double> { 12.5, 10, -90 }));
    EXPECT_EQ(std::vector<double>(back->LPointsY.begin(), back->LPointsY.end()),
        (std::vector<double> { -3, 30, 5 }));
    EXPECT_EQ(back->CFond, 9);
    EXPECT_TRUE(back->isRempli);
    EXPECT_TRUE(back->isPointille);
    ASSERT_TRUE(back->FlecheD());
    EXPECT_EQ(back->FlecheD()->Longueur1, 8.5);
    EXPECT_FALSE(back->FlecheF());
    EXPECT_EQ(back->Option1, 0); // kept in memory only
    // Reading must use up exactly what was written; a value too few or too many would misplace
    // whatever is read next from the same columns.
    EXPECT_EQ(state->i_int, state->UD_TabInteger.Count());
    EXPECT_EQ(state->i_doub, state->UD_TabDouble.Count());
}

// The columns of one arc, value for value. Without dash, heads, group or pattern; then with both
// heads, whose lengths and Delta go to the Double column with their fractions.
TEST_F(ArcData, UndoColumnsHoldTheArcValueForValue)
{
    auto a = arc(12.5, -3, 10, 5, 30, -90);
    a->Ep_Trait = 0.75;
    a->Ech_Obj = 20;
    a->CLine = 4;
    a->TrLine = 60;
    a->CFond = -1;
    a->TrFond = 20;
    a->Rares_Ecrits().hexColorBack = QStringLiteral("&h000000FF");
    // The line colour is palette colour 4, yet its text is still written to the String column,
    // after the fill's.
    a->Rares_Ecrits().hexColorLine = QStringLiteral("&h00102030");
    a->isLocked = true;
    a->Num_Layer = 3;
    auto plain = std::make_shared<Undo_Data>();
    a->WriteUndo(plain);
    EXPECT_EQ(valeurs(plain->UD_TabInteger), (std::vector<int64_t> { 8, 4, 60, -1, 20, 0, 0, 3, 0 }));
    EXPECT_EQ(valeurs(plain->UD_TabDouble), (std::vector<double> { 0.75, 20, 12.5, -3, 10, 30, -90, 5 }));
    EXPECT_EQ(valeurs(plain->UD_TabBoolean), (std::vector<bool> { false, false, false, true }));
    EXPECT_EQ(valeurs(plain->UD_TabString), (std::vector<QString> { "&h000000FF", "&h00102030" }));

    a->isRempli = true;
    a->AArrow(fleche(2, 8.5, true), true, false);
    a->AArrow(fleche(6, 3.25, false), false, true);
    auto headed = std::make_shared<Undo_Data>();
    a->WriteUndo(headed);
    // An absent head takes a single 0, a present one its type and a 2, so nine integers become
    // eleven.
    EXPECT_EQ(valeurs(headed->UD_TabInteger), (std::vector<int64_t> { 8, 4, 60, -1, 20, 2, 2, 6, 2, 3, 0 }));
    // Each head adds four values: angle, both lengths and Delta. For the first that is 30, 8.5,
    // 4.25 and 1.5.
    EXPECT_EQ(valeurs(headed->UD_TabDouble),
        (std::vector<double> {
            0.75, 20, 12.5, -3, 10, 30, -90, 5, 30, 8.5, 4.25, 1.5, 30, 3.25, 1.625, 1.5 }));
    // The heads' fill flags, true and false, come in after the fill and dash flags, and the lock
    // stays last.
    EXPECT_EQ(valeurs(headed->UD_TabBoolean), (std::vector<bool> { true, false, true, false, false, true }));

    // The text form of the same arc: its custom fill colour as a three-field line (pure blue is
    // palette colour 5), the negative sweep with its sign.
    Module1::SetPalStandart();
    const QStringList l = a->Return_As_String().split(QStringLiteral("\r\n"));
    ASSERT_GE(l.size(), 11);
    EXPECT_EQ(l[8], QStringLiteral("-90"));
    EXPECT_EQ(l[9], QStringLiteral("5 20 &h000000FF"));
    EXPECT_EQ(l[10], QStringLiteral("1"));
}

} // namespace
