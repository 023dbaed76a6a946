// SPDX-License-Identifier: MIT
// The square root of the math library (sqrtf's body) over every k-th word, the edge words and
// the squares' neighbours, against the correctly rounded reference: the frame's own check of the
// sweep and its references, on a function the hardware also computes.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

#include "math/reference.hpp"
#include "math/sqrt.hpp"

namespace {

uint32_t root(uint32_t x) { return ieee32::math::sqrt(x); }
double libm_sqrt(double x) { return std::sqrt(x); }

TEST(MathSweep, SquareRoot) {
    std::vector<uint32_t> hard;
    // Exact squares of odd significands and their neighbours, the roots at and beside ties.
    for (uint32_t s = 1; s < 4096; s += 2) {
        for (uint32_t shift : {0u, 23u, 60u, 100u}) {
            const uint32_t w = std::bit_cast<uint32_t>(std::ldexp(static_cast<float>(s * s), static_cast<int>(shift) - 60));
            hard.insert(hard.end(), {w - 1, w, w + 1});
        }
    }
    const mathtest::SweepReport r = mathtest::sweep({"sqrt", root, libm_sqrt, mpfr_sqrt}, hard);
    std::cout << r.text;
    EXPECT_EQ(r.failed, 0u) << r.text;
}

}  // namespace
