#include "geometry/core/Geometrie_State.h"

#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

// The module state as the program starts. Other tests of this program change it, so each test
// first marks it and then puts it back with the initialiser that runs at start-up.

namespace {

std::vector<double*> Doubles()
{
    using namespace Geometrie;
    return { &X_Inter1, &Y_Inter1, &X_Inter2, &Y_Inter2, &X_Curseur, &Y_Curseur, &X_Depart, &Y_Depart,
        &X1_CoteAng, &Y1_CoteAng, &X2_CoteAng, &Y2_CoteAng, &X3_CoteAng, &Y3_CoteAng, &X4_CoteAng,
        &Y4_CoteAng, &X_Sommet_CoteAng, &Y_Sommet_CoteAng, &Angle1_CoteAng, &Angle2_CoteAng };
}

class Geometrie_State : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Marks that only the initialiser can clear.
        for (double* v : Doubles())
            *v = 7.0;
        Geometrie::Tab_Y_Inter = Geometrie::Tab_X_Inter;
        Geometrie::Tab_X_Inter.Append(1.0);
        Geometrie::TabEquaDroite = vk::Array<vk::Ref<EquationDroite>>(3);
        Geometrie::TabEquaDroite(0) = vk::Ref<EquationDroite>::make();

        Geometrie::Initialise_Etat();
    }
};

TEST_F(Geometrie_State, EdgeTableStartsWithOneEmptySlot)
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

TEST_F(Geometrie_State, CrossingListsStartEmptyAndApart)
{
    EXPECT_EQ(Geometrie::Tab_X_Inter.LastIndex(), -1);
    EXPECT_EQ(Geometrie::Tab_Y_Inter.LastIndex(), -1);
    EXPECT_FALSE(Geometrie::Tab_X_Inter.sharesStorageWith(Geometrie::Tab_Y_Inter));
}

TEST_F(Geometrie_State, PointsAndAnglesStartAtZero)
{
    for (const double* v : Doubles())
        EXPECT_EQ(*v, 0.0);
}

} // namespace
