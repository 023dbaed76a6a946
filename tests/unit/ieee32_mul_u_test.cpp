// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "ieee32/ieee32.h"
#include "rows.hpp"

namespace {

// Tables of operand pairs pin ieee32_mul_u from the special cases through normalisation and
// rounding to the exponent limits. The first depends on the order of tests: NaN, then zero against
// infinity, then zero or infinity alone, which is why infinity times a subnormal is infinity. The
// last compares with the plain float product where the two differ.
TEST(Mul, SpecialOperandsInOrder) {
    test::check_rows({
        {0x7FC00000, 0x00000000, 0x7FC00000, "the NaN test comes before the zero test"},
        {0x00000000, 0x7FA00000, 0x7FC00000, "a signalling NaN second"},
        {0xFFFFFFFF, 0x3F800000, 0x7FC00000, "NaN sign and payload are dropped"},
        {0x7F800001, 0xFF800000, 0x7FC00000, "NaN wins over infinity"},
        {0x00000000, 0xFF800000, 0x7FC00000, "zero times infinity"},
        {0xFF800000, 0x80000000, 0x7FC00000, "infinity times zero"},
        {0x00000000, 0xC0A00000, 0x80000000, "zero results carry the product's sign"},
        {0x80000000, 0x80000000, 0x00000000, "-0 * -0 = +0"},
        {0x80000000, 0x00000001, 0x80000000, "zero times a subnormal"},
        {0xFF800000, 0xC0000000, 0x7F800000, "infinity with the product's sign"},
        {0x7F800000, 0x80000001, 0xFF800000, "infinity times a subnormal"},
    }, ieee32_mul_u, true);
}

// Two 24-bit significands give a product of 2^46 or more. For 0x3F800001 * 1.5 it is 3 * 2^45 + 3
// * 2^22, below 2^47, so it is doubled. Dropping the low 24 bits then leaves 0xC00001 and exactly
// one half, which goes up to the even 0xC00002.
TEST(Mul, NormalisationAndTies) {
    test::check_rows({
        {0x3FC00000, 0x40000000, 0x40400000, "1.5 * 2 = 3"},
        {0x3F800000, 0x3F800000, 0x3F800000, "a product below 2^47, doubled to bring its leading bit to 47"},
        {0x3FFFFFFF, 0x3FFFFFFF, 0x407FFFFE, "a product at or above 2^47, its leading bit already at 47"},
        {0x3F800001, 0x3FC00000, 0x3FC00002, "tie in a doubled product, kept bits odd: rounds up to even"},
        {0x3F800003, 0x3FC00000, 0x3FC00004, "tie in a doubled product, kept bits even: stays"},
        {0x3FAAAAAE, 0x3FC00000, 0x40000002, "tie in an undoubled product, kept bits even: stays"},
        {0x3FAAAAB2, 0x3FC00000, 0x40000006, "tie in an undoubled product, kept bits odd: rounds up to even"},
        {0x3F800001, 0x3F800001, 0x3F800002, "1 + 2^-22 + 2^-46 rounds down"},
        {0x3F7FFFFF, 0x3F800001, 0x3F800000, "just below a tie: rounds down to 1.0"},
        {0xB8D1B717, 0xC0490E56, 0x39A4B480, "the example operands"},
    }, ieee32_mul_u, true);
}

// Underflow is judged after rounding to 24 bits. In the last row the doubled product is 2^48 - 4,
// whose kept bits are all ones, so the carry lifts the result to 2^-126 and it survives.
TEST(Mul, OverflowAndUnderflow) {
    test::check_rows({
        {0x7F000000, 0x40000000, 0x7F800000, "2^127 * 2 overflows"},
        {0x5F800000, 0x5F800000, 0x7F800000, "2^64 * 2^64 overflows"},
        {0x5F7FFFFF, 0x5F800000, 0x7F7FFFFF, "just below the overflow limit"},
        {0x7F7FFFFF, 0x3F800001, 0x7F800000, "the rounding carry overflows"},
        {0xFF7FFFFF, 0x3F800001, 0xFF800000, "with the product's sign"},
        {0x7F7FFFFF, 0x3F7FFFFF, 0x7F7FFFFE, "just inside"},
        {0x00800000, 0x3F800000, 0x00800000, "the smallest normal stays"},
        {0x3F7FFFFE, 0x00800001, 0x00800000, "rounding carries the exponent from 0 to 1"},
    }, ieee32_mul_u, true);
}

// The first row has an exact 24-bit product and hence no carry, so it ends as zero. Word
// 0x00000001 is read as (1 + 2^-23) * 2^-127: times 1 it stays too small, times 2 it becomes
// 0x00800001.
TEST(Mul, DocumentedDepartures) {
    test::check_departures({
        {0x3F7FFFFF, 0x00800000, 0x00000000, 0x00800000, "rounded product below 2^-126"},
        {0x00800000, 0x3F000000, 0x00000000, 0x00400000, "2^-127"},
        {0x80800000, 0x3F000000, 0x80000000, 0x80400000, "the zero keeps the product's sign"},
        {0x20000000, 0x1F800000, 0x00000000, 0x00400000, "2^-63 * 2^-64"},
        {0x00000001, 0x3F800000, 0x00000000, 0x00000001, "subnormal with the hidden bit, times 1"},
        {0x00000001, 0x40000000, 0x00800001, 0x00000002, "subnormal with the hidden bit, times 2"},
    }, ieee32_mul_u, [](float a, float b) { return a * b; });
}

}  // namespace
