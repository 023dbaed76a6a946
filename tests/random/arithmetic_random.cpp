// SPDX-License-Identifier: MIT
// Differential runs of ieee32_add_u, ieee32_sub_u, ieee32_mul_u and ieee32_div_u. Where the
// library promises the IEEE 754 result (normal operands, result in the normal range or an
// exact zero) the oracle is the hardware; everywhere else it is the model of the documented
// departures.
//
// IEEE32_RANDOM_PAIRS sets the number of random-walk pairs per function (default 10^8, or the
// build's);
// IEEE32_SEED the seed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <mutex>

#include "ieee32/ieee32.h"
#include "support/failures.hpp"
#include "support/generators.hpp"
#include "support/model.hpp"
#include "support/sweep.hpp"
#include "support/words.hpp"

namespace {

enum Class { hardware_class, model_class };

bool sum_is_ieee(uint32_t a, uint32_t b, uint32_t hardware) {
    // Sums of normal words below 2^-126 are exact subnormals, so a normal or zero hardware
    // result means the exact sum was 0 or at least 2^-126.
    return test::is_normal(a) && test::is_normal(b) &&
           (test::exponent_of(hardware) != 0 || (hardware & 0x7FFFFFFFu) == 0);
}

bool product_is_ieee(uint32_t a, uint32_t b, uint32_t hardware) {
    // The hardware's 2^-126 may come from rounding at subnormal precision; leave it to the model.
    return test::is_normal(a) && test::is_normal(b) && (hardware & 0x7FFFFFFFu) > 0x00800000u;
}

struct Operation {
    const char *name;
    uint32_t (*library)(uint32_t, uint32_t);
    uint32_t (*model)(uint32_t, uint32_t);
    float (*hardware)(float, float);
    bool (*is_ieee)(uint32_t, uint32_t, uint32_t);
};

float hardware_sum(float a, float b) { return a + b; }
float hardware_difference(float a, float b) { return a - b; }
float hardware_product(float a, float b) { return a * b; }
float hardware_quotient(float a, float b) { return a / b; }

const Operation add{"add", ieee32_add_u, model::add, hardware_sum, sum_is_ieee};
const Operation sub{"sub", ieee32_sub_u, model::sub, hardware_difference, sum_is_ieee};
const Operation mul{"mul", ieee32_mul_u, model::mul, hardware_product, product_is_ieee};
const Operation div{"div", ieee32_div_u, model::div, hardware_quotient, product_is_ieee};

uint32_t expected(const Operation &op, uint32_t a, uint32_t b, Class &cls) {
    const uint32_t hardware = test::word(op.hardware(test::value(a), test::value(b)));
    if (op.is_ieee(a, b, hardware)) {
        cls = hardware_class;
        return hardware;
    }
    cls = model_class;
    return op.model(a, b);
}

struct Mismatch {
    uint32_t a, b, got, want;
};

// The checks of a run of pairs, per oracle, with their failures (failures.hpp). A thread
// keeps its own and adds it to the run's at the end.
struct Tally {
    uint64_t checked[2]{};
    test::Failures<Mismatch> failures[2];

