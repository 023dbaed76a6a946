// SPDX-License-Identifier: MIT
// ieee32_to_fixed and ieee32_to_scientific against glibc's snprintf("%.*f") and ("%.*e") of
// the same float, character for character, at a spread of precisions, on every 4099th word
// (test::text_sweep_stride: IEEE32_TEXT_SWEEP_STRIDE=1 checks every word; 61 took 26 CPU
// minutes).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "ieee32/ieee32.h"
#include "support/sweep.hpp"
#include "support/words.hpp"

namespace {

using Formatter = size_t (*)(char *, size_t, uint32_t, uint16_t);

bool matches_printf(Formatter f, const char *format, uint32_t w, int precision) {
    char mine[256], reference[256];
    const size_t n = f(mine, sizeof mine, w, static_cast<uint16_t>(precision));
    const int length = std::snprintf(reference, sizeof reference, format, precision, static_cast<double>(test::value(w)));
    // glibc writes a NaN's sign; the payload never shows.
    return length >= 0 && n == static_cast<size_t>(length) && std::strcmp(mine, reference) == 0;
}

void sweep_precisions(Formatter f, const char *format, std::initializer_list<int> precisions, uint64_t stride) {
    for (int precision : precisions) {
        const test::SweepResult r = test::sweep(0, 0xFFFFFFFFu, stride, [&](uint64_t n) {
            return matches_printf(f, format, static_cast<uint32_t>(n), precision);
        });
        EXPECT_TRUE(r.failures.empty()) << format << " precision " << precision << "\n" << r.failures.describe([&](uint64_t n) {
            char mine[256], reference[256];
            f(mine, sizeof mine, static_cast<uint32_t>(n), static_cast<uint16_t>(precision));
            std::snprintf(reference, sizeof reference, format, precision, static_cast<double>(test::value(static_cast<uint32_t>(n))));
            return test::hex(static_cast<uint32_t>(n)) + ": '" + mine + "', snprintf '" + reference + "'\n";
        });
    }
}

TEST(Exhaustive, FixedMatchesPrintf) {
    sweep_precisions(ieee32_to_fixed, "%.*f", {0, 1, 2, 3, 4, 5, 6, 7, 9, 17, 45, 60, 150, 200}, test::text_sweep_stride(4099));
}

TEST(Exhaustive, ScientificMatchesPrintf) {
    sweep_precisions(ieee32_to_scientific, "%.*e", {0, 1, 2, 5, 6, 8, 9, 16, 40, 112, 130}, test::text_sweep_stride(4099));
}

}  // namespace
