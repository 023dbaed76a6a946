// SPDX-License-Identifier: MIT
// The parser's accuracy as docs/reference.md states it: over the texts made of each integer
// 1 .. 9999999 with the point before it, after it or between any two of its digits (every k-th
// integer with IEEE32_SWEEP_STRIDE), against strtof's correctly rounded
// word: under 3 % of the texts differ, and none by more than one unit in the last place. And the round trip it promises: every integer
// below 2^23, written with no fraction digits, reads back as its own word.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "ieee32/ieee32.h"
#include "support/sweep.hpp"
#include "support/words.hpp"

namespace {

TEST(ParserAccuracy, TextsOfUpToSevenSignificantDigits) {
    std::atomic<uint64_t> differ{0}, texts{0}, worse{0};
    test::sweep(1, 9999999, test::sweep_stride(), [&](uint64_t n) {
        const std::string digits = std::to_string(n);
        uint64_t mine_differ = 0, mine_worse = 0;
        for (size_t point = 0; point <= digits.size(); ++point) {
            const std::string text = point == 0 ? "0." + digits
                                   : point == digits.size() ? digits
                                                            : digits.substr(0, point) + "." + digits.substr(point);
            const uint32_t got = str_to_ieee32(text.c_str());
            const uint32_t nearest = test::word(std::strtof(text.c_str(), nullptr));
            if (got != nearest) {
                ++mine_differ;
                if (got + 1 != nearest && nearest + 1 != got) ++mine_worse;
            }
        }
        differ += mine_differ;
        worse += mine_worse;
        texts += digits.size() + 1;
        return true;
    });
    std::cout << texts << " texts: " << differ << " differ from the nearest word (" << 100.0 * static_cast<double>(differ) / static_cast<double>(texts)
              << " %), " << worse << " by more than one unit\n";
    EXPECT_LT(static_cast<double>(differ), 0.03 * static_cast<double>(texts));
    EXPECT_EQ(worse, 0u);
}

TEST(ParserAccuracy, IntegersBelow2To23ReadBack) {
    const test::SweepResult r = test::sweep(0, (1u << 23) - 1, 1, [](uint64_t n) {
        const uint32_t w = ll_to_ieee32(static_cast<int64_t>(n));
        char text[32];
        ieee32_to_str(text, sizeof text, w, 1, 0);
        return str_to_ieee32(text) == w;
    });
    std::cout << test::summary("integers below 2^23", r);
    EXPECT_TRUE(r.failures.empty()) << r.failures.describe([](uint64_t n) { return std::to_string(n) + "\n"; });
}

// Texts of 8 to 39 significant digits with at most 18 fraction digits (the ones the parser
// reads), the integer part up to 39 digits: every reading lies within 2 units in the last place
// of strtof's word, the bound docs/reference.md states for long texts.
TEST(ParserAccuracy, LongTextsWithinTwoUnits) {
    test::Random random{test::seed()};
    const uint64_t count = 2000000;
    uint64_t worst = 0, differ = 0;
    std::string worst_text;
    for (uint64_t i = 0; i < count; ++i) {
        const auto digits = static_cast<size_t>(8 + random.next() % 32);
        const auto fraction = static_cast<size_t>(random.next() % (std::min<size_t>(digits, 18) + 1));
        std::string text;
        text += static_cast<char>('1' + random.next() % 9);
        for (size_t d = 1; d < digits; ++d) text += static_cast<char>('0' + random.next() % 10);
        if (fraction > 0) text.insert(digits - fraction, digits == fraction ? "0." : ".");
        const uint32_t got = str_to_ieee32(text.c_str());
        const uint32_t nearest = test::word(std::strtof(text.c_str(), nullptr));
        // Both positive and finite or +inf: the words are ordered as the values.
        const uint64_t distance = got > nearest ? got - nearest : nearest - got;
        differ += distance != 0 ? 1 : 0;
        if (distance > worst) {
            worst = distance;
            worst_text = text;
        }
    }
    std::cout << count << " long texts: " << differ << " differ from the nearest word, the worst by " << worst
              << " units ('" << worst_text << "')\n";
    EXPECT_LE(worst, 2u) << worst_text;
}

}  // namespace
