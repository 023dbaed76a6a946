// SPDX-License-Identifier: MIT
// Every 61st word through ieee32_to_chars (IEEE32_TEXT_SWEEP_STRIDE=1: every word, about 75
// CPU minutes with std::to_chars and the read-back): the text is
// std::to_chars's for the same float, character for character (a NaN's sign kept, its payload
// not: "nan" or "-nan"), and ieee32_from_chars reads it back as the word.
#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <iostream>
#include <string>

#include "ieee32/ieee32.h"
#include "support/sweep.hpp"
#include "support/words.hpp"

namespace {

bool matches_to_chars(uint32_t w) {
    char mine[32], reference[64];
    const size_t n = ieee32_to_chars(mine, sizeof mine, w);
    const std::to_chars_result r = std::to_chars(reference, reference + sizeof reference, test::value(w));
    const auto length = static_cast<size_t>(r.ptr - reference);
    if (n != length || std::memcmp(mine, reference, length) != 0 || mine[n] != '\0') return false;
    uint32_t back = 0;
    const ieee32_from_chars_result read = ieee32_from_chars(mine, mine + n, &back);
    const uint32_t expected = test::is_nan(w) ? 0x7FC00000u : w;
    return read.ptr == mine + n && back == expected;
}

TEST(Exhaustive, ShortestTextOfEveryWord) {
    const test::SweepResult r = test::sweep(0, 0xFFFFFFFFu, test::text_sweep_stride(61),
                                            [](uint64_t n) { return matches_to_chars(static_cast<uint32_t>(n)); });
    std::cout << test::summary("every word", r);
    EXPECT_TRUE(r.failures.empty()) << r.failures.describe([](uint64_t n) {
        const auto w = static_cast<uint32_t>(n);
        char mine[32], reference[64];
        ieee32_to_chars(mine, sizeof mine, w);
        *std::to_chars(reference, reference + sizeof reference, test::value(w)).ptr = '\0';
        return test::hex(w) + ": '" + mine + "', std::to_chars '" + reference + "'\n";
    });
}

}  // namespace
