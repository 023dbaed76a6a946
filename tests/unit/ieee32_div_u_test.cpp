// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "ieee32/ieee32.h"
#include "rows.hpp"

namespace {

// Divides pairs of words with ieee32_div_u and compares the quotient's bits, first for special
// operands, then for rounding and limits, and last where the library differs from the machine's
// own division. Operands are never exchanged, as the dividend comes first.
TEST(Div, SpecialOperandsInOrder) {
    test::check_rows({
        {0x7FC00000, 0x00000000, 0x7FC00000, "NaN / 0: the NaN test comes first"},
        {0x3F800000, 0xFFA00000, 0x7FC00000, "x / NaN"},
        {0x7F800000, 0xFF800000, 0x7FC00000, "inf / inf"},
        {0x00000000, 0x80000000, 0x7FC00000, "0 / 0"},
        {0xFF800000, 0x3F800000, 0xFF800000, "-inf / 1"},
        {0x7F800000, 0x80000000, 0xFF800000, "inf / -0 = -inf"},
        {0x3F800000, 0xFF800000, 0x80000000, "1 / -inf = -0"},
        {0x80000000, 0x3F800000, 0x80000000, "-0 / 1 = -0"},
        {0x00000000, 0x7F800000, 0x00000000, "0 / inf = 0"},
        {0xBF800000, 0x00000000, 0xFF800000, "-1 / +0 = -inf"},
        {0x3F800000, 0x80000000, 0xFF800000, "1 / -0 = -inf"},
    }, ieee32_div_u);
}

TEST(Div, QuotientsRoundingAndLimits) {
    // For 1 / (1 - 2^-24) the significands are 1.0 and nearly 2, so their ratio is just over one
    // half and has to move up one place. The quotient lies slightly above 1 + 2^-24, the midpoint,
    // and therefore rounds up to 0x3F800001.
    test::check_rows({
        {0x40C00000, 0x40000000, 0x40400000, "6 / 2 = 3"},
        {0x3F800000, 0x40400000, 0x3EAAAAAB, "1 / 3 rounds up"},
        {0x40000000, 0x40400000, 0x3F2AAAAB, "2 / 3"},
        {0xC1200000, 0x40400000, 0xC0555555, "-10 / 3 rounds down in magnitude"},
        {0x3F800000, 0x3F7FFFFF, 0x3F800001, "1 / (1 - 2^-24): the significand ratio below 1"},
        {0x3F7FFFFF, 0x3F800000, 0x3F7FFFFF, "ratio below 1, exact"},
        {0x7F7FFFFF, 0x3F000000, 0x7F800000, "overflow"},
        {0xFF7FFFFF, 0x3F000000, 0xFF800000, "overflow with the quotient's sign"},
        {0x7F7FFFFF, 0x3F800000, 0x7F7FFFFF, "largest finite / 1"},
        {0x00800000, 0x3F800000, 0x00800000, "smallest normal / 1"},
        {0x00FFFFFF, 0x3F800001, 0x00FFFFFD, "near the bottom, rounded"},
    }, ieee32_div_u);
}

TEST(Div, DocumentedDepartures) {
    // 0x00400000 is taken as 1.5 * 2^-127, so dividing it by 0.5 gives 1.5 * 2^-126, or
    // 0x00C00000, where IEEE reads 2^-127 and gets 0x00800000.
    test::check_departures({
        {0x00800000, 0x40000000, 0x00000000, 0x00400000, "2^-127: below 2^-126, the zero"},
        {0x80800000, 0x40000000, 0x80000000, 0x80400000, "the zero with the quotient's sign"},
        {0x00400000, 0x3F000000, 0x00C00000, 0x00800000, "exponent field 0 read with its hidden bit"},
        {0x3F800000, 0x00400000, 0x7EAAAAAB, 0x7F000000, "dividing by one of them"},
    }, ieee32_div_u, [](float a, float b) { return a / b; });
}

}  // namespace
