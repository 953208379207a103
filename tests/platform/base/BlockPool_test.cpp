// The block pool's slabs: they grow to their last size and stay there, a slab of the last size has
// its memory made before its first block is written, and the blocks carved from them, small slabs
// and large, lie apart from one another; the mapped slabs whose blocks have all been freed go back
// to the system when asked, and only those, and the pages of free blocks alone in the others; the
// small slabs go back to the general heap in the same way.

#include "platform/base/BlockPool.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <thread>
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

// Whether the page holding the address is mapped in the process.
bool mapped(const void* at)
{
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    void* start = reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(at) / page * page);
    unsigned char resident = 0;
    return mincore(start, page, &resident) == 0;
}

// Blocks of two sizes enough for several slabs of the last size, all freed but two of
// the first size: the slabs those few pin stay, with their blocks and the free ones around them;
// the others go, and the pool carves new blocks from new slabs.
TEST(BlockPool, EmptySlabsGoBackToTheSystemAndTheRestKeepServing)
{
    constexpr size_t small = 40, large = 504;
    std::vector<char*> blocks;
    for (int i = 0; i < 40000; ++i) {
        const size_t bytes = i % 2 ? large : small;
        auto* block = static_cast<char*>(vk::BlockPool::allocate(bytes));
        std::memset(block, i % 251, bytes);
        blocks.push_back(block);
    }
    std::vector<char*> kept;
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (i % 20000 == 0)
            kept.push_back(blocks[i]);
        else
            vk::BlockPool::deallocate(blocks[i], i % 2 ? large : small);
    }
    const vk::BlockPool::Usage before = vk::BlockPool::usage();
    const int64_t returned = vk::BlockPool::ReturnEmptySlabs();
    const vk::BlockPool::Usage after = vk::BlockPool::usage();
    EXPECT_GE(returned, int64_t(2) * 2 * 1024 * 1024) << "the 10 MB of blocks span slabs that all went";
    EXPECT_EQ(after.slabBytes, before.slabBytes - returned);
    EXPECT_EQ(after.blocks, before.blocks);
    EXPECT_EQ(vk::BlockPool::ReturnEmptySlabs(), 0) << "nothing is left to return";
    size_t gone = 0;
    for (size_t i = 0; i < blocks.size(); i += 1000)
        gone += mapped(blocks[i]) ? 0 : 1;
    EXPECT_GT(gone, 0u) << "the pages of returned slabs are unmapped";
    for (size_t k = 0; k < kept.size(); ++k) {
        ASSERT_TRUE(mapped(kept[k]));
        for (size_t b = 0; b < small; ++b)
            ASSERT_EQ(kept[k][b], static_cast<char>((k * 20000) % 251)) << "kept block " << k;
    }
    // The free lists hold only blocks of the slabs that stayed: every block handed out now is
    // writable, and none lies over a kept one.
    std::vector<char*> fresh;
    for (int i = 0; i < 40000; ++i) {
        const size_t bytes = i % 2 ? large : small;
        auto* block = static_cast<char*>(vk::BlockPool::allocate(bytes));
        std::memset(block, 0x5a, bytes);
        fresh.push_back(block);
    }
    for (size_t k = 0; k < kept.size(); ++k)
        ASSERT_EQ(kept[k][0], static_cast<char>((k * 20000) % 251)) << "kept block " << k;
    for (size_t i = 0; i < fresh.size(); ++i)
        vk::BlockPool::deallocate(fresh[i], i % 2 ? large : small);
    for (char* block : kept)
        vk::BlockPool::deallocate(block, small);
}

