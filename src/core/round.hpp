// SPDX-License-Identifier: MIT
// The one rounding and packing module: every result that rounds is rounded to nearest, ties to
// even, and packed into its word here, and nowhere else. Not installed.
//
// Each entry takes its input in one documented layout: where the exact result's leading bit
// sits, how many bits are dropped, and where the bits cut off before the call went (folded into
// bit 0, the sticky bit, so that a set bit below the kept ones is never mistaken for an exact
// tie). The entries, from the rounding steps to the packing ones:
//
//   round_to_nearest(m, drop)          leading bit at 23 + drop; drop bits dropped; sticky in bit 0
//   round_to_nearest_split(kept, rest) 24 kept bits; the dropped ones left-aligned in their own word
//   round_at(m, drop)                  any W-bit m rounded at bit drop, by the split step
//   round_word(x)                      leading bit at 31; 8 dropped; sticky in bit 0
//   pack(sign, e, r)                   a rounded significand with exponent field e, overflow to inf
//   pack_rounded(sign, e, r)           the same, or a subnormal's bits for e <= 0
//   pack_sign_exponent(se, r)          the same with sign and field as a word's top nine bits
//   pack_with_limits(sign, e, r)       both limits: overflow to inf, underflow to the zero
//   pack_subnormal(sign, e, m)         a result of field e <= 0 from its exact bits (leading at 30)
//   round_ieee(sign, e, m)             a left-aligned W-bit value rounded once under IEEE 754's
//                                      rules: normal, subnormal, zero or infinity
//   round_integer(sign, a, p)          a 64-bit integer of leading bit p
//
// The operations' main paths bring their significands to one of these layouts as they come out of
// the arithmetic (the addition's sum at bit 30, the quotient's 26 bits, the product's split
// halves); the rare paths near zero, the conversions from double and the math library take the
// left-aligned value of round_ieee.
#ifndef IEEE32_SRC_CORE_ROUND_HPP
#define IEEE32_SRC_CORE_ROUND_HPP

#include <stdint.h>

#include "capabilities.hpp"
#include "word.hpp"

