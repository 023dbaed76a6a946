// SPDX-License-Identifier: MIT
// The inverse trigonometric functions (src/math/atan.hpp, asin.hpp): the special values of C's
// Annex F and the rules of the ladders, each row also held against MPFR; the steps' own
// promises against exact arithmetic (the reciprocal, the roots) and against MPFR at 320 bits
// (each step's approximation lies within its error bound, for words and for the roots).
#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "math/asin.hpp"
#include "math/atan.hpp"
#include "math/reference.hpp"
#include "support/words.hpp"

namespace {

namespace m = ieee32::math;

// The rows build negative words by or-ing in the sign, so neg | inf is -infinity. Results are
// compared as words, so nan stands for one exact bit pattern: every NaN row expects it, whatever
// payload or sign the argument has.
constexpr uint32_t nan = 0x7FC00000u, inf = 0x7F800000u, neg = 0x80000000u;
// The words nearest to the multiples of pi. The first three share the significand bits 0x490FDB
// and differ only in the exponent field (0x7F, 0x80, 0x7E), while 3pi/4 needs a rounding of its
// own. The word for pi/2 lies about 0.37 of a unit above the real number, which decides several
// rows near it.
constexpr uint32_t half_pi = 0x3FC90FDBu, pi = 0x40490FDBu, quarter_pi = 0x3F490FDBu, three_quarter_pi = 0x4016CBE4u;

// Rows are filled by position, and why goes into the trace of a failing check, so it should name
// the rule that the row holds.
struct Row {
    uint32_t x, expected;
    const char *why;
};

// y stands before x, as in the arguments of atan2. The fields are plain words filled by position,
// so a swapped row still compiles and tests the inverse quotient.
struct PairRow {
    uint32_t y, x, expected;
    const char *why;
};

// Holds every row twice against the same expected word, once with the function under test and once
// with MPFR. A failure marked "the row itself" therefore points at the table, not at the function.
// The checks do not stop the loop, so one bad row leaves the others tested.
void check_rows(const char *name, uint32_t (*f)(uint32_t), mathtest::Mpfr1 mpfr, const std::vector<Row> &rows) {
    SCOPED_TRACE(name);
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.why) + ", x = " + test::hex(row.x));
        // Comparing the words as text tells +0 from -0 and lets NaN equal NaN, which a comparison
        // of floats would not do. It also prints both sides in hexadecimal.
        EXPECT_EQ(test::hex(f(row.x)), test::hex(row.expected));
        EXPECT_EQ(test::hex(mathtest::mpfr_rounded(mpfr, row.x)), test::hex(row.expected)) << "the row itself";
    }
}

// The rows sit on both sides of the points where the rounding changes. For x = 3 * 2^-13 the
// spacing of words is 2^-35 and x^3 / 3 = 9 * 2^-39, or 0.5625 of a unit: more than half, so the
// result is the word below x. At 2^-13 the same term is far less than half a unit and x stands.
TEST(MathArctangent, SpecialValuesAndRules) {
    check_rows("atan", m::atan, mpfr_atan, {
        {0x7FC00000u, nan, "atan(NaN) = NaN"},
        {0xFF800001u, nan, "atan(NaN) = NaN, any payload or sign"},
        {0x00000000u, 0x00000000u, "atan(+0) = +0"},
        {0x80000000u, 0x80000000u, "atan(-0) = -0"},
        {inf, half_pi, "atan(+inf) = pi/2 rounded"},
        {neg | inf, neg | half_pi, "atan(-inf) = -pi/2 rounded"},
        {0x3F800000u, quarter_pi, "atan(1) = pi/4 rounded"},
        {0xBF800000u, neg | quarter_pi, "atan(-1) = -pi/4 rounded"},
        {0x00000001u, 0x00000001u, "a subnormal: x"},
        {0x807FFFFFu, 0x807FFFFFu, "the largest subnormal: x"},
        {0x38FFFFFFu, 0x38FFFFFFu, "below 2^-13: x"},
        {0x39000000u, 0x39000000u, "2^-13, the first the kernel takes: still x"},
        {0x39C00000u, 0x39BFFFFFu, "3 * 2^-13: x^3 / 3 takes it one word down"},
        {0x3D000000u, 0x3CFFEAAEu, "1/32, the fast step's first index"},
        {0x3F000000u, 0x3EED6338u, "1/2 = 8/16: t = 0"},
        {0x4C000000u, 0x3FC90FDAu, "2^25: pi/2 - 2^-25 rounds below pi/2's word"},
        {0x4C7FFFFFu, half_pi, "just below 2^26: pi/2 - 1/x rounds to pi/2's word"},
        {0x4C800000u, half_pi, "2^26 and above: pi/2 rounded"},
        {0x7F7FFFFFu, half_pi, "the largest word"},
    });
}

