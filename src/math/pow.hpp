// SPDX-License-Identifier: MIT
// The power function under IEEE 754's contract: x^y of two binary32 words, subnormals included,
// correctly rounded to nearest, ties to even; the special values of C's Annex F (pow() below, in
// order); every NaN result is 0x7FC00000. Not installed.
//
// For x > 0, x^y = 2^t with t = y log2 x (a negative x with an integer y gives |x|^y, negated for
// an odd y). Three steps, each taken where the one before cannot decide the rounding:
//  - fast: ln x from the logarithms' fast path (log.hpp: within 2^-40.1, or near 1 within a
//    relative 2^-35.6), times log2 e and y, t to 2^-36, 2^t from the exponentials' fast step
//    (exp.hpp's exp2_fast, a relative 2^-32.4), rounded unless a halfway point lies within the
//    bound;
//  - accurate, first the exact cases (x^y a word or a halfway point between two, which no bound
//    can decide: exact_power()), then log2_accurate (log.hpp, a relative 2^-54), t to 2^-55 and
//    exp2_accurate (exp.hpp, a relative 2^-61.4);
//  - last, where a halfway point h lies within the accurate bound: the sign of y ln x - ln h,
//    from a 128-bit logarithm of x's and h's significands, decides unless x^y / h - 1 lies
//    within 2^-112 of 0 (docs/math.md: no pair is known to come that near, and about 2^-28 are
//    expected among all 2^64).
#ifndef IEEE32_SRC_MATH_POW_HPP
#define IEEE32_SRC_MATH_POW_HPP

#include <stdint.h>

#include "../core/contract.hpp"
#include "../core/primitives.hpp"
#include "../core/round.hpp"
#include "../core/word.hpp"
#include "exp.hpp"
#include "finish.hpp"
#include "fixed.hpp"
#include "log.hpp"
#include "pow_tables.hpp"
#include "wide.hpp"

