// SPDX-License-Identifier: MIT
// The logarithms under IEEE 754's contract: ln, log2 and log10 of binary32 words, and log1p,
// subnormals included, correctly rounded to nearest, ties to even, for every word; log(+-0) =
// -inf, log(x < 0) = NaN (0x7FC00000, as for every NaN operand), log(+inf) = +inf, log(1) = +0.
// Also the kernels that the inverse hyperbolic functions share, and log2 within a relative
// 2^-54 for powf (log2_accurate). Not installed.
//
// x = 2^k m with m in [1, 2); the index i = round(32 (m - 1)), 0 to 32, picks r_i near 1 / m
// from a table (log_tables.hpp, tools/math/gen_log.py), 13 bits, so that z = m r_i - 1 is exact
// and small, -2^-7 <= z < 2^-6; then
//     ln x = k ln 2 - ln r_i + log1p(z),   log1p(z) = z + z^2 t(z),   t = -1/2 + u(z),
// u a polynomial in s = 64 z. Two paths give an SignedApproximation (|f| = m 2^(e - 63) with a bound
// on its error) to the last rounding step (finish.hpp):
//  - the fast one in 32-bit words: u from two full products and three narrow ones, z^2 t from
//    one more, ln x summed as a 64-bit fixed-point number within 2^-40.1 (a relative 2^-33.1,
//    as |ln x| >= 2^-7 there), or for x near 1 (x in [1 - 2^-7, 1 + 2^-6), where i is 0 or 32,
//    k ln 2 - ln r_i is 0 and z = x - 1) log1p(z) = z (1 + z t) within a relative 2^-35.6;
//  - where that cannot decide, the accurate one: u from a degree-7 polynomial with 64-bit steps,
//    log2 x = k + (-ln r_i + z + z v) / ln 2 (v = z t) as an integer and a 64-bit fraction within
//    4 units of 2^-64, or near 1 z (1 + v) / ln 2 within a relative 2^-59.7; the other bases by
//    one more 64-bit product. Out of line: the functions of a source share one copy.
// log2 and log10 take the fast path's ln times a 64-bit 1 / ln 2 or 1 / ln 10. The bounds are
// gen_log.py's, which follows each step below with exact arithmetic; the sweeps over all 2^32
// words show that the accurate path decides every rounding the fast one leaves, but log1p's two
// listed words (docs/math.md).
#ifndef IEEE32_SRC_MATH_LOG_HPP
#define IEEE32_SRC_MATH_LOG_HPP

#include <stdint.h>

#include "../core/contract.hpp"
#include "../core/primitives.hpp"
#include "../core/word.hpp"
#include "finish.hpp"
#include "fixed.hpp"
#include "log_tables.hpp"

