// Reading DXF files: generated files of 120,000 and 600,000 entities (lines, arcs, circles,
// lightweight polylines, texts and inserts of 40 blocks, on 1,000 layers, with the header,
// line-type and layer tables, a BLOCKS section and an OBJECTS section the walk passes over), the
// layer lookup of 120,000 entities among 10,000 layers, and a LAYER table of 10,000 entries. Each
// file is generated and written once per run, outside the timed part: the figures cover the
// reading of the file, from opening it to the last object made, and nothing else; BM_ReadDxfFile120k
// and 600k also give the page faults of one reading (minor_faults) and its system time (system_ms),
// the cost of the fresh memory it fills. The readings
// also run in turn with their floor (…OverFloor): the work any reading of the file does at the
// least, splitting it into group pairs, making its objects (copies of those a reading made) and
// measuring each text for its box; and in turn with the split of the file alone (…OverSplit), the
// floor the reading's goals are set against. The whole reading runs on the benchmark's thread,
// which the processor-time counters (cpu_ms) count; the readings in turn give their page faults
// and system time too (minor_faults, system_ms, per reading), part of cpu_ms.
//
// BM_PreScanAndReadDxfFile/entities/page: the user's road up to the last object made, the
// pre-scan behind the options window and the reading, for the generated file (whose header's
// extents span no page, so that the pre-scan walks its entities, as for a file that leaves them
// unset) and with page 1 for a copy whose header gives a page (the pre-scan reads the header
// alone); with the page faults and system time of each road.
//
// BM_ImportFinishToFirstPicture/entities: what the user waits for after the reading of the
// generated file of that many entities: the import's finish and the first paint of the shown
// window, whose surface measures 1600 x 1000 points (see finishToFirstPicture).
//
// BM_MixedFileOpenToFirstPictureOverFloor and BM_MixedFileFirstPaintOverPlainQPainter: the
// mixed file that the running program's measure opens (tools/measure-running.py, mixed120k:
// 100,000 lines, 10,000 circles and 10,000 arcs on a grid of cells of 10 units, one to a cell, a
// circle and an arc among every twelve, on layer 0, an R2000 file with handles and subclass
// markers as ezdxf writes it), opened as the user opens it: the options window answered with OK
// as it stands, in a window whose drawing surface measures 1600 x 1000 points, the surface the
// measure gives the program's window. The first times the road from the pre-scan to the end of
// the first paint (paint_ms and paint_cpu_ms: the first paint's share), in turn with its floor:
// the file split into its group pairs and the objects drawn straight through QPainter onto a
// picture of the surface's size at the view the window shows (BenchPlainQPainter.h); the second,
// the first paint alone (the window shown and painted after the import's finish, the file read
// and finished untimed before each), in turn with the same QPainter drawing.
//
// BM_OpenDxfFileMemory/entities/plain: the resident memory of the whole program (VmRSS) with a
// generated file of that many entities open as File > Open opens it (the options dialog answered
// with the fitting scale), in a drawing window whose drawing surface is 1600 x 1000 points, after
// its first paint (painted_MB) and once the idle slices have painted the picture's reserve around
// the view (rss_MB; idle_grown_MB the difference), and opened_MB, what the opening added to the
// program before it. plain 1 is a file of plain lines and arcs, plain 0 the mix above.
// peer_librecad_MB is LibreCAD 2.2's figure for the same file, measured in the same run where it
// is installed (started with the file on the offscreen platform, read once its memory has
// settled), and over_peer the ratio; where it is not installed the label says so and no ratio is
// given. heap_MB, pool_MB (slab_MB, the pool's slabs with its free blocks), mapped_MB and free_MB
// tell where the memory lies, and undo_MB what the undo states hold (Undo_Data::Octets, the
// characters of the texts they share with the objects counted too). Run each in a process of its
// own (--benchmark_filter='BM_OpenDxfFileMemory/entities:120000/plain:1$') for the figure.
// BM_EmptyDrawingMemory: the same figures with a new empty drawing in the window, what the program
// holds before any file. BM_OpenAndCloseDxfFileMemory: the 120,000-entity mix opened, painted and
// closed ten times beside an empty drawing: grown_MB over what the program held before.
// BM_DxfObjectMemory/kind: the bytes one object holds as the import makes it, by kind.

#include "BenchInTurn.h"
#include "BenchPlainQPainter.h"
#include "BenchSupport.h"
#include "BenchWindow.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "dxf/import/DXFReading.h"
#include "dxf/import/DXF_Import.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/sections/DXF_Lookups.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "model/texts/Objet_String.h"
#include "model/undo/Undo_Data.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/edit/Edit_Palette.h"
#include "platform/base/BlockPool.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/ScriptedUi.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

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

