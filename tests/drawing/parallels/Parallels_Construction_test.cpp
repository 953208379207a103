// The spacing of the dynamic parallels, without a window: the cursor's distance, the typed offset
// or its nearest whole multiple, by the offset rule.

#include "drawing/parallels/Parallels_Construction.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ParallelsConstruction, TheOffsetRuleChoosesTheSpacing)
{
    struct Case {
        const char* what;
        double d;
        int64_t rule;
        double offset;
        double expected;
    };
    const Case cases[] = {
        { "interactive: the cursor's distance", 7.25, 0, 3, 7.25 },
        { "single: the offset, however far the cursor", 40, 1, 3, 3 },
        { "single, the cursor on the object", 0, 1, 3, 3 },
        { "multiple, within one and a half offsets: the offset", 4.5, 2, 3, 3 },
        { "multiple, beyond: the nearest whole multiple", 4.6, 2, 3, 6 },
        { "multiple, further: rounded down", 10.4, 2, 3, 9 },
        { "multiple, further: rounded up", 10.6, 2, 3, 12 },
        { "multiple, half way rounds away from zero", 7.5, 2, 3, 9 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(Paralleles::Espacement(c.d, c.rule, c.offset), c.expected);
    }
}

TEST(ParallelsConstruction, AMultipleOfNoOffsetIsNoSpacing)
{
    // The step makes no parallels for a spacing that is not positive.
    const double s = Paralleles::Espacement(5, 2, 0);
    EXPECT_FALSE(s > 0.0);
    EXPECT_EQ(Paralleles::Espacement(5, 1, 0), 0.0);
}

} // namespace
