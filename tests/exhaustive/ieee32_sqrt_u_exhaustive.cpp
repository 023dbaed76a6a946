// SPDX-License-Identifier: MIT
// Every 32-bit word through ieee32_sqrt_u, class by class. Positive normal words must give the
// hardware's correctly rounded sqrtf; every other class is held against the model.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

#include "ieee32/ieee32.h"
#include "support/model.hpp"
#include "support/sweep.hpp"
#include "support/words.hpp"

namespace {

void match_hardware(const uint32_t *x, size_t count, std::vector<uint32_t> &failing) {
    uint32_t expected[4096];
    for (size_t i = 0; i < count; ++i) expected[i] = test::word(std::sqrt(test::value(x[i])));
    for (size_t i = 0; i < count; ++i) {
        if (ieee32_sqrt_u(x[i]) != expected[i]) failing.push_back(x[i]);
    }
}

bool matches_model(uint32_t x) { return ieee32_sqrt_u(x) == model::sqrt(x); }

// The sweep's classes take both signs of each magnitude range; the negative normal words, whose
// root is the NaN, come from the model.
void positive_matches_hardware_else_model(const uint32_t *x, size_t count, std::vector<uint32_t> &failing) {
    std::vector<uint32_t> positive, negative;
    for (size_t i = 0; i < count; ++i) (x[i] >> 31 ? negative : positive).push_back(x[i]);
    match_hardware(positive.data(), positive.size(), failing);
    for (uint32_t w : negative) {
        if (!matches_model(w)) failing.push_back(w);
    }
}

TEST(Exhaustive, SquareRootOfEveryWord) {
    test::ClassReport report;
    test::sweep_class_blocks(report, "normal (hardware; negative: model)", 0x00800000u, 0x7F7FFFFFu,
                             positive_matches_hardware_else_model);
    test::sweep_class(report, "exponent field 0 (model)", 0x00000001u, 0x007FFFFFu, matches_model);
    test::sweep_class(report, "zero (model)", 0, 0, matches_model);
    test::sweep_class(report, "infinity (model)", 0x7F800000u, 0x7F800000u, matches_model);
    test::sweep_class(report, "NaN (model)", 0x7F800001u, 0x7FFFFFFFu, matches_model);
    std::cout << report.counts;
    EXPECT_TRUE(report.failures.empty()) << report.counts << report.failures.describe([](uint32_t x) {
        return test::hex(x) + ": got " + test::hex(ieee32_sqrt_u(x)) + ", hardware " +
               test::hex(test::word(std::sqrt(test::value(x)))) + ", model " + test::hex(model::sqrt(x)) + "\n";
    });
}

}  // namespace
