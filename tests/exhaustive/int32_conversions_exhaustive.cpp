// SPDX-License-Identifier: MIT
// Every 32-bit integer through i_to_ieee32 and u_to_ieee32, against the hardware's conversions
// (always IEEE), and every word through ieee32_to_i and ieee32_to_u: the hardware's truncation
// where the value is in range, the model's NaN and saturation rules elsewhere.
#include <gtest/gtest.h>

#include <iostream>

#include "ieee32/ieee32.h"
#include "support/model.hpp"
#include "support/sweep.hpp"
#include "support/words.hpp"

namespace {

TEST(Exhaustive, EverySigned32BitInteger) {
    const test::SweepResult r = test::sweep(0, 0xFFFFFFFFu, test::sweep_stride(), [](uint64_t i) {
        const auto n = static_cast<int32_t>(static_cast<uint32_t>(i));
        return i_to_ieee32(n) == test::word(static_cast<float>(n));
    });
    std::cout << test::summary("int32", r);
    EXPECT_TRUE(r.failures.empty()) << r.failures.describe([](uint64_t i) {
        const auto n = static_cast<int32_t>(static_cast<uint32_t>(i));
        return std::to_string(n) + ": got " + test::hex(i_to_ieee32(n)) + "\n";
    });
}

TEST(Exhaustive, EveryUnsigned32BitInteger) {
    const test::SweepResult r = test::sweep(0, 0xFFFFFFFFu, test::sweep_stride(), [](uint64_t i) {
        const auto n = static_cast<uint32_t>(i);
        return u_to_ieee32(n) == test::word(static_cast<float>(n));
    });
    std::cout << test::summary("uint32", r);
    EXPECT_TRUE(r.failures.empty()) << r.failures.describe([](uint64_t i) {
        const auto n = static_cast<uint32_t>(i);
        return std::to_string(n) + ": got " + test::hex(u_to_ieee32(n)) + "\n";
    });
}

bool to_i_matches_hardware(uint32_t y) { return ieee32_to_i(y) == static_cast<int32_t>(test::value(y)); }
bool to_i_matches_model(uint32_t y) { return ieee32_to_i(y) == model::to_i(y); }

TEST(Exhaustive, SignedIntegerOfEveryWord) {
    test::ClassReport report;
    test::sweep_class(report, "|y| < 2^31 (hardware)", 0x00000000u, 0x4EFFFFFFu, to_i_matches_hardware);
    test::sweep_class(report, "|y| >= 2^31, infinities, NaN (model)", 0x4F000000u, 0x7FFFFFFFu, to_i_matches_model);
    std::cout << report.counts;
    EXPECT_TRUE(report.failures.empty()) << report.counts << report.failures.describe([](uint32_t y) {
        return test::hex(y) + ": got " + std::to_string(ieee32_to_i(y)) + "\n";
    });
}

// The hardware's conversion is defined for values in (-1, 2^32); negatives from -1 down, the
// rest of the range and NaN come from the model.
bool to_u_matches(uint32_t y) {
    const float v = test::value(y);
    const bool in_range = !test::is_nan(y) && v > -1.0f && v < 0x1p32f;
    return ieee32_to_u(y) == (in_range ? static_cast<uint32_t>(v) : model::to_u(y));
}

TEST(Exhaustive, UnsignedIntegerOfEveryWord) {
    test::ClassReport report;
    test::sweep_class(report, "every word (hardware in range, model beyond)", 0x00000000u, 0x7FFFFFFFu, to_u_matches);
    std::cout << report.counts;
    EXPECT_TRUE(report.failures.empty()) << report.counts << report.failures.describe([](uint32_t y) {
        return test::hex(y) + ": got " + std::to_string(ieee32_to_u(y)) + "\n";
    });
}

}  // namespace
