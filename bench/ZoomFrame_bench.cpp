// The zoom frame with everything in view: View > Zoom to the objects on a drawing of the full mix
// (texts, hatched rectangles, groups; BenchDrawing.h), spread at the same density whatever its
// size, on a 1600 x 1000 canvas with the anti-aliasing setting on (two pixels a point), at 100,000
// and 1,000,000 objects. Before each frame the drawing was changed and its view at 100 % painted
// exact (untimed), as a user has it after an edit; the fit then walks the objects for its bounds.
// Each pairs the frame with, in turn, its floor: every object drawn straight through QPainter at
// the fitted zoom (arcs with drawArc) onto a picture of the same size, copied onto the canvas as
// the canvas's paint does; the first two run four such pairs in each iteration (ratio_median and
// cpu_ratio_median: the median of their ratios).
// - BM_ZoomFrameEverythingInView/count: the first picture on the canvas: the fit and the paint
//   that shows the picture in hand moved and scaled to the new view (the preview), while the
//   slices of the exact picture are still to run;
// - BM_ZoomExactPictureOverPlainQPainter/count: the same fit, then every slice of the exact
//   picture, run one after another as an idle program runs them, and the exact picture's copy
//   onto the canvas;
// - BM_ZoomToFitUnchangedOverCopy/count: the fit again of a drawing that did not change since
//   the last one, from its view at 100 % painted exact: the picture kept of the fitted view
//   serves; its floor, the copy of one picture of the canvas's size, then its copy onto the
//   canvas. The counter kept_mb is the memory of the kept picture.
// - BM_ZoomRefineLongestSlice/count/zoom: how long input waits through a zoom: from the view at
//   100 % painted exact, a zoom to fit (zoom 0); from the fitted view painted exact, a zoom in by
//   two about the middle (1) or a zoom into a tenth of the width about the middle (2). The first
//   picture (the zoom and the paint of its preview) and each slice of the exact picture are timed
//   alone, by elapsed and processor time (the thread's CPU clock): first_picture_ms and
//   first_picture_cpu_ms, longest_slice_ms and longest_slice_cpu_ms are the longest over every
//   iteration, longest_slice_at where in its refine the slice of the most processor time ran (0 the
//   first, 1 the last), slices the slices of one refine.

#include "BenchInTurn.h"
#include "BenchPlainQPainter.h"
#include "BenchWindow.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "drawing/render/ZoomRefine.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>

namespace {

constexpr int canvasWidth = 1600;
constexpr int canvasHeight = 1000;
// The pairs of a frame and its floor in one iteration, whose ratios give a median: one pair of a
// floor that paints the whole drawing already passes the minimum time.
constexpr int pairTurns = 4;

// A window holding `count` objects over a square that holds 100,000 of them in 4000 x 4000
// units, without grid or rulers, laid out on the canvas. Made once for each count.
WDessin& window(int count)
{
    static std::map<int, vk::Ref<WDessin>> windows;
    if (const auto found = windows.find(count); found != windows.end())
        return *found->second;
    vkbench::ensureProgram();
    vkbench::readyDrawingSettings();
    Module1::Fl_AntiAliasing = true;
    const double span = 4000 * std::sqrt(count / 100000.0);
    vk::Ref<WDessin> w = vkbench::fullMixWindow(count, span, 20261223);
    w->w_Data_Prefs->fl_Grid_visible = false;
    w->w_Data_Prefs->fl_Rulers = false;
    w->w_mode_display = 1;
    w->Canvas1->setGeometry(0, 0, canvasWidth, canvasHeight);
    w->DoResized(false);
    windows[count] = w;
    return *w;
}

// The picture copied onto the canvas as the canvas's paint does, at one pixel a point.
void copyOnto(QImage& canvas, const QImage& picture)
{
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QRectF(0, 0, canvasWidth, canvasHeight), picture);
}

// Every object at `zoomHere` pixels a unit, the drawing's point (0, 0) at `origin`.
void drawPlainly(WDessin& w, QImage& picture, double zoomHere, QPointF origin)
{
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int64_t i = 1; i <= w.Dim_Liste; ++i)
        vkbench::drawObjectPlainly(p, *w.Liste_Objet(i), zoomHere, origin);
}

// What the frame draws at `pixels` picture pixels a unit, in the counters: the share of the
// objects whose box stays within a pixel and within two pixels both ways (in percent), the texts'
// height and the hatches' line spacing in pixels.
void countSizes(benchmark::State& state, WDessin& w, double pixels)
{
    int64_t belowOne = 0;
    int64_t belowTwo = 0;
    double textHeight = 0;
    for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
        Objet_Dessin& o = *w.Liste_Objet(i);
        const double side = std::max(o.Max_x - o.Min_x, o.Max_y - o.Min_y) * pixels;
        belowOne += side < 1 ? 1 : 0;
        belowTwo += side < 2 ? 1 : 0;
        if (o.Return_type() == Code_Objet::String)
            textHeight = o.Ep_Trait * pixels;
    }
    const double n = static_cast<double>(std::max<int64_t>(1, w.Dim_Liste));
    state.counters["below_1px_pct"] = 100.0 * static_cast<double>(belowOne) / n;
    state.counters["below_2px_pct"] = 100.0 * static_cast<double>(belowTwo) / n;
    state.counters["text_px"] = textHeight;
    state.counters["hatch_gap_px"] = 4 * pixels; // the generated hatches' lines lie 4 units apart
}

