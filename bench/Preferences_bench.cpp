// Start-up and closing of the settings files: the built-in tables, writing and reading the
// preferences file (about 2,400 lines, most of them texture records), and the repetition of a
// texture tile over a shape's box. Each checks afterwards that the tables were filled, or read
// back from the file just written.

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

#include <cmath>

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
    if (Module1::Tab_ConstrainAngles.Count() == 0 || Module1::Tab_ComposedLines.Count() == 0)
        state.SkipWithError("the built-in tables were not filled");
}
BENCHMARK(BM_Init_Defaut)->Unit(benchmark::kMicrosecond);

void BM_Preferences_WriteRead(benchmark::State& state)
{
    Vorkanda& app = application();
    for (auto _ : state) {
        app.Ecrit_Preferences();
        app.Lit_Preferences();
    }
    // The constraint angles come back from the file.
    const int64_t angles = Module1::Tab_ConstrainAngles.Count();
    app.Ecrit_Preferences();
    Module1::Tab_ConstrainAngles.RemoveAll();
    app.Lit_Preferences();
    if (angles == 0 || Module1::Tab_ConstrainAngles.Count() != angles)
        state.SkipWithError("the preferences were not read back from their file");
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
    // The styles come back from their files as new objects, all of them.
    const int64_t styles = Module1::Tab_ComposedLines.Count();
    const vk::Ref<Objet_ComposedLine> first = styles > 0 ? Module1::Tab_ComposedLines(0) : nullptr;
    app.Save_CompositeLines();
    app.Charge_CompositeLines();
    if (styles == 0 || Module1::Tab_ComposedLines.Count() != styles || Module1::Tab_ComposedLines(0) == first)
        state.SkipWithError("the composed-line styles were not read back from their files");
}
BENCHMARK(BM_CompositeLines_SaveLoad)->Unit(benchmark::kMillisecond);

// Texture 9 (95 pattern lines, step 30) over a square of the given side at scale 1: a tile at
// every step across and down. A side of 4,000 is about the largest whose lines the generator
// makes (1.7 million of its cap of 2 million); at 10,000 it refuses the 10.7 million lines
// whole, and that case times the refusal.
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
    const double across = std::trunc(side / texture->PasdeduplicationX + 1) + 1;
    const double down = std::trunc(side / texture->PasdeduplicationY + 1) + 1;
    const double asked = across * down * static_cast<double>(texture->TabLines.Count());
    const bool refused = asked > Module1::Nb_Max_Lignes_Motif;
    state.SetLabel(refused ? "refused: beyond the cap" : "tiled");
    if (lines != (refused ? 0 : static_cast<int64_t>(asked)))
        state.SkipWithError(
            refused ? "the lines beyond the cap were not refused" : "the texture left tiles out");
}
BENCHMARK(BM_TextureRect)->Arg(1000)->Arg(4000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
