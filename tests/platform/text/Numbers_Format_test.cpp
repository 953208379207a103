#include "platform/text/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using vk::Format;

namespace {

const QLocale german(QLocale::German, QLocale::Germany);

} // namespace

TEST(NumberFormat, Patterns)
{
    struct Case {
        double value;
        const char* pattern;
        const char* c;
        const char* german;
    };
    const Case cases[] = {
        // The evaluator's and the number displays' patterns.
        { 1.0 / 3, "-#.########", "0.33333333", "0,33333333" },
        { -2.5, "-#.########", "-2.5", "-2,5" },
        { 5, "-#.########", "5.", "5," }, // the decimal mark stays, as the framework keeps it
        { 0, "-#.########", "0.", "0," },
        { -1e-9, "-#.########", "0.", "0," }, // rounds to zero: no minus sign
        { 123456.123456789, "-#.########", "123456.12345679", "123456,12345679" },
        { 0.999999999, "-#.########", "1.", "1," },
        { 12.5, "-#.00", "12.50", "12,50" },
        { 12.5, "-#.##", "12.5", "12,5" },
        { -3.14159, "-#.000", "-3.142", "-3,142" },
        { 0.5, "-#.0", "0.5", "0,5" },
        { -0.004, "-#.00", "0.00", "0,00" },
        { 2.6, "-#", "3", "3" },
        { 7, "-#.###", "7.", "7," },
        // Rounding half away from zero on the decimal text the user reads.
        { 2.5, "#", "3", "3" },
        { -2.5, "#", "-3", "-3" },
        { 0.125, "0.00", "0.13", "0,13" },
        { 2.675, "0.00", "2.68", "2,68" },
        { 1.005, "0.00", "1.01", "1,01" },
        { 9.995, "0.00", "10.00", "10,00" },
        { 0.4, "#", "0", "0" },
        // Required digits, grouping, signs, per cent, literals.
        { 7, "000", "007", "007" },
        { 1234567.891, "#,##0.00", "1,234,567.89", "1.234.567,89" },
        { -1234.5, "#,##0.0", "-1,234.5", "-1.234,5" },
        { 123, "#,##0", "123", "123" },
        { 0.5, ".00", ".50", ",50" },
        { 12.5, ".00", "12.50", "12,50" },
        { 5, "+#", "+5", "+5" },
        { -5, "+#", "-5", "-5" },
        { -5, "#-", "5-", "5-" },
        { 0.256, "0%", "26%", "26%" },
        { 2.5, "\"L = \"0.0\" mm\"", "L = 2.5 mm", "L = 2,5 mm" },
        { 2.5, "0.0\\m", "2.5m", "2,5m" },
        { 5, "#\\#", "5#", "5#" },
        // Scientific notation.
        { 12345, "0.00E+00", "1.23E+04", "1,23E+04" },
        { 0.00012, "0.0e-0", "1.2e-4", "1,2e-4" },
        { 99999, "0.0E+0", "1.0E+5", "1,0E+5" },
        { 0, "0.00E+00", "0.00E+00", "0,00E+00" },
        { -12345, "0.00E+00", "-1.23E+04", "-1,23E+04" },
        // Sections: positive;negative;zero.
        { -5, "#;(#)", "(5)", "(5)" },
        { 5, "#;(#)", "5", "5" },
        { -5, "#.0;-#.0", "-5.0", "-5,0" },
        { 0, "#;(#);\"zero\"", "zero", "zero" },
        { -0.001, "#;(#);\"zero\"", "zero", "zero" },
        // Not finite values and the empty pattern.
        { std::numeric_limits<double>::infinity(), "-#.##", "INF", "INF" },
        { std::nan(""), "-#.##", "NaN", "NaN" },
        { 2.5, "", "2.5", "2.5" },
        { 1e307, "0.0E+0%", "1.8E+308%", "1,8E+308%" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 with %2").arg(c.value).arg(QString::fromUtf8(c.pattern)).toStdString());
        EXPECT_EQ(Format(c.value, QString::fromUtf8(c.pattern), QLocale::c()), QString::fromUtf8(c.c));
        EXPECT_EQ(Format(c.value, QString::fromUtf8(c.pattern), german), QString::fromUtf8(c.german));
    }
}

// The expression evaluator writes every value with "-#.########" and reads it back with the
// locale-aware reading: the two must be each other's inverse at eight decimals.
TEST(NumberFormat, EvaluatorPatternReadsBackWithCDbl)
{
    const double values[] = { 0, 1, -1, 0.5, 1.0 / 3, -2.0 / 3, 28.346456692913385, 1e-9, 123456789.987654321,
        0.00000001, -0.000000016, 1e12 + 0.25 };
    for (const QLocale& locale : { QLocale::c(), german }) {
        for (double x : values) {
            const QString text = Format(x, "-#.########", locale);
            SCOPED_TRACE(text.toStdString());
            const double rounded = std::round(x * 1e8) / 1e8;
            EXPECT_NEAR(vk::CDbl(text, locale), rounded, std::abs(rounded) * 1e-15);
            EXPECT_EQ(Format(vk::CDbl(text, locale), "-#.########", locale), text);
        }
    }
}

// The number a person sees: the values that computed lengths and scales carry, in the notations
// of the locales the program meets (a point, a comma, a point with an apostrophe as group
// separator). Each text reads back as the value at 15 significant digits.
TEST(NumberFormat, DisplayStrShowsNoFloatNoise)
{
    struct Case {
        double value;
        const char* point;
        const char* comma;
    };
    const Case cases[] = {
        { 50.00000000000001, "50", "50" },
        { 5000.000000000001, "5000", "5000" },
        { 0.1 + 0.2, "0.3", "0,3" },
        { 3 * 1.1, "3.3", "3,3" },
        { -2.5, "-2.5", "-2,5" },
        { 1.0 / 3, "0.333333333333333", "0,333333333333333" },
        { 28.346456692913385, "28.3464566929134", "28,3464566929134" },
        { 1234567.891, "1234567.891", "1234567,891" }, // never grouped
        { 123456789012345, "123456789012345", "123456789012345" },
        { 0.000123, "0.000123", "0,000123" },
        { 1e-6, "0.000001", "0,000001" },
        { 0, "0", "0" },
        { -0.0, "0", "0" },
        // Beyond the ordinary magnitudes, an exponent.
        { 999999999999999.9, "1e+15", "1e+15" },
        { 1.5e20, "1.5e+20", "1,5e+20" },
        { 1.5e-7, "1.5e-07", "1,5e-07" },
        { -1e-300, "-1e-300", "-1e-300" },
        { std::numeric_limits<double>::max(), "1.79769313486232e+308", "1,79769313486232e+308" },
        // Not finite: no text, where a window would read "NaN" or "INF".
        { std::numeric_limits<double>::infinity(), "", "" },
        { -std::numeric_limits<double>::infinity(), "", "" },
        { std::nan(""), "", "" },
    };
    const QLocale point[] = { QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::German, QLocale::Switzerland) };
    const QLocale comma[] = { german, QLocale(QLocale::French, QLocale::France) };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        const QString shown = QString::fromLatin1(c.point);
        EXPECT_EQ(vk::DisplayStr(c.value), shown);
        for (const QLocale& locale : point)
            EXPECT_EQ(vk::DisplayStr(c.value, locale), shown) << locale.name().toStdString();
        for (const QLocale& locale : comma)
            EXPECT_EQ(vk::DisplayStr(c.value, locale), QString::fromLatin1(c.comma)) << locale.name().toStdString();

        // The largest double rounds beyond the double range: ShownValue keeps it.
        if (!std::isfinite(c.value) || c.value == std::numeric_limits<double>::max()) {
            EXPECT_EQ(vk::Str(vk::ShownValue(c.value)), vk::Str(c.value));
            continue;
        }
        const double atShownDigits = std::stod(QString::number(c.value, 'g', 15).toStdString());
        EXPECT_EQ(vk::ShownValue(c.value), atShownDigits);
        EXPECT_EQ(vk::Val(shown), atShownDigits);
        for (const QLocale& locale : comma)
            EXPECT_EQ(vk::CDbl(vk::DisplayStr(c.value, locale), locale), atShownDigits)
                << locale.name().toStdString();
    }
}
