// SPDX-License-Identifier: MIT
#include <cstdio>

#include "print_float_parts.hpp"

namespace {

// Writes the chosen bits of a word as 0 and 1 characters, highest first and leading zeros kept, so
// print_float_parts can show each field at its full width.
void print_bits(uint32_t word, int high, int low) {
    for (int bit = high; bit >= low; --bit) std::putchar((word >> bit) & 1u ? '1' : '0');
}

}  // namespace

void print_float_parts(uint32_t word, const char *label) {
    std::printf("%s = %g\n\r", label, static_cast<double>(value_of(word)));
    std::printf("Sign bit of %s: %u\n\r", label, static_cast<unsigned>(word >> 31));
    std::printf("Exponent of %s: ", label);
    // The exponent is shown as stored, bias included: 1.0 gives 01111111.
    print_bits(word, 30, 23);
    std::putchar('\n');
    std::putchar('\r');
    std::printf("Mantissa of %s: ", label);
    print_bits(word, 22, 0);
    std::putchar('\n');
    std::putchar('\n');
    std::putchar('\r');
}
