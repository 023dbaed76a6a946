// ll_to_ieee32: a signed 64-bit integer rounded to the nearest binary32 word, ties to even.
//
// Always the IEEE 754 result: every |n| <= 2^24 is exact, 0 gives +0, and the largest
// magnitude, 2^63, gives 0x5F000000, so no integer yields an infinity.
//
// Inline, so that the text functions can build on it without a call (steps.hpp);
// ll_to_ieee32.cpp exports it.
#ifndef IEEE32_LL_TO_HPP
#define IEEE32_LL_TO_HPP

#include <bit>
#include <cstdint>

#include "ieee32/fields.hpp"

namespace ieee32::core {

using namespace ieee32::fields;

// A magnitude a >= 1 whose leading bit is p (0..63), rounded to nearest, ties to even, and
// packed with the given sign.
constexpr uint32_t round_magnitude(uint32_t sign, uint64_t a, uint32_t p) {
    // Leading bit moved to bit 62: the 24 bits kept are then 62..39 and the 39 below are
    // dropped (all zeros when p <= 23, so small integers come out exact). Going through bit 63
    // loses nothing: only a = 2^63 has p = 63, and its bit 0 is clear. One bit below the top,
    // the rounding addition below cannot carry out of the word.
    const uint64_t normalised = (a << (63 - p)) >> 1;

    // Nearest, ties to even: half a unit less one, plus the kept lowest bit, carries into
    // bit 39 exactly when the dropped bits are above half, or half with the kept part odd.
    const uint64_t kept = normalised >> 39;
    const auto m = static_cast<uint32_t>((normalised + (uint64_t{1} << 38) - 1 + (kept & 1)) >> 39);

    // m has its hidden bit at 23: added to (p + 126) << 23 it gives exponent field p + 127,
    // or p + 128 with a zero fraction when rounding carried m to 2^24.
    return sign | (((p + 126) << 23) + m);
}

constexpr uint32_t ll_to(int64_t n) {
    if (n == 0) return 0;  // 0 -> +0

    const uint32_t sign = n < 0 ? sign_bit : 0;
    // Two's complement negation in unsigned arithmetic, so that -2^63 has magnitude 2^63.
    const uint64_t a = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    return round_magnitude(sign, a, 63 - static_cast<uint32_t>(std::countl_zero(a)));
}

// ll_to(power) for power = 10^k, k <= 18, for the text functions, which have both at hand.
// The leading bit of 10^k is bit floor(k * log2(10)), and k * 1701 / 512 (1701 / 512 =
// 3.32227 against log2(10) = 3.32193) has the same integer part for every such k; that saves
// the leading-zero count, a slow instruction on some processors (BSR on x86-64 without LZCNT).
constexpr uint32_t power_of_ten_word(uint64_t power, uint32_t k) {
    return round_magnitude(0, power, k * 1701 >> 9);
}

static_assert([] {
    for (uint32_t k = 0; k <= max_fraction_digits; ++k) {
        const uint64_t power = power_of_ten(k);
        if (power_of_ten_word(power, k) != ll_to(static_cast<int64_t>(power))) return false;
    }
    return true;
}());
static_assert(ll_to(1) == 0x3F800000u && ll_to(-3) == 0xC0400000u && ll_to(16777217) == 0x4B800000u);
static_assert(ll_to(INT64_MIN) == 0xDF000000u && power_of_ten_word(power_of_ten(10), 10) == 0x501502F9u);

}  // namespace ieee32::core

#endif
