// A large drawing of 100,000 objects (segments, arcs, rectangles, polygons, with dashes and
// fills mixed in): one full repaint of the objects onto an off-screen picture, as the cached
// picture of a drawing window is rebuilt, and a picking sweep that asks every object whether a
// click touches it, as the arrow tool does.

#include "common/Module1_Colors.h"
#include "model/arcs/Objet_Arc.h"
#include "model/segments/Objet_Line.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/boxes/Objet_Rect.h"
#include "platform/graphics/Graphics.h"

#include <QGuiApplication>
#include <QImage>

#include "BenchDrawing.h"
#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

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

void BM_RepaintAllObjects(benchmark::State& state)
{
    const auto& objects = drawing();
    QImage picture(2000, 2000, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        picture.fill(Qt::white);
        vk::Graphics g(&picture);
        for (const auto& object : objects)
            object->Dessine(g, 0, 0, 0.5, true);
    }
    state.SetItemsProcessed(state.iterations() * objectCount);
}
BENCHMARK(BM_RepaintAllObjects)->Unit(benchmark::kMillisecond);

// One kind at a time (0 segments, 1 arcs, 2 rectangles, 3 polygons), to see where a repaint
// spends its time.
void BM_RepaintOneKind(benchmark::State& state)
{
    const auto& objects = drawing();
    const auto kind = state.range(0);
    QImage picture(2000, 2000, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        picture.fill(Qt::white);
        vk::Graphics g(&picture);
        for (size_t i = static_cast<size_t>(kind); i < objects.size(); i += 4)
            objects[i]->Dessine(g, 0, 0, 0.5, true);
    }
    state.SetItemsProcessed(state.iterations() * objectCount / 4);
}
BENCHMARK(BM_RepaintOneKind)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_PickingSweep(benchmark::State& state)
{
    const auto& objects = drawing();
    for (auto _ : state) {
        int hits = 0;
        for (const auto& object : objects)
            hits += object->Clic_On(1000, 1000, 3) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * objectCount);
}
BENCHMARK(BM_PickingSweep)->Unit(benchmark::kMillisecond);

} // namespace
