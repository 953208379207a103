// A hatch on a long outline whose edges span its whole height: a zig-zag polygon of 20,000 points
// (teeth one unit apart and 100 units high, closed along its foot), hatched at 45 degrees every
// 2 units.
// - BM_ZigZagHatchesCommand/points: Action > Hatches on the selected polygon (also of 40,000
//   points), in a new window each time, made untimed;
// - BM_ZigZagHatchedOpen/points: a saved drawing holding the polygon with a hatch of its own,
//   opened into a new window and painted whole at a first zoom, which cuts its hatch;
// - BM_ZigZagHatchedZoom/points: that window painted again at another zoom, alternately 0.05 and
//   0.075, its hatch's pieces kept.
// - BM_ZigZagFileOpen/points/zoom: the drawing a user met the freeze with (teeth 0.1 apart over
//   2,000 units, its outline drawn with a pen of a pixel and more), read from the file of 20,000
//   points and its sibling of 5,000, into a window of the size the program gives it on a
//   1,600 x 1,000 screen, and painted whole at the zoom it opens with (0) or at zoom 1 (1);
// - BM_ZigZagFileZoomStep/points/button: that window zoomed in by two (0: "+") or back out (1:
//   "-") by the zoom buttons at its foot, as a user clicks them right after the opening ("+"
//   about the last click, which is still the origin then; "-" about the middle of the view) and
//   painted whole into the picture it keeps, the other button's step untimed between two passes.
// - BM_ZigZagFileZoomSequence/points: that window shown as the program shows it (rulers, scroll
//   bars, zoom field) and zoomed step by step as a user zooms it with the keys: seven "+" from
//   the zoom it opens at, fourteen "-" and seven "+" back, round and round; each step timed
//   from the zoom to the end of the window's paint of what it changed, the idle work that
//   follows (the slices of the picture, the reserve around the view) let run to its end
//   untimed, as before the user's next key: about a second a step at the deepest zooms, so a
//   pass is one sequence. The time is the mean step, worst_ms the longest;
//   tools/measure-zoom-steps.py times the same sequence in the running program.
// - BM_ZigZagFileFirstZoom/points: the first "+" of that window, opened anew (untimed) for each
//   pass: the first whole rebuild of the picture the opening drew, whose pages not drawn on yet
//   the step's clear writes first.
// - BM_ZigZagFileReserve/points: the reserve around that window's view painted whole by the idle
//   slices after a zoom step (made untimed, "+" and "-" in turn), as the program paints it once
//   the step's picture shows; slices is how many it took.
// The counter pieces (of the zoom) is how many segments the hatch was cut into; peak_mb is how far
// the resident memory of the program rose over its floor before the run (the high-water mark of
// the system, put back before the run).

#include "BenchSupport.h"
#include "BenchWindow.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "model/layers/Layer.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/textures/Objet_Texture.h"
#include "platform/files/FileRef.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/ScriptedUi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QSize>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// The resident memory (VmRSS) or its high-water mark (VmHWM) of the program, in megabytes.
double residentMb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stod(line.substr(line.find(':') + 1)) / 1024.0;
    return 0;
}

// Puts the high-water mark of the resident memory back to what is resident now.
double resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
    return residentMb("VmRSS");
}

vk::Ref<Objet_Polygon> zigzag(int64_t count, bool hatched)
{
    vk::Array<double> xs;
    vk::Array<double> ys;
    for (int64_t i = 0; i < count; ++i) {
        xs.Append(static_cast<double>(i));
        ys.Append(i % 2 == 0 ? 0.0 : 100.0);
    }
    xs.Append(static_cast<double>(count - 1));
    ys.Append(-10);
    xs.Append(0);
    ys.Append(-10);
    xs.Append(0);
    ys.Append(0);
    auto polygon = vkbench::made<Objet_Polygon>(xs, ys);
    if (hatched)
        polygon->Affecte_Hatch(45, 2, 0, 0, 0, 0, 0.25);
    return polygon;
}

