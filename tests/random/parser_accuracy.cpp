// SPDX-License-Identifier: MIT
// The parser's value as its contract states it, I + F * (1 / D) in the library's own arithmetic
// (ll_to_ieee32, ieee32_inv_u, ieee32_mul_u, ieee32_add_u, and for integer parts beyond 18
// digits strtof's correctly rounded word), over random texts of every shape. The parser's accuracy as docs/reference.md states it: over the texts made of each integer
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
#include "support/failures.hpp"
#include "support/generators.hpp"
#include "support/sweep.hpp"
#include "support/words.hpp"

namespace {

// The documented value of a text of the grammar: sign, digits, '.', digits.
uint32_t documented_value(const std::string &integer, const std::string &fraction, bool negative) {
    uint32_t whole = 0;
    if (integer.size() <= 18) {
        whole = ll_to_ieee32(integer.empty() ? 0 : std::stoll(integer));
    } else {
        whole = test::word(std::strtof(integer.c_str(), nullptr));
    }
    uint32_t sum = whole;
    const std::string f = fraction.substr(0, 18);
    if (!f.empty()) {
        int64_t power = 1;
        for (size_t i = 0; i < f.size(); ++i) power *= 10;
        const uint32_t product = ieee32_mul_u(ll_to_ieee32(std::stoll(f)), ieee32_inv_u(ll_to_ieee32(power)));
        sum = whole == 0 ? product : ieee32_add_u(whole, product);
    }
    return (sum & 0x7FFFFFFFu) | (negative ? 0x80000000u : 0);
}

TEST(ParserValue, RandomTextsAsDocumented) {
    test::Random random{test::seed() + 11};
    test::Failures<std::string> failures;
    for (int i = 0; i < 1000000; ++i) {
        // Digit counts mostly short, now and then past 18 and 39; leading and trailing zeros.
        const auto length = [&] { return static_cast<size_t>(random.next() % 4 == 0 ? random.next() % 45 : random.next() % 10); };
        std::string integer(length(), '0'), fraction(length(), '0');
        for (char &c : integer) c = static_cast<char>('0' + (random.next() % 3 == 0 ? 0 : random.next() % 10));
        for (char &c : fraction) c = static_cast<char>('0' + (random.next() % 3 == 0 ? 0 : random.next() % 10));
        if (integer.empty() && fraction.empty()) integer = "0";
        const bool negative = random.next() % 2 == 0;
        const std::string text = (negative ? "-" : random.next() % 4 == 0 ? "+" : "") + integer +
                                 (fraction.empty() ? "" : "." + fraction);
        const uint32_t got = str_to_ieee32(text.c_str()), want = documented_value(integer, fraction, negative);
        if (got != want) failures.add("'" + text + "': " + test::hex(got) + ", documented " + test::hex(want));
    }
    EXPECT_TRUE(failures.empty()) << "seed " << test::seed() << "\n" << failures.describe(test::line);
}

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