// Signs of zeros and the order of the special cases carry most rows. The subnormal ones turn on
// atan(q) < q: 3 * 2^-149 over 2 is 1.5 subnormal units, where ties-to-even would give 2, but the
// arctangent lies just below the tie and rounds to 1. Likewise 3.5 units give 3 and not 4.
TEST(MathArctangent2, AnnexFZerosAndInfinities) {
    const std::vector<PairRow> rows = {
        {0x7FC00000u, 0x3F800000u, nan, "atan2(NaN, x) = NaN"},
        {0x3F800000u, 0xFFC00001u, nan, "atan2(y, NaN) = NaN"},
        {0x00000000u, 0x80000000u, pi, "atan2(+0, -0) = +pi"},
        {0x80000000u, 0x80000000u, neg | pi, "atan2(-0, -0) = -pi"},
        {0x00000000u, 0x00000000u, 0x00000000u, "atan2(+0, +0) = +0"},
        {0x80000000u, 0x00000000u, 0x80000000u, "atan2(-0, +0) = -0"},
        {0x00000000u, 0xBF800000u, pi, "atan2(+0, x < 0) = +pi"},
        {0x80000000u, 0x80000001u, neg | pi, "atan2(-0, x < 0) = -pi, x subnormal"},
        {0x00000000u, 0x3F800000u, 0x00000000u, "atan2(+0, x > 0) = +0"},
        {0x80000000u, 0x7F7FFFFFu, 0x80000000u, "atan2(-0, x > 0) = -0"},
        {0x00000000u, neg | inf, pi, "atan2(+0, -inf) = +pi"},
        {0x80000000u, inf, 0x80000000u, "atan2(-0, +inf) = -0"},
        {0xBF800000u, 0x00000000u, neg | half_pi, "atan2(y < 0, +0) = -pi/2"},
        {0xBF800000u, 0x80000000u, neg | half_pi, "atan2(y < 0, -0) = -pi/2"},
        {0x00000001u, 0x80000000u, half_pi, "atan2(y > 0, -0) = pi/2, y subnormal"},
        {0x3F800000u, neg | inf, pi, "atan2(y > 0, -inf) = pi"},
        {0xBF800000u, neg | inf, neg | pi, "atan2(y < 0, -inf) = -pi"},
        {0x7F7FFFFFu, inf, 0x00000000u, "atan2(y > 0, +inf) = +0"},
        {0x80000001u, inf, 0x80000000u, "atan2(y < 0, +inf) = -0"},
        {inf, 0x3F800000u, half_pi, "atan2(+inf, finite) = pi/2"},
        {neg | inf, 0x80000000u, neg | half_pi, "atan2(-inf, -0) = -pi/2"},
        {inf, neg | inf, three_quarter_pi, "atan2(+inf, -inf) = 3pi/4"},
        {neg | inf, neg | inf, neg | three_quarter_pi, "atan2(-inf, -inf) = -3pi/4"},
        {inf, inf, quarter_pi, "atan2(+inf, +inf) = pi/4"},
        {neg | inf, inf, neg | quarter_pi, "atan2(-inf, +inf) = -pi/4"},
        {0x3F800000u, 0x3F800000u, quarter_pi, "|y| = |x|, x > 0: pi/4"},
        {0x80000001u, 0x80000001u, neg | three_quarter_pi, "|y| = |x|, x < 0: -3pi/4"},
        {0x00000001u, 0x7F7FFFFFu, 0x00000000u, "a quotient below 2^-151: zero"},
        {0x00000003u, 0x40000000u, 0x00000001u, "3 * 2^-150 exactly, a halfway point: atan is below it"},
        {0x00000005u, 0x40000000u, 0x00000002u, "5 * 2^-150 exactly: below, not to even"},
        {0x00000007u, 0x40000000u, 0x00000003u, "7 * 2^-150 exactly: below"},
        {0x00000003u, 0xC0000000u, pi, "3 * 2^-150 west: pi - q rounds to pi"},
        {0x00800000u, 0x3F800000u, 0x00800000u, "2^-126 exactly: the word"},
        {0x00800000u, 0x40000000u, 0x00400000u, "2^-127 exactly: the subnormal"},
        {0x3F800000u, 0x00000001u, half_pi, "1 / 2^-149: pi/2"},
        {0x3F000000u, 0x3F800000u, 0x3EED6338u, "1/2 = 8/16: t = 0"},
        {0x3F800000u, 0x42000000u, 0x3CFFEAAEu, "1/32"},
    };
    // The same double check as in check_rows, which takes functions of one argument only. The
    // trace names both operands, since neither alone identifies the case.
    for (const PairRow &row : rows) {
        SCOPED_TRACE(std::string(row.why) + ", y = " + test::hex(row.y) + ", x = " + test::hex(row.x));
        EXPECT_EQ(test::hex(m::atan2(row.y, row.x)), test::hex(row.expected));
        EXPECT_EQ(test::hex(mathtest::mpfr_rounded(mpfr_atan2, row.y, row.x)), test::hex(row.expected)) << "the row itself";
    }
}

