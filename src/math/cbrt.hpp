// SPDX-License-Identifier: MIT
// The cube root, cbrtf: correctly rounded to nearest, ties to even, for every word under IEEE
// 754's contract (subnormals included). Odd: cbrt(-x) = -cbrt(x), so cbrt(-0) is -0 and
// cbrt(-inf) is -inf; a NaN gives 0x7FC00000. The results of exact cubes are exact. Not
// installed.
//
// |x| = t * 2^E with t = m / 2^23 in [1, 2) and E = 3q + r, r in {0, 1, 2}, so that
// cbrt(|x|) = 2^q * y with y = cbrt(u) in [1, 2), u = t * 2^r in [1, 8). y comes from z ~ t^(-1/3)
// (a polynomial, relative error eps below 2^-17.4) in one step that squares its error:
//   y0 = t z^2,  delta = 1 - t z^3,  y = 2^(r/3) y0 (1 + 2 delta / 3),
// where t^(1/3) = y0 (1 - delta)^(-2/3) = y0 (1 + 2 delta / 3 + 5 delta^2 / 9 + ...), so that
// the step leaves 5 delta^2 / 9 < 5 eps^2 (about 2^-32.5) of relative error. Every quantity is
// a 32-bit word (y0 and y at scale 2^31, z at 2^32), so that the products are mul_high's and
// single multiplies, and the result's bound, 3 units of 2^-31 (cbrt_error), holds for every
// one of the 3 * 2^23 pairs (m, r) that the path depends on: tests/math/cbrt_test.cpp checks
// each against the exact value. Where a halfway point between two words lies within it, the exact comparison of that
// point's cube with u decides: a float's cube root is never a halfway point (the cube of an
// odd 25-bit number has no factor 2 and more than 24 bits), so the comparison is never equal.
#ifndef IEEE32_SRC_MATH_CBRT_HPP
#define IEEE32_SRC_MATH_CBRT_HPP

#include <stdint.h>

#include "../core/contract.hpp"
#include "../core/primitives.hpp"
#include "../core/word.hpp"
#include "cbrt_tables.hpp"
#include "finish.hpp"
#include "fixed.hpp"

