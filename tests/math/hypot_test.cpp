// SPDX-License-Identifier: MIT
// ieee32_hypot_u row by row: Annex F's special operands in their order (an infinity beats a
// NaN), zeros, exact results, subnormal operands and results, squares far outside the range,
// and the overflow threshold on both sides. The expected words were worked out with exact
// rational arithmetic and integer square roots; hypot_random.cpp holds the function against
// MPFR on the edge words' cross product, constructed exact cases and random pairs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ieee32/ieee32.h"
#include "support/words.hpp"

namespace {

using test::hex;

struct Row {
    uint32_t x, y, expected;
    const char *why;
};

void check(std::initializer_list<Row> rows) {
    for (const Row &r : rows) {
        for (bool exchanged : {false, true}) {
            const uint32_t x = exchanged ? r.y : r.x, y = exchanged ? r.x : r.y;
            SCOPED_TRACE("hypot(" + hex(x) + ", " + hex(y) + "): " + r.why);
            EXPECT_EQ(hex(ieee32_hypot_u(x, y)), hex(r.expected));
        }
    }
}

TEST(MathHypot, SpecialOperandsInOrder) {
    check({
        {0x7F800000, 0x7FC00000, 0x7F800000, "inf beside a NaN: +inf"},
        {0xFF800000, 0xFFC00001, 0x7F800000, "-inf beside a NaN"},
        {0xFF800000, 0x3F800000, 0x7F800000, "-inf"},
        {0x7F800000, 0xFF800000, 0x7F800000, "two infinities"},
        {0x7FC00000, 0x3F800000, 0x7FC00000, "NaN"},
        {0x80000001, 0x7F800001, 0x7FC00000, "a signalling NaN"},
        {0x7FC00000, 0x00000000, 0x7FC00000, "NaN beside a zero"},
        {0x80000000, 0xC0400000, 0x40400000, "a zero: the other's magnitude"},
        {0x80000000, 0x80000001, 0x00000001, "a zero beside a subnormal"},
        {0x80000000, 0x80000000, 0x00000000, "two zeros: +0"},
    });
}

TEST(MathHypot, ExactAndRoundedResults) {
    check({
        {0x40400000, 0x40800000, 0x40A00000, "3, 4"},
        {0xC0400000, 0xC0800000, 0x40A00000, "-3, -4"},
        {0x40A00000, 0x41400000, 0x41500000, "5, 12: 13"},
        {0x3F800000, 0x3F800000, 0x3FB504F3, "1, 1: sqrt(2)"},
        {0x3F800000, 0x00000001, 0x3F800000, "1 beside the smallest: 1"},
        {0x3F800001, 0x39800000, 0x3F800001, "a small addend that moves the root less than half a unit"},
        {0x4B800001, 0x45800000, 0x4B800001, "a tiny addend that decides nothing"},
    });
}

TEST(MathHypot, SubnormalsAndTheRangeEnds) {
    check({
        {0x00000003, 0x00000004, 0x00000005, "3 and 4 units of 2^-149"},
        {0x00000001, 0x00000001, 0x00000001, "the smallest twice: 1.41 units, down to 1"},
        {0x00000001, 0x00000002, 0x00000002, "1 and 2 units: 2.24 units"},
        {0x00800000, 0x00800000, 0x00B504F3, "2^-126 twice"},
        {0x1F800000, 0x1F800000, 0x1FB504F3, "2^-64 twice: the squares far below the range"},
        {0x5F800000, 0x5F800000, 0x5FB504F3, "2^64 twice: the squares beyond it"},
        {0x7F7FFFFF, 0x3F800000, 0x7F7FFFFF, "the largest beside 1"},
        {0x7F7FFFFF, 0x79000000, 0x7F7FFFFF, "the largest beside 2^115: below half a unit above it"},
        {0x7F7FFFFF, 0x7A000000, 0x7F800000, "beside 2^117: rounds to the infinity"},
        {0x7F3504F2, 0x7F3504F2, 0x7F7FFFFE, "the largest x with hypot(x, x) finite"},
        {0x7F3504F3, 0x7F3504F3, 0x7F800000, "the next one overflows"},
        {0x7F7FFFFF, 0x7F7FFFFF, 0x7F800000, "the largest twice"},
    });
}

}  // namespace
