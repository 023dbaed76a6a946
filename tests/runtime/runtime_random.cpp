// SPDX-License-Identifier: MIT
// The runtime's two-operand helpers and the library's word functions under IEEE 754's contract
// (ieee32_fadd_u, ieee32_fsub_u, ieee32_fmul_u, ieee32_fdiv_u) against the hardware (IEEE 754
// with subnormals, round to nearest even): the edge words' cross product with subnormal words
// added, constructed hard cases (subnormal results, ties, cancellation, the overflow edge) and
// IEEE32_RANDOM_PAIRS random-walk pairs per operation, with subnormal operands and results in
// the mix. The comparisons return exactly libgcc's values. Only NaN payloads may differ: every
// NaN result must be 0x7FC00000.
#include <gtest/gtest.h>

#include <iostream>
#include <mutex>

#include "ieee32/ieee32.h"
#include "runtime/helpers.hpp"
#include "support/generators.hpp"
#include "support/sweep.hpp"
#include "support/words.hpp"

namespace {

struct Operation {
    const char *name;
    float (*runtime)(float, float);
    uint32_t (*word)(uint32_t, uint32_t);  // the library's function on the same body
    float (*hardware)(float, float);
};

float hardware_sum(float a, float b) { return a + b; }
float hardware_difference(float a, float b) { return a - b; }
float hardware_product(float a, float b) { return a * b; }
float hardware_quotient(float a, float b) { return a / b; }

const Operation add{"__addsf3", __addsf3, ieee32_fadd_u, hardware_sum};
const Operation sub{"__subsf3", __subsf3, ieee32_fsub_u, hardware_difference};
const Operation mul{"__mulsf3", __mulsf3, ieee32_fmul_u, hardware_product};
const Operation div{"__divsf3", __divsf3, ieee32_fdiv_u, hardware_quotient};

// The comparisons: each helper's value and libgcc's from the hardware's comparison.
bool comparisons_agree(uint32_t a, uint32_t b) {
    const float x = test::value(a), y = test::value(b);
    const bool unordered = x != x || y != y;
    return __eqsf2(x, y) == test::equality(x, y) && __nesf2(x, y) == test::equality(x, y) &&
           __ltsf2(x, y) == test::three_way(x, y, 1) && __lesf2(x, y) == test::three_way(x, y, 1) &&
           __gtsf2(x, y) == test::three_way(x, y, -1) && __gesf2(x, y) == test::three_way(x, y, -1) &&
           __unordsf2(x, y) == (unordered ? 1 : 0)
#if defined(__ARM_EABI__)
           && __aeabi_fcmpeq(a, b) == (x == y) && __aeabi_fcmplt(a, b) == (x < y) &&
           __aeabi_fcmple(a, b) == (x <= y) && __aeabi_fcmpge(a, b) == (x >= y) &&
           __aeabi_fcmpgt(a, b) == (x > y) && __aeabi_fcmpun(a, b) == (unordered ? 1 : 0)
#endif
        ;
}

// The run-time ABI's names take words; on Arm each must agree with the float-typed helper.
bool aeabi_agrees(const Operation &op, uint32_t a, uint32_t b, uint32_t got) {
#if defined(__ARM_EABI__)
    if (&op == &add) return __aeabi_fadd(a, b) == got;
    if (&op == &sub) return __aeabi_fsub(a, b) == got && __aeabi_frsub(b, a) == got;
    if (&op == &mul) return __aeabi_fmul(a, b) == got;
    return __aeabi_fdiv(a, b) == got;
#else
    (void)op, (void)a, (void)b, (void)got;
    return true;
#endif
}

// Counts and the first 16 mismatches, safe to share between threads.
struct Tally {
    std::mutex lock;
    uint64_t checked = 0, failed = 0;
    std::string first;

