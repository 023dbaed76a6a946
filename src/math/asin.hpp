// SPDX-License-Identifier: MIT
// The arcsine and arccosine under IEEE 754's contract, for asinf and acosf: correctly rounded to
// nearest, ties to even, for every word. asin(+-0) = +-0, acos(1) = +0; |x| > 1 and every NaN
// give 0x7FC00000. Not installed.
//
// Both are arctangents of a quotient of x and c = sqrt(1 - x^2): asin x = atan(|x| / c) up to
// |x| = 1/sqrt(2) and pi/2 - atan(c / |x|) beyond; acos x = atan2(c, x) in the same way, with
// pi/2 and pi for the quadrants. 1 - x^2 is exact in integers ((2^k)^2 - m^2 for |x| = m / 2^k),
// so c is its square root rounded to 32 bits for the fast step of atan.hpp's kernel, and that
// root and one Newton step give 64 bits (within 2^-60) for the accurate one. Below 2^-5 asin
// is first its series, which takes neither the root nor the kernel's quotient.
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

// c to 64 bits within 2^-60 relative, by one Newton step from the 32-bit root c32 = C 2^(e -
// 31): c = c32 + rho / 2c32 for rho = 1 - x^2 - c32^2, less (c - c32)^2 / 2c. Where c32 rounded
// up to 1, C = 2^32 - 1 at e = -1 instead, within a unit of c below 1. rho 2^(62 - 2e) =
// 2^(62 - 2e) - m^2 2^(2E - 238 - 2e) - C^2, its first term 0 modulo 2^64 (e <= -1), is below
// 2^33 in magnitude (|c - c32| at most a unit of 2^(e - 31), c + c32 below 2^(e + 2)), so that
// it is exact modulo 2^64 but for the floor of m^2's shift where that is to the right (a unit
// at most; 2E - 238 - 2e runs from -36 to 38). Then C 2^32 + rho 2^31 / C with rho 2^31 / C =
// (|rho| / 2) (2^63 / C) / 2^31 from the fast step's reciprocal (within two units): within 8
// units of 2^(e - 63), rho's floor and its halving's (a unit each), the reciprocal's (four),
// the product's floor (one) and the quadratic term (half a unit), moved up once where it falls
// below 2^63.
constexpr Mantissa64 cosine64_of(uint32_t w) {
    Mantissa c = cosine_of(w);
    if (c.e == 0) c = {0xFFFFFFFFu, -1};
    const int32_t shift = static_cast<int32_t>(2 * exponent_field(w)) - 238 - 2 * c.e;
    const uint64_t square = multiply_words(significand(w), significand(w));
    const uint64_t term = shift >= 0 ? square << shift : square >> static_cast<uint32_t>(-shift);
    const auto rho = static_cast<int64_t>(0 - term - multiply_words(c.m, c.m));
    const auto half = static_cast<uint32_t>((rho < 0 ? 0 - static_cast<uint64_t>(rho) : static_cast<uint64_t>(rho)) >> 1);
    const uint64_t delta = multiply_words(half, reciprocal(c.m)) >> 31;
    uint64_t m = (uint64_t{c.m} << 32) + (rho < 0 ? 0 - delta : delta);
    int32_t e = c.e;
    if (!(m >> 63)) {
        m <<= 1;
        --e;
    }
    return {m, e};
}

// |x| = m 2^(E - 150) as a Mantissa and a Mantissa64.
constexpr Mantissa sine_of(uint32_t w) { return {significand(w) << 8, static_cast<int32_t>(exponent_field(w)) - 127}; }
constexpr Mantissa64 sine64_of(uint32_t w) { return {uint64_t{significand(w)} << 40, static_cast<int32_t>(exponent_field(w)) - 127}; }

// The two quotients of x and c, |x| over c where |x| is the smaller (up to 1/sqrt 2, just below
// 0x3F3504F4), else c over |x|.
struct Quotients {
    uint32_t w;
    bool steep;
    constexpr Ratio fast() const {
        const Mantissa s = sine_of(w), c = cosine_of(w);
        return steep ? ratio_of(c, s) : ratio_of(s, c);
    }
    constexpr Ratio64 accurate() const {
        const Mantissa64 s = sine64_of(w), c = cosine64_of(w);
        return steep ? ratio_of(c, s) : ratio_of(s, c);
    }
};

// The accurate step on the 64-bit c (2^-60, 2^35 units of 2^-95), out of line with its root.
inline constexpr uint64_t accurate_root_error = uint64_t{1} << 35;

[[gnu::noinline]] constexpr uint32_t accurate_word_of_roots(Quotients q, Placement place) {
    return accurate_word(q.accurate(), place, accurate_root_error);
}

