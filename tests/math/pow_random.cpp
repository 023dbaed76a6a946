// SPDX-License-Identifier: MIT
// ieee32_pow_u against MPFR's correctly rounded pow (with the C library's double pow as the first
// filter, mathtest::reference): the edge words' cross product, with C's Annex F rules held against
// MPFR's for every pair that one of them decides; the exact cases, constructed (integer powers with
// exact results, squares and other roots, powers of two, each at several scales, halfway points
// and subnormal results among them, with their neighbours and both signs of x); x near 1 with
// large y; results at the overflow and underflow thresholds; the pairs that the accurate step
// leaves to the last one; and IEEE32_MATH_RANDOM_PAIRS random pairs, like real code's and across
// the range.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ieee32/ieee32.h"
#include "math/pow.hpp"
#include "math/reference.hpp"
#include "support/words.hpp"

namespace {

namespace math = ieee32::math;
using mathtest::hex;

double libm_pow(double x, double y) { return std::pow(x, y); }
const mathtest::TwoArguments pow_function{"pow", ieee32_pow_u, libm_pow, mpfr_pow};

bool same(uint32_t x, uint32_t y, std::string &failure) {
    const uint32_t got = ieee32_pow_u(x, y), expected = mathtest::reference(pow_function, x, y);
    if (got == expected) return true;
    failure = "pow(" + hex(x) + ", " + hex(y) + "): got " + hex(got) + ", expected " + hex(expected);
    return false;
}

uint32_t word(float f) { return std::bit_cast<uint32_t>(f); }
float value(uint32_t w) { return std::bit_cast<float>(w); }
bool is_finite_word(uint32_t w) { return (w & 0x7F800000u) != 0x7F800000u; }

using Pairs = std::vector<std::pair<uint32_t, uint32_t>>;

// MPFR keeps the constants it computes per thread: each worker that asks for exactness() frees
// its own when it ends (the sanitizer builds' leak check would see them), as reference.cpp does.
struct ThreadCaches {
    ~ThreadCaches() { mpfr_free_cache2(MPFR_FREE_LOCAL_CACHE); }
};

// Whether x^y is a word (1), a halfway point between two words (2) or neither (0), subnormals
// included, from MPFR's exact flag at 64 bits, in MPFR's own exponent range.
int exactness(uint32_t x, uint32_t y) {
    thread_local ThreadCaches caches;
    static_cast<void>(caches);
    const mathtest::WideExponents range;
    mpfr_t a, b, v, twice;
    mpfr_inits2(64, a, b, v, twice, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_flt(a, value(x), MPFR_RNDN);
    mpfr_set_flt(b, value(y), MPFR_RNDN);
    int kind = 0;
    const bool exact = mpfr_pow(v, a, b, MPFR_RNDN) == 0;
    mpfr_abs(v, v, MPFR_RNDN);
    if (exact && mpfr_regular_p(v) && mpfr_cmp_ui_2exp(v, 1, 128) < 0) {
        // In units of the word's last place (2^-149 below 2^-126): an integer for a word, an odd
        // multiple of 1/2 for a halfway point.
        const long e = std::max(mpfr_get_exp(v) - 24, -149L);
        mpfr_mul_2si(twice, v, 1 - e, MPFR_RNDN);
        if (mpfr_integer_p(twice)) {
            mpfr_div_2ui(twice, twice, 1, MPFR_RNDN);
            kind = mpfr_integer_p(twice) ? 1 : 2;
        }
    }
    mpfr_clears(a, b, v, twice, static_cast<mpfr_ptr>(nullptr));
    return kind;
}

// Every pair of a list against the reference, over the hardware threads, with the count of
// exact results and halfway points among them.
void check_pairs(const std::string &name, const Pairs &pairs) {
    std::atomic<uint64_t> words{0}, halfway{0};
    const test::SweepResult r = test::sweep(0, pairs.size() - 1, 1, [&](uint64_t i) {
        std::string failure;
        const int kind = exactness(pairs[i].first, pairs[i].second);
        if (kind == 1) ++words;
        if (kind == 2) ++halfway;
        return same(pairs[i].first, pairs[i].second, failure);
    });
    std::cout << "pow " << name << ": " << r.checked << " pairs (" << words << " exact words, " << halfway
              << " halfway points), failed " << r.failures.count << "\n";
    EXPECT_TRUE(r.failures.empty()) << r.failures.describe([&](uint64_t i) {
        std::string failure;
        same(pairs[i].first, pairs[i].second, failure);
        return failure + "\n";
    });
}

// x and y with each of their neighbours a word away (the words beside an exact case are
// near-exact cases), finite ones only.
void add_with_neighbours(Pairs &pairs, uint32_t x, uint32_t y) {
    for (uint32_t dx : {0u, 1u, 0xFFFFFFFFu}) {
        for (uint32_t dy : {0u, 1u, 0xFFFFFFFFu}) {
            const uint32_t a = x + dx, b = y + dy;
            if (is_finite_word(a) && is_finite_word(b) && (a & 0x7FFFFFFFu) != 0) pairs.emplace_back(a, b);
        }
    }
}

// C's Annex F rules for pow, written apart from src/: the result where one of them decides it.
std::optional<uint32_t> annex_f(uint32_t xw, uint32_t yw) {
    const float x = value(xw), y = value(yw);
    const uint32_t inf = 0x7F800000u, nan = 0x7FC00000u;
    if (y == 0) return 0x3F800000u;
    if (x == 1) return 0x3F800000u;
    if (std::isnan(x) || std::isnan(y)) return nan;
    if (std::isinf(y)) {
        if (std::fabs(x) == 1) return 0x3F800000u;
        return (std::fabs(x) < 1) == (y < 0) ? inf : 0u;
    }
    const bool integer = std::trunc(y) == y;
    const bool odd = integer && std::fabs(y) < 16777216.0f && std::fmod(y, 2.0f) != 0;
    const uint32_t sign = odd && std::signbit(x) ? 0x80000000u : 0u;
    if (x == 0) return sign | (y < 0 ? inf : 0u);
    if (std::isinf(x)) return sign | (y < 0 ? 0u : inf);
    if (x < 0 && !integer) return nan;
    if (x == -1) return sign | 0x3F800000u;
    return std::nullopt;
}

// The edge words' cross product against the reference; and wherever C's rules decide a pair,
// MPFR's mpfr_pow gives the same word (it follows those rules: no difference to document).
TEST(MathPowRandom, EdgeWordsCrossProduct) {
    const std::vector<uint32_t> edges = mathtest::edge_words();
    const uint64_t n = edges.size();
    const test::SweepResult r = test::sweep(0, n * n - 1, 1, [&](uint64_t i) {
        std::string failure;
        return same(edges[i / n], edges[i % n], failure);
    });
    std::cout << "pow: " << r.checked << " edge pairs, failed " << r.failures.count << "\n";
    EXPECT_TRUE(r.failures.empty()) << r.failures.describe([&](uint64_t i) {
        std::string failure;
        same(edges[i / n], edges[i % n], failure);
        return failure + "\n";
    });

    std::vector<uint32_t> words = edges;
    for (uint32_t w : {0x3F800000u, 0xBF800000u, 0x40400000u, 0xC0400000u, 0x3F000000u, 0xBF000000u, 0x4B7FFFFFu,
                       0xCB7FFFFFu, 0x4B800000u, 0x3FC00000u, 0xFFC00001u, 0x7F800001u}) {
        words.push_back(w);
    }
    uint64_t decided = 0, differ = 0;
    for (uint32_t x : words) {
        for (uint32_t y : words) {
            const std::optional<uint32_t> rule = annex_f(x, y);
            if (!rule) continue;
            ++decided;
            const uint32_t theirs = mathtest::mpfr_rounded(mpfr_pow, x, y), ours = ieee32_pow_u(x, y);
            if (theirs != *rule || ours != *rule) {
                if (++differ <= 10) {
                    ADD_FAILURE() << "pow(" << hex(x) << ", " << hex(y) << "): C's rules " << hex(*rule) << ", MPFR "
                                  << hex(theirs) << ", ieee32 " << hex(ours);
                }
            }
        }
    }
    std::cout << "pow: " << decided << " pairs decided by C's rules, MPFR and ieee32 on them, differing " << differ << "\n";
    EXPECT_EQ(differ, 0u);
}

// x = m 2^s for odd m with m^n below 2^26, y = n from 1 to 25, at scales that put x^n near 1, in
// the subnormals and near the overflow; both signs of x (its parity gives the sign).
TEST(MathPowRandom, IntegerPowers) {
    test::Random random{test::seed() + 20};
    Pairs pairs;
    for (uint32_t n = 1; n <= 25; ++n) {
        for (uint64_t m = 3; m < (1u << 24); m += 2) {
            // y = 1 on a thousand odd m alone, every m being exact there.
            if (n == 1) m = 2 * random.below(1u << 23) + 1;
            uint64_t power = 1;
            for (uint32_t i = 0; i < n && power < (uint64_t{1} << 26); ++i) power *= m;
            if (power >= (uint64_t{1} << 26) || (n == 1 && pairs.size() >= 45000)) break;
            const int bits = static_cast<int>(std::log2(static_cast<double>(m)));  // m in [2^bits, 2^(bits + 1))
            // x^n = m^n 2^(n s): near 1, in the subnormals, near 2^128, and at random within range.
            for (const double target : {0.0, -140.0, -128.0, 120.0, static_cast<double>(random.below(240)) - 120}) {
                const double count = n;
                const int s = static_cast<int>(std::floor((target - count * bits) / count));
                const float x = std::ldexp(static_cast<float>(m), s);
                if (x == 0 || std::isinf(x)) continue;
                const uint32_t sign = random.below(2) << 31;
                add_with_neighbours(pairs, sign | word(x), word(static_cast<float>(n)));
            }
        }
    }
    check_pairs("integer powers", pairs);
}

// Roots: x = w^(2^j) 2^(2^j s), y = r / 2^j for j = 1, 2, 3, odd w with w^(2^j) below 2^24 and odd
// r of both signs with |r| up to where w^r passes 2^26, so that x^y = w^r 2^(r s) is exact for
// r > 0 (and w^-r for w = 1), a word, a halfway point or neither.
TEST(MathPowRandom, Roots) {
    test::Random random{test::seed() + 21};
    Pairs pairs;
    for (uint32_t j = 1; j <= 3; ++j) {
        const uint32_t root_count = 1u << j;
        for (uint64_t w = 1; w < 4096; w += 2) {
            uint64_t x_part = 1;
            for (uint32_t i = 0; i < root_count; ++i) x_part *= w;
            if (x_part >= (uint64_t{1} << 24)) break;
            const double lw = std::log2(static_cast<double>(w));
            for (int r = 1; r < 64 && (w == 1 ? r < 8 : r * lw < 27); r += 2) {
                for (const int signed_r : {r, -r}) {
                    const float y = static_cast<float>(signed_r) / static_cast<float>(root_count);
                    for (int k = 0; k < 3; ++k) {
                        // x^y = w^r 2^(r s): s so that the result lies at random within range.
                        const double target = static_cast<double>(random.below(250)) - 140;
                        const int s = static_cast<int>(std::floor((target - signed_r * lw) / signed_r));
                        const float x = std::ldexp(static_cast<float>(x_part), s * static_cast<int>(root_count));
                        if (x == 0 || std::isinf(x)) continue;
                        add_with_neighbours(pairs, word(x), word(y));
                    }
                }
            }
        }
    }
    check_pairs("roots", pairs);
}

// x = 2^k for every k, y = n / 2^j with k n / 2^j an integer or not, near the thresholds 128,
// -126, -149, -150, -151 and in between.
TEST(MathPowRandom, PowersOfTwo) {
    test::Random random{test::seed() + 22};
    Pairs pairs;
    for (int k = -149; k <= 127; ++k) {
        if (k == 0) continue;
        const uint32_t x = word(std::ldexp(1.0f, k));
        for (int j = 0; j <= 8; ++j) {
            for (const double t : {128.0, 127.0, -126.0, -127.0, -149.0, -150.0, -151.0, 1.0, -1.0,
                                   static_cast<double>(random.below(280)) - 151, static_cast<double>(random.below(2800)) / 10 - 151}) {
                const double y = std::ldexp(std::round(std::ldexp(t / k, j)), -j);
                if (y == 0) continue;
                add_with_neighbours(pairs, random.below(4) == 0 ? x | 0x80000000u : x, word(static_cast<float>(y)));
            }
        }
    }
    check_pairs("powers of two", pairs);
}

// x within 256 words of 1 on either side, y the words nearest t / log2 x for t at the ends of the
// range, near 0 and at random; for x = 1 + 2^-23 t = y log2 x passes 128 at y = 2^30 and more.
TEST(MathPowRandom, NearOneWithLargeY) {
    test::Random random{test::seed() + 23};
    Pairs pairs;
    for (uint32_t i = 1; i <= 256; ++i) {
        for (const uint32_t x : {0x3F800000u + i, 0x3F800000u - i}) {
            const double lx = std::log2(static_cast<double>(value(x)));
            for (const double t : {128.0, -126.0, -149.0, -150.0, -151.0, 0.5, -0.5, 2.0, 2e-7, -3e-7,
                                   static_cast<double>(random.below(280000)) / 1000 - 151}) {
                add_with_neighbours(pairs, x, word(static_cast<float>(t / lx)));
            }
        }
    }
    check_pairs("near 1", pairs);
}

// Random x, y the words nearest T / log2 x for the thresholds: the overflow (2^128 less half a
// unit of the largest word: T = 128 - 2^-25 / ln 2), 2^-126, 2^-149, the tie 2^-150 and 2^-151,
// and three words either side of each.
TEST(MathPowRandom, Thresholds) {
    test::Random random{test::seed() + 24};
    Pairs pairs;
    const double thresholds[] = {128 - std::ldexp(1.0, -25) / std::log(2.0), -126, -149, -150, -151};
    for (int i = 0; i < 20000; ++i) {
        const uint32_t x = mathtest::random_word(random) & 0x7FFFFFFFu;
        if (x == 0 || !is_finite_word(x) || x == 0x3F800000u) continue;
        const double lx = std::log2(static_cast<double>(value(x)));
        for (const double t : thresholds) {
            const uint32_t y = word(static_cast<float>(t / lx));
            for (uint32_t d = 0; d < 7; ++d) {
                const uint32_t b = y + d - 3;
                if (is_finite_word(b)) pairs.emplace_back(random.below(8) == 0 ? x | 0x80000000u : x, b);
            }
        }
    }
    check_pairs("thresholds", pairs);
}

// Negative x with integer y of both parities and both signs.
TEST(MathPowRandom, NegativeBases) {
    test::Random random{test::seed() + 25};
    Pairs pairs;
    for (int i = 0; i < 200000; ++i) {
        const uint32_t x = random.below(2) ? word(-static_cast<float>(random.below(1000000)) / 1000.0f)
                                           : (mathtest::random_word(random) | 0x80000000u);
        const float y = static_cast<float>(static_cast<int>(random.below(401)) - 200);
        pairs.emplace_back(x, word(y));
    }
    check_pairs("negative bases", pairs);
}

// Pairs whose accurate approximation leaves a halfway point within its bound, so that the last
// step decides them (each checked to be such a pair): the 107 that runs of 3.3 10^10 random pairs found (x near 1 with t across the
// range, random words with t in range, x in (0, 10] with y in [-5, 5], integer and half-integer
// y), nearest first: each lies within a relative 2^-58.1 to 2^-49.4 of a halfway point.
TEST(MathPowRandom, PairsForTheLastStep) {
    const Pairs pairs = {
        {0x0AA8D540, 0xBF3F2F43}, {0x40A60CB5, 0xC0893149}, {0x409B3A9F, 0x4010D3D4}, {0x3F9B4828, 0xC06D4068},
        {0x40DDFD01, 0xC0912DC8}, {0x3F6C9433, 0x440CD4EF}, {0x40E34CEC, 0x3F4C6A28}, {0x54080F72, 0x3F05000E},
        {0x410F7132, 0xBFB72254}, {0x3F6384B1, 0xC33C5FDE}, {0x3F8D9AF5, 0x43B87549}, {0x3F7C1442, 0x42BB5630},
        {0x40DB1ACA, 0x3F545980}, {0x409BBDF0, 0xC1C962C0}, {0x3F84D4D0, 0x44A7E8B1}, {0x3F794B0C, 0x44EA9DF4},
        {0x0C1B5C9B, 0xBBA7C2D4}, {0x3F773643, 0xC516D654}, {0x6499FB95, 0xBFC4E7C0}, {0x3F925631, 0xC390C3C8},
        {0x3F766C17, 0xC4AD9E38}, {0x3F6FD4B9, 0x44892555}, {0x09C1E91B, 0x3F2C272D}, {0x63EB2CCB, 0x3F37CF20},
        {0x3F7AEEBB, 0x42B872DD}, {0x3F7201AB, 0x438FFBC0}, {0x7F2863E2, 0x3EC96F08}, {0x0BF17CC4, 0xBEDBC927},
        {0x3F9E0F92, 0xC3A89EF0}, {0x3F818529, 0x458E43EC}, {0x3F8CD242, 0xC3B88800}, {0x66DE4D05, 0x3E51BB68},
        {0x47BB89EF, 0x3DFE11EF}, {0x3F627179, 0xC4259E7D}, {0x6E0C58F9, 0xBF13C9E7}, {0x3F7D1BF5, 0xC5D40880},
        {0x3F65326F, 0xC303D010}, {0x02EDC6C2, 0xBF58DD01}, {0x3F85189F, 0x44CA4A3A}, {0x636CAD1F, 0xBFA841C2},
        {0x4817213D, 0xC0CCEA8A}, {0x3F85D908, 0x431919F9}, {0x06ED7255, 0x3F36234E}, {0x0098F552, 0xBF23F41A},
        {0x3F961F55, 0x43E97B29}, {0x3F95CBCF, 0xC3B9DC77}, {0x3F7CD99D, 0x45C92CBE}, {0x3F780149, 0x44EBF0AE},
        {0x3F6E5F40, 0x4419C3C0}, {0x3F961EE1, 0x43D695CC}, {0x3F687792, 0x439CF58B}, {0x5C963FFA, 0xBFDB8A7B},
        {0x3F661308, 0x4435EECB}, {0x3F61AA22, 0x435ABD06}, {0x3F7AFF0E, 0xC5520C3B}, {0x3F72F7CA, 0x446A3AC8},
        {0x3F706D67, 0xC4A09D2B}, {0x3F958AB0, 0x43746283}, {0x3F865839, 0xC4AA88BE}, {0x3F8A8A8B, 0xC3BE36AB},
        {0x3F7DEDEF, 0xC4AC9588}, {0x3F6BDA50, 0xC460E4D8}, {0x3F7D902E, 0x453ECD71}, {0x3F6B5F45, 0x438D6894},
        {0x3F8BEF08, 0xC45415E1}, {0x3F7A546D, 0x443A303A}, {0x3F96B190, 0xC3F776B2}, {0x3F8527B7, 0xC506402B},
        {0x3F7CFF81, 0xC57756F5}, {0x3F7AE549, 0x4411D988}, {0x3F9097F6, 0x440DD761}, {0x3F809821, 0xC6356541},
        {0x3F6C0388, 0xC44425DB}, {0x3F952E3C, 0xC40292D9}, {0x3F7392E4, 0xC4AF6400}, {0x3F63C3F3, 0x441C24EB},
        {0x3F842536, 0x44FE21B9}, {0x3F76B1EA, 0x4494FE89}, {0x3F7271EC, 0xC4678B20}, {0x3F6E26DA, 0x44783E4A},
        {0x3F8AE493, 0x44600E63}, {0x3F719212, 0xC4A85D72}, {0x3F8AA509, 0xC43F370D}, {0x3F741144, 0xC4959E35},
        {0x3F718164, 0xC4B7BE6A}, {0x3F7BF528, 0xC54BE0DF}, {0x3F73625C, 0xC49A1702}, {0x3F831969, 0xC50485B7},
        {0x3F842B45, 0xC50463F1}, {0x3F7D2700, 0xC5D47FE5}, {0x3F7B8E4D, 0xC5007BE5}, {0x3F7B591D, 0xC52D85DF},
        {0x3F8251BF, 0x4511EB22}, {0x3F7AFC17, 0x45414A2B}, {0x3F829C8F, 0xC4D926BB}, {0x3F7B1A30, 0x45191B98},
        {0x3F78D62D, 0x453456E3}, {0x3F8221B8, 0xC5981320}, {0x3F7D730C, 0xC5B61947}, {0x3F79CCD3, 0x455145D3},
        {0x3F7CA765, 0xC5CCB371}, {0x3F7BA9CE, 0x4573C178}, {0x3F7D6639, 0x4524813F}, {0x3F7B5152, 0xC5473A6A},
        {0x3F7C11B3, 0xC53A7F4D}, {0x3F7DF6EC, 0x45FA7B5F}, {0x3F7DCDFF, 0xC620ED21},
    };
    check_pairs("pairs for the last step", pairs);
    // Each is one: the fast and the accurate steps leave it undecided, the last one decides it.
    uint64_t not_last = 0;
    for (const auto &[x, y] : pairs) {
        const math::PowerArgument fast = math::fast_argument(x, y), accurate = math::accurate_argument(x, y);
        math::Approximation a = math::exp2_fast(math::signed_argument(fast)), b = math::exp2_accurate(math::signed_argument(accurate));
        a.err += fast.err;
        b.err += accurate.err;
        const bool fast_decides = math::round_normal_approximation(0, a.e, a.m, a.err).decided;
        const bool accurate_decides = math::round_approximation_64(0, b.e, b.m, b.err).decided;
        if ((fast_decides || accurate_decides || !math::last_rounding(x, y, b).decided) && ++not_last <= 5) {
            ADD_FAILURE() << "pow(" << hex(x) << ", " << hex(y) << ") is not decided by the last step";
        }
    }
    EXPECT_EQ(not_last, 0u);
}

// A positive finite word with a uniform exponent field and fraction, and y the word nearest t /
// log2 x for t uniform over the range and a little beyond, so that x^y lands anywhere from the
// vanishing to the overflowing results; a negative x a quarter of the time, with an integer y.
std::pair<uint32_t, uint32_t> log_uniform_pair(test::Random &rng) {
    for (;;) {
        const uint32_t x = (rng.below(255) << 23) | (rng.bits32() & 0x7FFFFFu);
        if (x == 0 || x == 0x3F800000u) continue;
        const double t = static_cast<double>(rng.bits32()) / 4294967296.0 * 300 - 160;
        float y = static_cast<float>(t / std::log2(static_cast<double>(value(x))));
        if (y == 0 || std::isinf(y)) continue;
        if (rng.below(4) == 0) {
            y = std::round(y);
            if (y == 0) continue;
            return {x | 0x80000000u, word(y)};
        }
        return {x, word(y)};
    }
}

// Random pairs: four in ten x uniform in (0, 10] and y in [-5, 5], real code's arguments (the
// benchmark's); four in ten log-uniform x with t = y log2 x across the range; two in ten random
// words (mathtest::random_word) for x and y, most of them outside the range.
TEST(MathPowRandom, RandomPairs) {
    const mathtest::RandomReport r = mathtest::random_cases("pow", mathtest::math_random_pairs(), test::seed() + 26, [](test::Random &rng, std::string &failure) {
        const uint32_t kind = rng.below(10);
        uint32_t x, y;
        if (kind < 4) {
            x = word(static_cast<float>(static_cast<double>(rng.bits32() >> 8) / 16777216.0 * 10));
            if (x == 0) x = 0x41200000u;  // (0, 10]
            y = word(static_cast<float>(static_cast<double>(rng.bits32()) / 4294967296.0 * 10 - 5));
        } else if (kind < 8) {
            std::tie(x, y) = log_uniform_pair(rng);
        } else {
            x = mathtest::random_word(rng);
            y = mathtest::random_word(rng);
        }
        return same(x, y, failure);
    });
    std::cout << r.text;
    EXPECT_EQ(r.failed, 0u) << r.text;
}

}  // namespace