// A point of three coordinates, groups code, code + 10 and code + 20.
void point(QByteArray& text, int code, double x, double y)
{
    pair(text, code, x);
    pair(text, code + 10, y);
    pair(text, code + 20, 0.0);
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

// One block definition of the BLOCKS section: a door or a piece of furniture of a few lines, an arc
// and a circle, as inserts place them.
void block(QByteArray& text, int i)
{
    pair(text, 0, "BLOCK");
    pair(text, 8, "0");
    pair(text, 2, "PART-" + QByteArray::number(i));
    pair(text, 70, "0");
    point(text, 10, 0.0, 0.0);
    for (int k = 0; k < 3; ++k) {
        pair(text, 0, "LINE");
        pair(text, 8, "0");
        pair(text, 10, double(k * 10));
        pair(text, 20, 0.0);
        pair(text, 11, double(k * 10 + 8));
        pair(text, 21, 6.5 + i % 7);
    }
    pair(text, 0, "ARC");
    pair(text, 8, "0");
    pair(text, 10, 0.0);
    pair(text, 20, 0.0);
    pair(text, 40, 9.0);
    pair(text, 50, 0.0);
    pair(text, 51, 90.0);
    pair(text, 0, "CIRCLE");
    pair(text, 8, "0");
    pair(text, 10, 15.0);
    pair(text, 20, 5.0);
    pair(text, 40, 2.5);
    pair(text, 0, "ENDBLK");
    pair(text, 8, "0");
}

// Labels that a plan repeats (door and window marks, room kinds); the other texts are unique.
const char* const Labels[] = { "WC", "D1", "D2", "W1", "W2", "KITCHEN", "HALL", "STAIRS", "LIFT", "STORE",
    "BATH", "BED", "OFFICE", "+0.00", "+2.80", "N" };

// The entities cycle through twenty kinds of entry: 6 lines (one dashed by group 6, one with a
// colour and lineweight of its own), 2 arcs, 2 circles, 4 lightweight polylines (closed
// rectangles, an open run, one with bulges), 4 texts (unique names, repeated labels, one turned
// by 90 degrees) and 2 inserts of the blocks, each on one of the `layers` layers.
void entity(QByteArray& text, int i, int layers)
{
    const double x = (i * 37) % 40000, y = (i * 53) % 29000;
    const QByteArray layer = layerName((i * 7) % layers);
    auto head = [&](const char* kind) {
        pair(text, 0, kind);
        pair(text, 5, QByteArray::number(i + 0x100, 16));
        pair(text, 100, "AcDbEntity");
        pair(text, 8, layer);
    };
    switch (i % 20) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
        head("LINE");
        if (i % 20 == 1)
            pair(text, 6, "DASH3");
        if (i % 20 == 2) {
            pair(text, 62, "3");
            pair(text, 370, "35");
        }
        pair(text, 100, "AcDbLine");
        point(text, 10, x, y);
        point(text, 11, x + 120.5 + i % 13, y + 33.25);
        break;
    case 6:
    case 7:
    case 8:
    case 9: {
        const bool arc = i % 20 < 8;
        head(arc ? "ARC" : "CIRCLE");
        pair(text, 100, "AcDbCircle");
        point(text, 10, x, y);
        pair(text, 40, arc ? 12.0 + i % 5 : 25.5 + i % 3);
        if (arc) {
            pair(text, 100, "AcDbArc");
            pair(text, 50, 15.0);
            pair(text, 51, 195.0);
        }
        break;
    }
    case 10:
    case 11:
    case 12:
    case 13: {
        head("LWPOLYLINE");
        pair(text, 100, "AcDbPolyline");
        const int vertices = i % 20 == 12 ? 7 : 4;
        pair(text, 90, QByteArray::number(vertices));
        pair(text, 70, i % 20 == 12 ? "0" : "1");
        pair(text, 43, 0.0);
        for (int v = 0; v < vertices; ++v) {
            pair(text, 10, x + v * 10);
            pair(text, 20, y + (v % 2) * 10);
            if (i % 20 == 13 && v % 2 == 0)
                pair(text, 42, 0.41421356);
        }
        break;
    }
    case 14:
    case 15:
    case 16:
    case 17:
        head("TEXT");
        pair(text, 100, "AcDbText");
        point(text, 10, x, y);
        pair(text, 40, 2.5);
        if (i % 20 == 16) {
            pair(text, 1, Labels[(i / 20) % std::size(Labels)]);
        } else {
            pair(text, 1, "Room " + QByteArray::number(i));
        }
        if (i % 20 == 17)
            pair(text, 50, 90.0);
        pair(text, 7, "STANDARD");
        pair(text, 100, "AcDbText");
        break;
    default:
        head("INSERT");
        pair(text, 100, "AcDbBlockReference");
        pair(text, 2, "PART-" + QByteArray::number((i / 20) % 40));
        point(text, 10, x, y);
        if (i % 20 == 19) {
            pair(text, 41, 2.0);
            pair(text, 42, 2.0);
            pair(text, 50, 45.0);
        }
        break;
    }
}

