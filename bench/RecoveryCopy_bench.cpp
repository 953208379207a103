// The recovery copy of a large drawing, the file plain600k that tools/measure-running.py makes
// (600,000 lines and arcs on a grid, three lines to an arc, an R12 DXF file) opened as File >
// Open opens it:
// - BM_RecoveryCopySlice: one slice of the copy as the program makes it between two turns of its
//   event loop (the records of about a megabyte, and their hash): what the main thread is held
//   for at a time; bytes_per_second gives the pace;
// - BM_RecoveryCopyInSlicesOverFloor: the whole copy in slices, each handed to the copies' thread
//   that writes it into the new file put in place at the end, beside its floor, the copy made at
//   once as the program made it before (the whole text in memory, its hash, the file written
//   whole), in turn in the same run, with their ratio (BenchInTurn.h);
// - BM_RecoveryCopyMemory: the peak resident memory above the settled figure while each of the
//   two is made (sliced_peak_MB, at_once_peak_MB), beside the settled memory (settled_MB).
// Each checks its work: the copy written is the drawing's bytes.

#include "BenchInTurn.h"
#include "BenchSupport.h"
#include "BenchWindow.h"

#include "app/application/RecoverySlicer.h"
#include "app/application/RecoveryWriter.h"
#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "drawing/file/WDessin_CopySlices.h"
#include "dxf/import/DXF_Import.h"
#include "platform/base/FreedMemory.h"
#include "platform/ui/ScriptedUi.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace {

void pair(QByteArray& text, int code, const QByteArray& value)
{
    text += QByteArray::number(code).rightJustified(3, ' ') + '\n' + value + '\n';
}

void pair(QByteArray& text, int code, double value)
{
    pair(text, code, QByteArray::number(value, 'f', 1));
}

// The file as measure-running.py writes plain(count).
QByteArray plainFile(int count)
{
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    const double extent = side * 10.0;
    QByteArray text;
    text.reserve(qsizetype(count) * 120 + 1000);
    pair(text, 0, "SECTION");
    pair(text, 2, "HEADER");
    pair(text, 9, "$ACADVER");
    pair(text, 1, "AC1009");
    pair(text, 9, "$INSUNITS");
    pair(text, 70, "4");
    pair(text, 9, "$EXTMIN");
    pair(text, 10, 0.0);
    pair(text, 20, 0.0);
    pair(text, 30, 0.0);
    pair(text, 9, "$EXTMAX");
    pair(text, 10, extent);
    pair(text, 20, extent);
    pair(text, 30, 0.0);
    pair(text, 0, "ENDSEC");
    pair(text, 0, "SECTION");
    pair(text, 2, "ENTITIES");
    for (int i = 0; i < count; ++i) {
        const double x = (i % side) * 10.0;
        const double y = (i / side) * 10.0;
        if (i % 4 == 3) {
            pair(text, 0, "ARC");
            pair(text, 8, "0");
            pair(text, 10, x + 5);
            pair(text, 20, y + 5);
            pair(text, 30, 0.0);
            pair(text, 40, 3.5);
            pair(text, 50, double((i * 7) % 360));
            pair(text, 51, double((i * 7 + 120) % 360));
        } else {
            pair(text, 0, "LINE");
            pair(text, 8, "0");
            pair(text, 10, x + 1);
            pair(text, 20, y + 1 + i % 3);
            pair(text, 30, 0.0);
            pair(text, 11, x + 9);
            pair(text, 21, y + 8 - i % 5);
            pair(text, 31, 0.0);
        }
    }
    pair(text, 0, "ENDSEC");
    pair(text, 0, "EOF");
    return text;
}

struct Opened {
    QTemporaryDir folder;
    WDessin* window = nullptr;
    QByteArray bytes; // the drawing's copy as CopyBytes gives it
};

// plain600k (fewer objects when the quick check asks) opened once for the run, one object moved.
Opened& opened()
{
    static std::unique_ptr<Opened> made = [] {
        auto o = std::make_unique<Opened>();
        vkbench::readyForANewWindow();
        const QString path = o->folder.filePath(QStringLiteral("plain600k.dxf"));
        QFile file(path);
        const QByteArray text = plainFile(vkbench::generatedCount(600000));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return o;
        file.close();
        vk::ScopedUi ui;
        ui->answerWindow(QStringLiteral("DialogDXF")).press(QStringLiteral("PushButton1"));
        const vk::Ref<WDessin> before = Module1::Dernier_Dessin;
        DXF_Module::Do_Open_DWg_DXF_File(vk::FileRef(path), QStringLiteral(".dxf"));
        if (!Module1::Dernier_Dessin || Module1::Dernier_Dessin == before)
            return o;
        o->window = Module1::Dernier_Dessin.get();
        Objet_Dessin& moved = *o->window->Liste_Objet(1);
        moved.LPointsX(0) += 1;
        moved.Min_Max();
        moved.Marque_Change();
        o->window->Set_Fichiermodifie(true);
        QCoreApplication::processEvents();
        o->bytes = o->window->CopyBytes();
        vk::ReturnFreedMemory(0);
        return o;
    }();
    return *made;
}

