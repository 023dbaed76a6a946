// SPDX-License-Identifier: MIT
// The inverse trigonometric functions against MPFR's correctly rounded results: atan, asin and
// acos over every k-th word, the edge words and their hard cases (the words nearest to halfway
// points, found by the full sweep); atan2 on the edge words' cross product, constructed hard
// cases (quotients whose arctangent lies near a halfway point, equal and nearly equal
// magnitudes, the reduction's boundaries, quotients that underflow, operands far apart, subnormal
// operands) and IEEE32_MATH_RANDOM_PAIRS random pairs.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <vector>

#include "math/asin.hpp"
#include "math/atan.hpp"
#include "math/reference.hpp"
#include "support/sweep.hpp"
#include "support/words.hpp"

namespace {

uint32_t atan_word(uint32_t x) { return ieee32::math::atan(x); }
uint32_t asin_word(uint32_t x) { return ieee32::math::asin(x); }
uint32_t acos_word(uint32_t x) { return ieee32::math::acos(x); }
uint32_t atan2_word(uint32_t y, uint32_t x) { return ieee32::math::atan2(y, x); }
double libm_atan(double x) { return std::atan(x); }
double libm_asin(double x) { return std::asin(x); }
double libm_acos(double x) { return std::acos(x); }
double libm_atan2(double y, double x) { return std::atan2(y, x); }

const mathtest::TwoArguments atan2_function{"atan2", atan2_word, libm_atan2, mpfr_atan2};

std::vector<uint32_t> with_negatives(std::vector<uint32_t> words) {
    const size_t n = words.size();
    for (size_t i = 0; i < n; ++i) words.push_back(words[i] ^ 0x80000000u);
    return words;
}

std::vector<uint32_t> around(std::vector<uint32_t> words) {
    std::vector<uint32_t> out;
    for (uint32_t w : words)
        for (uint32_t d = 0; d < 5; ++d) out.push_back(w - 2 + d);
    return with_negatives(out);
}

// A sweep of f with the thresholds of its ladder and their neighbours (both signs) and the full
// sweep's words nearest to halfway points (within 2^-27 of a unit and closer, every one of them
// taken by the accurate step).
void expect_correctly_rounded(const mathtest::OneArgument &f, const std::vector<uint32_t> &thresholds,
                              const std::vector<uint32_t> &hardest) {
    std::vector<uint32_t> hard = around(thresholds);
    hard.insert(hard.end(), hardest.begin(), hardest.end());
    const mathtest::SweepReport r = mathtest::sweep(f, hard);
    std::cout << r.text;
    EXPECT_EQ(r.failed, 0u) << r.text;
}

TEST(MathSweep, Arctangent) {
    expect_correctly_rounded({"atan", atan_word, libm_atan, mpfr_atan},
                             {0x39000000u, 0x3D000000u, 0x3F800000u, 0x4C000000u, 0x4C800000u},
                             with_negatives({0x3D8D6B23u, 0x3AD637FAu, 0x3B7C1BC9u, 0x4C700518u, 0x40357F1Du,
                                             0x4C700517u, 0x3A27BA3Bu, 0x3AAC434Bu}));
}

TEST(MathSweep, Arcsine) {
    expect_correctly_rounded({"asin", asin_word, libm_asin, mpfr_asin}, {0x39800000u, 0x3F3504F3u, 0x3F800000u},
                             with_negatives({0x3F083A1Au, 0x3DE5FA1Eu, 0x3D07959Cu, 0x3D09BF86u, 0x39E89768u,
                                             0x3D17817Cu, 0x3EB7F139u, 0x3ECDBDA0u}));
}

TEST(MathSweep, Arccosine) {
    expect_correctly_rounded({"acos", acos_word, libm_acos, mpfr_acos}, {0x32800000u, 0x3F3504F3u, 0x3F800000u},
                             {0x39826222u, 0x328885A3u, 0xBC406CCDu, 0x3C8A2F9Bu, 0xBA9D5F75u, 0x3B7D281Bu,
                              0xBE668CD1u, 0xBA66DEEDu, 0x3A6A490Fu, 0xBE6DFF37u, 0xB3DDDE97u, 0x328885A4u,
                              0x328885A2u, 0x3BC1DFD8u, 0xBF006330u, 0xBD56BD25u});
}

// Pairs against the reference, split over the hardware threads; the first failures listed.
struct PairReport {
    uint64_t checked = 0, failed = 0;
    std::string text;
};

template <class Pair>
PairReport check_pairs(const char *what, uint64_t count, Pair pair) {
    std::mutex lock;
    PairReport report;
    test::parallel_for(count, [&](uint64_t begin, uint64_t end) {
        uint64_t failed = 0;
        std::string text;
        for (uint64_t n = begin; n < end; ++n) {
            const auto [y, x] = pair(n);
            const uint32_t got = atan2_word(y, x), expected = mathtest::reference(atan2_function, y, x);
            if (got != expected && ++failed <= 8) {
                text += "  atan2(" + mathtest::hex(y) + ", " + mathtest::hex(x) + "): got " + mathtest::hex(got) +
                        ", correctly rounded " + mathtest::hex(expected) + "\n";
            }
        }
        const std::lock_guard<std::mutex> guard(lock);
        report.checked += end - begin;
        report.failed += failed;
        if (report.text.size() < 2000) report.text += text;
    });
    report.text = std::string(what) + ": " + std::to_string(report.checked) + " pairs, not correctly rounded " +
                  std::to_string(report.failed) + "\n" + report.text;
    return report;
}

TEST(MathPairs, Arctangent2EdgeWords) {
    const std::vector<uint32_t> edges = mathtest::edge_words();
    const uint64_t n = edges.size();
    const PairReport r = check_pairs("atan2, edge words' cross product", n * n, [&](uint64_t i) {
        return std::pair{edges[i / n], edges[i % n]};
    });
    std::cout << r.text;
    EXPECT_EQ(r.failed, 0u) << r.text;
}

// Constructed pairs, each with all four sign combinations.
std::vector<std::pair<uint32_t, uint32_t>> constructed_pairs() {
    std::vector<std::pair<uint32_t, uint32_t>> pairs;
    test::Random random{test::seed() + 11};
    const auto add = [&](uint32_t y, uint32_t x) {
        for (uint32_t s : {0u, 1u, 2u, 3u}) pairs.emplace_back(y | (s & 1) << 31, x | (s >> 1) << 31);
    };
    const auto significand = [&] { return random.bits32() & 0x7FFFFFu; };

    // Quotients whose arctangent lies near a halfway point: for a result's halfway point h
    // (in the first octant, or beside pi/2 and pi), y / x near tan(h - k pi/2), y the word
    // nearest to x tan(...), taken where that product lies within 2^-12 of a word (about one x
    // in 2^11), so that atan2 lies within about 2^-36 relative of h.
    for (int i = 0; i < 4000; ++i) {
        const uint32_t result = 0x3C800000u + random.below(0x3F490FDAu - 0x3C800000u);
        const long double h = (static_cast<long double>(std::bit_cast<float>(result)) +
                               static_cast<long double>(std::bit_cast<float>(result + 1))) / 2;
        const long double tangent = std::tan(h);
        for (int tries = 0; tries < 1 << 14; ++tries) {
            const uint32_t x = 0x3F800000u | significand();
            const long double product = static_cast<long double>(std::bit_cast<float>(x)) * tangent;
            const uint32_t y = std::bit_cast<uint32_t>(static_cast<float>(product));
            const long double unit = std::ldexp(1.0L, static_cast<int>(y >> 23) - 150);
            const long double off = (product - static_cast<long double>(std::bit_cast<float>(y))) / unit;
            if (std::fabs(off) < 1.0L / 4096) {
                add(y, x);  // atan(y / x) near h
                add(x, y);  // pi/2 - atan(y / x)
                break;
            }
        }
    }
    // Equal and nearly equal magnitudes, the index's boundaries q = (2j - 1) / 32 and the
    // table's points q = j / 16, with neighbours, at several scales.
    for (int i = 0; i < 2000; ++i) {
        const uint32_t x = 0x3F800000u | significand();
        const auto scale = static_cast<uint32_t>(static_cast<int32_t>(random.below(200)) - 100) << 23;
        for (uint32_t d : {0u, 1u, 2u, 3u}) add(x + d + scale, x + scale);
        for (uint32_t j = 1; j <= 32; ++j) {
            const uint32_t y = std::bit_cast<uint32_t>(std::bit_cast<float>(x) * static_cast<float>(j) / 32);
            for (uint32_t d : {0u, 1u, 2u}) add(y - 1 + d + scale, x + scale);
        }
    }
    // Quotients near the fast step's boundaries 2^-5 (i = 0) and 2^-25 (the exact quotient), and
    // quotients that underflow: exact halfway points of the subnormals, their neighbours, and
    // every exponent apart from 0 to 300, subnormal operands among them.
    for (int i = 0; i < 2000; ++i) {
        const uint32_t x = (random.below(254) + 1) << 23 | significand();
        for (uint32_t gap : {5u, 6u, 25u, 26u, 27u}) {
            if ((x >> 23) > gap) add(x - (gap << 23), x), add(x - (gap << 23) - 1, x);
        }
        const uint32_t odd = 2 * random.below(1u << 22) + 1;  // an odd number of 2^-150 units
        const uint32_t power = (random.below(100) + 127) << 23;  // x = 2^k, k = 0 .. 99
        const uint32_t y = std::bit_cast<uint32_t>(std::ldexp(static_cast<float>(odd), static_cast<int>(power >> 23) - 127 - 150));
        if ((y >> 23) < 255) add(y, power), add(y + 1, power), add(y - 1, power);
    }
    for (int gap = 0; gap <= 300; ++gap) {
        for (int i = 0; i < 20; ++i) {
            const int64_t ex = 1 + random.below(254) - (i % 4 == 0 ? 23 : 0);
            const int64_t ey = ex - gap;
            const auto word = [&](int64_t e) -> uint32_t {
                if (e >= 1) return static_cast<uint32_t>(e) << 23 | significand();
                const int64_t shift = 1 - e;  // a subnormal, fewer digits
                return shift > 23 ? 1u : (0x800000u | significand()) >> shift;
            };
            if (ey > -24) add(word(ey), word(ex));
        }
    }
    return pairs;
}

TEST(MathPairs, Arctangent2ConstructedCases) {
    const std::vector<std::pair<uint32_t, uint32_t>> pairs = constructed_pairs();
    const PairReport r = check_pairs("atan2, constructed pairs", pairs.size(), [&](uint64_t i) { return pairs[i]; });
    std::cout << r.text;
    EXPECT_EQ(r.failed, 0u) << r.text;
}

// Random pairs, IEEE32_MATH_RANDOM_PAIRS of them (the build's default otherwise): a quarter
// with uniform bits, the rest a random word and a partner within 40 binades of it (where the
// kernel's reduction and both steps work), subnormals among them. Each pair from its own
// generator, seeded by the run's seed and its index, so the split over threads changes nothing.
TEST(MathPairs, Arctangent2RandomPairs) {
    const char *text = std::getenv("IEEE32_MATH_RANDOM_PAIRS");
    const uint64_t count = text ? std::strtoull(text, nullptr, 0) : IEEE32_DEFAULT_MATH_RANDOM_PAIRS;
    const uint64_t seed = test::seed();
    const PairReport r = check_pairs("atan2, random pairs", count, [&](uint64_t n) {
        test::Random random{seed ^ (n * 0xD1B54A32D192ED03u)};
        const uint32_t a = random.bits32(), b = random.bits32();
        if (n % 4 == 0) return std::pair{a, b};
        const auto e = static_cast<int32_t>(random.below(256)) - 1;
        const auto partner = e + static_cast<int32_t>(random.below(81)) - 40;
        const auto word = [](uint32_t bits, int32_t field) {
            if (field < 0 || field > 254) return bits & 0x807FFFFFu;  // a subnormal or zero
            return (bits & 0x807FFFFFu) | static_cast<uint32_t>(field) << 23;
        };
        return std::pair{word(a, e), word(b, partner)};
    });
    std::cout << r.text;
    EXPECT_EQ(r.failed, 0u) << r.text;
}

}  // namespace
