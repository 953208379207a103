/*
 * Checks the arrow head as a record of seven values: setting, copying, scaling, its text form and
 * its passage through an Undo_Data. Comparing the whole tuple from valeurs also catches a change
 * to a field that an operation should leave alone. For undo, Enregistre_Undo appends to separate
 * lists of integers, doubles and booleans, and Lit_Undo reads them back through three positions
 * that it advances for its caller. The caller reads the type first and passes it in, so both sides
 * must keep the same order.
 */
#include "model/styles/TArrow.h"

#include "model/undo/Undo_Data.h"
#include "platform/base/ErrorGuard.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace {

// The seven values, for whole comparisons.
auto valeurs(const TArrow& a)
{
    return std::make_tuple(a.Type, a.Longueur1, a.Longueur2, a.Angle, a.fl_rempli, a.Nombre, a.Delta);
}

using Valeurs = decltype(valeurs(TArrow()));

class TArrowTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The lambda holds this fixture's address, so it must not stay installed once the test is
        // over; TearDown replaces it with an empty reporter.
        vk::setErrorReporter([this](const std::exception*, const QString& tag) { tags.append(tag); });
    }
    void TearDown() override { vk::setErrorReporter({}); }
    QStringList tags;
};

TEST(TArrow, ConstructorDefaults)
{
    TArrow a;
    EXPECT_EQ(valeurs(a), (Valeurs { 0, 0.0, 0.0, 0.0, false, 1, 0.0 }));
    a.Affecte(7, 12, 0, 25.0, true, 3, 4);
    // Constructor brings a used head back to the state of a new one, where the number of copies is
    // 1, not 0.
    a.Constructor();
    EXPECT_EQ(valeurs(a), (Valeurs { 0, 0.0, 0.0, 0.0, false, 1, 0.0 }));
}

