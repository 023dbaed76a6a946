// ieee32_to_ll: a binary32 word truncated toward zero to a signed 64-bit integer.
//
// Exact for every finite |y| < 2^63. NaN gives 0; |y| >= 2^63, infinities included, saturates
// at INT64_MAX or INT64_MIN by sign (-2^63 is itself exact).
#include "ieee32/ieee32.h"

#include <cstdint>

#include "ieee32/fields.hpp"

using namespace ieee32::fields;

int64_t ieee32_to_ll(uint32_t y) {
    constexpr int64_t largest = INT64_MAX;
    constexpr int64_t smallest = INT64_MIN;

    if (is_nan(y)) return 0;                                 // NaN -> 0
    if (is_zero(y)) return 0;                                // +-0 -> 0
    if (is_infinity(y)) return sign_of(y) ? smallest : largest;  // +-inf saturates

    const uint32_t e = exponent_field(y);
    if (e < 127) return 0;                                   // |y| < 1
    if (e >= 190) return sign_of(y) ? smallest : largest;    // |y| >= 2^63 saturates

    // y = m * 2^(e - 150). A left shift of 1..39 keeps the magnitude at or below
    // 2^63 - 2^39; a right shift of 0..23 drops the fraction bits.
    const uint64_t m = significand(y);
    const uint64_t magnitude = e >= 150 ? m << (e - 150) : m >> (150 - e);
    const auto value = static_cast<int64_t>(magnitude);
    return sign_of(y) ? -value : value;
}
