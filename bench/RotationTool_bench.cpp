// The rotation tool's preview on a drawing of 100,000 objects (segments, arcs, rectangles,
// polygons) with 1,000 of them selected, on an 844 x 534 surface at zoom 0.25: one pointer move
// of the preview (the gauge follows the pointer, the selection is copied again and the copies
// turned), then the paint of the surface.
// - BM_RotationPreviewMove: as the tool does it: the cached picture of the unselected objects
//   stays valid during the preview, since the copies and the gauge live after the layers'
//   objects and are drawn over it;
// - BM_RotationPreviewMoveRebuildingThePicture: the same move with the cached picture thrown
//   away before each paint, the whole drawing drawn again: what the preview would cost if
//   every move invalidated it;
// - BM_RotationPreviewCopiesOnly: the move alone, without the paint.
// Each checks afterwards that one move more turns the copies of the whole selection on, and that
// the paint shows it.

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "model/boxes/Objet_Rect.h"
#include "model/layers/Layer.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/Exceptions.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphics.h"

#include <QImage>

#include "BenchDrawing.h"
#include "BenchSupport.h"
#include "BenchWindow.h"

#include <benchmark/benchmark.h>

#include <cmath>

// The rotation tool's step counter (a friend of WDessin).
struct WDessinToolsProbe {
    static int64_t& rotationStep(WDessin& w) { return w.Fl_ToolRotation; }
};

namespace {

const int objectCount = vkbench::generatedCount(100000);
const int selectedCount = std::max(1, objectCount / 100);
constexpr double drawingSize = 4000;

// The drawing with every hundredth object selected and the rotation under way: its centre in
// the middle, its reference direction to the right, the gauge made.
WDessin& window()
{
    static bool ready = false;
    WDessin& w = vkbench::paintedWindow(objectCount, drawingSize, 20261218);
    if (ready)
        return w;
    ready = true;
    w.Liste_Selected.ResizeTo(0);
    w.NbSelected = 0;
    for (int64_t i = 1; i <= w.Dim_Liste; i += 100) {
        w.Liste_Objet(i)->isSelected = true;
        w.Liste_Selected.Append(i);
        w.NbSelected += 1;
    }
    Module1::Palette_Outils->Tool_Selected = 17;
    int64_t& step = WDessinToolsProbe::rotationStep(w);
    step = 1;
    w.DoToolRotation(2000, 2000);
    w.DoToolRotation(2500, 2000);
    if (step != 2)
        throw vk::RuntimeException(QStringLiteral("The rotation did not take its centre"));
    step = 3;
    w.DoToolRotation(2500, 2000);
    if (step != 4)
        throw vk::RuntimeException(QStringLiteral("The rotation did not reach its preview"));
    return w;
}

void paint(WDessin& w, QImage& surface)
{
    vk::Graphics g(&surface);
    w.Canvas1_Paint(w.Canvas1, g, {});
}

// The pointer goes round the centre by a degree at each move.
void previewMove(WDessin& w, int n)
{
    const double a = static_cast<double>(n % 360) / 57.29577951308232;
    w.DoToolRotation(2000 + 500 * std::cos(a), 2000 + 500 * std::sin(a));
}

// One move more (the n-th) makes a copy of every selected object, turned on from where the
// copies were, and the paint, when a surface is given, shows the change.
void checkTurned(benchmark::State& state, WDessin& w, int n, QImage* surface)
{
    const auto box = [&w] {
        const Objet_Dessin& last = *w.Liste_Objet(w.Dim_Liste);
        return QRectF(QPointF(last.Min_x, last.Min_y), QPointF(last.Max_x, last.Max_y));
    };
    const QRectF before = box();
    const QImage shown = surface ? surface->copy() : QImage();
    previewMove(w, n);
    if (surface)
        paint(w, *surface);
    if (w.Dim_Liste - w.ObjetsHierarchises() < selectedCount || box() == before)
        state.SkipWithError("the move did not turn the copies of the selection");
    else if (surface && *surface == shown)
        state.SkipWithError("the paint did not show the turn");
}

void BM_RotationPreviewMove(benchmark::State& state)
{
    WDessin& w = window();
    QImage surface(844, 534, QImage::Format_ARGB32_Premultiplied);
    int n = 1;
    previewMove(w, n++);
    paint(w, surface);
    for (auto _ : state) {
        previewMove(w, n++);
        paint(w, surface);
    }
    checkTurned(state, w, n, &surface);
    state.counters["selected"] = selectedCount;
}
BENCHMARK(BM_RotationPreviewMove)->Unit(benchmark::kMillisecond);

void BM_RotationPreviewMoveRebuildingThePicture(benchmark::State& state)
{
    WDessin& w = window();
    QImage surface(844, 534, QImage::Format_ARGB32_Premultiplied);
    int n = 1;
    for (auto _ : state) {
        previewMove(w, n++);
        w.WP_Coef_Zoom = -1;
        paint(w, surface);
    }
    w.WP_Coef_Zoom = -1;
    checkTurned(state, w, n, &surface);
    state.counters["selected"] = selectedCount;
}
BENCHMARK(BM_RotationPreviewMoveRebuildingThePicture)->Unit(benchmark::kMillisecond);

void BM_RotationPreviewCopiesOnly(benchmark::State& state)
{
    WDessin& w = window();
    int n = 1;
    for (auto _ : state)
        previewMove(w, n++);
    checkTurned(state, w, n, nullptr);
    state.counters["selected"] = selectedCount;
}
BENCHMARK(BM_RotationPreviewCopiesOnly)->Unit(benchmark::kMillisecond);

} // namespace
