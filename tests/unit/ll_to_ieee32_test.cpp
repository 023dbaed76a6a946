// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <limits>

#include "ieee32/ieee32.h"
#include "rows.hpp"

namespace {

// Fixed integers pin ll_to_ieee32 around the points where rounding changes: up to 2^24 every
// integer is exact, beyond it low bits are dropped, nearest first and ties to even. Both ends of
// the int64_t range are included, since the magnitude of the smallest value, 2^63, does not fit
// the signed type.
TEST(LlTo, ExactIntegersTiesAndTheLimits) {
    // 33554431 is 25 one bits: dropping one leaves 0xFFFFFF and a tie, which rounds up to 2^24 and
    // moves into the exponent.
    test::check_rows({
        {0, 0x00000000, "zero is +0"},
        {1, 0x3F800000, "1"},
        {-1, 0xBF800000, "-1"},
        {3, 0x40400000, "3"},
        {-256, 0xC3800000, "-256"},
        {16777215, 0x4B7FFFFF, "2^24 - 1 is exact"},
        {16777216, 0x4B800000, "2^24"},
        {16777217, 0x4B800000, "tie, even significand kept"},
        {16777218, 0x4B800001, "exact with one dropped zero bit"},
        {16777219, 0x4B800002, "tie, odd significand rounded up"},
        {-16777219, 0xCB800002, "the same, negative"},
        {33554431, 0x4C000000, "2^25 - 1: carry into the exponent"},
        {33554433, 0x4C000000, "dropped bits below half"},
        {33554435, 0x4C000001, "dropped bits above half"},
        {123456789, 0x4CEB79A3, "123456789"},
        {-123456789, 0xCCEB79A3, "-123456789"},
        {2147483647, 0x4F000000, "2^31 - 1"},
        {-2147483648LL, 0xCF000000, "-2^31"},
        {100000000000000, 0x56B5E621, "10^14"},
        {9007199254740993, 0x5A000000, "2^53 + 1"},
        {9223371487098961919, 0x5EFFFFFF, "just below the last tie under 2^63"},
        {9223371761976868864, 0x5F000000, "2^63 - 2^38: tie, carry into the exponent"},
        {std::numeric_limits<int64_t>::max(), 0x5F000000, "2^63 - 1"},
        {-9223372036854775807, 0xDF000000, "-(2^63 - 1)"},
        {std::numeric_limits<int64_t>::min(), 0xDF000000, "-2^63: magnitude 2^63"},
    }, ll_to_ieee32);
}

}  // namespace
