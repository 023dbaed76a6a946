// SPDX-License-Identifier: MIT
// a / b on binary32 words, rounded to nearest, ties to even.
//
// Bit for bit the IEEE 754 quotient for normal operands whose quotient, rounded to 24 bits, is
// at least 2^-126 in magnitude. Departures: an exponent-field-0 operand is read with its hidden
// bit, as (2^23 + f) * 2^-150; a quotient whose rounded magnitude is below 2^-126 is the zero
// with the quotient's sign. NaN results are 0x7FC00000. One 64-bit division, or on 32-bit cores
// the reciprocal's Newton iteration, a product and an exact remainder in 32 bits.
#ifndef IEEE32_SRC_DIV_HPP
#define IEEE32_SRC_DIV_HPP

#include <stdint.h>

#include "forms.hpp"
#include "word.hpp"

namespace ieee32::op {
namespace {

using namespace ieee32::word;

inline uint32_t div(uint32_t a, uint32_t b) {
    const uint32_t sign = sign_of(a ^ b);

    // Two finite non-zero operands skip the ladder.
    if (!is_finite_non_zero(a) || !is_finite_non_zero(b)) {
        if (is_nan(a) || is_nan(b)) return canonical_nan;                     // NaN / x = x / NaN = NaN
        if (is_infinity(a)) return is_infinity(b) ? canonical_nan : sign | positive_infinity;  // inf / inf = NaN
        if (is_infinity(b)) return sign;                                      // x / inf = +-0
        if (is_zero(a)) return is_zero(b) ? canonical_nan : sign;            // 0 / 0 = NaN, else +-0
        return sign | positive_infinity;                                      // x / 0 = +-inf
    }

    // The quotient's 26 leading bits go to the rounding step with their leading bit at 30; its
    // bit 0, already the sticky bit for all below the guard bit, stands at bit 5:
    //   | kept: 30 .. 7 | guard 6 | sticky 5 | 0 .. |
    const uint32_t x = significand(a), y = significand(b);
    const uint32_t below = x < y ? 1u : 0u;
    const uint32_t m = divide_significands(x << below, y) << 5;

    // The exponent field is ea - eb + 127, less 1 when x < y: from -128 to 381. Every field
    // below 0 underflows, so -128 may count as -127, the bottom of pack_with_limits' range.
    const int32_t e = static_cast<int32_t>(exponent_field(a)) - static_cast<int32_t>(exponent_field(b)) +
                      static_cast<int32_t>(exponent_bias - below);
    return pack_with_limits(sign, e < min_packed_exponent ? min_packed_exponent : e, round_to_nearest(m, 7));
}

}  // namespace
}  // namespace ieee32::op

#endif