// The header's extents are one point, which spans no page, so that the pre-scan walks the
// entities for their span as it does for a file whose extents are unset; with `page`, they are
// the page of the drawing, and the pre-scan reads the header alone.
QByteArray generatedFile(int entities, int layers, bool page = false)
{
    QByteArray text;
    text.reserve(qsizetype(entities) * 200 + 200000);
    pair(text, 0, "SECTION");
    pair(text, 2, "HEADER");
    for (const QByteArray variable : { "$EXTMIN", "$EXTMAX", "$LIMMAX" }) {
        const bool least = page && variable == "$EXTMIN";
        pair(text, 9, variable);
        pair(text, 10, least ? 0.0 : 42000.0);
        pair(text, 20, least ? 0.0 : 29700.0);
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
    pair(text, 2, "BLOCKS");
    for (int i = 0; i < 40; ++i)
        block(text, i);
    pair(text, 0, "ENDSEC");
    pair(text, 0, "SECTION");
    pair(text, 2, "ENTITIES");
    for (int i = 0; i < entities; ++i)
        entity(text, i, layers);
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

// A plain file of lines and arcs, one of each in turn, on layer 0, with no tables: what a peer
// program's memory is compared on.
QByteArray plainFile(int entities)
{
    QByteArray text;
    text.reserve(qsizetype(entities) * 110 + 100);
    pair(text, 0, "SECTION");
    pair(text, 2, "ENTITIES");
    for (int i = 0; i < entities; ++i) {
        const double x = (i * 37) % 40000, y = (i * 53) % 29000;
        pair(text, 0, i % 2 ? "ARC" : "LINE");
        pair(text, 8, "0");
        point(text, 10, x, y);
        if (i % 2) {
            pair(text, 40, 12.0 + i % 5);
            pair(text, 50, 15.0);
            pair(text, 51, 195.0);
        } else {
            point(text, 11, x + 120.5 + i % 13, y + 33.25);
        }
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

constexpr int Layers = 1000;

// A generated file on disk, written once for the run: the benchmarks time only its reading.
struct GeneratedFile {
    QString path;
    qsizetype size = 0;
};

// What a generated file holds: the mix of kinds (with or without a page in its header), or plain
// lines and arcs.
enum class Content { Mix, MixWithPage, Plain };

const GeneratedFile& generated(int entities, Content content = Content::Mix)
{
    static QTemporaryDir folder;
    static std::map<std::pair<int, Content>, GeneratedFile> files;
    auto found = files.find({ entities, content });
    if (found != files.end())
        return found->second;
    GeneratedFile made;
    const char* const names[] = { "", "-page", "-plain" };
    made.path = folder.filePath(
        QStringLiteral("generated-%1%2.dxf").arg(entities).arg(names[static_cast<int>(content)]));
    const QByteArray text = content == Content::Plain
        ? plainFile(entities)
        : generatedFile(entities, Layers, content == Content::MixWithPage);
    QFile file(made.path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        made.path.clear();
    made.size = text.size();
    return files.emplace(std::make_pair(entities, content), made).first->second;
}

// The generated file of that many entities (fewer when the quick check asks), or none when it
// could not be written, the benchmark then skipped.
const GeneratedFile* fileFor(benchmark::State& state, int entities, Content content)
{
    const GeneratedFile& file = generated(vkbench::generatedCount(entities), content);
    if (file.path.isEmpty()) {
        state.SkipWithError("cannot write the generated file");
        return nullptr;
    }
    return &file;
}

const GeneratedFile* fileFor(benchmark::State& state, int entities, bool page = false)
{
    return fileFor(state, entities, page ? Content::MixWithPage : Content::Mix);
}

// The file opened and split into its group pairs, each code converted to its number: the sum of
// the codes. Never inlined nor merged with another function, nor is readWholeFile, so that an instruction count (the script
// read_instructions.sh beside this file) finds each by its name.
[[gnu::noipa]] int64_t splitGroups(const QString& path)
{
    DXF_Stream stream = DXF_Stream::openFile(path);
    int64_t codes = 0;
    while (!stream.EndOfFile()) {
        Read_DXF_Pair(stream);
        codes += DXF_Code.toInt();
    }
    return codes;
}

// What the process has spent in the system so far: the page faults that found their page in memory
// (the first touch of each fresh page among them) and the system time, most of it those faults.
struct SystemUse {
    int64_t minorFaults = 0;
    double systemMs = 0;

    static SystemUse now()
    {
        rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        return { usage.ru_minflt,
            static_cast<double>(usage.ru_stime.tv_sec) * 1e3
                + static_cast<double>(usage.ru_stime.tv_usec) / 1e3 };
    }
    // Adds what was spent between `before` and `after`.
    void add(const SystemUse& before, const SystemUse& after)
    {
        minorFaults += after.minorFaults - before.minorFaults;
        systemMs += after.systemMs - before.systemMs;
    }
    // The figures per reading, as the benchmark's counters.
    void report(benchmark::State& state, double readings) const
    {
        readings = std::max(1.0, readings);
        state.counters["minor_faults"] = double(minorFaults) / readings;
        state.counters["system_ms"] = systemMs / readings;
    }
};

// The options window's scale (1 : 100,000, a unit a metre) that brings the generated file's 42 x
// 29.7 km onto the first view, as a user chooses it to see the drawing whole.
const QString fittingScale = QStringLiteral("100000");

// What a reading times: the reading alone, or the user's road up to the last object made, the
// pre-scan behind the options window (answered with the fitting scale) and the reading.
enum class Road { Read, PreScanAndRead };

// With `page`, the file's header gives a page, and the pre-scan reads the header alone; without,
// it walks the entities for the span the options window shows.
void readFile(benchmark::State& state, int entities, Road road = Road::Read, bool page = false)
{
    const GeneratedFile* found = fileFor(state, entities, page);
    if (found == nullptr)
        return;
    const GeneratedFile& file = *found;
    const int count = vkbench::generatedCount(entities);
    int64_t objects = 0;
    SystemUse system;
    std::optional<vk::ScopedUi> ui;
    if (road == Road::PreScanAndRead)
        ui.emplace();
    for (auto _ : state) {
        state.PauseTiming();
        freshTarget();
        DXF_File = vk::FileRef(file.path);
        if (ui) {
            (*ui)
                ->answerWindow(QStringLiteral("DialogDXF"))
                .fill(QStringLiteral("EditField1"), fittingScale)
                .press(QStringLiteral("PushButton1"));
        }
        const SystemUse before = SystemUse::now();
        state.ResumeTiming();
        const bool scanned = !ui || Pre_Read_DXF_File();
        // The extents of the page the header gives; none without one.
        const bool paged = DXF_ExtMaxX != 0;
        Read_DXF_File();
        state.PauseTiming();
        system.add(before, SystemUse::now());
        if (!scanned)
            state.SkipWithError("the file's extents could not be read");
        else if (ui && paged != page)
            state.SkipWithError("the pre-scan took the header's extents wrongly");
        else if (Module1::Dernier_Dessin->Tab_Layers.Count() != Layers)
            state.SkipWithError("the layers were not read");
        objects = Module1::Dernier_Dessin->Dim_Liste;
        // Every entity of the file makes one object at least; an insert makes those of its block.
        if (objects < count)
            state.SkipWithError("the entities were not read");
        if (DXFReading::Existe())
            DXFReading::Instance().Close();
        Module1::Dernier_Dessin = nullptr;
        // A failed check ends the run here, its timer stopped.
        if (state.error_occurred())
            break;
        state.ResumeTiming();
    }
    state.counters["objects"] = double(objects);
    system.report(state, double(state.iterations()));
    state.SetItemsProcessed(int64_t(state.iterations()) * count);
    state.SetBytesProcessed(int64_t(state.iterations()) * file.size);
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

void BM_PreScanAndReadDxfFile(benchmark::State& state)
{
    readFile(state, static_cast<int>(state.range(0)), Road::PreScanAndRead, state.range(1) != 0);
}
BENCHMARK(BM_PreScanAndReadDxfFile)
    ->ArgNames({ "entities", "page" })
    ->Args({ 120000, 0 })
    ->Args({ 120000, 1 })
    ->Args({ 600000, 0 })
    ->Unit(benchmark::kMillisecond);

// The floor under the reading of the 120,000-entity file: the file opened and split into its
// group pairs (each code converted to its number), with nothing made of them.
void BM_SplitGroupsOf120k(benchmark::State& state)
{
    const GeneratedFile* found = fileFor(state, 120000);
    if (found == nullptr)
        return;
    const GeneratedFile& file = *found;
    for (auto _ : state) {
        const int64_t codes = splitGroups(file.path);
        // Each entity has a pair of code 10 at least.
        if (codes < 10 * vkbench::generatedCount(120000))
            state.SkipWithError("the file was not split into its pairs");
        benchmark::DoNotOptimize(codes);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * file.size);
}
BENCHMARK(BM_SplitGroupsOf120k)->Unit(benchmark::kMillisecond);

// The floors that a reading runs in turn with.
enum class Floor {
    // The file split into its group pairs, the objects the reading made copied one by one, and
    // each text's string measured once through QFontMetricsF in its font and size, as making its
    // box needs (no measure kept).
    SplitCopiesAndMeasures,
    // The file split into its group pairs, nothing more.
    Split,
};

// The reading of the file at the path, as the import reads it once its options are chosen.
[[gnu::noipa]] void readWholeFile(const QString& path)
{
    DXF_File = vk::FileRef(path);
    Read_DXF_File();
}

// The reading of a file in turn with its floor.
void readOverFloor(benchmark::State& state, int entities, Floor kind = Floor::SplitCopiesAndMeasures)
{
    const GeneratedFile* found = fileFor(state, entities);
    if (found == nullptr)
        return;
    const GeneratedFile& file = *found;
    // The objects a reading makes, kept from one reading beforehand.
    freshTarget();
    DXF_File = vk::FileRef(file.path);
    Read_DXF_File();
    const vk::Ref<WDessin> made = Module1::Dernier_Dessin;
    if (DXFReading::Existe())
        DXFReading::Instance().Close();
    std::vector<vk::Ref<Objet_Dessin>> sources;
    for (int64_t i = 1; i <= made->Dim_Liste; ++i)
        sources.push_back(made->Liste_Objet(i));
    if (static_cast<int64_t>(sources.size()) < vkbench::generatedCount(entities)) {
        state.SkipWithError("the entities were not read");
        return;
    }
    // Each reading and each floor makes as many objects as the first reading.
    bool allMade = true;

    std::vector<vk::Ref<Objet_Dessin>> copies;
    copies.reserve(sources.size());
    // What the readings in turn spent in the system: a slow round whose readings fault as many
    // pages as the others, and whose floor slowed down with them, met a slower machine.
    SystemUse readSystem;
    int64_t readings = 0;
    const auto read = [&] {
        const SystemUse before = SystemUse::now();
        readWholeFile(file.path);
        readSystem.add(before, SystemUse::now());
        ++readings;
        allMade = allMade && Module1::Dernier_Dessin->Dim_Liste == static_cast<int64_t>(sources.size());
    };
    const auto floor = [&] {
        const int64_t codes = splitGroups(file.path);
        benchmark::DoNotOptimize(codes);
        if (kind == Floor::Split) {
            // Each entity has a pair of code 10 at least.
            allMade = allMade && codes >= 10 * static_cast<int64_t>(vkbench::generatedCount(entities));
            return;
        }
        std::map<std::pair<QString, double>, QFontMetricsF> metrics;
        double widths = 0;
        for (const vk::Ref<Objet_Dessin>& source : sources) {
            copies.push_back(Module1::Copie_Objet(source));
            if (source->Return_type() != Code_Objet::String)
                continue;
            const auto& text = static_cast<const Objet_String&>(*source);
            const auto key = std::make_pair(text.mFont, text.Ep_Trait);
            auto found = metrics.find(key);
            if (found == metrics.end()) {
                QFont font(text.mFont);
                font.setHintingPreference(QFont::PreferNoHinting);
                font.setPointSizeF(std::max(text.Ep_Trait, 0.01) * 0.75);
                found = metrics.emplace(key, QFontMetricsF(font)).first;
            }
            widths += found->second.horizontalAdvance(text.Texte);
        }
        allMade = allMade && copies.size() == sources.size() && widths > 0;
        benchmark::DoNotOptimize(widths);
    };
    const auto reset = [&] {
        copies.clear();
        if (DXFReading::Existe())
            DXFReading::Instance().Close();
        freshTarget();
    };
    freshTarget();
    vkbench::inTurn(state, read, floor, reset);
    if (!allMade)
        state.SkipWithError("a reading or its floor did not make every object");
    state.counters["objects"] = double(sources.size());
    readSystem.report(state, double(readings));
    Module1::Dernier_Dessin = nullptr;
}

void BM_ReadDxfFile120kOverFloor(benchmark::State& state)
{
    readOverFloor(state, 120000);
}
BENCHMARK(BM_ReadDxfFile120kOverFloor)->Unit(benchmark::kMillisecond);

void BM_ReadDxfFile600kOverFloor(benchmark::State& state)
{
    readOverFloor(state, 600000);
}
BENCHMARK(BM_ReadDxfFile600kOverFloor)->Iterations(3)->Unit(benchmark::kMillisecond);

// The readings in turn with the split of their file alone, the floor the goals of the reading
// are set against.
void BM_ReadDxfFile120kOverSplit(benchmark::State& state)
{
    readOverFloor(state, 120000, Floor::Split);
}
BENCHMARK(BM_ReadDxfFile120kOverSplit)->Unit(benchmark::kMillisecond);

void BM_ReadDxfFile600kOverSplit(benchmark::State& state)
{
    readOverFloor(state, 600000, Floor::Split);
}
BENCHMARK(BM_ReadDxfFile600kOverSplit)->Iterations(3)->Unit(benchmark::kMillisecond);

// 120,000 entities naming their layer among 10,000, each a different one from the entity before,
// as an entity reader looks it up: by the bytes of the value line.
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
        int64_t sum = 0, missed = 0;
        for (const DXF_Line& name : names) {
            const int64_t layer = Find_DXF_Layer(name);
            sum += layer;
            missed += layer < 0;
        }
        if (missed > 0)
            state.SkipWithError("a layer of the table was not found");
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
        if (Module1::Dernier_Dessin->Tab_Layers.Count() < layers)
            state.SkipWithError("the layers were not read");
        Module1::Dernier_Dessin = nullptr;
        if (state.error_occurred())
            break;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * layers);
}
BENCHMARK(BM_LayerTableOf10000)->Unit(benchmark::kMillisecond);

// Whether the first points of the objects span the generated file's area (x to 40,000, y to
// 29,000 file units) at that scale: a file read at a divisor that is not a number of drawing
// units puts every object within a few units of one point.
bool spansTheFile(const WDessin& w)
{
    double left = 0, right = 0, top = 0, bottom = 0;
    bool first = true;
    for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
        const Objet_Dessin& o = *w.Liste_Objet(i);
        if (o.LPointsX.empty() || o.LPointsY.empty())
            continue;
        const double x = o.LPointsX(0), y = o.LPointsY(0);
        left = first ? x : std::min(left, x);
        right = first ? x : std::max(right, x);
        top = first ? y : std::min(top, y);
        bottom = first ? y : std::max(bottom, y);
        first = false;
    }
    const double unit = Module1::Points_Par_Metre / fittingScale.toDouble();
    return right - left > 20000 * unit && bottom - top > 14500 * unit;
}

// What the user waits for once the file is read: the import's finish (the UCS turn, the move next
// to the origin, the size, the layer order, the groups, the polygons rid of repeated points, the
// active layer, the base undo state, the window shown) and the first paint of its drawing
// surface, 1600 x 1000 points, which builds the picture. The reserve band that the idle slices
// then paint around the view is timed apart (reserve_ms, each finish's). The file is read into
// its window as File > Open reads it, outside the timed part.
// The timed part, a function of its own for the instruction counts (callgrind --toggle-collect).
[[gnu::noinline]] void finishAndPaint(WDessin& w)
{
    Finish_DXF_Import(w);
    // The window shows and paints its surface as the program's event loop has it do.
    QCoreApplication::processEvents();
}

void finishToFirstPicture(benchmark::State& state, int entities)
{
    const GeneratedFile* found = fileFor(state, entities);
    if (found == nullptr)
        return;
    vkbench::ensureProgram();
    vkbench::readyDrawingSettings();
    Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make();
    Module1::Palette_Edit = vk::Ref<Edit_Palette>::make();
    vk::ScopedUi ui;
    int64_t objects = 0;
    double reserveMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const vk::Ref<WDessin> window = Module1::New_Dessin(false, true);
        if (!window) {
            state.SkipWithError("the drawing window could not be made");
            break;
        }
        Module1::Dernier_Dessin = window;
        WDessin& w = *window;
        DXF_File = vk::FileRef(found->path);
        ui->answerWindow(QStringLiteral("DialogDXF"))
            .fill(QStringLiteral("EditField1"), fittingScale)
            .press(QStringLiteral("PushButton1"));
        if (!Pre_Read_DXF_File()) {
            state.SkipWithError("the file's extents could not be read");
            break;
        }
        Read_DXF_File();
        // The window laid out for a surface of 1600 x 1000 points before it shows.
        w.resize(w.size() + QSize(1600, 1000) - w.Canvas1->size());
        state.ResumeTiming();
        finishAndPaint(w);
        state.PauseTiming();
        QElapsedTimer reserve;
        reserve.start();
        while (w.TopUpReserve()) { }
        reserveMs += static_cast<double>(reserve.nsecsElapsed()) / 1e6;
        objects = w.Dim_Liste;
        if (w.Canvas1->size() != QSize(1600, 1000))
            state.SkipWithError("the drawing surface is not 1600 x 1000");
        else if (!w.WPict || w.need_update_wPict() || !vkbench::holdsADrawing(w.WPict->image()))
            state.SkipWithError("the first paint did not draw the picture");
        else if (objects < vkbench::generatedCount(entities))
            state.SkipWithError("the drawing holds too few objects");
        else if (!spansTheFile(w))
            state.SkipWithError("the objects do not span the area of the file");
        w.close();
        Module1::Dernier_Dessin = nullptr;
        if (state.error_occurred())
            break;
        state.ResumeTiming();
    }
    state.counters["objects"] = double(objects);
    state.counters["reserve_ms"] = reserveMs / std::max(1.0, double(state.iterations()));
}

void BM_ImportFinishToFirstPicture(benchmark::State& state)
{
    finishToFirstPicture(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ImportFinishToFirstPicture)
    ->Arg(120000)
    ->Arg(600000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// ---- The mixed file of the running program's measure.

// A number as ezdxf writes it: Python's shortest form, with ".0" on a whole number.
QByteArray ezdxfNumber(double v)
{
    QByteArray text = QByteArray::number(v, 'g', QLocale::FloatingPointShortest);
    if (!text.contains('.') && !text.contains('e'))
        text += ".0";
    return text;
}

void ezdxfPair(QByteArray& text, int code, double value)
{
    pair(text, code, ezdxfNumber(value));
}

// An entity's head as ezdxf writes it in model space: its kind, handle, owner, layer 0.
void ezdxfHead(QByteArray& text, const char* kind, int& handle)
{
    pair(text, 0, kind);
    pair(text, 5, QByteArray::number(handle++, 16).toUpper());
    pair(text, 330, "1F");
    pair(text, 100, "AcDbEntity");
    pair(text, 8, "0");
}

// The lines, circles and arcs of tools/measure-running.py's mixed_r2000, in the same order and
// places, in an R2000 file of the sections ezdxf writes: the header (its extents left unset, as
// ezdxf leaves them), the layer table of layer 0, the model and paper space blocks, the entities
// and the root dictionary.
QByteArray mixedR2000File(int lines, int rounds, int arcs)
{
    const int count = lines + rounds + arcs;
    QByteArray text;
    text.reserve(qsizetype(count) * 130 + 10000);
    pair(text, 0, "SECTION");
    pair(text, 2, "HEADER");
    pair(text, 9, "$ACADVER");
    pair(text, 1, "AC1015");
    pair(text, 9, "$DWGCODEPAGE");
    pair(text, 3, "ANSI_1252");
    pair(text, 9, "$EXTMIN");
    for (const int code : { 10, 20, 30 })
        pair(text, code, "1e+20");
    pair(text, 9, "$EXTMAX");
    for (const int code : { 10, 20, 30 })
        pair(text, code, "-1e+20");
    pair(text, 9, "$INSUNITS");
    pair(text, 70, "6");
    pair(text, 9, "$HANDSEED");
    pair(text, 5, QByteArray::number(0x30 + count + 10, 16).toUpper());
    pair(text, 0, "ENDSEC");
    pair(text, 0, "SECTION");
    pair(text, 2, "TABLES");
    pair(text, 0, "TABLE");
    pair(text, 2, "LAYER");
    pair(text, 5, "2");
    pair(text, 330, "0");
    pair(text, 100, "AcDbSymbolTable");
    pair(text, 70, "1");
    pair(text, 0, "LAYER");
    pair(text, 5, "10");
    pair(text, 330, "2");
    pair(text, 100, "AcDbSymbolTableRecord");
    pair(text, 100, "AcDbLayerTableRecord");
    pair(text, 2, "0");
    pair(text, 70, "0");
    pair(text, 62, "7");
    pair(text, 6, "Continuous");
    pair(text, 370, "-3");
    pair(text, 390, "13");
    pair(text, 0, "ENDTAB");
    pair(text, 0, "ENDSEC");
    pair(text, 0, "SECTION");
    pair(text, 2, "BLOCKS");
    for (const auto& [name, handle] : { std::pair { "*Model_Space", "20" }, std::pair { "*Paper_Space", "24" } }) {
        pair(text, 0, "BLOCK");
        pair(text, 5, handle);
        pair(text, 100, "AcDbEntity");
        pair(text, 8, "0");
        pair(text, 100, "AcDbBlockBegin");
        pair(text, 2, name);
        pair(text, 70, "0");
        point(text, 10, 0.0, 0.0);
        pair(text, 3, name);
        pair(text, 1, "");
        pair(text, 0, "ENDBLK");
        pair(text, 100, "AcDbEntity");
        pair(text, 8, "0");
        pair(text, 100, "AcDbBlockEnd");
    }
    pair(text, 0, "ENDSEC");
    pair(text, 0, "SECTION");
    pair(text, 2, "ENTITIES");
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    int made[3] = { 0, 0, 0 };
    const int wanted[3] = { lines, rounds, arcs };
    int handle = 0x2F;
    for (int i = 0; i < count; ++i) {
        const double x = (i % side) * 10.0, y = (i / side) * 10.0;
        int kind = i % 12 == 5 ? 1 : i % 12 == 11 ? 2 : 0;
        if (made[kind] >= wanted[kind])
            kind = made[0] < lines ? 0 : made[1] < rounds ? 1 : 2;
        ++made[kind];
        if (kind == 0) {
            ezdxfHead(text, "LINE", handle);
            pair(text, 100, "AcDbLine");
            ezdxfPair(text, 10, x + 1);
            ezdxfPair(text, 20, y + 1 + i % 3);
            ezdxfPair(text, 30, 0.0);
            ezdxfPair(text, 11, x + 9);
            ezdxfPair(text, 21, y + 8 - i % 5);
            ezdxfPair(text, 31, 0.0);
            continue;
        }
        ezdxfHead(text, kind == 1 ? "CIRCLE" : "ARC", handle);
        pair(text, 100, "AcDbCircle");
        ezdxfPair(text, 10, x + 5);
        ezdxfPair(text, 20, y + 5);
        ezdxfPair(text, 30, 0.0);
        if (kind == 1) {
            ezdxfPair(text, 40, 2.0 + (i % 7) * 0.4);
            continue;
        }
        ezdxfPair(text, 40, 3.5);
        pair(text, 100, "AcDbArc");
        ezdxfPair(text, 50, (i * 7) % 360);
        ezdxfPair(text, 51, (i * 7 + 120) % 360);
    }
    pair(text, 0, "ENDSEC");
    pair(text, 0, "SECTION");
    pair(text, 2, "OBJECTS");
    pair(text, 0, "DICTIONARY");
    pair(text, 5, "C");
    pair(text, 330, "0");
    pair(text, 100, "AcDbDictionary");
    pair(text, 281, "1");
    pair(text, 0, "ENDSEC");
    pair(text, 0, "EOF");
    return text;
}

// The entities of the mixed file: 120,000, fewer when the quick check asks.
int mixedEntities()
{
    return vkbench::generatedCount(120000);
}

// The mixed file of 120,000 entities (fewer when the quick check asks, in the same shares),
// written once for the run; none (and the benchmark skipped) when it cannot be written.
const GeneratedFile* mixedFile(benchmark::State& state)
{
    static const GeneratedFile file = [] {
        static QTemporaryDir folder;
        const int count = mixedEntities();
        const QByteArray text = mixedR2000File(count - 2 * (count / 12), count / 12, count / 12);
        GeneratedFile made;
        made.path = folder.filePath(QStringLiteral("mixed120k.dxf"));
        QFile out(made.path);
        if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
            made.path.clear();
        made.size = text.size();
        return made;
    }();
    if (file.path.isEmpty()) {
        state.SkipWithError("cannot write the mixed file");
        return nullptr;
    }
    return &file;
}

// The drawing surface that the running program's measure gives the program's window.
const QSize measuredSurface(1600, 1000);

// The mixed file read into a new window as File > Open reads it, the options window answered
// with OK as it stands, the window laid out for the measured surface before it shows, up to the
// import's finish: shown, its first paint waiting in the event loop. Nil after a skip.
vk::Ref<WDessin> mixedFileRead(benchmark::State& state, vk::ScopedUi& ui, const GeneratedFile& file)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const vk::Ref<WDessin> window = Module1::New_Dessin(false, true);
    if (!window) {
        state.SkipWithError("the drawing window could not be made");
        return nullptr;
    }
    Module1::Dernier_Dessin = window;
    WDessin& w = *window;
    w.resize(w.size() + measuredSurface - w.Canvas1->size());
    DXF_File = vk::FileRef(file.path);
    ui->answerWindow(QStringLiteral("DialogDXF")).press(QStringLiteral("PushButton1"));
    if (!Pre_Read_DXF_File()) {
        state.SkipWithError("the file's extents could not be read");
        return nullptr;
    }
    Read_DXF_File();
    Finish_DXF_Import(w);
    return window;
}

// What the first paint must leave: the surface of the measured size, the picture built and
// holding a drawing of every entity.
const char* notFirstPainted(const WDessin& w)
{
    if (w.Canvas1->size() != measuredSurface)
        return "the drawing surface is not 1600 x 1000";
    if (!w.WPict || const_cast<WDessin&>(w).need_update_wPict() || !vkbench::holdsADrawing(w.WPict->image()))
        return "the first paint did not draw the picture";
    if (w.Dim_Liste < mixedEntities())
        return "the drawing holds too few objects";
    return nullptr;
}

// The objects of the window straight through QPainter onto `picture`, anti-aliased, at the
// window's view and the pixels a point of its picture (two with anti-aliasing).
void drawMixedPlainly(const WDessin& w, const std::vector<vk::Ref<Objet_Dessin>>& objects, QImage& picture)
{
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double zoom = w.Coef_Zoom * w.hiDPI_scale;
    const QPointF origin = QPointF(std::trunc(w.deltax), std::trunc(w.deltay)) * zoom;
    for (const vk::Ref<Objet_Dessin>& o : objects)
        vkbench::drawObjectPlainly(p, *o, zoom, origin);
}

// Copies of the window's objects for the plain drawing, all in one opaque colour (the palette's
// black): what QPainter's drawing costs does not hang on it.
std::vector<vk::Ref<Objet_Dessin>> plainCopies(const WDessin& w)
{
    int32_t black = 0;
    while (black < Module1::Tab_Couleurs.LastIndex() && Module1::Tab_Couleurs(black).toQColor() != Qt::black)
        ++black;
    std::vector<vk::Ref<Objet_Dessin>> copies;
    for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
        copies.push_back(Module1::Copie_Objet(w.Liste_Objet(i)));
        copies.back()->CLine = black;
    }
    return copies;
}

// Both mixed-file rows: the window opened once for the floor's objects and view, the counters of
// the first paint's share.
struct MixedFileRun {
    benchmark::State& state;
    const GeneratedFile* file = nullptr;
    vk::ScopedUi ui;
    vk::Ref<WDessin> shown;
    // Of the size of the window's picture.
    QImage floorPicture;
    std::vector<vk::Ref<Objet_Dessin>> plain;

    explicit MixedFileRun(benchmark::State& s)
        : state(s)
    {
        vkbench::readyForANewWindow();
        file = mixedFile(state);
        if (file != nullptr)
            shown = mixedFileRead(state, ui, *file);
        if (shown)
            QCoreApplication::processEvents();
        if (shown && notFirstPainted(*shown) != nullptr)
            state.SkipWithError(notFirstPainted(*shown));
        else if (shown) {
            floorPicture = QImage(shown->WPict->image().size(), QImage::Format_ARGB32_Premultiplied);
            plain = plainCopies(*shown);
            // Drawn once before the rows, which compare each first paint with it.
            floor();
        }
    }
    ~MixedFileRun()
    {
        if (shown)
            shown->close();
        Module1::Dernier_Dessin = nullptr;
    }
    bool ready() const { return shown && !state.error_occurred(); }
    void floor() { drawMixedPlainly(*shown, plain, floorPicture); }
    // Checks what the first paint left in the window, then closes it; a fault, or a picture
    // unlike its floor's, ends the row.
    void checkAndClose(vk::Ref<WDessin>& w)
    {
        if (const char* fault = notFirstPainted(*w))
            state.SkipWithError(fault);
        else if (const char* unlike = vkbench::unlikeFloor(w->WPict->image(), floorPicture))
            state.SkipWithError(unlike);
        w->close();
        w = nullptr;
        Module1::Dernier_Dessin = nullptr;
    }
    // The first paint as the program's event loop runs it, its times counted.
    void firstPaint()
    {
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = vkbench::threadCpuMs();
        QCoreApplication::processEvents();
        paintCpuMs += vkbench::threadCpuMs() - c0;
        paintMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    void report()
    {
        const double n = std::max(1.0, static_cast<double>(state.iterations()));
        state.counters["paint_ms"] = paintMs / n;
        state.counters["paint_cpu_ms"] = paintCpuMs / n;
    }
    double paintMs = 0;
    double paintCpuMs = 0;
};

void BM_MixedFileOpenToFirstPictureOverFloor(benchmark::State& state)
{
    MixedFileRun run(state);
    if (!run.ready())
        return;
    vk::Ref<WDessin> opened;
    vkbench::inTurn(
        state,
        [&] {
            opened = mixedFileRead(state, run.ui, *run.file);
            if (opened)
                run.firstPaint();
        },
        [&] {
            benchmark::DoNotOptimize(splitGroups(run.file->path));
            run.floor();
        },
        [&] {
            if (opened)
                run.checkAndClose(opened);
        });
    run.report();
}
BENCHMARK(BM_MixedFileOpenToFirstPictureOverFloor)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_MixedFileFirstPaintOverPlainQPainter(benchmark::State& state)
{
    MixedFileRun run(state);
    if (!run.ready())
        return;
    // A window read and finished, its first paint to come.
    vk::Ref<WDessin> waiting;
    const auto readNext = [&] {
        if (waiting && waiting->need_update_wPict())
            return;
        if (waiting)
            run.checkAndClose(waiting);
        waiting = state.error_occurred() ? nullptr : mixedFileRead(state, run.ui, *run.file);
        if (waiting && !waiting->need_update_wPict())
            state.SkipWithError("the import's finish painted the picture before the event loop");
    };
    readNext();
    vkbench::inTurn(
        state,
        [&] {
            if (waiting)
                run.firstPaint();
        },
        [&] { run.floor(); }, readNext);
    if (waiting)
        waiting->close();
    Module1::Dernier_Dessin = nullptr;
    run.report();
}
BENCHMARK(BM_MixedFileFirstPaintOverPlainQPainter)->Iterations(5)->Unit(benchmark::kMillisecond);

// The resident memory of a process, in megabytes, as its status gives it under `field` (VmRSS:
// the whole; RssAnon: its own pages, not those of its program's and libraries' files); 0 when
// unknown.
double residentMegabytesOf(const QString& process, const QByteArray& field = "VmRSS:")
{
    QFile status(QStringLiteral("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

double residentMegabytes(const QByteArray& field = "VmRSS:")
{
    return residentMegabytesOf(QStringLiteral("self"), field);
}

// LibreCAD 2.2's resident memory with the file open, on the offscreen platform as this program
// runs here, with a drawing area of the memory benchmarks' size, in a home folder of its own that
// has it skip its first-start dialog: once it has read
// the file and drawn it, read when its figure has stayed within 1 % for three seconds in which it
// spent at most 5 % of them at work. 0 when LibreCAD is not installed or gives no settled figure
// within five minutes, or when VK_BENCH_NO_PEER asks to leave it out (the before-and-after check
// of the benchmarks, where the peer's figure is the same on both sides and its start and settling
// took a minute a run).
bool peerLeftOut()
{
    return qEnvironmentVariableIntValue("VK_BENCH_NO_PEER") != 0;
}

double peerResidentMegabytes(const QString& path)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("librecad"));
    if (program.isEmpty() || peerLeftOut())
        return 0;
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral(".config/LibreCAD"));
    QFile settings(home.filePath(QStringLiteral(".config/LibreCAD/LibreCAD.conf")));
    if (!settings.open(QIODevice::WriteOnly) || settings.write("[Startup]\nFirstLoad=0\n") <= 0)
        return 0;
    settings.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess peer;
    peer.setProcessEnvironment(environment);
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    peer.setStandardOutputFile(QProcess::nullDevice());
    // A main window of that size gives LibreCAD's drawing area 1600 x 1000 pixels in its default
    // layout (measured on its pictures under a virtual X server), the memory benchmarks' surface.
    peer.start(program, { QStringLiteral("-qwindowgeometry"), QStringLiteral("2503x1215+0+0"), path });
    if (!peer.waitForStarted(10000))
        return 0;
    const QString pid = QString::number(peer.processId());
    QElapsedTimer clock;
    clock.start();
    // One reading every 250 ms: the memory, and the processor time spent so far (in ticks of
    // 10 ms), which tells a program still at work, whose memory may stay flat a while (making
    // its layer list), from one waiting for input.
    std::vector<double> readings;
    std::vector<int64_t> ticks;
    double settled = 0;
    while (settled == 0 && clock.elapsed() < 300000 && peer.state() == QProcess::Running) {
        peer.waitForFinished(250);
        readings.push_back(residentMegabytesOf(pid));
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        const QByteArray fields = stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
        const QList<QByteArray> after = fields.mid(fields.lastIndexOf(')') + 2).split(' ');
        ticks.push_back(after.value(11).toLongLong() + after.value(12).toLongLong());
        constexpr size_t lastThreeSeconds = 12;
        if (readings.size() < lastThreeSeconds)
            continue;
        const auto last = readings.end() - lastThreeSeconds;
        const auto [least, most] = std::minmax_element(last, readings.end());
        const int64_t busy = ticks.back() - *(ticks.end() - lastThreeSeconds);
        if (*least > 0 && *most <= *least * 1.01 && busy <= 15)
            settled = readings.back();
    }
    peer.kill();
    peer.waitForFinished(10000);
    return settled;
}

// The drawing window's surface as the memory benchmarks lay it out.
const QSize memoryCanvas(1600, 1000);

// Opens the file as File > Open does (the options dialog answered with the fitting scale), or a
// new empty drawing without `found`, lays its surface out at memoryCanvas and paints it once:
// the window, or nil after a skip.
vk::Ref<WDessin> openedAndPainted(
    benchmark::State& state, vk::ScopedUi& ui, const GeneratedFile* found, int entities)
{
    const vk::Ref<WDessin> previous = Module1::Dernier_Dessin;
    if (found != nullptr) {
        ui->answerWindow(QStringLiteral("DialogDXF"))
            .fill(QStringLiteral("EditField1"), fittingScale)
            .press(QStringLiteral("PushButton1"));
        Do_Open_DWg_DXF_File(vk::FileRef(found->path), QStringLiteral(".dxf"));
    } else
        Module1::Dernier_Dessin = Module1::New_Dessin(true, true);
    if (Module1::Dernier_Dessin == previous || !Module1::Dernier_Dessin) {
        state.SkipWithError("the file was not opened");
        return nullptr;
    }
    WDessin& w = *Module1::Dernier_Dessin;
    if (found != nullptr && w.Dim_Liste < vkbench::generatedCount(entities) * 9 / 10) {
        state.SkipWithError("the drawing holds too few objects");
        return nullptr;
    }
    if (found != nullptr && !spansTheFile(w)) {
        state.SkipWithError("the objects do not span the area of the file");
        return nullptr;
    }
    QCoreApplication::processEvents();
    w.resize(w.size() + memoryCanvas - w.Canvas1->size());
    QCoreApplication::processEvents();
    if (w.Canvas1->size() != memoryCanvas) {
        state.SkipWithError("the drawing surface is not 1600 x 1000");
        return nullptr;
    }
    w.Canvas1->repaint();
    if (!w.WPict || w.need_update_wPict()) {
        state.SkipWithError("the first paint did not build the picture");
        return nullptr;
    }
    return Module1::Dernier_Dessin;
}

// With `entities` 0, a new empty drawing takes the place of the opened file.
void openedMemory(benchmark::State& state, int entities, Content content)
{
    const GeneratedFile* found = entities > 0 ? fileFor(state, entities, content) : nullptr;
    if (entities > 0 && found == nullptr)
        return;
    // The peer first, while this program has not opened the file yet: the machine's memory is
    // the same for both.
    const double peer = found != nullptr ? peerResidentMegabytes(found->path) : 0;
    vkbench::readyForANewWindow();
    vkbench::waitForTheMemoryOfGoneDrawings();
    vk::ScopedUi ui;
    const double before = residentMegabytes();
    double painted = 0, after = 0;
    int64_t objects = 0;
    struct mallinfo2 heap { };
    vk::BlockPool::Usage pool {};
    int64_t undo = 0;
    for (auto _ : state) {
        const vk::Ref<WDessin> window = openedAndPainted(state, ui, found, entities);
        if (!window)
            return;
        WDessin& w = *window;
        objects = w.Dim_Liste;
        painted = residentMegabytes();
        while (w.TopUpReserve()) { }
        // The idle time after the reserve, as the event loop gives it.
        QCoreApplication::processEvents();
        after = residentMegabytes();
        heap = mallinfo2();
        pool = vk::BlockPool::usage();
        std::vector<std::shared_ptr<Undo_Data>> states(w.Array_UndoData.begin(), w.Array_UndoData.end());
        undo = Undo_Data::Octets(states);
    }
    state.counters["objects"] = double(objects);
    state.counters["rss_MB"] = after;
    state.counters["opened_MB"] = after - before;
    // What the idle slices and the time after the first paint added.
    state.counters["painted_MB"] = painted;
    state.counters["idle_grown_MB"] = after - painted;
    if (found != nullptr) {
        // Same file, same run; 0 (and no ratio) where LibreCAD is not installed.
        state.counters["peer_librecad_MB"] = peer;
        if (peer > 0) {
            state.counters["over_peer"] = after / peer;
            state.counters["painted_over_peer"] = painted / peer;
        } else {
            state.SetLabel(
                peerLeftOut() ? "LibreCAD not measured: left out" : "LibreCAD not measured: not installed");
        }
    }
    // Where it lies: the general heap's blocks in use (the block pool's slabs among them), the
    // blocks of the pool handed out, and the large blocks mapped on their own (pictures, arrays).
    constexpr double megabyte = 1024.0 * 1024.0;
    state.counters["heap_MB"] = static_cast<double>(heap.uordblks) / megabyte;
    state.counters["pool_MB"] = static_cast<double>(pool.bytes) / megabyte;
    // The pool's slabs, the blocks in its free lists among them.
    state.counters["slab_MB"] = static_cast<double>(pool.slabBytes) / megabyte;
    state.counters["mapped_MB"] = static_cast<double>(heap.hblkhd) / megabyte;
    // The free blocks the general heap keeps (resident where they were written once).
    state.counters["free_MB"] = static_cast<double>(heap.fordblks) / megabyte;
    state.counters["undo_MB"] = static_cast<double>(undo) / megabyte;
}

// The memory of one object as the DXF import makes it, by kind (0 lines, 1 arcs, 2 circles, 3
// closed lightweight polylines of four vertices, 4 texts of a unique string): 20,000 entities of
// that kind read into a new drawing, bytes_per_object what the reading left held, over the
// objects it made.
void BM_DxfObjectMemory(benchmark::State& state)
{
    // The entry of the mix's cycle of each kind.
    constexpr int entries[] = { 0, 6, 8, 10, 14 };
    const int entry = entries[state.range(0)];
    const int entities = vkbench::generatedCount(20000);
    QByteArray text;
    pair(text, 0, "SECTION");
    pair(text, 2, "ENTITIES");
    for (int i = 0; i < entities; ++i)
        entity(text, i * 20 + entry, 1);
    pair(text, 0, "ENDSEC");
    pair(text, 0, "EOF");
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("kind.dxf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        state.SkipWithError("cannot write the generated file");
        return;
    }
    file.close();
    double perObject = 0;
    for (auto _ : state) {
        freshTarget();
        DXF_File = vk::FileRef(file.fileName());
        const double before = vkbench::heldBytes();
        Read_DXF_File();
        if (DXFReading::Existe())
            DXFReading::Instance().Close();
        const double after = vkbench::heldBytes();
        const int64_t objects = Module1::Dernier_Dessin->Dim_Liste;
        if (objects != entities)
            state.SkipWithError("the reading did not make one object an entity");
        perObject = (after - before) / static_cast<double>(std::max<int64_t>(objects, 1));
        Module1::Dernier_Dessin = nullptr;
    }
    state.counters["bytes_per_object"] = perObject;
}
BENCHMARK(BM_DxfObjectMemory)
    ->ArgName("kind")
    ->DenseRange(0, 4)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// entities, then content: 0 the realistic mix, 1 plain lines and arcs.
void BM_OpenDxfFileMemory(benchmark::State& state)
{
    openedMemory(state, static_cast<int>(state.range(0)), state.range(1) ? Content::Plain : Content::Mix);
}
BENCHMARK(BM_OpenDxfFileMemory)
    ->ArgNames({ "entities", "plain" })
    ->Args({ 120000, 1 })
    ->Args({ 600000, 1 })
    ->Args({ 120000, 0 })
    ->Args({ 600000, 0 })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The file of 120,000 entities of the mix opened, painted, its reserve made, and closed as the
// user closes it, ten times, beside a new empty drawing that stays open (closing the last drawing
// quits), each close followed by the quiet after which its memory goes back: grown_MB, the resident memory after the last close over what the program held before
// the first opening; after_first_MB, the growth from the first close to the last.
void BM_OpenAndCloseDxfFileMemory(benchmark::State& state)
{
    const GeneratedFile* found = fileFor(state, 120000, Content::Mix);
    if (found == nullptr)
        return;
    vkbench::readyForANewWindow();
    vk::ScopedUi ui;
    const vk::Ref<WDessin> kept = openedAndPainted(state, ui, nullptr, 0);
    if (!kept)
        return;
    QCoreApplication::processEvents();
    vkbench::waitForTheMemoryOfGoneDrawings();
    const double before = residentMegabytes();
    const double anonBefore = residentMegabytes("RssAnon:");
    const double heldBefore = vkbench::heldBytes();
    const vk::BlockPool::Usage poolBefore = vk::BlockPool::usage();
    double afterFirst = 0, after = 0;
    constexpr int openings = 10;
    for (auto _ : state) {
        for (int i = 0; i < openings; ++i) {
            QPointer<WDessin> opened;
            {
                const vk::Ref<WDessin> window = openedAndPainted(state, ui, found, 120000);
                if (!window)
                    return;
                while (window->TopUpReserve()) { }
                opened = window.get();
                // An opened DXF file counts as changed: the question whether to save it.
                ui->answerMessage(vk::MessageButton::Alternate);
                window->close();
                Module1::Dernier_Dessin = kept;
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            vkbench::waitForTheMemoryOfGoneDrawings();
            if (opened) {
                state.SkipWithError("the closed window was not deleted");
                return;
            }
            if (i == 0)
                afterFirst = residentMegabytes();
        }
        after = residentMegabytes();
    }
    state.counters["before_MB"] = before;
    state.counters["rss_MB"] = after;
    state.counters["grown_MB"] = after - before;
    state.counters["after_first_MB"] = after - afterFirst;
    // Where what stayed lies: the blocks held on the heaps, and the pool's slabs.
    constexpr double megabyte = 1024.0 * 1024.0;
    state.counters["anon_grown_MB"] = residentMegabytes("RssAnon:") - anonBefore;
    state.counters["held_grown_MB"] = (vkbench::heldBytes() - heldBefore) / megabyte;
    state.counters["slab_grown_MB"]
        = static_cast<double>(vk::BlockPool::usage().slabBytes - poolBefore.slabBytes) / megabyte;
}
BENCHMARK(BM_OpenAndCloseDxfFileMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_EmptyDrawingMemory(benchmark::State& state)
{
    openedMemory(state, 0, Content::Mix);
}
BENCHMARK(BM_EmptyDrawingMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
