#pragma once

// A clock that a test moves on by hand, installed for its lifetime: the program's tick counter
// reads it and every vk::Timer started meanwhile counts on it. advance() passes the time in one
// step, firing each timer whose period ends on the way, in the order of their ends, at the time
// it ends; then the events that the actions posted are handled, as they would be while waiting.
// A wait of the program (vk::Sleep) moves the time on and fires nothing, as a real wait handles
// no events; a timer it made due fires at the next advance(). It starts at the time of the
// system's clock, so ticks go on from where they were.

#include "platform/base/Clock.h"
#include "platform/base/Ticks.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vktest {

class ManualClock : public vk::Clock {
public:
    ManualClock()
        : mNow((vk::Ticks() + 1) * 1000 / 60)
        , mPrevious(vk::setClock(this))
    {
    }
    ~ManualClock() override { vk::setClock(mPrevious); }
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void advance(int64_t milliseconds)
    {
        const int64_t end = mNow + milliseconds;
        for (;;) {
            const auto next
                = std::min_element(mCounts.begin(), mCounts.end(), [](const Count& a, const Count& b) {
                      return a.end < b.end || (a.end == b.end && a.order < b.order);
                  });
            if (next == mCounts.end() || next->end > end)
                break;
            mNow = std::max(mNow, next->end); // a wait of the program may have passed it
            vk::Timer& timer = *next->timer;
            mCounts.erase(next);
            countEnded(timer);
        }
        // An action that waited for the user may have moved the time on past the end itself.
        mNow = std::max(mNow, end);
        QCoreApplication::processEvents();
    }

    int64_t elapsed() const override { return mNow; }
    void startCount(vk::Timer& timer, int64_t period) override
    {
        stopCount(timer);
        mCounts.push_back({ &timer, mNow + std::max<int64_t>(period, 0), ++mStarted });
    }
    void stopCount(vk::Timer& timer) override
    {
        std::erase_if(mCounts, [&timer](const Count& c) { return c.timer == &timer; });
    }
    bool counting(const vk::Timer& timer) const override
    {
        return std::any_of(
            mCounts.begin(), mCounts.end(), [&timer](const Count& c) { return c.timer == &timer; });
    }
    void sleep(int64_t milliseconds) override { mNow += milliseconds; }

private:
    struct Count {
        vk::Timer* timer;
        int64_t end;
        int64_t order;
    };
    int64_t mNow;
    vk::Clock* mPrevious;
    std::vector<Count> mCounts;
    int64_t mStarted = 0;
};

} // namespace vktest
