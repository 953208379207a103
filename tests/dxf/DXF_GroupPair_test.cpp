#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/sections/DXF_GroupPair.h"
#include "platform/text/NumberScan.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using namespace DXF_Module;

namespace {

struct PairCase {
    const char* file;
    int64_t code;
    const char* value;
};

} // namespace

TEST(DxfGroupPair, CodesReadTheSameWhateverTheirAlignmentAndLineEnds)
{
    const PairCase cases[] = {
        { "0\nSECTION\n", 0, "SECTION" },
        { "  0\r\nSECTION\r\n", 0, "SECTION" },
        { " 10\r1.5\r", 10, "1.5" },
        { "abc\nvalue\n", 0, "value" }, // so does one without a number
        { "370\n  -3\n", 370, "  -3" }, // the value line is kept as read
        { "99999999999999999999999\nx\n", INT64_MAX, "x" },
    };
    for (const PairCase& c : cases) {
        DXF_Stream stream { QByteArray(c.file) };
        Read_DXF_Pair(stream);
        EXPECT_EQ(DXF_Code.toInt(), c.code) << c.file;
        EXPECT_EQ(DXF_Value.text(), QString::fromLatin1(c.value)) << c.file;
    }
    // An empty code line after the first group counts as 0 (the blank lines before it are skipped).
    DXF_Stream stream { QByteArray("999\nnote\n\nvalue\n") };
    Read_DXF_Pair(stream);
    Read_DXF_Pair(stream);
    EXPECT_EQ(DXF_Code.toInt(), 0);
    EXPECT_EQ(DXF_Value.text(), QStringLiteral("value"));
}

// A code line of three bytes, the form most writers give, is read at once: to the number that a
// longer line of the same bytes after a blank reads, for every line of digits, blanks, signs and
// other bytes.
TEST(DxfGroupPair, ThreeByteCodeLinesReadAsTheSameBytesAfterABlank)
{
    const char alphabet[] = { ' ', '\t', '0', '1', '5', '9', '-', '+', '.', 'a', '/', ':', '\xff' };
    DXF_CodeLine code;
    int64_t read = 0;
    for (const char a : alphabet) {
        for (const char b : alphabet) {
            for (const char c : alphabet) {
                const char line[] = { ' ', a, b, c };
                const QByteArrayView bytes(line + 1, 3);
                code.setBytes(QByteArrayView(line, 4));
                const int64_t longer = code.toInt();
                code.setBytes(bytes);
                ASSERT_EQ(code.toInt(), longer) << '"' << bytes.toByteArray().toStdString() << '"';
                read += longer != 0;
            }
        }
    }
    EXPECT_GT(read, 200) << "numbers among the lines";
}

TEST(DxfGroupPair, PastTheEndEveryPairIsCodeZeroWithAnEmptyValue)
{
    DXF_Stream stream { QByteArray("8\nWalls") };
    Read_DXF_Pair(stream);
    EXPECT_EQ(DXF_Code.toInt(), 8);
    EXPECT_EQ(DXF_Value.text(), QStringLiteral("Walls"));
    EXPECT_TRUE(stream.EndOfFile());
    for (int i = 0; i < 3; ++i) {
        Read_DXF_Pair(stream);
        EXPECT_EQ(DXF_Code.toInt(), 0);
        EXPECT_TRUE(DXF_Value.isEmpty());
    }
}

