// SPDX-License-Identifier: MIT
// Sine, cosine and tangent under IEEE 754's contract, for sinf, cosf, tanf and sincosf:
// correctly rounded to nearest, ties to even, for every float. sin(+-0) = +-0, tan(+-0) =
// +-0, cos(+-0) = 1; an infinity or a NaN gives 0x7FC00000. Not installed.
//
// The argument is reduced by pi/2 (reduce.hpp) to r in [-pi/4, pi/4] and a quadrant; the
// polynomials of r^2 in 32-bit fixed point give sin r = r - r D(r^2) and cos r =
// 1 - r^2/2 + r^4 H(r^2) with a bound on their error (tools/math/gen_trig.py), tan r the
// addition formula on a table of tan(i/16) and a short polynomial, one quotient, and
// finish.hpp's rounding test takes the result when the bound decides it. Otherwise (about one
// sine or cosine in 300, one tangent in 900) the accurate path reduces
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
[[gnu::always_inline]] constexpr uint32_t horner(uint32_t z, const uint32_t *c, uint32_t shift) {
    uint32_t a = c[2] - (mul_high_approximate(z, c[3]) >> shift);
    a = c[1] - (mul_high_approximate(z, a) >> shift);
    return c[0] - (mul_high_approximate(z, a) >> shift);
}

// The accurate polynomials' n terms, exact products: one copy for both.
[[gnu::noinline]] inline uint64_t horner(uint64_t z, const uint64_t *c, unsigned n, uint32_t shift) {
    uint64_t a = c[n - 1];
    for (unsigned k = n - 1; k-- > 0;) a = c[k] - (product_high(z, a) >> shift);
    return a;
}

// The fast path's steps are inline where the core multiplies 32 x 32 -> 64 bits, a few dozen
// instructions each, and out of line where each product is a dozen (a Cortex-M0): one copy
// there for the four functions, and fewer values crowding a caller's eight low registers. Each
// step is an inline body (`_here`) and, for the second form, an out-of-line copy (`_once`).

// The polynomial's last value a for z = r^2 2^32, the sine's or the cosine's.
[[gnu::always_inline]] inline uint32_t fast_polynomial_here(uint32_t z, bool cosine) {
    return horner(z, sine_cosine_terms[cosine ? 1 : 0], fast_shift);
}

[[gnu::noinline]] inline uint32_t fast_polynomial_once(uint32_t z, bool cosine) { return fast_polynomial_here(z, cosine); }

[[gnu::always_inline]] inline uint32_t fast_polynomial(uint32_t z, bool cosine) {
    if constexpr (target::has_wide_multiply) {
        return fast_polynomial_here(z, cosine);
    } else {
        return fast_polynomial_once(z, cosine);
    }
}

// A 64-bit value as its two words: the fast path's values, so that a Cortex-M0 keeps them in its
// low registers (GCC builds 64-bit values from 16-bit products through the stack).
struct Words {
    uint32_t high, low;
};

// x^2, exact: one 32 x 32 -> 64-bit product where the core has it, else three 16 x 16-bit ones,
// the cross term h l doubled by its shift: h^2 2^32 + h l 2^17 + l^2.
[[gnu::always_inline]] constexpr Words square_words(uint32_t x) {
    if constexpr (target::has_wide_multiply) {
        const uint64_t p = uint64_t{x} * x;
        return {static_cast<uint32_t>(p >> 32), static_cast<uint32_t>(p)};
    } else {
        const uint32_t h = x >> 16, l = x & 0xFFFFu, hl = h * l, ll = l * l;
        const uint32_t low = ll + (hl << 17);
        return {h * h + (hl >> 15) + (low < ll ? 1u : 0u), low};
    }
}

