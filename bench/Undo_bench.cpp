// Undo snapshots, undo and redo steps, and a copy and paste of everything, on a drawing window of
// 100,000 objects of the full generated mix (segments, arcs, rectangles, polygons, texts; dashes,
// fills, hatches, nested groups). Each undo measure runs beside its floor, the plain operation
// written here: a whole copy of the object values into reserved arrays for the snapshot; a swap
// of two lists of 100,000 pointers and the rebuilding of one object for a step. The ...OverFloor
// measures run each in turn with its floor within every iteration and give their ratio. Each
// measure checks that it did its work (the moved object recorded anew, the others shared; the
// moved object back where the step leaves it; the floor's arrays holding every object's values,
// its new list the drawing's objects with the one rebuilt) and fails otherwise. BM_UndoBase makes
// the base state afresh and gives the memory of its records per object of each kind.
// BM_OneObjectChangedBySize/count: the snapshot, undo and redo of one object's change on drawings
// of 10,000 and 100,000 objects, which tell whether a step follows the objects changed or the
// drawing.

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Rect.h"
#include "model/layers/Layer.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/segments/Objet_Line.h"
#include "model/settings/Data_Cote.h"
#include "model/texts/Objet_String.h"
#include "model/undo/Undo_Data.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/graphics/Picture.h"

#include "BenchDrawing.h"
#include "BenchInTurn.h"
#include "BenchSupport.h"
#include "BenchWindow.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <unordered_set>
#include <vector>

// Reaches the window's undo steps (a friend of WDessin).
struct WDessinProbe {
    static void undo(WDessin& w) { w.Lit_Undo(); }
    static void redo(WDessin& w) { w.Lit_Redo(); }
};

namespace {

const int objectCount = vkbench::generatedCount(100000);

using vkbench::made;

// The same drawing every run (fixed seed) of `count` objects, spread as densely whatever their
// number, on one layer, with its base undo state. Made once for each count.
WDessin& drawingOf(int count)
{
    static std::map<int, vk::Ref<WDessin>> windows;
    if (const auto found = windows.find(count); found != windows.end())
        return *found->second;
    if (windows.empty()) {
        vkbench::ensureProgram();
        Module1::SetPalStandart();
        Module1::Gbl_Data_Prefs = vk::Ref<Data_Prefs>::make();
        Module1::Gbl_Data_Cote = vk::Ref<Data_Cote>::make();
        Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
    }
    vk::Ref<WDessin> window = Module1::New_Dessin(false, true);
    windows[count] = window;
    if (window->Liste_Objet.Count() == 0)
        window->Liste_Objet.Append(made<Objet_Rect>({ 0, 0 }, { 0, 0 }));
    const double span = 4000 * std::sqrt(count / 100000.0);
    for (const auto& object : vkbench::generatedObjects(count, span, 20261218, { true, true, true })) {
        object->Ech_Obj = window->Tab_Layers(0)->Scale; // a paste asks nothing
        window->Liste_Objet.Append(object);
    }
    window->Nb_groupe = vkbench::groupsIn(count);
    vkbench::countOnFirstLayer(*window);
    window->Reset_UndoData();
    return *window;
}

// The drawing of objectCount objects that the measures share.
WDessin& drawing()
{
    return drawingOf(objectCount);
}

// The memory a snapshot adds to the undo stack: what it does not share with the states there.
int64_t octetsAjoutes(WDessin& w, const std::shared_ptr<Undo_Data>& snapshot)
{
    std::vector<std::shared_ptr<Undo_Data>> states(w.Array_UndoData.begin(), w.Array_UndoData.end());
    const int64_t before = Undo_Data::Octets(states);
    states.push_back(snapshot);
    return Undo_Data::Octets(states) - before;
}

// Whether the snapshot holds a record for every object, a new one for the object at `moved`
// and the top state's own for the one after it (which did not move).
bool releveFait(WDessin& w, const std::shared_ptr<Undo_Data>& snapshot, int64_t moved)
{
    const Undo_Objets& top = w.Array_UndoData(w.Array_UndoData.LastIndex())->UD_Objets;
    const int64_t kept = moved % w.Dim_Liste + 1;
    return snapshot && snapshot->UD_Objets.Count() == w.Dim_Liste + 1
        && snapshot->UD_Objets(moved).get() != top(moved).get()
        && snapshot->UD_Objets(kept).get() == top(kept).get();
}

// The snapshot after an edit of one object: the edited object written and kept anew, the others
// sharing their records.
void BM_Snapshot(benchmark::State& state)
{
    WDessin& w = drawing();
    w.Reset_UndoData();
    std::shared_ptr<Undo_Data> snapshot;
    int64_t k = 0;
    int64_t moved = 0;
    bool done = true;
    for (auto _ : state) {
        state.PauseTiming();
        if (snapshot)
            done = done && releveFait(w, snapshot, moved);
        snapshot.reset();
        moved = 1 + k++ % w.Dim_Liste;
        w.Liste_Objet(moved)->Deplace(1, 0);
        state.ResumeTiming();
        snapshot = w.TakeUndoState();
        benchmark::DoNotOptimize(snapshot);
    }
    done = done && releveFait(w, snapshot, moved);
    state.counters["bytes_added"] = static_cast<double>(octetsAjoutes(w, snapshot));
    snapshot.reset();
    w.Reset_UndoData();
    if (!done)
        state.SkipWithError("a snapshot did not record the moved object anew and share the others");
}
BENCHMARK(BM_Snapshot)->Unit(benchmark::kMillisecond);

// Its floor: every object's values (points, style numbers, colour texts) copied whole into
// arrays reserved beforehand.
// Every object's values copied into the arrays.
struct PlainSnapshot {
    std::vector<double> doubles;
    std::vector<int64_t> integers;
    std::vector<QString> texts;

