// A drawing of 100,000 line objects exported to PDF: each object sets its style (dash, colours,
// an extended graphics state, width) and strokes its segment through the kit's verbs, as the
// line objects write themselves; against the same segments drawn through the page graphics.
// Each iteration writes a whole document in memory; the last one is read back and must stroke
// every segment.

#include "platform/graphics/GraphicsPath.h"
#include "platform/graphics/PdfKit.h"

#include <QGuiApplication>

#include "BenchPdf.h"
#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

const int objectCount = vkbench::generatedCount(100000);

using vkbench::ensureApplication;

using vkbench::Segment;

const std::vector<Segment>& segments()
{
    static const std::vector<Segment> all = vkbench::generatedSegments(objectCount, 1100, 800);
    return all;
}

void startDocument(vk::PdfKit& kit)
{
    kit.CreateNewPDF();
    kit.SetPageWidth(1190);
    kit.SetPageHeight(842);
    kit.SetPageCoords(vk::PdfKit::PageCoords::TopDown);
    kit.Append();
}

// The document read back strokes one path a segment.
void checkStrokes(benchmark::State& state, const QByteArray& document)
{
    const vkbench::PdfPainting painting = vkbench::pdfPainting(document);
    if (painting.pages != 1)
        state.SkipWithError("the document is not a PDF of one page that reads to its end");
    else if (painting.strokes != objectCount)
        state.SkipWithError("the document does not stroke every segment");
}

void BM_PdfKitLineVerbs(benchmark::State& state)
{
    ensureApplication();
    QByteArray document;
    for (auto _ : state) {
        vk::PdfKit kit;
        startDocument(kit);
        for (const Segment& s : segments()) {
            kit.SetLineDashPattern(s.dashed ? QStringLiteral("5 3") : QString(), 0);
            kit.SetStrokeColor(s.color);
            kit.SetFillColor(s.color);
            kit.SetExtGState(kit.CreateExtGState(vk::PdfExtGState { 1.0, 1.0 }));
            kit.SetLineWidth(s.width);
            kit.MoveTo(s.x1, s.y1);
            kit.LineTo(s.x2, s.y2);
            kit.StrokePath();
        }
        kit.CloseFile();
        document = kit.GetBuffer();
    }
    state.counters["objects/s"]
        = benchmark::Counter(static_cast<double>(objectCount) * static_cast<double>(state.iterations()),
            benchmark::Counter::kIsRate);
    state.counters["PDF bytes"] = static_cast<double>(document.size());
    checkStrokes(state, document);
}
BENCHMARK(BM_PdfKitLineVerbs)->Unit(benchmark::kMillisecond);

void BM_PdfKitPageGraphicsLines(benchmark::State& state)
{
    ensureApplication();
    const vk::Array<double> dash { 5, 3 };
    QByteArray document;
    for (auto _ : state) {
        vk::PdfKit kit;
        startDocument(kit);
        vk::Graphics& g = kit.PageGraphics();
        for (const Segment& s : segments()) {
            g.SetDrawingColor(s.color);
            g.SetPenSize(s.width);
            g.SetLineDash(s.dashed ? dash : vk::Array<double>::Nil());
            vk::GraphicsPath path;
            path.MoveToPoint(s.x1, s.y1);
            path.AddLineToPoint(s.x2, s.y2);
            g.DrawPath(path, false);
        }
        kit.CloseFile();
        document = kit.GetBuffer();
    }
    state.counters["objects/s"]
        = benchmark::Counter(static_cast<double>(objectCount) * static_cast<double>(state.iterations()),
            benchmark::Counter::kIsRate);
    checkStrokes(state, document);
}
BENCHMARK(BM_PdfKitPageGraphicsLines)->Unit(benchmark::kMillisecond);

} // namespace
