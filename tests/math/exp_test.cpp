// SPDX-License-Identifier: MIT
// The exponentials and hyperbolic functions' special values (C's Annex F), exact results, the
// ends of their ranges and their symmetries; and the bounds of the steps beneath them against
// MPFR at 256 bits: the reductions t = x * log2(base), both forms of 2^t (the accurate one is the
// step the power function shares) and every approximation the functions round, each within the
// error bound it states, which is what the rounding test relies on.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "math/exp.hpp"
#include "math/reference.hpp"
#include "support/words.hpp"

namespace {

namespace math = ieee32::math;

using Word = uint32_t (*)(uint32_t);

// The rows hold a plain pointer of type Word. These three functions enter the tables through
// wrappers, while expm1 and the hyperbolic functions are named there directly.
uint32_t exp_word(uint32_t x) { return math::exp(x); }
uint32_t exp2_word(uint32_t x) { return math::exp2(x); }
uint32_t exp10_word(uint32_t x) { return math::exp10(x); }

// One operand with its expected result, both as bit patterns. The two strings are borrowed
// pointers, so they must outlive the row; the tests pass string literals.
struct Row {
    const char *function;
    Word f;
    uint32_t x, expected;
    const char *why;
};

// Checks the rows in turn and goes on after a mismatch, so one run lists every wrong row.
// Comparing words rather than floats tells -0 from +0 and lets a NaN equal the identical NaN. The
// hex text makes a failure readable as a word.
void check_rows(const std::vector<Row> &rows) {
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.function) + "(" + mathtest::hex(row.x) + "): " + row.why);
        EXPECT_EQ(mathtest::hex(row.f(row.x)), mathtest::hex(row.expected));
    }
}

// nan is the quiet NaN with a clear sign and no further payload, the single pattern that the
// functions must return for a NaN operand.
constexpr uint32_t nan = 0x7FC00000u, inf = 0x7F800000u, minus_inf = 0xFF800000u, one = 0x3F800000u;

TEST(MathExp, SpecialValuesInTheirOrder) {
    std::vector<Row> rows;
    // Results at the infinities and the two zeros. A plain 0 is the word of +0 and 0xBF800000 is
    // -1. expm1 is not odd, yet it keeps the sign of zero like sinh and tanh.
    const struct {
        const char *name;
        Word f;
        uint32_t at_plus_inf, at_minus_inf, at_zero, at_minus_zero;
    } functions[] = {
        {"exp", exp_word, inf, 0, one, one},
        {"exp2", exp2_word, inf, 0, one, one},
        {"exp10", exp10_word, inf, 0, one, one},
        {"expm1", math::expm1, inf, 0xBF800000u, 0, 0x80000000u},
        {"sinh", math::sinh, inf, minus_inf, 0, 0x80000000u},
        {"cosh", math::cosh, inf, inf, one, one},
        {"tanh", math::tanh, one, 0xBF800000u, 0, 0x80000000u},
    };
    for (const auto &f : functions) {
        // Quiet and signalling patterns of both signs, with the smallest and largest payloads
        // among them. All must give the same word, so neither the sign nor the payload may pass
        // through.
        for (uint32_t n : {0x7FC00000u, 0xFFC00000u, 0x7F800001u, 0xFFFFFFFFu, 0x7FBFFFFFu})
            rows.push_back({f.name, f.f, n, nan, "a NaN of any sign or payload gives the default NaN"});
        rows.push_back({f.name, f.f, inf, f.at_plus_inf, "+inf"});
        rows.push_back({f.name, f.f, minus_inf, f.at_minus_inf, "-inf"});
        rows.push_back({f.name, f.f, 0, f.at_zero, "+0"});
        rows.push_back({f.name, f.f, 0x80000000u, f.at_minus_zero, "-0: the odd functions keep the sign of zero"});
    }
    check_rows(rows);
}

