// The cached picture of a drawing window holding 100,000 objects (segments, arcs, rectangles,
// polygons; dashes and fills mixed in) on a 2000 x 2000 picture, anti-aliased:
// - BM_SceneRebuild: the rebuild of the picture from the drawing (grid off, no selection);
// - BM_PlainQPainter: the same shapes drawn with QPainter directly, with the same pens (the
//   window's butt caps and round joins, at least a pixel wide, dashes of the same length),
//   anti-aliasing and image: the figure the rebuild is compared with;
// - BM_SceneScroll: a scroll by one line step at the same zoom, then the copy of the picture
//   onto the canvas, as a paint does;
// - BM_SceneBlit: a paint that finds the picture up to date: one copy;
// - BM_TextsRebuild and BM_TextsPlainQPainter: 10,000 one-line texts, the same comparison;
//   BM_TextsRebuildOverPlainQPainter, both in turn in each iteration, with their ratio;
// - BM_SceneRebuildOverPlainQPainter: the rebuild and its plain QPainter figure in turn;
// - BM_KindRebuildOverPlainQPainter/kind: the same pair for 100,000 objects of one kind,
//   made and styled as in the mix (segments, arcs, rectangles, polygons), and ovals in the
//   rectangles' boxes with their styles (the mix holds none), their floor QPainter's own
//   drawEllipse; BM_OvalsRebuildOverOutlineStroke: the rebuild of those ovals and, in turn, the
//   outline polygon each oval draws (made once beforehand, the same points) stroked and filled
//   straight through QPainter with the oval's pen, the floor of drawing the program's own points;
//   BM_OvalsRebuildMemory: what a rebuild of those ovals leaves held, bytes per oval.
// A rebuild of the whole picture takes about a second, so that one iteration of these two passes
// the minimum time: each iteration runs several pairs in turn (pairTurns), and their ratio is a
// mean of those, not one sample of a noisy machine.
// On 100,000 objects of the full mix (texts one in sixteen, hatched rectangles, nested groups),
// on a 1600 x 1000 canvas:
// - BM_FullScrollStep/zoom: one line step of the scroll bar (40 points) at zoom 1, 0.3 and
//   1.5625 (the argument in thousandths), then the copy of the picture onto the canvas, as a
//   paint does; BM_FullScrollBlitFloor: the floor, the picture drawn shifted onto the canvas;
//   BM_FullFirstScrollStep: the first such step after the picture was rebuilt whole, at zoom 1;
// - BM_FullScrollStepOverBlit/zoom: the line step and the picture drawn moved by the step in
//   turn in each iteration, with their ratio (the hand tool's pair is in CanvasEvents_bench);
//   the steps follow each other without a pause: the reserve around the view holds only what
//   the picture showed or the steps before drew, which for these steps back and forth over the
//   same two strips is every strip after the first round;
// - BM_FullScrollStepInReserveOverBlit/zoom: the same pair with the idle slices left to paint
//   the reserve whole between two steps (untimed), as a user's pause lets them: each strip is
//   copied from the reserve;
// - BM_FullScrollStepBeyondReserveOverBlit/zoom: the same pair with the picture rebuilt whole
//   before each step (untimed), as after an edit: the reserve holds only the view, and the
//   step draws its strip;
// - BM_FullScrollStepBeyondReserveOverPlainStrip/zoom: that step and, in turn, its floor: the
//   objects the strip shows drawn straight through QPainter with their pens, fills and hatches,
//   clipped to the strip, then the picture drawn moved by the step;
// - BM_FullTextsRepaint: the texts of the drawing drawn again onto the picture, each as the
//   rebuild draws it; BM_FullTextsPlainDrawText: the same strings through QPainter::drawText,
//   with the same fonts, sizes and colours; BM_FullTextsRepaintOverDrawText, both in turn in
//   each iteration, with their ratio.
// On 1,000,000 objects of the full mix over 9000 x 9000 units, on the 1600 x 1000 canvas at
// zoom 1, which shows about 20,000 of them:
// - BM_FixedViewOfAMillionOverPlainQPainter: the picture rebuilt whole for the same view (as
//   after any change that a scroll cannot follow) and, in turn, its floor: the objects the view
//   shows (found beforehand) drawn straight through QPainter onto a picture of the same size.
// Each checks afterwards what it drew: the picture or the canvas holds a drawing, and one step
// more of a scroll leaves the picture up to date and changes what the canvas shows.

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_Rect.h"
#include "model/layers/Layer.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TPointille.h"
#include "model/texts/Objet_String.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "BenchDrawing.h"
#include "BenchInTurn.h"
#include "BenchPlainQPainter.h"
#include "BenchSupport.h"
#include "BenchWindow.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <random>

