// SPDX-License-Identifier: MIT
// ieee32_to_ll: a binary32 word truncated toward zero to a signed 64-bit integer.
//
// Exact for every finite |y| < 2^63. NaN gives 0; |y| >= 2^63, infinities included, saturates
// at INT64_MAX or INT64_MIN by sign (-2^63 is itself exact). The body is in truncate.hpp.
#include "ieee32/ieee32.h"

#include "truncate.hpp"

[[gnu::flatten]] int64_t ieee32_to_ll(uint32_t y) {
    return static_cast<int64_t>(ieee32::op::truncate<uint64_t, true>(y));
}
