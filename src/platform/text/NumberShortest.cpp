#include "platform/text/NumberShortest.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace vk::detail {

namespace {

using U128 = unsigned __int128;

constexpr int MaxPower = 28; // the table holds 10^0 .. 10^28

constexpr int floorLog2Pow10(int e)
{
    return (e * 1741647) >> 19;
}

constexpr int floorLog10Pow2(int e)
{
    return (e * 1262611) >> 22;
}

constexpr int floorLog10ThreeQuartersPow2(int e)
{
    return (e * 1262611 - 524031) >> 22;
}

// For each power of ten 10^j: 10^j * 2^(127 - floor(log2 10^j)) + 1, its top bit the 128th.
struct Powers {
    U128 g[MaxPower + 1] {};
    bool exact = true;
};

constexpr Powers makePowers()
{
    Powers t;
    U128 p = 1;
    for (int j = 0; j <= MaxPower; ++j, p *= 10) {
        const int top = floorLog2Pow10(j);
        int width = 0;
        for (U128 q = p; q != 0; q >>= 1)
            ++width;
        t.exact = t.exact && width - 1 == top;
        t.g[j] = (p << (127 - top)) + 1;
    }
    return t;
}

constexpr Powers powers = makePowers();
static_assert(powers.exact, "the powers of ten must be exact, their top bit the 128th");

// (g * cp) / 2^128, rounded to odd.
uint64_t roundToOdd(U128 g, uint64_t cp)
{
    const U128 low = static_cast<U128>(static_cast<uint64_t>(g)) * cp;
    const U128 y = static_cast<U128>(static_cast<uint64_t>(g >> 64)) * cp + static_cast<uint64_t>(low >> 64);
    return static_cast<uint64_t>(y >> 64) | (static_cast<uint64_t>(y) > 1 ? 1 : 0);
}

// The shortest decimal digits * 10^exponent that reads back as the positive value; false outside
// the range the table covers.
bool shortestDecimal(double value, uint64_t& digits, int& exponent)
{
    const auto bits = std::bit_cast<uint64_t>(value);
    const uint64_t fraction = bits & ((uint64_t(1) << 52) - 1);
    const int biased = static_cast<int>(bits >> 52) & 0x7FF;
    const uint64_t m2 = fraction | (uint64_t(1) << 52);
    const int e2 = biased - 1075;
    if (biased == 0 || biased == 0x7FF || e2 > 0 || e2 < -92)
        return false;
    if (-e2 < 53 && (m2 & ((uint64_t(1) << -e2) - 1)) == 0) {
        // A whole number.
        digits = m2 >> -e2;
        exponent = 0;
        return true;
    }
    const bool even = m2 % 2 == 0;
    const bool lowerCloser = fraction == 0 && biased > 1;
    const int k = lowerCloser ? floorLog10ThreeQuartersPow2(e2) : floorLog10Pow2(e2);
    if (-k < 0 || -k > MaxPower)
        return false;
    const int h = e2 + floorLog2Pow10(-k) + 1;
    const U128 g = powers.g[-k];
    const uint64_t vbl = roundToOdd(g, (4 * m2 - 2 + lowerCloser) << h);
    const uint64_t vb = roundToOdd(g, (4 * m2) << h);
    const uint64_t vbr = roundToOdd(g, (4 * m2 + 2) << h);
    const uint64_t lower = vbl + !even;
    const uint64_t upper = vbr - !even;
    const uint64_t s = vb / 4;
    if (s >= 10) {
        // One digit fewer, when exactly one of its two neighbours lies inside.
        const uint64_t sp = s / 10;
        const bool upInside = lower <= 40 * sp;
        const bool wpInside = 40 * sp + 40 <= upper;
        if (upInside != wpInside) {
            digits = sp + wpInside;
            exponent = k + 1;
            return true;
        }
    }
    const bool uInside = lower <= 4 * s;
    const bool wInside = 4 * s + 4 <= upper;
    if (uInside != wInside) {
        digits = s + wInside;
        exponent = k;
        return true;
    }
    const uint64_t middle = 4 * s + 2;
    digits = s + (vb > middle || (vb == middle && (s & 1) != 0));
    exponent = k;
    return true;
}

// The eight digits of x (below 10^8), each as its value in one byte, the first digit in the
// lowest byte, made in the lanes of one 64-bit word: x split into two halves of four digits (two
// 32-bit lanes), each half into two pairs (four 16-bit lanes), each pair into two digits (eight
// bytes). A lane's quotient by 100 is (lane * 5243) >> 19, exact below 43,699, and by 10 it is
// (lane * 103) >> 10, exact below 179; the products stay inside their lanes, and the bits that
// the shift brings down from the lane above are masked off.
uint64_t eightDigits(uint32_t x)
{
    const uint64_t halves = (x / 10000) | (static_cast<uint64_t>(x % 10000) << 32);
    const uint64_t hundreds = ((halves * 5243) >> 19) & 0x0000007F0000007Full;
    const uint64_t pairs = hundreds | ((halves - hundreds * 100) << 16);
    const uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000Full;
    return tens | ((pairs - tens * 10) << 8);
}

// Stores the characters of eightDigits' digits at `at`.
void storeEight(char* at, uint64_t digits)
{
    uint64_t characters = digits + 0x3030303030303030ull;
    if constexpr (std::endian::native == std::endian::big)
        characters = __builtin_bswap64(characters);
    std::memcpy(at, &characters, 8);
}

// Writes the 17 digits of x (at least 1, below 10^17), zeros before its first, at at[7] ..
// at[23], and returns the count of x's own digits: two halves of eight, and the first digit
// alone. The digits of a double on this road are below 10^17: a whole number is below 2^53, and
// the digits of any other are its value times 10^-k, k the largest with 10^k <= 2^e2 (or 3/4 of
// it), so below 10 * 2^53 (or 13.4 * 2^52 for a power of two) < 10^17, rounded up by at most
// one.
int writeDigits17(char* at, uint64_t x)
{
    const uint64_t top = x / 100000000;
    const uint64_t low = eightDigits(static_cast<uint32_t>(x - top * 100000000));
    const uint64_t first = top / 100000000;
    const uint64_t high = eightDigits(static_cast<uint32_t>(top - first * 100000000));
    storeEight(at + 16, low);
    storeEight(at + 8, high);
    at[7] = static_cast<char>('0' + first);
    // The zeros before the first digit are the lowest bytes that are 0.
    if (first != 0)
        return 17;
    if (high != 0)
        return 16 - std::countr_zero(high) / 8;
    return 8 - std::countr_zero(low) / 8;
}

} // namespace

