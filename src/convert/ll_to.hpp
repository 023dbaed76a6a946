// SPDX-License-Identifier: MIT
// A signed 64-bit integer rounded to the nearest binary32 word, ties to even.
//
// Always the IEEE 754 result: every |n| <= 2^24 is exact, 0 gives +0, and the largest
// magnitude, 2^63, gives 0x5F000000, so no integer yields an infinity.
#ifndef IEEE32_SRC_LL_TO_HPP
#define IEEE32_SRC_LL_TO_HPP

#include <stdint.h>

#include "../core/capabilities.hpp"
#include "../core/primitives.hpp"
#include "../core/word.hpp"
#include "u_to.hpp"

namespace ieee32::op {
namespace {

using namespace ieee32::word;

// A magnitude a >= 1 whose leading bit is p (0..63), rounded to nearest, ties to even, and
// packed with the given sign. The exponent field is p + 127, at most 190: in range.
//
// With 64-bit shifts: the leading bit moved to bit 62, one below the top to leave the rounding
// addition room: the 24 bits kept are then 62..39 and the 39 below are dropped (all zeros when
// p <= 23, so small integers come out exact). The bit that the move through bit 63 pushes out
// is folded into bit 0, for the magnitudes of 64 bits.
//
// In words: the leading 32 bits, from the low word alone below 2^32, else the high word's
// shifted up by s = 63 - p and the low word's top s bits (its shift, 32 - s, taken in two steps
// so that each stays below 32), the low word's remaining bits folded into bit 0 as a sticky bit.
constexpr uint32_t leading_word(uint64_t a, uint32_t p) {
    const auto high = static_cast<uint32_t>(a >> 32), low = static_cast<uint32_t>(a);
    if (p < 32) return low << (31 - p);
    const uint32_t s = 63 - p;
    return (high << s) | ((low >> 1) >> (31 - s)) | (low << s != 0 ? 1u : 0u);
}

constexpr uint32_t round_integer_by_words(uint32_t sign, uint64_t a, uint32_t p) {
    return pack(sign, p + exponent_bias, round_word(leading_word(a, p)));
}

constexpr uint32_t round_integer(uint32_t sign, uint64_t a, uint32_t p) {
    if constexpr (target::has_shift_64) {
        const uint64_t top = a << (63 - p);
        const uint64_t normalised = (top >> 1) | (top & 1);
        return pack(sign, p + exponent_bias, round_to_nearest(normalised, 39));
    } else {
        return round_integer_by_words(sign, a, p);
    }
}

static_assert(round_integer_by_words(0, 0x8000008000000001u, 63) == 0x5F000001u && round_integer_by_words(0, ~uint64_t{0}, 63) == 0x5F800000u);
static_assert(round_integer_by_words(0, 0x100000100u, 32) == 0x4F800000u && round_integer_by_words(0, 0x100000101u, 32) == 0x4F800001u);
static_assert(round_integer_by_words(sign_bit, 0xFFFFFF, 23) == 0xCB7FFFFFu && round_integer_by_words(0, 0x1000001, 24) == 0x4B800000u);

constexpr uint32_t ll_to(int64_t n) {
    if (n == 0) return 0;  // 0 -> +0

    const uint32_t sign = n < 0 ? sign_bit : 0;
    // Two's complement negation in unsigned arithmetic, so that -2^63 has magnitude 2^63.
    const uint64_t a = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    return round_integer(sign, a, 63 - count_leading_zeros(a));
}

static_assert(ll_to(1) == 0x3F800000u && ll_to(-3) == 0xC0400000u && ll_to(16777217) == 0x4B800000u);
static_assert(ll_to(16777219) == 0x4B800002u && ll_to(INT64_MIN) == 0xDF000000u);
static_assert(ll_to(INT64_MAX) == 0x5F000000u && ll_to(-16777215) == 0xCB7FFFFFu);
static_assert(round_integer(0, 0x8000008000000001u, 63) == 0x5F000001u && round_integer(0, ~uint64_t{0}, 63) == 0x5F800000u);

}  // namespace
}  // namespace ieee32::op

#endif