// x y, exact, in words: one 32 x 32 -> 64-bit product where the core has it, else four 16 x
// 16-bit ones, the two middle ones summed in a word with their carry worth 2^48.
[[gnu::always_inline]] constexpr uint64_t product_in_words(uint32_t x, uint32_t y) {
    if constexpr (target::has_wide_multiply) {
        return uint64_t{x} * y;
    } else {
        const uint32_t xh = x >> 16, xl = x & 0xFFFFu, yh = y >> 16, yl = y & 0xFFFFu;
        const uint32_t ll = xl * yl, hl = xh * yl, middle = hl + xl * yh;
        const uint32_t low = ll + (middle << 16);
        const uint32_t high = xh * yh + (middle >> 16) + (middle < hl ? 0x10000u : 0u) + (low < ll ? 1u : 0u);
        return uint64_t{high} << 32 | low;
    }
}

static_assert(square_words(0xFFFFFFFFu).high == 0xFFFFFFFEu && square_words(0xFFFFFFFFu).low == 1u);
static_assert(product_in_words(0xFFFFFFFFu, 0xFFFFFFFFu) == 0xFFFFFFFE00000001u &&
              product_in_words(0x12345678u, 0x9ABCDEF0u) == 0x0B00EA4E242D2080u);
static_assert(square_words(0x1FFFFu).high == 3u && square_words(0x1FFFFu).low == 0xFFFC0001u);

// sin |r| or cos r from R = |r| 2^64, in 2^-64 units: S = sin |r| 2^64 for R >= 2^52 (so
// that S >= 0.9 R has its upper word non-zero), or cos r 2^64 rounded down (leading bit at 63:
// cos r lies in [0.7, 1]). z = r^2 2^64 from R_hi^2 and twice the high half of R_hi R_lo from
// their upper halves, less than 2^18 + 3 units below (the cross product's dropped halves,
// doubled, and R_lo^2 / 2^64); r^2 < 0.62, and z32 = z's upper word. Then one Horner step on
// the polynomial of each (gen_trig.py derives their bounds from these steps):
// - S = R - R D(z), D at 2^-34 from the high half of z32 a (a the polynomial's last value),
//   R_lo's part of R D left out;
// - E = z/2 - z^2 H(z) in 0.64, z^2 from its exact square at 2^-33 and H at its scale, and
//   cos r = 1 - E = ~E (2^64 - 1 - E). E stays positive, z^2 H below z/2.
[[gnu::always_inline]] inline uint64_t sine_or_cosine_here(uint64_t r, bool cosine) {
    const auto high = static_cast<uint32_t>(r >> 32);
    const Words square = square_words(high);
    const uint32_t cross = (high >> 16) * (static_cast<uint32_t>(r) >> 16);  // doubled below
    const uint32_t zl = square.low + (cross << 1);
    const uint32_t z = square.high + (cross >> 31) + (zl < (cross << 1) ? 1u : 0u);
    const uint32_t a = fast_polynomial(z, cosine);
    if (cosine) {
        const Words z2 = square_words(z);
        const uint32_t g = mul_high_approximate(z2.high << 1 | z2.low >> 31, a);
        // E = z/2 - (g << cosine_fast_lift), in words
        const uint32_t half_low = z << 31 | zl >> 1, lifted = g << cosine_fast_lift;
        const uint32_t eh = (z >> 1) - (g >> (32 - cosine_fast_lift)) - (half_low < lifted ? 1u : 0u);
        return ~(uint64_t{eh} << 32 | (half_low - lifted));
    }
    const uint32_t d = mul_high(z, a) + sine_fast_bias;
    return r - (product_in_words(high, d) >> 2);
}

[[gnu::noinline]] inline uint64_t sine_or_cosine_once(uint64_t r, bool cosine) { return sine_or_cosine_here(r, cosine); }

[[gnu::always_inline]] inline uint64_t sine_or_cosine(uint64_t r, bool cosine) {
    if constexpr (target::has_wide_multiply) {
        return sine_or_cosine_here(r, cosine);
    } else {
        return sine_or_cosine_once(r, cosine);
    }
}

// The fast path's rounding of v = m 2^-(64 + n), m = v << n with its leading bit at 63 (v's
// upper word is not 0), under the packed sign and exponent field se of v's own scale
// (finish.hpp's round_in_words; the fast results are normal), within the bound (err >> 8) + 1 for
// err in units of m: the word, or undecided_word.
[[gnu::always_inline]] inline uint32_t rounded_fast_here(uint64_t v, uint32_t se, uint32_t bound) {
    const uint32_t n = count_leading_zeros(static_cast<uint32_t>(v >> 32));
    return round_in_words(shifted_up(v, n), se - (n << 23), bound);
}

