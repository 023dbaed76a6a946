// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "ieee32/ieee32.h"
#include "rows.hpp"

namespace {

// Tables pin ieee32_sub_u, then the sign functions ieee32_neg_u and ieee32_abs_u. Special operands
// and zeros come first, because among differences of two zeros only -0 - +0 keeps a minus sign.
// Ordinary differences follow, then those that depart from the plain float subtraction.
TEST(Sub, SpecialOperandsInOrderAndTheZeroRules) {
    test::check_rows({
        {0x7FC00000, 0x3F800000, 0x7FC00000, "NaN - x"},
        {0x3F800000, 0xFFA00000, 0x7FC00000, "x - NaN, sign and payload dropped"},
        {0x7F800000, 0x7F800000, 0x7FC00000, "inf - inf"},
        {0xFF800000, 0xFF800000, 0x7FC00000, "-inf - -inf"},
        {0x7F800000, 0xFF800000, 0x7F800000, "inf - -inf = inf"},
        {0x7F800000, 0x3F800000, 0x7F800000, "inf - x"},
        {0x3F800000, 0x7F800000, 0xFF800000, "x - inf = -inf"},
        {0x00000000, 0xFF800000, 0x7F800000, "0 - -inf = inf"},
        {0x00000000, 0x00000000, 0x00000000, "+0 - +0 = +0, where the addition's rule would give -0"},
        {0x80000000, 0x80000000, 0x00000000, "-0 - -0 = +0"},
        {0x00000000, 0x80000000, 0x00000000, "+0 - -0 = +0"},
        {0x80000000, 0x00000000, 0x80000000, "-0 - +0 = -0"},
        {0x00000000, 0x3F800000, 0xBF800000, "0 - x = -x"},
        {0x80000000, 0xC0490E56, 0x40490E56, "-0 - x = -x"},
        {0x3F800000, 0x80000000, 0x3F800000, "x - 0 = x"},
    }, ieee32_sub_u);
}

// Below 1 the words lie 2^-24 apart, above it 2^-23. So 1 - 2^-24 is exact, while 1 - 2^-25 falls
// halfway between 0x3F7FFFFF and 0x3F800000 and goes to the even one.
TEST(Sub, DifferencesAndRounding) {
    test::check_rows({
        {0x40400000, 0x3F800000, 0x40000000, "3 - 1 = 2"},
        {0x3F800000, 0x3F800000, 0x00000000, "x - x = +0"},
        {0xBF800000, 0xBF800000, 0x00000000, "-x - -x = +0"},
        {0x3F800000, 0xBF800000, 0x40000000, "1 - -1 = 2"},
        {0x3F800000, 0x33800000, 0x3F7FFFFF, "1 - 2^-24 is exact: the word below 1"},
        {0x3F800000, 0x33000000, 0x3F800000, "1 - 2^-25 is a tie below 1: to even, 1"},
        {0x3F800001, 0x33800000, 0x3F800000, "1 + 2^-23 - 2^-24: tie, to even"},
        {0x3F800000, 0x3F7FFFFF, 0x33800000, "cancellation to one unit"},
        {0x00800001, 0x00800000, 0x00000000, "2^-149 below 2^-126 is +0"},
    }, ieee32_sub_u);
}

// In the last row 0x00000001 is read as (1 + 2^-23) * 2^-127. The difference is then just below
// 2^-127 and becomes +0, where the float subtraction gives 2^-126 - 2^-149.
TEST(Sub, DocumentedDepartures) {
    test::check_departures({
        {0x00800001, 0x00800000, 0x00000000, 0x00000001, "a difference below 2^-126 is +0"},
        {0x80800000, 0x80800001, 0x00000000, 0x00000001, "+0 whatever the signs"},
        {0x00800000, 0x00000001, 0x00000000, 0x007FFFFF, "an exponent-field-0 operand read with its hidden bit"},
    }, ieee32_sub_u, [](float a, float b) { return a - b; });
}

// Flipping the sign bit alone would turn 0xFFC00001 into 0x7FC00001. The expected word is
// 0x7FC00000, so a NaN has to be caught before the sign is touched.
TEST(Sign, NegateAndAbsoluteValue) {
    test::check_rows({
        {0x3F800000, 0xBF800000, "1 -> -1"},
        {0x80000000, 0x00000000, "-0 -> +0"},
        {0x00000000, 0x80000000, "+0 -> -0"},
        {0x7F800000, 0xFF800000, "inf -> -inf"},
        {0x00000001, 0x80000001, "exponent field 0 keeps its fraction"},
        {0xFFC00001, 0x7FC00000, "a NaN gives the NaN"},
    }, ieee32_neg_u);
    // The same NaN row guards the absolute value: merely clearing the top bit would keep the
    // payload.
    test::check_rows({
        {0xBF800000, 0x3F800000, "-1 -> 1"},
        {0x80000000, 0x00000000, "-0 -> +0"},
        {0xFF800000, 0x7F800000, "-inf -> inf"},
        {0x3F800000, 0x3F800000, "positive unchanged"},
        {0xFFC00001, 0x7FC00000, "a NaN gives the NaN"},
    }, ieee32_abs_u);
}

}  // namespace