// Blocks over several slabs of the last size, all freed but one in every 4,000 (about one a
// slab): the slabs stay for the few, but the pages that hold free blocks alone go back to the
// system, the kept blocks keep their bytes, and the pool goes on handing out blocks that hold what
// is written into them.
TEST(BlockPool, TheFreePagesOfASlabThatAFewBlocksKeepGoBackToo)
{
    vk::BlockPool::ReturnEmptySlabs();
    constexpr size_t bytes = 504;
    constexpr size_t spacing = 4000;
    std::vector<char*> blocks;
    for (int i = 0; i < 40000; ++i) {
        auto* block = static_cast<char*>(vk::BlockPool::allocate(bytes));
        std::memset(block, i % 251, bytes);
        blocks.push_back(block);
    }
    std::vector<char*> kept;
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (i % spacing == 0)
            kept.push_back(blocks[i]);
        else
            vk::BlockPool::deallocate(blocks[i], bytes);
    }
    vk::BlockPool::ReturnEmptySlabs();
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    // The freed blocks whose pages hold no kept block, one in a hundred: how many are still in
    // memory (a page of a slab that went is not).
    size_t asked = 0, resident = 0;
    for (size_t i = 1; i < blocks.size(); i += 100) {
        const uintptr_t at = reinterpret_cast<uintptr_t>(blocks[i]) / page;
        bool nearKept = false;
        for (const char* k : kept)
            nearKept = nearKept || reinterpret_cast<uintptr_t>(k) / page == at
                || (reinterpret_cast<uintptr_t>(k) + bytes - 1) / page == at;
        if (nearKept)
            continue;
        unsigned char flags = 0;
        ++asked;
        if (mincore(reinterpret_cast<void*>(at * page), page, &flags) == 0 && (flags & 1) != 0)
            ++resident;
    }
    ASSERT_GT(asked, 300u);
    // The pool's small slabs, a few megabytes at most, stay whole.
    EXPECT_LT(resident, asked / 4) << resident << " of " << asked << " pages of free blocks stay";
    for (size_t k = 0; k < kept.size(); ++k)
        for (size_t b = 0; b < bytes; b += 61)
            ASSERT_EQ(kept[k][b], static_cast<char>((k * spacing) % 251)) << "kept block " << k;
    std::vector<char*> fresh;
    for (int i = 0; i < 40000; ++i) {
        auto* block = static_cast<char*>(vk::BlockPool::allocate(bytes));
        std::memset(block, 0x5a, bytes);
        fresh.push_back(block);
    }
    for (char* block : fresh)
        for (size_t b = 0; b < bytes; b += 61)
            ASSERT_EQ(block[b], 0x5a);
    for (size_t k = 0; k < kept.size(); ++k)
        ASSERT_EQ(kept[k][0], static_cast<char>((k * spacing) % 251)) << "kept block " << k;
    for (char* block : fresh)
        vk::BlockPool::deallocate(block, bytes);
    for (char* block : kept)
        vk::BlockPool::deallocate(block, bytes);
    // With every block back, the slabs the few kept are empty again, the blocks taken out with
    // their pages counted as free, and they go.
    vk::BlockPool::ReturnEmptySlabs();
    size_t stillMapped = 0;
    for (const char* block : kept)
        stillMapped += mapped(block) ? 1 : 0;
    EXPECT_LE(stillMapped, kept.size() / 2) << stillMapped << " of " << kept.size();
}

// Whether the page holding the address is in memory.
bool resident(const void* at)
{
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    void* start = reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(at) / page * page);
    unsigned char flags = 0;
    return mincore(start, page, &flags) == 0 && (flags & 1) != 0;
}

// A thread's pool starts with the small slabs, carved from the general heap: with every block
// freed but one of the fourth slab, the three before it go back to the heap, the free pages of the
// fourth leave memory, and it goes too once that block is freed.
TEST(BlockPool, TheSmallSlabsGoBackToTheHeapOnceTheirBlocksAreFree)
{
    std::thread([] {
        constexpr size_t bytes = 1000;
        std::vector<char*> blocks;
        const auto take = [&] {
            auto* block = static_cast<char*>(vk::BlockPool::allocate(bytes));
            std::memset(block, 0x5a, bytes);
            blocks.push_back(block);
        };
        while (vk::BlockPool::usage().heapSlabs < 4)
            take();
        // The blocks from here on lie in the fourth slab, which has room for more than these.
        const size_t fourth = blocks.size() - 1;
        for (int i = 0; i < 200; ++i)
            take();
        const vk::BlockPool::Usage carved = vk::BlockPool::usage();
        ASSERT_EQ(carved.heapSlabs, 4);
        ASSERT_EQ(carved.slabBytes, carved.heapSlabBytes) << "no slab of the last size yet";
        char* const kept = blocks[fourth + 100];
        for (char* block : blocks)
            if (block != kept)
                vk::BlockPool::deallocate(block, bytes);
        const int64_t returned = vk::BlockPool::ReturnEmptySlabs();
        const vk::BlockPool::Usage after = vk::BlockPool::usage();
        EXPECT_EQ(after.heapSlabs, 1);
        EXPECT_GT(returned, 0);
        EXPECT_EQ(returned, carved.heapSlabBytes - after.heapSlabBytes);
        EXPECT_EQ(after.slabBytes, carved.slabBytes - returned);
        // The freed blocks of the fourth slab a page and more away from the kept one.
        size_t asked = 0, inMemory = 0;
        const auto page = static_cast<ptrdiff_t>(sysconf(_SC_PAGESIZE));
        for (size_t i = fourth; i < blocks.size(); ++i) {
            if (std::abs(blocks[i] - kept) < 2 * page)
                continue;
            ++asked;
            inMemory += resident(blocks[i]) ? 1 : 0;
        }
        ASSERT_GT(asked, 100u);
        EXPECT_LT(inMemory, asked / 4) << inMemory << " of " << asked << " free blocks stay in memory";
        for (size_t b = 0; b < bytes; b += 37)
            ASSERT_EQ(kept[b], 0x5a);
        vk::BlockPool::deallocate(kept, bytes);
        EXPECT_EQ(vk::BlockPool::ReturnEmptySlabs(), after.heapSlabBytes);
        EXPECT_EQ(vk::BlockPool::usage().heapSlabs, 0);
        EXPECT_EQ(vk::BlockPool::usage().slabBytes, 0);
        // The pool goes on carving blocks that hold what is written into them.
        auto* fresh = static_cast<char*>(vk::BlockPool::allocate(bytes));
        std::memset(fresh, 0x33, bytes);
        EXPECT_EQ(fresh[bytes - 1], 0x33);
        vk::BlockPool::deallocate(fresh, bytes);
    }).join();
}

} // namespace
