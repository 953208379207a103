#pragma once

// The processor's wide vector registers, let go of between long runs of arithmetic.
//
// Qt 6.4 leaves the upper halves of the 256-bit vector registers in use after some of its own
// work (hashing a text of some length, making a window), and nothing in the process clears them
// again. While they are in use, every passage between the C library's vector code (sin and cos,
// memchr, memcpy) and code built for the base instruction set makes the processor save or merge
// that state: loops of such calls, like walking an arc or reading a file's numbers, run several
// times slower. Letting go of them changes no value (no value is kept in a vector register
// across a call) and costs a cycle; on a processor without those registers it does nothing.

namespace vk {

void ReleaseWideVectorState();

} // namespace vk