// Near 1 the arcsine falls away from pi/2 like a square root. For 1 - 2^-24 the drop is about
// sqrt(2^-23), or 2896.3 units of 2^-23, and with the 0.37 by which half_pi exceeds pi/2 the
// result lands 2897 words below half_pi: 0x3FC90FDB - 0xB51 = 0x3FC9048A.
TEST(MathArcsine, SpecialValuesAndRules) {
    check_rows("asin", m::asin, mpfr_asin, {
        {0xFFC00000u, nan, "asin(NaN) = NaN"},
        {0x00000000u, 0x00000000u, "asin(+0) = +0"},
        {0x80000000u, 0x80000000u, "asin(-0) = -0"},
        {0x3F800000u, half_pi, "asin(1) = pi/2 rounded"},
        {0xBF800000u, neg | half_pi, "asin(-1) = -pi/2 rounded"},
        {0x3F800001u, nan, "|x| > 1: NaN"},
        {0xBF800001u, nan, "x < -1: NaN"},
        {inf, nan, "asin(+inf) = NaN"},
        {neg | inf, nan, "asin(-inf) = NaN"},
        {0x00000001u, 0x00000001u, "a subnormal: x"},
        {0x397FFFFFu, 0x397FFFFFu, "below 2^-12: x"},
        {0x39800000u, 0x39800000u, "2^-12, the first the kernel takes: still x"},
        {0x3A000000u, 0x3A000000u, "2^-11: x"},
        {0x3F000000u, 0x3F060A92u, "asin(1/2) = pi/6 rounded"},
        {0x3F3504F3u, 0x3F490FDAu, "just below 1/sqrt(2): atan(x / c)"},
        {0x3F3504F4u, 0x3F490FDCu, "just above 1/sqrt(2): pi/2 - atan(c / x)"},
        {0x3F7FFFFFu, 0x3FC9048Au, "1 - 2^-24: pi/2 less about sqrt(2^-23)"},
    });
}

TEST(MathArccosine, SpecialValuesAndRules) {
    check_rows("acos", m::acos, mpfr_acos, {
        {0x7FC00001u, nan, "acos(NaN) = NaN"},
        {0x3F800000u, 0x00000000u, "acos(1) = +0"},
        {0xBF800000u, pi, "acos(-1) = pi rounded"},
        {0x00000000u, half_pi, "acos(+0) = pi/2 rounded"},
        {0x80000000u, half_pi, "acos(-0) = pi/2 rounded"},
        {0x3F800001u, nan, "x > 1: NaN"},
        {0xC0000000u, nan, "x < -1: NaN"},
        {neg | inf, nan, "acos(-inf) = NaN"},
        {0x327FFFFFu, half_pi, "below 2^-26: pi/2 rounded"},
        {0x32800000u, half_pi, "2^-26: pi/2 - x still rounds to pi/2's word"},
        {0x33000000u, 0x3FC90FDAu, "2^-25: pi/2 - x rounds below"},
        {0xB3000000u, half_pi, "-2^-25: pi/2 + |x| rounds to pi/2's word"},
        {0x3F000000u, 0x3F860A92u, "acos(1/2) = pi/3 rounded"},
        {0xBF000000u, 0x40060A92u, "acos(-1/2) = 2pi/3 rounded"},
        {0x3F7FFFFFu, 0x39B504F3u, "1 - 2^-24: sqrt(2^-23) nearly"},
        {0xBF7FFFFFu, 0x40490A32u, "-1 + 2^-24: pi less as much"},
    });
}

