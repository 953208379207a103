/*
 * Counts sixtieths of a second and sleeps, on the installed clock when there is one, otherwise on
 * a shared elapsed timer and the thread's own sleep.
 */
#include "platform/base/Ticks.h"

#include "platform/base/Clock.h"

#include <QElapsedTimer>
#include <QThread>

namespace vk {

namespace {

const QElapsedTimer& programClock()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock;
}

// Starts the clock while the program's statics are set up, before main runs.
[[maybe_unused]] const QElapsedTimer& startClockEarly = programClock();

} // namespace

int64_t Ticks()
{
    // Multiplying first keeps the precision, and the division truncates: 50 ms gives 3000 / 1000 =
    // 3 ticks, 16 ms gives 0.
    if (const Clock* clock = installedClock())
        return clock->elapsed() * 60 / 1000;
    return programClock().elapsed() * 60 / 1000;
}

void Sleep(int64_t milliseconds)
{
    if (milliseconds <= 0)
        return;
    if (Clock* clock = installedClock())
        clock->sleep(milliseconds);
    else
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

} // namespace vk