    void add(uint64_t c, uint64_t f, const std::string &failures) {
        const std::lock_guard<std::mutex> guard(lock);
        checked += c;
        failed += f;
        if (first.size() < 2000) first += failures;
    }
    std::string report(const std::string &what) const {
        return what + ": checked " + std::to_string(checked) + ", failed " + std::to_string(failed) + "\n";
    }
};

// Checks one pair, appending a line for a mismatch (up to 16 per caller).
bool check(const Operation &op, uint32_t a, uint32_t b, uint64_t &failed, std::string &failures) {
    const uint32_t want = test::ieee(op.hardware(test::value(a), test::value(b)));
    const uint32_t got = test::word(op.runtime(test::value(a), test::value(b)));
    const uint32_t word = op.word(a, b);
    if (got == want && word == want && aeabi_agrees(op, a, b, got)) return true;
    if (++failed <= 16) {
        failures += std::string(op.name) + "(" + test::hex(a) + ", " + test::hex(b) + "): got " + test::hex(got) +
                    ", the word function " + test::hex(word) + ", expected " + test::hex(want) + "\n";
    }
    return false;
}

// The edge words and the subnormals at both ends of their range and in between.
std::vector<uint32_t> edges_with_subnormals() {
    std::vector<uint32_t> words = test::edge_words();
    for (uint32_t sign : {0u, 0x80000000u})
        for (uint32_t f : {2u, 3u, 0x000FFFu, 0x1000u, 0x3FFFFFu, 0x555555u, 0x7FFFFDu}) words.push_back(sign | f);
    return words;
}

void edge_cross_product(const Operation &op) {
    const std::vector<uint32_t> edges = edges_with_subnormals();
    uint64_t failed = 0;
    std::string failures;
    for (uint32_t a : edges)
        for (uint32_t b : edges) check(op, a, b, failed, failures);
    std::cout << op.name << " edge words: checked " << edges.size() * edges.size() << ", failed " << failed << "\n";
    EXPECT_EQ(failed, 0u) << failures;
}

TEST(RuntimeRandom, AddEdgeWords) { edge_cross_product(add); }
TEST(RuntimeRandom, SubEdgeWords) { edge_cross_product(sub); }
TEST(RuntimeRandom, MulEdgeWords) { edge_cross_product(mul); }
TEST(RuntimeRandom, DivEdgeWords) { edge_cross_product(div); }

TEST(RuntimeRandom, ComparisonsEdgeWords) {
    std::vector<uint32_t> edges = edges_with_subnormals();
    edges.push_back(0xFFC00000u);
    edges.push_back(0x7F800001u);
    uint64_t failed = 0;
    std::string failures;
    for (uint32_t a : edges)
        for (uint32_t b : edges)
            if (!comparisons_agree(a, b) && ++failed <= 16) failures += test::hex(a) + " " + test::hex(b) + "\n";
    EXPECT_EQ(failed, 0u) << failures;
}

// A word whose exponent field lies in [low, high], clamped to [0, 254], with a fraction that is
// uniform, sparse (exact results and ties) or next to all zeros or all ones.
uint32_t word_in(test::Random &rng, int32_t low, int32_t high) {
    const int32_t e = std::clamp(low + static_cast<int32_t>(rng.below(static_cast<uint32_t>(high - low + 1))), 0, 254);
    uint32_t f = rng.bits32() & 0x7FFFFFu;
    switch (rng.below(4)) {
        case 0: f &= ~(0x7FFFFFu >> rng.below(20)); break;
        case 1: f = rng.below(4); break;
        case 2: f = 0x7FFFFFu - rng.below(4); break;
        default: break;
    }
    return test::make_word(rng.below(2), static_cast<uint32_t>(e), f);
}

// Pairs near the places where the subnormal rules and the rounding meet: sums of operands near
// the bottom of the range (subnormal results, cancellation to them, exact ties of a subnormal
// and a normal), products and quotients whose result lies around 2^-126 .. 2^-150 (e fields
// summing or differing to near 0), and results near the overflow edge.
std::pair<uint32_t, uint32_t> hard_pair(const Operation &op, test::Random &rng) {
    const bool sum = &op == &add || &op == &sub;
    switch (rng.below(3)) {
        case 0: {
            if (sum) return {word_in(rng, 0, 3), word_in(rng, 0, 3)};
            const uint32_t a = word_in(rng, 0, 254);
            const auto ea = static_cast<int32_t>(test::exponent_of(a));
            // a * b or a / b near 2^-126 and below, down past half the least subnormal.
            const int32_t target = -static_cast<int32_t>(rng.below(31));  // down to where all rounds to 0
            const int32_t eb = &op == &mul ? target - ea + 127 + 1 : ea - target + 127 - 1;
            return {a, word_in(rng, eb - 1, eb + 1)};
        }
        case 1: {
            if (sum) {  // near-cancellation of two close words at the bottom
                const uint32_t a = word_in(rng, 0, 26);
                const uint32_t b = (a + rng.below(9) - 4) ^ (&op == &add ? 0x80000000u : 0u);
                return {a, b};
            }
            const uint32_t a = word_in(rng, 1, 254);
            const auto ea = static_cast<int32_t>(test::exponent_of(a));
            const int32_t eb = &op == &mul ? 254 - ea + 127 : ea - 254 + 127;  // near the overflow edge
            return {a, word_in(rng, eb - 1, eb + 1)};
        }
        default: {
            const uint32_t a = word_in(rng, 0, 254);
            return {a, word_in(rng, 0, 40)};  // a subnormal or tiny partner for any word
        }
    }
}

// Pairs in fixed chunks, each with its own seed, so that a run is the same whatever the number
// of threads.
template <class Next>
void run_pairs(const Operation &op, const char *what, uint64_t pairs, uint64_t seed, Next next) {
    constexpr uint64_t chunks = 256;
    Tally tally;
    test::sweep(0, chunks - 1, 1, [&](uint64_t chunk) {
        test::Walk walk(seed * 0x100000001B3u + chunk);
        test::Random rng{seed * 0x9E3779B97F4A7C15u + chunk};
        uint64_t failed = 0;
        std::string failures;
        const uint64_t begin = chunk * pairs / chunks, end = (chunk + 1) * pairs / chunks;
        for (uint64_t i = begin; i < end; ++i) {
            const auto [a, b] = next(walk, rng);
            check(op, a, b, failed, failures);
        }
        tally.add(end - begin, failed, failures);
        return true;
    });
    const std::string report = tally.report(std::string(op.name) + " " + what + ", seed " + std::to_string(seed));
    std::cout << report;
    EXPECT_EQ(tally.failed, 0u) << report << tally.first;
}

void random_walk(const Operation &op) {
    const bool sum = &op == &add || &op == &sub;
    run_pairs(op, "random walk", test::random_pairs(), test::seed(), [&](test::Walk &walk, test::Random &) {
        return sum ? walk.next_sum() : walk.next_product();
    });
}

void hard_cases(const Operation &op) {
    run_pairs(op, "constructed", test::random_pairs() / 10, test::seed() + 5,
              [&](test::Walk &, test::Random &rng) { return hard_pair(op, rng); });
}

TEST(RuntimeRandom, AddConstructed) { hard_cases(add); }
TEST(RuntimeRandom, SubConstructed) { hard_cases(sub); }
TEST(RuntimeRandom, MulConstructed) { hard_cases(mul); }
TEST(RuntimeRandom, DivConstructed) { hard_cases(div); }
TEST(RuntimeRandom, AddWalk) { random_walk(add); }
TEST(RuntimeRandom, SubWalk) { random_walk(sub); }
TEST(RuntimeRandom, MulWalk) { random_walk(mul); }
TEST(RuntimeRandom, DivWalk) { random_walk(div); }

TEST(RuntimeRandom, ComparisonsWalk) {
    const uint64_t pairs = test::random_pairs() / 10;
    const uint64_t seed = test::seed() + 9;
    Tally tally;
    test::sweep(0, 255, 1, [&](uint64_t chunk) {
        test::Walk walk(seed * 0x100000001B3u + chunk);
        test::Random rng{seed + chunk};
        uint64_t failed = 0;
        std::string failures;
        const uint64_t begin = chunk * pairs / 256, end = (chunk + 1) * pairs / 256;
        for (uint64_t i = begin; i < end; ++i) {
            auto [a, b] = walk.next_sum();
            if (rng.below(8) == 0) b = rng.below(2) ? a : a ^ 0x80000000u;  // equal, or +-0 / x, -x
            if (!comparisons_agree(a, b) && ++failed <= 16) failures += test::hex(a) + " " + test::hex(b) + "\n";
        }
        tally.add(end - begin, failed, failures);
        return true;
    });
    std::cout << tally.report("comparisons random walk");
    EXPECT_EQ(tally.failed, 0u) << tally.first;
}

}  // namespace
