// SPDX-License-Identifier: MIT
// The functions of <math.h> on the order of words, exact for every pair under IEEE 754's
// contract: fminf and fmaxf (the number where one operand is a NaN, and -0 below +0), fdimf (the
// positive difference, rounded once, to nearest, ties to even) and nextafterf (the
// neighbouring word toward y). A NaN result is 0x7FC00000. Not installed.
#ifndef IEEE32_SRC_MATH_MINMAX_HPP
#define IEEE32_SRC_MATH_MINMAX_HPP

#include <stdint.h>

#include "../arith/compare.hpp"
#include "../core/primitives.hpp"
#include "../core/word.hpp"
#include "finish.hpp"
#include "operand.hpp"

namespace ieee32::math {
namespace {

using namespace ieee32::word;
using ieee32::op::ordered;

constexpr uint32_t fmin(uint32_t x, uint32_t y) {
    if (is_nan(x)) return is_nan(y) ? canonical_nan : y;  // fmin(NaN, y) = y, the NaN when both are
    if (is_nan(y)) return x;                              // fmin(x, NaN) = x
    return ordered(x) <= ordered(y) ? x : y;              // -0 is below +0
}

constexpr uint32_t fmax(uint32_t x, uint32_t y) {
    if (is_nan(x)) return is_nan(y) ? canonical_nan : y;  // fmax(NaN, y) = y, the NaN when both are
    if (is_nan(y)) return x;                              // fmax(x, NaN) = x
    return ordered(x) >= ordered(y) ? x : y;              // +0 is above -0
}

// The sum (add) or difference of two finite magnitudes big >= small > 0, rounded once; a
// difference is never 0 here. Big's significand at bits 30 .. 7, small's aligned below it with
// its bits shifted out folded into bit 0, below big's last bit:
//   | 0 | big: 30 .. 7 | 0: 6 .. 0 |
// Bits are lost only where small lies more than 2^7 times below big, so that a difference keeps
// its leading bit at 29 or 30 and the sticky bit stays at least 5 places below the rounding
// place; a sum of two such words stays below 2^32. A subnormal's exponent field counts as 1,
// without the hidden bit, so that no operand needs normalising.
constexpr uint32_t add_magnitudes(uint32_t big, uint32_t small, bool add) {
    auto e = static_cast<int32_t>(exponent_field(big)), small_e = static_cast<int32_t>(exponent_field(small));
    uint32_t big_m = significand(big), small_m = significand(small);
    if (__builtin_expect(small_e == 0, 0)) {  // small subnormal, and big too where its field is 0
        small_m = fraction(small), small_e = 1;
        if (e == 0) big_m = fraction(big), e = 1;
    }
    big_m <<= 7;
    small_m <<= 7;
    const auto d = static_cast<uint32_t>(e - small_e);
    if (d >= 32) {
        small_m = 1;
    } else if (d != 0) {
        small_m = (small_m >> d) | ((small_m << (32 - d)) != 0 ? 1u : 0u);
    }
    // (big_m +- small_m) * 2^(e - 157), its leading bit moved up to 31, one place or two but
    // after a cancellation: the value lies in [2^(e - 126 - shift), twice that).
    const Normalised m = normalise_near_top(add ? big_m + small_m : big_m - small_m);
    return round_exact(0, e - 126 - static_cast<int32_t>(m.shift), m.m);
}

static_assert(add_magnitudes(0x3F800000u, 0x3F000000u, true) == 0x3FC00000u && add_magnitudes(0x3F800000u, 0x3F000000u, false) == 0x3F000000u);
static_assert(add_magnitudes(0x3F800000u, 0x33800000u, true) == 0x3F800000u && add_magnitudes(0x3F800001u, 0x33800000u, true) == 0x3F800002u);
static_assert(add_magnitudes(0x3F800000u, 0x00000001u, false) == 0x3F800000u && add_magnitudes(0x00800000u, 0x00000001u, false) == 0x007FFFFFu);
static_assert(add_magnitudes(0x7F7FFFFFu, 0x73800000u, true) == positive_infinity && add_magnitudes(0x00000003u, 0x00000002u, false) == 1u);

// x - y where x > y, else +0: always positive, so the sum of the magnitudes where the signs
// differ, else the larger less the smaller; the infinities are those of inf - y, x - (-inf) and
// of overflow. One test of both exponent fields lets the finite pairs past the NaNs and the
// infinities; -0 orders below +0 there, and a zero operand gives the other's magnitude.
constexpr uint32_t fdim(uint32_t x, uint32_t y) {
    if (__builtin_expect(exponent_field(x) == 255 || exponent_field(y) == 255, 0)) {
        if (is_nan(x) || is_nan(y)) return canonical_nan;  // NaN in either -> NaN
        if (ordered(x) <= ordered(y)) return 0;             // x <= y, equal infinities included -> +0
        return positive_infinity;                           // inf - y, x - (-inf) = +inf
    }
    if (ordered(x) <= ordered(y)) return 0;  // x <= y -> +0
    uint32_t big = magnitude(x), small = magnitude(y);
    if (big < small) {
        big = small;
        small = magnitude(x);
    }
    if (small == 0) return big;  // x - 0 and 0 - y exactly, +0 - -0 = +0
    return add_magnitudes(big, small, sign_of(x ^ y) != 0);
}

// The word next to x toward y: y itself where x == y (so that nextafter(+0, -0) is -0), the
// smallest subnormal of y's sign from a zero, else x's magnitude one word up or down, which
// steps between binades, from the largest finite word to the infinity and from the infinity
// to it, and from the smallest subnormal to the zero of x's sign.
constexpr uint32_t nextafter(uint32_t x, uint32_t y) {
    if (is_nan(x) || is_nan(y)) return canonical_nan;  // NaN in either -> NaN
    if (x == y || (is_zero(x) && is_zero(y))) return y;  // x == y -> y
    if (is_zero(x)) return sign_of(y) | 1;              // from +-0: the smallest subnormal toward y
    // Away from zero where y lies beyond x on x's side of it.
    const bool up = ordered(y) > ordered(x);
    return up == (sign_of(x) == 0) ? x + 1 : x - 1;
}

static_assert(fmin(0x80000000u, 0u) == 0x80000000u && fmin(0u, 0x80000000u) == 0x80000000u && fmin(0x7FC00001u, 0x3F800000u) == 0x3F800000u);
static_assert(fmax(0x80000000u, 0u) == 0 && fmax(0xFF800000u, 0xFFC00000u) == 0xFF800000u && fmax(0xFFC00000u, 0x7FC00001u) == canonical_nan);
static_assert(nextafter(0u, 0x80000000u) == 0x80000000u && nextafter(0x80000000u, 0x3F800000u) == 1u && nextafter(1u, 0u) == 0u);
static_assert(nextafter(0x7F7FFFFFu, positive_infinity) == positive_infinity && nextafter(negative_infinity, 0u) == 0xFF7FFFFFu);
static_assert(nextafter(0x3F800000u, 0u) == 0x3F7FFFFFu && nextafter(0xBF800000u, 0u) == 0xBF7FFFFFu && nextafter(0x3F800000u, 0xFFC00000u) == canonical_nan);

}  // namespace
}  // namespace ieee32::math

#endif
