/*
 * Checks a pattern stored as segment ends, two consecutive entries of Tabx and Taby per segment,
 * with LPointsX and LPointsY reduced to the two corners of their bounding box. A move has to shift
 * ends, corners and box together, or be refused as a whole when the object is locked. Copying
 * through Constructor takes the common part from a source of either kind tested, but the segments
 * only from another texture, and into separate storage.
 */
#include "model/Objet_Texture.h"

#include "model/ModelTestSupport.h"
#include "model/Objet_Dessin_Clone.h"
#include "platform/ScriptedUi.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using modeltest::valeurs;
using modeltest::zoneTexture;

TEST(Objet_Texture, IsKindTenNamedTexture)
{
    auto t = vk::Ref<Objet_Texture>::make();
    EXPECT_EQ(t->Return_type(), 10);
    EXPECT_EQ(t->Return_Name(), QStringLiteral("Texture"));
}

TEST(Objet_Texture, MinMaxBoxesEverySegmentEndAndWritesTheCorners)
{
    // Wholly at negative coordinates: the box is still that of the ends.
    auto t = zoneTexture({ -5, -1, -4, -3 }, { -3, -2, -8, -6 });
    // The extremes must start from a real end: a maximum started at 0 would give 0 here instead of
    // -1 and -2.
    EXPECT_EQ(t->Min_x, -5);
    EXPECT_EQ(t->Max_x, -1);
    EXPECT_EQ(t->Min_y, -8);
    EXPECT_EQ(t->Max_y, -2);
    EXPECT_EQ(valeurs(t->LPointsX), (std::vector<double> { -5, -1 }));
    EXPECT_EQ(valeurs(t->LPointsY), (std::vector<double> { -8, -2 }));
}

TEST(Objet_Texture, DeplaceShiftsSegmentsCornersAndBoxUnlessLocked)
{
    vk::ScopedUi ui;
    auto t = zoneTexture({ 0, 10 }, { 0, 5 });
    t->Deplace(3, 4);
    EXPECT_EQ(valeurs(t->Tabx), (std::vector<double> { 3, 13 }));
    EXPECT_EQ(valeurs(t->Taby), (std::vector<double> { 4, 9 }));
    EXPECT_EQ(valeurs(t->LPointsX), (std::vector<double> { 3, 13 }));
    EXPECT_EQ(valeurs(t->LPointsY), (std::vector<double> { 4, 9 }));
    EXPECT_EQ(t->Min_x, 3);
    EXPECT_EQ(t->Max_y, 9);
    EXPECT_EQ(ui->beepCount(), 0);

    // No beep was counted for the accepted move, so the single beep below belongs to the refusal.
    t->isLocked = true;
    t->Deplace(100, 100);
    EXPECT_EQ(ui->beepCount(), 1);
    EXPECT_EQ(valeurs(t->Tabx), (std::vector<double> { 3, 13 }));
    EXPECT_EQ(t->Min_x, 3);
}

using TextureAreaCopy = modeltest::ObjetTest;

TEST_F(TextureAreaCopy, HoldsTheSegmentsInArraysOfItsOwn)
{
    auto source = zoneTexture({ 0, 10, 5, 5 }, { 0, 0, -2, 8 });
    source->CLine = 3;
    source->isLocked = true;
    auto copy = zoneTexture({ 1, 2 }, { 3, 4 });
    const vk::Array<double> before = copy->Tabx; // another holder of the copy's old segments

    copy->Constructor(source);

    EXPECT_EQ(valeurs(copy->Tabx), (std::vector<double> { 0, 10, 5, 5 }));
    EXPECT_EQ(valeurs(copy->Taby), (std::vector<double> { 0, 0, -2, 8 }));
    EXPECT_FALSE(copy->Tabx.sharesStorageWith(source->Tabx));
    EXPECT_FALSE(copy->Taby.sharesStorageWith(source->Taby));
    // The old segments survive because the copy receives new arrays; writing into the shared ones
    // would change this holder too.
    EXPECT_EQ(valeurs(before), (std::vector<double> { 1, 2 }));
    EXPECT_EQ(copy->CLine, 3) << "the common part comes first";
    // The lock is not copied, which lets the Deplace below really move the copy and so test that
    // the source stays put.
    EXPECT_FALSE(copy->isLocked);
    copy->Deplace(1, 1);
    EXPECT_EQ(valeurs(source->Tabx), (std::vector<double> { 0, 10, 5, 5 }));

    // The copy by kind, which the clipboard and duplication use, boxes the copied segments.
    const auto byKind = vk::cast<Objet_Texture>(Module1::Copie_Objet(source));
    EXPECT_EQ(valeurs(byKind->Taby), (std::vector<double> { 0, 0, -2, 8 }));
    // The third end gives -2 and the second gives 10, so the box follows the source's segments.
    EXPECT_EQ(byKind->Min_y, -2);
    EXPECT_EQ(byKind->Max_x, 10);
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

TEST_F(TextureAreaCopy, FromAnotherKindTakesTheCommonPartAndLeavesTheSegments)
{
    auto source = modeltest::objetEssai(Code_Objet::Line);
    source->CLine = 5;
    source->Num_Layer = 2;
    auto copy = zoneTexture({ 1, 2 }, { 3, 4 });

    copy->Constructor(source);

    EXPECT_EQ(copy->CLine, 5);
    EXPECT_EQ(copy->Num_Layer, 2);
    EXPECT_EQ(valeurs(copy->Tabx), (std::vector<double> { 1, 2 }));
    EXPECT_EQ(valeurs(copy->Taby), (std::vector<double> { 3, 4 }));
}

} // namespace