namespace {

using vkbench::inTurn;

const int objectCount = vkbench::generatedCount(100000);
constexpr double drawingSize = 4000;
constexpr double zoom = 0.5;
constexpr int canvasSize = 2000;
// The pairs of a whole-picture comparison in one iteration; one for a smaller drawing asked for
// through VK_BENCH_OBJECTS, as for a profile.
const int pairTurns = objectCount < 100000 ? 1 : 6;

using vkbench::made;

// A new hidden window without grid or rulers, in light mode, holding the objects made by
// `fill` (the selection frame comes first), laid out on a canvasSize square at `zoom`, its
// picture anti-aliased.
template <class Fill> WDessin& builtWindow(int64_t count, Fill fill)
{
    static std::vector<vk::Ref<WDessin>> held;
    held.push_back(Module1::New_Dessin(false, true));
    WDessin* window = held.back().get();
    window->w_Data_Prefs->fl_Grid_visible = false;
    window->w_Data_Prefs->fl_Rulers = false;
    window->w_mode_display = 1;
    auto frame = std::make_shared<Objet_Rect>();
    frame->Constructor(nullptr);
    window->Liste_Objet.RemoveAll();
    window->Liste_Objet.Append(frame);
    fill(*window);
    window->Dim_Liste = count;
    Layer& layer = *window->Tab_Layers(0);
    layer.Fl_Visible = true;
    layer.first_object = 1;
    layer.nombre_object = count;
    window->Coef_Zoom = zoom;
    window->Canvas1->setGeometry(0, 0, canvasSize, canvasSize);
    window->DoResized(false);
    window->WPict->Graphics().SetAntiAliased(true);
    return *window;
}

// One drawing window for every benchmark, built once.
WDessin& scene()
{
    static WDessin* window = nullptr;
    if (window)
        return *window;
    vkbench::ensureProgram();
    Module1::SetPalStandart();
    Module1::Cree_Reglages_Par_Defaut();
    // One pixel a point, so that every picture here has its floor's pixels (a 2000 x 2000 picture
    // for the 2000 x 2000 canvas); the windows' pictures are still drawn anti-aliased, as with
    // the setting on (builtWindow), and each comparison checks that both sides were.
    Module1::Fl_AntiAliasing = false;
    window = &builtWindow(objectCount, [](WDessin& w) {
        for (const auto& object :
            vkbench::generatedObjects(objectCount, drawingSize, 20261217, { true, true }))
            w.Liste_Objet.Append(object);
    });
    return *window;
}

// The picture rebuilt whole, as after any change that a scroll cannot follow.
void rebuildScene(WDessin& w)
{
    w.WP_Coef_Zoom = -1;
    w.Dessine_NoSelected();
    benchmark::DoNotOptimize(w.WPict->image().constBits());
}

// The window's picture holds a drawing.
void checkPicture(benchmark::State& state, const WDessin& w)
{
    if (!vkbench::holdsADrawing(w.WPict->image()))
        state.SkipWithError("the picture holds no drawing");
}

// A picture cleared see-through before each drawing holds one.
void checkDrawn(benchmark::State& state, const QImage& picture)
{
    if (!vkbench::painted(picture))
        state.SkipWithError("nothing was drawn");
}

// A canvas, see-through until the first paint.
QImage clearCanvas(int width, int height)
{
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    return canvas;
}

void paintScene(WDessin& w, QImage& canvas);

// Whether `after` shows `before` moved by `shift` pixels: of the pixels the two share, at most one
// in a hundred differs (the edges of the newly drawn strip, blended).
bool movedBy(const QImage& before, const QImage& after, QPoint shift)
{
    int64_t shared = 0;
    int64_t unlike = 0;
    for (int y = std::max(0, shift.y()); y < std::min(after.height(), before.height() + shift.y()); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(before.constScanLine(y - shift.y()));
        const auto* to = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        for (int x = std::max(0, shift.x()); x < std::min(after.width(), before.width() + shift.x()); ++x) {
            ++shared;
            unlike += from[x - shift.x()] != to[x] ? 1 : 0;
        }
    }
    return shared > 0 && unlike * 100 <= shared;
}

// The same for a move of a fraction of a pixel, by either whole pixel next to it along each axis.
bool movedNear(const QImage& before, const QImage& after, QPointF shift)
{
    for (const double x : { std::floor(shift.x()), std::ceil(shift.x()) })
        for (const double y : { std::floor(shift.y()), std::ceil(shift.y()) })
            if (movedBy(before, after, QPoint(static_cast<int>(x), static_cast<int>(y))))
                return true;
    return false;
}

// One step more of a scroll leaves the picture up to date, and a canvas painted from it afresh
// shows the drawing moved by the step.
template <class Step>
void checkStepShown(benchmark::State& state, WDessin& w, const QImage& canvas, Step step)
{
    const auto shown = [&] {
        QImage fresh(canvas.size(), canvas.format());
        fresh.fill(Qt::transparent);
        paintScene(w, fresh);
        return fresh;
    };
    const QImage before = shown();
    const QPointF from(w.deltax, w.deltay);
    step();
    const QPointF moved = (QPointF(w.deltax, w.deltay) - from) * w.Coef_Zoom;
    const QImage after = shown();
    if (w.need_update_wPict())
        state.SkipWithError("the step left the picture out of date");
    else if (!vkbench::painted(after))
        state.SkipWithError("the canvas shows nothing");
    else if (moved.isNull() || after == before)
        state.SkipWithError("the step did not move what the canvas shows");
    else if (!movedNear(before, after, moved))
        state.SkipWithError("the canvas does not show the drawing moved by the step");
}

void BM_SceneRebuild(benchmark::State& state)
{
    WDessin& w = scene();
    for (auto _ : state)
        rebuildScene(w);
    checkPicture(state, w);
    state.SetItemsProcessed(state.iterations() * objectCount);
}
BENCHMARK(BM_SceneRebuild)->Unit(benchmark::kMillisecond);

using vkbench::drawObjectPlainly;

// The same shapes with the same pens straight through QPainter.
void drawScenePlainly(WDessin& w, QImage& picture)
{
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int64_t i = 1; i <= w.Dim_Liste; ++i)
        drawObjectPlainly(p, *w.Liste_Objet(i), zoom, QPointF());
}

