// SPDX-License-Identifier: MIT
// a + b with IEEE 754 semantics for every pair, for the runtime's addition and subtraction:
// round to nearest even, subnormal operands and results, +0 + -0 = +0
// and an exact cancellation +0, NaN results 0x7FC00000. Not installed.
//
// The main path is the library's addition itself, ieee32_add_u (arith/add.hpp's body, or the
// target's hand-written kernel where it has one). Its result is IEEE's for every pair but those
// of two operands below 2^-95 (exponent fields below 32): its ladder of NaNs, infinities and
// zeros is IEEE's but for +0 + -0, and beside an operand of exponent field 32 or more a
// subnormal one weighs less than a quarter of its last unit, where the library's addition
// returns the larger operand, while a normal one leaves a sum of at least 2^-96. Two operands
// below 2^-95 take IEEE's zero rules here and are otherwise scaled by 2^64, exactly, and added
// there.
#ifndef IEEE32_SRC_MATH_ADD_HPP
#define IEEE32_SRC_MATH_ADD_HPP

#include <stdint.h>

#include "../core/ieee.hpp"
#include "../core/word.hpp"
#include "ieee32/ieee32.h"

namespace ieee32::ieee {
namespace {

using namespace ieee32::word;

inline constexpr uint32_t small_scale = 64;

// A finite non-zero word below 2^-95 times 2^64, exactly: a normal word's exponent field plus
// 64 (below 96, so the sign is untouched), a subnormal one normalised first (field 42 and up).
constexpr uint32_t scaled_up(uint32_t w) {
    if (exponent_field(w) != 0) return w + (small_scale << 23);
    const Operand x = normalised(w);
    return sign_of(w) | (((static_cast<uint32_t>(x.e) + small_scale - 1) << 23) + x.m);
}

static_assert(scaled_up(0x00000001u) == 0x15000000u && scaled_up(0x80800000u) == 0xA0800000u);

// Both operands below 2^-95 (exponent fields below 32), zeros included, which take IEEE's
// rules first: the library's +0 + -0 is -0. Two non-zero operands are whole
// multiples of 2^-149, so their sum is too: a sum below 2^-126 is below 2^23 such units, which
// the scaled addition holds exactly and which is a subnormal word; a larger sum is rounded to
// 24 bits in the scaled range exactly as it would be unscaled. Scaled, the operands and the
// sum lie in [2^-85, 2^-30]: normal words, no overflow. Out of line: a rare path, kept once for
// the helpers that the exported functions' flattening would otherwise copy it into.
[[gnu::noinline]] inline uint32_t add_small(uint32_t a, uint32_t b) {
    if (is_zero(a)) return is_zero(b) ? a & b : b;  // -0 only for -0 + -0; 0 + b = b
    if (is_zero(b)) return a;                       // a + 0 = a

    // Two normal operands first as they are: the library's sum is IEEE's unless it is +0 from
    // a non-zero sum below 2^-126 (an exact cancellation, a == -b, is +0 in both).
    if (exponent_field(a) != 0 && exponent_field(b) != 0) {
        const uint32_t sum = ieee32_add_u(a, b);
        if (sum != 0 || a == (b ^ sign_bit)) return sum;
    }
    const uint32_t r = ieee32_add_u(scaled_up(a), scaled_up(b));
    if (is_zero(r)) return 0;  // exact cancellation: +0

    const auto e = static_cast<int32_t>(exponent_field(r)) - static_cast<int32_t>(small_scale);
    if (e >= 1) return r - (small_scale << 23);
    return pack_subnormal(sign_of(r), e, significand(r) << 7);  // exact: nothing is dropped but zeros
}

inline uint32_t add(uint32_t a, uint32_t b) {
    // Unless both exponent fields are below 32 (the zeros among them), the library's addition,
    // whose ladder of NaNs and infinities is IEEE's. The test: the top three bits of both fields,
    // on the two words shifted out of their signs (shifts rather than a comparison with a
    // constant, which takes two more instructions on a Cortex-M0). The common path first and
    // said to be, so that it falls through (measured: 5 cycles a call on a Cortex-M0).
    if (__builtin_expect(((a | b) << 1) >> 29 != 0, 1)) return ieee32_add_u(a, b);
    return add_small(a, b);
}

}  // namespace
}  // namespace ieee32::ieee

#endif
