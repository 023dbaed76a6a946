// SPDX-License-Identifier: MIT
// hypotf: sqrt(x^2 + y^2) correctly rounded, to nearest, ties to even, for every pair of words
// under IEEE 754's contract (subnormal operands and results), with no intermediate overflow or
// underflow: the infinity only where the rounded result is one. Special operands as C's Annex
// F: an infinite operand gives +inf even beside a NaN; else a NaN gives 0x7FC00000; a zero
// operand gives the other's magnitude. Not installed.
//
// Exact, with no error bound: the squares of the two 24-bit significands are exact in 48 bits,
// the smaller aligned below the larger with its bits shifted out kept as a sticky bit, and the
// integer square root of their sum with its remainder decides the rounding. For an integer V,
// floor(sqrt(V)) is that of floor(V / 4^j) scaled by 2^j, and the root is exact only where
// nothing was cut: the sticky bit and the remainder say whether a root that ends in a halfway
// bit lies above it.
#ifndef IEEE32_SRC_MATH_HYPOT_HPP
#define IEEE32_SRC_MATH_HYPOT_HPP

#include <stdint.h>

#include "../arith/sqrt.hpp"
#include "../core/contract.hpp"
#include "../core/primitives.hpp"
#include "../core/word.hpp"
#include "finish.hpp"
#include "fixed.hpp"

namespace ieee32::math {
namespace {

using namespace ieee32::word;

constexpr uint32_t hypot(uint32_t x, uint32_t y) {
    if (is_infinity(x) || is_infinity(y)) return positive_infinity;  // hypot(+-inf, y) = +inf, a NaN y included
    if (is_nan(x) || is_nan(y)) return canonical_nan;                // NaN in either -> NaN
    uint32_t big = magnitude(x), small = magnitude(y);
    if (big < small) {
        const uint32_t t = big;
        big = small;
        small = t;
    }
    if (small == 0) return big;  // hypot(x, +-0) = |x|

    // x^2 + y^2 = (A * 4^d + B) * 4^(b.e - 150) with A = a.m^2 and B = b.m^2 in [2^46, 2^48) and
    // d = a.e - b.e >= 0. V = (A * 4^d + B) * 16 / 4^d, with B's bits below its unit cut and kept
    // as the sticky bit, lies in [2^50, 2^53); from 2^52 on, two more bits are cut, so that V
    // lies in [2^50, 2^52) and its root in [2^25, 2^26).
    const contract::Operand a = contract::normalised(big), b = contract::normalised(small);
    const auto d = static_cast<uint32_t>(a.e - b.e);
    const uint64_t B = multiply_words(b.m, b.m) << 4;
    uint64_t V = (multiply_words(a.m, a.m) << 4) + (d < 32 ? B >> (2 * d) : 0);
    uint32_t sticky = d < 32 ? (d != 0 && B << (64 - 2 * d) != 0) : 1;
    uint32_t half = 0;  // 1 where V was halved twice: the root doubles
    if (V >> 52) {
        sticky |= (static_cast<uint32_t>(V) & 3) != 0;
        V >>= 2;
        half = 1;
    }

    // floor(sqrt(V)): the significand root of V's top 26 bits, floor(sqrt(M * 2^26)) with its
    // bit 0 a sticky bit, is that floor or the floor of sqrt(V) itself less 1 or 2 once bit 0 is
    // cleared, as V - M * 2^26 < 2^26 <= 2 root. Then V - R^2 lies in [0, 6 root + 3), below
    // 2^29, so its low 32 bits are all of it and at most two steps of 2R + 1 take it below.
    uint32_t R = ieee32::op::root_of_significand(static_cast<uint32_t>(V >> 26)) & ~1u;
    uint32_t rem = static_cast<uint32_t>(V) - R * R;
    while (rem > 2 * R) {
        rem -= 2 * R + 1;
        ++R;
    }
    sticky |= rem != 0;

    // sqrt(x^2 + y^2) = sqrt(V) * 2^(a.e - 152 + half), the root's leading bit at 25: the value
    // lies in [2^(a.e - 127 + half), twice that). The 26 bits and the sticky bit below them:
    //   | root: 31 .. 6 | 0 .. | sticky 0 |
    return round_exact(0, a.e - 127 + static_cast<int32_t>(half), (R << 6) | sticky);
}

static_assert(hypot(0x40400000u, 0x40800000u) == 0x40A00000u && hypot(0xC0400000u, 0x80000000u) == 0x40400000u);
static_assert(hypot(0x7F7FFFFFu, 0x7F7FFFFFu) == positive_infinity && hypot(0x00000003u, 0x00000004u) == 0x00000005u);
static_assert(hypot(0x7FC00000u, 0xFF800000u) == positive_infinity && hypot(0x7FC00000u, 0u) == canonical_nan);

}  // namespace
}  // namespace ieee32::math

#endif
