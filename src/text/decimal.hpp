// SPDX-License-Identifier: MIT
// Private decimal helpers of the text functions: the digit limits, powers of ten, and the exact
// decimal digits of integer-valued words (the fixed-point pair's and the precision formatters').
// 32-bit arithmetic except where a 64-bit integer is the value itself, and no division by a
// variable: a Cortex-M0 has no divide instruction and would call a helper for each. The limbs and
// their shift are in digits.hpp.
#ifndef IEEE32_SRC_DECIMAL_HPP
#define IEEE32_SRC_DECIMAL_HPP

#include "ieee32/ieee32.h"

#include <stddef.h>
#include <stdint.h>

#include "../arith/significands.hpp"
#include "../convert/ll_to.hpp"
#include "../core/primitives.hpp"
#include "../core/round.hpp"
#include "../core/word.hpp"
#include "digits.hpp"
#include "ten_powers.hpp"

namespace ieee32::decimal {
namespace {

using namespace ieee32::word;

// The text functions work with at most 18 fraction digits: 10^18 is the largest power of ten
// that a signed 64-bit integer holds. For the same reason any 18 integer digits fit one
// without a check.
inline constexpr uint32_t max_fraction_digits = 18;
inline constexpr uint32_t unchecked_integer_digits = 18;

// 10^k for k <= 18: up to 10^9 in 32 bits, above that 10^9 times the rest in one product of
// two words (a 64-bit times ten per step would be a helper call on a Cortex-M0; GCC turns two
// shifts and an addition back into one).
constexpr uint32_t small_power_of_ten(uint32_t k) {
    uint32_t p = 1;
    for (uint32_t i = 0; i < k; ++i) p *= 10;
    return p;
}

constexpr uint64_t power_of_ten(uint32_t k) {
    return k <= limb_digits ? small_power_of_ten(k) : multiply_words(limb_base, small_power_of_ten(k - limb_digits));
}

static_assert(power_of_ten(0) == 1 && power_of_ten(9) == limb_base && power_of_ten(10) == 10000000000u &&
              power_of_ten(max_fraction_digits) == 1000000000000000000u);
static_assert(power_of_ten(unchecked_integer_digits) - 1 <= uint64_t{INT64_MAX} &&
              power_of_ten(max_fraction_digits) > uint64_t{INT64_MAX} / 10);

// The word of 10^k, k <= 18, for callers that have both at hand. The leading bit of 10^k is
// bit floor(k * log2(10)), and k * 1701 / 512 (1701 / 512 = 3.32227 against log2(10) =
// 3.32193) has the same integer part for every such k; that saves the leading-zero count, a
// slow instruction on some processors and a helper call on others.
constexpr uint32_t power_of_ten_word(uint64_t power, uint32_t k) {
    return round_integer(0, power, k * 1701 >> 9);
}

static_assert([] {
    for (uint32_t k = 0; k <= max_fraction_digits; ++k) {
        const uint64_t power = power_of_ten(k);
        if (power_of_ten_word(power, k) != op::ll_to(static_cast<int64_t>(power))) return false;
    }
    return true;
}());

// The words of 10^k for k <= 18 (ten_powers.hpp's table, shared by the sources): the
// fixed-point formatter's scales and the parser's D, as ll_to_ieee32 rounds them.
struct PowerWords {
    const uint32_t *word;
};

inline constexpr PowerWords ten_powers = {ieee32::detail::ten_power_words};

static_assert([] {
    for (uint32_t k = 0; k <= max_fraction_digits; ++k) {
        if (ten_powers.word[k] != power_of_ten_word(power_of_ten(k), k)) return false;
    }
    return true;
}());

// 10^k for k <= 9 as an integer, from its exact word in the table.
constexpr uint32_t power_integer(uint32_t k) {
    const uint32_t w = ten_powers.word[k], e = exponent_field(w);
    return e < integer_field ? significand(w) >> (integer_field - e) : significand(w) << (e - integer_field);
}

static_assert(power_integer(0) == 1 && power_integer(7) == 10000000 && power_integer(9) == 1000000000);

// 5^k for k <= 10, the odd part of 10^k's exact word: its significand shifted down by the
// bits below 5^k's leading one, 23 - floor(log2 5^k), the field being 127 + k + floor(log2 5^k).
constexpr uint32_t power_of_five(uint32_t k) {
    const uint32_t w = ten_powers.word[k];
    return significand(w) >> (integer_field + k - exponent_field(w));
}

static_assert(power_of_five(0) == 1 && power_of_five(7) == 78125 && power_of_five(10) == 9765625);

// The digits that a text shows of v = q * 10^4 + rest below 10^12: v's own (one for 0), or
// `least` where that is more.
constexpr uint32_t shown_digits(uint32_t q, uint32_t rest, uint32_t least) {
    uint32_t w = least;
    while (w < 4 && (q != 0 || rest >= power_integer(w))) ++w;
    if (w < 4) return w;
    for (uint32_t p = power_integer(w < 12 ? w - 4 : 0); w < 12 && q >= p; p *= 10) ++w;
    return w;
}

static_assert(shown_digits(0, 0, 1) == 1 && shown_digits(0, 9999, 1) == 4 && shown_digits(1, 0, 1) == 5 &&
              shown_digits(99999999, 9999, 8) == 12 && shown_digits(0, 5, 6) == 6 && shown_digits(31, 4159, 8) == 8);
static_assert(ten_powers.word[5] == 0x47C35000u && ten_powers.word[18] == 0x5D5E0B6Bu);

// The fixed-point formatter's scaled value: v = trunc(T) for T = x * 10^n + 0.5, each step
// rounded to nearest even as ieee32_mul_u and ieee32_add_u round it, for a finite
// non-negative x and n <= 18, as v = r * 2^g with r < 2^24 and g <= 39, or T >= 2^63 (big;
// the infinity among them). The exhaustive form test holds both forms against the two
// functions for every word and every n.
struct ScaledInteger {
    uint32_t r, g;
    bool big;
};

// T = round(P + 1/2) and v = floor(T) for a rounded product P = r * 2^g, 2^23 <= r < 2^24:
//   g >= 1: 1/2 is below half a unit of P, so T = P;
//   g = 0: P + 1/2 is a tie between P and P + 1, which goes to the even one;
//   -24 <= g <= -1: P + 1/2 = N * 2^g with N = r + 2^(-1-g) < 2^25 exact; where N takes 25
//     bits its last one is rounded off (ties to even);
//   g = -25: P + 1/2 lies in [3/4, 1), and rounds to 1 only from r = 2^24 - 1, a tie between
//     1 - 2^-24 and the even 1;
//   g <= -26: T < 1.
// T < 2^63 exactly where g <= 39.
constexpr ScaledInteger plus_half_truncated(uint32_t r, int32_t g) {
    if (g >= 40) return {0, 0, true};
    if (g >= 1) return {r, static_cast<uint32_t>(g), false};
    if (g == 0) return {r + (r & 1), 0, false};
    if (g >= -24) {
        const auto shift = static_cast<uint32_t>(-g);
        uint32_t t = r + (uint32_t{1} << (shift - 1));
        if (t >> 24 != 0) t = round_to_nearest(t, 1) << 1;
        return {t >> shift, 0, false};
    }
    return {g == -25 && r == 0xFFFFFFu ? 1u : 0u, 0, false};
}

// From the library's multiplication, its word P = r * 2^(e - 150) (0 for a product below
// 2^-126, which gives v = 0 as any P below 1/4 does; the infinity beyond 2^63): where the
// multiply is narrow its kernel takes no longer than the product would in C++, and it is in the
// image anyway.
inline ScaledInteger scaled_integer_by_library(uint32_t x, uint32_t n) {
    const uint32_t p = ieee32_mul_u(x, ten_powers.word[n]);
    if (p == 0) return {0, 0, false};
    return plus_half_truncated(significand(p), static_cast<int32_t>(exponent_field(p)) - 150);
}

// In one product: x * 10^n rounded once to P = r * 2^g, a rounding carry to 2^24 taken into g
// (a product below 2^-126, the zero for the multiplication, gives v = 0 either way).
constexpr ScaledInteger scaled_integer_fused(uint32_t x, uint32_t n) {
    if (x == 0) return {0, 0, false};
    const uint32_t s = ten_powers.word[n];
    const op::RoundedProduct p = op::round_product(significand(x), significand(s));
    int32_t g = static_cast<int32_t>(exponent_field(x) + exponent_field(s) + p.top) - 277;
    uint32_t r = p.r;
    if (r >> 24 != 0) {  // rounded up to 2^24
        r >>= 1;
        ++g;
    }
    return plus_half_truncated(r, g);
}

inline ScaledInteger scaled_integer(uint32_t x, uint32_t n) {
    if constexpr (target::has_wide_multiply) {
        return scaled_integer_fused(x, n);
    } else {
        return scaled_integer_by_library(x, n);
    }
}

// v < 10^9 as limbs.
constexpr Limbs limbs_of(uint32_t v) { return {{v, 0, 0, 0, 0}, 1}; }

// m * 2^k as limbs, for m < 10^9 and m * 2^k < 2^128.
constexpr Limbs shifted_limbs(uint32_t m, uint32_t k) {
    Limbs d = limbs_of(m);
    shift_left(d, k);
    return d;
}

// The exact integer part of a finite non-negative word, m * 2^(e - 150) truncated: below 2^128.
// The significand is below 2^24 < 10^9, one limb, shifted up in limbs.
constexpr Limbs integer_limbs(uint32_t w) {
    const uint32_t e = exponent_field(w), m = significand(w);
    if (e < exponent_bias) return limbs_of(0);  // below 1, zeros included
    if (e < integer_field) return limbs_of(m >> (integer_field - e));
    return shifted_limbs(m, e - integer_field);
}

// x / 10 and x % 10 for any 32-bit x without a division: q below x * 0.1 by less than 1 after
// the shifts (each truncation loses less than one unit), so the remainder x - 10q lies in
// [0, 19] and one correction is exact.
struct Digit {
    uint32_t quotient, digit;
};

constexpr Digit divide_by_ten(uint32_t x) {
    uint32_t q = (x >> 1) + (x >> 2);
    q += q >> 4;
    q += q >> 8;
    q += q >> 16;
    q >>= 3;
    uint32_t r = x - q * 10;
    if (r > 9) {
        ++q;
        r -= 10;
    }
    return {q, r};
}

static_assert(divide_by_ten(0xFFFFFFFFu).quotient == 429496729u && divide_by_ten(0xFFFFFFFFu).digit == 5);
static_assert(divide_by_ten(999999999u).quotient == 99999999u && divide_by_ten(10u).digit == 0);

// The digits of d, nine a limb with the leading zeros of each, written backwards from end and
// then zero-padded to at least `least` digits; returns where they start.
constexpr char *write_limbs_backwards(char *end, const Limbs &d, size_t least) {
    char *start = end;
    for (uint32_t i = 0; i < d.count; ++i) {
        start -= limb_digits;
        nine_digits(start, d.limb[i]);
    }
    while (end - start < static_cast<ptrdiff_t>(least)) *--start = '0';
    return start;
}

// The first of the digits [start, keep) that is not a leading zero, or keep.
constexpr const char *skip_zeros(const char *start, const char *keep) {
    while (start != keep && *start == '0') ++start;
    return start;
}

inline constexpr size_t max_limb_text = 5 * limb_digits;

}  // namespace
}  // namespace ieee32::decimal

#endif
