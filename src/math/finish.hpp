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

#include "../core/ieee.hpp"
#include "../core/word.hpp"

namespace ieee32::math {
namespace {

using namespace ieee32::word;

struct Rounding {
    uint32_t word;
    bool decided;
};

// The dropped part d of m against its halfway point h = 2^(D - 1), and the bound err: decided
// when err is 0, or below a quarter unit and below the distance |d - h|.
template <class M>
constexpr bool halfway_is_clear(M d, M h, M err) {
    if (err == 0) return true;
    const M distance = d >= h ? d - h : h - d;
    return err < (h >> 1) && err < distance;
}

// m rounded at bit `drop` (1 <= drop < W), nearest, ties to even: the kept bits and the dropped
// ones left-aligned, so that no addition can carry out of m's top bit.
template <class M>
constexpr uint32_t round_at(M m, uint32_t drop) {
    constexpr uint32_t width = sizeof(M) * 8;
    return round_to_nearest_split(static_cast<uint32_t>(m >> drop), static_cast<M>(m << (width - drop)));
}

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
        return {pack(sign, static_cast<uint32_t>(e + 127), round_at(m, normal_drop)), true};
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
        return {sign | (m > half ? 1u : 0u), true};
    }
    const M d = m & ((M{1} << drop) - 1);
    if (!halfway_is_clear(d, half, err)) return {0, false};
    return {sign | round_at(m, drop), true};
}

// The exact value (err = 0), rounded once: the packing step of results that are known exactly.
// Below 2^-126 the core's packer rounds it, from m's 31 leading bits with the rest folded into
// their bit 0, at least 8 places below the rounding place: m * 2^(e - W + 1) is
// (m >> (W - 31)) * 2^(e - 30), an exponent field of e + 127 <= 0 in the packer's terms.
template <class M>
constexpr uint32_t round_exact(uint32_t sign, int32_t e, M m) {
    if (e >= -126) return round_approximation(sign, e, m, M{0}).word;
    constexpr uint32_t width = sizeof(M) * 8;
    const auto top = static_cast<uint32_t>(m >> (width - 31));
    const uint32_t sticky = static_cast<M>(m << 31) != 0 ? 1u : 0u;
    return ieee::pack_subnormal(sign, e + static_cast<int32_t>(exponent_bias), top | sticky);
}

static_assert(round_exact(0, 0, 0x80000000u) == 0x3F800000u && round_exact(0, 0, 0x80000080u) == 0x3F800000u);
static_assert(round_exact(0, 0, 0x80000180u) == 0x3F800002u && round_exact(sign_bit, 127, 0xFFFFFF80u) == negative_infinity);
static_assert(round_exact(0, 0, 0xFFFFFFC0u) == 0x40000000u && round_exact(0, 127, 0xFFFFFF7Fu) == 0x7F7FFFFFu);
static_assert(round_exact(0, -127, 0x80000000u) == 0x00400000u && round_exact(0, -149, 0x80000000u) == 1u);
static_assert(round_exact(0, -150, 0x80000000u) == 0 && round_exact(0, -150, 0x80000001u) == 1u);
static_assert(round_exact(0, -127, 0xFFFFFF00u) == 0x00800000u && round_exact(0, -151, 0xFFFFFFFFu) == 0);
static_assert(round_exact(0, 0, uint64_t{1} << 63) == 0x3F800000u && round_exact(0, -140, uint64_t{3} << 62) == 0x00000300u);
static_assert(!round_approximation(0, 0, 0x80000080u, 1u).decided && round_approximation(0, 0, 0x80000082u, 1u).decided);
static_assert(!round_approximation(0, 0, 0x80000010u, 0x40u).decided);  // err not below a quarter unit
static_assert(!round_approximation(0, -150, 0x80000001u, 1u).decided && round_approximation(0, -150, 0x80000002u, 1u).word == 1u);

}  // namespace
}  // namespace ieee32::math

#endif