TEST(MathExp, TinyAndSubnormalOperands) {
    // Most pairs straddle a rounding threshold. For expm1 the error of returning x is about x^2 /
    // 2; at 0x33B504F3, about 2^-23.5, that is 2^-48, half the spacing 2^-47 of the words there.
    // So this word still gives itself and the next one rounds up. For tanh the correction -x^3 / 3
    // is negative, so the first word past its threshold rounds down.
    check_rows({
        {"exp", exp_word, 0x00000001u, one, "e^x of a subnormal rounds to 1"},
        {"exp", exp_word, 0x80000001u, one, "and of a negative one"},
        {"exp", exp_word, 0x337FFFFFu, one, "the largest x below 2^-24 whose e^x rounds to 1"},
        {"exp", exp_word, 0x33800000u, 0x3F800001u, "2^-24: e^x lies above 1 + 2^-24, the halfway point"},
        {"exp", exp_word, 0xB3000000u, one, "-2^-25: e^x lies just above 1 - 2^-25, the halfway point below 1"},
        {"exp", exp_word, 0xB3000001u, 0x3F7FFFFFu, "the next word down rounds below 1"},
        {"exp10", exp10_word, 0x00000001u, one, "10^x of a subnormal rounds to 1"},
        {"expm1", math::expm1, 0x00000001u, 0x00000001u, "expm1 of a subnormal is itself"},
        {"expm1", math::expm1, 0x80400000u, 0x80400000u, "and of a negative one"},
        {"expm1", math::expm1, 0x33B504F3u, 0x33B504F3u, "the last word whose expm1 rounds to itself"},
        {"expm1", math::expm1, 0x33B504F4u, 0x33B504F5u, "the first that rounds up"},
        {"sinh", math::sinh, 0x80000001u, 0x80000001u, "sinh of a subnormal is itself"},
        {"sinh", math::sinh, 0x39E89768u, 0x39E89768u, "the last word whose sinh rounds to itself"},
        {"sinh", math::sinh, 0x39E89769u, 0x39E8976Au, "the first that rounds up"},
        {"tanh", math::tanh, 0x00000001u, 0x00000001u, "tanh of a subnormal is itself"},
        {"tanh", math::tanh, 0x39B89BA2u, 0x39B89BA2u, "the last word whose tanh rounds to itself"},
        {"tanh", math::tanh, 0x39B89BA3u, 0x39B89BA2u, "the first that rounds down"},
        {"cosh", math::cosh, 0x80000001u, one, "cosh of a subnormal is 1"},
        {"cosh", math::cosh, 0x39B504F3u, one, "the last word whose cosh rounds to 1"},
        {"cosh", math::cosh, 0x39B504F4u, 0x3F800001u, "the first above"},
    });
}

TEST(MathExp, ExactResults) {
    std::vector<Row> rows;
    // 2^n for every integer n whose power is a word, subnormals included; 2^-150, a tie, is +0
    // and every x between -150 and -149 gives the smallest subnormal.
    for (int n = -149; n <= 127; ++n) {
        // From -126 up the power is a normal word with only its exponent field set: n = 0 gives
        // 127 << 23 = 0x3F800000. Below that it is a subnormal with one fraction bit: n = -127
        // gives 1 << 22 and n = -149 gives 1.
        const uint32_t power = n >= -126 ? static_cast<uint32_t>(n + 127) << 23 : 1u << (n + 149);
        rows.push_back({"exp2", exp2_word, std::bit_cast<uint32_t>(static_cast<float>(n)), power, "an integer's power of two is exact"});
    }
    rows.push_back({"exp2", exp2_word, 0xC3160000u, 0, "2^-150 is the tie between 0 and 2^-149: the even zero"});
    // One step from -150 toward zero, just off the tie.
    rows.push_back({"exp2", exp2_word, 0xC315FFFFu, 1, "above -150 the result is nearer 2^-149"});
    rows.push_back({"exp2", exp2_word, 0xC3150001u, 1, "below -149 too"});
    rows.push_back({"exp2", exp2_word, 0x43000000u, inf, "2^128 overflows"});
    // 10^n for n = 0..10, the powers of ten that are words.
    uint64_t power = 1;
    // 10^10 is 2^10 * 5^10, and 5^10 = 9765625 fits in 24 bits, so the conversion to float is
    // exact; 5^11 does not fit. The 64-bit counter also holds the 10^11 computed after the last
    // pass.
    for (int n = 0; n <= 10; ++n, power *= 10)
        rows.push_back({"exp10", exp10_word, std::bit_cast<uint32_t>(static_cast<float>(n)), std::bit_cast<uint32_t>(static_cast<float>(power)), "an exact power of ten"});
    check_rows(rows);
}

