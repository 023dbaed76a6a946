// SPDX-License-Identifier: MIT
// The exponentials and the hyperbolic functions under IEEE 754's contract: exp, exp2, exp10,
// expm1, sinh, cosh and tanh of a binary32 word, correctly rounded to nearest, ties to even,
// for every word, subnormal operands and results included. Special values as C's Annex F gives
// them (the odd functions keep the sign of zero); every NaN result is 0x7FC00000. Not installed.
//
// Each value is 2^t for t = x * log2(base) in fixed point: t = k + j/16 + r with 0 <= r < 1/16,
// 2^(j/16) from a table (exp_tables.hpp) and 2^r - 1 from a minimax polynomial, then the last
// rounding step (finish.hpp) on the approximation and its error bound. A fast path works in
// 32-bit products (one instruction each on the Cortex-M3 and RV32M, four 16 x 16-bit ones on the
// Cortex-M0) and ends in 64 bits, within about 2^-33 of the value; where that does not decide
// the rounding (a few inputs in a thousand), an accurate path in 64-bit products, within about
// 2^-54, takes over. The hyperbolic functions and expm1 combine the same steps: the difference,
// sum or quotient of e^a and e^-a (or e^2a and 1), and near zero the series of sinh, so that no
// digits cancel.
//
// The accurate step 2^t of a 64-bit fixed-point t, exp2_accurate, is the one the power function
// shares (its contract is at the function).
#ifndef IEEE32_SRC_MATH_EXP_HPP
#define IEEE32_SRC_MATH_EXP_HPP

#include <stddef.h>
#include <stdint.h>

#include "../arith/significands.hpp"
#include "../core/primitives.hpp"
#include "../core/word.hpp"
#include "exp_tables.hpp"
#include "finish.hpp"
#include "fixed.hpp"

