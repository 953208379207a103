// A large drawing of 100,000 objects (segments, arcs, rectangles, polygons, with dashes and
// fills mixed in): one full repaint of the objects onto an off-screen picture, as the cached
// picture of a drawing window is rebuilt, in turn with its floor, the same shapes drawn straight
// through QPainter (BenchPlainQPainter.h), the whole drawing and each kind apart; and a picking
// sweep that asks every object whether a click touches it, as the arrow tool does.
//
// The life of objects on a full drawing (texts, hatches and groups among the shapes): memory
// and allocations per object of each kind (and of plain objects of the plain kinds), creating, copying and
// freeing 100,000 of them, and the Copy command of everything in a drawing window, each beside its floor, the
// same values in a plain struct of one allocation (the Copy command also in turn with it, with their ratio).
// This program counts its allocations: it replaces the global operator new and delete.
// The repaints check that the picture holds a drawing, the picking sweep that a click on an object touches
// it, the memory measures that every source was copied and its copy counted, the making that every object
// was made with its source's frame, the freeing that the memory went, each Copy command that its copies
// were made anew.

#include "common/Module1_Colors.h"
#include "drawing/WDessin.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Rect.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/THachure.h"
#include "model/styles/TPointille.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/graphics/Graphics.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "BenchDrawing.h"
#include "BenchInTurn.h"
#include "BenchPlainQPainter.h"
#include "BenchSupport.h"
#include "BenchWindow.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include "platform/base/BlockPool.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <random>
#include <type_traits>
#include <vector>

// ---- The allocation counter: every operator new of the program, Qt's included (Qt's own
// QString and QByteArray blocks come from malloc and are not counted).
namespace {
struct Allocations {
    int64_t made = 0; // allocations made
    int64_t live = 0; // allocations not yet freed
    int64_t liveBytes = 0; // usable bytes of those
};
Allocations allocations;

void* allocate(std::size_t size)
{
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    ++allocations.made;
    ++allocations.live;
    allocations.liveBytes += static_cast<int64_t>(malloc_usable_size(p));
    return p;
}

void release(void* p) noexcept
{
    if (!p)
        return;
    --allocations.live;
    allocations.liveBytes -= static_cast<int64_t>(malloc_usable_size(p));
    std::free(p);
}
} // namespace

