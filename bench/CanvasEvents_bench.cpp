// The drawing surface's events on a drawing of 100,000 objects (segments, arcs, rectangles,
// polygons): a steady frame (the cached picture copied, no selection, the overlays), a frame that
// also recomputes the drawing's extent after an undo step, a frame that highlights the group under
// the pointer, and the pointer moves over the surface with the arrow tool.
// On 100,000 objects of the full mix (texts, hatched rectangles, nested groups) at zoom 0.3:
// BM_HandToolDrag, the hand tool dragging the drawing by a few points at each move, each move
// painted as the surface paints; BM_HandToolBlitFloor, the floor: the picture drawn shifted
// onto the surface; BM_HandToolDragOverBlit, the two in turn, with their ratio;
// BM_HandToolDragInReserveOverBlit, the same pair with the idle slices left to paint the
// picture's reserve around the view whole between two moves (untimed), as a pause lets them.
// BM_DragPreviewOfTenThousandSelected: the arrow tool dragging 10,000 selected objects of the
// 100,000 by a few points at each move, each move painted as the surface paints, in the front
// window as the press makes it (a window behind draws its selection's handles); move_ms and
// paint_ms part the time between the move of the objects and the paint, first_paint_ms is the paint
// that follows the press, and slowest_paint_ms the slowest paint of the drag from that one on.

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "geometry/core/Geometrie_State.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Rect.h"
#include "model/layers/Layer.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/segments/Objet_Line.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Ticks.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "BenchDrawing.h"
#include "BenchInTurn.h"
#include "BenchSupport.h"
#include "BenchWindow.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <random>

// The window's private state that the benchmarks set (a friend of WDessin).
struct WDessinEventsProbe {
    static int64_t& IndexTabUndo(WDessin& w) { return w.p_indexTabUndo; }
};

