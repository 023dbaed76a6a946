// SPDX-License-Identifier: MIT
// A signed 64-bit integer rounded to the nearest binary32 word, ties to even.
//
// Always the IEEE 754 result: every |n| <= 2^24 is exact, 0 gives +0, and the largest
// magnitude, 2^63, gives 0x5F000000, so no integer yields an infinity.
#ifndef IEEE32_SRC_LL_TO_HPP
#define IEEE32_SRC_LL_TO_HPP

#include <stdint.h>

#include "../core/primitives.hpp"
#include "../core/round.hpp"
#include "../core/word.hpp"

namespace ieee32::op {
namespace {

using namespace ieee32::word;

constexpr uint32_t ll_to(int64_t n) {
    if (n == 0) return 0;  // 0 -> +0

    const uint32_t sign = n < 0 ? sign_bit : 0;
    // Two's complement negation in unsigned arithmetic, so that -2^63 has magnitude 2^63.
    const uint64_t a = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    return round_integer(sign, a, 63 - count_leading_zeros(a));
}

static_assert(ll_to(1) == 0x3F800000u && ll_to(-3) == 0xC0400000u && ll_to(16777217) == 0x4B800000u);
static_assert(ll_to(16777219) == 0x4B800002u && ll_to(INT64_MIN) == 0xDF000000u);
static_assert(ll_to(INT64_MAX) == 0x5F000000u && ll_to(-16777215) == 0xCB7FFFFFu);

}  // namespace
}  // namespace ieee32::op

#endif
