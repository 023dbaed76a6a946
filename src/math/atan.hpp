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
// Two steps: the fast one in 32-bit words and products (one reciprocal, five products), its
// error bound written beside each step, and finish.hpp's rounding test; where that cannot
// decide, the accurate one, the same reduction in 128-bit words with the series to s^9 / 19,
// accurate to about 2^-90 relative. atan2 has 2^64 pairs: no sweep can show that the accurate
// step always decides, but its bound leaves a halfway point within reach of about one pair in
// 2^65, and the argument is the usual one for bivariate correctly rounded functions (random
// pairs, constructed hard cases; docs/math.md). atan(q) is transcendental for rational q != 0,
// so no result is ever a halfway point.
#ifndef IEEE32_SRC_MATH_ATAN_HPP
#define IEEE32_SRC_MATH_ATAN_HPP

#include <stdint.h>

#include "../arith/significands.hpp"
#include "../core/ieee.hpp"
#include "../core/primitives.hpp"
#include "../core/word.hpp"
#include "atan_tables.hpp"
#include "finish.hpp"
#include "fixed.hpp"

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

// A positive value m 2^(e - 31) (or 2^(e - 63) for a 64-bit m) with m's leading bit set.
struct Mantissa {
    uint32_t m;
    int32_t e;
};

// num / den for num < den.
constexpr Ratio ratio_of(Mantissa num, Mantissa den) { return {num.m, den.m, num.e - den.e}; }

// q < 1/32, where the reduction takes t = q itself.
constexpr bool is_small(int32_t d, bool y_below_x) { return d <= -6 || (d == -5 && y_below_x); }

// i = round(16 q) for q >= 1/32: the largest j with 16 q >= j - 1/2, that is
// y 2^(d + 5) >= (2j - 1) x, from 1 up by a binary search on the words' leading 27 bits
// (y 2^(d + 5) / 32 and x / 32, below 2^32 with the factor). Exact for operands of 24
// significant bits; for others i may be the neighbour where 16 q lies within 2^-21 of a halfway
// point, and then |t| is at most 2^-5 (1 + 2^-20).
constexpr uint32_t index_of(Ratio r) {
    const uint32_t a = (r.y >> 5) << (r.d + 5), b = r.x >> 5;
    uint32_t i = 1;
    for (uint32_t step = 8; step != 0; step >>= 1) {
        if (a >= (2 * (i + step) - 1) * b) i += step;
    }
    return i;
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
    const auto e = static_cast<int64_t>((uint64_t{1} << 63) - multiply_words(d, r0));
    const uint32_t c = mul_high(r0, static_cast<uint32_t>((e < 0 ? -e : e) >> 9)) >> 22;
    return e < 0 ? r0 - c : r0 + c;
}

// t = z / den 2^f for z > 0, den in [2^31, 2^32), as a Mantissa: the product of z's normalised
// word and the reciprocal has its leading bit at 63 or 62, and its 32 leading bits are t's.
// Within 3 units of m: the reciprocal's two, relative to its 2^31, and the product's floor;
// exact where den is 2^31.
constexpr Mantissa divide(uint32_t z, uint32_t den, int32_t f) {
    const Normalised n = normalise(z);
    const int32_t e = f - static_cast<int32_t>(n.shift);
    if (den == 0x80000000u) return {n.m, e};
    const uint64_t p = multiply_words(n.m, reciprocal(den));
    const auto high = static_cast<uint32_t>(p >> 32);
    if (high >> 31) return {high, e};
    return {high << 1 | static_cast<uint32_t>(p >> 31 & 1), e - 1};
}