namespace {

const int objectCount = vkbench::generatedCount(100000);
constexpr double drawingSize = 4000;

using vkbench::made;

// A new drawing window laid out on an 844 x 534 canvas at the zoom, its selection frame only.
vk::Ref<WDessin> newWindow(double zoom)
{
    vkbench::ensureProgram();
    vkbench::readyDrawingSettings();
    vk::Ref<WDessin> made_ = Module1::New_Dessin(false, true);
    if (!made_)
        throw vk::RuntimeException(QStringLiteral("The benchmark's drawing window could not be made"));
    WDessin& w = *made_;
    w.resize(860, 550);
    w.Canvas1->setGeometry(16, 16, 844, 534);
    w.Coef_Zoom = zoom;
    w.deltax = w.deltay = 0;
    w.Liste_Objet.ResizeTo(0);
    w.Liste_Objet(0) = made<Objet_Rect>({ 0, 0 }, { 0, 0 });
    return made_;
}

// One drawing window holding the generated drawing on its one layer, the same every run.
const vk::Ref<WDessin>& windowRef()
{
    static vk::Ref<WDessin> made_;
    if (made_)
        return made_;
    made_ = newWindow(0.25);
    WDessin& w = *made_;
    const auto objects = vkbench::generatedObjects(objectCount, drawingSize, 20261218, {});
    for (size_t i = 0; i < objects.size(); ++i) {
        // One object in a hundred belongs to group 1.
        if (i % 100 == 0) {
            objects[i]->Num_Group.Append(1);
            objects[i]->isGrouped = true;
        }
        w.Liste_Objet.Append(objects[i]);
    }
    vkbench::countOnFirstLayer(w);
    w.Tab_Layers(0)->Fl_Visible = true;
    return made_;
}

WDessin& window()
{
    return *windowRef();
}

void paint(WDessin& w, QImage& surface)
{
    vk::Graphics g(&surface);
    w.Canvas1_Paint(w.Canvas1, g, {});
}

void BM_PaintSteadyFrame(benchmark::State& state)
{
    WDessin& w = window();
    QImage surface(844, 534, QImage::Format_ARGB32_Premultiplied);
    w.Last_Attirant = 0;
    paint(w, surface);
    surface.fill(Qt::transparent);
    for (auto _ : state)
        paint(w, surface);
    if (!vkbench::painted(surface))
        state.SkipWithError("the frame painted nothing");
}
BENCHMARK(BM_PaintSteadyFrame)->Unit(benchmark::kMicrosecond);

void BM_PaintFrameAfterAnUndoStep(benchmark::State& state)
{
    WDessin& w = window();
    QImage surface(844, 534, QImage::Format_ARGB32_Premultiplied);
    w.Last_Attirant = 0;
    int64_t missed = 0;
    for (auto _ : state) {
        WDessinEventsProbe::IndexTabUndo(w) = -5;
        paint(w, surface);
        // The paint takes the undo step in, which recomputes the extent.
        if (WDessinEventsProbe::IndexTabUndo(w) == -5)
            ++missed;
    }
    if (missed > 0)
        state.SkipWithError("a frame did not take the undo step in");
    state.SetItemsProcessed(state.iterations() * objectCount);
}
BENCHMARK(BM_PaintFrameAfterAnUndoStep)->Unit(benchmark::kMillisecond);

void BM_PaintFrameHoveringAGroup(benchmark::State& state)
{
    WDessin& w = window();
    QImage surface(844, 534, QImage::Format_ARGB32_Premultiplied);
    Module1::Palette_Outils->Tool_Selected = 0;
    w.Objet_Drag = 0;
    w.Last_Attirant = 0;
    paint(w, surface);
    const QImage steady = surface.copy();
    w.Last_Attirant = 1;
    for (auto _ : state)
        paint(w, surface);
    w.Last_Attirant = 0;
    // The group under the pointer shows on the frame.
    if (surface == steady)
        state.SkipWithError("the hovered group did not show");
    state.SetItemsProcessed(state.iterations() * objectCount);
}
BENCHMARK(BM_PaintFrameHoveringAGroup)->Unit(benchmark::kMillisecond);

// A second window holding the full mix at zoom 0.3, its scroll range made for the drawing.
WDessin& fullWindow()
{
    static vk::Ref<WDessin> made_;
    if (made_)
        return *made_;
    made_ = newWindow(0.3);
    WDessin& w = *made_;
    for (const auto& object :
        vkbench::generatedObjects(objectCount, drawingSize, 20261220, { true, true, true }))
        w.Liste_Objet.Append(object);
    w.Nb_groupe = vkbench::groupsIn(objectCount);
    vkbench::countOnFirstLayer(w);
    w.Tab_Layers(0)->Fl_Visible = true;
    w.Largeur_Dessin_initiale = static_cast<int64_t>(drawingSize);
    w.Hauteur_Dessin_initiale = static_cast<int64_t>(drawingSize);
    w.DoResized(false);
    return w;
}

// Readies the full mix for the hand tool and returns one drag move, painted: starting from the
// middle of the drawing, the pointer goes 7 points right and 5 down at each move, then as far
// back: the drawing follows it, by fractions of a drawing unit's pixels at this zoom. A move
// that leaves the view where it was counts in `missed`.
std::function<void()> handDragMoves(WDessin& w, QImage& surface, int64_t& missed)
{
    w.Fl_KeyOptionDown = false;
    paint(w, surface);
    w.ScrollBar1->setValue(1500);
    w.ScrollBar2->setValue(1500);
    paint(w, surface);
    return [&w, &surface, &missed, x = int64_t { 400 }, y = int64_t { 260 }, n = 0]() mutable {
        const int sign = (n++ / 20) % 2 == 0 ? 1 : -1;
        Module1::Last_MouseX = x;
        Module1::Last_MouseY = y;
        x += 7 * sign;
        y += 5 * sign;
        const int before = w.ScrollBar1->value();
        w.DoMouseDrag_Main(x, y, 0, 0);
        paint(w, surface);
        if (w.ScrollBar1->value() == before)
            ++missed;
    };
}

void checkDragged(benchmark::State& state, int64_t missed)
{
    if (missed > 0)
        state.SkipWithError("a drag move left the view where it was");
}

void BM_HandToolDrag(benchmark::State& state)
{
    WDessin& w = fullWindow();
    QImage surface(844, 534, QImage::Format_ARGB32_Premultiplied);
    int64_t missed = 0;
    const auto move = handDragMoves(w, surface, missed);
    for (auto _ : state)
        move();
    checkDragged(state, missed);
}
BENCHMARK(BM_HandToolDrag)->Unit(benchmark::kMillisecond);

void BM_HandToolBlitFloor(benchmark::State& state)
{
    WDessin& w = fullWindow();
    QImage surface(844, 534, QImage::Format_ARGB32_Premultiplied);
    paint(w, surface);
    const QImage picture = w.WPict->image().copy();
    int n = 0;
    surface.fill(Qt::transparent);
    for (auto _ : state) {
        const int sign = (n++ / 20) % 2 == 0 ? 1 : -1;
        QPainter painter(&surface);
        painter.drawImage(QPoint(7 * sign, 5 * sign), picture);
    }
    if (!vkbench::painted(surface))
        state.SkipWithError("the picture was not drawn");
}
BENCHMARK(BM_HandToolBlitFloor)->Unit(benchmark::kMillisecond);

// A drag move and its floor in turn: the picture drawn moved by the move. `between`, untimed,
// runs after each of the two when given.
void handDragOverBlit(benchmark::State& state, const std::function<void(WDessin&)>& between = {})
{
    WDessin& w = fullWindow();
    QImage surface(844, 534, QImage::Format_ARGB32_Premultiplied);
    int64_t missed = 0;
    const auto move = handDragMoves(w, surface, missed);
    const QImage picture = w.WPict->image().copy();
    int n = 0;
    const auto floor = [&] {
        const int sign = (n++ / 20) % 2 == 0 ? 1 : -1;
        QPainter painter(&surface);
        painter.drawImage(QPoint(7 * sign, 5 * sign), picture);
    };
    if (between)
        vkbench::inTurn(state, move, floor, [&] { between(w); });
    else
        vkbench::inTurn(state, move, floor);
    checkDragged(state, missed);
}

void BM_HandToolDragOverBlit(benchmark::State& state)
{
    handDragOverBlit(state);
}
BENCHMARK(BM_HandToolDragOverBlit)->Unit(benchmark::kMillisecond);

void BM_HandToolDragInReserveOverBlit(benchmark::State& state)
{
    handDragOverBlit(state, [](WDessin& w) {
        while (w.TopUpReserve()) { }
    });
}
BENCHMARK(BM_HandToolDragInReserveOverBlit)->Unit(benchmark::kMillisecond);

// A mouse event of the left button sent to the drawing surface, as the window system gives it.
void mouseOn(WDessin& w, QEvent::Type type, QPoint p, Qt::MouseButtons held)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(p), QPointF(p), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w.Canvas1, &e);
}

