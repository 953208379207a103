#include "platform/base/Ref.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace {

struct Shape {
    virtual ~Shape() = default;
    int points = 2;
};
struct Arc : Shape {
    double radius = 1;
};
struct Line : Shape { };

} // namespace

TEST(Ref, NilThrowsNilObjectException)
{
    vk::Ref<Shape> nil;
    EXPECT_FALSE(nil);
    EXPECT_TRUE(nil == nullptr);
    EXPECT_EQ(nil.get(), nullptr);
    EXPECT_THROW((void)nil->points, vk::NilObjectException);
    EXPECT_THROW((void)*nil, vk::NilObjectException);
}

TEST(Ref, MixesWithSharedPointers)
{
    vk::Ref<Arc> arc = vk::Ref<Arc>::make();
    arc->radius = 3;
    std::shared_ptr<Shape> asShape = arc; // implicit, up the hierarchy
    vk::Ref<Shape> back = asShape;
    EXPECT_TRUE(back == arc);
    EXPECT_TRUE(back == asShape);
    EXPECT_FALSE(back == vk::Ref<Shape>::make());
    EXPECT_EQ(asShape.use_count(), 3);

    std::unordered_set<vk::Ref<Shape>> set { back, arc };
    EXPECT_EQ(set.size(), 1u);
}

// A reference about to go hands its object on: the pointer taken from it is the only holder.
TEST(Ref, ATemporaryHandsItsObjectOn)
{
    vk::Ref<Arc> arc = vk::Ref<Arc>::make();
    Arc* const object = arc.get();
    const std::shared_ptr<Arc> taken = std::move(arc).shared();
    EXPECT_EQ(taken.get(), object);
    EXPECT_EQ(taken.use_count(), 1);
    EXPECT_FALSE(arc);

    vk::Ref<Arc> kept = taken;
    EXPECT_EQ(kept.shared().get(), object); // an lvalue only lends its pointer
    EXPECT_EQ(taken.use_count(), 2);
}

// An object made in the pool takes one block of it (object and count together) and gives it
// back, its destructor run, with its last holder; it mixes with other references as any other.
TEST(Ref, AnObjectMadeInThePoolGoesBackWithItsLastHolder)
{
    struct Counted : Arc {
        explicit Counted(int& alive)
            : alive(alive)
        {
            ++alive;
        }
        ~Counted() override { --alive; }
        int& alive;
    };
    int alive = 0;
    const int64_t before = vk::BlockPool::usage().blocks;
    {
        vk::Ref<Counted> made = vk::Ref<Counted>::makeInPool(alive);
        made->radius = 4;
        EXPECT_EQ(alive, 1);
        EXPECT_EQ(vk::BlockPool::usage().blocks, before + 1);
        const std::shared_ptr<Shape> shape = made;
        made.reset();
        EXPECT_EQ(alive, 1);
        ASSERT_TRUE(vk::isa<Arc>(vk::Ref<Shape>(shape)));
        EXPECT_EQ(vk::cast<Arc>(vk::Ref<Shape>(shape))->radius, 4);
    }
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(vk::BlockPool::usage().blocks, before);
}

TEST(Ref, CheckedCast)
{
    vk::Ref<Shape> shape = std::make_shared<Arc>();
    EXPECT_TRUE(vk::isa<Arc>(shape));
    EXPECT_TRUE(vk::isa<Shape>(shape));
    EXPECT_FALSE(vk::isa<Line>(shape));
    EXPECT_FALSE(vk::isa<Arc>(vk::Ref<Shape>()));

    vk::Ref<Arc> arc = vk::cast<Arc>(shape);
    EXPECT_EQ(arc->radius, 1);
    EXPECT_THROW(vk::cast<Line>(shape), vk::IllegalCastException);
    EXPECT_FALSE(vk::cast<Arc>(vk::Ref<Shape>())); // nil stays nil

    std::shared_ptr<Shape> plain = std::make_shared<Line>();
    EXPECT_TRUE(vk::cast<Line>(plain));
    EXPECT_THROW(vk::cast<Arc>(plain), vk::IllegalCastException);
}