void BM_PlainQPainter(benchmark::State& state)
{
    WDessin& w = scene();
    QImage picture(canvasSize, canvasSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        drawScenePlainly(w, picture);
    checkDrawn(state, picture);
    state.SetItemsProcessed(state.iterations() * objectCount);
}
BENCHMARK(BM_PlainQPainter)->Unit(benchmark::kMillisecond);

void BM_SceneScroll(benchmark::State& state)
{
    WDessin& w = scene();
    w.deltax = 0;
    w.WP_Coef_Zoom = -1;
    w.Dessine_NoSelected();
    QImage canvas = clearCanvas(canvasSize, canvasSize);
    int n = 0;
    const auto step = [&] {
        // Forty units one way, then back: a line step of the scroll bar.
        w.deltax = (n++ % 2 == 0) ? -40 : 0;
        if (w.need_update_wPict())
            w.Dessine_NoSelected();
        QPainter painter(&canvas);
        vk::Graphics g(&painter);
        g.DrawPicture(*w.WPict, 0, 0, canvasSize, canvasSize);
    };
    for (auto _ : state)
        step();
    checkStepShown(state, w, canvas, step);
}
BENCHMARK(BM_SceneScroll)->Unit(benchmark::kMillisecond);

void BM_SceneBlit(benchmark::State& state)
{
    WDessin& w = scene();
    if (w.need_update_wPict())
        w.Dessine_NoSelected();
    QImage canvas = clearCanvas(canvasSize, canvasSize);
    for (auto _ : state) {
        if (w.need_update_wPict())
            w.Dessine_NoSelected();
        QPainter painter(&canvas);
        vk::Graphics g(&painter);
        g.DrawPicture(*w.WPict, 0, 0, canvasSize, canvasSize);
    }
    checkDrawn(state, canvas);
}
BENCHMARK(BM_SceneBlit)->Unit(benchmark::kMillisecond);

const int textCount = vkbench::generatedCount(10000);

// A second window holding texts only.
WDessin& texts()
{
    static WDessin* window = nullptr;
    if (window)
        return *window;
    scene();
    window = &builtWindow(textCount, [](WDessin& w) {
        for (int i = 0; i < textCount; ++i) {
            auto t = std::make_shared<Objet_String>();
            t->Constructor(nullptr);
            t->Texte = QStringLiteral("Text %1").arg(i);
            const double x = (i * 37) % 3800;
            const double y = (i * 53) % 3900;
            t->LPointsX = vk::Array<double> { x, x + 150 };
            t->LPointsY = vk::Array<double> { y, y + 20 };
            t->Ep_Trait = 12;
            t->mFont = QStringLiteral("DejaVu Sans");
            t->CLine = 7;
            t->Min_Max();
            t->CreateST();
            w.Liste_Objet.Append(t);
        }
    });
    window->WP_Coef_Zoom = -1;
    window->Dessine_NoSelected(); // the first drawing lays the texts out
    return *window;
}

void rebuildTexts(WDessin& w)
{
    w.WP_Coef_Zoom = -1;
    w.Dessine_NoSelected();
    benchmark::DoNotOptimize(w.WPict->image().constBits());
}

void BM_TextsRebuild(benchmark::State& state)
{
    WDessin& w = texts();
    for (auto _ : state)
        rebuildTexts(w);
    checkPicture(state, w);
    state.SetItemsProcessed(state.iterations() * textCount);
}
BENCHMARK(BM_TextsRebuild)->Unit(benchmark::kMillisecond);

void drawTextsPlainly(WDessin& w, QImage& picture)
{
    static const QFont font = [] {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(6);
        return f;
    }();
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setFont(font);
    p.setPen(Qt::black);
    for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
        const auto& t = static_cast<const Objet_String&>(*w.Liste_Objet(i));
        p.drawText(QPointF(t.LPointsX(0), t.LPointsY(0) + 12) * zoom, t.Texte);
    }
}

