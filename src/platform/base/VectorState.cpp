/*
 * Clears the upper register halves where the processor has AVX, tested once, and does nothing
 * elsewhere.
 */
#include "platform/base/VectorState.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace vk {

#if defined(__x86_64__) && defined(__GNUC__)

namespace {

// The attribute allows AVX in this function alone, so hasWideRegisters must be asked first.
__attribute__((target("avx"))) void zeroUpper()
{
    _mm256_zeroupper();
}

bool hasWideRegisters()
{
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx") != 0;
    }();
    return has;
}

} // namespace

void ReleaseWideVectorState()
{
    if (hasWideRegisters())
        zeroUpper();
}

#else

void ReleaseWideVectorState() { }

#endif

} // namespace vk
