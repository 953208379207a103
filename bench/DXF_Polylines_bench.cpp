// Reading long DXF polylines into a drawing, from their text in memory: each reader over a
// series of sizes up to 100,000, so that the time per vertex or face shows whether it grows:
// - a POLYLINE of N vertices, one segment in ten bulged (an arc and a straight run each time);
// - an LWPOLYLINE of N vertices, the same shape;
// - a polyface mesh of N triangles on a grid, every edge visible: its edges are joined into
//   outlines (each shared edge recorded twice, once per face);
// - a polyface mesh of N four-sided faces, a polygon each.
// Each iteration reads the whole entity into an empty drawing; the objects made are removed
// between iterations, outside the time, once checked: a read that made nothing, or (for the
// polylines) fewer points than the entity's vertices, fails the benchmark.

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/sections/DXF_GroupPair.h"
#include "model/object/Objet_Dessin.h"
#include "model/settings/Data_Cote.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

vk::Ref<WDessin> targetDrawing()
{
    static vk::Ref<WDessin> w = [] {
        vkbench::ensureProgram();
        Module1::SetPalStandart();
        Module1::Gbl_Data_Prefs = vk::Ref<Data_Prefs>::make();
        Module1::Gbl_Data_Cote = vk::Ref<Data_Cote>::make();
        Module1::Points_Par_Metre = 2834.6456692913384;
        return Module1::New_Dessin(false, true);
    }();
    Module1::Dernier_Dessin = w;
    DXF_Module::DXF_Scale = 1;
    DXF_Module::Fl_DXF_ModelSpace = true;
    return w;
}

void pair(QByteArray& text, int code, const QByteArray& value)
{
    text += QByteArray::number(code);
    text += '\n';
    text += value;
    text += '\n';
}

void pair(QByteArray& text, int code, double value)
{
    pair(text, code, QByteArray::number(value, 'f', 4));
}

// The vertices of a wave along x, one in ten starting a bulged segment.
QByteArray polylineText(int n, bool lightweight)
{
    QByteArray text;
    text.reserve(n * 48);
    if (lightweight) {
        pair(text, 8, "0");
        pair(text, 90, n);
    } else {
        pair(text, 8, "0");
        pair(text, 66, "1");
    }
    for (int i = 0; i < n; ++i) {
        if (!lightweight)
            pair(text, 0, "VERTEX");
        pair(text, 10, i * 2.0);
        pair(text, 20, std::sin(i * 0.1) * 50);
        if (i % 10 == 0)
            pair(text, 42, "0.3");
    }
    if (!lightweight)
        pair(text, 0, "SEQEND");
    pair(text, 0, "ENDSEC");
    return text;
}

// A grid of points and `faces` faces over it: triangles (two per cell) or quadrilaterals.
QByteArray meshText(int faces, bool triangles)
{
    const int perCell = triangles ? 2 : 1;
    const int side = static_cast<int>(std::ceil(std::sqrt(double(faces) / perCell)));
    QByteArray text;
    text.reserve(faces * 90 + (side + 1) * (side + 1) * 48);
    pair(text, 8, "0");
    pair(text, 66, "1");
    pair(text, 70, "64");
    for (int r = 0; r <= side; ++r)
        for (int c = 0; c <= side; ++c) {
            pair(text, 0, "VERTEX");
            pair(text, 70, "192");
            pair(text, 10, c * 10.0);
            pair(text, 20, r * 10.0);
        }
    const auto number = [&](int r, int c) { return QByteArray::number(r * (side + 1) + c + 1); };
    int made = 0;
    for (int r = 0; r < side && made < faces; ++r)
        for (int c = 0; c < side && made < faces; ++c) {
            const auto face
                = [&](const QByteArray& a, const QByteArray& b, const QByteArray& d, const QByteArray& e) {
                      pair(text, 0, "VERTEX");
                      pair(text, 70, "128");
                      pair(text, 71, a);
                      pair(text, 72, b);
                      pair(text, 73, d);
                      if (!e.isEmpty())
                          pair(text, 74, e);
                      ++made;
                  };
            if (triangles) {
                face(number(r, c), number(r, c + 1), number(r + 1, c + 1), {});
                if (made < faces)
                    face(number(r, c), number(r + 1, c + 1), number(r + 1, c), {});
            } else {
                face(number(r, c), number(r, c + 1), number(r + 1, c + 1), number(r + 1, c));
            }
        }
    pair(text, 0, "SEQEND");
    pair(text, 0, "ENDSEC");
    return text;
}

// The objects each read makes must hold at least `points` points between them.
template <class Read>
void readInto(benchmark::State& state, const QByteArray& text, Read read, int64_t points = 0)
{
    vk::Ref<WDessin> w = targetDrawing();
    int64_t objects = 0;
    int64_t missed = 0;
    for (auto _ : state) {
        DXF_Module::DXF_Stream stream { text };
        DXF_Module::DXF_Code = QStringLiteral("0");
        DXF_Module::DXF_Value = QStringLiteral("POLYLINE");
        read(stream);
        state.PauseTiming();
        objects = w->Dim_Liste;
        int64_t made = 0;
        for (int64_t i = 1; i <= w->Dim_Liste; ++i)
            made += w->Liste_Objet(i)->LPointsX.Count();
        missed += objects > 0 && made >= points ? 0 : 1;
        w->Liste_Objet.ResizeTo(0);
        w->Dim_Liste = 0;
        state.ResumeTiming();
    }
    state.counters["objects"] = double(objects);
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    if (!DXF_Module::DXF_Take_Problems().isEmpty())
        state.SkipWithError("the reader noted a problem");
    else if (missed > 0)
        state.SkipWithError("the entity was not read into the drawing whole");
}

void Polyline(benchmark::State& state)
{
    readInto(
        state, polylineText(int(state.range(0)), false),
        [](DXF_Module::DXF_Stream& s) { DXF_Module::Read_DXF_Polyline(s, QString()); }, state.range(0));
}

void LWPolyline(benchmark::State& state)
{
    readInto(
        state, polylineText(int(state.range(0)), true),
        [](DXF_Module::DXF_Stream& s) { DXF_Module::Read_DXF_LWPolyline(s); }, state.range(0));
}

void TriangleMesh(benchmark::State& state)
{
    readInto(state, meshText(int(state.range(0)), true),
        [](DXF_Module::DXF_Stream& s) { DXF_Module::Read_DXF_Polyline(s, QString()); });
}

void QuadMesh(benchmark::State& state)
{
    readInto(state, meshText(int(state.range(0)), false),
        [](DXF_Module::DXF_Stream& s) { DXF_Module::Read_DXF_Polyline(s, QString()); });
}

void sizes(benchmark::internal::Benchmark* b)
{
    const int largest = vkbench::generatedCount(100000);
    for (int n = std::max(1, largest / 8); n <= largest; n *= 2)
        b->Arg(n);
    b->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

} // namespace

BENCHMARK(Polyline)->Apply(sizes);
BENCHMARK(LWPolyline)->Apply(sizes);
BENCHMARK(TriangleMesh)->Apply(sizes);
BENCHMARK(QuadMesh)->Apply(sizes);
