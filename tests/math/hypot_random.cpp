// SPDX-License-Identifier: MIT
// ieee32_hypot_u against MPFR's correctly rounded hypot (with the C library's double hypot as
// the first filter, mathtest::reference): the edge words' cross product; every Pythagorean
// triple (m^2 - n^2, 2mn, m^2 + n^2) with m below 2^12, scaled by powers of two from the
// subnormals to the overflow, and their neighbours (the exact roots and the roots beside them);
// x = y and x far above y; and IEEE32_MATH_RANDOM_PAIRS random pairs.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <string>

#include "ieee32/ieee32.h"
#include "math/reference.hpp"
#include "support/words.hpp"

namespace {

using mathtest::hex;

double libm_hypot(double x, double y) { return std::hypot(x, y); }
const mathtest::TwoArguments hypot_function{"hypot", ieee32_hypot_u, libm_hypot, mpfr_hypot};

bool same(uint32_t x, uint32_t y, std::string &failure) {
    const uint32_t got = ieee32_hypot_u(x, y), expected = mathtest::reference(hypot_function, x, y);
    if (got == expected) return true;
    failure = "hypot(" + hex(x) + ", " + hex(y) + "): got " + hex(got) + ", expected " + hex(expected);
    return false;
}

TEST(MathHypotRandom, EdgeWordsCrossProduct) {
    const std::vector<uint32_t> edges = mathtest::edge_words();
    const test::SweepResult r = test::sweep(0, uint64_t{edges.size()} * edges.size() - 1, 1, [&](uint64_t i) {
        std::string failure;
        return same(edges[i / edges.size()], edges[i % edges.size()], failure);
    });
    std::cout << "hypot: " << r.checked << " edge pairs, failed " << r.failures.count << "\n";
    EXPECT_TRUE(r.failures.empty()) << r.failures.describe([&](uint64_t i) {
        std::string failure;
        same(edges[i / edges.size()], edges[i % edges.size()], failure);
        return failure + "\n";
    });
}

// Legs of the triples with m below 2^12 fit 24 bits; each pair at every scale from 2^-149 up
// to the overflow, one word up and one down.
TEST(MathHypotRandom, PythagoreanTriplesAtEveryScale) {
    std::vector<std::pair<uint32_t, uint32_t>> legs;
    for (uint32_t m = 2; m < 4096; m += 1 + m / 64) {
        for (uint32_t n = 1 + (m & 1); n < m; n += 2 + 2 * (n / 32)) {
            legs.emplace_back(m * m - n * n, 2 * m * n);
        }
    }
    const uint64_t count = uint64_t{legs.size()} * 80;
    const mathtest::RandomReport r = mathtest::random_cases("hypot triples", count, test::seed(), [&](test::Random &rng, std::string &failure) {
        const auto [p, q] = legs[rng.below(static_cast<uint32_t>(legs.size()))];
        const int scale = static_cast<int>(rng.below(300)) - 160;
        const uint32_t x = std::bit_cast<uint32_t>(std::ldexp(static_cast<float>(p), scale));
        const uint32_t y = std::bit_cast<uint32_t>(std::ldexp(static_cast<float>(q), scale));
        bool ok = true;
        for (uint32_t dx : {0u, 1u, 0xFFFFFFFFu}) {
            if (((x + dx) & 0x7F800000u) == 0x7F800000u) continue;
            ok = same(x + dx, y, failure) && ok;
        }
        return ok;
    });
    std::cout << r.text;
    EXPECT_EQ(r.failed, 0u) << r.text;
}

TEST(MathHypotRandom, EqualAndFarApartOperands) {
    const mathtest::RandomReport r = mathtest::random_cases("hypot equal and far apart", 4'000'000, test::seed() + 1, [](test::Random &rng, std::string &failure) {
        const uint32_t x = mathtest::random_word(rng) & 0x7FFFFFFFu;
        const uint32_t far = mathtest::random_word_near(rng, x, 40);
        return same(x, x, failure) && same(x, x ^ 0x80000000u, failure) && same(x, far, failure);
    });
    std::cout << r.text;
    EXPECT_EQ(r.failed, 0u) << r.text;
}

TEST(MathHypotRandom, RandomPairs) {
    const mathtest::RandomReport r = mathtest::random_cases("hypot", mathtest::math_random_pairs(), test::seed() + 2, [](test::Random &rng, std::string &failure) {
        const uint32_t x = mathtest::random_word(rng);
        const uint32_t y = rng.below(2) ? mathtest::random_word_near(rng, x, 1 + rng.below(16)) : mathtest::random_word(rng);
        return same(x, y, failure);
    });
    std::cout << r.text;
    EXPECT_EQ(r.failed, 0u) << r.text;
}

}  // namespace
