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
#include "math/sqrt.hpp"
#include "math/trig.hpp"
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

TEST(MathCNames, OneArgument) {
    same_bits("sqrtf", sqrtf, ieee32::math::sqrt);
    same_bits("sinf", sinf, ieee32::math::sin);
    same_bits("cosf", cosf, ieee32::math::cos);
    same_bits("tanf", tanf, ieee32::math::tan);
}

// sincosf's two results through its pointers.
TEST(MathCNames, SineAndCosineTogether) {
    same_bits(
        "sincosf, sine", [](float x) { float s, c; sincosf(x, &s, &c); return s; }, ieee32::math::sin);
    same_bits(
        "sincosf, cosine", [](float x) { float s, c; sincosf(x, &s, &c); return c; }, ieee32::math::cos);
}

}  // namespace