namespace ieee32::math {
namespace {

using namespace ieee32::word;

// An Approximation (finish.hpp) of |f(x)| with f's sign, for the steps that carry it to the rounding.
struct SignedApproximation {
    uint32_t sign;
    int32_t e;
    uint64_t m;
    uint64_t err;
};

// The accurate path's word: its rounding, which the sweeps over all 2^32 words find decided for
// every word but those listed where a function needs it (log1p's, taken before).
constexpr uint32_t accurate_word(const SignedApproximation &a) { return round_approximation_64(a.sign, a.e, a.m, a.err).word; }

// The same for the fast path's bounds, all below 2^32.
constexpr Rounding rounded_fast(const SignedApproximation &a) {
    return round_approximation_small_error(a.sign, a.e, a.m, static_cast<uint32_t>(a.err));
}

// A signed word as the 64-bit two's complement of its value, for the modular sums below.
constexpr uint64_t widened(int32_t x) { return static_cast<uint64_t>(static_cast<int64_t>(x)); }
constexpr uint64_t widened(int64_t x) { return static_cast<uint64_t>(x); }

// x * 2^n for a signed x whose product fits, as a shift of its two's complement: the Cortex-M0
// would call a 64-bit multiplication for the product.
constexpr int64_t shifted_up(int64_t x, uint32_t n) { return static_cast<int64_t>(widened(x) << n); }

// The 64-bit high products of the rare paths: the unsigned one is fixed.hpp's out-of-line copy,
// the signed one's corrections out of line too, one copy for the functions of a source.
constexpr uint64_t product_64(uint64_t a, uint64_t b) { return mul_high(a, b); }
[[gnu::noinline]] constexpr int64_t product_64(int64_t a, int64_t b) { return mul_high(a, b); }

// A non-zero 64-bit value with its leading bit moved to 63, and the shift.
struct Normalised64 {
    uint64_t m;
    uint32_t shift;
};

constexpr Normalised64 normalise_64(uint64_t x) {
    const uint32_t n = count_leading_zeros(x);
    return {shift_left_64(x, n), n};
}

// The signed fixed-point number s * 2^-point (two's complement) within err units of its last
// bit, for 2^32 <= |s| < 2^63: the leading bit lies in the upper word, which one 32-bit
// normalisation moves up, 1 to 31 places, with the lower word's bits behind it. err moves up
// with it, in a word: the callers' bounds stay below 2^32 there.
constexpr SignedApproximation from_fixed(uint64_t s, int32_t point, uint32_t err) {
    const uint32_t sign = static_cast<uint32_t>(s >> 63) << 31;
    const uint64_t magnitude = sign ? 0 - s : s;
    const auto low = static_cast<uint32_t>(magnitude);
    const Normalised n = normalise(static_cast<uint32_t>(magnitude >> 32));
    const uint64_t m = (uint64_t{n.m | (low >> (32 - n.shift))} << 32) | (low << n.shift);
    return {sign, 63 - static_cast<int32_t>(n.shift) - point, m, err << n.shift};
}

// n + f * 2^-64 for a signed integer n and a fraction f in [0, 2^64) within err units of f's last
// bit, not 0: |n + f| is |n| + f for n >= 0, and (|n| - 1) + (2^64 - f) * 2^-64 for n < 0 (|n| for
// f = 0), an integer and a fraction again.
constexpr SignedApproximation from_integer_and_fraction(int32_t n, uint64_t f, uint64_t err) {
    uint32_t sign = 0, integer = static_cast<uint32_t>(n);
    if (n < 0) {
        sign = sign_bit;
        integer = 0u - integer;
        if (f != 0) {
            integer -= 1;
            f = 0 - f;
        }
    }
    if (integer == 0) {
        const Normalised64 x = normalise_64(f);
        return {sign, -1 - static_cast<int32_t>(x.shift), x.m, shift_left_64(err, x.shift)};
    }
    // The integer's b bits, then f's leading 64 - b: the value lies in [2^(b - 1), 2^b), and
    // the bits of f cut off add less than one unit to err * 2^-b.
    const uint32_t b = 32 - count_leading_zeros(integer);
    return {sign, static_cast<int32_t>(b) - 1, shift_left_64(integer, 64 - b) | shift_right_64(f, b), err + 1};
}

// a times a constant c = C * 2^(ec - 63), 2^63 <= C < 2^64, C within half a unit of c. The
// product's high word is within 1.5 units of a.m * c / 2^64, so the bound grows by 2, and by a
// factor 2 more where the product's leading bit is 62 and the word moves up one place.
constexpr SignedApproximation scaled(const SignedApproximation &a, uint64_t c, int32_t ec) {
    const uint64_t p = mul_high(a.m, c);
    if (p >> 63) return {a.sign, a.e + ec + 1, p, a.err + 2};
    return {a.sign, a.e + ec, p << 1, (a.err + 2) << 1};
}

// The same out of line, for the rare paths.
[[gnu::noinline]] constexpr SignedApproximation scaled_shared(const SignedApproximation &a, uint64_t c, int32_t ec) {
    return scaled(a, c, ec);
}

// ---- The fast path, in 32-bit words.

// The fast path's polynomial at s = 64 z, from zs = s in units of 2^-31 (exact, or cut by less
// than a unit): |s|, s^2 in units of 2^-30 (cut) and 1/2 - u(z) in units of 2^-32, where u / s =
// b1 + b2 s + s^2 (b3 + b4 s) with the two smallest terms from 16-bit words and the s^2 term from
// s^2, each line's units beside it. u / s > 0, so |u| is one unsigned product, cut toward zero.
// 1/2 - u is within gen_log.py's FAST_U (2^-30.9) of its value at z.
struct FastTerms {
    uint32_t s, s2, half_less_u;
};

constexpr FastTerms fast_terms(int32_t zs) {
    const uint32_t s = zs < 0 ? 0u - static_cast<uint32_t>(zs) : static_cast<uint32_t>(zs);
    const uint32_t s2 = square_high(s);
    const int32_t q = log_fast_b3 - (((zs >> 16) * -log_fast_b4) >> 17);                 // 2^-35, b4 < 0
    const auto q1 = static_cast<uint32_t>(log_fast_b1 + mul_high_short<27>(zs, log_fast_b2) +
                                          mul_high_short<32>(static_cast<int32_t>(s2), q));  // 2^-33
    const uint32_t u = mul_high(s, q1);                                                  // 2^-32
    const auto negative = static_cast<uint32_t>(zs >> 31);  // all ones for zs < 0
    return {s, s2, 0x80000000u - ((u ^ negative) - negative)};
}

// The same out of line, for the functions whose fast paths are not the logarithms' of words.
[[gnu::noinline, gnu::flatten]] constexpr FastTerms fast_terms_shared(int32_t zs) { return fast_terms(zs); }

// k ln 2 - ln r_i + z in units of 2^-48, modulo 2^64: ln 2 to 48 bits in two pieces whose
// products with |k| <= 149 fit words, -ln r_i to 64 bits cut to 48, z exact (z48). The negative
// constants (ln 2's low piece here, b4 above) enter as products by their magnitudes: at -O2 GCC
// expands a Cortex-M0's product by a negative constant into a dozen shifts and additions.
static_assert(log_ln2_low < 0 && log_fast_b4 < 0);

constexpr uint64_t fast_base(int32_t k, uint32_t i, uint64_t z48) {
    return (widened(k * log_ln2_high) << 24) + (log_of_reciprocals[i] >> 16) - widened(k * -log_ln2_low) + z48;
}

// ln x = k ln 2 - ln r_i + log1p(z) away from 1, in units of 2^-48 modulo 2^64: log1p(z) - z =
// z^2 t(z), t = u - 1/2 < 0, from z^2 (-t) = s^2 (1/2 - u) / 4096, one unsigned product, in
// units of 2^-42. Within log_fast_sum_error units (2^-40.1): that product's error and the
// pieces' cuts; |ln x| >= 2^-7 here, so within a relative 2^-33.1.
constexpr uint64_t fast_sum(uint64_t base, const FastTerms &t) {
    return base - (uint64_t{mul_high(t.s2, t.half_less_u)} << 6);
}

constexpr SignedApproximation fast_log_far(uint64_t base, const FastTerms &t) {
    return from_fixed(fast_sum(base, t), 48, log_fast_sum_error);
}

// log1p(z) for z in [-2^-7, 2^-6), z != 0, given exactly as |z| = zn * 2^(e - 31) with 2^31 <=
// zn < 2^32 and its sign, with its terms: z (1 + v), v = z t, |v| = |s| (1/2 - u) / 64 in units
// of 2^-37 from one unsigned product. |1 + v| is 1 - |v| for z > 0 and 1 + |v| for z < 0, so
// m = zn (1 + v) 2^31 lies in (2^61, 2^64) and moves up at most two places. Within
// log_fast_near_error units of m: |v|'s error relative to 1 + v, and the products' cuts.
[[gnu::noinline]] constexpr SignedApproximation fast_log1p_small(uint32_t sign, int32_t e, uint32_t zn, const FastTerms &t) {
    const uint32_t v = mul_high(t.s, t.half_less_u);
    const uint64_t zv = multiply_words(zn, v) >> 6;
    const uint64_t m = (uint64_t{zn} << 31) + (sign ? zv : 0 - zv);
    const uint32_t shift = count_leading_zeros(m);
    return {sign, e + 1 - static_cast<int32_t>(shift), shift_left_64(m, shift), log_fast_near_error};
}

// The same for z known to 64 bits, |z| = zn * 2^(e - 63) with 2^63 <= zn < 2^64, within its
// caller's bound err: m = zn (1 + v) / 2, zn |v| from one 64 x 32-bit product.
[[gnu::noinline]] constexpr SignedApproximation fast_log1p_small_64(uint32_t sign, int32_t e, uint64_t zn, const FastTerms &t, uint32_t err) {
    const uint32_t v = mul_high(t.s, t.half_less_u);
    const uint64_t zv = product_64(zn, uint64_t{v} << 26);
    const uint64_t m = (zn >> 1) + (sign ? zv : 0 - zv);
    const uint32_t shift = count_leading_zeros(m);
    return {sign, e + 1 - static_cast<int32_t>(shift), shift_left_64(m, shift), err};
}

// ---- The accurate path, in 64-bit words.

// u(z) in units of 2^-68 from s = 64 z in units of 2^-63: the terms of degree 4 and up in 32-bit
// words with s to 2^-31 (their weight is below 2^-26), the rest in 64-bit ones. Within
// gen_log.py's ACCURATE_U (2^-56.2) of u(z).
constexpr int64_t accurate_u(int64_t s) {
    const auto s32 = static_cast<int32_t>(s >> 32);
    int32_t p = log_accurate_c7;                                          // 2^-75
    p = log_accurate_c6 + (mul_high(s32, p) >> 5);                        // 2^-69
    p = log_accurate_c5 + (mul_high(s32, p) >> 5);                        // 2^-63
    p = log_accurate_c4 + (mul_high(s32, p) >> 5);                        // 2^-57
    int64_t q = log_accurate_c3 + (product_64(s, shifted_up(p, 31)) >> 7);  // 2^-80
    q = log_accurate_c2 + (product_64(s, q) >> 3);                          // 2^-76
    q = log_accurate_c1 + (product_64(s, q) >> 6);                          // 2^-69
    return product_64(s, q);                                                // 2^-68
}

// v = log1p(z) / z - 1 in units of 2^-70 from s = 64 z in units of 2^-63: -z / 2 as -s and z u =
// s u / 64. Within ACCURATE_V (2^-62.2) of v at z; |v| < 2^-7.
[[gnu::noinline]] inline int64_t accurate_v(int64_t s) { return -s + (product_64(s, accurate_u(s)) >> 3); }

// log2 m = (-ln r_i + z + z v) / ln 2 in units of 2^-64, in [0, 1) (m = (1 + z) / r_i in [1, 2)):
// ln m modulo 2^64, then ln m + ln m (1 / ln 2 - 1). z = s / 2^5 exactly; z v = s v / 64, in
// units of 2^-64 from the product's 2^-75. Within log_accurate_fraction_error units.
constexpr uint64_t accurate_log2_fraction(uint32_t i, int64_t s, int64_t v) {
    const uint64_t ln_m = log_of_reciprocals[i] + widened(s >> 5) + widened(product_64(s, v) >> 11);
    return ln_m + product_64(ln_m, log_log2_e_fraction);
}

// log1p(z) for z in [-2^-7, 2^-6), z != 0, given as |z| = zn * 2^(e - 63) (2^63 <= zn < 2^64)
// with its sign, and v at z: z (1 + v), with 1 + v in units of 2^-63 (below 2^64, as |v| <
// 2^-7), the product in (2^61, 2^63 + 2^56). Within log_accurate_near_error units for exact z,
// within its caller's err for the others.
constexpr SignedApproximation accurate_log1p_small(uint32_t sign, int32_t e, uint64_t zn, int64_t v,
                                             uint64_t err = log_accurate_near_error) {
    const uint64_t m = product_64(zn, (uint64_t{1} << 63) + widened(v >> 7));
    const uint32_t shift = count_leading_zeros(m);
    return {sign, e + 1 - static_cast<int32_t>(shift), shift_left_64(m, shift), err};
}

// The accurate log2 x of x = 2^k (1 + z) / r_i, z = s * 2^-69 exact (s = 64 z in units of
// 2^-63), z != 0 where k ln 2 - ln r_i = 0: near 1 (i = 0 with k = 0, or i = 32 with k = -1)
// log1p(z) / ln 2 relative to z, else k + log2 m. Out of line, so that the functions that share
// this rare path hold one copy of it.
[[gnu::noinline]] inline SignedApproximation accurate_log2(int32_t k, uint32_t i, int64_t s) {
    const int64_t v = accurate_v(s);
    if ((k == 0 && i == 0) || (k == -1 && i == 32)) {
        const uint32_t sign = static_cast<uint32_t>(widened(s) >> 63) << 31;
        const Normalised64 zn = normalise_64(sign ? 0 - widened(s) : widened(s));  // |z| = zn 2^(-69 - shift)
        return scaled_shared(accurate_log1p_small(sign, -6 - static_cast<int32_t>(zn.shift), zn.m, v), log_log2_e, 0);
    }
    return from_integer_and_fraction(k, accurate_log2_fraction(i, s, v), log_accurate_fraction_error);
}

// ---- ln, log2 and log10 of a word.

enum class LogBase { e, two, ten };

// A positive finite word's reduction: x = 2^k m (subnormals normalised), i, and z = m r_i - 1
// exactly in units of 2^-36: the 24-bit significand (units of 2^-23) times R_i (2^-13) is
// 2^36 (1 + z), and modulo 2^32 the 2^36 drops out, leaving |z| 2^36 < 2^30 in the signed word.
struct WordReduction {
    int32_t k;
    uint32_t i;
    int32_t z;
};

constexpr WordReduction reduce_word(uint32_t w) {
    const contract::Operand x = contract::normalised(w);
    const uint32_t i = (x.m - hidden_bit + (1u << 17)) >> 18;
    return {x.e - static_cast<int32_t>(exponent_bias), i, static_cast<int32_t>(x.m * log_reciprocals[i])};
}

// 64 z in units of 2^-63, z 2^69, from z in units of 2^-36.
constexpr int64_t accurate_s(int32_t z) { return static_cast<int64_t>(widened(z) << 33); }

// log2 x for a positive finite word other than 1 (subnormals included), within a relative 2^-54:
// the accurate path of log2f, and powf's log2 x.
inline SignedApproximation log2_accurate(uint32_t w) {
    const WordReduction x = reduce_word(w);
    return accurate_log2(x.k, x.i, accurate_s(x.z));
}

// x in [1 - 2^-7, 1 + 2^-6): there i is 0 (k = 0) or 32 (k = -1), k ln 2 - ln r_i = 0 and z is
// x - 1, so ln x = log1p(z) is computed relative to z.
constexpr bool near_one(uint32_t w) { return w - 0x3F7E0000u < 0x00040000u; }

// The bases' factors: ln x times 1 / ln 2 or log10 e on the fast path, log2 x times ln 2 or
// log10 2 on the accurate one, each as C 2^(ec - 63) (scaled); 0 where the base needs none.
struct LogScale {
    uint64_t fast;
    int32_t fast_e;
    uint64_t accurate;
    int32_t accurate_e;
};

inline constexpr LogScale log_scale_e{0, 0, log_ln2, -1};
inline constexpr LogScale log_scale_2{log_log2_e, 0, 0, 0};
inline constexpr LogScale log_scale_10{log_log10_e, -2, log_log10_2, -2};

// The fast path's ln x in the base, rounded.
constexpr Rounding rounded_in_base(const SignedApproximation &ln, const LogScale &base) {
    if (base.fast == 0) return rounded_fast(ln);
    return rounded_fast(scaled(ln, base.fast, base.fast_e));
}

// The accurate path's log2 x in the base, rounded; out of line, off the fast path, with the
// reduction done again there so that the fast path need not keep it.
[[gnu::noinline]] inline uint32_t accurate_logarithm(uint32_t w, const LogScale &base) {
    const SignedApproximation binary = log2_accurate(w);
    if (base.accurate == 0) return accurate_word(binary);
    return accurate_word(scaled_shared(binary, base.accurate, base.accurate_e));
}

// x in [1 - 2^-7, 1 + 2^-6): ln x = log1p(x - 1) relative to x - 1, out of line, so that the
// common path keeps its registers.
[[gnu::noinline]] inline SignedApproximation log_near_one(uint32_t w) {
    const WordReduction x = reduce_word(w);
    const FastTerms t = fast_terms_shared(x.z * 2);  // s = 64 z in units of 2^-31, exact
    const Normalised zn = normalise(t.s);            // |z| = zn 2^(-37 - shift)
    return fast_log1p_small(static_cast<uint32_t>(x.z) & sign_bit, -6 - static_cast<int32_t>(zn.shift), zn.m, t);
}

[[gnu::noinline]] inline uint32_t logarithm_near_one(uint32_t w, const LogScale &base) {
    const SignedApproximation ln = log_near_one(w);
    const Rounding r = rounded_fast(base.fast == 0 ? ln : scaled_shared(ln, base.fast, base.fast_e));
    if (r.decided) return r.word;
    return accurate_logarithm(w, base);
}

// ln x away from 1 on the fast path: inline in ln, where the speed is the point, and out of line
// in the bases that scale it (log2 and log10 share one copy).
constexpr SignedApproximation fast_ln(uint32_t w) {
    const WordReduction x = reduce_word(w);
    return fast_log_far(fast_base(x.k, x.i, widened(x.z) << 12), fast_terms(x.z * 2));
}

[[gnu::noinline, gnu::flatten]] inline Rounding fast_logarithm_shared(uint32_t w, const LogScale &base) {
    return rounded_in_base(fast_ln(w), base);
}

template <LogBase base>
inline uint32_t logarithm(uint32_t w) {
    // One test lets every positive normal word but 1 past the ladder; subnormals go on to be
    // normalised by reduce_word().
    if (w - hidden_bit >= positive_infinity - hidden_bit || w == one) {
        if (is_nan(w)) return canonical_nan;                   // log(NaN) = NaN
        if (is_zero(w)) return negative_infinity;              // log(+-0) = -inf
        if (sign_of(w)) return canonical_nan;                  // log(x < 0) = NaN, -inf included
        if (w == positive_infinity) return positive_infinity;  // log(+inf) = +inf
        if (w == one) return 0;                           // log(1) = +0
    }

    const LogScale &scale = base == LogBase::e ? log_scale_e : base == LogBase::two ? log_scale_2 : log_scale_10;
    if (__builtin_expect(near_one(w), 0)) return logarithm_near_one(w, scale);
    const Rounding r = base == LogBase::e ? rounded_fast(fast_ln(w)) : fast_logarithm_shared(w, scale);
    if (r.decided) return r.word;
    return accurate_logarithm(w, scale);
}

inline uint32_t log(uint32_t w) { return logarithm<LogBase::e>(w); }
inline uint32_t log2(uint32_t w) { return logarithm<LogBase::two>(w); }
inline uint32_t log10(uint32_t w) { return logarithm<LogBase::ten>(w); }

// ---- Arguments with more than 24 bits: log1p and the inverse hyperbolic functions.

// The reduction of x = 2^k m with m = M * 2^-63 for a 64-bit significand 2^63 <= M < 2^64: the
// index from M's leading fraction bits, and z = m r_i - 1 in units of 2^-62, modulo 2^64 (m r_i
// is 2^76 (1 + z) in M's and R_i's units, |z| 2^62 < 2^56). Exact when M's lower word is 0, as
// M R_i is then a 45-bit product; else within one unit.
struct Reduction {
    int32_t k;
    uint32_t i;
    int64_t z;
};

constexpr Reduction reduce_significand(int32_t k, uint64_t m) {
    const auto high = static_cast<uint32_t>(m >> 32), low = static_cast<uint32_t>(m);
    const uint32_t i = (((high >> 25) & 63) + 1) >> 1;
    const uint32_t r = log_reciprocals[i];
    const uint64_t z = (multiply_words(high, r) << 18) + (multiply_words(low, r) >> 14) - (uint64_t{1} << 62);
    return {k, i, static_cast<int64_t>(z)};
}

// The same out of line.
[[gnu::noinline, gnu::flatten]] constexpr Reduction reduce_significand_shared(int32_t k, uint64_t m) { return reduce_significand(k, m); }

// ln x from its reduction by the fast path, in units of 2^-48 modulo 2^64, z cut to 2^-48 and
// 2^-37 (the bounds count both).
[[gnu::noinline, gnu::flatten]] constexpr uint64_t fast_sum_reduced(const Reduction &r) {
    return fast_sum(fast_base(r.k, r.i, widened(r.z >> 14)), fast_terms(static_cast<int32_t>(r.z >> 25)));
}

// log2 m of a reduction by the accurate path, in units of 2^-64.
[[gnu::noinline]] inline uint64_t accurate_fraction_reduced(const Reduction &r) {
    const int64_t s = static_cast<int64_t>(widened(r.z) << 7);  // 64 z in units of 2^-63
    return accurate_log2_fraction(r.i, s, accurate_v(s));
}

// ln x from its reduction by the accurate path, z within z_error units of 2^-62 (each adds
// 4 / ln 2 units of 2^-64 to log2 m's bound), away from 1.
[[gnu::noinline]] inline SignedApproximation accurate_log_reduced(const Reduction &r, uint32_t z_error) {
    const uint64_t err = log_accurate_fraction_error + 6 * z_error;
    return scaled_shared(from_integer_and_fraction(r.k, accurate_fraction_reduced(r), err), log_ln2, -1);
}

// 1 + x or 1 - x for x = m 2^(e - 150) in [2^-7, 2^32), e from 120 to 158, reduced: exact, in
// units of 2^-32, with x's last bit at 2^-30 or above and its leading one below 2^32.
[[gnu::noinline, gnu::flatten]] constexpr Reduction reduce_one_plus(uint32_t sign, const contract::Operand &x) {
    const uint64_t ulps = shift_left_64(x.m, static_cast<uint32_t>(x.e - 118));
    const Normalised64 n = normalise_64(sign ? (uint64_t{1} << 32) - ulps : (uint64_t{1} << 32) + ulps);
    return reduce_significand_shared(31 - static_cast<int32_t>(n.shift), n.m);
}

// ln y with the sign given, from y's reduction by the fast path (whose bound grows by the
// reduction's cuts, one unit), and from a reduction by the accurate path, z within z_error units.
[[gnu::noinline, gnu::flatten]] inline Rounding fast_log_rounded(uint32_t sign, const Reduction &y) {
    const Rounding r = rounded_fast(from_fixed(fast_sum_reduced(y), 48, log_fast_sum_error + 1));
    return {r.word | sign, r.decided};
}

[[gnu::noinline]] inline uint32_t accurate_log_word(uint32_t sign, const Reduction &y, uint32_t z_error) {
    return accurate_word(accurate_log_reduced(y, z_error)) | sign;
}

// 64 |x| in units of 2^-31 for |x| = m 2^(e - 150) < 2^-6, cut toward zero below 2^-37, and in
// units of 2^-63, cut below 2^-69.
constexpr uint32_t scaled_31(const contract::Operand &x) {
    return x.e >= 113 ? x.m << (x.e - 113) : (113 - x.e < 32 ? x.m >> (113 - x.e) : 0);
}

constexpr uint64_t scaled_63(const contract::Operand &x) {
    return x.e >= 81 ? shift_left_64(x.m, static_cast<uint32_t>(x.e - 81)) : shift_right_64(x.m, static_cast<uint32_t>(81 - x.e));
}

// log1p(x) = ln(1 + x), correctly rounded; log1p(+-0) = +-0, log1p(-1) = -inf, log1p(x < -1) =
// NaN, log1p(+inf) = +inf. For x in [-2^-7, 2^-6) the near-1 form with z = x, relative to x
// (subnormal results included); else 1 + x exactly as a 64-bit significand (below 2^32 it has
// at most 32 bits: from 2^-29, x's last bit for x >= 2^-6, or its leading one, to 1; from 2^32
// on, x's 24 bits and the one below them, cut beyond 2^-63 of x) and the logarithm's paths.
inline uint32_t log1p(uint32_t w) {
    if (is_nan(w)) return canonical_nan;                   // log1p(NaN) = NaN
    if (is_zero(w)) return w;                              // log1p(+-0) = +-0
    if (w == 0xBF800000u) return negative_infinity;        // log1p(-1) = -inf
    if (w > 0xBF800000u) return canonical_nan;             // log1p(x < -1) = NaN, -inf included
    if (w == positive_infinity) return positive_infinity;  // log1p(+inf) = +inf

    const uint32_t sign = sign_of(w);
    const contract::Operand x = contract::normalised(w);  // |x| = m 2^(e - 150), subnormals normalised
    if (magnitude(w) < (sign ? 0x3C000001u : 0x3C800000u)) {
        // |x| = (m << 8) 2^(e - 127 - 31).
        const uint32_t zs = scaled_31(x);
        const FastTerms t = fast_terms_shared(static_cast<int32_t>(sign ? 0u - zs : zs));
        const Rounding r = rounded_fast(fast_log1p_small(sign, x.e - 127, x.m << 8, t));
        if (r.decided) return r.word;
        const uint64_t s = scaled_63(x);
        const int64_t v = accurate_v(static_cast<int64_t>(sign ? 0 - s : s));
        // Two words lie within a relative 2^-66 of a halfway point (gen_log.py).
        for (const auto &hard : log1p_hard_cases) {
            if (w == hard[0]) return hard[1];
        }
        return accurate_word(accurate_log1p_small(sign, x.e - 127, uint64_t{x.m} << 40, v));
    }
    Reduction y{};
    if (x.e <= 158) {
        y = reduce_one_plus(sign, x);
    } else {
        const int32_t k = x.e - 127;
        y = reduce_significand_shared(k, (uint64_t{x.m} << 40) | (k < 64 ? shift_left_64(1, static_cast<uint32_t>(63 - k)) : 0));
    }
    const Rounding r = fast_log_rounded(0, y);
    if (r.decided) return r.word;
    return accurate_log_word(0, y, x.e <= 158 ? 0 : 1);
}

}  // namespace
}  // namespace ieee32::math

#endif
