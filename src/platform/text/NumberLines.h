#pragma once

// The number line of a file read at once, inline for the reader that takes such lines by the
// hundred thousand (a drawing's coordinates): ReadNumberLine is NumberLine (Numbers.h) without the
// call into the platform library, which with the registers it saves and restores took about a
// tenth of a coordinate's instructions. The usual coordinate is read here without a loop over its
// bytes; every other line goes to the out-of-line readings of Numbers.cpp. Its value is
// LeadingDecimal's, to the bit.

#include <QByteArrayView>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace vk {

namespace detail {

// The powers of ten that a double holds exactly (5^22 is below 2^53), as many as a number line
// has decimals.
inline constexpr double kPowersOfTen[] = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22 };

inline constexpr uint64_t kWholePowersOfTen[] = { 1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000 };

// The powers of five up to 5^19, each shifted to fill 64 bits, with the reciprocal that divides
// by it through multiplications (Möller and Granlund, "Improved division by invariant integers":
// floor((2^128 - 1) / divisor) - 2^64) and the bits it was shifted by.
struct NormalisedFive {
    uint64_t divisor = 0;
    uint64_t inverse = 0;
    int shift = 0;
};
inline constexpr std::array<NormalisedFive, 20> kPowersOfFive = [] {
    std::array<NormalisedFive, 20> table {};
    uint64_t power = 1;
    for (NormalisedFive& entry : table) {
        entry.shift = std::countl_zero(power);
        entry.divisor = power << entry.shift;
        const unsigned __int128 all = ~static_cast<unsigned __int128>(0);
        entry.inverse = static_cast<uint64_t>(all / entry.divisor - (static_cast<unsigned __int128>(1) << 64));
        power *= 5;
    }
    return table;
}();

// The whole number `digits` (not 0) divided by 10^decimals (at most 19), rounded once, in whole
// numbers: 10^d is 5^d times 2^d, and the division by 5^d is exact. The digits shifted to
// fill 64 bits, times 2^62, divided by the shifted 5^d give a quotient of 62 or 63 bits and a
// remainder; the remainder's not being 0 is kept in the quotient's lowest bit, nine bits below
// the last one a double keeps, so that the one rounding of the conversion to a double is that of
// the exact quotient. The powers of two are then put back exactly.
inline double WholeQuotient(uint64_t digits, int decimals)
{
    const NormalisedFive& five = kPowersOfFive[static_cast<size_t>(decimals)];
    const int lead = std::countl_zero(digits);
    const uint64_t shifted = digits << lead;
    const uint64_t high = shifted >> 2; // below the divisor, whose top bit is set
    const uint64_t low = shifted << 62;
    const unsigned __int128 product = static_cast<unsigned __int128>(five.inverse) * high
        + ((static_cast<unsigned __int128>(high) << 64) | low);
    uint64_t quotient = static_cast<uint64_t>(product >> 64) + 1;
    uint64_t remainder = low - quotient * five.divisor;
    // A correction taken for many quotients and not for others: made without a branch.
    const uint64_t over = 0 - static_cast<uint64_t>(remainder > static_cast<uint64_t>(product));
    quotient += over;
    remainder += over & five.divisor;
    if (remainder >= five.divisor) {
        quotient += 1;
        remainder -= five.divisor;
    }
    quotient |= remainder != 0 ? 1 : 0;
    // digits * 2^(lead + 62 - shift) / 5^decimals, below 2^63; times 2^-k, k from -1 to 125.
    const int k = lead + 62 - five.shift + decimals;
    return static_cast<double>(static_cast<int64_t>(quotient))
        * std::bit_cast<double>(static_cast<uint64_t>(1023 - k) << 52);
}

// Whether the eight bytes (in memory order, the first in the low byte) are all digits.
inline bool AreEightDigits(uint64_t bytes)
{
    return ((bytes & 0xF0F0F0F0F0F0F0F0) | (((bytes + 0x0606060606060606) & 0xF0F0F0F0F0F0F0F0) >> 4))
        == 0x3333333333333333;
}

// The whole number that eight digits write, the first in the low byte: pairs, then fours, then
// the eight, each step a multiplication of all the lanes at once.
inline uint64_t EightDigitsValue(uint64_t bytes)
{
    bytes -= 0x3030303030303030;
    bytes = bytes * 10 + (bytes >> 8);
    return (((bytes & 0x000000FF000000FF) * (100 + (1000000ULL << 32)))
               + (((bytes >> 16) & 0x000000FF000000FF) * (1 + (10000ULL << 32))))
        >> 32;
}

