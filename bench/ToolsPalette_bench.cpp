// The tools palette: the frame of a clipboard of 100,000 mixed objects, the painting of all its
// buttons, and the choice of a tool by key.

#include "common/Module1_Globals.h"
#include "model/object/Objet_Dessin.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/graphics/Graphics.h"

#include "BenchDrawing.h"
#include "BenchSupport.h"

#include <QImage>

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
    for (auto _ : state) {
        p.Calcul_RectBounds_Liste();
        benchmark::DoNotOptimize(p.Liste_Copie(0)->LPointsX(1));
    }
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
    int64_t now = 0;
    for (auto _ : state) {
        p.KeyPressed(QStringLiteral("q"), now);
        now += 10;
    }
}
BENCHMARK(BM_KeyPressed);

} // namespace