namespace ieee32::math {
namespace {

using namespace ieee32::word;

// ---- Approximations and the steps on them

// m != 0 shifted up to its leading bit at 63; the bound shifts with it.
constexpr Approximation normalised(int32_t e, uint64_t m, uint64_t err) {
    const uint32_t shift = count_leading_zeros(m);
    return {e - static_cast<int32_t>(shift), m << shift, err << shift};
}

// b in the units of a, for b.e <= a.e: b.m shifted down by the difference, which drops less than
// one unit; from a difference of 64 on, b itself lies below two units and is dropped.
struct Aligned {
    uint64_t m, err;
};

constexpr Aligned aligned(const Approximation &a, const Approximation &b) {
    const auto shift = static_cast<uint32_t>(a.e - b.e);
    if (shift >= 64) return {0, 2};
    return {b.m >> shift, (b.err >> shift) + 1};
}

// a + b for b <= a. A carry out of the top bit halves the sum (the bit shifted out, and the
// halved bounds' own halves, one unit more).
inline Approximation sum(const Approximation &a, const Approximation &b) {
    const Aligned c = aligned(a, b);
    const uint64_t m = a.m + c.m;
    const uint64_t err = a.err + c.err;
    if (m >= a.m) return {a.e, m, err};
    return {a.e + 1, (m >> 1) | (uint64_t{1} << 63), (err >> 1) + 1};
}

// a - b for b < a: every caller's b is at most 0.61 a (and a's bound far below the gap), so that
// at most 1.4 bits cancel.
inline Approximation difference(const Approximation &a, const Approximation &b) {
    const Aligned c = aligned(a, b);
    return normalised(a.e, a.m - c.m, a.err + c.err);
}

// a * b: the high half of the 128-bit product, in [2^62, 2^64). The bounds' cross terms stay
// below a.err + b.err (each m < 2^64), their product below one unit, and the truncation another.
inline Approximation product(const Approximation &a, const Approximation &b) {
    return normalised(a.e + b.e + 1, mul_high(a.m, b.m), a.err + b.err + 2);
}

// a / b by long division, the quotient's leading `bits` bits (at most 63). Halved, n and d keep
// every partial remainder below 2^64 when doubled; halving d drops at most a 2^-63 part of it. The
// quotient of the approximations lies within twice their bounds (each m >= 2^63, the quotient
// below 2^64) of the values' quotient, the truncated quotient within 2^(64 - bits) below that.
[[gnu::noinline]] inline Approximation quotient(const Approximation &a, const Approximation &b, uint32_t bits) {
    uint64_t r = a.m >> 1;
    const uint64_t d = b.m >> 1;
    int32_t e = a.e - b.e;
    if (r < d) {
        r <<= 1;
        e -= 1;
    }
    uint64_t q = 0;
    for (uint32_t i = 0; i < bits; ++i) {
        q <<= 1;
        if (r >= d) {
            r -= d;
            q |= 1;
        }
        r <<= 1;
    }
    return {e, q << (64 - bits), 2 * (a.err + b.err) + (uint64_t{1} << (64 - bits)) + 4};
}

// The same for the fast path in a few products: R = floor(2^47 / d24) for b's 24 leading bits
// d24 (the arithmetic's reciprocal, within 1.5 * 2^-23 of 1 / D for D = b.m * 2^-63), the
// quotient Q0 = N * R' of N = a.m * 2^-63 and R' = R * 2^-24 as q0 = Q0 * 2^30 from N's leading
// word (within 2^-21.38 of N / D, relative), then one correction by the remainder rho = N - D Q0:
// Q0 + rho R' lies within |rho / D| |D R' - 1| < 2^-42.8 Q of N / D. rho * 2^61 is n * 2^-2 - d
// * q0 * 2^-32, below 2^40.6 in magnitude, from d's two words' products with q0 modulo 2^64
// (the fractions dropped, within 1), and rho R' * 2^62 is (rho * 2^51) * R / 2^13 (dropping below
// 2^-51 and 2^-61). So Q * 2^62 lies in (2^61, 2^63), and once normalised, below 2^64, within
// twice the inputs' bounds (each relative error below err * 2^-63) and 2^21.2 + 2^15 of N / D.
[[gnu::noinline]] inline Approximation quotient_fast(const Approximation &a, const Approximation &b) {
    const uint64_t n = a.m, d = b.m;
    const uint32_t R = ieee32::op::reciprocal_of_significand(static_cast<uint32_t>(d >> 40)).q;
    const uint32_t q0 = mul_high(static_cast<uint32_t>(n >> 32), R << 7);
    const uint64_t high = multiply_words(static_cast<uint32_t>(d >> 32), q0);
    const uint64_t low = multiply_words(static_cast<uint32_t>(d), q0);
    const auto rho = static_cast<int64_t>((n >> 2) - high - (low >> 32));
    // The correction's magnitude and sign apart, a 32 x 32-bit product (truncated toward zero,
    // within one more unit).
    const auto r = static_cast<int32_t>(rho >> 10);
    const uint64_t correction = multiply_words(static_cast<uint32_t>(r < 0 ? -r : r), R) >> 13;
    const uint64_t q = (uint64_t{q0} << 32) + (r < 0 ? 0 - correction : correction);
    const uint32_t shift = q >> 62 ? 1 : 2;
    return {a.e - b.e + 1 - static_cast<int32_t>(shift), q << shift, 2 * (a.err + b.err) + (uint64_t{1} << 22)};
}

// The rounding of the fast paths, normal results alone (the rest goes to the accurate paths), and
// of the accurate ones, every result, once for all.
constexpr Rounding rounded_fast(uint32_t sign, const Approximation &a) {
    return round_normal_approximation(sign, a.e, a.m, a.err);
}

constexpr Rounding rounded(uint32_t sign, const Approximation &a) {
    return round_approximation_64(sign, a.e, a.m, a.err);
}

// The value of z * (c[0] + z * (c[1] + ... + z * c[n - 1])) in fixed point by Horner's rule, for
// a W-bit word Z = z * 2^(W + 4) (z below 1/16) and c[i], the coefficient of z^(i + 1), at
// scale W - 4i: each product mul_high(Z, v) of a sum v at scale s is z * v at scale s + 4, and
// the value comes out at scale W + 4. Each product truncates by less than one unit of its scale
// and scales the sum's own shortfall by z * 2^4 < 1, so the value lies less than n units below
// the exact arithmetic's.
template <class Word>
constexpr Word polynomial(const Word *c, uint32_t n, Word z) {
    Word v = c[n - 1];
    for (uint32_t i = n - 1; i-- > 0;) v = c[i] + mul_high(z, v);
    return mul_high(z, v);
}

// The same unrolled, for the fast paths' few 32-bit coefficients: each product sees its
// coefficient as a constant (a Cortex-M0 skips the products of its zero upper half). With
// short_last, the innermost product, by a last coefficient c below 2^16, takes z's upper half
// alone: one 16 x 16-bit product where the Cortex-M0 would take two, below the exact one by
// less than 1 + c / 2^16 units, so that the value lies less than n + c / 2^16 units below.
template <bool short_last, size_t i, size_t n>
constexpr uint32_t horner(const uint32_t (&c)[n], uint32_t z) {
    if constexpr (i + 1 == n) {
        return c[i];
    } else if constexpr (short_last && i + 2 == n) {
        return c[i] + (((z >> 16) * c[i + 1]) >> 16);
    } else {
        return c[i] + mul_high(z, horner<short_last, i + 1>(c, z));
    }
}

template <bool short_last = false, size_t n>
constexpr uint32_t polynomial(const uint32_t (&c)[n], uint32_t z) {
    return mul_high(z, horner<short_last, 0>(c, z));
}

// The 64-bit form once for all its callers (each use would otherwise inline its 64 x 64-bit
// products into the caller, a few hundred bytes on a Cortex-M0).
[[gnu::noinline]] inline uint64_t polynomial_64(const uint64_t *c, uint32_t n, uint64_t z) {
    return polynomial(c, n, z);
}

// ---- 2^t

// 2^(j/16) * 2^63 from the table, within 1/2.
constexpr uint64_t table_value(const Exp2Entry &entry) { return (uint64_t{entry.high} << 32) | entry.low; }

// T * (1 + q) * 2^63 for T = 2^(j/16) and the product part p = T * q * 2^63: a sum below 2^64,
// since 2^(j/16 + r) < 2, except where the approximations round up past it, which the clamp
// takes back to 2^64 - 1, nearer the value.
constexpr uint64_t clamped_sum(uint64_t table, uint64_t p) {
    const uint64_t m = table + p;
    return m >= p ? m : ~uint64_t{0};
}

// 2^t for t = t36 * 2^-36, |t| < 2^26 (the callers' |t| stay below 256): m * 2^(e - 63) with
// e = k. The polynomial's q36 = (2^r - 1) * 2^36 (below 0.0443 * 2^36 < 2^32) lies within
// exp2_fast_bound / 2^12 units (Sollya's bound) above and that plus 4.16 (Horner's truncations,
// the innermost product's 10291 / 2^16 besides) below the value. m = T64 + (floor(high * q36 /
// 2^32) + 3) * 2^28 against 2^(j/16 + r) * 2^63, T = 2^(j/16) < 2, in units of 2^28: below it by
// at most 4.16 + Sollya's bound from q36 (T / 2 per unit), 0.71 from high's truncation (below
// one unit, times q36 / 2^32 < 0.0443 * 2^4) and 1 from the product's truncation, and above it
// by at most Sollya's bound; the 3 added centres that interval on m, within 3 plus
// Sollya's bound either way (T64's 1/2 unit of m besides). Every step is monotonic in r, so the
// sum is largest at j = 15 and r * 2^36 = 2^32 - 1, where it stays below 2^64 (the assertion
// after the function): it never wraps.
static_assert(exp2_fast_coefficients[3] < (1u << 16) / 6, "the innermost product's part stays below 0.16");
inline constexpr uint64_t exp2_fast_error = (uint64_t{3} << 28) + 2 * (uint64_t{exp2_fast_bound} << 15) + 1;

constexpr Approximation exp2_fast(int64_t t36) {
    const auto high = static_cast<int32_t>(static_cast<uint64_t>(t36) >> 32);  // 16k + j
    const auto r = static_cast<uint32_t>(t36);                                  // r * 2^36
    const Exp2Entry &entry = exp2_table[high & 15];
    const uint32_t q = polynomial<true>(exp2_fast_coefficients, r);
    const uint64_t m = table_value(entry) + (uint64_t{mul_high(entry.high, q) + 3} << 28);
    return {high >> 4, m, exp2_fast_error};
}

static_assert(exp2_fast(0xFFFFFFFFFll).m >= table_value(exp2_table[15]), "the fast sum stays below 2^64");

// The accurate step, which the power function shares: 2^t for a signed 64-bit fixed-point
// t = t55 * 2^-55 (so |t| < 256), as m * 2^(e - 63) with 2^63 <= m < 2^64 and e = floor(t), m
// within exp2_accurate_error units of m's last bit of 2^t * 2^(63 - e) (a relative error below
// 2^-61.4). An error d * 2^-55 in t itself adds less than d * 356 units (2^t's relative change
// is below d * 2^-55 * ln 2 * (1 + 2^-40)).
//
// q68 = (2^r - 1) * 2^68 by the 64-bit polynomial: within Sollya's bound, exp2_accurate_bound /
// 2^12 units, above, that plus 7 below. m = T64 + floor(floor(T64 * q68 / 2^64) / 16): T64's 1/2,
// T * (7 + 3.1) / 32 < 0.64 from q68, and the truncations below 1 + 1/16.
inline constexpr uint64_t exp2_accurate_error = 3;
static_assert(2 * (7 * 4096 + exp2_accurate_bound) < 32 * 4096 * 64 / 100, "q68's part stays below 0.64 units");

[[gnu::noinline]] inline Approximation exp2_accurate(int64_t t55) {
    const auto field = static_cast<int32_t>(t55 >> 51);      // 16k + j
    const uint64_t r = static_cast<uint64_t>(t55) << 13;      // r * 2^68: t's 51 bits below j
    const uint64_t T = table_value(exp2_table[field & 15]);
    const uint64_t q = polynomial_64(exp2_accurate_coefficients, 7, r);
    return {field >> 4, clamped_sum(T, mul_high(T, q) >> 4), exp2_accurate_error};
}

// ---- t = x * log2(base)

// The three bases' constants:
//  - factor: log2(base) * 2^(62 - s), s = 0 for e, 1 for 10 (whose logarithm lies above 2) and
//    -1 for 2 (the factor 2^63);
//  - top: the main path's largest exponent field, 133 - s. Beyond it every result overflows or
//    vanishes: |x| >= 128 for e (e^x overflows from 88.72 and rounds to 0 from -103.98 down),
//    256 for 2 (128 and -150) and 64 for 10 (38.54 and -45.16); below it the rounding gives +inf
//    and +0 where they are the results;
//  - ones_below: below this exponent field the result rounds to 1, |base^x - 1| < 2^-25 lying
//    within half a unit below 1 and above it (|x| < 2^-25 for e and 2, 2^-27 for 10);
//  - ties_below: for 2 alone, +0 from x = -150 down (negative words, ordered by magnitude):
//    2^-150 is a tie between 0 and the smallest subnormal, to the even zero, which no bound can
//    decide;
//  - argument_error: argument_55's bound in units of 2^t's last bit, 534 for e and 10, 0 for 2;
//  - overflow_from: the first positive word whose result overflows (88.7228394 for e, 128 for 2,
//    38.5318394 for 10), which the fast path leaves to the accurate one, where it returns early.
struct Base {
    uint64_t factor;
    uint32_t top, ones_below, ties_below, argument_error, overflow_from;
};

inline constexpr Base base_e{log2_e, 133, 102, 0, 534, 0x42B17218u};
inline constexpr Base base_2{uint64_t{1} << 63, 134, 102, 0xC3160000u, 0, 0x43000000u};
inline constexpr Base base_10{log2_10, 132, 100, 0, 534, 0x421A209Bu};

// |x| = m * 2^(e - 150) as t * 2^36, truncated (|t| < 2^9): the factor's 48 leading bits, L48 =
// log2(base) * 2^(46 - s) less a part below 1, give t * 2^36 = m * L48 * 2^(e - 160 + s), the
// product first as floor(m * L48 / 2^16) from two 32-bit products, then shifted by top + 11 - e,
// from 11 to 43. m * high as its two words (one UMULL, or a high half and a MULS), m * low / 2^32
// as a high half, which is floor(m * low16 / 2^16). The factor's part adds below 2^24 * 2^(top
// - 160 + s) = 1/8 to the truncation: within 1.125 units of 2^-36 of t, which moves 2^t by less
// than 2^28 units of m (1.125 * 2^-36 * ln 2 * 2^64 < 0.79 * 2^28). For 2, exact from e = 114.
constexpr uint64_t argument_product(uint32_t m, const Base &base) {
    const auto high = static_cast<uint32_t>(base.factor >> 32);
    const auto low = static_cast<uint32_t>(base.factor) & 0xFFFF0000u;
    return ((uint64_t{mul_high(m, high)} << 32) | (m * high)) + mul_high(m, low);
}

constexpr int64_t argument_36(uint32_t m, uint32_t e, const Base &base) {
    return static_cast<int64_t>(shift_right_64(argument_product(m, base), base.top + 11 - e));
}

// The same for exp's own kernel: where the main path spans 32 exponent fields (e's: 102 to 133;
// 2's and 10's span 33), the shift is 11 and then top - e, below 32, with no test of the count,
// which on a Cortex-M0 keeps the product in registers.
constexpr int64_t argument_36_in_span(uint32_t m, uint32_t e, const Base &base) {
    if (base.top - base.ones_below >= 32) return argument_36(m, e, base);
    return static_cast<int64_t>(shift_right_below_32(argument_product(m, base) >> 11, base.top - e));
}

inline constexpr uint64_t argument_36_error = uint64_t{1} << 28;

// The fast path's bound as round_in_words takes it: in units of 2^8 of m, one more for the
// truncation of the dropped part's leading word.
inline constexpr uint32_t exp_fast_word_bound = static_cast<uint32_t>((exp2_fast_error + argument_36_error) >> 8) + 1;

// The same as t * 2^55 from the whole factor, within 1/2 of log2(base) * 2^(62 - s):
// floor(m * factor / 2^24) from two products (m * high * 2^8 below 2^63), shifted by top - e.
// The factor's 1/2 adds below 2^24 / 2 * 2^(top - 157 + s) = 1/2 to the truncation: within 1.5
// units of 2^-55, so less than 534 units of m (356 a unit of t). For 2 the product is exact
// and the shift drops nothing (e >= 102): no error at all.
constexpr int64_t argument_55(uint32_t m, uint32_t e, const Base &base) {
    const uint64_t p = (multiply_words(m, static_cast<uint32_t>(base.factor >> 32)) << 8) +
                       (multiply_words(m, static_cast<uint32_t>(base.factor)) >> 24);
    return static_cast<int64_t>(shift_right_64(p, base.top - e));
}

constexpr int64_t negated_if(uint32_t sign, int64_t t) {
    return sign ? static_cast<int64_t>(0 - static_cast<uint64_t>(t)) : t;
}

// ---- exp, exp2, exp10

// 2^t for t = x * log2(base) of x = (-1)^sign * m * 2^(e - 150) on the fast path, the
// reduction's error in the bound: inline where the speed is the point (exp), out of line where
// the bytes are (exp2 and exp10 share one copy; the hyperbolic functions have theirs, below).
inline Approximation exp_fast(uint32_t sign, uint32_t m, uint32_t e, const Base &base) {
    Approximation a = exp2_fast(negated_if(sign, argument_36_in_span(m, e, base)));
    a.err += argument_36_error;
    return a;
}

[[gnu::noinline, gnu::flatten]] inline Approximation exp_fast_shared(uint32_t sign, uint32_t m, uint32_t e, const Base &base) {
    return exp_fast(sign, m, e, base);
}

// The accurate path, out of line. No input is left undecided there (the full sweep of each
// function), so its rounding is the result.
[[gnu::noinline]] inline uint32_t exponential_accurate(uint32_t w, const Base &base) {
    if (w >= base.overflow_from && w < sign_bit) return positive_infinity;  // overflow
    Approximation a = exp2_accurate(negated_if(sign_of(w), argument_55(significand(w), exponent_field(w), base)));
    a.err += base.argument_error;
    return rounded(0, a).word;
}

// base^x for base e, 2 or 10, the fast kernel inline or shared.
template <bool inline_kernel>
inline uint32_t exponential(uint32_t w, const Base &base) {
    const uint32_t e = exponent_field(w);
    // The main path's exponent fields in one unsigned comparison, which the ladder's words fail.
    if (e - base.ones_below > base.top - base.ones_below || (base.ties_below != 0 && w >= base.ties_below)) {
        if (is_nan(w)) return canonical_nan;                          // f(NaN) = NaN
        if (e > base.top) return sign_of(w) ? 0 : positive_infinity;   // f(+inf) = +inf, f(-inf) = +0; overflow, vanishing
        if (base.ties_below != 0 && w >= base.ties_below) return 0;  // exp2(x <= -150) = +0
        return one;                                                   // f(+-0) = 1, and within 2^-25 of it
    }
    const uint32_t m = significand(w);
    const Approximation a = inline_kernel ? exp_fast(sign_of(w), m, e, base) : exp_fast_shared(sign_of(w), m, e, base);
    // Normal results below 2^128 in 32-bit words (the carry of a rounding up from 2^128 less
    // half a unit gives the infinity's word); the rest (overflow, results below 2^-126) and what
    // the bound cannot decide on the accurate path.
    const auto field = static_cast<uint32_t>(a.e + 126);
    if (field <= 253u) {
        const uint32_t word = round_in_words(a.m, field << 23, exp_fast_word_bound);
        if (word != undecided_word) return word;
    }
    return exponential_accurate(w, base);
}

inline uint32_t exp(uint32_t w) { return exponential<true>(w, base_e); }
inline uint32_t exp2(uint32_t w) { return exponential<false>(w, base_2); }
inline uint32_t exp10(uint32_t w) { return exponential<false>(w, base_10); }

// ---- The hyperbolic functions and expm1

inline constexpr Approximation exact_one{0, uint64_t{1} << 63, 0};

// e^x alone, or e^a + e^-a or e^a - e^-a, from one reduction of x = (-1)^sign * m * 2^(e - 150)
// (of a = m * 2^(e - 150) for the two). From e^a >= 2^32 on, e^-a lies below half a unit of
// e^a's last bit and is not computed, one unit more in the bound.
enum class Combination { alone, sum, difference };

template <class Exp2>
Approximation exp_combination(int64_t t, uint64_t argument_error, Combination c, Exp2 exp2) {
    Approximation plus = exp2(t);
    plus.err += argument_error;
    if (c == Combination::alone) return plus;
    if (plus.e >= 32) return {plus.e, plus.m, plus.err + 1};
    Approximation minus = exp2(static_cast<int64_t>(0 - static_cast<uint64_t>(t)));
    minus.err += argument_error;
    return c == Combination::sum ? sum(plus, minus) : difference(plus, minus);
}

// The two paths' steps for the hyperbolic functions and expm1: e^x and its combinations, the
// series of sinh near zero, and the quotient, fast or accurate. The body that combines them is
// one copy for both paths, the steps chosen as it runs.
struct FastPath {
    [[gnu::noinline, gnu::flatten]] static Approximation exp(uint32_t sign, uint32_t m, uint32_t e, Combination c) {
        return exp_combination(negated_if(sign, argument_36(m, e, base_e)), argument_36_error, c, exp2_fast);
    }
    [[gnu::noinline, gnu::flatten]] static Approximation sinh_series(uint32_t m, uint32_t e);
};

struct AccuratePath {
    [[gnu::noinline]] static Approximation exp(uint32_t sign, uint32_t m, uint32_t e, Combination c) {
        return exp_combination(negated_if(sign, argument_55(m, e, base_e)), base_e.argument_error, c, exp2_accurate);
    }
    [[gnu::noinline]] static Approximation sinh_series(uint32_t m, uint32_t e);
};

struct Path {
    bool accurate;
    Approximation exp(uint32_t sign, uint32_t m, uint32_t e, Combination c = Combination::alone) const {
        return accurate ? AccuratePath::exp(sign, m, e, c) : FastPath::exp(sign, m, e, c);
    }
    Approximation sinh_series(uint32_t m, uint32_t e) const {
        return accurate ? AccuratePath::sinh_series(m, e) : FastPath::sinh_series(m, e);
    }
    Approximation quotient(const Approximation &a, const Approximation &b) const {
        return accurate ? ieee32::math::quotient(a, b, 63) : quotient_fast(a, b);
    }
};

// sinh(a) = a * (1 + s(a^2)) for a = m * 2^(e - 150) below 1/4 (e <= 124), no digits lost. Both
// forms end in h = a * (1 + s) / 2 * 2^(189 - e), M * (1 + s) * 2^31 for M = m * 2^8: in [2^62,
// 2^64), and a * (1 + s) = h * 2^(e - 189), the exponent e - 126 before normalising.
//
// Fast: y = a * 2^34 (below 2^32; exact from e = 116, below that within 1), z = y^2 / 2^32 =
// a^2 * 2^36 within 1 + 2y / 2^32 < 3 units, s36 = s * 2^36 (below 0.0105 * 2^36) within 3 below
// (Horner) and 3 * 0.168 from z (s' < 0.168). Against h < 2^63.02: 2^63 * 3.6 * 2^-36 from s36,
// 1.02 * sinh_fast_bound * 2^15 (the series' relative bound), and the truncation.
Approximation FastPath::sinh_series(uint32_t m, uint32_t e) {
    const uint32_t y = e >= 116 ? m << (e - 116) : m >> (116 - e);
    const uint32_t s = polynomial(sinh_fast_coefficients, mul_high(y, y));
    const uint32_t M = m << 8;
    const uint64_t h = (uint64_t{M} << 31) + (multiply_words(M, s) >> 5);
    constexpr uint64_t err = (uint64_t{4} << 27) + 2 * (uint64_t{sinh_fast_bound} << 15) + 1;
    return normalised(static_cast<int32_t>(e) - 126, h, err);
}

// Accurate: y = a * 2^66 (below 2^64, exact: e >= 101 for every caller), z = a^2 * 2^68 within 1,
// s68 within 5 below and 0.17 from z: against h, 2^63 * 5.2 * 2^-68 < 1/6, the series' bound
// sinh_accurate_bound * 2^-80 * 2^63.02 < 0.06, the truncation 1.
Approximation AccuratePath::sinh_series(uint32_t m, uint32_t e) {
    const uint64_t y = uint64_t{m} << (e - 84);
    const uint64_t s = polynomial_64(sinh_accurate_coefficients, 5, mul_high(y, y));
    const uint64_t M = uint64_t{m} << 40;
    return normalised(static_cast<int32_t>(e) - 126, (M >> 1) + (mul_high(M, s) >> 5), 2);
}

constexpr Approximation scaled(const Approximation &a, int32_t power) { return {a.e + power, a.m, a.err}; }

enum class Hyperbolic { expm1, sinh, cosh, tanh };

// |f(x)| for x = (-1)^sign * m * 2^(e - 150) on the main path of each function (from 2^-24 for
// expm1, 2^-12 for the others; below 128, and for tanh below 9.02).
//  - expm1, |x| < 1/2: 2 sinh(x/2) e^(x/2), the series (of |x| / 2 below 1/4) and a product:
//    nothing cancels. From 1/2 on, e^x - 1 or 1 - e^x: e^x >= 1.64 loses at most 1.4 bits to
//    the 1 taken off, e^x <= 0.61 at most 1.3; 1 - e^x in units of 2^-64, e^x = m * 2^(a.e - 63)
//    (-26 <= a.e <= -1, as x > -18) shifted there, within one more unit, taken from 2^64
//    modulo 2^64.
//  - sinh, |x| < 1/4: the series. From 1/4 on, (e^a - e^-a) / 2, where e^-a <= 0.61 e^a cancels
//    at most 1.4 bits.
//  - cosh: (e^a + e^-a) / 2, no digits cancel.
//  - tanh, |x| < 1/4: sinh(a) / cosh(a) with cosh(a) = 1 + 2 sinh(a/2)^2, both from the series.
//    From 1/4 on, (e^2a - 1) / (e^2a + 1), e^2a >= 1.64 (at most 1.4 bits cancel).
[[gnu::noinline]] inline Approximation hyperbolic_magnitude(Hyperbolic f, Path path, uint32_t sign, uint32_t m, uint32_t e) {
    switch (f) {
    case Hyperbolic::expm1:
        if (e <= 125) return scaled(product(path.sinh_series(m, e - 1), path.exp(sign, m, e - 1)), 1);
        if (!sign) return difference(path.exp(0, m, e), exact_one);
        {
            const Approximation a = path.exp(sign, m, e);
            const auto shift = static_cast<uint32_t>(-1 - a.e);
            return normalised(-1, 0 - (a.m >> shift), (a.err >> shift) + 1);
        }
    case Hyperbolic::tanh:
        if (e <= 124) {
            const Approximation s = path.sinh_series(m, e - 1);
            return path.quotient(path.sinh_series(m, e), sum(exact_one, scaled(product(s, s), 1)));
        } else {
            const Approximation a = path.exp(0, m, e + 1);
            return path.quotient(difference(a, exact_one), sum(a, exact_one));
        }
    case Hyperbolic::sinh:
        if (e <= 124) return path.sinh_series(m, e);
        [[fallthrough]];
    case Hyperbolic::cosh:
        break;
    }
    return scaled(path.exp(0, m, e, f == Hyperbolic::cosh ? Combination::sum : Combination::difference), -1);
}

// The main paths: the fast one, and the accurate one where that leaves the rounding undecided
// (a few inputs in a thousand). No input is left undecided by the accurate one (the full sweep
// of each function), so its rounding is the result.
[[gnu::noinline, gnu::flatten]] inline uint32_t hyperbolic(Hyperbolic f, uint32_t w) {
    const uint32_t sign = f == Hyperbolic::cosh ? 0 : sign_of(w);
    const uint32_t m = significand(w), e = exponent_field(w);
    const Rounding r = rounded_fast(sign, hyperbolic_magnitude(f, Path{false}, sign_of(w), m, e));
    if (r.decided) return r.word;
    return rounded(sign, hyperbolic_magnitude(f, Path{true}, sign_of(w), m, e)).word;
}

// expm1: -1 from x = -18 on (e^x < 2^-25 there, below half a unit of -1's neighbour), overflow
// from 88.72, x itself for |x| < 2^-24 (x^2 / 2 below half a unit of x).
inline uint32_t expm1(uint32_t w) {
    const uint32_t e = exponent_field(w);
    if (is_nan(w)) return canonical_nan;              // expm1(NaN) = NaN
    if (w >= 0xC1900000u) return sign_bit | one;      // expm1(-inf) = -1, and every x <= -18
    if (e >= 134) return positive_infinity;           // expm1(+inf) = +inf, and x >= 128 overflows
    if (e <= 102) return w;                           // expm1(+-0) = +-0, and |x| < 2^-24 rounds to x
    return hyperbolic(Hyperbolic::expm1, w);
}

// sinh: overflow from |x| = 89.42, x itself for |x| < 2^-12 (x^3 / 6 below half a unit of x).
inline uint32_t sinh(uint32_t w) {
    const uint32_t e = exponent_field(w);
    if (is_nan(w)) return canonical_nan;                  // sinh(NaN) = NaN
    if (e >= 134) return sign_of(w) | positive_infinity;  // sinh(+-inf) = +-inf, and |x| >= 128 overflows
    if (e <= 114) return w;                               // sinh(+-0) = +-0, and |x| < 2^-12 rounds to x
    return hyperbolic(Hyperbolic::sinh, w);
}

// cosh: overflow from |x| = 89.42, 1 for |x| < 2^-12 (x^2 / 2 below half a unit above 1).
inline uint32_t cosh(uint32_t w) {
    const uint32_t e = exponent_field(w);
    if (is_nan(w)) return canonical_nan;     // cosh(NaN) = NaN
    if (e >= 134) return positive_infinity;  // cosh(+-inf) = +inf, and |x| >= 128 overflows
    if (e <= 114) return one;                // cosh(+-0) = 1, and |x| < 2^-12 rounds to it
    return hyperbolic(Hyperbolic::cosh, w);
}

// tanh: +-1 from |x| = 9.01091385 (0x41102CB4) on, where 1 - tanh(x) = 2 / (e^2x + 1) falls
// below 2^-25, half a unit under 1 (the first such word, by the full sweep); x itself for
// |x| < 2^-12 (x^3 / 3 below half a unit of x).
inline uint32_t tanh(uint32_t w) {
    const uint32_t e = exponent_field(w);
    if (is_nan(w)) return canonical_nan;                       // tanh(NaN) = NaN
    if (magnitude(w) >= 0x41102CB4u) return sign_of(w) | one;  // tanh(+-inf) = +-1, and from |x| = 9.011 on
    if (e <= 114) return w;                                    // tanh(+-0) = +-0, and |x| < 2^-12 rounds to x
    return hyperbolic(Hyperbolic::tanh, w);
}

}  // namespace
}  // namespace ieee32::math

#endif
