#include "platform/text/Numbers.h"

#include "support/TypedNumbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>

using namespace vk;

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

QLocale germanLocale()
{
    return QLocale(QLocale::German, QLocale::Germany);
}

// Makes German the default locale for one test.
struct GermanDefaultLocale {
    QLocale saved;
    GermanDefaultLocale() { QLocale::setDefault(germanLocale()); }
    ~GermanDefaultLocale() { QLocale::setDefault(saved); }
};

} // namespace

TEST(Numbers, StrReadsBackBitForBit)
{
    const double values[] = { 0.1 + 0.2, 1e-7, 2834.6456692913384, 3.280839895013123, 1.0 / 3, -1.0 / 3,
        -2834.6456692913384, 72, -5, 123456789012345680.0, 1e300, -1.7976931348623157e308,
        std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(), 9007199254740993.0,
        0.017453292519943295, infinity, -infinity };
    for (double x : values) {
        SCOPED_TRACE(Str(x).toStdString());
        EXPECT_EQ(std::bit_cast<uint64_t>(Val(Str(x))), std::bit_cast<uint64_t>(x));
    }
    EXPECT_TRUE(std::isnan(Val(Str(std::numeric_limits<double>::quiet_NaN()))));
}

// Str writes what std::to_chars writes for every finite, nonzero double: its own road for the
// values of a drawing and the library's for the others, alike to the character. Seeded values of
// every kind a file holds - coordinates, angles, lengths with few decimals, whole numbers, tiny and
// huge values, any bit pattern, the values next to the powers of two and of ten, the bounds of its
// road - each with both signs.
TEST(Numbers, StrIsTheShortestTextOfTheLibrary)
{
    int64_t compared = 0;
    const auto same = [&compared](double x) {
        for (const double v : { x, -x }) {
            if (!std::isfinite(v) || v == 0)
                continue;
            char buffer[32];
            const std::string expected(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
            ASSERT_EQ(Str(v).toStdString(), expected) << std::bit_cast<uint64_t>(v);
            ++compared;
        }
    };
    for (int e = -1074; e <= 1023; ++e) {
        const double p = std::ldexp(1.0, e);
        for (const double v : { p, std::nextafter(p, 0.0), std::nextafter(p, infinity) })
            same(v);
    }
    for (int e = -30; e <= 30; ++e) {
        const double p = std::pow(10.0, e);
        for (const double v : { p, std::nextafter(p, 0.0), std::nextafter(p, infinity) })
            same(v);
    }
    for (int i = 1; i <= 20000; ++i) {
        for (const double v :
            { double(i), i / 10.0, i / 100.0, i / 1000.0, i * 0.1, i * 0.25, i / 3.0, i * 1e-7 })
            same(v);
    }
    // Whole numbers below 10^5 are written at once: every one, and the ones past that bound, where
    // the scientific form can be the shorter ("1e+05").
    for (int i = 20001; i <= 120000; ++i)
        same(double(i));
    for (const double bound : { 1e5, 1e6, 1e7 })
        for (const double v : { bound, std::nextafter(bound, 0.0), std::nextafter(bound, infinity) })
            same(v);
    std::mt19937_64 random(20261228);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int n = 0; n < 100000; ++n) {
        same(std::bit_cast<double>(random()));
        same(unit(random) * 4000); // coordinates
        same(unit(random) * 360); // angles
        same(std::round(unit(random) * 1e6) / 1000); // lengths with three decimals
        same(std::ldexp(unit(random) + 0.5, static_cast<int>(random() % 120) - 70)); // in and beyond the road
        same(std::ldexp(static_cast<double>(random() >> 11), -static_cast<int>(random() % 93))); // m * 2^-e
        same(static_cast<double>(random() >> (11 + random() % 50))); // whole numbers
    }
    EXPECT_GT(compared, 1500000);
}

