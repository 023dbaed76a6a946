// SPDX-License-Identifier: MIT
// The arcsine and arccosine under IEEE 754's contract, for asinf and acosf: correctly rounded to
// nearest, ties to even, for every word. asin(+-0) = +-0, acos(1) = +0; |x| > 1 and every NaN
// give 0x7FC00000. Not installed.
//
// Both are arctangents of a quotient of x and c = sqrt(1 - x^2): asin x = atan(|x| / c) up to
// |x| = 1/sqrt(2) and pi/2 - atan(c / |x|) beyond; acos x = atan2(c, x) in the same way, with
// pi/2 and pi for the quadrants. 1 - x^2 is exact in integers ((2^k)^2 - m^2 for |x| = m / 2^k),
// so c is its square root to 31 bits for the fast step of atan.hpp's kernel and to 63 bits for
// the accurate one, each within half a unit.
#ifndef IEEE32_SRC_MATH_ASIN_HPP
#define IEEE32_SRC_MATH_ASIN_HPP

#include <stdint.h>

#include "../arith/sqrt.hpp"
#include "../core/primitives.hpp"
#include "../core/word.hpp"
#include "atan.hpp"
#include "fixed.hpp"

namespace ieee32::math {
namespace {

using namespace ieee32::word;

// sqrt(r) for r in [2^62, 2^64) rounded to an integer: floor(sqrt(r)) and one more where the
// remainder r - floor^2 passes floor (sqrt(r) >= floor + 1/2 exactly when it passes floor + 1/4,
// an integer remainder). The library's 26-bit root of r's leading 26 bits, its sticky bit
// cleared, shifted up by 6, lies within 2^7 + 1 below sqrt(r); one Newton step with the
// library's reciprocal estimate (2^-13) brings it within two of the floor, above or below, and
// the exact remainder settles it. The rounded root may be 2^32.
constexpr uint64_t rounded_root(uint64_t r) {
    const uint32_t r0 = (ieee32::op::root_of_significand(static_cast<uint32_t>(r >> 38)) & ~1u) << 6;
    const uint64_t rem = r - multiply_words(r0, r0);  // below 2^41
    // rem / 2 r0 = rem y / 2^48 for y ~ 2^47 / r0.
    const uint32_t y = ieee32::op::reciprocal_estimate(r0 >> 8);
    const uint64_t estimate = uint64_t{r0} + (mul_high(static_cast<uint32_t>(rem >> 9), y) >> 7);
    uint32_t root = estimate >> 32 ? 0xFFFFFFFFu : static_cast<uint32_t>(estimate);
    auto low = static_cast<int64_t>(r - multiply_words(root, root));
    for (; low < 0; --root) low += 2 * static_cast<int64_t>(root) - 1;
    for (; low > 2 * static_cast<int64_t>(root); ++root) low -= 2 * static_cast<int64_t>(root) + 1;
    return uint64_t{root} + (low > static_cast<int64_t>(root) ? 1u : 0u);
}

// The same for r in [2^126, 2^128), one bit a step: the remainder stays below 2 root + 1 <
// 2^65. The rounded root is at most 2^64, which carry reports.
struct WideRoot {
    uint64_t root;
    bool carry;
};

constexpr WideRoot rounded_root(Wide r) {
    uint64_t root = 0;
    Wide rem{0, 0};
    for (int step = 0; step < 64; ++step) {
        rem = wide::shift_left(rem, 2);
        rem.low |= r.high >> 62;
        r = wide::shift_left(r, 2);
        const Wide trial{root >> 62, root << 2 | 1};  // 4 root + 1
        root <<= 1;
        if (!wide::less(rem, trial)) {
            rem = wide::subtract(rem, trial);
            root |= 1;
        }
    }
    const bool up = wide::less({0, root}, rem);
    return {root + (up ? 1u : 0u), up && root == ~uint64_t{0}};
}

// c = sqrt(1 - x^2) for |x| = m 2^(E - 150), 2^-26 <= |x| < 1, as a Mantissa within half a unit
// of m (2^-32 relative). 2^64 (1 - x^2) = 2^64 - m^2 2^(2E - 236): exact from E = 118 on,
// within one unit above below it (c's relative error then grows by 2^-66 at most); shifted by
// an even count to [2^62, 2^64), its root rounded.
constexpr Mantissa cosine_of(uint32_t w) {
    const uint32_t m = significand(w);
    const auto up = static_cast<int32_t>(2 * exponent_field(w)) - 236;
    const uint64_t square = multiply_words(m, m);
    const uint64_t r = 0 - (up >= 0 ? square << up : square >> static_cast<uint32_t>(-up));
    const uint32_t zeros = count_leading_zeros(r) & ~1u;
    const uint64_t root = rounded_root(r << zeros);  // c 2^(32 + zeros / 2), rounded
    const int32_t e = -1 - static_cast<int32_t>(zeros / 2);
    if (root >> 32) return {0x80000000u, e + 1};
    return {static_cast<uint32_t>(root), e};
}

// A positive value m 2^(e - 63), m in [2^63, 2^64).
struct Mantissa64 {
    uint64_t m;
    int32_t e;
};

constexpr Ratio64 ratio_of(Mantissa64 num, Mantissa64 den) { return {num.m, den.m, num.e - den.e}; }

// c to 64 bits, within half a unit (2^-64 relative): 1 - x^2 = (2^2k - m^2) / 2^2k, k = 150 - E
// <= 49, exact in 128 bits, shifted by an even count to [2^126, 2^128); its root rounded.
constexpr Mantissa64 cosine64_of(uint32_t w) {
    const uint32_t m = significand(w);
    const uint32_t k = 150 - exponent_field(w);
    const Wide r = wide::subtract(wide::shift_left({0, 1}, 2 * k), Wide{0, multiply_words(m, m)});
    const uint32_t zeros = wide::leading_zeros(r) & ~1u;
    const WideRoot root = rounded_root(wide::shift_left(r, zeros));  // c 2^(k + zeros / 2), rounded
    const int32_t e = 63 - static_cast<int32_t>(k + zeros / 2);
    if (root.carry) return {uint64_t{1} << 63, e + 1};
    return {root.root, e};
}

// |x| = m 2^(E - 150) as a Mantissa and a Mantissa64.
constexpr Mantissa sine_of(uint32_t w) { return {significand(w) << 8, static_cast<int32_t>(exponent_field(w)) - 127}; }
constexpr Mantissa64 sine64_of(uint32_t w) { return {uint64_t{significand(w)} << 40, static_cast<int32_t>(exponent_field(w)) - 127}; }

// atan of num / den placed, by the fast step on the 32-bit c (within 2^-32 relative) and where
// that cannot decide the accurate one on the 64-bit c (2^-64, 2^31 units of 2^-95).
template <class Ratios>
constexpr uint32_t atan_of_roots(Placement place, Ratios ratios) {
    const Approximation fast = fast_approximation(ratios.fast(), place, 1);
    const Rounding rounded = round_approximation(place.sign, fast.e, fast.m, fast.error);
    if (rounded.decided) return rounded.word;
    return round_wide(place.sign, accurate_approximation(ratios.accurate(), place, uint64_t{1} << 31)).word;
}

// The two quotients of x and c, |x| over c where |x| is the smaller (up to 1/sqrt 2, just below
// 0x3F3504F4), else c over |x|.
struct Quotients {
    uint32_t w;
    bool steep;
    constexpr Ratio fast() const { return steep ? ratio_of(cosine_of(w), sine_of(w)) : ratio_of(sine_of(w), cosine_of(w)); }
    constexpr Ratio64 accurate() const {
        return steep ? ratio_of(cosine64_of(w), sine64_of(w)) : ratio_of(sine64_of(w), cosine64_of(w));
    }
};

inline constexpr uint32_t below_diagonal = 0x3F3504F3u;  // the largest word below 1/sqrt(2)

inline uint32_t asin(uint32_t w) {
    const uint32_t sign = sign_of(w), a = magnitude(w);
    if (is_nan(w) || a > 0x3F800000u) return canonical_nan;  // asin(NaN) = NaN, asin(|x| > 1) = NaN
    if (a == 0x3F800000u) return sign | half_pi;              // asin(+-1) = +-pi/2 rounded
    if (a < 0x39800000u) return w;                            // |x| < 2^-12, zeros included: x

    // asin |x| = atan(|x| / c), or pi/2 - atan(c / |x|) above the diagonal.
    const bool steep = a > below_diagonal;
    return atan_of_roots({sign, steep ? 1u : 0u, steep}, Quotients{a, steep});
}

inline uint32_t acos(uint32_t w) {
    const uint32_t a = magnitude(w);
    if (is_nan(w) || a > 0x3F800000u) return canonical_nan;  // acos(NaN) = NaN, acos(|x| > 1) = NaN
    if (w == 0x3F800000u) return 0;                           // acos(1) = +0
    if (w == 0xBF800000u) return pi;                          // acos(-1) = pi rounded
    if (a < 0x32800000u) return half_pi;                      // |x| < 2^-26, zeros included: pi/2 rounded

    // acos x = atan2(c, x): atan(c / |x|) beyond the diagonal east, pi/2 -+ atan(|x| / c)
    // between the diagonals, pi - atan(c / |x|) beyond them west.
    const bool flat = a > below_diagonal, west = sign_of(w) != 0;
    const Placement place{0, flat ? (west ? 2u : 0u) : 1u, flat == west};
    return atan_of_roots(place, Quotients{a, flat});
}

}  // namespace
}  // namespace ieee32::math

#endif
