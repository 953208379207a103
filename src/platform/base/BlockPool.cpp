// The slabs of the block pool. The small ones come from the general heap, touched page by page as
// blocks are carved from them. The last size, which a drawing of many objects takes again and
// again, is mapped on its own with all its pages made in one call: the pool fills a slab whole
// before it takes another, and a page that the system makes on its first touch costs a trap into
// the system for every 4 KB (a third of the system time of reading a large DXF file). At most one
// slab's worth of pages is made ahead of its use. Slabs stay with the pool to the end of the process.
//
// A slab of the last size is one huge page of the processor where the system has them to give: it
// lies on a boundary of its size and is marked for huge pages before its memory is made, so that
// the system makes it in one piece instead of 512 pages of 4 KB, and the processor finds any
// block in it through one entry of its address cache. Where the system gives no huge page, the
// same call makes its small pages; where it knows no such call, the slab is mapped as before.

#include "platform/base/BlockPool.h"

#include <sys/mman.h>

#ifdef VK_POOL_ASAN
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdint>
#include <new>

namespace vk {

namespace {

constexpr size_t hugePageBytes = size_t(2) * 1024 * 1024;

// `bytes` (a whole number of huge pages) mapped on a boundary of a huge page and made, or null.
void* mapOnHugePages(size_t bytes)
{
#if defined(MADV_HUGEPAGE) && defined(MADV_POPULATE_WRITE)
    // Mapped one huge page longer, so that a boundary lies within the first; the ends are given
    // back.
    void* const room
        = mmap(nullptr, bytes + hugePageBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (room == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<uintptr_t>(room);
    const uintptr_t aligned = (start + hugePageBytes - 1) & ~(hugePageBytes - 1);
    const size_t before = aligned - start;
    if (before > 0)
        munmap(room, before);
    munmap(reinterpret_cast<void*>(aligned + bytes), hugePageBytes - before);
    void* const slab = reinterpret_cast<void*>(aligned);
    // Where the system has no huge page to give, the pages are small: the one call still makes them.
    madvise(slab, bytes, MADV_HUGEPAGE);
    if (madvise(slab, bytes, MADV_POPULATE_WRITE) == 0)
        return slab;
    munmap(slab, bytes);
#else
    (void)bytes;
#endif
    return nullptr;
}

} // namespace

void* BlockPool::newSlab(size_t bytes)
{
    if (bytes < lastSlabBytes)
        return ::operator new(bytes);
    static_assert(lastSlabBytes % hugePageBytes == 0);
    void* slab = mapOnHugePages(bytes);
    if (slab == nullptr) {
        slab
            = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (slab == MAP_FAILED)
            throw std::bad_alloc();
    }
#ifdef VK_POOL_ASAN
    // The leak checker looks for pointers in the heap it knows: the objects in a mapped slab hold
    // the only pointers to their texts and arrays.
    __lsan_register_root_region(slab, bytes);
#endif
    return slab;
}

} // namespace vk
