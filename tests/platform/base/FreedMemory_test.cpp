#include "platform/base/EventHold.h"
#include "platform/base/FreedMemory.h"

#include "support/ManualClock.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QObject>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The memory of a gone drawing goes back after a second and a half in which the program was left
// alone; each of these, a second into the wait, counts it again (from its end, for work that
// lasts).
struct Interruption {
    const char* name;
    // Starts it; the returned action ends it (nothing to end for a single event).
    std::function<std::function<void()>()> begin;
};

class IdleMemoryReturn : public testing::TestWithParam<Interruption> { };

TEST_P(IdleMemoryReturn, WaitsForASecondAndAHalfOfQuietAfterIt)
{
    vktest::ManualClock clock;
    int forgotten = 0;
    vk::ReturnMemoryOfAGoneDrawingWhenIdle([&] { ++forgotten; });
    ASSERT_TRUE(vk::MemoryReturnWaits());
    clock.advance(1000);
    const std::function<void()> end = GetParam().begin();
    if (end) {
        // However long the work lasts, the return waits for its end.
        clock.advance(3000);
        EXPECT_EQ(forgotten, 0) << "the return fell into the work";
        end();
        // Back in the event loop, where what waited for the work's end runs.
        QCoreApplication::processEvents();
    }
    clock.advance(1400);
    EXPECT_EQ(forgotten, 0) << "the quiet was not counted again";
    // The end of lasting work is seen within a quarter of a second.
    clock.advance(400);
    EXPECT_EQ(forgotten, 1);
    EXPECT_FALSE(vk::MemoryReturnWaits());
    clock.advance(5000);
    EXPECT_EQ(forgotten, 1) << "the return ran twice";
}

INSTANTIATE_TEST_SUITE_P(FreedMemory, IdleMemoryReturn,
    testing::Values(
        Interruption { "KeyPress",
            [] {
                QObject target;
                QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
                QCoreApplication::sendEvent(&target, &press);
                return std::function<void()>();
            } },
        Interruption { "Reading",
            [] {
                vk::PostponeMemoryReturn();
                return std::function<void()>();
            } },
        Interruption { "FreedMemoryReturnAsked",
            [] {
                // A large piece of work asks for its own return: the waiting one stays, its
                // forgetting too.
                vk::ReturnFreedMemoryWhenIdle();
                return std::function<void()>();
            } },
        Interruption { "EventHold",
            [] {
                auto hold = std::make_shared<vk::EventHold>();
                return std::function<void()>([hold]() mutable { hold.reset(); });
            } },
        Interruption { "CommandHold",
            [] {
                auto hold = std::make_shared<vk::CommandHold>();
                return std::function<void()>([hold]() mutable { hold.reset(); });
            } }),
    [](const testing::TestParamInfo<Interruption>& info) { return std::string(info.param.name); });

} // namespace
