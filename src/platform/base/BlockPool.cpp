// The slabs of the block pool. The small ones come from the general heap, touched page by page as
// blocks are carved from them. The last size, which a drawing of many objects takes again and
// again, is mapped on its own with all its pages made in one call: the pool fills a slab whole
// before it takes another, and a page that the system makes on its first touch costs a trap into
// the system for every 4 KB (a third of the system time of reading a large DXF file). At most one
// slab's worth of pages is made ahead of its use. A slab goes back once none of its blocks is in
// use and the pool is asked to return its empty slabs (when a drawing has gone): a mapped one to
// the system, a small one to the general heap. Then, in a slab that a few blocks in use keep (a
// cache of the drawing that went, a block of the one still open), the pages that free blocks
// cover whole go back to the system too, and their blocks leave the free lists.
//
// The slab is made of small pages, not marked for huge ones. Where the system is a guest that hands
// its free memory back to its host, a huge page is carved from that handed-back memory and costs
// several times its small pages to make: a 120,000-entity DXF read spent 100-170 ms of system
// time on its 53 MB of slabs as huge pages, and 20-30 ms as small ones.

#include "platform/base/BlockPool.h"

#include <sys/mman.h>
#include <unistd.h>

#ifdef VK_POOL_ASAN
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

namespace vk {

namespace {

// The link of a free block, which a sanitized build keeps poisoned between uses.
template <class Block> Block* linkOf(Block* block, size_t size)
{
#ifdef VK_POOL_ASAN
    ASAN_UNPOISON_MEMORY_REGION(block, size);
    Block* const next = block->next;
    ASAN_POISON_MEMORY_REGION(block, size);
    return next;
#else
    (void)size;
    return block->next;
#endif
}

template <class Block> void setLinkOf(Block* block, Block* next, size_t size)
{
#ifdef VK_POOL_ASAN
    ASAN_UNPOISON_MEMORY_REGION(block, size);
    block->next = next;
    ASAN_POISON_MEMORY_REGION(block, size);
#else
    (void)size;
    block->next = next;
#endif
}

} // namespace

void* BlockPool::newSlab(size_t bytes)
{
    void* slab;
    if (bytes < lastSlabBytes) {
        slab = ::operator new(bytes);
    } else {
        slab = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (slab == MAP_FAILED)
            throw std::bad_alloc();
#ifdef VK_POOL_ASAN
        // The leak checker looks for pointers in the heap it knows: the objects in a mapped slab
        // hold the only pointers to their texts and arrays.
        __lsan_register_root_region(slab, bytes);
#endif
    }
    char* const start = static_cast<char*>(slab);
    const auto at = std::upper_bound(
        mSlabs.begin(), mSlabs.end(), start, [](const char* a, const Slab& s) { return a < s.start; });
    mSlabs.insert(at, Slab { start, bytes, 0 });
    return slab;
}

int64_t BlockPool::returnEmptySlabs()
{
    if (mSlabs.empty())
        return 0;
    // The slab holding a block.
    const auto slabOf = [this](const char* at) -> ptrdiff_t {
        const auto after = std::upper_bound(
            mSlabs.begin(), mSlabs.end(), at, [](const char* a, const Slab& s) { return a < s.start; });
        if (after == mSlabs.begin() || at >= (after - 1)->start + (after - 1)->bytes)
            return -1;
        return after - mSlabs.begin() - 1;
    };
    // The free bytes of each slab: its free blocks, those taken out with their pages, and for the
    // slab being carved what is left of it. A slab is empty when they make it whole.
    std::vector<size_t> freeBytes(mSlabs.size());
    for (size_t i = 0; i < mSlabs.size(); ++i)
        freeBytes[i] = mSlabs[i].released;
    // The free blocks, with their sizes.
    std::vector<std::pair<char*, size_t>> freeBlocks;
    for (size_t c = 0; c < classes; ++c) {
        const size_t size = (c + 1) * granule;
        for (FreeBlock* block = mFree[c]; block != nullptr; block = linkOf(block, size)) {
            if (const ptrdiff_t slab = slabOf(reinterpret_cast<const char*>(block)); slab >= 0) {
                freeBytes[size_t(slab)] += size;
                freeBlocks.emplace_back(reinterpret_cast<char*>(block), size);
            }
        }
    }
    const ptrdiff_t carved = mSlab != nullptr ? slabOf(mSlab - (mSlabLeft == 0 ? 1 : 0)) : -1;
    if (carved >= 0)
        freeBytes[size_t(carved)] += mSlabLeft;
    std::vector<char> empty(mSlabs.size(), 0);
    size_t emptied = 0;
    for (size_t i = 0; i < mSlabs.size(); ++i) {
        empty[i] = freeBytes[i] == mSlabs[i].bytes;
        emptied += size_t(empty[i]);
    }
    // The whole pages that runs of free blocks cover in the slabs that stay, by address.
    static const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    std::vector<std::pair<char*, char*>> pages;
    std::sort(freeBlocks.begin(), freeBlocks.end());
    for (size_t k = 0; k < freeBlocks.size();) {
        char* const start = freeBlocks[k].first;
        char* end = start + freeBlocks[k].second;
        // A run ends with its slab: two slabs may lie one after the other.
        const ptrdiff_t slab = slabOf(start);
        const char* const slabEnd = mSlabs[size_t(slab)].start + mSlabs[size_t(slab)].bytes;
        for (++k; k < freeBlocks.size() && freeBlocks[k].first == end && end < slabEnd; ++k)
            end += freeBlocks[k].second;
        const uintptr_t first = (reinterpret_cast<uintptr_t>(start) + page - 1) / page * page;
        const uintptr_t last = reinterpret_cast<uintptr_t>(end) / page * page;
        if (last > first && !empty[size_t(slab)])
            pages.emplace_back(reinterpret_cast<char*>(first), reinterpret_cast<char*>(last));
    }
    if (emptied == 0 && pages.empty())
        return 0;
    // Whether the block lies over some of those pages.
    const auto overPages = [&pages](const char* block, size_t size) {
        auto after = std::upper_bound(pages.begin(), pages.end(), block,
            [](const char* at, const std::pair<char*, char*>& range) { return at < range.first; });
        if (after != pages.end() && after->first < block + size)
            return true;
        return after != pages.begin() && block < (after - 1)->second;
    };
    // The free lists without the blocks of the empty slabs and those over the pages given back,
    // in their order.
    for (size_t c = 0; c < classes; ++c) {
        const size_t size = (c + 1) * granule;
        FreeBlock* kept = nullptr; // the last block kept
        for (FreeBlock* block = mFree[c]; block != nullptr;) {
            FreeBlock* const next = linkOf(block, size);
            const char* const at = reinterpret_cast<const char*>(block);
            const ptrdiff_t slab = slabOf(at);
            bool keep = slab < 0 || !empty[size_t(slab)];
            if (keep && slab >= 0 && overPages(at, size)) {
                keep = false;
                mSlabs[size_t(slab)].released += size;
            }
            if (keep) {
                if (kept == nullptr)
                    mFree[c] = block;
                else
                    setLinkOf(kept, block, size);
                kept = block;
            }
            block = next;
        }
        if (kept == nullptr)
            mFree[c] = nullptr;
        else
            setLinkOf(kept, static_cast<FreeBlock*>(nullptr), size);
    }
    // Their memory goes; the slab stays, and those pages are never written again before it goes
    // whole. The general heap leaves the pages of a block in use alone, so a small slab's may go
    // too.
    for (const auto& [first, last] : pages)
        madvise(first, static_cast<size_t>(last - first), MADV_DONTNEED);
    if (emptied == 0)
        return 0;
    if (carved >= 0 && empty[size_t(carved)]) {
        mSlab = nullptr;
        mSlabLeft = 0;
    }
    std::vector<Slab> stay;
    stay.reserve(mSlabs.size() - emptied);
    int64_t returned = 0;
    for (size_t i = 0; i < mSlabs.size(); ++i) {
        const Slab& slab = mSlabs[i];
        if (!empty[i]) {
            stay.push_back(slab);
            continue;
        }
        returned += static_cast<int64_t>(slab.bytes);
        --mUsage.slabs;
        mUsage.slabBytes -= static_cast<int64_t>(slab.bytes);
#ifdef VK_POOL_ASAN
        ASAN_UNPOISON_MEMORY_REGION(slab.start, slab.bytes);
#endif
        if (slab.bytes < lastSlabBytes) {
            --mUsage.heapSlabs;
            mUsage.heapSlabBytes -= static_cast<int64_t>(slab.bytes);
            ::operator delete(slab.start);
            continue;
        }
#ifdef VK_POOL_ASAN
        __lsan_unregister_root_region(slab.start, slab.bytes);
#endif
        munmap(slab.start, slab.bytes);
    }
    mSlabs = std::move(stay);
    return returned;
}

} // namespace vk
