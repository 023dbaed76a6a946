// Every 32-bit word through ieee32_inv_u. Normal |x| <= 2^126 must equal the hardware's
// correctly rounded 1.0f / x; every other class is held against the model.
#include <gtest/gtest.h>

#include "ieee32/ieee32.h"
#include "support/model.hpp"
#include "support/sweep.hpp"
#include "support/words.hpp"

namespace {

enum Class { nan_class, infinity_class, zero_class, in_range, above_2_126, subnormal };

uint32_t expected_inverse(uint32_t x, Class &cls) {
    const uint32_t magnitude = x & 0x7FFFFFFFu;
    const uint32_t e = test::exponent_of(x);
    if (test::is_nan(x)) cls = nan_class;
    else if (magnitude == 0x7F800000u) cls = infinity_class;
    else if (magnitude == 0) cls = zero_class;
    else if (e == 0) cls = subnormal;
    else if (magnitude > 0x7E800000u) cls = above_2_126;
    else {
        cls = in_range;
        const float hardware = 1.0f / test::value(x);
        return test::word(hardware);
    }
    return model::inv(x);
}

TEST(Exhaustive, InverseOfEveryWord) {
    const test::SweepResult r = test::sweep(0, 0xFFFFFFFFu, test::sweep_stride(), [](uint64_t n) {
        const auto x = static_cast<uint32_t>(n);
        Class cls{};
        const uint32_t expected = expected_inverse(x, cls);
        return test::Verdict{cls, ieee32_inv_u(x) == expected};
    });
    const std::string counts = test::summary(
        r, {"NaN", "infinity", "zero", "normal |x| <= 2^126 (hardware)", "|x| > 2^126 (model)",
            "exponent field 0 (model)"});
    std::cout << counts;
    std::string failures;
    for (uint32_t x : r.first_failures) {
        Class cls{};
        failures += test::hex(x) + ": got " + test::hex(ieee32_inv_u(x)) + ", expected " +
                    test::hex(expected_inverse(x, cls)) + "\n";
    }
    EXPECT_TRUE(r.first_failures.empty()) << counts << failures;
}

}  // namespace
