#pragma once

// The tick counter: sixtieths of a second since the program started. Monotonic,
// unaffected by changes of the system clock. Both read the clock installed (see Clock.h).

#include <cstdint>

namespace vk {

int64_t Ticks();

// Waits that long without handling events: the time passes on the clock installed.
void Sleep(int64_t milliseconds);

} // namespace vk
