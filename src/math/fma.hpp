// SPDX-License-Identifier: MIT
// fmaf: a * b + c with one rounding, to nearest, ties to even, of the exact value, under IEEE
// 754's contract (subnormal operands and results). Special operands as C's Annex F: a NaN in any
// operand gives 0x7FC00000, and so do inf * 0 and an infinite product beside the opposite
// infinity; an exact zero result is +0 but where both the product and c are -0 (their sum is
// -0); a product that rounds away to a zero keeps its sign. Not installed.
//
// The product P of two 24-bit significands is exact in 48 bits. The sum is formed in a 64-bit
// frame kept in two 32-bit words, whose unit is half P's unless c lies more than 2^14 times
// above P:
//   P's frame:  | 0: 63 .. 49 | P: 48 or 47 .. 1 | 0 |  c's 24 bits wherever they fall, at
//               bit 62 at the most, those below bit 1 folded into bit 0 (sticky)
//   c's frame:  | 0 | c: 62 .. 39 | 0: 38 .. 0 |        P's top 32 bits wherever they fall,
//               below bit 48, P's 17 bits below them and those below bit 0 folded into bit 0
// Only the smaller operand loses bits, and only when it lies so far below the other that the
// sum keeps its leading bit within one place of the larger's: the sticky bit then stays at
// least 20 places below the rounding place, and the sum rounds as the exact one does. A
// difference that cancels many bits is exact.
#ifndef IEEE32_SRC_MATH_FMA_HPP
#define IEEE32_SRC_MATH_FMA_HPP

#include <stdint.h>

#include "../core/capabilities.hpp"
#include "../core/contract.hpp"
#include "../core/primitives.hpp"
#include "../core/round.hpp"
#include "../core/word.hpp"
#include "finish.hpp"
#include "operand.hpp"

