#pragma once

// The memory the system can still give the program, as Linux tells it, for a reader that must not
// take more than there is: past it the system's out-of-memory killer ends the program, with every
// drawing open in it.

#include <cstdint>

namespace vk {

// The bytes the system can still give this process: the least of
// - the memory available (MemAvailable of /proc/meminfo: the free memory and the caches the system
//   can take back without swapping);
// - what the process's own limits on its address space and on its data (RLIMIT_AS, RLIMIT_DATA)
//   leave above what it holds of them already (VmSize, VmData of /proc/self/status);
// - what the memory limit of each control group the process is in leaves above what the group
//   uses (memory.max and memory.current of cgroup v2, from the process's group up to the root).
// -1 when none of them can be read.
int64_t MemoryTheSystemCanGive();

// Whether a reading that holds `perByte` bytes of memory for each of the `bytes` of a file can
// have them of what the system can still give; true where the system tells nothing.
bool ReadingFits(int64_t bytes, int64_t perByte);

} // namespace vk
