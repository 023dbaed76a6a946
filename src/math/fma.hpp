// SPDX-License-Identifier: MIT
// fmaf: a * b + c with one rounding, to nearest, ties to even, of the exact value, under IEEE
// 754's contract (subnormal operands and results). Special operands as C's Annex F: a NaN in any
// operand gives 0x7FC00000, and so do inf * 0 and an infinite product beside the opposite
// infinity; an exact zero result is +0 but where both the product and c are -0 (their sum is
// -0); a product that rounds away to a zero keeps its sign. Not installed.
//
// The product of two 24-bit significands is exact in 48 bits. It and c's significand go into
// 64-bit words with their leading bits at 62 or 61, 15 and 39 zero bits below them; the operand
// of the smaller unit moves right to the other's, the bits it loses folded into bit 0. Either
// the shift is below 15 and nothing is lost, or the operand moved is the smaller by a factor 4
// or more, so that the sum or difference keeps its leading bit at 60 or above and the sticky
// bit stays 36 places below the rounding place: a difference that cancels many bits is exact.
// The rounding step then sees the exact value, or one that rounds the same.
#ifndef IEEE32_SRC_MATH_FMA_HPP
#define IEEE32_SRC_MATH_FMA_HPP

#include <stdint.h>

#include "../core/contract.hpp"
#include "../core/primitives.hpp"
#include "../core/word.hpp"
#include "finish.hpp"
#include "fixed.hpp"

namespace ieee32::math {
namespace {

using namespace ieee32::word;

inline uint32_t fma(uint32_t a, uint32_t b, uint32_t c) {
    const uint32_t sign = sign_of(a ^ b);  // the product's

    if (is_nan(a) || is_nan(b) || is_nan(c)) return canonical_nan;             // NaN in any operand -> NaN
    if (is_infinity(a) || is_infinity(b)) {
        if (is_zero(a) || is_zero(b)) return canonical_nan;                     // inf * 0 -> NaN
        if (is_infinity(c) && sign_of(c) != sign) return canonical_nan;        // inf - inf -> NaN
        return sign | positive_infinity;                                        // inf * b + c = +-inf
    }
    if (is_infinity(c)) return c;                                              // finite a * b + inf = inf
    if (is_zero(a) || is_zero(b)) return is_zero(c) ? (sign & c) : c;          // +-0 + c, -0 only for -0 + -0

    // The product P = x.m * y.m in [2^46, 2^48), P << 15 worth 2^(x.e + y.e - 315) a unit:
    //   | 0 | P: 62 or 61 .. 15 | 0: 14 .. 0 |
    const contract::Operand x = contract::normalised(a), y = contract::normalised(b);
    uint64_t m = ieee32::word::multiply_words(x.m, y.m) << 15;
    int32_t e = x.e + y.e - 315;
    uint32_t result_sign = sign;
    if (!is_zero(c)) {
        // c's significand at 62, worth 2^(z.e - 189) a unit:  | 0 | z.m: 62 .. 39 | 0: 38 .. 0 |
        const contract::Operand z = contract::normalised(c);
        uint64_t addend = uint64_t{z.m} << 39;
        const int32_t ez = z.e - 189;
        if (e >= ez) {
            addend = shift_right_sticky(addend, static_cast<uint32_t>(e - ez));
        } else {
            m = shift_right_sticky(m, static_cast<uint32_t>(ez - e));
            e = ez;
        }
        // Below 2^63 each, so the sum stays below 2^64; a difference takes the larger's sign.
        if (sign_of(c) == sign) {
            m += addend;
        } else if (m >= addend) {
            m -= addend;
        } else {
            m = addend - m;
            result_sign = sign_of(c);
        }
        if (m == 0) return 0;  // exact cancellation: +0
    }

    // m * 2^e, its leading bit moved to 63: the value lies in [2^(e + 63 - shift), twice that).
    const uint32_t shift = count_leading_zeros(m);
    return round_exact(result_sign, e + 63 - static_cast<int32_t>(shift), m << shift);
}

}  // namespace
}  // namespace ieee32::math

#endif
