// SPDX-License-Identifier: MIT
// Sine, cosine and tangent under IEEE 754's contract, for sinf, cosf, tanf and sincosf:
// correctly rounded to nearest, ties to even, for every float. sin(+-0) = +-0, tan(+-0) =
// +-0, cos(+-0) = 1; an infinity or a NaN gives 0x7FC00000. Not installed.
//
// The argument is reduced by pi/2 (reduce.hpp) to r in [-pi/4, pi/4] and a quadrant; the
// polynomials of r^2 in 32-bit fixed point give sin r = r - r D(r^2) and cos r =
// 1 - r^2/2 + r^4 H(r^2) with a bound on their error (tools/math/gen_trig.py), tan r their
// quotient, and finish.hpp's rounding test takes the result when the bound decides it.
// Otherwise (about one sine or cosine in 300, one tangent in 100) the accurate path reduces
// again with the bits of 2/pi and evaluates 64-bit polynomials, within 2^-57 relatively: no
// float's result lies that near a halfway point (the sweep over all words finds the nearest
// 2^-31 of a unit in the last place away).
#ifndef IEEE32_SRC_MATH_TRIG_HPP
#define IEEE32_SRC_MATH_TRIG_HPP

#include <stdint.h>

#include "../arith/significands.hpp"
#include "../core/capabilities.hpp"
#include "../core/primitives.hpp"
#include "../core/word.hpp"
#include "finish.hpp"
#include "fixed.hpp"
#include "reduce.hpp"
#include "trig_tables.hpp"

