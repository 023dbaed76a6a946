// SPDX-License-Identifier: MIT
// The last step of every math function: an approximation of the result with a bound on its
// error becomes the correctly rounded word, when the bound proves which word that is. Not
// installed.
//
// A function computes |f(x)| as m * 2^(e - (W - 1)) for a W-bit m (W = 32 or 64) with its
// leading bit at W - 1, so that the value lies in [2^e, 2^(e + 1)), and knows that the exact
// value lies within err units of m's last bit. Binary32 rounds at a fixed place of m: D = W - 24
// bits are dropped for a normal result (e >= -126), D = W - 24 + (-126 - e) for a subnormal one
// (the unit is 2^-149 there), and every result from e = -151 down rounds to zero:
//   | kept: W - 1 .. D | dropped: D - 1 .. 0 |      halfway points at k * 2^D + 2^(D - 1)
// The rounding is decided when no halfway point lies within err of m, since then every value
// the exact one may be rounds to the word that m rounds to. err below 2^(D - 2) keeps the
// interval within a quarter unit of m's binade, whose neighbours' halfway points lie beyond:
// below 2^e the grid is twice as fine (the halfway point below 2^e is at 2^(W - 1) - 2^(D - 2)
// in m's units) and above 2^(e + 1) half as fine, and every value between either of those and
// the binade rounds to the binade's end. With err = 0 the value is exact (the caller folded any
// bits below m into its bit 0, a sticky bit), and the rounding is always decided, ties to even.
//
// Results: IEEE 754's, subnormals included, the infinity from 2^128 less half a unit of the
// largest word up; e is at most 383, the range pack() takes.
#ifndef IEEE32_SRC_MATH_FINISH_HPP
#define IEEE32_SRC_MATH_FINISH_HPP

#include <stdint.h>

#include "../core/round.hpp"
#include "../core/word.hpp"
#include "fixed.hpp"