Opened* openedFor(benchmark::State& state)
{
    Opened& o = opened();
    if (o.window == nullptr || o.bytes.isEmpty()) {
        state.SkipWithError("the file was not opened");
        return nullptr;
    }
    return &o;
}

// The copy in slices as the program makes it, through the copies' thread, to its end.
void copyInSlices(WDessin& window, RecoveryWriter& writer, const QStringList& places)
{
    writer.Begin(QStringLiteral("copy"), QStringLiteral("plain600k"), places);
    WDessin::CopySlices slices(window);
    RecoveryHash hash;
    while (!slices.Done()) {
        while (writer.Waiting() > RecoverySlicer::kWaitingBytes)
            QThread::usleep(200);
        QByteArray slice = slices.Next(RecoverySlicer::kSliceBytes);
        hash.Add(slice);
        writer.Append(QStringLiteral("copy"), std::move(slice));
    }
    benchmark::DoNotOptimize(hash.Value());
    writer.Finish(QStringLiteral("copy"));
    writer.Wait();
    vk::ReturnFreedMemory(vk::kFreedMemoryWorthReturning);
}

// The copy made at once, as the program made it before.
void copyAtOnce(WDessin& window, RecoveryWriter& writer, const QStringList& places)
{
    const QByteArray bytes = window.CopyBytes();
    benchmark::DoNotOptimize(RecoveryHash::Of(bytes));
    writer.Write(QStringLiteral("copy"), QStringLiteral("plain600k"), bytes, places);
    writer.Wait();
    vk::ReturnFreedMemory(vk::kFreedMemoryWorthReturning);
}

bool holdsTheCopy(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
}

void BM_RecoveryCopySlice(benchmark::State& state)
{
    Opened* o = openedFor(state);
    if (o == nullptr)
        return;
    std::optional<WDessin::CopySlices> slices(std::in_place, *o->window);
    RecoveryHash hash;
    QByteArray joined;
    int64_t bytes = 0;
    for (auto _ : state) {
        QByteArray slice = slices->Next(RecoverySlicer::kSliceBytes);
        hash.Add(slice);
        bytes += slice.size();
        state.PauseTiming();
        if (joined.size() < o->bytes.size())
            joined += slice;
        if (slices->Done()) {
            if (joined != o->bytes)
                state.SkipWithError("the slices are not the drawing's bytes");
            slices.emplace(*o->window);
            hash = RecoveryHash();
        }
        state.ResumeTiming();
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_RecoveryCopySlice)->Unit(benchmark::kMillisecond);

// The copy's place in a folder of the benchmark's own, and the copies' thread.
struct CopyPlace {
    QTemporaryDir folder;
    QString place = folder.filePath(QStringLiteral("copy.vrkd"));
    RecoveryWriter writer { QStringLiteral("bench.notes"), { folder.path() } };
};

void BM_RecoveryCopyInSlicesOverFloor(benchmark::State& state)
{
    Opened* o = openedFor(state);
    if (o == nullptr)
        return;
    CopyPlace at;
    vkbench::inTurn(
        state, [&] { copyInSlices(*o->window, at.writer, { at.place }); },
        [&] { copyAtOnce(*o->window, at.writer, { at.place }); },
        [&] {
            if (!holdsTheCopy(at.place, o->bytes))
                state.SkipWithError("the copy is not the drawing's bytes");
        });
}
BENCHMARK(BM_RecoveryCopyInSlicesOverFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RecoveryCopyMemory(benchmark::State& state)
{
    Opened* o = openedFor(state);
    if (o == nullptr)
        return;
    CopyPlace at;
    double settled = 0;
    double sliced = 0;
    double atOnce = 0;
    const auto peakOf = [&](const std::function<void()>& copy) {
        vk::ReturnFreedMemory(0);
        const double before = vkbench::statusBytes("VmRSS:");
        vkbench::resetPeakResident();
        copy();
        return (vkbench::statusBytes("VmHWM:") - before) / 1048576.0;
    };
    for (auto _ : state) {
        settled = vkbench::statusBytes("VmRSS:") / 1048576.0;
        sliced = std::max(sliced, peakOf([&] { copyInSlices(*o->window, at.writer, { at.place }); }));
        atOnce = std::max(atOnce, peakOf([&] { copyAtOnce(*o->window, at.writer, { at.place }); }));
    }
    if (!holdsTheCopy(at.place, o->bytes))
        state.SkipWithError("the copy is not the drawing's bytes");
    state.counters["settled_MB"] = settled;
    state.counters["sliced_peak_MB"] = sliced;
    state.counters["at_once_peak_MB"] = atOnce;
}
BENCHMARK(BM_RecoveryCopyMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