namespace ieee32::math {
namespace {
namespace trig {

using namespace ieee32::word;

// Below 2^-12 sin x and tan x round to x and cos x to 1: sin x lies within x^3/6 <
// x 2^-26.5 below x, tan x within x^3/3 (1 + 2^-20) above it, both inside half the gap to
// the next word (x 2^-25 at least), and cos x above 1 - x^2/2 > 1 - 2^-25, the halfway
// point below 1.
inline constexpr uint32_t tiny_word = 0x39800000u;  // 2^-12
inline constexpr uint32_t one = 0x3F800000u;

// Horner's scheme on alternating terms whose scales lie `shift` bits apart: a = c_k -
// (z a >> shift) from the last term down, every a positive. The fast polynomials' four terms
// written out, as a loop costs a Cortex-M0 as much again as the steps' subtractions; their
// products may fall 2 units short (fixed.hpp).
[[gnu::always_inline]] constexpr uint32_t horner(uint32_t z, const uint32_t (&c)[4], uint32_t shift) {
    uint32_t a = c[2] - (mul_high_approximate(z, c[3]) >> shift);
    a = c[1] - (mul_high_approximate(z, a) >> shift);
    return c[0] - (mul_high_approximate(z, a) >> shift);
}

// The accurate polynomials' n terms, exact products: one copy for both.
[[gnu::noinline]] inline uint64_t horner(uint64_t z, const uint64_t *c, unsigned n, uint32_t shift) {
    uint64_t a = c[n - 1];
    for (unsigned k = n - 1; k-- > 0;) a = c[k] - (mul_high(z, a) >> shift);
    return a;
}

template <unsigned N>
uint64_t horner(uint64_t z, const uint64_t (&c)[N], uint32_t shift) {
    return horner(z, c, N, shift);
}

// m 2^(e - 63) for an m whose upper word is not 0.
constexpr Approximation normalised(uint64_t m, int32_t e, uint64_t err) {
    const uint32_t n = count_leading_zeros(static_cast<uint32_t>(m >> 32));
    return {e - static_cast<int32_t>(n), shifted_up(m, n), err};
}

// r^2 2^64 from R = |r| 2^64: R_hi^2 and twice the high half of R_hi R_lo from their upper
// halves, less than 2^18 + 3 units below (the cross product's dropped halves, doubled, and
// R_lo^2 / 2^64). r^2 < 0.62.
constexpr uint64_t square_of(uint64_t r) {
    const auto high = static_cast<uint32_t>(r >> 32), low = static_cast<uint32_t>(r);
    return square(high) + (uint64_t{(high >> 16) * (low >> 16)} << 1);
}

// sin |r| 2^64 for R = |r| 2^64 >= 2^52 and z = r^2 2^32, z64's upper word: S = R - R D(z),
// D at 2^-35 from the exact product z a1, within the bound that gen_trig.py derives with R_lo's
// part of R D left out, R's own error and the fit's. S >= 0.9 R, so its upper word is not 0.
// One copy for sin, cos, tan and sincos, called with its 64-bit result in registers.
[[gnu::noinline]] inline uint64_t sine_of_reduced(uint64_t r, uint32_t z) {
    const uint32_t a1 = horner(z, sine_fast, sine_fast_shift);
    const uint32_t d = static_cast<uint32_t>(multiply_words(z, a1) >> sine_fast_drop) + sine_fast_bias;
    return r - (multiply_words(static_cast<uint32_t>(r >> 32), d) >> 3);
}

inline Approximation sine_part(uint64_t r, uint32_t z) { return normalised(sine_of_reduced(r, z), -1, sine_fast_error); }

// cos r for z64 = r^2 2^64: E = z/2 - z^2 H(z) in 0.64 (z^2 from its exact square at 2^-33,
// H at its scale), and cos r = 1 - E, in [0.7, 1], is m = ~E = 2^64 - 1 - E at 2^-64 a unit:
// the leading bit at 63, or a carry to 1 when it rounds. E stays positive, G below z/2.
constexpr Approximation cosine_part(uint64_t z64) {
    const auto z = static_cast<uint32_t>(z64 >> 32);
    const auto w = static_cast<uint32_t>(square(z) >> 31);
    const uint32_t g = mul_high_approximate(w, horner(z, cosine_fast, cosine_fast_shift));
    return {-1, ~((z64 >> 1) - (uint64_t{g} << cosine_fast_lift)), cosine_fast_error};
}

// The same on the accurate path, from the exact reduction's |f|: R64 = |f| pi/2 normalised,
// |r| = R64 2^-(64 + lr), and z = r^2 2^64 from |r| 2^64 = R64 >> lr (z needs no more than its
// 2^-64 steps: D's and E's errors are absolute). Within the bounds of gen_trig.py (2^-57).
struct AccurateReduced {
    uint64_t r, z;
    uint32_t lr;
};

inline AccurateReduced accurate_reduced(const Fraction &f) {
    // |f| 2^128 >= 2^98 (no float lies within 2^-30 quarter turns of a multiple of pi/2), so
    // the upper word has at most 29 leading zeros; the lower word's top l bits move up.
    const uint32_t l = count_leading_zeros(static_cast<uint32_t>(f.high >> 32));
    const uint64_t fm = shifted_up(f.high, l) | ((static_cast<uint32_t>(f.low >> 32) >> 1) >> (31 - l));
    uint64_t r = mul_high(fm, half_pi_63);  // |r| 2^(63 + l), the leading bit at 62 or 63
    uint32_t lr = l;
    if (r >> 63) {
        --lr;  // l >= 1 here: |f| = 1/2 (l = 0) gives pi/4 2^63
    } else {
        r <<= 1;
    }
    const uint64_t absolute = shifted_down(r, lr);
    return {r, mul_high(absolute, absolute), lr};
}

// sin |r| = R64 - R64 D(z), D at 2^-(64 + drop), its leading bit at 63 or 62.
inline Approximation accurate_sine_part(const AccurateReduced &a) {
    const uint64_t d = mul_high(a.z, horner(a.z, sine_accurate, sine_accurate_shift));
    const uint64_t s = a.r - (mul_high(a.r, d) >> sine_accurate_drop);
    const bool low = !(s >> 63);
    return {-1 - static_cast<int32_t>(a.lr) - (low ? 1 : 0), low ? s << 1 : s, sine_accurate_error};
}

// cos r = 1 - E, E = z A1(z) at 2^-64: m = ~E.
inline Approximation accurate_cosine_part(const AccurateReduced &a) {
    return {-1, ~mul_high(a.z, horner(a.z, cosine_accurate, cosine_accurate_shift)), cosine_accurate_error};
}

// The rounded word of the accurate approximation with the sign; where the bound left it
// undecided, the word nearest to m itself (the sweep over all words finds none such).
constexpr uint32_t rounded_word(uint32_t sign, const Approximation &a) {
    const Rounding w = round_normal_approximation(sign, a.e, a.m, a.err);
    return w.decided ? w.word : round_exact(sign, a.e, a.m);
}

// sin(|x| + k pi/2) with the sign `sign` folded in, on the accurate path: the quadrant from
// the exact reduction.
[[gnu::noinline]] inline uint32_t sine_accurate_word(uint32_t ax, uint32_t k, uint32_t sign) {
    const Fraction f = reduce_far(ax);
    const uint32_t quadrant = f.q + k;
    const bool cosine = quadrant & 1;
    sign ^= (quadrant & 2) << 30;
    if (!cosine) sign ^= f.negative << 31;
    const AccurateReduced a = accurate_reduced(f);
    return rounded_word(sign, cosine ? accurate_cosine_part(a) : accurate_sine_part(a));
}

// The reduction that suits |x|: by pi/2 in fixed point below 2^16, by the bits of 2/pi above.
// In each caller, as its result would pass through memory to a copy of its own.
[[gnu::always_inline]] inline Reduced reduced(uint32_t ax) {
    return exponent_field(ax) <= near_limit_field ? reduce_near(ax) : reduce_far_fast(ax);
}

// The sine's bound holds for |r| >= 2^-12 (R's own error, relative to r); nearer a multiple
// of pi the accurate path takes it.
constexpr bool sine_in_range(const Reduced &r) { return r.r >= uint64_t{1} << 52; }

// sin(x + k pi/2) for k = 0 (sine) or 1 (cosine): for x < 0, -sin(|x| + (4 - k) pi/2). One
// body for both, so that an image calling both holds it once.
[[gnu::noinline]] inline uint32_t sine_of_quadrants(uint32_t x, uint32_t k) {
    const uint32_t ax = magnitude(x);
    if (ax >= positive_infinity) return canonical_nan;  // sin(NaN), sin(+-inf) = NaN; so for cos
    if (ax < tiny_word) return k ? one : x;             // |x| < 2^-12: sin x = x (+-0 too), cos x = 1

    const uint32_t sign = sign_of(x);
    const uint32_t turn = sign ? (4 - k) & 3 : k;
    const Reduced r = reduced(ax);
    const uint32_t quadrant = r.q + turn;
    const bool cosine = quadrant & 1;
    if (!cosine && !sine_in_range(r)) return sine_accurate_word(ax, turn, sign);
    const uint64_t z64 = square_of(r.r);
    const Approximation a = cosine ? cosine_part(z64) : sine_part(r.r, static_cast<uint32_t>(z64 >> 32));
    const uint32_t result_sign = sign ^ ((quadrant & 2) << 30) ^ (cosine ? 0 : r.negative << 31);
    const Rounding w = round_normal_approximation_in_words(result_sign, a.e, a.m, a.err);
    if (w.decided) return w.word;
    return sine_accurate_word(ax, turn, sign);
}

// ---- the tangent: sin r / cos r for an even quadrant, -cos r / sin r for an odd one

// n / d for 64-bit n and d with leading bits at 63 (n/d in (1/2, 2)) as Q = n/d 2^63, within
// 2^-45 relatively before the inputs' own errors. From y = floor(2^47 / d24) and its
// remainder rem for d's 24 leading bits d24 (exact, arith/significands.hpp): with d = d24 2^40 +
// t, d y = 2^87 - (rem 2^40 - t y), so 1/d = y 2^-87 (1 + e + e^2 + ...) for e = (rem 2^40 -
// t y) / 2^87, |e| < 2^-23, and n/d = P (1 + e) within e^2 < 2^-46 for P = n y / 2^87. In
// fixed point e 2^47 = rem - t y / 2^40, below 2^24 in magnitude, and P 2^63 = n y / 2^24,
// below 2^64 as P < 2: each product that the approximate form may make 3 units short is a
// unit of 2^-47 in e or of 2^-62 in P, and P e's own one 2^-54.
constexpr uint64_t quotient(uint64_t n, uint64_t d) {
    const ieee32::op::Quotient y = ieee32::op::reciprocal_of_significand(static_cast<uint32_t>(d >> 40));
    const auto e = static_cast<int32_t>(y.r - mul_high_approximate(static_cast<uint32_t>(d >> 8), y.q));
    const auto nh = static_cast<uint32_t>(n >> 32), nl = static_cast<uint32_t>(n);
    const uint64_t p = (multiply_words(nh, y.q) << 8) + (uint64_t{mul_high_approximate(nl, y.q << 7)} << 1);
    // P e 2^63 = P_hi |e| 2^8 / 2^32, raised by 9
    const uint32_t magnitude_e = static_cast<uint32_t>(e < 0 ? -e : e);
    const uint64_t pe = uint64_t{mul_high_approximate(static_cast<uint32_t>(p >> 32), magnitude_e << 8)} << 9;
    return e < 0 ? p - pe : p + pe;
}

// |tan r| or |cot r| from the two approximations: num / den as m 2^(e - 63), the relative
// errors added.
constexpr Approximation quotient_of(const Approximation &num, const Approximation &den, uint64_t err) {
    uint64_t q = quotient(num.m, den.m);
    int32_t e = num.e - den.e;
    if (!(q >> 63)) {
        q <<= 1;
        --e;
    }
    return {e, q, err};
}

// The accurate quotient, one bit a step: floor(n 2^63 / d) with a sticky bit, n/d in (1/2, 2),
// the remainder doubled past 2^64 kept in `carry`.
constexpr uint64_t quotient_by_bits(uint64_t n, uint64_t d) {
    uint64_t q = 0, r = n;
    bool carry = false;
    for (int bit = 63; bit >= 0; --bit) {
        if (carry || r >= d) {
            r -= d;
            q |= uint64_t{1} << bit;
        }
        carry = r >> 63;
        r <<= 1;
    }
    return q | (r != 0 ? 1 : 0);
}

[[gnu::noinline]] inline uint32_t tangent_accurate_word(uint32_t ax, uint32_t sign) {
    const Fraction f = reduce_far(ax);
    const bool odd = f.q & 1;
    sign ^= (f.negative ^ (odd ? 1 : 0)) << 31;
    const AccurateReduced a = accurate_reduced(f);
    const Approximation s = accurate_sine_part(a), c = accurate_cosine_part(a);
    const Approximation &num = odd ? c : s, &den = odd ? s : c;
    uint64_t q = quotient_by_bits(num.m, den.m);
    int32_t e = num.e - den.e;
    if (!(q >> 63)) {
        q <<= 1;
        --e;
    }
    return rounded_word(sign, {e, q, tangent_accurate_error});
}

}  // namespace trig

inline uint32_t sin(uint32_t x) { return trig::sine_of_quadrants(x, 0); }
inline uint32_t cos(uint32_t x) { return trig::sine_of_quadrants(x, 1); }

inline uint32_t tan(uint32_t x) {
    using namespace trig;
    const uint32_t ax = magnitude(x);
    if (ax >= positive_infinity) return canonical_nan;  // tan(NaN), tan(+-inf) = NaN
    if (ax < tiny_word) return x;                       // |x| < 2^-12: tan x = x (+-0 too)

    const uint32_t sign = sign_of(x);
    const Reduced r = reduced(ax);
    if (!sine_in_range(r)) return tangent_accurate_word(ax, sign);
    const uint64_t z64 = square_of(r.r);
    const Approximation s = sine_part(r.r, static_cast<uint32_t>(z64 >> 32)), c = cosine_part(z64);
    // tan r for an even quadrant, -cot r for an odd one, with r's sign.
    const bool odd = r.q & 1;
    const Approximation t = odd ? quotient_of(c, s, tangent_fast_error) : quotient_of(s, c, tangent_fast_error);
    const Rounding w = round_normal_approximation_in_words(sign ^ ((r.negative ^ (odd ? 1 : 0)) << 31), t.e, t.m, t.err);
    if (w.decided) return w.word;
    return tangent_accurate_word(ax, sign);
}

// sin x and cos x from one reduction, each the word that sin and cos give.
struct SineCosine {
    uint32_t sin, cos;
};

inline SineCosine sincos(uint32_t x) {
    using namespace trig;
    const uint32_t ax = magnitude(x);
    if (ax >= positive_infinity) return {canonical_nan, canonical_nan};  // NaN, +-inf: NaN, NaN
    if (ax < tiny_word) return {x, one};                                  // |x| < 2^-12: x, 1

    const uint32_t sign = sign_of(x);
    const Reduced r = reduced(ax);
    if (!sine_in_range(r)) return {sine_of_quadrants(x, 0), sine_of_quadrants(x, 1)};
    const uint64_t z64 = square_of(r.r);
    const Approximation s = sine_part(r.r, static_cast<uint32_t>(z64 >> 32)), c = cosine_part(z64);
    // sin |x| = +-sin r or +-cos r by the quadrant; cos |x| the other one, its sign a quadrant on.
    const bool odd = r.q & 1;
    const uint32_t sine_sign = r.negative << 31;
    const uint32_t sin_sign = sign ^ ((r.q & 2) << 30) ^ (odd ? 0 : sine_sign);
    const uint32_t cos_sign = (((r.q + 1) & 2) << 30) ^ (odd ? sine_sign : 0);
    const Rounding ws = round_normal_approximation_in_words(sin_sign, odd ? c.e : s.e, odd ? c.m : s.m, odd ? c.err : s.err);
    const Rounding wc = round_normal_approximation_in_words(cos_sign, odd ? s.e : c.e, odd ? s.m : c.m, odd ? s.err : c.err);
    return {ws.decided ? ws.word : sine_of_quadrants(x, 0), wc.decided ? wc.word : sine_of_quadrants(x, 1)};
}

}  // namespace
}  // namespace ieee32::math

#endif
