// SPDX-License-Identifier: MIT
// a * b on binary32 words, rounded to nearest, ties to even.
//
// Bit for bit the IEEE 754 product for normal operands whose product, rounded to 24 bits, is at
// least 2^-126 in magnitude. Departures: an exponent-field-0 operand is read with its hidden
// bit, as (2^23 + f) * 2^-150; a product whose rounded magnitude is below 2^-126 is the zero
// with the product's sign. NaN results are 0x7FC00000. One 32 x 32 -> 64-bit multiplication, or
// on cores without one four 12 x 12-bit ones (forms.hpp).
#ifndef IEEE32_SRC_MUL_HPP
#define IEEE32_SRC_MUL_HPP

#include <stdint.h>

#include "forms.hpp"
#include "word.hpp"

namespace ieee32::op {
namespace {

using namespace ieee32::word;

inline uint32_t mul(uint32_t a, uint32_t b) {
    const uint32_t sign = sign_of(a ^ b);
    const uint32_t ea = exponent_field(a), eb = exponent_field(b);

    // Two normal operands skip the ladder; words with exponent field 0 pass through it to the
    // main path like any finite word.
    if (ea - 1 >= max_exponent_field || eb - 1 >= max_exponent_field) {
        if (is_nan(a) || is_nan(b)) return canonical_nan;              // NaN * x = x * NaN = NaN
        if (is_zero(a)) return is_infinity(b) ? canonical_nan : sign;  // 0 * inf = NaN, else +-0
        if (is_zero(b)) return is_infinity(a) ? canonical_nan : sign;  // inf * 0 = NaN, else +-0
        if (is_infinity(a) || is_infinity(b)) return sign | positive_infinity;  // +-inf
    }

    // A product below 2^47 doubled puts the leading bit at 47 either way (p + p: a constant
    // shift, where a variable 64-bit shift is a helper call on a 32-bit core). The 24 bits kept
    // are then 47 .. 24 and all 24 bits below take part in the rounding:
    //   | kept: 47 .. 24 | discarded: 23 .. 0 |
    uint64_t p = multiply_significands(significand(a), significand(b));
    const auto top = static_cast<uint32_t>(p >> 47);
    p += top ? 0 : p;

    // ea + eb - 127 + top lies in [-127, 382], pack_with_limits' range.
    const auto e = static_cast<int32_t>(ea + eb + top) - static_cast<int32_t>(exponent_bias);
    return pack_with_limits(sign, e, round_to_nearest(p, 24));
}

}  // namespace
}  // namespace ieee32::op

#endif
