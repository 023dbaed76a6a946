// SPDX-License-Identifier: MIT
// The functions of <math.h> on the order of words, exact for every pair under IEEE 754's
// contract: fminf and fmaxf (the number where one operand is a NaN, and -0 below +0), fdimf (the
// positive difference, rounded once as IEEE 754's subtraction rounds it) and nextafterf (the
// neighbouring word toward y). A NaN result is 0x7FC00000. Not installed.
#ifndef IEEE32_SRC_MATH_MINMAX_HPP
#define IEEE32_SRC_MATH_MINMAX_HPP

#include <stdint.h>

#include "../arith/add.hpp"
#include "../arith/compare.hpp"
#include "../core/contract.hpp"
#include "../core/word.hpp"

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

// x - y where x > y, else +0. The subtraction is IEEE 754's (../arith/add.hpp): its infinities are
// those of inf - y, x - (-inf) and of overflow.
inline uint32_t fdim(uint32_t x, uint32_t y) {
    if (is_nan(x) || is_nan(y)) return canonical_nan;      // NaN in either -> NaN
    if (ieee32::op::le(x, y)) return 0;                    // x <= y, +-0 and equal infinities included -> +0
    return ieee32::op::sub<ieee32::contract::Ieee>(x, y);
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
