// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "ieee32/ieee32.h"
#include "rows.hpp"

namespace {

// Feeds tables of operand words to ieee32_add_u and compares the results as words, so the sign of
// a zero and the exact NaN count. The tables go from special operands through rounding, alignment
// and the range limits to deliberate departures, where the same bits are also added by the
// machine. Rows run in the written order alone, because addition here is not symmetric for zeros:
// +0 + -0 gives -0, but -0 + +0 gives +0.
TEST(Add, SpecialOperandsInOrder) {
    test::check_rows({
        {0xFFC00001, 0x3F800000, 0x7FC00000, "NaN sign and payload are dropped"},
        {0x3F800000, 0x7FA00000, 0x7FC00000, "a NaN second operand"},
        {0x7F800000, 0x7FA00000, 0x7FC00000, "the NaN test comes before the infinity test"},
        {0x7F800000, 0xFF800000, 0x7FC00000, "infinities of opposite sign"},
        {0xFF800000, 0x7F800000, 0x7FC00000, "the same in the other order"},
        {0xFF800000, 0xFF800000, 0xFF800000, "infinities of the same sign"},
        {0x7F800000, 0x00000000, 0x7F800000, "infinity first wins over a zero second"},
        {0x3F800000, 0xFF800000, 0xFF800000, "finite plus infinity"},
        {0x00000001, 0x7F800000, 0x7F800000, "subnormal plus infinity"},
        {0x00000000, 0x80000000, 0x80000000, "a zero first operand returns the second"},
        {0x80000000, 0x00000000, 0x00000000, "-0 + +0 returns +0"},
        {0x80000000, 0x80000000, 0x80000000, "-0 + -0"},
        {0x80000000, 0xFF800000, 0xFF800000, "zero first returns an infinite second"},
        {0x00000000, 0x00000001, 0x00000001, "a subnormal next to a zero comes back unchanged"},
        {0x00000001, 0x00000000, 0x00000001, "the same in the other order"},
        {0xC0490E56, 0x80000000, 0xC0490E56, "a zero second operand returns the first"},
    }, ieee32_add_u);
}

TEST(Add, ExactSumsAndRoundingTies) {
    // Neighbours of 1.0 are 2^-23 apart going up, so adding 2^-24 lands halfway: 0x3F800000 is
    // even and stays, 0x3F800001 is odd and moves to 0x3F800002. Below 1.0 the step is half as
    // large, which makes 2^-25 the tie there. 16777215 + 0.5 is a tie too, and rounding up carries
    // out of the significand to 2^24.
    test::check_rows({
        {0x3F800000, 0x40000000, 0x40400000, "1 + 2 = 3"},
        {0x3F800000, 0x33800000, 0x3F800000, "1 + 2^-24 is a tie; rounds to the even 1.0"},
        {0x3F800001, 0x33800000, 0x3F800002, "tie; rounds up to the even neighbour"},
        {0x3F800000, 0x33800001, 0x3F800001, "just above the tie: rounds up"},
        {0x3F800000, 0xB3000000, 0x3F800000, "1 - 2^-25 is a tie below 1.0"},
        {0x4B800000, 0x3F800000, 0x4B800000, "2^24 + 1 is a tie; rounds to even"},
        {0x4B800001, 0x3F800000, 0x4B800002, "tie; rounds up to even"},
        {0x4B7FFFFF, 0x3F000000, 0x4B800000, "the rounding carry raises the exponent"},
        {0x3F800000, 0x3F800000, 0x40000000, "difference 0, same sign: the sum reaches bit 31 and moves down one place"},
        {0xB8D1B717, 0xC0490E56, 0xC0490FF9, "the example operands"},
    }, ieee32_add_u);
}

TEST(Add, AlignmentAndCancellation) {
    // The boundary between differences 25 and 26 follows from the spacing just below a power of
    // two. Under 2^26 the step is 4, so an operand must exceed 2 to change the result. With
    // exponent difference 26 the smaller one is below 2 and can be ignored; with 25 it can be 3,
    // and 2^26 - 3 rounds to 2^26 - 4.
    test::check_rows({
        {0x3F800000, 0xB3800000, 0x3F7FFFFF, "1 - 2^-24, exact after one left shift"},
        {0x3F800001, 0xBF800000, 0x34000000, "2^-23, normalised over 23 places"},
        {0x40000000, 0xBFFFFFFF, 0x34000000, "2^-23, normalised over 24 places"},
        {0x4F800000, 0xBF800000, 0x4F800000, "difference 32, from a power of two: 2^32 - 1 rounds back to 2^32"},
        {0x4D800000, 0xBF800000, 0x4D800000, "difference 28, the same: 2^28 - 1 rounds back to 2^28"},
        {0x4C800000, 0xBF800001, 0x4C800000, "difference 26, the first that returns the major operand: 2^26 - (1 + 2^-23) rounds to 2^26"},
        {0x4C800000, 0xC0400000, 0x4C7FFFFF, "difference 25, the last that is aligned and rounded: 2^26 - 3 rounds down"},
        {0x7F000000, 0x3F800000, 0x7F000000, "difference 127, far beyond 26: the major operand"},
        {0x3F800000, 0xBF800000, 0x00000000, "exact cancellation gives +0"},
        {0xBF800000, 0x3F800000, 0x00000000, "the same in the other order"},
        {0xC0000000, 0x3F800000, 0xBF800000, "the major operand's sign"},
    }, ieee32_add_u);
}

TEST(Add, OverflowAndUnderflow) {
    // The largest finite word has a step of 2^104, so 0x73000000, which is 2^103, is exactly half
    // of it. That word is odd, so the tie goes up to infinity. The last row, 2^-125 - 2^-126, is
    // the smallest result that is kept and not replaced by zero.
    test::check_rows({
        {0x7F7FFFFF, 0x7F7FFFFF, 0x7F800000, "overflow"},
        {0xFF7FFFFF, 0xFF7FFFFF, 0xFF800000, "overflow keeps the sign"},
        {0x7F7FFFFF, 0x73000000, 0x7F800000, "half a unit above the largest is a tie that overflows"},
        {0x7F7FFFFF, 0x72FFFFFF, 0x7F7FFFFF, "just below that tie"},
        {0x01000000, 0x80800000, 0x00800000, "a difference of exactly 2^-126"},
    }, ieee32_add_u);
}

// Where the library departs from IEEE 754 on purpose; each row also asserts the IEEE word.
TEST(Add, DocumentedDepartures) {
    // An exponent field of 0 is read as a significand with its hidden bit, at 2^-127. So
    // 0x00400000 counts as 1.5 * 2^-127, and adding 2^-126 gives 1.75 * 2^-126, or 0x00E00000. The
    // IEEE column needs a machine that keeps subnormals; a flush-to-zero mode would fail it.
    test::check_departures({
        {0x00000000, 0x80000000, 0x80000000, 0x00000000, "+0 + -0 returns the second operand"},
        {0x01000000, 0x80800001, 0x00000000, 0x007FFFFF, "2^-126 - 2^-149 becomes +0"},
        {0x00800001, 0x80800000, 0x00000000, 0x00000001, "2^-149 becomes +0"},
        {0x80800001, 0x00800000, 0x00000000, 0x80000001, "-2^-149 becomes positive zero"},
        {0x00000001, 0x00000001, 0x00800001, 0x00000002, "subnormals read with the hidden bit"},
        {0x00400000, 0x00800000, 0x00E00000, 0x00C00000, "subnormal plus smallest normal"},
        {0x00000003, 0x80000001, 0x00000000, 0x00000002, "two subnormals of opposite sign"},
    }, ieee32_add_u, [](float a, float b) { return a + b; });
}

}  // namespace
