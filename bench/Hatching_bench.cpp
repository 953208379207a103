// Hatch lines generated and cut to a shape, as a hatched shape does when it is drawn: a
// 10,000-vertex polygon at 1 mm spacing, and 1,000 hatched rectangles. Then the repaint of a
// drawing of 1,000 hatched rectangles, whose lines are kept with each rectangle, beside the same
// rectangles and the same lines drawn as plain segments.

#include "geometry/patterns/Module1_Motifs.h"
#include "model/boxes/Objet_Rect.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/THachure.h"
#include "model/textures/Objet_Texture.h"

#include "BenchSupport.h"
#include "BenchWindow.h"

#include "platform/graphics/Picture.h"

#include <QPointF>

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

vk::Ref<THachure> hatch(double angle, double space)
{
    auto h = vk::Ref<THachure>::make();
    h->Angle1 = angle;
    h->Space1 = space;
    return h;
}

// A wavy ring of radius about 100 mm: a polygon of `count` vertices.
vk::Array<QPointF> ring(int64_t count)
{
    vk::Array<QPointF> points;
    for (int64_t i = 0; i < count; ++i) {
        const double t = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(count);
        const double r = 100 + 5 * std::sin(40 * t);
        points.Append(QPointF(r * std::cos(t), r * std::sin(t)));
    }
    return points;
}

void BM_HatchPolygon(benchmark::State& state)
{
    vkbench::ensureApplication();
    const vk::Array<QPointF> points = ring(state.range(0));
    const auto h = hatch(30, 1);
    int64_t lines = 0;
    for (auto _ : state) {
        vk::Array<TLine> pattern = Module1::do_HachureRect(-105, -105, 105, 105, h, 1);
        Module1::do_CutTextureWithPolygon(pattern, points, false, true, 0.0001);
        lines = pattern.Count();
        benchmark::DoNotOptimize(pattern);
    }
    state.counters["pieces"] = static_cast<double>(lines);
    if (lines == 0)
        state.SkipWithError("the hatch made no line");
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_HatchPolygon)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_HatchRectangles(benchmark::State& state)
{
    vkbench::ensureApplication();
    std::vector<vk::Ref<Objet_Rect>> rects;
    const auto h = hatch(45, 2);
    for (int i = 0; i < 1000; ++i) {
        auto r = vk::Ref<Objet_Rect>::make();
        r->Constructor(nullptr);
        r->LPointsX(0) = i % 40 * 30;
        r->LPointsY(0) = i / 40 * 30;
        r->LPointsX(1) = r->LPointsX(0) + 25;
        r->LPointsY(1) = r->LPointsY(0) + 20;
        r->angle = i % 3 == 0 ? 30 : 0;
        r->Min_Max();
        rects.push_back(r);
    }
    int64_t hatched = 0;
    for (auto _ : state) {
        hatched = 0;
        for (const auto& r : rects) {
            vk::Array<TLine> pattern = Module1::do_HachureRect(r->Min_x, r->Min_y, r->Max_x, r->Max_y, h, 1);
            Module1::do_CutTextureWithRect(pattern, r, false, true, 0.0001);
            hatched += pattern.Count() > 0 ? 1 : 0;
            benchmark::DoNotOptimize(pattern);
        }
    }
    if (hatched != static_cast<int64_t>(rects.size()))
        state.SkipWithError("a rectangle was left without hatch lines");
}
BENCHMARK(BM_HatchRectangles)->Unit(benchmark::kMillisecond);

} // namespace

