// SPDX-License-Identifier: MIT
// ieee32::binary32 beside the C++ standard library: std::numeric_limits, std::hash and
// std::from_chars's form. Kept apart from ieee32/ieee32.hpp, which firmware includes without
// the C++ standard library.
#ifndef IEEE32_STD_HPP
#define IEEE32_STD_HPP

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <system_error>

#include "ieee32/ieee32.hpp"

namespace ieee32 {

// binary32::parse(first, last, value) with std::from_chars's result: the same grammar, ptr and
// value, and ec std::errc{}, std::errc::invalid_argument or std::errc::result_out_of_range, so
// that code written for std::from_chars on a float reads a binary32 unchanged (found by
// argument-dependent lookup beside `using std::from_chars`).
inline std::from_chars_result from_chars(const char *first, const char *last, binary32 &value) {
    const parse_result r = binary32::parse(first, last, value);
    if (r.ec == errc::invalid_argument) return {r.ptr, std::errc::invalid_argument};
    if (r.ec == errc::result_out_of_range) return {r.ptr, std::errc::result_out_of_range};
    return {r.ptr, std::errc{}};
}

}  // namespace ieee32

namespace std {

// The limits of float, as words: binary32's format, its subnormals, one rounding mode (to
// nearest) and no traps.
template <>
class numeric_limits<ieee32::binary32> {
    static constexpr ieee32::binary32 word(uint32_t w) { return ieee32::binary32::from_word(w); }

public:
    static constexpr bool is_specialized = true;
    static constexpr ieee32::binary32 min() noexcept { return word(0x00800000u); }     // 2^-126
    static constexpr ieee32::binary32 max() noexcept { return word(0x7F7FFFFFu); }     // (2 - 2^-23) * 2^127
    static constexpr ieee32::binary32 lowest() noexcept { return word(0xFF7FFFFFu); }
    static constexpr int digits = 24;
    static constexpr int digits10 = 6;
    static constexpr int max_digits10 = 9;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr int radix = 2;
    static constexpr ieee32::binary32 epsilon() noexcept { return word(0x34000000u); }      // 2^-23
    static constexpr ieee32::binary32 round_error() noexcept { return word(0x3F000000u); }  // 0.5
    static constexpr int min_exponent = -125;
    static constexpr int min_exponent10 = -37;
    static constexpr int max_exponent = 128;
    static constexpr int max_exponent10 = 38;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool has_signaling_NaN = true;
    static constexpr float_denorm_style has_denorm = denorm_present;
    static constexpr bool has_denorm_loss = false;
    static constexpr ieee32::binary32 infinity() noexcept { return word(0x7F800000u); }
    static constexpr ieee32::binary32 quiet_NaN() noexcept { return word(0x7FC00000u); }
    // A word that the operations read as a NaN (and answer with 0x7FC00000): nothing signals.
    static constexpr ieee32::binary32 signaling_NaN() noexcept { return word(0x7FA00000u); }
    static constexpr ieee32::binary32 denorm_min() noexcept { return word(0x00000001u); }  // 2^-149
    static constexpr bool is_iec559 = true;
    static constexpr bool is_bounded = true;
    static constexpr bool is_modulo = false;
    static constexpr bool traps = false;
    static constexpr bool tinyness_before = false;
    static constexpr float_round_style round_style = round_to_nearest;
};

// Equal values hash alike: +0 and -0 (which compare equal) as +0. Every NaN hashes as
// 0x7FC00000, though a NaN, equal to nothing, is never found again as a key (as for float).
template <>
struct hash<ieee32::binary32> {
    size_t operator()(ieee32::binary32 x) const noexcept {
        uint32_t w = x.word();
        if ((w & 0x7FFFFFFFu) == 0) w = 0;
        if ((w & 0x7FFFFFFFu) > 0x7F800000u) w = 0x7FC00000u;
        return hash<uint32_t>{}(w);
    }
};

}  // namespace std

#endif
