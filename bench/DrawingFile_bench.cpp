// Saving and opening a drawing of 100,000 objects of the full mix (segments, arcs, rectangles
// and polygons with widths, colours, dashes and arrow heads, texts, hatched rectangles, nested
// groups), each beside its floor in the same run:
// - the save: the whole command (records, layers, settings, the file put in place, the undo
//   base taken again); its floor replaces the file with the same bytes as safely as the save
//   does: a new file beside written in one write and flushed to the disk, the earlier file moved
//   to the trash, the new one renamed over it (SafeFloor);
// - the opening: the whole reading into a new window, finishing checks included; its floor reads
//   the file's bytes, splits them into lines with memchr and parses the number each line starts
//   with using from_chars;
// - each of the two in turn with its floor (SaveOverFloor, OpenOverFloor), with their ratio; and
//   a save after one object changed in turn with the floor (SaveOneChangeOverFloor). The saves
//   in turn also give the processor time each side spent in user mode (user_ms, floor_user_ms):
//   the system's part is mostly the writing of the file, which the two share, and which a
//   machine short of free memory makes dearer.
// Each checks its work: a save leaves the bytes of the first save, and the drawing opened and
// saved again (after the first opening has moved it onto the sheet) gives back the same bytes.

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "fileio/Records_Sauves.h"
#include "model/layers/Layer.h"
#include "model/segments/Objet_Line.h"
#include "model/settings/Data_Cote.h"
#include "model/styles/TArrow.h"
#include "platform/ui/ScriptedUi.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "BenchDrawing.h"
#include "BenchInTurn.h"
#include "BenchSupport.h"
#include "BenchWindow.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

// The records the window's last save kept (a friend of WDessin).
struct WDessinProbe {
    static const Records_Sauves* records(const WDessin& w) { return w.Records_Derniere_Sauvegarde.get(); }
};

