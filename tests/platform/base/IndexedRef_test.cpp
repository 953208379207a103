#include "platform/base/IndexedRef.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

struct Head {
    virtual ~Head() = default;
    int size = 2;
};
struct Open : Head {
    bool filled = false;
};

} // namespace

TEST(IndexedRef, NilIsFourBytesAndThrowsNilObjectException)
{
    static_assert(sizeof(vk::IndexedRef<Head>) == 4);
    vk::IndexedRef<Head> nil;
    EXPECT_FALSE(nil);
    EXPECT_TRUE(nil == nullptr);
    EXPECT_EQ(nil.get(), nullptr);
    EXPECT_EQ(nil.use_count(), 0);
    EXPECT_FALSE(nil.shared());
    EXPECT_THROW((void)nil->size, vk::NilObjectException);
    const vk::Ref<Head> asRef = nil;
    EXPECT_FALSE(asRef);
    const vk::SlimRef<Head> asSlim = nil;
    EXPECT_FALSE(asSlim);
    vk::IndexedRef<Head> fromNil = vk::Ref<Head>();
    EXPECT_FALSE(fromNil);
}

// Copies share the object and its one entry; the object goes with the last holder, whichever it
// is, and the entry serves the next object.
TEST(IndexedRef, CopiesShareTheObjectAndItsEntry)
{
    const vk::Ref<Open> open = vk::Ref<Open>::make();
    vk::IndexedRef<Head> held = open;
    std::vector<vk::IndexedRef<Head>> copies(5, held);
    EXPECT_EQ(open.shared().use_count(), 2);
    EXPECT_EQ(held.use_count(), 7); // open, held and the five copies
    copies[3]->size = 7;
    EXPECT_EQ(open->size, 7);
    EXPECT_TRUE(copies[0] == held && held == open && copies[1] == vk::SlimRef<Head>(open));
    const std::shared_ptr<Head> kept = copies[4];
    held.reset();
    copies.resize(1);
    EXPECT_TRUE(copies[0] == kept);
    vk::IndexedRef<Head> other = std::make_shared<Head>();
    std::swap(other, copies[0]);
    EXPECT_TRUE(other == open);
    EXPECT_EQ(copies[0]->size, 2);
    other.reset();
    EXPECT_EQ(open.shared().use_count(), 2); // open and kept

    std::vector<vk::IndexedRef<Head>> many;
    for (int i = 0; i < 3000; ++i) // beyond one chunk of the table
        many.push_back(std::make_shared<Head>());
    many[2999]->size = 9;
    EXPECT_EQ(many[2999]->size, 9);
    EXPECT_EQ(many[0]->size, 2);
}

// References copied and let go on several threads at once, of an entry they share and of entries
// of their own made and freed meanwhile: every count comes out exact, so the shared object stays
// with its entry and goes with its last holder.
TEST(IndexedRef, CopiesOnSeveralThreadsAtOnceCountExactly)
{
    const auto object = std::make_shared<Head>();
    const vk::IndexedRef<Head> held = object;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&held] {
            for (int i = 0; i < 200000; ++i) {
                const vk::IndexedRef<Head> copy = held;
                if (i % 64 == 0) {
                    vk::IndexedRef<Head> own = std::make_shared<Head>();
                    const vk::IndexedRef<Head> second = own;
                    own.reset();
                    if (second->size != 2)
                        return;
                }
                if (copy.get() != held.get())
                    return;
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(held.get(), object.get());
    EXPECT_EQ(held.use_count(), 2); // object and held
    EXPECT_EQ(object.use_count(), 2); // object and the entry
}
