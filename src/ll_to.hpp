// SPDX-License-Identifier: MIT
// A signed 64-bit integer rounded to the nearest binary32 word, ties to even.
//
// Always the IEEE 754 result: every |n| <= 2^24 is exact, 0 gives +0, and the largest
// magnitude, 2^63, gives 0x5F000000, so no integer yields an infinity.
#ifndef IEEE32_SRC_LL_TO_HPP
#define IEEE32_SRC_LL_TO_HPP

#include <stdint.h>

#include "forms.hpp"
#include "word.hpp"

namespace ieee32::op {
namespace {

using namespace ieee32::word;

// A magnitude a >= 1 whose leading bit is p (0..63), rounded to nearest, ties to even, and
// packed with the given sign.
constexpr uint32_t round_integer(uint32_t sign, uint64_t a, uint32_t p) {
    // Leading bit moved to bit 62, one below the top to leave the rounding addition room: the
    // 24 bits kept are then 62..39 and the 39 below are dropped (all zeros when p <= 23, so
    // small integers come out exact). The bit that the move through bit 63 pushes out is
    // folded into bit 0, for the magnitudes of 64 bits.
    const uint64_t top = a << (63 - p);
    const uint64_t normalised = (top >> 1) | (top & 1);
    // The exponent field is p + 127, at most 190: in range.
    return pack(sign, p + exponent_bias, round_to_nearest(normalised, 39));
}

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
