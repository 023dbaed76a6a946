// SPDX-License-Identifier: MIT
// ieee32_to_u: a binary32 word truncated toward zero to an unsigned 32-bit integer.
//
// Exact for every finite y in [0, 2^32). NaN gives 0; every negative word (which truncates to 0
// or lies below the range) gives 0; y >= 2^32, +inf included, saturates at UINT32_MAX.
#include "ieee32/ieee32.h"

#include "word.hpp"

using namespace ieee32::word;

uint32_t ieee32_to_u(uint32_t y) {
    const uint32_t e = exponent_field(y);
    if (is_nan(y) || sign_of(y)) return 0;           // NaN and negatives -> 0
    if (e >= exponent_bias + 32) return UINT32_MAX;  // +inf and y >= 2^32 saturate
    if (e < exponent_bias) return 0;                 // y < 1

    // y = m * 2^(e - 150) = (m << 8) >> (158 - e), the shift from 31 down to 0.
    return (significand(y) << 8) >> (exponent_bias + 31 - e);
}