TEST(TArrow, ShortAffecteDecodesFilledKinds)
{
    // Above 10, the short form takes 10 off the type and sets the filled flag: 12 becomes 2
    // filled, 11 becomes 1 filled. 10 itself stays 10, unfilled. The one length goes to both
    // lengths, sign included.
    const struct {
        int64_t type, length;
        double angle;
        Valeurs expected;
    } cases[] = {
        { 12, 8, 25.0, { 2, 8.0, 8.0, 25.0, true, 1, 0.0 } },
        { 11, 3, 0.0, { 1, 3.0, 3.0, 0.0, true, 1, 0.0 } },
        { 10, 5, 0.0, { 10, 5.0, 5.0, 0.0, false, 1, 0.0 } },
        { 3, -6, -45.0, { 3, -6.0, -6.0, -45.0, false, 1, 0.0 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        TArrow a;
        a.Affecte(7, 1, 2, 3.0, false, 4, 5); // the short form resets the number and spacing
        a.Affecte(c.type, c.length, c.angle);
        EXPECT_EQ(valeurs(a), c.expected);
    }
}

TEST(TArrow, FullAffecteStoresTheTypeUnchanged)
{
    TArrow a;
    a.Affecte(12, 8, 8, 25.0, false, 1, 0);
    EXPECT_EQ(valeurs(a), (Valeurs { 12, 8.0, 8.0, 25.0, false, 1, 0.0 }));
    a.Affecte(7, 12, 0, 25.0, true, 1, 0);
    EXPECT_EQ(valeurs(a), (Valeurs { 7, 12.0, 0.0, 25.0, true, 1, 0.0 }));
}

TEST(TArrow, AffecteAvecCopiesOrResets)
{
    auto source = std::make_shared<TArrow>();
    source->Affecte(6, 3, 4, 30.0, true, 2, 5);
    // Halving gives 1.5, 2 and 2.5, so a copy that dropped fractions would fail.
    source->ScaleArrow(0.5);
    TArrow a;
    a.Affecte_avec(source);
    EXPECT_EQ(valeurs(a), valeurs(*source));

    a.Affecte(5, 1, 1, 0.0, false, 3, 0);
    // A null source resets the head to its defaults; it neither throws nor leaves the old values.
    a.Affecte_avec(nullptr);
    EXPECT_EQ(valeurs(a), (Valeurs { 0, 0.0, 0.0, 0.0, false, 1, 0.0 }));
}

TEST(TArrow, ScaleArrowScalesLengthsAndSpacingOnly)
{
    TArrow a;
    a.Affecte(2, 3, 4, 30.0, true, 3, 0);
    a.Delta = 1.5;
    a.ScaleArrow(2.0);
    EXPECT_EQ(valeurs(a), (Valeurs { 2, 6.0, 8.0, 30.0, true, 3, 3.0 }));
    a.ScaleArrow(0.5);
    EXPECT_EQ(a.Nombre, 3);
    EXPECT_EQ(a.Longueur1, 3.0);
}

TEST(TArrow, TextFormHasSevenFields)
{
    TArrow a;
    a.Affecte(6, 3, 4, 22.5, true, 2, 5);
    // The lengths 3 and 4 become 1.5 and 2 and the spacing 5 becomes 2.5; whole values are written
    // without a decimal point.
    a.ScaleArrow(0.5);
    EXPECT_EQ(a.Fichier_Texte(), QStringLiteral("6\t1.5\t2\t22.5\t1\t2\t2.5"));
    a.fl_rempli = false;
    const QString line = a.Fichier_Texte();
    EXPECT_EQ(line.count(QLatin1Char('\t')), 6);
    EXPECT_EQ(line.section(QLatin1Char('\t'), 4, 4), QStringLiteral("0"));
    EXPECT_EQ(TArrow().Fichier_Texte(), QStringLiteral("0\t0\t0\t0\t0\t1\t0"));
}

TEST(TArrow, UndoRoundTripKeepsFullPrecision)
{
    auto data = std::make_shared<Undo_Data>();
    // One value in each list makes the head start at position 1. It adds two integers (type and
    // number), four doubles and one boolean, hence the counts 3, 5 and 2.
    data->Ajoute_Integer(99); // values of earlier fields stay where they are
    data->Ajoute_Double(-1);
    data->Ajoute_Boolean(false);

    TArrow a;
    a.Affecte(2, 0, 0, 22.5, true, 2, 0);
    a.Longueur1 = 2.9;
    a.Longueur2 = -2.9;
    a.Delta = 0.5;
    a.Enregistre_Undo(data);
    EXPECT_EQ(data->UD_TabInteger.Count(), 3);
    EXPECT_EQ(data->UD_TabDouble.Count(), 5);
    EXPECT_EQ(data->UD_TabBoolean.Count(), 2);

    int64_t doubles = 1, integers = 1, booleans = 1;
    // This moves the integer position from 1 to 2, onto the number, where Lit_Undo goes on.
    EXPECT_EQ(data->Lit_Integer(integers), 2); // the holder reads the type
    TArrow back;
    back.Lit_Undo(data, 2, doubles, integers, booleans);
    EXPECT_EQ(valeurs(back), valeurs(a));
    EXPECT_EQ(doubles, 5);
    EXPECT_EQ(integers, 3);
    EXPECT_EQ(booleans, 2);
}

TEST(TArrow, LitUndoTakesTheTypeFromItsCaller)
{
    auto data = std::make_shared<Undo_Data>();
    TArrow a;
    a.Affecte(4, 6, 4, 0.0, false, 1, 0);
    a.Enregistre_Undo(data);
    // Integers start at 1 to step over the recorded type, 4; the head takes the 7 it is given.
    int64_t doubles = 0, integers = 1, booleans = 0;
    TArrow back;
    back.Lit_Undo(data, 7, doubles, integers, booleans);
    EXPECT_EQ(back.Type, 7);
    EXPECT_EQ(back.Longueur1, 6.0);
}

// Writing reports its own failure; reading lets it reach the reader of the state, which must not
// read on out of step.
TEST_F(TArrowTest, UndoWriteFailuresAreReportedAndReadFailuresReachTheCaller)
{
    TArrow a;
    a.Affecte(2, 8, 8, 25.0, false, 1, 0);
    a.Enregistre_Undo(nullptr);
    EXPECT_EQ(tags, (QStringList { "TArrow:Enregistre_Undo" }));
    int64_t doubles = 0, integers = 0, booleans = 0;
    EXPECT_THROW(a.Lit_Undo(nullptr, 5, doubles, integers, booleans), vk::NilObjectException);
    EXPECT_EQ(a.Type, 2); // nothing read from a nil state

    // A state that ends inside the head: the positions stand on the value that could not be
    // read.
    auto data = std::make_shared<Undo_Data>();
    // Doubles are read as angle, first length, second length, spacing. With only two present, the
    // third read throws: the type, angle and first length are already replaced, while the second
    // length keeps its 8.
    data->Ajoute_Double(30);
    data->Ajoute_Double(5);
    tags.clear();
    EXPECT_THROW(a.Lit_Undo(data, 6, doubles, integers, booleans), vk::OutOfBoundsException);
    EXPECT_TRUE(tags.isEmpty());
    EXPECT_EQ(a.Type, 6);
    EXPECT_EQ(a.Angle, 30.0);
    EXPECT_EQ(a.Longueur1, 5.0);
    EXPECT_EQ(a.Longueur2, 8.0);
    EXPECT_EQ(doubles, 2);
    EXPECT_EQ(integers, 0);
}

} // namespace