namespace ieee32::math {
namespace {

using namespace ieee32::word;

// A 64-bit frame in two 32-bit words, so that a 32-bit core holds it in any two registers and
// never calls a helper for a 64-bit shift.
struct Frame {
    uint32_t high, low;
};

// v * 2^t for t <= 32 and v * 2^t < 2^64, the bits that fall below bit 0 folded into it
// (sticky): v goes to the high word, the low one or across both, every shift count in 1 .. 31.
constexpr Frame scaled_sticky(uint32_t v, int32_t t) {
    if (t >= 32) return {v << (t - 32), 0};
    if (t > 0) return {v >> (32 - t), v << t};
    if (t == 0) return {0, v};
    if (t <= -32) return {0, v != 0 ? 1u : 0u};
    return {0, (v >> -t) | ((v << (32 + t)) != 0 ? 1u : 0u)};
}

static_assert(scaled_sticky(0xFFFFFFu, 39).high == 0x7FFFFF80u && scaled_sticky(0x800001u, 31).low == 0x80000000u);
static_assert(scaled_sticky(0x800001u, -1).low == 0x400001u && scaled_sticky(0x800002u, -1).low == 0x400001u);
static_assert(scaled_sticky(0x800000u, -24).low == 1 && scaled_sticky(0x800000u, -23).low == 1 && scaled_sticky(5u, -40).low == 1);

// x * y for x < 2^25 and y < 2^24 (two significands, one doubled) from four 16 x 16-bit
// products in 32-bit words: the terms of weight 2^16 stay below 2^26, so that they and the
// low product's top half add up in one word without a carry, whose top bits are the high
// word's share.
constexpr Frame multiply_significands_by_halves(uint32_t x, uint32_t y) {
    const uint32_t xh = x >> 16, xl = x & 0xFFFFu, yh = y >> 16, yl = y & 0xFFFFu;
    const uint32_t product = xl * yl;
    const uint32_t middle = xh * yl + xl * yh;
    return {xh * yh + ((middle + (product >> 16)) >> 16), product + (middle << 16)};
}

constexpr Frame multiply_significands(uint32_t x, uint32_t y) {
    if constexpr (target::has_wide_multiply) {
        const uint64_t p = multiply_words(x, y);
        return {static_cast<uint32_t>(p >> 32), static_cast<uint32_t>(p)};
    } else {
        return multiply_significands_by_halves(x, y);
    }
}

static_assert(multiply_significands_by_halves(0x1FFFFFFu, 0xFFFFFFu).high == 0x1FFFFu && multiply_significands_by_halves(0x1FFFFFFu, 0xFFFFFFu).low == 0xFD000001u);
static_assert(multiply_significands_by_halves(0x1000000u, 0x800001u).high == 0x8000u && multiply_significands_by_halves(0x1000000u, 0x800001u).low == 0x01000000u);

inline uint32_t fma(uint32_t a, uint32_t b, uint32_t c) {
    const uint32_t sign = sign_of(a ^ b);  // the product's

    // One range test lets three normal words past the ladder, on the exponent fields that the
    // main path takes too (is_normal's test of the shifted word would build its two constants
    // for each word at -Os).
    contract::Operand x, y, z;
    const auto normal_field = [](uint32_t w) { return exponent_field(w) - 1 < max_exponent_field; };
    if (__builtin_expect(normal_field(a) && normal_field(b) && normal_field(c), 1)) {
        x = {significand(a), static_cast<int32_t>(exponent_field(a))};
        y = {significand(b), static_cast<int32_t>(exponent_field(b))};
        z = {significand(c), static_cast<int32_t>(exponent_field(c))};
    } else {
        if (is_nan(a) || is_nan(b) || is_nan(c)) return canonical_nan;          // NaN in any operand -> NaN
        if (is_infinity(a) || is_infinity(b)) {
            if (is_zero(a) || is_zero(b)) return canonical_nan;                  // inf * 0 -> NaN
            if (is_infinity(c) && sign_of(c) != sign) return canonical_nan;     // inf - inf -> NaN
            return sign | positive_infinity;                                     // inf * b + c = +-inf
        }
        if (is_infinity(c)) return c;                                           // finite a * b + inf = inf
        if (is_zero(a) || is_zero(b)) return is_zero(c) ? (sign & c) : c;       // +-0 + c, -0 only for -0 + -0
        x = operand_of(a);
        y = operand_of(b);
        z = is_zero(c) ? contract::Operand{0, x.e + y.e - 151} : operand_of(c);
    }

    // P = 2 x.m y.m in [2^47, 2^49), worth 2^(x.e + y.e - 301) a unit (the factor 2 leaves bit 0
    // clear for c's sticky bit), and c = z.m * 2^(z.e - 150), its unit at bit t of P's frame; a
    // zero c is a zero significand at P's unit.
    const Frame P = multiply_significands(x.m << 1, y.m);
    const int32_t t = z.e - x.e - y.e + 151;

    // One operand stays whole in the frame, the other is scaled into it with a sticky bit: c at
    // bit t of P's frame (its top at t + 23 <= 62), or, where c lies more than 2^14 times above
    // P, P's top 32 bits (its low 17 folded into their bit 0) at bit 56 - t < 17 of c's.
    Frame whole;
    uint32_t moved, whole_sign;
    int32_t place, e;  // the moved operand's unit in the frame, and the frame's unit
    if (t <= 39) {
        whole = P, whole_sign = sign, e = x.e + y.e - 301;
        moved = z.m, place = t;
    } else {
        whole = {z.m << 7, 0}, whole_sign = sign_of(c), e = z.e - 189;
        moved = (P.high << 15) | (P.low >> 17) | ((P.low & 0x1FFFFu) != 0 ? 1u : 0u), place = 56 - t;
    }
    const Frame scaled = scaled_sticky(moved, place);

    // Both below 2^63, so the sum stays below 2^64 and a difference below 2^63 in magnitude: its
    // top bit is its sign, and a negative one has the moved operand's sign. The carry and the
    // borrow between the words are the low words' wrap-round.
    uint32_t result_sign = whole_sign;
    Frame m;
    if (sign_of(a ^ b ^ c) == 0) {
        m.low = whole.low + scaled.low;
        m.high = whole.high + scaled.high + (m.low < scaled.low ? 1u : 0u);
    } else {
        m.low = whole.low - scaled.low;
        m.high = whole.high - scaled.high - (whole.low < scaled.low ? 1u : 0u);
        if (m.high >> 31 != 0) {
            m = {~m.high + (m.low == 0 ? 1u : 0u), 0u - m.low};
            result_sign ^= sign_bit;
        }
        if ((m.high | m.low) == 0) return 0;  // exact cancellation: +0
    }

    // m * 2^e, its leading bit at p: its 32 bits from there, the rest a sticky bit at least 8
    // places below the rounding place. The value lies in [2^(e + p), twice that).
    const uint64_t sum = (uint64_t{m.high} << 32) | m.low;
    const uint32_t p = 63 - count_leading_zeros(sum);
    return round_exact(result_sign, e + static_cast<int32_t>(p), leading_word(sum, p));
}

}  // namespace
}  // namespace ieee32::math

#endif
