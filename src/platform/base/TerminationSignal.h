#pragma once

// Hands the system's and the user's requests to end the program to the event loop: SIGTERM (a
// logout, a shutdown, `kill`), SIGHUP (the terminal it runs in closed), SIGINT (Ctrl+C there)
// and SIGQUIT (Ctrl+Backslash there) all take one road. The signal handler does only what a
// handler may do: it writes one byte into a socket pair of its own. A notifier on the other end
// runs the action from the event loop, where the program may write files and end as it ends
// otherwise. One at a time in a process; the handlers that were there before come back when it
// goes.

#include <QObject>

#include <csignal>
#include <functional>
#include <iterator>

class QSocketNotifier;

namespace vk {

class TerminationSignal : public QObject {
public:
    static constexpr int kSignals[] = { SIGTERM, SIGHUP, SIGINT, SIGQUIT };

    // Without a socket pair (the process has no descriptor left) the signal keeps its handler.
    explicit TerminationSignal(std::function<void()> action);
    ~TerminationSignal() override;
    TerminationSignal(const TerminationSignal&) = delete;
    TerminationSignal& operator=(const TerminationSignal&) = delete;

private:
    std::function<void()> mAction;
    QSocketNotifier* mNotifier = nullptr;
    struct sigaction mPrevious[std::size(kSignals)] {};
};

} // namespace vk
