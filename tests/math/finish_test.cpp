// SPDX-License-Identifier: MIT
// The math functions' last step (src/math/finish.hpp) against the hardware's rounding: an
// approximation m * 2^(e - W + 1) with an error bound, where the step says the rounding is
// decided, must round to its word at both ends of the bound (the ends as long doubles, exact
// for 64-bit m, narrowed once by the hardware, nearest even, subnormals included); and where it
// says undecided, a halfway point must lie within the bound or the bound be a quarter unit or
// more. Random m of both widths over every exponent from -160 to 130, bounds from 0 to past a
// unit, and m at and beside the halfway points.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "math/finish.hpp"
#include "math/reference.hpp"
#include "support/words.hpp"

static_assert(LDBL_MANT_DIG >= 64, "the ends are exact as long doubles");

namespace {

// The word that x, exact as a long double, rounds to.
uint32_t rounded(long double x) { return std::bit_cast<uint32_t>(static_cast<float>(x)); }

// The places D of binary32's rounding in m, as finish.hpp counts them.
int drop_of(int width, int e) { return width - 24 + (e < -126 ? -126 - e : 0); }

template <class M>
void check(M m, int e, M err, uint64_t &decided, uint64_t &failures) {
    constexpr int width = sizeof(M) * 8;
    const ieee32::math::Rounding r = ieee32::math::round_approximation<M>(0, e, m, err);
    const long double low = std::ldexp(static_cast<long double>(m) - static_cast<long double>(err), e - width + 1);
    const long double high = std::ldexp(static_cast<long double>(m) + static_cast<long double>(err), e - width + 1);
    if (r.decided) {
        ++decided;
        if (rounded(low) != r.word || rounded(high) != r.word) {
            ++failures;
            ADD_FAILURE() << "m " << std::hex << static_cast<uint64_t>(m) << " e " << std::dec << e << " err "
                          << static_cast<uint64_t>(err) << ": " << mathtest::hex(r.word) << ", the ends round to "
                          << mathtest::hex(rounded(low)) << " and " << mathtest::hex(rounded(high));
        }
        return;
    }
    // Undecided: the bound is a quarter unit or more, or the ends round apart, or an end lies on a
    // halfway point (exact ties can go either way at the ends).
    const int drop = drop_of(width, e);
    if (drop > width) return;  // below 2^-150 the bound alone decides
    const bool wide = drop >= 2 && static_cast<uint64_t>(err) >= (uint64_t{1} << (drop - 2));
    const long double unit = std::ldexp(1.0L, e - width + 1 + drop);
    const long double below_low = std::floor(low / unit + 0.5L) - 0.5L, above_high = std::floor(high / unit + 0.5L) - 0.5L;
    const bool halfway_inside = below_low != above_high || std::fmod(low / unit, 1.0L) == 0.5L ||
                                std::fmod(high / unit, 1.0L) == 0.5L || rounded(low) != rounded(high);
    if (!wide && !halfway_inside) {
        ++failures;
        ADD_FAILURE() << "undecided without a reason: m " << std::hex << static_cast<uint64_t>(m) << " e " << std::dec << e
                      << " err " << static_cast<uint64_t>(err);
    }
}

TEST(MathFinish, DecidedRoundingsAreTheHardwaresAtBothEndsOfTheBound) {
    test::Random random{test::seed()};
    uint64_t decided = 0, failures = 0;
    for (int e = -160; e <= 130 && failures < 20; ++e) {
        for (int i = 0; i < 4000; ++i) {
            const uint32_t m32 = random.bits32() | 0x80000000u;
            const uint64_t m64 = random.next() | (uint64_t{1} << 63);
            const uint32_t err32 = random.bits32() >> (20 + random.below(12));
            const uint64_t err64 = random.next() >> (20 + random.below(44));
            check<uint32_t>(m32, e, i % 8 == 0 ? 0 : err32, decided, failures);
            check<uint64_t>(m64, e, i % 8 == 0 ? 0 : err64, decided, failures);
            // Bounds up to half of m's range, which no rounding survives but below 2^-150.
            check<uint32_t>(m32, e, random.bits32() >> 1, decided, failures);
            check<uint64_t>(m64, e, random.next() >> 1, decided, failures);
            // m at, beside and a little off a halfway point of its drop.
            const int d32 = drop_of(32, e), d64 = drop_of(64, e);
            if (d32 < 32) {
                const uint32_t h = (m32 & ~((uint32_t{1} << d32) - 1)) | (uint32_t{1} << (d32 - 1));
                check<uint32_t>(h + random.below(5) - 2, e, random.below(4), decided, failures);
            }
            if (d64 < 64) {
                const uint64_t h = (m64 & ~((uint64_t{1} << d64) - 1)) | (uint64_t{1} << (d64 - 1));
                check<uint64_t>(h + random.below(5) - 2, e, random.below(4), decided, failures);
            }
        }
    }
    std::cout << "decided " << decided << " roundings\n";
    EXPECT_EQ(failures, 0u);
    EXPECT_GT(decided, 1000000u);
}

// The 64-bit forms against the general step: where they decide, the same word; where the general
// step decides with a bound (not an exact value), the compact form decides too, and the normal
// form wherever the result is normal.
TEST(MathFinish, SixtyFourBitFormsAreTheGeneralOnesWhereTheyDecide) {
    test::Random random{test::seed() + 1};
    uint64_t decided = 0, failures = 0;
    const auto report = [&](const char *name, uint64_t m, int e, uint64_t err, ieee32::math::Rounding got,
                            ieee32::math::Rounding general) {
        if (++failures <= 10) {
            ADD_FAILURE() << name << ": m " << std::hex << m << " e " << std::dec << e << " err " << err << ": "
                          << (got.decided ? mathtest::hex(got.word) : "undecided") << ", the general step "
                          << (general.decided ? mathtest::hex(general.word) : "undecided");
        }
    };
    const auto check = [&](uint64_t m, int e, uint64_t err) {
        const ieee32::math::Rounding general = ieee32::math::round_approximation<uint64_t>(0, e, m, err);
        const ieee32::math::Rounding normal = ieee32::math::round_normal_approximation(0, e, m, err);
        const ieee32::math::Rounding compact = ieee32::math::round_approximation_64(0, e, m, err);
        decided += compact.decided ? 1u : 0u;
        if (normal.decided ? !general.decided || general.word != normal.word : general.decided && err != 0 && e >= -126)
            report("normal", m, e, err, normal, general);
        // Below 2^-126 the compact form's bound grows by the unit its shift drops.
        const int shift = e < -126 ? -126 - e : 0;
        const uint64_t widened = err + (shift ? uint64_t{1} << (shift < 63 ? shift : 63) : 0);
        const bool decides = ieee32::math::round_approximation<uint64_t>(0, e, m, widened).decided && err != 0;
        if (compact.decided ? !general.decided || general.word != compact.word : decides)
            report("compact", m, e, err, compact, general);
    };
    for (int e = -200; e <= 130; ++e) {
        for (int i = 0; i < 4000; ++i) {
            const uint64_t m = random.next() | (uint64_t{1} << 63);
            const uint64_t err = i % 8 == 0 ? 0 : random.next() >> (26 + random.below(38));
            check(m, e, err);
            // At, beside and a bound's width off a halfway point, and at the top of the binade.
            const uint64_t h = (m & ~((uint64_t{1} << 40) - 1)) | (uint64_t{1} << 39);
            const uint64_t w = random.below(4);
            check(h + w - 2, e, w);
            check(h + err, e, err);
            check(h - err - 1, e, err);
            check(~uint64_t{0} - random.below(1 << 20), e, err);
        }
    }
    std::cout << "decided " << decided << " roundings\n";
    EXPECT_EQ(failures, 0u);
}

// The upper-word form for bounds below 2^32 gives round_approximation's word wherever it decides,
// and decides wherever its own test or round_approximation_64 (the compact form, held against the
// general one above) does, for m at and around the patterns it tests (the dropped part's top byte
// 0x7F and 0x80 and its neighbours) and at random, over the normal and the subnormal exponents.
TEST(MathFinish, SmallErrorFormIsRoundApproximation) {
    test::Random random{test::seed() + 1};
    uint64_t failures = 0;
    for (int e = -160; e <= 130; ++e) {
        for (int i = 0; i < 20000; ++i) {
            uint64_t m = random.next() | (uint64_t{1} << 63);
            if (i % 2 == 0) {
                const uint64_t top = 0x7Du + random.below(6);  // 0x7D .. 0x82
                m = (m & ~(uint64_t{0xFF} << 32)) | (top << 32);
            }
            const uint32_t err = random.bits32() >> random.below(32);
            const ieee32::math::Rounding expected = ieee32::math::round_approximation<uint64_t>(0, e, m, err);
            const ieee32::math::Rounding got = ieee32::math::round_approximation_small_error(0, e, m, err);
            const auto top = static_cast<uint32_t>(m >> 32) & 0xFFu;
            const bool upper_word = e >= -126 && top != 0x7Fu && top != 0x80u;
            const bool decides = upper_word || ieee32::math::round_approximation_64(0, e, m, err).decided;
            if (got.decided != decides || (got.decided && (!expected.decided || got.word != expected.word))) {
                if (++failures <= 8) {
                    ADD_FAILURE() << "m " << std::hex << m << " e " << std::dec << e << " err " << err << ": "
                                  << mathtest::hex(got.word) << " " << got.decided << ", not " << mathtest::hex(expected.word)
                                  << " " << expected.decided;
                }
            }
        }
    }
    EXPECT_EQ(failures, 0u);
}

// The rounding in 32-bit words: where it says decided, both ends of the bound round to its word;
// and it decides wherever the bound, widened by its 2^9 units, keeps clear of the halfway point.
TEST(MathFinish, InWordsDecidedRoundingsAreTheHardwares) {
    test::Random random{test::seed()};
    uint64_t decided = 0, failures = 0;
    for (int e = -126; e <= 126 && failures < 20; ++e) {
        for (int i = 0; i < 4000; ++i) {
            uint64_t m = random.next() | (uint64_t{1} << 63);
            if (i % 4 == 0) m = (m & ~((uint64_t{1} << 40) - 1)) | (uint64_t{1} << 39) | random.below(1u << 20);
            if (i % 4 == 1) m = (m & ~((uint64_t{1} << 40) - 1)) | ((uint64_t{1} << 39) - random.below(1u << 20));
            const uint64_t err = random.next() >> (26 + random.below(38));
            const ieee32::math::Rounding r = ieee32::math::round_normal_approximation_in_words(0, e, m, err);
            const long double low = std::ldexp(static_cast<long double>(m) - static_cast<long double>(err), e - 63);
            const long double high = std::ldexp(static_cast<long double>(m) + static_cast<long double>(err), e - 63);
            const uint64_t d = m & ((uint64_t{1} << 40) - 1), half = uint64_t{1} << 39;
            const uint64_t distance = d > half ? d - half : half - d;
            const bool should = distance > err + 512;
            if (r.decided) ++decided;
            if ((r.decided && (rounded(low) != r.word || rounded(high) != r.word)) || (should && !r.decided)) {
                ++failures;
                ADD_FAILURE() << "m " << std::hex << m << " e " << std::dec << e << " err " << err << ": "
                              << (r.decided ? mathtest::hex(r.word) : std::string("undecided")) << ", the ends round to "
                              << mathtest::hex(rounded(low)) << " and " << mathtest::hex(rounded(high));
            }
        }
    }
    EXPECT_EQ(failures, 0u);
    EXPECT_GT(decided, 500000u);
}

}  // namespace
