// The self-test's console sections. Every line ends in "\n\r"; labels are padded to 16 columns.
#ifndef IEEE32_SELFTEST_REPORT_HPP
#define IEEE32_SELFTEST_REPORT_HPP

#include <bit>
#include <cstdint>

// Words and native values are the same 32 bits, moved across by reinterpretation only.
inline uint32_t word_of(float value) { return std::bit_cast<uint32_t>(value); }
inline float value_of(uint32_t word) { return std::bit_cast<float>(word); }

// The value of word and its sign, exponent and fraction bits, under label; an empty line after.
void print_float_parts(uint32_t word, const char *label);

// x*y, x+y and 1/x in software, each checked bit for bit against the machine's own result.
void report_arithmetic(float x, float y);

// y to a 64-bit integer and back, y to text and the text back, checked against atof.
void report_conversions(float y);

#endif
