// SPDX-License-Identifier: MIT
// Private decimal helpers of the text functions: the digit limits, powers of ten, and the exact
// decimal digits of integer-valued words (the fixed-point pair's and the precision formatters').
// 32-bit arithmetic except where a 64-bit integer is the value itself, and no division by a
// variable: a Cortex-M0 has no divide instruction and would call a helper for each. The limbs and
// their shift are in digits.hpp.
#ifndef IEEE32_SRC_DECIMAL_HPP
#define IEEE32_SRC_DECIMAL_HPP

#include <stddef.h>
#include <stdint.h>

#include "../convert/ll_to.hpp"
#include "../core/primitives.hpp"
#include "../core/round.hpp"
#include "../core/word.hpp"
#include "digits.hpp"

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

// v < 10^9 as limbs.
constexpr Limbs limbs_of(uint32_t v) { return {{v, 0, 0, 0, 0}, 1}; }

// The exact integer part of a finite non-negative word, m * 2^(e - 150) truncated: below 2^128.
// The significand is below 2^24 < 10^9, one limb, shifted up in limbs.
constexpr Limbs integer_limbs(uint32_t w) {
    const uint32_t e = exponent_field(w), m = significand(w);
    if (e < exponent_bias) return limbs_of(0);  // below 1, zeros included
    if (e < integer_field) return limbs_of(m >> (integer_field - e));
    Limbs d = limbs_of(m);
    shift_left(d, e - integer_field);
    return d;
}

// 10^n for n <= 18 in limbs: limb n / 9 holds 10^(n % 9), found by comparisons.
struct LimbPower {
    uint32_t index, value;
};

constexpr LimbPower limb_power_of_ten(uint32_t n) {
    const uint32_t index = (n >= limb_digits ? 1u : 0u) + (n >= 2 * limb_digits ? 1u : 0u);
    return {index, static_cast<uint32_t>(power_of_ten(n - index * limb_digits))};
}

static_assert(limb_power_of_ten(18).index == 2 && limb_power_of_ten(18).value == 1);
static_assert(limb_power_of_ten(8).index == 0 && limb_power_of_ten(8).value == 100000000u);

constexpr bool at_least_power_of_ten(const Limbs &d, uint32_t n) {
    const auto [index, value] = limb_power_of_ten(n);
    if (d.count > index + 1) return true;
    return d.count == index + 1 && d.limb[index] >= value;
}

// d - 10^n for d >= 10^n (at_least_power_of_ten), borrowing from the limbs above.
constexpr void subtract_power_of_ten(Limbs &d, uint32_t n) {
    auto [index, t] = limb_power_of_ten(n);
    for (; d.limb[index] < t; ++index) {
        d.limb[index] += limb_base - t;
        t = 1;
    }
    d.limb[index] -= t;
    while (d.count > 1 && d.limb[d.count - 1] == 0) --d.count;
}

// d + 1, carrying through limbs of 999999999.
constexpr void increment(Limbs &d) {
    uint32_t i = 0;
    for (; i < d.count && d.limb[i] == limb_base - 1; ++i) d.limb[i] = 0;
    if (i == d.count) d.limb[d.count++] = 0;
    ++d.limb[i];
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

// The decimal digits of d without leading zeros ("0" for 0), written backwards from end;
// returns where they start. At most 45 characters.
constexpr char *write_limbs_backwards(char *end, const Limbs &d) {
    for (uint32_t i = 0; i < d.count; ++i) {
        uint32_t v = d.limb[i];
        const bool top = i + 1 == d.count;
        for (uint32_t j = 0; j < limb_digits && (!top || v != 0 || j == 0); ++j) {
            const Digit digit = divide_by_ten(v);
            *--end = static_cast<char>('0' + digit.digit);
            v = digit.quotient;
        }
    }
    return end;
}

inline constexpr size_t max_limb_text = 5 * limb_digits;

}  // namespace
}  // namespace ieee32::decimal

#endif
