// ieee32_mul_u: a * b on binary32 words, rounded to nearest, ties to even.
//
// Bit for bit the IEEE 754 product for normal operands whose product, rounded to 24 bits, is at
// least 2^-126 in magnitude. Departures: an exponent-field-0 operand is read with its hidden
// bit, as (2^23 + f) * 2^-150; a product whose rounded magnitude is below 2^-126 is the zero
// with the product's sign. NaN results are 0x7FC00000. One 32 x 32 -> 64-bit multiplication.
//
// Inline, so that the text functions build on it without a call; ieee32_mul_u.cpp exports it.
#ifndef IEEE32_MUL_HPP
#define IEEE32_MUL_HPP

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
    const int32_t e = static_cast<int32_t>(ea + eb + top) - 127;

    // Nearest, ties to even: adding half a unit less one, plus the kept lowest bit, carries into
    // bit 24 exactly when the discarded part is above half, or is half and the kept part is odd.
    //   | kept: 47 .. 24 | discarded: 23 .. 0 |
    const uint32_t kept = static_cast<uint32_t>(p >> 24);
    const uint32_t r = static_cast<uint32_t>((p + 0x7FFFFFu + (kept & 1)) >> 24);

    // r has its hidden bit at 23, so adding it to (e - 1) << 23 also carries a rounding up to
    // 2^24 into the exponent; the limits look at the exponent after that carry. They are masks,
    // all ones when the exponent is at least 255 (the infinity) or at most 0 (the zero: no
    // subnormals), made by an arithmetic shift of the sign bit, which compilers keep free of
    // branches: products of mixed data overflow and underflow at random.
    const int32_t exponent = e + static_cast<int32_t>(r >> 24);
    const auto overflow = static_cast<uint32_t>((254 - exponent) >> 31);
    const auto underflow = static_cast<uint32_t>((exponent - 1) >> 31);
    const uint32_t body = (static_cast<uint32_t>(e - 1) << 23) + r;
    return sign | (body & ~(overflow | underflow)) | (positive_infinity & overflow);
}

}  // namespace ieee32::core

#endif
