// SPDX-License-Identifier: MIT
// a + b and a - b on binary32 words, rounded to nearest, ties to even, under either contract
// (../core/contract.hpp); NaN results are 0x7FC00000. 32-bit shifts, additions and comparisons
// only.
//
// The library's contract (ieee32_add_u, ieee32_sub_u): bit for bit the IEEE 754 sum for normal
// operands whose exact sum is 0 or at least 2^-126 in magnitude. Departures: +0 + -0 returns the
// second operand (-0); an exponent-field-0 operand is read with its hidden bit, as
// (2^23 + f) * 2^-150; a non-zero sum below 2^-126 is +0. The difference has IEEE's zero rules
// (x - x and +0 - +0 are +0, only -0 - +0 is -0) and the same departures otherwise.
//
// IEEE 754's contract (ieee32_fadd_u, ieee32_fsub_u, the runtime's __addsf3 and __subsf3): the
// IEEE sum for every pair, subnormals included, +0 + -0 = +0.
//
// The subtraction is the addition of a and -b under the same contract with IEEE's zero rule,
// ladder and all: one ladder for both.
#ifndef IEEE32_SRC_ADD_HPP
#define IEEE32_SRC_ADD_HPP

#include <stdint.h>

#include "../core/contract.hpp"
#include "../core/primitives.hpp"
#include "../core/round.hpp"
#include "../core/word.hpp"

namespace ieee32::op {
namespace {

using namespace ieee32::word;

// The sum of two finite non-zero words: the main path. Under IEEE's contract the operands are
// normal, or one is subnormal beside a word of exponent field 32 or more (which the sum is).
template <class Contract>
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
    // (A subnormal beside a field of 32 or more is that far below it, read either way.)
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
            auto shift = count_leading_zeros(m) - 1;
            // A sum below 2^-126 is exact: it has at most 24 significant bits, at 2^-150 or above
            // (2^-149 under IEEE's contract, whose operands here are normal, so that the minor one
            // was shifted by at most 1 and every bit lies at 7 or above once shifted by e - 1).
            if (shift >= e) {
                if constexpr (!Contract::subnormals) return 0;  // no rounding lifts it back: +0
                // Shifted up only as far as exponent field 1, the hidden bit's place left clear:
                // packed at field 1, the bits are the subnormal's word, exactly.
                shift = e - 1;
            }
            m <<= shift;
            se -= shift;
        }
    }

    return pack_sign_exponent(se, round_to_nearest(m, 7));
}

// IEEE 754's sum of two finite non-zero words below 2^-95 (exponent fields below 32), one of
// them subnormal or both normal, from Add, the sum of two normal words, on both scaled by 2^64.
// Both are whole multiples of 2^-149, so their sum is too: a sum below 2^-126 is below 2^23 such
// units, which the scaled addition holds exactly and which is a subnormal word; a larger sum is
// rounded to 24 bits in the scaled range exactly as it would be unscaled. Scaled, the operands
// and the sum lie in [2^-85, 2^-30]: normal words, far from either limit. Add is the body's main
// path, or a kernel's entry for the kernel's way out here, and ScaleUp contract::scaled_up or
// the kernels' shared copy of it. A rare path, held out of line:
// the copy after it, or the runtime's exit that inlines it.
template <uint32_t (*Add)(uint32_t, uint32_t), uint32_t (*ScaleUp)(uint32_t) = contract::scaled_up>
inline uint32_t add_small_body(uint32_t a, uint32_t b) {
    const uint32_t r = Add(ScaleUp(a), ScaleUp(b));
    if (r == 0) return 0;  // exact cancellation: +0
    // r * 2^-64 is exact: the unscaled field, or below 2^-126 the subnormal's bits, nothing dropped.
    return round_ieee(sign_of(r), static_cast<int32_t>(exponent_field(r)) - 64 - 127, significand(r) << 8);
}
// The library's copy, out of line; the runtime's exit, itself out of line, takes the body.
template <uint32_t (*Add)(uint32_t, uint32_t), uint32_t (*ScaleUp)(uint32_t) = contract::scaled_up>
[[gnu::noinline]] inline uint32_t add_small(uint32_t a, uint32_t b) {
    return add_small_body<Add, ScaleUp>(a, b);
}

template <class Contract>
inline uint32_t add(uint32_t a, uint32_t b) {
    // Two plain operands (finite and non-zero; under IEEE's contract, normal) skip the ladder.
    if (!Contract::plain(a) || !Contract::plain(b)) {
        if (is_nan(a) || is_nan(b)) return Contract::nan;                          // NaN + x = NaN
        if (is_infinity(a)) return b == (a ^ sign_bit) ? Contract::nan : a;        // inf - inf = NaN
        if (is_zero(a)) return is_zero(b) ? Contract::zero_sum(a, b) : b;         // 0 + b = b, 0 + 0 the contract's zero
        if (is_infinity(b)) return b;                                              // x + inf = inf
        if (is_zero(b)) return a;                                                  // a + 0 = a
        if constexpr (Contract::subnormals) {
            // A subnormal operand beside one of 2^-95 or more is the main path's (its sum is that
            // operand); two below 2^-95 are added scaled by 2^64, where no zero rule arises.
            if (((a | b) << 1) >> 29 == 0) return add_small<add_finite_non_zero<contract::Ieee>>(a, b);
        }
    }
    return add_finite_non_zero<Contract>(a, b);
}

template <class Contract>
inline uint32_t sub(uint32_t a, uint32_t b) {
    // a - b = a + (-b) under IEEE's zero rule: x - x and +0 - +0 are +0, -0 - +0 is -0.
    return add<contract::WithIeeeZeros<Contract>>(a, b ^ sign_bit);
}

}  // namespace
}  // namespace ieee32::op

#endif
