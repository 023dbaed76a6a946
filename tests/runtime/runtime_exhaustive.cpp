// SPDX-License-Identifier: MIT
// The runtime's one-operand helpers against the hardware over all 2^32 words (every
// IEEE32_SWEEP_STRIDE-th): the float to integer conversions, widening to double, negation and
// the opt-in sqrtf and the library's ieee32_fsqrt_u on the same body; the 32-bit integer to float conversions over every integer; narrowing from
// double around every float's rounding boundaries. Only NaN payloads may differ, and every NaN
// result must be the default NaN.
#include <gtest/gtest.h>

#include <iostream>

#include "ieee32/ieee32.h"
#include "runtime/helpers.hpp"
#include "support/sweep.hpp"
#include "support/words.hpp"

namespace {

template <class Check>
void sweep_words(const char *name, Check check) {
    const test::SweepResult r = test::sweep(0, 0xFFFFFFFFu, test::sweep_stride(),
                                            [&](uint64_t n) { return check(static_cast<uint32_t>(n)); });
    std::cout << test::summary(name, r);
    EXPECT_TRUE(r.failures.empty()) << name << " fails for\n"
                                    << r.failures.describe([](uint64_t n) { return test::hex(static_cast<uint32_t>(n)) + "\n"; });
}

TEST(RuntimeExhaustive, FloatToInt32) {
    sweep_words("__fixsfsi", [](uint32_t w) { return __fixsfsi(test::value(w)) == test::truncated<int32_t>(test::value(w)); });
}

TEST(RuntimeExhaustive, FloatToUint32) {
    sweep_words("__fixunssfsi", [](uint32_t w) { return __fixunssfsi(test::value(w)) == test::truncated<uint32_t>(test::value(w)); });
}

TEST(RuntimeExhaustive, FloatToInt64) {
    sweep_words("__fixsfdi", [](uint32_t w) { return __fixsfdi(test::value(w)) == test::truncated<int64_t>(test::value(w)); });
}

TEST(RuntimeExhaustive, FloatToUint64) {
    sweep_words("__fixunssfdi", [](uint32_t w) { return __fixunssfdi(test::value(w)) == test::truncated<uint64_t>(test::value(w)); });
}

TEST(RuntimeExhaustive, Int32ToFloat) {
    sweep_words("__floatsisf", [](uint32_t n) {
        const auto i = static_cast<int32_t>(n);
        return test::word(__floatsisf(i)) == test::word(static_cast<float>(i));
    });
}

TEST(RuntimeExhaustive, Uint32ToFloat) {
    sweep_words("__floatunsisf", [](uint32_t n) { return test::word(__floatunsisf(n)) == test::word(static_cast<float>(n)); });
}

TEST(RuntimeExhaustive, Negate) {
    sweep_words("__negsf2", [](uint32_t w) { return test::word(__negsf2(test::value(w))) == test::ieee(-test::value(w)); });
}

TEST(RuntimeExhaustive, SquareRoot) {
    // sqrtf is the runtime's (this file is built with -fno-builtin-sqrtf), __builtin_sqrtf the
    // hardware's instruction (-fno-math-errno).
    sweep_words("sqrtf and ieee32_fsqrt_u", [](uint32_t w) {
        const uint32_t want = test::ieee(__builtin_sqrtf(test::value(w)));
        return test::word(sqrtf(test::value(w))) == want && ieee32_fsqrt_u(w) == want;
    });
}

TEST(RuntimeExhaustive, FloatToDouble) {
    sweep_words("__extendsfdf2", [](uint32_t w) {
        return std::bit_cast<uint64_t>(__extendsfdf2(test::value(w))) == test::ieee(static_cast<double>(test::value(w)));
    });
}

// For every float x (both signs, every finite word): x itself, the halfway point to the next
// float away from zero, and the doubles one unit of the double's last place either side of it.
// These are the boundaries of every float's rounding interval, the ties included.
TEST(RuntimeExhaustive, DoubleToFloatAtEveryBoundary) {
    sweep_words("__truncdfsf2 boundaries", [](uint32_t w) {
        if ((w & 0x7FFFFFFFu) >= 0x7F800000u) return true;  // the specials are below
        const double x = test::value(w);
        const double next = (w & 0x7FFFFFFFu) == 0x7F7FFFFFu ? std::ldexp(std::signbit(x) ? -1.0 : 1.0, 128)
                                                             : static_cast<double>(test::value(w + 1));
        const double half = (x + next) / 2;  // exact: both have at most 24 significant bits
        const uint64_t h = std::bit_cast<uint64_t>(half);
        for (const double d : {x, half, std::bit_cast<double>(h - 1), std::bit_cast<double>(h + 1)}) {
            if (test::word(__truncdfsf2(d)) != test::ieee(static_cast<float>(d))) return false;
        }
        return true;
    });
}

TEST(RuntimeExhaustive, DoubleToFloatSpecialsAndRandom) {
    std::vector<uint64_t> cases = {0, 0x8000000000000000u, 1, 0x800FFFFFFFFFFFFFu, 0x7FF0000000000000u,
                                   0xFFF0000000000000u, 0x7FF0000000000001u, 0xFFF8000000000000u,
                                   0x7FFFFFFFFFFFFFFFu, 0x7FEFFFFFFFFFFFFFu, 0x47EFFFFFE0000000u,
                                   0x47EFFFFFEFFFFFFFu, 0x47EFFFFFF0000000u, 0x3690000000000000u,
                                   0x3690000000000001u, 0x368FFFFFFFFFFFFFu, 0x36A8000000000000u};
    test::Random rng{test::seed() + 17};
    for (int i = 0; i < 4000000; ++i) {
        uint64_t d = rng.next();
        // Most draws with the exponent in or near the float's range, a few anywhere.
        if (i % 8 != 0) d = (d & 0x800FFFFFFFFFFFFFu) | (uint64_t{860 + rng.below(300)} << 52);
        cases.push_back(d);
    }
    uint64_t failed = 0;
    std::string first;
    for (uint64_t d : cases) {
        const double x = std::bit_cast<double>(d);
        if (test::word(__truncdfsf2(x)) != test::ieee(static_cast<float>(x)) && ++failed <= 16) {
            char text[32];
            std::snprintf(text, sizeof text, "0x%016llX ", static_cast<unsigned long long>(d));
            first += text;
        }
    }
    std::cout << "__truncdfsf2 specials and random: checked " << cases.size() << ", failed " << failed << "\n";
    EXPECT_EQ(failed, 0u) << first;
}

// 64-bit integers of every bit length: 2^k +- j, the values half a unit either side of a
// representable float and one more below and above, and random ones of that length.
TEST(RuntimeExhaustive, Int64ToFloatEveryLengthAndTie) {
    std::vector<uint64_t> magnitudes;
    test::Random rng{test::seed() + 23};
    for (unsigned k = 0; k < 64; ++k) {
        const uint64_t power = uint64_t{1} << k;
        for (uint64_t j = 0; j < 64; ++j) {
            magnitudes.push_back(power + j);
            magnitudes.push_back(power - j);
        }
        for (int i = 0; i < 20000; ++i) magnitudes.push_back(power | (rng.next() & (power - 1)));
        if (k >= 24) {
            const uint64_t unit = uint64_t{1} << (k - 23);
            for (int i = 0; i < 2000; ++i) {
                const uint64_t base = (power | (rng.next() & (power - 1))) & ~(unit - 1);
                for (uint64_t v : {base + unit / 2, base + unit / 2 - 1, base + unit / 2 + 1}) magnitudes.push_back(v);
            }
        }
    }
    magnitudes.push_back(~uint64_t{0});
    uint64_t checked = 0, failed = 0;
    std::string first;
    for (uint64_t v : magnitudes) {
        const auto signed_value = static_cast<int64_t>(v);
        const auto negated = static_cast<int64_t>(0 - v);  // -2^63 for 2^63
        const bool ok = test::word(__floatundisf(v)) == test::word(static_cast<float>(v)) &&
                        test::word(__floatdisf(signed_value)) == test::word(static_cast<float>(signed_value)) &&
                        test::word(__floatdisf(negated)) == test::word(static_cast<float>(negated));
        checked += 3;
        if (!ok && ++failed <= 16) first += std::to_string(v) + " ";
    }
    std::cout << "__floatdisf, __floatundisf: checked " << checked << ", failed " << failed << "\n";
    EXPECT_EQ(failed, 0u) << first;
}

}  // namespace
