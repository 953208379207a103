// The DXF import's readers of hatches and texts, and the one converter run that all the pattern
// hatches of a section share: a section of 10,000 pattern hatches (each a square of ten pattern
// lines), 10,000 solid hatches with a circular boundary, and long texts full of escapes and
// formatting codes. Each checks what was read: the hatches become objects, the escapes their
// characters, the codes the text's attributes.

#include "BenchWindow.h"

#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/entities/DXF_Conversion.h"
#include "dxf/import/entities/DXF_MText_Format.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace DXF_Module;

const int hatches = vkbench::generatedCount(10000);

std::string square(int i)
{
    const std::string x0 = std::to_string(i % 100 * 20), y0 = std::to_string(i / 100 * 20);
    const std::string x1 = std::to_string(i % 100 * 20 + 10), y1 = std::to_string(i / 100 * 20 + 10);
    return "91\n1\n92\n7\n72\n0\n73\n1\n93\n4\n10\n" + x0 + "\n20\n" + y0 + "\n10\n" + x1 + "\n20\n" + y0
        + "\n10\n" + x1 + "\n20\n" + y1 + "\n10\n" + x0 + "\n20\n" + y1 + "\n97\n0\n";
}

// The ENTITIES section's pairs after its opening, `count` hatches, each followed by (0, HATCH).
QByteArray section(bool pattern)
{
    std::string text;
    for (int i = 0; i < hatches; ++i) {
        text += "5\n" + std::to_string(100 + i) + "\n100\nAcDbHatch\n8\n0\n2\n"
            + (pattern ? "ANSI31" : "SOLID") + "\n70\n" + (pattern ? "0" : "1") + "\n71\n0\n";
        if (pattern)
            text += square(i) + "75\n0\n76\n1\n78\n1\n53\n0\n43\n0\n44\n0\n45\n0\n46\n1\n79\n0\n98\n0\n";
        else
            text += "91\n1\n92\n1\n93\n1\n72\n2\n10\n" + std::to_string(i % 100 * 200) + "\n20\n"
                + std::to_string(i / 100 * 200)
                + "\n40\n50\n50\n0\n51\n360\n73\n1\n97\n0\n75\n0\n76\n1\n98\n0\n";
        text += "0\nHATCH\n";
    }
    return QByteArray::fromStdString(text + "0\nENDSEC\n");
}

struct ImportTarget {
    std::unique_ptr<WDessin> window = vkbench::layeredWindow(1);
    ImportTarget()
    {
        Module1::Dernier_Dessin = std::shared_ptr<WDessin>(window.get(), [](WDessin*) {});
        Module1::Points_Par_Metre = 2834.6456692913384;
        DXF_Scale = 1;
        Fl_DXF_Hatches = true;
        DXF_Converter = vk::FileRef(QStringLiteral(VK_CONVERTER_PROGRAM));
    }
    ~ImportTarget() { Module1::Dernier_Dessin = nullptr; }
};

int64_t readSection(const QByteArray& pairs)
{
    DXF_Stream stream(pairs);
    int64_t read = 0;
    while (!stream.EndOfFile()) {
        Read_DXF_Hatch(stream);
        ++read;
    }
    return read;
}

void BM_PatternHatchesThroughOneConverterRun(benchmark::State& state)
{
    const QByteArray pairs = section(true);
    for (auto _ : state) {
        ImportTarget target;
        benchmark::DoNotOptimize(readSection(pairs));
        DXF_Convert_Gathered();
        if (target.window->Dim_Liste != hatches)
            state.SkipWithError("not every hatch became a texture");
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * hatches);
}
BENCHMARK(BM_PatternHatchesThroughOneConverterRun)->Unit(benchmark::kMillisecond);

void BM_SolidHatchesWithArcBoundaries(benchmark::State& state)
{
    const QByteArray pairs = section(false);
    for (auto _ : state) {
        ImportTarget target;
        benchmark::DoNotOptimize(readSection(pairs));
        if (target.window->Dim_Liste != hatches)
            state.SkipWithError("not every hatch became an object");
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * hatches);
}
BENCHMARK(BM_SolidHatchesWithArcBoundaries)->Unit(benchmark::kMillisecond);

void BM_UnicodeEscapesOfALongText(benchmark::State& state)
{
    QString text;
    QString expected;
    for (int i = 0; i < 100000; ++i) {
        text += QStringLiteral("ab\\U+00E9");
        expected += QStringLiteral("ab\u00E9");
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(Convert_DXF_Unicode(text));
    if (Convert_DXF_Unicode(text) != expected)
        state.SkipWithError("the escapes did not become their characters");
    state.SetItemsProcessed(int64_t(state.iterations()) * 100000);
}
BENCHMARK(BM_UnicodeEscapesOfALongText)->Unit(benchmark::kMillisecond);

void BM_FormattingCodesOfALongMText(benchmark::State& state)
{
    QString text;
    for (int i = 0; i < 100000; ++i)
        text += QStringLiteral("{\\fArial|b1;\\C3;ab}\\P");
    for (auto _ : state) {
        DXF_MText_Format format;
        benchmark::DoNotOptimize(DXF_MText_Plain(text, format));
    }
    // Every run of letters kept, every code gone into the text's attributes.
    DXF_MText_Format format;
    const QString plain = DXF_MText_Plain(text, format);
    if (plain.count(QStringLiteral("ab")) != 100000 || plain.contains(QLatin1Char('\\'))
        || plain.contains(QLatin1Char('{')) || format.font != QStringLiteral("Arial") || !format.bold
        || format.colour != 3)
        state.SkipWithError("the codes were not applied");
    state.SetItemsProcessed(int64_t(state.iterations()) * 100000);
}
BENCHMARK(BM_FormattingCodesOfALongMText)->Unit(benchmark::kMillisecond);

} // namespace