TEST(MathExp, EndsOfTheRanges) {
    // Each against the correctly rounded reference, with the word the documentation names.
    const struct {
        // first is the word where the behaviour changes, result the word it must give there, and
        // why_index picks the explanation from whys below, so it must stay within 0 to 3.
        const char *name;
        Word f;
        mathtest::Mpfr1 mpfr;
        uint32_t first, result, why_index;
    } ends[] = {
        {"exp", exp_word, mpfr_exp, 0x42B17218u, inf, 0},
        {"exp", exp_word, mpfr_exp, 0xC2AEAC50u, 0x007FFFE6u, 1},
        {"exp", exp_word, mpfr_exp, 0xC2CFF1B5u, 0, 2},
        {"exp10", exp10_word, mpfr_exp10, 0x421A209Bu, inf, 0},
        {"exp10", exp10_word, mpfr_exp10, 0xC217B819u, 0x007FFFBEu, 1},
        {"exp10", exp10_word, mpfr_exp10, 0xC2349E36u, 0, 2},
        {"exp2", exp2_word, mpfr_exp2, 0xC2FC0001u, 0x007FFFD4u, 1},
        {"expm1", math::expm1, mpfr_expm1, 0x42B17218u, inf, 0},
        {"expm1", math::expm1, mpfr_expm1, 0xC18AA123u, 0xBF800000u, 3},
        {"sinh", math::sinh, mpfr_sinh, 0x42B2D4FDu, inf, 0},
        {"sinh", math::sinh, mpfr_sinh, 0xC2B2D4FDu, minus_inf, 0},
        {"cosh", math::cosh, mpfr_cosh, 0xC2B2D4FDu, inf, 0},
        {"tanh", math::tanh, mpfr_tanh, 0x41102CB4u, one, 3},
        {"tanh", math::tanh, mpfr_tanh, 0xC1102CB4u, 0xBF800000u, 3},
    };
    const char *whys[] = {"the first overflow", "the first subnormal result", "the first zero result",
                          "the first word whose result rounds to +-1"};
    // Two independent checks for each end: the three words around it against MPFR, and the end
    // itself against the written constant.
    for (const auto &end : ends) {
        // The word itself, the one before (toward zero) and the one after.
        for (uint32_t w : {end.first - 1, end.first, end.first + 1}) {
            // Subtracting 1 from the word moves toward zero for either sign, because the sign is a
            // separate top bit. One formula therefore serves the positive and the negative ends.
            SCOPED_TRACE(std::string(end.name) + "(" + mathtest::hex(w) + "), " + whys[end.why_index]);
            EXPECT_EQ(mathtest::hex(end.f(w)), mathtest::hex(mathtest::mpfr_rounded(end.mpfr, w)));
        }
        SCOPED_TRACE(std::string(end.name) + "(" + mathtest::hex(end.first) + "), " + whys[end.why_index]);
        EXPECT_EQ(mathtest::hex(end.f(end.first)), mathtest::hex(end.result));
        // Shows that the end has not moved toward zero: exp(0x42B17217), for example, must not be
        // infinity already.
        EXPECT_NE(end.f(end.first - 1), end.result) << "the word before is no longer at the end";
    }
}

TEST(MathExp, SinhAndTanhAreOddAndCoshEvenBitForBit) {
    // The generator starts from the test run's seed. The later tests add 1, 2 and 3 to it so that
    // each starts from a seed of its own.
    test::Random random{test::seed()};
    uint64_t failed = 0;
    for (int i = 0; i < 300000; ++i) {
        const uint32_t x = random.bits32() & 0x7FFFFFFFu;
        // A NaN operand gives the same default NaN for both signs, so flipping the sign bit of the
        // result would report a false mismatch for the odd functions. Infinities stay in.
        if (ieee32::word::is_nan(x)) continue;
        const uint32_t y = x | 0x80000000u;
        // The comparison binds tighter than the conditional, so each line adds 1 for a mismatch
        // and 0 otherwise. Counting keeps the log short over 300000 operands.
        failed += math::sinh(y) != (math::sinh(x) ^ 0x80000000u) ? 1u : 0u;
        failed += math::tanh(y) != (math::tanh(x) ^ 0x80000000u) ? 1u : 0u;
        failed += math::cosh(y) != math::cosh(x) ? 1u : 0u;
    }
    EXPECT_EQ(failed, 0u);
}

