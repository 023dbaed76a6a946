// SPDX-License-Identifier: MIT
// ieee32::binary32 as text for the C++ standard library: to_string and the stream operator.
// Kept apart from ieee32/ieee32.hpp, which firmware includes without <string> or <ostream>.
#ifndef IEEE32_IOSTREAM_HPP
#define IEEE32_IOSTREAM_HPP

#include <ostream>
#include <string>

#include "ieee32/ieee32.hpp"

namespace ieee32 {

// Fixed-point text as ieee32_to_str writes it: the integer part zero-padded to at least
// min_width digits, then frac_digits fraction digits (at most 18). The buffer holds the longest
// text: a sign, 39 integer digits or min_width of them, a point, 18 digits and the NUL.
inline std::string to_string(binary32 x, uint16_t min_width = 1, uint16_t frac_digits = 6) {
    std::string text(size_t{min_width} + 64, '\0');
    text.resize(ieee32_to_str(text.data(), text.size(), x.word(), min_width, frac_digits));
    return text;
}

// Six fraction digits, as the stream's default for floats.
inline std::ostream &operator<<(std::ostream &out, binary32 x) { return out << to_string(x); }

}  // namespace ieee32

#endif