// ---- The steps' promises

// An MPFR number of 320 bits, from two 64-bit words (high 2^64 + low), in 32-bit pieces.
struct Big {
    // Owned by this object: allocated in the constructor and freed in the destructor.
    mpfr_t v;
    // A fresh MPFR number is NaN until it is assigned, so a value must be written before it is
    // read.
    Big() { mpfr_init2(v, 320); }
    ~Big() { mpfr_clear(v); }
    // An mpfr_t holds a pointer to its digits. A copy would share them, and both destructors would
    // free the same memory.
    Big(const Big &) = delete;
    Big &operator=(const Big &) = delete;
    void set(uint64_t high, uint64_t low) {
        // Built from the top piece down, multiplying by 2^32 before each addition. Pieces of 32
        // bits fit unsigned long even where that type has only 32 bits, and the 128-bit total fits
        // the precision, so no step rounds.
        mpfr_set_ui(v, static_cast<unsigned long>(high >> 32), MPFR_RNDN);
        for (uint64_t piece : {high & 0xFFFFFFFFu, low >> 32, low & 0xFFFFFFFFu}) {
            mpfr_mul_2ui(v, v, 32, MPFR_RNDN);
            mpfr_add_ui(v, v, static_cast<unsigned long>(piece), MPFR_RNDN);
        }
    }
};

// Checks the reciprocal in integer arithmetic alone, over divisors with their top bit set: the
// ends of that range, a few patterns, and two million random ones.
TEST(MathArctangentSteps, ReciprocalWithinTwoUnits) {
    test::Random random{test::seed()};
    std::vector<uint32_t> divisors = {0x80000000u, 0x80000001u, 0x800000FFu, 0x80000100u, 0xFFFFFFFFu, 0xFFFFFF00u, 0xAAAAAAABu};
    for (int i = 0; i < 2000000; ++i) divisors.push_back(random.bits32() | 0x80000000u);
    uint64_t failed = 0;
    for (uint32_t d : divisors) {
        const uint64_t r = m::reciprocal(d);
        // The quotient needs more than 32 bits at one end: d = 0x80000000 gives exactly 2^32 with
        // remainder 0, while d = 0xFFFFFFFF gives 2^31 with remainder 2^31.
        const uint64_t q = (uint64_t{1} << 63) / d, rem = (uint64_t{1} << 63) % d;
        // |r - 2^63 / d| < 2: r within [q - 1, q + 1] (q + 1 only when rem is non-zero... or
        // exactly one above q, which is still below 2^63 / d + 1).
        const bool ok = r + 1 >= q && r <= q + 1 && (r != q - 1 || rem < d);
        // The counter moves only on a failure, so all failures are counted but just the first
        // eight are printed. The other step tests limit their output in the same way.
        if (!ok && ++failed <= 8) ADD_FAILURE() << test::hex(d) << ": " << r << ", 2^63 / d = " << q << " + " << rem << " / d";
    }
    EXPECT_EQ(failed, 0u);
}

// |root - sqrt(r)| < 1/2: (root - 1/2)^2 < r < (root + 1/2)^2, exactly (r is an integer).
bool is_rounded_root(Big &r, uint64_t root, Big &low, Big &high) {
    // Both bounds are exact, as the squares need far fewer than 320 bits. Strict comparisons
    // suffice because (root - 1/2)^2 and (root + 1/2)^2 are an integer plus 1/4 and can never
    // equal the integer r. The caller's low and high are overwritten.
    low.set(0, root);
    mpfr_sub_d(low.v, low.v, 0.5, MPFR_RNDN);
    mpfr_sqr(low.v, low.v, MPFR_RNDN);
    high.set(0, root);
    mpfr_add_d(high.v, high.v, 0.5, MPFR_RNDN);
    mpfr_sqr(high.v, high.v, MPFR_RNDN);
    return mpfr_less_p(low.v, r.v) && mpfr_less_p(r.v, high.v);
}

