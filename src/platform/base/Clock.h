#pragma once

// The time that the program's timers, tick counter and waits follow.
//
// The program runs on the system's steady clock: vk::Ticks() counts from the program's start,
// vk::Sleep() waits, and each vk::Timer counts its period with a Qt timer. A clock installed
// with setClock takes them over: Ticks() reads its time, Sleep() moves it on, and a timer started
// while it is installed hands its count to it and fires when that clock says its period has
// passed. The test programs install a clock that
// they move on by hand, so that a delay the user waits out (a palette that folds, a second press
// that comes too late for a double click) passes exactly, without sleeping.
//
// A timer keeps the clock it started on until it stops or starts again; once that clock is no
// longer installed the timer's count is forgotten and it never fires from it.

#include <cstdint>

namespace vk {

class Timer;

class Clock {
public:
    virtual ~Clock() = default;

    // Milliseconds since the program started.
    virtual int64_t elapsed() const = 0;
    // Counts `period` milliseconds for the timer, from now; a count already running restarts.
    virtual void startCount(Timer& timer, int64_t period) = 0;
    // Forgets the timer's count; a timer it does not count is left as it is.
    virtual void stopCount(Timer& timer) = 0;
    virtual bool counting(const Timer& timer) const = 0;
    // The program waits that long without handling events (vk::Sleep).
    virtual void sleep(int64_t milliseconds) = 0;

protected:
    // The timer's count has run out: it fires as on the system's clock (a repeating timer
    // counts its next period first).
    static void countEnded(Timer& timer);
};

// The clock installed; nil while the program follows the system's clock.
Clock* installedClock();
// Installs the clock (nil: the system's clock again) and returns the one it replaces.
Clock* setClock(Clock* clock);

} // namespace vk
