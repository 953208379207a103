#pragma once

// Memory that a piece of work freed, handed back to the system.
//
// The general heap keeps the pages of freed blocks for later blocks. What a large piece of work
// frees in the middle of the heap, among blocks that stay (the lists and pictures of a first
// rebuild, grown by doubling or drawn piece by piece), stays resident, counted in the program's
// memory, until blocks of those sizes happen to take it again; the heap on its own gives back
// only what lies at its very end. Beside a drawing of 120,000 objects that is 7 MB, beside one
// of 600,000 about 20 MB.

#include <cstddef>
#include <functional>

namespace vk {

// Gives the whole free pages of the general heap back to the system when it keeps at least
// `atLeast` bytes free; the blocks in use stay where they are. The count is quick; the return
// walks the heap's free blocks, a millisecond or a few for hundreds of megabytes, so it is for the
// end of a piece of work, not for a loop. Answers whether the heap kept that much.
bool ReturnFreedMemory(size_t atLeast);

// The free memory of the heap at the end of a large piece of work from which it is worth giving
// back: below it (a small drawing's work) the pages stay for the next piece.
inline constexpr size_t kFreedMemoryWorthReturning = size_t(4) << 20;

// After a drawing has gone: the block pool's slabs that hold no block in use any more, and the
// free pages of the general heap, go back to the system. Opening and closing drawings then leaves
// the program's memory where it was, not at its largest drawing's.
void ReturnMemoryOfAGoneDrawing();

// The same, once the program has been left alone a while: a second and a half with no input, no
// drawing read, no long work running the event queue and no command waiting halfway for the
// user. The walk over the free blocks, and the pages that the next drawing would make again, are then paid by
// nobody: a drawing opened right after the close takes the blocks of the one that went instead,
// and the return comes after it. `forget` runs first (what the program's caches keep of the
// drawing). Asked again while a return waits, the wait starts again.
void ReturnMemoryOfAGoneDrawingWhenIdle(std::function<void()> forget);

// The free pages of the general heap, once the program has been left alone as above: for the end
// of a large piece of work that the user may well repeat at once (an export), which then pays
// neither the walk nor the pages made again. A return of a gone drawing that waits stays as it
// was asked, its wait counted again.
void ReturnFreedMemoryWhenIdle();

// A piece of work begins or ends that a waiting return must not fall into (a drawing read from
// its file): the second and a half is counted again.
void PostponeMemoryReturn();

// Whether a return waits for the program to be left alone.
bool MemoryReturnWaits();

// The program ends: a return still waiting is made now, and nothing of the wait is left.
void EndMemoryReturnWait();

} // namespace vk
