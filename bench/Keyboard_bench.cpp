// An arrow key held down on a drawing of 100,000 objects (segments, arcs, rectangles, polygons)
// with ten of them selected, on an 844 x 534 surface at zoom 0.25: each key press nudges the
// selection, and the keyboard handler then throws the cached picture of the unselected objects
// away, so the next paint draws the whole drawing again.
// - BM_ArrowKeyNudgeAndPaint: the key as the handler takes it, then the paint;
// - BM_NudgeAndPaintKeepingThePicture: the same nudge and paint with the cached picture kept,
//   which is what the move of selected objects alone needs.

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

namespace {

const int objectCount = vkbench::generatedCount(100000);

WDessin& window()
{
    static bool ready = false;
    WDessin& w = vkbench::paintedWindow(objectCount, 4000, 20261219);
    if (ready)
        return w;
    ready = true;
    w.Liste_Selected.ResizeTo(0);
    w.NbSelected = 0;
    for (int64_t i = 1; i <= w.Dim_Liste && w.NbSelected < 10; i += objectCount / 10) {
        w.Liste_Objet(i)->isSelected = true;
        w.Liste_Selected.Append(i);
        w.NbSelected += 1;
    }
    Module1::Palette_Outils->Tool_Selected = 0;
    return w;
}

void paint(WDessin& w, QImage& surface)
{
    vk::Graphics g(&surface);
    w.Canvas1_Paint(w.Canvas1, g, {});
}

void BM_ArrowKeyNudgeAndPaint(benchmark::State& state)
{
    WDessin& w = window();
    QImage surface(844, 534, QImage::Format_ARGB32_Premultiplied);
    paint(w, surface);
    int n = 0;
    for (auto _ : state) {
        // Right and left in turn, so that the selection stays where it was.
        w.KeyPressed(QString(QChar(n++ % 2 == 0 ? 29 : 28)));
        paint(w, surface);
    }
}
BENCHMARK(BM_ArrowKeyNudgeAndPaint)->Unit(benchmark::kMillisecond);

void BM_NudgeAndPaintKeepingThePicture(benchmark::State& state)
{
    WDessin& w = window();
    QImage surface(844, 534, QImage::Format_ARGB32_Premultiplied);
    paint(w, surface);
    int n = 0;
    for (auto _ : state) {
        const double dx = n++ % 2 == 0 ? 1 : -1;
        for (int64_t i = 1; i <= w.NbSelected; ++i)
            w.Liste_Objet(w.Liste_Selected(i))->Deplace(dx, 0);
        paint(w, surface);
    }
}
BENCHMARK(BM_NudgeAndPaintKeepingThePicture)->Unit(benchmark::kMillisecond);

} // namespace