void BM_TextsPlainQPainter(benchmark::State& state)
{
    WDessin& w = texts();
    QImage picture(canvasSize, canvasSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        drawTextsPlainly(w, picture);
    checkDrawn(state, picture);
    state.SetItemsProcessed(state.iterations() * textCount);
}
BENCHMARK(BM_TextsPlainQPainter)->Unit(benchmark::kMillisecond);

// ---- The full mix

constexpr int fullCanvasWidth = 1600;
constexpr int fullCanvasHeight = 1000;

// A new window holding `count` objects of the full mix over a square of `span` units, without
// grid, on the full canvas.
WDessin& fullMixScene(int count, double span, unsigned seed)
{
    WDessin& w = builtWindow(count, [&](WDessin& w) {
        for (const auto& object : vkbench::generatedObjects(count, span, seed, { true, true, true }))
            w.Liste_Objet.Append(object);
        w.Nb_groupe = vkbench::groupsIn(count);
    });
    w.Canvas1->setGeometry(0, 0, fullCanvasWidth, fullCanvasHeight);
    w.DoResized(false);
    w.WPict->Graphics().SetAntiAliased(true);
    return w;
}

// One window holding 100,000 objects of the full mix over 4000 x 4000 units.
WDessin& fullScene()
{
    static WDessin* window = nullptr;
    if (window)
        return *window;
    scene();
    window = &fullMixScene(objectCount, drawingSize, 20261219);
    return *window;
}

// A paint's work for a scroll: the picture brought up to date, then copied onto the canvas.
void paintScene(WDessin& w, QImage& canvas)
{
    if (w.need_update_wPict())
        w.Dessine_NoSelected();
    QPainter painter(&canvas);
    vk::Graphics g(&painter);
    g.DrawPicture(*w.WPict, 0, 0, canvas.width(), canvas.height());
}

// Readies the full mix at the zoom for line steps of the scroll bar and returns one step: 40
// points in whole drawing units, down the drawing, then back, across and back (steps of either
// sign along both axes), painted. `shift` gets the step's move on the canvas, in points.
std::function<void()> scrollStepsAt(WDessin& w, double zoomHere, QImage& canvas, QPoint& shift)
{
    w.Coef_Zoom = zoomHere;
    w.deltax = -1000;
    w.deltay = -800;
    w.WP_Coef_Zoom = -1;
    paintScene(w, canvas);
    const double step = std::max(1.0, std::trunc(40 / zoomHere));
    return [&w, &canvas, &shift, step, n = 0]() mutable {
        const int phase = n++ % 4;
        const double change = phase % 2 == 0 ? -step : step;
        (phase < 2 ? w.deltay : w.deltax) += change;
        const int moved = static_cast<int>(change * w.Coef_Zoom);
        shift = phase < 2 ? QPoint(0, moved) : QPoint(moved, 0);
        paintScene(w, canvas);
    };
}

void BM_FullScrollStep(benchmark::State& state)
{
    WDessin& w = fullScene();
    QImage canvas = clearCanvas(fullCanvasWidth, fullCanvasHeight);
    QPoint shift;
    const auto step = scrollStepsAt(w, static_cast<double>(state.range(0)) / 1000.0, canvas, shift);
    for (auto _ : state)
        step();
    checkStepShown(state, w, canvas, step);
    w.Coef_Zoom = zoom;
}
BENCHMARK(BM_FullScrollStep)->Arg(1000)->Arg(300)->Arg(1563)->Unit(benchmark::kMillisecond);

// The first line step after the picture was rebuilt whole (after any edit): the step that finds
// nothing ready beforehand, at zoom 1.
void BM_FullFirstScrollStep(benchmark::State& state)
{
    WDessin& w = fullScene();
    QImage canvas = clearCanvas(fullCanvasWidth, fullCanvasHeight);
    QPoint shift;
    const auto step = scrollStepsAt(w, 1.0, canvas, shift);
    for (auto _ : state) {
        state.PauseTiming();
        w.WP_Coef_Zoom = -1;
        paintScene(w, canvas);
        state.ResumeTiming();
        step();
    }
    w.WP_Coef_Zoom = -1;
    paintScene(w, canvas);
    checkStepShown(state, w, canvas, step);
    w.Coef_Zoom = zoom;
}
BENCHMARK(BM_FullFirstScrollStep)->Unit(benchmark::kMillisecond);

void BM_FullScrollBlitFloor(benchmark::State& state)
{
    const QImage picture = fullScene().WPict->image();
    QImage canvas = clearCanvas(fullCanvasWidth, fullCanvasHeight);
    int n = 0;
    for (auto _ : state) {
        const int phase = n++ % 4;
        const int shift = phase % 2 == 0 ? -40 : 40;
        QPainter painter(&canvas);
        painter.drawImage(phase < 2 ? QPoint(0, shift) : QPoint(shift, 0), picture);
    }
    checkDrawn(state, canvas);
}
BENCHMARK(BM_FullScrollBlitFloor)->Unit(benchmark::kMillisecond);

// The texts of the full mix, each with its place, as the rebuild finds them.
std::vector<const Objet_String*> fullTexts()
{
    std::vector<const Objet_String*> texts;
    WDessin& w = fullScene();
    for (int64_t i = 1; i <= w.Dim_Liste; ++i)
        if (w.Liste_Objet(i)->Return_type() == Code_Objet::String)
            texts.push_back(static_cast<const Objet_String*>(w.Liste_Objet(i).get()));
    return texts;
}

// The texts of the full mix drawn again onto the picture, each as the rebuild draws it.
void repaintFullTexts(const std::vector<const Objet_String*>& texts, QImage& picture)
{
    picture.fill(Qt::transparent);
    vk::Graphics g(&picture);
    g.SetAntiAliased(true);
    for (const Objet_String* t : texts)
        const_cast<Objet_String*>(t)->Dessine(g, 0, 0, zoom, false);
}

// The same strings through QPainter::drawText, in the texts' font, size and colours.
void drawFullTextsPlainly(const std::vector<const Objet_String*>& texts, QImage& picture)
{
    static const QFont font = [] {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setHintingPreference(QFont::PreferNoHinting);
        f.setPixelSize(5); // the texts' 10 points at zoom 0.5
        return f;
    }();
    static const QFontMetricsF metrics(font);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (const Objet_String* t : texts) {
        p.setFont(font);
        p.setPen(Module1::Tab_Couleurs(t->CLine).toQColor());
        p.drawText(QPointF(t->LPointsX(0) * zoom, t->LPointsY(0) * zoom + metrics.ascent()), t->Texte);
    }
}

// The full mix's texts at the scene's zoom, laid out by a first drawing.
std::vector<const Objet_String*> fullTextsReady(QImage& picture)
{
    WDessin& w = fullScene();
    w.deltax = w.deltay = 0;
    w.Coef_Zoom = zoom;
    const std::vector<const Objet_String*> texts = fullTexts();
    repaintFullTexts(texts, picture);
    return texts;
}

void BM_FullTextsRepaint(benchmark::State& state)
{
    QImage picture(canvasSize, canvasSize, QImage::Format_ARGB32_Premultiplied);
    const std::vector<const Objet_String*> texts = fullTextsReady(picture);
    for (auto _ : state)
        repaintFullTexts(texts, picture);
    checkDrawn(state, picture);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}
BENCHMARK(BM_FullTextsRepaint)->Unit(benchmark::kMillisecond);

void BM_FullTextsPlainDrawText(benchmark::State& state)
{
    QImage picture(canvasSize, canvasSize, QImage::Format_ARGB32_Premultiplied);
    const std::vector<const Objet_String*> texts = fullTextsReady(picture);
    for (auto _ : state)
        drawFullTextsPlainly(texts, picture);
    checkDrawn(state, picture);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}
BENCHMARK(BM_FullTextsPlainDrawText)->Unit(benchmark::kMillisecond);

// The floor of a scroll: the picture drawn onto the canvas moved by the step.
void blitShifted(const WDessin& w, QImage& canvas, QPoint shift)
{
    QPainter painter(&canvas);
    painter.drawImage(shift, w.WPict->image());
}

// A line step of the scroll bar and its floor in turn, at the zoom (in thousandths); `between`,
// untimed, runs after each of the two when given.
void scrollStepOverBlit(benchmark::State& state, const std::function<void(WDessin&, QImage&)>& between = {})
{
    WDessin& w = fullScene();
    QImage canvas = clearCanvas(fullCanvasWidth, fullCanvasHeight);
    QPoint shift;
    const auto step = scrollStepsAt(w, static_cast<double>(state.range(0)) / 1000.0, canvas, shift);
    const auto floor = [&] { blitShifted(w, canvas, shift); };
    if (between)
        inTurn(state, step, floor, [&] { between(w, canvas); });
    else
        inTurn(state, step, floor);
    checkStepShown(state, w, canvas, step);
    w.Coef_Zoom = zoom;
}

void BM_FullScrollStepOverBlit(benchmark::State& state)
{
    scrollStepOverBlit(state);
}
BENCHMARK(BM_FullScrollStepOverBlit)->Arg(1000)->Arg(300)->Arg(1563)->Unit(benchmark::kMillisecond);

void BM_FullScrollStepInReserveOverBlit(benchmark::State& state)
{
    scrollStepOverBlit(state, [](WDessin& w, QImage&) {
        while (w.TopUpReserve()) { }
    });
}
BENCHMARK(BM_FullScrollStepInReserveOverBlit)->Arg(1000)->Arg(300)->Arg(1563)->Unit(benchmark::kMillisecond);

void BM_FullScrollStepBeyondReserveOverBlit(benchmark::State& state)
{
    scrollStepOverBlit(state, [](WDessin& w, QImage& canvas) {
        w.WP_Coef_Zoom = -1;
        paintScene(w, canvas);
    });
}
BENCHMARK(BM_FullScrollStepBeyondReserveOverBlit)
    ->Arg(1000)
    ->Arg(300)
    ->Arg(1563)
    ->Iterations(12)
    ->Unit(benchmark::kMillisecond);

// The floor of a line step that draws its strip: the strip's objects (those whose box, with
// 3 units for the stroke, meets it; found beforehand) drawn straight through QPainter, clipped to
// the strip, and the picture drawn moved by the step.
void BM_FullScrollStepBeyondReserveOverPlainStrip(benchmark::State& state)
{
    WDessin& w = fullScene();
    QImage canvas = clearCanvas(fullCanvasWidth, fullCanvasHeight);
    QImage strip = clearCanvas(fullCanvasWidth, fullCanvasHeight);
    QPoint shift;
    const double zoomHere = static_cast<double>(state.range(0)) / 1000.0;
    const auto step = scrollStepsAt(w, zoomHere, canvas, shift);
    // The four steps' strips in picture pixels and their objects, from the steps' own offsets.
    struct Strip {
        QRect pixels;
        QPointF origin;
        std::vector<Objet_Dessin*> objects;
    };
    std::vector<Strip> strips;
    {
        const double savedX = w.deltax;
        const double savedY = w.deltay;
        const double size = std::max(1.0, std::trunc(40 / zoomHere));
        for (int phase = 0; phase < 4; ++phase) {
            const double change = phase % 2 == 0 ? -size : size;
            (phase < 2 ? w.deltay : w.deltax) += change;
            const int moved = static_cast<int>(change * zoomHere);
            const int h = fullCanvasHeight;
            const int wd = fullCanvasWidth;
            Strip s;
            if (phase < 2)
                s.pixels = moved < 0 ? QRect(0, h + moved, wd, -moved) : QRect(0, 0, wd, moved);
            else
                s.pixels = moved < 0 ? QRect(wd + moved, 0, -moved, h) : QRect(0, 0, moved, h);
            s.origin = QPointF(w.deltax, w.deltay) * zoomHere;
            const QRectF units(
                QPointF(s.pixels.left(), s.pixels.top()) / zoomHere - QPointF(w.deltax, w.deltay),
                QSizeF(s.pixels.width(), s.pixels.height()) / zoomHere);
            const QRectF reach = units.adjusted(-3, -3, 3, 3);
            for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
                Objet_Dessin& o = *w.Liste_Objet(i);
                if (o.Max_x >= reach.left() && o.Min_x <= reach.right() && o.Max_y >= reach.top()
                    && o.Min_y <= reach.bottom())
                    s.objects.push_back(&o);
            }
            strips.push_back(std::move(s));
        }
        w.deltax = savedX;
        w.deltay = savedY;
    }
    size_t n = 0;
    const auto floor = [&] {
        const Strip& s = strips[n++ % 4];
        {
            QPainter p(&strip);
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setClipRect(s.pixels);
            p.setCompositionMode(QPainter::CompositionMode_Clear);
            p.fillRect(s.pixels, Qt::transparent);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            for (Objet_Dessin* o : s.objects)
                drawObjectPlainly(p, *o, zoomHere, s.origin);
        }
        blitShifted(w, canvas, shift);
    };
    inTurn(state, step, floor, [&] {
        w.WP_Coef_Zoom = -1;
        paintScene(w, canvas);
    });
    std::size_t objects = 0;
    for (const Strip& s : strips)
        objects += s.objects.size();
    state.counters["strip_objects"] = static_cast<double>(objects) / 4;
    if (objects == 0)
        state.SkipWithError("the strips hold no object");
    else
        checkDrawn(state, strip);
    checkStepShown(state, w, canvas, step);
    w.Coef_Zoom = zoom;
}
BENCHMARK(BM_FullScrollStepBeyondReserveOverPlainStrip)
    ->Arg(1000)
    ->Arg(300)
    ->Arg(1563)
    ->Iterations(24)
    ->Unit(benchmark::kMillisecond);