// A file is read in pieces of 64 KB: a CR LF split between two pieces still ends one line, and a
// line longer than many pieces comes whole.
TEST(DxfGroupPair, AFileReadsTheSameWhereverItsLinesMeetTheEndOfAPieceRead)
{
    constexpr qsizetype megabyte = 1 << 20; // a whole number of pieces
    // After the mark and the first line, the CR of the long line is the last byte of the sixteenth
    // piece for megabyte - 7.
    const qsizetype lengths[]
        = { megabyte - 8, megabyte - 7, megabyte - 6, megabyte + 100, 2 * megabyte + 5 };
    QTemporaryDir folder;
    for (const qsizetype length : lengths) {
        const QByteArray value(length, 'X');
        const QString path = folder.filePath(QStringLiteral("long.dxf"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("\xEF\xBB\xBF"
                   "0\r\n"
            + value + "\r\n10\r1.5\n 20\r\n-2");
        file.close();
        DXF_Stream stream = DXF_Stream::openFile(path);
        Read_DXF_Pair(stream);
        EXPECT_EQ(DXF_Code.toInt(), 0) << length;
        EXPECT_EQ(DXF_Value.bytes(), value) << length;
        Read_DXF_Pair(stream);
        EXPECT_EQ(DXF_Code.toInt(), 10) << length;
        EXPECT_EQ(DXF_Value.bytes(), "1.5") << length;
        Read_DXF_Pair(stream);
        EXPECT_EQ(DXF_Code.toInt(), 20) << length;
        EXPECT_EQ(DXF_Value.bytes(), "-2") << length;
        EXPECT_TRUE(stream.EndOfFile()) << length;
    }
}

// Pairs of every length and line end, read from files shifted a byte at a time, so that the end of
// each piece read and each block of bytes looked at falls on every part of a pair in one file or
// another: every pair reads as its lines, and stays so after the end-of-file check (which may
// read the next piece), as a copy and once its stream is gone. The lines' numbers and keys are
// read too, so that a line held in the stream's bytes is read within them.
TEST(DxfGroupPair, PairsReadAsTheirLinesWhereverThePiecesReadEnd)
{
    std::mt19937 random(91);
    const char* const lineEnds[] = { "\r\n", "\n", "\r" };
    std::vector<QByteArray> lines;
    QByteArray body;
    bool afterLoneCr = false;
    while (body.size() < 200000) {
        const unsigned kind = random() % 100;
        const qsizetype length = kind < 80 ? qsizetype(random() % 12)
            : kind < 95                    ? qsizetype(random() % 70)
                                           : qsizetype(random() % 400);
        QByteArray line;
        for (qsizetype i = 0; i < length; ++i)
            line += "0123456789 .-+eEABCxyz\t\xc3\xa9"[random() % 25];
        QByteArray end = lineEnds[random() % 3];
        // An empty line ended by an LF after a lone CR would make one CR LF of the two.
        if (afterLoneCr && line.isEmpty() && end == "\n")
            end = "\r\n";
        afterLoneCr = end == "\r";
        lines.push_back(line);
        body += line + end;
    }
    if (lines.size() % 2 != 0) {
        lines.push_back("last");
        body += "last\n";
    }
    const auto expectLines = [](const DXF_CodeLine& code, const DXF_Line& value, const QByteArray& codeLine,
                                 const QByteArray& valueLine) {
        DXF_CodeLine expectedCode;
        expectedCode.setBytes(codeLine);
        DXF_Line expectedValue;
        expectedValue.setBytes(valueLine);
        uint64_t low = 0, high = 0, expectedLow = 0, expectedHigh = 0;
        const bool key = value.foldedKey(low, high);
        const double number = value.toDouble(), expectedNumber = expectedValue.toDouble();
        return code.bytes() == codeLine && code.toInt() == expectedCode.toInt() && value.bytes() == valueLine
            && key == expectedValue.foldedKey(expectedLow, expectedHigh) && low == expectedLow
            && high == expectedHigh
            && std::bit_cast<uint64_t>(number) == std::bit_cast<uint64_t>(expectedNumber);
    };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pairs.dxf"));
    QByteArray text;
    const auto streamOf
        = [&](bool inMemory) { return inMemory ? DXF_Stream(text) : DXF_Stream::openFile(path); };
    for (int shift = 0; shift < 24; ++shift) {
        // The first value line takes the shift; a byte-order mark starts every other file.
        const QByteArray first(shift, 'S');
        text = QByteArray(shift % 2 ? "\xEF\xBB\xBF" : "") + "  0\r\n" + first + "\r\n" + body;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(text), text.size());
        file.close();
        for (const bool inMemory : { false, true }) {
            std::optional<DXF_Stream> stream(streamOf(inMemory));
            Read_DXF_Pair(*stream);
            ASSERT_TRUE(expectLines(DXF_Code, DXF_Value, "  0", first)) << shift;
            for (size_t i = 0; i < lines.size(); i += 2) {
                Read_DXF_Pair(*stream);
                ASSERT_TRUE(expectLines(DXF_Code, DXF_Value, lines[i], lines[i + 1]))
                    << "pair " << i / 2 << ", shift " << shift << ", in memory " << inMemory;
                const DXF_CodeLine code = DXF_Code;
                const DXF_Line value = DXF_Value;
                ASSERT_EQ(stream->EndOfFile(), i + 2 == lines.size()) << i;
                ASSERT_TRUE(expectLines(DXF_Code, DXF_Value, lines[i], lines[i + 1]))
                    << "after the end-of-file check: pair " << i / 2 << ", shift " << shift;
                ASSERT_TRUE(expectLines(code, value, lines[i], lines[i + 1])) << i;
            }
            stream.reset();
            EXPECT_TRUE(expectLines(DXF_Code, DXF_Value, lines[lines.size() - 2], lines.back()));
        }
    }
    // A stream gone halfway leaves the pair read last whole.
    for (const bool inMemory : { false, true }) {
        std::optional<DXF_Stream> stream(streamOf(inMemory));
        for (int i = 0; i < 3; ++i)
            Read_DXF_Pair(*stream);
        stream.reset();
        EXPECT_TRUE(expectLines(DXF_Code, DXF_Value, lines[2], lines[3])) << inMemory;
    }
}

TEST(DxfGroupPair, KeywordsIgnoreLetterCaseButNotBlanks)
{
    DXF_Line line;
    line.setBytes("endsec");
    EXPECT_TRUE(line.is(QLatin1StringView("ENDSEC")));
    line.setBytes("ENDSEC ");
    EXPECT_FALSE(line.is(QLatin1StringView("ENDSEC")));
    line.setBytes("ENDSE");
    EXPECT_FALSE(line.is(QLatin1StringView("ENDSEC")));
    line.setBytes("Mur\xc3\xa9");
    EXPECT_TRUE(line.is(QStringLiteral("MUR\u00c9")));
}

TEST(DxfGroupPair, NumbersAreReadAfterBlanksAndTextWithoutDigitsIsZero)
{
    DXF_Line line;
    const std::pair<const char*, double> numbers[] = {
        { "12.5", 12.5 },
        { "  -0.25", -0.25 },
        { "1e3", 1000.0 },
        { "1.5E-2", 0.015 },
        { "abc", 0.0 },
        { "", 0.0 },
        { "7 rest", 7.0 },
    };
    for (const auto& [text, value] : numbers) {
        line.setBytes(text);
        EXPECT_DOUBLE_EQ(line.toDouble(), value) << text;
    }
    line.setBytes("1e999");
    EXPECT_FALSE(std::isfinite(line.toDouble()));
    line.setBytes("  42");
    EXPECT_EQ(line.toInt(), 42);
    line.setBytes("-7");
    EXPECT_EQ(line.toInt(), -7);
}

// Coordinates as writers give them - up to seventeen digits, a decimal point anywhere, a sign,
// an exponent now and then - read to the very double that from_chars gives for the same digits.
TEST(DxfGroupPair, CoordinatesReadToTheNearestDouble)
{
    DXF_Line line;
    uint64_t seed = 0x9e3779b97f4a7c15ULL;
    const auto next = [&seed] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return seed >> 33;
    };
    for (int i = 0; i < 20000; ++i) {
        const int digits = 1 + int(next() % 17);
        const int point = int(next() % (digits + 1));
        std::string number = next() % 4 == 0 ? "-" : "";
        for (int d = 0; d < digits; ++d) {
            if (d == point && d > 0)
                number += '.';
            number += char('0' + next() % 10);
        }
        if (next() % 16 == 0)
            number += "e" + std::to_string(int(next() % 40) - 20);
        double expected = 0;
        std::from_chars(number.data(), number.data() + number.size(), expected);
        const std::string text = (next() % 8 == 0 ? "  " : "") + number;
        line.setBytes(QByteArrayView(text.data(), qsizetype(text.size())));
        EXPECT_EQ(std::bit_cast<uint64_t>(line.toDouble()), std::bit_cast<uint64_t>(expected)) << text;
    }
}