[[gnu::noinline]] inline uint32_t rounded_fast_once(uint64_t v, uint32_t se, uint32_t bound) { return rounded_fast_here(v, se, bound); }

[[gnu::always_inline]] inline uint32_t rounded_fast(uint64_t v, uint32_t se, uint32_t bound) {
    if constexpr (target::has_wide_multiply) {
        return rounded_fast_here(v, se, bound);
    } else {
        return rounded_fast_once(v, se, bound);
    }
}

// The bounds of the rounding test for the sine's and the cosine's m (2^-32 relatively,
// 2^-34.6 absolutely for a value in [0.7, 1]), and se for a result of scale 2^-64 (e = -1).
inline constexpr uint32_t sine_bound = static_cast<uint32_t>(sine_fast_error >> 8) + 1;
inline constexpr uint32_t cosine_bound = static_cast<uint32_t>(cosine_fast_error >> 8) + 1;
inline constexpr uint32_t tangent_bound = static_cast<uint32_t>(tangent_fast_error >> 8) + 1;
inline constexpr uint32_t scale_64 = 125u << 23;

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
    uint64_t r = product_high(fm, half_pi_63);  // |r| 2^(63 + l), the leading bit at 62 or 63
    uint32_t lr = l;
    if (r >> 63) {
        --lr;  // l >= 1 here: |f| = 1/2 (l = 0) gives pi/4 2^63
    } else {
        r <<= 1;
    }
    const uint64_t absolute = shifted_down(r, lr);
    return {r, product_high(absolute, absolute), lr};
}

// sin |r| = R64 - R64 z A(z) and cos r = 1 - z A(z), A the accurate polynomial of each: the
// product P = (R64 z) A or z A, P at 2^-(64 + drop) of R64 for the sine, whose m = R64 - P
// then has its leading bit at 63 or 62, and E = P at 2^-64 for the cosine, m = ~E with its
// leading bit at 63. Within sine_accurate_error of sin |r| 2^(63 - e) relatively, for e = -1 -
// lr (-2 - lr where the leading bit is at 62), and cosine_accurate_error of cos r 2^64.
[[gnu::noinline]] inline uint64_t accurate_sine_or_cosine(uint64_t r, uint64_t z, bool cosine) {
    const uint64_t a = horner(z, cosine ? cosine_accurate : sine_accurate, cosine ? 7 : 6, sine_accurate_shift);
    const uint64_t p = product_high(cosine ? z : product_high(r, z), a);
    return cosine ? ~p : r - (p >> sine_accurate_drop);
}

static_assert(sine_accurate_shift == cosine_accurate_shift, "one Horner step for both accurate polynomials");

// The accurate path's word: m 2^(e - 63), m's leading bit at 63 or 62 (then moved up), rounded to
// nearest at bit 40 with the sign. The bounds of the accurate path leave no halfway point within
// reach of any word's result (the full sweep's nearest lie 515, 267 and 587 units of the bounds
// away, beyond them), and no result lies below 2^-126 (none within 2^-30 quarter turns of a
// multiple of pi/2), so the bits above bit 39 and bit 39 itself decide.
static_assert(sine_accurate_error < 515 && cosine_accurate_error < 267 && tangent_accurate_error < 587);

constexpr uint32_t nearest_word(uint32_t sign, int32_t e, uint64_t m) {
    if (!(m >> 63)) {
        m <<= 1;
        --e;
    }
    const auto high = static_cast<uint32_t>(m >> 32);
    return pack(sign, static_cast<uint32_t>(e + 127), (high >> 8) + ((high >> 7) & 1));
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
    return nearest_word(sign, cosine ? -1 : -1 - static_cast<int32_t>(a.lr), accurate_sine_or_cosine(a.r, a.z, cosine));
}