// ---- The bounds of the steps, against MPFR at 256 bits

using mathtest::WideExponents;
using Exact = mathtest::Number<256>;

// |m - v * 2^(63 - e)| <= err for the value v, which must lie in [2^e, 2^(e + 1)).
bool within_bound(const mpfr_t v, const math::Approximation &a, std::string &why) {
    // Scaling by 2^(63 - e) carries [2^e, 2^(e + 1)) onto [2^63, 2^64), the range of a 64-bit m
    // with its top bit set. For v = 1 and e = 0 the scaled value is 2^63, so m = 2^63 is off by 0.
    // The error is thus counted in units of the last bit of m. v must be positive.
    Exact scaled, difference;
    mpfr_mul_2si(scaled.v, v, 63 - a.e, MPFR_RNDN);
    mpfr_set_uj(difference.v, a.m, MPFR_RNDN);
    mpfr_sub(difference.v, difference.v, scaled.v, MPFR_RNDN);
    mpfr_abs(difference.v, difference.v, MPFR_RNDN);
    // Tested apart from the distance: a value of exactly 2^(e + 1) lies outside even if m is
    // within err of it.
    const bool binade = mpfr_cmp_ui_2exp(scaled.v, 1, 63) >= 0 && mpfr_cmp_ui_2exp(scaled.v, 1, 64) < 0;
    const bool within = mpfr_cmp_d(difference.v, static_cast<double>(a.err)) <= 0;
    // m must also be normalised, with bit 63 set. The text in why is written only on failure, so
    // callers may read it only after a false result.
    if (!within || !binade || (a.m >> 63) == 0) {
        why = "m " + std::to_string(a.m) + " e " + std::to_string(a.e) + " err " + std::to_string(a.err) + ", off by " +
              std::to_string(mpfr_get_d(difference.v, MPFR_RNDN)) + (binade ? "" : ", value outside the binade");
        return false;
    }
    return true;
}

// 2^(n * 2^-scale) for a signed n.
void exp2_of_fixed(mpfr_t v, int64_t n, int scale) {
    // Setting the integer and dividing by a power of two are exact at this precision, so only the
    // final exponential rounds. For n = 3 * 2^35 and scale 36 the exponent is 1.5 and the result
    // 2^1.5.
    mpfr_set_sj(v, n, MPFR_RNDN);
    mpfr_div_2ui(v, v, static_cast<unsigned long>(scale), MPFR_RNDN);
    mpfr_exp2(v, v, MPFR_RNDN);
}

