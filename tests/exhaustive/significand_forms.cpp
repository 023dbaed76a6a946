// SPDX-License-Identifier: MIT
// The 32-bit forms of the steps that 64-bit targets do with one 64-bit multiplication or
// division, held against those: the reciprocal's quotient and remainder for every significand,
// the product and the quotient's leading bits for the edges and random pairs. On a 32-bit target the library itself uses these
// forms, and every other test checks them through it.
#include <gtest/gtest.h>

#include "div.hpp"
#include "inv.hpp"
#include "mul.hpp"
#include "sqrt.hpp"
#include "support/sweep.hpp"
#include "support/words.hpp"

namespace {

TEST(SignificandForms, NewtonReciprocalOfEverySignificand) {
    const test::SweepResult r = test::sweep(1u << 23, (1u << 24) - 1, 1, [](uint64_t n) {
        const auto m = static_cast<uint32_t>(n);
        const ieee32::op::Quotient q = ieee32::op::reciprocal_by_newton(m);
        return q.q == (uint64_t{1} << 47) / m && q.r == (uint64_t{1} << 47) % m;
    });
    std::cout << test::summary("significands", r);
    EXPECT_EQ(r.failed, 0u) << (r.first_failures.empty() ? "" : test::hex(static_cast<uint32_t>(r.first_failures[0])));
}

TEST(SignificandForms, ProductOfHalves) {
    test::Random rng{test::seed()};
    uint64_t failed = 0;
    for (uint32_t i = 0; i < 20'000'000; ++i) {
        const uint32_t x = (rng.bits32() >> 8) | 0x800000u, y = (rng.bits32() >> 8) | 0x800000u;
        failed += ieee32::op::multiply_by_halves(x, y) != uint64_t{x} * y ? 1u : 0u;
    }
    for (uint32_t x : {0x800000u, 0x800FFFu, 0xFFF000u, 0xFFFFFFu})
        for (uint32_t y : {0x800000u, 0x800FFFu, 0xFFF000u, 0xFFFFFFu}) failed += ieee32::op::multiply_by_halves(x, y) != uint64_t{x} * y ? 1u : 0u;
    EXPECT_EQ(failed, 0u);
}

// The quotient's 26 leading bits with their sticky bit, by the reciprocal and by one division.
TEST(SignificandForms, QuotientByReciprocal) {
    test::Random rng{test::seed() + 1};
    uint64_t failed = 0;
    const auto check = [&](uint32_t x, uint32_t y) {
        const uint32_t r = x < y ? x << 1 : x;
        const uint64_t n = uint64_t{r} << 25;
        const uint32_t want = static_cast<uint32_t>(n / y) | (n % y != 0 ? 1u : 0u);
        failed += ieee32::op::divide_by_reciprocal(r, y) != want ? 1u : 0u;
    };
    for (uint32_t i = 0; i < 5'000'000; ++i) check((rng.bits32() >> 8) | 0x800000u, (rng.bits32() >> 8) | 0x800000u);
    for (uint32_t x : {0x800000u, 0x800001u, 0xC00000u, 0xFFFFFFu})
        for (uint32_t y : {0x800000u, 0x800001u, 0xC00000u, 0xFFFFFFu}) check(x, y);
    EXPECT_EQ(failed, 0u);
}

// The square root's quotient of its first remainder by its first 13 digits, by the reciprocal
// and by a 32-bit division, for every significand (both shifts of it that the root takes).
TEST(SignificandForms, RootStepByReciprocal) {
    const test::SweepResult r = test::sweep(1u << 24, (1u << 26) - 1, 1, [](uint64_t n) {
        const auto M = static_cast<uint32_t>(n);
        uint32_t s = 0, rho = 0;
        for (int shift = 24; shift >= 0; shift -= 2) ieee32::op::root_digit(s, rho, (M >> shift) & 3u);
        return ieee32::op::divide_small_by_reciprocal(rho << 12, s) == (rho << 12) / s;
    });
    std::cout << test::summary("root steps", r);
    EXPECT_EQ(r.failed, 0u);
}

}  // namespace
