// SPDX-License-Identifier: MIT
// Every 32-bit word through ieee32_to_ll, class by class: the hardware's truncating conversion
// wherever |y| < 2^63, the model's NaN and saturation rules elsewhere.
#include <gtest/gtest.h>

#include <iostream>

#include "ieee32/ieee32.h"
#include "support/model.hpp"
#include "support/sweep.hpp"
#include "support/words.hpp"

namespace {

bool matches_hardware(uint32_t y) { return ieee32_to_ll(y) == static_cast<int64_t>(test::value(y)); }
bool matches_model(uint32_t y) { return ieee32_to_ll(y) == model::to_ll(y); }

TEST(Exhaustive, IntegerOfEveryWord) {
    test::ClassReport report;
    test::sweep_class(report, "|y| < 2^63 (hardware)", 0x00000000u, 0x5EFFFFFFu, matches_hardware);
    test::sweep_class(report, "|y| >= 2^63, infinities (model)", 0x5F000000u, 0x7F800000u, matches_model);
    test::sweep_class(report, "NaN (model)", 0x7F800001u, 0x7FFFFFFFu, matches_model);
    std::cout << report.counts;
    EXPECT_TRUE(report.failures.empty()) << report.counts << report.failures.describe([](uint32_t y) {
        return test::hex(y) + ": got " + std::to_string(ieee32_to_ll(y)) + ", model " +
               std::to_string(model::to_ll(y)) + "\n";
    });
}

}  // namespace
