// SPDX-License-Identifier: MIT
// ieee32_to_i: a binary32 word truncated toward zero to a signed 32-bit integer.
//
// Exact for every finite |y| < 2^31. NaN gives 0; |y| >= 2^31, infinities included, saturates at
// INT32_MAX or INT32_MIN by sign (-2^31 is itself exact). 32-bit shifts only. The body is in
// truncate.hpp.
#include "ieee32/ieee32.h"

#include "truncate.hpp"

[[gnu::flatten]] int32_t ieee32_to_i(uint32_t y) {
    return static_cast<int32_t>(ieee32::op::truncate<uint32_t, true>(y));
}
