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

#include "../core/capabilities.hpp"
#include "../core/word.hpp"

namespace ieee32::op {
namespace {

using namespace ieee32::word;

// The significand with its leading bit at 31, in two shifts and no mask: the exponent field's
// low bit, moved to 31 by the first, is replaced there by the hidden bit.
//   | 1 | fraction: 30 .. 8 | 0 .. |
constexpr uint32_t left_aligned_significand(uint32_t y) { return (y << 8) | sign_bit; }

// The integer part of M * 2^(d - 31) for a left-aligned significand M: a word for 0 <= d < 32,
// 64 bits for 0 <= d < 64, the shift right 31 - d or 63 - d. Within those ranges, k - d is
// d ^ k for k = 31 or 63 (no borrow crosses the low bits, all ones in k), which is one
// instruction with no constant to load on RV32, where k - d is two. Those of 64 bits in two
// words on a 32-bit core: below 2^32 (d < 32) the low word alone; above, M split at bit 63 - d
// between the words, the low word's shift, 32 - (63 - d) = d - 32 + 1, taken in two steps so
// that each stays below 32.
constexpr uint64_t integer_part_by_words(uint32_t M, uint32_t d) {
    if (d < 32) return M >> (d ^ 31);
    return (uint64_t{M >> (d ^ 63)} << 32) | ((M << 1) << (d - 32));
}

template <class Unsigned>
constexpr Unsigned integer_part(uint32_t M, uint32_t d) {
    if constexpr (sizeof(Unsigned) == 4) {
        return M >> (d ^ 31);
    } else if constexpr (target::has_shift_64) {
        return (uint64_t{M} << 32) >> (d ^ 63);
    } else {
        return integer_part_by_words(M, d);
    }
}

static_assert(integer_part_by_words(0x80000000u, 0) == 1 && integer_part_by_words(0xFFFFFF00u, 31) == 0xFFFFFF00u);
static_assert(integer_part_by_words(0xC0000000u, 32) == 0x180000000u && integer_part_by_words(0xFFFFFF00u, 63) == 0xFFFFFF0000000000u);
static_assert(integer_part<uint64_t>(0xFFFFFF00u, 40) == 0x1FFFFFE0000u && integer_part<uint32_t>(0xC0000000u, 1) == 3);

// The signed 64-bit result where a 64-bit shift is one instruction: |y| < 1 takes the main path
// too, the significand's leading bit at 62 and the shift count held at 63, which shifts it out.
// No branch on the magnitude: of mixed data, half lies below 1.
constexpr uint64_t truncate_signed_by_wide_shift(uint32_t y) {
    const uint32_t e = exponent_field(y);
    if (__builtin_expect(e >= two_to_63_field, 0)) {
        if (is_nan(y)) return 0;                             // NaN -> 0
        return (~uint64_t{0} >> 1) + (y >> 31);              // +-inf and |y| >= 2^63 saturate
    }
    const uint32_t shift = two_to_63_field - 1 - e;         // from 62 down to 0 for |y| >= 1
    const uint64_t m = (uint64_t{significand(y)} << 39) >> (shift < 63 ? shift : 63);
    const uint64_t negative = 0 - uint64_t{y >> 31};
    return (m ^ negative) - negative;
}

// The result's bits as Unsigned (uint32_t or uint64_t); the signed callers reinterpret them.
template <class Unsigned, bool is_signed>
constexpr Unsigned truncate(uint32_t y) {
    constexpr uint32_t width = sizeof(Unsigned) * 8;
    // Magnitudes below 2^range fit.
    constexpr uint32_t range = is_signed ? width - 1 : width;
    // |y| = M * 2^(d - 31) with d = e - 127. For the unsigned results the sign bit counts into
    // the field (y >> 23), so that a negative word leaves the range with the rest: one unsigned
    // comparison sends |y| < 1 (where d wraps), |y| >= 2^range, the infinities, the NaNs and for
    // the unsigned results the negative words past the main path. Rare in real data, and said
    // so, since GCC would otherwise lay the main path out behind a branch.
    if constexpr (is_signed && width == 64 && target::has_shift_64) return truncate_signed_by_wide_shift(y);
    const uint32_t d = (is_signed ? exponent_field(y) : y >> 23) - exponent_bias;
    if (__builtin_expect(d < range, 1)) {
        // The integer part, negated by mask, not by branch: signs of
        // mixed data are a coin toss. A signed magnitude is below 2^(width - 1), so the negation
        // stays in range.
        const Unsigned m = integer_part<Unsigned>(left_aligned_significand(y), d);
        if constexpr (!is_signed) return m;
        const Unsigned negative = 0 - Unsigned{y >> 31};  // all ones for a negative word
        return (m ^ negative) - negative;
    }
    if constexpr (!is_signed) {
        // 2^width <= y <= +inf saturates at the largest; every other word here, NaN, |y| < 1
        // and y <= -1, gives 0.
        constexpr uint32_t two_to_width = (exponent_bias + width) << 23;
        return y - two_to_width <= positive_infinity - two_to_width ? ~Unsigned{0} : 0;
    }
    // |y| < 1 -> 0, zeros included (d wrapped round: negative as signed); NaN -> 0 (d = 128,
    // the field all ones, and a fraction: tests with no constant to build on a Cortex-M0)
    if (static_cast<int32_t>(d) < 0 || (d == 128 && fraction(y) != 0)) return 0;
    // +-inf and the magnitudes beyond saturate: the largest, or for a negative word the
    // smallest, -2^(width - 1), which the largest plus one is as bits.
    return (~Unsigned{0} >> 1) + (y >> 31);
}

static_assert(truncate<uint32_t, true>(0xC0490E56u) == 0xFFFFFFFDu && truncate<uint32_t, true>(0x4F000000u) == 0x7FFFFFFFu);
static_assert(truncate<uint32_t, true>(0xCF000000u) == 0x80000000u && truncate<uint32_t, true>(0x7FC00000u) == 0);
static_assert(truncate<uint32_t, false>(0x4F7FFFFFu) == 0xFFFFFF00u && truncate<uint32_t, false>(0xBF800000u) == 0);
static_assert(truncate<uint32_t, false>(0x4F800000u) == 0xFFFFFFFFu && truncate<uint32_t, false>(0xFF800000u) == 0);
static_assert(truncate<uint32_t, false>(0xFFC00000u) == 0 && truncate<uint32_t, false>(0x7F800001u) == 0);
static_assert(truncate<uint64_t, true>(0xDF000000u) == uint64_t{1} << 63 && truncate<uint64_t, true>(0x5EFFFFFFu) == 0x7FFFFF8000000000u);
static_assert(truncate_signed_by_wide_shift(0xDF000000u) == uint64_t{1} << 63 && truncate_signed_by_wide_shift(0x3F7FFFFFu) == 0);
static_assert(truncate_signed_by_wide_shift(0xC0490E56u) == ~uint64_t{2} && truncate_signed_by_wide_shift(0x5EFFFFFFu) == 0x7FFFFF8000000000u);
static_assert(truncate<uint64_t, false>(0x5F7FFFFFu) == 0xFFFFFF0000000000u && truncate<uint64_t, false>(0x3F7FFFFFu) == 0);

}  // namespace
}  // namespace ieee32::op

#endif
