// Every 32-bit word through ieee32_to_ll: the hardware's truncating conversion wherever
// |y| < 2^63, the model's NaN and saturation rules elsewhere.
#include <gtest/gtest.h>

#include <iostream>

#include "ieee32/ieee32.h"
#include "support/model.hpp"
#include "support/sweep.hpp"
#include "support/words.hpp"

namespace {

enum Class { nan_class, in_range, saturating };

int64_t expected_integer(uint32_t y, Class &cls) {
    if (test::is_nan(y)) {
        cls = nan_class;
        return model::to_ll(y);
    }
    const float f = test::value(y);
    if (f > -0x1p63f && f < 0x1p63f) {
        cls = in_range;
        return static_cast<int64_t>(f);
    }
    cls = saturating;
    return model::to_ll(y);
}

TEST(Exhaustive, IntegerOfEveryWord) {
    const test::SweepResult r = test::sweep(0, 0xFFFFFFFFu, test::sweep_stride(), [](uint64_t n) {
        const auto y = static_cast<uint32_t>(n);
        Class cls{};
        const int64_t expected = expected_integer(y, cls);
        return test::Verdict{cls, ieee32_to_ll(y) == expected};
    });
    const std::string counts =
        test::summary(r, {"NaN (model)", "|y| < 2^63 (hardware)", "|y| >= 2^63 (model)"});
    std::cout << counts;
    std::string failures;
    for (uint32_t y : r.first_failures) {
        Class cls{};
        failures += test::hex(y) + ": got " + std::to_string(ieee32_to_ll(y)) + ", expected " +
                    std::to_string(expected_integer(y, cls)) + "\n";
    }
    EXPECT_TRUE(r.first_failures.empty()) << counts << failures;
}

}  // namespace
