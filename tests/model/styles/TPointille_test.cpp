#include "model/styles/TPointille.h"

#include "model/undo/Undo_Data.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

std::vector<double> valeurs(const TPointille& p)
{
    return std::vector<double>(p.valeurs.begin(), p.valeurs.end());
}

TPointille pattern(std::initializer_list<double> values, const QString& name = QString())
{
    TPointille p;
    p.Affecte(values);
    p.Name = name;
    return p;
}

TEST(TPointille, NewPatternHoldsASingleZero)
{
    TPointille p;
    EXPECT_EQ(valeurs(p), (std::vector<double> { 0 }));
    EXPECT_EQ(p.Longueur(), 0);
    EXPECT_TRUE(p.Name.isEmpty());
    EXPECT_EQ(p.Do_PS_String(2), QStringLiteral("[] 0 setdash"));
    EXPECT_EQ(p.Do_PDF_String(), QString());
    EXPECT_EQ(p.Fichier_Texte(), QStringLiteral("Name:\t0"));
}

TEST(TPointille, AffecteKeepsWholePositivePairs)
{
    struct Case {
        std::vector<double> given;
        std::vector<double> kept;
    };
    const Case cases[] = {
        { { 5, 5, 0, 2, 3, 1 }, { 5, 5, 3, 1 } }, // a pair with a 0 is skipped
        { { 0, 5, 3, 3 }, {} }, // a first pair that is not positive empties the pattern
        { { 4 }, {} }, { {}, {} }, { { 4, 4, 6 }, { 4, 4 } }, // an odd last value is ignored
        { { 2.4, 1.6 }, { 2, 2 } }, { { 2.5, 0.5 }, { 3, 1 } }, // halves go away from zero
        { { 3, -1, 2, 2 }, {} }, { { 3, 3, 0.2, 5 }, { 3, 3, 0, 5 } }, // a length below one half becomes 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.given));
        TPointille p;
        p.Name = QStringLiteral("A");
        p.Affecte(vk::Array<double>(c.given.begin(), c.given.end()));
        EXPECT_EQ(valeurs(p), c.kept);
        EXPECT_EQ(p.Name, QStringLiteral("A"));
    }
    // More values than a pattern usually holds: some pairs not kept, an odd last value.
    TPointille many;
    many.Affecte({ 1, 2, 3, 4, 0, 5, 6, 7, 8, 9, 1.5, 2.5, 3, 0, 4, 4, 5, 5, 6, 6, 7 });
    EXPECT_EQ(valeurs(many), (std::vector<double> { 1, 2, 3, 4, 6, 7, 8, 9, 2, 3, 4, 4, 5, 5, 6, 6 }));
}

TEST(TPointille, CopiesScaleAndReuseOwnValues)
{
    TPointille p = pattern({ 4, 4, 1, 3 }, QStringLiteral("P"));
    p.Affecte(p.valeurs);
    EXPECT_EQ(valeurs(p), (std::vector<double> { 4, 4, 1, 3 }));
    // A pattern of many pairs from its own values; a holder of the values sees the new ones.
    TPointille longue = pattern({ 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 0, 1, 2.6, 2 });
    const vk::Array<double> holder = longue.valeurs;
    longue.AffecteWCoef(2, longue.valeurs);
    const std::vector<double> doubled { 2, 2, 4, 4, 6, 6, 8, 8, 10, 10, 12, 12, 14, 14, 16, 16, 6, 4 };
    EXPECT_EQ(valeurs(longue), doubled);
    EXPECT_EQ(std::vector<double>(holder.begin(), holder.end()), doubled);

    TPointille copy;
    copy.Name = QStringLiteral("Own");
    copy.Affecte_avec(p);
    EXPECT_EQ(valeurs(copy), (std::vector<double> { 4, 4, 1, 3 }));
    EXPECT_EQ(copy.Name, QStringLiteral("Own"));

    TPointille scaled;
    scaled.AffecteWCoef(2, vk::Array<double> { 1.6, 1, 0, 3 });
    EXPECT_EQ(valeurs(scaled), (std::vector<double> { 3, 2 }));
    // The tests apply to the unscaled lengths: 3 x 0.1 rounds to 0 and is still kept.
    scaled.AffecteWCoef(0.1, vk::Array<double> { 20, 3 });
    EXPECT_EQ(valeurs(scaled), (std::vector<double> { 2, 0 }));

    const vk::Array<double> half = p.return_Array(0.5);
    EXPECT_EQ(std::vector<double>(half.begin(), half.end()), (std::vector<double> { 2, 2, 0.5, 1.5 }));
    EXPECT_EQ(valeurs(p), (std::vector<double> { 4, 4, 1, 3 }));
}