TEST(MathArctangentSteps, RootsRoundedToIntegers) {
    test::Random random{test::seed() + 1};
    Big r, low, high;
    uint64_t failed = 0;
    // The three numbers are captured by reference and reused, which spares an allocation for each
    // of the many radicands.
    const auto check64 = [&](uint64_t radicand) {
        r.set(0, radicand);
        const uint64_t root = m::rounded_root(radicand);
        if (!is_rounded_root(r, root, low, high) && ++failed <= 8) ADD_FAILURE() << std::hex << radicand << ": " << root;
    };
    // The ends of the range and tight cases. The root of 2^64 - 1 rounds up to 2^32, one more than
    // 32 bits can hold. 0xFFFFFFFF00000000 is s^2 + s for s = 2^32 - 1, and 0x4000000080000000 is
    // the same for s = 2^31; both must still round down to s.
    for (uint64_t x : {uint64_t{1} << 62, ~uint64_t{0}, (uint64_t{1} << 63) + 1, uint64_t{0xFFFFFFFE00000001u},
                       uint64_t{0xFFFFFFFF00000000u}, uint64_t{0x4000000080000000u}, uint64_t{0x400000007FFFFFFFu}}) {
        check64(x);
    }
    for (int i = 0; i < 300000; ++i) {
        // Bit 62 is forced on, so these radicands are at least 2^62 and their roots at least 2^31.
        // Bit 63 is cleared in about half of the draws, so both halves of the range are met.
        check64((random.next() | (uint64_t{1} << 62)) & ~(uint64_t{random.below(2)} << 63));
        // squares, the halfway points between them, and their neighbours
        const uint64_t s = (random.next() >> 32) | 0x80000000u;
        // The halfway point (s + 1/2)^2 is s^2 + s + 1/4, so s^2 + s must give s and s^2 + s + 1
        // must give s + 1. Even for s = 2^32 - 1 the largest of these, 2^64 - 2^32 + 1, does not
        // overflow.
        for (uint64_t x : {s * s, s * s - 1, s * s + s, s * s + s + 1}) check64(x);
    }
    EXPECT_EQ(failed, 0u);
}

// The word's value into x.
void set_word(Big &x, uint32_t w) {
    // For positive normal words only: the leading bit is set unconditionally, which would be wrong
    // for a subnormal, and a sign bit would leak into the exponent below.
    x.set(0, (w & 0x7FFFFFu) | 0x800000u);
    // 150 is the exponent bias 127 plus the 23 fraction bits: 0x3F800000 gives 2^23 * 2^(127 -
    // 150) = 1.
    mpfr_mul_2si(x.v, x.v, static_cast<int32_t>(w >> 23) - 150, MPFR_RNDN);
}

// |m 2^(e - 63) - exact| in units of m's last bit (t a scratch number).
double units_from(const Big &exact, uint64_t m, int32_t e, Big &t) {
    t.set(0, m);
    // With its top bit set, m stands for a value from 2^e to below 2^(e + 1), so its last bit
    // weighs 2^(e - 63).
    mpfr_mul_2si(t.v, t.v, e - 63, MPFR_RNDN);
    mpfr_sub(t.v, t.v, exact.v, MPFR_RNDN);
    // Dividing by that weight turns the difference into units. The conversion to double comes
    // after the subtraction, so it rounds only a small distance and not the two nearly equal
    // values.
    mpfr_mul_2si(t.v, t.v, 63 - e, MPFR_RNDN);
    return std::fabs(mpfr_get_d(t.v, MPFR_RNDN));
}

