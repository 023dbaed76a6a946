// SPDX-License-Identifier: MIT
// The narrow form of every two-form step (in src/core, src/arith, src/text and src/math), held against the wide one on this
// host, whatever forms the library itself was built with: exhaustively where the domain is 2^24
// to 2^32 values (the reciprocal, the leading-zero count, the square root's significands, each
// divisor of the quotient), on random and edge operands elsewhere. The multiply-free forms are
// not narrow forms (a Cortex-M0 multiplies): they are held against the others here alone. A build with IEEE32_NARROW_FORMS, and every 32-bit target, also runs the
// whole suite on the narrow forms through the library.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "arith/significands.hpp"
#include "arith/sqrt.hpp"
#include "core/primitives.hpp"
#include "math/atan.hpp"
#include "math/fixed.hpp"
#include "math/fma.hpp"
#include "math/operand.hpp"
#include "math/reduce.hpp"
#include "math/trig.hpp"
#include "math/wide.hpp"
#include "math/remainder.hpp"
#include "text/digits.hpp"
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
    EXPECT_TRUE(r.failures.empty()) << r.failures.describe([](uint64_t m) { return test::hex(static_cast<uint32_t>(m)) + "\n"; });
}

TEST(NarrowForms, ReciprocalOneBitAStepOfEverySignificand) {
    const test::SweepResult r = test::sweep(1u << 23, (1u << 24) - 1, 1, [](uint64_t n) {
        const auto m = static_cast<uint32_t>(n);
        const op::Quotient q = op::reciprocal_by_bits(m);
        return q.q == (uint64_t{1} << 47) / m && q.r == (uint64_t{1} << 47) % m;
    });
    std::cout << test::summary("significands", r);
    EXPECT_TRUE(r.failures.empty()) << r.failures.describe([](uint64_t m) { return test::hex(static_cast<uint32_t>(m)) + "\n"; });
}

TEST(NarrowForms, LeadingZerosOfEveryWord) {
    const test::SweepResult r = test::sweep(1, 0xFFFFFFFFu, test::sweep_stride(), [](uint64_t n) {
        const auto x = static_cast<uint32_t>(n);
        return ieee32::word::count_leading_zeros_by_search(x) == static_cast<uint32_t>(__builtin_clz(x));
    });
    std::cout << test::summary("words", r);
    EXPECT_TRUE(r.failures.empty()) << r.failures.describe([](uint64_t x) { return test::hex(static_cast<uint32_t>(x)) + "\n"; });
}

TEST(NarrowForms, NormalisationOfEveryWord) {
    const test::SweepResult r = test::sweep(1, 0xFFFFFFFFu, test::sweep_stride(), [](uint64_t n) {
        const auto x = static_cast<uint32_t>(n);
        const auto shift = static_cast<uint32_t>(__builtin_clz(x));
        const ieee32::word::Normalised got = ieee32::word::normalise_by_search(x);
        return got.shift == shift && got.m == x << shift;
    });
    std::cout << test::summary("words", r);
    EXPECT_TRUE(r.failures.empty()) << r.failures.describe([](uint64_t x) { return test::hex(static_cast<uint32_t>(x)) + "\n"; });
}

TEST(NarrowForms, ProductOfSixteenBitHalves) {
    test::Random rng{test::seed() + 2};
    uint64_t failed = 0;
    const auto check = [&](uint32_t x, uint32_t y) { failed += ieee32::word::multiply_words_by_halves(x, y) != uint64_t{x} * y ? 1u : 0u; };
    for (uint32_t i = 0; i < 20'000'000; ++i) check(rng.bits32(), rng.bits32() >> rng.below(32));
    for (uint32_t x : {0u, 1u, 0xFFFFu, 0x10000u, 0xFFFFFFFFu})
        for (uint32_t y : {0u, 1u, 0xFFFFu, 0x10000u, 0xFFFFFFFFu}) check(x, y);
    EXPECT_EQ(failed, 0u);
}

