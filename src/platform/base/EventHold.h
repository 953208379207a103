#pragma once

// Holding back the program's own reactions while a long operation lets the event queue run.
//
// The user-cancel test (KeyboardState::UserCancelled) runs pending events in the middle of a
// long loop of the program, so that the Escape key can be seen and windows repaint. While it
// does, nothing may re-enter the program's code behind the loop's back: input is swallowed,
// and the actions of the program's timers wait. An EventHold marks that stretch; deferred
// actions run once the last hold has ended and the program is back in its event loop.

#include <QObject>

#include <functional>

namespace vk {

class EventHold {
public:
    EventHold();
    ~EventHold();
    EventHold(const EventHold&) = delete;
    EventHold& operator=(const EventHold&) = delete;
};

// Whether an EventHold is active now.
bool eventsHeld();

// Queues `action` to run after the holds have ended, from the event loop, in the order queued.
// It is dropped when `context` is destroyed first.
void runAfterHold(QObject* context, std::function<void()> action);

} // namespace vk
