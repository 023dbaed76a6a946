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
// sum or quotient of e^a and e^-a, and near zero the series of sinh, so that no digits cancel.
//
// The accurate step 2^t of a 64-bit fixed-point t, exp2_accurate, is the one the power function
// shares (its contract is at the function).
#ifndef IEEE32_SRC_MATH_EXP_HPP
#define IEEE32_SRC_MATH_EXP_HPP

#include <stdint.h>

#include "../core/primitives.hpp"
#include "../core/word.hpp"
#include "exp_tables.hpp"
#include "finish.hpp"
#include "fixed.hpp"

namespace ieee32::math {
namespace {

using namespace ieee32::word;

inline constexpr uint32_t one = exponent_bias << 23;

// ---- Approximations and the steps on them

// A positive value v as m * 2^(e - 63), 2^63 <= m < 2^64 (so v lies in [2^e, 2^(e + 1))), with a
// bound err on |m - v * 2^(63 - e)|, in units of m's last bit: what round_approximation takes.
struct Approximation {
    int32_t e;
    uint64_t m;
    uint64_t err;
};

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
constexpr Approximation sum(const Approximation &a, const Approximation &b) {
    const Aligned c = aligned(a, b);
    const uint64_t m = a.m + c.m;
    const uint64_t err = a.err + c.err;
    if (m >= a.m) return {a.e, m, err};
    return {a.e + 1, (m >> 1) | (uint64_t{1} << 63), (err >> 1) + 1};
}

// a - b for b < a: every caller's b is at most 0.61 a (and a's bound far below the gap), so that
// at most 1.4 bits cancel.
constexpr Approximation difference(const Approximation &a, const Approximation &b) {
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
inline Approximation quotient(const Approximation &a, const Approximation &b, uint32_t bits) {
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

constexpr Rounding rounded(uint32_t sign, const Approximation &a) { return round_approximation(sign, a.e, a.m, a.err); }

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

// The 64-bit form once for all its callers (each use would otherwise inline its 64 x 64-bit
// products into the caller, a few hundred bytes on a Cortex-M0).
[[gnu::noinline]] inline uint64_t polynomial_64(const uint64_t *c, uint32_t n, uint64_t z) {
    return polynomial(c, n, z);
}

// ---- 2^t

// 2^(j/16) * 2^63 from the table: high * 2^32 plus the signed rest, within 1/2.
constexpr uint64_t table_value(const Exp2Entry &entry) {
    return (uint64_t{entry.high} << 32) + static_cast<uint64_t>(int64_t{entry.low});
}

// T * (1 + q) * 2^63 for T = 2^(j/16) and the product part p = T * q * 2^63: a sum below 2^64,
// since 2^(j/16 + r) < 2, except where the approximations round up past it, which the clamp
// takes back to 2^64 - 1, nearer the value.
constexpr uint64_t clamped_sum(uint64_t table, uint64_t p) {
    const uint64_t m = table + p;
    return m >= p ? m : ~uint64_t{0};
}

// 2^t for t = t36 * 2^-36, |t| < 2^26 (the callers' |t| stay below 256): m * 2^(e - 63) with
// e = k. The polynomial's q36 = (2^r - 1) * 2^36 (below 0.0443 * 2^36 < 2^32) lies within
// exp2_fast_bound / 2^12 units (Sollya's bound) above and that plus 4 (Horner's truncations)
// below the value. m = T64 + floor(high * q36 / 16) against 2^(j/16 + r) * 2^63, T = 2^(j/16) < 2:
// T * 2^27 per unit of q36, high's rounding (1/2) times q * 2^32 below 2^27, T64's 1/2 and the
// truncation 1.
inline constexpr uint64_t exp2_fast_error =
    (uint64_t{4} << 28) + 2 * (uint64_t{exp2_fast_bound} << 15) + (uint64_t{1} << 27) + 2;

inline Approximation exp2_fast(int64_t t36) {
    const auto high = static_cast<int32_t>(static_cast<uint64_t>(t36) >> 32);  // 16k + j
    const auto r = static_cast<uint32_t>(t36);                                  // r * 2^36
    const Exp2Entry &entry = exp2_table[high & 15];
    const uint32_t q = polynomial(exp2_fast_coefficients, 4, r);
    const uint64_t m = clamped_sum(table_value(entry), multiply_words(entry.high, q) >> 4);
    return {high >> 4, m, exp2_fast_error};
}

// The accurate step, which the power function shares: 2^t for a signed 64-bit fixed-point
// t = t55 * 2^-55 (so |t| < 256), as m * 2^(e - 63) with 2^63 <= m < 2^64 and e = floor(t), m
// within exp2_accurate_error units of m's last bit of 2^t * 2^(63 - e) (a relative error below
// 2^-61.7). An error d * 2^-55 in t itself adds less than d * 356 units (2^t's relative change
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

enum class Base { e, two, ten };

// |x| = m * 2^(e - 150) as t * 2^36, truncated (|t| < 2^9). For e and 10, the factor's 48
// leading bits, L48 = log2(base) * 2^(46 - s) less a part below 1 (s = 1 for 10, whose
// logarithm is above 2): t * 2^36 = m * L48 * 2^(e - 160 + s), the product first as
// floor(m * L48 / 2^16) from two 32-bit products, the low factor below 2^16, then shifted by
// 144 - s - e, from 11 to 44. The factor's part adds below 2^24 * 2^(133 - s - 160 + s) = 1/8
// to the truncation: within 1.125 units of 2^-36 of t, which moves 2^t by less than 2^28 units
// of m (1.125 * 2^-36 * ln 2 * 2^64 < 0.79 * 2^28). For 2, t is x: m * 2^(e - 114), truncated
// below e = 114 only.
template <Base base>
constexpr uint32_t top_field() {
    return base == Base::two ? 134 : base == Base::e ? 133 : 132;
}

template <Base base>
constexpr int64_t argument_36(uint32_t m, uint32_t e) {
    if constexpr (base == Base::two) {
        return static_cast<int64_t>((uint64_t{m} << 20) >> (134 - e));
    } else {
        constexpr uint64_t factor = base == Base::e ? log2_e : log2_10;
        constexpr auto high = static_cast<uint32_t>(factor >> 32);
        constexpr auto low = static_cast<uint32_t>(factor >> 16) & 0xFFFFu;
        const uint64_t p = multiply_words(m, high) + (multiply_words(m, low) >> 16);
        return static_cast<int64_t>(p >> (top_field<base>() + 11 - e));
    }
}

inline constexpr uint64_t argument_36_error = uint64_t{1} << 28;

// The same as t * 2^55 from the whole 64-bit factor, log2(base) * 2^(62 - s) within 1/2:
// floor(m * factor / 2^24) from two products (m * high * 2^8 below 2^63), shifted by 133 - s - e.
// The factor's 1/2 adds below 2^24 / 2 * 2^(133 - s - 157 + s) = 1/2 to the truncation: within
// 1.5 units of 2^-55, so less than 534 units of m (356 a unit of t). For 2, exact.
template <Base base>
constexpr int64_t argument_55(uint32_t m, uint32_t e) {
    if constexpr (base == Base::two) {
        return static_cast<int64_t>(uint64_t{m} << (e - 95));
    } else {
        constexpr uint64_t factor = base == Base::e ? log2_e : log2_10;
        const uint64_t p = (multiply_words(m, static_cast<uint32_t>(factor >> 32)) << 8) +
                           (multiply_words(m, static_cast<uint32_t>(factor)) >> 24);
        return static_cast<int64_t>(p >> (top_field<base>() - e));
    }
}

template <Base base>
constexpr uint64_t argument_55_error() {
    return base == Base::two ? 0 : 534;
}

constexpr int64_t negated_if(uint32_t sign, int64_t t) {
    return sign ? static_cast<int64_t>(0 - static_cast<uint64_t>(t)) : t;
}

// ---- exp, exp2, exp10

// The inputs that the accurate path leaves undecided, with their results (none: the full
// sweep found none for these three).
template <Base base>
[[gnu::noinline]] uint32_t exponential_accurate(uint32_t w) {
    const uint32_t e = exponent_field(w);
    const Approximation a = exp2_accurate(negated_if(sign_of(w), argument_55<base>(significand(w), e)));
    return round_approximation(0, a.e, a.m, a.err + argument_55_error<base>()).word;
}

// base^x for base e, 2 or 10. Beyond the main path's range every result overflows or vanishes:
// |x| >= 128 for e (e^x overflows from 88.72 and rounds to 0 below -103.98), 256 for 2 (128 and
// -150) and 64 for 10 (38.54 and -45.16). Near zero it rounds to 1: |x| < 2^-25 for e and 2
// (|base^x - 1| < 2^-25 there, within half a unit below 1 and above it), 2^-27 for 10.
template <Base base>
inline uint32_t exponential(uint32_t w) {
    constexpr uint32_t ones_below = base == Base::ten ? 100 : 102;  // exponent fields
    const uint32_t e = exponent_field(w);
    if (is_nan(w)) return canonical_nan;                      // f(NaN) = NaN
    if (e > top_field<base>()) return sign_of(w) ? 0 : positive_infinity;  // f(+inf) = +inf, f(-inf) = +0; overflow, vanishing
    if (base == Base::two && w >= 0xC3160000u) return 0;      // exp2(x <= -150) = +0: 2^-150, a tie, to the even zero
    if (e < ones_below) return one;                           // f(+-0) = 1, and within 2^-25 of it

    const Approximation a = exp2_fast(negated_if(sign_of(w), argument_36<base>(significand(w), e)));
    const Rounding r = round_approximation(0, a.e, a.m, a.err + argument_36_error);
    if (r.decided) return r.word;
    return exponential_accurate<base>(w);
}

// ---- The hyperbolic functions and expm1

// The two paths of the hyperbolic functions and expm1, one body each over these: e^a of a =
// m * 2^(e - 150) and the series of sinh near zero, fast or accurate, and the quotient's length.
struct FastPath {
    static constexpr uint32_t quotient_bits = 36;
    static Approximation exp(uint32_t sign, uint32_t m, uint32_t e) {
        Approximation a = exp2_fast(negated_if(sign, argument_36<Base::e>(m, e)));
        a.err += argument_36_error;
        return a;
    }
    static Approximation sinh_series(uint32_t m, uint32_t e);
};

struct AccuratePath {
    static constexpr uint32_t quotient_bits = 63;
    static Approximation exp(uint32_t sign, uint32_t m, uint32_t e) {
        Approximation a = exp2_accurate(negated_if(sign, argument_55<Base::e>(m, e)));
        a.err += argument_55_error<Base::e>();
        return a;
    }
    static Approximation sinh_series(uint32_t m, uint32_t e);
};

// sinh(a) = a * (1 + s(a^2)) for a = m * 2^(e - 150) below 1/4 (e <= 124), no digits lost. Both
// forms end in h = a * (1 + s) / 2 * 2^(189 - e), M * (1 + s) * 2^31 for M = m * 2^8: in [2^62,
// 2^64), and a * (1 + s) = h * 2^(e - 189), the exponent e - 126 before normalising.
//
// Fast: y = a * 2^34 (below 2^32; exact from e = 116, below that within 1), z = y^2 / 2^32 =
// a^2 * 2^36 within 1 + 2y / 2^32 < 3 units, s36 = s * 2^36 (below 0.0105 * 2^36) within 3 below
// (Horner) and 3 * 0.168 from z (s' < 0.168). Against h < 2^63.02: 2^63 * 3.6 * 2^-36 from s36,
// 1.02 * sinh_fast_bound * 2^15 (the series' relative bound), and the truncation.
inline Approximation FastPath::sinh_series(uint32_t m, uint32_t e) {
    const uint32_t y = e >= 116 ? m << (e - 116) : m >> (116 - e);
    const uint32_t s = polynomial(sinh_fast_coefficients, 3, mul_high(y, y));
    const uint32_t M = m << 8;
    const uint64_t h = (uint64_t{M} << 31) + (multiply_words(M, s) >> 5);
    constexpr uint64_t err = (uint64_t{4} << 27) + 2 * (uint64_t{sinh_fast_bound} << 15) + 1;
    return normalised(static_cast<int32_t>(e) - 126, h, err);
}

// Accurate: y = a * 2^66 (below 2^64, exact: e >= 101 for every caller), z = a^2 * 2^68 within 1,
// s68 within 5 below and 0.17 from z: against h, 2^63 * 5.2 * 2^-68 < 1/6, the series' bound
// sinh_accurate_bound * 2^-80 * 2^63.02 < 0.06, the truncation 1.
inline Approximation AccuratePath::sinh_series(uint32_t m, uint32_t e) {
    const uint64_t y = uint64_t{m} << (e - 84);
    const uint64_t s = polynomial_64(sinh_accurate_coefficients, 5, mul_high(y, y));
    const uint64_t M = uint64_t{m} << 40;
    return normalised(static_cast<int32_t>(e) - 126, (M >> 1) + (mul_high(M, s) >> 5), 2);
}

// The halved value: a / 2.
constexpr Approximation halved(Approximation a) {
    a.e -= 1;
    return a;
}

constexpr Approximation doubled(Approximation a) {
    a.e += 1;
    return a;
}

// e^a and e^-a for a = m * 2^(e - 150). From e^a >= 2^32 on, e^-a lies below half a unit of
// e^a's last bit, and it is not computed: in its place a value 66 binades down, which aligned()
// drops with the two units it allows for.
struct ExpPair {
    Approximation plus, minus;
};

template <class Path>
ExpPair exp_pair(uint32_t m, uint32_t e) {
    const Approximation plus = Path::exp(0, m, e);
    if (plus.e >= 32) return {plus, {plus.e - 66, uint64_t{1} << 63, 0}};
    return {plus, Path::exp(sign_bit, m, e)};
}

// |sinh(x)| for |x| = m * 2^(e - 150) from 2^-13 on: the series below 1/4, above it
// (e^a - e^-a) / 2, where e^-a < 0.78 e^a cancels at most 2.2 bits.
template <class Path>
Approximation sinh_magnitude(uint32_t m, uint32_t e) {
    if (e <= 124) return Path::sinh_series(m, e);
    const ExpPair p = exp_pair<Path>(m, e);
    return halved(difference(p.plus, p.minus));
}

// cosh(x) = (e^a + e^-a) / 2: no digits cancel.
template <class Path>
Approximation cosh_value(uint32_t m, uint32_t e) {
    const ExpPair p = exp_pair<Path>(m, e);
    return halved(sum(p.plus, p.minus));
}

// |tanh(x)| = 2 sinh(a) / (e^a + e^-a): the numerator as sinh's, doubled.
template <class Path>
Approximation tanh_magnitude(uint32_t m, uint32_t e) {
    const ExpPair p = exp_pair<Path>(m, e);
    const Approximation n = e <= 124 ? doubled(Path::sinh_series(m, e)) : difference(p.plus, p.minus);
    return quotient(n, sum(p.plus, p.minus), Path::quotient_bits);
}

// |expm1(x)| for x = (-1)^sign * m * 2^(e - 150) from 2^-24 on. Below 1/2, 2 sinh(x/2) e^(x/2):
// the series (of a below 1/4) and a product, nothing cancels. From 1/2 on, e^x - 1 or 1 - e^x:
// e^x >= 1.64 loses at most 1.4 bits to the 1 taken off, e^x <= 0.61 at most 1.3.
template <class Path>
Approximation expm1_magnitude(uint32_t sign, uint32_t m, uint32_t e) {
    if (e <= 125) return doubled(product(Path::sinh_series(m, e - 1), Path::exp(sign, m, e - 1)));
    const Approximation a = Path::exp(sign, m, e);
    if (!sign) return difference(a, {0, uint64_t{1} << 63, 0});
    // 1 - e^x in units of 2^-64: e^x = m * 2^(a.e - 63) for -26 <= a.e <= -1 (x > -18) shifted
    // there, within one more unit, and taken from 2^64 modulo 2^64.
    const auto shift = static_cast<uint32_t>(-1 - a.e);
    return normalised(-1, 0 - (a.m >> shift), (a.err >> shift) + 1);
}

// ---- The word functions: the ladder of special operands, the fast path, and the accurate one
// out of line where the fast one leaves the rounding undecided (a few inputs in a thousand; no
// input is left undecided by the accurate one, the full sweep shows, so its rounding is the
// result).

// expm1: -1 from x = -18 on (e^x < 2^-25 there, below half a unit of -1's neighbour), overflow
// from 88.72, x itself for |x| < 2^-24 (x^2 / 2 below half a unit of x).
[[gnu::noinline]] inline uint32_t expm1_accurate(uint32_t w) {
    return rounded(sign_of(w), expm1_magnitude<AccuratePath>(sign_of(w), significand(w), exponent_field(w))).word;
}

inline uint32_t expm1(uint32_t w) {
    const uint32_t e = exponent_field(w);
    if (is_nan(w)) return canonical_nan;              // expm1(NaN) = NaN
    if (w >= 0xC1900000u) return sign_bit | one;      // expm1(-inf) = -1, and every x <= -18
    if (e >= 134) return positive_infinity;           // expm1(+inf) = +inf, and x >= 128 overflows
    if (e <= 102) return w;                           // expm1(+-0) = +-0, and |x| < 2^-24 rounds to x
    const Rounding r = rounded(sign_of(w), expm1_magnitude<FastPath>(sign_of(w), significand(w), e));
    return r.decided ? r.word : expm1_accurate(w);
}

// sinh: overflow from |x| = 89.42, x itself for |x| < 2^-12 (x^3 / 6 below half a unit of x).
[[gnu::noinline]] inline uint32_t sinh_accurate(uint32_t w) {
    return rounded(sign_of(w), sinh_magnitude<AccuratePath>(significand(w), exponent_field(w))).word;
}

inline uint32_t sinh(uint32_t w) {
    const uint32_t e = exponent_field(w);
    if (is_nan(w)) return canonical_nan;                       // sinh(NaN) = NaN
    if (e >= 134) return sign_of(w) | positive_infinity;        // sinh(+-inf) = +-inf, and |x| >= 128 overflows
    if (e <= 114) return w;                                    // sinh(+-0) = +-0, and |x| < 2^-12 rounds to x
    const Rounding r = rounded(sign_of(w), sinh_magnitude<FastPath>(significand(w), e));
    return r.decided ? r.word : sinh_accurate(w);
}

// cosh: overflow from |x| = 89.42, 1 for |x| < 2^-12 (x^2 / 2 below half a unit above 1).
[[gnu::noinline]] inline uint32_t cosh_accurate(uint32_t w) {
    return rounded(0, cosh_value<AccuratePath>(significand(w), exponent_field(w))).word;
}

inline uint32_t cosh(uint32_t w) {
    const uint32_t e = exponent_field(w);
    if (is_nan(w)) return canonical_nan;          // cosh(NaN) = NaN
    if (e >= 134) return positive_infinity;        // cosh(+-inf) = +inf, and |x| >= 128 overflows
    if (e <= 114) return one;                     // cosh(+-0) = 1, and |x| < 2^-12 rounds to it
    const Rounding r = rounded(0, cosh_value<FastPath>(significand(w), e));
    return r.decided ? r.word : cosh_accurate(w);
}

// tanh: +-1 from |x| = 9.01091385 (0x41102CB4) on, where 1 - tanh(x) = 2 / (e^2x + 1) falls
// below 2^-25, half a unit under 1 (the first such word, by the full sweep); x itself for
// |x| < 2^-12 (x^3 / 3 below half a unit of x).
[[gnu::noinline]] inline uint32_t tanh_accurate(uint32_t w) {
    return rounded(sign_of(w), tanh_magnitude<AccuratePath>(significand(w), exponent_field(w))).word;
}

inline uint32_t tanh(uint32_t w) {
    const uint32_t e = exponent_field(w);
    if (is_nan(w)) return canonical_nan;          // tanh(NaN) = NaN
    if (magnitude(w) >= 0x41102CB4u) return sign_of(w) | one;  // tanh(+-inf) = +-1, and from |x| = 9.011 on
    if (e <= 114) return w;                       // tanh(+-0) = +-0, and |x| < 2^-12 rounds to x
    const Rounding r = rounded(sign_of(w), tanh_magnitude<FastPath>(significand(w), e));
    return r.decided ? r.word : tanh_accurate(w);
}

}  // namespace
}  // namespace ieee32::math

#endif
