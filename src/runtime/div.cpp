// SPDX-License-Identifier: MIT
// The runtime's division: __divsf3 and on Arm __aeabi_fdiv. a / b with IEEE 754 semantics for
// every pair: round to nearest even once, subnormal operands and results, NaN results
// 0x7FC00000.
//
// Two operands of exponent fields 1 to 255 go to the library's division, ieee32_div_u (div.hpp's
// body, or the target's kernel), unless their quotient may lie near or below 2^-126: elsewhere its
// results are IEEE's, its ladder of NaNs and infinities included. The rest (zeros, subnormal
// operands, quotients that may round to a subnormal) take the whole ladder here and the library's
// quotient step (26 leading bits with a sticky bit), with subnormal operands normalised first and
// a quotient whose exponent field comes out 0 or less rounded once at the subnormals' unit.
#include <stdint.h>

#include "../arith/significands.hpp"
#include "../core/float_bits.hpp"
#include "../core/ieee.hpp"
#include "../core/word.hpp"
#include "ieee32/ieee32.h"

namespace {

using namespace ieee32::ieee;

// Out of line: a rare path, kept once for both exported helpers.
[[gnu::noinline]] uint32_t div_near_zero(uint32_t a, uint32_t b) {
    const uint32_t sign = sign_of(a ^ b);
    const uint32_t ea = exponent_field(a), eb = exponent_field(b);
    Operand x{significand(a), static_cast<int32_t>(ea)}, y{significand(b), static_cast<int32_t>(eb)};

    // Two normal operands skip the ladder.
    if (ea - 1 >= max_exponent_field || eb - 1 >= max_exponent_field) {
        if (is_nan(a) || is_nan(b)) return canonical_nan;                     // NaN / x = x / NaN = NaN
        if (is_infinity(a)) return is_infinity(b) ? canonical_nan : sign | positive_infinity;  // inf / inf = NaN
        if (is_infinity(b)) return sign;                                      // x / inf = +-0
        if (is_zero(a)) return is_zero(b) ? canonical_nan : sign;            // 0 / 0 = NaN, else +-0
        if (is_zero(b)) return sign | positive_infinity;                      // x / 0 = +-inf
        x = normalised(a);                                                    // subnormal operands
        y = normalised(b);
    }

    //   | kept: 30 .. 7 | guard 6 | sticky 5 | 0 .. |
    const uint32_t below = x.m < y.m ? 1u : 0u;
    const uint32_t m = ieee32::op::divide_significands(x.m << below, y.m) << 5;

    // e from -150 (a subnormal over the largest) to 403 (the largest over a subnormal), within
    // pack()'s 510.
    const int32_t e = x.e - y.e + static_cast<int32_t>(exponent_bias - below);
    if (e <= 0) return pack_subnormal(sign, e, m);
    return pack(sign, static_cast<uint32_t>(e), round_to_nearest(m, 7));
}

inline uint32_t div(uint32_t a, uint32_t b) {
    // Normal operands (or infinities and NaNs) whose quotient lies in (2^(ea - eb - 1),
    // 2^(ea - eb + 1)): at least 2^-126 for ea - eb >= -125, where the library's result is the
    // IEEE one, and below 2^-151 for ea - eb <= -152, where both are the zero of the sign. The
    // fields as in mul.cpp, and eb - ea from 126 to 151 by one unsigned comparison.
    const uint32_t ea = (a << 1) >> 24, eb = (b << 1) >> 24;
    if (ea != 0 && eb != 0 && eb - ea - (exponent_bias - 1) > 25) return ieee32_div_u(a, b);
    return div_near_zero(a, b);
}

}  // namespace

extern "C" {

[[gnu::flatten]] float __divsf3(float a, float b) { return float_of(div(word_of(a), word_of(b))); }

#if defined(__ARM_EABI__)
[[gnu::flatten]] uint32_t __aeabi_fdiv(uint32_t a, uint32_t b) { return div(a, b); }
#endif

}  // extern "C"