void BM_DragPreviewOfTenThousandSelected(benchmark::State& state)
{
    WDessin& w = window();
    // The press on the window's canvas brings it to the front, as the window system does; the
    // front window is given back afterwards.
    const vk::Ref<WDessin> front = Module1::Dessin_Courant;
    Module1::Dessin_Courant = windowRef();
    QImage surface(844, 534, QImage::Format_ARGB32_Premultiplied);
    Module1::Palette_Outils->Tool_Selected = 0;
    Module1::Curseur_Courant = 0;
    // The edit and attribute palettes show the dragged object's values at the release.
    if (!Module1::Palette_Edit)
        Module1::Palette_Edit = vk::Ref<Edit_Palette>::make();
    if (!Module1::Palette_Attributs)
        Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make();
    w.Deselect_All(true);
    // The drag starts on the top side of a rectangle in view, between its corner handles; the
    // selection is that rectangle and the first other objects of the list.
    int64_t grip = 0;
    for (int64_t i = 1; i <= w.Dim_Liste && grip == 0; ++i) {
        Objet_Dessin& o = *w.Liste_Objet(i);
        if (o.Return_type() == 2 && o.Max_x * w.Coef_Zoom < 700 && o.Max_y * w.Coef_Zoom < 450
            && o.Min_x > 100 && o.Min_y > 100 && o.Max_x - o.Min_x > 16)
            grip = i;
    }
    if (grip == 0)
        throw vk::RuntimeException(QStringLiteral("No rectangle to drag by"));
    w.Selectionne_Objet(grip, false);
    for (int64_t i = 1; i <= w.Dim_Liste && w.NbSelected < 10000; ++i) {
        if (i != grip)
            w.Selectionne_Objet(i, false);
    }
    paint(w, surface);
    const Objet_Dessin& r = *w.Liste_Objet(grip);
    // The grip and the selected object furthest down the list, where the drag starts: the
    // drag must have moved both by as much as the (snapped) cursor point moved from the press.
    const int64_t selected = w.NbSelected;
    const Objet_Dessin& last = *w.Liste_Objet(w.Liste_Selected(selected));
    const double gripFrom = r.Min_x;
    const double lastFrom = last.Min_x;
    const QPoint start(
        static_cast<int>((r.Min_x + r.Max_x) / 2 * w.Coef_Zoom), static_cast<int>(r.Min_y * w.Coef_Zoom));
    // The paints that follow the press and the first move, as the user sees them, count among the
    // paints of the drag.
    const auto timedPaint = [&] {
        const auto t0 = std::chrono::steady_clock::now();
        paint(w, surface);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    };
    // The press comes long after any press before it (the last run's, a moment ago), as a drag's
    // first press does: two presses within half a second make a double click.
    Module1::Time_Last_Clic = vk::Ticks() - 1000;
    mouseOn(w, QEvent::MouseButtonPress, start, Qt::LeftButton);
    const double pressedAt = Geometrie::X_Curseur; // where the press snapped
    const double firstPaint = timedPaint();
    const QImage pressed = surface.copy();
    mouseOn(w, QEvent::MouseMove, start + QPoint(2, 1), Qt::LeftButton);
    double slowest = std::max(firstPaint, timedPaint());
    if (surface == pressed)
        state.SkipWithError("the first move of the drag showed nothing");
    int n = 0;
    double moving = 0;
    double painting = 0;
    // Each move goes elsewhere than the one before: each paint must change the surface.
    QImage shown = surface.copy();
    int64_t unchanged = 0;
    for (auto _ : state) {
        const int sign = (n++ / 10) % 2 == 0 ? 1 : -1;
        const auto t0 = std::chrono::steady_clock::now();
        mouseOn(w, QEvent::MouseMove, start + QPoint(2 + 3 * sign * (n % 10), 1 + 2 * sign * (n % 10)),
            Qt::LeftButton);
        const auto t1 = std::chrono::steady_clock::now();
        paint(w, surface);
        const auto t2 = std::chrono::steady_clock::now();
        moving += std::chrono::duration<double, std::milli>(t1 - t0).count();
        const double paintMs = std::chrono::duration<double, std::milli>(t2 - t1).count();
        painting += paintMs;
        slowest = std::max(slowest, paintMs);
        state.PauseTiming();
        unchanged += surface == shown ? 1 : 0;
        shown = surface.copy();
        state.ResumeTiming();
    }
    state.counters["move_ms"] = n > 0 ? moving / n : 0;
    state.counters["paint_ms"] = n > 0 ? painting / n : 0;
    state.counters["first_paint_ms"] = firstPaint;
    state.counters["slowest_paint_ms"] = slowest;
    // The drag ends with a move beyond the reach of the snap from the press, right and left in turn
    // from one run to the next (so that the drawing stays where it was), and the release there.
    static int runs = 0;
    const QPoint end = start + QPoint(runs++ % 2 == 0 ? 40 : -40, 0);
    mouseOn(w, QEvent::MouseMove, end, Qt::LeftButton);
    mouseOn(w, QEvent::MouseButtonRelease, end, Qt::NoButton);
    const double moved = Geometrie::X_Curseur - pressedAt;
    const auto movedBy = [moved](double now, double from) {
        return std::abs(now - from - moved) <= 1e-6 * std::max(1.0, std::abs(from));
    };
    if (unchanged > 0)
        state.SkipWithError("a move of the drag left the surface as it was");
    else if (moved == 0 || !movedBy(r.Min_x, gripFrom) || !movedBy(last.Min_x, lastFrom))
        state.SkipWithError("the drag did not move the selection with the cursor point");
    w.Deselect_All(true);
    Module1::Dessin_Courant = front;
    state.counters["selected"] = static_cast<double>(selected);
}
BENCHMARK(BM_DragPreviewOfTenThousandSelected)->Unit(benchmark::kMillisecond);

