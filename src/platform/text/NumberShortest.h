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
#include <cstring>

namespace vk::detail {

// Writes the text of the value at `out`, whose 32 characters it may all use, and returns the end
// of the text; nullptr, writing nothing, for a value off this road. Zero of either sign is "0".
char* ShortestChars(char* out, double value);

// The two digits of each number from 00 to 99.
inline constexpr char DigitPairs[]
    = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";

// Writes the decimal digits of the value (below 10^5) at `out` and returns their end.
inline char* WholeChars(char* out, uint32_t value)
{
    if (value < 10) {
        *out = static_cast<char>('0' + value);
        return out + 1;
    }
    if (value < 100) {
        std::memcpy(out, DigitPairs + 2 * value, 2);
        return out + 2;
    }
    if (value < 1000) {
        *out = static_cast<char>('0' + value / 100);
        std::memcpy(out + 1, DigitPairs + 2 * (value % 100), 2);
        return out + 3;
    }
    if (value >= 10000) {
        *out++ = static_cast<char>('0' + value / 10000);
        value %= 10000;
    }
    std::memcpy(out, DigitPairs + 2 * (value / 100), 2);
    std::memcpy(out + 2, DigitPairs + 2 * (value % 100), 2);
    return out + 4;
}

} // namespace vk::detail