// The eight bytes from `at`, the first in the low byte.
inline uint64_t EightBytes(const char* at)
{
    uint64_t bytes = 0;
    std::memcpy(&bytes, at, sizeof bytes);
    return bytes;
}

// The high bit of each of the eight bytes that is not a digit: a byte is a digit when, less
// '0', it is below 10, so that its high bit and that of its sum with 0x76 (taken without that
// bit, so that no byte carries into the next) are clear.
inline uint64_t NonDigitBits(uint64_t bytes)
{
    const uint64_t t = bytes ^ 0x3030303030303030;
    return (t | ((t & 0x7F7F7F7F7F7F7F7F) + 0x7676767676767676)) & 0x8080808080808080;
}

// A coordinate as a file's line holds it, the bytes from its first digit at `from` to their end
// (9 to 20 of them): one to seven digits, the decimal point and the decimals, 19 digits at
// most. It is read without a loop over its bytes: its first eight digits are the whole part
// from the first eight bytes and the decimals after it from the eight bytes after the first
// (the point left out); the digits after those are the next eight bytes and the end of the
// eight bytes that end the line. The whole number and the count of decimals are those of the
// digit-by-digit reading (Numbers.cpp); false for any other text (a first byte that is not
// a digit, too many digits before the point, any other byte), which that reading takes.
[[gnu::always_inline]] inline bool CoordinateDigits(QByteArrayView bytes, qsizetype from, uint64_t& digits, int& decimals)
{
    const char* const first = bytes.data() + from;
    const char* const end = bytes.data() + bytes.size();
    const int length = static_cast<int>(end - first);
    const uint64_t head = EightBytes(first);
    const int whole = std::countr_zero(NonDigitBits(head)) / 8;
    if (whole == 0 || whole == 8 || static_cast<char>(head >> (8 * whole)) != '.')
        return false;
    const uint64_t before = (uint64_t(1) << (8 * whole)) - 1;
    const uint64_t eight = (head & before) | (EightBytes(first + 1) & ~before);
    uint64_t others = NonDigitBits(eight);
    uint64_t value = EightDigitsValue(eight);
    int rest = length - 9; // the digits after the first eight
    if (rest > 8) {
        const uint64_t next = EightBytes(first + 9);
        others |= NonDigitBits(next);
        value = value * 100000000 + EightDigitsValue(next);
        rest -= 8;
    }
    if (rest > 0) {
        // The end of the eight bytes that end the line; the bytes before it count as the digit 0.
        const uint64_t kept = (uint64_t(1) << (8 * (8 - rest))) - 1;
        const uint64_t tail = (EightBytes(end - 8) & ~kept) | (0x3030303030303030 & kept);
        others |= NonDigitBits(tail);
        value = value * kWholePowersOfTen[rest] + EightDigitsValue(tail);
    }
    if (others != 0)
        return false;
    digits = value;
    decimals = length - whole - 1;
    return true;
}

// The lines ReadNumberLine leaves to a reading of their own: a count or an angle of whole degrees
// (one to eight digits after the sign, if any), and any other line.
bool ShortNumberLine(QByteArrayView line, qsizetype from, double& value);
bool OtherNumberLine(QByteArrayView line, double& value);

} // namespace detail

// NumberLine, inline (see above).
[[gnu::always_inline]] inline bool ReadNumberLine(QByteArrayView line, double& value)
{
    // A coordinate, or a count or an angle of a few digits, is read at once, without the steps
    // of a reading that stops where the number does; every other line goes to a reading of its
    // own, out of the usual coordinate's way.
    const qsizetype digit = !line.isEmpty() && line.front() == '-' ? 1 : 0;
    const qsizetype length = line.size() - digit;
    if (length <= 8)
        return detail::ShortNumberLine(line, digit, value);
    uint64_t digits = 0;
    int decimals = 0;
    if (std::endian::native != std::endian::little || length > 20
        || !detail::CoordinateDigits(line, digit, digits, decimals))
        return detail::OtherNumberLine(line, value);
    // At most 19 digits and 18 decimals: either road of the exact quotient, taken without a call
    // (half of a file's coordinates take each).
    if (digits <= (uint64_t(1) << 53))
        value = static_cast<double>(digits) / detail::kPowersOfTen[decimals];
    else
        value = detail::WholeQuotient(digits, decimals);
    if (digit > 0)
        value = -value;
    return true;
}

} // namespace vk