// atan of num / den placed, by the fast step on the 32-bit c (within 2^-32 relative) and where
// that cannot decide the accurate one; out of line, one copy for asin and acos, its arguments in
// registers: the placement packed as fast_word takes it, |x| and which quotient.
[[gnu::noinline]] constexpr uint32_t atan_of_roots(uint32_t packed_placement, uint32_t a, bool steep) {
    const Placement place{packed_placement & sign_bit, packed_placement & 3u, (packed_placement & 4u) != 0};
    const Quotients q{a, steep};
    const Ratio r = q.fast();
    const uint32_t fast = fast_word(r.y, r.x, r.d, packed_placement | 8u);
    if (fast != undecided) return fast;
    return accurate_word_of_roots(q, place);
}

inline constexpr uint32_t below_diagonal = 0x3F3504F3u;  // the largest word below 1/sqrt(2)

// The series asin x = x (1 + s/6 + 3 s^2/40 + 5 s^3/112 + 35 s^4/1152 + ...), s = x^2, its
// coefficients to 32 bits, each rounded to nearest.
inline constexpr uint32_t arcsine_c1 = static_cast<uint32_t>(((uint64_t{1} << 32) + 3) / 6);
inline constexpr uint32_t arcsine_c2 = static_cast<uint32_t>((3 * (uint64_t{1} << 32) + 20) / 40);
inline constexpr uint32_t arcsine_c3 = static_cast<uint32_t>((5 * (uint64_t{1} << 32) + 56) / 112);

// asin |x| for 2^-12 <= |x| < 2^-5, where atan(|x| / c) would take q itself, whose quotient's
// error decides too few words: x (1 + u), u = s (c1 + s (c2 + s c3)), s <= 2^-10, with no root
// and no quotient. |x| = X 2^(e - 31); s 2^40 = X^2 2^(2e - 22) to its floor (the shift by 2 to
// 14); the terms to 2^-32 and u to 2^-40, each to its floor. u 2^40 lies within 1.7 units:
// the floor (1), s's floor times c1 + ... (1/6 and less), the terms' floors and the
// coefficients' rounding, at most 1.6 units of 2^-32 times s 2^40 < 2^30 (0.4), and the series
// beyond s^3, below 0.04 (35 s^4 / 1152 < 2^-45). m = X (1 + u) 2^31 is then within X 2^-9 (1.7
// + 1) < 2^24 (2^-39.7 relative) and its floor: Approximation's m after one normalising shift.
constexpr Approximation small_arcsine(uint32_t a) {
    // the products' high words from the library's 64-bit product: one helper where the core has
    // no 32 x 32 -> 64-bit multiply, so that the rare path takes little flash
    const auto high = [](uint32_t x, uint32_t y) { return static_cast<uint32_t>(multiply_words(x, y) >> 32); };
    const uint32_t X = significand(a) << 8;
    const auto e = static_cast<int32_t>(exponent_field(a)) - 127;  // -12 .. -6
    const uint32_t s40 = high(X, X) >> static_cast<uint32_t>(-2 * e - 10);
    const uint32_t p2 = arcsine_c2 + (high(s40, arcsine_c3) >> 8);
    const uint32_t p1 = arcsine_c1 + (high(s40, p2) >> 8);
    const uint32_t u40 = high(s40, p1);  // below 2^28
    const uint64_t m = (uint64_t{X} << 31) + (multiply_words(X, u40) >> 9);
    const uint64_t err = (uint64_t{1} << 24) + 1;
    if (m >> 63) return {e + 1, m, err};
    return {e, m << 1, err << 1};
}

// Its word where the bound decides it, else `undecided`; out of line, so that the common path
// keeps its registers.
[[gnu::noinline]] constexpr uint32_t small_arcsine_word(uint32_t sign, uint32_t a) {
    const Approximation s = small_arcsine(a);
    return round_in_words(s.m, sign | static_cast<uint32_t>(s.e + 126) << 23, static_cast<uint32_t>(s.err >> 8) + 1);
}

inline uint32_t asin(uint32_t w) {
    const uint32_t sign = sign_of(w), a = magnitude(w);
    if (is_nan(w) || a > 0x3F800000u) return canonical_nan;  // asin(NaN) = NaN, asin(|x| > 1) = NaN
    if (a == 0x3F800000u) return sign | half_pi;              // asin(+-1) = +-pi/2 rounded
    if (a < 0x39800000u) return w;                            // |x| < 2^-12, zeros included: x

    // below 2^-5 the series, where it decides
    if (a < 0x3D000000u) {
        const uint32_t r = small_arcsine_word(sign, a);
        if (r != undecided) return r;
    }

    // asin |x| = atan(|x| / c), or pi/2 - atan(c / |x|) above the diagonal.
    const bool steep = a > below_diagonal;
    return atan_of_roots(packed({sign, steep ? 1u : 0u, steep}, 0), a, steep);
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
    return atan_of_roots(packed({0, flat ? (west ? 2u : 0u) : 1u, flat == west}, 0), a, flat);
}

}  // namespace
}  // namespace ieee32::math

#endif
