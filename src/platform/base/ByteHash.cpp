/*
 * Mixes a byte range into 64 bits, starting from a key that key() makes on its first call and
 * keeps for the run. HashBytes feeds SipState whole 8-byte words, then one closing word, and folds
 * the four state words together. The result depends on the run's seed, so it is no good for
 * storing.
 */
#include "platform/base/ByteHash.h"

#include <QHashFunctions>

#include <cstring>

namespace vk {

namespace {

constexpr uint64_t rotl(uint64_t x, int b)
{
    return (x << b) | (x >> (64 - b));
}

struct SipState {
    uint64_t v0, v1, v2, v3;

    void round()
    {
        v0 += v1;
        v1 = rotl(v1, 13);
        v1 ^= v0;
        v0 = rotl(v0, 32);
        v2 += v3;
        v3 = rotl(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = rotl(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = rotl(v1, 17);
        v1 ^= v2;
        v2 = rotl(v2, 32);
    }
    void absorb(uint64_t m)
    {
        v3 ^= m;
        round();
        v0 ^= m;
    }
};

struct Key {
    uint64_t k0, k1;
};

const Key& key()
{
    static const Key k = [] {
        const uint64_t seed = static_cast<uint64_t>(size_t(QHashSeed::globalSeed()));
        return Key { seed, rotl(seed, 29) ^ 0x9e3779b97f4a7c15ULL };
    }();
    return k;
}

} // namespace

uint64_t HashBytes(const void* data, size_t size)
{
    const Key& k = key();
    SipState s { k.k0 ^ 0x736f6d6570736575ULL, k.k1 ^ 0x646f72616e646f6dULL, k.k0 ^ 0x6c7967656e657261ULL,
        k.k1 ^ 0x7465646279746573ULL };
    const auto* bytes = static_cast<const unsigned char*>(data);
    size_t left = size;
    for (; left >= 8; left -= 8, bytes += 8) {
        uint64_t m;
        // Copied rather than read through a cast, so data may start at any address.
        std::memcpy(&m, bytes, 8);
        s.absorb(m);
    }
    // The low byte of the length goes on top, the 0 to 7 bytes left below it: for 10 bytes, bytes
    // 8 and 9 fill bits 0 to 15 under 10 << 56. Without the length, a tail of zero bytes would
    // hash like no tail.
    uint64_t last = static_cast<uint64_t>(size) << 56;
    for (size_t i = 0; i < left; ++i)
        last |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    s.absorb(last);
    s.v2 ^= 0xff;
    s.round();
    s.round();
    s.round();
    return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

} // namespace vk
