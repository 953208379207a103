/*
 * Checks that a newly built X_Ref has scales of 1, offsets of 0, no layers and empty names.
 */
#include "common/X_Ref.h"

#include <gtest/gtest.h>

TEST(X_Ref, ANewRecordHasTheIdentityPlacement)
{
    const X_Ref ref;
    EXPECT_EQ(ref.xscale, 1.0);
    EXPECT_EQ(ref.yscale, 1.0);
    EXPECT_EQ(ref.dx, 0.0);
    EXPECT_EQ(ref.dy, 0.0);
    EXPECT_EQ(ref.Nb_Layer, 0);
    EXPECT_TRUE(ref.Name.isEmpty());
    EXPECT_TRUE(ref.PathName.isEmpty());
}
