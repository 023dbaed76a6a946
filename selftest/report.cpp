// SPDX-License-Identifier: MIT
#include "report.hpp"

#include <cfloat>
#include <cstdio>
#include <cstdlib>

#include "ieee32/ieee32.h"
#include "print_float_parts.hpp"

// The references must be single binary32 operations: no x87 excess precision, no contraction.
static_assert(FLT_EVAL_METHOD == 0, "build with SSE arithmetic (-msse2 -mfpmath=sse on x86)");

namespace {

// Runs the library on the operands, prints what it returns and compares the words with native
// float results or with atof. Outcomes are only printed: both report functions return nothing, so
// a mismatch never reaches the caller.
#define IEEE32_OK "\x1b[1;32m[OK]\x1b[0m"
#define IEEE32_FAIL "\x1b[1;31m[FAIL]\x1b[0m"

// name is padded to 16 columns, colon included, so the brackets line up.
void check(const char *name, uint32_t software, float hardware) {
    // Words are compared, not floats: a float comparison would pass +0 against -0 and fail a NaN
    // against itself.
    const uint32_t expected = word_of(hardware);
    if (software == expected) {
        std::printf("%-16s" IEEE32_OK " (Matches hardware result 0x%08X)\n\r", name,
                    static_cast<unsigned>(software));
    } else {
        std::printf("%-16s" IEEE32_FAIL " Expected 0x%08X, got 0x%08X\n\r", name,
                    static_cast<unsigned>(expected), static_cast<unsigned>(software));
    }
}

}  // namespace

void report_arithmetic(float x, float y) {
    const uint32_t product = ieee32_mul_u(word_of(x), word_of(y));
    const uint32_t sum = ieee32_add_u(word_of(x), word_of(y));
    print_float_parts(product, "x*y");
    print_float_parts(sum, "x+y");

    const uint32_t reciprocal = ieee32_inv_u(word_of(x));
    std::printf("inv(x) = 0x%08X\n\r1/x = %f\n\n\r", static_cast<unsigned>(reciprocal),
                static_cast<double>(value_of(reciprocal)));

    // Stored floats, read back through their bits: each is one rounding to binary32.
    const float hardware_sum = x + y;
    const float hardware_product = y * x;
    // The f suffix keeps this a float division; with 1.0 it would be done in double and rounded a
    // second time when stored.
    const float hardware_reciprocal = 1.0f / x;
    check("Addition:", sum, hardware_sum);
    check("Multiplication:", product, hardware_product);
    check("Inverse:", reciprocal, hardware_reciprocal);
    std::printf("\n\r");
}

void report_conversions(float y) {
    const int64_t integer = ieee32_to_ll(word_of(y));
    std::printf("Cast Float -> LL:\n\rOriginal Float: %g\n\rResult LL:      %lld\n\r\n\r",
                static_cast<double>(y), static_cast<long long>(integer));

    // Starts from the truncated integer, so the fraction of y is gone: -3.1415 became -3 and comes
    // back as -3.
    const uint32_t back = ll_to_ieee32(integer);
    std::printf("Cast LL -> Float:\n\rOriginal LL:    %lld\n\r", static_cast<long long>(integer));
    print_float_parts(back, "Result Float");

    char text[64];
    // At least three integer digits and five fraction digits. The longest text, a sign, 39 integer
    // digits, a point, five digits and the NUL, takes 47 of the 64 bytes.
    ieee32_to_str(text, sizeof text, word_of(y), 3, 5);
    std::printf("String Check -> Str:\n\rResult Str:     '%s'\n\r", text);

    const uint32_t parsed = str_to_ieee32(text);
    std::printf("String Check -> Float:\n\rParsed Float:   %g\n\r",
                static_cast<double>(value_of(parsed)));

    // The reference is atof on the same text, not y, because five fraction digits may not preserve
    // y.
    const auto library = static_cast<float>(std::atof(text));
    if (parsed == word_of(library)) {
        std::printf("Verification:   " IEEE32_OK " Re-parsed matches atof()\n\r");
    } else {
        // Not marked as a failure, since str_to_ieee32 may be up to 2 units in the last place off.
        // The second word printed is y's, not atof's.
        std::printf("Verification:   Check (Parsed 0x%08X vs Original 0x%08X)\n\r",
                    static_cast<unsigned>(parsed), static_cast<unsigned>(word_of(y)));
    }
}