TEST(TPointille, PostScriptAndPdfTexts)
{
    const TPointille p = pattern({ 4, 4, 1, 3 });
    EXPECT_EQ(p.Do_PS_String(2), QStringLiteral("[8 8 2 6] 0 setdash"));
    EXPECT_EQ(p.Do_PS_String(0.5), QStringLiteral("[2 2 0.5 1.5] 0 setdash"));
    EXPECT_EQ(p.Do_PDF_String(), QStringLiteral("4 4 1 3"));

    // A first pair that does not show still leaves the blank of the second.
    TPointille skipped;
    skipped.valeurs = vk::Array<double> { 0, 0, 2, 2 };
    EXPECT_EQ(skipped.Do_PS_String(1), QStringLiteral("[ 2 2] 0 setdash"));
    EXPECT_EQ(skipped.Do_PDF_String(), QStringLiteral(" 2 2"));

    TPointille empty = pattern({});
    EXPECT_EQ(empty.Do_PS_String(1), QStringLiteral("[] 0 setdash"));
    EXPECT_EQ(empty.Do_PDF_String(), QString());
}

TEST(TPointille, OneLineFormKeepsFourPairs)
{
    EXPECT_EQ(pattern({ 2, 2 }, QStringLiteral("A")).Fichier_Texte(), QStringLiteral("Name:A\t2\t2"));
    EXPECT_EQ(pattern({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }, QStringLiteral("B")).Fichier_Texte(),
        QStringLiteral("Name:B\t1\t2\t3\t4\t5\t6\t7\t8"));
    // A tab or line break in the name would split the line.
    EXPECT_EQ(
        pattern({ 2, 2 }, QStringLiteral("a\tb\nc")).Fichier_Texte(), QStringLiteral("Name:a b c\t2\t2"));
}

