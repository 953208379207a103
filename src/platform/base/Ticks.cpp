#include "platform/base/Ticks.h"

#include <QElapsedTimer>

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
    return programClock().elapsed() * 60 / 1000;
}

} // namespace vk
