/*
 * Checks the tick rate against a real sleep, with only a lower bound since sleeps may overrun.
 */
#include "platform/base/Ticks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

TEST(Ticks, CountSixtiethsOfASecond)
{
    const int64_t start = vk::Ticks();
    EXPECT_GE(start, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    EXPECT_GE(vk::Ticks() - start, 6); // 120 ms is 7.2 ticks
}
