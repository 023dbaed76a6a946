// SPDX-License-Identifier: MIT
// The reduction of sine, cosine and tangent's arguments: |x| = (q + f) pi/2 with q an integer
// (only q mod 4 matters) and |f| <= 1/2, so that r = f pi/2 lies in [-pi/4, pi/4]; exact or
// within a stated error for every finite float |x| >= 2^-12 (the smaller ones never reach
// it). Not installed.
//
// Below 2^16 (the arguments of real code) by pi/2 in fixed point, as Cody and Waite reduce:
// q from a 32-bit product with 2/pi, then r = x - q pi/2 with pi/2 to 64 bits, which leaves an
// error of q/2 units of 2^-63 and no other. From 2^16 up, and on the accurate path for every
// argument, by the bits of 2/pi, as Payne and Hanek reduce: the 128 bits of 2/pi from the
// first one whose product with x is not a multiple of 4, times the 24-bit significand, give
// x 2/pi modulo 4 with 126 bits of fraction, within 2^-102. No float comes within 2^-30
// quarter turns of a multiple of pi/2 (tools/math/gen_trig.py finds the nearest in each
// binade), so that f keeps at least 72 correct leading bits.
#ifndef IEEE32_SRC_MATH_REDUCE_HPP
#define IEEE32_SRC_MATH_REDUCE_HPP

#include <stdint.h>

#include "../core/capabilities.hpp"
#include "../core/primitives.hpp"
#include "../core/word.hpp"
#include "fixed.hpp"
#include "trig_tables.hpp"

