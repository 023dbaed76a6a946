// SPDX-License-Identifier: MIT
// ieee32_to_ull: a binary32 word truncated toward zero to an unsigned 64-bit integer.
//
// Exact for every finite y in [0, 2^64). NaN gives 0; every negative word gives 0; y >= 2^64,
// +inf included, saturates at UINT64_MAX. The body is in truncate.hpp.
#include "ieee32/ieee32.h"

#include "truncate.hpp"

[[gnu::flatten]] uint64_t ieee32_to_ull(uint32_t y) { return ieee32::op::truncate<uint64_t, false>(y); }
