// Texts of numbers, unit names and scaled RTF font sizes.

#include "common/Module1_NumberTexts.h"

#include <QLocale>

#include <cmath>

#include <gtest/gtest.h>

namespace {

class NumberTexts : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(NumberTexts, RtoaWritesTheDecimalsAsked)
{
    const struct {
        double value;
        int64_t decimals;
        bool optional;
        const char* text;
    } cases[] = {
        { 12.5, 2, false, "12.50" },
        { 12.5, 2, true, "12.5" },
        { 12, 2, true, "12" },
        { -3.14159, 3, false, "-3.142" },
        { 2.6, 0, false, "3" },
        { 7, 3, true, "7" },
        { 7, 3, false, "7.000" },
        { 0.5, 1, false, "0.5" },
        { -0.004, 2, false, "0.00" },
        { 0, 4, true, "0" },
        { -120, 0, true, "-120" },
        { 1234567.25, 1, false, "1234567.3" },
        // No digit beyond the 15 a double holds: the decimals asked are written as zeros.
        { 15000000000.000002, 6, false, "15000000000.000000" },
        { 50.00000000000001, 14, true, "50" },
        // Values that are not finite show no text.
        { INFINITY, 2, true, "" },
        { -INFINITY, 2, false, "" },
        { std::nan(""), 3, true, "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Module1::rtoa(c.value, c.decimals, c.optional), QString::fromLatin1(c.text))
            << c.value << " " << c.decimals << " " << c.optional;
}

// A count of decimals no double can fill, as a damaged file gives it, writes every digit the value
// holds, the smallest double's too, and then no more than its places: at once, not billions of
// zeros.
TEST_F(NumberTexts, RtoaWritesNoPlaceBeyondTheLastADoubleCanHold)
{
    constexpr int64_t billions = 2'000'000'000;
    EXPECT_EQ(Module1::rtoa(1.5, billions, true), QStringLiteral("1.5"));
    const QString fixed = Module1::rtoa(-1.5, billions, false);
    EXPECT_EQ(fixed.size(), 3 + 338);
    EXPECT_TRUE(fixed.startsWith(QStringLiteral("-1.5000"))) << fixed.left(20).toStdString();
    const double smallest = 4.9406564584124654e-324;
    const QString tiny = Module1::rtoa(smallest, billions, true);
    EXPECT_EQ(Module1::rtoa(smallest, 400, true), tiny);
    EXPECT_EQ(tiny, QStringLiteral("0.") + QString(323, QLatin1Char('0')) + QStringLiteral("5"));
}

TEST_F(NumberTexts, RtoaUsesTheLocalesDecimalMark)
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(Module1::rtoa(0.5, 1, false), QStringLiteral("0,5"));
    EXPECT_EQ(Module1::rtoa(12, 2, true), QStringLiteral("12"));
    EXPECT_EQ(Module1::rtoa(12345.678, 2, true), QStringLiteral("12345,68"));
}

TEST_F(NumberTexts, UnitNamesByCode)
{
    const struct {
        double unit;
        const char* shortName;
        const char* editTitle;
    } cases[] = {
        { -1, "pixel", "Edit in pixel" },
        { -2, "foot", "Edit in foot" },
        { -3, "inch", "Edit in inch" },
        { -4, "", "Edit in foot" },
        { -5, "", "Edit in inch" },
        { 0.001, "km", "Edit in km" },
        { 1, "m", "Edit in m" },
        { 100, "cm", "Edit in cm" },
        { 1000, "mm", "Edit in mm" },
        { 2, "", "Edit" },
        { 0, "", "Edit" },
        { 1000.0000001, "", "Edit" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Module1::Str_Unite(c.unit), QString::fromLatin1(c.shortName)) << c.unit;
        EXPECT_EQ(Module1::Str_Edit_Unite(c.unit), QString::fromLatin1(c.editTitle)) << c.unit;
    }
    EXPECT_EQ(Module1::Str_Unite_Angle(1), QStringLiteral("radians"));
    EXPECT_EQ(Module1::Str_Unite_Angle(2), QStringLiteral("degrees"));
    EXPECT_EQ(Module1::Str_Unite_Angle(3), QStringLiteral("grades"));
    EXPECT_EQ(Module1::Str_Unite_Angle(0), QString());
    EXPECT_EQ(Module1::Str_Unite_Angle(4), QString());
}

TEST_F(NumberTexts, EchelleRtfScalesEverySizeWordAndNothingElse)
{
    const struct {
        const char* rtf;
        double factor;
        const char* expected;
    } cases[] = {
        { "{\\rtf1\\fs24 ab\\par\\fs20\\b c}", 2, "{\\rtf1\\fs48 ab\\par\\fs40\\b c}" },
        { "\\fs24 x", 0.75, "\\fs18 x" },
        { "{\\rtf1 plain text}", 3, "{\\rtf1 plain text}" },
        // Fractional sizes, as our writer writes them, stay fractional.
        { "\\fs25\\b x", 1.5, "\\fs37.5\\b x" },
        { "\\fs7.5 c", 2, "\\fs15 c" },
        // A size ends where its number ends: a brace or the end of the text after it stays.
        { "{\\fs24}{\\fs10", 2, "{\\fs48}{\\fs20" },
        // Text after an escaped backslash is no control word; the sizes after it still scale.
        { "a\\\\fs24 b\\fs10 c", 2, "a\\\\fs24 b\\fs20 c" },
        { "a\\\\\\fs24 b", 2, "a\\\\\\fs48 b" },
        // Other words, and \fs without a number, stay as they are.
        { "\\afs24\\fsx\\fs c", 2, "\\afs24\\fsx\\fs c" },
        { "\\fs.5 c", 2, "\\fs.5 c" },
        { "\\fs24 c", INFINITY, "\\fs24 c" },
        // A point and a digit after the size stay text: a blank ends the new size.
        { "\\fs7.5.5 c", 2, "\\fs15 .5 c" },
        { "\\fs7 .5", 2, "\\fs14 .5" },
        // Binary data is copied whole, a \fs inside it included.
        { "{\\bin4 \\fs2}\\fs10 c", 2, "{\\bin4 \\fs2}\\fs20 c" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Module1::Echelle_RTF(QString::fromLatin1(c.rtf), c.factor), QString::fromLatin1(c.expected))
            << c.rtf;
}

} // namespace
