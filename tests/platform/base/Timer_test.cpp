#include "platform/base/ErrorGuard.h"
#include "platform/base/EventHold.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Ticks.h"
#include "platform/base/Timer.h"

#include "platform/EventWait.h"
#include "support/ManualClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

using vktest::runEventLoopFor;
using vktest::waitUntil;

TEST(Timer, SingleModeFiresOnceAndTurnsItselfOff)
{
    int fired = 0;
    int modeSeenByAction = -1;
    vk::Timer timer(QStringLiteral("Test:Timer"));
    timer.setAction([&] {
        ++fired;
        modeSeenByAction = timer.RunMode();
    });
    timer.setPeriod(10);
    EXPECT_FALSE(timer.isActive()); // off until a run mode is set
    timer.setRunMode(vk::Timer::Single);
    ASSERT_TRUE(waitUntil([&] { return fired == 1; }));
    EXPECT_EQ(modeSeenByAction, vk::Timer::Off);
    runEventLoopFor(50);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(timer.RunMode(), vk::Timer::Off);
}

TEST(Timer, SingleActionMayStartItsTimerAgain)
{
    int fired = 0;
    vk::Timer timer(QStringLiteral("Test:Timer"));
    timer.setAction([&] {
        if (++fired == 1)
            timer.setRunMode(vk::Timer::Single);
    });
    timer.setPeriod(5);
    timer.setRunMode(vk::Timer::Single);
    ASSERT_TRUE(waitUntil([&] { return fired == 2; }));
    runEventLoopFor(30);
    EXPECT_EQ(fired, 2);
}

TEST(Timer, MultipleModeFiresUntilSwitchedOff)
{
    int fired = 0;
    vk::Timer timer(QStringLiteral("Test:Timer"), [&] { ++fired; });
    timer.setPeriod(5);
    timer.setRunMode(vk::Timer::Multiple);
    ASSERT_TRUE(waitUntil([&] { return fired >= 3; }));
    EXPECT_EQ(timer.RunMode(), vk::Timer::Multiple);
    timer.setRunMode(vk::Timer::Off);
    const int stoppedAt = fired;
    runEventLoopFor(40);
    EXPECT_EQ(fired, stoppedAt);
}

TEST(Timer, ResetRestartsTheCountAndRearmsAFiredSingleTimer)
{
    int fired = 0;
    vk::Timer timer(QStringLiteral("Test:Timer"), [&] { ++fired; });
    timer.setPeriod(80);
    timer.setRunMode(vk::Timer::Single);
    runEventLoopFor(50);
    timer.Reset(); // the count starts again from here
    QElapsedTimer sinceReset;
    sinceReset.start();
    ASSERT_TRUE(waitUntil([&] { return fired == 1; }));
    EXPECT_GE(sinceReset.elapsed(), 75);

    timer.setPeriod(5);
    timer.Reset(); // fired single timer: once more
    EXPECT_EQ(timer.RunMode(), vk::Timer::Single);
    ASSERT_TRUE(waitUntil([&] { return fired == 2; }));

    timer.setRunMode(vk::Timer::Off); // switched off on purpose: Reset does not revive it
    timer.Reset();
    runEventLoopFor(30);
    EXPECT_EQ(fired, 2);
    EXPECT_FALSE(timer.isActive());
}

TEST(Timer, DisabledTimerKeepsItsModeButWaits)
{
    int fired = 0;
    vk::Timer timer(QStringLiteral("Test:Timer"), [&] { ++fired; });
    timer.setPeriod(5);
    timer.setEnabled(false);
    timer.setRunMode(vk::Timer::Multiple);
    runEventLoopFor(30);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(timer.RunMode(), vk::Timer::Multiple);
    timer.setEnabled(true);
    EXPECT_TRUE(waitUntil([&] { return fired >= 1; }));
}

