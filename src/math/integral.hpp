// SPDX-License-Identifier: MIT
// The integer-rounding functions of <math.h>, exact for every word under IEEE 754's contract:
// floorf, ceilf, truncf, roundf (halfway cases away from zero), rintf and nearbyintf (to
// nearest, ties to even, the one rounding mode), modff, and lroundf, llroundf, lrintf and
// llrintf, which round to an integer type. The words keep the sign of their operand (floor of
// -0.5 is -1, ceil of -0.5 is -0, trunc of -0.25 is -0); +-0 and +-inf are returned as they
// are and every NaN gives 0x7FC00000. The integer results follow the library's conversions to
// integers: NaN gives 0, and a value whose rounding lies beyond the integer's range, the
// infinities included, saturates at the end of the range of its sign. Not installed.
//
// A finite word whose exponent field e lies in [127, 149] (1 <= |x| < 2^23) has an integer
// part and a fraction: the fraction is the low 150 - e bits of the word, 1 to 23, the integer
// part all the bits above. Rounding the magnitude up is adding to those low bits: a carry out of
// them reaches the integer part, and a carry out of the fraction field raises the exponent
// field, which is the next power of two. From e = 150 on every word is an integer.
#ifndef IEEE32_SRC_MATH_INTEGRAL_HPP
#define IEEE32_SRC_MATH_INTEGRAL_HPP

#include <stdint.h>

#include "../convert/truncate.hpp"
#include "../core/primitives.hpp"
#include "../core/round.hpp"
#include "../core/word.hpp"

