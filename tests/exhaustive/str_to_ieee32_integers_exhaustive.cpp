// SPDX-License-Identifier: MIT
// Every integer-valued word from 2^63 up to FLT_MAX: its exact decimal text, written here in
// base-10^9 limbs, must read back through str_to_ieee32 as the word itself. On every 64th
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

// m * 2^(e - 150) for exponent fields e >= 150, below 2^128: in base-10^9 limbs, doubled up to
// 29 places at a time (a limb below 10^9 < 2^30 times 2^29, plus a carry, stays below 2^64).
std::string exact_text(uint32_t w) {
    uint32_t limbs[6] = {((w & 0x7FFFFFu) | 0x800000u) % 1000000000u, 0, 0, 0, 0, 0};
    for (uint32_t k = test::exponent_of(w) - 150; k > 0;) {
        const uint32_t step = k < 29 ? k : 29;
        uint64_t carry = 0;
        for (uint32_t &limb : limbs) {
            const uint64_t t = (uint64_t{limb} << step) + carry;
            limb = static_cast<uint32_t>(t % 1000000000u);
            carry = t / 1000000000u;
        }
        k -= step;
    }
    char digits[6 * 9 + 1];
    digits[6 * 9] = '\0';
    for (int i = 0; i < 6; ++i) {
        uint32_t limb = limbs[i];
        for (int j = 0; j < 9; ++j) {
            digits[6 * 9 - 1 - 9 * i - j] = static_cast<char>('0' + limb % 10);
            limb /= 10;
        }
    }
    const char *p = digits;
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
    EXPECT_TRUE(r.failures.empty()) << r.failures.describe([](uint64_t n) {
        const auto w = static_cast<uint32_t>(n);
        return test::hex(w) + ": '" + exact_text(w) + "' read as " + test::hex(str_to_ieee32(exact_text(w).c_str())) + "\n";
    });
}

}  // namespace