namespace ieee32::word {
namespace {

// ---- Rounding a significand

// m holds the exact result's significand with its leading bit at 23 + drop; the low `drop` bits
// are discarded, and where the caller cut bits below m it folded them into bit 0 (sticky):
//   | 24 bits kept: 23 + drop .. drop | discarded: drop - 1 .. 0 |
// Nearest, ties to even: half a unit less one, plus the kept lowest bit, carries into bit drop
// exactly when the discarded part is above half, or is half with the kept part odd. The result
// lies in [2^23, 2^24]: the hidden bit at 23, or 2^24 when rounding carried out. m must leave
// room for the addition: below 2^(24 + drop) plus one bit. (A leading bit lower than 23 + drop,
// as in a subnormal's rounding, rounds the same way to a smaller result.)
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
// with bit 0 clear or sticky. Then rest | (kept & 1) is above half exactly when the discarded
// part is above half, or is half with the kept part odd; no addition that could carry out of a
// word whose leading bit is its top one.
template <class Rest>
constexpr uint32_t round_to_nearest_split(uint32_t kept, Rest rest) {
    constexpr Rest half = Rest{1} << (sizeof(Rest) * 8 - 1);
    return kept + ((rest | (kept & 1)) > half ? 1u : 0u);
}

static_assert(round_to_nearest_split(0x800000u, 0x80000000u) == 0x800000u && round_to_nearest_split(0x800001u, 0x80000000u) == 0x800002u);
static_assert(round_to_nearest_split(0x800000u, 0x80000100u) == 0x800001u && round_to_nearest_split(0xFFFFFFu, 0x7FFFFF00u) == 0xFFFFFFu);
static_assert(round_to_nearest_split(0xFFFFFFu, 0xC0000000u) == 0x1000000u);

// A W-bit m (W = 32 or 64) rounded at bit `drop`, 1 <= drop < W: its bits from drop up kept, the
// ones below left-aligned for the split step, so that no addition can carry out of m's top bit.
// With m's leading bit at W - 1 and drop = W - 24 the result is a significand in [2^23, 2^24];
// with a larger drop, a subnormal's bits.
template <class M>
constexpr uint32_t round_at(M m, uint32_t drop) {
    constexpr uint32_t width = sizeof(M) * 8;
    return round_to_nearest_split(static_cast<uint32_t>(m >> drop), static_cast<M>(m << (width - drop)));
}

static_assert(round_at(0x80000080u, 8) == 0x800000u && round_at(0x80000180u, 8) == 0x800002u);
static_assert(round_at(uint64_t{1} << 63 | uint64_t{1} << 39, 40) == 0x800000u && round_at(0xFFFFFFFFu, 31) == 2u);

// A word x with its leading bit at 31 and a sticky bit for anything cut below folded into bit 0,
// rounded to its 24 leading bits: round_at(x, 8), the 8 bits below the kept ones left-aligned in
// their own word. The result lies in [2^23, 2^24].
constexpr uint32_t round_word(uint32_t x) { return round_at(x, 8); }

static_assert(round_word(0x80000080u) == 0x800000u && round_word(0x80000180u) == 0x800002u && round_word(0xFFFFFF80u) == 0x1000000u);
static_assert(round_word(0x80000081u) == 0x800001u && round_word(0x8000007Fu) == 0x800000u);

// ---- Packing a rounded significand

// Packs a rounded significand r (from a step above, in [2^23, 2^24]) with exponent field e,
// where e is the field the result has when rounding did not carry: r's hidden bit adds 1 to
// e - 1, and a carry to 2^24 adds 1 more, with a zero fraction. For e from 1 to 510 (or 0 with
// r = 2^24): ((e - 1) << 23) + r stays below 2^32, and a result at or beyond the infinity is the
// infinity of the sign. One comparison, rarely true, so the operations that cannot underflow here
// pay next to nothing for the limit.
constexpr uint32_t pack(uint32_t sign, uint32_t e, uint32_t r) {
    const uint32_t w = ((e - 1) << 23) + r;
    return sign | (w < positive_infinity ? w : positive_infinity);
}

static_assert(pack(0, 127, 0x800000u) == 0x3F800000u && pack(sign_bit, 127, 0x1000000u) == 0xC0000000u);
static_assert(pack(0, 254, 0x1000000u) == positive_infinity && pack(sign_bit, 255, 0x800000u) == negative_infinity);
static_assert(pack(0, 254, 0xFFFFFFu) == 0x7F7FFFFFu && pack(0, 0, 0x1000000u) == 0x00800000u);
static_assert(pack(0, 403, 0x1000000u) == positive_infinity && pack(sign_bit, 510, 0x1000000u) == negative_infinity);

// Packs a significand r rounded at the unit of the result as IEEE 754 has it: for an exponent
// field e >= 1 as pack() does (a carry to 2^24 and the infinity included); for a subnormal
// result (e <= 0, rounded at 2^-149) its bits are the word, r at most 2^23, the word of 2^-126
// itself (field 1, a zero fraction).
constexpr uint32_t pack_rounded(uint32_t sign, int32_t e, uint32_t r) {
    return e >= 1 ? pack(sign, static_cast<uint32_t>(e), r) : sign | r;
}

static_assert(pack_rounded(0, 1, 0x800000u) == 0x00800000u && pack_rounded(sign_bit, 0, 0x800000u) == 0x80800000u);
static_assert(pack_rounded(0, -20, 0x1234u) == 0x1234u && pack_rounded(0, 254, 0x1000000u) == positive_infinity);

// The same without the limit, for a caller that has ruled out overflow before rounding: se is
// the result's sign and exponent field as a word's top nine bits, (sign >> 23) | e with e >= 1,
// so that packing is one shift and one addition. A carry of rounding into exponent field 255
// leaves a zero fraction: the infinity of the sign, the right result. With e = 1 and r below 2^23
// (an exact result below 2^-126 that was not normalised past field 1) the word is the subnormal
// of r's bits.
constexpr uint32_t pack_sign_exponent(uint32_t se, uint32_t r) { return ((se - 1) << 23) + r; }

static_assert(pack_sign_exponent(127, 0x800000u) == 0x3F800000u && pack_sign_exponent(0x100 | 254, 0x1000000u) == negative_infinity);
static_assert(pack_sign_exponent(0x100 | 1, 0x123u) == 0x80000123u);

// The range of e that pack_with_limits takes: ((e + 127) << 23) + r, r <= 2^24, stays below
// 2^32, and at e = -128 (a quotient's lowest) it wraps round to at most 2^23, still an
// underflow. Every operation's exponent before rounding lies in it.
inline constexpr int32_t min_packed_exponent = -128;
inline constexpr int32_t max_packed_exponent = 382;
static_assert((uint64_t{max_packed_exponent + 127} << 23) + (1u << 24) < uint64_t{1} << 32);

// Packs like pack() for any e in that range, with both limits applied to the rounded result, as
// the library's contract has them: an exponent field of 255 or more is the infinity of the sign,
// one of 0 or less the zero of the sign (no subnormals). The packed word biased by 128 in the
// exponent, ((e + 127) << 23) + r, never wraps and orders the three outcomes:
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

static_assert(pack_with_limits(0, 254, 0xFFFFFFu) == 0x7F7FFFFFu && pack_with_limits(0, 254, 0x1000000u) == positive_infinity);
static_assert(pack_with_limits(sign_bit, max_packed_exponent, 0x1000000u) == negative_infinity);
static_assert(pack_with_limits(sign_bit, 0, 0xFFFFFFu) == sign_bit && pack_with_limits(0, 0, 0x1000000u) == 0x00800000u);
static_assert(pack_with_limits(0, min_packed_exponent, 0x800000u) == 0 && pack_with_limits(0, 1, 0x800000u) == 0x00800000u);
static_assert(pack_with_limits(sign_bit, min_packed_exponent, 0x1000000u) == sign_bit &&
              pack_with_limits(0, min_packed_exponent + 1, 0x1000000u) == 0);

// ---- Rounding an exact value under IEEE 754's rules

// Packs a result whose exponent field before rounding, e, is 0 or less: a subnormal, 2^-126 or a
// zero. m is laid out as for pack() after round_to_nearest(m, 7): the exact result's leading
// bit at 30, every bit below the 31 held folded into bit 0,
//   | 0 | 24 bits (30 .. 7) | 7 bits below, sticky in bit 0 |
// so the value is m * 2^(e - 157). The subnormals' unit is 2^-149, so the one rounding drops
// 8 - e bits; a result that rounds up to 2^23 units is the word of 2^-126 itself. From a drop of
// 32 on, m < 2^31 lies below half a unit: the zero of the sign. Up to a drop of 31 the rounding
// addition stays below 2^31 + 2^30. The subnormal half of round_ieee below, for the 32-bit callers
// that have tested e already: on a Cortex-M0 the smaller and the faster.
constexpr uint32_t pack_subnormal(uint32_t sign, int32_t e, uint32_t m) {
    const uint32_t drop = static_cast<uint32_t>(8 - e);
    if (drop >= 32) return sign;
    return sign | round_to_nearest(m, drop);
}

static_assert(pack_subnormal(0, 0, 0x40000000u) == 0x00400000u && pack_subnormal(0, 0, 0x7FFFFFC0u) == hidden_bit);
static_assert(pack_subnormal(0, -22, 0x40000000u) == 1 && pack_subnormal(0, -23, 0x40000000u) == 0);
static_assert(pack_subnormal(sign_bit, -23, 0x40000001u) == (sign_bit | 1) && pack_subnormal(0, -24, 0x7FFFFFFFu) == 0);

// The value m * 2^(e - (W - 1)) for a W-bit m (W = 32 or 64) with its leading bit at W - 1, so
// that it lies in [2^e, 2^(e + 1)), and any bits cut below m folded into bit 0, rounded once as
// IEEE 754 rounds: D = W - 24 bits are dropped for a normal result (e >= -126), D = W - 24 +
// (-126 - e) for a subnormal one (the unit is 2^-149 there), and from e = -151 down the value is
// below half the smallest subnormal and rounds to the zero of the sign:
//   | kept: W - 1 .. D | dropped: D - 1 .. 0 |
// A subnormal that rounds up to 2^23 units is the word of 2^-126, whose field is 1 with a zero
// fraction: the same bits. Above, pack() makes everything from 2^128 less half a unit of the
// largest word the infinity; e is at most 383, the range it takes.
template <class M>
constexpr uint32_t round_ieee(uint32_t sign, int32_t e, M m) {
    constexpr uint32_t width = sizeof(M) * 8;
    constexpr uint32_t normal_drop = width - 24;

    // A normal result: the drop is a constant, so no shift by a variable count (a helper call for
    // 64-bit words on 32-bit cores) lies on the common path.
    if (e >= -126) return pack(sign, static_cast<uint32_t>(e + 127), round_at(m, normal_drop));
    if (e <= -151) return sign;

    // From 2^-150 (a drop of W, where only the halfway point 2^-150 itself is near: above it the
    // word is the smallest subnormal, at it, a tie, the even zero) up to below 2^-126.
    const auto drop = static_cast<uint32_t>(static_cast<int32_t>(normal_drop) - 126 - e);
    if (drop == width) return sign | (m > (M{1} << (width - 1)) ? 1u : 0u);
    return sign | round_at(m, drop);
}

static_assert(round_ieee(0, 0, 0x80000000u) == 0x3F800000u && round_ieee(0, 0, 0x80000080u) == 0x3F800000u);
static_assert(round_ieee(0, 0, 0x80000180u) == 0x3F800002u && round_ieee(sign_bit, 127, 0xFFFFFF80u) == negative_infinity);
static_assert(round_ieee(0, 0, 0xFFFFFFC0u) == 0x40000000u && round_ieee(0, 127, 0xFFFFFF7Fu) == 0x7F7FFFFFu);
static_assert(round_ieee(0, -127, 0x80000000u) == 0x00400000u && round_ieee(0, -149, 0x80000000u) == 1u);
static_assert(round_ieee(0, -150, 0x80000000u) == 0 && round_ieee(0, -150, 0x80000001u) == 1u);
static_assert(round_ieee(0, -127, 0xFFFFFF00u) == 0x00800000u && round_ieee(0, -151, 0xFFFFFFFFu) == 0);
static_assert(round_ieee(sign_bit, -149, 0xC0000000u) == (sign_bit | 2u) && round_ieee(0, -148, 0xA0000000u) == 2u);
static_assert(round_ieee(0, 0, uint64_t{1} << 63) == 0x3F800000u && round_ieee(0, -140, uint64_t{3} << 62) == 0x00000300u);

// ---- Rounding an integer

// A magnitude a >= 1 whose leading bit is p (0..63), rounded to nearest, ties to even, and packed
// with the given sign: exponent field p + 127, at most 190.
//
// With 64-bit shifts: the leading bit moved to bit 62, one below the top to leave the rounding
// addition room: the 24 bits kept are then 62..39 and the 39 below are dropped (all zeros when
// p <= 23, so small integers come out exact). The bit that the move through bit 63 pushes out
// is folded into bit 0, for the magnitudes of 64 bits.
//
// In words: the leading 32 bits, from the low word alone below 2^32, else the high word's
// shifted up by s = 63 - p and the low word's top s bits (its shift, 32 - s, taken in two steps
// so that each stays below 32), the low word's remaining bits folded into bit 0 as a sticky bit;
// then round_word.
constexpr uint32_t leading_word(uint64_t a, uint32_t p) {
    const auto high = static_cast<uint32_t>(a >> 32), low = static_cast<uint32_t>(a);
    if (p < 32) return low << (31 - p);
    const uint32_t s = 63 - p;
    return (high << s) | ((low >> 1) >> (31 - s)) | (low << s != 0 ? 1u : 0u);
}

constexpr uint32_t round_integer_by_words(uint32_t sign, uint64_t a, uint32_t p) {
    return pack(sign, p + exponent_bias, round_word(leading_word(a, p)));
}

constexpr uint32_t round_integer(uint32_t sign, uint64_t a, uint32_t p) {
    if constexpr (target::has_shift_64) {
        const uint64_t top = a << (63 - p);
        const uint64_t normalised = (top >> 1) | (top & 1);
        return pack(sign, p + exponent_bias, round_to_nearest(normalised, 39));
    } else {
        return round_integer_by_words(sign, a, p);
    }
}

static_assert(round_integer_by_words(0, 0x8000008000000001u, 63) == 0x5F000001u && round_integer_by_words(0, ~uint64_t{0}, 63) == 0x5F800000u);
static_assert(round_integer_by_words(0, 0x100000100u, 32) == 0x4F800000u && round_integer_by_words(0, 0x100000101u, 32) == 0x4F800001u);
static_assert(round_integer_by_words(sign_bit, 0xFFFFFF, 23) == 0xCB7FFFFFu && round_integer_by_words(0, 0x1000001, 24) == 0x4B800000u);
static_assert(round_integer(0, 0x8000008000000001u, 63) == 0x5F000001u && round_integer(0, ~uint64_t{0}, 63) == 0x5F800000u);

}  // namespace
}  // namespace ieee32::word

#endif