TEST(MathExp, BothFormsOfTwoToTheTWithinTheirBounds) {
    // Named so that it lives to the end of the test; an unnamed temporary would be destroyed at
    // once.
    const WideExponents range;
    test::Random random{test::seed() + 1};
    uint64_t failed = 0;
    Exact v;
    std::string why;
    // t from -152 to 128 at random, in units of 2^-scale (unsigned arithmetic, then the word read
    // as signed).
    const auto random_t = [&](int scale) {
        // With scale 55 the span 280 * 2^55 exceeds the signed 64-bit range but fits the unsigned
        // one. After 152 * 2^55 is subtracted the value lies from -152 * 2^55 to just below 2^62,
        // which a signed word holds.
        return static_cast<int64_t>(random.next() % (uint64_t{280} << scale) - (uint64_t{152} << scale));
    };
    for (int i = 0; i < 400000; ++i) {
        // At random, and at and beside multiples of 1/16 and of 1.
        int64_t t36 = random_t(36);
        // In units of 2^-36 a multiple of 1/16 is a multiple of 2^32. Clearing the low 32 bits
        // rounds down to one, for negative t as well, and the offset then moves by -2 to 2 units.
        // The next line does the same for whole numbers; the other half of the passes keep t fully
        // random.
        if (i % 4 == 1) t36 = (t36 & ~((int64_t{1} << 32) - 1)) + static_cast<int64_t>(random.below(5)) - 2;
        if (i % 4 == 2) t36 = (t36 & ~((int64_t{1} << 36) - 1)) + static_cast<int64_t>(random.below(5)) - 2;
        exp2_of_fixed(v.v, t36, 36);
        // The order of the && matters: failed rises only when the bound is missed, and only the
        // first five misses of the whole test are printed, counting both forms together.
        if (!within_bound(v.v, math::exp2_fast(t36), why) && ++failed <= 5) ADD_FAILURE() << "fast, t36 " << t36 << ": " << why;

        // The same choice of points at the finer scale, where 1/16 is 2^51 units and 1 is 2^55.
        int64_t t55 = random_t(55);
        if (i % 4 == 1) t55 = (t55 & ~((int64_t{1} << 51) - 1)) + static_cast<int64_t>(random.below(5)) - 2;
        if (i % 4 == 2) t55 = (t55 & ~((int64_t{1} << 55) - 1)) + static_cast<int64_t>(random.below(5)) - 2;
        exp2_of_fixed(v.v, t55, 55);
        if (!within_bound(v.v, math::exp2_accurate(t55), why) && ++failed <= 5) ADD_FAILURE() << "accurate, t55 " << t55 << ": " << why;
    }
    EXPECT_EQ(failed, 0u);
}

// The reductions: t * 2^36 and t * 2^55 for t = x * log2(base), within the 1.125 and 1.5 units
// the kernels' callers allow for (exact for 2, below 2^-13 truncated only).
TEST(MathExp, ReductionsWithinTheirBounds) {
    const WideExponents range;
    test::Random random{test::seed() + 2};
    // Pairs each constant table with the exact formula to compare it with. The tables are held by
    // reference, not copied.
    const struct {
        const math::Base &base;
        int which;  // 0: e, 1: 2, 2: 10
    } bases[] = {{math::base_e, 0}, {math::base_2, 1}, {math::base_10, 2}};
    Exact x, t, got;
    uint64_t failed = 0;
    for (const auto &b : bases) {
        for (int i = 0; i < 200000; ++i) {
            // The biased exponent is drawn evenly from ones_below to top, both included, which is
            // why 1 is added to the span. The next line draws a 24-bit significand with its
            // leading bit set.
            const uint32_t e = b.base.ones_below + random.below(b.base.top - b.base.ones_below + 1);
            const uint32_t m = 0x800000u | (random.bits32() & 0x7FFFFFu);
            mpfr_set_ui(x.v, m, MPFR_RNDN);
            // The bias 127 and the 23 fraction bits make 150, so x = m * 2^(e - 150): m = 0x800000
            // with e = 127 is 1.
            mpfr_mul_2si(x.v, x.v, static_cast<long>(e) - 150, MPFR_RNDN);
            if (b.which == 0) {
                // MPFR's log2 constant is the natural logarithm of 2. Since log2(e) = 1 / ln 2,
                // the product x * log2(e) becomes a division.
                mpfr_const_log2(t.v, MPFR_RNDN);
                mpfr_div(t.v, x.v, t.v, MPFR_RNDN);
            } else if (b.which == 1) {
                mpfr_set(t.v, x.v, MPFR_RNDN);
            } else {
                mpfr_set_ui(t.v, 10, MPFR_RNDN);
                // t first serves as scratch for log2(10) and is then multiplied by x.
                mpfr_log2(t.v, t.v, MPFR_RNDN);
                mpfr_mul(t.v, t.v, x.v, MPFR_RNDN);
            }
            const struct {
                int64_t value;
                int scale;
                double bound;
            } forms[] = {{math::argument_36(m, e, b.base), 36, 1.125}, {math::argument_55(m, e, b.base), 55, b.which == 1 ? 0.0 : 1.5}};
            for (const auto &form : forms) {
                // After the subtraction got holds the error in units of the fixed-point result's
                // last bit, the same units as the bounds.
                mpfr_mul_2si(got.v, t.v, form.scale, MPFR_RNDN);
                mpfr_sub_si(got.v, got.v, form.value, MPFR_RNDN);
                const double off = std::fabs(mpfr_get_d(got.v, MPFR_RNDN));
                // For base 2, t * 2^36 is m * 2^(e - 114), a whole number from e = 114 up, so no
                // error is allowed there. With e = 113 an odd m loses half a unit to truncation;
                // below 114 the loss stays under 1.
                const double bound = b.which == 1 && form.scale == 36 ? (e >= 114 ? 0.0 : 1.0) : form.bound;
                // Written as a negated <= so that a NaN counts as a failure too.
                if (!(off <= bound) && ++failed <= 5)
                    ADD_FAILURE() << "base " << b.which << ", m " << m << " e " << e << ", scale " << form.scale << ": off by " << off;
            }
        }
    }
    EXPECT_EQ(failed, 0u);
}