// The 128-bit product from four products of words against schoolbook multiplication in 16-bit
// digits (every target, 128-bit integers or not): random operands of every length, x's low
// word 0 (the skipped products) and the edges.
TEST(NarrowForms, WideProductByWords) {
    test::Random rng{test::seed() + 6};
    uint64_t failed = 0;
    const auto check = [&](uint64_t x, uint64_t y) {
        uint64_t digit[9] = {};
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) digit[i + j] += ((x >> (16 * i)) & 0xFFFFu) * ((y >> (16 * j)) & 0xFFFFu);
        for (int k = 0; k < 8; ++k) {
            digit[k + 1] += digit[k] >> 16;
            digit[k] &= 0xFFFFu;
        }
        const uint64_t low = digit[0] | digit[1] << 16 | digit[2] << 32 | digit[3] << 48;
        const uint64_t high = digit[4] | digit[5] << 16 | digit[6] << 32 | digit[7] << 48;
        const ieee32::word::WideProduct p = ieee32::word::multiply_64_by_words(x, y);
        failed += p.high != high || p.low != low ? 1u : 0u;
    };
    for (uint32_t i = 0; i < 10'000'000; ++i) {
        const uint64_t x = (uint64_t{rng.bits32()} << 32 | rng.bits32()) >> rng.below(64);
        const uint64_t y = (uint64_t{rng.bits32()} << 32 | rng.bits32()) >> rng.below(64);
        check(x, y);
        check(x << 32, y);
    }
    for (uint64_t x : {uint64_t{0}, uint64_t{1}, uint64_t{0xFFFFFFFF}, uint64_t{1} << 32, ~uint64_t{0}, uint64_t{1} << 63})
        for (uint64_t y : {uint64_t{0}, uint64_t{1}, uint64_t{0xFFFFFFFF}, uint64_t{1} << 32, ~uint64_t{0}, uint64_t{1} << 63}) check(x, y);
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

// The square root's 26 leading bits with their sticky bit, one bit a step (the form of cores
// without a multiply instruction) and by Newton's step on the reciprocal root, for every
// significand the square root passes: all of [2^24, 2^26), whatever the stride, as that is
// 2^26 steps of each. Both against the exact integer root where they differ.
TEST(NarrowForms, RootOneBitAStepOfEverySignificand) {
    const test::SweepResult r = test::sweep(1u << 24, (1u << 26) - 1, 1, [](uint64_t n) {
        const auto M = static_cast<uint32_t>(n);
        return ieee32::op::root_of_significand_by_bits(M) == ieee32::op::root_of_significand_by_newton(M);
    });
    std::cout << test::summary("significands", r);
    EXPECT_TRUE(r.failures.empty()) << r.failures.describe([](uint64_t M) {
        uint64_t root = 0;  // floor(sqrt(M * 2^26)), bit by bit
        for (uint64_t bit = uint64_t{1} << 25; bit != 0; bit >>= 1) {
            if ((root | bit) * (root | bit) <= M << 26) root |= bit;
        }
        const uint64_t want = root | (root * root != M << 26 ? 1u : 0u);
        return test::hex(static_cast<uint32_t>(M)) + ": by bits " +
               test::hex(ieee32::op::root_of_significand_by_bits(static_cast<uint32_t>(M))) + ", by Newton " +
               test::hex(ieee32::op::root_of_significand_by_newton(static_cast<uint32_t>(M))) + ", exact " +
               test::hex(static_cast<uint32_t>(want)) + "\n";
    });
}

