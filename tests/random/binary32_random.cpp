// SPDX-License-Identifier: MIT
// ieee32::binary32 against the hardware's float, both ways it computes: its operators at run
// time (the library's IEEE 754 functions) and the arithmetic it takes in constant evaluation
// (ieee32::detail's, the compiler's float and double operations on the words, here run on the
// hardware), for + - * /, the comparisons, sqrt and the conversions. Operands: the edge words'
// cross product with subnormal words added, constructed pairs around the subnormal range and
// the overflow edge, and random-walk pairs (IEEE32_RANDOM_PAIRS / 100 per operation). Every NaN
// result must be 0x7FC00000.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "ieee32/ieee32.hpp"
#include "support/failures.hpp"
#include "support/generators.hpp"
#include "support/words.hpp"

static_assert(IEEE32_CONSTEXPR_ARITHMETIC, "the constant arithmetic is checked here");

namespace {

using ieee32::binary32;

uint32_t canonical(float f) { return test::is_nan(test::word(f)) ? 0x7FC00000u : test::word(f); }
binary32 from(uint32_t w) { return binary32::from_word(w); }

struct Operation {
    const char *name;
    float (*hardware)(float, float);
    binary32 (*run_time)(binary32, binary32);
    uint32_t (*constant)(uint32_t, uint32_t);
};

const Operation operations[] = {
    {"+", [](float a, float b) { return a + b; }, [](binary32 a, binary32 b) { return a + b; }, ieee32::detail::add},
    {"-", [](float a, float b) { return a - b; }, [](binary32 a, binary32 b) { return a - b; }, ieee32::detail::subtract},
    {"*", [](float a, float b) { return a * b; }, [](binary32 a, binary32 b) { return a * b; }, ieee32::detail::multiply},
    {"/", [](float a, float b) { return a / b; }, [](binary32 a, binary32 b) { return a / b; }, ieee32::detail::divide},
};

// The operators, the constant arithmetic and the hardware on one pair; a line for a mismatch.
void check(const Operation &op, uint32_t a, uint32_t b, test::Failures<std::string> &failures) {
    const uint32_t want = canonical(op.hardware(test::value(a), test::value(b)));
    const uint32_t run_time = op.run_time(from(a), from(b)).word(), constant = op.constant(a, b);
    if (run_time == want && constant == want) return;
    failures.add(test::hex(a) + " " + op.name + " " + test::hex(b) + ": operator " + test::hex(run_time) +
                 ", constant " + test::hex(constant) + ", hardware " + test::hex(want));
}

// The comparisons, each way, against the hardware's.
void check_comparisons(uint32_t a, uint32_t b, test::Failures<std::string> &failures) {
    const float x = test::value(a), y = test::value(b);
    const binary32 p = from(a), q = from(b);
    const bool operators = (p == q) == (x == y) && (p != q) == (x != y) && (p < q) == (x < y) &&
                           (p <= q) == (x <= y) && (p > q) == (x > y) && (p >= q) == (x >= y) &&
                           is_unordered(p, q) == std::isunordered(x, y) && (p < y) == (x < y) && (x == q) == (x == y);
    const bool constant = ieee32::detail::equal(a, b) == (x == y) && ieee32::detail::less(a, b) == (x < y) &&
                          ieee32::detail::less_equal(a, b) == (x <= y);
    if (!operators || !constant)
        failures.add(test::hex(a) + " vs " + test::hex(b) + (operators ? ": constant" : ": operators"));
}

std::vector<uint32_t> edges_with_subnormals() {
    std::vector<uint32_t> words = test::edge_words();
    for (uint32_t sign : {0u, 0x80000000u})
        for (uint32_t f : {2u, 3u, 0x000FFFu, 0x200000u, 0x555555u, 0x7FFFFDu}) words.push_back(sign | f);
    words.push_back(0xFFC00000u);
    words.push_back(0x7F800001u);
    return words;
}

void report(const std::string &what, uint64_t checked, const test::Failures<std::string> &failures) {
    std::cout << what << ": checked " << checked << ", failed " << failures.count << "\n";
    EXPECT_TRUE(failures.empty()) << what << ", seed " << test::seed() << "\n" << failures.describe(test::line);
}

TEST(Binary32Random, EdgeWords) {
    const std::vector<uint32_t> words = edges_with_subnormals();
    for (const Operation &op : operations) {
        test::Failures<std::string> failures;
        for (uint32_t a : words)
            for (uint32_t b : words) check(op, a, b, failures);
        report(std::string("edge words ") + op.name, words.size() * words.size(), failures);
    }
    test::Failures<std::string> failures;
    for (uint32_t a : words)
        for (uint32_t b : words) check_comparisons(a, b, failures);
    report("edge words, comparisons", words.size() * words.size(), failures);
}

// A word of exponent field in [low, high] (clamped to 0 .. 254), the fraction uniform, short
// (exact results and ties) or near all ones.
uint32_t word_in(test::Random &rng, int low, int high) {
    const int e = std::clamp(low + static_cast<int>(rng.below(static_cast<uint32_t>(high - low + 1))), 0, 254);
    uint32_t f = rng.bits32() & 0x7FFFFFu;
    if (rng.below(3) == 0) f &= 0x7F0000u;
    if (rng.below(5) == 0) f = 0x7FFFFFu - rng.below(3);
    return test::make_word(rng.below(2), static_cast<uint32_t>(e), f);
}

// Pairs whose results fall among the subnormals or next to 2^-126, or next to the overflow edge.
std::pair<uint32_t, uint32_t> constructed(const Operation &op, test::Random &rng) {
    const bool sum = op.constant == ieee32::detail::add || op.constant == ieee32::detail::subtract;
    if (sum) {
        const uint32_t a = word_in(rng, 0, 3);
        if (rng.below(2)) return {a, word_in(rng, 0, 3)};
        return {a, (a + rng.below(5) - 2) ^ (rng.below(2) ? 0x80000000u : 0u)};  // near cancellation
    }
    const uint32_t a = word_in(rng, 1, 254);
    const int ea = static_cast<int>(test::exponent_of(a));
    // The result's exponent field near t: from 1 down past where everything rounds to zero, or 254.
    const int t = rng.below(4) == 0 ? 254 : 1 - static_cast<int>(rng.below(26));
    const int eb = op.constant == ieee32::detail::multiply ? t - ea + 127 : ea - t + 127;
    return {a, word_in(rng, eb - 1, eb + 1)};
}

TEST(Binary32Random, ConstructedPairs) {
    const uint64_t pairs = std::max<uint64_t>(test::random_pairs() / 100, 10000);
    for (const Operation &op : operations) {
        test::Random rng{test::seed() + 11};
        test::Failures<std::string> failures;
        for (uint64_t i = 0; i < pairs; ++i) {
            const auto [a, b] = constructed(op, rng);
            check(op, a, b, failures);
        }
        report(std::string("constructed ") + op.name, pairs, failures);
    }
}

TEST(Binary32Random, WalkPairs) {
    const uint64_t pairs = std::max<uint64_t>(test::random_pairs() / 100, 10000);
    for (const Operation &op : operations) {
        test::Walk walk(test::seed() + 13);
        const bool sum = op.constant == ieee32::detail::add || op.constant == ieee32::detail::subtract;
        test::Failures<std::string> failures, comparisons;
        for (uint64_t i = 0; i < pairs; ++i) {
            const auto [a, b] = sum ? walk.next_sum() : walk.next_product();
            check(op, a, b, failures);
            if (sum) check_comparisons(a, b, comparisons);
        }
        report(std::string("random walk ") + op.name, pairs, failures);
        if (sum) report(std::string("random walk comparisons, ") + op.name + "'s pairs", pairs, comparisons);
    }
}

// sqrt against the hardware's: the edge words, a stride over the subnormals and random words.
TEST(Binary32Random, SquareRoots) {
    std::vector<uint32_t> words = edges_with_subnormals();
    for (uint32_t f = 1; f < 0x800000u; f += 61) words.push_back(f);
    test::Random rng{test::seed() + 17};
    for (uint64_t i = 0; i < std::max<uint64_t>(test::random_pairs() / 100, 10000); ++i) words.push_back(rng.bits32());
    test::Failures<std::string> failures;
    for (uint32_t w : words) {
        const uint32_t want = canonical(std::sqrt(test::value(w))), got = sqrt(from(w)).word();
        if (got != want) failures.add("sqrt " + test::hex(w) + " = " + test::hex(got) + ", hardware " + test::hex(want));
    }
    report("sqrt", words.size(), failures);
}

// Integers of every bit length and sign to words (explicitly, and as the operand of x + n),
// against the hardware's conversion.
TEST(Binary32Random, IntegersToWords) {
    test::Random rng{test::seed() + 19};
    test::Failures<std::string> failures;
    const uint64_t count = std::max<uint64_t>(test::random_pairs() / 100, 10000);
    for (uint64_t i = 0; i < count; ++i) {
        const unsigned bits = 1 + rng.below(64);
        const uint64_t u = rng.next() >> (64 - bits);
        const auto s = static_cast<int64_t>(u);
        const auto n = static_cast<int32_t>(u);
        const binary32 x = from(rng.bits32() & 0x7FFFFFFFu);
        const bool ok = binary32(u).word() == canonical(static_cast<float>(u)) &&
                        binary32(s).word() == canonical(static_cast<float>(s)) &&
                        binary32(n).word() == canonical(static_cast<float>(n)) &&
                        binary32(static_cast<uint32_t>(u)).word() == canonical(static_cast<float>(static_cast<uint32_t>(u))) &&
                        (x + n).word() == canonical(x.to_float() + static_cast<float>(n)) &&
                        (s * x).word() == canonical(static_cast<float>(s) * x.to_float());
        if (!ok) failures.add(std::to_string(u) + " with " + test::hex(x.word()));
    }
    report("integers to words", count, failures);
}

// I's value for a truncation: the hardware's where the truncated value lies in I's range (C++
// leaves the rest undefined), else the saturation rule: NaN 0, beyond the ends the end.
template <class I>
I truncated(float f) {
    if (f != f) return 0;
    const double t = std::trunc(static_cast<double>(f));
    const double low = static_cast<double>(std::numeric_limits<I>::min());
    const double high = std::ldexp(1.0, std::numeric_limits<I>::digits);  // max + 1, exact
    if (t < low) return std::numeric_limits<I>::min();
    if (t >= high) return std::numeric_limits<I>::max();
    return static_cast<I>(f);
}

template <class I>
bool truncates(uint32_t w) {
    return static_cast<I>(from(w)) == truncated<I>(test::value(w));
}

// Words of every magnitude from 2^-2 to 2^70 and the special ones to integers, against the
// hardware's truncation; the constant arithmetic's 64-bit conversions likewise.
TEST(Binary32Random, WordsToIntegers) {
    test::Random rng{test::seed() + 23};
    std::vector<uint32_t> words = edges_with_subnormals();
    const uint64_t count = std::max<uint64_t>(test::random_pairs() / 100, 10000);
    for (uint64_t i = 0; i < count; ++i) words.push_back(word_in(rng, 125, 197));
    test::Failures<std::string> failures;
    for (uint32_t w : words) {
        const bool ok = truncates<int64_t>(w) && truncates<uint64_t>(w) && truncates<int32_t>(w) &&
                        truncates<uint32_t>(w) && truncates<int16_t>(w) && truncates<uint16_t>(w) &&
                        truncates<int8_t>(w) && truncates<uint8_t>(w) &&
                        ieee32::detail::to_ll(w) == truncated<int64_t>(test::value(w)) &&
                        ieee32::detail::to_ull(w) == truncated<uint64_t>(test::value(w)) &&
                        from(w).to_integer() == truncated<int64_t>(test::value(w));
        if (!ok) failures.add(test::hex(w));
    }
    report("words to integers", words.size(), failures);
}

}  // namespace