void BM_FullTextsRepaintOverDrawText(benchmark::State& state)
{
    QImage picture(canvasSize, canvasSize, QImage::Format_ARGB32_Premultiplied);
    const std::vector<const Objet_String*> texts = fullTextsReady(picture);
    inTurn(
        state, [&] { repaintFullTexts(texts, picture); }, [&] { drawFullTextsPlainly(texts, picture); });
    checkDrawn(state, picture);
    repaintFullTexts(texts, picture);
    checkDrawn(state, picture);
}
BENCHMARK(BM_FullTextsRepaintOverDrawText)->Unit(benchmark::kMillisecond);

void BM_TextsRebuildOverPlainQPainter(benchmark::State& state)
{
    WDessin& w = texts();
    QImage picture(canvasSize, canvasSize, QImage::Format_ARGB32_Premultiplied);
    inTurn(
        state, [&] { rebuildTexts(w); }, [&] { drawTextsPlainly(w, picture); });
    checkPicture(state, w);
    checkDrawn(state, picture);
}
BENCHMARK(BM_TextsRebuildOverPlainQPainter)->Unit(benchmark::kMillisecond);

// The rebuild and its floor, drawing into the picture, in turn; then, untimed, a rebuild into a
// cleared picture must paint about as many pixels as the floor does, anti-aliased as the floor is.
void rebuildOverFloor(benchmark::State& state, WDessin& w, const std::function<void(QImage&)>& floor)
{
    QImage picture(canvasSize, canvasSize, QImage::Format_ARGB32_Premultiplied);
    vkbench::inTurnRepeated(
        state, pairTurns, [&] { rebuildScene(w); }, [&] { floor(picture); });
    w.WPict->Graphics().ClearRectangle(0, 0, canvasSize, canvasSize);
    rebuildScene(w);
    if (const char* unlike = vkbench::unlikeFloor(w.WPict->image(), picture))
        state.SkipWithError(unlike);
    state.SetItemsProcessed(state.iterations() * pairTurns * objectCount);
}