// The canvas's paint of the scene: the picture, or its preview while the exact one is painted.
void paintScene(WDessin& w, QImage& canvas)
{
    QPainter painter(&canvas);
    vk::Graphics g(&painter);
    const bool preview = w.Prepare_ScenePicture();
    w.Draw_ScenePicture(g, canvasWidth, canvasHeight, preview);
}

// Runs the slices of the exact picture that remain, as the idle program does.
void finishPicture(WDessin& w)
{
    while (w.RefineSlice()) {
    }
}

// The drawing seen at 100 % from its origin.
void atOneToOne(WDessin& w)
{
    w.Coef_Zoom = 1;
    w.deltax = w.deltay = 0;
}

// The window as a user has it after an edit: its view at 100 % painted exact, the picture kept
// of an earlier fit let go of with the scene it showed.
void changedAndPainted(WDessin& w, QImage& canvas)
{
    atOneToOne(w);
    w.WP_Coef_Zoom = -1;
    paintScene(w, canvas);
    finishPicture(w);
}

// The fit of the window, its zoom in canvas pixels and the drawing's origin on its picture.
struct Fit {
    double pixels;
    QPointF origin;
};

// The window made for `count` objects, painted once at 100 % (which makes the box index and lays
// the texts out: one-time work that no frame after it repeats), and its fit.
Fit readyWindow(WDessin& w, QImage& canvas)
{
    changedAndPainted(w, canvas);
    w.DoZoomObjects();
    const double fitted = w.Coef_Zoom * static_cast<double>(w.hiDPI_scale);
    const Fit fit { fitted, QPointF(w.deltax, w.deltay) * fitted };
    changedAndPainted(w, canvas);
    return fit;
}

// A picture of the size of the window's.
QImage pictureLike(const WDessin& w)
{
    return QImage(static_cast<int>(w.WPict->Width()), static_cast<int>(w.WPict->Height()),
        QImage::Format_ARGB32_Premultiplied);
}

// The exact picture of the fit checked against the floor: about as many pixels, anti-aliased.
void checkExact(benchmark::State& state, WDessin& w, const QImage& floorPicture)
{
    if (state.error_occurred())
        return;
    finishPicture(w);
    if (const char* unlike = vkbench::unlikeFloor(w.WPict->image(), floorPicture))
        state.SkipWithError(unlike);
}

// What each benchmark starts from: the window of the count asked for, ready, the canvas, the fit
// and the floor's picture; and the floor itself.
struct Setting {
    // `least`: the fewest objects the benchmark needs, even in the short check run.
    explicit Setting(benchmark::State& state, int least = 0)
        : count(std::max(least, vkbench::generatedCount(static_cast<int>(state.range(0)))))
        , w(window(count))
        , canvas(canvasWidth, canvasHeight, QImage::Format_ARGB32_Premultiplied)
        , fit(readyWindow(w, canvas))
        , floorPicture(pictureLike(w))
    {
    }
    void floor()
    {
        drawPlainly(w, floorPicture, fit.pixels, fit.origin);
        copyOnto(canvas, floorPicture);
    }

    int count;
    WDessin& w;
    QImage canvas;
    Fit fit;
    QImage floorPicture;
};