char* ShortestChars(char* out, double value)
{
    // A whole number below 10^5 is written in full: its fixed form is never longer than its
    // scientific one (10000 and 1e+04 are five characters each). Zero, of either sign, is "0".
    const double magnitude = value < 0 ? -value : value;
    if (magnitude < 1e5) {
        const auto whole = static_cast<uint32_t>(magnitude);
        if (static_cast<double>(whole) == magnitude) {
            *out = '-';
            return WholeChars(out + (value < 0 ? 1 : 0), whole);
        }
    }
    uint64_t s = 0;
    int k = 0;
    if (!shortestDecimal(magnitude, s, k))
        return nullptr;
    while (s % 10 == 0) {
        s /= 10;
        ++k;
    }
    // s * 10^k, s of n digits: the fixed form when it is not longer than the scientific one.
    char digits[48];
    const int n = writeDigits17(digits, s);
    const int e = k + n - 1;
    const int scientific = (n == 1 ? 1 : n + 1) + 2 + (e >= 100 || e <= -100 ? 3 : 2);
    const int fixed = k >= 0 ? n + k : (e >= 0 ? n + 1 : 2 - k);
    const char* first = digits + 24 - n;
    char text[64];
    char* at = text;
    if (value < 0)
        *at++ = '-';
    if (fixed <= scientific) {
        if (k >= 0) {
            std::memcpy(at, first, 16);
            std::memcpy(at + 16, first + 16, 8);
            std::memset(at + n, '0', static_cast<size_t>(k));
            at += n + k;
        } else if (e >= 0) {
            const int whole = n + k;
            std::memcpy(at, first, 16);
            at[whole] = '.';
            std::memcpy(at + whole + 1, first + whole, 16);
            at += n + 1;
        } else {
            at[0] = '0';
            at[1] = '.';
            std::memset(at + 2, '0', static_cast<size_t>(-k - n));
            std::memcpy(at + 2 - k - n, first, 16);
            std::memcpy(at + 2 - k - n + 16, first + 16, 8);
            at += 2 - k;
        }
    } else {
        at[0] = first[0];
        at[1] = '.';
        std::memcpy(at + 2, first + 1, 16);
        at += n > 1 ? n + 1 : 1;
        *at++ = 'e';
        int x = e;
        *at++ = x < 0 ? '-' : '+';
        if (x < 0)
            x = -x;
        if (x >= 100) {
            *at++ = static_cast<char>('0' + x / 100);
            x %= 100;
        }
        *at++ = static_cast<char>('0' + x / 10);
        *at++ = static_cast<char>('0' + x % 10);
    }
    std::memcpy(out, text, 32);
    return out + (at - text);
}

} // namespace vk::detail
