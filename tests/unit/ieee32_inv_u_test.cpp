// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "ieee32/ieee32.h"
#include "rows.hpp"

namespace {

// Fixed tables pin ieee32_inv_u word for word: operand first, expected word second, reason last.
// The first test covers NaN, infinities, zeros and rounding up to 2^126, whose reciprocal is the
// smallest normal word. The second lists operands around exponent field 0 and beyond 2^126, with
// the word of the plain float quotient as third column.
TEST(Inv, SpecialOperandsAndCorrectRounding) {
    test::check_rows({
        {0x7FC00000, 0x7FC00000, "quiet NaN"},
        {0xFFC00000, 0x7FC00000, "negative NaN"},
        {0x7F800001, 0x7FC00000, "signalling NaN"},
        {0xFFFFFFFF, 0x7FC00000, "all ones"},
        {0x7F800000, 0x00000000, "1/+inf = +0"},
        {0xFF800000, 0x80000000, "1/-inf = -0"},
        {0x00000000, 0x7F800000, "1/+0 = +inf"},
        {0x80000000, 0xFF800000, "1/-0 = -inf"},
        {0x3F800000, 0x3F800000, "1.0: the quotient 2^47 / 2^23 is 2^24, which raises the exponent"},
        {0x40000000, 0x3F000000, "2.0"},
        {0x40400000, 0x3EAAAAAB, "3.0: quotient rounded up"},
        {0xBFC00000, 0xBF2AAAAB, "-1.5: sign kept"},
        {0x3F7FFFFF, 0x3F800001, "just below 1"},
        {0x41200000, 0x3DCCCCCD, "10.0"},
        {0x3DCCCCCD, 0x41200000, "0.1"},
        {0xB8D1B717, 0xC61C4000, "about -0.0001"},
        {0x7E800000, 0x00800000, "2^126: smallest non-zero result"},
        {0xFE800000, 0x80800000, "-2^126"},
        {0x00800000, 0x7E800000, "2^-126"},
        {0x00800001, 0x7E7FFFFE, "just above 2^-126"},
    }, ieee32_inv_u);
}

// A subnormal result becomes a signed zero, and an operand with exponent field 0 is read with its
// hidden bit: 0x00400000 counts as 1.5 * 2^-127, so 2^127 / 1.5 gives 0x7EAAAAAB. In the last row
// both readings round to the same word.
TEST(Inv, DocumentedDepartures) {
    test::check_departures({
        {0x7E800001, 0x00000000, 0x007FFFFF, "true result subnormal"},
        {0xFE800001, 0x80000000, 0x807FFFFF, "with the operand's sign"},
        {0x7F000000, 0x00000000, 0x00400000, "2^127"},
        {0x7F7FFFFF, 0x00000000, 0x00200000, "largest finite"},
        {0xFF7FFFFF, 0x80000000, 0x80200000, "its negative"},
        {0x00000001, 0x7EFFFFFE, 0x7F800000, "subnormal operand, finite result"},
        {0x80000001, 0xFEFFFFFE, 0xFF800000, "its negative"},
        {0x00400000, 0x7EAAAAAB, 0x7F000000, "read as 1.5 * 2^-127"},
        {0x007FFFFF, 0x7E800001, 0x7E800001, "read as (2 - 2^-23) * 2^-127"},
    }, ieee32_inv_u, [](float x) { return 1.0f / x; });
}

}  // namespace
