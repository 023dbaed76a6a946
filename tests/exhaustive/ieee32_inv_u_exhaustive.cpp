// SPDX-License-Identifier: MIT
// Every 32-bit word through ieee32_inv_u, class by class. Normal |x| <= 2^126 must equal the
// hardware's correctly rounded 1.0f / x; every other class is held against the model.
#include <gtest/gtest.h>

#include <iostream>

#include "ieee32/ieee32.h"
#include "support/model.hpp"
#include "support/sweep.hpp"
#include "support/words.hpp"

namespace {

// The hardware's reciprocals of a block first, in a loop that the compiler vectorises, then
// the library's word by word: the library's one division is then nearly all the time spent.
void match_hardware(const uint32_t *x, size_t count, std::vector<uint32_t> &failing) {
    uint32_t expected[4096];
    for (size_t i = 0; i < count; ++i) expected[i] = test::word(1.0f / test::value(x[i]));
    for (size_t i = 0; i < count; ++i) {
        if (ieee32_inv_u(x[i]) != expected[i]) failing.push_back(x[i]);
    }
}

bool matches_model(uint32_t x) { return ieee32_inv_u(x) == model::inv(x); }

TEST(Exhaustive, InverseOfEveryWord) {
    test::ClassReport report;
    test::sweep_class_blocks(report, "normal |x| <= 2^126 (hardware)", 0x00800000u, 0x7E800000u, match_hardware);
    test::sweep_class(report, "|x| > 2^126 (model)", 0x7E800001u, 0x7F7FFFFFu, matches_model);
    test::sweep_class(report, "exponent field 0 (model)", 0x00000001u, 0x007FFFFFu, matches_model);
    test::sweep_class(report, "zero (model)", 0, 0, matches_model);
    test::sweep_class(report, "infinity (model)", 0x7F800000u, 0x7F800000u, matches_model);
    test::sweep_class(report, "NaN (model)", 0x7F800001u, 0x7FFFFFFFu, matches_model);
    std::cout << report.counts;
    EXPECT_TRUE(report.failures.empty()) << report.counts << report.failures.describe([](uint32_t x) {
        return test::hex(x) + ": got " + test::hex(ieee32_inv_u(x)) + ", hardware " +
               test::hex(test::word(1.0f / test::value(x))) + ", model " + test::hex(model::inv(x)) + "\n";
    });
}

}  // namespace