// A window showing the zig-zag whole on a 1,200 x 800 canvas, without grid or rulers.
vk::Ref<WDessin> zigzagWindow(int64_t count, bool hatched)
{
    vkbench::readyForANewWindow();
    vk::Ref<WDessin> w = vkbench::twoLayerWindow(0, vkbench::TwoLayerKinds::RectanglesAndLines);
    w->w_Data_Prefs->fl_Grid_visible = false;
    w->w_Data_Prefs->fl_Rulers = false;
    w->Liste_Objet.Append(zigzag(count, hatched));
    vkbench::countOnFirstLayer(*w);
    w->Tab_Layers(1)->first_object = w->Dim_Liste + 1;
    w->Canvas1->setGeometry(0, 0, 1200, 800);
    w->DoResized(false);
    return w;
}

void paintAt(WDessin& w, double zoom)
{
    w.Coef_Zoom = zoom;
    w.deltax = w.deltay = 0;
    w.WP_Coef_Zoom = -1;
    w.Dessine_NoSelected();
    benchmark::DoNotOptimize(w.WPict->image().constBits());
}

// The window of the zig-zag, the polygon alone selected.
vk::Ref<WDessin> selectedZigZag(int64_t count)
{
    vk::Ref<WDessin> w = zigzagWindow(count, false);
    w->Liste_Objet(1)->isSelected = true;
    w->Liste_Selected.ResizeTo(0);
    w->Liste_Selected.Append(1);
    w->NbSelected = 1;
    return w;
}

void BM_ZigZagHatchesCommand(benchmark::State& state)
{
    vkbench::ensureProgram();
    const int64_t count = state.range(0);
    vk::Ref<WDessin> w = selectedZigZag(count);
    const double floor = resetPeak();
    bool hatched = true;
    for (auto _ : state) {
        w->Hachure_Objets(45, 2, 0, 0, 0, 0, 0, 0);
        state.PauseTiming();
        hatched = hatched && w->Dim_Liste == 2;
        w = selectedZigZag(count);
        state.ResumeTiming();
    }
    state.counters["peak_mb"] = residentMb("VmHWM") - floor;
    if (!hatched)
        state.SkipWithError("the polygon got no hatch");
}
BENCHMARK(BM_ZigZagHatchesCommand)
    ->Arg(vkbench::generatedCount(20000))
    ->Arg(vkbench::generatedCount(40000))
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The saved drawing of the hatched zig-zag, written once for the run.
QString savedZigZag(int64_t count)
{
    static QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("zigzag-%1.vrkd").arg(count));
    if (!QFile::exists(path)) {
        vk::Ref<WDessin> w = zigzagWindow(count, true);
        vk::ScopedUi ui;
        ui->answerFile(path);
        w->Enregistre_Fichier(true, false, false);
    }
    return path;
}

vk::Ref<WDessin> openedZigZag(const QString& path)
{
    Module1::Regles_Tenues rulers;
    vk::Ref<WDessin> w = Module1::New_Dessin(true, rulers);
    if (!w->Open_File(vk::FileRef(path), false) || w->Dim_Liste != 1)
        return nullptr;
    w->w_Data_Prefs->fl_Grid_visible = false;
    w->w_Data_Prefs->fl_Rulers = false;
    w->Canvas1->setGeometry(0, 0, 1200, 800);
    w->DoResized(false);
    return w;
}

