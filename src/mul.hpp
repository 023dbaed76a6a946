// a * b on binary32 words, rounded to nearest, ties to even.
//
// Bit for bit the IEEE 754 product for normal operands whose product, rounded to 24 bits, is at
// least 2^-126 in magnitude. Departures: an exponent-field-0 operand is read with its hidden
// bit, as (2^23 + f) * 2^-150; a product whose rounded magnitude is below 2^-126 is the zero
// with the product's sign. NaN results are 0x7FC00000. 32-bit arithmetic only: the 48-bit
// product is built from four 12 x 12-bit products, since a 32-bit core without a 64-bit
// multiply (Cortex-M0) would call a helper for one 32 x 32 -> 64-bit multiplication.
#ifndef IEEE32_SRC_MUL_HPP
#define IEEE32_SRC_MUL_HPP

#include <cstdint>

#include "word.hpp"

namespace ieee32::op {

using namespace ieee32::word;

// The exact product of two 24-bit significands, 2^46 <= p < 2^48, as p = hi * 2^24 + lo with
// lo < 2^24. Every partial product of the 12-bit halves is below 2^24 and every sum below 2^26.
struct Product {
    uint32_t hi, lo;
};

constexpr Product multiply_significands(uint32_t x, uint32_t y) {
    const uint32_t xh = x >> 12, xl = x & 0xFFFu, yh = y >> 12, yl = y & 0xFFFu;
    const uint32_t middle = xh * yl + xl * yh;                 // weight 2^12, below 2^25
    const uint32_t low = xl * yl + ((middle & 0xFFFu) << 12);  // weight 1, below 2^25
    return {xh * yh + (middle >> 12) + (low >> 24), low & 0xFFFFFFu};
}

static_assert(multiply_significands(0xFFFFFFu, 0xFFFFFFu).hi == 0xFFFFFEu &&
              multiply_significands(0xFFFFFFu, 0xFFFFFFu).lo == 0x000001u);
static_assert(multiply_significands(0x800000u, 0x800000u).hi == 0x400000u &&
              multiply_significands(0x800000u, 0x800000u).lo == 0);

inline uint32_t mul(uint32_t a, uint32_t b) {
    const uint32_t sign = sign_of(a ^ b);
    const uint32_t ea = exponent_field(a), eb = exponent_field(b);

    // Two normal operands skip the ladder; words with exponent field 0 pass through it to the
    // main path like any finite word.
    if (ea - 1 >= max_exponent_field || eb - 1 >= max_exponent_field) {
        if (is_nan(a) || is_nan(b)) return canonical_nan;              // NaN * x = x * NaN = NaN
        if (is_zero(a)) return is_infinity(b) ? canonical_nan : sign;  // 0 * inf = NaN, else +-0
        if (is_zero(b)) return is_infinity(a) ? canonical_nan : sign;  // inf * 0 = NaN, else +-0
        if (is_infinity(a) || is_infinity(b)) return sign | positive_infinity;  // +-inf
    }

    // The leading bit of p is 47 (top = 1) or 46. Its 31 leading bits, from 47 - s down, go to
    // the rounding step with the 17 - s bits below folded into bit 0, s = 1 - top:
    //   | hi: 23 .. 0 | lo: 23 .. 17 - s | sticky: 16 - s .. 0 |
    // lo << (15 + s) keeps exactly the low 17 - s bits of lo, since lo has 24.
    const Product p = multiply_significands(significand(a), significand(b));
    const uint32_t top = p.hi >> 23;
    const uint32_t s = 1 - top;
    const uint32_t sticky = p.lo << (15 + s) != 0 ? 1u : 0u;
    const uint32_t m = (p.hi << (7 + s)) | (p.lo >> (17 - s)) | sticky;

    // ea + eb - 127 + top lies in [-127, 382], pack_with_limits' range.
    const auto e = static_cast<int32_t>(ea + eb + top) - static_cast<int32_t>(exponent_bias);
    return pack_with_limits(sign, e, round_to_nearest(m));
}

}  // namespace ieee32::op

#endif