    void take(WDessin& w)
    {
        doubles.clear();
        integers.clear();
        texts.clear();
        doubles.reserve(static_cast<size_t>(w.Dim_Liste) * 16);
        integers.reserve(static_cast<size_t>(w.Dim_Liste) * 8);
        texts.reserve(static_cast<size_t>(w.Dim_Liste) * 2);
        for (int64_t i = 0; i <= w.Dim_Liste; ++i) {
            const Objet_Dessin& o = *w.Liste_Objet(i);
            integers.push_back(o.CLine);
            integers.push_back(o.CFond);
            integers.push_back(o.TrLine);
            integers.push_back(o.TrFond);
            integers.push_back(o.Num_Layer);
            doubles.push_back(o.Ep_Trait);
            doubles.push_back(o.Ech_Obj);
            doubles.insert(doubles.end(), o.LPointsX.begin(), o.LPointsX.end());
            doubles.insert(doubles.end(), o.LPointsY.begin(), o.LPointsY.end());
            texts.push_back(o.Rares().hexColorBack);
            texts.push_back(o.Rares().hexColorLine);
        }
        benchmark::DoNotOptimize(doubles.data());
        benchmark::DoNotOptimize(integers.data());
    }

    // Whether the arrays hold every object's values: as many as the objects have, ending with
    // the last object's.
    bool holds(WDessin& w) const
    {
        size_t points = 0;
        for (int64_t i = 0; i <= w.Dim_Liste; ++i)
            points += static_cast<size_t>(
                w.Liste_Objet(i)->LPointsX.Count() + w.Liste_Objet(i)->LPointsY.Count());
        const auto count = static_cast<size_t>(w.Dim_Liste) + 1;
        const Objet_Dessin& last = *w.Liste_Objet(w.Dim_Liste);
        return integers.size() == 5 * count && texts.size() == 2 * count
            && doubles.size() == 2 * count + points && integers.back() == last.Num_Layer
            && doubles.back() == last.LPointsY(last.LPointsY.LastIndex())
            && texts.back() == last.Rares().hexColorLine;
    }
};

void BM_Snapshot_Floor(benchmark::State& state)
{
    WDessin& w = drawing();
    PlainSnapshot plain;
    for (auto _ : state)
        plain.take(w);
    if (!plain.holds(w))
        state.SkipWithError("the plain snapshot did not copy every object's values");
}
BENCHMARK(BM_Snapshot_Floor)->Unit(benchmark::kMillisecond);

// The undo stack after a move of one object: the base and the moved state. Answers the
// object's first X before the move.
double unObjetDeplace(WDessin& w)
{
    w.Reset_UndoData();
    const double before = w.Liste_Objet(1)->LPointsX(0);
    w.Liste_Objet(1)->Deplace(1, 0);
    w.Empile_Undo();
    return before;
}

// Whether the drawing stands undone (the moved object back at `before`, one state to redo) or
// redone (moved, nothing to redo), with every object.
bool pasFait(const WDessin& w, double before, bool undone)
{
    return w.Dim_Liste != objectCount || w.Array_RedoData.Count() != (undone ? 1 : 0)
        || w.Liste_Objet(1)->LPointsX(0) != (undone ? before : before + 1);
}

// One undo step (its redo, untimed, brings the drawing back for the next one).
void BM_UndoStep(benchmark::State& state)
{
    WDessin& w = drawing();
    const double before = unObjetDeplace(w);
    bool failed = false;
    for (auto _ : state) {
        WDessinProbe::undo(w);
        state.PauseTiming();
        failed = failed || pasFait(w, before, true);
        WDessinProbe::redo(w);
        failed = failed || pasFait(w, before, false);
        state.ResumeTiming();
    }
    w.Reset_UndoData();
    if (failed)
        state.SkipWithError("an undo or redo step did not bring its state back");
}
BENCHMARK(BM_UndoStep)->Unit(benchmark::kMillisecond);

// One redo step (its undo, untimed, prepares the next one).
void BM_RedoStep(benchmark::State& state)
{
    WDessin& w = drawing();
    const double before = unObjetDeplace(w);
    bool failed = false;
    for (auto _ : state) {
        state.PauseTiming();
        WDessinProbe::undo(w);
        failed = failed || pasFait(w, before, true);
        state.ResumeTiming();
        WDessinProbe::redo(w);
        state.PauseTiming();
        failed = failed || pasFait(w, before, false);
        state.ResumeTiming();
    }
    w.Reset_UndoData();
    if (failed)
        state.SkipWithError("an undo or redo step did not bring its state back");
}
BENCHMARK(BM_RedoStep)->Unit(benchmark::kMillisecond);

// The floor of a step: a new list of the drawing's 100,000 object pointers in place of the old
// one, and one object rebuilt from its record.
struct PlainStep {
    std::shared_ptr<Undo_Data> record = std::make_shared<Undo_Data>();
    std::vector<std::shared_ptr<Objet_Dessin>> current;
    const std::vector<std::shared_ptr<Objet_Dessin>> source; // the list it was made from

