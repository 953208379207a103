#include "platform/base/FreedMemory.h"

#include "platform/base/BlockPool.h"
#include "platform/base/EventHold.h"
#include "platform/base/Ticks.h"
#include "platform/base/Timer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vk {

bool ReturnFreedMemory(size_t atLeast)
{
#if defined(__GLIBC__)
    if (mallinfo2().fordblks < atLeast)
        return false;
    // No pad kept at the heap's end either: later work asks for what it needs.
    malloc_trim(0);
    return true;
#else
    (void)atLeast;
    return false;
#endif
}

void ReturnMemoryOfAGoneDrawing()
{
    BlockPool::ReturnEmptySlabs();
    ReturnFreedMemory(0);
}

namespace {

// The quiet that a waiting return asks for, and how often it looks whether the program's work
// has ended, in milliseconds.
constexpr int64_t quietMs = 1500;
constexpr int64_t lookAgainMs = 250;

// The waiting return: its timer, counted again by every input event while it waits, and by
// every end of it that finds the program at work.
class IdleReturn : public QObject {
public:
    explicit IdleReturn(QCoreApplication* application)
        : QObject(application)
    {
        mTimer.setAction([this] { due(); });
    }

    void ask(std::function<void()> forget)
    {
        mForget = std::move(forget);
        if (!mWaiting)
            QCoreApplication::instance()->installEventFilter(this);
        mWaiting = true;
        mAtWork = false;
        count();
    }
    void postpone()
    {
        if (waits())
            count();
    }
    bool waits() const { return mWaiting; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
            count();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The quiet counted from now (or, with the program at work, a look again soon).
    void count(int64_t period = quietMs)
    {
        mCountedAt = vk::Ticks();
        mTimer.setPeriod(period);
        if (mTimer.RunMode() == vk::Timer::Off)
            mTimer.setRunMode(vk::Timer::Single);
        else
            mTimer.Reset();
    }

    // Returns now what waits, whatever the program is doing.
    void returnNow()
    {
        QCoreApplication::instance()->removeEventFilter(this);
        mWaiting = false;
        mTimer.setRunMode(vk::Timer::Off);
        const std::function<void()> forget = std::move(mForget);
        mForget = nullptr;
        if (forget)
            forget();
        vk::ReturnMemoryOfAGoneDrawing();
    }

    void due()
    {
        // A command that waits for the user holds the drawing half changed: the quiet is counted
        // from its end.
        if (vk::commandHeld()) {
            mAtWork = true;
            count(lookAgainMs);
            return;
        }
        // Long work that ran the event queue held the timer back: it fires late, once the work
        // is over, and the quiet is counted from there.
        const bool late = (vk::Ticks() - mCountedAt) * 1000 / 60 > mTimer.Period() + lookAgainMs;
        if (mAtWork || late) {
            mAtWork = false;
            count();
            return;
        }
        returnNow();
    }

public:
    void end()
    {
        if (mWaiting)
            returnNow();
    }

private:
    vk::Timer mTimer { QStringLiteral("Memoire_Rendue") };
    std::function<void()> mForget;
    bool mWaiting = false;
    // The last look found the program at work.
    bool mAtWork = false;
    // When the count began, in ticks (sixtieths of a second).
    int64_t mCountedAt = 0;
};

IdleReturn* idleReturn(bool make)
{
    static QPointer<IdleReturn> waiting;
    if (!waiting && make && QCoreApplication::instance() != nullptr)
        waiting = new IdleReturn(QCoreApplication::instance());
    return waiting.data();
}

} // namespace

void EndMemoryReturnWait()
{
    if (IdleReturn* waiting = idleReturn(false)) {
        waiting->end();
        delete waiting;
    }
}

void ReturnMemoryOfAGoneDrawingWhenIdle(std::function<void()> forget)
{
    if (IdleReturn* waiting = idleReturn(true))
        waiting->ask(std::move(forget));
}

void ReturnFreedMemoryWhenIdle()
{
    IdleReturn* waiting = idleReturn(true);
    if (waiting == nullptr)
        return;
    if (waiting->waits())
        waiting->postpone();
    else
        waiting->ask(nullptr);
}

void PostponeMemoryReturn()
{
    if (IdleReturn* waiting = idleReturn(false))
        waiting->postpone();
}

bool MemoryReturnWaits()
{
    const IdleReturn* waiting = idleReturn(false);
    return waiting != nullptr && waiting->waits();
}

} // namespace vk
