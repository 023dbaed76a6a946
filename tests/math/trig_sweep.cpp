// SPDX-License-Identifier: MIT
// Sine, cosine and tangent over every k-th word, the edge words and the hard cases against the
// correctly rounded reference: the floats nearest to a multiple of pi/2 (the reduction's worst
// cases) and their neighbours, and the words whose results lie nearest a halfway point, which
// the full sweep found (docs/math.md has its counts). sincos against sin and cos on every k-th
// word.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

#include "math/reference.hpp"
#include "math/trig.hpp"
#include "support/sweep.hpp"

namespace {

namespace m = ieee32::math;

uint32_t sine(uint32_t x) { return m::sin(x); }
uint32_t cosine(uint32_t x) { return m::cos(x); }
uint32_t tangent(uint32_t x) { return m::tan(x); }
double libm_sin(double x) { return std::sin(x); }
double libm_cos(double x) { return std::cos(x); }
double libm_tan(double x) { return std::tan(x); }

// The reduction's hardest words, both signs, with their neighbours.
std::vector<uint32_t> near_multiples_of_half_pi() {
    std::vector<uint32_t> words;
    for (const m::NearQuarterTurn &near : m::nearest_to_quarter_turns) {
        const uint32_t x = near.field << 23 | (near.significand & 0x7FFFFFu);
        for (uint32_t w = x - 2; w != x + 3; ++w) words.insert(words.end(), {w, w | 0x80000000u});
    }
    return words;
}

// The words whose correctly rounded result lies nearest a halfway point (the full sweep's
// nearest, within 2^-29 of a unit in the last place), with their negatives.
std::vector<uint32_t> with_negatives(std::vector<uint32_t> words) {
    const size_t n = words.size();
    for (size_t i = 0; i < n; ++i) words.push_back(words[i] ^ 0x80000000u);
    return words;
}

void run(const mathtest::OneArgument &f, std::vector<uint32_t> hard) {
    const std::vector<uint32_t> near = near_multiples_of_half_pi();
    hard.insert(hard.end(), near.begin(), near.end());
    const mathtest::SweepReport r = mathtest::sweep(f, hard);
    std::cout << r.text;
    EXPECT_EQ(r.failed, 0u) << r.text;
}

TEST(MathSweep, Sine) {
    run({"sin", sine, libm_sin, mpfr_sin}, with_negatives({}));
}

TEST(MathSweep, Cosine) {
    run({"cos", cosine, libm_cos, mpfr_cos}, with_negatives({}));
}

TEST(MathSweep, Tangent) {
    run({"tan", tangent, libm_tan, mpfr_tan}, with_negatives({}));
}

TEST(MathSweep, SineAndCosineTogether) {
    const uint64_t stride = mathtest::math_sweep_stride();
    const test::SweepResult r = test::sweep(stride == 1 ? 0 : 7, 0xFFFFFFFFu, stride, [](uint64_t n) {
        const auto x = static_cast<uint32_t>(n);
        const m::SineCosine both = m::sincos(x);
        return both.sin == m::sin(x) && both.cos == m::cos(x);
    });
    std::cout << "sincos: every " << stride << "th word " << r.checked << ", not sin's and cos's words "
              << r.failures.count << "\n";
    EXPECT_EQ(r.failures.count, 0u) << r.failures.describe([](uint64_t v) { return mathtest::hex(static_cast<uint32_t>(v)) + "\n"; });
}

}  // namespace
