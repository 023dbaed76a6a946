// SPDX-License-Identifier: MIT
// fmodf, remainderf and remquof: x - n * y, exact for every pair of words under IEEE 754's
// contract (subnormals included), with n the quotient x / y truncated toward zero (fmod) or
// rounded to the nearest integer, ties to even (remainder, remquo). A remainder is never
// rounded: it is a multiple of the smaller operand's unit below |y|, a word. remquo also gives
// the low three bits of n with the sign of x / y. Special operands as C's Annex F: a NaN, an
// infinite x or a zero y give 0x7FC00000; an infinite y or a zero x give x. A zero remainder
// has x's sign. Not installed.
//
// The remainder comes from long division of x's significand, shifted by the exponents'
// difference, by y's: several bits a step, by one 64-bit division a step where the core has
// one, a 32-bit one where it has that, else by a 13-bit quotient digit read off a reciprocal
// estimate and corrected on its exact remainder; one bit a step for a quotient of a few bits,
// and on a core without a multiply. Quotients of any size (up to 2^277) take their steps one
// digit at a time, not one unit.
#ifndef IEEE32_SRC_MATH_REMAINDER_HPP
#define IEEE32_SRC_MATH_REMAINDER_HPP

#include <stdint.h>

#include "../arith/significands.hpp"
#include "../core/capabilities.hpp"
#include "../core/contract.hpp"
#include "../core/primitives.hpp"
#include "../core/round.hpp"
#include "../core/word.hpp"
#include "operand.hpp"

