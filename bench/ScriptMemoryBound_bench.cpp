// A script that doubles a text until it is stopped for its memory, `var s = 'x'; while (true)
// s = s + s;`, at the program's bound (ScriptEngine::MemoryLimitMB, 2048 MB): each iteration is
// one run to its stop. The counters give the program's peak resident growth during the run
// against the bound, which it may not pass.

#include "BenchSupport.h"

#include "platform/script/ScriptEngine.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

class NoContext : public vk::ScriptContext {
public:
    QStringList Members() const override { return {}; }
    bool IsMethod(const QString&) const override { return false; }
    QVariant Get(const QString&) override { return {}; }
    void Set(const QString&, const QVariant&) override { }
    QVariant Call(const QString&, const QVariantList&) override { return {}; }
};

void BM_DoubledTextToItsStop(benchmark::State& state)
{
    vkbench::ensureApplication();
    NoContext context;
    vk::ScriptEngine engine;
    engine.Context = &context;
    QString message;
    engine.RuntimeError
        = [&message](vk::ScriptEngine*, int64_t, const vk::RuntimeException& e) { message = e.Message(); };
    engine.Source = QStringLiteral("var s = 'x'; while (true) s = s + s;");
    double growth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine.Reset();
        vkbench::resetPeakResident();
        const double start = vkbench::statusBytes("VmRSS:");
        state.ResumeTiming();
        engine.Run();
        state.PauseTiming();
        growth = std::max(growth, (vkbench::statusBytes("VmHWM:") - start) / 1048576);
        state.ResumeTiming();
    }
    if (!engine.Interrupted() || !message.contains(QStringLiteral("memory")))
        state.SkipWithError("the run was not stopped for its memory");
    state.counters["peak_growth_MB"] = growth;
    state.counters["bound_MB"] = static_cast<double>(vk::ScriptEngine::MemoryLimitMB);
}
BENCHMARK(BM_DoubledTextToItsStop)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