// The accurate step's 64-bit c = sqrt(1 - x^2), from the 32-bit root and a Newton step, within
// 8 units of its last bit of the exact root, for words from 2^-26 to below 1: the ends, the
// words whose 32-bit root rounds up to 1 (the smallest), and random words.
TEST(MathArctangentSteps, AccurateRootsWithinTheirBound) {
    test::Random random{test::seed() + 3};
    Big x, c, t;
    uint64_t failed = 0;
    double worst = 0;
    std::vector<uint32_t> words = {0x3F7FFFFFu, 0x3F7FFFFEu, 0x3F3504F3u, 0x3F3504F4u, 0x39800000u};
    // Three runs for each k: upwards from 2^-26, downwards from the largest word below 1, and in
    // strides of 997 words from 2^-13, which stay inside that binade.
    for (uint32_t k = 0; k < 4096; ++k) words.insert(words.end(), {0x32800000u + k, 0x3F7FFFFFu - k, 0x39000000u + k * 997});
    // Drawn uniformly over the words, not over the values, so each binade gets about the same
    // share and small arguments are not starved.
    for (int i = 0; i < 300000; ++i) words.push_back(0x32800000u + random.below(0x3F800000u - 0x32800000u));
    for (uint32_t w : words) {
        const m::Mantissa64 root = m::cosine64_of(w);
        set_word(x, w);
        mpfr_sqr(c.v, x.v, MPFR_RNDN);
        // Square and difference are exact here: the last bit of x is at least 2^-49, so x^2 ends
        // at 2^-98 at the lowest. Only the root below rounds, far beneath the units measured.
        mpfr_ui_sub(c.v, 1, c.v, MPFR_RNDN);
        mpfr_sqrt(c.v, c.v, MPFR_RNDN);
        const double units = units_from(c, root.m, root.e, t);
        worst = std::max(worst, units);
        // The top bit is checked as well because the distance is counted in units of the last bit
        // of m. An unnormalized m would make that unit coarser and the limit of 8 too easy to
        // meet.
        const bool ok = units <= 8 && (root.m >> 63) != 0;
        if (!ok && ++failed <= 8) ADD_FAILURE() << test::hex(w) << ": " << std::hex << root.m << std::dec << " e " << root.e << ", " << units << " units";
    }
    std::cout << "the accurate root's largest distance: " << worst << " units\n";
    EXPECT_EQ(failed, 0u);
}

// The series for asin below 2^-5 against MPFR's arcsine at 320 bits, within its bound: every
// word of the range's first and last 2^16 and of each binade's ends, and random words.
TEST(MathArctangentSteps, SmallArcsineWithinItsBound) {
    test::Random random{test::seed() + 4};
    std::vector<uint32_t> words;
    // 0x39800000 is 2^-12 and 0x3CFFFFFF the last word below 2^-5, so the two runs start at the
    // ends and move inwards.
    for (uint32_t k = 0; k < 65536; ++k) words.insert(words.end(), {0x39800000u + k, 0x3CFFFFFFu - k});
    // Exponent fields 0x73 to 0x79 are the binades from 2^-12 up to 2^-5. The first and last 256
    // words of each are taken, where the exponent is about to change.
    for (uint32_t field = 0x73; field < 0x7A; ++field) {
        for (uint32_t k = 0; k < 256; ++k) words.insert(words.end(), {field << 23 | k, (field << 23 | 0x7FFFFFu) - k});
    }
    for (int i = 0; i < 200000; ++i) words.push_back(0x39800000u + random.below(0x3D000000u - 0x39800000u));
    Big x, exact, t;
    uint64_t failed = 0;
    double worst = 0;
    for (uint32_t w : words) {
        const m::Approximation a = m::small_arcsine(w);
        set_word(x, w);
        mpfr_asin(exact.v, x.v, MPFR_RNDN);
        const double units = units_from(exact, a.m, a.e, t);
        // The bound belongs to each approximation, so the worst case is kept as a ratio to it. A
        // value near 1 means a nearly used-up bound, and one above 1 a failure.
        worst = std::max(worst, units / static_cast<double>(a.err));
        const bool ok = units <= static_cast<double>(a.err) && (a.m >> 63) != 0;
        if (!ok && ++failed <= 8) ADD_FAILURE() << test::hex(w) << ": " << units << " units, bound " << a.err;
    }
    std::cout << "the series' largest distance over its bound: " << worst << "\n";
    EXPECT_EQ(failed, 0u);
}

