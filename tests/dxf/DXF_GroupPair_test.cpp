#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/sections/DXF_GroupPair.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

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
        { "\nvalue\n", 0, "value" }, // an empty code line counts as 0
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

// A file is read in pieces of a megabyte: a CR LF split between two pieces still ends one line,
// and a line longer than a piece comes whole.
TEST(DxfGroupPair, AFileReadsTheSameWhereverItsLinesMeetTheEndOfAPieceRead)
{
    constexpr qsizetype megabyte = 1 << 20;
    // After the mark and the first line, the CR of the long line is the last byte of the first piece
    // for megabyte - 7.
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

TEST(DxfGroupPair, TextIsUtf8WhenValidAndOtherwiseTheWindowsCodePage)
{
    DXF_Line line;
    line.setBytes("caf\xc3\xa9");
    EXPECT_EQ(line.text(), QStringLiteral("caf\u00e9"));
    line.setBytes("caf\xe9 \x80"); // Windows-1252: e acute and the euro sign
    EXPECT_EQ(line.text(), QStringLiteral("caf\u00e9 \u20ac"));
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