TEST(TPointille, AffecteStrReadsTheOneLineForm)
{
    struct Case {
        const char* text;
        std::vector<double> values;
        const char* name;
    };
    const Case cases[] = {
        { "Name:A\t2\t2", { 2, 2 }, "A" },
        { "2\t2", { 2, 2 }, "Old" }, // no name field: the name stays
        { "Name:\t3\t1", { 3, 1 }, "Old" }, // an empty name keeps the old one
        { "name:c\t3\t1", { 3, 1 }, "c" }, // the prefix in any letter case
        { "Name:\t0", {}, "Old" }, // the text of a new pattern gives an empty pattern
        { "Name:A\t4\t4\tabc\t2\t2.6\t1", { 4, 4, 3, 1 }, "A" }, // letters read 0: that pair goes
        { "Name:A", {}, "A" },
        { "", {}, "Old" },
        { "Name:A\t1\t1\t2\t2\t3\t3\t4\t4\t5\t5", { 1, 1, 2, 2, 3, 3, 4, 4 }, "A" }, // at most 8 lengths
        { "1\t1\t2\t2\t3\t3\t4\t4\t5\t5", { 1, 1, 2, 2, 3, 3, 4, 4 }, "Old" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TPointille p = pattern({ 9, 9 }, QStringLiteral("Old"));
        p.Affecte_Str(QString::fromUtf8(c.text));
        EXPECT_EQ(valeurs(p), c.values);
        EXPECT_EQ(p.Name, QString::fromUtf8(c.name));
    }
}

TEST(TPointille, LitUndoReadsValuesOnly)
{
    TPointille p = pattern({ 9, 9 }, QStringLiteral("Keep"));
    p.Lit_Undo(QStringLiteral("Name:A\t3\t1"));
    EXPECT_EQ(valeurs(p), (std::vector<double> { 3, 1 }));
    EXPECT_EQ(p.Name, QStringLiteral("Keep"));

    for (const char* damaged : { "Name:A\t0\t1", "Name:A\t3", "", "Name:A\tx\ty", "\t\t\t" }) {
        SCOPED_TRACE(damaged);
        TPointille unchanged;
        unchanged.Lit_Undo(QString::fromUtf8(damaged));
        EXPECT_EQ(valeurs(unchanged), (std::vector<double> { 0 }));
    }

    // A later pair that is not positive is skipped, an odd last value ignored.
    p.Lit_Undo(QStringLiteral("Name:\t3\t1\t0\t5\t2\t2\t7"));
    EXPECT_EQ(valeurs(p), (std::vector<double> { 3, 1, 2, 2 }));
}

TEST(TPointille, UndoRoundTripKeepsEveryPair)
{
    const auto data = std::make_shared<Undo_Data>();
    const TPointille p = pattern({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }, QStringLiteral("Five pairs"));
    p.Enregistre_Undo(data);
    ASSERT_EQ(data->UD_TabBoolean.Count(), 1);
    ASSERT_EQ(data->UD_TabString.Count(), 1);
    EXPECT_TRUE(data->Lit_Boolean());

    TPointille back;
    back.Lit_Undo(data->Lit_String());
    EXPECT_EQ(valeurs(back), valeurs(p));
    EXPECT_TRUE(back.Name.isEmpty());
}

// A pattern recorded again after any change, made through an operation or straight through its
// fields, records its new form, never the one it had at the first record.
TEST(TPointille, UndoRecordFollowsEveryChange)
{
    TPointille p = pattern({ 4, 4 }, QStringLiteral("Dots"));
    const auto recorded = [&p] {
        const auto data = std::make_shared<Undo_Data>();
        p.Enregistre_Undo(data);
        return data->UD_TabString(0);
    };
    const QString first = recorded();
    EXPECT_EQ(recorded(), first);
    const std::vector<std::pair<const char*, std::function<void()>>> changes {
        { "Affecte", [&p] { p.Affecte({ 6, 2, 1, 1 }); } },
        { "an element written", [&p] { p.valeurs(0) = 9; } },
        { "an element appended", [&p] { p.valeurs.Append(3); } },
        { "the name", [&p] { p.Name = QStringLiteral("Dashes"); } },
        { "an empty name", [&p] { p.Name = QLatin1String(""); } },
        { "a null name", [&p] { p.Name = QString(); } },
        { "Constructor", [&p] { p.Constructor(); } },
    };
    for (const auto& [what, change] : changes) {
        change();
        TPointille fresh;
        fresh.Name = p.Name;
        fresh.valeurs = p.valeurs;
        const auto data = std::make_shared<Undo_Data>();
        fresh.Enregistre_Undo(data);
        EXPECT_EQ(recorded(), data->UD_TabString(0)) << what;
    }
}

TEST(TPointille, LengthsAndGaps)
{
    const TPointille p = pattern({ 4, 4, 1, 3 });
    EXPECT_EQ(p.Longueur(), 12);
    EXPECT_TRUE(p.TropPetit(0.1)); // gaps 7 x 0.1
    EXPECT_FALSE(p.TropPetit(0.2)); // 1.4
    EXPECT_TRUE(TPointille().TropPetit(100));
    EXPECT_TRUE(pattern({}).TropPetit(100));
}

TEST(TPointille, FinDansPleinFindsDashesAndGaps)
{
    const TPointille p = pattern({ 4, 4, 1, 3 });
    const struct {
        double distance;
        bool onDash;
    } cases[] = {
        { 13, true },
        { 5, false },
        { 8.5, true },
        { 9.5, false },
        { 4, false },
        { 0, true },
        { -1, false },
        { 8, true },
        { 12, true },
        { -11.5, true },
        { 1e9, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(p.Fin_Dans_Plein(c.distance), c.onDash);
    }
    EXPECT_FALSE(pattern({}).Fin_Dans_Plein(3));
    // A new pattern has no gap: every point lies on the line.
    EXPECT_TRUE(TPointille().Fin_Dans_Plein(3));
}

} // namespace
