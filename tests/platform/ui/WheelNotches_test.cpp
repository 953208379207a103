// The wheel's angle deltas become whole notches, however finely the device cuts the turn.
#include "platform/ui/WheelNotches.h"

#include <gtest/gtest.h>

#include <vector>

// Feeds angle deltas to a wheel and compares the whole notches handed out after each call, 120
// units to a notch. What falls short of a notch is carried to the next call on that axis until the
// direction turns.
TEST(WheelNotches, PiecesAddUpToNotchesAndATurnBackStartsAfresh)
{
    struct Case {
        const char* what;
        std::vector<int> pieces;
        std::vector<int> notches; // after each piece
    };
    const Case cases[] = {
        { "a plain wheel", { 120, 120, -120 }, { 1, 1, -1 } },
        { "two notches at once", { 240, -360 }, { 2, -3 } },
        { "a touchpad's small pieces", { 40, 40, 40, 40, 40, 40 }, { 0, 0, 1, 0, 0, 1 } },
        { "what is over a notch stays", { 100, 100, 100, 20 }, { 0, 1, 1, 0 } },
        { "a turn back drops the rest", { 100, -30, -100 }, { 0, 0, -1 } },
        { "a turn back mid-notch", { -90, 60, 60 }, { 0, 0, 1 } },
        { "the largest pieces", { 2147483647, -2147483647 - 1 }, { 17895697, -17895697 } },
    };
    for (const Case& c : cases) {
        // Each row needs a fresh wheel, or the rest left by one row would count in the next.
        vk::WheelNotches wheel;
        for (size_t i = 0; i < c.pieces.size(); ++i) {
            EXPECT_EQ(wheel.take(QPoint(0, c.pieces[i])), QPoint(0, c.notches[i]))
                << c.what << " piece " << i;
        }
    }
}

TEST(WheelNotches, EachAxisKeepsItsOwnRest)
{
    vk::WheelNotches wheel;
    EXPECT_EQ(wheel.take(QPoint(60, -60)), QPoint(0, 0));
    // On x 60 + 60 makes one notch; the 0 on y is no turn back, so its -60 stays.
    EXPECT_EQ(wheel.take(QPoint(60, 0)), QPoint(1, 0));
    EXPECT_EQ(wheel.take(QPoint(0, -60)), QPoint(0, -1));
}
