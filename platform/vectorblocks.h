#pragma once

// What the vector paths of the text codec share: the instruction set they are built for and
// their tables of shuffles and masks.

#include "platform/decodedtext.h"

#include <array>

#if defined(__x86_64__)
#include <immintrin.h>
#define ZEMBRICK_VECTOR_CODEC 1
#define ZEMBRICK_AVX2 __attribute__((target("avx2,popcnt,bmi,bmi2")))

namespace platform::vectorcodec {

static_assert(int(LineEnd::CrLf) == 0 && int(LineEnd::Lf) == 1 && int(LineEnd::Cr) == 2,
              "the kind bytes below are the line ends' values");

// Shuffles that squeeze the kept bytes of a 16-byte block together, and a mask to blend with.
struct Tables {
    // For each set of kept bytes among eight, their places in order; 0x80 (a zero) after them.
    alignas(16) std::array<std::array<uchar, 16>, 256> keep{};
    // Moves all sixteen bytes up by n places, zeros in front.
    alignas(16) std::array<std::array<uchar, 16>, 17> shiftUp{};
    // Drops byte k, moving the ones after it down; row 16 drops none.
    alignas(16) std::array<std::array<uchar, 16>, 17> dropOne{};
    // 32 zeros, then 32 ones: the 32 bytes from 32 - k on mark the bytes from k up.
    alignas(32) std::array<uchar, 64> fromK{};
};

constexpr Tables makeTables() {
    Tables t;
    for (int mask = 0; mask < 256; ++mask) {
        int j = 0;
        for (int i = 0; i < 8; ++i) {
            if (mask & (1 << i))
                t.keep[mask][j++] = uchar(i);
        }
        for (; j < 16; ++j)
            t.keep[mask][j] = 0x80;
    }
    for (int n = 0; n <= 16; ++n) {
        for (int i = 0; i < 16; ++i)
            t.shiftUp[n][i] = i >= n ? uchar(i - n) : uchar(0x80);
    }
    for (int k = 0; k <= 16; ++k) {
        for (int i = 0; i < 16; ++i)
            t.dropOne[k][i] = i < k ? uchar(i) : i + 1 < 16 ? uchar(i + 1) : uchar(0x80);
    }
    for (int i = 32; i < 64; ++i)
        t.fromK[i] = 0xFF;
    return t;
}

inline constexpr Tables tables = makeTables();

// In place of a line end's kind: the line ends are not all of one kind.
constexpr int mixedEnds = -1;

ZEMBRICK_AVX2 inline __m128i tableRow(const std::array<uchar, 16> &row) {
    return _mm_load_si128(reinterpret_cast<const __m128i *>(row.data()));
}

} // namespace platform::vectorcodec

#endif
