// SPDX-License-Identifier: MIT
// The logarithms over every k-th word, the edge words and their hard cases, against the correctly
// rounded reference (MPFR).
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

#include "math/log.hpp"
#include "math/reference.hpp"

namespace {

uint32_t ln(uint32_t x) { return ieee32::math::log(x); }
uint32_t binary(uint32_t x) { return ieee32::math::log2(x); }
uint32_t decimal(uint32_t x) { return ieee32::math::log10(x); }
double libm_log(double x) { return std::log(x); }
double libm_log2(double x) { return std::log2(x); }
double libm_log10(double x) { return std::log10(x); }

void run(const mathtest::OneArgument &f, const std::vector<uint32_t> &hard) {
    const mathtest::SweepReport r = mathtest::sweep(f, hard);
    std::cout << r.text;
    EXPECT_EQ(r.failed, 0u) << r.text;
}

TEST(MathSweep, Log) { run({"log", ln, libm_log, mpfr_log}, {}); }
TEST(MathSweep, Log2) { run({"log2", binary, libm_log2, mpfr_log2}, {}); }
TEST(MathSweep, Log10) { run({"log10", decimal, libm_log10, mpfr_log10}, {}); }

}  // namespace