void BM_ZigZagHatchedOpen(benchmark::State& state)
{
    vkbench::ensureProgram();
    const QString path = savedZigZag(state.range(0));
    vkbench::readyForANewWindow();
    const double floor = resetPeak();
    bool opened = true;
    for (auto _ : state) {
        vk::Ref<WDessin> w = openedZigZag(path);
        opened = opened && w;
        if (w)
            paintAt(*w, 0.05);
        state.PauseTiming();
        vkbench::closeWindow(w);
        state.ResumeTiming();
    }
    state.counters["peak_mb"] = residentMb("VmHWM") - floor;
    if (!opened)
        state.SkipWithError("the drawing did not open whole");
}
BENCHMARK(BM_ZigZagHatchedOpen)
    ->Arg(vkbench::generatedCount(20000))
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The canvas of the drawing window the program opens on a 1,600 x 1,000 screen (read off its
// pixels there: the window 851 x 870, less the rulers, the scroll bar's band and the bottom row).
constexpr int ScreenWindowWidth = 851;
constexpr int ScreenWindowHeight = 870;
constexpr int ScreenCanvasWidth = 820;
constexpr int ScreenCanvasHeight = 834;

QString acceptedZigZag(int64_t points)
{
    return QStringLiteral(VK_TEST_DATA_DIR "/files/zigzag%1_hatchattr.vrkd").arg(points);
}

// The drawing opened at the zoom and place it opens with, on the canvas the program gives it. The
// window is laid out first, at the size the program gives it: a layout still to come would give
// the canvas another size at the first zoom step, and the step a new picture, where the program's
// canvas keeps its size and its picture.
vk::Ref<WDessin> openedOnScreen(const QString& path)
{
    Module1::Regles_Tenues rulers;
    vk::Ref<WDessin> w = Module1::New_Dessin(true, rulers);
    if (!w->Open_File(vk::FileRef(path), false) || w->Dim_Liste != 1)
        return nullptr;
    w->resize(ScreenWindowWidth, ScreenWindowHeight);
    QCoreApplication::sendPostedEvents();
    if (w->layout() != nullptr)
        w->layout()->activate();
    w->Canvas1->setGeometry(0, 0, ScreenCanvasWidth, ScreenCanvasHeight);
    w->DoResized(false);
    return w;
}

void paintWhole(WDessin& w)
{
    w.WP_Coef_Zoom = -1;
    w.Dessine_NoSelected();
    benchmark::DoNotOptimize(w.WPict->image().constBits());
}

void BM_ZigZagFileOpen(benchmark::State& state)
{
    vkbench::ensureProgram();
    const QString path = acceptedZigZag(state.range(0));
    const bool atOne = state.range(1) == 1;
    vkbench::readyForANewWindow();
    bool opened = true;
    double zoom = 0;
    for (auto _ : state) {
        vk::Ref<WDessin> w = openedOnScreen(path);
        opened = opened && w;
        if (w) {
            if (atOne)
                w->Coef_Zoom = 1;
            zoom = w->Coef_Zoom;
            paintWhole(*w);
        }
        state.PauseTiming();
        opened = opened && w && vkbench::holdsADrawing(w->WPict->image());
        vkbench::closeWindow(w);
        state.ResumeTiming();
    }
    state.counters["zoom"] = zoom;
    if (!opened)
        state.SkipWithError("the drawing did not open and show whole");
}
BENCHMARK(BM_ZigZagFileOpen)
    ->Args({ 5000, 0 })
    ->Args({ 5000, 1 })
    ->Args({ 20000, 0 })
    ->Args({ 20000, 1 })
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The drawing opened on screen and painted whole, before any click (a "+" zooms about the origin
// then); nil, the row skipped, when it did not open.
vk::Ref<WDessin> openedForSteps(benchmark::State& state, const QString& path)
{
    vk::Ref<WDessin> w = openedOnScreen(path);
    if (!w) {
        state.SkipWithError("the drawing did not open whole");
        return nullptr;
    }
    paintWhole(*w);
    Module1::XClic = 0;
    Module1::YClic = 0;
    return w;
}

// The same for the drawing of the row's points, in a program ready for a new window.
vk::Ref<WDessin> openedForSteps(benchmark::State& state)
{
    vkbench::ensureProgram();
    vkbench::readyForANewWindow();
    return openedForSteps(state, acceptedZigZag(state.range(0)));
}

void BM_ZigZagFileZoomStep(benchmark::State& state)
{
    vk::Ref<WDessin> w = openedForSteps(state);
    if (!w)
        return;
    const double opening = w->Coef_Zoom;
    const bool in = state.range(1) == 0;
    const auto step = [&](bool zoomIn) {
        const vk::Picture* kept = w->WPict.get();
        if (zoomIn)
            w->DoZoomIn(2.0, true);
        else
            w->DoZoomOut(0.5);
        paintWhole(*w);
        return w->Coef_Zoom == (zoomIn ? 2 * opening : opening) && w->WPict.get() == kept;
    };
    bool stepped = true;
    for (auto _ : state) {
        // The other button's step, untimed, brings the view back.
        if (!in) {
            state.PauseTiming();
            stepped = step(true) && stepped;
            state.ResumeTiming();
        }
        stepped = step(in) && stepped;
        if (in) {
            state.PauseTiming();
            stepped = step(false) && stepped;
            state.ResumeTiming();
        }
    }
    state.counters["zoom"] = opening;
    vkbench::closeWindow(w);
    if (!stepped)
        state.SkipWithError("a step did not reach the zoom of its button on the picture it kept");
}
BENCHMARK(BM_ZigZagFileZoomStep)
    ->Args({ 5000, 0 })
    ->Args({ 5000, 1 })
    ->Args({ 20000, 0 })
    ->Args({ 20000, 1 })
    ->Unit(benchmark::kMillisecond);

// The zooms of the window as a user steps through them on screen: seven "+" from the zoom the
// file opens at, fourteen "-" and seven "+" back, round and round.
constexpr bool ZoomSequence[] = { true, true, true, true, true, true, true, false, false, false, false, false,
    false, false, false, false, false, false, false, false, false, true, true, true, true, true, true, true };
constexpr int64_t ZoomSequenceSteps = std::size(ZoomSequence);

// Lets the program run its idle work for the window to its end, as it does between two clicks:
// the slices of the exact picture of a new view (each shown once whole), then the reserve
// around the view.
void letIdleWorkEnd(WDessin& w)
{
    QCoreApplication::processEvents();
    while (w.RefineUnderWay() && w.RefineSlice())
        QCoreApplication::sendPostedEvents();
    while (w.TopUpReserve())
        QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void BM_ZigZagFileZoomSequence(benchmark::State& state)
{
    vkbench::ensureProgram();
    vkbench::readyForANewWindow();
    vk::Ref<WDessin> w = openedOnScreen(acceptedZigZag(state.range(0)));
    if (!w) {
        state.SkipWithError("the drawing did not open whole");
        return;
    }
    // Shown as the program shows it, at the size it gives it.
    w->show();
    w->resize(ScreenWindowWidth, ScreenWindowHeight);
    QCoreApplication::processEvents();
    w->Canvas1->setGeometry(0, 0, ScreenCanvasWidth, ScreenCanvasHeight);
    w->DoResized(false);
    QCoreApplication::processEvents();
    letIdleWorkEnd(*w);
    Module1::XClic = 0;
    Module1::YClic = 0;
    const double opening = w->Coef_Zoom;
    const QSize canvas(ScreenCanvasWidth, ScreenCanvasHeight);
    double worst = 0;
    int64_t step = 0;
    bool painted = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (ZoomSequence[step % ZoomSequenceSteps])
            w->DoZoomIn(2.0, true);
        else
            w->DoZoomOut(0.5);
        // The window paints what the step changed: its picture, rulers, scroll bars and zoom.
        QCoreApplication::sendPostedEvents();
        const double took
            = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        worst = std::max(worst, took);
        painted = painted && !w->need_update_wPict() && w->WP_Coef_Zoom == w->Coef_Zoom
            && w->Canvas1->size() == canvas;
        ++step;
        letIdleWorkEnd(*w);
        state.ResumeTiming();
    }
    state.counters["zoom"] = opening;
    state.counters["worst_ms"] = worst;
    vkbench::closeWindow(w);
    if (!painted)
        state.SkipWithError("a step did not paint the window's picture at its zoom on the canvas it had");
}
BENCHMARK(BM_ZigZagFileZoomSequence)
    ->Arg(20000)
    ->Iterations(ZoomSequenceSteps)
    ->Unit(benchmark::kMillisecond);

void BM_ZigZagFileFirstZoom(benchmark::State& state)
{
    vkbench::ensureProgram();
    const QString path = acceptedZigZag(state.range(0));
    vkbench::readyForANewWindow();
    bool stepped = true;
    double opening = 0;
    for (auto _ : state) {
        state.PauseTiming();
        vk::Ref<WDessin> w = openedForSteps(state, path);
        if (!w)
            break;
        opening = w->Coef_Zoom;
        const vk::Picture* kept = w->WPict.get();
        state.ResumeTiming();
        w->DoZoomIn(2.0, true);
        paintWhole(*w);
        state.PauseTiming();
        stepped = stepped && w->Coef_Zoom == 2 * opening && w->WPict.get() == kept
            && vkbench::holdsADrawing(w->WPict->image());
        vkbench::closeWindow(w);
        state.ResumeTiming();
    }
    state.counters["zoom"] = opening;
    if (!stepped)
        state.SkipWithError("the step did not reach the zoom of its button on the picture it kept");
}
BENCHMARK(BM_ZigZagFileFirstZoom)->Arg(5000)->Arg(20000)->Iterations(8)->Unit(benchmark::kMillisecond);

void BM_ZigZagFileReserve(benchmark::State& state)
{
    vk::Ref<WDessin> w = openedForSteps(state);
    if (!w)
        return;
    bool zoomIn = true;
    int64_t slices = 0;
    bool whole = true;
    for (auto _ : state) {
        state.PauseTiming();
        if (zoomIn)
            w->DoZoomIn(2.0, true);
        else
            w->DoZoomOut(0.5);
        zoomIn = !zoomIn;
        paintWhole(*w);
        state.ResumeTiming();
        int64_t painted = 1;
        while (w->TopUpReserve())
            ++painted;
        state.PauseTiming();
        // Each step's reserve is painted anew, to its end.
        whole = whole && painted > 1 && !w->TopUpReserve();
        slices += painted;
        state.ResumeTiming();
    }
    state.counters["slices"]
        = benchmark::Counter(static_cast<double>(slices), benchmark::Counter::kAvgIterations);
    vkbench::closeWindow(w);
    if (!whole)
        state.SkipWithError("a step's reserve was not painted slice by slice to its end");
}
BENCHMARK(BM_ZigZagFileReserve)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_ZigZagHatchedZoom(benchmark::State& state)
{
    vkbench::ensureProgram();
    const QString path = savedZigZag(state.range(0));
    vkbench::readyForANewWindow();
    vk::Ref<WDessin> w = openedZigZag(path);
    if (!w) {
        state.SkipWithError("the drawing did not open whole");
        return;
    }
    paintAt(*w, 0.05);
    const double floor = resetPeak();
    int turn = 0;
    for (auto _ : state)
        paintAt(*w, ++turn % 2 == 0 ? 0.05 : 0.075);
    state.counters["peak_mb"] = residentMb("VmHWM") - floor;
    const vk::Ref<Objet_Texture> pieces = w->Liste_Objet(1)->Rares().mObj_Texture;
    state.counters["pieces"] = pieces ? static_cast<double>(pieces->Tabx.Count() / 2) : 0.0;
}
BENCHMARK(BM_ZigZagHatchedZoom)->Arg(vkbench::generatedCount(20000))->Unit(benchmark::kMillisecond);

} // namespace