void BM_SceneRebuildOverPlainQPainter(benchmark::State& state)
{
    WDessin& w = scene();
    rebuildOverFloor(state, w, [&](QImage& picture) { drawScenePlainly(w, picture); });
}
BENCHMARK(BM_SceneRebuildOverPlainQPainter)->Unit(benchmark::kMillisecond);

// ---- One kind at a time

enum class Kind { Segments, Arcs, Rectangles, Polygons, Ovals };

// An oval in the rectangle's box, with its width, colour, fill and dash.
std::shared_ptr<Objet_Dessin> ovalIn(const Objet_Dessin& rect)
{
    auto oval = made<Objet_Oval>(rect.LPointsX.Clone(), rect.LPointsY.Clone());
    oval->Ep_Trait = rect.Ep_Trait;
    oval->CLine = rect.CLine;
    oval->isRempli = rect.isRempli;
    if (rect.isPointille)
        oval->APointille(true, rect.SPointille->valeurs.Clone());
    return oval;
}

// A window like the scene's holding objectCount objects of the one kind.
WDessin& kindScene(Kind kind)
{
    static std::map<Kind, WDessin*> windows;
    if (const auto found = windows.find(kind); found != windows.end())
        return *found->second;
    scene();
    vkbench::Generated how { true, true };
    how.kind = static_cast<int>(kind == Kind::Ovals ? Kind::Rectangles : kind);
    WDessin& window = builtWindow(objectCount, [&](WDessin& w) {
        for (const auto& object : vkbench::generatedObjects(objectCount, drawingSize, 20261217, how))
            w.Liste_Objet.Append(kind == Kind::Ovals ? ovalIn(*object) : object);
    });
    windows[kind] = &window;
    return window;
}

