/*
 * Checks the hatch record, two line families of one angle and two spacings each: how the forms of
 * Affecte fill them, the tab-separated text, and the test for an empty hatch.
 */
#include "model/styles/THachure.h"

#include <gtest/gtest.h>

#include <array>

namespace {

std::array<double, 6> valeurs(const THachure& h)
{
    return { h.Angle1, h.Space1, h.Space2, h.Angle2, h.Space3, h.Space4 };
}

TEST(THachure, AffecteSetsBothFamilies)
{
    THachure h;
    EXPECT_EQ(valeurs(h), (std::array<double, 6> { 0, 0, 0, 0, 0, 0 }));

    h.Affecte(0, 10, 4, true);
    // With true, the second family repeats the spacings at the first angle plus 90; with false,
    // its three values return to 0, clearing what an earlier call left.
    EXPECT_EQ(valeurs(h), (std::array<double, 6> { 0, 10, 4, 90, 10, 4 }));
    h.Affecte(135, 10, 0, true); // the quarter turn is added without reduction
    EXPECT_EQ(h.Angle2, 225);
    h.Affecte(30, 5, 1, false);
    EXPECT_EQ(valeurs(h), (std::array<double, 6> { 30, 5, 1, 0, 0, 0 }));
    h.Affecte(-10, 2.5, -1, 720, 0, 3);
    EXPECT_EQ(valeurs(h), (std::array<double, 6> { -10, 2.5, -1, 720, 0, 3 }));
}

TEST(THachure, RecordHoldsSixValues)
{
    THachure h;
    EXPECT_EQ(h.Fichier_Texte(), QStringLiteral("0\t0\t0\t0\t0\t0"));
    h.Affecte(45, 15, 2, true);
    EXPECT_EQ(h.Fichier_Texte(), QStringLiteral("45\t15\t2\t135\t15\t2"));
    h.Affecte(22.5, 0.1, 1e-7, -90, 3, 0);
    EXPECT_EQ(h.Fichier_Texte(), QStringLiteral("22.5\t0.1\t1e-07\t-90\t3\t0"));
}

TEST(THachure, OnlySixZerosAreEmpty)
{
    THachure h;
    EXPECT_TRUE(h.Est_Vide());
    h.Affecte(-45, 30, 15, false); // adds up to 0, yet a hatch
    EXPECT_FALSE(h.Est_Vide());
    // Even 1e-300 counts as a value: the test is against exact zero, without tolerance.
    h.Affecte(0, 0, 0, 0, 0, 1e-300);
    EXPECT_FALSE(h.Est_Vide());
}

} // namespace
