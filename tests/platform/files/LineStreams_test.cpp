#include "platform/files/LineStreams.h"

#include "platform/base/Exceptions.h"

#include "TestInChild.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <random>
#include <vector>

using vk::LineReader;
using vk::LineWriter;

namespace {

// Hands out its bytes one at a time, so that every line end falls on a read boundary.
class TrickleDevice : public QIODevice {
public:
    explicit TrickleDevice(QByteArray bytes)
        : mBytes(std::move(bytes))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (mAt >= mBytes.size() || maxSize <= 0)
            return 0;
        *data = mBytes.at(mAt++);
        return 1;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray mBytes;
    qsizetype mAt = 0;
};

// Hands out its bytes in pieces, the first of a given size and the others of random sizes, so
// that the reads end anywhere in a line and between the two bytes of a CR LF.
class PieceDevice : public QIODevice {
public:
    PieceDevice(QByteArray bytes, qint64 first, unsigned seed)
        : mBytes(std::move(bytes))
        , mFirst(first)
        , mRandom(seed)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 wanted = mAt == 0 ? mFirst : std::uniform_int_distribution<qint64>(1, 400)(mRandom);
        const qint64 piece = std::min<qint64>({ maxSize, mBytes.size() - mAt, wanted });
        if (piece <= 0)
            return 0;
        std::memcpy(data, mBytes.constData() + mAt, static_cast<size_t>(piece));
        mAt += piece;
        return piece;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray mBytes;
    qint64 mFirst;
    qsizetype mAt = 0;
    std::mt19937 mRandom;
};

std::vector<QString> readAllLines(LineReader& reader)
{
    std::vector<QString> lines;
    while (!reader.EndOfFile())
        lines.push_back(reader.ReadLine());
    return lines;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(LineReader, AcceptsEveryLineEnd)
{
    struct Case {
        QByteArray input;
        std::vector<QString> lines;
    };
    const Case cases[] = {
        { "a\rb\r\nc\nd", { "a", "b", "c", "d" } },
        { "a\r\nb", { "a", "b" } },
        { "a\r\rb", { "a", "", "b" } },
        { "a\n\rb", { "a", "", "b" } },
        { "a\r\n", { "a" } }, // a final line end opens no further line
        { "a\r\n\r\n", { "a", "" } },
        { "\n", { "" } },
        { "\r", { "" } },
        { "", {} },
        { "\xEF\xBB\xBFVRKD\r\n4.1", { "VRKD", "4.1" } }, // the byte-order mark is skipped
        { "caf\xC3\xA9\r\n", { "café" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        LineReader fromBytes(c.input);
        EXPECT_EQ(readAllLines(fromBytes), c.lines);
        TrickleDevice device(c.input);
        LineReader fromDevice(&device);
        EXPECT_EQ(readAllLines(fromDevice), c.lines);
    }
}

// A text whose first line ends with a run of CRs and an LF reads each such run as one line end,
// in memory and from a file; any other text reads as the plain reader reads it.
TEST(LineReader, FoldingCrRunsTakesARunOfCrsBeforeAnLfForOneLineEnd)
{
    struct Case {
        QByteArray input;
        std::vector<QString> lines;
    };
    const Case cases[] = {
        { "a\r\r\nb\r\r\nc\r\r\n", { "a", "b", "c" } },
        { "a\r\r\r\nb\r\nc\rd\r\re", { "a", "b", "c", "d", "", "e" } },
        { "\xEF\xBB\xBFVRKD script\r\r\n1.00\r\r\n", { "VRKD script", "1.00" } },
        // Told by the first line end only: text that has other ends keeps its empty lines.
        { "a\r\nb\r\r\nc", { "a", "b", "", "c" } },
        { "a\nb\r\r\nc", { "a", "b", "", "c" } },
        { "a\r\rb\r\r\nc", { "a", "", "b", "", "c" } },
        { "a\r\r", { "a", "" } },
        { "", {} },
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("text.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.toPercentEncoding().toStdString());
        LineReader fromBytes = LineReader::foldingCrRuns(c.input);
        EXPECT_EQ(readAllLines(fromBytes), c.lines);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.input);
        file.close();
        LineReader fromFile = LineReader::openFileFoldingCrRuns(path, QStringLiteral("text.txt"));
        EXPECT_EQ(readAllLines(fromFile), c.lines);
    }
    EXPECT_THROW(
        LineReader::openFileFoldingCrRuns(dir.filePath("missing.txt"), QStringLiteral("missing.txt")),
        vk::IOException);
    EXPECT_THROW(LineReader::openFileFoldingCrRuns(dir.path(), QStringLiteral("folder")), vk::IOException);
}

// A line end is found wherever it lies in a line of any length, in the first block of bytes
// looked at together or a later one, and also where the bytes end just after it.
TEST(LineReader, FindsTheLineEndAtEveryPlace)
{
    for (const char* end : { "\n", "\r", "\r\n" }) {
        for (int length = 0; length <= 70; ++length) {
            const QByteArray line(length, 'x');
            SCOPED_TRACE(length);
            LineReader reader(line + end + "7" + end + line);
            EXPECT_EQ(reader.ReadLineView(), line);
            EXPECT_EQ(reader.ReadLineView(), "7");
            EXPECT_EQ(reader.ReadLineView(), line);
            EXPECT_TRUE(reader.EndOfFile());
        }
    }
}

// Lines of every length up to a few blocks of bytes, with every kind of line end, blank lines
// among them: each way of reading a line gives the lines of a plain cut, from bytes in memory,
// from a device read in large chunks and from one whose reads end anywhere.
TEST(LineReader, EveryWayOfReadingCutsTheLinesOfAPlainCut)
{
    std::mt19937 random(20261229);
    QByteArray text;
    std::vector<QByteArray> lines;
    while (text.size() < 700000) {
        QByteArray line(std::uniform_int_distribution<int>(0, 3)(random) == 0
                ? std::uniform_int_distribution<int>(0, 4)(random)
                : std::uniform_int_distribution<int>(0, 150)(random),
            '0');
        for (char& c : line)
            c = " -.0123456789e"[std::uniform_int_distribution<int>(0, 13)(random)];
        // An LF right after a lone CR would make the two one line end.
        const char* end = std::array<const char*, 4> { "\r\n", "\r\n", "\n", "\r" }[random() % 4];
        if (line.isEmpty() && text.endsWith('\r') && *end == '\n')
            end = "\r";
        lines.push_back(line);
        text += line;
        text += end;
    }
    // The last line has no line end.
    lines.push_back("last");
    text += "last";

    const auto readsTheLines = [&lines](LineReader reader) {
        std::mt19937 choice(3);
        size_t i = 0;
        for (; !reader.EndOfFile(); ++i) {
            ASSERT_LT(i, lines.size());
            // Mostly views, as the drawing file reader takes its lines.
            switch (std::uniform_int_distribution<int>(0, 9)(choice)) {
            case 0:
                ASSERT_EQ(reader.ReadLine(), QString::fromLatin1(lines[i])) << i;
                break;
            case 1:
                ASSERT_EQ(reader.ReadLineBytes(), lines[i]) << i;
                break;
            default:
                ASSERT_EQ(reader.ReadLineView(), lines[i]) << i;
            }
        }
        EXPECT_EQ(i, lines.size());
    };
    readsTheLines(LineReader(text));
    QBuffer chunks(&text);
    chunks.open(QIODevice::ReadOnly);
    readsTheLines(LineReader(&chunks));
    PieceDevice pieces(text, 1000, 7);
    readsTheLines(LineReader(&pieces));
}

// The bytes read end just after a line end, at the end of a block of bytes looked at together
// or elsewhere: the next read's lines follow.
TEST(LineReader, TheLinesOfTheNextReadFollowALineThatEndsTheBytesRead)
{
    for (int length = 56; length <= 72; ++length) {
        QByteArray text = "a\n" + QByteArray(length, 'b') + "\n";
        std::vector<QByteArray> lines = { "a", QByteArray(length, 'b') };
        for (int i = 0; i < 100; ++i) {
            text += "c" + QByteArray::number(i) + "\r\n";
            lines.push_back("c" + QByteArray::number(i));
        }
        for (qint64 first = 1; first <= 200; ++first) {
            SCOPED_TRACE(testing::Message() << length << " " << first);
            PieceDevice device(text, first, 1);
            LineReader reader(&device);
            // As the drawing file reader asks, whether there is a line before each line.
            for (const QByteArray& line : lines) {
                ASSERT_FALSE(reader.EndOfFile());
                ASSERT_EQ(reader.ReadLineView(), line);
            }
            EXPECT_TRUE(reader.EndOfFile());
        }
    }
}

TEST(LineReader, ReadingPastTheEndGivesEmptyLines)
{
    LineReader reader(QByteArray("only"));
    EXPECT_EQ(reader.ReadLine(), "only");
    EXPECT_TRUE(reader.EndOfFile());
    EXPECT_EQ(reader.ReadLine(), "");
    EXPECT_TRUE(reader.EndOfFile());
}

TEST(LineReader, ManyLinesAcrossReadChunks)
{
    QByteArray text;
    for (int i = 0; i < 100000; ++i)
        text += "1 " + QByteArray::number(i) + (i % 3 == 0 ? "\r" : i % 3 == 1 ? "\n" : "\r\n");
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    LineReader reader(&buffer);
    int count = 0;
    while (!reader.EndOfFile()) {
        const QString line = reader.ReadLine();
        ASSERT_EQ(line, "1 " + QString::number(count));
        ++count;
    }
    EXPECT_EQ(count, 100000);
}

TEST(LineReader, EncodingPerLineAndRawBytes)
{
    // Mac OS Roman: 0x80 is Ä, 0x8E is é.
    LineReader reader(QByteArray("3.5\r\n\x80\x8E\r\n\x80\r\nrest\xC3\xA9\r\nlast"));
    EXPECT_EQ(reader.ReadLine(), "3.5");
    reader.setEncoding("macintosh");
    EXPECT_EQ(reader.ReadLine(), "Äé");
    EXPECT_EQ(reader.ReadLineBytes(), QByteArray("\x80"));
    reader.setEncoding("UTF-8");
    EXPECT_EQ(reader.ReadLine(), "resté");
    EXPECT_EQ(reader.ReadAll(), "last");
    EXPECT_TRUE(reader.EndOfFile());

    LineReader windows(QByteArray("\x80 5"), "windows-1252");
    EXPECT_EQ(windows.ReadAll(), "€ 5");
}

TEST(LineReader, ReadAllKeepsTheLineEnds)
{
    LineReader reader(QByteArray("\xEF\xBB\xBF"
                                 "a\r\nb\rc\n"));
    EXPECT_EQ(reader.ReadAll(), "a\r\nb\rc\n");
}

TEST(LineReader, Files)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("drawing.vrkd");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("VRKD\r\n4.1\r\n");
    file.close();

    LineReader reader = LineReader::openFile(path);
    EXPECT_EQ(readAllLines(reader), (std::vector<QString> { "VRKD", "4.1" }));
    EXPECT_THROW(LineReader::openFile(dir.filePath("missing.vrkd")), vk::IOException);
    EXPECT_THROW(LineReader(QByteArray(), "no-such-encoding"), vk::UnsupportedFormatException);
}

TEST(LineWriter, EndsEveryLineWithCrLf)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        LineWriter writer(&buffer);
        writer.WriteLine("VRKD");
        writer.Write("a ");
        writer.WriteLine("café");
        writer.WriteLine();
        writer.Write("no end");
        writer.Commit();
        EXPECT_EQ(bytes, QByteArray("VRKD\r\na caf\xC3\xA9\r\n\r\nno end"));
        writer.WriteLine("after"); // a device writer goes on after Commit
    }
    EXPECT_TRUE(bytes.endsWith("no endafter\r\n")); // written out when the writer goes

    QByteArray windows;
    QBuffer windowsBuffer(&windows);
    windowsBuffer.open(QIODevice::WriteOnly);
    LineWriter dxf(&windowsBuffer, "windows-1252");
    dxf.WriteLine("€ 5");
    dxf.Commit();
    EXPECT_EQ(windows, QByteArray("\x80 5\r\n"));
}

// A writer holds lines back and sends them out in large pieces, its buffer used again after each:
// what reaches the device is every line in its order, however the pieces fall.
TEST(LineWriter, ManyLinesGoOutWholeAcrossItsBuffer)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QByteArray expected;
    {
        LineWriter writer(&buffer);
        for (int i = 0; i < 30000; ++i) {
            const QByteArray line = QByteArray::number(i) + QByteArray(i % 37, char('a' + i % 26));
            if (i % 2 == 0)
                writer.WriteLine(QString::fromLatin1(line));
            else
                writer.WriteUtf8(QByteArray(line + "\r\n"));
            expected += line;
            expected += "\r\n";
        }
        writer.Commit();
    }
    ASSERT_GT(expected.size(), 4 << 16);
    EXPECT_EQ(bytes, expected);
}

