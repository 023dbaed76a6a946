// SPDX-License-Identifier: MIT
#include "math/reference.hpp"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <mutex>

#include "support/sweep.hpp"

namespace mathtest {
namespace {

// MPFR's exponent range is per thread: each thread that calls sets it before its first call.
// A binary32 value is m * 2^e with 1/2 <= m < 1 in MPFR's terms: the largest float has e = 128
// and the smallest subnormal, 2^-149, e = -148. MPFR also keeps the constants it computes (pi for
// the inverse trigonometric functions, log 2, ...) per thread: each thread frees its own when it
// ends, which the sanitizer builds' leak check would otherwise report for every worker.
struct ThreadCaches {
    ~ThreadCaches() { mpfr_free_cache2(MPFR_FREE_LOCAL_CACHE); }
};

void binary32_range() {
    thread_local bool set = false;
    thread_local ThreadCaches caches;
    static_cast<void>(caches);
    if (!set) {
        mpfr_set_emin(-148);
        mpfr_set_emax(128);
        set = true;
    }
}

uint32_t word_of(float f) { return std::bit_cast<uint32_t>(f); }
float float_of(uint32_t w) { return std::bit_cast<float>(w); }

// Turns a 24-bit MPFR result into a binary32 word without rounding twice. inexact says on which
// side of the exact value y lies, and mpfr_subnormalize needs it to round again to the fewer bits
// of a subnormal: at exponent -148 a single bit is left. Both calls use the range set by
// binary32_range, so that must have run on this thread. A NaN of either sign becomes the one word
// 0x7FC00000.
uint32_t finish(mpfr_t y, int inexact) {
    inexact = mpfr_check_range(y, inexact, MPFR_RNDN);
    mpfr_subnormalize(y, inexact, MPFR_RNDN);
    if (mpfr_nan_p(y)) return 0x7FC00000u;
    return word_of(mpfr_get_flt(y, MPFR_RNDN));
}

}  // namespace

uint32_t mpfr_rounded(Mpfr1 f, uint32_t x) {
    binary32_range();
    mpfr_t a, y;
    mpfr_init2(a, 24);
    mpfr_init2(y, 24);
    mpfr_set_flt(a, float_of(x), MPFR_RNDN);  // exact
    // y is passed as a pointer, so f has stored its result there before finish starts to read it.
    const uint32_t w = finish(y, f(y, a, MPFR_RNDN));
    mpfr_clear(a);
    mpfr_clear(y);
    return w;
}

uint32_t mpfr_rounded(Mpfr2 f, uint32_t x, uint32_t y) {
    binary32_range();
    mpfr_t a, b, r;
    mpfr_init2(a, 24);
    mpfr_init2(b, 24);
    mpfr_init2(r, 24);
    mpfr_set_flt(a, float_of(x), MPFR_RNDN);
    mpfr_set_flt(b, float_of(y), MPFR_RNDN);
    const uint32_t w = finish(r, f(r, a, b, MPFR_RNDN));
    mpfr_clear(a);
    mpfr_clear(b);
    mpfr_clear(r);
    return w;
}

// Rounds a double approximation to binary32, or returns nothing when d is within 2^-48 relative of
// a point where the rounding changes, as its error could then pick the wrong word. With d just
// above 1, f is 1, the next float is 1 + 2^-23 and the halfway point 1 + 2^-24; a d within about
// 2^-48 of that point is left undecided.
std::optional<uint32_t> rounded_from_double(double d) {
    if (std::isnan(d)) return 0x7FC00000u;
    if (std::isinf(d) || d == 0) return word_of(static_cast<float>(d));
    const auto f = static_cast<float>(d);
    if (std::isinf(f)) {
        // Rounded to the infinity: from 2^128 less half a unit of the largest float up.
        const double threshold = std::copysign(std::ldexp(1.0, 128) - std::ldexp(1.0, 103), d);
        if (std::fabs(d - threshold) <= std::ldexp(std::fabs(d), -48)) return std::nullopt;
        return word_of(f);
    }
    // A d that is itself a float lies about half a unit from the nearest halfway point, far more
    // than the margin, so it is decided.
    if (static_cast<double>(f) == d) return word_of(f);
    // The halfway point between f and its neighbour on d's side: a float sum halved, exact in
    // double. Beyond the largest float the neighbour is 2^128, half a unit (2^104) above it.
    const float toward = d > static_cast<double>(f) ? std::numeric_limits<float>::infinity()
                                                    : -std::numeric_limits<float>::infinity();
    const float g = std::nextafter(f, toward);
    const double half = std::isinf(g) ? std::ldexp(std::copysign(1.0, d), 103) : (static_cast<double>(g) - f) / 2;
    const double halfway = static_cast<double>(f) + half;
    if (std::fabs(d - halfway) <= std::ldexp(std::fabs(d), -48)) return std::nullopt;
    return word_of(f);
}

// Takes the quick double result where it settles the rounding and runs MPFR only for the rest.
// This holds as long as the relative error of f.libm stays below the 2^-48 margin of
// rounded_from_double.
uint32_t reference(const OneArgument &f, uint32_t x) {
    if (auto w = rounded_from_double(f.libm(static_cast<double>(float_of(x))))) return *w;
    return mpfr_rounded(f.mpfr, x);
}

uint32_t reference(const TwoArguments &f, uint32_t x, uint32_t y) {
    if (auto w = rounded_from_double(f.libm(static_cast<double>(float_of(x)), static_cast<double>(float_of(y))))) return *w;
    return mpfr_rounded(f.mpfr, x, y);
}

uint64_t math_sweep_stride() {
    const char *text = std::getenv("IEEE32_MATH_SWEEP_STRIDE");
    const unsigned long long stride = text ? std::strtoull(text, nullptr, 0) : IEEE32_DEFAULT_MATH_SWEEP_STRIDE;
    // Text without a number parses as 0 and so gives stride 1, the full sweep; a stride of 0 would
    // also divide by zero in sweep.
    return stride == 0 ? 1u : stride;
}

// The product of 2 signs, 29 exponent fields and 9 fractions, 522 words. Field 0 gives the zeros
// and subnormals, field 255 the infinities and NaNs.
std::vector<uint32_t> edge_words() {
    static constexpr uint32_t exponents[] = {0, 1, 2, 63, 64, 65, 100, 103, 104, 110, 115, 120, 125, 126, 127,
                                             128, 129, 130, 133, 134, 140, 150, 151, 160, 190, 200, 253, 254, 255};
    static constexpr uint32_t fractions[] = {0, 1, 2, 0x000FFF, 0x200000, 0x400000, 0x490FDB, 0x7FFFFE, 0x7FFFFF};
    std::vector<uint32_t> words;
    for (uint32_t sign : {0u, 0x80000000u}) {
        for (uint32_t e : exponents) {
            for (uint32_t f : fractions) words.push_back(sign | e << 23 | f);
        }
    }
    return words;
}

std::string hex(uint32_t w) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(w));
    return text;
}