// The short lines that most numbers of an entity are, in each form writers give them, read to the
// double nearest their digits, a zero keeping its sign; and lines that only begin like one,
// read as the number they begin with.
TEST(DxfGroupPair, ShortNumberLinesReadToTheirExactValue)
{
    DXF_Line line;
    const std::pair<const char*, double> numbers[] = {
        { "0", 0.0 },
        { "-0", -0.0 },
        { "-0.0", -0.0 },
        { "5.", 5.0 },
        { "12345", 12345.0 },
        { "-2.5", -2.5 },
        { "9999999", 9999999.0 },
        { "0.00001", 1e-5 },
        { "-0.1", -0.1 },
        { "12345678", 12345678.0 },
        { ".5", 0.5 },
        { "+5", 5.0 },
        { "1.2.3", 1.2 },
        { "12 ", 12.0 },
        { " 12", 12.0 },
        { "12a", 12.0 },
        { "2e3", 2000.0 },
    };
    for (const auto& [text, value] : numbers) {
        line.setBytes(text);
        EXPECT_EQ(std::bit_cast<uint64_t>(line.toDouble()), std::bit_cast<uint64_t>(value)) << text;
    }
}

// Every line of up to six bytes made of digits, signs, points and other bytes (and a sample of
// seven and eight bytes) reads as the full scanner reads it, bit for bit: the quick road for
// short numbers takes exactly the lines it reads right. Each line is set after a longer one, whose
// bytes stay behind the shorter line's end.
TEST(DxfGroupPair, ShortLinesReadAsTheScannerReadsThem)
{
    static constexpr char alphabet[] = { '0', '1', '9', '-', '.', 'e', ' ', '\x80' };
    constexpr int letters = int(sizeof alphabet);
    DXF_Line line;
    const auto check = [&line](const std::string& text) {
        line.setBytes("98765432109876543210");
        line.setBytes(QByteArrayView(text.data(), qsizetype(text.size())));
        const QByteArrayView bytes(text.data(), qsizetype(text.size()));
        const double expected
            = vk::detail::scanDecimal(bytes, vk::detail::skipBlanks(bytes, 0), QLatin1Char('.')).value;
        EXPECT_EQ(std::bit_cast<uint64_t>(line.toDouble()), std::bit_cast<uint64_t>(expected)) << text;
        return std::bit_cast<uint64_t>(line.toDouble()) == std::bit_cast<uint64_t>(expected);
    };
    int failures = 0;
    for (int length = 0; length <= 6 && failures < 10; ++length) {
        int count = 1;
        for (int i = 0; i < length; ++i)
            count *= letters;
        for (int n = 0; n < count && failures < 10; ++n) {
            std::string text;
            for (int i = 0, rest = n; i < length; ++i, rest /= letters)
                text += alphabet[rest % letters];
            failures += check(text) ? 0 : 1;
        }
    }
    uint64_t seed = 0x243f6a8885a308d3ULL;
    for (int n = 0; n < 200000 && failures < 10; ++n) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        std::string text;
        const int length = 7 + int(seed >> 63);
        for (int i = 0; i < length; ++i) {
            // Mostly digits, as numbers are.
            const uint64_t pick = (seed >> (4 * i + 8)) & 15;
            text += pick < 10 ? char('0' + pick) : alphabet[3 + pick % 5];
        }
        failures += check(text) ? 0 : 1;
    }
}

