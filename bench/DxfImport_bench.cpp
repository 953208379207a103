// Reading DXF files: generated files of 120,000 and 600,000 entities (lines, circles, arcs,
// lightweight polylines and texts on 1,000 layers, with the header, line-type and layer tables and
// an OBJECTS section the walk passes over), the layer lookup of 120,000 entities among 10,000
// layers, and a LAYER table of 10,000 entries. The figures cover the section walk, the entity
// dispatch, the header and the tables with the entity readers the program has at the time.

#include "BenchSupport.h"
#include "BenchWindow.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "dxf/import/DXFReading.h"
#include "dxf/import/DXF_Import.h"
#include "dxf/import/DXF_Lookups.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "model/layers/Layer.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace DXF_Module;

namespace {

void pair(QByteArray& text, int code, const QByteArray& value)
{
    text += QByteArray::number(code).rightJustified(3, ' ') + "\r\n" + value + "\r\n";
}

void pair(QByteArray& text, int code, double value)
{
    pair(text, code, QByteArray::number(value, 'g', 12));
}

QByteArray layerName(int i)
{
    return "Layer-" + QByteArray::number(i);
}

QByteArray layerTable(int layers)
{
    QByteArray text;
    pair(text, 0, "TABLE");
    pair(text, 2, "LAYER");
    for (int i = 0; i < layers; ++i) {
        pair(text, 0, "LAYER");
        pair(text, 2, layerName(i));
        pair(text, 70, "0");
        pair(text, 62, QByteArray::number(i % 255 + 1));
        pair(text, 6, i % 3 ? "CONTINUOUS" : "DASHED");
    }
    pair(text, 0, "ENDTAB");
    return text;
}

QByteArray generatedFile(int entities, int layers)
{
    QByteArray text;
    text.reserve(qsizetype(entities) * 160);
    pair(text, 0, "SECTION");
    pair(text, 2, "HEADER");
    for (const char* variable : { "$EXTMIN", "$EXTMAX", "$LIMMAX" }) {
        pair(text, 9, variable);
        pair(text, 10, 42000.0);
        pair(text, 20, 29700.0);
    }
    pair(text, 9, "$LTSCALE");
    pair(text, 40, 1.0);
    pair(text, 0, "ENDSEC");
    pair(text, 0, "SECTION");
    pair(text, 2, "TABLES");
    pair(text, 0, "TABLE");
    pair(text, 2, "LTYPE");
    for (int i = 0; i < 50; ++i) {
        pair(text, 0, "LTYPE");
        pair(text, 2, "DASH" + QByteArray::number(i));
        pair(text, 73, "2");
        pair(text, 49, 0.5 + i);
        pair(text, 49, -0.25 - i);
    }
    pair(text, 0, "ENDTAB");
    text += layerTable(layers);
    pair(text, 0, "ENDSEC");
    pair(text, 0, "SECTION");
    pair(text, 2, "ENTITIES");
    for (int i = 0; i < entities; ++i) {
        const double x = (i * 37) % 40000, y = (i * 53) % 29000;
        switch (i % 5) {
        case 0:
            pair(text, 0, "LINE");
            pair(text, 5, QByteArray::number(i + 100, 16));
            pair(text, 8, layerName(i % layers));
            pair(text, 62, "256");
            pair(text, 10, x);
            pair(text, 20, y);
            pair(text, 30, 0.0);
            pair(text, 11, x + 120.5);
            pair(text, 21, y + 33.25);
            pair(text, 31, 0.0);
            break;
        case 1:
            pair(text, 0, "CIRCLE");
            pair(text, 8, layerName(i % layers));
            pair(text, 10, x);
            pair(text, 20, y);
            pair(text, 30, 0.0);
            pair(text, 40, 25.5);
            break;
        case 2:
            pair(text, 0, "ARC");
            pair(text, 8, layerName(i % layers));
            pair(text, 10, x);
            pair(text, 20, y);
            pair(text, 40, 12.0);
            pair(text, 50, 15.0);
            pair(text, 51, 195.0);
            break;
        case 3:
            pair(text, 0, "LWPOLYLINE");
            pair(text, 8, layerName(i % layers));
            pair(text, 90, "4");
            pair(text, 70, "1");
            for (int v = 0; v < 4; ++v) {
                pair(text, 10, x + v * 10);
                pair(text, 20, y + (v % 2) * 10);
            }
            break;
        default:
            pair(text, 0, "TEXT");
            pair(text, 8, layerName(i % layers));
            pair(text, 10, x);
            pair(text, 20, y);
            pair(text, 40, 2.5);
            pair(text, 1, "Room " + QByteArray::number(i));
            break;
        }
    }
    pair(text, 0, "ENDSEC");
    pair(text, 0, "SECTION");
    pair(text, 2, "OBJECTS");
    for (int i = 0; i < entities / 20; ++i) {
        pair(text, 0, "DICTIONARY");
        pair(text, 5, QByteArray::number(i, 16));
        pair(text, 3, "ACAD_GROUP");
    }
    pair(text, 0, "ENDSEC");
    pair(text, 0, "EOF");
    return text;
}

// A fresh hidden drawing as the import's target, and the import's scales of 1.
void freshTarget()
{
    vkbench::ensureProgram();
    vkbench::readyDrawingSettings();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Module1::Dernier_Dessin = Module1::New_Dessin(false, true);
    if (!Module1::Dernier_Dessin)
        throw vk::RuntimeException(QStringLiteral("The benchmark's drawing window could not be made"));
    DXF_Scale = DXF_LTScale = DXF_LayerScale = 1;
}

void readFile(benchmark::State& state, int entities)
{
    const int count = vkbench::generatedCount(entities);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("generated.dxf"));
    const QByteArray text = generatedFile(count, 1000);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        state.SkipWithError("cannot write the generated file");
        return;
    }
    file.close();
    for (auto _ : state) {
        state.PauseTiming();
        freshTarget();
        DXF_File = vk::FileRef(path);
        state.ResumeTiming();
        Read_DXF_File();
        state.PauseTiming();
        if (Module1::Dernier_Dessin->Tab_Layers.Count() != 1000)
            state.SkipWithError("the layers were not read");
        if (DXFReading::Existe())
            DXFReading::Instance().Close();
        Module1::Dernier_Dessin = nullptr;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * count);
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
}

