// SPDX-License-Identifier: MIT
// a * b on binary32 words, rounded to nearest, ties to even, under either contract
// (../core/contract.hpp); NaN results are 0x7FC00000. One 32 x 32 -> 64-bit multiplication, or
// on cores without one four 12 x 12-bit ones (significands.hpp).
//
// The library's contract (ieee32_mul_u): bit for bit the IEEE 754 product for normal operands
// whose product, rounded to 24 bits, is at least 2^-126 in magnitude. Departures: an
// exponent-field-0 operand is read with its hidden bit, as (2^23 + f) * 2^-150; a product whose
// rounded magnitude is below 2^-126 is the zero with the product's sign.
//
// IEEE 754's contract (ieee32_fmul_u, the runtime's __mulsf3): the IEEE product for every pair,
// subnormal operands and results included.
#ifndef IEEE32_SRC_MUL_HPP
#define IEEE32_SRC_MUL_HPP

#include <stdint.h>

#include "../core/contract.hpp"
#include "../core/primitives.hpp"
#include "../core/round.hpp"
#include "../core/word.hpp"
#include "significands.hpp"

namespace ieee32::op {
namespace {

using namespace ieee32::word;

// IEEE 754's product of two normal words whose exponent fields sum to 127 or less, so that the
// product may round to a subnormal: the product of the significands exactly, its 32 leading bits
// with a sticky bit for the rest, rounded once at the result's unit. Out of line: a rare path.
[[gnu::noinline]] inline uint32_t mul_underflow(uint32_t a, uint32_t b) {
    // 2^46 <= p < 2^48: its leading bit moved to 47 by doubling where it is at 46 (a sum, where a
    // variable 64-bit shift is a helper call on 32-bit cores), then its 32 leading bits taken,
    // the 16 below folded into bit 0 (sticky):
    //   | p's bits 47 .. 16 at 31 .. 0 | bits 15 .. 0 or-ed into bit 0 |
    uint64_t p = multiply_words(significand(a), significand(b));
    const auto top = static_cast<uint32_t>(p >> 47);
    p += top ? 0 : p;
    const uint32_t m = static_cast<uint32_t>(p >> 16) | ((static_cast<uint32_t>(p) & 0xFFFFu) != 0 ? 1u : 0u);
    // The value m * 2^(e - 31): e = ea + eb + top - 254, the binade of the product, from -252.
    const auto e = static_cast<int32_t>(exponent_field(a) + exponent_field(b) + top) - 2 * static_cast<int32_t>(exponent_bias);
    return round_ieee(sign_of(a ^ b), e, m);
}

// IEEE 754's product of two finite non-zero words of which one at least is subnormal, from
// Multiply, the product of two normal words: the subnormal one scaled up by 2^64, exactly, and
// the other down by as much, which leaves the product as it is. Two subnormals, or a subnormal
// and a word below 2^-62 (exponent field 64 or less), give less than 2^-188: the zero of the
// sign. Multiply is the body's main path, or a kernel's entry for the kernel's way out here, and
// ScaleUp contract::scaled_up or the kernels' shared copy of it. A rare path, held out of line: the
// copy after it, or the runtime's exit that inlines it.
template <uint32_t (*Multiply)(uint32_t, uint32_t), uint32_t (*ScaleUp)(uint32_t) = contract::scaled_up>
inline uint32_t mul_subnormal_body(uint32_t a, uint32_t b) {
    const bool a_subnormal = exponent_field(a) == 0;
    const uint32_t s = a_subnormal ? a : b, n = a_subnormal ? b : a;
    if (exponent_field(n) <= 64) return sign_of(a ^ b);
    return Multiply(ScaleUp(s), n - (64u << 23));
}
// The library's copy, out of line; the runtime's exit, itself out of line, takes the body.
template <uint32_t (*Multiply)(uint32_t, uint32_t), uint32_t (*ScaleUp)(uint32_t) = contract::scaled_up>
[[gnu::noinline]] inline uint32_t mul_subnormal(uint32_t a, uint32_t b) {
    return mul_subnormal_body<Multiply, ScaleUp>(a, b);
}

// The main path: two normal operands, or under the library's contract two finite non-zero ones.
template <class Contract>
inline uint32_t product(uint32_t a, uint32_t b) {
    // The exponent field less one is t = ea + eb - 128, or t + 1 from 2^47 (top). From t = 0 to
    // 251 no limit can be passed, not even by rounding's carry, and the word is ((t + top) << 23)
    // + r with the sign at 31: both come from the words' top nine bits, sign and exponent field,
    // whose sum se = (sa + sb) 256 + ea + eb has the product's sign sa ^ sb at bit 8 while the
    // exponent part stays below 256, and the shift drops what lies above. t and se, made before
    // the product, are all that lives across it.
    const uint32_t t = exponent_field(a) + exponent_field(b) - (exponent_bias + 1);
    const uint32_t se = (a >> 23) + (b >> 23);
    const auto [r, top] = round_product(significand(a), significand(b));
    if (t <= max_exponent_field - 3) return ((se - (exponent_bias + 1) + top) << 23) + r;
    const auto e = static_cast<int32_t>(t + top) + 1;  // ea + eb - 127 + top, in [-127, 382]
    // Under IEEE's contract a product of field 0 or less was rounded at the wrong place: again,
    // from the exact product, at the subnormals' unit.
    if constexpr (Contract::subnormals) {
        if (e <= 0) return mul_underflow(a, b);
    }
    // se - t - 128 = (sa + sb) 256: the sign is its bit 8.
    return pack_with_limits((se - t - (exponent_bias + 1)) << 23, e, r);
}

template <class Contract>
inline uint32_t mul(uint32_t a, uint32_t b) {
    const uint32_t ea = exponent_field(a), eb = exponent_field(b);

    // Two normal operands skip the ladder; under the library's contract, words with exponent field
    // 0 pass through it to the main path like any finite word.
    if (ea - 1 >= max_exponent_field || eb - 1 >= max_exponent_field) {
        const uint32_t sign = sign_of(a ^ b);
        if (is_nan(a) || is_nan(b)) return Contract::nan;                            // NaN * x = x * NaN = NaN
        if (is_zero(a)) return is_infinity(b) ? Contract::nan : sign;                // 0 * inf = NaN, else +-0
        if (is_zero(b)) return is_infinity(a) ? Contract::nan : sign;                // inf * 0 = NaN, else +-0
        if (is_infinity(a) || is_infinity(b)) return sign | positive_infinity;       // +-inf
        if constexpr (Contract::subnormals) return mul_subnormal<product<Contract>>(a, b);  // subnormal operands
    }
    return product<Contract>(a, b);
}

}  // namespace
}  // namespace ieee32::op

#endif