TEST(DxfGroupPair, TextIsUtf8WhenValidAndOtherwiseTheWindowsCodePage)
{
    DXF_Line line;
    line.setBytes("caf\xc3\xa9");
    EXPECT_EQ(line.text(), QStringLiteral("caf\u00e9"));
    line.setBytes("caf\xe9 \x80"); // Windows-1252: e acute and the euro sign
    EXPECT_EQ(line.text(), QStringLiteral("caf\u00e9 \u20ac"));
}

// The test for plain ASCII takes the line's bytes in words of eight and a tail: a byte beyond
// ASCII at any place of a line, in a word or in the tail, makes it decoded as the code page.
TEST(DxfGroupPair, AByteBeyondAsciiAnywhereInALineIsDecoded)
{
    DXF_Line line;
    for (int length = 1; length <= 20; ++length) {
        for (int at = 0; at < length; ++at) {
            std::string bytes(size_t(length), 'a');
            bytes[size_t(at)] = '\x80'; // the euro sign in Windows-1252, no UTF-8
            line.setBytes(QByteArrayView(bytes.data(), length));
            QString expected(length, QLatin1Char('a'));
            expected[at] = QChar(0x20AC);
            EXPECT_EQ(line.text(), expected) << "length " << length << ", at " << at;
        }
    }
}