SweepReport sweep(const OneArgument &f, const std::vector<uint32_t> &hard_cases) {
    const uint64_t stride = math_sweep_stride();
    // Stride 1 has to start at 0 to reach every word.
    const uint64_t offset = stride == 1 ? 0 : (0x9E3779B9u % stride) | 1;
    test::SweepResult strided = test::sweep(offset, 0xFFFFFFFFu, stride, [&](uint64_t n) {
        const auto x = static_cast<uint32_t>(n);
        return f.ieee32(x) == reference(f, x);
    });
    std::vector<uint32_t> listed = edge_words();
    listed.insert(listed.end(), hard_cases.begin(), hard_cases.end());
    // This sweep runs over indices, so its failures are positions in listed and not words. The
    // edge words keep the list from being empty, so size() - 1 cannot wrap.
    test::SweepResult chosen = test::sweep(0, listed.size() - 1, 1, [&](uint64_t i) {
        const uint32_t x = listed[i];
        return f.ieee32(x) == reference(f, x);
    });

    SweepReport report;
    // A word that is both on the stride and in the list counts twice.
    report.checked = strided.checked + chosen.checked;
    report.failed = strided.failures.count + chosen.failures.count;
    report.text = std::string(f.name) + ": every " + std::to_string(stride) + "th word " + std::to_string(strided.checked) +
                  ", edge and hard words " + std::to_string(chosen.checked) + ", not correctly rounded " +
                  std::to_string(report.failed) + "\n";
    // Asks MPFR directly, even where the comparison used the double result. If the two words
    // printed are equal, the double shortcut was wrong and not the function under test.
    const auto describe = [&](uint32_t x) {
        return "  " + hex(x) + ": got " + hex(f.ieee32(x)) + ", correctly rounded " + hex(mpfr_rounded(f.mpfr, x)) + "\n";
    };
    for (uint64_t n : strided.failures.first) report.text += describe(static_cast<uint32_t>(n));
    for (uint64_t i : chosen.failures.first) report.text += describe(listed[i]);
    return report;
}

uint64_t math_random_pairs() {
    const char *text = std::getenv("IEEE32_MATH_RANDOM_PAIRS");
    return text ? std::strtoull(text, nullptr, 0) : IEEE32_DEFAULT_MATH_RANDOM_PAIRS;
}

uint32_t random_word(test::Random &rng) {
    static constexpr uint32_t exponents[] = {0, 1, 2, 126, 127, 128, 253, 254, 255};
    static constexpr uint32_t fractions[] = {0, 1, 0x400000, 0x7FFFFE, 0x7FFFFF};
    const uint32_t sign = rng.below(2) << 31;
    // The uniform draw stops at 254, so infinities and NaNs come only from the table, about once
    // in 72 words.
    const uint32_t e = rng.below(8) == 0 ? exponents[rng.below(9)] : rng.below(255);
    uint32_t f = rng.bits32() & 0x7FFFFFu;
    switch (rng.below(8)) {
        case 0: f = fractions[rng.below(5)]; break;
        // Keeps only the top 0 to 22 fraction bits: a draw of 3 clears the low 20. Such short
        // significands make exact and halfway results more likely.
        case 1: f &= ~(0x7FFFFFu >> rng.below(23)); break;
        default: break;
    }
    return sign | e << 23 | f;
}

// Draws sign and fraction as random_word does, but takes the exponent field within spread of w's:
// for 0x3F800000 (field 127) and spread 2, from 125 to 129. The sum is signed because it can fall
// below 0, and clamping to 0..254 keeps infinities and NaNs out.
uint32_t random_word_near(test::Random &rng, uint32_t w, uint32_t spread) {
    const auto e = static_cast<int32_t>((w >> 23) & 0xFFu) + static_cast<int32_t>(rng.below(2 * spread + 1)) - static_cast<int32_t>(spread);
    const uint32_t field = static_cast<uint32_t>(e < 0 ? 0 : e > 254 ? 254 : e);
    return (random_word(rng) & 0x807FFFFFu) | field << 23;
}

}  // namespace mathtest