// The whole-number form writes what std::to_chars writes: every value around the bound of its
// short road, and seeded values of every length.
TEST(Numbers, StrOfAWholeNumberIsItsDecimalDigits)
{
    const auto same = [](int64_t v) {
        char buffer[32];
        const std::string expected(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
        ASSERT_EQ(Str(v).toStdString(), expected);
    };
    for (int64_t v = -120000; v <= 120000; ++v)
        same(v);
    std::mt19937_64 random(20261229);
    for (int n = 0; n < 100000; ++n)
        same(static_cast<int64_t>(random()) >> (random() % 64));
    same(std::numeric_limits<int64_t>::min());
    same(std::numeric_limits<int64_t>::max());
}

TEST(Numbers, StrTexts)
{
    EXPECT_EQ(Str(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(Str(5.0), "5");
    EXPECT_EQ(Str(-0.0), "0");
    EXPECT_EQ(Str(-2.5), "-2.5");
    EXPECT_EQ(Str(1e-7), "1e-07");
    EXPECT_EQ(Str(1e22), "1e+22");
    EXPECT_EQ(Str(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(Str(infinity), "INF");
    EXPECT_EQ(Str(-infinity), "-INF");
    EXPECT_EQ(Str(int64_t(-42)), "-42");
    EXPECT_EQ(Str(7), "7"); // int goes to the whole-number form, not through double
    EXPECT_EQ(Str(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    GermanDefaultLocale german;
    EXPECT_EQ(Str(2.5), "2.5"); // never the locale's decimal mark
}

TEST(Numbers, ValReadsTheLeadingNumber)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        { "12abc", 12 },
        { "abc", 0 },
        { "", 0 },
        { "  \t-3.5e2x", -350 },
        { "+4", 4 },
        { ".5", 0.5 },
        { "5.", 5 },
        { "-.25", -0.25 },
        { "1.2.3", 1.2 },
        { "1e", 1 },
        { "1e+", 1 },
        { "2E-3", 0.002 },
        { "e5", 0 },
        { "-", 0 },
        { ".", 0 },
        { "- 5", 0 },
        { "1,5", 1 },
        { "10 20", 10 },
        { "007", 7 },
        { "1e400", infinity },
        { "-1e400", -infinity },
        { "1e-400", 0 },
        { "&hFF", 255 },
        { "&Hff", 255 },
        { "&h00FF8000", 0xFF8000 },
        { "&hFFFFFFFF", 4294967295.0 },
        { "&hFFFFFFFFFFFFFFFF", -1 },
        { "&h", 0 },
        { "&hG", 0 },
        { "&o17", 15 },
        { "&b101", 5 },
        { "&c000000", 0 },
        { "&c00FF00", 0x00FF00 },
        { "&cFF000080", 0x80FF0000 }, // RRGGBBAA to AARRGGBB
        { "INF", infinity },
        { "-inf", -infinity },
        { "Info", 0 },
        { "NaNo", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Val(c.text), c.value);
        EXPECT_EQ(ValUtf8(c.text), c.value) << "read from the bytes of a file's line";
    }
    // Beyond the double range through long digit strings, not only through the exponent.
    EXPECT_EQ(Val("0." + QString(400, u'0') + "1e5"), 0);
    EXPECT_EQ(Val("-1" + QString(400, u'0') + "e-50"), -infinity);
    EXPECT_EQ(Val("1" + QString(400, u'0') + "e-395"), 1e5);
    EXPECT_TRUE(std::isnan(Val("nan")));
    EXPECT_TRUE(std::isnan(Val(" NaN 3")));
    GermanDefaultLocale german;
    EXPECT_EQ(Val("2.5"), 2.5); // never the locale's decimal mark
}

// A line's bytes read as the decoded line: the same value to the bit, also where letters and
// blanks beyond ASCII follow or precede the number.
TEST(Numbers, ValOfALinesBytesIsValOfItsText)
{
    const QString texts[] = { "-0", "0", "-0.0e5", "1e+22", "2834.6456692913384", "-1e-07", "12é", "NaNé",
        u"NaN\u20AC"_qs, u"\u00A012"_qs, u"INF\u00A0"_qs, "  7", "+.5", "-&h10", "1" + QString(400, u'0'),
        "0." + QString(400, u'0') + "1e5", "9" + QString(30, u'9') + "e-320" };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const double expected = Val(text);
        const double read = ValUtf8(text.toUtf8());
        EXPECT_TRUE(std::bit_cast<uint64_t>(read) == std::bit_cast<uint64_t>(expected)
            || (std::isnan(read) && std::isnan(expected)))
            << read << " " << expected;
    }
    // What a writer appends is Str's text.
    for (const double x :
        { 0.1 + 0.2, -0.0, 1e22, -1e-7, infinity, std::numeric_limits<double>::quiet_NaN() }) {
        QByteArray bytes("x");
        AppendStr(bytes, x);
        EXPECT_EQ(bytes, "x" + Str(x).toLatin1());
    }
}

// The leading number of a line's bytes is from_chars' to the bit and takes the bytes it takes,
// whether it is read digit by digit or not: numbers of every length around the 16 digits a
// double holds exactly and the 19 a whole number of 64 bits holds, decimals at every place,
// signs, what may follow, texts that lie halfway between two doubles or next to that, and the
// coordinates a file holds. A line that holds that number and nothing else is a number line
// of the same value.
TEST(Numbers, LeadingDecimalIsFromCharsToTheBit)
{
    const auto same = [](const std::string& text) {
        SCOPED_TRACE(text);
        double expected = 0;
        const auto parsed = std::from_chars(text.data(), text.data() + text.size(), expected);
        const QByteArrayView bytes(text.data(), qsizetype(text.size()));
        const auto read = LeadingDecimal(bytes);
        double line = 0;
        const bool numberLine = NumberLine(bytes, line);
        // Beyond the double range there is no number line.
        if (parsed.ec == std::errc::result_out_of_range) {
            EXPECT_FALSE(read.has_value());
            EXPECT_FALSE(numberLine);
            return;
        }
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(std::bit_cast<uint64_t>(read->value), std::bit_cast<uint64_t>(expected));
        EXPECT_EQ(read->length, parsed.ptr - text.data());
        ASSERT_EQ(numberLine, read->length == bytes.size());
        if (numberLine) {
            EXPECT_EQ(std::bit_cast<uint64_t>(line), std::bit_cast<uint64_t>(expected));
        }
    };
    for (const char* text :
        { "0", "-0", "-0.0", "1.", "-1.", "7 100", "12x", "1.2.3", "1.5e3", "1e", "2E-3", "999999999999999",
            "9999999999999999", "9007199254740992", "900719925474099.3", "0.9007199254740993",
            "0.000000000000001", "0.0000000000000001", "123456789012345.6", "4503599627370497.5",
            "9007199254740993", "0.1", "0.3", "1.7976931348623157e308", "9007199254740993.0",
            "9007199254740992.9999", "18014398509481986.000", "0.00000000000000001", "9999999999999999999",
            "99999999999999999999", "1844674407370955161.6", "2952.2132779333388", "9007199254740993.0004",
            "9007199254740993.001", "1234567.8", "12345678.9", "1.2345678", "0.000000001", "1234.5678 ",
            "1234.56789012345678", "123.4567890123456789", "0.00000000000000000", "-0.000000000000000000",
            "0.000000000000000001", "0.0000000000000000123", "0.01234567890123456", "0.001234567890123456",
            "-0.00000000000000007", "0.12345678901234567", "1.000000000000000001" })
        same(text);
    std::mt19937 random(20261228);
    std::uniform_int_distribution<int> length(1, 21);
    std::uniform_int_distribution<int> digit(0, 9);
    for (int n = 0; n < 20000; ++n) {
        std::string text = random() % 2 ? "-" : "";
        const int digits = length(random);
        const int point = static_cast<int>(random() % (digits + 1));
        for (int i = 0; i < digits; ++i) {
            if (i == point && i > 0)
                text += '.';
            text += static_cast<char>('0' + digit(random));
        }
        if (random() % 8 == 0)
            text += random() % 2 ? " 5" : "e3";
        same(text);
    }
    // Coordinates as a file holds them: the shortest text of a double; and the same with one byte
    // changed into what a damaged or foreign line may hold there.
    std::uniform_real_distribution<double> coordinate(-5000, 5000);
    for (int n = 0; n < 20000; ++n) {
        char buffer[32];
        std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, coordinate(random)).ptr);
        same(text);
        // After the first digit, so that a number starts the text still.
        const size_t first = text[0] == '-' ? 2 : 1;
        if (text.size() <= first)
            continue;
        text[first + random() % (text.size() - first)] = " .e/:-\r"[random() % 7];
        same(text);
    }
    // Every byte of coordinates of every length changed, one at a time, into what is not a
    // digit or into a digit: the reading that takes a coordinate at once must tell each apart.
    for (const std::string coordinate : { "1.23456789", "12.3456789", "1234567.8", "1234567.89",
             "2952.2132779333388", "383.64057511489005", "16.952375588314517", "1.2345678901234567",
             "1234567.890123456789", "9007199254740.993", "0.0000000000000001" }) {
        for (size_t at = 0; at < coordinate.size(); ++at) {
            for (const char c : { ' ', '.', '/', ':', '-', '\r', '0', '9', '\x80', 'e' }) {
                std::string text = coordinate;
                text[at] = c;
                for (const std::string& line : { text, "-" + text }) {
                    const char start = line[line[0] == '-' ? 1 : 0];
                    if (start >= '0' && start <= '9') {
                        same(line);
                        continue;
                    }
                    // No number starts the line (from_chars may read one there that Val does not).
                    double value = 0;
                    EXPECT_FALSE(LeadingDecimal(QByteArrayView(line.data(), qsizetype(line.size()))));
                    EXPECT_FALSE(NumberLine(QByteArrayView(line.data(), qsizetype(line.size())), value))
                        << line;
                }
            }
        }
    }
}

// Numbers of 17 to 19 digits that lie halfway between two doubles, or a last digit beyond or
// short of that, with decimal zeros after the point or without: the one rounding of the exact
// quotient must tell a tie (to the even double) from a quotient just beyond it.
TEST(Numbers, LongNumbersNextToATieRoundAsFromChars)
{
    std::mt19937_64 random(20261229);
    int checked = 0;
    for (int n = 0; n < 4000; ++n) {
        // A double from 2^54 to 2^63, whose neighbours lie an even whole number apart: the point
        // halfway to the next one is a whole number.
        const int exponent = 54 + static_cast<int>(random() % 9);
        const uint64_t significand = (uint64_t(1) << 52) | (random() & ((uint64_t(1) << 52) - 1));
        const uint64_t tie = (significand << (exponent - 52)) + (uint64_t(1) << (exponent - 53));
        const std::string whole = std::to_string(tie);
        for (int zeros = 0; whole.size() + zeros <= 19; ++zeros) {
            const std::string decimals = zeros > 0 ? "." + std::string(size_t(zeros), '0') : "";
            // The tie itself, then a unit of the last digit above and below it.
            const std::string above = zeros > 0 ? whole + "." + std::string(size_t(zeros - 1), '0') + "1"
                                                : std::to_string(tie + 1);
            const std::string below
                = std::to_string(tie - 1) + (zeros > 0 ? "." + std::string(size_t(zeros), '9') : "");
            for (const std::string& text : { whole + decimals, above, below, "-" + above }) {
                SCOPED_TRACE(text);
                double expected = 0;
                std::from_chars(text.data(), text.data() + text.size(), expected);
                const QByteArrayView bytes(text.data(), qsizetype(text.size()));
                double line = 0;
                ASSERT_TRUE(NumberLine(bytes, line));
                EXPECT_EQ(std::bit_cast<uint64_t>(line), std::bit_cast<uint64_t>(expected));
                const auto read = LeadingDecimal(bytes);
                ASSERT_TRUE(read.has_value());
                EXPECT_EQ(std::bit_cast<uint64_t>(read->value), std::bit_cast<uint64_t>(expected));
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 20000);
}

TEST(Numbers, WholeNumbersOfATextCutTowardZeroAndZeroBeyondAFilesDigits)
{
    const struct {
        const char* text;
        int64_t value;
    } cases[] = { { "7.9", 7 }, { "-7.9", -7 }, { "999999999999999.5", 999999999999999 }, { "1e15", 0 },
        { "-1e15", 0 }, { "3.3e29", 0 }, { "-1e300", 0 }, { "INF", 0 }, { "-INF", 0 }, { "NaN", 0 },
        { "x", 0 }, { "&hFF", 255 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(vk::ValInteger(QString::fromLatin1(c.text)), c.value);
    }
}

// What a user types reads as one number the same whatever the digits after its mark: the
// locale's decimal mark or the point, never a group separator, and nothing for a text that is
// not one number.
TEST(Numbers, ATypedNumberIsOneNumberWithTheLocalesMarkOrThePointNeverAGroupSeparator)
{
    const double none = NAN;
    const vktest::TypedNumber more[] = {
        { " -0,33 ", none, -0.33 },
        { "+3", 3, 3 },
        { "5.", 5, 5 },
        { ".5", 0.5, 0.5 },
        { "5,", none, 5 },
        { "1e3", 1000, 1000 },
        { "1.000.000", none, none },
        { "1,000,000", none, none },
        { "2 9", none, none },
        { "12 mm", none, none },
        { ".", none, none },
        { ",", none, none },
        { "-", none, none },
        { "", none, none },
        { "  ", none, none },
        { "abc", none, none },
        { "INF", infinity, infinity },
    };
    ASSERT_EQ(vktest::EnglishNotation().groupSeparator(), QStringLiteral(","));
    ASSERT_EQ(vktest::GermanNotation().groupSeparator(), QStringLiteral("."));
    for (const vktest::TypedNumbers rows :
        { vktest::TypedNumbers(vktest::kTypedNumbers), vktest::TypedNumbers(more) }) {
        for (const vktest::TypedNumber& c : rows) {
            for (const QLocale& locale : { vktest::EnglishNotation(), vktest::GermanNotation() }) {
                SCOPED_TRACE(locale.name().toStdString() + " " + c.text);
                const double value = vktest::ValueIn(c, locale);
                const std::optional<double> read = TypedNumber(QString::fromLatin1(c.text), locale);
                EXPECT_EQ(read, std::isnan(value) ? std::nullopt : std::optional(value));
            }
        }
    }
    // The default is the program's locale.
    const GermanDefaultLocale german;
    EXPECT_EQ(TypedNumber(u"1,250"), 1.25);
    EXPECT_EQ(TypedNumber(u"1.250"), 1.25);
}

TEST(Numbers, CDblReadsTheLocaleNotation)
{
    struct Case {
        const char* text;
        double c;
        double german;
    };
    const Case cases[] = {
        { "1.5", 1.5, 1.5 }, // the plain reading where the comma is the decimal mark
        { "1,5", 1, 1.5 },
        { " 2,5 ", 2, 2.5 },
        { "1,234.5", 1, 1.234 }, // a group separator never
        { "1.234,5", 1.234, 1.234 },
        { "1,000", 1, 1 },
        { "1.250", 1.25, 1.25 },
        { "5,", 5, 5 },
        { "5.", 5, 5 },
        { ",5", 0, 0.5 },
        { "-0,33333333", -0, -0.33333333 },
        { "1e3", 1000, 1000 },
        { "12 mm", 12, 12 },
        { "(3", 0, 0 },
        { "", 0, 0 },
        { "abc", 0, 0 },
        { "INF", infinity, infinity },
        { "-INF", -infinity, -infinity },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CDbl(c.text, QLocale::c()), c.c);
        EXPECT_EQ(CDbl(c.text, germanLocale()), c.german);
    }
    EXPECT_TRUE(std::isnan(CDbl("NaN", germanLocale())));
}

TEST(Numbers, Hex)
{
    EXPECT_EQ(Hex(255), "FF");
    EXPECT_EQ(Hex(0), "0");
    EXPECT_EQ(Hex(0xABCDEF12), "ABCDEF12");
    EXPECT_EQ(Hex(-1), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(Val("&h" + Hex(-12345)), -12345);
}