// The pointer moving over the front drawing with the arrow tool, as the window system sends the
// moves: each move takes the cursor point to the pointer and looks for the object under it.
void BM_HoverMoves(benchmark::State& state)
{
    WDessin& w = window();
    const vk::Ref<WDessin> front = Module1::Dessin_Courant;
    Module1::Dessin_Courant = windowRef();
    Module1::Palette_Outils->Tool_Selected = 0;
    Module1::Curseur_Courant = 0;
    w.Deselect_All(true);
    // The pointer starts beside the two points it moves between (a move to where it is already
    // changes nothing).
    mouseOn(w, QEvent::MouseMove, QPoint(102, 200), Qt::NoButton);
    int x = 100;
    int64_t missed = 0;
    for (auto _ : state) {
        x = x == 100 ? 104 : 100;
        // A move that reaches the drawing puts the cursor point under the pointer (or where it
        // snaps), never at -1.
        Geometrie::X_Curseur = -1;
        mouseOn(w, QEvent::MouseMove, QPoint(x, 200), Qt::NoButton);
        if (Geometrie::X_Curseur == -1)
            ++missed;
    }
    Module1::Dessin_Courant = front;
    if (missed > 0)
        state.SkipWithError("a move did not reach the drawing");
}
BENCHMARK(BM_HoverMoves)->Unit(benchmark::kMicrosecond);

} // namespace
