// SPDX-License-Identifier: MIT
// ieee32_cbrt_u row by row (special operands in their order, exact cubes, the ends of the
// range, subnormals, words whose rounding the exact comparison decides), then every word in
// [1, 8) against the exact cube root in 128-bit integers, with the bound of the approximation
// (cbrt_error) on each. The result depends on the significand and the exponent modulo 3 alone
// (the rest of the exponent only scales it), and [1, 8) holds each such pair once, so these
// 3 * 2^23 words prove the main path and its rounding for every word. The rows' words were
// worked out with integer cube roots; cbrt_sweep.cpp holds the function against MPFR over the
// words.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <mutex>
#include <string>

#include "ieee32/ieee32.h"
#include "math/cbrt.hpp"
#include "support/failures.hpp"
#include "support/sweep.hpp"
#include "support/words.hpp"

namespace {

using test::hex;
__extension__ typedef unsigned __int128 u128;  // the host builds that run the math tests have it

struct Row {
    uint32_t x, expected;
    const char *why;
};

void check(std::initializer_list<Row> rows) {
    for (const Row &r : rows) {
        SCOPED_TRACE("cbrt(" + hex(r.x) + "): " + r.why);
        EXPECT_EQ(hex(ieee32_cbrt_u(r.x)), hex(r.expected));
    }
}

TEST(MathCbrt, SpecialOperandsInOrder) {
    check({
        {0x7FC00000, 0x7FC00000, "NaN"},
        {0xFFC00001, 0x7FC00000, "a negative NaN: the NaN"},
        {0x7F800001, 0x7FC00000, "a signalling NaN"},
        {0x00000000, 0x00000000, "+0"},
        {0x80000000, 0x80000000, "-0 keeps its sign"},
        {0x7F800000, 0x7F800000, "+inf"},
        {0xFF800000, 0xFF800000, "-inf"},
    });
}

TEST(MathCbrt, ExactCubes) {
    check({
        {0x3F800000, 0x3F800000, "1"},
        {0x41000000, 0x40000000, "8: 2"},
        {0xC1D80000, 0xC0400000, "-27: -3, odd"},
        {0x3E000000, 0x3F000000, "1/8: 1/2"},
        {0x46D2F000, 0x41F00000, "27000: 30"},
        {0x4B7D02FF, 0x437F0000, "255^3: the largest cube of an integer below 2^24"},
        {0x7E7D02FF, 0x547F0000, "255^3 * 2^102: 255 * 2^34, the largest exact cube"},
        {0x00000004, 0x27000000, "2^-147, a subnormal: 2^-49"},
        {0x007D05FC, 0x2A7E0000, "127^3 * 2^-147, a subnormal: 127 * 2^-49"},
    });
}

TEST(MathCbrt, EndsOfTheRangeAndRoundedResults) {
    check({
        {0x00000001, 0x26A14518, "the smallest subnormal, 2^-149: 2^(1/3) * 2^-50"},
        {0x80000001, 0xA6A14518, "its negative"},
        {0x007FFFFF, 0x2A7FFFFF, "the largest subnormal"},
        {0x00800000, 0x2A800000, "2^-126: 2^-42"},
        {0x7F7FFFFF, 0x54CB2FF5, "the largest word"},
        {0xFF7FFFFF, 0xD4CB2FF5, "its negative"},
        {0x40000000, 0x3FA14518, "2: 2^(1/3), exponent 1 mod 3"},
        {0x40800000, 0x3FCB2FF5, "4: 2^(2/3), exponent 2 mod 3"},
        {0x3F800001, 0x3F800000, "1 + 2^-23: 1, the root a third of a unit above"},
        {0x3F7FFFFF, 0x3F800000, "1 - 2^-24: 1, the root a third of a unit below 1 in the binade below"},
        {0x47F12000, 0x42472C52, "123456"},
    });
}

TEST(MathCbrt, DecidedByTheExactComparison) {
    // Words whose approximation lies within cbrt_error of a halfway point, for each exponent
    // modulo 3 and among the subnormals: the halfway point's cube decides, either way.
    check({
        {0x3F82485B, 0x3F80C1A3, "below the halfway point, exponent 0 mod 3"},
        {0x3F965EAF, 0x3F870F60, "above it, exponent 0 mod 3"},
        {0x4002899B, 0x3FA25420, "below, exponent 1 mod 3"},
        {0x7F0A8339, 0x54A591BB, "below, exponent 1 mod 3, near the largest words"},
        {0x408A266C, 0x3FD06C0D, "above, exponent 2 mod 3"},
        {0x80525DE8, 0xAA5D03B6, "above, exponent 2 mod 3, negative"},
        {0x0001D002, 0x2977BCCC, "below, a subnormal"},
        {0x00079CD2, 0x29C7DA5B, "below, a subnormal of exponent 1 mod 3"},
    });
}

// floor(cbrt(n)) for n < 2^75, from the double estimate (within a unit) corrected on exact cubes.
uint64_t integer_cube_root(u128 n) {
    auto k = static_cast<uint64_t>(std::cbrt(static_cast<double>(n)));
    while (u128{k} * k * k > n) --k;
    while (u128{k + 1} * (k + 1) * (k + 1) <= n) ++k;
    return k;
}

TEST(MathCbrt, EveryWordFromOneToEight) {
    // x = m * 2^(r - 23), its root y * 2^-23 with y^3 = m * 2^(r + 46): y rounds to k or k + 1,
    // k = floor(y), by the halfway point's cube (2k + 1)^3 against 8 m * 2^(r + 46), never equal.
    // The approximation, at scale 2^31, lies within cbrt_error of y * 2^8:
    // (a - err)^3 <= m * 2^(r + 70) <= (a + err)^3, and in [2^31, 2^32). Every k-th pair for
    // IEEE32_SWEEP_STRIDE = k (the sanitizer's build).
    const uint32_t stride = test::sweep_stride();
    test::Failures<std::string> failures;
    std::mutex lock;
    test::parallel_for(3u << 23, [&](uint64_t begin, uint64_t end) {
        test::Failures<std::string> mine;
        for (uint64_t i = begin + (stride - begin % stride) % stride; i < end; i += stride) {
            const auto r = static_cast<uint32_t>(i >> 23), m = static_cast<uint32_t>(i & 0x7FFFFFu) | 0x800000u;
            const uint32_t x = ((127 + r) << 23) | (m & 0x7FFFFFu);
            const u128 n = u128{m} << (r + 46);
            const uint64_t k = integer_cube_root(n);
            const u128 h = 2 * k + 1;
            const uint64_t rounded = h * h * h < 8 * n ? k + 1 : k;  // from 2^23 to 2^24
            const uint32_t expected = rounded == 1u << 24 ? 0x40000000u : (127u << 23) + static_cast<uint32_t>(rounded - 0x800000u);
            const uint32_t got = ieee32::math::cbrt(x);
            if (got != expected) mine.add(hex(x) + ": " + hex(got) + ", not " + hex(expected));

            const uint32_t a = ieee32::math::cbrt_approximation(m, r), err = ieee32::math::cbrt_error;
            const u128 scaled = u128{m} << (r + 70), below = a - err, above = u128{a} + err;
            if (a < 1u << 31 || below * below * below > scaled || above * above * above < scaled) {
                mine.add(hex(x) + ": the approximation " + hex(a) + " beyond the bound");
            }
        }
        const std::lock_guard<std::mutex> guard(lock);
        failures.add(mine);
    });
    EXPECT_EQ(failures.count, 0u) << failures.describe(test::line);
}

}  // namespace
