// SPDX-License-Identifier: MIT
// ieee32_to_ull: a binary32 word truncated toward zero to an unsigned 64-bit integer.
//
// Exact for every finite y in [0, 2^64). NaN gives 0; every negative word gives 0; y >= 2^64,
// +inf included, saturates at UINT64_MAX.
#include "ieee32/ieee32.h"

#include "word.hpp"

using namespace ieee32::word;

uint64_t ieee32_to_ull(uint32_t y) {
    const uint32_t e = exponent_field(y);
    if (is_nan(y) || sign_of(y)) return 0;           // NaN and negatives -> 0
    if (e >= exponent_bias + 64) return UINT64_MAX;  // +inf and y >= 2^64 saturate
    if (e < exponent_bias) return 0;                 // y < 1

    // y = m * 2^(e - 150) = (m << 40) >> (190 - e), the shift from 63 down to 0.
    return (uint64_t{significand(y)} << 40) >> (exponent_bias + 63 - e);
}