namespace ieee32::math {
namespace {

using namespace ieee32::word;

// Bits k .. k + 31 of the 64-bit product a * b (0 < k < 32): the high word's low bits and the
// low word's high ones, which is one 32 x 32 -> 32-bit multiply, so that no 64-bit word is
// formed (on a Cortex-M0 its additions and shifts take more registers than the core has).
constexpr uint32_t product_bits_from(uint32_t a, uint32_t b, uint32_t k) {
    return (mul_high(a, b) << (32 - k)) | ((a * b) >> k);
}

static_assert(product_bits_from(0xFFFFFFFFu, 0xFFFFFFFFu, 28) == 0xFFFFFFE0u && product_bits_from(0x80000000u, 3, 31) == 3);

// y = cbrt(m * 2^(r - 23)) at scale 2^31 within cbrt_error, for a significand m in
// [2^23, 2^24) and r in {0, 1, 2}; from 2^31 to below 2^32.
constexpr uint32_t cbrt_approximation(uint32_t m, uint32_t r) {
    // s = t - 1 at scale 2^32 (the hidden bit shifted out), t at 2^31.
    const uint32_t s = m << 9, t = m << 8;

    // z = c0 - s (c1 - s (...)): each bracket lies in (0, c_k] (gen_cbrt.py checks the
    // coefficients), and each product's truncation adds below 2^-32, so z is within
    // eps + 2^-30 of t^(-1/3), relatively, and below c0 < 2^32.
    uint32_t z = cbrt_coefficients[5];
    for (int k = 4; k >= 0; --k) z = cbrt_coefficients[k] - mul_high(s, z);

    // z^2 in (0.62, 1) at 2^32 and y0 = t z^2 in [0.99, 1.27) at 2^31, each truncated by
    // below one unit.
    const uint32_t z2 = mul_high(z, z);
    const uint32_t y0 = mul_high(t, z2);

    // delta = 1 - y0 z at scale 2^35, from bits 28 .. 59 of the exact product y0 z (p * 2^63),
    // within a unit: below 2^19.2 in magnitude, as |delta| < 3 eps + 2^-28. 2^35 is 0 modulo
    // 2^32, so the low 32 bits of 2^35 - p * 2^35 are the signed delta's.
    const auto delta = static_cast<int32_t>(0u - product_bits_from(y0, z, 28));

    // y1 = y0 + (2/3) y0 delta: (2/3) y0 at 2^31 (below 2^31, a signed word), delta moved to
    // 2^45 (below 2^30), their product at 2^44 and at 2^31 after the shift, truncated by below
    // one unit of 2^-31.
    const auto two_thirds_y0 = static_cast<int32_t>(mul_high(y0, 0xAAAAAAABu));
    const int32_t correction = mul_high(two_thirds_y0, static_cast<int32_t>(static_cast<uint32_t>(delta) << 10)) >> 13;
    const uint32_t y1 = y0 + static_cast<uint32_t>(correction);

    // y = 2^(r/3) y1, bits 31 .. 62 of the exact product (at 2^62): the factor within half a
    // unit, the product truncated by below one unit. Every truncation above, and the omitted
    // 5 delta^2 / 9, make y smaller, by up to 4.3 units together: 2 units added centre the
    // error, and keep y >= 2^31 where u = 1.
    return product_bits_from(y1, cbrt_of_powers[r], 31) + 2;
}

// The bound on |y - cbrt(u) * 2^31|, in units of 2^-31. Below the exact value by up to: the
// step's 5 eps^2 (0.71 at y < 2); z^2's and y0's truncations, which reach y at a third of their
// size (through y0 itself and, less 2/3 of it, through delta), 0.9 together after the factor;
// the correction's truncation (1.6 after the factor), the product's (1) and the factor's
// rounding (0.4 either way): 4.6 at the most, so within 2.6 of the centre that the 2 units
// added give. Over every pair (m, r) the error lies in [-2.12, 2.10] (cbrt_test.cpp checks the
// bound on each).
inline constexpr uint32_t cbrt_error = 3;

// The halfway point h * 2^-24 (h odd, 25 bits) between the two words next to y, decided
// exactly: cbrt(u) lies above it when h^3 < u * 2^72 = m * 2^(r + 49). h^3 < 2^75 in three
// words, (hi * 2^32 + lo) * h for h^2 = hi * 2^32 + lo; m * 2^(r + 49) is (m << r) * 2^49, whose
// lowest word is 0, so that the upper two words decide: the two are never equal. Returns y
// moved just above or just below the halfway point, on the side of the root.
constexpr uint32_t cbrt_beside_halfway(uint32_t y, uint32_t m, uint32_t r) {
    const uint32_t h = (y >> 7) | 1;
    const uint32_t square_high = mul_high(h, h), square_low = h * h;
    const uint32_t middle = square_high * h + mul_high(square_low, h);  // the cube's bits 32 .. 63
    const uint32_t top = mul_high(square_high, h) + (middle < square_high * h ? 1 : 0);
    const uint32_t root = m << r;  // below 2^26
    const bool above = top < root >> 15 || (top == root >> 15 && middle < root << 17);
    return above ? (h << 7) + 1 : (h << 7) - 1;
}

constexpr uint32_t cbrt(uint32_t x) {
    if (is_nan(x)) return canonical_nan;  // cbrt(NaN) = NaN
    if (!is_finite_non_zero(x)) return x;  // cbrt(+-0) = +-0, cbrt(+-inf) = +-inf

    // E + 150 = e + 23 in [1, 277] (e from -22 for subnormals), split as 3 (q + 50) + r; the
    // quotient by 3 as a product, exact below 2^15.
    const contract::Operand v = contract::normalised(x);
    const auto n = static_cast<uint32_t>(v.e + 23);
    const uint32_t third = (n * 0xAAABu) >> 17;
    const uint32_t r = n - 3 * third;
    const int32_t q = static_cast<int32_t>(third) - 50;

    const uint32_t y = cbrt_approximation(v.m, r);
    const Rounding result = round_approximation(sign_of(x), q, y, cbrt_error);
    if (result.decided) return result.word;
    return round_exact(sign_of(x), q, cbrt_beside_halfway(y, v.m, r));
}

static_assert(cbrt(0x41000000u) == 0x40000000u && cbrt(0xC1000000u) == 0xC0000000u);  // cbrt(8) = 2
static_assert(cbrt(0x3F800000u) == 0x3F800000u && cbrt(0x46D2F000u) == 0x41F00000u);  // cbrt(1) = 1, cbrt(27000) = 30
static_assert(cbrt(0x3E000000u) == 0x3F000000u && cbrt(0x80000000u) == 0x80000000u);  // cbrt(1/8) = 1/2, cbrt(-0) = -0

}  // namespace
}  // namespace ieee32::math

#endif
