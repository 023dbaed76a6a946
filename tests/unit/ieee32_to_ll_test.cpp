// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <limits>

#include "ieee32/ieee32.h"
#include "rows.hpp"

namespace {

// Fixed words pin ieee32_to_ll, which truncates toward zero and saturates at the two limits
// defined here. NaN gives 0, so it cannot be mistaken for an overflow. The limits are named
// because both infinities and out-of-range finite words must return them.
constexpr int64_t largest = std::numeric_limits<int64_t>::max();
constexpr int64_t smallest = std::numeric_limits<int64_t>::min();

// The largest word below 2^63 has significand 16777215 and exponent 62, so it is shifted left by
// 62 - 23 = 39. The range is lopsided: 2^63 must saturate, while -2^63 is representable and equals
// the lower limit anyway.
TEST(ToLl, SpecialsTruncationAndSaturation) {
    test::check_rows({
        {0x7FC00000, 0, "NaN gives 0, not a saturation value"},
        {0xFFC00000, 0, "negative NaN"},
        {0x7F800001, 0, "signalling NaN"},
        {0x00000000, 0, "+0"},
        {0x80000000, 0, "-0"},
        {0x7F800000, largest, "+inf"},
        {0xFF800000, smallest, "-inf"},
        {0x00000001, 0, "subnormal"},
        {0x807FFFFF, 0, "negative subnormal"},
        {0x00800000, 0, "smallest normal"},
        {0x3F7FFFFF, 0, "0.99999994"},
        {0xBF7FFFFF, 0, "-0.99999994 truncates toward zero"},
        {0x3F000000, 0, "0.5"},
        {0x3F800000, 1, "1.0"},
        {0xBF800000, -1, "-1.0"},
        {0x3FC00000, 1, "1.5"},
        {0xBFC00000, -1, "-1.5"},
        {0x40200000, 2, "2.5"},
        {0xC0200000, -2, "-2.5"},
        {0xC0490E56, -3, "-3.1415"},
        {0x4B7FFFFF, 16777215, "16777215: no shift"},
        {0x4B800001, 16777218, "left shift by 1"},
        {0x4F000000, 2147483648, "2^31"},
        {0xCF000000, -2147483648LL, "-2^31"},
        {0x5EFFFFFF, 9223371487098961920, "largest below 2^63: left shift by 39"},
        {0xDEFFFFFF, -9223371487098961920LL, "its negative"},
        {0x5F000000, largest, "2^63 saturates"},
        {0xDF000000, smallest, "-2^63 is exact"},
        {0x7F7FFFFF, largest, "largest finite"},
        {0xFF7FFFFF, smallest, "its negative"},
    }, ieee32_to_ll);
}

}  // namespace