void* operator new(std::size_t size)
{
    return allocate(size);
}
void* operator new[](std::size_t size)
{
    return allocate(size);
}
void operator delete(void* p) noexcept
{
    release(p);
}
void operator delete[](void* p) noexcept
{
    release(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    release(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    release(p);
}

namespace {

const int objectCount = vkbench::generatedCount(100000);
constexpr double drawingSize = 4000;

// The application object, and the standard colour palette the objects draw with.
void ensureApplication()
{
    vkbench::ensureApplication();
    static const bool palette = (Module1::SetPalStandart(), true);
    (void)palette;
}

using vkbench::made;

// The same drawing every run: a fixed seed.
const std::vector<std::shared_ptr<Objet_Dessin>>& drawing()
{
    static auto& objects = *new std::vector<std::shared_ptr<Objet_Dessin>>();
    if (!objects.empty())
        return objects;
    ensureApplication();
    objects = vkbench::generatedObjects(objectCount, drawingSize, 20261217, { true, true });
    return objects;
}

// The picture, cleared white before each repaint, holds the objects.
void checkDrawn(benchmark::State& state, const QImage& picture)
{
    if (!vkbench::painted(picture, qRgba(255, 255, 255, 255)))
        state.SkipWithError("no object was drawn");
}

// Every `step`th object from `first`, drawn by the objects themselves onto a picture cleared
// white, then their floor, the same shapes straight through QPainter onto another one, in turn;
// then, untimed, both onto see-through pictures, which must hold alike drawings.
void repaintOverFloor(benchmark::State& state, size_t first, size_t step)
{
    const auto& objects = drawing();
    QImage picture(2000, 2000, QImage::Format_ARGB32_Premultiplied);
    QImage plain(picture.size(), picture.format());
    const auto repaint = [&](QImage& onto) {
        vk::Graphics g(&onto);
        for (size_t i = first; i < objects.size(); i += step)
            objects[i]->Dessine(g, 0, 0, 0.5, true);
    };
    const auto floor = [&](QImage& onto) {
        QPainter p(&onto);
        p.setRenderHint(QPainter::Antialiasing, true);
        for (size_t i = first; i < objects.size(); i += step)
            vkbench::drawObjectPlainly(p, *objects[i], 0.5, QPointF());
    };
    vkbench::inTurn(
        state,
        [&] {
            picture.fill(Qt::white);
            repaint(picture);
        },
        [&] {
            plain.fill(Qt::white);
            floor(plain);
        });
    checkDrawn(state, picture);
    checkDrawn(state, plain);
    picture.fill(Qt::transparent);
    plain.fill(Qt::transparent);
    repaint(picture);
    floor(plain);
    if (const char* unlike = vkbench::unlikeFloor(picture, plain))
        state.SkipWithError(unlike);
    state.SetItemsProcessed(
        state.iterations() * static_cast<int64_t>((objects.size() - first + step - 1) / step));
}

void BM_RepaintAllObjects(benchmark::State& state)
{
    repaintOverFloor(state, 0, 1);
}
BENCHMARK(BM_RepaintAllObjects)->Unit(benchmark::kMillisecond);

// One kind at a time (0 segments, 1 arcs, 2 rectangles, 3 polygons), to see where a repaint
// spends its time.
void BM_RepaintOneKind(benchmark::State& state)
{
    repaintOverFloor(state, static_cast<size_t>(state.range(0)), 4);
}
BENCHMARK(BM_RepaintOneKind)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_PickingSweep(benchmark::State& state)
{
    const auto& objects = drawing();
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (const auto& object : objects)
            hits += object->Clic_On(1000, 1000, 3) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
    // The sweep's answers are the objects' own: a click on an object's first point touches it.
    state.counters["hits"] = hits;
    for (size_t i = 0; i < objects.size(); i += objects.size() / 16 + 1)
        if (!objects[i]->Clic_On(objects[i]->LPointsX(0), objects[i]->LPointsY(0), 3)) {
            state.SkipWithError("a click on an object's point missed it");
            break;
        }
    state.SetItemsProcessed(state.iterations() * objectCount);
}
BENCHMARK(BM_PickingSweep)->Unit(benchmark::kMillisecond);

// ---- The life of objects.

// The full drawing: texts, hatched rectangles and groups among the styled shapes.
const std::vector<std::shared_ptr<Objet_Dessin>>& fullDrawing()
{
    static auto& objects = *new std::vector<std::shared_ptr<Objet_Dessin>>();
    if (!objects.empty())
        return objects;
    ensureApplication();
    objects = vkbench::generatedObjects(objectCount, drawingSize, 20261218, { true, true, true });
    return objects;
}

// The floor: the values of an object in one plain struct, one allocation each.
struct PlainObject {
    double x[4], y[4];
    double minX, minY, maxX, maxY;
    double width, scale;
    int32_t lineColour, fillColour;
    int32_t group;
    uint8_t kind, points, filled, dashed;
};
static_assert(sizeof(PlainObject) == 128);

std::unique_ptr<PlainObject> plainOf(const Objet_Dessin& o)
{
    auto p = std::make_unique<PlainObject>();
    const int64_t n = std::min<int64_t>(o.LPointsX.Count(), 4);
    for (int64_t i = 0; i < n; ++i) {
        p->x[i] = o.LPointsX(i);
        p->y[i] = o.LPointsY(i);
    }
    p->minX = o.Min_x;
    p->minY = o.Min_y;
    p->maxX = o.Max_x;
    p->maxY = o.Max_y;
    p->width = o.Ep_Trait;
    p->scale = o.Ech_Obj;
    p->lineColour = static_cast<int32_t>(o.CLine);
    p->fillColour = static_cast<int32_t>(o.CFond);
    p->group = o.Num_Group.empty() ? 0 : static_cast<int32_t>(o.Num_Group(0));
    p->kind = static_cast<uint8_t>(o.LPointsX.Count());
    p->points = static_cast<uint8_t>(n);
    p->filled = o.isRempli;
    p->dashed = o.isPointille;
    return p;
}

using Plain = std::vector<std::unique_ptr<PlainObject>>;

const Plain& plainDrawing()
{
    static auto& plain = *new Plain();
    if (plain.empty())
        for (const auto& o : fullDrawing())
            plain.push_back(plainOf(*o));
    return plain;
}

Plain plainCopies()
{
    Plain copies;
    copies.reserve(plainDrawing().size());
    for (const auto& p : plainDrawing())
        copies.push_back(std::make_unique<PlainObject>(*p));
    return copies;
}

using Objects = std::vector<std::shared_ptr<Objet_Dessin>>;

// A new object of the source's kind filled with its values, the way the file reader makes one.
std::shared_ptr<Objet_Dessin> created(const Objet_Dessin& source)
{
    Objet_Dessin& from = const_cast<Objet_Dessin&>(source);
    auto o = Nouvel_Objet_De_Type(from.Return_type()).shared();
    o->LPointsX.ResizeTo(source.LPointsX.LastIndex());
    o->LPointsY.ResizeTo(source.LPointsY.LastIndex());
    for (int64_t i = 0; i < source.LPointsX.Count(); ++i) {
        o->LPointsX(i) = source.LPointsX(i);
        o->LPointsY(i) = source.LPointsY(i);
    }
    o->Ep_Trait = source.Ep_Trait;
    o->CLine = source.CLine;
    o->isRempli = source.isRempli;
    if (source.isPointille)
        o->APointille(true, source.SPointille->valeurs);
    if (source.Rares().mType_Hatch)
        o->Affecte_Hatch(source.Rares().mType_Hatch, source.Rares().ep_Hatch);
    for (int64_t g : source.Num_Group)
        o->Num_Group.Append(g);
    o->isGrouped = source.isGrouped;
    if (auto text = std::dynamic_pointer_cast<Objet_String>(o)) {
        const auto& sourceText = static_cast<const Objet_String&>(source);
        text->Texte = sourceText.Texte;
        text->mFont = sourceText.mFont;
    }
    o->Min_Max();
    return o;
}

// Memory and allocations per object held by copies of the sources (by the floor's plain structs
// when `floor`).
void measureHeld(
    benchmark::State& state, const std::vector<std::shared_ptr<Objet_Dessin>>& sources, bool floor)
{
    Objects held;
    Plain plain;
    held.reserve(sources.size());
    plain.reserve(sources.size());
    Allocations before {};
    vk::BlockPool::Usage poolBefore {};
    for (auto _ : state) {
        before = allocations;
        poolBefore = vk::BlockPool::usage();
        for (const auto& o : sources) {
            if (floor)
                plain.push_back(plainOf(*o));
            else
                held.push_back(Module1::Copie_Objet(o).shared());
        }
    }
    // Blocks of the block pool count as allocations, its slabs do not: those it took from the
    // general heap are taken out of the heap's count, those it mapped were never in it.
    const vk::BlockPool::Usage pool = vk::BlockPool::usage();
    const double n = static_cast<double>(std::max<size_t>(sources.size(), 1));
    const double bytes
        = static_cast<double>(allocations.liveBytes - before.liveBytes
              - (pool.heapSlabBytes - poolBefore.heapSlabBytes) + pool.bytes - poolBefore.bytes)
        / n;
    const double allocs = static_cast<double>(allocations.live - before.live
                              - (pool.heapSlabs - poolBefore.heapSlabs) + pool.blocks - poolBefore.blocks)
        / n;
    state.counters["bytes_per_object"] = bytes;
    state.counters["allocs_per_object"] = allocs;
    // One copy of each source, of its kind (the floor's with its number of points and box), held.
    bool copied = !sources.empty() && (floor ? plain.size() : held.size()) == sources.size();
    for (size_t i = 0; copied && i < sources.size(); ++i) {
        Objet_Dessin& source = *sources[i];
        copied = floor ? plain[i]->kind == static_cast<uint8_t>(source.LPointsX.Count())
                && plain[i]->minX == source.Min_x && plain[i]->maxY == source.Max_y
                       : held[i] && held[i].get() != &source && held[i]->Return_type() == source.Return_type()
                && held[i]->LPointsX(0) == source.LPointsX(0);
    }
    if (!copied)
        state.SkipWithError("the objects were not all copied");
    else if (bytes <= 0 || allocs < 1)
        state.SkipWithError("the copies were not counted in memory and allocations");
}

// Memory and allocations per object of one kind (1 segments, 2 rectangles, 5 texts, 7 polygons,
// 8 arcs), held by copies of the full drawing's objects of that kind; kind 0 is the floor.
void BM_ObjectMemory(benchmark::State& state)
{
    const int64_t kind = state.range(0);
    std::vector<std::shared_ptr<Objet_Dessin>> sources;
    for (const auto& o : fullDrawing())
        if (o->Return_type() == kind)
            sources.push_back(o);
    if (kind == 0)
        sources = fullDrawing();
    measureHeld(state, sources, kind == 0);
}
BENCHMARK(BM_ObjectMemory)
    ->Arg(1)
    ->Arg(8)
    ->Arg(2)
    ->Arg(7)
    ->Arg(5)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The same for plain objects of one kind (1, 2, 7, 8 as above): the default style, no group, no
// dash, fill or hatch, the shapes of the full drawing.
void BM_PlainObjectMemory(benchmark::State& state)
{
    const int64_t kind = state.range(0);
    std::vector<std::shared_ptr<Objet_Dessin>> sources;
    for (const auto& o : fullDrawing()) {
        if (o->Return_type() != kind)
            continue;
        const vk::Array<double> xs = o->LPointsX.Clone();
        const vk::Array<double> ys = o->LPointsY.Clone();
        switch (kind) {
        case Code_Objet::Line:
            sources.push_back(made<Objet_Line>(xs, ys));
            break;
        case Code_Objet::Rect:
            sources.push_back(made<Objet_Rect>(xs, ys));
            break;
        case Code_Objet::Polygon:
            sources.push_back(made<Objet_Polygon>(xs, ys));
            break;
        default:
            sources.push_back(made<Objet_Arc>(xs, ys));
            break;
        }
    }
    measureHeld(state, sources, false);
}
BENCHMARK(BM_PlainObjectMemory)->Arg(1)->Arg(8)->Arg(2)->Arg(7)->Iterations(1)->Unit(benchmark::kMillisecond);

// The allocations not yet freed, the block pool's blocks among them (its slabs not).
int64_t liveAllocations()
{
    const vk::BlockPool::Usage pool = vk::BlockPool::usage();
    return allocations.live - pool.heapSlabs + pool.blocks;
}

// Every object made, each with the frame of its source.
template <class List> bool madeWhole(List& made)
{
    const auto& sources = fullDrawing();
    if (made.size() != sources.size())
        return false;
    for (size_t i = 0; i < made.size(); ++i) {
        if (!made[i])
            return false;
        Objet_Dessin& source = *sources[i];
        auto& o = *made[i];
        if constexpr (std::is_same_v<List, Plain>) {
            if (o.minX != source.Min_x || o.maxY != source.Max_y)
                return false;
        } else if (o.Min_x != source.Min_x || o.Max_y != source.Max_y
            || o.Return_type() != source.Return_type())
            return false;
    }
    return true;
}

// Every object of the full drawing made anew (make(i) for the i-th), then freed, the making or
// the freeing timed: each list of objects beside its floor, a list of plain structs. The objects
// made are checked, untimed, and so is the freeing: at least one allocation went with each.
template <class List, class Make> void makeAndFree(benchmark::State& state, Make make, bool timeMaking)
{
    const size_t count = fullDrawing().size();
    int64_t missed = 0;
    for (auto _ : state) {
        if (!timeMaking)
            state.PauseTiming();
        List made;
        made.reserve(count);
        for (size_t i = 0; i < count; ++i)
            made.push_back(make(i));
        if (timeMaking)
            state.PauseTiming();
        missed += madeWhole(made) ? 0 : 1;
        const int64_t live = liveAllocations();
        if (!timeMaking)
            state.ResumeTiming();
        made.clear();
        if (!timeMaking)
            state.PauseTiming();
        missed += live - liveAllocations() >= static_cast<int64_t>(count) ? 0 : 1;
        state.ResumeTiming();
    }
    if (missed > 0)
        state.SkipWithError("the objects were not all made with their values, or not freed");
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(count));
}

std::shared_ptr<Objet_Dessin> copyOf(size_t i)
{
    return Module1::Copie_Objet(fullDrawing()[i]).shared();
}

std::unique_ptr<PlainObject> plainCopyOf(size_t i)
{
    return std::make_unique<PlainObject>(*plainDrawing()[i]);
}

void BM_CreateObjects(benchmark::State& state)
{
    makeAndFree<Objects>(
        state, [](size_t i) { return created(*fullDrawing()[i]); }, true);
}
BENCHMARK(BM_CreateObjects)->Unit(benchmark::kMillisecond);

void BM_CreateObjectsFloor(benchmark::State& state)
{
    makeAndFree<Plain>(
        state, [](size_t i) { return plainOf(*fullDrawing()[i]); }, true);
}
BENCHMARK(BM_CreateObjectsFloor)->Unit(benchmark::kMillisecond);

void BM_CopyObjects(benchmark::State& state)
{
    makeAndFree<Objects>(state, copyOf, true);
}
BENCHMARK(BM_CopyObjects)->Unit(benchmark::kMillisecond);

void BM_CopyObjectsFloor(benchmark::State& state)
{
    makeAndFree<Plain>(state, plainCopyOf, true);
}
BENCHMARK(BM_CopyObjectsFloor)->Unit(benchmark::kMillisecond);

void BM_FreeObjects(benchmark::State& state)
{
    makeAndFree<Objects>(state, copyOf, false);
}
BENCHMARK(BM_FreeObjects)->Unit(benchmark::kMillisecond);

void BM_FreeObjectsFloor(benchmark::State& state)
{
    makeAndFree<Plain>(state, plainCopyOf, false);
}
BENCHMARK(BM_FreeObjectsFloor)->Unit(benchmark::kMillisecond);

// A drawing window holding the full drawing on its first layer, everything selected.
WDessin& windowWithAllSelected()
{
    static vk::Ref<WDessin> held;
    if (held)
        return *held;
    held = vkbench::twoLayerWindow(0, vkbench::TwoLayerKinds::Rectangles);
    WDessin& w = *held;
    for (const auto& o : fullDrawing())
        w.Liste_Objet.Append(Module1::Copie_Objet(o).shared());
    vkbench::countOnFirstLayer(w);
    w.Nb_groupe = vkbench::groupsIn(objectCount);
    w.Select_All();
    if (w.NbSelected != w.Dim_Liste)
        throw vk::RuntimeException(QStringLiteral("Select All left objects out"));
    return w;
}

// The clipboard's copies a Copy command is checked by: one in a thousand and the last, few enough
// that marking and reading them leaves the caches as the command found them.
template <class Each> void sampledCopies(WDessin& w, Each each)
{
    Tools_Palette& tools = *Module1::Palette_Outils;
    const int64_t count = std::min(tools.Dim_Copie, w.NbSelected);
    const auto at = [&](int64_t j) { each(*tools.Liste_Copie(j), *w.Liste_Objet(w.Liste_Selected(j))); };
    for (int64_t j = 1; j <= count; j += 1000)
        at(j);
    if (count > 1 && (count - 1) % 1000 != 0)
        at(count);
}

// The sampled copies marked (their left bound not a number): a copy the next Copy command makes
// has its source's bound, one it left from before keeps the mark.
void markCopies(WDessin& w)
{
    sampledCopies(w, [](Objet_Dessin& copy, Objet_Dessin&) { copy.Min_x = std::nan(""); });
}

// Whether the clipboard holds a copy of every object of the drawing, the sampled ones made anew:
// other objects than their sources, of their kinds and with their bounds.
bool copiedAnew(WDessin& w)
{
    if (Module1::Palette_Outils->Dim_Copie != static_cast<int64_t>(fullDrawing().size()))
        return false;
    bool fresh = true;
    sampledCopies(w, [&](Objet_Dessin& copy, Objet_Dessin& source) {
        fresh = fresh && &copy != &source && copy.Return_type() == source.Return_type()
            && copy.Min_x == source.Min_x && copy.Max_y == source.Max_y;
    });
    return fresh;
}

// The Copy command of everything, again and again: each copy replaces (frees) the one before,
// as a user's second copy does. Each copy is checked, untimed, to have been made anew.
void BM_CopyCommandAll(benchmark::State& state)
{
    WDessin& w = windowWithAllSelected();
    w.Liste_Copy();
    markCopies(w);
    bool copied = true;
    for (auto _ : state) {
        w.Liste_Copy();
        state.PauseTiming();
        copied = copied && copiedAnew(w);
        markCopies(w);
        state.ResumeTiming();
    }
    if (!copied)
        state.SkipWithError("a copy left objects out or kept the copies before it");
    state.SetItemsProcessed(state.iterations() * objectCount);
}
BENCHMARK(BM_CopyCommandAll)->Unit(benchmark::kMillisecond);

void BM_CopyCommandAllFloor(benchmark::State& state)
{
    Plain clipboard = plainCopies();
    for (auto _ : state)
        clipboard = plainCopies();
    if (clipboard.size() != fullDrawing().size())
        state.SkipWithError("the plain copy left objects out");
    state.SetItemsProcessed(state.iterations() * objectCount);
}
BENCHMARK(BM_CopyCommandAllFloor)->Unit(benchmark::kMillisecond);

// The two in turn, with their ratio.
void BM_CopyCommandAllOverFloor(benchmark::State& state)
{
    WDessin& w = windowWithAllSelected();
    w.Liste_Copy();
    markCopies(w);
    Plain clipboard = plainCopies();
    int turn = 0;
    bool copied = true;
    vkbench::inTurn(
        state, [&] { w.Liste_Copy(); }, [&] { clipboard = plainCopies(); },
        [&] {
            if (turn++ % 2 == 0) {
                copied = copied && copiedAnew(w);
                markCopies(w);
            }
        });
    if (!copied)
        state.SkipWithError("a copy left objects out or kept the copies before it");
    else if (clipboard.size() != fullDrawing().size())
        state.SkipWithError("the plain copy left objects out");
    state.SetItemsProcessed(state.iterations() * objectCount);
}
BENCHMARK(BM_CopyCommandAllOverFloor)->Unit(benchmark::kMillisecond);

} // namespace
