#include "geometry/Geometrie_State.h"

#include "platform/Exceptions.h"

#include <gtest/gtest.h>

// The module state at program start (CTest runs each test in a fresh process).

TEST(Geometrie_State, EdgeTableStartsWithOneEmptySlot)
{
    // Construc_TabEquaDroite never writes entry 0; a reader that strays onto it must meet a
    // catchable nil, not a made-up edge.
    ASSERT_EQ(Geometrie::TabEquaDroite.LastIndex(), 0);
    EXPECT_FALSE(Geometrie::TabEquaDroite(0));
    EXPECT_THROW((void)Geometrie::TabEquaDroite(0)->ad, vk::NilObjectException);

    const EquationDroite fresh;
    EXPECT_EQ(fresh.ad, 0.0);
    EXPECT_EQ(fresh.bd, 0.0);
    EXPECT_FALSE(fresh.dd);
}

TEST(Geometrie_State, CrossingListsStartEmptyAndApart)
{
    EXPECT_EQ(Geometrie::Tab_X_Inter.LastIndex(), -1);
    EXPECT_EQ(Geometrie::Tab_Y_Inter.LastIndex(), -1);
    EXPECT_FALSE(Geometrie::Tab_X_Inter.sharesStorageWith(Geometrie::Tab_Y_Inter));
}