    explicit PlainStep(WDessin& w)
        : current(w.Liste_Objet.begin(), w.Liste_Objet.end())
        , source(current)
    {
        w.Liste_Objet(1)->WriteUndo(record);
    }
    void step()
    {
        std::vector<std::shared_ptr<Objet_Dessin>> next;
        next.reserve(current.size());
        next.insert(next.end(), current.begin(), current.end());
        record->Init_Compteurs();
        next[1] = record->Extract_Object().shared();
        std::swap(current, next);
        benchmark::DoNotOptimize(current.data());
    }

    // Whether the list holds the objects it was made from, the first one a new object rebuilt
    // with that one's values.
    bool done() const
    {
        if (current.size() != source.size() || current.size() < 3)
            return false;
        Objet_Dessin& rebuilt = *current[1];
        Objet_Dessin& original = *source[1];
        return &rebuilt != &original && rebuilt.Return_type() == original.Return_type()
            && rebuilt.LPointsX.Count() == original.LPointsX.Count()
            && rebuilt.LPointsX(0) == original.LPointsX(0) && rebuilt.LPointsY(0) == original.LPointsY(0)
            && current[2] == source[2] && current.back() == source.back();
    }
};

void BM_Step_Floor(benchmark::State& state)
{
    PlainStep plain(drawing());
    for (auto _ : state)
        plain.step();
    if (!plain.done())
        state.SkipWithError("the plain step did not rebuild the object in a new list");
}
BENCHMARK(BM_Step_Floor)->Unit(benchmark::kMillisecond);

// Each measure above and its floor in turn, with their ratio.
void BM_SnapshotOverFloor(benchmark::State& state)
{
    WDessin& w = drawing();
    w.Reset_UndoData();
    std::shared_ptr<Undo_Data> snapshot;
    PlainSnapshot plain;
    int64_t k = 0;
    int64_t moved = 1;
    w.Liste_Objet(moved)->Deplace(1, 0);
    bool done = true;
    vkbench::inTurn(
        state,
        [&] {
            snapshot = w.TakeUndoState();
            benchmark::DoNotOptimize(snapshot);
        },
        [&] { plain.take(w); },
        [&] {
            // After the floor (every second call) one object moves: each snapshot follows one edit.
            if (k++ % 2 == 0) {
                done = done && releveFait(w, snapshot, moved);
                return;
            }
            snapshot.reset();
            moved = 1 + k / 2 % w.Dim_Liste;
            w.Liste_Objet(moved)->Deplace(1, 0);
        });
    const bool floorDone = plain.holds(w);
    w.Reset_UndoData();
    if (!done)
        state.SkipWithError("a snapshot did not record the moved object anew and share the others");
    else if (!floorDone)
        state.SkipWithError("the plain snapshot did not copy every object's values");
}
BENCHMARK(BM_SnapshotOverFloor)->Unit(benchmark::kMillisecond);

// An undo, or a redo, in turn with the floor; the other step, untimed, gets the next one ready.
void stepOverFloor(benchmark::State& state, bool undo)
{
    WDessin& w = drawing();
    const double before = unObjetDeplace(w);
    bool failed = false;
    PlainStep plain(w);
    // Whether the drawing stands undone; a redo needs an undo before it.
    bool undone = false;
    if (!undo) {
        WDessinProbe::undo(w);
        undone = true;
    }
    vkbench::inTurn(
        state,
        [&] {
            if (undo)
                WDessinProbe::undo(w);
            else
                WDessinProbe::redo(w);
            undone = undo;
            failed = failed || pasFait(w, before, undone);
        },
        [&] { plain.step(); },
        [&] {
            // Once after the step, once after the floor: the first brings the drawing back.
            if (undone == undo) {
                if (undo)
                    WDessinProbe::redo(w);
                else
                    WDessinProbe::undo(w);
                undone = !undo;
            }
        });
    w.Reset_UndoData();
    if (failed)
        state.SkipWithError("an undo or redo step did not bring its state back");
    else if (!plain.done())
        state.SkipWithError("the plain step did not rebuild the object in a new list");
}

void BM_UndoStepOverFloor(benchmark::State& state)
{
    stepOverFloor(state, true);
}
BENCHMARK(BM_UndoStepOverFloor)->Unit(benchmark::kMillisecond);

void BM_RedoStepOverFloor(benchmark::State& state)
{
    stepOverFloor(state, false);
}
BENCHMARK(BM_RedoStepOverFloor)->Unit(benchmark::kMillisecond);

// The base state of the drawing, made afresh (as after opening it), and what its records take:
// per object of each kind, its record and, once, the model it was made like (a text's
// characters, which it shares with its object, counted too).
void BM_UndoBase(benchmark::State& state)
{
    WDessin& w = drawing();
    w.Array_RedoData.RemoveAll();
    w.Array_UndoData.RemoveAll();
    Undo_Objets records;
    for (auto _ : state) {
        state.PauseTiming();
        // No state left holding records: the pass writes every object.
        records = Undo_Objets();
        state.ResumeTiming();
        records = Undo_Objets::Releve(w.Liste_Objet, w.Dim_Liste, nullptr);
        benchmark::DoNotOptimize(records);
    }
    std::map<int64_t, std::pair<int64_t, int64_t>> kinds; // bytes and records by type code
    std::unordered_set<const void*> seen;
    bool done = records.Count() == w.Dim_Liste + 1;
    auto scratch = std::make_shared<Undo_Data>();
    for (int64_t i = 1; done && i <= w.Dim_Liste; ++i) {
        const Undo_Record& record = *records(i);
        auto& kind = kinds[w.Liste_Objet(i)->Return_type()];
        kind.first += record.Octets();
        if (record.Modele() != nullptr && seen.insert(record.Modele()).second)
            kind.first += record.Modele()->Octets();
        ++kind.second;
        if (i % 997 == 0 || i == w.Dim_Liste)
            done = record.Objet(*scratch)->Return_As_String() == w.Liste_Objet(i)->Return_As_String();
    }
    const std::pair<int64_t, const char*> names[]
        = { { Code_Objet::Line, "segment_B" }, { Code_Objet::Arc, "arc_B" }, { Code_Objet::Rect, "rect_B" },
              { Code_Objet::Polygon, "polygon_B" }, { Code_Objet::String, "text_B" } };
    int64_t bytes = 0;
    for (const auto& [code, name] : names) {
        const auto& [kindBytes, count] = kinds[code];
        bytes += kindBytes;
        state.counters[name] = count > 0 ? static_cast<double>(kindBytes) / static_cast<double>(count) : 0;
    }
    state.counters["object_B"]
        = static_cast<double>(bytes) / static_cast<double>(std::max<int64_t>(1, w.Dim_Liste));
    records = Undo_Objets();
    w.Reset_UndoData();
    if (!done)
        state.SkipWithError("the base state did not record every object's values");
}
BENCHMARK(BM_UndoBase)->Unit(benchmark::kMillisecond);

// Copy of the whole drawing and one paste of it; the pasted objects are taken away untimed.
void BM_CopyPasteAll(benchmark::State& state)
{
    WDessin& w = drawing();
    for (auto _ : state) {
        state.PauseTiming();
        w.NbSelected = 0;
        w.Liste_Selected.ResizeTo(0);
        for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
            w.Liste_Objet(i)->isSelected = true;
            w.Liste_Selected.Append(i);
        }
        w.NbSelected = w.Dim_Liste;
        state.ResumeTiming();
        w.Liste_Copy();
        w.Liste_Paste(false);
        state.PauseTiming();
        // The paste selects what it put in: every object a second time.
        const bool doubled = w.Dim_Liste == 2 * objectCount && w.NbSelected == objectCount;
        w.Liste_Clear(false);
        w.Tab_Layers(0)->first_object = 1;
        w.Tab_Layers(0)->nombre_object = w.Dim_Liste;
        if (!doubled) {
            state.SkipWithError("the copy and paste did not double the drawing");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CopyPasteAll)->Unit(benchmark::kMillisecond);

// One object changed on drawings of 10,000 and 100,000 objects of the same mix: the snapshot that
// follows the change, the undo of it and its redo, each timed apart (snapshot_ms, undo_ms,
// redo_ms). What follows the objects changed takes as long on both drawings; what follows the
// drawing takes ten times as long on the larger. Each step is checked to have brought the object
// where it belongs, and the stack is brought back to its base state afterwards (untimed).
void BM_OneObjectChangedBySize(benchmark::State& state)
{
    const int count = vkbench::generatedCount(static_cast<int>(state.range(0)));
    WDessin& w = drawingOf(count);
    w.Reset_UndoData();
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    };
    double snapshotMs = 0, undoMs = 0, redoMs = 0;
    int64_t k = 0;
    bool done = true;
    for (auto _ : state) {
        state.PauseTiming();
        // A different object each time, spread over the list.
        const int64_t moved = 1 + (k++ * 7919) % w.Dim_Liste;
        const double before = w.Liste_Objet(moved)->LPointsX(0);
        w.Liste_Objet(moved)->Deplace(1, 0);
        state.ResumeTiming();
        const auto t0 = Clock::now();
        w.Empile_Undo();
        const auto t1 = Clock::now();
        WDessinProbe::undo(w);
        const auto t2 = Clock::now();
        const bool undone = w.Liste_Objet(moved)->LPointsX(0) == before;
        const auto t3 = Clock::now();
        WDessinProbe::redo(w);
        const auto t4 = Clock::now();
        state.PauseTiming();
        done = done && undone && w.Liste_Objet(moved)->LPointsX(0) == before + 1 && w.Dim_Liste == count
            && w.Array_RedoData.Count() == 0;
        snapshotMs += ms(t0, t1);
        undoMs += ms(t1, t2);
        redoMs += ms(t3, t4);
        w.Reset_UndoData();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(std::max<int64_t>(1, k));
    state.counters["snapshot_ms"] = snapshotMs / n;
    state.counters["undo_ms"] = undoMs / n;
    state.counters["redo_ms"] = redoMs / n;
    if (!done)
        state.SkipWithError(
            "a snapshot, undo or redo step did not bring the changed object where it belongs");
}
BENCHMARK(BM_OneObjectChangedBySize)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
