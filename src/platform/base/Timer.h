#pragma once

// A timer with a run mode and a period.
//
// RunMode 0 is off, 1 fires once, 2 fires every Period milliseconds. Setting the run mode to 1
// or 2 starts an enabled timer that is off; setting it to the mode it already runs in changes
// nothing (Reset restarts the count). A single timer turns its run mode back to 0 just before
// its action runs, so the action may start it again.
//
// Reset restarts the count from zero. It also re-arms a single timer that has fired, which
// then fires once more a period later; a timer switched off by setting its run mode to 0 stays
// off. A disabled timer keeps its run mode but does not count; enabling it starts the count
// anew.
//
// The count runs on the clock installed when the timer starts (see Clock.h), the system's
// steady clock unless another is installed.
//
// The action runs through vk::guardEvent with the tag given at construction. While the
// user-cancel test runs the event queue (see EventHold.h) the action waits, and runs once the
// program is back in its event loop. A timer made to wait for commands (one whose action saves,
// takes an undo state or redraws the document) also waits while a command holds a CommandHold
// around a step that leaves the document half changed, and runs once the command is done.
// Firings during a wait fold into one run.

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QTimer;

namespace vk {

class Clock;

class Timer {
public:
    static constexpr int Off = 0;
    static constexpr int Single = 1;
    static constexpr int Multiple = 2;

    explicit Timer(QString tag, std::function<void()> action = {});
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void setAction(std::function<void()> action) { mAction = std::move(action); }

    int RunMode() const { return mRunMode; }
    // Raises InvalidArgumentException for a mode other than 0, 1 or 2.
    void setRunMode(int mode);

    int64_t Period() const { return mPeriod; }
    // Milliseconds; a negative period counts as 0. A running count restarts with the new period.
    void setPeriod(int64_t milliseconds);

    // Whether the action waits for the end of the command holds (off at construction).
    bool WaitsForCommands() const { return mWaitsForCommands; }
    void setWaitsForCommands(bool waits) { mWaitsForCommands = waits; }

    bool Enabled() const { return mEnabled; }
    void setEnabled(bool enabled);

    void Reset();

    // Whether the count is running now.
    bool isActive() const;

private:
    friend class Clock;

    void start();
    void stop();
    void timedOut();
    void fire();
    void countEnded();
    void leaveClock();

    QString mTag;
    std::function<void()> mAction;
    std::unique_ptr<QTimer> mTimer;
    int mRunMode = Off;
    int mArmedMode = Off; // the mode Reset restarts: the last one set, kept when a single timer fires
    int64_t mPeriod = 1000;
    bool mEnabled = true;
    bool mWaitsForCommands = false;
    bool mFirePending = false; // the action waits for the end of a hold
    Clock* mClock = nullptr; // the installed clock that counts for this timer, nil for the Qt timer
};

} // namespace vk
