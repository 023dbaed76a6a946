// SPDX-License-Identifier: MIT
// ieee32_to_u: a binary32 word truncated toward zero to an unsigned 32-bit integer.
//
// Exact for every finite y in [0, 2^32). NaN gives 0; every negative word (which truncates to 0
// or lies below the range) gives 0; y >= 2^32, +inf included, saturates at UINT32_MAX. The body
// is in truncate.hpp.
#include "ieee32/ieee32.h"

#include "truncate.hpp"

[[gnu::flatten]] uint32_t ieee32_to_u(uint32_t y) { return ieee32::op::truncate<uint32_t, false>(y); }
