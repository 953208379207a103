#include "platform/text/Text.h"

#include <gtest/gtest.h>

using namespace vk;

TEST(Text, NthFieldAndCountFields)
{
    struct Case {
        const char* source;
        const char* separator;
        int64_t n;
        const char* field;
        int64_t count;
    };
    const Case cases[] = {
        { "1 10.5 20", " ", 2, "10.5", 3 },
        { "1 10.5 20", " ", 3, "20", 3 },
        { "1 10.5 20", " ", 4, "", 3 }, // beyond the last field
        { "1 10.5 20", " ", 0, "", 3 },
        { "1 10.5 20", " ", -1, "", 3 },
        { "a  b", " ", 2, "", 3 }, // adjacent separators enclose an empty field
        { "a  b", " ", 3, "b", 3 },
        { " a", " ", 1, "", 2 },
        { "a ", " ", 2, "", 2 },
        { "", " ", 1, "", 1 }, // an empty text is one empty field
        { "", " ", 2, "", 1 },
        { "abc", "", 1, "abc", 1 }, // an empty separator never matches
        { "abc", "", 2, "", 1 },
        { "4.1//V//F", "//", 2, "V", 3 },
        { "12 3/QZ/right/qz/down", "/QZ/", 3, "down", 3 }, // separators ignore letter case
        { "aXbxc", "x", 3, "c", 3 },
        { "name\tscale\t1", "\t", 2, "scale", 3 },
        { "l1\r\nl2\r\n", "\r\n", 2, "l2", 3 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 | %2 | %3").arg(c.source, c.separator).arg(c.n).toStdString());
        EXPECT_EQ(NthField(c.source, c.separator, c.n), QString::fromUtf8(c.field));
        EXPECT_EQ(CountFields(c.source, c.separator), c.count);
    }
    EXPECT_EQ(CountFields("l1\r\nl2", EndOfLine), 2);
}

TEST(Text, SplitAndJoinFollowTheFieldRules)
{
    const Array<QString> fields = Split("Name:dash\t5\t\t3", "\t");
    ASSERT_EQ(fields.Count(), CountFields("Name:dash\t5\t\t3", "\t"));
    EXPECT_EQ(fields(0), "Name:dash");
    EXPECT_EQ(fields(2), "");
    EXPECT_EQ(fields(3), "3");
    EXPECT_EQ(Join(fields, "\t"), "Name:dash\t5\t\t3");
    EXPECT_EQ(Split("", "\t").Count(), 1);
    EXPECT_EQ(Join(Array<QString>(), "><"), "");
    EXPECT_EQ(Join(Array<QString> { "Arial", "Times" }, "><"), "Arial><Times");
}

TEST(Text, InStr)
{
    EXPECT_EQ(InStr("Hello world", "WORLD"), 7); // letter case ignored
    EXPECT_EQ(InStr("abcabc", "c"), 3);
    EXPECT_EQ(InStr(4, "abcabc", "c"), 6);
    EXPECT_EQ(InStr(7, "abcabc", "c"), 0);
    EXPECT_EQ(InStr(-5, "abcabc", "a"), 1);
    EXPECT_EQ(InStr("abc", "x"), 0);
    EXPECT_EQ(InStr("abc", ""), 0);
    EXPECT_EQ(InStr("", "a"), 0);
}

TEST(Text, PiecesByPosition)
{
    struct Case {
        QString result;
        const char* expected;
    };
    const Case cases[] = {
        { Mid("abcdef", 2, 3), "bcd" },
        { Mid("abcdef", 4), "def" },
        { Mid("abcdef", 4, -1), "def" },
        { Mid("abcdef", 5, 10), "ef" },
        { Mid("abcdef", 7), "" },
        { Mid("abcdef", 0, 2), "ab" },
        { Mid("abcdef", 1, 0), "" },
        { Left("abc", 2), "ab" },
        { Left("abc", 5), "abc" },
        { Left("abc", -1), "" },
        { Right("abc", 2), "bc" },
        { Right("abc", 9), "abc" },
        { Right("abc", 0), "" },
        { Trim(" \t a b \r\n"), "a b" },
        { LTrim("  a b  "), "a b  " },
        { RTrim("  a b  "), "  a b" },
        { LTrim("   "), "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, QString::fromUtf8(c.expected));
    EXPECT_EQ(Len("abc"), 3);
    EXPECT_EQ(Len(""), 0);
}

TEST(Text, ReplaceIgnoresCaseAndNeverSearchesTheReplacement)
{
    EXPECT_EQ(ReplaceAll("Line line LINE", "line", "Arc"), "Arc Arc Arc");
    EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(ReplaceAll("a\r\nb\r\n", EndOfLine, "\\&&13\\"), "a\\&&13\\b\\&&13\\");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(Replace("Version xxx of XXX", "XXX", "2.1"), "Version 2.1 of XXX");
    EXPECT_EQ(Replace("abc", "z", "y"), "abc");
}

TEST(Text, ComparisonIgnoresLetterCase)
{
    EXPECT_TRUE(textEquals("VRKD", "vrkd"));
    EXPECT_TRUE(textEquals("Éte", "éTE"));
    EXPECT_FALSE(textEquals("VRKD", "VRKD "));
    EXPECT_EQ(CompareText("apple", "BANANA"), -1);
    EXPECT_EQ(CompareText("Zebra", "apple"), 1);
    EXPECT_EQ(CompareText("ABC", "abc"), 0);
    EXPECT_EQ(StrComp("ABC", "abc", 1), 0);
    EXPECT_EQ(StrComp("ABC", "abc", 0), -1);
    EXPECT_EQ(StrComp("b", "a", 0), 1);
}

TEST(Text, LetterCase)
{
    EXPECT_EQ(Uppercase("straße"), "STRASSE");
    EXPECT_EQ(Lowercase("ÀB"), "àb");
    EXPECT_EQ(Titlecase("hELLO wORLD-wide don't 'quoted' 3d"), "Hello World-Wide Don't 'Quoted' 3d");
    EXPECT_EQ(Titlecase("straße"), "Straße"); // keeps the length
}

TEST(Text, CharacterCodes)
{
    EXPECT_EQ(Chr(65), "A");
    EXPECT_EQ(Chr(176), "°");
    EXPECT_EQ(Chr(13), "\r");
    EXPECT_EQ(Chr(0).size(), 1);
    EXPECT_EQ(Chr(0x1F600).size(), 2); // a surrogate pair
    EXPECT_EQ(Asc(Chr(0x1F600)), 0x1F600);
    EXPECT_EQ(Chr(-1), "");
    EXPECT_EQ(Chr(0xD800), "");
    EXPECT_EQ(Chr(0x110000), "");
    EXPECT_EQ(Asc("é"), 233);
    EXPECT_EQ(Asc(""), 0);
    EXPECT_EQ(QString("a") + EndOfLine, "a\r\n");
}

TEST(Text, DisplayLinesTurnsEveryBreakIntoALineFeed)
{
    const struct {
        const char* raw;
        const char* shown;
    } cases[] = {
        { "a\rb", "a\nb" },
        { "a\r\nb", "a\nb" },
        { "a\nb", "a\nb" },
        { "a\r\rb\r", "a\n\nb\n" },
        { " no break ", " no break " },
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(vk::DisplayLines(QString::fromUtf8(c.raw)), QString::fromUtf8(c.shown)) << c.raw;
}

// A message names a few items of a list of any length, each cut short, and counts the rest; a
// character outside the basic plane is never cut in half.
TEST(Text, FewOfTakesTheFirstFewCutShort)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    const struct {
        const char* what;
        QStringList items;
        qsizetype few, length;
        QStringList taken;
        qsizetype leftOut;
    } cases[] = {
        { "none", {}, 2, 5, {}, 0 },
        { "as many as the few", { "a", "b" }, 2, 5, { "a", "b" }, 0 },
        { "one more is taken too", { "a", "b", "c" }, 2, 5, { "a", "b", "c" }, 0 },
        { "two more are counted", { "a", "b", "c", "d" }, 2, 5, { "a", "b" }, 2 },
        { "a long one cut", { "abcdefgh" }, 2, 5, { QStringLiteral("abcd") + QChar(0x2026) }, 0 },
        { "the length itself kept", { "abcde" }, 2, 5, { "abcde" }, 0 },
        { "a pair at the cut left whole", { QStringLiteral("abc") + emoji + QStringLiteral("xyz") }, 2, 5,
            { QStringLiteral("abc") + QChar(0x2026) }, 0 },
        { "a pair before the cut kept", { QStringLiteral("ab") + emoji + QStringLiteral("xyz") }, 2, 5,
            { QStringLiteral("ab") + emoji + QChar(0x2026) }, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const vk::FewItems few = vk::FewOf(c.items, c.few, c.length);
        EXPECT_EQ(few.items, c.taken);
        EXPECT_EQ(few.leftOut, c.leftOut);
    }
}