void BM_KindRebuildOverPlainQPainter(benchmark::State& state, Kind kind)
{
    WDessin& w = kindScene(kind);
    rebuildOverFloor(state, w, [&](QImage& picture) { drawScenePlainly(w, picture); });
}
BENCHMARK_CAPTURE(BM_KindRebuildOverPlainQPainter, segments, Kind::Segments)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KindRebuildOverPlainQPainter, arcs, Kind::Arcs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KindRebuildOverPlainQPainter, rectangles, Kind::Rectangles)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KindRebuildOverPlainQPainter, polygons, Kind::Polygons)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KindRebuildOverPlainQPainter, ovals, Kind::Ovals)->Unit(benchmark::kMillisecond);

// The outline each oval of the window draws, made beforehand as the oval makes it (copies: the
// drawings of the ovals share one polygon): the points and the oval they stand for.
std::vector<std::pair<Objet_Dessin*, vk::Ref<Objet_Polygon>>> ovalOutlines(WDessin& w)
{
    std::vector<std::pair<Objet_Dessin*, vk::Ref<Objet_Polygon>>> outlines;
    for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
        const vk::Ref<Objet_Dessin>& o = w.Liste_Objet(i);
        if (o->Return_type() == Code_Objet::Oval)
            outlines.emplace_back(
                o.get(), static_cast<Objet_Oval&>(*o).Contour_Polygone(Objet_Oval::Pas_Contour));
    }
    return outlines;
}