// Every approximation the hyperbolic functions and expm1 round, fast and accurate, within its
// bound of |f(x)|, on random words of each main path and on the ends of its pieces.
TEST(MathExp, HyperbolicApproximationsWithinTheirBounds) {
    const WideExponents range;
    test::Random random{test::seed() + 3};
    // The bounds are magnitudes, with the sign added later. tanh stops at 0x41102CB3, one word
    // before its result rounds to 1. The others run to just under 128, beyond their overflow,
    // since an approximation carries its exponent apart from m.
    const struct {
        math::Hyperbolic f;
        int (*mpfr)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
        uint32_t lowest, highest;  // magnitudes of the main path
    } functions[] = {
        {math::Hyperbolic::expm1, mpfr_expm1, 0x33800000u, 0x42FFFFFFu},
        {math::Hyperbolic::sinh, mpfr_sinh, 0x39800000u, 0x42FFFFFFu},
        {math::Hyperbolic::cosh, mpfr_cosh, 0x39800000u, 0x42FFFFFFu},
        {math::Hyperbolic::tanh, mpfr_tanh, 0x39800000u, 0x41102CB3u},
    };
    Exact x, v;
    std::string why;
    uint64_t failed = 0;
    for (const auto &f : functions) {
        for (int i = 0; i < 100000; ++i) {
            uint32_t w = f.lowest + random.below(f.highest - f.lowest + 1);
            // One pass in eight replaces the random word with one within two steps of 1/4 or 1/2,
            // the places where the series end.
            if (i % 8 == 0) w = random.bits32() % 2 ? 0x3E800000u + random.below(5) - 2 : 0x3F000000u + random.below(5) - 2;
            w |= random.bits32() & 0x80000000u;
            // As unsigned words, these are the negative operands of magnitude 18 and more;
            // positive ones lie below 0x80000000 and are kept.
            if (f.f == math::Hyperbolic::expm1 && w >= 0xC1900000u) continue;
            mpfr_set_flt(x.v, std::bit_cast<float>(w), MPFR_RNDN);
            f.mpfr(v.v, x.v, MPFR_RNDN);
            // The function under test returns a magnitude, so the reference loses its sign too.
            // The sign is still passed in, because expm1 differs between signs: about 1.718 at 1
            // but 0.632 in magnitude at -1.
            mpfr_abs(v.v, v.v, MPFR_RNDN);
            // Setting the leading bit without a check is right only for normal words, which the
            // lower ends of the ranges ensure.
            const uint32_t sign = w & 0x80000000u, m = 0x800000u | (w & 0x7FFFFFu), e = (w >> 23) & 0xFFu;
            // Both paths get the same operand, and each result is judged against the bound it
            // states itself, so the accurate path has to meet its own err.
            const math::Approximation fast = math::hyperbolic_magnitude(f.f, math::Path{false}, sign, m, e);
            const math::Approximation accurate = math::hyperbolic_magnitude(f.f, math::Path{true}, sign, m, e);
            if (!within_bound(v.v, fast, why) && ++failed <= 5) ADD_FAILURE() << mathtest::hex(w) << " fast: " << why;
            if (!within_bound(v.v, accurate, why) && ++failed <= 5) ADD_FAILURE() << mathtest::hex(w) << " accurate: " << why;
        }
    }
    EXPECT_EQ(failed, 0u);
}

}  // namespace
