// Select joined lines on drawings of 100,000 and 1,000,000 objects of the mix, one in ten of
// them a segment of one long zigzag chain (a contour drawn as separate lines), listed from the
// chain's far end back, the selection started at its middle segment. It runs in turn with its
// floor: a pass over the drawing's objects reading each segment's ends, and the chain's segments
// marked selected and listed. Each side checks that the whole chain was selected.

#include "BenchInTurn.h"
#include "BenchWindow.h"

#include "drawing/WDessin.h"
#include "model/segments/Objet_Line.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Chain {
    vk::Ref<WDessin> w;
    int64_t links = 0;
    int64_t start = 0;
};

// `n` objects on the first layer: the mix over 4000 x 4000 units with every tenth object a
// segment of the chain, which runs below the mix.
Chain chainAmongObjects(int64_t n)
{
    Chain made;
    made.w = vkbench::twoLayerWindow(0, vkbench::TwoLayerKinds::RectanglesAndLines);
    WDessin& w = *made.w;
    const auto others = vkbench::generatedObjects(static_cast<int>(n - n / 10), 4000, 7, {});
    made.links = n / 10;
    size_t next = 0;
    for (int64_t i = 0; i < n; ++i) {
        if (i % 10 == 9) {
            const int64_t k = made.links - 1 - i / 10;
            const double x = 2.0 * static_cast<double>(k);
            w.Liste_Objet.Append(vkbench::made<Objet_Line>({ x, x + 2 },
                { -10.0 - static_cast<double>(k % 2), -10.0 - static_cast<double>((k + 1) % 2) }));
            if (k == made.links / 2)
                made.start = w.Liste_Objet.LastIndex();
        } else {
            w.Liste_Objet.Append(others[next++]);
        }
    }
    vkbench::countOnFirstLayer(w);
    w.Tab_Layers(1)->first_object = w.Dim_Liste + 1;
    // Its box index in step, as the window's first paint leaves it before the user selects.
    w.Index_Des_Boites();
    return made;
}

void startAt(Chain& c)
{
    c.w->Deselect_All(false);
    c.w->Liste_Objet(c.start)->isSelected = true;
    c.w->Liste_Selected.ResizeTo(1);
    c.w->Liste_Selected(1) = c.start;
    c.w->NbSelected = 1;
}

void BM_SelectJoinedLinesOverFloor(benchmark::State& state)
{
    Chain c = chainAmongObjects(state.range(0));
    WDessin& w = *c.w;
    startAt(c);
    auto select = [&] {
        w.DoSelect_Joined_Lines();
        if (w.NbSelected != c.links)
            state.SkipWithError("the chain was not selected whole");
    };
    auto floor = [&] {
        double ends = 0;
        std::vector<int64_t> chain;
        for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
            const Objet_Dessin* o = w.Liste_Objet(i).get();
            if (dynamic_cast<const Objet_Line*>(o) == nullptr)
                continue;
            ends += o->LPointsX(0) + o->LPointsY(1);
            if (o->LPointsY(0) < -5)
                chain.push_back(i);
        }
        for (int64_t i : chain) {
            if (i == c.start)
                continue;
            w.Liste_Objet(i)->isSelected = true;
            w.Liste_Selected.Append(i);
            w.NbSelected += 1;
        }
        benchmark::DoNotOptimize(ends);
        if (w.NbSelected != c.links)
            state.SkipWithError("the floor did not select the chain");
    };
    vkbench::inTurn(state, select, floor, [&] { startAt(c); });
    state.counters["links"] = static_cast<double>(c.links);
}
BENCHMARK(BM_SelectJoinedLinesOverFloor)
    ->Arg(vkbench::generatedCount(100000))
    ->Arg(vkbench::generatedCount(1000000))
    ->Unit(benchmark::kMillisecond);

} // namespace
