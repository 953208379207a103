#pragma once

// Hands the system's request to end the program (SIGTERM: a logout, a shutdown, `kill`) to the
// event loop. The signal handler does only what a handler may do: it writes one byte into a
// socket pair of its own. A notifier on the other end runs the action from the event loop, where
// the program may write files and end as it ends otherwise. One at a time in a process; the
// handler that was there before comes back when it goes.

#include <QObject>

#include <csignal>
#include <functional>

class QSocketNotifier;

namespace vk {

class TerminationSignal : public QObject {
public:
    // Without a socket pair (the process has no descriptor left) the signal keeps its handler.
    explicit TerminationSignal(std::function<void()> action);
    ~TerminationSignal() override;
    TerminationSignal(const TerminationSignal&) = delete;
    TerminationSignal& operator=(const TerminationSignal&) = delete;

private:
    std::function<void()> mAction;
    QSocketNotifier* mNotifier = nullptr;
    struct sigaction mPrevious { };
};

} // namespace vk
