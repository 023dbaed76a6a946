// SPDX-License-Identifier: MIT
// Sine, cosine and tangent (src/math/trig.hpp): the special values of C's Annex F, where the
// small arguments' results stop being x (or 1), values the reduction must get right (near
// multiples of pi/2, the largest floats, the boundaries between its forms), each against
// MPFR's correctly rounded result; the two reductions against each other within their stated
// bounds, the accurate path and the quotient on their own, and sincos against sin and cos.
#include <gtest/gtest.h>

#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <vector>

#include "math/reference.hpp"
#include "math/trig.hpp"
#include "support/words.hpp"

namespace {

using mathtest::hex;
namespace m = ieee32::math;

constexpr uint32_t nan = 0x7FC00000u;

struct Row {
    uint32_t x, sin, cos, tan;
    const char *why;
};

void check_rows(const std::vector<Row> &rows) {
    for (const Row &row : rows) {
        SCOPED_TRACE(row.why);
        SCOPED_TRACE(hex(row.x));
        EXPECT_EQ(hex(m::sin(row.x)), hex(row.sin));
        EXPECT_EQ(hex(m::cos(row.x)), hex(row.cos));
        EXPECT_EQ(hex(m::tan(row.x)), hex(row.tan));
        const m::SineCosine both = m::sincos(row.x);
        EXPECT_EQ(hex(both.sin), hex(row.sin));
        EXPECT_EQ(hex(both.cos), hex(row.cos));
    }
}

// Each word against MPFR's rounding of the three functions.
void check_against_mpfr(const std::vector<uint32_t> &words, const char *what) {
    SCOPED_TRACE(what);
    uint64_t failed = 0;
    for (uint32_t x : words) {
        const uint32_t s = mathtest::mpfr_rounded(mpfr_sin, x), c = mathtest::mpfr_rounded(mpfr_cos, x);
        const uint32_t t = mathtest::mpfr_rounded(mpfr_tan, x);
        const m::SineCosine both = m::sincos(x);
        if (m::sin(x) != s || m::cos(x) != c || m::tan(x) != t || both.sin != s || both.cos != c) {
            if (++failed <= 8) {
                ADD_FAILURE() << hex(x) << ": sin " << hex(m::sin(x)) << " (" << hex(s) << "), cos " << hex(m::cos(x)) << " ("
                              << hex(c) << "), tan " << hex(m::tan(x)) << " (" << hex(t) << "), sincos " << hex(both.sin) << " "
                              << hex(both.cos);
            }
        }
    }
}

TEST(MathTrig, SpecialValuesInOrder) {
    check_rows({
        {0x7FC00000u, nan, nan, nan, "NaN gives the NaN"},
        {0xFFC00001u, nan, nan, nan, "a negative NaN with a payload gives the default NaN"},
        {0x7F800001u, nan, nan, nan, "a signalling NaN gives the default NaN"},
        {0x7F800000u, nan, nan, nan, "sin, cos, tan(+inf) = NaN"},
        {0xFF800000u, nan, nan, nan, "sin, cos, tan(-inf) = NaN"},
        {0x00000000u, 0x00000000u, 0x3F800000u, 0x00000000u, "sin(+0) = +0, cos(+0) = 1, tan(+0) = +0"},
        {0x80000000u, 0x80000000u, 0x3F800000u, 0x80000000u, "sin(-0) = -0, cos(-0) = 1, tan(-0) = -0"},
    });
}

TEST(MathTrig, SmallArguments) {
    check_rows({
        {0x00000001u, 0x00000001u, 0x3F800000u, 0x00000001u, "the least subnormal: x, 1, x"},
        {0x807FFFFFu, 0x807FFFFFu, 0x3F800000u, 0x807FFFFFu, "the largest negative subnormal"},
        {0x00800000u, 0x00800000u, 0x3F800000u, 0x00800000u, "2^-126"},
        {0x397FFFFFu, 0x397FFFFFu, 0x3F800000u, 0x397FFFFFu, "below 2^-12: the shortcut"},
        {0x39800000u, 0x39800000u, 0x3F800000u, 0x39800000u, "2^-12: cos(2^-12) is still 1, 1 - 2^-25 + 2^-50/24 above the halfway point"},
        {0x39800001u, 0x39800001u, 0x3F7FFFFFu, 0x39800001u, "the word after 2^-12: cos rounds below 1 from here"},
        {0xB9800001u, 0xB9800001u, 0x3F7FFFFFu, 0xB9800001u, "and its negative"},
        {0x39B89BA2u, 0x39B89BA2u, 0x3F7FFFFFu, 0x39B89BA2u, "the last word whose tangent rounds to it"},
        {0x39B89BA3u, 0x39B89BA3u, 0x3F7FFFFFu, 0x39B89BA4u, "the first whose tangent rounds to the next word away from zero"},
        {0xB9B89BA3u, 0xB9B89BA3u, 0x3F7FFFFFu, 0xB9B89BA4u, "and its negative"},
        {0x39E89768u, 0x39E89768u, 0x3F7FFFFEu, 0x39E89769u, "the last word whose sine rounds to it"},
        {0x39E89769u, 0x39E89768u, 0x3F7FFFFEu, 0x39E8976Au, "the first whose sine rounds to the word below"},
    });
}

TEST(MathTrig, KnownValues) {
    check_rows({
        {0x3FC90FDBu, 0x3F800000u, 0xB33BBD2Eu, 0xCBAE8A4Au, "pi/2 rounded up: cos and tan see its error, -4.37e-8"},
        {0x40490FDBu, 0xB3BBBD2Eu, 0xBF800000u, 0x33BBBD2Eu, "pi rounded up"},
        {0x40C90FDBu, 0x343BBD2Eu, 0x3F800000u, 0x343BBD2Eu, "2 pi rounded up"},
        {0x3F490FDBu, 0x3F3504F3u, 0x3F3504F3u, 0x3F800000u, "pi/4 rounded up, where the fixed-point reduction starts"},
        {0x3F490FDAu, 0x3F3504F3u, 0x3F3504F4u, 0x3F7FFFFFu, "pi/4 rounded down, the last word taken without reduction"},
        {0x3F800000u, 0x3F576AA4u, 0x3F0A5140u, 0x3FC75923u, "1"},
        {0x477FFFFFu, 0x3F31E3A5u, 0xBF3818A2u, 0xBF775E64u, "the largest word that the fixed-point reduction takes"},
        {0x47800000u, 0x3F312B34u, 0xBF38CA2Au, 0xBF757138u, "2^16, the first that the bits of 2/pi take"},
        {0x4B800000u, 0xBF47917Cu, 0x3F2056B4u, 0xBF9F5141u, "2^24"},
        {0x50A3E87Fu, 0x3F800000u, 0xB10A4ED8u, 0xCDECEBA8u, "the float nearest an odd multiple of pi/2, 2^-29.x quarter turns off"},
        {0x7E967699u, 0x3F7D39E2u, 0x3E1655CDu, 0x40D79AC2u, "1e38"},
        {0x7F7FFFFFu, 0xBF0599B3u, 0x3F5A5F96u, 0xBF1C9ECAu, "the largest float"},
        {0xFF7FFFFFu, 0x3F0599B3u, 0x3F5A5F96u, 0x3F1C9ECAu, "the largest negative float: sin and tan odd, cos even"},
    });
}

// The float nearest to a multiple of pi/2 in every binade (the reduction's hardest cases, from
// tools/math/gen_trig.py) and its neighbours, both signs.
TEST(MathTrig, NearestToMultiplesOfHalfPi) {
    std::vector<uint32_t> words;
    for (const m::NearQuarterTurn &near : m::nearest_to_quarter_turns) {
        const uint32_t x = near.field << 23 | (near.significand & 0x7FFFFFu);
        for (uint32_t w : {x - 1, x, x + 1}) words.insert(words.end(), {w, w | 0x80000000u});
    }
    check_against_mpfr(words, "nearest to multiples of pi/2");
}

// Where the branches meet: each reduction's ends, the shortcut's, the quadrants' (odd
// multiples of pi/4).
TEST(MathTrig, BranchBoundaries) {
    std::vector<uint32_t> words;
    for (uint32_t centre : {m::trig::tiny_word, m::quarter_pi_word, (m::near_limit_field + 1) << 23, 0x4016CBE4u, 0x407B53D1u,
                            0x40AFEDE0u, 0x40E231D6u, 0x3FC90FDBu, 0x40490FDBu, 0x4096CBE4u, 0x40C90FDBu}) {
        for (uint32_t w = centre - 8; w != centre + 8; ++w) words.insert(words.end(), {w, w | 0x80000000u});
    }
    check_against_mpfr(words, "branch boundaries");
}

// 128-bit integers for the exact references below.
__extension__ typedef __int128 int128;
__extension__ typedef unsigned __int128 uint128;

// The fixed-point reduction of |x| < 2^16 against the bits of 2/pi: the same quadrant (mod 4)
// and the same r within q/2 units of 2^-63 (the fixed-point one's constant's rounding) and the
// other's 2, or, where the estimate of q rounded the other way at |r| = pi/4, quadrants one
// apart and r pi/2 apart as closely; and |r| below pi/4 + 2^-12, the polynomials' interval.
TEST(MathTrig, ReductionsAgree) {
    test::Random random{test::seed()};
    uint64_t failed = 0;
    const auto signed_r = [](const m::trig::Reduced &r) {
        const int128 magnitude = static_cast<int128>(r.r >> 1);
        return r.negative ? -magnitude : magnitude;
    };
    const uint64_t limit = static_cast<uint64_t>((m::half_pi_63 >> 1) + (uint64_t{1} << 52));  // (pi/4 + 2^-12) 2^63
    for (int i = 0; i < 2000000; ++i) {
        const uint32_t ax = m::quarter_pi_word + random.below(((m::near_limit_field + 1) << 23) - m::quarter_pi_word);
        const m::trig::Reduced near = m::trig::reduce_near(ax), far = m::trig::reduce_far_fast(ax);
        const uint32_t apart = (near.q - far.q) & 3;
        const int128 turns = apart == 0 ? 0 : apart == 1 ? 1 : apart == 3 ? -1 : 2;
        const int128 difference = turns * static_cast<int128>(m::half_pi_63) + signed_r(near) - signed_r(far);
        const int128 bound = near.q / 2 + 3;
        const bool good = turns != 2 && difference <= bound && -difference <= bound && (near.r >> 1) < limit &&
                          (far.r >> 1) < limit;
        if (!good && ++failed <= 8) {
            ADD_FAILURE() << hex(ax) << ": near q " << near.q << " r " << (near.negative ? "-" : "") << near.r << ", far q "
                          << far.q << " r " << (far.negative ? "-" : "") << far.r;
        }
    }
    EXPECT_EQ(failed, 0u);
}

// The accurate path on its own, for words of every size, where the sweeps reach it only when
// the fast path leaves the rounding undecided: each quarter turn of the sine, and the tangent.
TEST(MathTrig, AccuratePathOnItsOwn) {
    test::Random random{test::seed()};
    uint64_t failed = 0;
    for (int i = 0; i < 60000; ++i) {
        const uint32_t ax = m::trig::tiny_word + random.below(0x7F800000u - m::trig::tiny_word);
        const uint32_t sign = random.bits32() & 0x80000000u;
        const uint32_t x = ax | sign;
        // sin x = -sin(|x|) for x < 0, cos x = sin(|x| + pi/2) for both signs
        const uint32_t s = m::trig::sine_accurate_word(ax, 0, sign), c = m::trig::sine_accurate_word(ax, 1, 0);
        const uint32_t t = m::trig::tangent_accurate_word(ax, sign);
        const uint32_t want_s = mathtest::mpfr_rounded(mpfr_sin, x), want_c = mathtest::mpfr_rounded(mpfr_cos, x);
        const uint32_t want_t = mathtest::mpfr_rounded(mpfr_tan, x);
        if ((s != want_s || c != want_c || t != want_t) && ++failed <= 8) {
            ADD_FAILURE() << hex(x) << ": sin " << hex(s) << " (" << hex(want_s) << "), cos " << hex(c) << " (" << hex(want_c)
                          << "), tan " << hex(t) << " (" << hex(want_t) << ")";
        }
    }
    EXPECT_EQ(failed, 0u);
}

// The tangent's fast step on its own against MPFR: for R = |r| 2^64 from 2^52 to (pi/4 + 2^-12)
// 2^64, Q 2^-(63 + k) within tangent_fast_error units of Q of tan |r| (even quadrants) and Q
// 2^-(63 - k) of cot |r| (odd ones); R at the table's points i/16 and beside them, at the ends,
// then uniform in each sixteenth and log-uniform below 1/16.
TEST(MathTrig, TangentFastStepWithinItsBound) {
    const mathtest::WideExponents wide;
    mathtest::Number<256> t, c, scaled;
    test::Random random{test::seed()};
    uint64_t failed = 0;
    double worst = 0;
    const auto check = [&](uint64_t r) {
        mpfr_set_ui_2exp(t.v, static_cast<unsigned long>(r >> 32), -32, MPFR_RNDN);
        mpfr_add_d(t.v, t.v, std::ldexp(static_cast<double>(static_cast<uint32_t>(r)), -64), MPFR_RNDN);
        mpfr_tan(t.v, t.v, MPFR_RNDN);
        mpfr_ui_div(c.v, 1, t.v, MPFR_RNDN);
        for (bool odd : {false, true}) {
            const m::trig::TangentQuotient q = m::trig::tangent_quotient(r, odd);
            // the exact quotient at Q's scale: tan |r| 2^(63 + k) or cot |r| 2^(63 - k)
            mpfr_mul_2si(scaled.v, odd ? c.v : t.v, odd ? 63 - static_cast<long>(q.k) : 63 + static_cast<long>(q.k), MPFR_RNDN);
            mpfr_sub_d(scaled.v, scaled.v, std::ldexp(static_cast<double>(q.q >> 11), 11), MPFR_RNDN);
            mpfr_sub_ui(scaled.v, scaled.v, static_cast<unsigned long>(q.q & 0x7FFu), MPFR_RNDN);
            const double distance = std::fabs(mpfr_get_d(scaled.v, MPFR_RNDN)) / static_cast<double>(m::tangent_fast_error);
            worst = std::max(worst, distance);
            if (!(distance <= 1) && ++failed <= 8) {
                ADD_FAILURE() << std::hex << "R " << r << (odd ? " cot" : " tan") << ": Q " << q.q << ", k " << std::dec << q.k
                              << ", " << distance << " of the bound";
            }
        }
    };
    const uint64_t top = ((m::half_pi_63 >> 1) + (uint64_t{1} << 52)) << 1;  // (pi/4 + 2^-12) 2^64
    for (uint64_t i = 1; i < 13; ++i) {
        for (uint64_t d = 0; d < 4; ++d) check((i << 60) + d), check((i << 60) - 1 - d);
    }
    for (uint64_t r : {uint64_t{1} << 52, (uint64_t{1} << 52) + 1, top - 1, top}) check(r);
    for (int n = 0; n < 100000; ++n) {
        const uint64_t i = random.below(13), r = (i << 60) | (random.next() >> 4);
        check(r < (uint64_t{1} << 52) ? r + (uint64_t{1} << 52) : std::min(r, top));
        check((random.next() >> (4 + random.below(8))) | (uint64_t{1} << 52));
    }
    std::cout << "tangent's fast step: the largest distance " << worst << " of its bound\n";
    EXPECT_EQ(failed, 0u);
}

// The tangent's quotients against the exact one: the fast within 2^-45 relatively, the accurate
// (the fast one and a Newton step) within 4 units, for n and d with leading bits at 63.
TEST(MathTrig, Quotients) {
    test::Random random{test::seed()};
    uint64_t failed = 0;
    const auto check = [&](uint64_t n, uint64_t d) {
        const uint128 exact = (static_cast<uint128>(n) << 63) / d;
        const uint64_t fast = m::trig::quotient(n, d), accurate = m::trig::quotient_accurate(n, d);
        const uint128 distance = fast > exact ? fast - exact : exact - fast;
        const uint128 accurate_distance = accurate > exact ? accurate - exact : exact - accurate;
        const bool good = distance <= (exact >> 45) && accurate_distance <= 4;
        if (!good && ++failed <= 8) ADD_FAILURE() << std::hex << n << " / " << d << ": " << fast << ", " << accurate;
    };
    constexpr uint64_t top = uint64_t{1} << 63;
    for (uint64_t n : {top, top + 1, ~uint64_t{0}, top | (top >> 1)}) {
        for (uint64_t d : {top, top + 1, ~uint64_t{0}, (top | (uint64_t{0xFFFFFF} << 40)) - 1}) check(n, d);
    }
    for (int i = 0; i < 1000000; ++i) check(random.next() | top, random.next() | top);
    EXPECT_EQ(failed, 0u);
}

}  // namespace