// atan(t) = t (1 - u) for |t| = m 2^(e - 31) < 2^-5 (e <= -5), u = s (a1 - a2 s) / 2^32 with
// s = t^2, as m (1 - u) 2^32: a 64-bit word with its leading bit at 63 or 62 (u < 2^-11.5),
// worth atan(|t|) 2^(63 - e). Against atan of this m's t, within 2^-35.6 relative: the
// polynomial's 2^-35.8 (atan_tables.hpp) and the floors, each below 2^-40 relative to t:
// s = m^2 2^(2e + 10) / 2^32 to one unit of 2^-40 (and the square's floor, 2^-30 relative, so
// s a1 to 2^-41.6 more); p = a1 - a2 s at 2^-32; u = s p at 2^-40 (three bits below the product
// shifted in as zeros); the last product's floor at one unit of 2^-63.
constexpr uint64_t atan_of_small(Mantissa t) {
    const uint32_t square = mul_high(t.m, t.m);               // m^2 / 2^32, in [2^30, 2^32)
    const auto shift = static_cast<uint32_t>(-2 * t.e - 10);  // s 2^40 = square 2^(2e + 10)
    const uint32_t s = shift < 32 ? square >> shift : 0;      // s 2^40 <= 2^30 (1 + 2^-19)
    const uint32_t p = atan_a1 - (mul_high(s, atan_a2) >> 8);  // (a1 - a2 s) 2^32
    const uint32_t u = mul_high(s, p) << 3;                   // u 2^43 < 2^31.5
    return (uint64_t{t.m} << 32) - (multiply_words(t.m, u) >> 11);
}

// t = (negative ? -z : z) / den 2^f, |t| <= 2^-5 (1 + 2^-20), for q's index i; den in
// [2^31, 2^32) and z each exact or within one unit below: floors counts the inexact ones.
struct Reduced {
    uint32_t i, z, den;
    int32_t f;
    bool negative;
    uint32_t floors;
};

constexpr Reduced reduce(Ratio r) {
    // q < 1/32: i = 0 and t = q itself.
    if (is_small(r.d, r.y < r.x)) return {0, r.y, r.x, r.d, false, 0};
    const uint32_t i = index_of(r);

    // N = y 2^(d + 5) - 2i x = 2x (16 q - i), exact in 64 bits, at most x (1 + 2^-20) in
    // magnitude: below 2^32 but where i is a neighbour and x near 2^32, where it is halved.
    const auto up = static_cast<uint32_t>(r.d + 5);  // 0 .. 5
    const uint64_t scaled = uint64_t{(r.y >> 1) >> (31 - up)} << 32 | (r.y << up);
    const auto n = static_cast<int64_t>(scaled - multiply_words(2 * i, r.x));
    const uint64_t magnitude = static_cast<uint64_t>(n < 0 ? -n : n);
    const uint32_t halved = static_cast<uint32_t>(magnitude >> 32);  // 0 or 1

    // D = x (1 + q c_i) = x + i y 2^(d - 4) in [x, 2x), so t = N / 32D: from the exact
    // x 2^(4 - d) + i y (below 2^42), D or D / 2, whichever has its leading bit at 31, to its floor.
    const uint64_t exact = (uint64_t{r.x} << (4 - r.d)) + multiply_words(i, r.y);
    const uint64_t d = exact >> (4 - r.d);  // in [2^31, 2^33)
    const uint32_t wide = static_cast<uint32_t>(d >> 32) != 0 ? 1u : 0u;
    return {i, static_cast<uint32_t>(magnitude >> halved), static_cast<uint32_t>(d >> wide),
            static_cast<int32_t>(halved) - static_cast<int32_t>(wide) - 5, n < 0, 1 + halved};
}

// The result's magnitude as m 2^(e - 63), m's leading bit set, within error units of m.
struct Approximation {
    int32_t e;
    uint64_t m, error;
};

