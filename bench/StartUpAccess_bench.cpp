// What the program looks up by name at every use: a localised text, the tool that a text of the
// canvas's right-click menu stands for (the slowest case runs through every tool text and
// matches none, as a stored view or a layer layout does), and a fixed picture once it is loaded.
// Each checks afterwards that the look-up gave what the user would see: the text, the tool, the
// picture loaded the first time.

#include "BenchSupport.h"

#include "common/ProjectPictures.h"
#include "common/translation/Translation.h"
#include "drawing/menus/ContextMenu_ToolItems.h"
#include "platform/graphics/Picture.h"

#include <benchmark/benchmark.h>

namespace {

void BM_LocalisedText(benchmark::State& state)
{
    vkbench::ensureApplication();
    for (auto _ : state)
        benchmark::DoNotOptimize(Translation::dc_ToolScissors());
    if (Translation::dc_ToolScissors().isEmpty())
        state.SkipWithError("the localised text is empty");
}
BENCHMARK(BM_LocalisedText);

// The menu text names a tool.
void checkFindsTool(benchmark::State& state, const QString& text)
{
    const auto choice = ContextMenu_Outils::Outil_Du_Texte(text);
    if (!choice || choice->separateur || choice->outil < 0)
        state.SkipWithError("the tool's menu text was not recognised");
}

void BM_ContextMenuChoice_FirstTool(benchmark::State& state)
{
    vkbench::ensureApplication();
    const QString text = Translation::dc_Arrow();
    for (auto _ : state)
        benchmark::DoNotOptimize(ContextMenu_Outils::Outil_Du_Texte(text));
    checkFindsTool(state, text);
}
BENCHMARK(BM_ContextMenuChoice_FirstTool);

void BM_ContextMenuChoice_NoTool(benchmark::State& state)
{
    vkbench::ensureApplication();
    const QString text = QStringLiteral("Ground floor, furniture");
    for (auto _ : state)
        benchmark::DoNotOptimize(ContextMenu_Outils::Outil_Du_Texte(text));
    if (ContextMenu_Outils::Outil_Du_Texte(text))
        state.SkipWithError("a text that names no tool was taken for one");
    // The look-up that found nothing compared the text with tool texts that it does find.
    checkFindsTool(state, Translation::dc_ToolScissors());
}
BENCHMARK(BM_ContextMenuChoice_NoTool);

void BM_FixedPicture_Cached(benchmark::State& state)
{
    vkbench::ensureApplication();
    const PictureRef loaded = MurHn1();
    for (auto _ : state)
        benchmark::DoNotOptimize(MurHn1());
    if (!loaded || loaded->Width() <= 0 || MurHn1() != loaded)
        state.SkipWithError("the picture was not loaded once and kept");
}
BENCHMARK(BM_FixedPicture_Cached);

void BM_CursorPicture_Cached(benchmark::State& state)
{
    vkbench::ensureApplication();
    const CursorPictureRef loaded = cursor415_DM();
    for (auto _ : state)
        benchmark::DoNotOptimize(cursor415_DM());
    if (!loaded || loaded->normal.isNull() || cursor415_DM() != loaded)
        state.SkipWithError("the cursor picture was not loaded once and kept");
}
BENCHMARK(BM_CursorPicture_Cached);

} // namespace
