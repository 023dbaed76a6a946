// SPDX-License-Identifier: MIT
// The C names of libieee32-math.a against the functions they stand for, on the edge words and
// a million random words each: the same bits, so that the sweeps of the word functions prove
// the C names too. (This program links the math archive ahead of the C library, as firmware
// does: these names are the archive's.)
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "math/c_names.hpp"
#include "math/reference.hpp"
#include "math/asin.hpp"
#include "math/atan.hpp"
#include "math/sqrt.hpp"
#include "support/words.hpp"

namespace {

template <class CName, class Word>
void same_bits(const char *name, CName c_name, Word word) {
    SCOPED_TRACE(name);
    std::vector<uint32_t> words = mathtest::edge_words();
    test::Random random{test::seed()};
    for (int i = 0; i < 1000000; ++i) words.push_back(random.bits32());
    uint64_t failed = 0;
    for (uint32_t x : words) {
        const uint32_t got = std::bit_cast<uint32_t>(c_name(std::bit_cast<float>(x)));
        if (got != word(x) && ++failed <= 8) ADD_FAILURE() << mathtest::hex(x) << ": " << mathtest::hex(got) << ", not " << mathtest::hex(word(x));
    }
}

// The same for two arguments: every pair of edge words, and a million random pairs.
template <class CName, class Word>
void same_bits_of_pairs(const char *name, CName c_name, Word word) {
    SCOPED_TRACE(name);
    const std::vector<uint32_t> edges = mathtest::edge_words();
    std::vector<std::pair<uint32_t, uint32_t>> pairs;
    for (uint32_t a : edges)
        for (uint32_t b : edges) pairs.emplace_back(a, b);
    test::Random random{test::seed()};
    for (int i = 0; i < 1000000; ++i) pairs.emplace_back(random.bits32(), random.bits32());
    uint64_t failed = 0;
    for (const auto &[a, b] : pairs) {
        const uint32_t got = std::bit_cast<uint32_t>(c_name(std::bit_cast<float>(a), std::bit_cast<float>(b)));
        if (got != word(a, b) && ++failed <= 8)
            ADD_FAILURE() << mathtest::hex(a) << ", " << mathtest::hex(b) << ": " << mathtest::hex(got) << ", not " << mathtest::hex(word(a, b));
    }
}

TEST(MathCNames, OneArgument) {
    same_bits("sqrtf", sqrtf, ieee32::math::sqrt);
    same_bits("atanf", atanf, ieee32::math::atan);
    same_bits("asinf", asinf, ieee32::math::asin);
    same_bits("acosf", acosf, ieee32::math::acos);
}

TEST(MathCNames, TwoArguments) {
    same_bits_of_pairs("atan2f", atan2f, ieee32::math::atan2);
}

}  // namespace
