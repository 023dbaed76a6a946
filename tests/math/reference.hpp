// SPDX-License-Identifier: MIT
// The references of the math library's tests: the correctly rounded binary32 result of a
// function, by MPFR at binary32's precision and exponent range with subnormals, and a fast
// first filter that takes the C library's double function where its result lies clear of the
// halfway points between two floats. Shares no code with src/.
#ifndef IEEE32_TESTS_MATH_REFERENCE_HPP
#define IEEE32_TESTS_MATH_REFERENCE_HPP

#include <mpfr.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "support/failures.hpp"
#include "support/sweep.hpp"
#include "support/words.hpp"

namespace mathtest {

using Mpfr1 = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
using Mpfr2 = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

// The word nearest to f(x), ties to even, subnormals included; every NaN is 0x7FC00000.
uint32_t mpfr_rounded(Mpfr1 f, uint32_t x);
uint32_t mpfr_rounded(Mpfr2 f, uint32_t x, uint32_t y);

// The word nearest to the exact value that d approximates, if d lies within a relative 2^-48
// of it (the C library's double functions are within a few units of d's last place) and no
// halfway point between two floats lies that close to d; else nothing. Infinities, zeros and
// NaNs of d are taken as they are, the NaN as 0x7FC00000.
std::optional<uint32_t> rounded_from_double(double d);

// The reference of a one-argument function: the filter on libm(x), else MPFR.
struct OneArgument {
    const char *name;
    uint32_t (*ieee32)(uint32_t);
    double (*libm)(double);
    Mpfr1 mpfr;
};

struct TwoArguments {
    const char *name;
    uint32_t (*ieee32)(uint32_t, uint32_t);
    double (*libm)(double, double);
    Mpfr2 mpfr;
};

uint32_t reference(const OneArgument &f, uint32_t x);
uint32_t reference(const TwoArguments &f, uint32_t x, uint32_t y);

// MPFR's own exponent range for as long as one lives (values beyond binary32's range, for the
// steps' bound checks), the thread's range restored after it: the references set binary32's
// range once per thread (reference.cpp).
struct WideExponents {
    mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
    WideExponents() {
        mpfr_set_emin(mpfr_get_emin_min());
        mpfr_set_emax(mpfr_get_emax_max());
    }
    ~WideExponents() {
        mpfr_set_emin(emin);
        mpfr_set_emax(emax);
    }
    WideExponents(const WideExponents &) = delete;
    WideExponents &operator=(const WideExponents &) = delete;
};

// An MPFR number of the given precision, for the exact values those checks compare with.
template <mpfr_prec_t bits>
struct Number {
    mpfr_t v;
    Number() { mpfr_init2(v, bits); }
    ~Number() { mpfr_clear(v); }
    Number(const Number &) = delete;
    Number &operator=(const Number &) = delete;
};

// The stride of the math sweeps: every k-th word, IEEE32_MATH_SWEEP_STRIDE from the
// environment or the build's default; 1 checks all 2^32.
uint64_t math_sweep_stride();

// The edge words: the cross product of the exponent fields and fractions where functions
// change behaviour, both signs, and the NaNs and infinities.
std::vector<uint32_t> edge_words();

// Every k-th word (k = math_sweep_stride(), starting from a fixed odd offset so that the
// strided runs of different functions see different words), the edge words and the function's
// own list of hard cases, each against the reference. Returns the text of the report (counts,
// and the first failures as "x: got, expected" in hex) and whether every word matched.
struct SweepReport {
    uint64_t checked = 0, failed = 0;
    std::string text;
};
SweepReport sweep(const OneArgument &f, const std::vector<uint32_t> &hard_cases);

std::string hex(uint32_t w);

// The random pairs per two-argument function: IEEE32_MATH_RANDOM_PAIRS from the environment, or
// the build's default.
uint64_t math_random_pairs();

// A random word for the random runs of the math functions, which uniform bits seldom make
// interesting: a random sign; the exponent field one of the edges 0, 1, 2, 126, 127, 128, 253,
// 254 and 255 an eighth of the time, else uniform over 0 .. 254; the fraction one of 0, 1,
// 0x400000, 0x7FFFFE and 0x7FFFFF an eighth of the time, sparse (a few high bits, for exact
// results and ties) an eighth, else uniform.
uint32_t random_word(test::Random &rng);

// A random word whose exponent field lies within `spread` of w's (within 0 .. 254), for pairs
// whose magnitudes are related.
uint32_t random_word_near(test::Random &rng, uint32_t w, uint32_t spread);

// count random cases over the hardware threads, each thread with its own stream from the seed:
// one_case(rng, failure) checks one and returns false, with failure describing it, where it
// fails. The report: the name, the count and the failures, the first of them described.
struct RandomReport {
    uint64_t checked = 0, failed = 0;
    std::string text;
};

template <class Case>
RandomReport random_cases(const std::string &name, uint64_t count, uint64_t seed, Case one_case) {
    test::Failures<std::string> failures;
    std::mutex lock;
    test::parallel_for(count, [&](uint64_t begin, uint64_t end) {
        test::Random rng{seed ^ (begin * 0x9E3779B97F4A7C15u)};
        test::Failures<std::string> mine;
        std::string failure;
        for (uint64_t i = begin; i < end; ++i) {
            if (!one_case(rng, failure)) mine.add(failure);
        }
        const std::lock_guard<std::mutex> guard(lock);
        failures.add(mine);
    });
    RandomReport report;
    report.checked = count;
    report.failed = failures.count;
    report.text = name + ": " + std::to_string(count) + " random cases, seed " + std::to_string(seed) + ", failed " +
                  std::to_string(failures.count) + "\n" + failures.describe(test::line);
    return report;
}

}  // namespace mathtest

#endif
