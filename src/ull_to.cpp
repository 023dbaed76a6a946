// SPDX-License-Identifier: MIT
// ull_to_ieee32: an unsigned 64-bit integer rounded to the nearest binary32 word, ties to even.
// Always the IEEE 754 result: 0 gives +0, and the largest, 2^64 - 1, gives 2^64 (0x5F800000),
// so no integer yields an infinity. The rounding is the signed conversion's.
#include "ieee32/ieee32.h"

#include "forms.hpp"
#include "ll_to.hpp"

[[gnu::flatten]] uint32_t ull_to_ieee32(uint64_t n) {
    if (n == 0) return 0;  // 0 -> +0
    return ieee32::op::round_integer(0, n, 63 - ieee32::word::count_leading_zeros(n));
}
