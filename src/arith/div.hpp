// SPDX-License-Identifier: MIT
// a / b on binary32 words, rounded to nearest, ties to even, under either contract
// (../core/contract.hpp); NaN results are 0x7FC00000. One 64-bit division, or on 32-bit cores
// the reciprocal's Newton iteration, a product and an exact remainder in 32 bits, or on cores
// without a multiply instruction long division one bit a step (significands.hpp).
//
// The library's contract (ieee32_div_u): bit for bit the IEEE 754 quotient for normal operands
// whose quotient, rounded to 24 bits, is at least 2^-126 in magnitude. Departures: an
// exponent-field-0 operand is read with its hidden bit, as (2^23 + f) * 2^-150; a quotient whose
// rounded magnitude is below 2^-126 is the zero with the quotient's sign.
//
// IEEE 754's contract (ieee32_fdiv_u, the runtime's __divsf3): the IEEE quotient for every pair,
// subnormal operands and results included.
#ifndef IEEE32_SRC_DIV_HPP
#define IEEE32_SRC_DIV_HPP

#include <stdint.h>

#include "../core/contract.hpp"
#include "../core/round.hpp"
#include "../core/word.hpp"
#include "significands.hpp"

namespace ieee32::op {
namespace {

using namespace ieee32::word;

// IEEE 754's quotient of two finite non-zero words of which one at least is subnormal, from
// Divide, the quotient of two normal words: both scaled up by 2^64, exactly, which leaves the
// quotient as it is. Beside a word of exponent field 191 or more (2^64 and up) which scaling would
// take past the largest, a subnormal dividend gives less than 2^-190, the zero of the sign, and a
// subnormal divisor more than 2^190, the infinity. Divide is the body's main path, or a kernel's
// entry for the kernel's way out here, and ScaleUp contract::scaled_up or the kernels' shared
// copy of it. A rare path, held out of line: the copy after it, or the
// runtime's exit that inlines it.
template <uint32_t (*Divide)(uint32_t, uint32_t), uint32_t (*ScaleUp)(uint32_t) = contract::scaled_up>
inline uint32_t div_subnormal_body(uint32_t a, uint32_t b) {
    const uint32_t sign = sign_of(a ^ b);
    if (exponent_field(a) > 190) return sign | positive_infinity;  // b subnormal
    if (exponent_field(b) > 190) return sign;                      // a subnormal
    return Divide(ScaleUp(a), ScaleUp(b));
}
// The library's copy, out of line; the runtime's exit, itself out of line, takes the body.
template <uint32_t (*Divide)(uint32_t, uint32_t), uint32_t (*ScaleUp)(uint32_t) = contract::scaled_up>
[[gnu::noinline]] inline uint32_t div_subnormal(uint32_t a, uint32_t b) {
    return div_subnormal_body<Divide, ScaleUp>(a, b);
}

// The main path: two normal operands, or under the library's contract two finite non-zero ones.
template <class Contract>
inline uint32_t quotient(uint32_t a, uint32_t b) {
    const uint32_t sign = sign_of(a ^ b);

    // The quotient's 26 leading bits, their bit 0 already the sticky bit for all below the
    // guard bit, go to the rounding step as they are: 24 kept, guard and sticky dropped.
    //   | kept: 25 .. 2 | guard 1 | sticky 0 |
    const uint32_t x = significand(a), y = significand(b);
    const uint32_t below = x < y ? 1u : 0u;
    const uint32_t q = divide_significands(x << below, y);

    // The exponent field is ea - eb + 127, less 1 when x < y: from -128 to 381. The magnitudes'
    // difference is (ea - eb) * 2^23 plus the fractions' difference, which is negative exactly
    // when x < y, so its arithmetic shift by 23 is ea - eb less that 1, in one subtraction and
    // a shift (|difference| < 255 * 2^23 < 2^31: no overflow).
    const int32_t e = (static_cast<int32_t>(magnitude(a) - magnitude(b)) >> 23) + static_cast<int32_t>(exponent_bias);
    if constexpr (Contract::subnormals) {
        // Under IEEE's contract a quotient of field 0 or less is rounded at the subnormals' unit,
        // from the same 26 bits, which hold every bit that rounding there needs.
        if (e <= 0) return pack_subnormal(sign, e, q << 5);
    }
    return pack_with_limits(sign, e, round_to_nearest(q, 2));
}

template <class Contract>
inline uint32_t div(uint32_t a, uint32_t b) {
    const uint32_t sign = sign_of(a ^ b);

    // Two plain operands (finite and non-zero; under IEEE's contract, normal) skip the ladder.
    if (!Contract::plain(a) || !Contract::plain(b)) {
        if (is_nan(a) || is_nan(b)) return Contract::nan;                     // NaN / x = x / NaN = NaN
        if (is_infinity(a)) return is_infinity(b) ? Contract::nan : sign | positive_infinity;  // inf / inf = NaN
        if (is_infinity(b)) return sign;                                      // x / inf = +-0
        if (is_zero(a)) return is_zero(b) ? Contract::nan : sign;            // 0 / 0 = NaN, else +-0
        if (!Contract::subnormals || is_zero(b)) return sign | positive_infinity;  // x / 0 = +-inf
        return div_subnormal<quotient<Contract>>(a, b);                       // subnormal operands
    }
    return quotient<Contract>(a, b);
}

// pack_with_limits takes exponents from -128, the lowest a quotient reaches, so the quotient
// needs no clamp of its own.
static_assert(min_packed_exponent == -128);

}  // namespace
}  // namespace ieee32::op

#endif
