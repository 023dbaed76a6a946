// SPDX-License-Identifier: MIT
// A binary32 word truncated toward zero to a 32- or 64-bit integer, signed or unsigned, for the
// four exported conversions (to_i.cpp, to_u.cpp, to_ll.cpp, to_ull.cpp).
//
// Exact for every finite y inside the integer's range. NaN gives 0; a magnitude beyond the range,
// the infinities included, saturates at the integer's end of y's sign (the signed minimum,
// -2^(width - 1), is itself exact); for the unsigned integers every negative word gives 0
// (it truncates to 0 or lies below the range).
#ifndef IEEE32_SRC_TRUNCATE_HPP
#define IEEE32_SRC_TRUNCATE_HPP

#include <stdint.h>

#include "word.hpp"

namespace ieee32::op {
namespace {

using namespace ieee32::word;

// The result's bits as Unsigned (uint32_t or uint64_t); the signed callers reinterpret them.
template <class Unsigned, bool is_signed>
constexpr Unsigned truncate(uint32_t y) {
    constexpr uint32_t width = sizeof(Unsigned) * 8;
    // Magnitudes below 2^range fit; the exponent fields from bias + range on hold every larger
    // finite word, the infinities and the NaNs.
    constexpr uint32_t range = is_signed ? width - 1 : width;
    const uint32_t e = exponent_field(y);

    if constexpr (!is_signed) {
        if (is_nan(y) || sign_of(y)) return 0;  // NaN and negatives -> 0
    }
    // Rare in real data; said so, since at -O2 GCC would otherwise lay the main path out behind
    // a branch (measured: 26 against 31 cycles a conversion to int32 on a Cortex-M0).
    if (__builtin_expect(e >= exponent_bias + range, 0)) {
        if (is_nan(y)) return 0;  // NaN -> 0
        // +-inf and the magnitudes beyond saturate: the largest, or for a negative signed
        // result the smallest, 2^(width - 1), which the largest plus one is as bits.
        if constexpr (is_signed) return (~Unsigned{0} >> 1) + (y >> 31);
        return ~Unsigned{0};
    }
    if (e < exponent_bias) return 0;  // |y| < 1, zeros and exponent field 0 included

    // y = m * 2^(e - 150) = (m << (range - 24)) >> (bias + range - 1 - e): the significand's
    // leading bit at the range's top bit, the shift from range - 1 down to 0 as e runs up from
    // the bias. Negated by mask, not by branch: signs of mixed data are a coin toss. A signed
    // magnitude is below 2^(width - 1), so the negation stays in range.
    const Unsigned m = (Unsigned{significand(y)} << (range - 24)) >> (exponent_bias + range - 1 - e);
    if constexpr (!is_signed) return m;
    const Unsigned negative = 0 - Unsigned{y >> 31};  // all ones for a negative word
    return (m ^ negative) - negative;
}

static_assert(truncate<uint32_t, true>(0xC0490E56u) == 0xFFFFFFFDu && truncate<uint32_t, true>(0x4F000000u) == 0x7FFFFFFFu);
static_assert(truncate<uint32_t, true>(0xCF000000u) == 0x80000000u && truncate<uint32_t, true>(0x7FC00000u) == 0);
static_assert(truncate<uint32_t, false>(0x4F7FFFFFu) == 0xFFFFFF00u && truncate<uint32_t, false>(0xBF800000u) == 0);
static_assert(truncate<uint32_t, false>(0x4F800000u) == 0xFFFFFFFFu && truncate<uint32_t, false>(0xFF800000u) == 0);
static_assert(truncate<uint64_t, true>(0xDF000000u) == uint64_t{1} << 63 && truncate<uint64_t, true>(0x5EFFFFFFu) == 0x7FFFFF8000000000u);
static_assert(truncate<uint64_t, false>(0x5F7FFFFFu) == 0xFFFFFF0000000000u && truncate<uint64_t, false>(0x3F7FFFFFu) == 0);

}  // namespace
}  // namespace ieee32::op

#endif