void BM_ReadDxfFile120k(benchmark::State& state)
{
    readFile(state, 120000);
}
BENCHMARK(BM_ReadDxfFile120k)->Unit(benchmark::kMillisecond);

void BM_ReadDxfFile600k(benchmark::State& state)
{
    readFile(state, 600000);
}
BENCHMARK(BM_ReadDxfFile600k)->Unit(benchmark::kMillisecond);

// 120,000 entities naming their layer among 10,000, each a different one from the entity before,
// as an entity reader looks it up: the value line decoded, then found.
void BM_FindLayerAmong10000(benchmark::State& state)
{
    const int layers = 10000;
    const int lookups = vkbench::generatedCount(120000);
    freshTarget();
    QByteArray table = layerTable(layers);
    DXF_Stream stream { table };
    Read_DXF_Pair(stream);
    Read_DXF_Pair(stream);
    Read_DXF_Layer(stream);
    DXF_NbLayers = Module1::Dernier_Dessin->Tab_Layers.LastIndex();
    std::vector<DXF_Line> names(static_cast<size_t>(lookups));
    for (int i = 0; i < lookups; ++i)
        names[size_t(i)].setBytes(layerName((i * 7919) % layers).toUpper());
    for (auto _ : state) {
        int64_t sum = 0;
        for (const DXF_Line& name : names)
            sum += Find_DXF_Layer(name.text());
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * lookups);
    Module1::Dernier_Dessin = nullptr;
}
BENCHMARK(BM_FindLayerAmong10000)->Unit(benchmark::kMillisecond);

void BM_LayerTableOf10000(benchmark::State& state)
{
    const int layers = vkbench::generatedCount(10000);
    const QByteArray table = layerTable(layers);
    for (auto _ : state) {
        state.PauseTiming();
        freshTarget();
        DXF_Stream stream { table };
        Read_DXF_Pair(stream);
        Read_DXF_Pair(stream);
        state.ResumeTiming();
        Read_DXF_Layer(stream);
        state.PauseTiming();
        Module1::Dernier_Dessin = nullptr;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * layers);
}
BENCHMARK(BM_LayerTableOf10000)->Unit(benchmark::kMillisecond);

} // namespace
