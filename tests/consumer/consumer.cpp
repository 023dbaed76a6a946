// SPDX-License-Identifier: MIT
// A C++ user of the library, through find_package or add_subdirectory.
#include <ieee32/ieee32.h>

#include <cstdio>
#include <cstring>

// Counts mismatches across a few library calls without stopping at the first, then exits with 0 or
// 1.
int main() {
    char text[64];
    int failures = 0;
    failures += ieee32_add_u(0xB8D1B717u, 0xC0490E56u) != 0xC0490FF9u;
    failures += ieee32_mul_u(0x3FC00000u, 0x40000000u) != 0x40400000u;
    failures += ieee32_inv_u(0xB8D1B717u) != 0xC61C4000u;
    // The word is 2^63, one past INT64_MAX, so the expected result is saturated.
    failures += ieee32_to_ll(0x5F000000u) != INT64_MAX;
    failures += ll_to_ieee32(INT64_MIN) != 0xDF000000u;
    failures += ieee32_to_str(text, sizeof text, 0x7F800000u, 3, 5) != 3;
    failures += std::strcmp(text, "Inf") != 0;
    // The binary32 nearest 0.9 is 0x3F666666; the parser is held to the word one above.
    failures += str_to_ieee32("0.9") != 0x3F666667u;
    std::printf("C++ consumer: %s\n", failures == 0 ? "ok" : "FAILED");
    return failures != 0;
}