namespace {

const int objectCount = vkbench::generatedCount(100000);
constexpr double drawingSize = 4000;

void ensureApplication()
{
    // Every save puts the earlier file in the trash: a trash of the run's own, not the user's.
    static QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    vkbench::ensureProgram();
    static const bool ready = [] {
        Module1::SetPalStandart();
        Module1::Gbl_Data_Prefs = vk::Ref<Data_Prefs>::make();
        Module1::Gbl_Data_Cote = vk::Ref<Data_Cote>::make();
        return true;
    }();
    (void)ready;
}

// The full mix, the same drawing every run.
vk::Ref<WDessin> fullDrawing()
{
    ensureApplication();
    return vkbench::fullMixWindow(objectCount, drawingSize, 20261218);
}

// The drawing saved once, and its file's bytes, for the openings and the floors.
struct SavedDrawing {
    QTemporaryDir folder;
    QString path;
    QByteArray bytes;
    // The file opened and saved again gives the same bytes (see savedDrawing).
    bool roundTrip = false;
};

// Opens the file in a new background window and saves it to `copy`; the bytes saved, empty when
// the file was not read.
QByteArray openedAndSaved(const QString& path, const QString& copy);

const SavedDrawing& savedDrawing()
{
    static const std::unique_ptr<SavedDrawing> saved = [] {
        auto s = std::make_unique<SavedDrawing>();
        s->path = s->folder.filePath("big.vrkd");
        const vk::Ref<WDessin> w = fullDrawing();
        vk::ScopedUi ui;
        ui->answerFile(s->path);
        w->Enregistre_Fichier(true, false, false);
        w->close();
        QFile file(s->path);
        if (file.open(QIODevice::ReadOnly))
            s->bytes = file.readAll();
        // The first opening moves the objects that lie left of or above the sheet onto it; from
        // then on an opening and a save give back the bytes they read.
        const QByteArray once = openedAndSaved(s->path, s->folder.filePath("once.vrkd"));
        const QByteArray twice
            = openedAndSaved(s->folder.filePath("once.vrkd"), s->folder.filePath("twice.vrkd"));
        s->roundTrip = !once.isEmpty() && once == twice;
        return s;
    }();
    return *saved;
}

// Whether the file at the path holds the drawing's bytes, as the first save wrote them.
bool savedWhole(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll() == savedDrawing().bytes;
}

// Saves the drawing again and again to one file: each save writes the file whole and puts the
// previous one aside.
void BM_SaveFullDrawing(benchmark::State& state)
{
    const vk::Ref<WDessin> w = fullDrawing();
    QTemporaryDir folder;
    vk::ScopedUi ui;
    ui->answerFile(folder.filePath("big.vrkd"));
    w->Enregistre_Fichier(true, false, false);
    for (auto _ : state)
        w->Enregistre_Fichier(false, false, false);
    if (!savedWhole(folder.filePath("big.vrkd")))
        state.SkipWithError("the save did not write the drawing");
    state.SetItemsProcessed(state.iterations() * objectCount);
    w->close();
}
BENCHMARK(BM_SaveFullDrawing)->Unit(benchmark::kMillisecond);

// The floor of a save that must never lose a drawing: the bytes to a new file beside the earlier
// one in one write, flushed to the disk, the earlier file put in the trash (its entry in the
// trash's information folder, then the file moved there) and the new file renamed over it; the
// least a replacement does that leaves either the earlier file or the new one whole at every
// moment. The trash is the one the program's saves use (XDG_DATA_HOME's), the entries numbered
// by the floor itself, which looks no name up.
class SafeFloor {
public:
    explicit SafeFloor(const QString& path)
        : mPath(QFile::encodeName(path))
        , mFresh(mPath + ".new")
        , mTrash(QFile::encodeName(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash")))
    {
        QDir().mkpath(QFile::decodeName(mTrash + "/files"));
        QDir().mkpath(QFile::decodeName(mTrash + "/info"));
    }

    bool write(const QByteArray& bytes)
    {
        if (!writeSynced(bytes, mFresh))
            return false;
        if (::access(mPath.constData(), F_OK) == 0 && !trashEarlier())
            return false;
        return std::rename(mFresh.constData(), mPath.constData()) == 0;
    }

private:
    static bool writeSynced(const QByteArray& bytes, const QByteArray& path)
    {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        bool written = true;
        for (qsizetype at = 0; written && at < bytes.size();) {
            const ssize_t n = ::write(fd, bytes.constData() + at, size_t(bytes.size() - at));
            written = n > 0;
            at += n;
        }
        written = written && ::fdatasync(fd) == 0;
        return ::close(fd) == 0 && written;
    }

    bool trashEarlier()
    {
        // Numbered through the run: each benchmark run makes floors of its own in one trash.
        static int numbered = 0;
        const QByteArray name = "floor." + QByteArray::number(++numbered) + ".vrkd";
        const QByteArray info = "[Trash Info]\nPath=" + QUrl::toPercentEncoding(QFile::decodeName(mPath), "/")
            + "\nDeletionDate=" + QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8() + "\n";
        const QByteArray infoPath = mTrash + "/info/" + name + ".trashinfo";
        const int fd = ::open(infoPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const bool written = ::write(fd, info.constData(), size_t(info.size())) == info.size();
        if (::close(fd) != 0 || !written)
            return false;
        const QByteArray trashed = mTrash + "/files/" + name;
        return std::rename(mPath.constData(), trashed.constData()) == 0;
    }

    QByteArray mPath;
    QByteArray mFresh;
    QByteArray mTrash;
};

void BM_SaveFloor(benchmark::State& state)
{
    ensureApplication();
    const QByteArray& bytes = savedDrawing().bytes;
    QTemporaryDir folder;
    SafeFloor floor(folder.filePath("floor.vrkd"));
    for (auto _ : state) {
        if (!floor.write(bytes))
            state.SkipWithError("the floor file could not be written");
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_SaveFloor)->Unit(benchmark::kMillisecond);

// Opens the saved drawing in a new background window, its rulers held from the window's making
// to the end of the reading as File > Open holds them; false when it was not read whole.
bool openSaved(vk::Ref<WDessin>& w)
{
    // The saved file first: making it readies the program that a window needs.
    const QString path = savedDrawing().path;
    Module1::Regles_Tenues rulers;
    w = Module1::New_Dessin(true, rulers);
    return w->Open_File(vk::FileRef(path), false) && w->Dim_Liste == objectCount;
}

// The window goes before the next opening, as a closed one does; that is not the opening's time.
void closeOpened(vk::Ref<WDessin>& w)
{
    vkbench::closeWindow(w);
}

QByteArray openedAndSaved(const QString& path, const QString& copy)
{
    vk::Ref<WDessin> w = Module1::New_Dessin(false, true);
    QByteArray bytes;
    if (w->Open_File(vk::FileRef(path), false) && w->Dim_Liste == objectCount) {
        vk::ScopedUi ui;
        ui->answerFile(copy);
        w->Enregistre_Fichier(true, false, false);
        QFile file(copy);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    }
    closeOpened(w);
    return bytes;
}

void BM_OpenFullDrawing(benchmark::State& state)
{
    if (!savedDrawing().roundTrip) {
        state.SkipWithError("the drawing opened and saved again does not give its bytes back");
        return;
    }
    for (auto _ : state) {
        vk::Ref<WDessin> w;
        if (!openSaved(w)) {
            closeOpened(w);
            state.SkipWithError("the drawing was not read whole");
            break;
        }
        state.PauseTiming();
        closeOpened(w);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * objectCount);
}
BENCHMARK(BM_OpenFullDrawing)->Unit(benchmark::kMillisecond);

// The floor of an opening: the file's bytes read, cut into lines, and the number of each line
// parsed; false when the file could not be opened.
bool readPlainly(const QByteArray& path, char* buffer, size_t room)
{
    std::FILE* file = std::fopen(path.constData(), "rb");
    if (file == nullptr)
        return false;
    const size_t size = std::fread(buffer, 1, room, file);
    std::fclose(file);
    double sum = 0;
    size_t lines = 0;
    for (const char *at = buffer, *end = buffer + size; at < end; ++lines) {
        const char* lineEnd = static_cast<const char*>(std::memchr(at, '\n', size_t(end - at)));
        if (lineEnd == nullptr)
            lineEnd = end;
        double value = 0;
        std::from_chars(at, lineEnd, value);
        sum += value;
        at = lineEnd + 1;
    }
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(lines);
    return true;
}

void BM_OpenFloor(benchmark::State& state)
{
    const QByteArray path = QFile::encodeName(savedDrawing().path);
    const size_t room = size_t(savedDrawing().bytes.size()) + 1;
    std::unique_ptr<char[]> buffer(new char[room]);
    for (auto _ : state) {
        if (!readPlainly(path, buffer.get(), room)) {
            state.SkipWithError("the saved drawing could not be opened");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * objectCount);
}
BENCHMARK(BM_OpenFloor)->Unit(benchmark::kMillisecond);

// The processor time the calling thread has spent in user mode, in milliseconds.
double userCpuMs()
{
    rusage usage {};
    getrusage(RUSAGE_THREAD, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec) * 1e3 + static_cast<double>(usage.ru_utime.tv_usec) / 1e3;
}

// A save in turn with its floor, after `change` (timed with it) on the drawing saved once before;
// `check` then looks at the records the last save kept.
template <class Change, class Check>
void saveInTurnWithFloor(benchmark::State& state, Change change, Check check)
{
    const vk::Ref<WDessin> w = fullDrawing();
    const QByteArray& bytes = savedDrawing().bytes;
    QTemporaryDir folder;
    SafeFloor safeFloor(folder.filePath("floor.vrkd"));
    vk::ScopedUi ui;
    ui->answerFile(folder.filePath("big.vrkd"));
    w->Enregistre_Fichier(true, false, false);
    // The processor time in the program's own code, apart from the system's: the writing of the
    // file's bytes, which both sides do, is the system's part; the floor has next to none of its
    // own.
    double saveUser = 0;
    double floorUser = 0;
    vkbench::inTurn(
        state,
        [&] {
            const double u0 = userCpuMs();
            change(*w);
            w->Enregistre_Fichier(false, false, false);
            saveUser += userCpuMs() - u0;
        },
        [&] {
            const double u0 = userCpuMs();
            if (!safeFloor.write(bytes))
                state.SkipWithError("the floor file could not be written");
            floorUser += userCpuMs() - u0;
        });
    const double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["user_ms"] = saveUser / n;
    state.counters["floor_user_ms"] = floorUser / n;
    if (!savedWhole(folder.filePath("big.vrkd")))
        state.SkipWithError("the save did not write the drawing");
    const Records_Sauves* kept = WDessinProbe::records(*w);
    if (kept == nullptr)
        state.SkipWithError("the save kept no records");
    else
        check(*kept);
    w->close();
}

// The save and the opening each in turn with its floor, with their ratio.
void BM_SaveOverFloor(benchmark::State& state)
{
    saveInTurnWithFloor(
        state, [](WDessin&) {},
        [&](const Records_Sauves& kept) {
            // A repeat save copies every record it kept: the memory that takes.
            if (kept.Repris() != objectCount)
                state.SkipWithError("the repeat save did not copy its records");
            state.counters["kept_MB"] = static_cast<double>(kept.Memoire()) / 1e6;
        });
}
BENCHMARK(BM_SaveOverFloor)->Unit(benchmark::kMillisecond);

// A save after one object in the middle of the list changed, in turn with the floor: the one
// record written, the others copied.
void BM_SaveOneChangeOverFloor(benchmark::State& state)
{
    saveInTurnWithFloor(
        state, [](WDessin& w) { w.Liste_Objet(objectCount / 2)->Marque_Change(); },
        [&](const Records_Sauves& kept) {
            if (kept.Ecrits() != 1 || kept.Repris() != objectCount - 1)
                state.SkipWithError("the save did not write the changed record alone");
        });
}
BENCHMARK(BM_SaveOneChangeOverFloor)->Unit(benchmark::kMillisecond);

// The page faults the calling thread has taken: the pages that memory given back, or never
// touched, costs again at its first use.
int64_t pageFaults()
{
    rusage usage {};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

void BM_OpenOverFloor(benchmark::State& state)
{
    if (!savedDrawing().roundTrip) {
        state.SkipWithError("the drawing opened and saved again does not give its bytes back");
        return;
    }
    const QByteArray path = QFile::encodeName(savedDrawing().path);
    const size_t room = size_t(savedDrawing().bytes.size()) + 1;
    std::unique_ptr<char[]> buffer(new char[room]);
    vk::Ref<WDessin> w;
    int64_t faults = 0;
    int64_t opened = 0;
    vkbench::inTurn(
        state,
        [&] {
            const int64_t before = pageFaults();
            if (!openSaved(w))
                state.SkipWithError("the drawing was not read whole");
            faults += pageFaults() - before;
            ++opened;
        },
        [&] {
            if (!readPlainly(path, buffer.get(), room))
                state.SkipWithError("the saved drawing could not be opened");
        },
        [&] { closeOpened(w); });
    state.counters["open_faults"] = static_cast<double>(faults) / static_cast<double>(std::max<int64_t>(opened, 1));
}
BENCHMARK(BM_OpenOverFloor)->Unit(benchmark::kMillisecond);

} // namespace