// Where a quotient step differs from one 64-bit division of the 26 leading bits with their
// sticky bit: on random pairs, and on every divisor against the dividends at the ends of the
// range and itself.
template <uint32_t (*divide)(uint32_t, uint32_t)>
uint64_t quotient_failures(uint64_t seed, uint32_t random_pairs) {
    test::Random rng{seed};
    uint64_t failed = 0;
    const auto check = [&](uint32_t x, uint32_t y) {
        const uint32_t r = x < y ? x << 1 : x;
        const uint64_t n = uint64_t{r} << 25;
        const uint32_t want = static_cast<uint32_t>(n / y) | (n % y != 0 ? 1u : 0u);
        failed += divide(r, y) != want ? 1u : 0u;
    };
    for (uint32_t i = 0; i < random_pairs; ++i) check((rng.bits32() >> 8) | 0x800000u, (rng.bits32() >> 8) | 0x800000u);
    for (uint32_t y = 0x800000u; y < 0x1000000u; ++y) {
        check(0x800000u, y);
        check(0xFFFFFFu, y);
        check(y, y);
        check(y == 0x800000u ? y : y - 1, y);
    }
    return failed;
}

// Long division on the reciprocal's estimate.
TEST(NarrowForms, QuotientByReciprocal) {
    EXPECT_EQ(quotient_failures<op::divide_by_reciprocal>(test::seed() + 1, 20'000'000), 0u);
}

// One bit a step, the form of cores without a multiply instruction.
TEST(NarrowForms, QuotientOneBitAStep) {
    EXPECT_EQ(quotient_failures<op::divide_by_bits>(test::seed() + 6, 5'000'000), 0u);
}

