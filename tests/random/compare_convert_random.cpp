// SPDX-License-Identifier: MIT
// The comparisons against the hardware's for every pair of the special and boundary words and
// for random pairs, and the unsigned 64-bit conversions against the hardware's (the model's
// rules where the hardware's conversion is undefined) over random words and integers of every
// bit length.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ieee32/ieee32.h"
#include "support/failures.hpp"
#include "support/generators.hpp"
#include "support/model.hpp"
#include "support/words.hpp"

namespace {

std::vector<uint32_t> special_and_boundary_words() {
    std::vector<uint32_t> words = test::edge_words();
    for (uint32_t w : {0x7FC00000u, 0xFFC00000u, 0x7F800001u, 0xFFFFFFFFu, 0x00000001u, 0x80000001u,
                       0x007FFFFFu, 0x807FFFFFu, 0x00800000u, 0x80800000u, 0x7F7FFFFFu, 0xFF7FFFFFu})
        words.push_back(w);
    return words;
}

std::string compare_mismatch(uint32_t a, uint32_t b) {
    const float x = test::value(a), y = test::value(b);
    const int want[4] = {x == y, x < y, x <= y, std::isunordered(x, y) ? 1 : 0};
    const int got[4] = {ieee32_eq_u(a, b), ieee32_lt_u(a, b), ieee32_le_u(a, b), ieee32_unordered_u(a, b)};
    static const char *const names[4] = {"eq", "lt", "le", "unordered"};
    for (int i = 0; i < 4; ++i) {
        if (got[i] != want[i]) return std::string(names[i]) + "(" + test::hex(a) + ", " + test::hex(b) + ") = " + std::to_string(got[i]);
    }
    return "";
}

TEST(Compare, EveryPairOfSpecialAndBoundaryWords) {
    const std::vector<uint32_t> words = special_and_boundary_words();
    test::Failures<std::string> failures;
    for (uint32_t a : words)
        for (uint32_t b : words) {
            const std::string why = compare_mismatch(a, b);
            if (!why.empty()) failures.add(why);
        }
    EXPECT_TRUE(failures.empty()) << failures.describe(test::line);
}

// Random words, each against a random word, its neighbours and its negative.
TEST(Compare, RandomPairs) {
    test::Random rng{test::seed() + 5};
    test::Failures<std::string> failures;
    for (int i = 0; i < 2'000'000; ++i) {
        const uint32_t a = rng.bits32();
        for (uint32_t b : {rng.bits32(), a, a + 1, a - 1, a ^ 0x80000000u}) {
            const std::string why = compare_mismatch(a, b);
            if (!why.empty()) failures.add(why);
        }
    }
    EXPECT_TRUE(failures.empty()) << "seed " << test::seed() << "\n" << failures.describe(test::line);
}

// The hardware's truncation in (-1, 2^64), where it is defined; the model elsewhere.
uint64_t expected_ull(uint32_t y) {
    const float v = test::value(y);
    const bool in_range = !test::is_nan(y) && v > -1.0f && v < 0x1p64f;
    return in_range ? static_cast<uint64_t>(v) : model::to_ull(y);
}

TEST(UnsignedConversions, WordsToUnsigned64) {
    test::Random rng{test::seed() + 6};
    const std::vector<uint32_t> words = special_and_boundary_words();
    test::Failures<uint32_t> failures;
    for (size_t i = 0; i < 4'000'000; ++i) {
        const uint32_t y = i < words.size() ? words[i] : rng.bits32();
        if (ieee32_to_ull(y) != expected_ull(y)) failures.add(y);
    }
    EXPECT_TRUE(failures.empty()) << "seed " << test::seed() << "\n" << failures.describe([](uint32_t y) {
        return test::hex(y) + ": got " + std::to_string(ieee32_to_ull(y)) + ", expected " +
               std::to_string(expected_ull(y)) + "\n";
    });
}

// Every bit length, with random low bits and with the values half a unit from a word.
TEST(UnsignedConversions, Unsigned64ToWords) {
    test::Random rng{test::seed() + 7};
    test::Failures<uint64_t> failures;
    const auto check = [&](uint64_t n) {
        if (ull_to_ieee32(n) != test::word(static_cast<float>(n))) failures.add(n);
    };
    for (uint32_t length = 1; length <= 64; ++length) {
        const uint64_t top = uint64_t{1} << (length - 1);
        for (int i = 0; i < 20000; ++i) check(top | (rng.next() & (top - 1)));
        if (length > 24) {
            const uint64_t half = uint64_t{1} << (length - 25);
            for (uint64_t k : {uint64_t{0}, uint64_t{1}, uint64_t{2}, uint64_t{3}})
                for (uint64_t n : {top + (2 * k + 1) * half, top + (2 * k + 1) * half - 1, top + (2 * k + 1) * half + 1}) check(n);
        }
    }
    check(0);
    check(~uint64_t{0});
    EXPECT_TRUE(failures.empty()) << "seed " << test::seed() << "\n" << failures.describe([](uint64_t n) {
        return std::to_string(n) + ": got " + test::hex(ull_to_ieee32(n)) + ", expected " +
               test::hex(test::word(static_cast<float>(n))) + "\n";
    });
}

}  // namespace
