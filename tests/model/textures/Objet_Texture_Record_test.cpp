// The texture area's records: drawing-file record, text form and undo values.

#include "model/textures/Objet_Texture.h"
#include "platform/base/Exceptions.h"

#include "model/ModelTestSupport.h"

#include "common/Module1_Colors.h"
#include "model/boxes/Objet_Rect.h"
#include "model/undo/Undo_Data.h"

#include <limits>
#include <vector>

namespace {

using modeltest::lines;
using modeltest::record;
using modeltest::zoneTexture;

// Checks how a texture area is written: as the lines of a drawing-file record, as the same text
// from Return_As_String, and as undo values that WriteUndo sorts into lists by type. The tests set
// fields on an area, write it and compare whole lines, so the order of the fields is checked along
// with their values.
class TextureRecord : public modeltest::ObjetTest {
protected:
    void SetUp() override
    {
        ObjetTest::SetUp();
        // A custom colour is written with the nearest palette colour.
        Module1::SetPalStandart();
    }
};

TEST_F(TextureRecord, OneSegmentWritesItsFourCoordinatesAfterTheLastIndex)
{
    // The coordinates all differ, so a swap of x and y or of the two points would show. The line
    // before the coordinates' leading 0 is 1, the last index of two points, not their count.
    auto t = zoneTexture({ 1.5, -2 }, { 100.25, 3 });
    t->Ep_Trait = 0.25;
    t->Ech_Obj = 20;
    t->CLine = 4;
    t->TrLine = 80;
    t->Num_Layer = 3;
    const QByteArray bytes = record(*t);
    EXPECT_EQ(lines(bytes),
        (QStringList {
            "10", "0.25", "20", "4 80", "1", "0", "1.5", "100.25", "-2", "3", "0", "0 0", "0", "3" }));
    EXPECT_EQ(t->Return_As_String(), QString::fromUtf8(bytes));
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(TextureRecord, AnEmptyAreaWritesMinusOneAndNoPoint)
{
    // With no point the last index is -1 in both forms, and the undo doubles hold just the width
    // and the scale.
    auto t = zoneTexture({}, {});
    EXPECT_EQ(lines(record(*t)), (QStringList { "10", "1", "1", "7 100", "-1", "0", "0", "0 0", "0", "0" }));

    auto state = std::make_shared<Undo_Data>();
    t->WriteUndo(state);
    EXPECT_EQ(std::vector<int64_t>(state->UD_TabInteger.begin(), state->UD_TabInteger.end()),
        (std::vector<int64_t> { 10, 7, 100, -1, 0, 0 }));
    EXPECT_EQ(std::vector<double>(state->UD_TabDouble.begin(), state->UD_TabDouble.end()),
        (std::vector<double> { 1, 1 }));
}

TEST_F(TextureRecord, CustomColourDashGroupsLockAndNaN)
{
    auto t = zoneTexture({ 0, 10, 4, 4 }, { 0, 0, -1, std::numeric_limits<double>::quiet_NaN() });
    t->CLine = -1;
    t->Rares_Ecrits().hexColorLine = QStringLiteral("&h00FF8800");
    t->TrLine = 40;
    t->isPointille = true;
    t->SPointille = modeltest::pointille({ 6, 2, 1, 2 });
    t->isGrouped = true;
    t->Num_Group = vk::Array<int64_t> { 4, 17 };
    t->isLocked = true;
    t->Num_Layer = 2;
    const QByteArray bytes = record(*t);
    const QStringList l = lines(bytes);
    // The 23 lines are 6 up to the coordinates, 8 for four points, 5 for the dash flag and its
    // pattern, and 4 for the groups and what follows. The slices below rely on this layout.
    ASSERT_EQ(l.size(), 23);
    EXPECT_EQ(l.mid(3, 3), (QStringList { "30 40 &h00FF8800", "3", "0" }));
    EXPECT_EQ(l.mid(6, 8), (QStringList { "0", "0", "10", "0", "4", "-1", "4", "NaN" }));
    EXPECT_EQ(l.mid(14, 5), (QStringList { "1", "6", "2", "1", "2" }));
    EXPECT_EQ(l.mid(19, 4), (QStringList { "1 1", "4 17", "0", "2" }));
    EXPECT_EQ(t->Return_As_String(), QString::fromUtf8(bytes));

    // The undo record: the negative index and the opacity as integers, the pattern as text; the
    // hex text comes with the common part.
    auto state = std::make_shared<Undo_Data>();
    t->WriteUndo(state);
    // The undo values keep the index -1 itself, where the file record has the palette colour 30.
    EXPECT_EQ(std::vector<int64_t>(state->UD_TabInteger.begin(), state->UD_TabInteger.begin() + 4),
        (std::vector<int64_t> { 10, -1, 40, 3 }));
    // Two doubles for width and scale, then an x and a y for each of the four points.
    EXPECT_EQ(state->UD_TabDouble.Count(), 2 + 8);
    EXPECT_TRUE(state->UD_TabBoolean(0));
    EXPECT_FALSE(state->UD_TabString(0).isEmpty());
    // IndexOf gives -1 for a missing text, and entry 0 is the dash pattern, so the colour must be
    // found at 1 or later.
    EXPECT_GE(state->UD_TabString.IndexOf(QStringLiteral("&h00FF8800")), 1);
}

TEST_F(TextureRecord, ADamagedAreaFailsTheSaveAndGivesNoText)
{
    auto t = zoneTexture({ 0, 10 }, { 0, 0 });
    t->Taby.ResizeTo(0);
    // The save lets the exception through, so that its caller learns of the failure, and adds no
    // tag. Return_As_String catches the same error, reports it and answers an empty text.
    EXPECT_THROW(record(*t), vk::OutOfBoundsException);
    EXPECT_EQ(t->Return_As_String(), QString());
    EXPECT_EQ(tags, (QStringList { QStringLiteral("Objet_Texture:Return_As_String") }));
}

// A shape's held area is made again from the shape's pattern: the shape's record carries no
// type-10 record.
TEST_F(TextureRecord, AShapesHeldAreaGetsNoRecord)
{
    auto r = vk::Ref<Objet_Rect>::make();
    r->Constructor(nullptr);
    r->LPointsX = vk::Array<double> { 0, 50 };
    r->LPointsY = vk::Array<double> { 0, 50 };
    r->Min_Max();
    r->Rares_Ecrits().mObj_Texture = zoneTexture({ 0, 10 }, { 0, 10 });
    const QStringList l = lines(record(*r));
    // contains compares whole lines, and the rectangle's own coordinates are 0 and 50, so they
    // cannot be mistaken for the area's 10.
    EXPECT_FALSE(l.contains(QStringLiteral("10")));
    EXPECT_EQ(l.first(), QStringLiteral("2"));
}

} // namespace