namespace ieee32::math {
namespace {
namespace trig {

using namespace ieee32::word;

// m << n for n < 32, in 32-bit words where a 64-bit shift by a variable count is a helper
// call: the lower word's top n bits move up in two steps, so that n = 0 moves none.
constexpr uint64_t shifted_up_in_words(uint64_t m, uint32_t n) {
    const auto high = static_cast<uint32_t>(m >> 32), low = static_cast<uint32_t>(m);
    return (uint64_t{(high << n) | ((low >> 1) >> (31 - n))} << 32) | (low << n);
}

constexpr uint64_t shifted_up(uint64_t m, uint32_t n) {
    if constexpr (target::has_shift_64) {
        return m << n;
    } else {
        return shifted_up_in_words(m, n);
    }
}

// m >> n for n < 32, in 32-bit words where a 64-bit shift by a variable count is a helper
// call (shifted_up's mirror).
constexpr uint64_t shifted_down_in_words(uint64_t m, uint32_t n) {
    const auto high = static_cast<uint32_t>(m >> 32), low = static_cast<uint32_t>(m);
    return (uint64_t{high >> n} << 32) | (low >> n) | ((high << 1) << (31 - n));
}

constexpr uint64_t shifted_down(uint64_t m, uint32_t n) {
    if constexpr (target::has_shift_64) {
        return m >> n;
    } else {
        return shifted_down_in_words(m, n);
    }
}

// r as |r| 2^64 (r is at most pi/4 + 2^-12 in magnitude), its sign, and the quadrant q.
struct Reduced {
    uint64_t r;
    uint32_t q, negative;
};

// q round(pi/2 2^63) modulo 2^64 for q < 2^16: one 32 x 32 -> 64-bit product and the low half
// of another where the core multiplies so; else q times the halves of the lower word and the
// upper word's low half, three 16 x 32 -> 32-bit products, so that no 64-bit multiplication
// (a helper call on a Cortex-M0) is made.
constexpr uint64_t times_half_pi_by_halves(uint32_t q) {
    constexpr auto high = static_cast<uint32_t>(half_pi_63 >> 32), low = static_cast<uint32_t>(half_pi_63);
    const uint64_t lower = (uint64_t{q * (low >> 16)} << 16) + q * (low & 0xFFFFu);
    return lower + (uint64_t{q * high} << 32);
}

constexpr uint64_t times_half_pi(uint32_t q) {
    if constexpr (target::has_wide_multiply) {
        return q * half_pi_63;
    } else {
        return times_half_pi_by_halves(q);
    }
}

static_assert(times_half_pi_by_halves(41722) == 41722 * half_pi_63 && times_half_pi_by_halves(65535) == 65535 * half_pi_63);

// |x| from 2^-12 to below 2^16 (exponent fields 115 to 142). r = x where |x| < pi/4; else
// within q/2 units of 2^-63, q <= 41722.
[[gnu::always_inline]] inline Reduced reduce_near(uint32_t ax) {
    const uint32_t e = exponent_field(ax), m = significand(ax);
    // |x| < pi/4: r = x, exactly: x 2^64 = m 2^(e - 86), m 2^29 shifted by 0 to 11 more.
    if (ax < quarter_pi_word) return {shifted_up(uint64_t{m} << 29, e - 115), 0, 0};

    // t = m 2^8 round(2^32 2/pi) / 2^32 = x 2/pi 2^(158 - e) within 2^-28.3 relatively (the
    // product's high half, which may fall 3 units short of it, is above 2^30.3), so that q,
    // the nearest integer to t 2^(e - 158), is x 2/pi's or one off where x 2/pi (below 2^15.4)
    // lies within 2^-12.9 of a half: then |r| exceeds pi/4 by at most 2^-12.3, inside the
    // polynomials' interval. 157 - e is 15 to 31.
    const uint32_t t = mul_high_approximate(m << 8, two_over_pi_32);
    const uint32_t q = ((t >> (157 - e)) + 1) >> 1;

    // r 2^63 = x 2^63 - q round(pi/2 2^63), modulo 2^64: |r| < 1, so the difference is exact in
    // 64 bits but for q times pi/2's rounding, q/2 units. x 2^63 = m 2^(e - 87) modulo 2^64
    // is m 2^(e - 119) modulo 2^32 in the upper word, e - 119 from 7 to 23.
    const uint64_t x63 = uint64_t{m << (e - 119)} << 32;
    const uint64_t r63 = x63 - times_half_pi(q);
    const auto negative = static_cast<uint32_t>(r63 >> 63);
    return {(negative ? 0 - r63 : r63) << 1, q, negative};
}

// |f| as a 0.128 fixed-point number in two words, |f| <= 1/2, with its sign and the quadrant.
struct Fraction {
    uint64_t high, low;
    uint32_t q, negative;
};

// Any finite |x| >= 2^-12. x 2/pi = m 2^(e - 150) 2/pi: the bit of weight 2^-i of 2/pi adds
// a multiple of 4 for i <= e - 152, so the window starts at weight 2^-(e - 151) (before 2/pi's
// first bit for e < 152: the table's zero words), 128 bits, W. Then
// x 2/pi = m W 2^-126 (mod 4), less the window's tail, below m 2^-126 < 2^-102:
//   | multiples of 4 | q: 127 .. 126 | f: 125 .. 0 |      (the 152-bit product m W)
// f's 126 bits rounded to the nearest quadrant: |f| <= 1/2, in 0.128 within 2^26 units.
inline Fraction reduce_far(uint32_t ax) {
    const uint32_t e = exponent_field(ax), m = significand(ax);
    // The window's first bit is bit 31 - s of table word j, 32 j + s = e - 88 (27 to 166).
    const uint32_t g = e - 88, j = g >> 5, s = g & 31;

    // m W from its lowest word up, the window's words taken as the products need them (the next
    // word's bits >> (32 - s), in two steps so that s = 0 shifts by 31 and 1); of the top word
    // only what lies below 2^128.
    uint32_t p[4];
    uint32_t carry = 0;
    for (uint32_t i = 4; i-- > 0;) {
        const uint32_t w = (two_over_pi_bits[j + i] << s) | ((two_over_pi_bits[j + i + 1] >> 1) >> (31 - s));
        const uint64_t product = multiply_words(m, w) + carry;
        p[i] = static_cast<uint32_t>(product);
        carry = static_cast<uint32_t>(product >> 32);
    }
    const uint32_t p3 = p[0], p2 = p[1], p1 = p[2], p0 = p[3];

    // The fraction shifted up to 0.128; f >= 1/2 rounds q up and leaves f - 1.
    uint32_t q = p3 >> 30;
    uint64_t high = (uint64_t{p3} << 34) | (uint64_t{p2} << 2) | (p1 >> 30);
    uint64_t low = (uint64_t{p1} << 34) | (uint64_t{p0} << 2);
    const auto negative = static_cast<uint32_t>(high >> 63);
    if (negative) {
        ++q;
        high = ~high + (low == 0 ? 1 : 0);
        low = 0 - low;
    }
    return {high, low, q, negative};
}

// The high half of a 64 x 64-bit product, exact: the far reduction's and the accurate path's one
// product, out of line (four products of the words, each itself a call on a Cortex-M0 built for
// size).
// The terms of weight 2^32, the middle products' low words and the lowest product's high word,
// carry 0, 1 or 2 into the high half.
[[gnu::noinline]] constexpr uint64_t product_high(uint64_t a, uint64_t b) {
    const auto ah = static_cast<uint32_t>(a >> 32), al = static_cast<uint32_t>(a);
    const auto bh = static_cast<uint32_t>(b >> 32), bl = static_cast<uint32_t>(b);
    const uint64_t hl = multiply_words(ah, bl), lh = multiply_words(al, bh);
    const auto lowest = static_cast<uint32_t>(multiply_words(al, bl) >> 32);
    const uint32_t middle = static_cast<uint32_t>(hl) + static_cast<uint32_t>(lh);
    const uint32_t carries = (middle < static_cast<uint32_t>(lh) ? 1u : 0u) + (middle + lowest < lowest ? 1u : 0u);
    return multiply_words(ah, bh) + (hl >> 32) + (lh >> 32) + carries;
}

static_assert(product_high(~uint64_t{0}, ~uint64_t{0}) == ~uint64_t{1} && product_high(uint64_t{1} << 63, uint64_t{3} << 62) == uint64_t{3} << 61);

// The far reduction for the fast path: |r| 2^64 = |f| 2^64 (pi/2 2^63) / 2^63, |f| truncated
// to 64 bits (below a unit), the product's floor (2 units) and pi/2's rounding: within 4 units
// of 2^-64.
[[gnu::noinline]] inline Reduced reduce_far_fast(uint32_t ax) {
    const Fraction f = reduce_far(ax);
    return {product_high(f.high, half_pi_63) << 1, f.q, f.negative};
}

}  // namespace trig
}  // namespace
}  // namespace ieee32::math

#endif