namespace ieee32::math {
namespace {

using namespace ieee32::word;

// r * 2^n = q * m + rem with 0 <= rem < m: rem, and q modulo 2^32. For r < m and
// 2^23 <= m < 2^24, any n.
struct LongDivision {
    uint32_t rem, q;
};

// 40 bits a step: r < 2^24, so r * 2^40 < 2^64.
constexpr LongDivision shifted_remainder_by_divide_64(uint32_t r, uint32_t m, uint32_t n) {
    uint32_t q = 0;
    for (;;) {
        const uint32_t k = n < 40 ? n : 40;
        const uint64_t t = uint64_t{r} << k;
        q = (k < 32 ? q << k : 0) + static_cast<uint32_t>(t / m);
        r = static_cast<uint32_t>(t % m);
        n -= k;
        if (n == 0) return {r, q};
    }
}

// 8 bits a step: r * 2^8 < 2^32.
constexpr LongDivision shifted_remainder_by_divide_32(uint32_t r, uint32_t m, uint32_t n) {
    uint32_t q = 0;
    for (;;) {
        const uint32_t k = n < 8 ? n : 8;
        const uint32_t t = r << k;
        q = (q << k) + t / m;
        r = t % m;
        n -= k;
        if (n == 0) return {r, q};
    }
}

// 13 bits a step, in 32-bit products: z ~ 2^39 / m within 2^-13 (reciprocal_estimate), the
// digit floor(r * 2^k / m) estimated as (r >> 8) * z / 2^(31 - k), which stays below 2^32 as
// r < m. The truncation of r costs below 2^8 * 2^13 / 2^23 = 1/4 of a unit of the digit and z's
// error below 2^13 * 2^-13 = 1, so the estimate lies within 2 below and 1 above the digit, and
// the remainder before correction within (-2m, 2m), below 2^26 in magnitude: its low 32 bits,
// which need only 32-bit products, are all of it.
constexpr LongDivision shifted_remainder_by_reciprocal(uint32_t r, uint32_t m, uint32_t n) {
    const uint32_t z = ieee32::op::reciprocal_estimate(m);
    uint32_t q = 0;
    for (;;) {
        const uint32_t k = n < 13 ? n : 13;
        uint32_t digit = ((r >> 8) * z) >> (31 - k);
        auto rem = static_cast<int32_t>((r << k) - digit * m);
        for (; rem < 0; --digit) rem += static_cast<int32_t>(m);
        for (; rem >= static_cast<int32_t>(m); ++digit) rem -= static_cast<int32_t>(m);
        q = (q << k) + digit;
        r = static_cast<uint32_t>(rem);
        n -= k;
        if (n == 0) return {r, q};
    }
}

// One bit a step, with no multiplication: r < m, so 2r < 2m < 2^25, and m taken off where it
// fits leaves r below m again.
constexpr LongDivision shifted_remainder_by_bits(uint32_t r, uint32_t m, uint32_t n) {
    uint32_t q = 0;
    for (; n != 0; --n) {
        r <<= 1;
        q <<= 1;
        if (r >= m) {
            r -= m;
            q |= 1;
        }
    }
    return {r, q};
}

// Without a division instruction, the reciprocal's digits, but where the core has no multiply
// either (each product a libgcc call) or the quotient has a few bits only, where the
// reciprocal alone costs more than the steps.
inline constexpr uint32_t few_bits = 4;

constexpr LongDivision shifted_remainder(uint32_t r, uint32_t m, uint32_t n) {
    if (n == 0) return {r, 0};
    if constexpr (target::has_divide_64) {
        return shifted_remainder_by_divide_64(r, m, n);
    } else if constexpr (target::has_divide_32) {
        return shifted_remainder_by_divide_32(r, m, n);
    } else if constexpr (!target::has_multiply) {
        return shifted_remainder_by_bits(r, m, n);
    } else {
        if (n <= few_bits) return shifted_remainder_by_bits(r, m, n);
        return shifted_remainder_by_reciprocal(r, m, n);
    }
}

static_assert(shifted_remainder_by_reciprocal(0x7FFFFFu + 0x800000u - 1, 0xFFFFFFu, 100).rem ==
              shifted_remainder_by_divide_64(0x7FFFFFu + 0x800000u - 1, 0xFFFFFFu, 100).rem);
static_assert(shifted_remainder_by_divide_32(1, 0x800001u, 276).rem == shifted_remainder_by_divide_64(1, 0x800001u, 276).rem);
static_assert(shifted_remainder_by_bits(0xABCDEFu, 0xC00001u, 37).q == shifted_remainder_by_divide_64(0xABCDEFu, 0xC00001u, 37).q);
static_assert(shifted_remainder_by_reciprocal(0xABCDEFu, 0xC00001u, 37).q == shifted_remainder_by_divide_64(0xABCDEFu, 0xC00001u, 37).q);

// The remainder of |x| by |y| for finite non-zero x and y: |x| - n |y| = rem * 2^(e - 150),
// with the low 32 bits of n = floor(|x| / |y|), and |y| = m * 2^(e - 150) on the same scale.
// For |x| < |y| (ex < ey), x itself on its own scale, n = 0.
struct Division {
    uint32_t rem, m, q;
    int32_t e;
};

constexpr Division divide(uint32_t x, uint32_t y) {
    const contract::Operand a = operand_of(x), b = operand_of(y);
    if (a.e < b.e) return {a.m, b.m << (b.e - a.e < 2 ? b.e - a.e : 2), 0, a.e};
    // Both significands lie in [2^23, 2^24), so the first quotient bit is a.m >= b.m and its
    // remainder is below b.m; then the exponents' difference, up to 276, in long division.
    const uint32_t first = a.m >= b.m ? 1 : 0;
    const uint32_t n = static_cast<uint32_t>(a.e - b.e);
    const LongDivision d = shifted_remainder(a.m - (first ? b.m : 0), b.m, n);
    return {d.rem, b.m, (n < 32 ? first << n : 0) + d.q, b.e};
}

// The exact remainder rem * 2^(e - 150), rem < 2^24, with the given sign: a word, subnormal or
// not, so it is only packed, its leading bit moved up to the hidden bit's place. Most
// remainders lie within a place or two of y's leading bit, anywhere below y.
constexpr uint32_t remainder_word(uint32_t sign, uint32_t rem, int32_t e) {
    if (rem == 0) return sign;  // a zero remainder has x's sign
    const Normalised n = normalise_near_top(rem << 8);
    const int32_t field = e - static_cast<int32_t>(n.shift);
    if (field >= 1) return pack(sign, static_cast<uint32_t>(field), n.m >> 8);
    return pack_subnormal(sign, field, n.m >> 1);  // exact: a multiple of 2^-149
}

// The ladder that the three functions share, in Annex F's order, for the pairs that are not
// both finite and non-zero.
constexpr bool divides(uint32_t x, uint32_t y) { return is_finite_non_zero(x) && is_finite_non_zero(y); }

constexpr uint32_t special_remainder(uint32_t x, uint32_t y) {
    if (is_nan(x) || is_nan(y)) return canonical_nan;         // NaN in either -> NaN
    if (is_infinity(x) || is_zero(y)) return canonical_nan;   // inf rem y, x rem 0 -> NaN
    return x;                                                 // x rem inf = x, 0 rem y = 0
}

constexpr uint32_t fmod(uint32_t x, uint32_t y) {
    if (!divides(x, y)) return special_remainder(x, y);
    if (magnitude(x) < magnitude(y)) return x;  // |x| < |y|: x itself
    const Division d = divide(x, y);
    return remainder_word(sign_of(x), d.rem, d.e);
}

// The remainder to the nearest quotient, ties to even, and that quotient's low 32 bits: where
// rem > m / 2, or rem = m / 2 with n odd, n + 1 is nearer, and the remainder m - rem has the
// other sign, below m / 2 < 2^24. For |x| < |y| the scale is x's, where m is |y| up to 2^25
// (the exponents apart by 1: m = 2 |y|'s significand) or stands beyond 2 |x| (further apart:
// capped, as only 2 rem > m counts, and then never does).
struct Nearest {
    uint32_t word, q;
};

constexpr Nearest remainder_nearest(uint32_t x, uint32_t y) {
    const Division d = divide(x, y);
    uint32_t sign = sign_of(x), rem = d.rem, q = d.q;
    const uint32_t twice = rem << 1;
    if (twice > d.m || (twice == d.m && (q & 1) != 0)) {
        rem = d.m - rem;
        sign ^= sign_bit;
        ++q;
    }
    return {remainder_word(sign, rem, d.e), q};
}

constexpr uint32_t remainder(uint32_t x, uint32_t y) {
    if (!divides(x, y)) return special_remainder(x, y);
    return remainder_nearest(x, y).word;
}

// The remainder, and in quo the quotient's low three bits with the sign of x / y (0 where the
// result is a NaN, an infinite y's x or a zero x's).
struct WithQuotient {
    uint32_t word;
    int32_t quo;
};

constexpr WithQuotient remquo(uint32_t x, uint32_t y) {
    if (!divides(x, y)) return {special_remainder(x, y), 0};
    const Nearest r = remainder_nearest(x, y);
    const auto low = static_cast<int32_t>(r.q & 7);
    return {r.word, sign_of(x ^ y) ? -low : low};
}

static_assert(fmod(0x40E00000u, 0x40400000u) == 0x3F800000u && fmod(0xC0E00000u, 0x40400000u) == 0xBF800000u);
static_assert(fmod(0x7F7FFFFFu, 0x00000001u) == 0 && fmod(0x7F7FFFFFu, 0x00012345u) == 0x00011346u);
static_assert(remainder(0x40A00000u, 0x40000000u) == 0x3F800000u && remainder(0x40E00000u, 0x40000000u) == 0xBF800000u);
static_assert(remainder(0x3F400000u, 0x3F800000u) == 0xBE800000u && remainder(0x3F000000u, 0x3F800000u) == 0x3F000000u);
static_assert(remquo(0x41300000u, 0xC0400000u).word == 0xBF800000u && remquo(0x41300000u, 0xC0400000u).quo == -4);

}  // namespace
}  // namespace ieee32::math

#endif
