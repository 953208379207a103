// The zoom frame with everything in view: View > Zoom to the objects on a drawing of the full mix
// (texts, hatched rectangles, groups; BenchDrawing.h), spread at the same density whatever its
// size, on a 1600 x 1000 canvas with the anti-aliasing setting on (two pixels a point), and the
// first paint at that zoom: the picture rebuilt and copied onto the canvas.
// - BM_ZoomFrameEverythingInView/count: that frame and, in turn, its floor: every object drawn
//   straight through QPainter at the fitted zoom (arcs with drawArc) onto a picture of the same
//   size, copied onto the canvas alike; at 100,000 and 1,000,000 objects.

#include "BenchInTurn.h"
#include "BenchPlainQPainter.h"
#include "BenchWindow.h"

#include "app/settings/Data_Prefs.h"
#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Picture.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr int canvasWidth = 1600;
constexpr int canvasHeight = 1000;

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

void BM_ZoomFrameEverythingInView(benchmark::State& state)
{
    const int count = vkbench::generatedCount(static_cast<int>(state.range(0)));
    WDessin& w = window(count);
    const double scale = static_cast<double>(w.hiDPI_scale);
    QImage canvas(canvasWidth, canvasHeight, QImage::Format_ARGB32_Premultiplied);
    QImage floorPicture(static_cast<int>(w.WPict->Width()), static_cast<int>(w.WPict->Height()),
        QImage::Format_ARGB32_Premultiplied);
    const auto frame = [&] {
        w.DoZoomObjects();
        if (w.need_update_wPict())
            w.Dessine_NoSelected();
        copyOnto(canvas, w.WPict->image());
    };
    // Each frame starts from the drawing seen at 100 % from its origin, its picture painted.
    const auto back = [&] {
        w.Coef_Zoom = 1;
        w.deltax = w.deltay = 0;
        w.WP_Coef_Zoom = 1;
    };
    // The window as a user has it before the frame: its view at 100 % painted once, which makes
    // the box index and lays the texts out (one-time work that no frame after it repeats).
    back();
    w.WP_Coef_Zoom = -1;
    w.Dessine_NoSelected();
    back();
    w.DoZoomObjects();
    const double fitted = w.Coef_Zoom * scale;
    const QPointF origin = QPointF(w.deltax, w.deltay) * fitted;
    back();
    const auto floor = [&] {
        drawPlainly(w, floorPicture, fitted, origin);
        copyOnto(canvas, floorPicture);
    };
    vkbench::inTurn(state, frame, floor, back);

    // The frame must have drawn the drawing as the floor did: about as many pixels, anti-aliased.
    w.WPict->Graphics().ClearRectangle(0, 0, w.WPict->Width(), w.WPict->Height());
    back();
    frame();
    if (const char* unlike = vkbench::unlikeFloor(w.WPict->image(), floorPicture))
        state.SkipWithError(unlike);
    state.counters["zoom"] = w.Coef_Zoom;
    countSizes(state, w, fitted);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ZoomFrameEverythingInView)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
