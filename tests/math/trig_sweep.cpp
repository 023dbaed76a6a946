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

// The 24 positive words whose result lies nearest a halfway point, with their negatives: the
// full sweep's nearest, from 2^-31 to 2^-26 of a unit in the last place away.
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
    run({"sin", sine, libm_sin, mpfr_sin}, with_negatives({
        0x73243F06u, 0x46199998u, 0x55CAFB2Au, 0x67A9242Bu, 0x4371ADE3u, 0x5F208D82u,
        0x7A5AACDBu, 0x6446CEC0u, 0x79D1F6D3u, 0x61DFC847u, 0x5DADD689u, 0x4FB56937u,
        0x653CEE8Fu, 0x7A817B08u, 0x6D734599u, 0x3EF3830Fu, 0x45A8ABB3u, 0x6A3F60FFu,
        0x3DCF5597u, 0x4967CB9Bu, 0x5A935F4Cu, 0x58DFB085u, 0x4AA5A796u, 0x42D44528u,
    }));
}

TEST(MathSweep, Cosine) {
    run({"cos", cosine, libm_cos, mpfr_cos}, with_negatives({
        0x6115CB11u, 0x59443C0Au, 0x5F18B878u, 0x7A4B1A27u, 0x5922AA80u, 0x7908CD73u,
        0x61703976u, 0x3C107FE6u, 0x55E5235Du, 0x39800000u, 0x424790CEu, 0x3A544395u,
        0x4A01DCA4u, 0x7A38AB34u, 0x52D9D3FEu, 0x42378DB8u, 0x7C69AE1Eu, 0x4986AFEEu,
        0x47A0E238u, 0x76D7173Fu, 0x7C64841Eu, 0x744FD5D8u, 0x52F88494u, 0x543F6E04u,
    }));
}

TEST(MathSweep, Tangent) {
    run({"tan", tangent, libm_tan, mpfr_tan}, with_negatives({
        0x5FFD33A4u, 0x5D5873AEu, 0x408174DDu, 0x7DAE7426u, 0x7714B423u, 0x453C5846u,
        0x575852F8u, 0x77CDA26Bu, 0x3E19205Eu, 0x40E67F59u, 0x76EB0BDCu, 0x79C42C65u,
        0x451E0885u, 0x7A98D2C2u, 0x39B89BA2u, 0x68058F5Du, 0x613D28D9u, 0x4ECE8446u,
        0x48652066u, 0x5DC574A6u, 0x6A70270Cu, 0x7E4F5C9Cu, 0x43B055D2u, 0x4872B9FAu,
    }));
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