TEST(DxfGroupPair, ReaderProblemsAreGatheredOnceEachWithTheirCount)
{
    (void)DXF_Take_Problems();
    DXF_Note_Problem(QStringLiteral("A LINE with a coordinate that is not a number was skipped"));
    DXF_Note_Problem(QStringLiteral("A block that inserts itself was not placed"));
    DXF_Note_Problem(QStringLiteral("A LINE with a coordinate that is not a number was skipped"));
    const QStringList lines = DXF_Take_Problems();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(
        lines[0], QStringLiteral("A LINE with a coordinate that is not a number was skipped (2 times)"));
    EXPECT_EQ(lines[1], QStringLiteral("A block that inserts itself was not placed"));
    EXPECT_TRUE(DXF_Take_Problems().isEmpty());
}

// The table of short names finds a line by its key as `is` compares it, letter case ignored
// (findFolded), and by its very bytes (find): over names in every letter case, one byte changed
// for each of the bytes around the letters' ranges, one byte more or fewer, bytes past 0x7f and
// NULs, and lines too long for a key.
TEST(DxfGroupPair, ShortNamesAreFoundAsTheLineComparesWithThem)
{
    static constexpr std::string_view names[]
        = { "LINE", "ARC", "TEXT", "LWPOLYLINE", "X", "ABCDEFGHIJKLMNOP", "ATTRIB", "ENDSEC", "A1_Z@" };
    constexpr DXF_Short_Names<std::size(names)> table(names);
    const std::string swaps = std::string("@AZ[`az{09_ \x7f\x80\xc1\xe1\xfa\xff", 19) + '\0';
    std::mt19937 random(7);
    std::vector<std::string> lines;
    for (const std::string_view name : names) {
        for (int round = 0; round < 40; ++round) {
            std::string line(name);
            for (char& c : line)
                if (random() % 2 && c >= 'A' && c <= 'Z')
                    c = char(c - 'A' + 'a');
            lines.push_back(line);
            std::string changed = line;
            changed[random() % changed.size()] = swaps[random() % swaps.size()];
            lines.push_back(changed);
            lines.push_back(line + swaps[random() % swaps.size()]);
            lines.push_back(line.substr(0, line.size() - 1));
            lines.push_back(swaps[random() % swaps.size()] + line);
        }
    }
    for (int round = 0; round < 2000; ++round) {
        std::string line(1 + random() % 18, ' ');
        for (char& c : line)
            c = char(random() % 4 == 0 ? swaps[random() % swaps.size()] : 'A' + random() % 26);
        lines.push_back(line);
    }
    for (const std::string& bytes : lines) {
        DXF_Line line;
        line.setBytes(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
        int64_t folded = -1, exact = -1;
        for (size_t i = 0; i < std::size(names); ++i) {
            const QLatin1StringView name(names[i].data(), qsizetype(names[i].size()));
            if (folded < 0 && line.is(name))
                folded = int64_t(i);
            if (exact < 0 && line.bytes() == QByteArrayView(names[i].data(), qsizetype(names[i].size())))
                exact = int64_t(i);
        }
        EXPECT_EQ(table.findFolded(line), folded) << bytes;
        EXPECT_EQ(table.find(line), exact) << bytes;
        EXPECT_EQ(line.entityName(), line.text()) << bytes;
    }
    // The names the readers stop at are handed out as shared texts, each its own.
    for (const char* name : { "LINE", "ARC", "CIRCLE", "LWPOLYLINE", "TEXT", "INSERT", "POINT", "SOLID",
             "DIMENSION", "POLYLINE", "VERTEX", "SEQEND", "ELLIPSE", "ATTRIB", "MTEXT", "SPLINE", "LEADER",
             "HATCH", "ENDSEC", "ENDBLK", "EOF", "line" }) {
        DXF_Line line;
        line.setBytes(name);
        EXPECT_EQ(line.entityName(), QLatin1StringView(name));
    }
}

// A line spells a text when storing the text would give it the same bytes: the text's characters,
// each ASCII. The shared names that entityName hands out are told by the bytes they stand for, not
// by being shared: the name of one line is not that of another of its length.
TEST(DxfGroupPair, ALineSpellsTheTextOfItsVeryBytes)
{
    const auto sharedName = [](const char* bytes) {
        DXF_Line line;
        line.setBytes(bytes);
        return line.entityName();
    };
    struct Case {
        const char* bytes;
        QString text;
        bool spells;
    };
    const Case cases[] = {
        { "CIRCLE", sharedName("CIRCLE"), true },
        { "INSERT", sharedName("CIRCLE"), false },
        { "CIRCLE", sharedName("INSERT"), false },
        { "circle", sharedName("CIRCLE"), false },
        { "CIRCLE ", sharedName("CIRCLE"), false },
        { "ARC", sharedName("EOF"), false },
        { "LWPOLYLINE", sharedName("LWPOLYLINE"), true },
        { "Circle", QStringLiteral("Circle"), true },
        { "Circle", QStringLiteral("CIRCLE"), false },
        { "WALLS-AND-DOORS-OF-LEVEL-2", QStringLiteral("WALLS-AND-DOORS-OF-LEVEL-2"), true },
        { "\xc3\xa9", QStringLiteral("\u00e9"), false },
        { "\xe9", QStringLiteral("\u00e9"), false },
        { "", QString(), true },
        { "", QStringLiteral("A"), false },
    };
    for (const Case& c : cases) {
        // Each line read from a file, whose bytes lie in the stream's, and set in the line's own.
        const QByteArray file = "0\n" + QByteArray(c.bytes) + "\n0\nEOF\n";
        DXF_Stream stream(file);
        Read_DXF_Pair(stream);
        EXPECT_EQ(DXF_Value.spells(c.text), c.spells) << c.bytes << " read";
        DXF_Line line;
        line.setBytes(c.bytes);
        EXPECT_EQ(line.spells(c.text), c.spells) << c.bytes;
    }
}

// A copy of a line holds the line's bytes and no others, whether the line held its own or referred
// to the stream's, and stays as it was once the stream has read on.
TEST(DxfGroupPair, ACopyOfALineHoldsItsBytesAlone)
{
    QByteArray file;
    std::vector<QByteArray> values;
    for (int size = 0; size <= 20; ++size) {
        values.push_back(QByteArray("0123456789ABCDEFGHIJ").left(size));
        file += "5\n" + values.back() + "\n";
    }
    file += "0\nEOF\n";
    DXF_Stream stream(file);
    // One copy made afresh, one into a line that held a longer line before.
    DXF_Line held;
    held.setBytes("a line of thirty bytes, longer");
    std::vector<DXF_Line> fresh, reused;
    Read_DXF_Pair(stream);
    for (const QByteArray& value : values) {
        fresh.push_back(DXF_Value);
        reused.push_back(held);
        reused.back() = DXF_Value;
        DXF_Line set;
        set.setBytes(value);
        DXF_Line copied;
        copied.setBytes("a line of thirty bytes, longer");
        copied = set;
        EXPECT_EQ(copied.bytes(), value) << value.constData();
        // A line that refers to the stream's bytes takes its copy into its own.
        DXF_Stream other("0\nTHE-VALUE-READ\n0\nEOF\n");
        Read_DXF_Pair(other);
        DXF_Value = set;
        EXPECT_EQ(DXF_Value.bytes(), value) << value.constData();
        Read_DXF_Pair(stream);
    }
    for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(fresh[i].bytes(), values[i]) << values[i].constData();
        EXPECT_EQ(reused[i].bytes(), values[i]) << values[i].constData();
        uint64_t low = 0, high = 0, heldLow = 0, heldHigh = 0;
        DXF_Line set;
        set.setBytes(values[i]);
        EXPECT_EQ(reused[i].shortKey(low, high), set.shortKey(heldLow, heldHigh)) << values[i].constData();
        EXPECT_EQ(low, heldLow) << values[i].constData();
        EXPECT_EQ(high, heldHigh) << values[i].constData();
    }
}
