// Start-up and closing of the settings files: the built-in tables, writing and reading the
// preferences file (about 2,400 lines, most of them texture records), and the repetition of a
// texture tile over a shape's box.

#include "app/Vorkanda.h"
#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "geometry/patterns/Module1_Motifs.h"
#include "model/composed/Objet_ComposedLine.h"
#include "model/styles/TArrow.h"
#include "model/styles/TTexture.h"

#include "BenchSupport.h"

#include <QStandardPaths>

#include <benchmark/benchmark.h>

namespace {

// One application object with its tables filled; the files go to the test-mode folders.
Vorkanda& application()
{
    static Vorkanda* app = nullptr;
    if (!app) {
        vkbench::ensureApplication();
        QStandardPaths::setTestModeEnabled(true);
        app = new Vorkanda;
        Module1::Cree_Reglages_Par_Defaut();
        Module1::SetPalStandart();
        Module1::PTTA_Fleche = vk::Ref<TArrow>::make();
        app->Init_Defaut();
    }
    return *app;
}

void BM_Init_Defaut(benchmark::State& state)
{
    Vorkanda& app = application();
    for (auto _ : state) {
        Module1::Tab_ConstrainAngles.RemoveAll();
        Module1::Tab_ComposedLines.RemoveAll();
        app.Init_Defaut();
    }
}
BENCHMARK(BM_Init_Defaut)->Unit(benchmark::kMicrosecond);

void BM_Preferences_WriteRead(benchmark::State& state)
{
    Vorkanda& app = application();
    for (auto _ : state) {
        app.Ecrit_Preferences();
        app.Lit_Preferences();
    }
}
BENCHMARK(BM_Preferences_WriteRead)->Unit(benchmark::kMillisecond);

// The 8 built-in composed-line styles written to their files and read back (one hidden drawing
// window per style file).
void BM_CompositeLines_SaveLoad(benchmark::State& state)
{
    Vorkanda& app = application();
    for (auto _ : state) {
        app.Save_CompositeLines();
        app.Charge_CompositeLines();
    }
    state.counters["styles"] = static_cast<double>(Module1::Tab_ComposedLines.Count());
}
BENCHMARK(BM_CompositeLines_SaveLoad)->Unit(benchmark::kMillisecond);

// Texture 9 (95 pattern lines, step 30) over a square of the given side at scale 1.
void BM_TextureRect(benchmark::State& state)
{
    application();
    const double side = static_cast<double>(state.range(0));
    const vk::Ref<TTexture> texture = Module1::Tab_Textures(9);
    int64_t lines = 0;
    for (auto _ : state) {
        vk::Array<TLine> result = Module1::do_TextureRect(0, 0, side, side, texture, 1.0);
        lines = result.Count();
        benchmark::DoNotOptimize(result);
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_TextureRect)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
