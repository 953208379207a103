// The program coming to the front while another program holds a long text on the clipboard:
// 10,000,000 short lines (20 MB), which no drawing or DXF text begins like. Each iteration is
// one activation, as the user meets it at every return to the program, the clipboard unchanged
// between them; and apart, the reading of that text's kind.

#include "BenchSupport.h"

#include "common/Module1_Globals.h"

#include <QClipboard>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

const QString& tenMillionLines()
{
    static const QString text = [] {
        QString made;
        made.reserve(20'000'000);
        for (int i = 0; i < 10'000'000; ++i)
            made += QLatin1StringView("1\n");
        return made;
    }();
    return text;
}

void BM_KindOfTenMillionLines(benchmark::State& state)
{
    vkbench::ensureApplication();
    const QString& text = tenMillionLines();
    Vorkanda::Genre_Texte kind = Vorkanda::Genre_Texte::Dessin;
    for (auto _ : state) {
        kind = Vorkanda::Genre_Texte_PressePapiers(text);
        benchmark::DoNotOptimize(kind);
    }
    if (kind != Vorkanda::Genre_Texte::Aucun)
        state.SkipWithError("the lines were taken for a drawing or a DXF text");
}
BENCHMARK(BM_KindOfTenMillionLines)->Unit(benchmark::kMillisecond);

void BM_ActivationWithTenMillionLinesOnTheClipboard(benchmark::State& state)
{
    vkbench::ensureProgram();
    QGuiApplication::clipboard()->setText(tenMillionLines());
    Module1::Fl_App_Ready = true;
    // The first activation after the copy looks at the clipboard.
    App().Event_Activated();
    for (auto _ : state)
        App().Event_Activated();
    if (QGuiApplication::clipboard()->text().size() != tenMillionLines().size())
        state.SkipWithError("the clipboard lost its text");
    Module1::Fl_App_Ready = false;
    QGuiApplication::clipboard()->clear();
}
BENCHMARK(BM_ActivationWithTenMillionLinesOnTheClipboard)->Unit(benchmark::kMillisecond);

// The first activation after the text was copied again: the one that looks at the clipboard.
void BM_FirstActivationAfterACopy(benchmark::State& state)
{
    vkbench::ensureProgram();
    Module1::Fl_App_Ready = true;
    for (auto _ : state) {
        state.PauseTiming();
        QGuiApplication::clipboard()->setText(tenMillionLines());
        state.ResumeTiming();
        App().Event_Activated();
    }
    Module1::Fl_App_Ready = false;
    QGuiApplication::clipboard()->clear();
}
BENCHMARK(BM_FirstActivationAfterACopy)->Unit(benchmark::kMillisecond);

} // namespace
