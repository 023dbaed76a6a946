// SPDX-License-Identifier: MIT
// Every integer-valued word from 2^63 up to FLT_MAX: its exact decimal text, written here from
// a 128-bit integer, must read back through str_to_ieee32 as the word itself. On every 64th
// word the negative text and the formatter's own text (no fraction digits, which ieee32_to_str
// writes exactly from 2^63 on) are read back too, and strtof must agree that the text is the
// word's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "ieee32/ieee32.h"
#include "support/sweep.hpp"
#include "support/words.hpp"

namespace {

__extension__ typedef unsigned __int128 uint128;

// m * 2^(e - 150) for exponent fields e >= 150: below 2^128.
std::string exact_text(uint32_t w) {
    uint128 v = static_cast<uint128>((w & 0x7FFFFFu) | 0x800000u) << (test::exponent_of(w) - 150);
    char digits[3 * 19 + 1];
    char *p = digits + sizeof digits;
    *--p = '\0';
    // Two 19-digit pieces by 128-bit division, then 64-bit digit by digit.
    constexpr uint64_t piece = 10000000000000000000u;
    uint64_t parts[3] = {static_cast<uint64_t>(v % piece), static_cast<uint64_t>((v / piece) % piece),
                         static_cast<uint64_t>(v / piece / piece)};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 19; ++j) {
            *--p = static_cast<char>('0' + parts[i] % 10);
            parts[i] /= 10;
        }
    }
    while (*p == '0') ++p;
    return p;
}

bool reads_back(uint32_t w) {
    const std::string text = exact_text(w);
    if (str_to_ieee32(text.c_str()) != w) return false;
    if ((w & 63) != 0) return true;
    char formatted[64];
    ieee32_to_str(formatted, sizeof formatted, w, 1, 0);
    return text == formatted && str_to_ieee32(("-" + text).c_str()) == (w | 0x80000000u) &&
           test::word(std::strtof(text.c_str(), nullptr)) == w;
}

TEST(Exhaustive, ExactTextsOfLargeIntegerWordsReadBack) {
    const test::SweepResult r = test::sweep(0x5F000000u, 0x7F7FFFFFu, test::sweep_stride(),
                                            [](uint64_t n) { return reads_back(static_cast<uint32_t>(n)); });
    std::cout << test::summary("2^63 <= w <= FLT_MAX", r);
    std::string failures;
    for (uint64_t n : r.first_failures) {
        const auto w = static_cast<uint32_t>(n);
        failures += test::hex(w) + ": '" + exact_text(w) + "' read as " + test::hex(str_to_ieee32(exact_text(w).c_str())) + "\n";
    }
    EXPECT_EQ(r.failed, 0u) << failures;
}

}  // namespace
