// SPDX-License-Identifier: MIT
// The inverse hyperbolic functions under IEEE 754's contract, on the logarithms' kernels
// (log.hpp): asinh, acosh and atanh of binary32 words, subnormals included, correctly rounded to
// nearest, ties to even, for every word; NaN results are 0x7FC00000. Not installed.
//
// atanh x = (log1p(x) - log1p(-x)) / 2, both logarithms of exact arguments: near 0 from the
// near-1 form, z (1 + v(z)) for z = +-x, as x (1 + (v(x) + v(-x)) / 2); else the difference of
// two fixed-point logarithms of 1 + |x| and 1 - |x|, which add in magnitude.
// asinh |x| = ln(|x| + sqrt(x^2 + 1)) and acosh x = ln(x + sqrt(x^2 - 1)): x^2 +- 1 is exact in a
// 64-bit word below 2^32 (from 2^32 on, the logarithm of 2 |x| is within 2^-66 of either), its
// root a 64-bit value from 32-bit Newton steps and one correction by the exact remainder (one
// more, on the 128-bit remainder, for the accurate path), and the sum's logarithm the
// logarithms' paths for a 64-bit significand. Near 0 asinh |x| = |x| (1 + x^2 c(x^2)), a
// polynomial in x^2; near 1 acosh x = log1p(u), u = x - 1 + sqrt(x^2 - 1), in the near-1 form.
#ifndef IEEE32_SRC_MATH_INVERSE_HYPERBOLIC_HPP
#define IEEE32_SRC_MATH_INVERSE_HYPERBOLIC_HPP

#include <stdint.h>

#include "../arith/sqrt.hpp"
#include "../core/contract.hpp"
#include "../core/word.hpp"
#include "finish.hpp"
#include "fixed.hpp"
#include "log.hpp"
#include "log_tables.hpp"

