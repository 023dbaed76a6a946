// SPDX-License-Identifier: MIT
// ieee32_to_i: a binary32 word truncated toward zero to a signed 32-bit integer.
//
// Exact for every finite |y| < 2^31. NaN gives 0; |y| >= 2^31, infinities included, saturates at
// INT32_MAX or INT32_MIN by sign (-2^31 is itself exact). 32-bit shifts only.
#include "ieee32/ieee32.h"

#include "word.hpp"

using namespace ieee32::word;

int32_t ieee32_to_i(uint32_t y) {
    const uint32_t e = exponent_field(y);

    // Exponent fields 158 and up: NaNs, infinities and every |y| >= 2^31.
    if (e >= exponent_bias + 31) {
        if (is_nan(y)) return 0;                    // NaN -> 0
        return sign_of(y) ? INT32_MIN : INT32_MAX;  // +-inf and |y| >= 2^31 saturate
    }
    if (e < exponent_bias) return 0;  // |y| < 1, zeros and exponent field 0 included

    // y = m * 2^(e - 150) = (m << 7) >> (157 - e): m << 7 is below 2^31 and the shift, for e
    // from 127 to 157, from 30 down to 0.
    const uint32_t magnitude = (significand(y) << 7) >> (exponent_bias + 30 - e);
    const uint32_t negate = 0u - (y >> 31);
    return static_cast<int32_t>((magnitude ^ negate) - negate);
}
