// SPDX-License-Identifier: MIT
// ieee32_sqrt_u: the square root of a binary32 word, rounded to nearest, ties to even.
//
// Bit for bit the IEEE 754 square root for every positive normal word. Departure: an
// exponent-field-0 word is read with its hidden bit, as (2^23 + f) * 2^-150 (so its root lies
// in [2^-64, 2^-63)). No result can overflow or underflow. NaN results are 0x7FC00000.
// An estimate of the reciprocal root, then one Newton step and the exact remainder, in 32 bits;
// on cores without a multiply instruction the root one bit a step (sqrt.hpp).
#include "ieee32/ieee32.h"

#include "../core/word.hpp"
#include "sqrt.hpp"

using namespace ieee32::word;

[[gnu::flatten]] uint32_t ieee32_sqrt_u(uint32_t x) {
    if (is_nan(x)) return canonical_nan;                  // sqrt(NaN) = NaN
    if (is_zero(x)) return x;                             // sqrt(+-0) = +-0
    if (sign_of(x)) return canonical_nan;                 // sqrt(x < 0) = NaN, -inf included
    if (x == positive_infinity) return positive_infinity;  // sqrt(+inf) = +inf

    // x = m * 2^(e - 150) = M * 2^(e - 150 - s) with M = m << s, s = 1 for odd e and 2 for even
    // e, so that the power is even and 2^24 <= M < 2^26. The root's 26 bits have their leading
    // bit at 25 and stand for sqrt(M) * 2^13; to the rounding step with the leading bit at 30
    // (the sticky bit of the root's bit 0 then at bit 5, as in the division):
    //   | kept: 30 .. 7 | guard 6 | sticky 5 | 0 .. |
    const uint32_t e = exponent_field(x);
    const uint32_t s = 2 - (e & 1);
    const uint32_t m = ieee32::op::root_of_significand(significand(x) << s) << 5;

    // sqrt(x) = (root / 2^25) * 2^(12 + (e - 150 - s) / 2): exponent field (e + 128 - s) / 2,
    // from 63 to 190, an exact halving as e - s is even.
    return pack(0, (e + 128 - s) / 2, round_to_nearest(m, 7));
}
