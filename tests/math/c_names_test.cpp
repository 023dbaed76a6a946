// SPDX-License-Identifier: MIT
// The C names of libieee32-math.a against the functions they stand for, on the edge words and
// a million random words each: the same bits, so that the sweeps of the word functions prove
// the C names too. (This program links the math archive ahead of the C library, as firmware
// does: these names are the archive's.)
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "ieee32/ieee32.h"
#include "math/c_names.hpp"
#include "math/inverse_hyperbolic.hpp"
#include "math/log.hpp"
#include "math/exp.hpp"
#include "math/trig.hpp"
#include "math/reference.hpp"
#include "math/asin.hpp"
#include "math/atan.hpp"
#include "math/sqrt.hpp"
#include "support/words.hpp"

namespace {

// Runs a float function and a function on 32-bit words over the same bit patterns and compares the
// outcomes as integers. words() builds the inputs, and same_results() passes each to a callable
// that returns the two outcomes as a pair. same_bits() and same_bits_of_pairs() make that callable
// for one and two float arguments; tests with a third operand, an integer result or an output
// pointer write their own. Further operands come from generators that advance as the sweep runs,
// so they depend on the position in it.
float value(uint32_t w) { return std::bit_cast<float>(w); }
uint32_t bits(float f) { return std::bit_cast<uint32_t>(f); }

// The edge words and a million random ones; for two arguments, each paired with a random word
// and with an edge word.
std::vector<uint32_t> words() {
    std::vector<uint32_t> out = mathtest::edge_words();
    // The plain seed belongs to x; the other generators add 1, 2 or 3 to it, so that y, n, b and c
    // come from differently seeded generators.
    test::Random random{test::seed()};
    for (int i = 0; i < 1000000; ++i) out.push_back(random.bits32());
    return out;
}

// c_name(x) and word(x) as comparable values, for every word of words().
template <class Both>
void same_results(const char *name, Both both) {
    SCOPED_TRACE(name);
    uint64_t failed = 0;
    for (uint32_t x : words()) {
        // One call per word: a callable that draws operands must draw them once and hand the same
        // ones to both sides.
        const auto [c, w] = both(x);
        // The count rises on a mismatch alone, and the first eight are reported, which is enough
        // to fail the test without a million messages. Results print in decimal: 1.0 shows as
        // 1065353216, which is 0x3F800000.
        if (c != w && ++failed <= 8) ADD_FAILURE() << mathtest::hex(x) << ": " << c << ", not " << w;
    }
}

template <class CName, class Word>
void same_bits(const char *name, CName c_name, Word word) {
    // The float becomes its word before the comparison, since as floats +0 equals -0 and a NaN
    // differs from itself.
    same_results(name, [&](uint32_t x) { return std::pair{bits(c_name(value(x))), word(x)}; });
}

template <class CName, class Word>
void same_bits_of_pairs(const char *name, CName c_name, Word word) {
    const std::vector<uint32_t> edges = mathtest::edge_words();
    test::Random random{test::seed() + 1};
    same_results(name, [&](uint32_t x) {
        // A random y seldom hits a zero or an infinity, so a drawn edge word supplies those
        // partners.
        const uint32_t y = random.bits32(), e = edges[random.below(static_cast<uint32_t>(edges.size()))];
        // Two results share one 64-bit value, the random partner's in the high half: 0x3F800000
        // and 0x40000000 give 0x3F80000040000000. Widening must precede the shift, as shifting a
        // 32-bit value by 32 is undefined.
        return std::pair{uint64_t{bits(c_name(value(x), value(y)))} << 32 | bits(c_name(value(x), value(e))),
                         uint64_t{word(x, y)} << 32 | word(x, e)};
    });
}

TEST(MathCNames, OneArgument) {
    same_bits("sqrtf", sqrtf, ieee32::math::sqrt);
    same_bits("expf", expf, ieee32::math::exp);
    same_bits("exp2f", exp2f, ieee32::math::exp2);
    same_bits("exp10f", exp10f, ieee32::math::exp10);
    same_bits("expm1f", expm1f, ieee32::math::expm1);
    same_bits("sinhf", sinhf, ieee32::math::sinh);
    same_bits("coshf", coshf, ieee32::math::cosh);
    same_bits("tanhf", tanhf, ieee32::math::tanh);
    same_bits("cbrtf", cbrtf, ieee32_cbrt_u);
    same_bits("floorf", floorf, ieee32_floor_u);
    same_bits("ceilf", ceilf, ieee32_ceil_u);
    same_bits("truncf", truncf, ieee32_trunc_u);
    same_bits("roundf", roundf, ieee32_round_u);
    same_bits("rintf", rintf, ieee32_rint_u);
    same_bits("nearbyintf", nearbyintf, ieee32_nearbyint_u);
    same_bits("logbf", logbf, ieee32_logb_u);
    same_bits("fabsf", fabsf, ieee32_abs_u);
    same_bits("sinf", sinf, ieee32::math::sin);
    same_bits("cosf", cosf, ieee32::math::cos);
    same_bits("tanf", tanf, ieee32::math::tan);
    same_bits("atanf", atanf, ieee32::math::atan);
    same_bits("asinf", asinf, ieee32::math::asin);
    same_bits("acosf", acosf, ieee32::math::acos);
}

TEST(MathCNames, TwoArguments) {
    same_bits_of_pairs("fmodf", fmodf, ieee32_fmod_u);
    same_bits_of_pairs("remainderf", remainderf, ieee32_remainder_u);
    same_bits_of_pairs("copysignf", copysignf, ieee32_copysign_u);
    same_bits_of_pairs("fminf", fminf, ieee32_fmin_u);
    same_bits_of_pairs("fmaxf", fmaxf, ieee32_fmax_u);
    same_bits_of_pairs("fdimf", fdimf, ieee32_fdim_u);
    same_bits_of_pairs("nextafterf", nextafterf, ieee32_nextafter_u);
    same_bits_of_pairs("hypotf", hypotf, ieee32_hypot_u);
    same_bits_of_pairs("atan2f", atan2f, ieee32::math::atan2);
}

TEST(MathCNames, ThreeArguments) {
    test::Random random{test::seed() + 3};
    same_results("fmaf", [&](uint32_t a) {
        // The shift, taken as 0 to 31 places, spreads c over the magnitudes: from 9 places on, the
        // exponent field is empty and c is a subnormal or zero.
        const uint32_t b = random.bits32(), c = random.bits32() >> random.below(32);
        return std::pair{bits(fmaf(value(a), value(b), value(c))), ieee32_fma_u(a, b, c)};
    });
}

TEST(MathCNames, IntegerResultsAndParts) {
    same_results("lroundf", [](uint32_t x) { return std::pair{lroundf(value(x)), ieee32_lround_u(x)}; });
    same_results("llroundf", [](uint32_t x) { return std::pair{llroundf(value(x)), ieee32_llround_u(x)}; });
    same_results("lrintf", [](uint32_t x) { return std::pair{lrintf(value(x)), ieee32_lrint_u(x)}; });
    same_results("llrintf", [](uint32_t x) { return std::pair{llrintf(value(x)), ieee32_llrint_u(x)}; });
    // The build reads ilogbf's values for 0 and NaN from this C library's <math.h>.
    same_results("ilogbf", [](uint32_t x) {
        // For zeros and NaNs the expectation is the C library's macro, not the word function's own
        // constant, which may differ. Both zeros compare equal to 0.
        const int expected = std::isnan(value(x)) ? FP_ILOGBNAN : value(x) == 0 ? FP_ILOGB0 : ieee32_ilogb_u(x);
        return std::pair{ilogbf(value(x)), expected};
    });
    same_results("modff", [](uint32_t x) {
        float integral = 0;
        uint32_t word_integral = 0;
        const uint32_t c = bits(modff(value(x), &integral)), w = ieee32_modf_u(x, &word_integral);
        return std::pair{uint64_t{c} << 32 | bits(integral), uint64_t{w} << 32 | word_integral};
    });
    same_results("frexpf", [](uint32_t x) {
        // The unequal starting values make the packed results differ if neither function stores an
        // exponent.
        int c_exponent = 1, word_exponent = 2;
        const uint32_t c = bits(frexpf(value(x), &c_exponent)), w = ieee32_frexp_u(x, &word_exponent);
        // The cast to uint32_t keeps a negative exponent in the low half; -1 widened directly
        // would set the upper 32 bits too and hide the fraction.
        return std::pair{uint64_t{c} << 32 | static_cast<uint32_t>(c_exponent), uint64_t{w} << 32 | static_cast<uint32_t>(word_exponent)};
    });
    test::Random random{test::seed() + 2};
    same_results("remquof", [&](uint32_t x) {
        // A shift by 7 leaves a y below 2^25 as a word, so an exponent field of at most 3: a tiny
        // divisor and, for most x, a huge quotient.
        const uint32_t y = random.bits32() >> random.below(8);
        int c_quo = 100, word_quo = 200;
        const uint32_t c = bits(remquof(value(x), value(y), &c_quo)), w = ieee32_remquo_u(x, y, &word_quo);
        return std::pair{uint64_t{c} << 32 | static_cast<uint32_t>(c_quo), uint64_t{w} << 32 | static_cast<uint32_t>(word_quo)};
    });
    same_results("ldexpf", [&](uint32_t x) {
        // The arithmetic shift gives n of many sizes and both signs: the full int range at 0
        // places, -256 to 255 at 23, and 0 or -1 at 31.
        const int n = static_cast<int>(random.bits32()) >> random.below(32);
        return std::pair{uint64_t{bits(ldexpf(value(x), n))} << 32 | bits(scalbnf(value(x), n)),
                         uint64_t{ieee32_ldexp_u(x, n)} << 32 | ieee32_scalbn_u(x, n)};
    });
    same_bits("logf", logf, ieee32::math::log);
    same_bits("log2f", log2f, ieee32::math::log2);
    same_bits("log10f", log10f, ieee32::math::log10);
    same_bits("log1pf", log1pf, ieee32::math::log1p);
    same_bits("asinhf", asinhf, ieee32::math::asinh);
    same_bits("acoshf", acoshf, ieee32::math::acosh);
    same_bits("atanhf", atanhf, ieee32::math::atanh);
}

// sincosf's two results through its pointers.
TEST(MathCNames, SineAndCosineTogether) {
    // same_bits() takes one result per call, so sincosf is swept twice, each lambda returning one
    // of the two values it stored.
    same_bits(
        "sincosf, sine", [](float x) { float s, c; sincosf(x, &s, &c); return s; }, ieee32::math::sin);
    same_bits(
        "sincosf, cosine", [](float x) { float s, c; sincosf(x, &s, &c); return c; }, ieee32::math::cos);
}

}  // namespace
