// Hatch lines generated and cut to a shape, as a hatched shape does when it is drawn: a
// 10,000-vertex polygon at 1 mm spacing, and 1,000 hatched rectangles. Then the repaint of a
// drawing of 1,000 hatched rectangles, whose lines are kept with each rectangle, beside the same
// rectangles and the same lines drawn as plain segments.
// BM_HatchOutlineOfSegmentsOverFloor/edges: the Hatches command's fill of a wavy ring drawn as
// that many separate segments (enlarged with their count, and hatched about 200 times),
// selected in a shuffled order, which the fill joins into one outline; in turn with its floor,
// the same command on the same ring drawn as one polygon.
// BM_HatchStackedSidesScript/copies: the script a user met a slowness with, stacked copies of
// one side of a triangle, then Action > Hatches (see below).

#include "geometry/patterns/Module1_Motifs.h"
#include "model/boxes/Objet_Rect.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/THachure.h"
#include "model/textures/Objet_Texture.h"

#include "BenchInTurn.h"
#include "BenchSupport.h"
#include "BenchWindow.h"

#include "model/layers/Layer.h"
#include "model/pointlists/Objet_Polygon.h"

#include "app/tables/Vorkanda_Defaults.h"
#include "palettes/scripts/ScriptTools.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/ScriptedUi.h"
#include "scripting/TScript.h"

#include <QFile>

#include <QPointF>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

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

// How much the ring of that many edges is enlarged, so that its edges stay about 0.6 units long,
// far above the distance at which two ends meet.
double ringScale(int64_t edges)
{
    return std::max(1.0, static_cast<double>(edges) / 1000.0);
}

// A window holding the ring of `edges` edges, as that many segments or as one polygon, every
// object selected (the segments in a shuffled order).
vk::Ref<WDessin> ringWindow(int64_t edges, bool segments)
{
    const vk::Ref<WDessin> w = vkbench::twoLayerWindow(0, vkbench::TwoLayerKinds::RectanglesAndLines);
    vk::Array<QPointF> points = ring(edges);
    for (int64_t i = 0; i <= points.LastIndex(); ++i)
        points(i) *= ringScale(edges);
    if (segments) {
        for (int64_t i = 0; i < edges; ++i) {
            const QPointF a = points(i);
            const QPointF b = points((i + 1) % edges);
            w->Liste_Objet.Append(vkbench::made<Objet_Line>({ a.x(), b.x() }, { a.y(), b.y() }));
        }
    } else {
        vk::Array<double> xs, ys;
        for (int64_t i = 0; i <= edges; ++i) {
            xs.Append(points(i % edges).x());
            ys.Append(points(i % edges).y());
        }
        w->Liste_Objet.Append(vkbench::made<Objet_Polygon>(xs, ys));
    }
    vkbench::countOnFirstLayer(*w);
    w->Tab_Layers(1)->first_object = w->Dim_Liste + 1;
    std::vector<int64_t> order;
    for (int64_t i = 1; i <= w->Dim_Liste; ++i)
        order.push_back(i);
    std::shuffle(order.begin(), order.end(), std::mt19937(11));
    w->Liste_Selected.ResizeTo(0);
    for (int64_t i : order) {
        w->Liste_Objet(i)->isSelected = true;
        w->Liste_Selected.Append(i);
    }
    w->NbSelected = w->Dim_Liste;
    return w;
}

// Whether the fill added one texture object with strokes after the `before` objects.
bool hatched(const WDessin& w, int64_t before)
{
    const auto* texture = w.Dim_Liste == before + 1
        ? dynamic_cast<const Objet_Texture*>(w.Liste_Objet(before + 1).get())
        : nullptr;
    return texture != nullptr && texture->Tabx.Count() > 0;
}

