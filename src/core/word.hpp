// SPDX-License-Identifier: MIT
// Private word helpers shared by the library's sources: field access, classification, the fixed
// words and gates, and the one rounding and packing step. Not installed.
//
// The operations are written once each, as inline functions in their own headers (add.hpp,
// mul.hpp, ...), and exported by a .cpp of the same name. One rule for [[gnu::flatten]]: every
// exported arithmetic or conversion function carries it, so that the exported function is the
// body itself, not a call to it (at -Os GCC would otherwise keep the inline body out of line
// behind a push/bl/pop wrapper, about 11 cycles a call on a Cortex-M0). The text functions do
// not: they call the exported functions, so that an image holds each body once.
//
// Everything in the private headers has internal linkage (an unnamed namespace): the archive
// defines the public functions and nothing else, so no program's own symbol can replace a
// piece of the library.
#ifndef IEEE32_SRC_WORD_HPP
#define IEEE32_SRC_WORD_HPP

#include <stdint.h>

namespace ieee32::word {
namespace {

//  31 | 30 .. 23 | 22 .. 0
// sign| exponent | fraction
inline constexpr uint32_t sign_bit = 0x80000000u;
inline constexpr uint32_t magnitude_mask = 0x7FFFFFFFu;
inline constexpr uint32_t fraction_mask = 0x007FFFFFu;
inline constexpr uint32_t hidden_bit = 0x00800000u;

inline constexpr uint32_t canonical_nan = 0x7FC00000u;
inline constexpr uint32_t positive_infinity = 0x7F800000u;
inline constexpr uint32_t negative_infinity = 0xFF800000u;

inline constexpr uint32_t exponent_bias = 127;
inline constexpr uint32_t max_exponent_field = 254;  // of a finite word
inline constexpr uint32_t one = 0x3F800000u;
inline constexpr uint32_t one_half = 0x3F000000u;
inline constexpr uint32_t two_to_126 = 0x7E800000u;
// The exponent field of 2^63 and of every magnitude in [2^63, 2^64): the first that a signed
// 64-bit integer cannot hold.
inline constexpr uint32_t two_to_63_field = 190;
inline constexpr uint32_t two_to_63 = two_to_63_field << 23;
// From this exponent field on, a word's value m * 2^(e - 150) is an integer.
inline constexpr uint32_t integer_field = 150;

constexpr uint32_t sign_of(uint32_t w) { return w & sign_bit; }
constexpr uint32_t magnitude(uint32_t w) { return w & magnitude_mask; }
constexpr uint32_t exponent_field(uint32_t w) { return (w >> 23) & 0xFFu; }
constexpr uint32_t fraction(uint32_t w) { return w & fraction_mask; }

// The 24-bit significand, hidden bit set for every finite word, exponent field 0 included:
// this library has no subnormal arithmetic.
constexpr uint32_t significand(uint32_t w) { return fraction(w) | hidden_bit; }

// On the word shifted left by one, the sign gone: one shift and one comparison, where masking
// the sign needs a constant (a load or two instructions on a Cortex-M0).
constexpr bool is_nan(uint32_t w) { return w << 1 > positive_infinity << 1; }
constexpr bool is_infinity(uint32_t w) { return w << 1 == positive_infinity << 1; }
constexpr bool is_zero(uint32_t w) { return w << 1 == 0; }
// Every finite non-zero word, exponent field 0 included.
constexpr bool is_finite_non_zero(uint32_t w) { return (w << 1) - 1 < (positive_infinity << 1) - 1; }

static_assert(is_nan(0x7FC00000u) && is_nan(0xFFFFFFFFu) && is_nan(0x7F800001u));
static_assert(!is_nan(0x7F800000u) && is_infinity(0xFF800000u) && !is_infinity(0x7F7FFFFFu));
static_assert(is_zero(0x80000000u) && !is_zero(0x00000001u));
static_assert(is_finite_non_zero(0x00000001u) && !is_finite_non_zero(0x7F800000u) && !is_finite_non_zero(0x80000000u));
static_assert(exponent_field(0xC0490E56u) == 128 && fraction(0xC0490E56u) == 0x490E56u);
static_assert(significand(0x00000001u) == 0x800001u && sign_of(0xB8D1B717u) == sign_bit);
static_assert(exponent_field(positive_infinity) == max_exponent_field + 1);
static_assert(one == exponent_bias << 23 && one_half == (exponent_bias - 1) << 23 && two_to_126 == (exponent_bias + 126) << 23);
static_assert(two_to_63_field == exponent_bias + 63 && integer_field == exponent_bias + 23);

// The one rounding step of every operation that rounds. m holds the exact result's
// significand with its leading bit at 23 + drop; the low `drop` bits are discarded, and where
// the caller cut bits below m it folded them into bit 0 (sticky):
//   | 24 bits kept: 23 + drop .. drop | discarded: drop - 1 .. 0 |
// Nearest, ties to even: half a unit less one, plus the kept lowest bit, carries into bit drop
// exactly when the discarded part is above half, or is half with the kept part odd. The result
// lies in [2^23, 2^24]: the hidden bit at 23, or 2^24 when rounding carried out. m must leave
// room for the addition: below 2^(24 + drop) plus one bit.
template <class Significand>
constexpr uint32_t round_to_nearest(Significand m, uint32_t drop) {
    const Significand half_less_one = (Significand{1} << (drop - 1)) - 1;
    return static_cast<uint32_t>((m + half_less_one + ((m >> drop) & 1)) >> drop);
}

static_assert(round_to_nearest(0x40000040u, 7) == 0x800000u && round_to_nearest(0x400000C0u, 7) == 0x800002u);
static_assert(round_to_nearest(0x40000041u, 7) == 0x800001u && round_to_nearest(0x7FFFFFC0u, 7) == 0x1000000u);
static_assert(round_to_nearest(uint64_t{0x800000800000}, 24) == 0x800000u &&
              round_to_nearest(uint64_t{0x800001800000}, 24) == 0x800002u);

// The same step for a result that comes in two parts: `kept` its leading bits, `rest` the
// discarded part left-aligned in a 32- or 64-bit word (its top bit worth half a unit of kept),
// with bit 0 clear. Then rest | (kept & 1) is above half exactly when the discarded part is
// above half, or is half with the kept part odd; no addition that could carry out of a word
// whose leading bit is its top one.
template <class Rest>
constexpr uint32_t round_to_nearest_split(uint32_t kept, Rest rest) {
    constexpr Rest half = Rest{1} << (sizeof(Rest) * 8 - 1);
    return kept + ((rest | (kept & 1)) > half ? 1u : 0u);
}

static_assert(round_to_nearest_split(0x800000u, 0x80000000u) == 0x800000u && round_to_nearest_split(0x800001u, 0x80000000u) == 0x800002u);
static_assert(round_to_nearest_split(0x800000u, 0x80000100u) == 0x800001u && round_to_nearest_split(0xFFFFFFu, 0x7FFFFF00u) == 0xFFFFFFu);
static_assert(round_to_nearest_split(0xFFFFFFu, 0xC0000000u) == 0x1000000u);

// Packs a rounded significand r (from round_to_nearest) with exponent field e, where e is the
// field the result has when rounding did not carry: r's hidden bit adds 1 to e - 1, and a carry
// to 2^24 adds 1 more, with a zero fraction. For e from 1 to 255 (or 0 with r = 2^24); a result
// at or beyond the infinity is the infinity of the sign. One comparison, rarely true, so the
// operations that cannot underflow here pay next to nothing for the limit.
constexpr uint32_t pack(uint32_t sign, uint32_t e, uint32_t r) {
    const uint32_t w = ((e - 1) << 23) + r;
    return sign | (w < positive_infinity ? w : positive_infinity);
}

// The range of e that pack_with_limits takes: ((e + 127) << 23) + r, r <= 2^24, stays below
// 2^32, and at e = -128 (a quotient's lowest) it wraps round to at most 2^23, still an
// underflow. Every operation's exponent before rounding lies in it.
inline constexpr int32_t min_packed_exponent = -128;
inline constexpr int32_t max_packed_exponent = 382;
static_assert((uint64_t{max_packed_exponent + 127} << 23) + (1u << 24) < uint64_t{1} << 32);

// Packs like pack() for any e in that range, with both limits applied to the rounded result: an
// exponent field of 255 or more is the infinity of the sign, one of 0 or less the zero of the
// sign (no subnormals). The packed word biased by 128 in the exponent, ((e + 127) << 23) + r, never wraps and orders the
// three outcomes:
//   below 129 << 23                  exponent field 0 or less: underflow to the zero
//   129 << 23 up to below 383 << 23  exponent field 1 .. 254: the result, less the bias
//   383 << 23 and above              exponent field 255 or more: clamped there, which is the
//                                    infinity once the bias is taken off
// Beyond the common range, a minimum and a mask rather than early returns: results near the
// limits overflow and underflow at random.
constexpr uint32_t pack_with_limits(uint32_t sign, int32_t e, uint32_t r) {
    // From 1 to 253 no limit can be passed, not even by the carry of rounding: the results of
    // real code lie there, and packing is pack()'s two additions.
    if (static_cast<uint32_t>(e - 1) < max_exponent_field - 1) return sign | ((static_cast<uint32_t>(e - 1) << 23) + r);
    const uint32_t biased = (static_cast<uint32_t>(e + 127) << 23) + r;
    const uint32_t clamped = (biased < 383u << 23 ? biased : 383u << 23) - (128u << 23);
    const uint32_t underflow = 0u - (biased < 129u << 23 ? 1u : 0u);
    return sign | (clamped & ~underflow);
}

static_assert(pack(0, 127, 0x800000u) == 0x3F800000u && pack(sign_bit, 127, 0x1000000u) == 0xC0000000u);
static_assert(pack(0, 254, 0x1000000u) == positive_infinity && pack(sign_bit, 255, 0x800000u) == negative_infinity);
static_assert(pack(0, 254, 0xFFFFFFu) == 0x7F7FFFFFu && pack(0, 0, 0x1000000u) == 0x00800000u);
static_assert(pack_with_limits(0, 254, 0xFFFFFFu) == 0x7F7FFFFFu && pack_with_limits(0, 254, 0x1000000u) == positive_infinity);
static_assert(pack_with_limits(sign_bit, max_packed_exponent, 0x1000000u) == negative_infinity);
static_assert(pack_with_limits(sign_bit, 0, 0xFFFFFFu) == sign_bit && pack_with_limits(0, 0, 0x1000000u) == 0x00800000u);
static_assert(pack_with_limits(0, min_packed_exponent, 0x800000u) == 0 && pack_with_limits(0, 1, 0x800000u) == 0x00800000u);
static_assert(pack_with_limits(sign_bit, min_packed_exponent, 0x1000000u) == sign_bit &&
              pack_with_limits(0, min_packed_exponent + 1, 0x1000000u) == 0);

}  // namespace
}  // namespace ieee32::word

#endif
