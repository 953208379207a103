/*
 * Keeps one pointer to the installed clock, which it never deletes; setClock returns the previous
 * one so a caller can put it back.
 */
#include "platform/base/Clock.h"

#include "platform/base/Timer.h"

namespace vk {

namespace {

Clock* gClock = nullptr;

} // namespace

void Clock::countEnded(Timer& timer)
{
    timer.countEnded();
}

Clock* installedClock()
{
    return gClock;
}

Clock* setClock(Clock* clock)
{
    Clock* previous = gClock;
    gClock = clock;
    return previous;
}

} // namespace vk
