#pragma once

// Holding back the program's own reactions while an operation is not finished.
//
// The user-cancel test (KeyboardState::UserCancelled) runs pending events in the middle of a
// long loop of the program, so that the Escape key can be seen and windows repaint. While it
// does, nothing may re-enter the program's code behind the loop's back: input is swallowed,
// and the actions of the program's timers wait. An EventHold marks that stretch; deferred
// actions run once the last hold has ended and the program is back in its event loop.
//
// A command that waits for the user in the middle of its work (a prompt, a dialog) while the
// document is half changed holds a CommandHold for that stretch: the modal loop handles input
// as usual, but the timers that work on the document (a timer made to wait for commands, see
// Timer.h) keep their actions, and no save, undo state or redraw is taken of the half-done
// work. The actions run once the last command hold has ended, from the event loop. Holds of
// either kind nest.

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

class CommandHold {
public:
    CommandHold();
    ~CommandHold();
    CommandHold(const CommandHold&) = delete;
    CommandHold& operator=(const CommandHold&) = delete;
};

// Whether a CommandHold is active now.
bool commandHeld();

// Queues `action` to run after the command holds have ended, from the event loop, in the order
// queued; at once (from the event loop too) when none is active. It is dropped when `context`
// is destroyed first.
void runAfterCommand(QObject* context, std::function<void()> action);

} // namespace vk
