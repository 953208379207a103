#pragma once

// Small blocks recycled through free lists of their own, for what a drawing holds by the hundred
// thousand (its objects and their small arrays).
//
// The general heap frees a block by merging it with its free neighbours, which, for blocks
// scattered through a heap that a long session has fragmented, means a cache miss or two for
// every block freed; freeing a drawing of 100,000 objects then costs more than making it. Here a
// freed block goes on the free list of its size, to be handed out again for the next block of
// that size, and new blocks are carved one after another from large slabs, so that the objects
// made together lie together. The memory stays with the pool for later blocks: it is not given
// back to the general heap, but the slabs that hold no block in use any more can go back to the
// system, and the pages of the others that hold free blocks alone (ReturnEmptySlabs).
//
// Every thread has a pool of its own (the program makes and frees objects on its GUI thread);
// a block may be freed on another thread than the one that made it, and then serves that
// thread's pool. Under AddressSanitizer a block in a free list is poisoned, so that a use after
// free is still reported.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define VK_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VK_POOL_ASAN 1
#endif
#endif
#ifdef VK_POOL_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace vk {

class BlockPool {
public:
    // Blocks of up to this size come from the pool; larger ones from the general heap.
    static constexpr size_t largestBlock = 1024;
    // Every block is a whole number of this many bytes, and aligned to it: what a drawing holds
    // by the hundred thousand (pointers, counts, coordinates) needs no more, and a finer grain
    // wastes less at the end of each block.
    static constexpr size_t alignment = 8;

    static void* allocate(size_t bytes)
    {
        if (bytes > largestBlock)
            return ::operator new(bytes);
        BlockPool& pool = local();
        ++pool.mUsage.blocks;
        pool.mUsage.bytes += (classOf(bytes) + 1) * granule;
        return pool.take(classOf(bytes));
    }

    static void deallocate(void* block, size_t bytes) noexcept
    {
        if (!block)
            return;
        if (bytes > largestBlock) {
            ::operator delete(block);
            return;
        }
        BlockPool& pool = local();
        pool.give(block, classOf(bytes));
        --pool.mUsage.blocks;
        pool.mUsage.bytes -= (classOf(bytes) + 1) * granule;
    }

    // What the calling thread's pool has handed out and not had back, and the slabs it took.
    struct Usage {
        int64_t blocks = 0;
        int64_t bytes = 0;
        int64_t slabs = 0;
        int64_t slabBytes = 0;
        // Of the slabs, those taken from the general heap (the others are mapped on their own).
        int64_t heapSlabs = 0;
        int64_t heapSlabBytes = 0;
    };
    static Usage usage() { return local().mUsage; }

    // Gives back the calling thread's slabs whose every block is free (after a drawing has gone,
    // the slabs its objects were carved from): their blocks leave the free lists, a mapped slab's
    // pages are unmapped and a small one goes back to the general heap. In the slabs that stay (a
    // few blocks still in use keep one), the pages that hold free blocks alone go back to the
    // system too: those blocks leave the free lists for good, and the slab counts them as free. A
    // walk of every free block, for the end of a piece of work such as a closed drawing, not for a
    // loop. Answers the bytes of the slabs given back.
    static int64_t ReturnEmptySlabs() { return local().returnEmptySlabs(); }

private:
    static constexpr size_t granule = alignment;
    static constexpr size_t cacheLine = 64;
    static constexpr size_t classes = largestBlock / granule;
    // The slabs grow from the first to the last size, each twice the one before: a program that
    // holds few objects keeps a small pool, and one that makes objects by the hundred thousand
    // takes its memory in large slabs whose pages are made in one call (BlockPool.cpp).
    static constexpr size_t firstSlabBytes = size_t(64) * 1024;
    static constexpr size_t lastSlabBytes = size_t(2) * 1024 * 1024;

    // A slab of `bytes`; one of the last size has its pages made already.
    void* newSlab(size_t bytes);
    int64_t returnEmptySlabs();