// The reduction that suits |x|: by pi/2 in fixed point below 2^16, by the bits of 2/pi above:
// R = |r| 2^64, with q mod 4 in bits 0 and 1 of `turn` and r's sign at its bit 31.
[[gnu::always_inline]] inline uint64_t reduced_here(uint32_t ax, uint32_t &turn) {
    const Reduced r = exponent_field(ax) <= near_limit_field ? reduce_near(ax) : reduce_far_fast(ax);
    turn = (r.q & 3) | r.negative << 31;
    return r.r;
}

[[gnu::noinline]] inline uint64_t reduced_once(uint32_t ax, uint32_t &turn) { return reduced_here(ax, turn); }

[[gnu::always_inline]] inline uint64_t reduced(uint32_t ax, uint32_t &turn) {
    if constexpr (target::has_wide_multiply) {
        return reduced_here(ax, turn);
    } else {
        return reduced_once(ax, turn);
    }
}

// The sine's bound holds for |r| >= 2^-12 (R's own error, relative to r); nearer a multiple
// of pi the accurate path takes it.
constexpr bool sine_in_range(uint64_t r) { return r >= uint64_t{1} << 52; }

// sin(x + k pi/2) for k = 0 (sine) or 1 (cosine): for x < 0, -sin(|x| + (4 - k) pi/2). One
// body for both, so that an image calling both holds it once (sine_of_quadrants below; the C
// names' own copy returns a float, libm_trig.cpp).
[[gnu::always_inline]] inline uint32_t sine_of_quadrants_here(uint32_t x, uint32_t k) {
    const uint32_t ax = magnitude(x);
    if (ax >= positive_infinity) return canonical_nan;  // sin(NaN), sin(+-inf) = NaN; so for cos
    if (ax < tiny_word) return k ? one : x;             // |x| < 2^-12: sin x = x (+-0 too), cos x = 1

    const uint32_t sign = sign_of(x);
    const uint32_t turn = sign ? (4 - k) & 3 : k;
    uint32_t reduction = 0;
    const uint64_t r = reduced(ax, reduction);
    const uint32_t quadrant = reduction + turn;
    const bool cosine = quadrant & 1;
    if (!cosine && !sine_in_range(r)) return sine_accurate_word(ax, turn, sign);
    // sin r's sign is r's; the quadrant's second bit turns the result over.
    const uint32_t result_sign = (sign ^ (quadrant << 30) ^ (cosine ? 0 : reduction)) & sign_bit;
    const uint32_t w = rounded_fast(sine_or_cosine(r, cosine), result_sign | scale_64, cosine ? cosine_bound : sine_bound);
    if (w != undecided_word) return w;
    return sine_accurate_word(ax, turn, sign);
}

[[gnu::noinline]] inline uint32_t sine_of_quadrants(uint32_t x, uint32_t k) { return sine_of_quadrants_here(x, k); }

// ---- the tangent: tan |r| for an even quadrant, -cot |r| for an odd one, with r's sign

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
    const auto e = static_cast<int32_t>(y.r - mul_high_approximate_here(static_cast<uint32_t>(d >> 8), y.q));
    const auto nh = static_cast<uint32_t>(n >> 32), nl = static_cast<uint32_t>(n);
    const uint64_t p = (product_in_words(nh, y.q) << 8) + (uint64_t{mul_high_approximate_here(nl, y.q << 7)} << 1);
    // P e 2^63 = P_hi |e| 2^8 / 2^32, raised by 9
    const uint32_t magnitude_e = static_cast<uint32_t>(e < 0 ? -e : e);
    const uint64_t pe = uint64_t{mul_high_approximate_here(static_cast<uint32_t>(p >> 32), magnitude_e << 8)} << 9;
    return e < 0 ? p - pe : p + pe;
}

