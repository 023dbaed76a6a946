// SPDX-License-Identifier: MIT
// ll_to_ieee32 against the hardware's int64 -> float conversion (round to nearest even): every
// 32-bit integer, then every power of two with its neighbours and constructed halfway values,
// then random magnitudes of every bit length.
#include <gtest/gtest.h>

#include <iostream>

#include "ieee32/ieee32.h"
#include "support/sweep.hpp"
#include "support/words.hpp"

namespace {

bool agrees(int64_t n) {
    const auto hardware = static_cast<float>(n);
    return ll_to_ieee32(n) == test::word(hardware);
}

std::string describe(int64_t n) {
    return std::to_string(n) + ": got " + test::hex(ll_to_ieee32(n)) + ", expected " +
           test::hex(test::word(static_cast<float>(n))) + "\n";
}

TEST(Exhaustive, Every32BitInteger) {
    const uint64_t low = uint64_t{1} << 31;  // offsets from -2^31
    const test::SweepResult r = test::sweep(0, 0xFFFFFFFFu, test::sweep_stride(), [&](uint64_t i) {
        return agrees(static_cast<int64_t>(i) - static_cast<int64_t>(low));
    });
    std::cout << test::summary("32-bit integers", r);
    EXPECT_TRUE(r.failures.empty()) << r.failures.describe([&](uint64_t i) {
        return describe(static_cast<int64_t>(i) - static_cast<int64_t>(low));
    });
}

// For each bit length k: 2^k + j and its negative for small j, and the values that sit exactly
// half a unit either side of a representable value, with one more unit below and above.
TEST(Exhaustive, PowersOfTwoNeighboursAndTies) {
    std::vector<int64_t> cases;
    for (unsigned k = 0; k < 64; ++k) {
        const uint64_t power = uint64_t{1} << k;
        for (uint64_t j = 0; j < 64; ++j) {
            for (uint64_t v : {power + j, power - j}) {
                if (v <= uint64_t{INT64_MAX}) {
                    cases.push_back(static_cast<int64_t>(v));
                    cases.push_back(-static_cast<int64_t>(v));
                }
            }
        }
        if (k >= 25) {
            const uint64_t unit = uint64_t{1} << (k - 23);  // one unit in the last place
            for (uint64_t m = 0; m < 64; ++m) {
                const uint64_t base = power + m * unit;
                for (uint64_t v : {base + unit / 2, base + unit / 2 - 1, base + unit / 2 + 1}) {
                    if (v <= uint64_t{INT64_MAX}) {
                        cases.push_back(static_cast<int64_t>(v));
                        cases.push_back(-static_cast<int64_t>(v));
                    }
                }
            }
        }
    }
    cases.push_back(INT64_MIN);
    cases.push_back(INT64_MAX);
    test::Failures<int64_t> failures;
    for (int64_t n : cases) {
        if (!agrees(n)) failures.add(n);
    }
    EXPECT_TRUE(failures.empty()) << failures.describe(describe);
}

TEST(Exhaustive, RandomMagnitudesOfEveryLength) {
    const uint64_t per_length = 2'000'000 / test::sweep_stride();
    test::Random rng{test::seed()};
    const uint64_t base_seed = rng.next();
    const test::SweepResult r = test::sweep(0, 63 * per_length - 1, 1, [&](uint64_t i) {
        test::Random local{base_seed + i};
        const unsigned length = static_cast<unsigned>(i / per_length) + 1;  // 1..63 bits
        uint64_t v = local.next() >> (64 - length) | uint64_t{1} << (length - 1);
        if (local.next() & 1) v &= ~uint64_t{0} << (length > 26 ? length - 26 : 0);  // short tails
        const int64_t n = (local.next() & 1) ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
        return agrees(n);
    });
    std::cout << test::summary("random magnitudes", r);
    EXPECT_TRUE(r.failures.empty()) << "seed " << test::seed() << ": " << r.failures.count << " failed";
}

}  // namespace
