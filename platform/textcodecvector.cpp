/*
 * Answers once per process whether the processor has all four instruction sets the vector paths
 * are built for; without those paths, always false.
 */
#include "platform/textcodecvector.h"

#include "platform/vectorblocks.h"

namespace platform::vectorcodec {

#if defined(ZEMBRICK_VECTOR_CODEC)

bool available() {
    static const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") &&
                             __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
    return avx2;
}

#else

bool available() {
    return false;
}

#endif

} // namespace platform::vectorcodec
