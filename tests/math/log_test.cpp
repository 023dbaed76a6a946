// SPDX-License-Identifier: MIT
// The logarithms and the inverse hyperbolic functions: C's Annex F special values in the
// documented order, the exact results, the words on both sides of each change of method (the
// near-1 and near-0 ranges, 2^-6 and 2^32), subnormal operands and results, and the 64-bit root
// that asinh and acosh take against MPFR's. The sweeps (log_sweep.cpp) hold every word.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include <mpfr.h>

#include "ieee32/ieee32.h"
#include "ieee32/ieee32.hpp"
#include "math/inverse_hyperbolic.hpp"
#include "support/words.hpp"
#include "unit/rows.hpp"

namespace {

// The three logarithms share their special values, so one table serves them all. Both zeros must
// be told apart from the other operands with the sign bit set: -0 gives -inf, while -2^-149, one
// word further, gives the NaN. The expected NaN is 0x7FC00000 throughout, so an operand's sign and
// payload are dropped.
TEST(Log, SpecialOperandsInOrder) {
    for (auto f : {ieee32_log_u, ieee32_log2_u, ieee32_log10_u}) {
        test::check_rows({
            {0x7FC00000, 0x7FC00000, "NaN"},
            {0xFFC00001, 0x7FC00000, "a negative NaN with a payload"},
            {0x00000000, 0xFF800000, "log(+0) = -inf"},
            {0x80000000, 0xFF800000, "log(-0) = -inf, not the NaN"},
            {0x80000001, 0x7FC00000, "a negative subnormal"},
            {0xBF800000, 0x7FC00000, "-1"},
            {0xFF800000, 0x7FC00000, "-inf"},
            {0x7F800000, 0x7F800000, "log(+inf) = +inf"},
            {0x3F800000, 0x00000000, "log(1) = +0"},
        }, f);
    }
}

// Powers of two show the exponent's term: the largest word gives 128 ln 2, the fraction of ln 2
// with the exponent field 7 higher. For 1 + 2^-23, z^2 / 2 is 2^-47, one whole unit below 2^-23,
// hence 0x33FFFFFF. Around 1 - 2^-7 a step of 2^-24 in x is 64 units of 2^-30 in the result, which
// is the distance from 0xBC0080AC to 0xBC0080EC across the change of method.
TEST(Log, NaturalLogarithm) {
    test::check_rows({
        {0x40000000, 0x3F317218, "ln 2"},
        {0x3F000000, 0xBF317218, "ln 1/2: the exponent's term alone"},
        {0x402DF854, 0x3F7FFFFF, "the word nearest e lies below it"},
        {0x41200000, 0x40135D8E, "ln 10"},
        {0x7F7FFFFF, 0x42B17218, "the largest word"},
        {0x00800000, 0xC2AEAC50, "2^-126"},
        {0x00000001, 0xC2CE8ED0, "2^-149, a subnormal operand"},
        {0x3F800001, 0x33FFFFFF, "1 + 2^-23: z - z^2 / 2 rounds below z"},
        {0x3F7FFFFF, 0xB3800000, "1 - 2^-24: relative to z, not to 1"},
        {0x3F7E0000, 0xBC0080AC, "1 - 2^-7, the near-1 range's first word"},
        {0x3F7DFFFF, 0xBC0080EC, "the word below it, on the main path"},
        {0x3F820000, 0x3C7E0546, "1 + 2^-6, the first word past the near-1 range"},
    }, ieee32_log_u);
}

// An exact result has to come out as the integer's own word, with no last-place error allowed.
TEST(Log, PowersOfTheBaseAreExact) {
    // These are all the powers of two that the format holds, the subnormal ones below 2^-126
    // included; k = 0 also requires +0 for log2(1).
    for (int k = -149; k <= 127; ++k) {
        const uint32_t x = test::word(std::ldexp(1.0f, k));
        SCOPED_TRACE(test::hex(x));
        EXPECT_EQ(test::hex(ieee32_log2_u(x)), test::hex(test::word(static_cast<float>(k))));
    }
    float ten = 1.0f;
    // 10^n is 5^n 2^n, and 5^10 = 9765625 still fits 24 bits while 5^11 = 48828125 does not, so
    // the loop has to end at 10.
    for (int n = 1; n <= 10; ++n) {
        ten *= 10.0f;  // exact up to 10^10
        SCOPED_TRACE(test::hex(test::word(ten)));
        EXPECT_EQ(test::hex(ieee32_log10_u(test::word(ten))), test::hex(test::word(static_cast<float>(n))));
    }
}

// The rows beside 1 catch a lost second-order term. In units of the last place log2(e) ends in
// 3B.29 (hex); z / 2 takes off 0.72 units for z = 2^-23, giving 3A, and adds 0.36 for z = -2^-24,
// giving 3C.
TEST(Log, BinaryAndDecimalLogarithms) {
    test::check_rows({
        {0x40400000, 0x3FCAE00D, "log2 3"},
        {0x3DCCCCCD, 0xC0549A78, "log2 of the word nearest 0.1"},
        {0x3F800001, 0x3438AA3A, "log2(1 + 2^-23)"},
        {0x3F7FFFFF, 0xB3B8AA3C, "log2(1 - 2^-24)"},
        {0x7F7FFFFF, 0x43000000, "the largest word rounds up to 128"},
    }, ieee32_log2_u);
    // For the word nearest 0.1 the logarithm is about -1 + 6.5 10^-9, well within half of the
    // 2^-24 spacing below 1, so -1 is the correct rounding although the operand is no power of
    // ten.
    test::check_rows({
        {0x40000000, 0x3E9A209B, "log10 2"},
        {0x3DCCCCCD, 0xBF800000, "the word nearest 0.1 lies above it, yet its log10 rounds to -1"},
        {0x3F7FFFFF, 0xB2DE5BD9, "log10(1 - 2^-24)"},
        {0x7F7FFFFF, 0x421A209B, "the largest word"},
        {0x00000001, 0xC23369F4, "2^-149"},
    }, ieee32_log10_u);
}

// Unlike log at 1, log1p keeps the sign of a zero. The pole is at -1 exactly, and the next word
// beyond it already gives the NaN.
TEST(Log1p, SpecialOperandsInOrder) {
    test::check_rows({
        {0x7FC00000, 0x7FC00000, "NaN"},
        {0x00000000, 0x00000000, "log1p(+0) = +0"},
        {0x80000000, 0x80000000, "log1p(-0) = -0"},
        {0xBF800000, 0xFF800000, "log1p(-1) = -inf"},
        {0xBF800001, 0x7FC00000, "just below -1"},
        {0xFF800000, 0x7FC00000, "-inf"},
        {0x7F800000, 0x7F800000, "log1p(+inf) = +inf"},
    }, ieee32_log1p_u);
}

// For x = 2^-24, x^2 / 2 is half a unit below x, and the x^3 / 3 term tips the result back up to
// x. The rows at 2^-6 and -2^-7 must give the same words as ln(1 + 2^-6) and ln(1 - 2^-7) in the
// NaturalLogarithm table.
TEST(Log1p, Values) {
    test::check_rows({
        {0x00000001, 0x00000001, "2^-149: the subnormal itself"},
        {0x80000001, 0x80000001, "-2^-149"},
        {0x33800000, 0x33800000, "2^-24: x - x^2 / 2 rounds back to x"},
        {0xB3800000, 0xB3800000, "-2^-24"},
        {0x3C7FFFFF, 0x3C7E0545, "below 2^-6: the near-0 form, z = x"},
        {0x3C800000, 0x3C7E0546, "2^-6: 1 + x as a 64-bit significand"},
        {0xBC000000, 0xBC0080AC, "-2^-7, the near-0 form's last word"},
        {0xBC000001, 0xBC0080AD, "below -2^-7"},
        {0x3F800000, 0x3F317218, "log1p(1) = ln 2"},
        {0xBF000000, 0xBF317218, "log1p(-1/2) = -ln 2"},
        {0xBF7FFFFF, 0xC1851592, "-1 + 2^-24: 1 + x is 2^-24, exact"},
        {0x4F7FFFFF, 0x41B17218, "below 2^32: 1 + x has 32 bits"},
        {0x4F800000, 0x41B17218, "2^32: the one below x's bits"},
        {0x4F800001, 0x41B17218, "above 2^32"},
        {0x7F7FFFFF, 0x42B17218, "the largest word"},
    }, ieee32_log1p_u);
}

// The three domains differ: asinh takes every number and keeps its sign, acosh gives the NaN for
// everything below 1, both zeros included, and atanh has signed poles at 1 and -1 and gives the
// NaN beyond them, for infinities too.
TEST(InverseHyperbolic, SpecialOperandsInOrder) {
    test::check_rows({
        {0x7FC00000, 0x7FC00000, "NaN"},
        {0x00000000, 0x00000000, "asinh(+0) = +0"},
        {0x80000000, 0x80000000, "asinh(-0) = -0"},
        {0x7F800000, 0x7F800000, "asinh(+inf) = +inf"},
        {0xFF800000, 0xFF800000, "asinh(-inf) = -inf"},
    }, ieee32_asinh_u);
    test::check_rows({
        {0x7FC00000, 0x7FC00000, "NaN"},
        {0x00000000, 0x7FC00000, "acosh(+0): below 1"},
        {0x80000000, 0x7FC00000, "acosh(-0)"},
        {0x3F7FFFFF, 0x7FC00000, "just below 1"},
        {0xBF800000, 0x7FC00000, "-1"},
        {0xFF800000, 0x7FC00000, "-inf"},
        {0x3F800000, 0x00000000, "acosh(1) = +0"},
        {0x7F800000, 0x7F800000, "acosh(+inf) = +inf"},
    }, ieee32_acosh_u);
    test::check_rows({
        {0x7FC00000, 0x7FC00000, "NaN"},
        {0x00000000, 0x00000000, "atanh(+0) = +0"},
        {0x80000000, 0x80000000, "atanh(-0) = -0"},
        {0x3F800000, 0x7F800000, "atanh(1) = +inf"},
        {0xBF800000, 0xFF800000, "atanh(-1) = -inf"},
        {0x3F800001, 0x7FC00000, "just above 1"},
        {0xBF800001, 0x7FC00000, "just below -1"},
        {0x7F800000, 0x7FC00000, "+inf"},
        {0xFF800000, 0x7FC00000, "-inf"},
    }, ieee32_atanh_u);
}

// Neighbouring rows straddle a change of method, so a jump at the seam would show.
TEST(InverseHyperbolic, Values) {
    // At 2^-6 the term x^3 / 6 is 682.67 units of 2^-30, so the result lies 683 = 0x2AB words
    // below x, at 0x3C7FFD55.
    test::check_rows({
        {0x00000001, 0x00000001, "2^-149"},
        {0x33800000, 0x33800000, "2^-24: x - x^3 / 6 rounds back to x"},
        {0x3C7FFFFF, 0x3C7FFD54, "below 2^-6: the series"},
        {0x3C800000, 0x3C7FFD55, "2^-6: the logarithm of x + sqrt(x^2 + 1)"},
        {0x3F800000, 0x3F61A1B3, "asinh 1"},
        {0xBF800000, 0xBF61A1B3, "odd"},
        {0x40000000, 0x3FB8C90C, "asinh 2"},
        {0x4F7FFFFF, 0x41B6FDA9, "below 2^32: x^2 + 1 in a 64-bit word"},
        {0x4F800000, 0x41B6FDA9, "2^32: ln(2 x)"},
        {0x7F7FFFFF, 0x42B2D4FC, "the largest word"},
    }, ieee32_asinh_u);
    // From about 2^32 the 1 under the root no longer shows beside x^2, so the last three rows
    // expect the same words as asinh's.
    test::check_rows({
        {0x3F800001, 0x3A000000, "1 + 2^-23: sqrt(2 * 2^-23) (1 - 2^-23 / 12) rounds to 2^-11"},
        {0x3F8001FF, 0x3C34D770, "below 1 + 2^-14: log1p(x - 1 + sqrt(x^2 - 1))"},
        {0x3F800200, 0x3C3504B7, "1 + 2^-14: the logarithm of x + sqrt(x^2 - 1)"},
        {0x3FC00000, 0x3F766165, "acosh 1.5"},
        {0x40000000, 0x3FA89214, "acosh 2"},
        {0x4F7FFFFF, 0x41B6FDA9, "below 2^32"},
        {0x4F800000, 0x41B6FDA9, "2^32: ln(2 x)"},
        {0x7F7FFFFF, 0x42B2D4FC, "the largest word"},
    }, ieee32_acosh_u);
    // At 2^-7 the term x^3 / 3 is 170.67 units of 2^-30, which rounds to 171 = 0xAB above x.
    test::check_rows({
        {0x00000001, 0x00000001, "2^-149"},
        {0x33800000, 0x33800000, "2^-24"},
        {0x3C000000, 0x3C0000AB, "2^-7: the near-0 form for +-x"},
        {0x3C000001, 0x3C0000AC, "above 2^-7: ln(1 + x) - ln(1 - x)"},
        {0x3E800000, 0x3E82C578, "atanh 1/4"},
        {0x3F000000, 0x3F0C9F54, "atanh 1/2"},
        {0xBF000000, 0xBF0C9F54, "odd"},
        {0x3F7FFFFF, 0x410AA123, "1 - 2^-24"},
        {0xBF7FFFFF, 0xC10AA123, "-1 + 2^-24"},
    }, ieee32_atanh_u);
}

// The C++ functions on binary32 are the word functions.
TEST(Log, BinaryThirtyTwoFunctions) {
    // 1.5 lies inside the domain of every function called with x below. The unqualified calls find
    // their overloads through the argument's namespace.
    const ieee32::binary32 x = ieee32::binary32::from_word(0x3FC00000u);
    EXPECT_EQ(log(x).word(), ieee32_log_u(x.word()));
    EXPECT_EQ(log2(x).word(), ieee32_log2_u(x.word()));
    EXPECT_EQ(log10(x).word(), ieee32_log10_u(x.word()));
    EXPECT_EQ(log1p(x).word(), ieee32_log1p_u(x.word()));
    EXPECT_EQ(asinh(x).word(), ieee32_asinh_u(x.word()));
    EXPECT_EQ(acosh(x).word(), ieee32_acosh_u(x.word()));
    // atanh needs an operand between -1 and 1, so it takes 1/2 in place of x.
    EXPECT_EQ(atanh(ieee32::binary32::from_word(0x3F000000u)).word(), ieee32_atanh_u(0x3F000000u));
}

// The 64-bit root of asinh and acosh against floor(sqrt(A * 2^64)) by MPFR: within its fast
// bound after the 32-bit steps, within the accurate one after the exact correction, on random
// radicands, both ends of [2^62, 2^64) and the radicands near squares.
TEST(InverseHyperbolic, RootOfARadicandWithinItsBounds) {
    mpfr_t r;
    // 64 bits of precision hold any uint64_t radicand without rounding.
    mpfr_init2(r, 64);
    test::Random random{test::seed()};
    uint64_t worst_fast = 0, worst_accurate = 0;
    // Needs x of at least 2^62 for the root to fill 64 bits: x = 2^62 gives sqrt(2^126) = 2^63.
    // Only then is rounding toward zero at 64 bits the same as taking the integer part.
    const auto check = [&](uint64_t x) {
        mpfr_set_uj(r, x, MPFR_RNDN);  // exact
        mpfr_mul_2ui(r, r, 64, MPFR_RNDN);
        mpfr_sqrt(r, r, MPFR_RNDZ);  // floor(sqrt(A 2^64)), 64 bits
        const uint64_t exact = mpfr_get_uj(r, MPFR_RNDZ);
        const ieee32::math::Root root = ieee32::math::square_root(x);
        // The correction starts from the r and p of the same square_root call, so both errors
        // belong to one radicand.
        const uint64_t refined = ieee32::math::refined_root(x, root.r, root.p);
        // The operands are unsigned, so the smaller is taken from the larger; a plain difference
        // would wrap when the root is too low.
        const uint64_t fast = root.r > exact ? root.r - exact : exact - root.r;
        const uint64_t accurate = refined > exact ? refined - exact : exact - refined;
        worst_fast = std::max(worst_fast, fast);
        worst_accurate = std::max(worst_accurate, accurate);
    };
    for (uint64_t i = 0; i < 1000; ++i) {
        check((uint64_t{1} << 62) + i);
        check(~uint64_t{0} - i);
        // s lies in [2^31, 2^32), so s * s cannot overflow: the largest is 2^64 - 2^33 + 1. The
        // exact root of s * s is s 2^32.
        const uint64_t s = (uint64_t{1} << 31) + random.bits32() / 2;  // squares and their neighbours
        check(s * s - 1);
        check(s * s);
        check(s * s + 1);
    }
    // Setting bit 62 keeps every radicand at 2^62 or above.
    for (int i = 0; i < 1000000; ++i) check(random.next() | (uint64_t{1} << 62));
    std::cout << "the root within " << worst_fast << " units after the 32-bit steps, " << worst_accurate << " after the correction\n";
    // The bounds are the implementation's own constants, so changing the root's steps means these
    // must still cover the worst errors seen.
    EXPECT_LE(worst_fast, ieee32::math::root_fast_error);
    EXPECT_LE(worst_accurate, ieee32::math::root_accurate_error);
    // EXPECT does not leave the test on failure, so this release is reached either way.
    mpfr_clear(r);
}

}  // namespace
