// SPDX-License-Identifier: MIT
// ieee32_fma_u row by row: Annex F's special operands in their order, the signs of exact zeros,
// exact cancellation, results that only the product's low half decides (ties both ways), c far
// above and far below the product, subnormal results and the overflow threshold. The expected
// words were worked out with exact rational arithmetic; fma_random.cpp holds the function
// against the C library's fmaf on the edge words' cube and on random triples.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ieee32/ieee32.h"
#include "support/words.hpp"

namespace {

using test::hex;

// Rows are filled by position, so reordering the fields would silently change what each table
// entry means: the three operands as binary32 words, the result word, then the label shown on
// failure.
struct Row {
    uint32_t a, b, c, expected;
    const char *why;
};

// The expectation inside is non-fatal, so a failing row doesn't stop the rows after it.
void check(std::initializer_list<Row> rows) {
    for (const Row &r : rows) {
        // Failures in the table share one source line, so this trace is what identifies the row.
        // It lasts for one pass of the loop and can't leak into the next row's message.
        SCOPED_TRACE(hex(r.a) + " * " + hex(r.b) + " + " + hex(r.c) + ": " + r.why);
        // Words are compared, not floats: as floats, -0 would equal +0 and a NaN would not equal
        // itself. A NaN result must therefore be exactly 7FC00000.
        EXPECT_EQ(hex(ieee32_fma_u(r.a, r.b, r.c)), hex(r.expected));
    }
}

// A NaN operand gives 7FC00000 whatever its sign or payload. The row with the largest value
// squared minus infinity needs the product kept finite: rounded first, it would become +inf, and
// inf - inf would give NaN instead of -inf.
TEST(MathFma, SpecialOperandsInOrder) {
    check({
        {0x7FC00000, 0x3F800000, 0x3F800000, 0x7FC00000, "NaN a"},
        {0x3F800000, 0xFFC00001, 0x3F800000, 0x7FC00000, "NaN b"},
        {0x3F800000, 0x3F800000, 0x7F800001, 0x7FC00000, "NaN c"},
        {0x7F800000, 0x00000000, 0x7FC00000, 0x7FC00000, "inf * 0 + NaN"},
        {0x7F800000, 0x00000000, 0x3F800000, 0x7FC00000, "inf * 0"},
        {0x80000000, 0xFF800000, 0x7F800000, 0x7FC00000, "-0 * -inf + inf: inf * 0 first"},
        {0x7F800000, 0x3F800000, 0xFF800000, 0x7FC00000, "inf - inf"},
        {0xFF800000, 0x3F800000, 0x7F800000, 0x7FC00000, "-inf + inf"},
        {0x7F800000, 0xBF800000, 0xFF800000, 0xFF800000, "-inf - inf"},
        {0x7F800000, 0x00000001, 0x7F7FFFFF, 0x7F800000, "inf * a subnormal + the largest"},
        {0x7F7FFFFF, 0x7F7FFFFF, 0xFF800000, 0xFF800000, "a finite product beside -inf, however large"},
        {0x00000000, 0x3F800000, 0xFF800000, 0xFF800000, "0 * 1 - inf"},
        {0x00000000, 0x3F800000, 0x3F800000, 0x3F800000, "0 * 1 + 1: c"},
        {0x80000000, 0x7F7FFFFF, 0x00000001, 0x00000001, "-0 * x + a subnormal: c"},
    });
}

// Opposite zeros and exact cancellation sum to +0; only -0 + -0 keeps the minus. A nonzero sum
// that rounds to zero keeps its own sign instead. In the last row, rounding the product -2^-150
// first would give -0, and -0 + +0 is +0, not the required 80000000.
TEST(MathFma, SignsOfExactZeros) {
    check({
        {0x00000000, 0x3F800000, 0x80000000, 0x00000000, "+0 * 1 + -0 = +0"},
        {0x80000000, 0x3F800000, 0x80000000, 0x80000000, "-0 * 1 + -0 = -0"},
        {0x00000000, 0xBF800000, 0x00000000, 0x00000000, "-0 + +0 = +0"},
        {0x80000000, 0xBF800000, 0x80000000, 0x00000000, "+0 + -0 = +0"},
        {0x3F800000, 0x00000000, 0x80000000, 0x00000000, "1 * +0 + -0"},
        {0x40400000, 0x40400000, 0xC1100000, 0x00000000, "3 * 3 - 9: exact cancellation is +0"},
        {0xC0400000, 0x40400000, 0x41100000, 0x00000000, "-3 * 3 + 9: +0 too"},
        {0x00000001, 0x00000001, 0x80000000, 0x00000000, "2^-298 - 0: not a zero sum, rounds to +0"},
        {0x80000001, 0x3F000000, 0x00000000, 0x80000000, "-2^-150 + 0: the product's sign, -0"},
    });
}

// The first row shows why the product can't be rounded first: (1 + 2^-23)^2 is 1 + 2^-22 + 2^-46,
// whose last term is lost in binary32, so a separate multiply and add would return 0 rather than
// 2^-46.
TEST(MathFma, OneRoundingOfTheExactValue) {
    check({
        {0x3F800001, 0x3F800001, 0xBF800002, 0x28800000, "(1 + 2^-23)^2 - (1 + 2^-22): the low half alone, 2^-46"},
        {0x3FFFFFFF, 0x3FFFFFFF, 0xC07FFFFE, 0x28800000, "(2 - 2^-23)^2 less its rounded value: 2^-46"},
        {0x3F800001, 0x3F7FFFFF, 0xBF800000, 0x337FFFFE, "(1 + 2^-23)(1 - 2^-24) - 1 = 2^-24 - 2^-47"},
        {0x4B800001, 0x4B800001, 0xD7800002, 0x40800000, "(2^24 + 2)^2 - (2^48 + 2^26): 4"},
        {0x3F800001, 0x3F800001, 0x00000000, 0x3F800002, "(1 + 2^-23)^2 + 0: 1 + 2^-22, rounded once"},
        {0x3F800000, 0x3F800000, 0x33800000, 0x3F800000, "1 + 2^-24: a tie, to the even 1"},
        {0x3F800000, 0x3F800000, 0x33800001, 0x3F800001, "1 + 2^-24 and a little: up"},
        {0x3F800001, 0x3F800000, 0xB3800000, 0x3F800000, "1 + 2^-23 - 2^-24: a tie, to the even 1"},
        {0x3F800000, 0x3F800000, 0xB3000000, 0x3F800000, "1 - 2^-25: a tie below 1, where the unit halves"},
        {0x3F800000, 0x3F800000, 0xB3000001, 0x3F7FFFFF, "1 - 2^-25 and a little: down"},
        {0x3F800000, 0x3F800000, 0x0C000000, 0x3F800000, "c far below the product"},
        {0x3F800000, 0x3F800000, 0x8C000000, 0x3F800000, "c far below, negative: not the word below 1"},
        {0x0C000000, 0x0C000000, 0x3F800000, 0x3F800000, "the product far below c"},
        {0x0C000000, 0x8C000000, 0x3F800000, 0x3F800000, "far below, negative"},
    });
}

// Where c leaves the product's frame for its own (c 2^16 or more times above a product in
// [1, 2)), and where the product's low bits, folded into a sticky bit there, decide the rounding.
TEST(MathFma, TheFramesEdges) {
    // Near 2^24 the unit above is 2, so adding exactly 1 is a tie. The product 1 + 2^-22 + 2^-46
    // lies just past it and must round up to 4B800001; losing its low bits would restore the tie
    // and give 4B800000.
    check({
        {0x3F800000, 0x3F800000, 0x477FFFFF, 0x47800080, "1 + (2^16 - 2^-8): c at the top of the product's frame, a tie up"},
        {0x3F800000, 0x3F800000, 0x47800000, 0x47800080, "1 + 2^16: c's frame, exact"},
        {0x3F800000, 0x3F800000, 0x47800001, 0x47800081, "1 + 2^16 (1 + 2^-23)"},
        {0xBF800001, 0x3F800001, 0x477FFFFF, 0x477FFEFF, "-(1 + 2^-23)^2 + (2^16 - 2^-8)"},
        {0xBF800001, 0x3F800001, 0x47800000, 0x477FFF00, "-(1 + 2^-23)^2 + 2^16: across the binade below"},
        {0x3F800000, 0x3F800000, 0x4B800000, 0x4B800000, "1 + 2^24: a tie, to the even 2^24"},
        {0x3F800001, 0x3F800001, 0x4B800000, 0x4B800001, "(1 + 2^-23)^2 + 2^24: past the tie by the product's low bits"},
        {0x3F800001, 0x3F800001, 0xCB800000, 0xCB7FFFFF, "(1 + 2^-23)^2 - 2^24"},
    });
}

TEST(MathFma, SubnormalResultsAndOverflow) {
    // The largest value is 2^128 - 2^104, and half its unit is 2^103 (73000000). Adding that is a
    // tie which rounds away to infinity, while the next smaller word, 72FFFFFF, leaves the largest
    // value unchanged. Overflow is judged on the final sum, so 2 * max - max stays finite.
    check({
        {0x00000001, 0x3F000000, 0x00000000, 0x00000000, "2^-150: a tie, to +0"},
        {0x00000001, 0x3F400000, 0x00000000, 0x00000001, "0.75 * 2^-149: up to the smallest subnormal"},
        {0x00000003, 0x3F000000, 0x80000000, 0x00000002, "1.5 * 2^-149: a tie, to 2 units"},
        {0x00000001, 0x00000001, 0x00000001, 0x00000001, "2^-298 + 2^-149"},
        {0x00000001, 0x80000001, 0x00000001, 0x00000001, "-2^-298 + 2^-149"},
        {0x00800000, 0x3F7FFFFF, 0x00000000, 0x00800000, "2^-126 (1 - 2^-24): a tie, up to 2^-126"},
        {0x00800001, 0x3F000000, 0x00000001, 0x00400002, "a subnormal sum, exact"},
        {0x1F800000, 0x1F800000, 0x80000001, 0x001FFFFF, "2^-128 - 2^-149: exact among the subnormals"},
        {0x7F7FFFFF, 0x3F800000, 0x73000000, 0x7F800000, "the largest + half its unit: overflow"},
        {0x7F7FFFFF, 0x3F800000, 0x72FFFFFF, 0x7F7FFFFF, "the largest + less than half its unit"},
        {0x7F7FFFFF, 0x40000000, 0xFF7FFFFF, 0x7F7FFFFF, "2 * max - max: no overflow on the way"},
        {0x7F7FFFFF, 0x7F7FFFFF, 0x7F7FFFFF, 0x7F800000, "max * max + max"},
        {0xFF7FFFFF, 0x7F7FFFFF, 0x7F7FFFFF, 0xFF800000, "-(max * max) + max"},
    });
}

}  // namespace
