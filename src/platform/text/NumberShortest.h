#pragma once

// The shortest text of a double, as std::to_chars writes it with no format (the digits that read
// back to the same double, the fixed or the scientific form, whichever is shorter), made faster
// than the library makes it for the numbers a drawing's files hold: coordinates, angles, lengths.
//
// The digits come from the Schubfach algorithm (R. Giulietti): the double's rounding interval is
// scaled by a power of ten rounded to odd, and the shortest decimal inside it, the closest to the
// double, is chosen (ties to even). Only the doubles from 2^-40 up to below 2^53 in magnitude
// take this road, whose powers of ten (10^0 .. 10^28) are exact in 128 bits, with zero and the
// whole numbers below 10^5 in magnitude, written at once; every other value (subnormal, huge,
// infinite, not a number) is left to the caller.

#include <cstddef>
#include <cstdint>

namespace vk::detail {

// Writes the text of the value at `out`, whose 32 characters it may all use, and returns the end
// of the text; nullptr, writing nothing, for a value off this road. Zero of either sign is "0".
char* ShortestChars(char* out, double value);

// Writes the decimal digits of the value (below 10^5) at `out` and returns their end.
char* WholeChars(char* out, uint32_t value);

} // namespace vk::detail
