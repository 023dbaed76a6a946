// ieee32_mul_u: a * b on binary32 words, rounded to nearest, ties to even.
//
// Bit for bit the IEEE 754 product for normal operands whose product, rounded to 24 bits, is at
// least 2^-126 in magnitude. Departures: an exponent-field-0 operand is read with its hidden
// bit, as (2^23 + f) * 2^-150; a product whose rounded magnitude is below 2^-126 is the zero
// with the product's sign. NaN results are 0x7FC00000. One 32 x 32 -> 64-bit multiplication.
#include "ieee32/ieee32.h"

#include "ieee32/fields.hpp"

using namespace ieee32::fields;

uint32_t ieee32_mul_u(uint32_t a, uint32_t b) {
    const uint32_t sign = sign_of(a ^ b);

    if (is_nan(a) || is_nan(b)) return canonical_nan;              // NaN * x = x * NaN = NaN
    if (is_zero(a)) return is_infinity(b) ? canonical_nan : sign;  // 0 * inf = NaN, else +-0
    if (is_zero(b)) return is_infinity(a) ? canonical_nan : sign;  // inf * 0 = NaN, else +-0
    if (is_infinity(a) || is_infinity(b)) return sign | positive_infinity;  // +-inf

    // Two 24-bit significands: 2^46 <= p < 2^48, exact.
    const uint64_t p = uint64_t{significand(a)} * significand(b);
    int32_t e = static_cast<int32_t>(exponent_field(a) + exponent_field(b)) - 127;

    // Keep 24 bits: k = 24 discarded bits when bit 47 is set, else 23.
    uint32_t k = 23;
    if (p >> 47) {
        k = 24;
        ++e;
    }
    uint32_t r = static_cast<uint32_t>(p >> k);
    const uint64_t rem = p & ((uint64_t{1} << k) - 1);
    const uint64_t half = uint64_t{1} << (k - 1);

    // Nearest on the whole discarded part; an exact half goes to the even neighbour.
    if (rem > half || (rem == half && (r & 1))) ++r;
    if (r & 0x1000000u) {  // the carry left 24 bits: 2^24 becomes 2^23, exponent + 1
        r >>= 1;
        ++e;
    }

    if (e >= 255) return sign | positive_infinity;  // overflow
    if (e <= 0) return sign;                        // underflow: no subnormal results
    return sign | (static_cast<uint32_t>(e) << 23) | (r & fraction_mask);
}
