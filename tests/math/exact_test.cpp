// SPDX-License-Identifier: MIT
// The exactly specified functions (ieee32.h, "Fused multiply-add and the exact functions"),
// row by row: Annex F's special values in their order, the documented choices where C leaves a
// result unspecified (the integer results of a NaN and beyond the range, ilogb's values, fmin
// and fmax of zeros, the NaN's sign), ties both ways, carries into the exponent, subnormal
// operands and results, and remainders of huge quotients. The expected words were worked out
// with exact rational arithmetic; the sweeps (exact_sweep.cpp) hold the functions against the C
// library on all words and on random pairs.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "ieee32/ieee32.h"
#include "support/words.hpp"

namespace {

using test::hex;

// Holds functions that work on the bit patterns of floats against tables of expected results. Each
// test owns its table and a loop that makes the calls and passes every result to expect_word() or
// expect_integer(), mostly with the row's reason; the remainder functions share
// check_remainders(). One row often serves several functions, so an edit to an expected value can
// affect more than one check. Where a function also stores a result through a pointer, the loop
// declares a fresh variable for each row, makes the call first and checks the stored value
// afterwards.
void expect_word(const std::string &call, const char *why, uint32_t got, uint32_t expected) {
    // The trace names the call and the row's reason in a failure message, which would otherwise
    // point at this shared helper alone. It lasts until the helper returns.
    SCOPED_TRACE(call + ": " + why);
    // Comparing hex text makes a failure show words, not decimals, and keeps apart patterns that a
    // float comparison would merge or reject, the two zeros and the NaNs. EXPECT rather than
    // ASSERT lets the remaining rows run.
    EXPECT_EQ(hex(got), hex(expected));
}

// long long holds the int and long results without loss, so one helper serves ilogb, the
// exponents, the quotients and the conversions to integers.
void expect_integer(const std::string &call, const char *why, long long got, long long expected) {
    SCOPED_TRACE(call + ": " + why);
    EXPECT_EQ(got, expected);
}

// The columns differ in direction and in ties: floor goes down, ceil up, trunc toward zero, round
// to nearest with ties away from zero, rint to nearest with ties to even. For 2.5 they read 2, 3,
// 2, 3, 2.
struct IntegralRow {
    uint32_t x, floor, ceil, trunc, round, rint;
    const char *why;
};

TEST(MathIntegral, EveryRoundingOfTheSameWords) {
    // The rows near 2^23 matter because the last bit of a word in [2^22, 2^23) is worth one half,
    // so ties still occur there, while from 2^23 up a finite word is an integer. 0x4AFFFFFD is
    // 16777213 halves, 8388606.5: round expects 8388607 and rint the even 8388606. Negative inputs
    // that round to zero expect 0x80000000, so losing the sign fails.
    const IntegralRow rows[] = {
        {0x7FC00000, 0x7FC00000, 0x7FC00000, 0x7FC00000, 0x7FC00000, 0x7FC00000, "NaN"},
        {0xFFC00001, 0x7FC00000, 0x7FC00000, 0x7FC00000, 0x7FC00000, 0x7FC00000, "a NaN with sign and payload"},
        {0x7F800001, 0x7FC00000, 0x7FC00000, 0x7FC00000, 0x7FC00000, 0x7FC00000, "a signalling NaN"},
        {0x7F800000, 0x7F800000, 0x7F800000, 0x7F800000, 0x7F800000, 0x7F800000, "+inf"},
        {0xFF800000, 0xFF800000, 0xFF800000, 0xFF800000, 0xFF800000, 0xFF800000, "-inf"},
        {0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, "+0"},
        {0x80000000, 0x80000000, 0x80000000, 0x80000000, 0x80000000, 0x80000000, "-0"},
        {0x00000001, 0x00000000, 0x3F800000, 0x00000000, 0x00000000, 0x00000000, "the smallest subnormal"},
        {0x80000001, 0xBF800000, 0x80000000, 0x80000000, 0x80000000, 0x80000000, "its negative: -1, or -0"},
        {0x3F000000, 0x00000000, 0x3F800000, 0x00000000, 0x3F800000, 0x00000000, "1/2"},
        {0xBF000000, 0xBF800000, 0x80000000, 0x80000000, 0xBF800000, 0x80000000, "-1/2"},
        {0x3EFFFFFF, 0x00000000, 0x3F800000, 0x00000000, 0x00000000, 0x00000000, "just below 1/2"},
        {0x3F000001, 0x00000000, 0x3F800000, 0x00000000, 0x3F800000, 0x3F800000, "just above 1/2"},
        {0xBF400000, 0xBF800000, 0x80000000, 0x80000000, 0xBF800000, 0xBF800000, "-3/4"},
        {0x3F800000, 0x3F800000, 0x3F800000, 0x3F800000, 0x3F800000, 0x3F800000, "1"},
        {0x3FC00000, 0x3F800000, 0x40000000, 0x3F800000, 0x40000000, 0x40000000, "1.5"},
        {0x40200000, 0x40000000, 0x40400000, 0x40000000, 0x40400000, 0x40000000, "2.5"},
        {0xC0200000, 0xC0400000, 0xC0000000, 0xC0000000, 0xC0400000, 0xC0000000, "-2.5"},
        {0x3FFFFFFF, 0x3F800000, 0x40000000, 0x3F800000, 0x40000000, 0x40000000, "just below 2: the carry into the exponent"},
        {0xBFFFFFFF, 0xC0000000, 0xBF800000, 0xBF800000, 0xC0000000, 0xC0000000, "just above -2: the same, down"},
        {0x4AFFFFFD, 0x4AFFFFFC, 0x4AFFFFFE, 0x4AFFFFFC, 0x4AFFFFFE, 0x4AFFFFFC, "8388606.5: a tie above an even integer"},
        {0x4AFFFFFF, 0x4AFFFFFE, 0x4B000000, 0x4AFFFFFE, 0x4B000000, 0x4B000000, "8388607.5: a tie below 2^23"},
        {0xCAFFFFFF, 0xCB000000, 0xCAFFFFFE, 0xCAFFFFFE, 0xCB000000, 0xCB000000, "-8388607.5"},
        {0x4B000001, 0x4B000001, 0x4B000001, 0x4B000001, 0x4B000001, 0x4B000001, "2^23 + 1: an integer already"},
        {0x7F7FFFFF, 0x7F7FFFFF, 0x7F7FFFFF, 0x7F7FFFFF, 0x7F7FFFFF, 0x7F7FFFFF, "the largest finite word"},
    };
    for (const IntegralRow &r : rows) {
        expect_word("floor " + hex(r.x), r.why, ieee32_floor_u(r.x), r.floor);
        expect_word("ceil " + hex(r.x), r.why, ieee32_ceil_u(r.x), r.ceil);
        expect_word("trunc " + hex(r.x), r.why, ieee32_trunc_u(r.x), r.trunc);
        expect_word("round " + hex(r.x), r.why, ieee32_round_u(r.x), r.round);
        expect_word("rint " + hex(r.x), r.why, ieee32_rint_u(r.x), r.rint);
        // nearbyint shares rint's column: in C the two differ in whether they may raise the
        // inexact exception, not in the value.
        expect_word("nearbyint " + hex(r.x), r.why, ieee32_nearbyint_u(r.x), r.rint);
    }
}

// The 64-bit results; long, where it has 32 bits, saturates the same values at its own range.
struct ToIntegerRow {
    uint32_t x;
    // round serves llround and lround, rint serves llrint and lrint. The expectations for long are
    // derived from these by as_long(), so the table needs no columns that depend on the platform.
    long long round, rint;
    const char *why;
};

// Clamps a 64-bit expectation to the range of long. With a 32-bit long, 2147483648 becomes
// 2147483647 and -2147483904 becomes -2147483648, while -2147483648 passes unchanged. With a
// 64-bit long the first test returns n as it stands. The 0 of a NaN fits either way.
long long as_long(long long n) {
    if (sizeof(long) == sizeof(long long)) return n;
    return n > LONG_MAX ? LONG_MAX : n < LONG_MIN ? LONG_MIN : n;
}

TEST(MathIntegral, ToIntegersNaNGivesZeroAndTheRangeSaturates) {
    // The range is lopsided: -2^63 fits in long long and 2^63 does not, so both sides of each end
    // are listed. The largest word below 2^63 is 2^63 - 2^39, since a float there has steps of
    // 2^39; that gives 0x7FFFFF8000000000, well short of LLONG_MAX. A result of LLONG_MAX
    // therefore comes from saturation.
    const ToIntegerRow rows[] = {
        {0x7FC00000, 0, 0, "NaN gives 0"},
        {0xFFFFFFFF, 0, 0, "every NaN"},
        {0x7F800000, LLONG_MAX, LLONG_MAX, "+inf saturates"},
        {0xFF800000, LLONG_MIN, LLONG_MIN, "-inf saturates"},
        {0x80000000, 0, 0, "-0"},
        {0x00000001, 0, 0, "the smallest subnormal"},
        {0x3F000000, 1, 0, "1/2: away from 0, or to the even 0"},
        {0xBF000000, -1, 0, "-1/2"},
        {0x3FC00000, 2, 2, "1.5"},
        {0x40200000, 3, 2, "2.5"},
        {0xC0200000, -3, -2, "-2.5"},
        {0x3EFFFFFF, 0, 0, "just below 1/2"},
        {0x3F000001, 1, 1, "just above 1/2"},
        {0x4AFFFFFD, 8388607, 8388606, "8388606.5"},
        {0x4AFFFFFF, 8388608, 8388608, "8388607.5"},
        {0x4B000001, 8388609, 8388609, "2^23 + 1"},
        {0x4EFFFFFF, 2147483520, 2147483520, "the largest word below 2^31"},
        {0x4F000000, 2147483648, 2147483648, "2^31: beyond a 32-bit long"},
        {0xCF000000, -2147483648LL, -2147483648LL, "-2^31: exact in a 32-bit long too"},
        {0xCF000001, -2147483904LL, -2147483904LL, "below -2^31"},
        {0x5EFFFFFF, 0x7FFFFF8000000000, 0x7FFFFF8000000000, "the largest word below 2^63"},
        {0x5F000000, LLONG_MAX, LLONG_MAX, "2^63 saturates"},
        {0xDF000000, LLONG_MIN, LLONG_MIN, "-2^63 is exact"},
        {0xDF000001, LLONG_MIN, LLONG_MIN, "below -2^63 saturates"},
    };
    for (const ToIntegerRow &r : rows) {
        expect_integer("llround " + hex(r.x), r.why, ieee32_llround_u(r.x), r.round);
        expect_integer("llrint " + hex(r.x), r.why, ieee32_llrint_u(r.x), r.rint);
        // Both long conversions go through as_long() here, so the rows at 2^31 and beyond check
        // exact values where long has 64 bits and saturation where it has 32.
        expect_integer("lround " + hex(r.x), r.why, ieee32_lround_u(r.x), as_long(r.round));
        expect_integer("lrint " + hex(r.x), r.why, ieee32_lrint_u(r.x), as_long(r.rint));
    }
}

TEST(MathIntegral, ModfSplitsExactlyWithTheSign) {
    struct Row {
        uint32_t x, fraction, integral;
        const char *why;
    };
    // Both parts carry the sign of x, even when one is zero, and add up to x exactly. For -pi the
    // significand is 0xC90FDB at exponent 1; taking away 3, which is 0xC00000, leaves 0x090FDB.
    // Four places to the left make it 0x90FDB0 at exponent -3, the word 0xBE10FDB0.
    const Row rows[] = {
        {0xC0490FDB, 0xBE10FDB0, 0xC0400000, "-pi"},
        {0x7F800000, 0x00000000, 0x7F800000, "+inf: +0 and +inf"},
        {0xFF800000, 0x80000000, 0xFF800000, "-inf: -0 and -inf"},
        {0xFFC00001, 0x7FC00000, 0x7FC00000, "NaN: the NaN twice"},
        {0x80000000, 0x80000000, 0x80000000, "-0"},
        {0x80000001, 0x80000001, 0x80000000, "a subnormal is all fraction"},
        {0x4B000001, 0x00000000, 0x4B000001, "2^23 + 1: all integer"},
        {0xC0400000, 0x80000000, 0xC0400000, "-3: the zero fraction keeps the sign"},
        {0xBFC00000, 0xBF000000, 0xBF800000, "-1.5"},
        {0x3FFFFFFF, 0x3F7FFFFE, 0x3F800000, "just below 2: the fraction renormalised"},
        {0x4AFFFFFF, 0x3F000000, 0x4AFFFFFE, "8388607.5"},
    };
    for (const Row &r : rows) {
        // No row expects +0 as the integral part, so a call that stored nothing would leave this 0
        // and fail. A new row expecting +0 would need another starting value to keep that check.
        uint32_t integral = 0;
        expect_word("modf " + hex(r.x), r.why, ieee32_modf_u(r.x, &integral), r.fraction);
        expect_word("modf's integral part " + hex(r.x), r.why, integral, r.integral);
    }
}

// fmod takes the quotient cut toward zero, remainder and remquo the nearest one, ties to even. quo
// holds the low three bits of that nearest quotient's magnitude with the sign of x / y. For 29 and
// 3 the quotients are 9 and 10: fmod is 2, remainder is -1, and quo is 10 modulo 8, which is 2.
struct RemainderRow {
    uint32_t x, y, fmod, remainder;
    int quo;
    const char *why;
};

void check_remainders(const RemainderRow &r) {
    const std::string call = hex(r.x) + ", " + hex(r.y);
    // The start lies outside -7 to 7, so a quotient left unwritten fails even in the rows that
    // expect 0.
    int quo = 12345;
    expect_word("fmod " + call, r.why, ieee32_fmod_u(r.x, r.y), r.fmod);
    expect_word("remainder " + call, r.why, ieee32_remainder_u(r.x, r.y), r.remainder);
    // remquo is held to the same word as remainder. This statement also fills quo, so the check of
    // the quotient has to follow it.
    expect_word("remquo " + call, r.why, ieee32_remquo_u(r.x, r.y, &quo), r.remainder);
    expect_integer("remquo's quotient " + call, r.why, quo, r.quo);
}

TEST(MathRemainder, SpecialOperandsInOrder) {
    // A NaN operand, an infinite x or a zero y expects the NaN, and this comes before the cases
    // that return x: a zero x by a zero y is a NaN, not a zero. With a finite x and an infinite y,
    // or a zero x and a nonzero y, x comes back with its sign. The quotient is 0 throughout.
    const RemainderRow rows[] = {
        {0x7FC00000, 0x3F800000, 0x7FC00000, 0x7FC00000, 0, "NaN x"},
        {0x3F800000, 0xFFC00001, 0x7FC00000, 0x7FC00000, 0, "NaN y"},
        {0x7FC00000, 0x00000000, 0x7FC00000, 0x7FC00000, 0, "NaN x, zero y"},
        {0x7F800000, 0x3F800000, 0x7FC00000, 0x7FC00000, 0, "inf x"},
        {0xFF800000, 0x7F800000, 0x7FC00000, 0x7FC00000, 0, "-inf x, inf y"},
        {0x3F800000, 0x00000000, 0x7FC00000, 0x7FC00000, 0, "zero y"},
        {0x3F800000, 0x80000000, 0x7FC00000, 0x7FC00000, 0, "-0 y"},
        {0x00000000, 0x00000000, 0x7FC00000, 0x7FC00000, 0, "zero by zero"},
        {0x7F800000, 0x00000000, 0x7FC00000, 0x7FC00000, 0, "inf by zero"},
        {0x3F800000, 0x7F800000, 0x3F800000, 0x3F800000, 0, "inf y: x"},
        {0xBF800000, 0xFF800000, 0xBF800000, 0xBF800000, 0, "-inf y: x"},
        {0x80000001, 0x7F800000, 0x80000001, 0x80000001, 0, "inf y, a subnormal x"},
        {0x80000000, 0x3F800000, 0x80000000, 0x80000000, 0, "-0 x: -0"},
        {0x00000000, 0xFF800000, 0x00000000, 0x00000000, 0, "+0 x, inf y"},
    };
    for (const RemainderRow &r : rows) check_remainders(r);
}

TEST(MathRemainder, ExactRemaindersAndNearestQuotients) {
    // Where the nearest quotient is one above the truncated one, remainder is fmod less |y| for a
    // positive x. With y = 0x00012345 the words are counts of 2^-149: 0x11346 - 0x12345 = -0xFFF,
    // hence 0x80000FFF. The largest word by the smallest has the quotient (2^24 - 1) * 2^253, far
    // too wide for an integer type, and a multiple of 8, so quo is 0. Zero remainders keep the
    // sign of x.
    const RemainderRow rows[] = {
        {0x40E00000, 0x40400000, 0x3F800000, 0x3F800000, 2, "7, 3"},
        {0xC0E00000, 0x40400000, 0xBF800000, 0xBF800000, -2, "-7, 3"},
        {0x40E00000, 0xC0400000, 0x3F800000, 0x3F800000, -2, "7, -3"},
        {0x40C00000, 0x40400000, 0x00000000, 0x00000000, 2, "6, 3: a zero remainder"},
        {0xC0C00000, 0x40400000, 0x80000000, 0x80000000, -2, "-6, 3: x's sign"},
        {0x40A00000, 0x40000000, 0x3F800000, 0x3F800000, 2, "5, 2: 2.5 ties to 2"},
        {0x40E00000, 0x40000000, 0x3F800000, 0xBF800000, 4, "7, 2: 3.5 ties to 4"},
        {0xC0E00000, 0x40000000, 0xBF800000, 0x3F800000, -4, "-7, 2"},
        {0x3F400000, 0x3F800000, 0x3F400000, 0xBE800000, 1, "3/4, 1: the nearer quotient is 1"},
        {0x3F000000, 0x3F800000, 0x3F000000, 0x3F000000, 0, "1/2, 1: 0 is the even quotient"},
        {0x3FC00000, 0x3F800000, 0x3F000000, 0xBF000000, 2, "3/2, 1: 2 is"},
        {0x3E800000, 0x3F800000, 0x3E800000, 0x3E800000, 0, "1/4, 1: |x| < |y| / 2"},
        {0x41300000, 0xC0400000, 0x40000000, 0xBF800000, -4, "11, -3"},
        {0xC1300000, 0xC0400000, 0xC0000000, 0x3F800000, 4, "-11, -3"},
        {0x41E80000, 0x40400000, 0x40000000, 0xBF800000, 2, "29, 3: quotient 10, its low three bits"},
        {0x4B7FFFFF, 0x3F800000, 0x00000000, 0x00000000, 7, "2^24 - 1, 1: quotient 7 modulo 8"},
        {0xCB7FFFFF, 0x3F800000, 0x80000000, 0x80000000, -7, "-(2^24 - 1), 1"},
        {0x7F7FFFFF, 0x00000001, 0x00000000, 0x00000000, 0, "the largest by the smallest: a quotient near 2^277"},
        {0x7F7FFFFF, 0x00012345, 0x00011346, 0x80000FFF, 3, "the largest by a subnormal"},
        {0x7F7FFFFF, 0x3F800001, 0x3AC00000, 0x3AC00000, 0, "the largest by 1 + 2^-23"},
        {0x7F7FFFFF, 0x7F7FFFFE, 0x73800000, 0x73800000, 1, "two neighbours"},
        {0x00000003, 0x00000002, 0x00000001, 0x80000001, 2, "subnormals"},
        {0x00800001, 0x00000003, 0x00000000, 0x00000000, 3, "a normal word by a subnormal"},
        {0x00000001, 0x00800000, 0x00000001, 0x00000001, 0, "|x| < |y|"},
        {0x00800001, 0x00800000, 0x00000001, 0x00000001, 1, "two normal words: a subnormal remainder"},
        {0x3F800001, 0x3F800000, 0x34000000, 0x34000000, 1, "1 + 2^-23, 1: a remainder 23 places below y"},
        {0x3DCCCCCD, 0x3C23D70A, 0x31800000, 0x31800000, 2, "0.1, 0.01 (the words nearest)"},
        {0x4E6E6B28, 0x40490FDB, 0x3F8318D2, 0x3F8318D2, 5, "10^9, pi"},
        {0x501502F9, 0x3FC90FDB, 0x3F513224, 0xBF40ED92, 3, "10^10, pi / 2"},
    };
    for (const RemainderRow &r : rows) check_remainders(r);
}

TEST(MathFields, FrexpLdexpIlogbLogb) {
    struct FrexpRow {
        uint32_t x, fraction;
        int exponent;
        const char *why;
    };
    // For finite nonzero x the fraction's magnitude lies in [1/2, 1) and x = fraction *
    // 2^exponent: 8 is 1/2 * 2^4. Subnormals are normalised first, so 2^-149 gives 1/2 and -148,
    // below any exponent that a normal word yields.
    const FrexpRow frexp_rows[] = {
        {0x41000000, 0x3F000000, 4, "8"},
        {0x3F800000, 0x3F000000, 1, "1"},
        {0x00000001, 0x3F000000, -148, "the smallest subnormal"},
        {0x80000001, 0xBF000000, -148, "its negative"},
        {0x007FFFFF, 0x3F7FFFFE, -126, "the largest subnormal"},
        {0x00800000, 0x3F000000, -125, "2^-126"},
        {0x7F7FFFFF, 0x3F7FFFFF, 128, "the largest"},
        {0x80000000, 0x80000000, 0, "-0: itself, exponent 0"},
        {0xFF800000, 0xFF800000, 0, "-inf: itself, exponent 0"},
        {0xFFC00001, 0x7FC00000, 0, "NaN: the NaN, exponent 0"},
    };
    for (const FrexpRow &r : frexp_rows) {
        // Zero would be a poor start, as the rows for -0, -inf and NaN expect exponent 0 and would
        // pass if nothing were stored.
        int exponent = 12345;
        expect_word("frexp " + hex(r.x), r.why, ieee32_frexp_u(r.x, &exponent), r.fraction);
        expect_integer("frexp's exponent " + hex(r.x), r.why, exponent, r.exponent);
    }

    struct LdexpRow {
        uint32_t x;
        int n;
        uint32_t expected;
        const char *why;
    };
    // The span from the smallest subnormal to overflow is wider than the exponent field suggests:
    // 2^-149 scaled by 276 is still finite, 2^127, so a limit on n must lie beyond that. Going
    // down, the largest word at -276, -277 and -278 is just under 2, 1 and 1/2 units of 2^-149 and
    // rounds to 2, 1 and 0. The INT_MAX and INT_MIN rows catch a sum of n and the exponent that
    // wraps.
    const LdexpRow ldexp_rows[] = {
        {0x7FC00000, 3, 0x7FC00000, "NaN"},
        {0x7F800000, -1000, 0x7F800000, "+inf"},
        {0x80000000, 5, 0x80000000, "-0"},
        {0x3F800000, 127, 0x7F000000, "2^127"},
        {0x3F800000, 128, 0x7F800000, "2^128 overflows"},
        {0xBF800000, 128, 0xFF800000, "to -inf"},
        {0x7F7FFFFF, 1, 0x7F800000, "the largest doubled"},
        {0x3F800000, -126, 0x00800000, "2^-126"},
        {0x3F800000, -127, 0x00400000, "2^-127: subnormal, exact"},
        {0x3F800000, -149, 0x00000001, "2^-149"},
        {0x3F800000, -150, 0x00000000, "2^-150: a tie, to the even 0"},
        {0x3FC00000, -150, 0x00000001, "1.5 * 2^-150 rounds up"},
        {0x3F800000, -151, 0x00000000, "2^-151"},
        {0x00000003, -1, 0x00000002, "1.5 units: a tie, to 2"},
        {0x00000005, -1, 0x00000002, "2.5 units: to 2"},
        {0x00000007, -1, 0x00000004, "3.5 units: to 4"},
        {0x00FFFFFF, -1, 0x00800000, "a normal word halved: the tie rounds up into 2^-126"},
        {0x00400000, 1, 0x00800000, "a subnormal doubled into the normal range"},
        {0x00000001, 276, 0x7F000000, "the smallest to 2^127"},
        {0x00000001, 277, 0x7F800000, "the smallest to 2^128: overflow"},
        {0x7F7FFFFF, -276, 0x00000002, "the largest down to 1.99999988 units"},
        {0x7F7FFFFF, -277, 0x00000001, "0.99999994 units"},
        {0x7F7FFFFF, -278, 0x00000000, "below half a unit"},
        {0x3F800000, INT_MAX, 0x7F800000, "INT_MAX"},
        {0x00000001, INT_MAX, 0x7F800000, "INT_MAX from the smallest"},
        {0x7F7FFFFF, INT_MIN, 0x00000000, "INT_MIN"},
        {0xBF800000, INT_MIN, 0x80000000, "INT_MIN, the sign kept"},
    };
    for (const LdexpRow &r : ldexp_rows) {
        const std::string call = hex(r.x) + ", " + std::to_string(r.n);
        expect_word("ldexp " + call, r.why, ieee32_ldexp_u(r.x, r.n), r.expected);
        // scalbn scales by powers of FLT_RADIX, which is 2 for these floats, so it must match
        // ldexp on each row.
        expect_word("scalbn " + call, r.why, ieee32_scalbn_u(r.x, r.n), r.expected);
    }

    // ilogb and logb give the same exponent, once as an int and once as a float word. They part
    // where an int has no such value: for zeros logb is -inf, for NaNs a NaN and for infinities
    // +inf, while ilogb returns a chosen integer.
    struct LogRow {
        uint32_t x;
        int ilogb;
        uint32_t logb;
        const char *why;
    };
    // A subnormal counts from its leading one bit, not from the fixed exponent of its field:
    // 0x007FFFFF has its top bit at 2^-127 and expects -127, and 0x00000001 expects -149. The sign
    // of x plays no part, so -3/4 gives -1 and -inf gives +inf from logb.
    const LogRow log_rows[] = {
        {0x3F800000, 0, 0x00000000, "1"},
        {0xBF400000, -1, 0xBF800000, "-3/4"},
        {0x40400000, 1, 0x3F800000, "3"},
        {0x00000001, -149, 0xC3150000, "the smallest subnormal"},
        {0x007FFFFF, -127, 0xC2FE0000, "the largest subnormal"},
        {0x00800000, -126, 0xC2FC0000, "2^-126"},
        {0x7F7FFFFF, 127, 0x42FE0000, "the largest"},
        {0x00000000, IEEE32_ILOGB0, 0xFF800000, "+0: IEEE32_ILOGB0, -inf"},
        {0x80000000, IEEE32_ILOGB0, 0xFF800000, "-0"},
        {0x7FC00000, IEEE32_ILOGBNAN, 0x7FC00000, "NaN: IEEE32_ILOGBNAN, NaN"},
        {0xFF800001, IEEE32_ILOGBNAN, 0x7FC00000, "a negative NaN"},
        {0x7F800000, INT_MAX, 0x7F800000, "+inf: INT_MAX, +inf"},
        {0xFF800000, INT_MAX, 0x7F800000, "-inf"},
    };
    for (const LogRow &r : log_rows) {
        expect_integer("ilogb " + hex(r.x), r.why, ieee32_ilogb_u(r.x), r.ilogb);
        expect_word("logb " + hex(r.x), r.why, ieee32_logb_u(r.x), r.logb);
    }
    // The rows above use these constants on the expected side, so they would follow a changed
    // definition unnoticed; these two lines pin the values. As both are INT_MIN, the result alone
    // does not tell a zero from a NaN.
    EXPECT_EQ(IEEE32_ILOGB0, INT_MIN);
    EXPECT_EQ(IEEE32_ILOGBNAN, INT_MIN);
}

TEST(MathFields, SignBits) {
    struct Row {
        uint32_t x, y, copysign;
        const char *why;
    };
    // The sign comes from the top bit of y, whatever y is, a zero or a NaN included. A NaN in x
    // overrides that: 0x7F800001 with a negative y expects 0x7FC00000, where copying the bit alone
    // would give 0xFF800001.
    const Row rows[] = {
        {0x3F800000, 0x80000000, 0xBF800000, "-0's sign"},
        {0xBF800000, 0x00000000, 0x3F800000, "+0's sign"},
        {0x3F800000, 0xFFC00000, 0xBF800000, "a negative NaN's sign"},
        {0x7F800000, 0xBF800000, 0xFF800000, "an infinity"},
        {0x00000000, 0xBF800000, 0x80000000, "a zero"},
        {0x80000001, 0x00000000, 0x00000001, "a subnormal"},
        {0xFFC00001, 0x3F800000, 0x7FC00000, "a NaN x: the NaN"},
        {0x7F800001, 0xBF800000, 0x7FC00000, "a signalling NaN x: the NaN"},
    };
    for (const Row &r : rows) expect_word("copysign " + hex(r.x) + ", " + hex(r.y), r.why, ieee32_copysign_u(r.x, r.y), r.copysign);
    // fabsf is ieee32_abs_u: a bit operation but for the NaN.
    expect_word("abs", "-0", ieee32_abs_u(0x80000000), 0);
    // Clearing the sign bit alone would leave 0x7FC00001; the expected word has lost the payload
    // as well.
    expect_word("abs", "a NaN", ieee32_abs_u(0xFFC00001), 0x7FC00000);
}

TEST(MathMinMax, NumbersBeforeNaNsAndMinusZeroBelowPlusZero) {
    struct Row {
        uint32_t x, y, min, max;
        const char *why;
    };
    // One NaN yields the other operand, and only two NaNs yield a NaN. The zeros need their own
    // row because -0 < +0 is false as a float comparison, so a plain comparison would return
    // whichever operand its position selects.
    const Row rows[] = {
        {0x3F800000, 0x40000000, 0x3F800000, 0x40000000, "1, 2"},
        {0xBF800000, 0xC0000000, 0xC0000000, 0xBF800000, "-1, -2"},
        {0x80000000, 0x00000000, 0x80000000, 0x00000000, "-0, +0"},
        {0x7FC00000, 0x3F800000, 0x3F800000, 0x3F800000, "NaN, 1: the number"},
        {0xFF800001, 0xC0400000, 0xC0400000, 0xC0400000, "a signalling NaN, -3: the number"},
        {0x7FC00000, 0xFFC00001, 0x7FC00000, 0x7FC00000, "two NaNs: the NaN"},
        {0xFF800000, 0x7FC00000, 0xFF800000, 0xFF800000, "-inf, NaN"},
        {0x80000001, 0x00000001, 0x80000001, 0x00000001, "subnormals"},
        {0x7F800000, 0x7F7FFFFF, 0x7F7FFFFF, 0x7F800000, "inf, the largest"},
        {0x3F800000, 0x3F800000, 0x3F800000, 0x3F800000, "equal"},
    };
    for (const Row &r : rows) {
        // Each row runs in both orders with the same expected words, so the result may not depend
        // on which side holds the NaN or the -0.
        for (bool exchanged : {false, true}) {
            const uint32_t x = exchanged ? r.y : r.x, y = exchanged ? r.x : r.y;
            const std::string call = hex(x) + ", " + hex(y);
            expect_word("fmin " + call, r.why, ieee32_fmin_u(x, y), r.min);
            expect_word("fmax " + call, r.why, ieee32_fmax_u(x, y), r.max);
        }
    }
}

TEST(MathMinMax, PositiveDifference) {
    struct Row {
        uint32_t x, y, expected;
        const char *why;
    };
    // The result is x - y, rounded to nearest even, where x is greater, and +0 otherwise; so inf,
    // inf gives +0, though subtracting them would give a NaN. The ties around 1 differ by side:
    // words just below 1 are 2^-24 apart, so 1 - 2^-25 is a tie, while above 1 they are 2^-23
    // apart, so 1 + 2^-24 is one. Operands of opposite sign turn the difference into a sum, which
    // can carry or overflow.
    const Row rows[] = {
        {0x7FC00000, 0x3F800000, 0x7FC00000, "NaN x"},
        {0x3F800000, 0xFFC00001, 0x7FC00000, "NaN y"},
        {0x40400000, 0x3F800000, 0x40000000, "3, 1"},
        {0x3F800000, 0x40400000, 0x00000000, "1, 3: +0"},
        {0xBF800000, 0xC0400000, 0x40000000, "-1, -3"},
        {0x7F800000, 0x7F800000, 0x00000000, "inf, inf: +0"},
        {0x7F800000, 0xFF800000, 0x7F800000, "inf, -inf"},
        {0xFF800000, 0x7F800000, 0x00000000, "-inf, inf"},
        {0x7F7FFFFF, 0xFF7FFFFF, 0x7F800000, "the largest less its negative: overflow"},
        {0x00000000, 0x80000000, 0x00000000, "+0, -0: equal, +0"},
        {0x80000000, 0x00000000, 0x00000000, "-0, +0"},
        {0x00000003, 0x00000001, 0x00000002, "subnormals"},
        {0x00800000, 0x007FFFFF, 0x00000001, "2^-126 less its neighbour below: a subnormal"},
        {0x3F800000, 0x80000001, 0x3F800000, "1 less the smallest negative subnormal: rounds to 1"},
        {0x3F800000, 0x33000000, 0x3F800000, "1 - 2^-25: a tie, to the even 1"},
        {0x3F800000, 0x33800000, 0x3F7FFFFF, "1 - 2^-24: exact"},
        {0x3F800001, 0x3F800000, 0x34000000, "a difference of one unit"},
        {0x3FC00000, 0xBFC00000, 0x40400000, "1.5, -1.5: a sum that carries into the next binade"},
        {0x3F800000, 0xB3800000, 0x3F800000, "1, -2^-24: a sum that ties, to the even 1"},
        {0x3F800001, 0xB3800000, 0x3F800002, "1 + 2^-23, -2^-24: a tie, up to the even word"},
        {0x3F800000, 0x33000001, 0x3F7FFFFF, "1 - 2^-25 (1 + 2^-23): just below the tie, down"},
        {0x3F800000, 0x21800000, 0x3F800000, "1 - 2^-60: the sticky bit alone"},
        {0x01000000, 0x00FFFFFF, 0x00000001, "two normal words 2^-149 apart: a subnormal"},
        {0x00400000, 0x80400000, 0x00800000, "two subnormals whose sum is 2^-126"},
        {0xC0000000, 0xC0400000, 0x3F800000, "-2, -3: the smaller magnitude less the larger"},
    };
    for (const Row &r : rows) expect_word("fdim " + hex(r.x) + ", " + hex(r.y), r.why, ieee32_fdim_u(r.x, r.y), r.expected);
}

TEST(MathMinMax, NextAfter) {
    struct Row {
        uint32_t x, y, expected;
        const char *why;
    };
    // Away from zero the next float is the word plus 1, toward zero the word minus 1, for either
    // sign, and this holds across binades and into infinity: 0x7F7FFFFF + 1 is 0x7F800000. Zeros
    // break the pattern, since the step down from 0x00000000 must give 0x80000001 and not wrap.
    // Equal operands return y, which shows only for the two zeros. A step that reaches zero keeps
    // the sign of x.
    const Row rows[] = {
        {0x7FC00000, 0x3F800000, 0x7FC00000, "NaN x"},
        {0x3F800000, 0xFFC00001, 0x7FC00000, "NaN y"},
        {0x00000000, 0x80000000, 0x80000000, "+0 toward -0: y"},
        {0x80000000, 0x00000000, 0x00000000, "-0 toward +0: y"},
        {0x3F800000, 0x3F800000, 0x3F800000, "equal: y"},
        {0x00000000, 0x3F800000, 0x00000001, "from +0 up: the smallest subnormal"},
        {0x80000000, 0xBF800000, 0x80000001, "from -0 down"},
        {0x00000000, 0xBF800000, 0x80000001, "from +0 down: the negative one"},
        {0x3F800000, 0x40000000, 0x3F800001, "1 up"},
        {0x3F800000, 0x00000000, 0x3F7FFFFF, "1 down: a finer binade"},
        {0xBF800000, 0x00000000, 0xBF7FFFFF, "-1 up"},
        {0xBF800000, 0xC0000000, 0xBF800001, "-1 down"},
        {0x7F7FFFFF, 0x7F800000, 0x7F800000, "the largest up: +inf"},
        {0x7F800000, 0x00000000, 0x7F7FFFFF, "+inf down: the largest"},
        {0xFF800000, 0xFF800000, 0xFF800000, "-inf toward itself"},
        {0x00800000, 0x00000000, 0x007FFFFF, "2^-126 down: the largest subnormal"},
        {0x80000001, 0x00000000, 0x80000000, "the smallest negative subnormal up: -0"},
        {0x00000001, 0xBF800000, 0x00000000, "the smallest subnormal down: +0"},
    };
    for (const Row &r : rows) expect_word("nextafter " + hex(r.x) + ", " + hex(r.y), r.why, ieee32_nextafter_u(r.x, r.y), r.expected);
}

}  // namespace
