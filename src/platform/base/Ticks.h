#pragma once

// The tick counter: sixtieths of a second since the program started. Monotonic,
// unaffected by changes of the system clock.

#include <cstdint>

namespace vk {

int64_t Ticks();

} // namespace vk