// 1,000 rectangles of 25 x 20 on a 40 x 25 grid, hatched at 45 degrees every 2 units, shown whole
// at zoom 1 on a hidden 1,200 x 800 canvas; with `plain`, the same rectangles unhatched followed
// by every hatch segment as a line of the hatch's width.
WDessin& hatchedRectangles(bool plain)
{
    static vk::Ref<WDessin> windows[2];
    vk::Ref<WDessin>& held = windows[plain ? 1 : 0];
    if (held)
        return *held;
    vkbench::ensureProgram();
    vkbench::readyDrawingSettings();
    Module1::Fl_AntiAliasing = false;
    Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make();
    Module1::Palette_Edit = vk::Ref<Edit_Palette>::make();
    held = Module1::New_Dessin(false, true);
    WDessin& w = *held;
    w.w_Data_Prefs->fl_Grid_visible = false;
    w.w_Data_Prefs->fl_Rulers = false;
    w.Coef_Zoom = 1;
    w.deltax = w.deltay = 0;
    w.Liste_Objet.ResizeTo(0);
    w.Liste_Objet(0) = vkbench::made<Objet_Rect>({ 0, 0 }, { 0, 0 });
    for (int i = 0; i < 1000; ++i) {
        const double x = i % 40 * 30;
        const double y = i / 40 * 30;
        auto r = vkbench::made<Objet_Rect>({ x, x + 25 }, { y, y + 20 });
        r->Affecte_Hatch(45, 2, 0, 0, 0, 0, 0.25);
        w.Liste_Objet.Append(r);
    }
    vkbench::countOnFirstLayer(w);
    w.Tab_Layers(0)->Fl_Visible = true;
    w.Canvas1->setGeometry(0, 0, 1200, 800);
    w.DoResized(false);
    w.WP_Coef_Zoom = -1;
    w.Dessine_NoSelected();
    if (plain) {
        // The lines each rectangle made for its hatch, as plain segments after the rectangles.
        const int64_t rectangles = w.Dim_Liste;
        for (int64_t i = 1; i <= rectangles; ++i) {
            Objet_Dessin& r = *w.Liste_Objet(i);
            const vk::Ref<Objet_Texture> lines = r.Rares().mObj_Texture;
            r.Affecte_Hatch(0, 0, 0, 0, 0, 0, 0.25);
            for (int64_t k = 0; lines && k + 1 <= lines->Tabx.LastIndex(); k += 2) {
                auto l = vkbench::made<Objet_Line>(
                    { lines->Tabx(k), lines->Tabx(k + 1) }, { lines->Taby(k), lines->Taby(k + 1) });
                l->Ep_Trait = 0.25;
                w.Liste_Objet.Append(l);
            }
        }
        vkbench::countOnFirstLayer(w);
    }
    return w;
}

void repaint(benchmark::State& state, bool plain)
{
    WDessin& w = hatchedRectangles(plain);
    for (auto _ : state) {
        w.WP_Coef_Zoom = -1;
        w.Dessine_NoSelected();
        benchmark::DoNotOptimize(w.WPict->image().constBits());
    }
    if (!vkbench::holdsADrawing(w.WPict->image()))
        state.SkipWithError("the repaint drew nothing");
    state.counters["objects"] = static_cast<double>(w.Dim_Liste);
}

void BM_RepaintHatchedRectangles(benchmark::State& state)
{
    repaint(state, false);
}
BENCHMARK(BM_RepaintHatchedRectangles)->Unit(benchmark::kMillisecond);

void BM_RepaintSameLinesPlainly(benchmark::State& state)
{
    repaint(state, true);
}
BENCHMARK(BM_RepaintSameLinesPlainly)->Unit(benchmark::kMillisecond);

// A spacing far below a pixel: the generator refuses more lines than its cap at once.
void BM_HatchFarBelowAPixel(benchmark::State& state)
{
    vkbench::ensureApplication();
    const auto h = hatch(30, 1e-7);
    int64_t lines = 0;
    for (auto _ : state) {
        vk::Array<TLine> pattern = Module1::do_HachureRect(0, 0, 100, 100, h, 1);
        lines = pattern.Count();
        benchmark::DoNotOptimize(pattern);
    }
    state.counters["lines"] = static_cast<double>(lines);
    // Refused whole, while a spacing of a unit gives the square its lines.
    if (lines != 0 || Module1::do_HachureRect(0, 0, 100, 100, hatch(30, 1), 1).Count() == 0)
        state.SkipWithError("the generator did not refuse the lines beyond its cap");
}
BENCHMARK(BM_HatchFarBelowAPixel)->Unit(benchmark::kMicrosecond);
