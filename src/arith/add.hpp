// SPDX-License-Identifier: MIT
// a + b on binary32 words, rounded to nearest, ties to even.
//
// Bit for bit the IEEE 754 sum for normal operands whose exact sum is 0 or at least 2^-126 in
// magnitude. Departures: +0 + -0 returns the second operand (-0); an exponent-field-0 operand is
// read with its hidden bit, as (2^23 + f) * 2^-150; a non-zero sum below 2^-126 is +0. NaN
// results are 0x7FC00000. 32-bit shifts, additions and comparisons only.
#ifndef IEEE32_SRC_ADD_HPP
#define IEEE32_SRC_ADD_HPP

#include <stdint.h>

#include "../core/primitives.hpp"
#include "../core/word.hpp"

namespace ieee32::op {
namespace {

using namespace ieee32::word;

// The sum of two finite non-zero words: the main path of the addition and of the subtraction,
// which calls it on a and -b after its own ladder.
inline uint32_t add_finite_non_zero(uint32_t a, uint32_t b) {
    // The magnitudes shifted left by one, the sign gone: comparing them orders the words by
    // exponent field, then fraction. The major operand has the larger magnitude, x, and its sign
    // is the sum's (a's when the magnitudes are equal: then the signs are the same, or the sum
    // cancels to +0).
    // The order is taken by masks, not by a branch: on operands of random order a branch would
    // be mispredicted half the time.
    uint32_t x = a << 1, y = b << 1;
    const bool opposite = static_cast<int32_t>(a ^ b) < 0;
    const uint32_t swap = 0u - static_cast<uint32_t>(y > x);
    const uint32_t major = a ^ ((a ^ b) & swap);
    const uint32_t t = (x ^ y) & swap;
    x ^= t;
    y ^= t;

    // From an exponent difference of 26 on the minor operand weighs below a quarter of the
    // major one's last unit, less than half the unit below it even where that is halved (a
    // power of two less something): the sum rounds to the major operand, whatever the signs.
    const uint32_t e = x >> 24;
    const uint32_t d = e - (y >> 24);
    if (d >= 26) return major;

    // Both significands with the leading bit at 30, seven bits of room below for the aligned
    // minor operand, whose bits shifted out fold into the sticky bit 0:
    //   | 0 | hidden (30) | fraction (29 .. 7) | G R and sticky (6 .. 0) |
    const uint32_t big = ((x << 7) | sign_bit) >> 1;
    const uint32_t small = ((y << 7) | sign_bit) >> 1;
    const uint32_t aligned = small >> d;
    const uint32_t minor = aligned | (aligned << d != small ? 1u : 0u);

    // Same signs add, below 2^32; opposite signs subtract, never below 0 as the major operand
    // is the larger. The leading bit goes back to bit 30 for the rounding step: a sum at 31 moves
    // down one place, its bit 0 kept as sticky (exponent + 1); a difference lies at 30 or, after
    // an exponent difference of 2 or more, at 29 (one place up, exact: the sticky bit then stands
    // for all below); only a difference with an exponent difference of 0 or 1 can cancel more,
    // and that one is exact, so a leading-zero count finds its shift.
    // The sum's sign and exponent field travel together, as a word's top nine bits: packing is
    // then one shift and one addition.
    uint32_t se = major >> 23;
    uint32_t m;
    if (!opposite) {
        m = big + minor;
        if (m >> 31) {
            m = (m >> 1) | (m & 1);
            // Only here can the sum pass the largest finite word before rounding: the
            // infinity of the sign. Below, rounding can carry into exponent field 255 only with
            // a zero fraction, which is that infinity too.
            if (++se << 24 == 0xFF000000u) return se << 23;
        }
    } else {
        m = big - minor;
        if (m < 1u << 30) {
            if (m == 0) return 0;  // exact cancellation is +0 whatever the signs
            const auto shift = count_leading_zeros(m) - 1;
            // A sum below 2^-126 is exact (it has at most 24 significant bits, at 2^-150 or
            // above), so no rounding can lift it back into range: +0, no subnormal.
            if (shift >= e) return 0;
            m <<= shift;
            se -= shift;
        }
    }

    return ((se - 1) << 23) + round_to_nearest(m, 7);
}

inline uint32_t add(uint32_t a, uint32_t b) {
    // Two finite non-zero operands skip the ladder.
    if (!is_finite_non_zero(a) || !is_finite_non_zero(b)) {
        if (is_nan(a) || is_nan(b)) return canonical_nan;                    // NaN + x = NaN
        if (is_infinity(a)) return b == (a ^ sign_bit) ? canonical_nan : a;  // inf - inf = NaN
        if (is_zero(a)) return b;                                            // 0 + b = b
        if (is_infinity(b)) return b;                                        // x + inf = inf
        if (is_zero(b)) return a;                                            // a + 0 = a
    }
    return add_finite_non_zero(a, b);
}

}  // namespace
}  // namespace ieee32::op

#endif