    void check(const Operation &op, uint32_t a, uint32_t b) {
        Class cls{};
        const uint32_t want = expected(op, a, b, cls);
        const uint32_t got = op.library(a, b);
        ++checked[cls];
        if (got != want) failures[cls].add({a, b, got, want});
    }
    void add(const Tally &other) {
        for (int c = 0; c < 2; ++c) {
            checked[c] += other.checked[c];
            failures[c].add(other.failures[c]);
        }
    }
    std::string report(const Operation &op) const {
        std::string text = "hardware: " + std::to_string(checked[0]) + " checked, " +
                           std::to_string(failures[0].count) + " failed; model: " +
                           std::to_string(checked[1]) + " checked, " +
                           std::to_string(failures[1].count) + " failed\n";
        for (int c = 0; c < 2; ++c) {
            text += failures[c].describe([&](const Mismatch &m) {
                return std::string(op.name) + "(" + test::hex(m.a) + ", " + test::hex(m.b) + "): got " +
                       test::hex(m.got) + ", expected " + test::hex(m.want) +
                       (c == hardware_class ? " (hardware)\n" : " (model)\n");
            });
        }
        return text;
    }
    bool clean() const { return failures[0].empty() && failures[1].empty(); }
};

void edge_cross_product(const Operation &op) {
    const std::vector<uint32_t> edges = test::edge_words();
    Tally tally;
    for (uint32_t a : edges)
        for (uint32_t b : edges) tally.check(op, a, b);
    std::cout << op.name << " edge words: " << tally.report(op);
    EXPECT_TRUE(tally.clean()) << tally.report(op);
}

// The walk's pairs for each operation: for a difference, a sum's with b negated; for a
// quotient, a product's with b's exponent field reflected to 254 - e, so that a / b lands where
// a * b did, near the ends of the range.
enum class Pairs { sums, differences, products, quotients };

std::pair<uint32_t, uint32_t> next_pair(test::Walk &walk, Pairs kind) {
    if (kind == Pairs::sums) return walk.next_sum();
    if (kind == Pairs::differences) {
        const auto [a, b] = walk.next_sum();
        return {a, b ^ 0x80000000u};
    }
    const auto [a, b] = walk.next_product();
    if (kind == Pairs::products || test::exponent_of(b) == 255) return {a, b};
    return {a, (b & 0x807FFFFFu) | ((254 - test::exponent_of(b)) << 23)};
}

// The walk in fixed chunks, each with its own seed, so that a run is the same whatever the
// number of threads. Only mismatches take the lock.
void random_walk(const Operation &op, Pairs kind) {
    const uint64_t pairs = test::random_pairs();
    constexpr uint64_t chunks = 256;
    const uint64_t seed = test::seed();
    std::mutex lock;
    Tally run;
    test::sweep(0, chunks - 1, 1, [&](uint64_t chunk) {
        test::Walk walk(seed * 0x100000001B3u + chunk);
        Tally mine;
        for (uint64_t i = chunk * pairs / chunks; i < (chunk + 1) * pairs / chunks; ++i) {
            const auto [a, b] = next_pair(walk, kind);
            mine.check(op, a, b);
        }
        const std::lock_guard<std::mutex> guard(lock);
        run.add(mine);
        return true;
    });
    const std::string report = run.report(op);
    std::cout << op.name << " random walk, seed " << seed << ": " << report.substr(0, report.find('\n') + 1);
    EXPECT_TRUE(run.clean()) << "seed " << seed << ": " << report;
}

TEST(Random, AddEdgeWords) { edge_cross_product(add); }
TEST(Random, SubEdgeWords) { edge_cross_product(sub); }
TEST(Random, MulEdgeWords) { edge_cross_product(mul); }
TEST(Random, DivEdgeWords) { edge_cross_product(div); }

// Every exponent difference from 0 to 64, both sign combinations, and exact ties: b is half a
// unit of a's last place, or that plus or minus one unit of b's.
void sum_constructed_cases(const Operation &op, uint64_t seed) {
    test::Random rng{seed};
    Tally tally;
    for (uint32_t d = 0; d <= 64; ++d) {
        for (int i = 0; i < 4000; ++i) {
            const uint32_t ea = d + 1 + rng.below(254 - d);
            const uint32_t a = test::make_word(rng.below(2), ea, rng.bits32());
            const uint32_t b = test::make_word(rng.below(2), ea - d, rng.bits32());
            tally.check(op, a, b);
            tally.check(op, b, a);
            tally.check(op, a, a ^ (rng.below(2) << 31));  // x - x, x + x, x + -x
        }
    }
    for (int i = 0; i < 200000; ++i) {
        const uint32_t ea = 25 + rng.below(229);
        const uint32_t a = test::make_word(rng.below(2), ea, rng.bits32());
        const uint32_t half = test::make_word(rng.below(2), ea - 24, rng.below(3) == 0 ? 0 : rng.below(2) ? 1 : 0x7FFFFF);
        tally.check(op, a, half);
    }
    std::cout << op.name << " constructed: " << tally.report(op);
    EXPECT_TRUE(tally.clean()) << tally.report(op);
}

TEST(Random, AddConstructedCases) { sum_constructed_cases(add, test::seed() + 1); }
TEST(Random, SubConstructedCases) { sum_constructed_cases(sub, test::seed() + 3); }

// A quotient cannot be a tie (y * (2q + 1) = 2x has no solution with 24-bit x and y), so the
// hard cases are quotients next to a representable word or a tie: a = q * b rounded, with q
// and b random, and a's neighbours, for exponent fields across the range.
TEST(Random, DivConstructedNearExactQuotients) {
    test::Random rng{test::seed() + 4};
    Tally tally;
    for (int i = 0; i < 400000; ++i) {
        const uint32_t q = test::make_word(rng.below(2), 1 + rng.below(254), rng.below(4) == 0 ? rng.bits32() & 0x7FFF00u : rng.bits32());
        const uint32_t b = test::make_word(rng.below(2), 1 + rng.below(254), rng.bits32());
        const uint32_t a = test::word(test::value(q) * test::value(b));
        if (!test::is_normal(a)) continue;
        for (uint32_t near : {a - 1, a, a + 1}) tally.check(div, near, b);
    }
    std::cout << "div constructed: " << tally.report(div);
    EXPECT_TRUE(tally.clean()) << tally.report(div);
}

// Ties in the product: S(a) * (2^23 + 2^(23 - j)) discards (S(a) mod 2^j) * 2^(23 - j) when
// the product stays below 2^47, exactly half when a's low j bits are 2^(j - 1). Larger
// products shift once more and land next to such ties.
TEST(Random, MulConstructedTies) {
    test::Random rng{test::seed() + 2};
    Tally tally;
    for (int i = 0; i < 400000; ++i) {
        const uint32_t j = 1 + rng.below(23);
        const uint32_t low = (1u << j) - 1;
        const uint32_t b = test::make_word(rng.below(2), 100 + rng.below(54), 1u << (23 - j));
        const uint32_t fa = (rng.bits32() & ~low) | (1u << (j - 1));
        const uint32_t a = test::make_word(rng.below(2), 60 + rng.below(134), fa);
        tally.check(mul, a, b);
    }
    std::cout << "mul constructed: " << tally.report(mul);
    EXPECT_TRUE(tally.clean()) << tally.report(mul);
}

TEST(Random, AddRandomWalk) { random_walk(add, Pairs::sums); }
TEST(Random, SubRandomWalk) { random_walk(sub, Pairs::differences); }
TEST(Random, MulRandomWalk) { random_walk(mul, Pairs::products); }
TEST(Random, DivRandomWalk) { random_walk(div, Pairs::quotients); }

}  // namespace