TEST(LineWriter, FilesAreReplacedOnlyOnCommit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("drawing.vrkd");
    {
        LineWriter writer = LineWriter::createFile(path);
        writer.WriteLine("first");
        writer.Commit();
        EXPECT_THROW(writer.WriteLine("too late"), vk::IOException);
    }
    EXPECT_EQ(fileBytes(path), "first\r\n");
    {
        LineWriter abandoned = LineWriter::createFile(path);
        for (int i = 0; i < 20000; ++i) // more than the writer holds back
            abandoned.WriteLine("second");
    }
    EXPECT_EQ(fileBytes(path), "first\r\n");

    EXPECT_THROW(LineWriter::createFile(dir.filePath("no/such/folder/x.vrkd")), vk::IOException);
}

TEST(LineWriter, ReportsFailedWrites)
{
    QByteArray bytes;
    QBuffer readOnly(&bytes);
    readOnly.open(QIODevice::ReadOnly);
    LineWriter writer(&readOnly);
    writer.WriteLine("kept back until Commit");
    EXPECT_THROW(writer.Commit(), vk::IOException);
    EXPECT_THROW(writer.WriteLine("more"), vk::IOException); // a failure sticks
    EXPECT_THROW(writer.Commit(), vk::IOException);

    if (QFile::exists("/dev/full")) {
        QFile full("/dev/full");
        ASSERT_TRUE(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        LineWriter diskFull(&full);
        diskFull.WriteLine("no room");
        EXPECT_THROW(diskFull.Commit(), vk::IOException);
    }
}

// On a real file system that runs out of room, whether the writer or the file holds the bytes
// back: the new file never takes the earlier one's place, no temporary file is left, and the
// failure names the file and the system's reason.
TEST(LineWriter, AFullDiskFailsAndKeepsTheEarlierFile)
{
    QString disk;
    vktest::onSmallDisk(8, disk);
    if (disk.isEmpty())
        return;
    const QString path = disk + "/drawing.vrkd";
    {
        LineWriter earlier = LineWriter::createFile(path);
        earlier.WriteLine("earlier");
        earlier.Commit();
    }
    // 12 KB, less than the writer and the file hold back; then 80 KB, more than both.
    for (const int lines : { 1200, 8000 }) {
        SCOPED_TRACE(lines);
        LineWriter writer = LineWriter::createFile(path);
        try {
            for (int i = 0; i < lines; ++i)
                writer.WriteLine("0123456789");
            writer.Commit();
            ADD_FAILURE() << "written";
        } catch (const vk::IOException& e) {
            // Said once, naming the file and the system's reason.
            EXPECT_EQ(e.Message(), QStringLiteral("Cannot write \"%1\": No space left on device").arg(path));
        }
        EXPECT_THROW(writer.Commit(), vk::IOException);
        EXPECT_EQ(fileBytes(path), "earlier\r\n");
        EXPECT_EQ(QDir(disk).entryList(QDir::Files | QDir::Hidden), QStringList { "drawing.vrkd" });
    }
}

TEST(LineStreams, WrittenLinesReadBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("round.txt");
    const std::vector<QString> lines { "VRKD", "", "Ä € \t x", "last" };
    LineWriter writer = LineWriter::createFile(path);
    for (const QString& line : lines)
        writer.WriteLine(line);
    writer.Commit();
    LineReader reader = LineReader::openFile(path);
    EXPECT_EQ(readAllLines(reader), lines);
}
