// ll_to_ieee32: a signed 64-bit integer rounded to the nearest binary32 word, ties to even.
//
// Always the IEEE 754 result: every |n| <= 2^24 is exact, 0 gives +0, and the largest
// magnitude, 2^63, gives 0x5F000000, so no integer yields an infinity.
//
// Inline, so that the text functions build on it without a call; ll_to_ieee32.cpp exports it.
#ifndef IEEE32_LL_TO_HPP
#define IEEE32_LL_TO_HPP

#include <bit>
#include <cstdint>

#include "ieee32/fields.hpp"

namespace ieee32::core {

using namespace ieee32::fields;

inline uint32_t ll_to(int64_t n) {
    if (n == 0) return 0;  // 0 -> +0

    const uint32_t sign = n < 0 ? sign_bit : 0;
    // Two's complement negation in unsigned arithmetic, so that -2^63 has magnitude 2^63.
    const uint64_t a = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);

    // Leading bit p (0..63) moved to bit 63: the 24 bits kept are then 63..40 and the 40 below
    // are dropped (all zeros when p <= 23, so small integers come out exact).
    const auto lz = static_cast<uint32_t>(std::countl_zero(a));
    const uint64_t normalised = a << lz;
    const uint32_t p = 63 - lz;

    // Nearest, ties to even: half a unit less one, plus the kept lowest bit, carries out of the
    // dropped bits exactly when they are above half, or half with the kept part odd.
    const uint64_t kept = normalised >> 40;
    const uint64_t dropped = normalised & ((uint64_t{1} << 40) - 1);
    const auto m = static_cast<uint32_t>(kept + ((dropped + (uint64_t{1} << 39) - 1 + (kept & 1)) >> 40));

    // m has its hidden bit at 23: added to (p + 126) << 23 it gives exponent field p + 127,
    // or p + 128 with a zero fraction when rounding carried m to 2^24.
    return sign | (((p + 126) << 23) + m);
}

}  // namespace ieee32::core

#endif