namespace ieee32::math {
namespace {

using namespace ieee32::word;

struct Rounding {
    uint32_t word;
    bool decided;
};

// A positive value v as m * 2^(e - 63), 2^63 <= m < 2^64 (so v lies in [2^e, 2^(e + 1))), with a
// bound err on |m - v * 2^(63 - e)|, in units of m's last bit: what the 64-bit roundings take,
// and what the functions' steps hand each other.
struct Approximation {
    int32_t e;
    uint64_t m;
    uint64_t err;
};

// The dropped part d of m against its halfway point h = 2^(D - 1), and the bound err: decided
// when err is 0, or below a quarter unit and below the distance |d - h|.
template <class M>
constexpr bool halfway_is_clear(M d, M h, M err) {
    if (err == 0) return true;
    const M distance = d >= h ? d - h : h - d;
    return err < (h >> 1) && err < distance;
}

// The same for a 64-bit m with err below 2^38 and e from -126 to 126, in 32-bit words: the
// dropped part's 32 leading bits t against half a unit (2^31 there), the bound taken up to whole
// units of 2^8 and one more for t's own truncation, so that a 32-bit core compares no 64-bit
// words. Where |t - 2^31| exceeds that, no halfway point lies within err of m, and t's top bit
// rounds (a tie is then impossible); the carry of a rounding to 2^24 moves into the exponent.
constexpr Rounding round_normal_approximation_in_words(uint32_t sign, int32_t e, uint64_t m, uint64_t err) {
    const auto high = static_cast<uint32_t>(m >> 32);
    const uint32_t t = (high << 24) | (static_cast<uint32_t>(m) >> 8);
    const uint32_t bound = static_cast<uint32_t>(err >> 8) + 1;
    const uint32_t distance = t >= 0x80000000u ? t - 0x80000000u : 0x80000000u - t;
    if (distance <= bound) return {0, false};
    return {sign | ((static_cast<uint32_t>(e + 126) << 23) + (high >> 8) + (t >> 31)), true};
}

// The same step as one word, for fast paths that keep their values in registers (a Rounding is
// returned through memory on 32-bit Arm): the sign and the exponent field packed as se = sign |
// (e + 126) << 23, the bound as (err >> 8) + 1, and undecided_word (a NaN, never a rounded
// result) where the bound cannot decide.
inline constexpr uint32_t undecided_word = 0xFFFFFFFFu;

constexpr uint32_t round_in_words(uint64_t m, uint32_t se, uint32_t bound) {
    const auto high = static_cast<uint32_t>(m >> 32);
    const uint32_t t = (high << 24) | (static_cast<uint32_t>(m) >> 8);
    const uint32_t distance = t >= 0x80000000u ? t - 0x80000000u : 0x80000000u - t;
    if (distance <= bound) return undecided_word;
    return se + (high >> 8) + (t >> 31);
}

static_assert(round_in_words(uint64_t{1} << 63, 126u << 23, 1) == 0x3F800000u &&
              round_in_words(~uint64_t{0}, sign_bit | 125u << 23, 1) == 0xBF800000u);
static_assert(round_in_words((uint64_t{1} << 63) | (uint64_t{1} << 39), 126u << 23, 1) == undecided_word &&
              round_in_words((uint64_t{1} << 63) | (uint64_t{3} << 38), 126u << 23, (1u << 12) + 1) == 0x3F800001u);

template <class M>
constexpr Rounding round_approximation(uint32_t sign, int32_t e, M m, M err) {
    constexpr uint32_t width = sizeof(M) * 8;
    constexpr uint32_t normal_drop = width - 24;

    // A normal result: the drop is a constant, so no shift by a variable count (a helper call
    // for 64-bit words on 32-bit cores) lies on the common path.
    if (e >= -126) {
        constexpr M half = M{1} << (normal_drop - 1);
        const M d = m & ((M{1} << normal_drop) - 1);
        if (!halfway_is_clear(d, half, err)) return {0, false};
        return {round_ieee(sign, e, m), true};
    }

    // At most half the smallest subnormal, 2^-150, which rounds to zero (a tie, to the even
    // zero): (m + err) * 2^(e - W + 1) is below 2^(W + 1) * 2^(-152 - W + 1) for e <= -152, and
    // for e = -151 below 2^-150 while m + err stays below 2^W.
    if (e <= -152 || (e == -151 && err <= static_cast<M>(~m))) return {sign, true};
    if (e == -151) return {0, false};

    // A subnormal result, the unit 2^-149 at bit D of m, D from W - 23 to W. The rounded r is at
    // most 2^23 units: 2^23 itself is the word of 2^-126, whose field is 1 with a zero fraction.
    const auto drop = static_cast<uint32_t>(static_cast<int32_t>(normal_drop) - 126 - e);
    const M half = M{1} << (drop - 1);
    if (drop == width) {
        // Only the halfway point 2^-150 at m = 2^(W - 1) is near: above it the word is the
        // smallest subnormal, at it (a tie) the even zero.
        if (!halfway_is_clear(m, half, err)) return {0, false};
        return {round_ieee(sign, e, m), true};
    }
    const M d = m & ((M{1} << drop) - 1);
    if (!halfway_is_clear(d, half, err)) return {0, false};
    return {round_ieee(sign, e, m), true};
}

// The same rounding for a 64-bit m in fewer steps and bytes, for approximations that are never
// exact values: where it decides, the word is round_approximation's; it leaves undecided what
// that does and the exact ties too (err = 0 with the dropped part at half). The normal case
// rounds at bit 40 of m: the dropped part d = m mod 2^40 is clear of the halfway point 2^39 by
// more than err exactly when d - (2^39 - err), wrapping round below 2^39 - err, exceeds 2 err;
// then the kept bits round up exactly when d is above half. Below 2^-126, m shifted down by
// -126 - e has the unit 2^-149 at bit 40 (the bound one unit more for the bits shifted out), and
// the same step rounds it with e = -126: the kept bits are the subnormal's, 2^23 the word of
// 2^-126. From e = -190 down every value rounds to zero.
constexpr Rounding round_at_bit_40(uint32_t sign, int32_t e, uint64_t m, uint64_t err) {
    constexpr uint64_t half = uint64_t{1} << 39;
    const uint64_t d = m & (2 * half - 1);
    if (err >= half / 2 || d - (half - err) <= 2 * err) return {0, false};
    const auto kept = static_cast<uint32_t>(m >> 40);
    return {pack(sign, static_cast<uint32_t>(e + 127), kept + (d > half ? 1u : 0u)), true};
}

// Out of line: the accurate paths of every function of a source share one copy.
[[gnu::noinline]] constexpr Rounding round_approximation_64(uint32_t sign, int32_t e, uint64_t m, uint64_t err) {
    if (e < -126) {
        const auto shift = static_cast<uint32_t>(-126 - e);
        if (shift >= 64) return {sign, true};
        m = shift_right_64(m, shift);
        err = (err >> shift) + 1;
        e = -126;
    }
    return round_at_bit_40(sign, e, m, err);
}

// The normal case alone, for fast paths that leave every result below 2^-126 to their accurate
// path (undecided there, as the exact ties are): for a 64-bit m the compact step at bit 40, for
// a 32-bit one round_approximation's test at bit 8. The drop is a constant either way, so no
// shift by a variable count (a helper call for 64-bit words on 32-bit cores) lies on the path.
template <class M>
constexpr Rounding round_normal_approximation(uint32_t sign, int32_t e, M m, M err) {
    if (e < -126) return {0, false};
    if constexpr (sizeof(M) == 8) {
        return round_at_bit_40(sign, e, m, err);
    } else {
        const M d = m & 0xFFu, distance = d >= 0x80u ? d - 0x80u : 0x80u - d;
        if (err >= 0x40u || distance <= err) return {0, false};
        return {round_ieee(sign, e, m), true};
    }
}

static_assert(round_normal_approximation(0, 0, uint64_t{1} << 63, uint64_t{1}).word == 0x3F800000u);
static_assert(!round_normal_approximation(0, 0, (uint64_t{1} << 63) | (uint64_t{1} << 39), uint64_t{0}).decided);
static_assert(round_normal_approximation(0, 127, ~uint64_t{0}, uint64_t{1} << 20).word == positive_infinity);
static_assert(round_normal_approximation(0, 0, 0x80000082u, 1u).word == 0x3F800001u && !round_normal_approximation(0, 0, 0x80000080u, 1u).decided);
static_assert(!round_normal_approximation(0, -127, 0x80000082u, 1u).decided);
static_assert(!round_normal_approximation(0, -127, uint64_t{1} << 63, uint64_t{1}).decided);
static_assert(round_approximation_64(0, -127, uint64_t{1} << 63, 1).word == 0x00400000u);
static_assert(round_approximation_64(0, -149, 13ull << 60, 1).word == 2 && round_approximation_64(0, -151, ~0ull, 1).word == 0);
static_assert(!round_approximation_64(0, -150, uint64_t{1} << 63, 1).decided && round_approximation_64(0, -200, 1ull << 63, 9).decided);

// The rounding of a 64-bit m with err below 2^32, deciding in m's upper word alone where it can:
// for a normal result the dropped part d is m's bits 39 .. 0, and unless its top 8 bits (m's bits
// 39 .. 32) are 0x7F or 0x80, d lies 2^32 or more from the halfway point 2^39, beyond err, and is
// not a tie, so the word is m's 24 kept bits plus bit 39. Otherwise, and for subnormal results,
// round_approximation_64: where it decides, the word is round_approximation's.
constexpr Rounding round_approximation_small_error(uint32_t sign, int32_t e, uint64_t m, uint32_t err) {
    const auto high = static_cast<uint32_t>(m >> 32);
    if (e >= -126 && ((high + 1) & 0xFEu) != 0x80u) {
        return {pack(sign, static_cast<uint32_t>(e + 127), (high >> 8) + ((high >> 7) & 1)), true};
    }
    return round_approximation_64(sign, e, m, uint64_t{err});
}

// The exact value (err = 0), rounded once: the packing step of results that are known exactly,
// the core's IEEE rounding itself.
template <class M>
constexpr uint32_t round_exact(uint32_t sign, int32_t e, M m) {
    return round_ieee(sign, e, m);
}

// round_exact is round_ieee, whose words core/round.hpp asserts.
static_assert(!round_approximation(0, 0, 0x80000080u, 1u).decided && round_approximation(0, 0, 0x80000082u, 1u).decided);
static_assert(!round_approximation(0, 0, 0x80000010u, 0x40u).decided);  // err not below a quarter unit
static_assert(!round_approximation(0, -150, 0x80000001u, 1u).decided && round_approximation(0, -150, 0x80000002u, 1u).word == 1u);
static_assert(round_approximation_small_error(0, 0, 0x800000FF00000000u, 0xFFFFFFFFu).word == 0x3F800001u);
static_assert(round_approximation_small_error(0, 127, 0xFFFFFF8100000000u, 0xFFFFFFFFu).word == positive_infinity);
static_assert(!round_approximation_small_error(0, 0, 0x800000807FFFFFFFu, 0x80000000u).decided);
static_assert(round_approximation_small_error(0, 0, 0x8000008080000000u, 0x7FFFFFFFu).word == 0x3F800001u);

static_assert(round_normal_approximation_in_words(0, 0, uint64_t{1} << 63, 5).word == 0x3F800000u &&
              round_normal_approximation_in_words(sign_bit, -1, ~uint64_t{0}, 5).word == 0xBF800000u);
static_assert(!round_normal_approximation_in_words(0, 0, (uint64_t{1} << 63) | (uint64_t{1} << 39), 0).decided &&
              round_normal_approximation_in_words(0, 0, (uint64_t{1} << 63) | (uint64_t{3} << 38), 1u << 20).word == 0x3F800001u);

}  // namespace
}  // namespace ieee32::math

#endif
