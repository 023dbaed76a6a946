// SPDX-License-Identifier: MIT
// The cube root (ieee32_cbrt_u's body) over every k-th word, the edge words and the exact cubes'
// neighbours, against the correctly rounded reference (MPFR, behind the double filter).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <iostream>

#include "math/cbrt.hpp"
#include "math/reference.hpp"

namespace {

uint32_t root(uint32_t x) { return ieee32::math::cbrt(x); }
double libm_cbrt(double x) { return std::cbrt(x); }

TEST(MathSweep, CubeRoot) {
    std::vector<uint32_t> hard;
    // Exact cubes of odd integers and their neighbours, at both signs and over the exponents,
    // the subnormals included: the roots at and beside words.
    for (uint32_t k = 1; k < 256; k += 2) {
        for (int power : {-147, -120, -60, -3, 0, 3, 60, 102}) {
            const auto w = std::bit_cast<uint32_t>(std::ldexp(static_cast<float>(k * k * k), power));
            if (w == 0 || w >= 0x7F800000u) continue;
            for (uint32_t sign : {0u, 0x80000000u}) hard.insert(hard.end(), {(w - 1) ^ sign, w ^ sign, (w + 1) ^ sign});
        }
    }
    const mathtest::SweepReport r = mathtest::sweep({"cbrt", root, libm_cbrt, mpfr_cbrt}, hard);
    std::cout << r.text;
    EXPECT_EQ(r.failed, 0u) << r.text;
}

}  // namespace
