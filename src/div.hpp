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

#include <cstdint>

#include "inv.hpp"
#include "mul.hpp"
#include "word.hpp"

namespace ieee32::op {

using namespace ieee32::word;

// For 24-bit significands x and y and r = x, or 2x when x < y, so that 1 <= r / y < 2: the 26
// leading bits of r / y, q = floor(r * 2^25 / y) in [2^25, 2^26), with bit 0 set when the
// division left a remainder (sticky).
//
// Without a division, for 32-bit cores: with Q = floor(2^47 / y) from the reciprocal's Newton
// iteration, r * 2^25 / y = r * Q / 2^22 + r * (2^47 / y - Q) / 2^22, and the second term lies
// in [0, 8) as r < 2^25, so floor(r * Q / 2^22) is q or up to 8 below it. The remainder
// r * 2^25 - q * y is then below 9y < 2^28, so its low 32 bits, which need only 32-bit
// products, are all of it, and a few subtractions of y finish q. r * Q < 2^49 comes from the
// 12-bit halves, whose bounds hold for factors below 2^25 and 2^24 + 1.
constexpr uint32_t divide_by_reciprocal(uint32_t r, uint32_t y) {
    const uint32_t reciprocal = reciprocal_by_newton(y).q;
    uint32_t q = static_cast<uint32_t>(multiply_by_halves(r, reciprocal) >> 22);
    uint32_t rem = (r << 25) - q * y;
    while (rem >= y) {
        ++q;
        rem -= y;
    }
    return q | (rem != 0 ? 1u : 0u);
}

// One 64-bit division where that is an instruction, the reciprocal elsewhere.
constexpr uint32_t divide_significands(uint32_t r, uint32_t y) {
    if constexpr (native_64_bit) {
        const uint64_t n = uint64_t{r} << 25;
        return static_cast<uint32_t>(n / y) | (n % y != 0 ? 1u : 0u);
    } else {
        return divide_by_reciprocal(r, y);
    }
}

static_assert(divide_by_reciprocal(0xC00000u, 0x800000u) == 0x3000000u && divide_by_reciprocal(0x1000000u, 0xC00000u) == 0x2AAAAAB);
static_assert(divide_by_reciprocal(0xFFFFFFu, 0x800001u) == divide_significands(0xFFFFFFu, 0x800001u) &&
              divide_by_reciprocal(0x1FFFFFCu, 0xFFFFFFu) == divide_significands(0x1FFFFFCu, 0xFFFFFFu));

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

}  // namespace ieee32::op

#endif
