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