// The fast step from R = |r| 2^64 (R >= 2^52, |r| < pi/4 + 2^-12): tan |r| = N / D by the
// addition formula, for a = i/16 the table's point at or below |r| and b = |r| - a in [0, 1/16),
// whose bits are R's below bit 60. tan b = b (1 + z Q(z)) for z = b^2: from B = b 2^36 (R's
// bits 59 .. 28), z = B^2 / 2^32 at 2^-40 and Q's terms at 2^-33, 2^-34, 2^-36 (each product's
// scale 8 bits above its term's, shifted down to the next), z Q at 2^-41, and b z Q exact from
// B and it, at 2^-77. In 0.64: N = tan a + tan b below tan(3/4) + tan(1/16) < 1, and D = 1 -
// tan a tan b = ~U (at least 0.94, its leading bit at 63) for U from tan a 2^32 and tan b 2^35,
// each rounded to nearest (D = 1 - 2^-64 where i = 0, as tan a = 0). N normalised, the quotient
// either way round is tan |r| or cot |r|, within tangent_fast_error of it (gen_trig.py: each
// step's error relative to N, D and the quotient, and |r|'s own).
struct TangentQuotient {
    uint64_t q;
    uint32_t k;
};

[[gnu::always_inline]] constexpr TangentQuotient tangent_quotient(uint64_t r, bool odd) {
    const auto high = static_cast<uint32_t>(r >> 32), low = static_cast<uint32_t>(r);
    const uint32_t b = high << 4 | low >> 28;
    const uint32_t z = mul_high(b, b);
    uint32_t a = tangent_terms[1] + (mul_high_approximate_here(z, tangent_terms[2]) >> tangent_shifts[1]);
    a = tangent_terms[0] + (mul_high_approximate_here(z, a) >> tangent_shifts[0]);
    const uint32_t w = mul_high_approximate_here(z, a);
    const uint64_t tb = (uint64_t{high & 0x0FFFFFFFu} << 32 | low) + (product_in_words(b, w) >> 13);
    const uint64_t ta = tangent_points[high >> 28];
    const uint64_t n = ta + tb;
    const uint32_t ta_word = static_cast<uint32_t>(ta >> 32) + (static_cast<uint32_t>(ta) >> 31);
    const uint32_t tb_word = static_cast<uint32_t>(tb >> 29) + (static_cast<uint32_t>(tb >> 28) & 1u);
    const uint64_t d = ~(product_in_words(ta_word, tb_word) >> 3);
    // N = N' 2^-k with N' normalised (N >= 2^-12: N >= b = |r| where i = 0, else N >= 1/16), so
    // that Q = N'/D 2^63 is tan |r| 2^(63 + k) and D/N' 2^63 is cot |r| 2^(63 - k), Q in (2^62,
    // 2^64) as both lie in [2^63, 2^64).
    const uint32_t k = count_leading_zeros(static_cast<uint32_t>(n >> 32));
    const uint64_t normalised = shifted_up(n, k);
    return {quotient(odd ? d : normalised, odd ? normalised : d), k};
}

// The fast step's word under the sign `sign`, or undecided_word: Q's leading bit at 63 or 62
// (then moved up; the bound is relative, so it holds either way), se at 126 -+ k for tan |r| =
// Q 2^-(63 + k) and cot |r| = Q 2^-(63 - k) (finish.hpp's round_in_words).
[[gnu::always_inline]] inline uint32_t tangent_fast_here(uint64_t r, bool odd, uint32_t sign) {
    const TangentQuotient t = tangent_quotient(r, odd);
    const bool top = t.q >> 63;
    const uint32_t se = sign | ((odd ? 126 + t.k : 126 - t.k) - (top ? 0 : 1)) << 23;
    return round_in_words(top ? t.q : t.q << 1, se, tangent_bound);
}

[[gnu::noinline]] inline uint32_t tangent_fast_once(uint64_t r, bool odd, uint32_t sign) { return tangent_fast_here(r, odd, sign); }

[[gnu::always_inline]] inline uint32_t tangent_fast(uint64_t r, bool odd, uint32_t sign) {
    if constexpr (target::has_wide_multiply) {
        return tangent_fast_here(r, odd, sign);
    } else {
        return tangent_fast_once(r, odd, sign);
    }
}

