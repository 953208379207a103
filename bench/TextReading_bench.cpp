// Reading and writing drawing-file text: 100,000 record lines of numbers separated by blanks,
// ended by CR LF, as the drawing files hold them.

#include "BenchSupport.h"

#include "platform/files/LineStreams.h"
#include "platform/text/Numbers.h"
#include "platform/text/Text.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const int recordLines = vkbench::generatedCount(100000);

double recordValue(int line, int field)
{
    return (line % 997) * 0.5 + field * 10.25 - 3.0 / (field + 1);
}

// Ten fields: a whole number from 1 to 15, then nine values. Each blank goes before its value, so
// the line has no trailing blank that could count as another field.
QString recordLine(int line)
{
    QString text = vk::Str(int64_t(line % 15 + 1));
    for (int field = 1; field < 10; ++field)
        text += QLatin1Char(' ') + vk::Str(recordValue(line, field));
    return text;
}

const QByteArray& drawingText()
{
    // Built once, at the first call; the readers call this before their timed loop, so the making
    // of the text is not measured.
    static const QByteArray text = [] {
        QByteArray bytes;
        for (int line = 0; line < recordLines; ++line)
            bytes += recordLine(line).toUtf8() + "\r\n";
        return bytes;
    }();
    return text;
}

// Every line of the records was read or written.
void checkLines(benchmark::State& state, int64_t lines)
{
    if (lines != recordLines)
        state.SkipWithError("lines of the records were left out");
}

void BM_ReadRecordsWithNthFieldAndVal(benchmark::State& state)
{
    // QBuffer needs a QByteArray it may modify, hence this copy of the const text; it shares the
    // bytes until one side is written to.
    QByteArray text = drawingText();
    int64_t lines = 0;
    for (auto _ : state) {
        QBuffer buffer(&text);
        buffer.open(QIODevice::ReadOnly);
        vk::LineReader reader(&buffer);
        double sum = 0;
        // Starts again at each pass, so the check after the loop sees the count of the last pass
        // alone, not a total.
        lines = 0;
        while (!reader.EndOfFile()) {
            ++lines;
            const QString line = reader.ReadLine();
            const int64_t fields = vk::CountFields(line, " ");
            // Fields are numbered from 1, and each one is looked up afresh from the whole line, so
            // that repeated search is part of the time.
            for (int64_t n = 1; n <= fields; ++n)
                sum += vk::Val(vk::NthField(line, " ", n));
        }
        benchmark::DoNotOptimize(sum);
    }
    checkLines(state, lines);
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
    state.SetItemsProcessed(int64_t(state.iterations()) * recordLines);
}
BENCHMARK(BM_ReadRecordsWithNthFieldAndVal)->Unit(benchmark::kMillisecond);

void BM_ReadLinesOnly(benchmark::State& state)
{
    const QByteArray& text = drawingText();
    int64_t lines = 0;
    for (auto _ : state) {
        vk::LineReader reader(text);
        // The summed lengths give the loop a result to keep, so that the reading is not optimised
        // away.
        qsizetype characters = 0;
        lines = 0;
        for (; !reader.EndOfFile(); ++lines)
            characters += reader.ReadLine().size();
        benchmark::DoNotOptimize(characters);
    }
    checkLines(state, lines);
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
}
BENCHMARK(BM_ReadLinesOnly)->Unit(benchmark::kMillisecond);

void BM_WriteRecordsWithStr(benchmark::State& state)
{
    int64_t lines = 0;
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        vk::LineWriter writer(&buffer);
        // The making of each line, with its number formatting, is timed along with the writing.
        for (int line = 0; line < recordLines; ++line)
            writer.WriteLine(recordLine(line));
        writer.Commit();
        benchmark::DoNotOptimize(bytes.size());
        // Counted after Commit, in the bytes that reached the buffer rather than in the calls
        // made.
        lines = bytes.count('\n');
    }
    checkLines(state, lines);
    state.SetItemsProcessed(int64_t(state.iterations()) * recordLines);
}
BENCHMARK(BM_WriteRecordsWithStr)->Unit(benchmark::kMillisecond);

void BM_SaveRecordsToFile(benchmark::State& state)
{
    // Removed with its file when the function ends; until then every pass saves to the same path.
    QTemporaryDir dir;
    const QString path = dir.filePath("drawing.vrkd");
    for (auto _ : state) {
        vk::LineWriter writer = vk::LineWriter::createFile(path);
        for (int line = 0; line < recordLines; ++line)
            writer.WriteLine(recordLine(line));
        writer.Commit();
    }
    QFile file(path);
    // The file is read back once, outside the timing; one that cannot be opened counts as 0 lines.
    checkLines(state, file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : 0);
    state.SetItemsProcessed(int64_t(state.iterations()) * recordLines);
}
BENCHMARK(BM_SaveRecordsToFile)->Unit(benchmark::kMillisecond);

} // namespace