// The formatter's limbs times 2^k, 11 bits at a time in 32-bit words and 32 bits at a time in
// 64-bit ones, for every shift an integer-valued word takes (up to 104) on random significands.
TEST(NarrowForms, LimbShiftInWords) {
    test::Random rng{test::seed() + 3};
    uint64_t failed = 0;
    for (uint32_t i = 0; i < 100'000; ++i) {
        const uint32_t v = (rng.bits32() >> 8 | 0x800000u) << rng.below(9);
        const uint32_t k = rng.below(105);
        decimal::Limbs a = {{v % decimal::limb_base, v / decimal::limb_base, 0, 0, 0}, v >= decimal::limb_base ? 2u : 1u};
        decimal::Limbs b = a;
        decimal::shift_limbs_in_words(a, k);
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

// The parser's long integers in four words, nine digits a product and a digit at a time: every
// length to past 2^128's 39 digits, leading zeros, runs of nines, and both sides of 2^128.
TEST(NarrowForms, LongIntegerByGroups) {
    const auto same = [](const std::string &text) {
        decimal::Words128 a{}, b{};
        const bool fits_a = decimal::long_integer_by_groups(text.c_str(), text.size(), a);
        const bool fits_b = decimal::long_integer_by_digits(text.c_str(), text.size(), b);
        return fits_a == fits_b && (!fits_a || std::memcmp(a.word, b.word, sizeof a.word) == 0);
    };
    const std::string two_to_128 = "340282366920938463463374607431768211456";
    decimal::Words128 x{};
    EXPECT_FALSE(decimal::long_integer_by_groups(two_to_128.c_str(), two_to_128.size(), x));
    std::string below = two_to_128;
    below.back() = '5';
    ASSERT_TRUE(decimal::long_integer_by_groups(below.c_str(), below.size(), x));
    EXPECT_EQ(x.word[0] & x.word[1] & x.word[2] & x.word[3], 0xFFFFFFFFu) << "2^128 - 1";
    EXPECT_TRUE(same(two_to_128) && same(below) && same("00000000000000000000" + two_to_128));

    test::Random rng{test::seed() + 9};
    uint64_t failed = 0;
    for (uint32_t i = 0; i < 300'000; ++i) {
        std::string text(rng.below(8) == 0 ? rng.below(12) : 0, '0');
        const uint32_t length = 1 + rng.below(45);
        const bool nines = rng.below(8) == 0;
        for (uint32_t j = 0; j < length; ++j) text += static_cast<char>(nines ? '9' : '0' + rng.below(10));
        failed += same(text) ? 0u : 1u;
    }
    EXPECT_EQ(failed, 0u);
}

// The shortest formatter's nine digits, by 32-bit groups and by the 64-bit fraction, for every
// d below 10^9 (every stride-th in the slow builds), both against the digits by division.
TEST(NarrowForms, NineDigitsByGroups) {
    const test::SweepResult r = test::sweep(0, 999999999u, test::sweep_stride(), [](uint64_t n) {
        const auto d = static_cast<uint32_t>(n);
        char groups[9], fraction[9], want[9];
        decimal::nine_digits_by_groups(groups, d);
        decimal::nine_digits_by_fraction(fraction, d);
        uint32_t v = d;
        for (uint32_t i = 9; i > 0; --i, v /= 10) want[i - 1] = static_cast<char>('0' + v % 10);
        return std::memcmp(groups, want, 9) == 0 && std::memcmp(fraction, want, 9) == 0;
    });
    std::cout << test::summary("nine-digit numbers", r);
    EXPECT_TRUE(r.failures.empty()) << r.failures.describe([](uint64_t d) { return std::to_string(d) + "\n"; });
}

// The exact digits' two limbs of an integer-valued word, v * 2^k below 10^13, by doubling and
// by one 64-bit division: every 24-bit significand times every power of two that keeps it in
// range (every stride-th significand in the slow builds).
TEST(NarrowForms, TwoLimbsByDoubling) {
    const test::SweepResult r = test::sweep(1u << 23, (1u << 24) - 1, test::sweep_stride(), [](uint64_t n) {
        const auto v = static_cast<uint32_t>(n);
        bool same = true;
        for (uint32_t k = 0; (uint64_t{v} << k) < 10000000000000u; ++k) {
            const decimal::TwoLimbs a = decimal::two_limbs_by_doubling(v, k), b = decimal::two_limbs_by_division(v, k);
            same = same && a.high == b.high && a.low == b.low;
        }
        return same;
    });
    std::cout << test::summary("significands", r);
    EXPECT_TRUE(r.failures.empty()) << r.failures.describe([](uint64_t v) { return test::hex(static_cast<uint32_t>(v)) + "\n"; });
}

// The math functions' high half of a product from 16-bit halves against the 64-bit product, on
// the halves' ends' cross product (the carries between the middle terms) and random words of
// every length.
TEST(NarrowForms, HighProductOfSixteenBitHalves) {
    test::Random random{test::seed() + 7};
    uint64_t failed = 0;
    const auto check = [&](uint32_t a, uint32_t b) {
        failed += ieee32::math::mul_high_by_halves(a, b) != static_cast<uint32_t>((uint64_t{a} * b) >> 32) ? 1u : 0u;
    };
    constexpr uint32_t halves[] = {0, 1, 0x7FFF, 0x8000, 0xFFFE, 0xFFFF};
    for (uint32_t ah : halves) {
        for (uint32_t al : halves) {
            for (uint32_t bh : halves) {
                for (uint32_t bl : halves) check(ah << 16 | al, bh << 16 | bl);
            }
        }
    }
    for (int i = 0; i < 20000000; ++i) check(random.bits32(), random.bits32() >> random.below(32));
    EXPECT_EQ(failed, 0u);
}

// The math functions' 64 x 64-bit high half from the words' products against the whole product's
// (held against schoolbook multiplication above), on random operands of every length and the ends.
TEST(NarrowForms, HighHalfOfSixtyFourBitProducts) {
    test::Random random{test::seed() + 9};
    uint64_t failed = 0;
    const auto check = [&](uint64_t a, uint64_t b) {
        failed += ieee32::math::mul_high_64_by_words(a, b) != ieee32::word::multiply_64_by_words(a, b).high ? 1u : 0u;
    };
    constexpr uint64_t ends[] = {0, 1, 0xFFFFFFFFu, uint64_t{1} << 32, 0x8000000080000000u, ~uint64_t{0}};
    for (uint64_t a : ends) {
        for (uint64_t b : ends) check(a, b);
    }
    for (int i = 0; i < 10000000; ++i) check(random.next() >> random.below(64), random.next() >> random.below(64));
    EXPECT_EQ(failed, 0u);
}

// The 64-bit shifts in words against the shifts, for every count it takes and random words.
TEST(NarrowForms, ShiftOfTwoWords) {
    test::Random random{test::seed() + 8};
    uint64_t failed = 0;
    for (int i = 0; i < 1000000; ++i) {
        const uint64_t x = random.next() >> random.below(64);
        for (uint32_t s = 0; s < 64; ++s) {
            failed += ieee32::math::shift_right_by_words(x, s) != x >> s ? 1u : 0u;
            failed += ieee32::math::shift_left_by_words(x, s) != x << s ? 1u : 0u;
        }
    }
    EXPECT_EQ(failed, 0u);
}

// The math functions' signed high product from the unsigned one against the 64-bit product, on
// the signs' and ends' cross product and random words.
TEST(NarrowForms, SignedHighProductFromTheUnsignedOne) {
    test::Random random{test::seed()};
    uint64_t failed = 0;
    const auto check = [&](int32_t a, int32_t b) {
        failed += ieee32::math::mul_high_by_unsigned(a, b) != static_cast<int32_t>((int64_t{a} * b) >> 32) ? 1u : 0u;
    };
    constexpr int32_t ends[] = {INT32_MIN, INT32_MIN + 1, -65536, -1, 0, 1, 65535, INT32_MAX};
    for (int32_t a : ends) {
        for (int32_t b : ends) check(a, b);
    }
    for (int i = 0; i < 10000000; ++i) check(static_cast<int32_t>(random.bits32()), static_cast<int32_t>(random.bits32()));
    EXPECT_EQ(failed, 0u);
}

// fmaf's product of two significands (one doubled) from 16-bit halves against the 64-bit
// product: the ends of both ranges, where the middle terms and the low word's top half add up
// most, and random significands.
TEST(NarrowForms, SignificandProductByHalves) {
    test::Random random{test::seed() + 9};
    uint64_t failed = 0;
    const auto check = [&](uint32_t x, uint32_t y) {
        const ieee32::math::Frame p = ieee32::math::multiply_significands_by_halves(x, y);
        failed += ((uint64_t{p.high} << 32) | p.low) != uint64_t{x} * y ? 1u : 0u;
    };
    for (uint32_t x : {0x1000000u, 0x1000001u, 0x100FFFFu, 0x1010000u, 0x1FFFFFEu, 0x1FFFFFFu}) {
        for (uint32_t y : {0x800000u, 0x800001u, 0x80FFFFu, 0x810000u, 0xFFFFFEu, 0xFFFFFFu}) check(x, y);
    }
    for (int i = 0; i < 10000000; ++i) check(((random.bits32() >> 8) | 0x800000u) << 1, (random.bits32() >> 8) | 0x800000u);
    EXPECT_EQ(failed, 0u);
}

// The normalisation a place a step against the search's (or the instruction's), at every
// leading-bit place with random bits below it.
TEST(NarrowForms, NormalisationByStepsAtEveryPlace) {
    test::Random random{test::seed() + 10};
    uint64_t failed = 0;
    for (uint32_t place = 0; place < 32; ++place) {
        for (int i = 0; i < 100000; ++i) {
            const uint32_t x = (random.bits32() | 0x80000000u) >> (31 - place);
            const ieee32::word::Normalised steps = ieee32::math::normalise_by_steps(x), search = ieee32::word::normalise(x);
            failed += steps.m != search.m || steps.shift != search.shift ? 1u : 0u;
        }
    }
    EXPECT_EQ(failed, 0u);
}

// The operands' fields with a subnormal normalised a bit a step, against contract::normalised's
// search: every word of exponent field 0 and the normal ends, both signs.
TEST(NarrowForms, OperandFieldsByStepsOfEverySubnormal) {
    const test::SweepResult r = test::sweep(1, 0x7FFFFFu, 1, [](uint64_t n) {
        bool ok = true;
        for (uint32_t w : {static_cast<uint32_t>(n), static_cast<uint32_t>(n) | 0x80000000u, static_cast<uint32_t>(n) | 0x00800000u,
                           static_cast<uint32_t>(n) | 0x7F000000u}) {
            const ieee32::contract::Operand steps = ieee32::math::operand_of(w), search = ieee32::contract::normalised(w);
            ok = ok && steps.m == search.m && steps.e == search.e;
        }
        return ok;
    });
    std::cout << test::summary("fractions", r);
    EXPECT_TRUE(r.failures.empty()) << r.failures.describe([](uint64_t f) { return test::hex(static_cast<uint32_t>(f)) + "\n"; });
}

// The remainders' long division, by 32-bit divisions, by reciprocal digits and one bit a step,
// against the 64-bit division (exact on this host): for every divisor with the remainders at its
// ends and shifts 1 .. 40, and on random remainders and shifts up to 276, the most the
// functions ask.
TEST(NarrowForms, RemainderLongDivision) {
    const auto same = [](uint32_t r, uint32_t m, uint32_t n) {
        const ieee32::math::LongDivision wide = ieee32::math::shifted_remainder_by_divide_64(r, m, n);
        const ieee32::math::LongDivision by_32 = ieee32::math::shifted_remainder_by_divide_32(r, m, n);
        const ieee32::math::LongDivision digits = ieee32::math::shifted_remainder_by_reciprocal(r, m, n);
        const ieee32::math::LongDivision bits = ieee32::math::shifted_remainder_by_bits(r, m, n);
        return by_32.rem == wide.rem && by_32.q == wide.q && digits.rem == wide.rem && digits.q == wide.q && bits.rem == wide.rem &&
               bits.q == wide.q;
    };
    const test::SweepResult r = test::sweep(1u << 23, (1u << 24) - 1, test::sweep_stride(), [&](uint64_t n) {
        const auto m = static_cast<uint32_t>(n);
        bool ok = true;
        for (uint32_t k = 1; k <= 40; k += 13) ok = ok && same(m - 1, m, k) && same(1, m, k) && same(m >> 1, m, k);
        return ok;
    });
    std::cout << test::summary("divisors", r);
    EXPECT_TRUE(r.failures.empty()) << r.failures.describe([](uint64_t m) { return test::hex(static_cast<uint32_t>(m)) + "\n"; });
    test::Random rng{test::seed() + 7};
    uint64_t failed = 0;
    for (int i = 0; i < 5'000'000; ++i) {
        const uint32_t m = (rng.bits32() >> 8) | (1u << 23);
        const uint32_t n = 1 + rng.below(i % 4 == 0 ? 276 : 40);
        failed += same(rng.bits32() % m, m, n) ? 0u : 1u;
    }
    EXPECT_EQ(failed, 0u);
}

// The 128-bit numbers' step x y + p + c in words against the 64-bit sum, on the ends of every
// operand (the carries out of both sums) and random words of every length; and their sum and
// difference, whose form follows the same capability, against 64-bit limb sums.
TEST(NarrowForms, WideNumbersInWords) {
    test::Random random{test::seed() + 13};
    uint64_t failed = 0;
    const auto check = [&](uint32_t x, uint32_t y, uint32_t p, uint32_t c) {
        failed += ieee32::math::wide::multiply_add_in_words(x, y, p, c) != uint64_t{x} * y + p + c ? 1u : 0u;
    };
    constexpr uint32_t ends[] = {0u, 1u, 0xFFFFu, 0x10000u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu};
    for (uint32_t x : ends) {
        for (uint32_t y : ends) {
            for (uint32_t p : ends) {
                for (uint32_t c : ends) check(x, y, p, c);
            }
        }
    }
    const auto word = [&] { return random.bits32() >> random.below(32); };
    for (int i = 0; i < 10000000; ++i) check(word(), word(), word(), word());
    EXPECT_EQ(failed, 0u);

    for (int i = 0; i < 1000000; ++i) {
        namespace w = ieee32::math::wide;
        ieee32::math::Wide a{}, b{};
        for (uint32_t &l : a.limb) l = i % 3 == 0 ? ~0u : word();
        for (uint32_t &l : b.limb) l = i % 5 == 0 ? ~0u : word();
        ieee32::math::Wide sum = a, difference = a;
        w::add(sum, b);
        w::subtract(difference, b);
        uint64_t carry = 0, borrow = 0;
        for (int k = 0; k < 4; ++k) {
            const uint64_t s = uint64_t{a.limb[k]} + b.limb[k] + carry, d = uint64_t{a.limb[k]} - b.limb[k] - borrow;
            failed += static_cast<uint32_t>(s) != sum.limb[k] || static_cast<uint32_t>(d) != difference.limb[k] ? 1u : 0u;
            carry = s >> 32;
            borrow = d >> 63;
        }
    }
    EXPECT_EQ(failed, 0u);
}

// The product by a 16-bit factor against the 64-bit product: random operands of every length
// and the edges.
TEST(NarrowForms, ProductBySmallFactor) {
    test::Random random{test::seed() + 10};
    uint64_t failed = 0;
    const auto check = [&](uint32_t a, uint32_t b) {
        const uint32_t small = a >> 16;
        failed += ieee32::math::multiply_small(small, b) != uint64_t{small} * b ? 1u : 0u;
    };
    constexpr uint32_t ends[] = {0u, 1u, 0xFFFFu, 0x10000u, 0x7FFFFFFFu, 0x80000000u, 0xFFFF0000u, 0xFFFFFFFFu};
    for (uint32_t a : ends) {
        for (uint32_t b : ends) check(a, b);
    }
    for (int i = 0; i < 20000000; ++i) check(random.bits32() >> random.below(32), random.bits32() >> random.below(32));
    EXPECT_EQ(failed, 0u);
}

// The arctangent's index i = round(16 q) by a binary search against the division: every 16th
// divisor b of the range (x's leading 27 bits) with the dividends a in [b, 32b) at and beside
// each boundary (2j - 1) b and a random one.
TEST(NarrowForms, ArctangentIndexBySearch) {
    const uint64_t seed = test::seed() + 9;
    const test::SweepResult r = test::sweep(1u << 26, (1u << 27) - 1, 16 * test::sweep_stride(), [&](uint64_t n) {
        const auto b = static_cast<uint32_t>(n);
        test::Random random{seed ^ n};
        bool same = true;
        const auto check = [&](uint32_t a) { same = same && ieee32::math::index_by_search(a, b) == (a / b + 1) / 2; };
        for (uint32_t j = 1; j <= 16; ++j) {
            const uint32_t edge = (2 * j - 1) * b;
            if (j > 1) check(edge - 1);  // a >= b: q >= 1/32
            check(edge);
            check(edge + 1);
        }
        check(b + static_cast<uint32_t>((uint64_t{random.bits32()} * 31 * b) >> 32));
        return same;
    });
    std::cout << test::summary("divisors", r);
    EXPECT_TRUE(r.failures.empty()) << r.failures.describe([](uint64_t b) { return test::hex(static_cast<uint32_t>(b)) + "\n"; });
}

// The math functions' unsigned high product in 32-bit sums, their 32 x 16-bit products and
// squares against the 64-bit products: the ends of each operand's range and random operands of
// every length.
TEST(NarrowForms, HighProductsInWords) {
    test::Random random{test::seed() + 7};
    uint64_t failed = 0;
    const auto unsigned_high = [&](uint32_t a, uint32_t b) {
        failed += ieee32::math::mul_high_by_halves(a, b) != static_cast<uint32_t>((uint64_t{a} * b) >> 32) ? 1u : 0u;
    };
    const auto short_high = [&](int32_t a, int32_t b) {
        const int64_t p = int64_t{a} * b;
        failed += ieee32::math::mul_high_short_by_halves<16>(a, b) != static_cast<int32_t>(p >> 16) ? 1u : 0u;
        failed += ieee32::math::mul_high_short_by_halves<27>(a, b) != static_cast<int32_t>(p >> 27) ? 1u : 0u;
        failed += ieee32::math::mul_high_short_by_halves<32>(a, b) != static_cast<int32_t>(p >> 32) ? 1u : 0u;
        failed += ieee32::math::mul_high_short_by_halves<47>(a, b) != static_cast<int32_t>(p >> 47) ? 1u : 0u;
    };
    const auto square = [&](uint32_t a) {
        failed += ieee32::math::square_high_by_halves(a) != static_cast<uint32_t>((uint64_t{a} * a) >> 32) ? 1u : 0u;
    };
    constexpr uint32_t words[] = {0, 1, 0xFFFFu, 0x10000u, 0x7FFFFFFFu, 0x80000000u, 0xFFFF0000u, 0xFFFFFFFFu};
    constexpr int32_t shorts[] = {-32768, -32767, -1, 0, 1, 32767, 32768};
    for (uint32_t a : words) {
        for (uint32_t b : words) unsigned_high(a, b);
        for (int32_t b : shorts) short_high(static_cast<int32_t>(a), b);
        if (a < 0x80000000u) square(a);
    }
    for (int i = 0; i < 10000000; ++i) {
        const uint32_t a = random.bits32() >> random.below(32), b = random.bits32() >> random.below(32);
        unsigned_high(a, b);
        short_high(static_cast<int32_t>(a), static_cast<int32_t>(random.below(65537)) - 32768);
        square(a >> 1);
    }
    EXPECT_EQ(failed, 0u);
}

// The high product of three 16 x 16-bit halves is the exact high half or 1 or 2 below it, and
// the square of halves is exact, on the halves' ends and random words.
TEST(NarrowForms, HighProductOfThreeHalvesAndSquare) {
    test::Random random{test::seed()};
    uint64_t failed = 0;
    const auto check = [&](uint32_t a, uint32_t b) {
        const uint32_t exact = static_cast<uint32_t>((uint64_t{a} * b) >> 32);
        const uint32_t approximate = ieee32::math::mul_high_by_three_halves(a, b);
        failed += exact - approximate > 2 || ieee32::math::square_by_halves(a) != uint64_t{a} * a ? 1u : 0u;
    };
    constexpr uint32_t ends[] = {0, 1, 0xFFFFu, 0x10000u, 0x1FFFFu, 0x7FFFFFFFu, 0x80000000u, 0xFFFF0000u, 0xFFFFFFFFu};
    for (uint32_t a : ends) {
        for (uint32_t b : ends) check(a, b);
    }
    for (int i = 0; i < 10000000; ++i) check(random.bits32(), random.bits32());
    EXPECT_EQ(failed, 0u);
}

// Sine, cosine and tangent's steps in 32-bit pieces: q pi/2 modulo 2^64 for every q below 2^16
// (the reduction's are below 41723), and the 64-bit shift by each count below 32.
TEST(NarrowForms, TrigonometryInWords) {
    uint64_t failed = 0;
    for (uint32_t q = 0; q < 0x10000u; ++q) {
        failed += ieee32::math::trig::times_half_pi_by_halves(q) != q * ieee32::math::half_pi_63 ? 1u : 0u;
    }
    test::Random random{test::seed()};
    for (int i = 0; i < 100000; ++i) {
        const uint64_t m = random.next();
        const uint32_t n = random.below(32);
        failed += ieee32::math::trig::shifted_up_in_words(m, n) != m << n ? 1u : 0u;
    }
    EXPECT_EQ(failed, 0u);
}

}  // namespace
