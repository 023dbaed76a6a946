// ieee32_mul_u: a * b on binary32 words, rounded to nearest, ties to even.
//
// Bit for bit the IEEE 754 product for normal operands whose product, rounded to 24 bits, is at
// least 2^-126 in magnitude. Departures: an exponent-field-0 operand is read with its hidden
// bit, as (2^23 + f) * 2^-150; a product whose rounded magnitude is below 2^-126 is the zero
// with the product's sign. NaN results are 0x7FC00000. One 32 x 32 -> 64-bit multiplication.
//
// Inline, so that the text functions can build on it without a call (steps.hpp);
// ieee32_mul_u.cpp exports it.
#ifndef IEEE32_MUL_HPP
#define IEEE32_MUL_HPP

#include <algorithm>
#include <cstdint>

#include "ieee32/fields.hpp"

namespace ieee32::core {

using namespace ieee32::fields;

inline uint32_t mul(uint32_t a, uint32_t b) {
    const uint32_t sign = sign_of(a ^ b);
    const uint32_t ea = exponent_field(a), eb = exponent_field(b);

    // Two normal operands skip the ladder; words with exponent field 0 pass through it to the
    // main path like any finite word.
    if (ea - 1 >= 254 || eb - 1 >= 254) {
        if (is_nan(a) || is_nan(b)) return canonical_nan;              // NaN * x = x * NaN = NaN
        if (is_zero(a)) return is_infinity(b) ? canonical_nan : sign;  // 0 * inf = NaN, else +-0
        if (is_zero(b)) return is_infinity(a) ? canonical_nan : sign;  // inf * 0 = NaN, else +-0
        if (is_infinity(a) || is_infinity(b)) return sign | positive_infinity;  // +-inf
    }

    // Two 24-bit significands: 2^46 <= p < 2^48, exact. Shifting a product below 2^47 up by one
    // puts the leading bit at 47 either way; the 24 bits kept are then p >> 24 and the
    // discarded part is the low 24 bits, all of it taking part in the rounding.
    uint64_t p = uint64_t{significand(a)} * significand(b);
    const uint32_t top = static_cast<uint32_t>(p >> 47);
    p <<= 1 - top;

    // Nearest, ties to even: adding half a unit less one, plus the kept lowest bit, carries into
    // bit 24 exactly when the discarded part is above half, or is half and the kept part is odd.
    //   | kept: 47 .. 24 | discarded: 23 .. 0 |
    const uint32_t kept = static_cast<uint32_t>(p >> 24);
    const uint32_t r = static_cast<uint32_t>((p + 0x7FFFFFu + (kept & 1)) >> 24);

    // The product's exponent field is ea + eb + top - 127, plus 1 when rounding carried r to
    // 2^24. Packed with a bias of 128 in the exponent, ((ea + eb + top) << 23) + r carries that
    // rounding into the exponent too and lies between 3 * 2^23 and 511 * 2^23, so it never
    // wraps and orders the three outcomes:
    //   below 129 * 2^23                  exponent field 0 or less: underflow to the zero
    //   129 * 2^23 up to below 383 * 2^23 exponent field 1 .. 254: the product, less the bias
    //   383 * 2^23 and above              exponent field 255 or more: overflow, clamped there,
    //                                     which is the infinity once the bias is taken off
    // A minimum and a mask rather than early returns: products of mixed data overflow and
    // underflow at random.
    const uint32_t biased = ((ea + eb + top) << 23) + r;
    const uint32_t clamped = std::min<uint32_t>(biased, 383u << 23) - (128u << 23);
    const uint32_t underflow = 0u - (biased < 129u << 23 ? 1u : 0u);
    return sign | (clamped & ~underflow);
}

}  // namespace ieee32::core

#endif
