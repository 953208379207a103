// The block pool's slabs: they grow to their last size and stay there, a slab of the last size has
// its memory made before its first block is written, and the blocks carved from them, small slabs
// and large, lie apart from one another.

#include "platform/base/BlockPool.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

TEST(BlockPool, SlabsGrowToTheirLastSizeAndEveryBlockKeepsItsBytes)
{
    constexpr size_t bytes = 1000;
    constexpr size_t lastSlab = size_t(2) * 1024 * 1024;
    // The pool is the thread's, and earlier tests may have grown it: blocks are taken until two
    // slabs of the last size have come, which at most a few dozen megabytes of blocks bring.
    std::vector<char*> blocks;
    std::vector<int64_t> slabSizes;
    vk::BlockPool::Usage before = vk::BlockPool::usage();
    int lastSized = 0;
    while (lastSized < 2 && blocks.size() < 100000) {
        auto* block = static_cast<char*>(vk::BlockPool::allocate(bytes));
        const vk::BlockPool::Usage now = vk::BlockPool::usage();
        if (now.slabs > before.slabs) {
            ASSERT_EQ(now.slabs, before.slabs + 1);
            slabSizes.push_back(now.slabBytes - before.slabBytes);
            if (slabSizes.back() == int64_t(lastSlab)) {
                ++lastSized;
                // The block that took the slab is its first: every page of the slab is in memory
                // before anything is written there.
                const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
                std::vector<unsigned char> resident(lastSlab / page);
                ASSERT_EQ(mincore(block, lastSlab, resident.data()), 0);
                size_t absent = 0;
                for (unsigned char flags : resident)
                    absent += (flags & 1) == 0;
                EXPECT_EQ(absent, 0u);
            }
        }
        before = now;
        // Each block is filled with its own number: a block that overlaps another is found below.
        std::memset(block, static_cast<int>(blocks.size() % 251), bytes);
        blocks.push_back(block);
    }
    ASSERT_EQ(lastSized, 2);
    for (size_t i = 1; i < slabSizes.size(); ++i) {
        EXPECT_GE(slabSizes[i], slabSizes[i - 1]);
        EXPECT_LE(slabSizes[i], int64_t(lastSlab));
    }
    for (size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(reinterpret_cast<uintptr_t>(blocks[i]) % vk::BlockPool::alignment, 0u);
        const char expected = static_cast<char>(i % 251);
        for (size_t k = 0; k < bytes; k += 97)
            ASSERT_EQ(blocks[i][k], expected) << "block " << i;
    }
    for (char* block : blocks)
        vk::BlockPool::deallocate(block, bytes);
    EXPECT_EQ(vk::BlockPool::usage().blocks, before.blocks - int64_t(blocks.size()));
}

} // namespace
