// Selection by criteria over 100,000 objects, rectangles and lines in turn on two searched
// layers: the lines of width 1 join the selection (half the drawing), then everything drawn in a
// colour that no object has (nothing joins), each run from an empty selection and painted as the
// user's window is.

#include "BenchWindow.h"

#include "dialogs/selectfindpaste/DialogSelectSpecial.h"

#include <benchmark/benchmark.h>

namespace {

const int objectCount = vkbench::generatedCount(100000);

WDessin& drawing()
{
    static vk::Ref<WDessin> window;
    if (!window) {
        window = vkbench::twoLayerWindow(objectCount, vkbench::TwoLayerKinds::RectanglesAndLines);
        for (int64_t i = 1; i <= window->Dim_Liste; ++i)
            window->Liste_Objet(i)->Ep_Trait = 1;
        window->Fl_AttirWALayers = true;
        // Its box index in step, as the window's first paint leaves it before the user selects.
        window->Index_Des_Boites();
    }
    return *window;
}

// The criteria window as the user leaves it: the kinds ticked, "in the searched layers".
DialogSelectSpecial& criteria(bool linesOnly, bool byColour)
{
    DialogSelectSpecial& d = DialogSelectSpecial::Instance();
    for (QCheckBox* kind : { &d.CheckBox2, &d.CheckBox3, &d.CheckBox4, &d.CheckBox5, &d.CheckBox6,
             &d.CheckBox7, &d.CheckBox8, &d.CheckBox14 })
        kind->setChecked(!linesOnly);
    d.CheckBox1.setChecked(true);
    d.CheckBox15.setChecked(true);
    d.CheckBox9.setChecked(!byColour);
    d.EditField1.setText(QStringLiteral("1"));
    d.CheckBox10.setChecked(byColour);
    d.LColor = 200;
    d.RadioButton4.setChecked(true);
    return d;
}

void run(benchmark::State& state, bool linesOnly, bool byColour)
{
    WDessin& w = drawing();
    criteria(linesOnly, byColour);
    int64_t selected = 0;
    for (auto _ : state) {
        w.DoSelectSpecial();
        state.PauseTiming();
        selected = w.NbSelected;
        w.Deselect_All(false);
        criteria(linesOnly, byColour);
        state.ResumeTiming();
    }
    state.counters["selected"] = double(selected);
    if (linesOnly && selected == 0)
        state.SkipWithError("the selection found no line");
    state.SetItemsProcessed(state.iterations() * objectCount);
}

void BM_SelectSpecial_LinesOfWidthOne(benchmark::State& state)
{
    run(state, true, false);
}
BENCHMARK(BM_SelectSpecial_LinesOfWidthOne)->Unit(benchmark::kMillisecond);

void BM_SelectSpecial_NothingMatches(benchmark::State& state)
{
    run(state, false, true);
}
BENCHMARK(BM_SelectSpecial_NothingMatches)->Unit(benchmark::kMillisecond);

} // namespace
