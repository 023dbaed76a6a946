// SPDX-License-Identifier: MIT
#include "text_checks.hpp"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "ieee32/ieee32.h"
#include "words.hpp"

namespace test {
namespace {

// Checks the formatter and the parser by properties their results must have, without a table of
// expected texts. Each check returns an empty string on success and otherwise a message naming the
// input. The buffer check first holds the uncut text to the grammar, then uses it as the reference
// for the text cut to a given size; the value check reads the text back with strtod.
std::string describe(uint32_t x, size_t size, uint16_t width, uint16_t digits) {
    return hex(x) + " size " + std::to_string(size) + " width " + std::to_string(width) + " n " +
           std::to_string(digits) + ": ";
}

std::string full_text(uint32_t x, uint16_t width, uint16_t digits) {
    // 64 spare bytes hold the longest text the grammar allows: with width 0 that is a sign, 39
    // integer digits, a point, 18 fraction digits and the NUL, 60 in all.
    std::vector<char> buffer(size_t{width} + 64);
    ieee32_to_str(buffer.data(), buffer.size(), x, width, digits);
    return buffer.data();
}

bool all_digits(const std::string &s) {
    if (s.empty()) return false;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Returns an empty string if the text is well formed, else what is wrong with it. NaN and the
// infinities have fixed texts, whatever width and digits are.
std::string grammar(uint32_t x, const std::string &text, uint16_t width, uint16_t digits) {
    if (is_nan(x)) return text == "NaN" ? "" : "NaN text '" + text + "'";
    if ((x & 0x7FFFFFFFu) == 0x7F800000u) {
        return text == ((x >> 31) ? "-Inf" : "Inf") ? "" : "infinity text '" + text + "'";
    }
    std::string rest = text;
    // The sign must follow the sign bit even for zero, so 0x80000000 needs a '-'.
    if ((x >> 31) != (!rest.empty() && rest[0] == '-' ? 1u : 0u)) return "sign of '" + text + "'";
    if (!rest.empty() && rest[0] == '-') rest.erase(0, 1);
    const size_t n = std::min<size_t>(digits, 18);
    const size_t dot = rest.find('.');
    const std::string integer = rest.substr(0, dot);
    // Width is a minimum that does not count the sign. 39 digits are enough for the largest finite
    // value, about 3.4e38.
    if (!all_digits(integer) || integer.size() < std::max<size_t>(width, 1) || integer.size() > std::max<size_t>(width, 39))
        return "integer digits of '" + text + "'";
    if (n == 0) return dot == std::string::npos ? "" : "a '.' without fraction digits: '" + text + "'";
    if (dot == std::string::npos || rest.size() - dot - 1 != n || !all_digits(rest.substr(dot + 1)))
        return "fraction digits of '" + text + "'";
    return "";
}

}  // namespace

std::string check_formatter_buffer(uint32_t x, size_t size, uint16_t width, uint16_t digits) {
    const std::string why = describe(x, size, width, digits);
    const std::string full = full_text(x, width, digits);
    if (std::string g = grammar(x, full, width, digits); !g.empty()) return why + g;

    constexpr size_t guard = 16;
    // The buffer lies between two guards of 0xA5 bytes. With size 0 the guards touch, so a single
    // NUL written at start is caught too.
    std::vector<unsigned char> buffer(size + 2 * guard, 0xA5);
    char *start = reinterpret_cast<char *>(buffer.data() + guard);
    const size_t got = ieee32_to_str(start, size, x, width, digits);
    for (size_t i = 0; i < guard; ++i) {
        if (buffer[i] != 0xA5 || buffer[guard + size + i] != 0xA5) return why + "written outside the buffer";
    }
    if (size == 0) {
        return got == 0 ? "" : why + "size 0 returned " + std::to_string(got);
    }
    // Must come before text is built, which reads up to the first NUL.
    if (std::memchr(start, '\0', size) == nullptr) return why + "no NUL within size";
    const std::string text = start;

    // The expected length is the full text cut to size - 1; cut integer digits return size.
    const size_t kept = std::min(full.size(), size - 1);
    if (text != full.substr(0, kept)) return why + "'" + text + "' is not a prefix of '" + full + "'";
    const bool finite = !is_nan(x) && (x & 0x7FFFFFFFu) != 0x7F800000u;
    const size_t integer_end = std::min(full.find('.'), full.size());
    // For "-12.50" the integer part ends at 3, sign included. Size 3 keeps "-1" and must return 3,
    // the size; size 4 keeps "-12" and returns 3, its length.
    const size_t expected = finite && size - 1 < integer_end ? size : kept;
    if (got != expected) {
        return why + "returned " + std::to_string(got) + ", expected " + std::to_string(expected);
    }
    return "";
}

std::string check_formatter_value(uint32_t x, uint16_t width, uint16_t digits) {
    if (is_nan(x) || (x & 0x7FFFFFFFu) == 0x7F800000u) return "";
    const std::string text = full_text(x, width, digits);
    const double magnitude = std::fabs(static_cast<double>(test::value(x)));
    const double read = std::fabs(std::strtod(text.c_str(), nullptr));
    const int n = std::min<int>(digits, 18);
    // Allows a relative error of 2^-22 plus one unit of the last decimal shown: 1.0 with 2 digits
    // may be off by about 0.01.
    const double bound = magnitude * 0x1p-22 + std::pow(10.0, -n);
    if (std::fabs(read - magnitude) <= bound) return "";
    return describe(x, 0, width, digits) + "'" + text + "' is off " + hex(x) + " by " +
           std::to_string(read - magnitude);
}

std::string check_parser(const std::string &text) {
    const uint32_t w = str_to_ieee32(text.c_str());
    if (is_nan(w) && w != 0x7FC00000u) return "'" + text + "' gave the NaN " + hex(w);
    if (const uint32_t blank = str_to_ieee32((" " + text).c_str()); blank != w) {
        return "a blank before '" + text + "' gave " + hex(blank) + " instead of " + hex(w);
    }
    const char first = text.empty() ? '\0' : text[0];
    // Only a text that starts with a digit or a point gets a '-' in front; one that has its own
    // sign or a blank there would become a different kind of input.
    if ((first >= '0' && first <= '9') || first == '.') {
        const uint32_t negative = str_to_ieee32(("-" + text).c_str());
        // The minus sign may flip only the sign bit, and a NaN must stay the same word.
        const uint32_t expected = is_nan(w) ? w : w ^ 0x80000000u;
        if (negative != expected) {
            return "'-" + text + "' gave " + hex(negative) + ", expected " + hex(expected);
        }
    }
    return "";
}

}  // namespace test
