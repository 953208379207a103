// The tools palette: the frame of a clipboard of 100,000 mixed objects, the painting of all its
// buttons, and the choice of a tool by key. Each checks what the palette shows or does: the
// frame around every object, the painted faces, each key counted and its choice refused.

#include "common/Module1_Globals.h"
#include "model/object/Objet_Dessin.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/graphics/Graphics.h"
#include "platform/ui/ScriptedUi.h"

#include "BenchDrawing.h"
#include "BenchSupport.h"

#include <QImage>

#include <algorithm>

#include <benchmark/benchmark.h>

namespace {

Tools_Palette& palette()
{
    static bool made = false;
    if (!made) {
        vkbench::ensureApplication();
        Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
        made = true;
    }
    return *Module1::Palette_Outils;
}

void BM_ClipboardFrame(benchmark::State& state)
{
    Tools_Palette& p = palette();
    const auto holder = p.Liste_Copie(0);
    p.Liste_Copie.ResizeTo(0);
    p.Liste_Copie(0) = holder;
    for (const auto& o : vkbench::generatedObjects(100000, 4000, 20261218, {}))
        p.Liste_Copie.Append(o);
    p.Dim_Copie = p.Liste_Copie.LastIndex();
    double xmin = p.Liste_Copie(1)->Min_x, ymin = p.Liste_Copie(1)->Min_y;
    double xmax = p.Liste_Copie(1)->Max_x, ymax = p.Liste_Copie(1)->Max_y;
    for (int64_t i = 2; i <= p.Dim_Copie; ++i) {
        const Objet_Dessin& o = *p.Liste_Copie(i);
        xmin = std::min(xmin, o.Min_x);
        ymin = std::min(ymin, o.Min_y);
        xmax = std::max(xmax, o.Max_x);
        ymax = std::max(ymax, o.Max_y);
    }
    Objet_Dessin& frame = *p.Liste_Copie(0);
    frame.LPointsX = { 0, 0 };
    frame.LPointsY = { 0, 0 };
    for (auto _ : state) {
        p.Calcul_RectBounds_Liste();
        benchmark::DoNotOptimize(p.Liste_Copie(0)->LPointsX(1));
    }
    if (frame.LPointsX(0) != xmin || frame.LPointsY(0) != ymin || frame.LPointsX(1) != xmax
        || frame.LPointsY(1) != ymax)
        state.SkipWithError("the frame does not hold every object of the clipboard");
    state.SetItemsProcessed(state.iterations() * p.Dim_Copie);
}
BENCHMARK(BM_ClipboardFrame)->Unit(benchmark::kMillisecond);

// One full repaint of the wide palette: 41 faces and icons.
void BM_PaintAllButtons(benchmark::State& state)
{
    Tools_Palette& p = palette();
    p.resize(Tools_Palette::Largeur_Large, Tools_Palette::Hauteur);
    QImage image(28, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (auto _ : state) {
        for (int64_t i = 0; i < Tools_Palette::Nb_Boutons; ++i) {
            vk::Graphics g(&image);
            p.Tools_Paint(p.Tools(i), g);
        }
        benchmark::ClobberMemory();
    }
    if (!vkbench::painted(image))
        state.SkipWithError("the buttons painted nothing");
    state.SetItemsProcessed(state.iterations() * Tools_Palette::Nb_Boutons);
}
BENCHMARK(BM_PaintAllButtons)->Unit(benchmark::kMicrosecond);

// Keys typed with no drawing open: the run counting and the refused choice.
void BM_KeyPressed(benchmark::State& state)
{
    Tools_Palette& p = palette();
    Module1::Dessin_Courant = nullptr;
    p.Last_Key.clear();
    vk::ScopedUi ui;
    int64_t now = 0;
    for (auto _ : state) {
        p.KeyPressed(QStringLiteral("q"), now);
        now += 10;
    }
    // Every key was counted in the run of the same key, and its tool refused with a beep.
    if (p.Last_Key != QStringLiteral("q") || p.Nb_Same_Key < 1 || p.Time_Last_Key != now - 10
        || ui->beepCount() != static_cast<int64_t>(state.iterations()))
        state.SkipWithError("the keys were not counted and their choice refused");
}
BENCHMARK(BM_KeyPressed);

} // namespace