// The fast step. operand_error bounds the operands' own error relative to 2^-32 (0 for words,
// 1 for a root rounded to 32 bits): it moves q by as much relative, so atan(q) by at most as
// much relative (q atan'(q) <= atan(q)).
constexpr Approximation fast_approximation(Ratio r, Placement place, uint32_t operand_error) {
    const Reduced t = reduce(r);

    // atan(|t|) = a 2^(e - 63), a's leading bit at 63 or 62, within `error` units of a: t's
    // error (the reciprocal's and the product's 3 units of 2^-31, none where den is a power of
    // two, and one for each floor of z and den), 2^33 units of a each, and the evaluation's
    // 2^-35.6, 2^28.4 units. t = 0 where q is c_i.
    uint64_t a = 0, error = 0;
    int32_t e = -64;
    if (t.z != 0) {
        const Mantissa m = divide(t.z, t.den, t.f);
        a = atan_of_small(m);
        e = m.e;
        const uint32_t units = (t.den == 0x80000000u ? 0u : 3u) + t.floors;
        error = (uint64_t{units} << 33) + (uint64_t{1} << 29);
    }

    // atan(q) itself, below 1/32, relative.
    if (place.half_pis == 0 && t.i == 0) {
        const uint32_t low = static_cast<uint32_t>(a >> 63) ^ 1u;
        return {e - static_cast<int32_t>(low), a << low, error + (uint64_t{operand_error} << 32)};
    }

    // Else in units of 2^-62 (pi below 2^64): atan(q) = atan(c_i) +- atan(|t|), within a's
    // error shifted, the shift's floor and the table's (2^-94, its leading 64 bits truncated),
    // and the operands' error relative to atan(q).
    const auto right = static_cast<uint32_t>(1 - e);  // >= 6
    const uint64_t a62 = right < 64 ? a >> right : 0;
    const uint64_t c = uint64_t{atan_table[t.i][0]} << 32 | atan_table[t.i][1];
    uint64_t v = t.negative ? c - a62 : c + a62;
    uint64_t v_error = (right < 64 ? error >> right : 0) + 2 + (v >> 32) * operand_error;

    // k pi/2 +- atan(q), pi/4 from the table within one unit.
    if (place.half_pis != 0) {
        const uint64_t offset = (uint64_t{atan_table[16][0]} << 32 | atan_table[16][1]) << place.half_pis;
        v = place.subtract ? offset - v : offset + v;
        v_error += uint64_t{1} << place.half_pis;
    }

    // v >= atan(1/32) 2^62 > 2^56: at most 8 leading zeros.
    const uint32_t zeros = count_leading_zeros(v);
    return {1 - static_cast<int32_t>(zeros), v << zeros, v_error << zeros};
}

// ---- The accurate step: 128-bit words

// 128-bit words, high 2^64 + low, and the few operations the accurate step takes; in a namespace
// of their own, as their names are the common ones.
using Wide = ieee32::word::WideProduct;

namespace wide {

constexpr Wide add(Wide a, Wide b) {
    const uint64_t low = a.low + b.low;
    return {a.high + b.high + (low < a.low ? 1u : 0u), low};
}

constexpr Wide subtract(Wide a, Wide b) { return {a.high - b.high - (a.low < b.low ? 1u : 0u), a.low - b.low}; }

constexpr bool less(Wide a, Wide b) { return a.high < b.high || (a.high == b.high && a.low < b.low); }

constexpr bool is_zero(Wide a) { return (a.high | a.low) == 0; }

constexpr Wide shift_left(Wide a, uint32_t n) {  // n < 128
    if (n == 0) return a;
    if (n >= 64) return {a.low << (n - 64), 0};
    return {a.high << n | a.low >> (64 - n), a.low << n};
}

constexpr Wide shift_right(Wide a, uint32_t n) {  // any n
    if (n == 0) return a;
    if (n >= 128) return {0, 0};
    if (n >= 64) return {0, a.high >> (n - 64)};
    return {a.high >> n, a.low >> n | a.high << (64 - n)};
}

constexpr uint32_t leading_zeros(Wide a) {  // a != 0
    return a.high != 0 ? ieee32::word::count_leading_zeros(a.high) : 64 + ieee32::word::count_leading_zeros(a.low);
}

// floor(a b / 2^128), or up to 3 below: the three upper products, the lowest one and the lower
// halves of the middle ones left out.
constexpr Wide mul_high(Wide a, Wide b) {
    const Wide high = multiply_64(a.high, b.high);
    return add(add(high, {0, multiply_64(a.high, b.low).high}), {0, multiply_64(a.low, b.high).high});
}

}  // namespace wide

// A positive value m 2^(e - 127), m's leading bit set.
struct WideMantissa {
    Wide m;
    int32_t e;
};