namespace ieee32::math {
namespace {

using namespace ieee32::word;

inline constexpr uint32_t half_field = exponent_bias - 1;  // of every magnitude in [1/2, 1)

// The fraction's bits of a word with exponent field e in [127, 149].
constexpr uint32_t fraction_bits(uint32_t e) { return (1u << (integer_field - e)) - 1; }

// The words that are integers already: NaN gives the NaN, and +-inf and |x| >= 2^23 are
// themselves.
constexpr uint32_t integer_word(uint32_t x) { return is_nan(x) ? canonical_nan : x; }

constexpr uint32_t trunc(uint32_t x) {
    // 1 <= |x| < 2^23 first: d = e - 127 from 0 to 22 fraction bits kept, so the mask of the
    // sign, the exponent and those bits is 0xFF800000 shifted right arithmetically by d.
    const uint32_t d = exponent_field(x) - exponent_bias;  // wraps round for |x| < 1
    if (__builtin_expect(d < integer_field - exponent_bias, 1)) return x & static_cast<uint32_t>(static_cast<int32_t>(0xFF800000u) >> d);
    if (static_cast<int32_t>(d) < 0) return sign_of(x);  // |x| < 1 -> +-0
    return integer_word(x);                              // NaN, +-inf, |x| >= 2^23
}

constexpr uint32_t floor(uint32_t x) {
    const uint32_t e = exponent_field(x);
    if (e >= integer_field) return integer_word(x);                         // NaN, +-inf, |x| >= 2^23
    if (e < exponent_bias) return sign_of(x) && !is_zero(x) ? one | sign_bit : sign_of(x);  // (-1, 0) -> -1, [0, 1) and -0 kept
    // A negative word's magnitude goes up to the next integer unless its fraction is 0.
    const uint32_t mask = fraction_bits(e);
    return (x + (sign_of(x) ? mask : 0)) & ~mask;
}

constexpr uint32_t ceil(uint32_t x) {
    const uint32_t e = exponent_field(x);
    if (e >= integer_field) return integer_word(x);                   // NaN, +-inf, |x| >= 2^23
    if (e < exponent_bias) return sign_of(x) || is_zero(x) ? sign_of(x) : one;  // (0, 1) -> 1, (-1, 0] -> -0, +0 kept
    const uint32_t mask = fraction_bits(e);
    return (x + (sign_of(x) ? 0 : mask)) & ~mask;
}

constexpr uint32_t round(uint32_t x) {
    const uint32_t e = exponent_field(x);
    if (e >= integer_field) return integer_word(x);                // NaN, +-inf, |x| >= 2^23
    if (e < exponent_bias) return sign_of(x) | (e == half_field ? one : 0);  // [1/2, 1) -> +-1, below -> +-0
    // Half a unit of the integer part added: from a fraction of 1/2 on the magnitude goes up.
    const uint32_t mask = fraction_bits(e);
    return (x + ((mask >> 1) + 1)) & ~mask;
}

constexpr uint32_t rint(uint32_t x) {
    const uint32_t e = exponent_field(x);
    if (e >= integer_field) return integer_word(x);  // NaN, +-inf, |x| >= 2^23
    // (1/2, 1) -> +-1; 1/2 ties to the even 0; below -> +-0
    if (e < exponent_bias) return sign_of(x) | (e == half_field && fraction(x) != 0 ? one : 0);
    // Half a unit less one, plus the integer part's lowest bit: a fraction of exactly 1/2 goes
    // up only from an odd integer part. That bit is the word's bit 150 - e (for e = 127 the
    // exponent field's lowest bit, which is 1, as the integer part is).
    const uint32_t mask = fraction_bits(e);
    return (x + (mask >> 1) + ((x >> (integer_field - e)) & 1)) & ~mask;
}

// x = integral + fraction, both exact with x's sign: the fraction of +-inf is +-0, of a NaN
// the NaN (and the integral part too).
struct Parts {
    uint32_t fraction, integral;
};

constexpr Parts modf(uint32_t x) {
    const uint32_t e = exponent_field(x);
    const uint32_t sign = sign_of(x);
    if (is_nan(x)) return {canonical_nan, canonical_nan};  // NaN -> NaN, NaN
    if (e >= integer_field) return {sign, x};              // +-inf and |x| >= 2^23: +-0, x
    if (e < exponent_bias) return {x, sign};               // |x| < 1: x, +-0
    const uint32_t mask = fraction_bits(e);
    const uint32_t f = x & mask;
    if (f == 0) return {sign, x};  // an integer: +-0, x
    // The fraction's bits, f * 2^(e - 150), moved up to the hidden bit's place: the exponent
    // field falls by the shift, to 104 at the least.
    const uint32_t shift = count_leading_zeros(f) - 8;
    return {pack(sign, e - shift, f << shift), x & ~mask};
}

// M * 2^(d - 32) for a left-aligned significand M and d < 24, a magnitude below 2^23, rounded
// to an integer: the integer part M >> (32 - d), the fraction M << d left-aligned in its own word
// for the one rounding step (halfway cases away from zero, or to even).
template <bool ties_to_even>
constexpr uint32_t nearest_integer(uint32_t M, uint32_t d) {
    const uint32_t integer = (M >> 1) >> (31 - d), rest = M << d;  // shifts 8 .. 31 and 0 .. 23
    return ties_to_even ? round_to_nearest_split(integer, rest) : integer + (rest >> 31);
}

// x rounded to an integer of the width of Unsigned (32 or 64 bits, the signed callers reading
// the bits as signed), halfway cases away from zero or, with ties_to_even, to the even one.
// With M the left-aligned significand and d = e - 126, |x| = M * 2^(d - 32): below 2^23 (d up
// to 23) it is rounded in words, from 2^23 on it is an integer, M shifted by d - 1 into the
// integer (truncate.hpp's integer_part). |x| < 2^(width - 1) is d < width.
template <class Unsigned, bool ties_to_even>
constexpr Unsigned round_to_integer(uint32_t x) {
    constexpr uint32_t width = sizeof(Unsigned) * 8;
    const uint32_t d = exponent_field(x) - half_field;  // wraps round for |x| < 1/2
    if (d >= width) {
        if (static_cast<int32_t>(d) < 0 || is_nan(x)) return 0;  // |x| < 1/2, +-0 included, and NaN -> 0
        return (~Unsigned{0} >> 1) + (x >> 31);                   // beyond the range, +-inf: saturated
    }
    const uint32_t M = ieee32::op::left_aligned_significand(x);
    const Unsigned n = d < 24 ? Unsigned{nearest_integer<ties_to_even>(M, d)} : ieee32::op::integer_part<Unsigned>(M, d - 1);
    const Unsigned negative = 0 - Unsigned{x >> 31};
    return (n ^ negative) - negative;
}

static_assert(trunc(0xC0490FDBu) == 0xC0400000u && trunc(0xBE800000u) == 0x80000000u && trunc(0x4B000001u) == 0x4B000001u);
static_assert(floor(0xBF000000u) == 0xBF800000u && floor(0x80000000u) == 0x80000000u && floor(0xC0490FDBu) == 0xC0800000u);
static_assert(floor(0xBFFFFFFFu) == 0xC0000000u && floor(0x3FFFFFFFu) == 0x3F800000u && floor(0xFFC00001u) == canonical_nan);
static_assert(ceil(0xBF000000u) == 0x80000000u && ceil(0x00000001u) == 0x3F800000u && ceil(0x3FC00000u) == 0x40000000u);
static_assert(round(0x3F000000u) == 0x3F800000u && round(0xBEFFFFFFu) == 0x80000000u && round(0x40200000u) == 0x40400000u);
static_assert(rint(0x3F000000u) == 0 && rint(0x3FC00000u) == 0x40000000u && rint(0x40200000u) == 0x40000000u);
static_assert(rint(0x4AFFFFFFu) == 0x4B000000u && rint(0xBF000001u) == 0xBF800000u && rint(0x4B7FFFFFu) == 0x4B7FFFFFu);
static_assert(modf(0xC0490FDBu).integral == 0xC0400000u && modf(0xC0490FDBu).fraction == 0xBE10FDB0u);
static_assert(modf(0xFF800000u).fraction == 0x80000000u && modf(0x3F000000u).integral == 0);
static_assert(round_to_integer<uint32_t, false>(0xBFC00000u) == 0xFFFFFFFEu && round_to_integer<uint32_t, true>(0x40200000u) == 2);
static_assert(round_to_integer<uint32_t, false>(0x4F000000u) == 0x7FFFFFFFu && round_to_integer<uint32_t, false>(0xCF000000u) == 0x80000000u);
static_assert(round_to_integer<uint64_t, true>(0xDF000000u) == uint64_t{1} << 63 && round_to_integer<uint64_t, true>(0x7FC00000u) == 0);
static_assert(round_to_integer<uint64_t, false>(0x5EFFFFFFu) == 0x7FFFFF8000000000u && round_to_integer<uint32_t, true>(0x3F000000u) == 0);

}  // namespace
}  // namespace ieee32::math

#endif
