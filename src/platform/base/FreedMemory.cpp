#include "platform/base/FreedMemory.h"

#include "platform/base/BlockPool.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vk {

bool ReturnFreedMemory(size_t atLeast)
{
#if defined(__GLIBC__)
    if (mallinfo2().fordblks < atLeast)
        return false;
    // No pad kept at the heap's end either: later work asks for what it needs.
    malloc_trim(0);
    return true;
#else
    (void)atLeast;
    return false;
#endif
}

void ReturnMemoryOfAGoneDrawing()
{
    BlockPool::ReturnEmptySlabs();
    ReturnFreedMemory(0);
}

} // namespace vk
