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

#include "../core/word.hpp"
#include "significands.hpp"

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

    const uint32_t es = ea + eb;
    const uint32_t base = sign + ((es - exponent_bias - 1) << 23);
    const auto [r, top] = round_product(significand(a), significand(b));

    // ea + eb - 127 + top lies in [-127, 382], pack_with_limits' range. Its common range is
    // packed here from a base made before the product, which frees registers across it.
    const auto e = static_cast<int32_t>(es + top) - static_cast<int32_t>(exponent_bias);
    if (static_cast<uint32_t>(e - 1) < max_exponent_field - 1) return base + (top << 23) + r;
    return pack_with_limits(sign, e, r);
}

}  // namespace
}  // namespace ieee32::op

#endif
