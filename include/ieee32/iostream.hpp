// SPDX-License-Identifier: MIT
// ieee32::binary32 as text for the C++ standard library: to_string and the stream operator, with
// ieee32/std.hpp (std::numeric_limits, std::hash, from_chars). Kept apart from ieee32/ieee32.hpp,
// which firmware includes without <string> or <ostream>.
#ifndef IEEE32_IOSTREAM_HPP
#define IEEE32_IOSTREAM_HPP

#include <ostream>
#include <string>

#include "ieee32/ieee32.hpp"
#include "ieee32/std.hpp"

namespace ieee32 {

// The shortest text that reads back as the same word, character for character as
// std::to_chars gives it for a float: at most 14 characters ("-1.1754944e-38").
inline std::string to_string(binary32 x) {
    char text[16];
    return std::string(text, ieee32_to_chars(text, sizeof text, x.word()));
}

// Fixed-point text as ieee32_to_str writes it: the integer part zero-padded to at least
// min_width digits, then frac_digits fraction digits (at most 18), from binary32 steps (about
// seven good digits). The buffer holds the longest text: a sign, 39 integer digits or min_width
// of them, a point, 18 digits and the NUL.
inline std::string to_string(binary32 x, uint16_t min_width, uint16_t frac_digits) {
    std::string text(size_t{min_width} + 64, '\0');
    text.resize(ieee32_to_str(text.data(), text.size(), x.word(), min_width, frac_digits));
    return text;
}

// printf's "%.*f" and "%.*e", correctly rounded from the exact value. A fixed text has up to
// 39 integer digits, a sign, a point and the NUL besides the precision's digits; a scientific
// one a sign, a digit, a point, "e-45" at most and the NUL.
inline std::string to_fixed(binary32 x, uint16_t precision) {
    std::string text(size_t{precision} + 43, '\0');
    text.resize(ieee32_to_fixed(text.data(), text.size(), x.word(), precision));
    return text;
}

inline std::string to_scientific(binary32 x, uint16_t precision) {
    std::string text(size_t{precision} + 9, '\0');
    text.resize(ieee32_to_scientific(text.data(), text.size(), x.word(), precision));
    return text;
}

// The shortest text, as the stream's text for a value that must read back.
inline std::ostream &operator<<(std::ostream &out, binary32 x) { return out << to_string(x); }

}  // namespace ieee32

#endif