void BM_ZoomFrameEverythingInView(benchmark::State& state)
{
    Setting s(state);
    WDessin& w = s.w;
    const auto frame = [&] {
        w.DoZoomObjects();
        paintScene(w, s.canvas);
    };
    const auto floor = [&] { s.floor(); };
    // What the frame left to paint is done before the drawing changes again, untimed.
    const auto back = [&] {
        finishPicture(w);
        changedAndPainted(w, s.canvas);
    };
    vkbench::inTurnRepeated(state, pairTurns, frame, floor, back);

    frame();
    state.counters["preview"] = w.RefineUnderWay() ? 1 : 0;
    checkExact(state, w, s.floorPicture);
    state.counters["zoom"] = w.Coef_Zoom;
    countSizes(state, w, s.fit.pixels);
    state.SetItemsProcessed(state.iterations() * s.count);
}
BENCHMARK(BM_ZoomFrameEverythingInView)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_ZoomExactPictureOverPlainQPainter(benchmark::State& state)
{
    Setting s(state);
    WDessin& w = s.w;
    const auto frame = [&] {
        w.DoZoomObjects();
        paintScene(w, s.canvas);
        finishPicture(w);
        paintScene(w, s.canvas);
    };
    vkbench::inTurnRepeated(state, pairTurns, frame, [&] { s.floor(); }, [&] { changedAndPainted(w, s.canvas); });

    frame();
    checkExact(state, w, s.floorPicture);
    state.SetItemsProcessed(state.iterations() * s.count);
}
BENCHMARK(BM_ZoomExactPictureOverPlainQPainter)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_ZoomToFitUnchangedOverCopy(benchmark::State& state)
{
    Setting s(state);
    WDessin& w = s.w;
    // The first fit of the drawing as it stands, its picture painted exact.
    w.DoZoomObjects();
    paintScene(w, s.canvas);
    finishPicture(w);
    drawPlainly(w, s.floorPicture, s.fit.pixels, s.fit.origin);
    const QImage held = w.WPict->image().copy();
    QImage copied;
    const auto frame = [&] {
        w.DoZoomObjects();
        paintScene(w, s.canvas);
    };
    const auto floor = [&] {
        copied = held.copy();
        copyOnto(s.canvas, copied);
    };
    // Back at 100 %, that view painted exact: the drawing is as the last fit found it.
    const auto back = [&] {
        atOneToOne(w);
        paintScene(w, s.canvas);
        finishPicture(w);
    };
    back();
    vkbench::inTurn(state, frame, floor, back);

    frame();
    state.counters["preview"] = w.RefineUnderWay() ? 1 : 0;
    if (!state.error_occurred() && w.WPict->image() != held)
        state.SkipWithError("the fit again shows another picture than the first fit's");
    checkExact(state, w, s.floorPicture);
    state.counters["kept_mb"] = static_cast<double>(held.sizeInBytes()) / 1e6;
    state.SetItemsProcessed(state.iterations() * s.count);
}
BENCHMARK(BM_ZoomToFitUnchangedOverCopy)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The processor and elapsed time of one step, in milliseconds.
struct StepTime {
    double ms = 0;
    double cpuMs = 0;
};

template <class Step>
StepTime timed(Step step)
{
    using Clock = std::chrono::steady_clock;
    const double cpu = vkbench::threadCpuMs();
    const auto start = Clock::now();
    step();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return { ms, vkbench::threadCpuMs() - cpu };
}

void BM_ZoomRefineLongestSlice(benchmark::State& state)
{
    // A smaller drawing is drawn whole, with no slice to time.
    Setting s(state, static_cast<int>(ZoomRefine::RefinedFrom));
    WDessin& w = s.w;
    const int64_t zoom = state.range(1);
    // Where the zoom starts from, untimed: the view at 100 % or the fitted view, painted exact.
    const auto start = [&] {
        changedAndPainted(w, s.canvas);
        if (zoom != 0) {
            w.DoZoomObjects();
            paintScene(w, s.canvas);
            finishPicture(w);
        }
    };
    const auto zoomed = [&] {
        if (zoom == 0)
            w.DoZoomObjects();
        else
            w.DoZoomIn(zoom == 1 ? 2.0 : 10.0, false);
        paintScene(w, s.canvas);
    };
    StepTime first;
    StepTime longest;
    double longestAt = 0;
    int64_t slices = 0;
    for (auto _ : state) {
        state.PauseTiming();
        start();
        state.ResumeTiming();
        const StepTime picture = timed(zoomed);
        first = { std::max(first.ms, picture.ms), std::max(first.cpuMs, picture.cpuMs) };
        if (!w.RefineUnderWay()) {
            state.SkipWithError("the zoom left no slice to run");
            break;
        }
        int64_t slice = 0;
        double longestHere = 0;
        int64_t longestHereAt = 0;
        for (bool more = true; more; ++slice) {
            const StepTime t = timed([&] { more = w.RefineSlice(); });
            longest.ms = std::max(longest.ms, t.ms);
            if (t.cpuMs > longestHere) {
                longestHere = t.cpuMs;
                longestHereAt = slice;
            }
        }
        slices = slice;
        if (longestHere > longest.cpuMs) {
            longest.cpuMs = longestHere;
            longestAt = slice > 1 ? static_cast<double>(longestHereAt) / static_cast<double>(slice - 1) : 0;
        }
    }
    if (!state.error_occurred() && w.RefineUnderWay())
        state.SkipWithError("the slices did not end");
    state.counters["first_picture_ms"] = first.ms;
    state.counters["first_picture_cpu_ms"] = first.cpuMs;
    state.counters["longest_slice_ms"] = longest.ms;
    state.counters["longest_slice_cpu_ms"] = longest.cpuMs;
    state.counters["longest_slice_at"] = longestAt;
    state.counters["slices"] = static_cast<double>(slices);
    state.SetItemsProcessed(state.iterations() * s.count);
}
BENCHMARK(BM_ZoomRefineLongestSlice)
    ->ArgsProduct({ { 100000, 1000000 }, { 0, 1, 2 } })
    ->ArgNames({ "count", "zoom" })
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace
