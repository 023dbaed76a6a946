// SPDX-License-Identifier: MIT
// The arctangent under IEEE 754's contract, for atanf and atan2f, and the kernel that asinf and
// acosf share (asin.hpp): correctly rounded to nearest, ties to even, for every word and every
// pair, subnormals included. atan(+-0) = +-0, atan(+-inf) = +-pi/2 rounded; atan2 follows C's
// Annex F for its zeros and infinities (the ladder below); every NaN operand gives 0x7FC00000.
// Not installed.
//
// The kernel takes a quotient q = (y / x) 2^d < 1 of two positive values and returns
// k pi/2 + atan(q) or k pi/2 - atan(q), k = 0, 1 or 2, which covers every quadrant: atan(q) =
// atan(c_i) + atan(t) with c_i = i / 16, i = round(16 q), and t = (q - c_i) / (1 + q c_i), so
// |t| <= 1/32. t is the quotient N / D of two exact integers of the operands, N = 16 q x - i x
// and D = 16 x + i q x (scaled), and atan(t) = t (1 - s p(s)) with s = t^2 a short series.
//
// Two steps: the fast one in 32-bit words and products (a reciprocal and eight products), its
// error bound written beside each step, and finish.hpp's rounding test; where that cannot
// decide, the accurate one, the same reduction in 128-bit numbers with the series to s^9 / 19,
// accurate to about 2^-90 relative. atan2 has 2^64 pairs: no sweep can show that the accurate
// step always decides, but its bound leaves a halfway point within reach of about one pair in
// 2^65, and the argument is the usual one for bivariate correctly rounded functions (random
// pairs, constructed hard cases; docs/math.md). atan(q) is transcendental for rational q != 0,
// so no result is ever a halfway point.
#ifndef IEEE32_SRC_MATH_ATAN_HPP
#define IEEE32_SRC_MATH_ATAN_HPP

#include <stdint.h>

#include "../arith/significands.hpp"
#include "../core/contract.hpp"
#include "../core/primitives.hpp"
#include "../core/round.hpp"
#include "../core/word.hpp"
#include "atan_tables.hpp"
#include "finish.hpp"
#include "fixed.hpp"
#include "wide.hpp"

namespace ieee32::math {
namespace {

using namespace ieee32::word;

// The results at the ends of the ranges, rounded to nearest (pi / 2 and pi round up, so the
// words lie just beyond the ranges' ends, as correct rounding has them).
inline constexpr uint32_t quarter_pi = 0x3F490FDBu;
inline constexpr uint32_t half_pi = 0x3FC90FDBu;
inline constexpr uint32_t three_quarter_pi = 0x4016CBE4u;
inline constexpr uint32_t pi = 0x40490FDBu;

// ---- The quotient and where its arctangent goes

// q = (y / x) 2^d < 1 for x and y in [2^31, 2^32): q in [2^(d - 1), 2^(d + 1)), d <= 0.
struct Ratio {
    uint32_t y, x;
    int32_t d;
};

// The result's magnitude: half_pis * pi/2 + atan(q), or less atan(q) when subtract.
struct Placement {
    uint32_t sign, half_pis;
    bool subtract;
};

// A positive value m 2^(e - 31) with m's leading bit set.
struct Mantissa {
    uint32_t m;
    int32_t e;
};

// num / den for num < den.
constexpr Ratio ratio_of(Mantissa num, Mantissa den) { return {num.m, den.m, num.e - den.e}; }

// q < 1/32, where the reduction takes t = q itself.
constexpr bool is_small(int32_t d, bool y_below_x) { return d <= -6 || (d == -5 && y_below_x); }

// i = round(16 q) for q >= 1/32, from the words' leading 27 bits, a = y 2^(d + 5) / 32 and
// b = x / 32 (a below 2^32, b in [2^26, 2^27)), as floor((floor(a / b) + 1) / 2), a / b being
// 32 q: exact for operands of 24 significant bits; for others i may be the neighbour where
// 16 q lies within 2^-21 of a halfway point, and then |t| is at most 2^-5 (1 + 2^-20).
// Where there is no divide instruction, the largest j with a >= (2j - 1) b, by a binary search
// from 1 (the same i: 16 q >= j - 1/2 exactly when floor(32 q) >= 2j - 1).
constexpr uint32_t index_by_search(uint32_t a, uint32_t b) {
    uint32_t i = 1;
    i += a >= (2 * i + 15) * b ? 8u : 0u;
    i += a >= (2 * i + 7) * b ? 4u : 0u;
    i += a >= (2 * i + 3) * b ? 2u : 0u;
    i += a >= (2 * i + 1) * b ? 1u : 0u;
    return i;
}

constexpr uint32_t index_of(Ratio r) {
    const uint32_t a = (r.y >> 5) << (r.d + 5), b = r.x >> 5;
    if constexpr (target::has_divide_32) {
        return (a / b + 1) >> 1;
    } else {
        return index_by_search(a, b);
    }
}

// ---- The fast step: 32-bit words

// floor(2^63 / d) for d in [2^31, 2^32), within two units (2^32 - 1 for d = 2^31, where the
// quotient is 2^32). The library's reciprocal of d's leading 24 bits, q = floor(2^47 / m) in
// (2^23, 2^24], gives r0 = q 2^8 within 2^-22.5 of 2^63 / d (d's truncation and q's floor, each
// below 2^-23 relative); one Newton step r0 + r0 e / 2^63 with e = 2^63 - d r0, |e| < 2^40.5,
// squares that error to below 2^-45, and its two floors and e's truncation to 32 bits (e / 2^9)
// leave r within [2^63 / d - 2, 2^63 / d + 1]. A step from below stays below 2^63 / d, so it
// cannot carry past 2^32 - 1.
constexpr uint32_t reciprocal(uint32_t d) {
    const uint32_t q = ieee32::op::reciprocal_of_significand(d >> 8).q;
    const uint32_t r0 = (q << 8) - (q >> 24);  // q 2^8, or 2^32 - 1 for q = 2^24 (the shift wraps to 0)
    // e from d r0's high word and its low word (a 32-bit product modulo 2^32)
    const uint64_t product = uint64_t{mul_high(d, r0)} << 32 | (d * r0);
    const auto e = static_cast<int64_t>((uint64_t{1} << 63) - product);
    const uint32_t c = mul_high(r0, static_cast<uint32_t>((e < 0 ? -e : e) >> 9)) >> 22;
    return e < 0 ? r0 - c : r0 + c;
}

// u = s (a1 - a2 s) / 2^32 for s = t^2 <= 2^-10 (1 + 2^-19), from s 2^40 < 2^31, as u 2^43 <
// 2^31.5: 1 - u is atan(t) / t within 2^-35.8 (atan_tables.hpp), and the floors add less than
// 2^-40 relative to it (p = a1 - a2 s to 2^-32, times s; u's three bits shifted in as zeros).
constexpr uint32_t correction(uint32_t s40) {
    const uint32_t p = atan_a1 - (mul_high(s40, atan_a2) >> 8);  // (a1 - a2 s) 2^32
    return mul_high(s40, p) << 3;
}

// z / den 2^(63 - shift) for den in [2^31, 2^32), shift >= 30, to its floor: the product of z
// and the reciprocal shifted, within z / den 2^(63 - shift) 2^-30 + 1 units; exactly for den =
// 2^31 (shift at most 32, where the quotient is z shifted).
constexpr uint32_t scaled_quotient(uint32_t z, uint32_t den, uint32_t shift) {
    if (den == 0x80000000u) return shift <= 32 ? z << (32 - shift) : (shift < 64 ? z >> (shift - 32) : 0);
    const uint64_t p = multiply_words(z, reciprocal(den));
    const auto high = static_cast<uint32_t>(p >> 32), low = static_cast<uint32_t>(p);
    if (shift == 30) return high << 2 | low >> 30;
    if (shift == 31) return high << 1 | low >> 31;
    return shift < 64 ? high >> (shift - 32) : 0;
}

// t = (negative ? -z : z) / den 2^f, |t| <= 2^-5 (1 + 2^-20), for q's index i; den in
// [2^31, 2^32) and z each exact or within one unit below: floors counts the inexact ones.
struct AtanReduced {
    uint32_t i, z, den;
    int32_t f;
    bool negative;
    uint32_t floors;
};

constexpr AtanReduced reduce(Ratio r) {
    // q < 1/32: i = 0 and t = q itself.
    if (is_small(r.d, r.y < r.x)) return {0, r.y, r.x, r.d, false, 0};
    const uint32_t i = index_of(r);

    // N = y 2^(d + 5) - 2i x = 2x (16 q - i), exact in two words, at most x (1 + 2^-20) in
    // magnitude: below 2^32 but where i is a neighbour and x near 2^32, where it is halved.
    const auto up = static_cast<uint32_t>(r.d + 5);  // 0 .. 5
    const uint64_t twice_ix = multiply_small(2 * i, r.x);
    const uint32_t yl = r.y << up, pl = static_cast<uint32_t>(twice_ix);
    uint32_t nl = yl - pl;
    uint32_t nh = ((r.y >> 1) >> (31 - up)) - static_cast<uint32_t>(twice_ix >> 32) - (yl < pl ? 1u : 0u);
    const bool negative = nh >> 31;
    if (negative) {
        nh = ~nh + (nl == 0 ? 1u : 0u);
        nl = 0 - nl;
    }
    const uint32_t halved = nh;  // 0 or 1

    // D = x (1 + q c_i) = x + i y 2^(d - 4) in [x, 2x), so t = N / 32D: D or D / 2, whichever
    // has its leading bit at 31, to its floor (x plus the floor of i y 2^(d - 4), which is x i q
    // / 16 < x, a word).
    const uint64_t iy = multiply_small(i, r.y);
    const auto down = static_cast<uint32_t>(4 - r.d);  // 4 .. 9
    const uint32_t part = static_cast<uint32_t>(iy >> 32) << (32 - down) | static_cast<uint32_t>(iy) >> down;
    const uint32_t dl = r.x + part, wide = dl < part ? 1u : 0u;
    const uint32_t z = halved != 0 ? nl >> 1 | 0x80000000u : nl;
    const uint32_t den = wide != 0 ? dl >> 1 | 0x80000000u : dl;
    return {i, z, den, static_cast<int32_t>(halved) - static_cast<int32_t>(wide) - 5, negative, 1 + halved};
}


// The fast step. operand_error bounds the operands' own error relative to 2^-32 (0 for words,
// 1 for a root rounded to 32 bits): it moves q by as much relative, so atan(q) by at most as
// much relative (q atan'(q) <= atan(q)).
constexpr Approximation fast_approximation(Ratio r, Placement place, uint32_t operand_error) {
    const AtanReduced t = reduce(r);

    // |t| 2^(37 + k), below 2^32: in fixed point (k = 0), but for q itself, without offset,
    // whose result may be tiny: there t scaled to [2^31, 2^32) (k = -6 - d, or -5 - d where y < x).
    const bool relative = place.half_pis == 0 && t.i == 0;
    const int32_t k = relative ? (r.y < r.x ? -5 : -6) - r.d : 0;
    const auto shift = static_cast<uint32_t>(26 - t.f - k);  // >= 30
    const uint32_t ts = t.z != 0 ? scaled_quotient(t.z, t.den, shift) : 0;

    // atan(|t|) 2^(62 + k) = ts 2^25 - ts u 2^25, s 2^40 = ts^2 2^(-2k - 34): within ts's error
    // (the reciprocal's 2^-30 relative but for den = 2^31, each floor's of z and den 2^-31, the
    // quotient's floor where it has one) and the evaluation's 2^-35.6 relative, less than one
    // unit of ts: ts / 2^30 + floors (ts / 2^31 + 1) + 3 units of ts at most, 2^25 units here;
    // the product's floor moves it up by less than one.
    const auto square_shift = static_cast<uint32_t>(2 + 2 * k);
    const uint32_t s40 = square_shift < 32 ? mul_high(ts, ts) >> square_shift : 0;
    const uint64_t tu = multiply_words(ts, correction(s40));
    const uint32_t tl = static_cast<uint32_t>(tu >> 18), th = static_cast<uint32_t>(tu >> 50);
    const bool exact = t.den == 0x80000000u && shift <= 32;
    const uint32_t error = (exact ? 0 : (ts >> 30) + 2) + t.floors * ((ts >> 31) + 1) + 1;

    // In units of 2^-(62 + k) (pi below 2^64), in two words: atan(q) = atan(c_i) +- atan(|t|),
    // within a's error and its floor, the table's (2^-94, its leading 64 bits truncated) and
    // the operands' relative to atan(q). t = 0 where q is c_i.
    const uint32_t al = (ts << 25) - tl, ah = (ts >> 7) - th - ((ts << 25) < tl ? 1u : 0u);
    const uint32_t ch = atan_table[t.i][0], cl = atan_table[t.i][1];
    uint32_t vl = t.negative ? cl - al : cl + al;
    uint32_t vh = t.negative ? ch - ah - (cl < al ? 1u : 0u) : ch + ah + (vl < al ? 1u : 0u);
    uint32_t v_error = (error << 25) + 2 + (operand_error != 0 ? vh : 0);

    // k pi/2 +- atan(q), pi/4 from the table within one unit.
    if (place.half_pis != 0) {
        const uint32_t h = place.half_pis;  // 1 or 2
        const uint32_t oh = atan_table[16][0] << h | atan_table[16][1] >> (32 - h), ol = atan_table[16][1] << h;
        if (place.subtract) {
            vh = oh - vh - (ol < vl ? 1u : 0u);
            vl = ol - vl;
        } else {
            vl += ol;
            vh += oh + (vl < ol ? 1u : 0u);
        }
        v_error += 1u << h;
    }

    // v >= 2^55: beyond atan(1/32) 2^62, or a with ts above 2^31 (1 - 2^-11.5): at most 8
    // leading zeros, all in the upper word. v_error stays below 2^32 (error << 25 below 2^29,
    // vh below 2^31.7).
    const uint32_t zeros = count_leading_zeros(vh);
    const uint64_t m = shift_left_below_32(uint64_t{vh} << 32 | vl, zeros);
    return {1 - static_cast<int32_t>(zeros) - k, m, uint64_t{v_error} << zeros};
}

// ---- The accurate step: 128-bit numbers

// The 128-bit numbers of wide.hpp, and the table's entries as such numbers.
namespace wide {

// A table entry, 2^94 times a value in three words, most significant first, as 2^126 times it.
constexpr Wide of_table(const uint32_t (&w)[3]) { return {{0, w[2], w[1], w[0]}}; }

}  // namespace wide

// A positive value m 2^(e - 127), m's leading bit set.
struct WideMantissa {
    Wide m;
    int32_t e;
};

// h ~ 2^255 / d for d in [2^127, 2^128), below 2^128, by Newton's steps h + h (1 - d h / 2^255):
// from the fast step's reciprocal of d's leading limb (2^-30 relative, d's truncation included),
// one step on d's leading 64 bits in 64-bit words (2^-60, and 2^-63 for d's truncation and the
// floors), then one on all of d (2^-120, and a few units of 2^-128). A step from below stays
// below its 2^255 / d <= 2^128, one from above comes down: no step passes 2^128 - 1. Each step
// adds h e = 2 h (2^127 - d h / 2^128) / 2^128 for d h = 2^255 (1 - e), |e| < 2^-29.
constexpr Wide reciprocal(const Wide &d) {
    const uint64_t d64 = wide::high64(d), one64 = uint64_t{1} << 63;
    uint64_t h64 = uint64_t{reciprocal(d.limb[3])} << 32;
    const uint64_t p64 = multiply_64(d64, h64).high;
    if (p64 < one64) {
        h64 += multiply_64(h64, one64 - p64).high << 1;
    } else {
        h64 -= multiply_64(h64, p64 - one64).high << 1;
    }
    Wide h = wide::of(h64, 0);
    const Wide one = wide::of(one64, 0), p = wide::mul_high(d, h);
    const bool below = wide::less(p, one);
    Wide e = below ? one : p;
    wide::subtract(e, below ? p : one);
    Wide c = wide::mul_high(h, e);
    wide::shift_left(c, 1);
    if (below) {
        wide::add(h, c);
    } else {
        wide::subtract(h, c);
    }
    return h;
}

// num / den (both non-zero) to its 128 leading bits, within 2^-117 relative: num's normalised
// number times den's reciprocal, its leading bit at 127 or 126.
constexpr WideMantissa divide(Wide num, Wide den) {
    const uint32_t zn = wide::leading_zeros(num), zd = wide::leading_zeros(den);
    wide::shift_left(num, zn);
    wide::shift_left(den, zd);
    WideMantissa q{wide::mul_high(num, reciprocal(den)), static_cast<int32_t>(zd) - static_cast<int32_t>(zn)};
    if (q.m.limb[3] >> 31 == 0) {
        wide::shift_left(q.m, 1);
        --q.e;
    }
    return q;
}

// The result's magnitude as m 2^(e - 127), m's leading bit set, within err 2^32 units of m.
struct WideApproximation {
    int32_t e;
    Wide m;
    uint64_t err;
};

// A normal result rounded, when no halfway point lies within the bound; else, undecided, the
// word nearest to m all the same. The 24 kept bits are the upper limb's leading ones.
constexpr Rounding round_wide(uint32_t sign, WideApproximation a) {
    const uint32_t kept = a.m.limb[3] >> 8;
    Wide dropped = a.m;
    dropped.limb[3] &= 0xFFu;
    const Wide half{{0, 0, 0, 0x80u}}, bound = wide::of(a.err >> 32, a.err << 32);
    const bool above = wide::less(half, dropped);
    Wide distance = above ? dropped : half;
    wide::subtract(distance, above ? half : dropped);
    const uint32_t word = pack(sign, static_cast<uint32_t>(a.e + 127), kept + (above ? 1u : 0u));
    return {word, wide::less(bound, distance)};
}

// q = (y / x) 2^d as in Ratio, with 64-bit words in [2^63, 2^64).
struct Ratio64 {
    uint64_t y, x;
    int32_t d;
};

// The accurate step. operand_error bounds the operands' error relative to 2^-95 (0 for words,
// 2^35 for the roots' 64-bit c within 2^-60, asin.hpp).
constexpr WideApproximation accurate_approximation(Ratio64 r, Placement place, uint64_t operand_error) {
    // t = num / den 2^f, exact: q itself below 1/32, else N = y 2^(d + 5) - 2i x as in reduce()
    // over D = x 2^(4 - d) + i y, reduce()'s D times 2^(4 - d), so t = N / D 2^(-1 - d).
    uint32_t i = 0;
    Wide num = wide::of(0, r.y), den = wide::of(0, r.x);
    int32_t f = r.d;
    bool negative = false;
    if (!is_small(r.d, r.y < r.x)) {
        i = index_of({static_cast<uint32_t>(r.y >> 32), static_cast<uint32_t>(r.x >> 32), r.d});
        wide::shift_left(num, static_cast<uint32_t>(r.d + 5));
        Wide twice_ix = wide::of(0, r.x);
        wide::multiply_small(twice_ix, 2 * i);
        negative = wide::less(num, twice_ix);
        if (negative) {
            wide::subtract(twice_ix, num);
            num = twice_ix;
        } else {
            wide::subtract(num, twice_ix);
        }
        wide::shift_left(den, static_cast<uint32_t>(4 - r.d));
        Wide iy = wide::of(0, r.y);
        wide::multiply_small(iy, i);
        wide::add(den, iy);
        f = -1 - r.d;
    }

    // atan(|t|) = a 2^(e - 127) by the series t (1 - s p_1), p_k = 1/(2k + 1) - s p_(k + 1),
    // p_9 = 1/19, s = t^2 <= 2^-10 (1 + 2^-19): within 2^-103.8 relative, the tail beyond s^9 / 19
    // (2^-104.4), the reciprocals' rounding (2^-97, times s) and the floors. p_k enters s p_1
    // times s^(k - 1), so it needs only 2^(10k - 110): p_9 .. p_5 in 64-bit words (2^-64), the
    // rest and the products of t in 128-bit ones (a few units of 2^-128 each). a's leading bit is
    // at 127 or 126 (s p_1 < 2^-11.5); its error is below 2^25 units, so below one unit of 2^32
    // in the rounding test, and in the sum below.
    Wide a{};
    int32_t e = -256;
    if (!wide::is_zero(num)) {
        const WideMantissa t = divide(num, den);
        e = t.e + f;
        Wide s = wide::mul_high(t.m, t.m);                        // in [2^126, 2^128)
        wide::shift_right(s, static_cast<uint32_t>(-2 * e - 10));  // s 2^136
        uint64_t p64 = wide::high64(wide::of_table(atan_series[8]));
        for (int k = 7; k >= 4; --k) p64 = wide::high64(wide::of_table(atan_series[k])) - (multiply_64(wide::high64(s), p64).high >> 8);
        Wide p = wide::of(p64, 0);
        for (int k = 3; k >= -1; --k) {
            Wide sp = wide::mul_high(s, p);
            wide::shift_right(sp, 8);
            if (k < 0) {
                p = sp;  // s p_1
                break;
            }
            p = wide::of_table(atan_series[k]);
            wide::subtract(p, sp);
        }
        a = t.m;
        wide::subtract(a, wide::mul_high(t.m, p));
    }

    if (place.half_pis == 0 && i == 0) {
        const uint32_t low = (a.limb[3] >> 31) ^ 1u;
        wide::shift_left(a, low);
        return {e - static_cast<int32_t>(low), a, 1 + operand_error};
    }

    // In units of 2^-126, the error in units of 2^-94: atan(c_i) within half of one (and pi/4
    // as much), a's shifted error and floor within one, and the operands' relative error of
    // atan(q) < 1, at most operand_error / 2.
    wide::shift_right(a, static_cast<uint32_t>(1 - e));
    Wide v = wide::of_table(atan_table[i]);
    if (negative) {
        wide::subtract(v, a);
    } else {
        wide::add(v, a);
    }
    uint64_t v_error = 2 + operand_error;
    if (place.half_pis != 0) {
        Wide offset = wide::of_table(atan_table[16]);
        wide::shift_left(offset, place.half_pis);
        if (place.subtract) {
            wide::subtract(offset, v);
            v = offset;
        } else {
            wide::add(v, offset);
        }
        v_error += uint64_t{1} << place.half_pis;
    }
    const uint32_t zeros = wide::leading_zeros(v);
    wide::shift_left(v, zeros);
    return {1 - static_cast<int32_t>(zeros), v, v_error << zeros};
}

// The accurate step's word, out of line: every function of the family shares one copy of it,
// taken once in a few hundred calls.
[[gnu::noinline]] constexpr uint32_t accurate_word(Ratio64 r, Placement place, uint64_t operand_error) {
    return round_wide(place.sign, accurate_approximation(r, place, operand_error)).word;
}

// The fast step's word when its bound decides it, else `undecided` (a NaN, never a result here);
// out of line, one copy for the family, its arguments in four registers: the ratio's words and
// the placement packed with the operands' error (0 or 1), the sign at bit 31, half_pis at bits
// 0 and 1, subtract at bit 2, the error at bit 3.
inline constexpr uint32_t undecided = undecided_word;

constexpr uint32_t packed(Placement place, uint32_t operand_error) {
    return place.sign | place.half_pis | (place.subtract ? 4u : 0u) | operand_error << 3;
}

[[gnu::noinline]] constexpr uint32_t fast_word(uint32_t y, uint32_t x, int32_t d, uint32_t packed_placement) {
    const Placement place{packed_placement & sign_bit, packed_placement & 3u, (packed_placement & 4u) != 0};
    const Approximation a = fast_approximation({y, x, d}, place, packed_placement >> 3 & 1u);
    // every result here is normal, at least 2^-27; err below 2^40
    const uint32_t se = place.sign | static_cast<uint32_t>(a.e + 126) << 23;
    return round_in_words(a.m, se, static_cast<uint32_t>(a.err >> 8) + 1);
}

// The fast step, and where it cannot decide the accurate one on the same words.
constexpr uint32_t atan_of_ratio(Ratio r, Placement place) {
    const uint32_t fast = fast_word(r.y, r.x, r.d, packed(place, 0));
    if (fast != undecided) return fast;
    return accurate_word({uint64_t{r.y} << 32, uint64_t{r.x} << 32, r.d}, place, 0);
}

// ---- The functions

inline uint32_t atan(uint32_t w) {
    const uint32_t sign = sign_of(w), a = magnitude(w);
    if (is_nan(w)) return canonical_nan;             // atan(NaN) = NaN
    if (a >= 0x4C800000u) return sign | half_pi;     // |x| >= 2^26, infinities included: +-pi/2 rounded
    if (a < 0x39000000u) return w;                   // |x| < 2^-13, zeros included: x
    if (a == 0x3F800000u) return sign | quarter_pi;  // atan(+-1) = +-pi/4 rounded

    // |x| = m 2^(E - 150): below 1, q = |x| = (m 2^8 / 2^31) 2^(E - 127); above, q = 1 / |x| =
    // (2^31 / m 2^8) 2^(127 - E) and atan |x| = pi/2 - atan(q).
    const auto field = static_cast<int32_t>(exponent_field(w));
    const uint32_t m = significand(w) << 8;
    const bool above = a > 0x3F800000u;
    const Ratio r = above ? Ratio{0x80000000u, m, 127 - field} : Ratio{m, 0x80000000u, field - 127};
    return atan_of_ratio(r, {sign, above ? 1u : 0u, above});
}

inline uint32_t atan2(uint32_t y, uint32_t x) {
    const uint32_t sign = sign_of(y);
    const bool west = sign_of(x) != 0;  // x < 0, -0 and -inf included

    // Two finite non-zero operands skip the ladder.
    if (!is_finite_non_zero(y) || !is_finite_non_zero(x)) {
        if (is_nan(y) || is_nan(x)) return canonical_nan;  // atan2(NaN, x) = atan2(y, NaN) = NaN
        if (is_infinity(y)) {
            if (is_infinity(x)) return sign | (west ? three_quarter_pi : quarter_pi);  // atan2(+-inf, -+inf) = +-3pi/4, +-pi/4
            return sign | half_pi;                                                    // atan2(+-inf, finite x) = +-pi/2
        }
        if (is_infinity(x) || is_zero(y)) return sign | (west ? pi : 0);  // atan2(+-y, -inf) = +-pi, (+-y, +inf) = +-0; atan2(+-0, x) = +-pi for x < 0 or -0, +-0 for x > 0 or +0
        return sign | half_pi;                                             // atan2(y != 0, +-0) = +-pi/2
    }
    const uint32_t ay = magnitude(y), ax = magnitude(x);
    if (ay == ax) return sign | (west ? three_quarter_pi : quarter_pi);  // |y| = |x|: +-pi/4, +-3pi/4

    // q = the smaller magnitude over the larger, below 1, and its quadrant: atan(q) east of the
    // diagonals, pi/2 -+ atan(q) beyond them, pi - atan(q) west.
    const bool steep = ay > ax;
    const Placement place{sign, steep ? 1u : (west ? 2u : 0u), steep != west};
    const contract::Operand num = contract::normalised(steep ? ax : ay), den = contract::normalised(steep ? ay : ax);
    const Ratio r = ratio_of({num.m << 8, num.e}, {den.m << 8, den.e});

    // q below 2^-25 and no offset: q's correctly rounded quotient less a hair (atan q = q -
    // q^3/3 + ..., q^2/3 below 2^-51.6 relative), which moves the exact quotient's 26 bits with
    // the sticky bit (ieee32_div_u's) only where it is exact, to just below it: an exact
    // halfway point (a subnormal result) rounds down, an exact word stays (2^25 - 1, for an
    // exact power of two, rounds up to it). Every result from 2^-151 down is zero (round_exact).
    if (r.d <= -26 && place.half_pis == 0) {
        const uint32_t below = num.m < den.m ? 1u : 0u;
        const uint32_t q = ieee32::op::divide_significands(num.m << below, den.m);
        return round_exact(sign, r.d - static_cast<int32_t>(below), ((q - 1) | 1) << 6);
    }
    return atan_of_ratio(r, place);
}

}  // namespace
}  // namespace ieee32::math

#endif
