/*
 * Checks how a dash pattern filters the values given to it: Affecte takes them in pairs, rounds
 * them to whole numbers and keeps the positive pairs, and Longueur adds up what is held.
 */
#include "model/TPointille.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<double> valeurs(const TPointille& p)
{
    return std::vector<double>(p.valeurs.begin(), p.valeurs.end());
}

TEST(TPointille, NewPatternHoldsASingleZero)
{
    TPointille p;
    EXPECT_EQ(valeurs(p), (std::vector<double> { 0 }));
    EXPECT_EQ(p.Longueur(), 0);
    EXPECT_TRUE(p.Name.isEmpty());
}

TEST(TPointille, AffecteKeepsWholePositivePairs)
{
    struct Case {
        std::vector<double> given;
        std::vector<double> kept;
    };
    // The first pair decides: 0, 5 discards the valid 3, 3 after it, while 5, 5 survives a later
    // 0, 2.
    const Case cases[] = {
        { { 5, 5, 0, 2, 3, 1 }, { 5, 5, 3, 1 } }, // a pair with a 0 is skipped
        { { 0, 5, 3, 3 }, {} }, // a first pair that is not positive empties the pattern
        { { 4 }, {} },
        { {}, {} },
        { { 4, 4, 6 }, { 4, 4 } }, // an odd last value is ignored
        { { 2.4, 1.6 }, { 2, 2 } },
        { { 3, -1, 2, 2 }, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.given));
        TPointille p;
        p.Name = QStringLiteral("A");
        p.Affecte(vk::Array<double>(c.given.begin(), c.given.end()));
        EXPECT_EQ(valeurs(p), c.kept);
        EXPECT_EQ(p.Name, QStringLiteral("A"));
    }
}

TEST(TPointille, AffecteWithItsOwnValuesKeepsThem)
{
    TPointille p;
    p.Affecte(vk::Array<double> { 4, 4, 1, 3 });
    // The argument is the pattern's own array, so clearing it before reading would lose the
    // values; their sum stays 4 + 4 + 1 + 3 = 12.
    p.Affecte(p.valeurs);
    EXPECT_EQ(valeurs(p), (std::vector<double> { 4, 4, 1, 3 }));
    EXPECT_EQ(p.Longueur(), 12);
}

} // namespace
