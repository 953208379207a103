#include "platform/base/SlimRef.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Shape {
    virtual ~Shape() = default;
    int points = 2;
};
struct Arc : Shape {
    double radius = 1;
};

} // namespace

TEST(SlimRef, NilIsOnePointerAndThrowsNilObjectException)
{
    static_assert(sizeof(vk::SlimRef<Shape>) == sizeof(void*));
    vk::SlimRef<Shape> nil;
    EXPECT_FALSE(nil);
    EXPECT_TRUE(nil == nullptr);
    EXPECT_EQ(nil.get(), nullptr);
    EXPECT_FALSE(nil.shared());
    EXPECT_THROW((void)nil->points, vk::NilObjectException);
    EXPECT_THROW((void)*nil, vk::NilObjectException);
    // A nil reference handed on stays nil, and so does a nil one taken in.
    const vk::Ref<Shape> asRef = nil;
    EXPECT_FALSE(asRef);
    vk::SlimRef<Shape> fromNil = vk::Ref<Shape>();
    EXPECT_FALSE(fromNil);
}

TEST(SlimRef, CopiesShareTheObjectAndOutliveTheHolder)
{
    const vk::Ref<Arc> arc = vk::Ref<Arc>::make();
    vk::SlimRef<Shape> held = arc;
    EXPECT_TRUE(held == arc);
    EXPECT_EQ(arc.shared().use_count(), 2);

    vk::SlimRef<Shape> copy = held;
    copy->points = 7;
    EXPECT_EQ(arc->points, 7); // the same object, not a copy of it
    EXPECT_TRUE(copy == held);

    std::shared_ptr<Shape> kept = held; // a holder taken out outlives the reference
    held.reset();
    copy = nullptr;
    EXPECT_FALSE(held);
    EXPECT_FALSE(copy);
    EXPECT_EQ(kept.get(), arc.get());
    EXPECT_EQ(arc.shared().use_count(), 2);

    vk::SlimRef<Shape> a = arc;
    vk::SlimRef<Shape> b;
    std::swap(a, b);
    EXPECT_FALSE(a);
    EXPECT_TRUE(b == kept);
}

// The copies share the first reference's block: only the first takes memory, and the block goes
// with the last of them, whichever that is.
TEST(SlimRef, CopiesShareOneBlock)
{
    const vk::Ref<Arc> arc = vk::Ref<Arc>::make();
    const int64_t blocksBefore = vk::BlockPool::usage().blocks;
    {
        vk::SlimRef<Shape> first = arc;
        std::vector<vk::SlimRef<Shape>> copies(10, first);
        EXPECT_EQ(vk::BlockPool::usage().blocks, blocksBefore + 1);
        first.reset();
        copies.resize(3);
        EXPECT_TRUE(copies.back() == arc);
        EXPECT_EQ(arc.shared().use_count(), 2);
        EXPECT_EQ(copies[0].use_count(), 4); // arc and the three copies
    }
    EXPECT_EQ(vk::BlockPool::usage().blocks, blocksBefore);
    EXPECT_EQ(arc.shared().use_count(), 1);
}
