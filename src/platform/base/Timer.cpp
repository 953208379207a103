#include "platform/base/Timer.h"

#include "platform/base/Clock.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/EventHold.h"
#include "platform/base/Exceptions.h"

#include <QTimer>

#include <algorithm>
#include <limits>

namespace vk {

Timer::Timer(QString tag, std::function<void()> action)
    : mTag(std::move(tag))
    , mAction(std::move(action))
    , mTimer(std::make_unique<QTimer>())
{
    mTimer->setTimerType(Qt::PreciseTimer);
    mTimer->setInterval(static_cast<int>(mPeriod));
    QObject::connect(mTimer.get(), &QTimer::timeout, mTimer.get(), [this] {
        const QString tag = mTag;
        guardEvent(tag, [this] { timedOut(); });
    });
}

Timer::~Timer()
{
    leaveClock();
}

void Timer::setRunMode(int mode)
{
    if (mode != Off && mode != Single && mode != Multiple)
        throw InvalidArgumentException(QStringLiteral("Timer run mode %1 does not exist").arg(mode));
    mArmedMode = mode;
    if (mode == mRunMode)
        return;
    const bool wasOff = mRunMode == Off;
    mRunMode = mode;
    if (mode == Off) {
        stop();
        return;
    }
    // Switching between single and multiple keeps the count that runs.
    mTimer->setSingleShot(mode == Single);
    if (wasOff && mEnabled)
        start();
}

void Timer::setPeriod(int64_t milliseconds)
{
    mPeriod = std::clamp<int64_t>(milliseconds, 0, std::numeric_limits<int>::max());
    mTimer->setInterval(static_cast<int>(mPeriod)); // restarts a running count
    if (mClock != nullptr && isActive())
        mClock->startCount(*this, mPeriod);
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == mEnabled)
        return;
    mEnabled = enabled;
    if (!enabled)
        stop();
    else if (mRunMode != Off)
        start();
}

void Timer::Reset()
{
    if (mRunMode == Off && mArmedMode == Single)
        mRunMode = Single;
    if (mRunMode == Off || !mEnabled)
        return;
    mTimer->setSingleShot(mRunMode == Single);
    start();
}

bool Timer::isActive() const
{
    if (mClock != nullptr)
        return mClock == installedClock() && mClock->counting(*this);
    return mTimer->isActive();
}

void Timer::start()
{
    mFirePending = false;
    leaveClock();
    mTimer->stop();
    if (Clock* clock = installedClock()) {
        mClock = clock;
        clock->startCount(*this, mPeriod);
        return;
    }
    mTimer->start();
}

void Timer::stop()
{
    mFirePending = false;
    leaveClock();
    mTimer->stop();
}

void Timer::leaveClock()
{
    if (mClock != nullptr && mClock == installedClock())
        mClock->stopCount(*this);
    mClock = nullptr;
}

void Timer::countEnded()
{
    // As the Qt timer does, a repeating timer counts its next period before its action runs.
    if (mRunMode == Multiple && mEnabled && mClock != nullptr)
        mClock->startCount(*this, mPeriod);
    const QString tag = mTag;
    guardEvent(tag, [this] { timedOut(); });
}

void Timer::timedOut()
{
    const bool forCommand = !eventsHeld() && mWaitsForCommands && commandHeld();
    if (!eventsHeld() && !forCommand) {
        fire();
        return;
    }
    // Firings during a hold fold into one, run when the hold is over (and any other that began
    // meanwhile); switching the timer off or restarting it in the meantime cancels that run.
    if (mFirePending)
        return;
    mFirePending = true;
    const auto afterHold = [this] {
        if (!mFirePending)
            return;
        mFirePending = false;
        timedOut();
    };
    if (forCommand)
        runAfterCommand(mTimer.get(), afterHold);
    else
        runAfterHold(mTimer.get(), afterHold);
}

void Timer::fire()
{
    mFirePending = false;
    if (mRunMode == Off || !mEnabled)
        return;
    if (mRunMode == Single)
        mRunMode = Off;
    // The action may destroy this timer (its window closes): nothing here is touched after it.
    const QString tag = mTag;
    const std::function<void()> action = mAction;
    if (action)
        guardEvent(tag, action);
}

} // namespace vk
