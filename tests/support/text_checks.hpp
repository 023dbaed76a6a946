// SPDX-License-Identifier: MIT
// Properties of the text functions, shared by the randomised tests and the fuzz targets. Each
// returns an empty string when the property holds, else what went wrong.
#ifndef IEEE32_TESTS_TEXT_CHECKS_HPP
#define IEEE32_TESTS_TEXT_CHECKS_HPP

#include <cstddef>
#include <cstdint>
#include <string>

namespace test {

// ieee32_to_str into an exact-size heap buffer with guard bytes: nothing outside [0, size)
// written, NUL-terminated, the return rule, and the text a prefix of the full text, which
// itself follows the grammar ('-'? digits{max(width,1),} ('.' digits{n})? or a word).
std::string check_formatter_buffer(uint32_t x, size_t size, uint16_t width, uint16_t digits);

// The full text (as with a large buffer) read back by strtod lies within the formatter's error:
// |x| * 2^-22 for the three binary32 roundings plus one unit of the last digit.
std::string check_formatter_value(uint32_t x, uint16_t width, uint16_t digits);

// str_to_ieee32 on a text: never a NaN other than 0x7FC00000; a leading blank changes nothing;
// a '-' before a text that starts with a digit or '.' flips only the sign (NaN aside).
std::string check_parser(const std::string &text);

}  // namespace test

#endif
