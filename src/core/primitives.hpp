// SPDX-License-Identifier: MIT
// The primitives with a wide and a narrow form that several layers share: the leading-zero
// count and normalisation, and the 32 x 32 -> 64 and 64 x 64 -> 128-bit products. Each picks its
// form by the capabilities (capabilities.hpp). Not installed.
#ifndef IEEE32_SRC_CORE_PRIMITIVES_HPP
#define IEEE32_SRC_CORE_PRIMITIVES_HPP

#include <stdint.h>

#include "capabilities.hpp"

namespace ieee32::word {
namespace {

// x != 0 shifted left until its leading bit is at 31, with that shift, its leading zeros.
// Without the instruction, five halving steps that shift as they count, so that no shift is
// left for the end, and no table or helper. Unrolled, as the steps are few and a loop costs a
// Cortex-M0 as much again.
struct Normalised {
    uint32_t m, shift;
};

constexpr Normalised normalise_by_search(uint32_t x) {
    uint32_t n = 0;
    if (x >> 16 == 0) {
        n = 16;
        x <<= 16;
    }
    if (x >> 24 == 0) {
        n += 8;
        x <<= 8;
    }
    if (x >> 28 == 0) {
        n += 4;
        x <<= 4;
    }
    if (x >> 30 == 0) {
        n += 2;
        x <<= 2;
    }
    if (x >> 31 == 0) {
        n += 1;
        x <<= 1;
    }
    return {x, n};
}

// The leading zeros of x != 0 without the instruction: the normalising search's count.
constexpr uint32_t count_leading_zeros_by_search(uint32_t x) { return normalise_by_search(x).shift; }

static_assert(count_leading_zeros_by_search(1u) == 31 && count_leading_zeros_by_search(0x80000000u) == 0 &&
              count_leading_zeros_by_search(0x00FFFFFFu) == 8 && count_leading_zeros_by_search(0x00010000u) == 15);

constexpr uint32_t count_leading_zeros(uint32_t x) {
    if constexpr (target::has_count_leading_zeros) {
        return static_cast<uint32_t>(__builtin_clz(x));
    } else {
        return count_leading_zeros_by_search(x);
    }
}

static_assert(normalise_by_search(1u).m == 0x80000000u && normalise_by_search(1u).shift == 31);
static_assert(normalise_by_search(0x00FFFFFFu).m == 0xFFFFFF00u && normalise_by_search(0xC0000000u).shift == 0);

constexpr Normalised normalise(uint32_t x) {
    if constexpr (target::has_count_leading_zeros) {
        const uint32_t n = count_leading_zeros(x);
        return {x << n, n};
    } else {
        return normalise_by_search(x);
    }
}

// One instruction on a 64-bit core that has the count (x86-64's BSR on the whole register);
// else one count of the upper word, or of the lower one when the upper is 0, which on a 32-bit
// core the compiler folds into the caller's own test of the upper word.
constexpr uint32_t count_leading_zeros(uint64_t x) {
    if constexpr (target::has_count_leading_zeros && target::has_shift_64) {
        return static_cast<uint32_t>(__builtin_clzll(x));
    } else {
        const auto high = static_cast<uint32_t>(x >> 32);
        const uint32_t word = high != 0 ? high : static_cast<uint32_t>(x);
        return (high != 0 ? 0 : 32) + count_leading_zeros(word);
    }
}

static_assert(count_leading_zeros(uint64_t{1}) == 63 && count_leading_zeros(uint64_t{1} << 40) == 23);


// x * y for any 32-bit x and y from four 16 x 16-bit products, in 32-bit words: the two terms
// of weight 2^16 are summed with their carry kept (of weight 2^48), then added in halves.
// The product is below 2^64, so the high word takes every carry without overflowing.
constexpr uint64_t multiply_words_by_halves(uint32_t x, uint32_t y) {
    const uint32_t xh = x >> 16, xl = x & 0xFFFFu, yh = y >> 16, yl = y & 0xFFFFu;
    const uint32_t cross = xh * yl, middle = cross + xl * yh;
    const uint32_t low = xl * yl, sum = low + (middle << 16);
    const uint32_t high = xh * yh + (middle >> 16) + (middle < cross ? 0x10000u : 0u) + (sum < low ? 1u : 0u);
    return (uint64_t{high} << 32) | sum;
}

static_assert(multiply_words_by_halves(0xFFFFFFFFu, 0xFFFFFFFFu) == 0xFFFFFFFE00000001u);
static_assert(multiply_words_by_halves(999999999u, 1000000000u) == uint64_t{999999999} * 1000000000u);

constexpr uint64_t multiply_words(uint32_t x, uint32_t y) {
    if constexpr (target::has_wide_multiply) {
        return uint64_t{x} * y;
    } else {
        return multiply_words_by_halves(x, y);
    }
}

// A 128-bit product in two words.
struct WideProduct {
    uint64_t high, low;
};

// x * y for 64-bit x and y from the four products of their words. The terms of weight 2^32
// and the carry out of the lowest sum stay below 3 * 2^32. Where x's low word is 0, as for
// every integer below 2^32 shifted up to bit 63, two of the products are 0 and are skipped.
constexpr WideProduct multiply_64_by_words(uint64_t x, uint64_t y) {
    const auto xh = static_cast<uint32_t>(x >> 32), xl = static_cast<uint32_t>(x);
    const auto yh = static_cast<uint32_t>(y >> 32), yl = static_cast<uint32_t>(y);
    const uint64_t hh = multiply_words(xh, yh), hl = multiply_words(xh, yl);
    if (xl == 0) return {hh + (hl >> 32), hl << 32};
    const uint64_t lh = multiply_words(xl, yh), ll = multiply_words(xl, yl);
    const uint64_t middle = (hl & 0xFFFFFFFFu) + (lh & 0xFFFFFFFFu) + (ll >> 32);
    return {hh + (hl >> 32) + (lh >> 32) + (middle >> 32), (middle << 32) | (ll & 0xFFFFFFFFu)};
}

static_assert(multiply_64_by_words(~uint64_t{0}, ~uint64_t{0}).high == ~uint64_t{1} &&
              multiply_64_by_words(~uint64_t{0}, ~uint64_t{0}).low == 1);
static_assert(multiply_64_by_words(uint64_t{3} << 62, 0x8000000000000001u).high == 0x6000000000000000u &&
              multiply_64_by_words(uint64_t{3} << 62, 0x8000000000000001u).low == uint64_t{3} << 62);

constexpr WideProduct multiply_64(uint64_t x, uint64_t y) { return multiply_64_by_words(x, y); }

}  // namespace
}  // namespace ieee32::word

#endif