// num / den (both non-zero) to its 128 leading bits, within one unit below: long division one
// bit a step on both normalised to [2^126, 2^127) (the remainder stays below 2 den < 2^128).
constexpr WideMantissa divide(Wide num, Wide den) {
    const uint32_t zn = wide::leading_zeros(num), zd = wide::leading_zeros(den);
    Wide n = wide::shift_right(wide::shift_left(num, zn), 1), d = wide::shift_right(wide::shift_left(den, zd), 1);
    int32_t e = static_cast<int32_t>(zd) - static_cast<int32_t>(zn);
    if (wide::less(n, d)) {
        n = wide::shift_left(n, 1);
        --e;
    }
    Wide q{0, 0};
    for (int step = 0; step < 128; ++step) {
        q = wide::shift_left(q, 1);
        if (!wide::less(n, d)) {
            n = wide::subtract(n, d);
            q.low |= 1;
        }
        n = wide::shift_left(n, 1);
    }
    return {q, e};
}

constexpr Wide wide_of(const uint32_t (&w)[3]) { return {uint64_t{w[0]} << 32 | w[1], uint64_t{w[2]} << 32}; }

// The result's magnitude as m 2^(e - 127), m's leading bit set, within error 2^32 units of m.
struct WideApproximation {
    int32_t e;
    Wide m;
    uint64_t error;
};

// A normal result rounded, when no halfway point lies within the bound; else, undecided, the
// word nearest to m all the same.
constexpr Rounding round_wide(uint32_t sign, WideApproximation a) {
    const auto kept = static_cast<uint32_t>(a.m.high >> 40);
    const Wide dropped{a.m.high & ((uint64_t{1} << 40) - 1), a.m.low}, half{uint64_t{1} << 39, 0};
    const Wide distance = wide::less(dropped, half) ? wide::subtract(half, dropped) : wide::subtract(dropped, half);
    const uint32_t word = pack(sign, static_cast<uint32_t>(a.e + 127), kept + (wide::less(half, dropped) ? 1u : 0u));
    return {word, wide::less({a.error >> 32, a.error << 32}, distance)};
}

// q = (y / x) 2^d as in Ratio, with 64-bit words in [2^63, 2^64).
struct Ratio64 {
    uint64_t y, x;
    int32_t d;
};

// The accurate step. operand_error bounds the operands' error relative to 2^-95 (0 for words,
// 2^32 for a root within 2^-63).
constexpr WideApproximation accurate_approximation(Ratio64 r, Placement place, uint64_t operand_error) {
    // t = num / den 2^f, exact: q itself below 1/32, else N / D as in reduce(), 2^(4 - d) times
    // both, N = y 2^(d + 5) - 2i x and D = x 2^(4 - d) + i y.
    uint32_t i = 0;
    Wide num{0, r.y}, den{0, r.x};
    int32_t f = r.d;
    bool negative = false;
    if (!is_small(r.d, r.y < r.x)) {
        i = index_of({static_cast<uint32_t>(r.y >> 32), static_cast<uint32_t>(r.x >> 32), r.d});
        const Wide n = wide::subtract(wide::shift_left({0, r.y}, static_cast<uint32_t>(r.d + 5)), multiply_64(2 * i, r.x));
        negative = (n.high >> 63) != 0;
        num = negative ? wide::subtract({0, 0}, n) : n;
        den = wide::add(wide::shift_left({0, r.x}, static_cast<uint32_t>(4 - r.d)), multiply_64(i, r.y));
        f = -1 - r.d;
    }

    // atan(|t|) = a 2^(e - 127) by the series t (1 - s (1/3 - s (1/5 - ... s / 19))), s = t^2,
    // within 2^-103.8 relative: the tail beyond s^9 / 19 (2^-104.4), the reciprocals' rounding
    // (2^-97, times s <= 2^-10) and the products' floors, a few units of 2^-128 each. a's leading
    // bit is at 127 or 126 (s p(s) < 2^-11.5); its error is below 2^25 units, so below one unit
    // of 2^32 in the rounding test, and in the sum below.
    Wide a{0, 0};
    int32_t e = -256;
    if (!wide::is_zero(num)) {
        const WideMantissa t = divide(num, den);
        e = t.e + f;
        const Wide square = wide::mul_high(t.m, t.m);                                   // in [2^126, 2^128)
        const Wide s = wide::shift_right(square, static_cast<uint32_t>(-2 * e - 10));  // s 2^136
        Wide p = wide_of(atan_series[8]);
        for (int k = 7; k >= 0; --k) p = wide::subtract(wide_of(atan_series[k]), wide::shift_right(wide::mul_high(s, p), 8));
        a = wide::subtract(t.m, wide::mul_high(t.m, wide::shift_right(wide::mul_high(s, p), 8)));
    }

    if (place.half_pis == 0 && i == 0) {
        const uint32_t low = static_cast<uint32_t>(a.high >> 63) ^ 1u;
        return {e - static_cast<int32_t>(low), wide::shift_left(a, low), 1 + operand_error};
    }

    // In units of 2^-126, the error in units of 2^-94: atan(c_i) within half of one (and pi/4
    // as much), a's shifted error and floor within one, and the operands' relative error of
    // atan(q) < 1, at most operand_error / 2.
    const auto right = static_cast<uint32_t>(1 - e);
    const Wide a126 = wide::shift_right(a, right);
    const Wide c = wide_of(atan_table[i]);
    Wide v = negative ? wide::subtract(c, a126) : wide::add(c, a126);
    uint64_t v_error = 2 + operand_error;
    if (place.half_pis != 0) {
        const Wide offset = wide::shift_left(wide_of(atan_table[16]), place.half_pis);
        v = place.subtract ? wide::subtract(offset, v) : wide::add(offset, v);
        v_error += uint64_t{1} << place.half_pis;
    }
    const uint32_t zeros = wide::leading_zeros(v);
    return {1 - static_cast<int32_t>(zeros), wide::shift_left(v, zeros), v_error << zeros};
}

