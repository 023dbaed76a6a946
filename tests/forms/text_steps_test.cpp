// SPDX-License-Identifier: MIT
// The fixed-point pair's steps that take another route than the documented one, held against
// it through the library's own functions: the formatter's scaled value, x * 10^n + 0.5 rounded
// twice and truncated (in one product, and from the multiplication's word with the addition
// of 1/2 in integers), against ieee32_mul_u, ieee32_add_u and ieee32_to_ll for every word
// (every 61st, IEEE32_TEXT_SWEEP_STRIDE=1: every word, about an hour of CPU time) and every n;
// the table of the words of 10^k against ll_to_ieee32.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include "ieee32/ieee32.h"
#include "support/sweep.hpp"
#include "support/words.hpp"
#include "text/decimal.hpp"

namespace {

namespace decimal = ieee32::decimal;

uint64_t power_of_ten(uint32_t k) {
    uint64_t p = 1;
    for (uint32_t i = 0; i < k; ++i) p *= 10;
    return p;
}

TEST(TextSteps, TenPowerWords) {
    for (uint32_t k = 0; k <= decimal::max_fraction_digits; ++k) {
        const uint32_t w = ll_to_ieee32(static_cast<int64_t>(power_of_ten(k)));
        EXPECT_EQ(test::hex(decimal::ten_powers.word[k]), test::hex(w)) << "10^" << k;
    }
}

// The scaled value of x for one n in both forms against the formatter's documented value:
// T = x * 10^n + 0.5 in the library's arithmetic, truncated where it is below 2^63.
bool same_value(const decimal::ScaledInteger &s, uint32_t t) {
    if (t >= 0x5F000000u) return s.big;
    return !s.big && static_cast<uint64_t>(ieee32_to_ll(t)) == uint64_t{s.r} << s.g;
}

bool scaled_as_documented(uint32_t x, uint32_t n) {
    const uint32_t t = ieee32_add_u(ieee32_mul_u(x, ll_to_ieee32(static_cast<int64_t>(power_of_ten(n)))), 0x3F000000u);
    return same_value(decimal::scaled_integer_fused(x, n), t) && same_value(decimal::scaled_integer_by_library(x, n), t);
}

TEST(TextSteps, ScaledValueOfEveryWordForEveryDigitCount) {
    const test::SweepResult r = test::sweep(0, 0x7F7FFFFFu, test::text_sweep_stride(61), [](uint64_t w) {
        for (uint32_t n = 0; n <= decimal::max_fraction_digits; ++n) {
            if (!scaled_as_documented(static_cast<uint32_t>(w), n)) return false;
        }
        return true;
    });
    std::cout << test::summary("finite non-negative words, n = 0..18", r);
    EXPECT_TRUE(r.failures.empty()) << r.failures.describe([](uint64_t w) {
        std::ostringstream out;
        out << test::hex(static_cast<uint32_t>(w)) << ": n =";
        for (uint32_t n = 0; n <= decimal::max_fraction_digits; ++n) {
            if (!scaled_as_documented(static_cast<uint32_t>(w), n)) out << ' ' << n;
        }
        out << '\n';
        return out.str();
    });
}

}  // namespace
