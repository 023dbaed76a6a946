// SPDX-License-Identifier: MIT
// The edge words of the randomised runs: exponent fields {0, 1, 2, 126, 127, 150, 253, 254,
// 255} x fractions {0, 1, 0x400000, 0x7FFFFE, 0x7FFFFF} x both signs, the fields where the
// ladders of special cases, the subnormal reading, the rounding carries and the range limits
// turn. C++17 and <stdint.h> alone, so that the bare-metal checks share the list with the host
// tests (tests/baremetal/kernels_check.cpp).
#ifndef IEEE32_TESTS_EDGE_WORDS_HPP
#define IEEE32_TESTS_EDGE_WORDS_HPP

#include <stdint.h>

namespace test {

inline constexpr uint32_t edge_exponents[] = {0, 1, 2, 126, 127, 150, 253, 254, 255};
inline constexpr uint32_t edge_fractions[] = {0, 1, 0x400000, 0x7FFFFE, 0x7FFFFF};
inline constexpr uint32_t edge_word_count = 2 * 9 * 5;

// The i-th edge word, i < edge_word_count: the positive words first, the fraction changing
// fastest.
constexpr uint32_t edge_word(uint32_t i) {
    return (i / 45) << 31 | edge_exponents[i / 5 % 9] << 23 | edge_fractions[i % 5];
}

static_assert(edge_word(0) == 0x00000000u && edge_word(1) == 0x00000001u);
static_assert(edge_word(5) == 0x00800000u && edge_word(44) == 0x7FFFFFFFu);
static_assert(edge_word(45) == 0x80000000u && edge_word(edge_word_count - 1) == 0xFFFFFFFFu);

}  // namespace test

#endif