// The fast step, and where it cannot decide the accurate one on the same words.
constexpr uint32_t atan_of_ratio(Ratio r, Placement place) {
    const Approximation fast = fast_approximation(r, place, 0);
    const Rounding rounded = round_approximation(place.sign, fast.e, fast.m, fast.error);
    if (rounded.decided) return rounded.word;
    return round_wide(place.sign, accurate_approximation({uint64_t{r.y} << 32, uint64_t{r.x} << 32, r.d}, place, 0)).word;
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
    if (a < 0x3F800000u) return atan_of_ratio({m, 0x80000000u, field - 127}, {sign, 0, false});
    return atan_of_ratio({0x80000000u, m, 127 - field}, {sign, 1, true});
}

inline uint32_t atan2(uint32_t y, uint32_t x) {
    const uint32_t sign = sign_of(y);
    const bool west = sign_of(x) != 0;  // x < 0, -0 and -inf included
    if (is_nan(y) || is_nan(x)) return canonical_nan;  // atan2(NaN, x) = atan2(y, NaN) = NaN
    if (is_infinity(y)) {
        if (is_infinity(x)) return sign | (west ? three_quarter_pi : quarter_pi);  // atan2(+-inf, -+inf) = +-3pi/4, +-pi/4
        return sign | half_pi;                                                    // atan2(+-inf, finite x) = +-pi/2
    }
    if (is_infinity(x) || is_zero(y)) return sign | (west ? pi : 0);  // atan2(+-y, -inf) = +-pi, (+-y, +inf) = +-0; atan2(+-0, x) = +-pi for x < 0 or -0, +-0 for x > 0 or +0
    if (is_zero(x)) return sign | half_pi;                             // atan2(y != 0, +-0) = +-pi/2
    const uint32_t ay = magnitude(y), ax = magnitude(x);
    if (ay == ax) return sign | (west ? three_quarter_pi : quarter_pi);  // |y| = |x|: +-pi/4, +-3pi/4

    // q = the smaller magnitude over the larger, below 1, and its quadrant: atan(q) east of the
    // diagonals, pi/2 -+ atan(q) beyond them, pi - atan(q) west.
    const bool steep = ay > ax;
    const Placement place{sign, steep ? 1u : (west ? 2u : 0u), steep != west};
    const ieee::Operand num = ieee::normalised(steep ? ax : ay), den = ieee::normalised(steep ? ay : ax);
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
