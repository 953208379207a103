// What the program looks up by name at every use: a localised text, the tool that a text of the
// canvas's right-click menu stands for (the slowest case runs through every tool text and
// matches none, as a stored view or a layer layout does), and a fixed picture once it is loaded.

#include "BenchSupport.h"

#include "common/ProjectPictures.h"
#include "common/translation/Translation.h"
#include "drawing/menus/ContextMenu_ToolItems.h"

#include <benchmark/benchmark.h>

namespace {

void BM_LocalisedText(benchmark::State& state)
{
    vkbench::ensureApplication();
    for (auto _ : state)
        benchmark::DoNotOptimize(Translation::dc_ToolScissors());
}
BENCHMARK(BM_LocalisedText);

void BM_ContextMenuChoice_FirstTool(benchmark::State& state)
{
    vkbench::ensureApplication();
    const QString text = Translation::dc_Arrow();
    for (auto _ : state)
        benchmark::DoNotOptimize(ContextMenu_Outils::Outil_Du_Texte(text));
}
BENCHMARK(BM_ContextMenuChoice_FirstTool);

void BM_ContextMenuChoice_NoTool(benchmark::State& state)
{
    vkbench::ensureApplication();
    const QString text = QStringLiteral("Ground floor, furniture");
    for (auto _ : state)
        benchmark::DoNotOptimize(ContextMenu_Outils::Outil_Du_Texte(text));
}
BENCHMARK(BM_ContextMenuChoice_NoTool);

void BM_FixedPicture_Cached(benchmark::State& state)
{
    vkbench::ensureApplication();
    (void)MurHn1();
    for (auto _ : state)
        benchmark::DoNotOptimize(MurHn1());
}
BENCHMARK(BM_FixedPicture_Cached);

void BM_CursorPicture_Cached(benchmark::State& state)
{
    vkbench::ensureApplication();
    (void)cursor415_DM();
    for (auto _ : state)
        benchmark::DoNotOptimize(cursor415_DM());
}
BENCHMARK(BM_CursorPicture_Cached);

} // namespace