// The outlines stroked (and filled where the oval is) through QPainter, the pen as for the other
// kinds' floor.
void strokeOutlinesPlainly(
    const std::vector<std::pair<Objet_Dessin*, vk::Ref<Objet_Polygon>>>& outlines, QImage& picture)
{
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPolygonF polygon;
    for (const auto& [oval, outline] : outlines) {
        if (!outline)
            continue;
        const double width = std::max(1.0, oval->Ep_Trait * zoom);
        QPen pen(
            Module1::Tab_Couleurs(oval->CLine).toQColor(), width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
        if (oval->SPointille && oval->SPointille->valeurs.Count() > 0)
            pen.setDashPattern({ 6 * zoom / width, 3 * zoom / width });
        p.setPen(pen);
        p.setBrush(oval->isRempli ? QBrush(Module1::Tab_Couleurs(oval->CFond).toQColor()) : QBrush());
        polygon.clear();
        for (int64_t k = 0; k <= outline->LPointsX.LastIndex(); ++k)
            polygon << QPointF(outline->LPointsX(k), outline->LPointsY(k)) * zoom;
        p.drawPolygon(polygon);
    }
}

void BM_OvalsRebuildOverOutlineStroke(benchmark::State& state)
{
    WDessin& w = kindScene(Kind::Ovals);
    const auto outlines = ovalOutlines(w);
    rebuildOverFloor(state, w, [&](QImage& picture) { strokeOutlinesPlainly(outlines, picture); });
}
BENCHMARK(BM_OvalsRebuildOverOutlineStroke)->Unit(benchmark::kMillisecond);

// The memory a rebuild of the ovals' picture leaves held once every oval's geometry changed
// (its Min_Max, as after a move of all): bytes_per_oval, over the ovals of the window; the
// picture itself is made by a rebuild before.
void BM_OvalsRebuildMemory(benchmark::State& state)
{
    WDessin& w = kindScene(Kind::Ovals);
    rebuildScene(w);
    double perOval = 0;
    for (auto _ : state) {
        for (int64_t i = 1; i <= w.Dim_Liste; ++i)
            w.Liste_Objet(i)->Min_Max();
        const double before = vkbench::heldBytes();
        rebuildScene(w);
        perOval = (vkbench::heldBytes() - before) / static_cast<double>(std::max<int64_t>(w.Dim_Liste, 1));
    }
    checkPicture(state, w);
    state.counters["bytes_per_oval"] = perOval;
}
BENCHMARK(BM_OvalsRebuildMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- A million objects, a fixed view

const int millionCount = vkbench::generatedCount(1000000);
constexpr double millionSize = 9000; // the view shows about one object in fifty
constexpr double millionZoom = 1;

// One window holding a million objects of the full mix, showing the middle of the drawing.
WDessin& millionScene()
{
    static WDessin* window = nullptr;
    if (window)
        return *window;
    scene();
    window = &fullMixScene(millionCount, millionSize, 20261220);
    window->Coef_Zoom = millionZoom;
    window->deltax = -std::trunc(millionSize / 2 - fullCanvasWidth / millionZoom / 2);
    window->deltay = -std::trunc(millionSize / 2 - fullCanvasHeight / millionZoom / 2);
    return *window;
}

void BM_FixedViewOfAMillionOverPlainQPainter(benchmark::State& state)
{
    WDessin& w = millionScene();
    w.WP_Coef_Zoom = -1;
    w.Dessine_NoSelected(); // the texts laid out at this zoom (their boxes final), the box index made
    // The objects whose box, with 3 units for the stroke, meets the view.
    const QRectF view(
        -w.deltax - 3, -w.deltay - 3, fullCanvasWidth / millionZoom + 6, fullCanvasHeight / millionZoom + 6);
    std::vector<Objet_Dessin*> shown;
    for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
        Objet_Dessin& o = *w.Liste_Objet(i);
        if (o.Max_x >= view.left() && o.Min_x <= view.right() && o.Max_y >= view.top()
            && o.Min_y <= view.bottom())
            shown.push_back(&o);
    }
    const QPointF origin = QPointF(w.deltax, w.deltay) * millionZoom;
    QImage picture(fullCanvasWidth, fullCanvasHeight, QImage::Format_ARGB32_Premultiplied);
    inTurn(
        state,
        [&] {
            w.WP_Coef_Zoom = -1;
            w.Dessine_NoSelected();
            benchmark::DoNotOptimize(w.WPict->image().constBits());
        },
        [&] {
            picture.fill(Qt::transparent);
            QPainter p(&picture);
            p.setRenderHint(QPainter::Antialiasing, true);
            for (Objet_Dessin* o : shown)
                drawObjectPlainly(p, *o, millionZoom, origin);
        });
    if (const char* unlike = vkbench::unlikeFloor(w.WPict->image(), picture))
        state.SkipWithError(unlike);
    state.counters["shown"] = static_cast<double>(shown.size());
}
BENCHMARK(BM_FixedViewOfAMillionOverPlainQPainter)->Iterations(4)->Unit(benchmark::kMillisecond);

} // namespace
