// SPDX-License-Identifier: MIT
// The operand display, and the one way the self-test moves between words and native values.
#ifndef IEEE32_SELFTEST_PRINT_FLOAT_PARTS_HPP
#define IEEE32_SELFTEST_PRINT_FLOAT_PARTS_HPP

#include <bit>
#include <cstdint>

// Words and native values are the same 32 bits, moved across by reinterpretation only.
inline uint32_t word_of(float value) { return std::bit_cast<uint32_t>(value); }
inline float value_of(uint32_t word) { return std::bit_cast<float>(word); }

// The value of word and its sign, exponent and fraction bits, under label; an empty line after.
// Every line ends in "\n\r".
void print_float_parts(uint32_t word, const char *label);

#endif
