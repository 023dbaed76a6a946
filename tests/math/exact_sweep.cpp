// SPDX-License-Identifier: MIT
// The exactly specified functions against the C library, whose functions of the same names are
// exact too (glibc's, and the hardware's subtraction for fdim): the one-argument ones over every
// k-th word (k = the math sweeps' stride divided by 8, 1 when that is 1: these are cheap), the
// two-argument ones over the edge words' cross product, constructed cases (exact quotients and
// halfway quotients of the remainders, neighbours of both) and random pairs
// (IEEE32_MATH_RANDOM_PAIRS / 16 each). Where C leaves a result unspecified the reference is
// the library's documented choice: NaN results are 0x7FC00000, the integer results of a NaN are
// 0 and those beyond the range saturate, ilogb's values, fmin and fmax order -0 below +0.
#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <string>
#include <utility>

#include "ieee32/ieee32.h"
#include "math/reference.hpp"
#include "support/sweep.hpp"
#include "support/words.hpp"

namespace {

using mathtest::hex;

uint32_t word(float f) { return std::bit_cast<uint32_t>(f); }
float value(uint32_t w) { return std::bit_cast<float>(w); }
// The C library's word, its NaNs read as the library's one NaN.
uint32_t canonical(float f) { return std::isnan(f) ? 0x7FC00000u : word(f); }

std::string text(uint32_t w) { return hex(w); }
std::string text(long n) { return std::to_string(n); }
std::string text(long long n) { return std::to_string(n); }
std::string text(int n) { return std::to_string(n); }
template <class A, class B>
std::string text(const std::pair<A, B> &p) {
    return "(" + text(p.first) + ", " + text(p.second) + ")";
}

uint64_t exact_stride() {
    const uint64_t stride = mathtest::math_sweep_stride();
    return stride < 8 ? 1 : stride / 8;
}

// got(x) == expected(x) for every k-th word from an odd offset, and the edge words.
template <class Got, class Expected>
void sweep_words(const std::string &name, Got got, Expected expected) {
    const uint64_t stride = exact_stride();
    const uint64_t offset = stride == 1 ? 0 : (0x2545F491u % stride) | 1;
    test::SweepResult r = test::sweep(offset, 0xFFFFFFFFu, stride, [&](uint64_t n) {
        const auto x = static_cast<uint32_t>(n);
        return got(x) == expected(x);
    });
    for (uint32_t x : mathtest::edge_words()) {
        ++r.checked;
        if (got(x) != expected(x)) r.failures.add(x);
    }
    std::cout << name << ": every " << stride << "th word and the edge words, " << r.checked << " checked, " << r.failures.count
              << " failed\n";
    EXPECT_TRUE(r.failures.empty()) << name << ":\n" << r.failures.describe([&](uint64_t n) {
        const auto x = static_cast<uint32_t>(n);
        return "  " + hex(x) + ": got " + text(got(x)) + ", expected " + text(expected(x)) + "\n";
    });
}

TEST(MathExactSweep, IntegralWords) {
    sweep_words("floor", ieee32_floor_u, [](uint32_t x) { return canonical(std::floor(value(x))); });
    sweep_words("ceil", ieee32_ceil_u, [](uint32_t x) { return canonical(std::ceil(value(x))); });
    sweep_words("trunc", ieee32_trunc_u, [](uint32_t x) { return canonical(std::trunc(value(x))); });
    sweep_words("round", ieee32_round_u, [](uint32_t x) { return canonical(std::round(value(x))); });
    ASSERT_EQ(std::fegetround(), FE_TONEAREST);
    sweep_words("rint", ieee32_rint_u, [](uint32_t x) { return canonical(std::rint(value(x))); });
    sweep_words("nearbyint", ieee32_nearbyint_u, [](uint32_t x) { return canonical(std::nearbyint(value(x))); });
}

// The C library's integer where the rounded value lies in the range of the type (bits wide),
// else the documented saturation; NaN gives 0.
template <class Integer>
Integer to_integer_reference(uint32_t x, bool ties_to_even, Integer (*c_library)(float)) {
    const float f = value(x);
    if (std::isnan(f)) return 0;
    const float r = ties_to_even ? std::rint(f) : std::round(f);
    constexpr int bits = sizeof(Integer) * 8;
    if (r >= std::ldexp(1.0f, bits - 1)) return std::numeric_limits<Integer>::max();
    if (r < -std::ldexp(1.0f, bits - 1)) return std::numeric_limits<Integer>::min();
    return c_library(f);
}

TEST(MathExactSweep, ToIntegers) {
    sweep_words("lround", ieee32_lround_u, [](uint32_t x) { return to_integer_reference<long>(x, false, lroundf); });
    sweep_words("llround", ieee32_llround_u, [](uint32_t x) { return to_integer_reference<long long>(x, false, llroundf); });
    sweep_words("lrint", ieee32_lrint_u, [](uint32_t x) { return to_integer_reference<long>(x, true, lrintf); });
    sweep_words("llrint", ieee32_llrint_u, [](uint32_t x) { return to_integer_reference<long long>(x, true, llrintf); });
}

TEST(MathExactSweep, PartsAndExponents) {
    sweep_words(
        "modf",
        [](uint32_t x) {
            uint32_t integral = 0;
            const uint32_t fraction = ieee32_modf_u(x, &integral);
            return std::pair{fraction, integral};
        },
        [](uint32_t x) {
            float integral = 0;
            const float fraction = std::modf(value(x), &integral);
            return std::pair{canonical(fraction), canonical(integral)};
        });
    sweep_words(
        "frexp",
        [](uint32_t x) {
            int e = 12345;
            const uint32_t fraction = ieee32_frexp_u(x, &e);
            return std::pair{fraction, e};
        },
        [](uint32_t x) {
            int e = 0;
            const float fraction = std::frexp(value(x), &e);
            return std::pair{canonical(fraction), std::isfinite(value(x)) ? e : 0};
        });
    sweep_words("ilogb", ieee32_ilogb_u, [](uint32_t x) {
        const float f = value(x);
        if (std::isnan(f)) return IEEE32_ILOGBNAN;
        if (f == 0) return IEEE32_ILOGB0;
        if (std::isinf(f)) return INT_MAX;
        return std::ilogb(f);
    });
    sweep_words("logb", ieee32_logb_u, [](uint32_t x) { return canonical(std::logb(value(x))); });
}

// The two-argument functions and their references.
struct Pairwise {
    const char *name;
    uint32_t (*ieee32)(uint32_t, uint32_t);
    uint32_t (*reference)(uint32_t, uint32_t);
};

uint32_t fmod_reference(uint32_t x, uint32_t y) { return canonical(std::fmod(value(x), value(y))); }
uint32_t remainder_reference(uint32_t x, uint32_t y) { return canonical(std::remainder(value(x), value(y))); }
uint32_t nextafter_reference(uint32_t x, uint32_t y) { return canonical(std::nextafter(value(x), value(y))); }
uint32_t fdim_reference(uint32_t x, uint32_t y) { return canonical(std::fdim(value(x), value(y))); }
uint32_t copysign_reference(uint32_t x, uint32_t y) {
    return std::isnan(value(x)) ? 0x7FC00000u : word(std::copysign(value(x), value(y)));
}
// The C library leaves the zero of fmin(+0, -0) open, and glibc takes a signalling NaN for a
// NaN result: the library orders -0 below +0 and gives the number beside any NaN.
uint32_t fmin_reference(uint32_t x, uint32_t y) {
    if (value(x) == 0 && value(y) == 0) return x | y;
    if (std::isnan(value(x)) != std::isnan(value(y))) return std::isnan(value(x)) ? y : x;
    return canonical(std::fmin(value(x), value(y)));
}
uint32_t fmax_reference(uint32_t x, uint32_t y) {
    if (value(x) == 0 && value(y) == 0) return x & y;
    if (std::isnan(value(x)) != std::isnan(value(y))) return std::isnan(value(x)) ? y : x;
    return canonical(std::fmax(value(x), value(y)));
}
// remquo's word and quotient bits as one value. glibc stores the quotient modulo 8 with the sign
// of x / y, its magnitude from 0 to 8 (a quotient congruent to 7 rounded up gives 8), the
// library the low three bits; where the result is a NaN or x, the library stores 0.
uint64_t remquo_both(uint32_t x, uint32_t y) {
    int quo = 0;
    const uint32_t w = ieee32_remquo_u(x, y, &quo);
    return uint64_t{w} << 32 | static_cast<uint32_t>(quo);
}
uint64_t remquo_reference(uint32_t x, uint32_t y) {
    int quo = 0;
    const float r = std::remquo(value(x), value(y), &quo);
    if (std::isnan(r) || std::isinf(value(y)) || value(x) == 0) quo = 0;
    quo = quo < 0 ? -(-quo & 7) : quo & 7;
    return uint64_t{canonical(r)} << 32 | static_cast<uint32_t>(quo);
}
uint32_t remquo_word(uint32_t x, uint32_t y) { return static_cast<uint32_t>(remquo_both(x, y) >> 32); }
uint32_t remquo_quotient(uint32_t x, uint32_t y) { return static_cast<uint32_t>(remquo_both(x, y)); }
uint32_t remquo_reference_word(uint32_t x, uint32_t y) { return static_cast<uint32_t>(remquo_reference(x, y) >> 32); }
uint32_t remquo_reference_quotient(uint32_t x, uint32_t y) { return static_cast<uint32_t>(remquo_reference(x, y)); }

const Pairwise pairwise[] = {
    {"fmod", ieee32_fmod_u, fmod_reference},
    {"remainder", ieee32_remainder_u, remainder_reference},
    {"remquo", remquo_word, remquo_reference_word},
    {"remquo's quotient", remquo_quotient, remquo_reference_quotient},
    {"nextafter", ieee32_nextafter_u, nextafter_reference},
    {"fmin", ieee32_fmin_u, fmin_reference},
    {"fmax", ieee32_fmax_u, fmax_reference},
    {"fdim", ieee32_fdim_u, fdim_reference},
    {"copysign", ieee32_copysign_u, copysign_reference},
};

bool same(const Pairwise &f, uint32_t x, uint32_t y, std::string &failure) {
    const uint32_t got = f.ieee32(x, y), expected = f.reference(x, y);
    if (got == expected) return true;
    failure = std::string(f.name) + "(" + hex(x) + ", " + hex(y) + "): got " + hex(got) + ", expected " + hex(expected);
    return false;
}

TEST(MathExactPairs, EdgeWordsCrossProduct) {
    const std::vector<uint32_t> edges = mathtest::edge_words();
    for (const Pairwise &f : pairwise) {
        uint64_t failed = 0;
        std::string failure;
        for (uint32_t x : edges) {
            for (uint32_t y : edges) {
                if (!same(f, x, y, failure) && ++failed <= 8) ADD_FAILURE() << failure;
            }
        }
        EXPECT_EQ(failed, 0u) << f.name;
    }
}

// Exact quotients, halfway quotients and their neighbours: y = k * 2^s with k odd and below 2^11,
// x = j * y or (j + 1/2) * y with j below 2^12 (so that x is a word), at exponents from the
// subnormals up, signs at random.
TEST(MathExactPairs, ExactAndHalfwayQuotients) {
    const uint64_t count = mathtest::math_random_pairs() / 64 + 1000;
    for (const Pairwise &f : pairwise) {
        const mathtest::RandomReport r = mathtest::random_cases(f.name, count, test::seed(), [&](test::Random &rng, std::string &failure) {
            const auto k = static_cast<float>(rng.below(1024) * 2 + 1);
            const auto j = static_cast<float>(rng.below(4096));
            const int s = static_cast<int>(rng.below(240)) - 149;
            const float y = std::ldexp(k, s);
            const float x = rng.below(2) ? std::ldexp(j * k, s) : std::ldexp((2 * j + 1) * k, s - 1);
            const uint32_t sx = rng.below(2) << 31, sy = rng.below(2) << 31;
            bool ok = true;
            for (uint32_t wx : {word(x), word(x) + 1, word(x) - 1}) {
                if (std::isnan(value(wx))) continue;
                ok = same(f, wx ^ sx, word(y) ^ sy, failure) && ok;
            }
            return ok;
        });
        std::cout << r.text;
        EXPECT_EQ(r.failed, 0u) << r.text;
    }
}

TEST(MathExactPairs, RandomPairs) {
    const uint64_t count = mathtest::math_random_pairs() / 16;
    for (const Pairwise &f : pairwise) {
        const mathtest::RandomReport r = mathtest::random_cases(f.name, count, test::seed() + 1, [&](test::Random &rng, std::string &failure) {
            const uint32_t x = mathtest::random_word(rng);
            const uint32_t y = rng.below(2) ? mathtest::random_word_near(rng, x, 1 + rng.below(32)) : mathtest::random_word(rng);
            return same(f, x, y, failure);
        });
        std::cout << r.text;
        EXPECT_EQ(r.failed, 0u) << r.text;
    }
}

TEST(MathExactPairs, ScaleByAnyInt) {
    const uint64_t count = mathtest::math_random_pairs() / 16;
    const mathtest::RandomReport r = mathtest::random_cases("ldexp", count, test::seed() + 2, [](test::Random &rng, std::string &failure) {
        const uint32_t x = mathtest::random_word(rng);
        int n = static_cast<int>(rng.below(601)) - 300;
        if (rng.below(16) == 0) n = static_cast<int>(rng.bits32());
        const uint32_t expected = canonical(std::ldexp(value(x), n));
        const uint32_t got = ieee32_ldexp_u(x, n), scalbn = ieee32_scalbn_u(x, n);
        if (got == expected && scalbn == expected) return true;
        failure = "ldexp(" + hex(x) + ", " + std::to_string(n) + "): got " + hex(got) + " and " + hex(scalbn) + ", expected " + hex(expected);
        return false;
    });
    std::cout << r.text;
    EXPECT_EQ(r.failed, 0u) << r.text;
}

}  // namespace