// The accurate quotient: the fast one, Q0, within 2^-45 relatively, corrected by one Newton step
// Q1 = Q0 + rho 2^63 / d for rho = n - Q0 d / 2^63, which is below 2^21 in magnitude (Q0 is
// within 2^19 units of n/d 2^63 < 2^64, and d < 2^64). rho is exact but for the product's two
// floors (2 units); 2^63 / d = y 2^-24 (1 + e), y the fast quotient's reciprocal and |e| <
// 2^-23, so rho y 2^-24 (a 45-bit product) is rho 2^63 / d within |rho| 2^-23 < 1/4 unit and its
// floor: Q1 within 4 units of n/d 2^63.
inline uint64_t quotient_accurate(uint64_t n, uint64_t d) {
    const uint64_t q0 = quotient(n, d);
    const auto rho = static_cast<int32_t>(static_cast<uint32_t>(n - (product_high(q0, d) << 1)));
    const uint32_t y = ieee32::op::reciprocal_of_significand(static_cast<uint32_t>(d >> 40)).q;
    const uint64_t c = multiply_words(static_cast<uint32_t>(rho < 0 ? -rho : rho), y) >> 24;
    return rho < 0 ? q0 - c : q0 + c;
}

[[gnu::noinline]] inline uint32_t tangent_accurate_word(uint32_t ax, uint32_t sign) {
    const Fraction f = reduce_far(ax);
    const bool odd = f.q & 1;
    sign ^= (f.negative ^ (odd ? 1 : 0)) << 31;
    const AccurateReduced a = accurate_reduced(f);
    // sin |r| = s 2^-(64 + e), s normalised (e = lr, or lr + 1 where s moves up), and cos r =
    // c 2^-64: their quotient Q in (1/2, 2) 2^63 is tan |r| 2^(63 + e) or cot |r| 2^(63 - e).
    uint64_t s = accurate_sine_or_cosine(a.r, a.z, false);
    int32_t e = static_cast<int32_t>(a.lr);
    if (!(s >> 63)) {
        s <<= 1;
        ++e;
    }
    const uint64_t c = accurate_sine_or_cosine(a.r, a.z, true);
    return nearest_word(sign, odd ? e : -e, odd ? quotient_accurate(c, s) : quotient_accurate(s, c));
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
    uint32_t reduction = 0;
    const uint64_t r = reduced(ax, reduction);
    if (!sine_in_range(r)) return tangent_accurate_word(ax, sign);
    // tan r for an even quadrant, -cot r for an odd one: r's sign, with the odd quadrant's minus.
    const bool odd = reduction & 1;
    const uint32_t result_sign = (sign ^ reduction ^ (odd ? sign_bit : 0)) & sign_bit;
    const uint32_t w = tangent_fast(r, odd, result_sign);
    if (w != undecided_word) return w;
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
    uint32_t reduction = 0;
    const uint64_t r = reduced(ax, reduction);
    // sin |x| = +-sin r or +-cos r by the quadrant; cos |x| the other one, its sign a quadrant on.
    // The one that takes sin r needs |r| >= 2^-12; either goes to the accurate path as sin and
    // cos would (sin(|x| + pi/2) = cos x for both signs).
    const bool odd = reduction & 1, sine_fits = sine_in_range(r);
    const uint32_t sine_sign = reduction & sign_bit;
    const uint32_t sin_sign = (sign ^ (reduction << 30) ^ (odd ? 0 : sine_sign)) & sign_bit;
    const uint32_t cos_sign = (((reduction + 1) << 30) ^ (odd ? sine_sign : 0)) & sign_bit;
    uint32_t ws = undecided_word, wc = undecided_word;
    if (odd || sine_fits) ws = rounded_fast(sine_or_cosine(r, odd), sin_sign | scale_64, odd ? cosine_bound : sine_bound);
    if (!odd || sine_fits) wc = rounded_fast(sine_or_cosine(r, !odd), cos_sign | scale_64, odd ? sine_bound : cosine_bound);
    return {ws != undecided_word ? ws : sine_accurate_word(ax, 0, sign), wc != undecided_word ? wc : sine_accurate_word(ax, 1, 0)};
}

}  // namespace
}  // namespace ieee32::math

#endif