TEST(Timer, FailingActionIsReportedWithTheTimersTagAndTheTimerGoesOn)
{
    QStringList tags;
    vk::setErrorReporter([&](const std::exception*, const QString& tag) { tags.append(tag); });
    vk::Timer timer(QStringLiteral("WDessin:TimerKeypressed"), [] { throw vk::NilObjectException(); });
    timer.setPeriod(5);
    timer.setRunMode(vk::Timer::Multiple);
    EXPECT_TRUE(waitUntil([&] { return tags.size() >= 2; }));
    vk::setErrorReporter({});
    EXPECT_EQ(tags.first(), "WDessin:TimerKeypressed");
}

// On a clock installed in its place, a timer fires exactly when its period has passed: a single
// timer once, a repeating one at each period, a reset or a new period counting from then; the
// tick counter reads the same clock, and a timer that goes while counting is forgotten.
TEST(Timer, CountsOnTheInstalledClock)
{
    vktest::ManualClock clock;
    int single = 0;
    int repeated = 0;
    vk::Timer once(QStringLiteral("Test:Once"), [&] { ++single; });
    vk::Timer every(QStringLiteral("Test:Every"), [&] { ++repeated; });
    once.setPeriod(80);
    once.setRunMode(vk::Timer::Single);
    every.setPeriod(30);
    every.setRunMode(vk::Timer::Multiple);
    EXPECT_TRUE(once.isActive());
    const int64_t ticks = vk::Ticks();

    clock.advance(50);
    once.Reset();
    every.setPeriod(30); // counts from here
    clock.advance(29);
    EXPECT_EQ(single, 0);
    EXPECT_EQ(repeated, 1);
    clock.advance(1);
    EXPECT_EQ(repeated, 2);
    clock.advance(50);
    EXPECT_EQ(single, 1);
    EXPECT_EQ(once.RunMode(), vk::Timer::Off);
    EXPECT_FALSE(once.isActive());
    EXPECT_EQ(repeated, 3);

    every.setRunMode(vk::Timer::Off);
    {
        vk::Timer gone(QStringLiteral("Test:Gone"), [&] { ++single; });
        gone.setPeriod(10);
        gone.setRunMode(vk::Timer::Multiple);
    }
    clock.advance(1000 - 130);
    EXPECT_EQ(single, 1);
    EXPECT_EQ(repeated, 3);
    EXPECT_EQ(vk::Ticks() - ticks, 60);
}

// A timer made to wait for commands keeps its action while a command holds (holds nest); its
// firings meanwhile fold into one run, from the event loop once the last hold is over, and a
// timer switched off meanwhile runs nothing. Other timers go on.
TEST(Timer, WaitsForTheEndOfCommandHoldsWhenMadeTo)
{
    vktest::ManualClock clock;
    int held = 0;
    int free = 0;
    vk::Timer save(QStringLiteral("Test:Save"), [&] { ++held; });
    vk::Timer other(QStringLiteral("Test:Other"), [&] { ++free; });
    save.setWaitsForCommands(true);
    for (vk::Timer* timer : { &save, &other }) {
        timer->setPeriod(10);
        timer->setRunMode(vk::Timer::Multiple);
    }
    {
        const vk::CommandHold outer;
        {
            const vk::CommandHold inner;
            clock.advance(25);
        }
        EXPECT_TRUE(vk::commandHeld());
        clock.advance(10);
        EXPECT_EQ(held, 0);
        EXPECT_EQ(free, 3);
    }
    EXPECT_FALSE(vk::commandHeld());
    EXPECT_EQ(held, 0) << "not inside the command that ends the hold";
    QCoreApplication::processEvents();
    EXPECT_EQ(held, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(held, 1);

    {
        const vk::CommandHold hold;
        clock.advance(10);
        save.setRunMode(vk::Timer::Off);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(held, 1);
    EXPECT_EQ(free, 4);
}

TEST(Timer, UnknownRunModeIsRefused)
{
    vk::Timer timer(QStringLiteral("Test:Timer"));
    EXPECT_THROW(timer.setRunMode(3), vk::InvalidArgumentException);
    EXPECT_EQ(timer.RunMode(), vk::Timer::Off);
}