    struct FreeBlock {
        FreeBlock* next;
    };

    static size_t classOf(size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / granule; }

    // The pool of the calling thread, made on first use and kept to the end of the process:
    // blocks may still come back while static objects are destroyed. Every block made or freed
    // reads it: it is reached as the program's own thread variables are, without the lookup a
    // shared library otherwise makes on each use, and with no guard of a dynamic initialisation.
    static BlockPool& local()
    {
        if (!localPool) [[unlikely]]
            localPool = new BlockPool;
        return *localPool;
    }
    static inline constinit thread_local BlockPool* localPool __attribute__((tls_model("initial-exec")))
    = nullptr;

    void* take(size_t sizeClass)
    {
        const size_t size = (sizeClass + 1) * granule;
        if (FreeBlock* block = mFree[sizeClass]) {
#ifdef VK_POOL_ASAN
            ASAN_UNPOISON_MEMORY_REGION(block, size);
#endif
            mFree[sizeClass] = block->next;
            // The blocks of a freed drawing lie apart: the next one of the list is asked of the
            // memory now, every line of it, which the next block of the class, filled soon after,
            // then finds at hand (a read of a line still on its way waits for it).
            if (const char* const next = reinterpret_cast<const char*>(block->next)) {
                for (size_t at = 0; at < size; at += cacheLine)
                    __builtin_prefetch(next + at, 1);
                __builtin_prefetch(next + size - 1, 1);
            }
            return block;
        }
        if (mSlabLeft < size) {
            // What is left of the slab serves the smaller classes it fits.
            while (mSlabLeft >= granule) {
                const size_t piece = std::min(mSlabLeft, largestBlock) / granule * granule;
                give(mSlab, piece / granule - 1);
                mSlab += piece;
                mSlabLeft -= piece;
            }
            const size_t bytes = mNextSlabBytes;
            mSlab = static_cast<char*>(newSlab(bytes));
            mSlabLeft = bytes;
            mNextSlabBytes = std::min(bytes * 2, lastSlabBytes);
            ++mUsage.slabs;
            mUsage.slabBytes += static_cast<int64_t>(bytes);
            if (bytes < lastSlabBytes) {
                ++mUsage.heapSlabs;
                mUsage.heapSlabBytes += static_cast<int64_t>(bytes);
            }
        }
        void* block = mSlab;
        mSlab += size;
        mSlabLeft -= size;
        return block;
    }

    void give(void* block, size_t sizeClass) noexcept
    {
        auto* free = static_cast<FreeBlock*>(block);
        free->next = mFree[sizeClass];
        mFree[sizeClass] = free;
#ifdef VK_POOL_ASAN
        ASAN_POISON_MEMORY_REGION(block, (sizeClass + 1) * granule);
#endif
    }

    FreeBlock* mFree[classes] = {};
    // Every slab, by address: its size (the last size for a mapped one), and the bytes of its
    // blocks taken out of the free lists with their pages given back.
    struct Slab {
        char* start;
        size_t bytes;
        size_t released;
    };
    std::vector<Slab> mSlabs;
    char* mSlab = nullptr;
    size_t mSlabLeft = 0;
    size_t mNextSlabBytes = firstSlabBytes;
    Usage mUsage;
};

// A standard allocator over the pool, for std::allocate_shared.
template <class T> struct PoolAllocator {
    static_assert(alignof(T) <= BlockPool::alignment);
    using value_type = T;
    PoolAllocator() = default;
    template <class U> PoolAllocator(const PoolAllocator<U>&) noexcept { }
    T* allocate(size_t count) { return static_cast<T*>(BlockPool::allocate(count * sizeof(T))); }
    void deallocate(T* block, size_t count) noexcept { BlockPool::deallocate(block, count * sizeof(T)); }
    template <class U> bool operator==(const PoolAllocator<U>&) const noexcept { return true; }
};

} // namespace vk