namespace ieee32::math {
namespace {

using namespace ieee32::word;

// atanh's accurate paths, out of line (the exported function is its fast path flattened): near
// 0, x (1 + (v(x) + v(-x)) / 2) in 64-bit words; beyond, the difference of the two accurate
// logarithms' fractions, halved.
[[gnu::noinline]] inline uint32_t atanh_small_accurate(uint32_t sign, const contract::Operand &x) {
    const uint64_t s = scaled_63(x);
    const int64_t sum70 = accurate_v(static_cast<int64_t>(s)) + accurate_v(-static_cast<int64_t>(s));
    const uint64_t m64 = product_64(uint64_t{x.m} << 40, (uint64_t{1} << 63) + widened(sum70 >> 8));
    const uint32_t shift64 = count_leading_zeros(m64);
    return accurate_word({sign, x.e - 126 - static_cast<int32_t>(shift64), shift_left_64(m64, shift64), atanh_accurate_near_error});
}

[[gnu::noinline]] inline uint32_t atanh_accurate(uint32_t sign, const Reduction &plus, const Reduction &minus) {
    const uint64_t f_plus = accurate_fraction_reduced(plus), f_minus = accurate_fraction_reduced(minus);
    const int32_t k = plus.k - minus.k - (f_plus < f_minus ? 1 : 0);
    const SignedApproximation binary = from_integer_and_fraction(k, f_plus - f_minus, 2 * log_accurate_fraction_error);
    return accurate_word(scaled_shared(binary, log_ln2, -2)) | sign;
}

// atanh(x); atanh(+-0) = +-0, atanh(+-1) = +-inf, atanh(|x| > 1) = NaN, infinities included.
inline uint32_t atanh(uint32_t w) {
    if (is_nan(w)) return canonical_nan;                                  // atanh(NaN) = NaN
    if (is_zero(w)) return w;                                             // atanh(+-0) = +-0
    if (magnitude(w) == one) return sign_of(w) | positive_infinity;  // atanh(+-1) = +-inf
    if (magnitude(w) > one) return canonical_nan;                    // atanh(|x| > 1) = NaN, +-inf included

    const uint32_t sign = sign_of(w);
    const contract::Operand x = contract::normalised(magnitude(w));  // |x| = m 2^(e - 150)
    if (magnitude(w) <= 0x3C000000u) {
        // |x| <= 2^-7: -|x| and |x| both in the near-1 form's range. 64 |x| in units of 2^-31,
        // cut toward zero below 2^-37; v(|x|) <= 0 <= v(-|x|), each in units of 2^-37.
        const uint32_t zs = scaled_31(x);
        const FastTerms plus = fast_terms_shared(static_cast<int32_t>(zs)), minus = fast_terms_shared(-static_cast<int32_t>(zs));
        const int32_t sum = static_cast<int32_t>(mul_high(minus.s, minus.half_less_u) - mul_high(plus.s, plus.half_less_u));
        // m = zn (1 + sum / 2) 2^31, in (2^61, 2^63 (1 + 2^-13)).
        const uint32_t zn = x.m << 8;
        const uint64_t zsum = multiply_words(zn, sum < 0 ? 0u - static_cast<uint32_t>(sum) : static_cast<uint32_t>(sum)) >> 7;
        const uint64_t m = (uint64_t{zn} << 31) + (sum < 0 ? 0 - zsum : zsum);
        const uint32_t shift = count_leading_zeros(m);
        const Rounding r = round_approximation_small_error(sign, x.e - 126 - static_cast<int32_t>(shift),
                                                           shift_left_64(m, shift), atanh_fast_near_error);
        if (r.decided) return r.word;
        return atanh_small_accurate(sign, x);
    }
    // ln(1 + |x|) - ln(1 - |x|) > 2 |x| > 2^-6, halved by reading the sum one place lower.
    const Reduction plus = reduce_one_plus(0, x), minus = reduce_one_plus(sign_bit, x);
    const Rounding r = rounded_fast(from_fixed(fast_sum_reduced(plus) - fast_sum_reduced(minus), 49, 2 * log_fast_sum_error));
    if (r.decided) return r.word | sign;
    return atanh_accurate(sign, plus, minus);
}

// ---- The root of a 64-bit radicand.

// sqrt(A) * 2^32 (in [2^63, 2^64)) for 2^62 <= A < 2^64, within root_fast_error units, and
// P = 2^60 / sqrt(A), 2^28 < P <= 2^29, within a relative 2^-28.
struct Root {
    uint64_t r;
    uint32_t p;
};

[[gnu::noinline, gnu::flatten]] constexpr Root square_root(uint64_t a) {
    const auto high = static_cast<uint32_t>(a >> 32);  // A to a relative 2^-30
    // The library's estimate of 2^27 / sqrt(A >> 38), within 2^-13.9, then two Newton steps
    // P += P e / 2, e = 1 - A P^2 2^-120 in units of 2^-29 (A P^2 2^-120 is high (P^2 >> 27)
    // 2^-61), each within 2^-28 or so of the square of the last error: P's 29 bits bound it.
    uint32_t p = ieee32::op::reciprocal_root(static_cast<uint32_t>(a >> 38)) << 14;
    for (int step = 0; step < 2; ++step) {
        const auto e = static_cast<int32_t>((1u << 29) - mul_high(high, static_cast<uint32_t>(multiply_words(p, p) >> 27)));
        p = static_cast<uint32_t>(static_cast<int32_t>(p) + mul_high(static_cast<int32_t>(p << 1), e * 2));
    }
    // s = A P 2^-60 to 32 bits (within 2^-27.7, below 2^32 but for the top radicands), its exact
    // remainder d = A - s^2 (|d| < 2^37), and Newton's step: sqrt(A) = s + d / (2 s) within
    // d^2 / (8 s^3), d / (2 s) as (d / 2^6) P 2^-55 in units of 2^-32 from one signed 32 x 32-bit
    // product (the unsigned one, less P 2^32 for d < 0): within 2^9 units, 2^6 more from d's cut.
    const uint64_t rough = multiply_words(high, p) >> 28;
    const uint32_t s = rough > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(rough);
    const auto d = static_cast<int32_t>(static_cast<int64_t>(a - multiply_words(s, s)) >> 6);
    const uint64_t dp = multiply_words(static_cast<uint32_t>(d), p) - (d < 0 ? uint64_t{p} << 32 : 0);
    return {(uint64_t{s} << 32) + widened(static_cast<int64_t>(dp) >> 23), p};
}

// The root within root_accurate_error units: one more Newton step on the exact remainder
// D = A 2^64 - R^2 (|D| < 2^76 for R within 2^10 units), D / (2 R) = D P 2^-93 from floor(D /
// 2^40), whose cut moves the step by less than 2^-20 units.
[[gnu::noinline]] constexpr uint64_t refined_root(uint64_t a, uint64_t r, uint32_t p) {
    const ieee32::word::WideProduct square = multiply_64(r, r);
    const auto top = static_cast<int64_t>(a - square.high);  // |top| < 2^12
    const uint64_t cut = (square.low >> 40) + ((square.low & ((uint64_t{1} << 40) - 1)) != 0 ? 1u : 0u);
    const int64_t d = shifted_up(top, 24) - static_cast<int64_t>(cut);
    return r + widened(product_64(shifted_up(d, 27), shifted_up(p, 33)) >> 49);
}

// x^2 + 1 or x^2 - 1 for x = m 2^(e - 150) in [2^-6, 2^32), exactly, as a * 2^-2q with q =
// max(150 - e, 0): below 2^24 x^2 is m^2 units of 2^-2q and 1 is 2^2q (q <= 29, so both are below
// 2^59); from 2^24 on, x^2 is an integer below 2^64 and 1 is 1.
struct Radicand {
    uint64_t a;
    uint32_t q;
};

constexpr Radicand radicand(const contract::Operand &x, bool minus) {
    const uint32_t q = x.e <= 150 ? static_cast<uint32_t>(150 - x.e) : 0;
    const uint64_t square = shift_left_64(multiply_words(x.m, x.m), x.e <= 150 ? 0 : 2 * static_cast<uint32_t>(x.e - 150));
    const uint64_t one_units = shift_left_64(1, 2 * q);
    return {minus ? square - one_units : square + one_units, q};
}

// The radicand moved up an even number of places, into [2^62, 2^64), with the half of the shift:
// sqrt(a) = sqrt(a 2^2j) 2^-j.
struct NormalisedRadicand {
    uint64_t a;
    uint32_t j;
};

constexpr NormalisedRadicand normalised_radicand(uint64_t a) {
    const uint32_t j = count_leading_zeros(a) / 2;
    return {shift_left_64(a, 2 * j), j};
}

// x + sqrt(x^2 + 1) reduced, from the root r = sqrt(a 2^2j) 2^32 of the radicand a 2^-2q: the root
// is worth 2^(-32 - j - q) a unit, and x, below it, m 2^(32 + j) units (m 2^(32 + j + e - 150)
// from 2^24 on); both halved into a word, whose leading bit is 62 or 63.
[[gnu::noinline, gnu::flatten]] constexpr Reduction reduce_root_plus(const contract::Operand &x, uint32_t q, uint32_t j, uint64_t r) {
    const uint32_t shift = 31 + j + (x.e > 150 ? static_cast<uint32_t>(x.e - 150) : 0);
    const uint64_t y = (r >> 1) + shift_left_64(x.m, shift);
    const uint32_t low = static_cast<uint32_t>(y >> 63) ^ 1u;  // 1 when the leading bit is 62
    return reduce_significand_shared(32 - static_cast<int32_t>(j + q + low), low ? y << 1 : y);
}

// x + sqrt(x^2 - 1) reduced likewise, in x's units: x = m 2^38 units of 2^(e - 188), the root
// below it r 2^-(j + q + e - 156) (at least two places down), the sum in [2^61, 2^63).
[[gnu::noinline, gnu::flatten]] constexpr Reduction reduce_root_minus(const contract::Operand &x, uint32_t q, uint32_t j, uint64_t r) {
    const uint64_t y = (uint64_t{x.m} << 38) + shift_right_64(r, j + q + static_cast<uint32_t>(x.e) - 156);
    const uint32_t shift = count_leading_zeros(y);
    return reduce_significand_shared(x.e - 125 - static_cast<int32_t>(shift), shift_left_64(y, shift));
}

// asinh_small's accurate form, where the fast one cannot decide: out of line, off the exported
// function's flattened fast path.
[[gnu::noinline]] inline uint32_t asinh_small_accurate(uint32_t sign, const contract::Operand &x) {
    const uint64_t s = scaled_63(x);
    const uint64_t t62 = product_64(s, s);                                                              // 2^-62
    const int32_t p2 = asinh_accurate_n2 + (mul_high(static_cast<int32_t>(t62 >> 32), asinh_accurate_n3) >> 10);  // 2^-58
    const int64_t p1 = asinh_accurate_n1 + (product_64(static_cast<int64_t>(t62), shifted_up(p2, 32)) >> 11);  // 2^-77
    const auto c64 = static_cast<uint64_t>(asinh_accurate_n0 + (product_64(static_cast<int64_t>(t62), p1) >> 11));  // 2^-64
    const uint64_t w64 = product_64(t62, c64);                                                          // 2^-74
    const uint64_t m64 = product_64(uint64_t{x.m} << 40, (uint64_t{1} << 63) - (w64 >> 11));
    const uint32_t shift64 = count_leading_zeros(m64);
    return accurate_word({sign, x.e - 126 - static_cast<int32_t>(shift64), shift_left_64(m64, shift64), asinh_accurate_near_error});
}

// asinh(x) = |x| (1 - w) for |x| < 2^-6, w = x^2 (-c(x^2)) / 4096 in terms of t = (64 x)^2: the
// fast form in 32-bit words (units beside each line), then, where it cannot decide, the accurate
// one in 64-bit words. 1 - w lies in (1 - 2^-12, 1], so m has its leading bit at 62.
inline uint32_t asinh_small(uint32_t sign, const contract::Operand &x) {
    const uint32_t t = square_high(scaled_31(x));                                                     // 2^-30
    const int32_t inner = asinh_fast_n1 + ((static_cast<int32_t>(t >> 14) * asinh_fast_n2) >> 19);   // 2^-40
    const auto c = static_cast<uint32_t>(asinh_fast_n0 + (mul_high(static_cast<int32_t>(t), inner) >> 6));  // 2^-32
    const uint32_t w = mul_high(t, c);                                                                // 2^-42
    const uint32_t zn = x.m << 8;
    const uint64_t m = (uint64_t{zn} << 31) - (multiply_words(zn, w) >> 11);
    const uint32_t shift = count_leading_zeros(m);
    const Rounding r = round_approximation_small_error(sign, x.e - 126 - static_cast<int32_t>(shift), shift_left_64(m, shift),
                                                       asinh_fast_near_error);
    if (r.decided) return r.word;
    return asinh_small_accurate(sign, x);
}

// asinh(x); odd, asinh(+-0) = +-0, asinh(+-inf) = +-inf.
inline uint32_t asinh(uint32_t w) {
    if (is_nan(w)) return canonical_nan;          // asinh(NaN) = NaN
    if (is_zero(w) || is_infinity(w)) return w;   // asinh(+-0) = +-0, asinh(+-inf) = +-inf

    const uint32_t sign = sign_of(w);
    const contract::Operand x = contract::normalised(magnitude(w));
    if (magnitude(w) < 0x3C800000u) return asinh_small(sign, x);  // |x| < 2^-6
    if (x.e >= 159) {
        // |x| >= 2^32: ln(2 |x|), within 2^-66 of asinh |x|.
        const Reduction y = reduce_significand_shared(x.e - 126, uint64_t{x.m} << 40);
        const Rounding r = fast_log_rounded(sign, y);
        return r.decided ? r.word : accurate_log_word(sign, y, 1);
    }
    const Radicand rad = radicand(x, false);
    const NormalisedRadicand a = normalised_radicand(rad.a);
    const Root root = square_root(a.a);
    const Rounding r = fast_log_rounded(sign, reduce_root_plus(x, rad.q, a.j, root.r));
    if (r.decided) return r.word;
    return accurate_log_word(sign, reduce_root_plus(x, rad.q, a.j, refined_root(a.a, root.r, root.p)), root_sum_accurate_z_error);
}

// acosh_near_one's accurate form (below), out of line likewise: u from the refined root, and
// log1p(u) by the accurate path.
[[gnu::noinline]] inline uint32_t acosh_near_one_accurate(uint64_t d, const NormalisedRadicand &a, const Root &root) {
    const Normalised64 u2 = normalise_64(d + (refined_root(a.a, root.r, root.p) >> 1));
    const int32_t e2 = 9 - static_cast<int32_t>(a.j + u2.shift);
    const auto s = static_cast<int64_t>(shift_right_64(u2.m, static_cast<uint32_t>(-e2 - 6)));
    return accurate_word(accurate_log1p_small(0, e2, u2.m, accurate_v(s), acosh_accurate_near_error));
}

// acosh(x) for 1 < x < 1 + 2^-14: u = (m - 2^23) 2^-23 + sqrt(a) 2^-23 < 2^-6.5 in units of
// 2^(-54 - j), both halved into a word, and log1p(u) relative to u: u = u.m 2^(e - 63), e = 9 -
// j - shift <= -7, 64 u in units of 2^-31 u.m 2^(e - 26) and in units of 2^-63 u.m 2^(e + 6),
// both cut.
inline uint32_t acosh_near_one(const contract::Operand &x, const NormalisedRadicand &a, const Root &root) {
    const uint64_t d = shift_left_64(x.m - hidden_bit, 31 + a.j);
    const Normalised64 u = normalise_64(d + (root.r >> 1));
    const int32_t e = 9 - static_cast<int32_t>(a.j + u.shift);
    const FastTerms t = fast_terms_shared(static_cast<int32_t>(shift_right_64(u.m, static_cast<uint32_t>(26 - e))));
    const Rounding r = rounded_fast(fast_log1p_small_64(0, e, u.m, t, acosh_fast_near_error));
    if (r.decided) return r.word;
    return acosh_near_one_accurate(d, a, root);
}

// acosh(x); acosh(x < 1) = NaN, acosh(1) = +0, acosh(+inf) = +inf.
inline uint32_t acosh(uint32_t w) {
    if (is_nan(w)) return canonical_nan;                   // acosh(NaN) = NaN
    if (sign_of(w) || w < one) return canonical_nan;  // acosh(x < 1) = NaN, -inf and the zeros included
    if (w == one) return 0;                           // acosh(1) = +0
    if (w == positive_infinity) return positive_infinity;  // acosh(+inf) = +inf

    const contract::Operand x = contract::normalised(w);
    if (x.e >= 159) {
        // x >= 2^32: ln(2 x), within 2^-66 of acosh x.
        const Reduction y = reduce_significand_shared(x.e - 126, uint64_t{x.m} << 40);
        const Rounding r = fast_log_rounded(0, y);
        return r.decided ? r.word : accurate_log_word(0, y, 1);
    }
    const Radicand rad = radicand(x, true);
    const NormalisedRadicand a = normalised_radicand(rad.a);
    const Root root = square_root(a.a);
    if (w < 0x3F800200u) return acosh_near_one(x, a, root);
    const Rounding r = fast_log_rounded(0, reduce_root_minus(x, rad.q, a.j, root.r));
    if (r.decided) return r.word;
    return accurate_log_word(0, reduce_root_minus(x, rad.q, a.j, refined_root(a.a, root.r, root.p)), root_sum_accurate_z_error);
}

}  // namespace
}  // namespace ieee32::math

#endif
