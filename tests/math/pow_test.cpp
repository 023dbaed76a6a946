// SPDX-License-Identifier: MIT
// The power function row by row: C's Annex F special values in the documented order, exact
// results (integer powers, roots, powers of two, halfway points between words, subnormal results,
// which only the exact cases decide), negative bases of both parities, the ends of the range and x
// near 1 with large y; the expected words are MPFR's. Then the bounds of the steps beneath it,
// against MPFR at 320 bits: the fast and accurate approximations of x^y, the last step's 128-bit
// logarithm and its difference D = y ln x - ln h, each within the bound it states, which is what
// the rounding tests rely on. pow_random.cpp holds the function against MPFR on the edge words'
// cross product, the constructed cases and the random pairs.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "ieee32/ieee32.h"
#include "ieee32/ieee32.hpp"
#include "math/pow.hpp"
#include "math/reference.hpp"
#include "support/words.hpp"

namespace {

namespace math = ieee32::math;
using mathtest::hex;

struct Row {
    uint32_t x, y, expected;
    const char *why;
};

void check(std::initializer_list<Row> rows) {
    for (const Row &r : rows) {
        SCOPED_TRACE("pow(" + hex(r.x) + ", " + hex(r.y) + "): " + r.why);
        EXPECT_EQ(hex(ieee32_pow_u(r.x, r.y)), hex(r.expected));
    }
}

constexpr uint32_t nan = 0x7FC00000u, inf = 0x7F800000u, minus_inf = 0xFF800000u, one = 0x3F800000u;
constexpr uint32_t minus_zero = 0x80000000u, minus_one = 0xBF800000u;

TEST(MathPow, SpecialValuesInOrder) {
    check({
        {0x7FC00000, 0x00000000, one, "pow(x, +0) = 1 for a NaN x"},
        {0xFFC00001, 0x80000000, one, "pow(x, -0) = 1 for a negative NaN with a payload"},
        {0xFF800000, 0x80000000, one, "pow(-inf, -0) = 1"},
        {0x00000000, 0x00000000, one, "pow(+0, +0) = 1"},
        {0x3F800000, 0x7FC00000, one, "pow(+1, NaN) = 1"},
        {0x3F800000, 0xFF800000, one, "pow(+1, -inf) = 1"},
        {0x3F800000, 0x7F800000, one, "pow(+1, +inf) = 1"},
        {0x3F800000, 0xFFFFFFFF, one, "pow(+1, a negative NaN) = 1"},
        {0x7FC00000, 0x3F800000, nan, "pow(NaN, 1) = NaN"},
        {0x7F800001, 0x40000000, nan, "a signalling NaN gives the default NaN"},
        {0x40000000, 0x7FC00000, nan, "pow(2, NaN) = NaN"},
        {0xBF800000, 0x7FC00000, nan, "pow(-1, NaN) = NaN: only +1 ignores the NaN"},
        {0x7FC00000, 0x7FC00000, nan, "pow(NaN, NaN) = NaN"},
        {0xBF800000, 0x7F800000, one, "pow(-1, +inf) = 1"},
        {0xBF800000, 0xFF800000, one, "pow(-1, -inf) = 1"},
        {0x3F000000, 0x7F800000, 0, "pow(|x| < 1, +inf) = +0"},
        {0xBF7FFFFF, 0x7F800000, 0, "for a negative x too"},
        {0x3F000000, 0xFF800000, inf, "pow(|x| < 1, -inf) = +inf"},
        {0x00000000, 0xFF800000, inf, "pow(+0, -inf) = +inf"},
        {0x80000000, 0xFF800000, inf, "pow(-0, -inf) = +inf"},
        {0x80000000, 0x7F800000, 0, "pow(-0, +inf) = +0"},
        {0x00000001, 0xFF800000, inf, "the smallest subnormal"},
        {0x40000000, 0x7F800000, inf, "pow(|x| > 1, +inf) = +inf"},
        {0x3F800001, 0x7F800000, inf, "the word above 1"},
        {0xC0000000, 0xFF800000, 0, "pow(|x| > 1, -inf) = +0"},
        {0x7F800000, 0x7F800000, inf, "pow(+inf, +inf) = +inf"},
        {0xFF800000, 0xFF800000, 0, "pow(-inf, -inf) = +0"},
        {0x00000000, 0xC0400000, inf, "pow(+0, -3) = +inf"},
        {0x80000000, 0xC0400000, minus_inf, "pow(-0, -3) = -inf: an odd integer keeps the sign"},
        {0x80000000, 0xCB7FFFFF, minus_inf, "pow(-0, -(2^24 - 1)), the largest odd integer"},
        {0x80000000, 0xC0000000, inf, "pow(-0, -2) = +inf"},
        {0x80000000, 0xBF000000, inf, "pow(-0, -0.5) = +inf"},
        {0x80000000, 0xCB800000, inf, "pow(-0, -2^24) = +inf: every word from 2^24 on is even"},
        {0x80000000, 0x80000001, inf, "pow(-0, a negative subnormal) = +inf"},
        {0x00000000, 0x40400000, 0, "pow(+0, 3) = +0"},
        {0x80000000, 0x40400000, minus_zero, "pow(-0, 3) = -0"},
        {0x80000000, 0x4B7FFFFF, minus_zero, "pow(-0, 2^24 - 1) = -0"},
        {0x80000000, 0x40000000, 0, "pow(-0, 2) = +0"},
        {0x80000000, 0x3F000000, 0, "pow(-0, 0.5) = +0"},
        {0x80000000, 0x00000001, 0, "pow(-0, a subnormal) = +0"},
        {0xFF800000, 0xC0400000, minus_zero, "pow(-inf, -3) = -0"},
        {0xFF800000, 0xC0000000, 0, "pow(-inf, -2) = +0"},
        {0xFF800000, 0xBF000000, 0, "pow(-inf, -0.5) = +0"},
        {0xFF800000, 0x40400000, minus_inf, "pow(-inf, 3) = -inf"},
        {0xFF800000, 0x40000000, inf, "pow(-inf, 2) = +inf"},
        {0xFF800000, 0x3F000000, inf, "pow(-inf, 0.5) = +inf"},
        {0x7F800000, 0xBF000000, 0, "pow(+inf, y < 0) = +0"},
        {0x7F800000, 0x80000001, 0, "a negative subnormal y"},
        {0x7F800000, 0x3F000000, inf, "pow(+inf, y > 0) = +inf"},
        {0x7F800000, 0x00000001, inf, "a subnormal y"},
        {0xC0000000, 0x3F000000, nan, "pow(-2, 0.5) = NaN"},
        {0xC0000000, 0x3FC00000, nan, "pow(-2, 1.5) = NaN"},
        {0xBF800000, 0x3F000000, nan, "pow(-1, 0.5) = NaN"},
        {0x80000001, 0xBF000000, nan, "a negative subnormal x"},
        {0xC0400000, 0x00000001, nan, "y a subnormal, no integer"},
        {0xC0400000, 0x4B7FFFFF, minus_inf, "an odd y: -|x|^y, here beyond the largest word"},
        {0xBF800000, 0x40400000, minus_one, "pow(-1, 3) = -1"},
        {0xBF800000, 0xC0400000, minus_one, "pow(-1, -3) = -1"},
        {0xBF800000, 0x40000000, one, "pow(-1, 2) = 1"},
        {0xBF800000, 0x4B7FFFFF, minus_one, "pow(-1, 2^24 - 1) = -1"},
        {0xBF800000, 0x7F7FFFFF, one, "pow(-1, the largest word) = 1, an even integer"},
    });
}

TEST(MathPow, ExactResults) {
    check({
        {0x40000000, 0x41200000, 0x44800000, "2^10 = 1024"},
        {0x40400000, 0x41700000, 0x4B5AF26B, "3^15 = 14348907, 24 bits"},
        {0x41200000, 0x41200000, 0x501502F9, "10^10, exact"},
        {0x41200000, 0x41300000, 0x51BA43B7, "10^11 has 26 bits: rounded"},
        {0x45800800, 0x40000000, 0x4B801000, "4097^2 = 2^24 + 2^13 + 1, a halfway point: to the even 2^24 + 2^13"},
        {0x45801800, 0x40000000, 0x4B803004, "4099^2, a halfway point whose even neighbour lies below"},
        {0x45800000, 0x40000000, 0x4B800000, "4096^2 = 2^24"},
        {0x40400000, 0xC0000000, 0x3DE38E39, "3^-2 = 1/9, never exact"},
        {0x41100000, 0x40F00000, 0x4B5AF26B, "9^7.5 = 3^15"},
        {0x4B800000, 0x3F000000, 0x45800000, "sqrt(2^24) = 2^12"},
        {0x4B7FFFFF, 0x3F000000, 0x457FFFFF, "sqrt(2^24 - 1), not exact"},
        {0x3E800000, 0x3F000000, 0x3F000000, "0.25^0.5 = 0.5"},
        {0x45CD0800, 0x3E000000, 0x40400000, "6561^(1/8) = 3"},
        {0x45CD0800, 0x3EC00000, 0x41D80000, "6561^(3/8) = 27"},
        {0x42A20000, 0x3FC00000, 0x44364000, "81^1.5 = 729"},
        {0x47810080, 0x3FC00000, 0x4B818180, "66049^1.5 = 257^3 = 16974593, a halfway point: to the even 16974592"},
        {0x40000000, 0xC3150000, 0x00000001, "2^-149, the smallest subnormal"},
        {0x3F000000, 0x43150000, 0x00000001, "0.5^149"},
        {0x40000000, 0xC3160000, 0x00000000, "2^-150 is the tie between 0 and 2^-149: the even zero"},
        {0x40000000, 0xC3158000, 0x00000001, "2^-149.5 lies above that tie"},
        {0x1A000000, 0x40000000, 0x00000000, "(2^-75)^2 = 2^-150, the tie"},
        {0x1AC00000, 0x40000000, 0x00000004, "(3 2^-75)^2 = 9 2^-150, a subnormal halfway point: to the even 4 2^-149"},
        {0x00000001, 0x3F800000, 0x00000001, "pow(x, 1) = x for a subnormal"},
        {0x00000004, 0x3F000000, 0x1AB504F3, "sqrt(2^-147), an odd power of two"},
        {0x00000002, 0x3F000000, 0x1A800000, "sqrt(2^-148) = 2^-74"},
        {0x00800000, 0x3F000000, 0x20000000, "sqrt(2^-126) = 2^-63"},
        {0x1A800000, 0xC0000000, 0x7F800000, "(2^-74)^-2 = 2^148 overflows"},
        {0x40000000, 0x43000000, 0x7F800000, "2^128 overflows"},
    });
}

TEST(MathPow, NegativeBases) {
    check({
        {0xC0000000, 0x40400000, 0xC1000000, "(-2)^3 = -8"},
        {0xC0000000, 0x40800000, 0x41800000, "(-2)^4 = 16"},
        {0xC0000000, 0xBF800000, 0xBF000000, "(-2)^-1 = -0.5"},
        {0xBF000000, 0xC0400000, 0xC1000000, "(-0.5)^-3 = -8"},
        {0xC0490FDB, 0x40400000, 0xC1F80CDC, "(-pi)^3"},
        {0xBF000000, 0x4B7FFFFF, 0x80000000, "(-0.5)^(2^24 - 1) vanishes to -0"},
        {0xBF000000, 0x4B800000, 0x00000000, "(-0.5)^(2^24) to +0"},
        {0xBF000000, 0x40600000, nan, "(-0.5)^3.5 = NaN"},
    });
}

TEST(MathPow, EndsOfTheRange) {
    check({
        {0x40000000, 0x42FFFFFF, 0x7F7FFFA7, "2^(128 - 2^-17), below the overflow"},
        {0x7F7FFFFF, 0x3F000000, 0x5F7FFFFF, "sqrt of the largest word"},
        {0x7F7FFFFF, 0x40000000, inf, "the largest word squared"},
        {0x7F7FFFFF, 0xBF800000, 0x00200000, "1 / the largest word, a subnormal"},
        {0x7F7FFFFF, 0xBF800001, 0x001FFFEA, "a subnormal result of an inexact power"},
        {0x00000001, 0xBF800000, inf, "1 / 2^-149 overflows"},
        {0x00000001, 0x3F000000, 0x1A3504F3, "sqrt(2^-149)"},
        {0x41200000, 0x42180000, 0x7E967699, "10^38"},
        {0x41200000, 0xC2340000, 0x00000001, "10^-45 rounds to 2^-149"},
        {0x41200000, 0xC2380000, 0x00000000, "10^-46 rounds to +0"},
        {0x5F800000, 0xC0154000, 0x00000001, "(2^64)^-2.33203125 = 2^-149.25"},
    });
}

TEST(MathPow, NearOneWithLargeY) {
    check({
        {0x3F800001, 0x4B000000, 0x402DF854, "(1 + 2^-23)^(2^23), near e"},
        {0x3F7FFFFF, 0x4B800000, 0x3EBC5AB1, "(1 - 2^-24)^(2^24), near 1/e"},
        {0x3F800001, 0x4E6E6B28, inf, "(1 + 2^-23)^(10^9) overflows"},
        {0x3F800001, 0xCE6E6B28, 0, "(1 + 2^-23)^(-10^9) vanishes"},
        {0x3F7FFFFF, 0x4E6E6B28, 0x1480C590, "(1 - 2^-24)^(10^9)"},
        {0x3F800001, 0x3F800000, 0x3F800001, "(1 + 2^-23)^1"},
        {0x3F800001, 0x00000001, one, "a subnormal y: 1 rounds"},
    });
}

// The C++ function on binary32 is the word function.
TEST(MathPow, BinaryThirtyTwoFunction) {
    const ieee32::binary32 x = ieee32::binary32::from_word(0x40490FDBu), y = ieee32::binary32::from_word(0x3FC00000u);
    EXPECT_EQ(pow(x, y).word(), ieee32_pow_u(x.word(), y.word()));
}

// ---- The bounds of the steps, against MPFR at 320 bits

using mathtest::WideExponents;
using Exact = mathtest::Number<320>;

void set_word(mpfr_t v, uint32_t w) { mpfr_set_flt(v, std::bit_cast<float>(w), MPFR_RNDN); }

// |m - v 2^(63 - e)| / err for the value v, which must lie in [2^e, 2^(e + 1)) (else infinity).
double bound_used(const mpfr_t v, const math::Approximation &a) {
    Exact scaled, difference;
    mpfr_mul_2si(scaled.v, v, 63 - a.e, MPFR_RNDN);
    if (mpfr_cmp_ui_2exp(scaled.v, 1, 63) < 0 || mpfr_cmp_ui_2exp(scaled.v, 1, 64) >= 0 || a.m >> 63 == 0) return INFINITY;
    mpfr_set_uj(difference.v, a.m, MPFR_RNDN);
    mpfr_sub(difference.v, difference.v, scaled.v, MPFR_RNDN);
    return std::fabs(mpfr_get_d(difference.v, MPFR_RNDN)) / static_cast<double>(a.err);
}

// A pair whose t = y log2 x lies in [-151, 128): x any positive finite word other than 1, near 1
// a quarter of the time, y the word nearest t / log2 x for t uniform there, or within a few
// binades of 1 and the fast step's shift range.
struct Pair {
    uint32_t x, y;
};

Pair random_pair(test::Random &random) {
    for (;;) {
        uint32_t x = random.bits32() & 0x7FFFFFFFu;
        if (random.below(4) == 0) x = 0x3F800000u + random.below(1u << 22) - (1u << 21);
        if (random.below(8) == 0) x = 0x3F000000u + random.below(0x1000000u);
        if (x == 0 || x >= 0x7F800000u || x == one) continue;
        const double t = static_cast<double>(random.next() % 279000) / 1000.0 - 151.0;
        const double lx = std::log2(static_cast<double>(std::bit_cast<float>(x)));
        uint32_t y = std::bit_cast<uint32_t>(static_cast<float>(t / lx));
        if (random.below(8) == 0) y = (random.bits32() & 0x807FFFFFu) | (120 + random.below(12)) << 23;
        if ((y & 0x7FFFFFFFu) == 0 || (y & 0x7F800000u) == 0x7F800000u) continue;
        return {x, y};
    }
}

// x^y against the fast and the accurate approximations, where each is taken: the fast one below
// 2^128 and the accurate one where the fast step's range holds.
TEST(MathPowSteps, ApproximationsWithinTheirBounds) {
    const WideExponents range;
    test::Random random{test::seed() + 11};
    Exact x, y, v;
    double worst_fast = 0, worst_accurate = 0;
    uint64_t failed = 0, taken = 0;
    for (int i = 0; i < 200000; ++i) {
        const Pair p = random_pair(random);
        set_word(x.v, p.x);
        set_word(y.v, p.y);
        mpfr_pow(v.v, x.v, y.v, MPFR_RNDN);
        const math::PowerArgument fast = math::fast_argument(p.x, p.y);
        if (fast.t >= uint64_t{fast.negative ? 152u : 129u} << 36) continue;
        ++taken;
        math::Approximation a = math::exp2_fast(math::signed_argument(fast));
        a.err += fast.err;
        const double used = bound_used(v.v, a);
        worst_fast = std::max(worst_fast, used);
        if (!(used <= 1) && ++failed <= 5) ADD_FAILURE() << "fast, pow(" << hex(p.x) << ", " << hex(p.y) << "): " << used << " of the bound";
        const math::PowerArgument accurate = math::accurate_argument(p.x, p.y);
        math::Approximation b = math::exp2_accurate(math::signed_argument(accurate));
        b.err += accurate.err;
        const double used_accurate = bound_used(v.v, b);
        worst_accurate = std::max(worst_accurate, used_accurate);
        if (!(used_accurate <= 1) && ++failed <= 5)
            ADD_FAILURE() << "accurate, pow(" << hex(p.x) << ", " << hex(p.y) << "): " << used_accurate << " of the bound";
    }
    std::cout << taken << " pairs: the fast approximation within " << worst_fast << " of its bound, the accurate within "
              << worst_accurate << "\n";
    EXPECT_EQ(failed, 0u);
}

// ln n = k ln 2 + ln f within 2^-123 relative for ln f, on every n below 2^16, random n up to
// 2^26, the neighbours of powers of two and of sqrt(2) 2^k.
TEST(MathPowSteps, WideLogarithmWithinItsBound) {
    const WideExponents range;
    test::Random random{test::seed() + 12};
    Exact exact, got, f;
    double worst = 0;
    uint64_t failed = 0;
    const auto check = [&](uint32_t n) {
        const math::WideLog l = math::wide_log(n);
        // ln f exactly enough: ln n - k ln 2 at 320 bits (cancels at most 26 bits).
        mpfr_set_ui(f.v, n, MPFR_RNDN);
        mpfr_div_2si(f.v, f.v, l.k, MPFR_RNDN);
        const bool in_range = mpfr_cmp_d(f.v, 0.7071067811865) > 0 && mpfr_cmp_d(f.v, 1.4142135623731) < 0;
        mpfr_log(exact.v, f.v, MPFR_RNDN);
        mpfr_set_ui(got.v, 0, MPFR_RNDN);
        for (int i = 3; i >= 0; --i) {
            mpfr_mul_2ui(got.v, got.v, 32, MPFR_RNDN);
            mpfr_add_ui(got.v, got.v, l.m.limb[i], MPFR_RNDN);
        }
        mpfr_mul_2si(got.v, got.v, l.e - 127, MPFR_RNDN);
        if (l.sign) mpfr_neg(got.v, got.v, MPFR_RNDN);
        double relative = 0;
        if (mpfr_zero_p(exact.v)) {
            relative = mpfr_zero_p(got.v) ? 0 : INFINITY;
        } else {
            mpfr_sub(got.v, got.v, exact.v, MPFR_RNDN);
            mpfr_div(got.v, got.v, exact.v, MPFR_RNDN);
            relative = std::fabs(mpfr_get_d(got.v, MPFR_RNDN));
            if (!mpfr_zero_p(exact.v) && (l.m.limb[3] >> 31) == 0) relative = INFINITY;  // not normalised
        }
        const double used = relative / std::ldexp(1.0, -static_cast<int>(math::pow_log_error_bits));
        worst = std::max(worst, used);
        if ((!(used <= 1) || !in_range) && ++failed <= 5) ADD_FAILURE() << "n " << n << ": " << used << " of the bound";
    };
    for (uint32_t n = 1; n < (1u << 16); ++n) check(n);
    for (uint32_t k = 0; k < 26; ++k) {
        const auto root2 = static_cast<uint32_t>(std::ldexp(std::sqrt(2.0), static_cast<int>(k)));
        for (uint32_t d = 0; d < 8; ++d) {
            check((1u << k) + d);
            if (k > 2) check((1u << k) - d);
            if (k > 4) check(root2 - 3 + d);
        }
    }
    for (int i = 0; i < 20000; ++i) check(1 + random.below((1u << 26) - 1));
    std::cout << "the 128-bit logarithm within " << worst << " of its bound, 2^-" << math::pow_log_error_bits << "\n";
    EXPECT_EQ(failed, 0u);
}

// D = y ln x - ln h of the last step against MPFR's, for the halfway point next to the accurate
// approximation of random pairs (taken as if it were undecided), and for the hard pairs the last
// step decides.
TEST(MathPowSteps, LastDifferenceWithinItsBound) {
    const WideExponents range;
    test::Random random{test::seed() + 13};
    Exact x, y, h, d, got;
    double worst = 0;
    uint64_t failed = 0;
    for (int i = 0; i < 20000; ++i) {
        const Pair p = random_pair(random);
        const math::PowerArgument fast = math::fast_argument(p.x, p.y);
        if (fast.t >= uint64_t{fast.negative ? 152u : 129u} << 36) continue;
        const math::PowerArgument accurate = math::accurate_argument(p.x, p.y);
        math::Approximation a = math::exp2_accurate(math::signed_argument(accurate));
        if (a.e >= 128 || a.e < -151) continue;
        if (a.e == 127 && a.m >> 40 == 0xFFFFFF) continue;  // h beyond the largest word: the infinity's side
        const math::LastDifference last = math::last_difference(p.x, p.y, a);
        // h: halfway between the word below and the next.
        mpfr_set_flt(h.v, std::bit_cast<float>(last.below), MPFR_RNDN);
        mpfr_set_flt(d.v, std::bit_cast<float>(last.below + 1), MPFR_RNDN);
        mpfr_add(h.v, h.v, d.v, MPFR_RNDN);
        mpfr_div_2ui(h.v, h.v, 1, MPFR_RNDN);
        mpfr_log(h.v, h.v, MPFR_RNDN);
        set_word(x.v, p.x);
        set_word(y.v, p.y);
        mpfr_log(x.v, x.v, MPFR_RNDN);
        mpfr_mul(x.v, x.v, y.v, MPFR_RNDN);
        mpfr_sub(d.v, x.v, h.v, MPFR_RNDN);  // y ln x - ln h
        mpfr_set_si(got.v, 0, MPFR_RNDN);
        for (int limb = 3; limb >= 0; --limb) {
            mpfr_mul_2ui(got.v, got.v, 32, MPFR_RNDN);
            mpfr_add_ui(got.v, got.v, last.d.limb[limb], MPFR_RNDN);
        }
        if (last.d.limb[3] >> 31) mpfr_sub_d(got.v, got.v, std::ldexp(1.0, 128), MPFR_RNDN);  // two's complement
        mpfr_div_2ui(got.v, got.v, 116, MPFR_RNDN);
        mpfr_sub(got.v, got.v, d.v, MPFR_RNDN);
        mpfr_mul_2ui(got.v, got.v, 116, MPFR_RNDN);
        const double used = std::fabs(mpfr_get_d(got.v, MPFR_RNDN)) / math::last_error;
        worst = std::max(worst, used);
        if (!(used <= 1) && ++failed <= 5) ADD_FAILURE() << "pow(" << hex(p.x) << ", " << hex(p.y) << "): " << used << " of the bound";
    }
    std::cout << "the last step's D within " << worst << " of its bound, " << math::last_error << " units of 2^-116\n";
    EXPECT_EQ(failed, 0u);
}

}  // namespace
