// SPDX-License-Identifier: MIT
// The runtime's multiplication: __mulsf3 and on Arm __aeabi_fmul. a * b with IEEE 754
// semantics for every pair: round to nearest even once, subnormal operands and results, NaN
// results 0x7FC00000.
//
// Two operands of exponent fields 1 to 255 go to the library's multiplication, ieee32_mul_u
// (mul.hpp's body, or the target's kernel), unless their product may lie near or below 2^-126:
// elsewhere its results are IEEE's, its ladder of NaNs and infinities included. The rest (zeros,
// subnormal operands, products that may round to a subnormal) take the whole ladder here and the
// library's rounded product, with subnormal operands normalised first and a result whose exponent
// field comes out 0 or less rounded once at the subnormals' unit from the exact product.
#include <stdint.h>

#include "../arith/significands.hpp"
#include "../core/float_bits.hpp"
#include "../core/ieee.hpp"
#include "../core/primitives.hpp"
#include "../core/word.hpp"
#include "ieee32/ieee32.h"

namespace {

using namespace ieee32::ieee;

// The product's 31 leading bits, 2^46 <= x * y < 2^48 with its leading bit at 46 + top, the
// bits below folded into the sticky bit 0: pack_subnormal's layout.
inline uint32_t leading_bits(uint32_t x, uint32_t y, uint32_t top) {
    uint64_t p = ieee32::word::multiply_words(x, y);
    p += top ? 0 : p;  // leading bit at 47; a sum, where a variable 64-bit shift is a helper call
    return static_cast<uint32_t>(p >> 17) | ((static_cast<uint32_t>(p) & 0x1FFFFu) != 0 ? 1u : 0u);
}

// Out of line: a rare path, kept once for both exported helpers.
[[gnu::noinline]] uint32_t mul_near_zero(uint32_t a, uint32_t b) {
    const uint32_t sign = sign_of(a ^ b);
    const uint32_t ea = exponent_field(a), eb = exponent_field(b);
    Operand x{significand(a), static_cast<int32_t>(ea)}, y{significand(b), static_cast<int32_t>(eb)};

    // Two normal operands skip the ladder.
    if (ea - 1 >= max_exponent_field || eb - 1 >= max_exponent_field) {
        if (is_nan(a) || is_nan(b)) return canonical_nan;              // NaN * x = x * NaN = NaN
        if (is_zero(a)) return is_infinity(b) ? canonical_nan : sign;  // 0 * inf = NaN, else +-0
        if (is_zero(b)) return is_infinity(a) ? canonical_nan : sign;  // inf * 0 = NaN, else +-0
        if (is_infinity(a) || is_infinity(b)) return sign | positive_infinity;  // +-inf
        x = normalised(a);                                             // subnormal operands
        y = normalised(b);
    }

    // The significands' product rounded to 24 bits, the library's step; only a result below
    // 2^-126 needs the product itself, to round once at the subnormals' unit.
    const auto [r, top] = ieee32::op::round_product(x.m, y.m);

    // e from -171 (two subnormals) to 382, below pack()'s 510.
    const int32_t e = x.e + y.e + static_cast<int32_t>(top) - static_cast<int32_t>(exponent_bias);
    if (e <= 0) return pack_subnormal(sign, e, leading_bits(x.m, y.m, top));
    return pack(sign, static_cast<uint32_t>(e), r);
}

inline uint32_t mul(uint32_t a, uint32_t b) {
    // Normal operands (or infinities and NaNs) whose product is at least 2^(ea + eb - 254):
    // from 2^-125 on (fields summing to 129 or more) the library's result is the IEEE one, and
    // below 2^-151 (fields summing to 101 or less) both are the zero of the product's sign. The
    // fields by two shifts each, whose result flags the zero field (no mask constant), and the
    // sums from 102 to 128 by one unsigned comparison.
    const uint32_t ea = (a << 1) >> 24, eb = (b << 1) >> 24;
    if (ea != 0 && eb != 0 && ea + eb - (exponent_bias - 25) > 26) return ieee32_mul_u(a, b);
    return mul_near_zero(a, b);
}

}  // namespace

extern "C" {

[[gnu::flatten]] float __mulsf3(float a, float b) { return float_of(mul(word_of(a), word_of(b))); }

#if defined(__ARM_EABI__)
[[gnu::flatten]] uint32_t __aeabi_fmul(uint32_t a, uint32_t b) { return mul(a, b); }
#endif

}  // extern "C"
