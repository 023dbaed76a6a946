// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "ieee32/ieee32.h"
#include "rows.hpp"

namespace {

// One row, every comparison: {a, b, eq, lt, le, unordered, why}.
struct Row {
    // Operands are raw words, so a row can name a particular NaN or zero.
    uint32_t a, b;
    // Expected results are exactly 0 or 1. When unordered is 1 the other three are 0; otherwise le
    // is 1 exactly when eq or lt is.
    int eq, lt, le, unordered;
    const char *why;
};

TEST(Compare, EveryComparisonOfEachPair) {
    const Row rows[] = {
        {0x3F800000, 0x40000000, 0, 1, 1, 0, "1 < 2"},
        {0x40000000, 0x3F800000, 0, 0, 0, 0, "2 > 1"},
        {0x3F800000, 0x3F800000, 1, 0, 1, 0, "equal words"},
        {0x00000000, 0x80000000, 1, 0, 1, 0, "+0 equals -0"},
        {0x80000000, 0x00000000, 1, 0, 1, 0, "-0 equals +0, not below it"},
        {0xBF800000, 0x3F800000, 0, 1, 1, 0, "negative below positive"},
        {0xC0000000, 0xBF800000, 0, 1, 1, 0, "-2 < -1: negatives in reverse order of their bits"},
        {0x80000001, 0x00000000, 0, 1, 1, 0, "a negative exponent-field-0 word below +0"},
        {0x00000001, 0x00800000, 0, 1, 1, 0, "exponent field 0 below the smallest normal"},
        {0xFF800000, 0xFF7FFFFF, 0, 1, 1, 0, "-inf below every finite word"},
        {0x7F800000, 0x7F800000, 1, 0, 1, 0, "inf equals inf"},
        {0x7FC00000, 0x7FC00000, 0, 0, 0, 1, "NaN does not equal itself"},
        {0x7FC00000, 0x3F800000, 0, 0, 0, 1, "NaN first"},
        {0x3F800000, 0xFF800001, 0, 0, 0, 1, "NaN second, with its sign set"},
        {0x7F800001, 0x7F800000, 0, 0, 0, 1, "a signalling NaN against inf"},
    };
    for (const Row &row : rows) {
        const std::string call = test::hex(row.a) + ", " + test::hex(row.b);
        // Joins the four results into one string, so a mismatch shows them together: 1 < 2 gives
        // "0110". A function returning some other nonzero value for true would print differently
        // and fail.
        const auto results = [](int eq, int lt, int le, int un) {
            return std::to_string(eq) + std::to_string(lt) + std::to_string(le) + std::to_string(un);
        };
        // Results from the library go before the row's expected ones, both through the same lambda
        // so that their digits line up. The trace names the operands in hex and the order of the
        // digits.
        test::check_row(call + " (eq lt le unordered)", row.why,
                        results(ieee32_eq_u(row.a, row.b), ieee32_lt_u(row.a, row.b), ieee32_le_u(row.a, row.b),
                                ieee32_unordered_u(row.a, row.b)),
                        results(row.eq, row.lt, row.le, row.unordered));
    }
}

}  // namespace
