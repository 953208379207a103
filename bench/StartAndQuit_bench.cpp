// A start and a quit of the whole program, as main() and the end of its event loop make them, the
// second and the twentieth in one process (as a test program makes one per test): a quit takes
// away what its start made, so the twentieth start finds what the second found and takes as long.
// Each iteration starts the program so many times and times the last start and quit only; the
// splash's own wait is left out, as it is the same at every start. Every start must end ready
// with its new drawing window, and every quit must take that window away.

#include "BenchSupport.h"

#include "app/Vorkanda.h"
#include "app/application/StartUp.h"
#include "common/Module1_Globals.h"
#include "platform/ui/ScriptedUi.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A first start in the per-user folder `home`, as each test's start is, then the quit; whether
// the start came up ready with a new drawing and the quit left no drawing behind.
bool startAndQuit(const QTemporaryDir& home)
{
    for (const char* name : { "HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME" })
        qputenv(name, QFile::encodeName(home.path()));
    Run_StartUp();
    App().Duree_Splash = 0;
    App().Start({});
    QCoreApplication::processEvents();
    const bool started = Module1::Fl_App_Ready && Module1::Dernier_Dessin;
    App().Event_Closing();
    Release_App();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return started && !Module1::Dernier_Dessin && !Module1::Dessin_Courant;
}

void BM_StartAndQuit_Nth(benchmark::State& state)
{
    vkbench::ensureApplication();
    vk::ScopedUi ui;
    const int64_t nth = state.range(0);
    int64_t missed = 0;
    for (auto _ : state) {
        for (int64_t run = 1; run < nth; ++run)
            missed += startAndQuit(QTemporaryDir()) ? 0 : 1;
        const QTemporaryDir home;
        QElapsedTimer clock;
        clock.start();
        const bool done = startAndQuit(home);
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) * 1e-9);
        missed += done ? 0 : 1;
    }
    if (missed > 0)
        state.SkipWithError("a start did not come up with its drawing, or its quit left it behind");
}
BENCHMARK(BM_StartAndQuit_Nth)->Arg(2)->Arg(20)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