// Each step's approximation against the exact result at 320 bits: the distance in units of m,
// which must not pass the step's own bound. Ratios as each function forms them.
struct Exact {
    // value holds the exact result and t is scratch for both methods. value must be set before
    // distance is called, by of or directly, and distance leaves it unchanged, so one exact result
    // can serve both steps.
    Big value, t;
    // half_pis pi/2 +- atan((y / x) 2^d)
    void of(m::Ratio64 r, m::Placement place) {
        value.set(0, r.y);
        t.set(0, r.x);
        mpfr_div(value.v, value.v, t.v, MPFR_RNDN);
        mpfr_mul_2si(value.v, value.v, r.d, MPFR_RNDN);
        mpfr_atan(value.v, value.v, MPFR_RNDN);
        // With half_pis at 0 the arctangent stands as it is and subtract is ignored. Otherwise the
        // offset is pi * half_pis / 2: for half_pis = 2 with subtract the result is pi - atan(q),
        // an angle in the second quadrant.
        if (place.half_pis != 0) {
            mpfr_const_pi(t.v, MPFR_RNDN);
            mpfr_mul_ui(t.v, t.v, place.half_pis, MPFR_RNDN);
            mpfr_div_2ui(t.v, t.v, 1, MPFR_RNDN);
            if (place.subtract) mpfr_sub(value.v, t.v, value.v, MPFR_RNDN);
            else mpfr_add(value.v, t.v, value.v, MPFR_RNDN);
        }
    }
    // |value - m 2^(e - width + 1)| / 2^(e - width + 1), to compare with the bound
    double distance(int width, int32_t e, uint64_t high, uint64_t low) {
        // A width of 64 takes its number in low, with high at 0. A width of 128 needs both words,
        // and its unit is 2^64 times finer for the same e.
        t.set(high, low);
        mpfr_mul_2si(t.v, t.v, e - width + 1, MPFR_RNDN);
        mpfr_sub(t.v, value.v, t.v, MPFR_RNDN);
        mpfr_mul_2si(t.v, t.v, width - 1 - e, MPFR_RNDN);
        return std::fabs(mpfr_get_d(t.v, MPFR_RNDN));
    }
};

// Largest ratios of distance to bound, for the printed summary only. Failures are counted
// separately.
struct Worst {
    double fast = 0, accurate = 0, fast_roots = 0, accurate_roots = 0;
};

// Runs both steps on one quotient. The exact value is formed from the accurate ratio alone, so
// fast must stand for the same quotient, or its distance means nothing.
void check_steps(const char *name, m::Ratio fast, m::Ratio64 accurate, m::Placement place, uint32_t fast_operand,
                 uint64_t accurate_operand, Exact &exact, Worst &worst, uint64_t &failed) {
    exact.of(accurate, place);
    const m::Approximation a = m::fast_approximation(fast, place, fast_operand);
    const double d = exact.distance(64, a.e, 0, a.m);
    worst.fast = std::max(worst.fast, d / static_cast<double>(a.err));
    if (d > static_cast<double>(a.err) && ++failed <= 8)
        ADD_FAILURE() << name << " fast: y " << std::hex << fast.y << " x " << fast.x << std::dec << " d " << fast.d << " half_pis "
                      << place.half_pis << ": " << d << " units, bound " << a.err;
    const m::WideApproximation w = m::accurate_approximation(accurate, place, accurate_operand);
    // The bound of the wide approximation counts in units of 2^32 last bits of its 128-bit number,
    // hence the division: an err of 1 allows a distance of 2^32 last bits.
    const double dw = exact.distance(128, w.e, m::wide::high64(w.m), m::wide::low64(w.m)) / 4294967296.0;
    worst.accurate = std::max(worst.accurate, dw / static_cast<double>(w.err));
    if (dw > static_cast<double>(w.err) && ++failed <= 8)
        ADD_FAILURE() << name << " accurate: y " << std::hex << accurate.y << " x " << accurate.x << std::dec << " d "
                      << accurate.d << ": " << dw << " units of 2^32, bound " << w.err;
}

