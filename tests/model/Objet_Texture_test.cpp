#include "model/Objet_Texture.h"

#include "platform/ScriptedUi.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<double> valeurs(const vk::Array<double>& a)
{
    return std::vector<double>(a.begin(), a.end());
}

vk::Ref<Objet_Texture> area(std::vector<double> xs, std::vector<double> ys)
{
    auto t = vk::Ref<Objet_Texture>::make();
    t->Tabx = vk::Array<double>(xs.begin(), xs.end());
    t->Taby = vk::Array<double>(ys.begin(), ys.end());
    t->Min_Max();
    return t;
}

TEST(Objet_Texture, IsKindTenNamedTexture)
{
    auto t = vk::Ref<Objet_Texture>::make();
    EXPECT_EQ(t->Return_type(), 10);
    EXPECT_EQ(t->Return_Name(), QStringLiteral("Texture"));
}

TEST(Objet_Texture, MinMaxBoxesEverySegmentEndAndWritesTheCorners)
{
    // Wholly at negative coordinates: the box is still that of the ends.
    auto t = area({ -5, -1, -4, -3 }, { -3, -2, -8, -6 });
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
    auto t = area({ 0, 10 }, { 0, 5 });
    t->Deplace(3, 4);
    EXPECT_EQ(valeurs(t->Tabx), (std::vector<double> { 3, 13 }));
    EXPECT_EQ(valeurs(t->Taby), (std::vector<double> { 4, 9 }));
    EXPECT_EQ(valeurs(t->LPointsX), (std::vector<double> { 3, 13 }));
    EXPECT_EQ(valeurs(t->LPointsY), (std::vector<double> { 4, 9 }));
    EXPECT_EQ(t->Min_x, 3);
    EXPECT_EQ(t->Max_y, 9);
    EXPECT_EQ(ui->beepCount(), 0);

    t->isLocked = true;
    t->Deplace(100, 100);
    EXPECT_EQ(ui->beepCount(), 1);
    EXPECT_EQ(valeurs(t->Tabx), (std::vector<double> { 3, 13 }));
    EXPECT_EQ(t->Min_x, 3);
}

} // namespace
