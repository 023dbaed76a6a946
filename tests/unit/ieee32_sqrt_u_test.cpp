// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>

#include "ieee32/ieee32.h"
#include "rows.hpp"

namespace {

// Fixed words pin ieee32_sqrt_u: special operands, correctly rounded roots, then operands with
// exponent field 0 set against std::sqrt. Order matters in the first table, since -0 must be
// recognised before the sign makes other negative words NaN.
TEST(Sqrt, SpecialOperandsInOrder) {
    test::check_rows({
        {0x7FC00000, 0x7FC00000, "NaN"},
        {0xFFC00001, 0x7FC00000, "negative NaN with payload"},
        {0x00000000, 0x00000000, "+0"},
        {0x80000000, 0x80000000, "-0 keeps its sign"},
        {0xBF800000, 0x7FC00000, "a negative word"},
        {0x80000001, 0x7FC00000, "a negative word with exponent field 0"},
        {0xFF800000, 0x7FC00000, "-inf"},
        {0x7F800000, 0x7F800000, "+inf"},
    }, ieee32_sqrt_u);
}

// Both exponent parities appear because an odd one cannot simply be halved: 9 is 1.125 * 2^3,
// taken as 2.25 * 2^2.
TEST(Sqrt, RootsAndRounding) {
    test::check_rows({
        {0x40800000, 0x40000000, "4: exact, even exponent"},
        {0x41100000, 0x40400000, "9: exact, odd exponent"},
        {0x40000000, 0x3FB504F3, "2"},
        {0x3F800000, 0x3F800000, "1"},
        {0x3F7FFFFF, 0x3F7FFFFF, "just below 1: rounds back up to itself"},
        {0x3F800001, 0x3F800000, "just above 1: rounds down to 1"},
        {0x7F7FFFFF, 0x5F7FFFFF, "largest finite"},
        {0x00800000, 0x20000000, "2^-126"},
        {0x4B000001, 0x453504F4, "2^23 + 1: rounded up"},
    }, ieee32_sqrt_u);
}

// Reading 0x00400000 as 1.5 * 2^-127, or 3 * 2^-128, gives sqrt(3) * 2^-64, the second column.
TEST(Sqrt, DocumentedDepartures) {
    test::check_departures({
        {0x00000001, 0x1FB504F4, 0x1A3504F3, "exponent field 0 read as (2^23 + 1) * 2^-150, not 2^-149"},
        {0x00400000, 0x1FDDB3D7, 0x1FB504F3, "1.5 * 2^-127, not 2^-127"},
        {0x00200000, 0x1FCA62C2, 0x1F800000, "1.25 * 2^-127, not 2^-128"},
    }, ieee32_sqrt_u, [](float x) { return std::sqrt(x); });
}

}  // namespace
