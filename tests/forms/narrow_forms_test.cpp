// SPDX-License-Identifier: MIT
// The narrow form of every two-form step (src/forms.hpp), held against the wide one on this
// host, whatever forms the library itself was built with: exhaustively where the domain is 2^24
// to 2^32 values (the reciprocal, the leading-zero count), on random and edge
// operands elsewhere. A build with IEEE32_NARROW_FORMS, and every 32-bit target, also runs the
// whole suite on the narrow forms through the library.
#include <gtest/gtest.h>

#include <string>

#include "forms.hpp"
#include "support/sweep.hpp"
#include "support/words.hpp"

namespace {

namespace op = ieee32::op;
namespace decimal = ieee32::decimal;

TEST(NarrowForms, NewtonReciprocalOfEverySignificand) {
    const test::SweepResult r = test::sweep(1u << 23, (1u << 24) - 1, 1, [](uint64_t n) {
        const auto m = static_cast<uint32_t>(n);
        const op::Quotient q = op::reciprocal_by_newton(m);
        return q.q == (uint64_t{1} << 47) / m && q.r == (uint64_t{1} << 47) % m;
    });
    std::cout << test::summary("significands", r);
    EXPECT_EQ(r.failed, 0u) << (r.first_failures.empty() ? "" : test::hex(static_cast<uint32_t>(r.first_failures[0])));
}

TEST(NarrowForms, LeadingZerosOfEveryWord) {
    const test::SweepResult r = test::sweep(1, 0xFFFFFFFFu, test::sweep_stride(), [](uint64_t n) {
        const auto x = static_cast<uint32_t>(n);
        return ieee32::word::count_leading_zeros_by_search(x) == static_cast<uint32_t>(__builtin_clz(x));
    });
    std::cout << test::summary("words", r);
    EXPECT_EQ(r.failed, 0u);
}

// The significand product's halves for the whole range the division and the root use: x below
// 2^25, y up to 2^24 + 1.
TEST(NarrowForms, ProductOfTwelveBitHalves) {
    test::Random rng{test::seed()};
    uint64_t failed = 0;
    const auto check = [&](uint32_t x, uint32_t y) { failed += op::multiply_by_halves(x, y) != uint64_t{x} * y ? 1u : 0u; };
    for (uint32_t i = 0; i < 20'000'000; ++i) check(rng.bits32() >> 7, (rng.bits32() >> 8) | 0x800000u);
    for (uint32_t x : {0u, 0x800000u, 0x800FFFu, 0xFFF000u, 0xFFFFFFu, 0x1FFFFFFu})
        for (uint32_t y : {0x800000u, 0x800FFFu, 0xFFF000u, 0xFFFFFFu, 0x1000000u, 0x1000001u}) check(x, y);
    EXPECT_EQ(failed, 0u);
}

// The multiplication's rounded significand and its carry, from the halves and from one 64-bit
// product.
TEST(NarrowForms, RoundedProductByHalves) {
    test::Random rng{test::seed() + 6};
    uint64_t failed = 0;
    const auto check = [&](uint32_t x, uint32_t y) {
        const op::RoundedProduct narrow = op::round_product_by_halves(x, y), wide = op::round_product_by_wide_multiply(x, y);
        failed += narrow.r != wide.r || narrow.top != wide.top ? 1u : 0u;
    };
    for (uint32_t i = 0; i < 20'000'000; ++i) check((rng.bits32() >> 8) | 0x800000u, (rng.bits32() >> 8) | 0x800000u);
    // x * (2^23 + 1) = x * 2^23 + x: the discarded bits are x's own, ties among them.
    for (uint32_t i = 0; i < 1'000'000; ++i) check((rng.bits32() >> 8) | 0x800000u, 0x800001u);
    for (uint32_t x : {0x800000u, 0x800001u, 0xB504F3u, 0xB504F4u, 0xFFFFFFu})
        for (uint32_t y : {0x800000u, 0x800001u, 0xB504F3u, 0xB504F4u, 0xFFFFFFu}) check(x, y);
    EXPECT_EQ(failed, 0u);
}

TEST(NarrowForms, ProductOfSixteenBitHalves) {
    test::Random rng{test::seed() + 2};
    uint64_t failed = 0;
    const auto check = [&](uint32_t x, uint32_t y) { failed += decimal::multiply_words_by_halves(x, y) != uint64_t{x} * y ? 1u : 0u; };
    for (uint32_t i = 0; i < 20'000'000; ++i) check(rng.bits32(), rng.bits32() >> rng.below(32));
    for (uint32_t x : {0u, 1u, 0xFFFFu, 0x10000u, 0xFFFFFFFFu})
        for (uint32_t y : {0u, 1u, 0xFFFFu, 0x10000u, 0xFFFFFFFFu}) check(x, y);
    EXPECT_EQ(failed, 0u);
}

TEST(NarrowForms, TimesTenByWords) {
    test::Random rng{test::seed() + 5};
    uint64_t failed = 0;
    for (uint32_t i = 0; i < 10'000'000; ++i) {
        const uint64_t x = ((uint64_t{rng.bits32()} << 32 | rng.bits32()) >> rng.below(64)) / 10;
        failed += decimal::times_ten_by_words(x) != x * 10 ? 1u : 0u;
    }
    EXPECT_EQ(failed, 0u);
}

// The quotient's 26 leading bits with their sticky bit, by the reciprocal and by one division.
TEST(NarrowForms, QuotientByReciprocal) {
    test::Random rng{test::seed() + 1};
    uint64_t failed = 0;
    const auto check = [&](uint32_t x, uint32_t y) {
        const uint32_t r = x < y ? x << 1 : x;
        const uint64_t n = uint64_t{r} << 25;
        const uint32_t want = static_cast<uint32_t>(n / y) | (n % y != 0 ? 1u : 0u);
        failed += op::divide_by_reciprocal(r, y) != want ? 1u : 0u;
    };
    for (uint32_t i = 0; i < 5'000'000; ++i) check((rng.bits32() >> 8) | 0x800000u, (rng.bits32() >> 8) | 0x800000u);
    for (uint32_t x : {0x800000u, 0x800001u, 0xC00000u, 0xFFFFFFu})
        for (uint32_t y : {0x800000u, 0x800001u, 0xC00000u, 0xFFFFFFu}) check(x, y);
    EXPECT_EQ(failed, 0u);
}

// The formatter's limbs times 2^k, one doubling at a time and 32 bits at a time, for every
// shift an integer-valued word takes (up to 104) on random significands.
TEST(NarrowForms, LimbShiftByDoubling) {
    test::Random rng{test::seed() + 3};
    uint64_t failed = 0;
    for (uint32_t i = 0; i < 100'000; ++i) {
        const uint32_t v = (rng.bits32() >> 8 | 0x800000u) << rng.below(9);
        const uint32_t k = rng.below(105);
        decimal::Limbs a = {{v % decimal::limb_base, v / decimal::limb_base, 0, 0, 0}, v >= decimal::limb_base ? 2u : 1u};
        decimal::Limbs b = a;
        decimal::double_limbs(a, k);
        decimal::shift_limbs(b, k);
        bool same = a.count == b.count;
        for (uint32_t j = 0; j < a.count && same; ++j) same = a.limb[j] == b.limb[j];
        failed += same ? 0u : 1u;
    }
    EXPECT_EQ(failed, 0u);
}

// The parser's digits, nine at a time and one by one: every length up to the limit and past
// it, ended by a non-digit or by the limit.
TEST(NarrowForms, DigitsByGroups) {
    test::Random rng{test::seed() + 4};
    uint64_t failed = 0;
    for (uint32_t i = 0; i < 1'000'000; ++i) {
        std::string text;
        const uint32_t length = rng.below(22);
        for (uint32_t j = 0; j < length; ++j) text += static_cast<char>('0' + rng.below(10));
        text += "x.5";
        const size_t limit = 1 + rng.below(18);
        size_t count_groups = 0, count_single = 0;
        const uint64_t by_groups = decimal::read_digits_by_groups(text.c_str(), count_groups, limit);
        const uint64_t single = decimal::read_digits_one_by_one(text.c_str(), count_single, limit);
        failed += by_groups != single || count_groups != count_single ? 1u : 0u;
    }
    EXPECT_EQ(failed, 0u);
}

}  // namespace
