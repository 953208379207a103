// The slabs of the block pool. The small ones come from the general heap, touched page by page as
// blocks are carved from them. The last size, which a drawing of many objects takes again and
// again, is mapped on its own with all its pages made in one call: the pool fills a slab whole
// before it takes another, and a page that the system makes on its first touch costs a trap into
// the system for every 4 KB (a third of the system time of reading a large DXF file). At most one
// slab's worth of pages is made ahead of its use. Slabs stay with the pool to the end of the process.
//
// The slab is made of small pages, not marked for huge ones. Where the system is a guest that hands
// its free memory back to its host, a huge page is carved from that handed-back memory and costs
// several times its small pages to make: a 120,000-entity DXF read spent 100-170 ms of system
// time on its 53 MB of slabs as huge pages, and 20-30 ms as small ones.

#include "platform/base/BlockPool.h"

#include <sys/mman.h>

#ifdef VK_POOL_ASAN
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdint>
#include <new>

namespace vk {

void* BlockPool::newSlab(size_t bytes)
{
    if (bytes < lastSlabBytes)
        return ::operator new(bytes);
    void* const slab
        = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (slab == MAP_FAILED)
        throw std::bad_alloc();
#ifdef VK_POOL_ASAN
    // The leak checker looks for pointers in the heap it knows: the objects in a mapped slab hold
    // the only pointers to their texts and arrays.
    __lsan_register_root_region(slab, bytes);
#endif
    return slab;
}

} // namespace vk