void BM_HatchOutlineOfSegmentsOverFloor(benchmark::State& state)
{
    vkbench::ensureProgram();
    const int64_t edges = state.range(0);
    vk::Ref<WDessin> segments = ringWindow(edges, true);
    vk::Ref<WDessin> polygon = ringWindow(edges, false);
    auto fill = [&](WDessin& w, int64_t before) {
        // Hatch lines as far apart as the ring is enlarged: about 200 of them at every size.
        w.Hachure_Objets(0.5, ringScale(edges), 0, 0, 0, 0, 0, 0);
        if (!hatched(w, before))
            state.SkipWithError("the outline got no hatch");
    };
    vkbench::inTurn(
        state, [&] { fill(*segments, edges); }, [&] { fill(*polygon, 1); },
        [&] {
            if (segments->Dim_Liste != edges)
                segments = ringWindow(edges, true);
            if (polygon->Dim_Liste != 1)
                polygon = ringWindow(edges, false);
        });
    state.counters["edges"] = static_cast<double>(edges);
}
BENCHMARK(BM_HatchOutlineOfSegmentsOverFloor)
    ->Arg(vkbench::generatedCount(100000))
    ->Arg(vkbench::generatedCount(1000000))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// An empty window shown on a 1,200 x 800 canvas, where a script draws.
vk::Ref<WDessin> scriptWindow()
{
    vkbench::readyForANewWindow();
    vk::Ref<WDessin> w = vkbench::twoLayerWindow(0, vkbench::TwoLayerKinds::RectanglesAndLines);
    w->w_Data_Prefs->fl_Grid_visible = false;
    w->w_Data_Prefs->fl_Rulers = false;
    w->Canvas1->setGeometry(0, 0, 1200, 800);
    w->DoResized(false);
    w->Coef_Zoom = 20;
    w->deltax = w->deltay = 0;
    w->WP_Coef_Zoom = -1;
    w->Dessine_NoSelected();
    return w;
}

// BM_HatchStackedSidesScript/copies: the script a user met the slowness with (copies of one side
// of a triangle drawn in a loop, the other two sides, every object selected, then Action >
// Hatches), its count of copies set, run from the scripts palette on a window shown whole, and
// the repaint after it. Near-linear in the copies.
QString stackedSidesScript(int64_t copies)
{
    QFile file(QStringLiteral(VK_TEST_DATA_DIR "/scripts/hatch_same_16000.js"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).replace(QStringLiteral("16000"), QString::number(copies));
}

void BM_HatchStackedSidesScript(benchmark::State& state)
{
    vkbench::ensureProgram();
    const int64_t copies = state.range(0);
    const QString source = stackedSidesScript(copies);
    if (source.isEmpty()) {
        state.SkipWithError("the script cannot be read");
        return;
    }
    Module1::Palette_ScriptTools = vk::Ref<ScriptTools>::make();
    // The program's own hatches, which the command's window offers first.
    if (Module1::Tab_Hachures.Count() < 20 || !Module1::Tab_Hachures(0)) {
        Module1::Tab_Hachures = vk::Array<vk::Ref<THachure>>(20);
        Defauts::Remplit_Hachures();
    }
    vk::ScopedUi ui;
    // Runs the script from the scripts palette, the hatch the command's window offers applied.
    const auto run = [&](WDessin& w, const QString& text) {
        ui->answerWindow(QStringLiteral("DialogHachure")).press(QStringLiteral("PushButton1"));
        TScript script;
        script.FlRunImmediatly = true;
        script.Source = text;
        Module1::Palette_ScriptTools->LFlRunImmediatly = true;
        Module1::Palette_Outils->Tool_Selected = -2000;
        w.Init_GlobalScript();
        script.ExecuteScript();
    };
    vk::Ref<WDessin> w = scriptWindow();
    bool hatched = true;
    for (auto _ : state) {
        run(*w, source);
        w->WP_Coef_Zoom = -1;
        w->Dessine_NoSelected();
        benchmark::DoNotOptimize(w->WPict->image().constBits());
        state.PauseTiming();
        hatched = hatched && w->Dim_Liste > copies + 2;
        // The drawing closed without saving it.
        ui->answerMessage(vk::MessageButton::Alternate);
        vkbench::closeWindow(w);
        w = scriptWindow();
        state.ResumeTiming();
    }
    ui->answerMessage(vk::MessageButton::Alternate);
    vkbench::closeWindow(w);
    Module1::Palette_ScriptTools = nullptr;
    if (!hatched)
        state.SkipWithError("the script's triangle got no hatch");
    state.SetComplexityN(copies);
}
BENCHMARK(BM_HatchStackedSidesScript)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Arg(16000)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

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