namespace ieee32::math {
namespace {

using namespace ieee32::word;

// ---- What C's rules read of y

// An odd integer, an even one (every |y| >= 2^24, whose last bit weighs 2 or more), or no
// integer (every |y| < 1, subnormals included). y is finite and not zero.
enum class Parity { none, even, odd };

constexpr Parity parity_of(uint32_t y) {
    const uint32_t e = exponent_field(y);
    if (e > integer_field) return Parity::even;
    if (e < exponent_bias) return Parity::none;
    const uint32_t point = integer_field - e;  // fraction bits below the units bit, 0 .. 23
    const uint32_t m = significand(y);
    if ((m & ((1u << point) - 1)) != 0) return Parity::none;
    return (m >> point) & 1 ? Parity::odd : Parity::even;
}

static_assert(parity_of(0x3F800000u) == Parity::odd && parity_of(0x40000000u) == Parity::even && parity_of(0x3FC00000u) == Parity::none);
static_assert(parity_of(0x4B7FFFFFu) == Parity::odd && parity_of(0x4B800000u) == Parity::even && parity_of(0x3F7FFFFFu) == Parity::none);
static_assert(parity_of(0xC0400000u) == Parity::odd && parity_of(0x00000001u) == Parity::none && parity_of(0x4B000001u) == Parity::odd);

// ---- The exact cases

// x^y is rational only where y = r / 2^j (r odd, j >= 0) and x = n 2^k (n odd) has n = w^(2^j)
// for an integer w and 2^j dividing k: then x^y = w^r 2^(k r / 2^j). A word or a halfway point
// between two has an odd part below 2^25 (a normal halfway point 25 bits, a subnormal one
// (2i + 1) 2^-150 with 2i + 1 < 2^24), so those are w^r < 2^25 with r > 0, or w = 1. The odd
// part m and the exponent e of x^y = m 2^e, or m = 0 where x^y is neither.
struct ExactPower {
    uint32_t m;
    int32_t e;
};

// The odd part of a non-zero m 2^e.
constexpr ExactPower odd_part(uint32_t m, int32_t e) {
    const uint32_t zeros = 31 - count_leading_zeros(m & (0u - m));
    return {m >> zeros, e + static_cast<int32_t>(zeros)};
}

// floor(sqrt(n)) for n < 2^24, digit by digit from 4^11, the largest power of 4 below 2^24.
constexpr uint32_t integer_root(uint32_t n) {
    uint32_t r = 0;
    for (uint32_t bit = 1u << 22; bit != 0; bit >>= 2) {
        if (n >= r + bit) {
            n -= r + bit;
            r = (r >> 1) + bit;
        } else {
            r >>= 1;
        }
    }
    return r;
}

static_assert(integer_root(0xFFFFFFu) == 4095 && integer_root(9) == 3 && integer_root(8) == 2 && integer_root(1) == 1);

// For a positive finite x other than 1 and a finite y other than 0 whose |x^y| lies within the
// fast step's range, 2^-152 to 2^129: |y| < 2^9 wherever x^y is exact, as |k r| < 153 for w = 1
// and w^r < 2^25 for w >= 3.
constexpr ExactPower exact_power(uint32_t x, uint32_t y) {
    const contract::Operand a = contract::normalised(x), b = contract::normalised(y);
    ExactPower base = odd_part(a.m, a.e - static_cast<int32_t>(integer_field));  // x = n 2^k
    const ExactPower exponent = odd_part(b.m, b.e - static_cast<int32_t>(integer_field));  // |y| = r 2^e
    const ExactPower none{0, 0};
    if (exponent.e > 8) return none;
    if (exponent.e < 0) {
        // 2^j divides k only up to j = 7 (|k| <= 149, k != 0 for n = 1); w >= 3 only up to j = 3.
        const auto j = static_cast<uint32_t>(-exponent.e);
        if (j > 7 || (static_cast<uint32_t>(base.e) & ((1u << j) - 1)) != 0) return none;
        for (uint32_t i = 0; i < j; ++i) {
            const uint32_t w = integer_root(base.m);
            if (w * w != base.m) return none;
            base.m = w;
        }
        // k / 2^j, exact: k's magnitude shifted (a division is a helper call on a Cortex-M0).
        const auto k = static_cast<uint32_t>(base.e < 0 ? -base.e : base.e) >> j;
        base.e = base.e < 0 ? -static_cast<int32_t>(k) : static_cast<int32_t>(k);
    }
    const uint32_t count = exponent.m << (exponent.e > 0 ? exponent.e : 0);  // r, below 2^32
    if (base.m == 1) {
        if (count >= 512) return none;
        const int32_t e = base.e * static_cast<int32_t>(count);
        return {1, sign_of(y) ? -e : e};
    }
    if (sign_of(y)) return none;
    uint32_t m = base.m;
    for (uint32_t i = 1; i < count; ++i) {
        const uint64_t p = multiply_words(m, base.m);
        if (p >= uint64_t{1} << 25) return none;
        m = static_cast<uint32_t>(p);
    }
    return {m, base.e * static_cast<int32_t>(count)};
}

// ---- The last step: the sign of y ln x - ln h in 128 bits

// ln n = k ln 2 + ln f for an integer 1 <= n < 2^26, n = 2^k f with f in (1/sqrt(2), sqrt(2)):
// |ln f| = m 2^(e - 127), m's leading bit set (m = 0 for f = 1), with ln f's sign.
struct WideLog {
    int32_t k;
    uint32_t sign;
    Wide m;
    int32_t e;
};

// ln f = 2 u S, u = (f - 1) / (f + 1) = num / den exactly for num = |n - 2^k| and den = n + 2^k,
// |u| <= 3 - 2 sqrt(2) < 2^-2.5, S = 1 + u^2/3 + ... + u^46/47 (pow_series_terms, the rest below
// 2^-127 relative).
//  - q = floor(num 2^(128 + s) / den) in [2^127, 2^128) for the s >= 2 that puts num 2^s in
//    [den / 2, den): u = q 2^(-128 - s) within 2^-127 relative;
//  - w = u^2 2^128 = floor(q^2 / 2^128) / 2^2s, floored: within one unit and 2^-126 relative;
//  - S by Horner's rule in units of 2^-126, the coefficients floor(2^126 / (2i + 1)): each step's
//    two floors and w's error, each scaled by u^2 < 0.03 in the steps after, leave S within 3
//    units (2^-124.4 relative);
//  - 2 u S = floor(q S / 2^128) 2^(-125 - s), in [2^125, 2^126.02) before normalising, within
//    one more unit (2^-125).
// Within 2^-123.5 relative in all (pow_log_error, held against MPFR by pow_test.cpp).
[[gnu::noinline]] inline WideLog wide_log(uint32_t n) {
    // n 2^(31 - k) against sqrt(2) 2^31 = 0xB504F333.F9...: from 0xB504F334 on, f is above sqrt(2).
    auto k = static_cast<int32_t>(31 - count_leading_zeros(n));
    const bool above = n << (31 - k) >= 0xB504F334u;
    if (above) ++k;
    const uint32_t power = 1u << k;
    WideLog result{k, above ? sign_bit : 0, {}, 0};
    const uint32_t num = above ? power - n : n - power, den = n + power;
    if (num == 0) return result;
    uint32_t s = count_leading_zeros(num) - count_leading_zeros(den);
    if (num << s >= den) --s;  // never at s = 0: num < den
    const Wide q = wide::ratio(num << s, den);
    Wide w = wide::mul_high(q, q);
    wide::shift_right(w, 2 * s);
    Wide S{};
    for (uint32_t i = pow_series_terms; i > 0; --i) {
        Wide c = wide::ratio(1, 2 * i + 1);
        wide::shift_right(c, 2);
        wide::add(c, wide::mul_high(w, S));
        S = c;
    }
    S = wide::mul_high(w, S);
    wide::add(S, wide::of(uint64_t{1} << 62, 0));
    Wide m = wide::mul_high(q, S);
    const uint32_t zeros = m.limb[3] >> 30 ? 1 : 2;
    wide::shift_left(m, zeros);
    result.m = m;
    result.e = 2 - static_cast<int32_t>(zeros) - static_cast<int32_t>(s);
    return result;
}

inline constexpr uint32_t pow_log_error_bits = 123;  // |ln f| within 2^-123 relative (2^-123.5 by the analysis)

// A signed 128-bit fixed-point number as a sum of terms, each a sign and a magnitude.
constexpr void accumulate(Wide &sum, uint32_t sign, const Wide &magnitude) {
    if (sign) {
        wide::subtract(sum, magnitude);
    } else {
        wide::add(sum, magnitude);
    }
}

// |a| of a two's complement a, and a's sign.
constexpr uint32_t take_magnitude(Wide &a) {
    if (a.limb[3] >> 31 == 0) return 0;
    Wide negated{};
    wide::subtract(negated, a);
    a = negated;
    return sign_bit;
}

// The halfway point h that the accurate step's a = m 2^(e - 63) leaves within its bound of x^y,
// as the word below it, and D = y ln x - ln h in units of 2^-116, two's complement. h sits at
// bit 39 of m (round_at_bit_40: the bound, below 2^17 units here, is far below the half unit
// 2^39), in the subnormals' grid for e < -126 (m shifted to e = -126 as round_approximation_64
// does; e >= -151 here, and below 2^128 (1 - 2^-45)): h = (2 kept + 1) 2^(e - 24) for m's 24 kept
// bits, whose word lies below h and the next word above.
//
// From x = mx 2^(ex - 150) = 2^kx fx and h = 2^kh fh (wide_log),
//   D = (y kx - kh) ln 2 + y ln fx - ln fh,
// each term below 2^9 in magnitude (|y kx| <= 2 |t| < 306 for kx != 0, as |log2 fx| <= 1/2;
// |y ln fx| < 106, as |t| < 153). y kx - kh to its floor in units (one unit), times ln 2 to
// 2^-128 (a quarter unit more, and the product's floor, one unit); y ln fx within 2^-123
// relative (0.83 units) and two floors; ln fh within a unit. D lies within last_error units of
// its value.
struct LastDifference {
    uint32_t below;
    Wide d;
};

inline constexpr uint32_t last_error = 6;  // units of 2^-116

[[gnu::noinline]] inline LastDifference last_difference(uint32_t x, uint32_t y, Approximation a) {
    if (a.e < -126) {
        a.m = shift_right_64(a.m, static_cast<uint32_t>(-126 - a.e));  // 1 .. 25 places
        a.e = -126;
    }
    const auto kept = static_cast<uint32_t>(a.m >> 40);
    const contract::Operand px = contract::normalised(x), py = contract::normalised(y);
    const WideLog lx = wide_log(px.m), lh = wide_log(2 * kept + 1);
    const int32_t kx = lx.k + px.e - static_cast<int32_t>(integer_field);
    const int32_t kh = lh.k + a.e - 24;
    const uint32_t sign_y = sign_of(y);

    // (y kx - kh) 2^116: y kx = my |kx| 2^(ey - 150) with my |kx| < 2^32, moved to 2^-116.
    Wide n = wide::of(0, multiply_words(py.m, static_cast<uint32_t>(kx < 0 ? -kx : kx)));
    if (py.e >= 34) {
        wide::shift_left(n, static_cast<uint32_t>(py.e - 34));
    } else {
        wide::shift_right(n, static_cast<uint32_t>(34 - py.e));
    }
    Wide d{};
    accumulate(d, sign_y ^ (kx < 0 ? sign_bit : 0), n);
    accumulate(d, kh < 0 ? 0 : sign_bit, wide::of(uint64_t(kh < 0 ? -kh : kh) << 52, 0));
    const uint32_t sign_n = take_magnitude(d);
    Wide sum{};
    accumulate(sum, sign_n, wide::mul_high(d, wide::of(pow_ln2_high, pow_ln2_low)));

    // y ln fx = floor(mx my 2^104 / 2^128) 2^(ex + ey - 253) for |ln fx| = mx 2^(ex - 127): in
    // units, shifted by 137 - ex - ey (at least 4, as |y ln fx| < 2^7).
    if (!wide::is_zero(lx.m)) {
        Wide p = wide::mul_high(lx.m, wide::of(uint64_t{py.m} << 40, 0));
        wide::shift_right(p, static_cast<uint32_t>(137 - lx.e - py.e));
        accumulate(sum, sign_y ^ lx.sign, p);
    }
    // ln fh = mh 2^(eh - 127): in units, shifted by 11 - eh >= 12.
    if (!wide::is_zero(lh.m)) {
        Wide c = lh.m;
        wide::shift_right(c, static_cast<uint32_t>(11 - lh.e));
        accumulate(sum, lh.sign ^ sign_bit, c);
    }
    return {pack(0, static_cast<uint32_t>(a.e + 127), kept), sum};
}

// D's sign is x^y's side of h where |D| lies beyond last_error units (2^-113.4: |D| is
// |x^y / h - 1| within a relative 2^-112). 2^128 (1 - 2^-45) and above lies past the last
// halfway point, 2^128 (1 - 2^-25): the infinity.
[[gnu::noinline]] inline Rounding last_rounding(uint32_t x, uint32_t y, const Approximation &a) {
    if (a.e >= 128) return {positive_infinity, true};
    LastDifference last = last_difference(x, y, a);
    const uint32_t side = take_magnitude(last.d);
    const Wide &d = last.d;
    const bool clear = d.limb[3] != 0 || d.limb[2] != 0 || d.limb[1] != 0 || d.limb[0] > last_error;
    return {last.below + (side == 0 && !wide::is_zero(d) ? 1u : 0u), clear};
}

// ---- t = y log2 x

// |t| in fixed point, its sign, and the bound its error adds to 2^t's, in units of 2^t's m.
struct PowerArgument {
    uint64_t t;
    bool negative;
    uint64_t err;
};

// log2 x by the logarithms' fast path (fast_ln and log_near_one, log.hpp) times log2 e: within
// err units of m, err below 2^31 (away from 1 |ln x| >= 2^-7, so the sum's 237 units of 2^-48
// move up at most 22 places; near 1 log_fast_near_error; and scaled()'s two units, doubled).
constexpr SignedApproximation fast_log2(uint32_t x) {
    return scaled(__builtin_expect(near_one(x), 0) ? log_near_one(x) : fast_ln(x), log_log2_e, 0);
}

// The fast step's |t| 2^36 = p 2^(ey + el - 145) for p = floor(my ml / 2^32) in [2^54, 2^56)
// (|y| = my 2^(ey - 150), |log2 x| = ml 2^(el - 63)): from a shift of 10 down |t| >= 2^8, given
// as 2^45. Below, |t| 2^36 < 2^45 within one unit for the shift and 2^-11 for p's floor, and
// |t| 2^36 el_err 2^-63 for log2 x's bound, which e1 2^-17 bounds for e1 = floor(((t >> 14) + 2)
// el_err / 2^32) + 1 (t below 2^44 where it is used). A unit of t's error moves 2^t by less than
// 0.6932 2^28 units of m (2^64 2^-36 ln 2): 3 2^26 for the floors, e1 2^11 for log2 x.
constexpr PowerArgument fast_argument(uint32_t x, uint32_t y) {
    const contract::Operand b = contract::normalised(y);
    const SignedApproximation l = fast_log2(x);
    const uint64_t p = multiply_words(b.m, static_cast<uint32_t>(l.m >> 32)) + mul_high(b.m, static_cast<uint32_t>(l.m));
    const int32_t shift = 145 - b.e - l.e;
    const bool negative = (sign_of(y) ^ l.sign) != 0;
    if (shift <= 10) return {uint64_t{1} << 45, negative, 0};
    const uint64_t t = shift < 64 ? shift_right_64(p, static_cast<uint32_t>(shift)) : 0;
    const uint32_t e1 = mul_high(static_cast<uint32_t>(t >> 14) + 2, static_cast<uint32_t>(l.err)) + 1;
    return {t, negative, (uint64_t{3} << 26) + (uint64_t{e1} << 11)};
}

// The accurate step's |t| 2^55 = q 2^(ey + el - 134) for q = floor(my ml / 2^24) in [2^62, 2^64),
// log2 x now log2_accurate's: within a unit for each of the two floors, and t 2^55 el_err 2^-63
// for log2 x's bound, which ((t >> 32) + 2) el_err / 2^31 + 1 bounds. |t| < 153 here (the fast
// step's range), so q 2^-shift < 2^63 and the shift is not negative. exp2_accurate adds 356
// units of m a unit of t's error to its own 3.
inline PowerArgument accurate_argument(uint32_t x, uint32_t y) {
    const contract::Operand b = contract::normalised(y);
    const SignedApproximation l = log2_accurate(x);
    const uint64_t q = (multiply_words(b.m, static_cast<uint32_t>(l.m >> 32)) << 8) +
                       (multiply_words(b.m, static_cast<uint32_t>(l.m)) >> 24);
    const auto shift = static_cast<uint32_t>(134 - b.e - l.e);
    const uint64_t t = shift < 64 ? shift_right_64(q, shift) : 0;
    const auto t_error = 3 + static_cast<uint32_t>(multiply_words(static_cast<uint32_t>(t >> 32) + 2, static_cast<uint32_t>(l.err)) >> 31);
    return {t, (sign_of(y) ^ l.sign) != 0, 356 * t_error};
}

constexpr int64_t signed_argument(const PowerArgument &t) {
    return static_cast<int64_t>(t.negative ? 0 - t.t : t.t);
}

// ---- x^y for x > 0

// The exact cases, the accurate step and, where that cannot decide, the last one; out of line,
// taken once in a few hundred calls.
[[gnu::noinline]] inline uint32_t accurate_power(uint32_t x, uint32_t y) {
    const ExactPower exact = exact_power(x, y);
    if (exact.m != 0) {
        const uint32_t zeros = count_leading_zeros(exact.m);
        return round_exact(0, exact.e + 31 - static_cast<int32_t>(zeros), exact.m << zeros);
    }
    const PowerArgument t = accurate_argument(x, y);
    Approximation a = exp2_accurate(signed_argument(t));
    a.err += t.err;
    const Rounding r = round_approximation_64(0, a.e, a.m, a.err);
    if (r.decided) return r.word;
    // Undecided even by the last step (no pair known): the side that D's value gives.
    return last_rounding(x, y, a).word;
}

// x^y for a positive finite x other than 1, subnormals included, and a finite y other than 0: the
// fast step, where 2^t overflows from t = 128 on and vanishes from t = -151 down (the argument's
// bound is far below a unit of t).
inline uint32_t power(uint32_t x, uint32_t y) {
    const PowerArgument t = fast_argument(x, y);
    if (t.t >= uint64_t{t.negative ? 152u : 129u} << 36) return t.negative ? 0 : positive_infinity;
    Approximation a = exp2_fast(signed_argument(t));
    a.err += t.err;
    // The rounding in words from 2^-126 to 2^127 with a bound below a quarter unit (2^38); the
    // rest, rare, to the accurate step.
    if (static_cast<uint32_t>(a.e + 126) <= 252 && a.err < uint64_t{1} << 38) {
        const Rounding r = round_normal_approximation_in_words(0, a.e, a.m, a.err);
        if (r.decided) return r.word;
    }
    return accurate_power(x, y);
}

// pow(x, y). The special values, in order:
inline uint32_t pow(uint32_t x, uint32_t y) {
    const uint32_t ax = magnitude(x);
    uint32_t sign = 0;
    // One test lets a positive finite x other than 1 with a finite y other than 0 past the ladder.
    if (x - 1 >= positive_infinity - 1 || x == one || !is_finite_non_zero(y)) {
        if (is_zero(y)) return one;                        // pow(x, +-0) = 1, a NaN x too
        if (x == one) return one;                          // pow(+1, y) = 1, a NaN y too
        if (is_nan(x) || is_nan(y)) return canonical_nan;  // pow(NaN, y) = pow(x, NaN) = NaN
        if (is_infinity(y)) {
            if (ax == one) return one;                                       // pow(-1, +-inf) = 1
            return (ax < one) == (sign_of(y) != 0) ? positive_infinity : 0;  // pow(|x| < 1, -inf) = pow(|x| > 1, +inf) = +inf; pow(|x| < 1, +inf) = pow(|x| > 1, -inf) = +0
        }
        const Parity parity = parity_of(y);
        sign = parity == Parity::odd ? sign_of(x) : 0;                           // x^y takes x's sign for an odd integer y
        if (is_zero(x)) return sign | (sign_of(y) ? positive_infinity : 0);      // pow(+-0, y < 0) = +-inf for an odd y, else +inf; pow(+-0, y > 0) = +-0 for an odd y, else +0
        if (is_infinity(x)) return sign | (sign_of(y) ? 0 : positive_infinity);  // pow(+-inf, y < 0) = +-0 for an odd y, else +0; pow(+-inf, y > 0) = +-inf for an odd y, else +inf
        if (sign_of(x) && parity == Parity::none) return canonical_nan;          // pow(x < 0, y not an integer) = NaN
        if (ax == one) return sign | one;                                        // pow(-1, y) = +-1 for an integer y
    }
    return sign | power(ax, y);  // pow(x < 0, y) = +-pow(-x, y) for an integer y
}

}  // namespace
}  // namespace ieee32::math

#endif