TEST(MathArctangentSteps, ApproximationsWithinTheirBounds) {
    test::Random random{test::seed() + 2};
    Exact exact;
    Worst worst;
    uint64_t failed = 0;
    const auto placement = [&](uint32_t k) {
        // With q the quotient, k = 0 gives atan(q), 1 gives pi/2 - atan(q), 2 gives pi/2 + atan(q)
        // and 3 gives pi - atan(q).
        return m::Placement{0, k == 0 ? 0u : (k == 3 ? 2u : 1u), k == 1 || k == 3};
    };
    // atan2's ratios: two words' significands, exponents apart by 0 to 30, every quadrant.
    for (int i = 0; i < 60000; ++i) {
        const uint32_t num = random.bits32() & 0x7FFFFFu, den = random.bits32() & 0x7FFFFFu;
        const auto gap = static_cast<int32_t>(random.below(31));
        // The shift by 8 moves the 24-bit significand to the top of 32 bits, so the leading bit is
        // bit 31.
        const m::Ratio r = m::ratio_of(m::Mantissa{(num | 0x800000u) << 8, -gap}, m::Mantissa{(den | 0x800000u) << 8, 0});
        // With d = 0 and y >= x the quotient is 1 or more and is left out. The draw is not
        // replaced, so fewer than 60000 pairs may be checked.
        if (r.d == 0 && r.y >= r.x) continue;
        // Shifting both operands by 32 leaves y / x unchanged, so the two steps see exactly the
        // same quotient.
        check_steps("atan2", r, {uint64_t{r.y} << 32, uint64_t{r.x} << 32, r.d}, placement(random.below(4)), 0, 0, exact,
                    worst, failed);
    }
    // atan's: x = 1 (a power of two: t exact below 1/32).
    for (int i = 0; i < 20000; ++i) {
        const uint32_t y = ((random.bits32() & 0x7FFFFFu) | 0x800000u) << 8;
        // y / x lies from 1 to below 2 and d runs from -1 to -12, so the quotients cover 2^-12 up
        // to just below 1.
        const m::Ratio r{y, 0x80000000u, -1 - static_cast<int32_t>(random.below(12))};
        check_steps("atan", r, {uint64_t{r.y} << 32, uint64_t{r.x} << 32, r.d}, {0, 0, false}, 0, 0, exact, worst, failed);
    }
    // asin's and acos's: the roots' quotients, both steps against asin or acos of the word.
    for (int i = 0; i < 40000; ++i) {
        const uint32_t w = 0x32800000u + random.below(0x3F800000u - 0x32800000u);
        const bool steep = w > m::below_diagonal;
        const m::Quotients q{w, steep};
        exact.value.set(0, 0);
        Big x;
        x.set(0, (w & 0x7FFFFFu) | 0x800000u);
        mpfr_mul_2si(x.v, x.v, static_cast<int32_t>(w >> 23) - 150, MPFR_RNDN);
        for (int f = 0; f < 2; ++f) {
            // Arcsine and arccosine add up to pi/2, so they share one quotient and swap
            // placements. If steep is false, asin is atan(q) and acos is pi/2 - atan(q); if true,
            // the reverse. For w = 1/2 that makes acos pi/2 - pi/6 = pi/3.
            const m::Placement place = f == 0 ? m::Placement{0, steep ? 1u : 0u, steep} : m::Placement{0, steep ? 0u : 1u, !steep};
            // The exact value comes from the word itself, not from the arctangent of the computed
            // quotient. The distance thus includes the rounding of the roots, and the bound has to
            // cover that too.
            if (f == 0) mpfr_asin(exact.value.v, x.v, MPFR_RNDN);
            else mpfr_acos(exact.value.v, x.v, MPFR_RNDN);
            const m::Approximation a = m::fast_approximation(q.fast(), place, 1);
            const double d = exact.distance(64, a.e, 0, a.m);
            worst.fast_roots = std::max(worst.fast_roots, d / static_cast<double>(a.err));
            if (d > static_cast<double>(a.err) && ++failed <= 8)
                ADD_FAILURE() << (f ? "acos" : "asin") << " fast: " << test::hex(w) << ": " << d << " units, bound " << a.err;
            // The last argument is accurate_root_error here and 1 for the fast step, where the
            // ratios made from words pass 0: these quotients contain a computed root.
            const m::WideApproximation b = m::accurate_approximation(q.accurate(), place, m::accurate_root_error);
            const double dw = exact.distance(128, b.e, m::wide::high64(b.m), m::wide::low64(b.m)) / 4294967296.0;
            worst.accurate_roots = std::max(worst.accurate_roots, dw / static_cast<double>(b.err));
            if (dw > static_cast<double>(b.err) && ++failed <= 8)
                ADD_FAILURE() << (f ? "acos" : "asin") << " accurate: " << test::hex(w) << ": " << dw << ", bound " << b.err;
        }
    }
    std::cout << "the largest distance over its bound: fast step " << worst.fast << ", accurate step " << worst.accurate
              << "; on the roots' quotients " << worst.fast_roots << " and " << worst.accurate_roots << "\n";
    EXPECT_EQ(failed, 0u);
}

}  // namespace
