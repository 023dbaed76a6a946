// SPDX-License-Identifier: MIT
// ieee32_fma_u against the C library's fmaf (glibc's is correctly rounded: one rounding of the
// exact a * b + c, subnormals included): every triple of the edge words (exponent fields 0, 1,
// 2, 126, 127, 150, 253, 254, 255 with their fractions and signs), constructed triples and random
// ones, IEEE32_MATH_RANDOM_PAIRS / 2 of each kind. The constructed ones: c the rounded product
// negated, and that scaled by a power of two or one word off (exact cancellation and results
// that the product's low half decides), c at exponents near the product's (carries and ties),
// and products near the subnormals and the overflow.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <string>

#include "ieee32/ieee32.h"
#include "math/reference.hpp"
#include "support/generators.hpp"
#include "support/words.hpp"

namespace {

using mathtest::hex;

uint32_t reference(uint32_t a, uint32_t b, uint32_t c) {
    const float r = std::fma(std::bit_cast<float>(a), std::bit_cast<float>(b), std::bit_cast<float>(c));
    return std::isnan(r) ? 0x7FC00000u : std::bit_cast<uint32_t>(r);
}

bool same(uint32_t a, uint32_t b, uint32_t c, std::string &failure) {
    const uint32_t got = ieee32_fma_u(a, b, c), expected = reference(a, b, c);
    if (got == expected) return true;
    failure = "fma(" + hex(a) + ", " + hex(b) + ", " + hex(c) + "): got " + hex(got) + ", expected " + hex(expected);
    return false;
}

TEST(MathFmaRandom, EdgeWordsCube) {
    const std::vector<uint32_t> edges = test::edge_words();
    uint64_t failed = 0, checked = 0;
    std::string failure;
    for (uint32_t a : edges) {
        for (uint32_t b : edges) {
            for (uint32_t c : edges) {
                ++checked;
                if (!same(a, b, c, failure) && ++failed <= 16) ADD_FAILURE() << failure;
            }
        }
    }
    std::cout << "fma: " << checked << " edge triples, failed " << failed << "\n";
    EXPECT_EQ(failed, 0u);
}

// A word for one factor of a product whose exponent lands near `target` (an exponent field of
// the product's size, 1 .. 254 apart from the subnormals' reach): the other factor then has
// the rest.
std::pair<uint32_t, uint32_t> factors_near(test::Random &rng, int32_t target) {
    const uint32_t a = mathtest::random_word(rng);
    const auto ea = static_cast<int32_t>(1 + rng.below(254));
    int32_t eb = target - ea + 127;
    eb = eb < 0 ? 0 : eb > 254 ? 254 : eb;
    const uint32_t b = (mathtest::random_word(rng) & 0x807FFFFFu) | static_cast<uint32_t>(eb) << 23;
    return {(a & 0x807FFFFFu) | static_cast<uint32_t>(ea) << 23, b};
}

TEST(MathFmaRandom, ConstructedTriples) {
    const uint64_t count = mathtest::math_random_pairs() / 2;
    const mathtest::RandomReport r = mathtest::random_cases("fma constructed", count, test::seed() + 3, [](test::Random &rng, std::string &failure) {
        uint32_t a, b;
        switch (rng.below(4)) {
            case 0: std::tie(a, b) = factors_near(rng, static_cast<int32_t>(rng.below(40)) - 20); break;   // subnormal products
            case 1: std::tie(a, b) = factors_near(rng, 230 + static_cast<int32_t>(rng.below(30))); break;  // near the overflow
            default: a = mathtest::random_word(rng), b = mathtest::random_word_near(rng, 0x3F800000u, 40); break;
        }
        const uint32_t p = ieee32_mul_u(a, b) ^ 0x80000000u;  // near the rounded product, negated
        const float product = std::bit_cast<float>(a) * std::bit_cast<float>(b);
        const uint32_t negated = std::bit_cast<uint32_t>(-product);
        uint32_t c;
        switch (rng.below(5)) {
            case 0: c = negated; break;
            case 1: c = negated + rng.below(5) - 2; break;
            case 2: c = std::bit_cast<uint32_t>(std::ldexp(-product, static_cast<int>(rng.below(61)) - 30)); break;
            case 3: c = mathtest::random_word_near(rng, p, 30); break;
            default: c = mathtest::random_word_near(rng, p, 2) ^ (rng.below(2) << 31); break;
        }
        return same(a, b, c, failure);
    });
    std::cout << r.text;
    EXPECT_EQ(r.failed, 0u) << r.text;
}

TEST(MathFmaRandom, RandomTriples) {
    const uint64_t count = mathtest::math_random_pairs() / 2;
    const mathtest::RandomReport r = mathtest::random_cases("fma random", count, test::seed() + 4, [](test::Random &rng, std::string &failure) {
        const uint32_t a = mathtest::random_word(rng), b = mathtest::random_word(rng);
        const uint32_t c = rng.below(2) ? mathtest::random_word(rng) : rng.bits32();
        return same(a, b, c, failure);
    });
    std::cout << r.text;
    EXPECT_EQ(r.failed, 0u) << r.text;
}

}  // namespace
