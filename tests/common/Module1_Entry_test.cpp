// Evaluation of what the user types into number fields.

#include "common/Module1_Entry.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "platform/ui/ScriptedUi.h"
#include "support/TestDrawing.h"
#include "support/TypedNumbers.h"

#include <QLocale>

#include <cmath>

#include <gtest/gtest.h>

namespace {

class Entry : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(Entry, CalculEvaluatesExpressions)
{
    const struct {
        const char* expression;
        double value;
    } cases[] = {
        { "", 0 },
        { "abc", 0 },
        { "2+3*4", 14 },
        { "10-2-3", 5 },
        { "-5*3", -15 },
        { "2*(3+4)", 14 },
        { "((2+3)*4)", 20 },
        { "=-(12)", -12 },
        { "12 mm", 12 },
        { "5-(2-4)", 7 },
        { "2*(1-4)+5", -1 },
        { "2*-3", -6 },
        { "(1/3)*3", 0.99999999 },
        { "1/3*3", 1 },
        { "8/2/2", 2 },
        { "8/2*2", 8 },
        { "2+3)*4", 12 },
        { "5+", 5 },
        { "5*", 0 },
        { "5---3", 2 },
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Module1::Calcul(QString::fromUtf8(c.expression)), c.value) << c.expression;

    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_DOUBLE_EQ(Module1::Calcul(QStringLiteral("1,5*2")), 3);
}

TEST_F(Entry, AjouteMoinsNegatesKeepingTheKindOfEntry)
{
    const struct {
        const char* entry;
        const char* result;
    } cases[] = {
        { "12", "=-(12)" },
        { "+5", "-(+5)" },
        { "=3+4", "=-(3+4)" },
        { " 7", " -(7)" },
        { "*2", "*2" },
        { "-3", "-(-3)" },
        { "/4", "/4" },
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Module1::Ajoute_Moins(QString::fromUtf8(c.entry)), QString::fromUtf8(c.result)) << c.entry;
}

TEST_F(Entry, EvalueStrReadsAbsoluteAndRelativeEntries)
{
    const struct {
        double current;
        const char* entry;
        double scale, origin;
        int64_t unit;
        double result;
    } cases[] = {
        { 25, "", 1, 0, 1000, 0 },
        { 25, "12.5", 1, 0, 1000, 12.5 },
        { 25, "(2+3)*4", 1, 0, 1000, 20 },
        { 25, "+10", 1, 0, 1000, 35 },
        { 25, "-5", 1, 0, 1000, 20 },
        { 25, "*2", 1, 0, 1000, 50 },
        { 25, "/4", 1, 0, 1000, 6.25 },
        { 25, " +10", 1, 0, 1000, 10 },
        { 25, "12", 1, 100, 1000, 112 },
        { 25, "+12", 1, 100, 1000, 37 },
        { 25, "10", 2, 0, 1000, 20 },
        { 20, "+1", 2, 0, 1000, 22 },
        // Feet and inches.
        { 0, "5'", 1, 0, -4, 5 },
        { 0, "5'3\"", 1, 0, -4, 5.25 },
        { 0, "5'3 1/2\"", 1, 0, -4, 5 + 3.5 / 12 },
        { 0, "2'+5'3\"", 1, 0, -4, 7.25 },
        { 0, "(5'3\")*2", 1, 0, -4, 10.5 },
        { 0, "5'3\"*2", 1, 0, -4, 10.5 },
        { 0, "6", 1, 0, -4, 6 },
        { 0, "5'", 1, 0, -5, 60 },
        { 0, "3 1/2\"", 1, 0, -5, 3.5 },
        { 0, "1'6\"", 1, 0, -5, 18 },
        // The token starts at the digits just before the foot mark, whatever precedes them.
        { 0, "12+5'3\"", 1, 0, -4, 17.25 },
        // Without a foot mark it starts after one leading character that is not a digit...
        { 24, "+3\"", 1, 0, -4, 24.25 },
        // ... so a sum before an inch mark reads as the inches of its first number.
        { 0, "2+3\"", 1, 0, -4, 2.0 / 12 },
        // An inch mark before the next foot mark ends a token of its own.
        { 0, "3\"+2'", 1, 0, -4, 2.25 },
        // The inch part's number carries its sign: the architects' 10'-3" is 10 feet less 3
        // inches, not a separator.
        { 0, "10'-3\"", 1, 0, -4, 9.75 },
        // Other units drop the marks with every character outside the expression.
        { 0, "5'3\"", 1, 0, -3, 53 },
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Module1::Evalue_Str(c.current, QString::fromUtf8(c.entry), c.scale, 1, c.origin, c.unit),
            c.result, 1e-7)
            << c.entry;
}

// An entry's numbers read the same whatever the digits after their mark: the locale's decimal
// mark or the point, never a group separator. An entry that holds a number that is none (or no
// one number) gives no value, beeps and leaves the present value as it is.
TEST_F(Entry, AnEntrysNumbersReadWithTheLocalesMarkOrThePointNeverAGroupSeparator)
{
    vk::ScopedUi ui;
    const double none = NAN;
    const vktest::TypedNumber more[] = {
        { "2*1.250", 2.5, 2.5 },
        { "(1,5+1)*2", none, 5 },
        // Relative to the present value, 1.5, which reaches the expression in the locale's notation.
        { "+1.250", 2.75, 2.75 },
        { "*2,5", none, 3.75 },
        { "1/0", none, none },
    };
    const double current = 1.5;
    for (const vktest::TypedNumbers rows :
        { vktest::TypedNumbers(vktest::kTypedNumbers), vktest::TypedNumbers(more) }) {
        for (const vktest::TypedNumber& c : rows) {
            for (const QLocale& locale : { vktest::EnglishNotation(), vktest::GermanNotation() }) {
                SCOPED_TRACE(locale.name().toStdString() + " " + c.text);
                QLocale::setDefault(locale);
                const QString entry = QString::fromUtf8(c.text);
                const double value = vktest::ValueIn(c, locale);
                const int64_t beeps = ui->beepCount();
                EXPECT_EQ(Module1::GivesOneValue(entry, 1000), !std::isnan(value));
                EXPECT_DOUBLE_EQ(
                    Module1::Evalue_Str(current, entry, 1, 1, 0, 1000), std::isnan(value) ? current : value);
                EXPECT_EQ(ui->beepCount() - beeps, std::isnan(value) ? 2 : 0) << "one beep each";
            }
        }
    }
}

TEST_F(Entry, FeetAndInchEntriesTravelAsEightDecimalText)
{
    // 5' 3 1/2" is 5.291666... feet; the entry comes back as its eight-decimal text reads.
    EXPECT_EQ(Module1::Evalue_Str(0, QStringLiteral("5'3 1/2\""), 1, 1, 0, -4), 5.29166667);
    EXPECT_EQ(Module1::Evalue_Str(0, QStringLiteral("1/3\""), 1, 1, 0, -5), 0.33333333);
}

TEST_F(Entry, RejectedFeetAndInchTokensBeepAndCountZero)
{
    vk::ScopedUi ui;
    EXPECT_EQ(Module1::FractionalToDecimalFeet(QStringLiteral("5'3'")), 0);
    EXPECT_EQ(Module1::Evalue_Str(0, QStringLiteral("5'1/2/3\""), 1, 1, 0, -4), 0);
    EXPECT_EQ(ui->beepCount(), 2);
    EXPECT_NEAR(Module1::FractionalToDecimalFeet(QStringLiteral("-1/2\"")), -0.5 / 12, 1e-12);
}

TEST_F(Entry, LitValeurReadsAnglesOfTheFrontDrawing)
{
    const vktest::DrawingGlobals drawingGlobals;
    Module1::Dessin_Courant = vktest::newDrawing();
    EXPECT_DOUBLE_EQ(Module1::Lit_Valeur(90, QStringLiteral("+10")), 100);
    EXPECT_DOUBLE_EQ(Module1::Lit_Valeur(90, QStringLiteral("45")), 45);
    Module1::Dessin_Courant->w_Data_Prefs->unite_Angle = 1;
    // 90 degrees reach the expression as the eight-decimal text of pi / 2.
    EXPECT_DOUBLE_EQ(Module1::Lit_Valeur(90, QStringLiteral("+0.1")), 180 * 1.67079633 / 3.141592653589793);
    Module1::Dessin_Courant->w_Data_Prefs->unite_Angle = 3;
    EXPECT_DOUBLE_EQ(Module1::Lit_Valeur(90, QStringLiteral("100")), 90);
    EXPECT_DOUBLE_EQ(Module1::Lit_Valeur(90, QStringLiteral("*2")), 180);
    Module1::Dessin_Courant = nullptr;
    EXPECT_THROW(Module1::Lit_Valeur(90, QStringLiteral("45")), vk::NilObjectException);
}

} // namespace
